#pragma once
// The workstation file DUXOR_CLIENTE.INI beside the program: its name, its
// sections and keys, their defaults, and the rule of the log switch.
#include <QDate>
#include <QString>

class TArquivoIni;

namespace ArquivoEstacao {

inline const QString NOME = QStringLiteral("DUXOR_CLIENTE.INI");
inline const QString NOME_ALTERNATIVO = QStringLiteral("dbxconnections.ini");

inline const QString SECAO_CLIENTE = QStringLiteral("CLIENTE");
inline const QString SECAO_GERAL = QStringLiteral("GERAL");
inline const QString SECAO_PARAMETROS = QStringLiteral("PARÂMETROS");

inline const QString APELIDO = QStringLiteral("APELIDO");
inline const QString SERVIDOR = QStringLiteral("SERVIDOR");
inline const QString BANCO = QStringLiteral("BANCO");
inline const QString NOME_LOGIN = QStringLiteral("NOME_LOGIN");
inline const QString HOSTNAME = QStringLiteral("HOSTNAME");
inline const QString PORTA_DATASNAP = QStringLiteral("PORTA_DATASNAP");
inline const QString PORTA_SOCKET = QStringLiteral("PORTA_SOCKET");
inline const QString LOG_ATIVO = QStringLiteral("LOG_ATIVO");
inline const QString DATA_LOG_ATIVO = QStringLiteral("DATA_LOG_ATIVO");
inline const QString TIPO_LOGIN = QStringLiteral("TIPO_LOGIN");
inline const QString AJUDA = QStringLiteral("AJUDA");
inline const QString LADO_PAINEL = QStringLiteral("LADO PAINEL");

inline const QString PADRAO_HOSTNAME = QStringLiteral("LOCALHOST");
constexpr int PADRAO_PORTA_DATASNAP = 211;
constexpr int PADRAO_PORTA_SOCKET = 588;
inline const QString PADRAO_LOG_ATIVO = QStringLiteral("N");
inline const QString PADRAO_DATA_LOG_ATIVO = QStringLiteral("0");
inline const QString PADRAO_TIPO_LOGIN = QStringLiteral("SENHA");
inline const QString PADRAO_LADO_PAINEL = QStringLiteral("ESQUERDO");

constexpr int MAX_PERFIS = 100;  // sections CLIENTE0 ... CLIENTE99

// Path of the workstation file in the program's folder.
QString Caminho();

// Section name of saved connection profile N (0 to 99).
QString SecaoPerfil(int p_Numero);

// The log is on only when LOG_ATIVO is "S" and DATA_LOG_ATIVO (dd/mm/yyyy)
// is a valid date at most 30 days away from today, either way.
bool RegraLogAtivo(const QString& p_LogAtivo, const QString& p_DataLogAtivo, const QDate& p_Hoje);
bool LogAtivo(const TArquivoIni& p_Ini, const QDate& p_Hoje);

}  // namespace ArquivoEstacao
