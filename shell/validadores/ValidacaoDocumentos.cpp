/*
 * Checks document and code numbers: by check digit where the number has one here, otherwise by
 * length or by the presence of its parts. The checks strip blanks, test length and digits, and
 * only then compute, since Dig and Soma index the text without testing it. Failures go through
 * Falha, which shows a numbered message if asked. Functions that take the text by reference may
 * also rewrite it for the caller, aligned, completed or emptied, even when the check fails. No
 * state is kept between calls.
 */
#include "shell/validadores/ValidacaoDocumentos.h"

#include "core/base/Digitos.h"
#include "core/base/EstadosPaises.h"
#include "core/base/TextoValidadores.h"
#include "core/system/Mensagem.h"

#include <QChar>

#include <initializer_list>

namespace {

// Trimmed, and with every blank inside it removed.
QString SemBrancos(const QString& p_Texto)
{
    QString t = p_Texto.trimmed();
    t.remove(QLatin1Char(' '));
    return t;
}

// True for an empty text as well, so a caller that must refuse one tests the length too. Only
// ASCII digits pass, which Dig needs in order to subtract '0'.
bool SoDigitos(const QString& p_Texto)
{
    for (const QChar c : p_Texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The position must lie within the text and hold a digit; callers make sure of both beforehand.
int Dig(const QString& p_Texto, int p_Posicao)  // 1-based
{
    return p_Texto.at(p_Posicao - 1).unicode() - '0';
}

bool TodosIguais(const QString& p_Texto)
{
    for (const QChar c : p_Texto)
        if (c != p_Texto.front())
            return false;
    return true;
}

// Sum of the digits from position p_Inicio (1-based) times the weights.
int Soma(const QString& p_Texto, int p_Inicio, std::initializer_list<int> p_Pesos)
{
    int soma = 0, i = p_Inicio;
    // The weight list decides how many digits are read, so the text must hold at least that many
    // from p_Inicio on.
    for (const int peso : p_Pesos)
        soma += Dig(p_Texto, i++) * peso;
    return soma;
}

// 0 for a remainder of 0 or 1, else 11 minus the remainder.
int OnzeMenosResto(int p_Soma)
{
    const int resto = p_Soma % 11;
    // A sum of 54 leaves 10 and gives 1; a sum of 210 leaves 1 and gives 0, because 11 - 1 would
    // not fit in one digit.
    return resto < 2 ? 0 : 11 - resto;
}

// The result is false in every case, so a check can end in "valido || Falha(...)" and show its
// message only on failure.
bool Falha(bool p_Mostra, int p_Numero, const QString& p_Texto)
{
    if (p_Mostra)
        ExibeMensagem(p_Numero, p_Texto, MSG_AVISO + MSG_OK);
    return false;
}

// The form printed with punctuation at the given 0-based places, reduced to
// its digits; any other text unchanged.
QString SemPontuacaoImpressa(const QString& p_Texto, int p_Tamanho, std::initializer_list<std::pair<int, char>> p_Marcas)
{
    // Length and every mark must match. "123.456.789-09" has 14 characters with its marks at 3, 7
    // and 11 and becomes "12345678909"; with a mark elsewhere the text comes back whole and fails
    // the caller's length or digit test.
    if (p_Texto.size() != p_Tamanho)
        return p_Texto;
    for (const auto& [pos, c] : p_Marcas)
        if (p_Texto.at(pos) != QLatin1Char(c))
            return p_Texto;
    QString t;
    for (int i = 0; i < p_Texto.size(); ++i) {
        bool marca = false;
        for (const auto& m : p_Marcas)
            marca = marca || m.first == i;
        if (!marca)
            t += p_Texto.at(i);
    }
    return t;
}

// The digits right-aligned with blanks in p_Lugares places.
QString AlinhaComBrancos(const QString& p_Texto, int p_Lugares)
{
    // A text that already fills the places is returned as it is, never cut.
    return p_Texto.size() >= p_Lugares ? p_Texto : QString(p_Lugares - p_Texto.size(), QLatin1Char(' ')) + p_Texto;
}

}  // namespace

QString DigitoModulo11(const QString& p_Digitos, int p_PesoMaximo, bool p_Resto)
{
    // Given as text so that it compares directly with a slice of the document number.
    return QString::number(DigitoModulo11Chave(p_Digitos, p_PesoMaximo, p_Resto));
}

QString RetiraMascara(const QString& p_Texto)
{
    return ExtraiNumeros(p_Texto);
}

QString RetornaCodigoUF_IBGE(const QString& p_UF)
{
    return RetornaCodigoIBGEUF(p_UF);
}

bool CodigoIBGEPertenceUF(const QString& p_UF, const QString& p_Prefixo)
{
    return ValidaUFCodigoIBGE(p_UF, p_Prefixo);
}

// The seventh digit of a municipality's code checks the first six (weights
// 1 and 2 in turn, the digits of each product summed, modulo 10). The IBGE
// gave a few municipalities codes that do not follow it; they stand as given.
bool DigitoMunicipioIBGE(const QString& p_Codigo)
{
    static const QStringList foraDaRegra{"2201919", "2201988", "2202251", "2611533", "3117836",
                                         "3152131", "4305871", "5203939", "5203962"};
    // Only the first seven characters count; whatever follows them in a longer code is not looked
    // at.
    const QString municipio = p_Codigo.left(7);
    if (municipio.size() < 7 || !SoDigitos(municipio))
        return false;
    // The exceptions must be let through before the sum, which they would fail.
    if (foraDaRegra.contains(municipio))
        return true;
    // For 3550308 the products are 3, 10, 5, 0, 3 and 0; 10 counts as 1 + 0, so the sum is 12 and
    // the digit 10 - 2 = 8. The outer modulo in the result turns 10 into 0 when the sum ends in 0.
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        const int produto = municipio.at(i).digitValue() * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    return (10 - soma % 10) % 10 == municipio.at(6).digitValue();
}

bool ValidaCPF(const QString& p_Texto, bool p_Mostra)
{
    const QString t = SemPontuacaoImpressa(SemBrancos(p_Texto), 14, {{3, '.'}, {7, '.'}, {11, '-'}});
    // For 12345678909 the first sum is 210, remainder 1, digit 0; the second, which includes that
    // digit, is 255, remainder 2, digit 9. Repeated digits are refused separately because they
    // satisfy the sums: 11111111111 gives 54 and 65, both with remainder 10 and digit 1.
    const bool valido = t.size() == 11 && SoDigitos(t) && !TodosIguais(t)
                        && OnzeMenosResto(Soma(t, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2})) == Dig(t, 10)
                        && OnzeMenosResto(Soma(t, 1, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == Dig(t, 11);
    return valido || Falha(p_Mostra, 101, QStringLiteral("Nº de CPF incorreto."));
}

bool ValidaCNPJ(const QString& p_Texto, bool p_Mostra)
{
    const QString t = SemPontuacaoImpressa(SemBrancos(p_Texto), 18, {{2, '.'}, {6, '.'}, {10, '/'}, {15, '-'}});
    // The weights run from 2 to 9 starting at the right and then begin again at 2. For
    // 11222333000181 the sums are 102 and 120, with remainders 3 and 10, hence the digits 8 and 1.
    const bool valido = t.size() == 14 && SoDigitos(t) && !TodosIguais(t)
                        && OnzeMenosResto(Soma(t, 1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == Dig(t, 13)
                        && OnzeMenosResto(Soma(t, 1, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == Dig(t, 14);
    return valido || Falha(p_Mostra, 100, QStringLiteral("Nº de CNPJ incorreto."));
}

namespace {
// Shared by ValidaPIS and ValidaNIT. The length test must stay in front, since the sum reads ten
// digits and Dig the eleventh.
bool DigitoPIS(const QString& t)
{
    return t.size() == 11 && SoDigitos(t) && OnzeMenosResto(Soma(t, 1, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == Dig(t, 11);
}
}  // namespace

bool ValidaPIS(const QString& p_Texto, bool p_Mostra)
{
    const QString t = SemPontuacaoImpressa(SemBrancos(p_Texto), 14, {{3, '.'}, {9, '.'}, {12, '.'}});
    return DigitoPIS(t) || Falha(p_Mostra, 104, QStringLiteral("Número do PIS incorreto."));
}

bool ValidaNIT(const QString& p_Texto, bool p_Mostra)
{
    // The same digit as the PIS, but without SemPontuacaoImpressa before it, so a number typed
    // with punctuation fails.
    return DigitoPIS(SemBrancos(p_Texto)) || Falha(p_Mostra, 103, QStringLiteral("Número do NIT PIS/PASEP incorreto."));
}

bool ValidaNB(const QString& p_Texto, bool p_Mostra)
{
    const QString t = SemBrancos(p_Texto);
    // Weights 2 3 4 5 6 7 8 9 2 from digit 9 down to digit 1.
    const bool valido = t.size() == 10 && SoDigitos(t)
                        && OnzeMenosResto(Soma(t, 1, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == Dig(t, 10);
    return valido || Falha(p_Mostra, 102, QStringLiteral("Número de Benefício INSS incorreto."));
}

bool ValidaTituloEleitor(const QString& p_Texto, bool p_Mostra)
{
    QString t = SemBrancos(p_Texto);
    bool valido = t.size() <= 12 && SoDigitos(t);
    if (valido) {
        // Filled with zeros on the left so that the state code stands at places 9 and 10 and the
        // check digits at 11 and 12, however short the number typed.
        t = QString(12 - t.size(), QLatin1Char('0')) + t;
        const bool spOuMg = t.mid(8, 2) == QLatin1String("01") || t.mid(8, 2) == QLatin1String("02");
        // Remainder 1 gives 0, and remainder 0 gives 0 too, except for the state codes 01 and 02,
        // where it gives 1.
        const auto digito = [spOuMg](int p_Soma) {
            const int r = p_Soma % 11;
            if (r == 1)
                return 0;
            if (r == 0)
                return spOuMg ? 1 : 0;
            return 11 - r;
        };
        const int dv1 = digito(Soma(t, 1, {9, 8, 7, 6, 5, 4, 3, 2}));
        // Uses the computed first digit, not the typed one. For "10191", filled to 000000010191,
        // the first sum is 2 and gives 9; the second is 0 + 3 + 18 = 21, remainder 10, and gives
        // 1.
        const int dv2 = digito(Dig(t, 9) * 4 + Dig(t, 10) * 3 + dv1 * 2);
        valido = Dig(t, 11) == dv1 && Dig(t, 12) == dv2;
    }
    return valido || Falha(p_Mostra, 105, QStringLiteral("Número do Título de Eleitor incorreto."));
}

bool ValidaCNH(const QString& p_Texto, bool p_Mostra)
{
    const QString t = SemBrancos(p_Texto);
    bool valido = t.size() == 11 && SoDigitos(t);
    if (valido) {
        // A first remainder of 10 becomes digit 0 and takes 2 off the second remainder. If that
        // one was 1, it goes to -1, then to 10 by adding 11, and ends as 0.
        int correcao = 0;
        int r1 = Soma(t, 1, {9, 8, 7, 6, 5, 4, 3, 2, 1}) % 11;
        if (r1 == 10) {
            correcao = -2;
            r1 = 0;
        }
        int r2 = Soma(t, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}) % 11 + correcao;
        if (r2 < 0)
            r2 += 11;
        if (r2 > 9)
            r2 = 0;
        valido = Dig(t, 10) == r1 && Dig(t, 11) == r2;
    }
    return valido || Falha(p_Mostra, MSG_CNH_INCORRETA, QStringLiteral("Nº de CNH incorreto."));
}

bool ValidaRENAVAM(const QString& p_Texto, bool p_Mostra)
{
    QString t = p_Texto.trimmed();
    bool valido = !t.isEmpty() && t.size() <= 11 && SoDigitos(t);
    if (valido) {
        // Shorter numbers are filled with zeros on the left so that the weights meet the right
        // places; the empty text has been refused already.
        t = QString(11 - t.size(), QLatin1Char('0')) + t;
        // Multiplying by 10 gives the same digit as 11 minus the remainder: a sum of 54 gives 540
        // % 11 = 1. A sum of 12 gives 10, which counts as 0.
        const int dv = Soma(t, 1, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
        valido = Dig(t, 11) == (dv == 10 ? 0 : dv);
    }
    return valido || Falha(p_Mostra, 0, QStringLiteral("Nº de RENAVAM incorreto."));
}

bool ValidaCRV(const QString& p_Texto, bool p_Mostra)
{
    QString t = p_Texto.trimmed();
    bool valido = !t.isEmpty() && t.size() <= 12 && SoDigitos(t);
    if (valido) {
        // Filled to twelve places, of which the last is the check digit of the eleven before it.
        t = QString(12 - t.size(), QLatin1Char('0')) + t;
        valido = DigitoModulo11(t.left(11), 9, false) == t.mid(11, 1);
    }
    return valido || Falha(p_Mostra, 0, QStringLiteral("Nº de CRV incorreto."));
}

bool ValidaChaveNFe(const QString& p_Texto, bool p_Mostra)
{
    // One weight for each of the 43 digits before the check digit, 2 to 9 from the right and over
    // again. The string and the loop's limit must keep the same length.
    static const QString PESOS = QStringLiteral("4329876543298765432987654329876543298765432");
    QString t = SemBrancos(p_Texto);
    bool valido = t.size() <= 44 && SoDigitos(t);
    if (valido) {
        t = QString(44 - t.size(), QLatin1Char('0')) + t;
        int soma = 0;
        for (int i = 0; i < 43; ++i)
            soma += Dig(t, i + 1) * (PESOS.at(i).unicode() - '0');
        valido = Dig(t, 44) == OnzeMenosResto(soma);
    }
    return valido || Falha(p_Mostra, 99, QStringLiteral("Chave da NFe não confere."));
}

namespace {
// A declaration number whose last digit is the modulus-11 digit of the rest.
bool ValidaDeclaracao(QString& p_Texto, int p_Tamanho, bool p_Mostra, bool p_ResultadoFalha, const QString& p_Mensagem)
{
    // Reduced to its digits in the caller's own text, before any test, so the change stays even if
    // the number is refused.
    p_Texto = RetiraMascara(SemBrancos(p_Texto));
    if (p_Texto.isEmpty())
        return true;
    if (p_Texto.size() == p_Tamanho && SoDigitos(p_Texto)
        && DigitoModulo11(p_Texto.left(p_Tamanho - 1), 9, false) == p_Texto.right(1))
        return true;
    // Falha's own result is ignored. A caller that passes true for p_ResultadoFalha gets the
    // message as a warning and may go on.
    Falha(p_Mostra, 0, p_Mensagem);
    return p_ResultadoFalha;
}
}  // namespace

bool ValidaDNV(QString& p_Texto, bool p_Mostra, bool p_ResultadoFalha)
{
    return ValidaDeclaracao(p_Texto, 11, p_Mostra, p_ResultadoFalha,
                            QStringLiteral("Número da Declaração de Nascido Vivo incorreto, por favor verifique."));
}

bool ValidaDeclObito(QString& p_Texto, bool p_Mostra, bool p_ResultadoFalha)
{
    return ValidaDeclaracao(p_Texto, 9, p_Mostra, p_ResultadoFalha,
                            QStringLiteral("Número da Declaração de Óbito incorreto, por favor verifique."));
}

bool ValidaRG(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF, bool p_PermiteVazio,
              bool p_Mostra)
{
    const bool numero = !p_Numero.trimmed().isEmpty(), orgao = !p_Orgao.trimmed().isEmpty(),
               uf = !p_UF.trimmed().isEmpty();
    // All three parts or, where allowed, none: a number with its body but no state is refused even
    // with p_PermiteVazio. The content of the parts is not examined.
    if ((numero && orgao && uf) || (p_PermiteVazio && !numero && !orgao && !uf))
        return true;
    return Falha(p_Mostra, 0, QStringLiteral("Número de RG incorreto ou incompleto, por favor verifique."));
}

namespace {
// Right-aligns the digits in their places; valid when empty or when the
// length rule holds for the digits typed.
bool ValidaAlinhado(QString& p_Texto, int p_Lugares, bool p_Valido(qsizetype), bool p_Mostra, int p_Numero,
                    const QString& p_Mensagem)
{
    const QString t = SemBrancos(p_Texto);
    p_Texto = t.isEmpty() ? t : AlinhaComBrancos(t, p_Lugares);
    // The length rule gets the size before the blanks were added; the aligned text would fill its
    // places and let a CEP of four digits pass.
    return t.isEmpty() || p_Valido(t.size()) || Falha(p_Mostra, p_Numero, p_Mensagem);
}
}  // namespace

bool ValidaCEP(QString& p_Texto, bool p_Mostra)
{
    return ValidaAlinhado(p_Texto, 8, [](qsizetype n) { return n == 8; }, p_Mostra, 107,
                          QStringLiteral("Número do CEP incompleto."));
}

bool ValidaCelular(QString& p_Texto, bool p_Mostra)
{
    // Eight digits pass as well as nine; they get one blank in front in the nine places.
    return ValidaAlinhado(p_Texto, 9, [](qsizetype n) { return n >= 8; }, p_Mostra, 106,
                          QStringLiteral("Número do celular incompleto."));
}

bool ValidaTelefone(QString& p_Texto, bool p_Mostra)
{
    return ValidaAlinhado(p_Texto, 8, [](qsizetype n) { return n == 8; }, p_Mostra, 106,
                          QStringLiteral("Número do telefone incompleto."));
}

namespace {
// Area code, the number right-aligned in its places (at most 7 blanks) and
// the number; valid when empty or the number has more than 7 digits.
bool ValidaComDDD(QString& p_Texto, int p_Lugares, bool p_ExigeNove, bool p_Mostra)
{
    const QString t = SemBrancos(p_Texto);
    if (t.isEmpty()) {
        p_Texto = t;
        return true;
    }
    const QString mensagem = QStringLiteral("Número do celular com DDD incompleto.");
    // Two blanks stand for an area code that was not typed, so the number keeps its place in the
    // mask.
    QString ddd = QStringLiteral("  "), numero = t;
    // One digit more than the number's places is enough to take the first two as the area code.
    // With nine places "1187654321" splits into "11" and "87654321", and the result is "11
    // 87654321".
    if (t.size() >= p_Lugares + 1) {
        ddd = t.left(2);
        numero = t.mid(2, p_Lugares);
    } else if (p_ExigeNove && t.size() == 9 && t.front() != QLatin1Char('9')) {
        // Nine digits not starting with 9 are refused before p_Texto is assigned, so the text
        // stays as typed.
        return Falha(p_Mostra, 106, mensagem);
    }
    const int brancos = std::min<int>(7, std::max<int>(0, p_Lugares - numero.size()));
    p_Texto = ddd + QString(brancos, QLatin1Char(' ')) + numero;
    return numero.size() > 7 || Falha(p_Mostra, 106, mensagem);
}
}  // namespace

bool ValidaTelefoneComDDD(QString& p_Texto, bool p_Mostra)
{
    return ValidaComDDD(p_Texto, 8, false, p_Mostra);
}

bool ValidaCelularComDDD(QString& p_Texto, bool p_Mostra)
{
    return ValidaComDDD(p_Texto, 9, true, p_Mostra);
}

bool ValidaCNS_CNJ(QString& p_Texto, bool p_Mostra)
{
    // Only the count of six characters is tested, after the blanks are removed; no check digit is
    // computed.
    p_Texto = SemBrancos(p_Texto);
    return p_Texto.isEmpty() || p_Texto.size() == 6
           || Falha(p_Mostra, 108, QStringLiteral("Código Nacional da Serventia incompleto."));
}

bool ValidaCodigoIBGE(QString& p_Codigo, const QString& p_Pais, const QString& p_UF, bool)
{
    p_Codigo = SemBrancos(p_Codigo);
    const QString pais = p_Pais.trimmed().toUpper();
    // Country and state are settled before the code is looked at, because they decide which rules
    // apply to it.
    if (pais.isEmpty())
        return Falha(true, 112, QStringLiteral("Informe o País."));
    if (pais != QLatin1String("BRASIL")) {
        // Outside Brazil whatever was typed is replaced by this fixed code, and no state is asked
        // for.
        p_Codigo = QStringLiteral("989999999");
        return true;
    }
    const QString uf = p_UF.trimmed();
    if (uf.isEmpty() || uf == QLatin1String("**"))
        return Falha(true, 113, QStringLiteral("Informe o Estado."));
    if (p_Codigo.size() >= 1 && p_Codigo.size() <= 6) {
        // Emptied for the caller as well, so an incomplete code does not stay behind; a wrong
        // check digit further down leaves the code in place.
        p_Codigo.clear();
        return Falha(true, 110, QStringLiteral("Código do IBGE incompleto."));
    }
    // The empty code and the one made of nines are accepted before the state and digit tests,
    // which they could not pass.
    if (p_Codigo.isEmpty() || p_Codigo == QLatin1String("999999999"))
        return true;
    if (!CodigoIBGEPertenceUF(uf, p_Codigo.left(2))) {
        p_Codigo.clear();
        return Falha(true, 111,
                     QStringLiteral("Os 2 primeiros dígitos do Código do IBGE não pertencem ao Estado informado."));
    }
    // "00" opens the codes of places with no municipality of their own.
    if (p_Codigo.startsWith(QLatin1String("00")) || DigitoMunicipioIBGE(p_Codigo))
        return true;
    return Falha(true, 109, QStringLiteral("Código do IBGE incorreto: o dígito verificador não confere."));
}

bool ValidaNCM(const QString& p_Texto, bool p_Mostra)
{
    const QString t = p_Texto.trimmed();
    // Only the length is tested here, and after it the one number made up entirely of nines; other
    // characters are not looked at.
    if (t.size() != 8)
        return Falha(p_Mostra, 0, QStringLiteral("Nº de NCM incompleto."));
    if (t == QLatin1String("99999999"))
        return Falha(p_Mostra, 0, QStringLiteral("Nº de NCM incorreto."));
    return true;
}

bool ValidaCEST(const QString& p_Texto, bool p_Mostra)
{
    return p_Texto.trimmed().size() == 7 || Falha(p_Mostra, 0, QStringLiteral("Número de CEST incompleto"));
}

bool CompletaZerosMascara(QString& p_Texto, const QString& p_Mascara)
{
    p_Texto = SemBrancos(p_Texto);
    // The places are the mask's characters before the first ";". With "999999;0; " there are six,
    // and "42" becomes "000042". Escapes and literals would be counted too, so this suits masks of
    // plain places. Without a ";" the index is -1 and nothing is added.
    const qsizetype tamanho = p_Mascara.indexOf(QLatin1Char(';'));
    if (p_Texto.size() < tamanho)
        p_Texto = QString(tamanho - p_Texto.size(), QLatin1Char('0')) + p_Texto;
    return true;
}
