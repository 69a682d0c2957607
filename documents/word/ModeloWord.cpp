/*
 * Turns a template path into a loaded document in steps: find the file whatever its letter case,
 * look at its first bytes and, for a Word 97 one, have LibreOffice convert it into a DOCX kept
 * under TEMP/MODELOS_DOCX. CarregaModeloWord goes through ArquivoDocxDoModelo, so loading a
 * template may start a conversion. Those two hand the reason for a failure back in p_Erro, while
 * LocalizaModeloGratuito shows its own message.
 */
#include "documents/word/ModeloWord.h"

#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/LibreOffice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

enum class TFormatoArquivo { Ooxml, Word97, Outro };

// Goes by the first bytes, not the extension, since a ".DOT" may hold either format. A file that
// cannot be opened counts as Outro, and a ZIP of another kind still counts as Ooxml here.
TFormatoArquivo FormatoArquivo(const QString& p_Arquivo)
{
    QFile f(p_Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return TFormatoArquivo::Outro;
    const QByteArray inicio = f.read(8);
    if (inicio.startsWith("PK\x03\x04"))
        return TFormatoArquivo::Ooxml;
    if (inicio == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return TFormatoArquivo::Word97;
    return TFormatoArquivo::Outro;
}

// Size, a space and the modification time in milliseconds: 20480 bytes changed at 5000 give "20480
// 5000". Equality of this text is the whole freshness test of the cache.
QString Carimbo(const QFileInfo& p_Info)
{
    return QString::number(p_Info.size()) + QLatin1Char(' ')
           + QString::number(p_Info.lastModified().toMSecsSinceEpoch());
}

}  // namespace

QString LocalizaModeloGratuito(const QString& p_Caminho)
{
    QString achado = LocalizaArquivoSemCaixa(p_Caminho);
    if (achado.isEmpty()) {
        const QFileInfo info(p_Caminho);
        QString nome = info.fileName();
        // Only the file name loses the mark, the folder stays: MODELOS/OFICIO_GRAT.DOT falls back
        // to MODELOS/OFICIO.DOT.
        if (nome.contains(QLatin1String("_GRAT"), Qt::CaseInsensitive)) {
            nome.remove(QLatin1String("_GRAT"), Qt::CaseInsensitive);
            achado = LocalizaArquivoSemCaixa(info.path() + QLatin1Char('/') + nome);
        }
    }
    if (achado.isEmpty())
        ExibeMensagem(0, QStringLiteral("Arquivo não localizado.\r\n") + p_Caminho, MSG_INFORMACAO);
    return achado;
}

QString ArquivoDocxDoModelo(const QString& p_Caminho, QString* p_Erro)
{
    const QString arquivo = LocalizaArquivoSemCaixa(p_Caminho);
    if (arquivo.isEmpty()) {
        if (p_Erro)
            *p_Erro = QStringLiteral("Arquivo de Modelo não localizado:\r\n") + p_Caminho;
        return QString();
    }
    switch (FormatoArquivo(arquivo)) {
    // The path returned here is the template itself, so writing to it would change the template.
    case TFormatoArquivo::Ooxml: return arquivo;
    case TFormatoArquivo::Outro:
        if (p_Erro)
            *p_Erro = QStringLiteral("O arquivo de modelo não é um documento do Word:\r\n") + arquivo;
        return QString();
    case TFormatoArquivo::Word97: break;
    }
    // One cached DOCX per template, stamped with the size and time of the
    // template it came from.
    const QFileInfo info(arquivo);
    const QString pasta = PastaPrograma() + QStringLiteral("TEMP/MODELOS_DOCX/");
    QDir().mkpath(pasta);
    // The hash of the folder keeps templates of the same name in different folders apart.
    const QString chave = QString::number(qHash(info.absolutePath()), 16) + QLatin1Char('_') + info.fileName();
    const QString cache = pasta + chave + QStringLiteral(".docx");
    const QString carimbo = cache + QStringLiteral(".origem");
    {
        QFile f(carimbo);
        if (QFileInfo(cache).isFile() && f.open(QIODevice::ReadOnly)
            && QString::fromUtf8(f.readAll()) == Carimbo(info))
            return cache;
    }
    // A DOCX of an older template is never served again.
    QFile::remove(carimbo);
    QFile::remove(cache);
    // LibreOffice names its output after the input: convert a copy named as
    // the cache entry.
    const QString copia = pasta + chave;
    // QFile::copy refuses to overwrite, so a copy left by an interrupted run would make it fail.
    QFile::remove(copia);
    if (!QFile::copy(arquivo, copia)) {
        if (p_Erro)
            *p_Erro = QStringLiteral("Não foi possível copiar o modelo para TEMP:\r\n") + arquivo;
        return QString();
    }
    const bool ok = ConverteComLibreOffice(copia, QStringLiteral("docx"), cache, p_Erro);
    QFile::remove(copia);
    if (!ok)
        return QString();
    // Stamped last: a failed or interrupted conversion leaves no stamp, so the next call converts
    // again. If the stamp cannot be written the DOCX is still returned, and only the reuse is
    // lost.
    QFile f(carimbo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(Carimbo(info).toUtf8());
    return cache;
}

bool CarregaModeloWord(const QString& p_Caminho, TDocumentoWord& p_Documento, QString* p_Erro)
{
    const QString docx = ArquivoDocxDoModelo(p_Caminho, p_Erro);
    if (docx.isEmpty())
        return false;
    if (!p_Documento.Abre(docx, p_Erro))
        return false;
    p_Documento.TornaDocumento();
    return true;
}
