#pragma once
// What a generated DOCX holds, read with parsers that are not the writer's:
// its tables cell by cell (pugixml) and its pictures as QR codes (zbarimg).
#include "tests/documents/DocxTeste.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>
#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace LeituraDocx {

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

}  // namespace LeituraDocx
