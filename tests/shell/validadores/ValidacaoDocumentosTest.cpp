// The document checks: worked cases with the message a clerk sees, and
// numbers generated at random whose check digits come from a second,
// independently written computation.
#include "shell/validadores/ValidacaoDocumentos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The recorder outlives each test, so it is emptied first; otherwise messages from an earlier test
// would upset the counts.
class ValidacaoDocumentos : public ::testing::Test {
protected:
    void SetUp() override { TApresentadorGravador::Global().Limpa(); }
    // Returns the live list by reference, so it reflects messages raised after an earlier call and
    // is emptied by Limpa.
    QList<TPedidoMensagem>& Mensagens() { return TApresentadorGravador::Global().mensagens; }
};

// Draws from Qt's self-seeded global generator, so the digits differ from run to run. A failure
// can be repeated only from the number printed in the trace.
QString Aleatorios(int p_Quantos)
{
    QString t;
    for (int i = 0; i < p_Quantos; ++i)
        t += QChar('0' + QRandomGenerator::global()->bounded(10));
    return t;
}

// Index i must lie inside the text and hold a digit; another character yields -1 and would quietly
// distort a sum.
int D(const QString& t, int i) { return t.at(i).digitValue(); }

// Second computations, written the way the numbers' issuers publish them.
QString ComDigitosCPF(QString t)
{
    // The second round includes the digit appended by the first, so the rounds cannot be swapped.
    // Weights fall from n + 1 to 2. For 529982247 the sums are 295 and 347, which give 2 and 5.
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += D(t, i) * (n + 1 - i);
        // Multiplying by 10 before taking the remainder gives the same digit as subtracting from
        // 11, and the last % 10 turns a result of 10 into 0.
        t += QString::number(soma * 10 % 11 % 10);
    }
    return t;
}

QString ComDigitosCNPJ(QString t)
{
    for (int n = 12; n <= 13; ++n) {
        // The weight starts at 5 in the first round and at 6 in the second, falls to 2 and then
        // restarts at 9, so that it reaches the last digit as 2 both times. For 112223330001 the
        // sums are 102 and 120, with remainders 3 and 10, giving 8 and 1.
        int soma = 0, peso = n - 7;
        for (int i = 0; i < n; ++i) {
            soma += D(t, i) * peso;
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int r = soma % 11;
        t += QString::number(r < 2 ? 0 : 11 - r);
    }
    return t;
}

// Expects ten digits and appends one. For 1205641254 the sum is 149, the remainder 6 and the digit
// 5. Remainders 0 and 1 would give 11 and 10, and both are written as 0 to keep a single digit.
QString ComDigitoPIS(QString t)
{
    const int pesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += D(t, i) * pesos[i];
    const int dv = 11 - soma % 11;
    return t + QString::number(dv >= 10 ? 0 : dv);
}

// Voter card as the electoral court writes it: weights 2 to 9, then 7 8 9.
QString ComDigitosTitulo(QString t)
{
    // Characters 9 and 10 are the state code. For codes 01 and 02 a remainder of 0 gives digit 1
    // instead of 0, in both check digits.
    const bool spMg = t.mid(8, 2) == "01" || t.mid(8, 2) == "02";
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += D(t, i) * (i + 2);
    int dv1 = soma % 11;
    dv1 = dv1 == 10 ? 0 : (dv1 == 0 && spMg ? 1 : dv1);
    // Uses the first digit after its adjustment, not the raw remainder, so the order of these
    // steps matters.
    int dv2 = (D(t, 8) * 7 + D(t, 9) * 8 + dv1 * 9) % 11;
    dv2 = dv2 == 10 ? 0 : (dv2 == 0 && spMg ? 1 : dv2);
    return t + QString::number(dv1) + QString::number(dv2);
}

// Two sums run over the same nine digits, one with weights 9 down to 1 and the other with 1 up to
// 9. For 123456789 they are 165 and 285, with remainders 0 and 10, so both check digits are 0.
QString ComDigitosCNH(QString t)
{
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i) {
        s1 += D(t, i) * (9 - i);
        s2 += D(t, i) * (i + 1);
    }
    int dv1 = s1 % 11, desconto = 0;
    if (dv1 >= 10) {
        dv1 = 0;
        // A first remainder of 10 becomes digit 0 and also takes 2 off the second remainder.
        desconto = 2;
    }
    int dv2 = s2 % 11 - desconto;
    // The discount can leave -2 or -1. Adding 11 gives 9 or 10, and the next test then turns 10
    // into 0, so the wrap has to come first.
    if (dv2 < 0)
        dv2 += 11;
    if (dv2 >= 10)
        dv2 = 0;
    return t + QString::number(dv1) + QString::number(dv2);
}

// Weights 2..9 from the right, 11 minus the remainder, 10 and 11 giving 0.
QString ComDigitoMod11Peso9(QString t)
{
    // For 1234567890 the sum is 231, the remainder 0, and 11 - 0 is written as 0. The weight
    // follows the position from the right, so the same code serves numbers of 8, 10 and 11 digits.
    int soma = 0, peso = 2;
    for (int i = t.size() - 1; i >= 0; --i) {
        soma += D(t, i) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    return t + QString::number(dv >= 10 ? 0 : dv);
}

// Any other last digit spoils a number.
QString Troca(const QString& t)
{
    // The shift is 1 to 9, never 0 or 10, so the digit always changes. A last digit 7 with a draw
    // of 8 becomes (7 + 1 + 8) % 10 = 6.
    return t.left(t.size() - 1) + QString::number((D(t, t.size() - 1) + 1 + QRandomGenerator::global()->bounded(9)) % 10);
}

}  // namespace

TEST_F(ValidacaoDocumentos, GeneratedNumbersAgreeWithASecondComputation)
{
    // Pairs a generator of correct numbers with the check that must accept them, so a further kind
    // of number takes one more row.
    struct TGerador {
        const char* nome;
        std::function<QString()> gera;
        std::function<bool(const QString&)> valida;
    };
    // State codes for the voter card run from 01 to 09, so the special rule for 01 and 02 is
    // reached as well as the common one. The DNV and DO checks write to their argument, hence the
    // local copy in those rows.
    const TGerador geradores[] = {
        {"CPF", [] { return ComDigitosCPF(Aleatorios(9)); }, [](const QString& t) { return ValidaCPF(t, false); }},
        {"CNPJ", [] { return ComDigitosCNPJ(Aleatorios(12)); }, [](const QString& t) { return ValidaCNPJ(t, false); }},
        {"PIS", [] { return ComDigitoPIS(Aleatorios(10)); }, [](const QString& t) { return ValidaPIS(t, false); }},
        {"NIT", [] { return ComDigitoPIS(Aleatorios(10)); }, [](const QString& t) { return ValidaNIT(t, false); }},
        {"Titulo", [] { return ComDigitosTitulo(Aleatorios(8) + "0" + QString::number(1 + QRandomGenerator::global()->bounded(9))); },
         [](const QString& t) { return ValidaTituloEleitor(t, false); }},
        {"CNH", [] { return ComDigitosCNH(Aleatorios(9)); }, [](const QString& t) { return ValidaCNH(t, false); }},
        {"DNV", [] { return ComDigitoMod11Peso9(Aleatorios(10)); }, [](const QString& t) { QString c = t; return ValidaDNV(c, false); }},
        {"DO", [] { return ComDigitoMod11Peso9(Aleatorios(8)); }, [](const QString& t) { QString c = t; return ValidaDeclObito(c, false); }},
        {"CRV", [] { return ComDigitoMod11Peso9(Aleatorios(11)); }, [](const QString& t) { return ValidaCRV(t, false); }},
    };
    for (const TGerador& g : geradores) {
        for (int i = 0; i < 300; ++i) {
            const QString numero = g.gera();
            // The kind and the number go into the trace because the input is random and would
            // otherwise be lost on failure.
            SCOPED_TRACE(std::string(g.nome) + " " + numero.toStdString());
            if (numero.size() > 1 && numero.count(numero.front()) == numero.size())
                continue;  // eleven equal digits are refused on purpose
            EXPECT_TRUE(g.valida(numero));
            EXPECT_FALSE(g.valida(Troca(numero)));
        }
    }
    for (int i = 0; i < 100; ++i) {
        // The same numbers are tried again in their printed form, such as 529.982.247-25 or
        // 120.56412.54.5, to show that the usual punctuation does not affect the result.
        const QString cpf = ComDigitosCPF(Aleatorios(9)), cnpj = ComDigitosCNPJ(Aleatorios(12)),
                      pis = ComDigitoPIS(Aleatorios(10));
        SCOPED_TRACE((cpf + " " + cnpj + " " + pis).toStdString());
        EXPECT_TRUE(ValidaCPF(cpf.left(3) + "." + cpf.mid(3, 3) + "." + cpf.mid(6, 3) + "-" + cpf.right(2), false));
        EXPECT_TRUE(ValidaCNPJ(cnpj.left(2) + "." + cnpj.mid(2, 3) + "." + cnpj.mid(5, 3) + "/" + cnpj.mid(8, 4) + "-"
                                   + cnpj.right(2), false));
        EXPECT_TRUE(ValidaPIS(pis.left(3) + "." + pis.mid(3, 5) + "." + pis.mid(8, 2) + "." + pis.right(1), false));
    }
    // Each call above passed false for the message flag, so even the refused numbers must have
    // left nothing in the recorder.
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(ValidacaoDocumentos, WorkedCasesAndTheirMessages)
{
    struct TCaso {
        // Takes the message flag as its argument, so one row can run the same check silently and
        // then with its message.
        std::function<bool(bool)> checa;
        bool valido;
        int numero;
        QString mensagem;
    };
    // Empty input is a matter for each check: it passes for the voter card and is refused for
    // RENAVAM, and for RG it depends on the argument before the flag. That argument does not
    // excuse a number with a blank issuer. The punctuation row for CNPJ holds the digits of a
    // valid number and is still refused. RENAVAM 639884962 passes because weights 2 to 9 from the
    // right add up to 284, remainder 9, digit 2.
    const TCaso casos[] = {
        {[](bool m) { return ValidaCPF("111.111.111-11", m); }, false, 101, "Nº de CPF incorreto."},
        {[](bool m) { return ValidaCPF("11111111111", m); }, false, 101, "Nº de CPF incorreto."},
        {[](bool m) { return ValidaCPF("529.982.247-25", m); }, true, 0, ""},
        {[](bool m) { return ValidaCPF(" 529 982 247 25 ", m); }, true, 0, ""},
        {[](bool m) { return ValidaCPF("5299822472a", m); }, false, 101, "Nº de CPF incorreto."},
        {[](bool m) { return ValidaCNPJ("11.222.333/0001-81", m); }, true, 0, ""},
        {[](bool m) { return ValidaCNPJ("11222.333./0001-81", m); }, false, 100, "Nº de CNPJ incorreto."},
        {[](bool m) { return ValidaCNPJ("00000000000000", m); }, false, 100, "Nº de CNPJ incorreto."},
        {[](bool m) { return ValidaPIS("120.56412.54.5", m); }, true, 0, ""},
        {[](bool m) { return ValidaPIS("120.56412.54.7", m); }, false, 104, "Número do PIS incorreto."},
        {[](bool m) { return ValidaNB("123456789", m); }, false, 102, "Número de Benefício INSS incorreto."},
        {[](bool m) { return ValidaTituloEleitor("", m); }, true, 0, ""},
        {[](bool m) { return ValidaTituloEleitor("1234567890123", m); }, false, 105, "Número do Título de Eleitor incorreto."},
        {[](bool m) { return ValidaCNH("1234567890", m); }, false, MSG_CNH_INCORRETA, "Nº de CNH incorreto."},
        {[](bool m) { return ValidaRENAVAM("", m); }, false, 0, "Nº de RENAVAM incorreto."},
        {[](bool m) { return ValidaRENAVAM("639884962", m); }, true, 0, ""},
        {[](bool m) { return ValidaRENAVAM("639884963", m); }, false, 0, "Nº de RENAVAM incorreto."},
        {[](bool m) { return ValidaRENAVAM("6398 84962", m); }, false, 0, "Nº de RENAVAM incorreto."},
        {[](bool m) { return ValidaChaveNFe("1", m); }, false, 99, "Chave da NFe não confere."},
        {[](bool m) { return ValidaChaveNFe("0", m); }, true, 0, ""},
        {[](bool m) { return ValidaRG("12345", "SSP", "SP", false, m); }, true, 0, ""},
        {[](bool m) { return ValidaRG("", "", "", true, m); }, true, 0, ""},
        {[](bool m) { return ValidaRG("", "", "", false, m); }, false, 0, "Número de RG incorreto ou incompleto, por favor verifique."},
        {[](bool m) { return ValidaRG("123", " ", "SP", true, m); }, false, 0, "Número de RG incorreto ou incompleto, por favor verifique."},
        {[](bool m) { return ValidaNCM("99999999", m); }, false, 0, "Nº de NCM incorreto."},
        {[](bool m) { return ValidaNCM("1234567", m); }, false, 0, "Nº de NCM incompleto."},
        {[](bool m) { return ValidaNCM("12345678", m); }, true, 0, ""},
        {[](bool m) { return ValidaCEST("123456", m); }, false, 0, "Número de CEST incompleto"},
        {[](bool m) { return ValidaCEST(" 1234567 ", m); }, true, 0, ""},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        const TCaso& c = casos[i];
        // Emptied for each row, so the count further down belongs to this row's second call.
        TApresentadorGravador::Global().Limpa();
        EXPECT_EQ(c.checa(false), c.valido);
        EXPECT_TRUE(Mensagens().isEmpty()) << "no message without the flag";
        EXPECT_EQ(c.checa(true), c.valido);
        if (c.valido) {
            EXPECT_TRUE(Mensagens().isEmpty());
        } else {
            // Stops the test when the count is wrong, since front() on an empty list is not
            // allowed.
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_EQ(Mensagens().front().numero, c.numero);
            EXPECT_EQ(Mensagens().front().texto, c.mensagem);
            EXPECT_EQ(Mensagens().front().flags, MSG_AVISO + MSG_OK);
        }
    }
}

TEST_F(ValidacaoDocumentos, VoterCardOfSaoPauloWithRemainderZeroTakesDigitOne)
{
    // Digits 1-8 whose first sum leaves remainder 0, state code 01.
    QString base;
    for (int n = 0;; ++n) {
        base = QString::number(n).rightJustified(8, '0');
        int soma = 0;
        // These weights, 9 down to 2, and those in ComDigitosTitulo, 2 up to 9, add up to 11 at
        // each position. A sum that 11 divides with one set is therefore divisible with the other.
        for (int i = 0; i < 8; ++i)
            soma += D(base, i) * (9 - i);
        // Zero is skipped because its sum is trivially 0. The first match is 14, from 1 * 3 + 4 *
        // 2 = 11, so the base is 00000014.
        if (soma % 11 == 0 && n > 0)
            break;
    }
    // The second digit is (1 * 8 + 1 * 9) % 11 = 6, so the whole number is 000000140116.
    const QString titulo = ComDigitosTitulo(base + "01");
    EXPECT_EQ(titulo.at(10), QChar('1'));
    EXPECT_TRUE(ValidaTituloEleitor(titulo, false));
    // Puts the plain remainder 0 where the state rule demands 1 and keeps the rest, so nothing but
    // that rule can refuse the number.
    EXPECT_FALSE(ValidaTituloEleitor(titulo.left(10) + "0" + titulo.right(1), false));
}

TEST_F(ValidacaoDocumentos, Modulo11DigitAndMaskHelpers)
{
    // The third argument selects the form of the result: true returns the remainder, which may
    // have two characters, and false returns 11 minus it, with 10 and 11 written as 0.
    EXPECT_EQ(DigitoModulo11("0000000001", 9, false), "9");  // 1*2: 11 - 2
    EXPECT_EQ(DigitoModulo11("5", 9, true), "10");           // remainder itself
    EXPECT_EQ(DigitoModulo11("5", 9, false), "1");           // 11 - 10
    EXPECT_EQ(DigitoModulo11("6", 9, false), "0");           // remainder 1: 11 - 1 = 10 gives 0
    EXPECT_EQ(DigitoModulo11("0", 9, false), "0");           // 11 - 0 gives 0
    EXPECT_EQ(RetiraMascara("12.345-678/9:0,1"), "1234567890" "1");
    EXPECT_EQ(RetornaCodigoUF_IBGE("SP"), "35");
    EXPECT_EQ(RetornaCodigoUF_IBGE("XX"), "");
    EXPECT_TRUE(CodigoIBGEPertenceUF("RJ", "33"));
    // Code 00 is accepted for a state whose own code is 33, while an empty state matches no real
    // code.
    EXPECT_TRUE(CodigoIBGEPertenceUF("RJ", "00"));
    EXPECT_FALSE(CodigoIBGEPertenceUF("RJ", "35"));
    EXPECT_FALSE(CodigoIBGEPertenceUF("", "35"));
}

TEST_F(ValidacaoDocumentos, InPlaceChecksWriteTheNormalisedTextBack)
{
    struct TCaso {
        // Takes the text by reference: these checks alter the caller's string, and the row states
        // both the verdict and what is left in it.
        std::function<bool(QString&)> checa;
        QString entrada, saida;
        bool valido;
    };
    // Refused input may still be rewritten: seven digits of a mobile number come back padded to
    // nine places. Blanks inside are removed and the rest is right-aligned, to 8 places for CEP,
    // 10 for a phone with area code and 11 for a mobile with one. The extra true in the DNV row
    // lets ten digits pass without their check digit. The first zero-filling row gives ten
    // characters, the length of the mask text before its first semicolon with backslash and hyphen
    // counted; without that suffix the text stays as it is.
    const TCaso casos[] = {
        {[](QString& t) { return ValidaCelular(t, false); }, "9876 5432", " 98765432", true},
        {[](QString& t) { return ValidaCelular(t, false); }, "1234567", "  1234567", false},
        {[](QString& t) { return ValidaCelular(t, false); }, "  ", "", true},
        {[](QString& t) { return ValidaCEP(t, false); }, "01310 100", "01310100", true},
        {[](QString& t) { return ValidaCEP(t, false); }, "1310100", " 1310100", false},
        {[](QString& t) { return ValidaTelefone(t, false); }, "3333-444", "3333-444", true},
        {[](QString& t) { return ValidaTelefoneComDDD(t, false); }, "1133334444", "1133334444", true},
        {[](QString& t) { return ValidaTelefoneComDDD(t, false); }, "33334444", "  33334444", true},
        {[](QString& t) { return ValidaTelefoneComDDD(t, false); }, "1133", "      1133", false},
        {[](QString& t) { return ValidaCelularComDDD(t, false); }, "11987654321", "11987654321", true},
        {[](QString& t) { return ValidaCelularComDDD(t, false); }, "987654321", "  987654321", true},
        {[](QString& t) { return ValidaCelularComDDD(t, false); }, "887654321", "887654321", false},
        {[](QString& t) { return ValidaCelularComDDD(t, false); }, "87654321", "   87654321", true},
        {[](QString& t) { return ValidaCNS_CNJ(t, false); }, " 12 3456 ", "123456", true},
        {[](QString& t) { return ValidaCNS_CNJ(t, false); }, "12345", "12345", false},
        {[](QString& t) { return ValidaDNV(t, false); }, "", "", true},
        {[](QString& t) { return ValidaDNV(t, false); }, "1234567890", "1234567890", false},
        {[](QString& t) { return ValidaDNV(t, false, true); }, "1234567890", "1234567890", true},
        {[](QString& t) { return ValidaDNV(t, false); }, "12-345678.90/0", "12345678900", true},
        {[](QString& t) { return ValidaDeclObito(t, false); }, "1234567", "1234567", false},
        {[](QString& t) { return CompletaZerosMascara(t, "99999\\-999;0;"); }, "123", "0000000123", true},
        {[](QString& t) { return CompletaZerosMascara(t, "999999"); }, "123", "123", true},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        // Works on a copy, since the table is constant and the check writes to its argument.
        QString t = casos[i].entrada;
        EXPECT_EQ(casos[i].checa(t), casos[i].valido);
        EXPECT_EQ(t, casos[i].saida);
    }
}

TEST_F(ValidacaoDocumentos, MunicipalityCodeInItsOrderWithItsMessagesAlwaysShown)
{
    struct TCaso {
        QString codigo, pais, uf;
        bool valido;
        QString codigoFinal;
        // Zero means that no message is expected; the refusals in this table carry numbers from
        // 109 to 113.
        int numero;
    };
    // The rows fix the order of the checks. A missing country is reported first, and a foreign one
    // replaces even the malformed code 123. Next come the state, the length and the state prefix,
    // with "brasil" in small letters taken as the same country. For 500270 the weights 1 and 2
    // alternate, giving 5 + 0 + 0 + 4 + 7 + 0 = 16, so the check digit is 4. In the nine-digit
    // codes it stays in seventh place, before the two district digits. Code 5203939 would need a 0
    // there and passes as an exception.
    const TCaso casos[] = {
        {"3550308", "", "SP", false, "3550308", 112},
        {"123", "ARGENTINA", "", true, "989999999", 0},
        {"3550308", "brasil", "**", false, "3550308", 113},
        {"3550308", "BRASIL", "", false, "3550308", 113},
        {"355 030", "BRASIL", "SP", false, "", 110},
        {"999999999", "BRASIL", "SP", true, "999999999", 0},
        {"", "BRASIL", "SP", true, "", 0},
        {"3550308", "BRASIL", "SP", true, "3550308", 0},
        {"3304557", "BRASIL", "SP", false, "", 111},
        // The check digit: Campo Grande, the same with a wrong digit, a code
        // with its district, and a municipality the IBGE numbered outside the rule.
        {"5002704", "BRASIL", "MS", true, "5002704", 0},
        {"5002705", "BRASIL", "MS", false, "5002705", 109},
        {"500270405", "BRASIL", "MS", true, "500270405", 0},
        {"500270905", "BRASIL", "MS", false, "500270905", 109},
        {"5203939", "BRASIL", "GO", true, "5203939", 0},
        {"50027A4", "BRASIL", "MS", false, "50027A4", 109},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE((c.codigo + "/" + c.pais + "/" + c.uf).toStdString());
        TApresentadorGravador::Global().Limpa();
        QString codigo = c.codigo;
        // The last argument is false, yet a refused code is still expected to leave its message.
        EXPECT_EQ(ValidaCodigoIBGE(codigo, c.pais, c.uf, false), c.valido);
        EXPECT_EQ(codigo, c.codigoFinal);
        if (c.numero) {
            ASSERT_EQ(Mensagens().size(), 1);
            EXPECT_EQ(Mensagens().front().numero, c.numero);
        } else {
            EXPECT_TRUE(Mensagens().isEmpty());
        }
    }
}
