// The characters no XML 1.0 file may hold are dropped; everything else stays.
#include "core/base/Texto.h"
#include "core/base/TextoXml.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

TEST(TextoXml, TheCharactersXml10RefusesAreDroppedAndReported)
{
    // Both halves of this pair lie in the surrogate range. Together they form a valid character
    // and must stay, while the rows with a lone half expect it to be dropped.
    const QString par = QString::fromUcs4(U"\U0001F600");  // a whole surrogate pair
    struct TCaso {
        QString texto, esperado;
        bool recusou;
    } casos[] = {
        {QStringLiteral("MARIA < JOSÉ & ]]>"), QStringLiteral("MARIA < JOSÉ & ]]>"), false},
        {QStringLiteral("linha\r\n\tseguinte"), QStringLiteral("linha\r\n\tseguinte"), false},
        {QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x1F), QStringLiteral("ab"), true},
        {QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("y"), QStringLiteral("xy"), true},
        {QStringLiteral("antes") + par + QStringLiteral("depois"), QStringLiteral("antes") + par + QStringLiteral("depois"), false},
        {QStringLiteral("só") + QChar(0xD83D), QStringLiteral("só"), true},
        {QChar(0xDE00) + QStringLiteral("fim"), QStringLiteral("fim"), true},
        {QString(), QString(), false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Starts as the opposite of the expected answer, so the check below fails if the function
        // does not write the flag, also when nothing was refused.
        bool recusou = !c.recusou;
        EXPECT_EQ(RetiraCaracteresRecusadosXml(c.texto, &recusou), c.esperado);
        EXPECT_EQ(recusou, c.recusou);
        // The flag is optional, and leaving it out must not change the text.
        EXPECT_EQ(RetiraCaracteresRecusadosXml(c.texto), c.esperado);
        // An independent reader takes the cleaned value back unchanged.
        QString escrito = c.esperado;
        // The ampersand goes first, or those of the later entities would be escaped again. The
        // carriage return is written as a reference because an XML parser turns a literal CR LF
        // into a single line feed, and the comparison would then fail.
        escrito.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\r", "&#13;");
        QXmlStreamReader r("<?xml version=\"1.0\"?><V>" + escrito + "</V>");
        // Moves the reader onto the V element, which readElementText needs as its starting point.
        r.readNextStartElement();
        EXPECT_EQ(r.readElementText(), c.esperado);
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    }
}

TEST(TextoXml, CaseNumbersLoseTheirDotsAndDashesAndOuterBlanks)
{
    EXPECT_EQ(RetiraPontoTraco(QStringLiteral("0001234-56.2019.8.26.0100")), QStringLiteral("00012345620198260100"));
    // The slash stays: the dots, dashes and outer blanks are what goes.
    EXPECT_EQ(RetiraPontoTraco(QStringLiteral(" 12/3 ")), QStringLiteral("12/3"));
    // When nothing is left the result equals QString(), since Qt treats null and empty strings as
    // equal in comparisons.
    EXPECT_EQ(RetiraPontoTraco(QStringLiteral(".-.")), QString());
}
