/*
 * Parses the bytes of a movement document into nested nodes of name, text and children, so tests
 * can compare names and order directly. A stack of pointers marks the open elements: a start tag
 * adds a child to the top node, and an end tag pops it. Attributes, namespaces and parse errors
 * become gtest failures, yet whatever was read is still returned.
 */
#pragma once
// The SIRC movement file read back as a tree of elements with Qt's stream
// reader, never through the writer's classes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

struct TNoXml {
    QString nome;
    QString texto;
    std::vector<TNoXml> filhos;

    QStringList NomesFilhos() const
    {
        QStringList r;
        for (const TNoXml& f : filhos)
            r << f.nome;
        return r;
    }
    // The text of the first child of that name (empty when absent).
    QString Texto(const QString& p_Filho) const
    {
        for (const TNoXml& f : filhos)
            if (f.nome == p_Filho)
                return f.texto;
        return QString();
    }
    std::vector<const TNoXml*> Filhos(const QString& p_Nome) const
    {
        // The pointers lead into this node's own vector, so they hold only while the node lives
        // unchanged.
        std::vector<const TNoXml*> r;
        for (const TNoXml& f : filhos)
            if (f.nome == p_Nome)
                r.push_back(&f);
        return r;
    }
};

inline TNoXml LeMovimentoSIRC(const QByteArray& p_Bytes)
{
    QXmlStreamReader r(p_Bytes);
    TNoXml raiz;
    std::vector<TNoXml*> pilha;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartDocument()) {
            EXPECT_EQ(r.documentVersion().toString(), QStringLiteral("1.0"));
            EXPECT_EQ(r.documentEncoding().toString(), QStringLiteral("UTF-8"));
        } else if (r.isStartElement()) {
            EXPECT_TRUE(r.attributes().isEmpty()) << r.name().toString().toStdString();
            EXPECT_TRUE(r.namespaceUri().isEmpty());
            if (pilha.empty()) {
                raiz.nome = r.name().toString();
                pilha.push_back(&raiz);
            } else {
                pilha.back()->filhos.push_back({r.name().toString(), QString(), {}});
                // Growing filhos may move earlier siblings, but those are already closed and off
                // the stack, so the pointers still held stay valid.
                pilha.push_back(&pilha.back()->filhos.back());
            }
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Appended because the reader may hand over one value in several pieces;
            // whitespace-only pieces are skipped as indentation.
            pilha.back()->texto += r.text();
        } else if (r.isEndElement()) {
            pilha.pop_back();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return raiz;
}
