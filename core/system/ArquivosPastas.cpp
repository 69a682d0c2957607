/*
 * Handles paths, folder listings, temporary files and the range folders of documents.
 * ListaArquivosPasta is the common listing by mask, which ApagaArquivosPasta filters before
 * deleting. CopiaImagemViaArquivo chains the type's extension, a temporary file and the format
 * chosen by FormatoDaExtensao. The functions keep no state between calls beyond fixed tables, so
 * what they answer depends on the disk at that moment.
 */
#include "core/system/ArquivosPastas.h"
#include "core/base/Texto.h"

#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Turns an extension, with or without its dot, into the name Qt's image writer knows: ".JPG" gives
// "jpeg", ".tif" gives "tiff" where that writer is installed, and an empty extension gives "png".
QByteArray FormatoDaExtensao(const QString& p_Extensao)
{
    QByteArray formato = p_Extensao.mid(p_Extensao.startsWith(QLatin1Char('.')) ? 1 : 0).toLower().toLatin1();
    if (formato == "jpg")
        formato = "jpeg";
    else if (formato == "tif")
        formato = "tiff";
    // Formats the image library cannot write are copied as PNG, which keeps
    // every pixel.
    if (formato.isEmpty() || !QImageWriter::supportedImageFormats().contains(formato))
        formato = "png";
    return formato;
}

}  // namespace

QString ComSeparadorFinal(const QString& p_Pasta)
{
    if (p_Pasta.endsWith(QLatin1Char('\\')) || p_Pasta.endsWith(QLatin1Char('/')))
        return p_Pasta;
    return p_Pasta + QLatin1Char('/');
}

QString UnidadeDoCaminho(const QString& p_Caminho)
{
    static const QRegularExpression unidade(QStringLiteral("^[A-Za-z]:"));
    const auto m = unidade.match(p_Caminho);
    return m.hasMatch() ? m.captured(0).toUpper() : QString();
}

QString RetornaExtensaoImagem(int p_TipoImagem)
{
    static const char* const extensoes[] = {".bmp", ".gif", ".ico", ".jpg", ".jpeg", ".pcx", ".png", ".tif"};
    if (p_TipoImagem < 1 || p_TipoImagem > 8)
        return QString();
    return QString::fromLatin1(extensoes[p_TipoImagem - 1]);
}

std::unique_ptr<QTemporaryFile> RetornaArquivoTemporario(const QString& p_Extensao, const QString&)
{
    const QString pasta = PastaPrograma() + QStringLiteral("TEMP/");
    if (!QDir().mkpath(pasta))
        return nullptr;
    // QTemporaryFile replaces the six X with characters that make the name unique; the extension
    // stays after them.
    auto arquivo = std::make_unique<QTemporaryFile>(pasta + QStringLiteral("tmpXXXXXX") + p_Extensao);
    if (!arquivo->open())
        return nullptr;
    return arquivo;
}

void CopiaImagemViaArquivo(QImage& p_Destino, const QImage& p_Origem, int p_TipoImagem)
{
    if (p_Origem.isNull())
        return;
    const QString extensao = RetornaExtensaoImagem(p_TipoImagem);
    const auto arquivo = RetornaArquivoTemporario(extensao);
    if (!arquivo)
        throw std::runtime_error("Não foi possível criar o arquivo temporário da imagem.");
    const QByteArray formato = FormatoDaExtensao(extensao);
    // The flush brings buffered bytes to the file, so a write that fails is noticed here, while
    // the destination still holds its old picture.
    if (!p_Origem.save(arquivo.get(), formato.constData()) || !arquivo->flush())
        throw std::runtime_error("Não foi possível gravar a imagem em " + arquivo->fileName().toStdString());
    // Cleared only after the source is saved, so both parameters may be the same image. If the
    // reading below fails, the destination stays empty.
    p_Destino = QImage();
    // Saving left the position at the end of the data, so reading must go back to the start. The
    // format is the one written, which can differ from the file's extension when PNG was chosen
    // instead.
    if (!arquivo->seek(0) || !p_Destino.load(arquivo.get(), formato.constData()))
        throw std::runtime_error("Não foi possível ler a imagem de " + arquivo->fileName().toStdString());
}

QStringList ListaArquivosPasta(const QString& p_Pasta, const QString& p_Mascara)
{
    QString mascara = p_Mascara;
    // To QDir, "*.*" matches only names with a dot; "*" also takes names without an extension.
    if (mascara == QLatin1String("*.*"))
        mascara = QStringLiteral("*");
    const QDir pasta(p_Pasta);
    if (!pasta.exists())
        return {};
    return pasta.entryList(QStringList{mascara}, QDir::AllEntries | QDir::Hidden | QDir::System,
                           QDir::Name | QDir::IgnoreCase);
}

void ApagaArquivosPasta(const QString& p_Pasta, const QString& p_Mascara)
{
    const QString pasta = ComSeparadorFinal(p_Pasta);
    for (const QString& nome : ListaArquivosPasta(p_Pasta, p_Mascara)) {
        if (nome == QLatin1String(".") || nome == QLatin1String(".."))
            continue;
        const QFileInfo info(pasta + nome);
        // isDir follows links, so a link to a folder also answers true. The second test lets the
        // link itself be removed, while the folder it points to stays.
        if (info.isDir() && !info.isSymLink())
            continue;
        QFile::remove(info.filePath());
    }
}

bool CriaPasta(const QString& p_Pasta)
{
    // mkdir answers false for a folder that already exists, hence the test before it.
    if (QFileInfo(p_Pasta).isDir())
        return true;
    return QDir().mkdir(p_Pasta);
}

QString RetornaPastaFaixa(const QString& p_PastaBase, const QString& p_Numero)
{
    const QString base = ComSeparadorFinal(p_PastaBase);
    QDir().mkpath(base);
    const QString pasta = base + NomePastaFaixa(p_Numero) + QLatin1Char('/');
    QDir().mkpath(pasta);
    return pasta;
}

QString NomePastaFaixa(const QString& p_Numero)
{
    const QString numero = Apara(p_Numero);
    const int largura = std::max<qsizetype>(7, numero.size());
    bool ok = false;
    qint64 valor = numero.toLongLong(&ok);
    // Text that is not a number falls into the first range, "0000001".
    if (!ok)
        valor = 0;
    // The first range start s = 0, 10000, 20000, ... with s + 10000 >= number.
    const qint64 inicio = valor <= 10000 ? 0 : ((valor - 1) / 10000) * 10000;
    // Taking 1 off before the division keeps a multiple of 10,000 in the range it closes: 20000
    // gives 19999 / 10000 = 1, so "0010001", while 20001 gives 2, so "0020001".
    return QString::number(inicio + 1).rightJustified(largura, QLatin1Char('0'));
}

QString LocalizaArquivoSemCaixa(const QString& p_Caminho)
{
    const QFileInfo info(p_Caminho);
    if (info.isFile())
        return info.absoluteFilePath();
    const QDir pasta = info.absoluteDir();
    if (!pasta.exists())
        return QString();
    // Reached when the exact name is not a file. If several names differ only in case, the first
    // in the listing's order is taken.
    for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden))
        if (nome.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return pasta.absoluteFilePath(nome);
    return QString();
}
