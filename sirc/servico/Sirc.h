#pragma once
// The client of the SIRC web service: SOAP 1.2, document style, UTF-8. Each
// operation takes the office's CNS, a user, a password and the movement file
// as text, and answers the service's `resultado` text. Transport errors, HTTP
// errors and the service's Faults come back as errors; nothing is retried.
// Neither the password nor the file ever goes to the log.
#include <QByteArray>
#include <QString>

#include <memory>

class TCancelamentoHttp;

enum class TOperacaoSirc {
    validarMovimentoCasamento,
    validarMovimentoObito,
    enviarMovimentoObito,
    enviarMovimentoNascimento,
    enviarMovimentoCasamento,
    validarMovimentoCancelamento,
    declararInexistenciaMovimento,
    validarMovimentoNascimento,
    enviarMovimentoCancelamento,
};

// The operation's element name.
QString NomeOperacaoSirc(TOperacaoSirc p_Operacao);

// The "#CONFIG_SISTEMA#" "SIRC" settings.
struct TConfiguracaoSirc {
    QString endereco;
    QString espacoNomes;
    int tempoConexaoSegundos = 30;
    int tempoLimiteSegundos = 300;
    QString usuarioValidacao;
    QString senhaValidacao;  // clear, in memory only

    // Read through the client data module, the password unscrambled; the
    // catalogue's defaults for absent rows and for time limits that are not
    // a positive number.
    static TConfiguracaoSirc Carrega();
    // The name of the first required setting left empty (ENDERECO,
    // NAMESPACE, SENHA_VALIDACAO), or empty when all are set.
    QString SemValor() const;
    // Empty when the address may be used: https, or http only for a host of
    // this machine; else the message that refuses it.
    QString RecusaEndereco() const;
};

struct TRespostaSirc {
    bool sucesso = false;
    QString resultado;  // the `resultado` text, unescaped
    QString erro;       // the message for the clerk when not sucesso
    // A time-out or a cancel: the request may still have reached SIRC.
    bool incerto = false;
};

class Sirc {
public:
    virtual ~Sirc() = default;
    virtual TRespostaSirc Executa(TOperacaoSirc p_Operacao, int p_Cns, const QString& p_Usuario,
                                  const QString& p_Senha, const QString& p_Conteudo) = 0;

    TRespostaSirc validarMovimentoCasamento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::validarMovimentoCasamento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc validarMovimentoObito(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::validarMovimentoObito, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc enviarMovimentoObito(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::enviarMovimentoObito, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc enviarMovimentoNascimento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::enviarMovimentoNascimento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc enviarMovimentoCasamento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::enviarMovimentoCasamento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc validarMovimentoCancelamento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::validarMovimentoCancelamento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc declararInexistenciaMovimento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::declararInexistenciaMovimento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc validarMovimentoNascimento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::validarMovimentoNascimento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
    TRespostaSirc enviarMovimentoCancelamento(int p_Cns, const QString& p_Usuario, const QString& p_Senha, const QString& p_Conteudo)
    {
        return Executa(TOperacaoSirc::enviarMovimentoCancelamento, p_Cns, p_Usuario, p_Senha, p_Conteudo);
    }
};

// A client over HTTP for the given settings, the office's proxy applied
// when one is set; p_Cancelamento, when given, gives up a waiting call.
std::unique_ptr<Sirc> GetSirc(const TConfiguracaoSirc& p_Configuracao, TCancelamentoHttp* p_Cancelamento = nullptr);

namespace EnvelopeSirc {
inline const QString ESPACO_SOAP12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
QByteArray Monta(const QString& p_EspacoNomes, TOperacaoSirc p_Operacao, int p_Cns, const QString& p_Usuario,
                 const QString& p_Senha, const QString& p_Conteudo);
// Reads an answer: true with p_Resultado for a `resultado` element; false
// with p_Falha holding a Fault's Reason text (or empty when the body holds
// neither a Fault nor a result, or is not XML).
bool Le(const QByteArray& p_Corpo, QString& p_Resultado, QString& p_Falha, bool& p_EhFalha);
}  // namespace EnvelopeSirc
