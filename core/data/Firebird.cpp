/*
 * Keeps one database address for the whole process and opens connections with it. CriaConexao
 * fills the address from the connection files of a folder when it is empty or "CARREGAR", closes
 * the connection it was given, sets its parameters and hands it to ConectaBanco. A filled address
 * is reused by later calls until DefineEnderecoBanco changes it, and g_Trava guards each access to
 * it.
 */
#include "core/data/Firebird.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/CredenciaisBanco.h"
#include "core/data/FbCliente.h"
#include "core/system/ArquivoIni.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QFile>
#include <QMutex>

#include <cstdlib>

namespace {
QMutex g_Trava;
QString g_Endereco;

void FimImediato()
{
    // _Exit runs no destructors or atexit handlers, so nothing else of the program executes after
    // this call.
    std::_Exit(1);
}
TFirebird::TFimPrograma g_Fim = FimImediato;
}  // namespace

QString TFirebird::EnderecoBanco()
{
    QMutexLocker l(&g_Trava);
    return g_Endereco;
}

void TFirebird::DefineEnderecoBanco(const QString& p_Endereco)
{
    QMutexLocker l(&g_Trava);
    g_Endereco = p_Endereco;
}

void TFirebird::DefineFimPrograma(TFimPrograma p_Fim)
{
    // A null pointer restores the default, so g_Fim can be called unchecked.
    g_Fim = p_Fim ? p_Fim : FimImediato;
}

QString TFirebird::SecaoArquivoAlternativo(const QString& p_Pasta)
{
    // The whole path is searched without regard to case, and ZWX wins over the other names:
    // "/dados/zwx/empresa/" gives ZWX.
    const QString pasta = p_Pasta.toUpper();
    if (pasta.contains(QLatin1String("ZWX")))
        return QStringLiteral("ZWX");
    for (const char* s : {"EMPRESA", "ZIDAZUZO", "VQK"})
        if (pasta.contains(QLatin1String(s)))
            return QString::fromLatin1(s);
    return QString();
}

bool TFirebird::LeEnderecoDosArquivos(const QString& p_Pasta, QString& p_Endereco)
{
    const QString estacao = p_Pasta + ArquivoEstacao::NOME;
    // The workstation file wins whenever it exists, even with blank entries; the fallback is then
    // not read.
    if (QFile::exists(estacao)) {
        const TArquivoIni ini(estacao);
        const QString servidor = ini.LeTexto(ArquivoEstacao::SECAO_CLIENTE, ArquivoEstacao::SERVIDOR).trimmed();
        const QString banco = ini.LeTexto(ArquivoEstacao::SECAO_CLIENTE, ArquivoEstacao::BANCO).trimmed();
        // Without a server the embedded engine opens the file itself.
        p_Endereco = servidor.isEmpty() ? banco : servidor + ':' + banco;
        return true;
    }
    const QString alternativo = p_Pasta + ArquivoEstacao::NOME_ALTERNATIVO;
    if (!QFile::exists(alternativo))
        return false;
    const QString secao = SecaoArquivoAlternativo(p_Pasta);
    // A folder name that matches no section still answers true, with an empty address, so the next
    // CriaConexao reads the files again.
    p_Endereco = secao.isEmpty() ? QString() : TArquivoIni(alternativo).LeTexto(secao, QStringLiteral("Database"));
    return true;
}

bool TFirebird::CriaConexao(TConexaoFirebird& p_SQLConnection, const QString& p_ServerCharSet, bool,
                            const QString& p_PastaAplicacao, bool p_MostraNotificaoErro)
{
    {
        // The lock must end with this block, as EnderecoBanco below takes the same non-recursive
        // mutex.
        QMutexLocker l(&g_Trava);
        if (g_Endereco.isEmpty() || g_Endereco == CARREGAR) {
            const QString pasta = ComSeparadorFinal(p_PastaAplicacao.isEmpty() ? PastaPrograma() : p_PastaAplicacao);
            QString endereco;
            if (!LeEnderecoDosArquivos(pasta, endereco)) {
                // Released first so that other threads can reach the address while the message is
                // open, and g_Fim may use it too.
                l.unlock();
                CaixaMensagemSistema(QStringLiteral("Arquivo de conexão não localizado."), QStringLiteral("DUXOR"),
                                     MSG_ERRO);
                g_Fim();
                return false;
            }
            g_Endereco = endereco;
        }
    }
    // ConectaBanco returns at once for an open connection, so without this the new parameters
    // would go unused.
    p_SQLConnection.Fecha();
    const TCredenciaisBanco cred = CredenciaisBanco::Le();
    TParametrosConexao p;
    p.database = EnderecoBanco();
    p.usuario = cred.usuario;
    p.senha = cred.senha;
    p.charset = p_ServerCharSet.isEmpty() ? QStringLiteral("ISO8859_1") : p_ServerCharSet;
    p.dialeto = 3;
    p_SQLConnection.DefineParametros(p);
    return ConectaBanco(p_SQLConnection, p_MostraNotificaoErro);
}

bool TFirebird::ConectaBanco(TConexaoFirebird& p_SQLCon, bool p_MostraNotificaoErro)
{
    if (p_SQLCon.Conectado())
        return true;
    try {
        p_SQLCon.Abre();
    } catch (const EFirebird& e) {
        if (p_MostraNotificaoErro)
            ExibeMensagem(2,
                          QStringLiteral("Não foi possível criar uma conexão com o Firebird para o banco de dados em:\r\n") +
                              p_SQLCon.Parametros().database + QStringLiteral("\r\n") + QStringLiteral("Erro ocorrido:") +
                              QStringLiteral("\r\n") + e.Mensagem(),
                          MSG_ERRO);
        return false;
    }
    return p_SQLCon.Conectado();
}
