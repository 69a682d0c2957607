/*
 * Tests the 32-digit registration number, from assembly through check digits to validation and
 * display, and the phonetic key of a name. A second calculation of the check digits, written out
 * here, is compared with the one under test, and one pair of digits is also fixed as a literal.
 * The validation table starts from one good number and spoils one part of it at a time.
 */
#include "core/base/ChaveFonetica.h"
#include "core/base/Matricula.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// With this date locality 1 is coded 01, as the expected numbers below assume.
const TDateTime INCORPORACAO_PADRAO = TDateTime::DeData(QDate(2010, 1, 1));

// The check digits worked by hand: weights 2, 3, ... from the right, sum
// times 10 modulo 11, 10 becoming 1.
QString DigitosConferidos(const QString& p_Corpo)
{
    // The last digit weighs 2, the one before it 3, and so on. A sum of 967 gives 9670 modulo 11,
    // which is 1.
    auto dv = [](const QString& t) {
        int soma = 0;
        for (int i = 0; i < t.size(); ++i)
            soma += t[t.size() - 1 - i].digitValue() * (i + 2);
        const int d = soma * 10 % 11;
        return d == 10 ? 1 : d;
    };
    // The first digit has to be known before the second, because it is appended to the body and
    // takes weight 2 there, moving every other weight up by one.
    const int d1 = dv(p_Corpo);
    return QString::number(d1) + QString::number(dv(p_Corpo + QString::number(d1)));
}

TEST(Matricula, BuiltFromItsPartsWithTwoCheckDigits)
{
    const QString m = MontaMatricula("12345", 1, 2026, 1, 12, 34, 5678, INCORPORACAO_PADRAO);
    ASSERT_EQ(m.size(), 32);
    // The first part is filled on the right, 12345 becoming 123450, while the numbers are filled
    // on the left, 12 becoming 00012. The pieces add up to 30 digits, leaving two for the check.
    EXPECT_EQ(m.left(30), "123450" "01" "55" "2026" "1" "00012" "034" "0005678");
    EXPECT_EQ(m.right(2), DigitosConferidos(m.left(30)));
    EXPECT_TRUE(ValidaMatricula(m));
    EXPECT_EQ(FormataMatricula(m), "123450 01 55 2026 1 00012 034 0005678 " + m.right(2));
    EXPECT_EQ(FormataMatricula(m).size(), 40);

    // Longer parts are cut to their first characters, not rejected.
    EXPECT_EQ(MontaMatricula("1234567", 1, 2026, 7, 123456, 1234, 12345678, INCORPORACAO_PADRAO).left(30),
              "123456" "01" "55" "2026" "7" "12345" "123" "1234567");
    // A locality of zero or less yields an empty text instead of a number.
    EXPECT_EQ(MontaMatricula("12345", 0, 2026, 1, 1, 1, 1, INCORPORACAO_PADRAO), "");
    EXPECT_EQ(MontaMatricula("12345", -1, 2026, 1, 1, 1, 1, INCORPORACAO_PADRAO), "");
}

TEST(Matricula, CollectionCodeFollowsTheIncorporationDate)
{
    // Locality 2 keeps its own code for an incorporation on the last day of 2009 and becomes 01
    // from the next day on.
    const struct {
        int localidade;
        QDate incorporacao;
        const char* acervo;
    } casos[] = {
        {1, QDate(2000, 1, 1), "01"},
        {2, QDate(2009, 12, 31), "02"},
        {2, QDate(2010, 1, 1), "01"},
        {3, QDate(2015, 6, 1), "01"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontaMatricula("123456", c.localidade, 2026, 4, 1, 1, 1, TDateTime::DeData(c.incorporacao)).mid(6, 2),
                  c.acervo)
            << c.localidade << " " << c.incorporacao.toString().toStdString();
}

TEST(Matricula, CheckDigitsAndValidation)
{
    const QString corpo = "123456" "01" "55" "2020" "2" "00001" "001" "0000001";
    EXPECT_EQ(DigitoMatricula(corpo), DigitosConferidos(corpo));
    EXPECT_EQ(DigitoMatricula(corpo), "12");  // worked by hand: sums 967 and 1010
    // A body of 29 characters, or one with a blank inside, gives two blanks in place of check
    // digits.
    EXPECT_EQ(DigitoMatricula(corpo.left(29)), "  ");
    QString comBranco = corpo;
    comBranco[10] = ' ';
    EXPECT_EQ(DigitoMatricula(comBranco), "  ");

    const QString boa = corpo + DigitoMatricula(corpo);
    // The year is taken from the clock so that this case remains in the future whenever the test
    // runs.
    const QString proximoAno = QString::number(QDate::currentDate().year() + 1);
    QString futura = QString(corpo).replace(10, 4, proximoAno);
    // The digits are worked out again for the changed body, so the year alone is what gets the
    // number rejected.
    futura += DigitoMatricula(futura);
    QString trocada = boa;
    // Modulo 10 keeps the altered digit a single character: 9 becomes 0.
    trocada[31] = QChar('0' + (trocada[31].digitValue() + 1) % 10);
    // Blank text counts as valid and outer blanks are ignored. The rows that recompute their
    // digits, for kind 0 and year 1799, show that a field can fail a number whose check is right.
    const struct {
        QString texto;
        bool valida;
    } casos[] = {
        {"", true},
        {"      ", true},
        {boa, true},
        {"  " + boa + " ", true},
        {boa.left(31), false},
        {trocada, false},
        {futura, false},
        {QString(boa).replace(6, 2, "03"), false},
        {QString(boa).replace(8, 2, "56"), false},
        {corpo + "  ", false},
        {QString(corpo).replace(14, 1, "0") + DigitoMatricula(QString(corpo).replace(14, 1, "0")), false},
        {QString(corpo).replace(10, 4, "1799") + DigitoMatricula(QString(corpo).replace(10, 4, "1799")), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaMatricula(c.texto), c.valida) << "[" << c.texto.toStdString() << "]";
    // Missing digits are not filled in: the five given are followed by the eight blanks that
    // separate the groups.
    EXPECT_EQ(FormataMatricula("12345"), "12345        ");
}

TEST(ChaveFonetica, WorkedNamesAndRules)
{
    // Plain vowels are dropped unless one opens the text, while Ç and Ã stay. Neighbouring letters
    // matter: in LUIZ ROSA the Z before a blank becomes S and the S between vowels becomes Z,
    // giving LS RZ.
    const struct {
        const char* nome;
        const char* chave;
    } casos[] = {
        {"JOSE DA SILVA", "JZ D SLV"},
        {"WASHINGTON LUIZ", "VXNTN LZ"},
        {"LUIZ ROSA", "LS RZ"},
        {"HELENA", "ELN"},
        {"QUEIROZ", "CRZ"},
        {"MARIA DA CONCEIÇÃO", "MR D CNCÇÃ"},
        {"", ""},
        {"AAA", "A"},
        {"  PHILIPPE  ", "FLP"},
        {"CECILIA", "SCL"},
        {"YARA", "IR"},
        {"KATIA THEREZA", "CT TRZ"},
        {"UANDERSON", "VNDRSN"},
        {"ANA HELENA", "AN LN"},
        {"SCHMIDT", "XMDT"},
        {"ROBTO AGNES", "RT NS"},  // only a vowel that begins the whole text stays
        {"CRUZ", "CRZ"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ChaveFonetica(QString::fromUtf8(c.nome)), QString::fromUtf8(c.chave)) << c.nome;
    // A key goes through the rules again: its Z before a blank now reads as S.
    EXPECT_EQ(ChaveFonetica("JZ D SLV"), "JS D SLV");
    // The Z here ends the text with no blank after it, so this key comes back unchanged.
    EXPECT_EQ(ChaveFonetica("VXNTN LZ"), "VXNTN LZ");
    const QString nome = "LUIZ";
    EXPECT_EQ(ChaveFonetica(nome), "LZ");
    EXPECT_EQ(nome, "LUIZ");  // the argument is not changed
}

}  // namespace
