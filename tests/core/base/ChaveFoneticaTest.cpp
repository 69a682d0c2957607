// The phonetic key as computed for every name saved, against the rules
// applied one at a time on a copy of the text, over many generated names.
#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {


bool VogalRef(QChar c)
{
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}


QString ChaveFoneticaPassoAPasso(const QString& p_Nome)
{
    QString t = Apara(p_Nome);

    // Doubled characters: two become one, three two, four two.
    {
        const qsizetype n = t.size();
        for (qsizetype p = 0; p < n; ++p)
            if (p + 1 < t.size() && t[p] == t[p + 1])
                t.remove(p, 1);
    }

    t.replace('W', 'V');
    if (t.size() > 1 && t[0] == 'U' && VogalRef(t[1]))
        t[0] = 'V';
    t.replace(QLatin1String("INGTON"), QLatin1String("INTON"));
    t.replace('Y', 'I');
    if (t.size() > 1 && t[0] == 'C' && (t[1] == 'E' || t[1] == 'I'))
        t[0] = 'S';
    t.replace('K', 'C');
    t.replace(QLatin1String("PH"), QLatin1String("F"));
    t.replace(QLatin1String("SCH"), QLatin1String("X"));
    t.replace(QLatin1String("CH"), QLatin1String("X"));
    t.replace(QLatin1String("BT"), QLatin1String("T"));
    t.replace(QLatin1String("GN"), QLatin1String("N"));
    t.replace(QLatin1String("SH"), QLatin1String("X"));

    // Z before a blank sounds as S (a final Z stays).
    for (qsizetype p = 1; p < t.size(); ++p)
        if (t[p] == ' ' && t[p - 1] == 'Z')
            t[p - 1] = 'S';

    // S between vowels sounds as Z, unless an N follows the second vowel.
    for (qsizetype p = 1; p + 1 < t.size(); ++p)
        if (t[p] == 'S' && VogalRef(t[p - 1]) && VogalRef(t[p + 1]) && !(p + 2 < t.size() && t[p + 2] == 'N'))
            t[p] = 'Z';

    // A silent H at the start of a word (never the text's last character).
    {
        const qsizetype n = t.size();
        for (qsizetype p = 0; p < n; ++p)
            if (p < t.size() - 1 && t[p] == 'H' && (p == 0 || t[p - 1] == ' '))
                t.remove(p, 1);
    }

    if (t.startsWith(QLatin1String("QU")))
        t.replace(0, 2, QStringLiteral("C"));
    t.replace(QLatin1String("TH"), QLatin1String("T"));

    // Only a vowel that begins the whole text survives.
    for (const QChar v : {QChar('A'), QChar('E'), QChar('I'), QChar('O'), QChar('U')}) {
        const bool inicial = !t.isEmpty() && t[0] == v;
        t.remove(v);
        if (inicial)
            t.prepend(v);
    }
    return t.trimmed();
}

TEST(ChaveFonetica, SameKeyAsTheRulesOneAtATime)
{
    // Letters the rules look at, doubled letters, blanks, accents, lower
    // case, digits and control characters.
    const QString pecas[] = {"A", "E", "I", "O", "U", "W", "Y", "K", "H", "S", "Z", "C", "Q", "P", "T", "B", "G", "N",
                             "X", "R", "M", "L", " ", "  ", "SCH", "INGTON", "QU", "TH", "PH", "GN", "SH", "CH", "BT",
                             "SS", "ZZ", "HH", "Ç", "Ã", "É", "a", "h", "1", "\t", "\r\n", "-", "'"};
    QRandomGenerator r(1118);
    for (int i = 0; i < 50000; ++i) {
        QString nome;
        const int n = r.bounded(14);
        for (int k = 0; k < n; ++k)
            nome += pecas[r.bounded(int(std::size(pecas)))];
        SCOPED_TRACE(nome.toStdString());
        ASSERT_EQ(ChaveFonetica(nome), ChaveFoneticaPassoAPasso(nome));
    }
    for (const char* nome : {"WASHINGTON", "UELITON", "CECILIA", "HELENA HELENA", "AHA", "H", "HA", " H ", "QU", "Q",
                             "ZZ Z", "ASSUNÇÃO", "ISABELLE", "SCHEILA", "AAAA", "SH", "PHH"})
        EXPECT_EQ(ChaveFonetica(QString::fromUtf8(nome)), ChaveFoneticaPassoAPasso(QString::fromUtf8(nome))) << nome;
}

}  // namespace
