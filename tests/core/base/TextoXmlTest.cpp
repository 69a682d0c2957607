#include "core/base/TextoXml.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Each value, cleaned, goes into a document that an XML reader takes whole.
TEST(TextoXml, DropsWhatXml10CannotCarryAndKeepsTheRest)
{
    const QString clave = QString::fromUcs4(U"\U0001D11E", 1);
    struct Caso {
        QString texto;
        bool recusado;
        QString limpo;
    };
    const Caso casos[] = {
        {"JOSÉ & <MARIA> \"D'ÁVILA\"", false, "JOSÉ & <MARIA> \"D'ÁVILA\""},
        {"linha 1\r\nlinha 2\tfim", false, "linha 1\r\nlinha 2\tfim"},
        {QString("A") + QChar(0x01) + "B" + QChar(0x1F) + "C" + QChar(0x0B), true, "ABC"},
        {QString("A") + QChar(0xFFFE) + QChar(0xFFFF) + "B", true, "AB"},
        {"X" + clave + "Y", false, "X" + clave + "Y"},
        {QString("X") + QChar(0xD834) + "Y", true, "XY"},            // a high surrogate alone
        {QString("X") + QChar(0xDD1E) + QChar(0xD834), true, "X"},   // a low one, then a high one at the end
        {"", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limpo.toStdString());
        EXPECT_EQ(TemCaractereRecusadoXml(c.texto), c.recusado);
        const QString limpo = SemCaracteresRecusadosXml(c.texto);
        EXPECT_EQ(limpo, c.limpo);
        EXPECT_FALSE(TemCaractereRecusadoXml(limpo));
        // An independent reader takes the cleaned value back unchanged.
        QString escrito = limpo;
        escrito.replace("&", "&amp;").replace("<", "&lt;").replace("\r", "&#13;");
        QXmlStreamReader r("<?xml version=\"1.0\"?><V>" + escrito + "</V>");
        r.readNextStartElement();
        EXPECT_EQ(r.readElementText(), limpo);
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    }
}

}  // namespace
