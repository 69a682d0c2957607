/*
 * Checks and tidies the request held in static members, then copies the file from the shared
 * folder or fills in the socket form and lets it fetch the file. RetornaArquivoServidor rewrites
 * parts of that request (folder, destination, extension), so one request must finish before the
 * next is set. The constructor resets PastaDestino, so a caller sets the destination after
 * creating the object.
 */
#include "documents/ged/SolicitaArquivo.h"

#include "core/state/CaminhoLocal.h"
#include "core/state/ServidorGED.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "documents/ged/FrmSocketClient.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool TemSeparador(const QString& p_Nome)
{
    return p_Nome.contains(QLatin1Char('/')) || p_Nome.contains(QLatin1Char('\\'));
}

// Refuses blank names, names with a slash of either kind, and the two dot names, since the name is
// appended to a folder path.
bool NomeValido(const QString& p_Nome)
{
    return !p_Nome.trimmed().isEmpty() && !TemSeparador(p_Nome) && p_Nome != QLatin1String(".") &&
           p_Nome != QLatin1String("..");
}

// A folder below the store: no absolute path, no drive, no ".." part.
bool PastaRelativaValida(const QString& p_Pasta)
{
    if (p_Pasta.startsWith(QLatin1Char('/')) || !UnidadeDoCaminho(p_Pasta).isEmpty())
        return false;
    // Whole parts are compared: "NASC/../X" is refused and "A..B" passes. The split knows only
    // "/", so backslashes must already be replaced. An empty folder is valid and means the top of
    // the store.
    const QStringList partes = p_Pasta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !partes.contains(QStringLiteral(".."));
}

// Copies over an existing file only once the new copy is whole.
bool CopiaSubstituindo(const QString& p_Origem, const QString& p_Destino)
{
    const QString temporario = p_Destino + QStringLiteral(".parcial");
    // QFile::copy does not overwrite, so a partial copy left behind would make each later copy
    // fail.
    QFile::remove(temporario);
    if (!QFile::copy(p_Origem, temporario))
        return false;
    // QFile::rename does not replace an existing file either, so the old one has to go first.
    QFile::remove(p_Destino);
    if (!QFile::rename(temporario, p_Destino)) {
        QFile::remove(temporario);
        return false;
    }
    return true;
}

}  // namespace

TSolicitaArquivo::TSolicitaArquivo()
    : FrmSocketClient(new TFrmSocketClient(QApplication::activeWindow()))
{
    PastaDestino = PastaPrograma();
}

TSolicitaArquivo::~TSolicitaArquivo()
{
    delete FrmSocketClient;
}

bool TSolicitaArquivo::RetornaArquivoServidor()
{
    // Brings the folder to one form before it is checked and joined: " NASC\0000001 " becomes
    // "NASC/0000001/".
    PastaOrigemArquivo = PastaOrigemArquivo.trimmed();
    if (!PastaOrigemArquivo.isEmpty()) {
        PastaOrigemArquivo.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!PastaOrigemArquivo.endsWith(QLatin1Char('/')))
            PastaOrigemArquivo += QLatin1Char('/');
    }
    if (!PastaRelativaValida(PastaOrigemArquivo) || !NomeValido(NomeArquivoGED) || !NomeValido(NomeArquivoUser))
        return false;

    PastaDestino = PastaDestino.isEmpty() ? PastaPrograma() + QStringLiteral("TEMP/") : ComSeparadorFinal(PastaDestino);
    if (!QDir().mkpath(PastaDestino)) {
        ExibeMensagem(0, QStringLiteral("Não foi possível criar a pasta ") + PastaDestino, MSG_ERRO);
        return false;
    }
    const QString sufixo = QFileInfo(NomeArquivoGED).suffix();
    ExtensaoArquivo = sufixo.isEmpty() ? QString() : QLatin1Char('.') + sufixo;

    if (TipoArquivo == ARQUIVO_DOCUMENTO && !TServidorGED::TransferenciaServidorGED) {
        QString origem;
        try {
            origem = TServidorGED::ServidorArquivoLocal() + TServidorGED::PastaPadraoGED + QStringLiteral("/") +
                     PastaOrigemArquivo + NomeArquivoGED;
        } catch (const ECaminhoLocal& e) {
            ExibeMensagem(0, QString::fromStdString(e.what()), MSG_ERRO);
            return false;
        }
        // A store that is not set up or a file that is not there gives false without a message.
        if (TServidorGED::ServidorArquivoGED.isEmpty() || !QFileInfo(origem).isFile())
            return false;
        return CopiaSubstituindo(origem, PastaDestino + NomeArquivoUser + ExtensaoArquivo);
    }

    FrmSocketClient->gv_TextoTipoArquivo =
        TipoArquivo == ARQUIVO_MODELO ? TFrmSocketClient::MARCADOR_MODELO : TFrmSocketClient::MARCADOR_ARQUIVO;
    FrmSocketClient->gv_PastaOrigemArquivo = PastaOrigemArquivo;
    FrmSocketClient->gv_NomeArquivoGED = NomeArquivoGED;
    FrmSocketClient->gv_NomeArquivoUser = NomeArquivoUser + ExtensaoArquivo;
    FrmSocketClient->gv_PastaDestino = PastaDestino;
    FrmSocketClient->gv_HostName = TServidorGED::HostServidorGED;
    // A port that is zero or negative counts as not configured, and 588 is used.
    FrmSocketClient->gv_PortaSocket = TServidorGED::PortaSocketGED > 0 ? TServidorGED::PortaSocketGED : 588;
    return FrmSocketClient->Executa();
}
