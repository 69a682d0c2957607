/*
 * Mails a support message together with a picture of the screen. EnviaMensagemSuporte writes the
 * capture into a fresh temporary folder, packs it, builds the text with CorpoEmailSuporte and
 * sends through the account in the EmailAdmin_ members of TInfoConexao, so those must be loaded
 * before a send. The office's data comes from a callback kept in g_FonteEmpresa and is asked for
 * again at each send. InstalaEnvioMensagemSuporte hands the routine to the message form.
 */
#include "core/state/EnvioSuporte.h"

#include "core/system/CredenciaisBanco.h"
#include "core/system/ArquivoIni.h"
#include "core/system/EnviaEmail.h"
#include "core/system/PastaPrograma.h"
#include "core/system/Sistema.h"
#include "core/system/Zip.h"
#include "core/state/InfoConexao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
std::function<TDadosEmpresaSuporte()> g_FonteEmpresa;
}

void DefineDadosEmpresaSuporte(std::function<TDadosEmpresaSuporte()> p_Fonte)
{
    g_FonteEmpresa = std::move(p_Fonte);
}

bool DadosEmpresaSuporteInstalados() { return bool(g_FonteEmpresa); }

QString EnderecoSuporte()
{
    return TArquivoIni(CredenciaisBanco::Caminho()).LeTexto(QStringLiteral("SUPORTE"), QStringLiteral("EMAIL"));
}

QStringList CorpoEmailSuporte(const TMensagemSuporte& p, const TDadosEmpresaSuporte& e)
{
    QStringList corpo;
    corpo << QStringLiteral("Mensagem DUXOR Nº ") + QString::number(p.numero) << QString();
    corpo << p.linhas;
    corpo << QString();
    corpo << QStringLiteral("Mensagem enviada por: ") + TUsuarioLogado::NomeCompleto;
    corpo << QStringLiteral("Computador: ") + TInfoConexao::IdentificacaoEstacao;
    corpo << QStringLiteral("Empresa: ") + e.nome + QStringLiteral(" (") + e.codigo + QStringLiteral(")");
    corpo << QStringLiteral("CNPJ: ") + e.cnpj;
    // Both halves are trimmed so that padded column text does not split the pair: "Recife  " and
    // "PE" give "Recife/PE". With no office data only the "/" remains.
    corpo << QStringLiteral("Cidade/UF: ") + e.cidade.trimmed() + QStringLiteral("/") + e.uf.trimmed();
    corpo << QStringLiteral("Sistema: ") + TInfoConexao::NomeSistema;
    corpo << QStringLiteral("Modulo: ") + TInfoConexao::NomeModulo;
    corpo << QStringLiteral("Mensagem digitada pelo usuário: ") + p.observacao;
    return corpo;
}

bool EnviaMensagemSuporte(const TMensagemSuporte& p_Mensagem, const std::function<void(TEnviaEmail&)>& p_Configura)
{
    // A folder of our own, made exclusively, so that no link planted in TEMP
    // under a predictable name is followed when the screen shot is written.
    QDir().mkpath(PastaPrograma() + QStringLiteral("TEMP/"));
    QTemporaryDir temporaria(PastaPrograma() + QStringLiteral("TEMP/suporteXXXXXX"));
    if (!temporaria.isValid())
        return false;
    const QString pasta = temporaria.path() + QLatin1Char('/');
    const QString nome = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmss"));
    const QString imagem = pasta + nome + QStringLiteral(".jpg");
    const QString arquivo = pasta + nome + QStringLiteral(".ZIP");

    bool enviado = false;
    {
        // The inner block closes the file, and so flushes it, before CompactaArquivos reads it.
        // NewOnly refuses a file that already exists. If the open fails no picture is written, yet
        // the send still goes on.
        QFile f(imagem);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            f.write(CapturaTelaJPEG());
    }
    CompactaArquivos(pasta, nome + QStringLiteral(".jpg"), nome + QStringLiteral(".ZIP"));
    try {
        TEnviaEmail envio;
        envio.DefineContaEmail(TInfoConexao::EmailAdmin_SMTP, TInfoConexao::EmailAdmin_Remetente,
                               TInfoConexao::EmailAdmin_Usuario, TInfoConexao::EmailAdmin_Senha,
                               TInfoConexao::EmailAdmin_Usuario, TInfoConexao::EmailAdmin_Porta,
                               TInfoConexao::EmailAdmin_SSL);
        envio.InicializaEmail();
        envio.EmailPara = EnderecoSuporte();
        envio.NomePara = QStringLiteral("SUPORTE QUORVANTE");
        envio.Assunto = QStringLiteral("Mensagem : Janela DUXOR");
        envio.CorpoEmail = CorpoEmailSuporte(p_Mensagem, g_FonteEmpresa ? g_FonteEmpresa() : TDadosEmpresaSuporte{});
        // The ZIP is preferred; when packing left no file the bare picture is attached, so a
        // failed compression does not by itself stop the message.
        envio.Anexos << (QFile::exists(arquivo) ? arquivo : imagem);
        // Runs after the fields above are filled and before the send, so the callback can override
        // them, the account included.
        if (p_Configura)
            p_Configura(envio);
        enviado = envio.EnviarEmail(true);
    } catch (const EEnviaEmail&) {
        enviado = false;  // the sender's status window has shown why
    }
    return enviado;  // the folder goes with what it holds
}

void InstalaEnvioMensagemSuporte()
{
    // The lambda supplies the default p_Configura: a default argument is not part of a function's
    // type, so the bare name would not fit a one-argument hook.
    DefineEnvioMensagemSuporte([](const TMensagemSuporte& p) { return EnviaMensagemSuporte(p); });
}
