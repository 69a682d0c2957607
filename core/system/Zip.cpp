#include "core/system/Zip.h"
#include "core/base/Texto.h"

#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include <zip.h>

#include <cstdio>
#include <sys/stat.h>

namespace {


// An entry name that would land outside the target folder: absolute, with a
// drive letter, or with a ".." part (either separator).
bool NomeInseguro(const QString& p_Nome)
{
    QString nome = p_Nome;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (nome.startsWith(QLatin1Char('/')) || !UnidadeDoCaminho(nome).isEmpty())
        return true;
    return nome.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The entry's bytes into the open file; false when any of them is missing.
bool CopiaEntrada(zip_t* p_Zip, zip_uint64_t p_Indice, QFileDevice& p_Saida)
{
    zip_file_t* entrada = zip_fopen_index(p_Zip, p_Indice, 0);
    bool ok = entrada != nullptr;
    char buffer[65536];
    while (ok) {
        const zip_int64_t lidos = zip_fread(entrada, buffer, sizeof buffer);
        if (lidos == 0)
            break;
        ok = lidos > 0 && p_Saida.write(buffer, lidos) == lidos;
    }
    if (entrada && zip_fclose(entrada) != 0)
        ok = false;
    return ok && p_Saida.flush();
}

bool ExtraiEntrada(zip_t* p_Zip, zip_uint64_t p_Indice, const QString& p_Destino)
{
    QFile saida(p_Destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool ok = CopiaEntrada(p_Zip, p_Indice, saida);
    saida.close();
    if (!ok)
        saida.remove();
    return ok;
}


// The Unix mode an archive keeps for an entry; 0 when it keeps none.
mode_t ModoUnix(zip_t* p_Zip, zip_uint64_t p_Indice)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(p_Zip, p_Indice, 0, &sistema, &atributos) != 0 || sistema != ZIP_OPSYS_UNIX)
        return 0;
    return mode_t(atributos >> 16);
}

bool EntradaLink(zip_t* p_Zip, zip_uint64_t p_Indice)
{
    return (ModoUnix(p_Zip, p_Indice) & S_IFMT) == S_IFLNK;
}

// The entry's name with "/" separators, and whether it names a folder.
QString NomeNormalizado(const QString& p_Nome, bool* p_Pasta)
{
    QString nome = p_Nome;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    *p_Pasta = nome.endsWith(QLatin1Char('/'));
    QStringList partes = nome.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    partes.removeAll(QStringLiteral("."));
    return partes.join(QLatin1Char('/'));
}

// Makes the folders of p_Relativo under p_Destino; false when one of them is
// a link or a file, so nothing is written through a planted link.
bool CriaPastasSemLinks(const QString& p_Destino, const QString& p_Relativo)
{
    QString caminho = p_Destino;
    for (const QString& parte : p_Relativo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        caminho += parte;
        const QFileInfo info(caminho);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            return false;
        if (!info.exists() && !QDir().mkdir(caminho))
            return false;
        caminho += QLatin1Char('/');
    }
    return true;
}

// Writes the entry to a new file beside the target and renames it over the
// target; the target is never seen half written.
bool SubstituiEntrada(zip_t* p_Zip, zip_uint64_t p_Indice, const QString& p_Destino)
{
    const QFileInfo alvo(p_Destino);
    if (alvo.isDir() && !alvo.isSymLink())
        return false;
    QTemporaryFile novo(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() + QStringLiteral(".XXXXXX"));
    if (!novo.open())
        return false;
    if (!CopiaEntrada(p_Zip, p_Indice, novo))
        return false;
    mode_t modo = ModoUnix(p_Zip, p_Indice) & 0777;  // never set-id bits from an archive
    if (modo == 0) {
        struct stat atual {};
        modo = ::stat(QFile::encodeName(p_Destino).constData(), &atual) == 0 ? (atual.st_mode & 0777) : 0644;
    }
    if (::fchmod(novo.handle(), modo | S_IRUSR | S_IWUSR) != 0)
        return false;
    novo.close();
    if (std::rename(QFile::encodeName(novo.fileName()).constData(), QFile::encodeName(p_Destino).constData()) != 0)
        return false;
    novo.setAutoRemove(false);
    return true;
}

// Why the entry cannot be written under p_Destino as it stands, or empty:
// a folder on its way that is a link or a file (so nothing is written
// through a planted link), or a folder where its file goes.
QString ObstaculoDaEntrada(const QString& p_Destino, const QString& p_Nome, bool p_Pasta)
{
    const QStringList partes = p_Nome.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString caminho = p_Destino;
    QString relativo;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        caminho += partes[i];
        relativo += partes[i];
        const QFileInfo info(caminho);
        const bool ultima = i == partes.size() - 1;
        if (!ultima || p_Pasta) {
            if (info.isSymLink())
                return QStringLiteral("\"%1\" é um link no lugar de uma pasta").arg(relativo);
            if (info.exists() && !info.isDir())
                return QStringLiteral("\"%1\" é um arquivo no lugar de uma pasta").arg(relativo);
            if (!info.exists())
                return QString();  // what follows is made new
        } else if (info.isDir() && !info.isSymLink()) {
            return QStringLiteral("\"%1\" é uma pasta no lugar de um arquivo").arg(relativo);
        }
        caminho += QLatin1Char('/');
        relativo += QLatin1Char('/');
    }
    return QString();
}

int ExtraiSubstituindo(zip_t* p_Zip, const QString& p_Destino, QStringList* p_Recusados, QString* p_Motivo)
{
    // Every entry and every target is checked before anything is written:
    // a refused archive leaves the folder as it was.
    const zip_int64_t total = zip_get_num_entries(p_Zip, 0);
    QStringList recusados;
    QStringList motivos;
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* nomeBruto = zip_get_name(p_Zip, i, ZIP_FL_ENC_GUESS);
        const QString nome = nomeBruto ? QString::fromUtf8(nomeBruto) : QString();
        QString motivo;
        if (!nomeBruto)
            motivo = QStringLiteral("entrada sem nome");
        else if (NomeInseguro(nome))
            motivo = QStringLiteral("caminho fora da pasta de destino");
        else if (EntradaLink(p_Zip, i))
            motivo = QStringLiteral("a entrada é um link");
        else {
            bool pasta = false;
            const QString normal = NomeNormalizado(nome, &pasta);
            if (!normal.isEmpty())
                motivo = ObstaculoDaEntrada(p_Destino, normal, pasta);
        }
        if (!motivo.isEmpty()) {
            recusados << nome;
            motivos << nome + QStringLiteral(": ") + motivo;
        }
    }
    if (!recusados.isEmpty()) {
        if (p_Recusados)
            *p_Recusados << recusados;
        if (p_Motivo)
            *p_Motivo = motivos.join(QStringLiteral("\r\n"));
        return -1;
    }
    int gravados = 0;
    for (zip_int64_t i = 0; i < total; ++i) {
        bool pasta = false;
        const QString nome = NomeNormalizado(QString::fromUtf8(zip_get_name(p_Zip, i, ZIP_FL_ENC_GUESS)), &pasta);
        if (nome.isEmpty())
            continue;
        const QString pastas = pasta ? nome : nome.section(QLatin1Char('/'), 0, -2);
        if (!CriaPastasSemLinks(p_Destino, pastas)) {
            if (p_Motivo)
                *p_Motivo = nome + QStringLiteral(": não foi possível criar a pasta");
            return -1;
        }
        if (pasta)
            continue;
        if (!SubstituiEntrada(p_Zip, i, p_Destino + nome)) {
            if (p_Motivo)
                *p_Motivo = nome + QStringLiteral(": não foi possível gravar o arquivo");
            return -1;
        }
        ++gravados;
    }
    return gravados;
}

}  // namespace

namespace {

// Writes the archive (replacing one already there) with the files in the
// order given, stored by name only; false, and no new archive, on any failure.
bool CompactaLista(const QString& p_Arquivo, const QFileInfoList& p_Arquivos)
{
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip)
        return false;
    for (const QFileInfo& info : p_Arquivos) {
        zip_source_t* fonte = zip_source_file(zip, QFile::encodeName(info.absoluteFilePath()).constData(), 0, -1);
        if (!fonte) {
            zip_discard(zip);
            return false;
        }
        if (zip_file_add(zip, info.fileName().toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(fonte);
            zip_discard(zip);
            return false;
        }
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        QFile::remove(p_Arquivo);
        return false;
    }
    return true;
}

}  // namespace

bool CompactaArquivos(const QString& p_Pasta, const QString& p_Mascara, const QString& p_NomeArquivo)
{
    const QString pasta = ComSeparadorFinal(Apara(p_Pasta));
    QString mascara = Apara(p_Mascara);
    if (mascara == QLatin1String("*.*"))
        mascara = QStringLiteral("*");
    const QString arquivo = pasta + p_NomeArquivo;
    const QString caminhoArquivo = QFileInfo(arquivo).absoluteFilePath();
    QFileInfoList arquivos = QDir(pasta).entryInfoList(QStringList{mascara}, QDir::Files | QDir::Hidden | QDir::System,
                                                       QDir::Name | QDir::IgnoreCase);
    arquivos.removeIf([&](const QFileInfo& info) { return info.absoluteFilePath() == caminhoArquivo; });
    if (arquivos.isEmpty())
        return false;
    return CompactaLista(arquivo, arquivos);
}

bool CompactaArquivos(const QString& p_Pasta, const QStringList& p_Nomes, const QString& p_NomeArquivo)
{
    const QString pasta = ComSeparadorFinal(Apara(p_Pasta));
    QFileInfoList arquivos;
    for (const QString& nome : p_Nomes) {
        const QFileInfo info(pasta + nome);
        // A name is a file of the folder itself, never a path elsewhere.
        if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || !info.isFile())
            return false;
        arquivos << info;
    }
    if (arquivos.isEmpty())
        return false;
    return CompactaLista(pasta + p_NomeArquivo, arquivos);
}

int ExtraiArquivosZip(const QString& p_ArquivoZip, const QString& p_PastaDestino, QStringList* p_Recusados,
                      TModoExtracao p_Modo, QString* p_Motivo)
{
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(p_ArquivoZip).constData(), ZIP_RDONLY, &erro);
    if (!zip) {
        if (p_Motivo)
            *p_Motivo = QStringLiteral("o arquivo compactado não pôde ser aberto");
        return -1;
    }
    const QString destino = ComSeparadorFinal(p_PastaDestino);
    if (p_Modo == TModoExtracao::Substituindo) {
        const int gravados = ExtraiSubstituindo(zip, destino, p_Recusados, p_Motivo);
        zip_discard(zip);
        return gravados;
    }
    int gravados = 0;
    const zip_int64_t total = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* nomeBruto = zip_get_name(zip, i, ZIP_FL_ENC_GUESS);
        if (!nomeBruto)
            continue;
        const QString nome = QString::fromUtf8(nomeBruto);
        if (NomeInseguro(nome)) {
            if (p_Recusados)
                *p_Recusados << nome;
            continue;
        }
        // Without paths: only the name after the last separator.
        QString proprio = nome;
        proprio.replace(QLatin1Char('\\'), QLatin1Char('/'));
        proprio = proprio.section(QLatin1Char('/'), -1);
        if (proprio.isEmpty() || proprio == QLatin1String("."))
            continue;  // a folder entry
        if (ExtraiEntrada(zip, i, destino + proprio))
            ++gravados;
    }
    zip_discard(zip);
    return gravados;
}

void ExtraiRecursoZip(const QString& p_NomeRecurso, const QString& p_NomeArquivo)
{
    const QString arquivo = PastaPrograma() + p_NomeArquivo;
    QFile recurso(QStringLiteral(":/ZIP/") + p_NomeRecurso);
    if (recurso.open(QIODevice::ReadOnly)) {
        QFile saida(arquivo);
        if (saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            saida.write(recurso.readAll());
    }
    if (QFileInfo::exists(arquivo))
        ExtraiArquivosZip(arquivo, PastaPrograma());
    QThread::msleep(1000);
    QFile::remove(arquivo);
}
