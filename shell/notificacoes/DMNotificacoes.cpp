#include "shell/notificacoes/DMNotificacoes.h"

#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/state/DataServidor.h"

#include <exception>

namespace {
const QString SENHAS_AGUARDANDO = QStringLiteral("Existem senhas aguardando atendimento.");
}

TDMNotificacoes::TDMNotificacoes()
    : gvo_SQLConnection(std::make_unique<TConexaoFirebird>())
{
    try {
        if (!TFirebird::CriaConexao(*gvo_SQLConnection, QStringLiteral("ISO8859_1"), false, QString(), false))
            gvo_SQLConnection.reset();
    } catch (const std::exception&) {
        gvo_SQLConnection.reset();
    }
}

TDMNotificacoes::~TDMNotificacoes() = default;

bool TDMNotificacoes::CriaConexao()
{
    return gvo_SQLConnection && gvo_SQLConnection->Conectado();
}

TDateTime TDMNotificacoes::RetornaData_HoraServidor(TDateTime p_DataPadrao)
{
    if (!CriaConexao())
        return p_DataPadrao;
    try {
        TComandoFirebird c(*gvo_SQLConnection,
                           QStringLiteral("SELECT CURRENT_TIMESTAMP AS DATA_HORA FROM RDB$DATABASE"));
        c.Abre();
        TDateTime valor = p_DataPadrao;
        if (c.Proximo())
            valor = TDateTime::DeDataHora(c.Valor(0).toDateTime());
        c.Fecha();
        return valor;
    } catch (const std::exception&) {
        return p_DataPadrao;
    }
}

void TDMNotificacoes::AtualizaDataHoraLogin(const QString& p_UCIDLogin)
{
    const TDateTime agora = RetornaData_HoraServidor(TDateTime());
    if (agora.Valor() <= 0 || !CriaConexao())
        return;
    const QString script = QStringLiteral("UPDATE UC_USERSLOGGED SET UCDATAMARCACAO = ") +
                           QuotedStr(FormataDataHoraSQL(agora)) + QStringLiteral(" WHERE UCIDLOGON = ") +
                           QuotedStr(p_UCIDLogin) + QStringLiteral(";") + SeparadorScript();
    TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, *gvo_SQLConnection, true);
}

void TDMNotificacoes::MensagemSenhaAtendimento(int p_CodTerminalAtend, bool p_NotificaSenhaAtendendo,
                                               QString& p_Texto, bool p_NotificaSenhaOcioso)
{
    p_Texto.clear();
    if (!CriaConexao())
        return;
    const QString terminal = QString::number(p_CodTerminalAtend);
    try {
        if (p_NotificaSenhaAtendendo) {
            TComandoFirebird c(*gvo_SQLConnection,
                               QStringLiteral("SELECT FIRST 1 NUMERO_SENHA FROM ATEND_SENHA WHERE DATA_SENHA = ") +
                                   QuotedStr(FormataDataSQL(QStringLiteral("/"), DataServidor::Valor())) +
                                   QStringLiteral(" AND (STATUS IN ('A', 'E')) AND CODATEND_TERM = ") + terminal +
                                   QStringLiteral(" ORDER BY CODATEND_SENHA DESC"));
            c.Abre();
            if (c.Proximo())
                p_Texto = SENHAS_AGUARDANDO;
            c.Fecha();
        }
        if (p_Texto.isEmpty() || p_NotificaSenhaOcioso) {
            TComandoFirebird c(*gvo_SQLConnection,
                               QStringLiteral("SELECT B.SIGLA, B.TOTAL, B.QTDE_PREFERENCIAL, C.ALERTA FROM "
                                              "SP_BOTOES_ATENDIMENTO(") +
                                   terminal +
                                   QStringLiteral(") B JOIN ATEND_TIPO T ON (B.SIGLA = T.SIGLA) JOIN "
                                                  "ATEND_CONFIG_TERM C ON (T.CODATEND_TIPO = C.CODATEND_TIPO) "
                                                  "WHERE (C.CODATEND_TERM = ") +
                                   terminal + QStringLiteral(")"));
            c.Abre();
            while (c.Proximo())
                if (c.Valor(3).toString().trimmed() == QLatin1String("S") &&
                    c.Valor(1).toInt() + c.Valor(2).toInt() > 0) {
                    p_Texto = SENHAS_AGUARDANDO;
                    break;
                }
            c.Fecha();
        }
    } catch (const std::exception&) {
    }
}

void TDMNotificacoes::MensagensCorreio(int& p_Total, int p_IdUsuario, QString& p_Texto, const QString& p_Script)
{
    p_Total = 0;
    p_Texto.clear();
    if (p_IdUsuario <= 0 || !CriaConexao())
        return;
    int novas = 0, antigas = 0;
    try {
        TComandoFirebird c(*gvo_SQLConnection,
                           p_Script.isEmpty()
                               ? QStringLiteral("SELECT UCM.UCIDMSG FROM UC_MENSAGENS UCM WHERE (UCM.UCIDUSER_TO = %1) "
                                                "AND (UCM.UCSTATUS_LIDA = 'N')")
                                     .arg(p_IdUsuario)
                               : p_Script);
        c.Abre();
        while (c.Proximo()) {
            const int id = c.Valor(0).toInt();
            if (o_ListaMensagens.contains(id))
                ++antigas;
            else {
                o_ListaMensagens << id;
                ++novas;
            }
        }
        c.Fecha();
    } catch (const std::exception&) {
        return;
    }
    p_Total = novas + antigas;
    if (novas == 0)
        return;
    p_Texto = novas > 1 ? QStringLiteral("Você possui %1 mensagens novas").arg(novas)
                        : QStringLiteral("Você possui 1 nova mensagem");
    p_Texto += antigas > 1 ? QStringLiteral("\r\nVocê possui %1 mensagens antigas").arg(antigas)
                               : QStringLiteral("\r\nVocê possui 1 mensagem antiga");
}
