#pragma once
// What the program wrote, read with parsers that are not the writer's: a
// DOCX's tables cell by cell (pugixml) and its pictures as QR codes
// (zbarimg), an XML file's leaves (Qt's stream reader), the program's log,
// and outside checkers run with their exit code.
#include "core/system/PastaPrograma.h"
#include "tests/documents/DocxTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <pugixml.hpp>
#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace LeituraArquivos {

// A part of the package as it is stored, read with libzip.
inline QByteArray BytesDaParte(const QString& p_Arquivo, const QString& p_Parte)
{
    QByteArray dados;
    int erro = 0;
    zip_t* z = zip_open(p_Arquivo.toUtf8().constData(), ZIP_RDONLY, &erro);
    if (!z)
        return dados;
    zip_stat_t st;
    if (zip_stat(z, p_Parte.toUtf8().constData(), 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, p_Parte.toUtf8().constData(), 0)) {
            dados.resize(qsizetype(st.size));
            dados.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(f, dados.data(), st.size))));
            zip_fclose(f);
        }
    zip_close(z);
    return dados;
}

// Each table of the document: its rows of cell texts, with "*" in front of a
// bold cell shaded grey, and the size and alignment of every run.
struct TTabela {
    std::vector<QStringList> linhas;
    QStringList estilos;  // "8 center" once per distinct run style
};

inline std::vector<TTabela> Tabelas(const QString& p_Arquivo)
{
    const QByteArray xml = DocxTeste::Parte(p_Arquivo, "word/document.xml").toUtf8();
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
    std::vector<TTabela> tabelas;
    for (const auto& t : doc.select_nodes("//w:tbl")) {
        TTabela tabela;
        for (pugi::xml_node tr : t.node().children("w:tr")) {
            QStringList linha;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                QString texto;
                bool negrito = true, temTexto = false;
                for (const auto& r : tc.select_nodes(".//w:r")) {
                    const QString parte = QString::fromUtf8(r.node().child("w:t").text().get());
                    texto += parte;
                    temTexto |= !parte.isEmpty();
                    negrito &= bool(r.node().child("w:rPr").child("w:b"));
                    const QString estilo =
                        QString::fromUtf8(r.node().child("w:rPr").child("w:sz").attribute("w:val").value()) + " " +
                        QString::fromUtf8(tc.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value());
                    if (!tabela.estilos.contains(estilo))
                        tabela.estilos << estilo;
                }
                const QString fundo = QString::fromUtf8(tc.child("w:tcPr").child("w:shd").attribute("w:fill").value());
                linha << (temTexto && negrito && fundo == "C0C0C0" ? "*" : "") + texto;
            }
            tabela.linhas.push_back(linha);
        }
        tabelas.push_back(tabela);
    }
    return tabelas;
}

// What zbarimg reads from each picture of the document, enlarged; the
// pictures are written as PNG files into p_Pasta.
inline QStringList QRCodes(const QString& p_Arquivo, const QString& p_Pasta)
{
    QStringList lidos;
    int n = 0;
    for (const QString& parte : DocxTeste::Partes(p_Arquivo)) {
        if (!parte.startsWith("word/media/"))
            continue;
        QImage imagem;
        imagem.loadFromData(BytesDaParte(p_Arquivo, parte));
        const QString png = p_Pasta + QString("qr%1.png").arg(++n);
        imagem.scaled(imagem.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(png);
        lidos << DocxTeste::Executa("zbarimg", {"--raw", "-q", png}).trimmed();
    }
    return lidos;
}

inline QByteArray Bytes(const QString& p_Arquivo)
{
    QFile f(p_Arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program's exit code, with both its outputs.
inline int Executa(const QString& p_Programa, const QStringList& p_Argumentos, QString* p_Saida = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(p_Programa, p_Argumentos);
    if (!p.waitForFinished(120000))
        return -1;
    if (p_Saida)
        *p_Saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The certificate file as the central reads it: one line, its only line end
// the CR LF that closes it (a line end inside a value goes as references),
// well-formed for xmllint. Its bytes.
inline QByteArray CertidaoCRCEmUmaLinha(const QString& p_Arquivo)
{
    const QByteArray bytes = Bytes(p_Arquivo);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1) << bytes.left(2000).constData();
    EXPECT_EQ(bytes.count('\r'), 1);
    EXPECT_FALSE(bytes.contains('\t'));
    QString saida;
    EXPECT_EQ(Executa("xmllint", {"--noout", p_Arquivo}, &saida), 0) << saida.toStdString();
    return bytes;
}

// The file is well-formed XML and valid against the schema, checked by
// xmllint; the schema is written as p_Xsd first.
inline void ValidaComXmllint(const QString& p_Arquivo, const char* p_Esquema, const QString& p_Xsd)
{
    QString saida;
    EXPECT_EQ(Executa("xmllint", {"--noout", p_Arquivo}, &saida), 0) << saida.toStdString();
    QFile f(p_Xsd);
    if (f.open(QIODevice::WriteOnly))
        f.write(p_Esquema);
    f.close();
    EXPECT_EQ(Executa("xmllint", {"--noout", "--schema", p_Xsd, p_Arquivo}, &saida), 0) << saida.toStdString();
}

// Every leaf of an XML file by its path (a repeated one numbered from its
// second: documento[2]/...).
inline QMap<QString, QString> CamposXml(const QByteArray& p_Bytes)
{
    QMap<QString, QString> campos;
    QXmlStreamReader r(p_Bytes);
    QStringList caminho;
    QMap<QString, int> vistos;
    QString texto;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            QString nome = r.name().toString();
            const int n = ++vistos[(caminho + QStringList(nome)).join('/')];
            if (n > 1)
                nome += QStringLiteral("[%1]").arg(n);
            caminho << nome;
            texto.clear();
        } else if (r.isCharacters()) {
            texto += r.text();
        } else if (r.isEndElement()) {
            campos[caminho.join('/')] = texto;
            texto.clear();
            caminho.removeLast();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return campos;
}

// The program's log files as one text.
inline QString LogDoPrograma()
{
    QString log;
    for (const QFileInfo& f : QDir(PastaPrograma() + "LOG").entryInfoList(QDir::Files)) {
        QFile arquivo(f.filePath());
        if (arquivo.open(QIODevice::ReadOnly))
            log += QString::fromLatin1(arquivo.readAll());
    }
    return log;
}

// Each line found in the log after the one before it.
inline void LinhasEmOrdem(const QString& p_Log, const QStringList& p_Linhas)
{
    qsizetype desde = 0;
    for (const QString& l : p_Linhas) {
        const qsizetype k = p_Log.indexOf(l, desde);
        EXPECT_GE(k, 0) << l.toStdString() << "\n---\n" << p_Log.toStdString();
        if (k >= 0)
            desde = k + l.size();
    }
}

}  // namespace LeituraArquivos
