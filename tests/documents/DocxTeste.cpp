/*
 * Builds small Word packages in memory, writes them with libzip and reads their parts back for the
 * tests' assertions. Paragrafo makes escaped body XML that callers join and hand to Grava, which
 * wraps it in a one-section document, adds the content types and relationships that tie the parts
 * together, and stores them in one archive. Partes and Parte open the archive on their own and
 * close it before returning, so nothing is kept between calls. An archive that cannot be opened
 * reads as empty, while a failed open or close in Grava throws.
 */
#include "tests/documents/DocxTeste.h"

#include <QFile>
#include <QProcess>

#include <zip.h>

#include <stdexcept>
#include <vector>

namespace DocxTeste {

namespace {

const char* const NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QString Escapa(QString t)
{
    // The ampersand has to go first: done last, it would turn the "&lt;" just made from "<" into
    // "&amp;lt;". "A & <B>" becomes "A &amp; &lt;B&gt;".
    return t.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

}  // namespace

QString Paragrafo(const QStringList& p_Runs)
{
    QString p = QStringLiteral("<w:p>");
    for (QString r : p_Runs) {
        // The star marks bold only in first place and just one is taken off: "*x" gives a bold
        // "x", "**x" a bold "*x", and "a*b" stays plain.
        const bool negrito = r.startsWith('*');
        if (negrito)
            r = r.mid(1);
        // Without xml:space="preserve" Word may drop the spaces at the ends of a run, and a
        // sentence split over runs would lose its gaps.
        p += QStringLiteral("<w:r>") + (negrito ? QStringLiteral("<w:rPr><w:b/></w:rPr>") : QString())
             + QStringLiteral("<w:t xml:space=\"preserve\">") + Escapa(r) + QStringLiteral("</w:t></w:r>");
    }
    return p + QStringLiteral("</w:p>");
}

void Grava(const QString& p_Arquivo, const QString& p_Corpo, const QStringList& p_Cabecalhos, bool p_Modelo)
{
    std::vector<std::pair<QString, QByteArray>> partes;
    // The main part's content type is what tells a template from a document here; the extension of
    // p_Arquivo plays no part, so a test can store such a package as ".dot".
    QString tipos = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.%1.main+xml\"/>")
                        .arg(p_Modelo ? QStringLiteral("template") : QStringLiteral("document"));
    QString rels = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    QString refs;
    // A header works only when its four entries agree: content type, relationship, section
    // reference and the part itself. Index 0 gives header1.xml, id rIdC1 and the type "default";
    // index 1 gives header2.xml, rIdC2 and "first".
    for (int i = 0; i < p_Cabecalhos.size(); ++i) {
        const QString nome = QStringLiteral("header%1.xml").arg(i + 1);
        tipos += QStringLiteral("<Override PartName=\"/word/%1\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>")
                     .arg(nome);
        rels += QStringLiteral("<Relationship Id=\"rIdC%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                               "2006/relationships/header\" Target=\"%2\"/>")
                    .arg(i + 1)
                    .arg(nome);
        refs += QStringLiteral("<w:headerReference w:type=\"%1\" r:id=\"rIdC%2\"/>")
                    .arg(i == 0 ? QStringLiteral("default") : QStringLiteral("first"))
                    .arg(i + 1);
        // The header body goes in unescaped, so callers pass XML, such as the result of Paragrafo,
        // and not plain text.
        partes.emplace_back(QStringLiteral("word/") + nome,
                            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:hdr "
                                            "xmlns:w=\"%1\" xmlns:r=\"%2\">")
                                 .arg(NsW, NsR)
                             + p_Cabecalhos[i] + QStringLiteral("</w:hdr>"))
                                .toUtf8());
    }
    tipos += QStringLiteral("</Types>");
    rels += QStringLiteral("</Relationships>");
    // The section properties must be the last element of the body, after the caller's paragraphs.
    // Lengths are in twentieths of a point: a margin of 1134 is 56.7 points, or 2 cm.
    const QString documento =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\"%1\" "
                       "xmlns:r=\"%2\"><w:body>")
            .arg(NsW, NsR)
        + p_Corpo
        + QStringLiteral("<w:sectPr>%1<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
                         "w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>"
                         "</w:sectPr></w:body></w:document>")
              .arg(refs);
    partes.emplace_back(QStringLiteral("[Content_Types].xml"), tipos.toUtf8());
    partes.emplace_back(QStringLiteral("_rels/.rels"),
                        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
                                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                                   "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                   "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"));
    partes.emplace_back(QStringLiteral("word/_rels/document.xml.rels"), rels.toUtf8());
    partes.emplace_back(QStringLiteral("word/document.xml"), documento.toUtf8());

    // An older file of the same name is replaced whole, so no part of it can turn up in the new
    // package.
    QFile::remove(p_Arquivo);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        throw std::runtime_error("zip_open");
    for (auto& [nome, dados] : partes) {
        // The final 0 leaves the buffer's ownership here. libzip reads it only when the archive is
        // closed, so partes must stay alive and unchanged until zip_close.
        zip_source_t* s = zip_source_buffer(z, dados.constData(), static_cast<zip_uint64_t>(dados.size()), 0);
        zip_file_add(z, nome.toUtf8().constData(), s, ZIP_FL_OVERWRITE);
    }
    // The file is really written here; until this call the entries are only queued, so a write
    // error shows up at this point.
    if (zip_close(z) != 0)
        throw std::runtime_error("zip_close");
}

QStringList Partes(const QString& p_Arquivo)
{
    QStringList r;
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return r;
    // Names come in archive order; for a package from Grava the headers precede
    // "[Content_Types].xml".
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        r << QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_close(z);
    return r;
}

QString Parte(const QString& p_Arquivo, const QString& p_Parte)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return QString();
    QByteArray dados;
    zip_stat_t st;
    // A part that is not there leaves dados empty, the same answer as for an archive that does not
    // open. The size from zip_stat is the uncompressed one, so a single read can take the whole
    // part.
    if (zip_stat(z, p_Parte.toUtf8().constData(), 0, &st) == 0) {
        dados.resize(static_cast<qsizetype>(st.size));
        zip_file_t* f = zip_fopen(z, p_Parte.toUtf8().constData(), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return QString::fromUtf8(dados);
}

QString Executa(const QString& p_Programa, const QStringList& p_Argumentos, int p_TempoMs)
{
    QProcess p;
    p.start(p_Programa, p_Argumentos);
    // A program that does not start, runs past p_TempoMs or ends with a code other than 0 gives
    // the same empty text. Its error output is not returned.
    if (!p.waitForFinished(p_TempoMs) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace DocxTeste
