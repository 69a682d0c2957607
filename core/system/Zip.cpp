#include "core/system/Zip.h"
#include "core/base/Texto.h"

#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <zip.h>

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

bool ExtraiEntrada(zip_t* p_Zip, zip_uint64_t p_Indice, const QString& p_Destino)
{
    QFile saida(p_Destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    zip_file_t* entrada = zip_fopen_index(p_Zip, p_Indice, 0);
    bool ok = entrada != nullptr;
    char buffer[65536];
    while (ok) {
        const zip_int64_t lidos = zip_fread(entrada, buffer, sizeof buffer);
        if (lidos == 0)
            break;
        ok = lidos > 0 && saida.write(buffer, lidos) == lidos;
    }
    if (entrada && zip_fclose(entrada) != 0)
        ok = false;
    saida.close();
    if (!ok)
        saida.remove();
    return ok;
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

    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip)
        return false;
    for (const QFileInfo& info : arquivos) {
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
        QFile::remove(arquivo);
        return false;
    }
    return true;
}

int ExtraiArquivosZip(const QString& p_ArquivoZip, const QString& p_PastaDestino, QStringList* p_Recusados)
{
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(p_ArquivoZip).constData(), ZIP_RDONLY, &erro);
    if (!zip)
        return -1;
    const QString destino = ComSeparadorFinal(p_PastaDestino);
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
