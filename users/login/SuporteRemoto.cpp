/*
 * Fetches two external tools over FTP, checks their SHA-256 and starts them, and picks a news page
 * by program folder. TConfigSuporte::Le fills the settings that the other functions receive as an
 * argument. Both tool functions go through Baixa for a missing file, Confere for the digest and
 * IniciaFerramenta for the launch, and a file must pass Confere before it is started. Baixa and
 * Confere tell the user of a failure themselves, so their callers just return Falhou.
 */
#include "users/login/SuporteRemoto.h"

#include "core/system/ArquivoIni.h"
#include "core/system/AtalhoAreaTrabalho.h"
#include "core/system/CredenciaisBanco.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Empty until DefineIniciaFerramenta sets it; while empty, IniciaFerramenta uses QProcess.
TIniciaFerramenta g_Inicia;
const QString SECAO = QStringLiteral("SUPORTE");

void MostraFalha(const QString& p_Erro)
{
    CaixaMensagemSistema(QStringLiteral("Servidor de atualizações não disponível no momento.\rVerifique sua conexão "
                                        "com a internet ou tente mais tarde.\r\rMensagem recebida:\r") +
                             p_Erro,
                         QStringLiteral("DUXOR"), MSG_AVISO);
}

// A file whose digest is not the expected one is never started and does not stay.
bool Confere(const QString& p_Arquivo, const QString& p_Sha256)
{
    // An empty expected digest counts as a mismatch, so a tool with no digest configured is
    // deleted, not run. Letter case and surrounding blanks in the setting don't matter: " AB12 "
    // matches "ab12".
    const QString obtido = Sha256Arquivo(p_Arquivo);
    if (!p_Sha256.trimmed().isEmpty() && obtido.compare(p_Sha256.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    // Removing the file also lets the next request find it missing and download it again.
    QFile::remove(p_Arquivo);
    MostraFalha(QStringLiteral("O arquivo ") + QDir::toNativeSeparators(p_Arquivo) +
                QStringLiteral(" não confere com o esperado e foi excluído."));
    return false;
}

bool Baixa(const TConfigSuporte& p_Config, const QString& p_PastaRemota, const QString& p_Nome,
           const QString& p_Destino, const TProgressoFTP& p_Progresso)
{
    QString erro;
    if (BaixaArquivoFTP(p_Config.conta, p_PastaRemota, p_Nome, p_Destino, erro, p_Progresso))
        return true;
    MostraFalha(erro);
    return false;
}

}  // namespace

TConfigSuporte TConfigSuporte::Le()
{
    const TArquivoIni ini(CredenciaisBanco::Caminho());
    TConfigSuporte c;
    c.conta.host = ini.LeTexto(SECAO, QStringLiteral("FTP_HOST"));
    c.conta.porta = ini.LeInteiro(SECAO, QStringLiteral("FTP_PORTA"), 21);
    c.conta.usuario = ini.LeTexto(SECAO, QStringLiteral("FTP_USUARIO"));
    c.conta.senha = ini.LeTexto(SECAO, QStringLiteral("FTP_SENHA"));
    c.conta.arquivoAutoridades = ini.LeTexto(SECAO, QStringLiteral("AUTORIDADES"));
    c.ferramentaRemota = ini.LeTexto(SECAO, QStringLiteral("FERRAMENTA_REMOTA"));
    c.sha256FerramentaRemota = ini.LeTexto(SECAO, QStringLiteral("SHA256_FERRAMENTA_REMOTA"));
    c.sha256IBExpert = ini.LeTexto(SECAO, QStringLiteral("SHA256_IBEXPERT"));
    c.pastaIBExpert = ini.LeTexto(SECAO, QStringLiteral("PASTA_IBEXPERT"), PastaPrograma() + QStringLiteral("IBExpert"));
    // Callers append the file name directly to this folder, so the slash must be there: "C:/Tools"
    // becomes "C:/Tools/" and then "C:/Tools/ibexpert.exe".
    if (!c.pastaIBExpert.endsWith(QLatin1Char('/')))
        c.pastaIBExpert += QLatin1Char('/');
    c.siteSuporte = ini.LeTexto(SECAO, QStringLiteral("SITE"));
    c.novidadesEmpresa = ini.LeTexto(SECAO, QStringLiteral("NOVIDADES_EMPRESA"));
    c.novidadesZidazuzo = ini.LeTexto(SECAO, QStringLiteral("NOVIDADES_ZIDAZUZO"));
    c.novidadesVqk = ini.LeTexto(SECAO, QStringLiteral("NOVIDADES_VQK"));
    c.proprietario = ini.LeTexto(SECAO, QStringLiteral("PROPRIETARIO"), QStringLiteral("Quorvante Sistemas © "));
    return c;
}

// Replaces the starter for both tools; passing an empty function brings QProcess back.
void DefineIniciaFerramenta(TIniciaFerramenta p_Inicia)
{
    g_Inicia = std::move(p_Inicia);
}

bool IniciaFerramenta(const QString& p_Programa, const QString& p_Pasta)
{
    if (g_Inicia)
        return g_Inicia(p_Programa, p_Pasta);
    // A detached process outlives this program, and the result only says whether it started, not
    // how it ended.
    return QProcess::startDetached(p_Programa, {}, p_Pasta);
}

// Only a file already in place is started. After a download the function stops at Baixada, with
// the shortcut made but the tool not running, so a second call is what launches it.
TResultadoSuporte SuporteRemoto(const TConfigSuporte& p_Config, const TProgressoFTP& p_Progresso)
{
    const QString nome = p_Config.ferramentaRemota.trimmed();
    // Only a plain file name: the setting must not reach outside the folder.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome == QLatin1String("..")) {
        MostraFalha(QStringLiteral("Ferramenta de suporte remoto não configurada."));
        return TResultadoSuporte::Falhou;
    }
    const QString pasta = PastaPrograma() + QStringLiteral("SUPORTE/");
    const QString arquivo = pasta + nome;
    if (QFile::exists(arquivo)) {
        if (!Confere(arquivo, p_Config.sha256FerramentaRemota))
            return TResultadoSuporte::Falhou;
        CriaAtalhoAreaTrabalho(arquivo, pasta, NOME_ATALHO_SUPORTE);
        return IniciaFerramenta(arquivo, pasta) ? TResultadoSuporte::Iniciada : TResultadoSuporte::Falhou;
    }
    // The folder has to exist before the download can write into it.
    QDir().mkpath(pasta);
    // The short circuit keeps Confere from running after a failed download, so the user gets one
    // message, not two.
    if (!Baixa(p_Config, PASTA_REMOTA_SUPORTE, nome, arquivo, p_Progresso) ||
        !Confere(arquivo, p_Config.sha256FerramentaRemota))
        return TResultadoSuporte::Falhou;
    // Adds the owner's execute bit to the present permissions, and only once the digest has
    // matched.
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner);
    CriaAtalhoAreaTrabalho(arquivo, pasta, NOME_ATALHO_SUPORTE);
    return TResultadoSuporte::Baixada;
}

// Unlike SuporteRemoto, a fresh download is started in the same call, so success is reported as
// Iniciada either way and Baixada is not returned.
TResultadoSuporte FerramentaBanco(const TConfigSuporte& p_Config, const TProgressoFTP& p_Progresso)
{
    const QString pasta = p_Config.pastaIBExpert;
    const QString arquivo = pasta + ARQUIVO_IBEXPERT;
    if (!QFile::exists(arquivo)) {
        QDir().mkpath(pasta);
        if (!Baixa(p_Config, PASTA_REMOTA_IBEXPERT, ARQUIVO_IBEXPERT, arquivo, p_Progresso))
            return TResultadoSuporte::Falhou;
    }
    // Checked on both paths, so a copy left from an earlier run is verified again before each
    // start.
    if (!Confere(arquivo, p_Config.sha256IBExpert))
        return TResultadoSuporte::Falhou;
    return IniciaFerramenta(arquivo, pasta) ? TResultadoSuporte::Iniciada : TResultadoSuporte::Falhou;
}

QString EnderecoNovidades(const TConfigSuporte& p_Config, const QString& p_PastaPrograma)
{
    // Upper-casing makes the search ignore case. The tests run in order and the first hit wins:
    // "c:/vqk/empresa/" contains both EMPRESA and VQK and gets novidadesEmpresa.
    const QString pasta = p_PastaPrograma.toUpper();
    if (pasta.contains(QLatin1String("EMPRESA")))
        return p_Config.novidadesEmpresa;
    if (pasta.contains(QLatin1String("ZIDAZUZO")))
        return p_Config.novidadesZidazuzo;
    if (pasta.contains(QLatin1String("VQK")))
        return p_Config.novidadesVqk;
    return QString();
}
