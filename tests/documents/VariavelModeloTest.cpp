// The six marker forms of a template variable and what each form receives,
// by value type.
#include "core/base/Numeros.h"
#include "documents/word/VariavelModelo.h"

#include <gtest/gtest.h>

namespace {

// One table row: the three arguments given to RenderizacoesVariavel and the six strings expected
// back, by position. Swapping two expected strings would test the wrong form without any compile
// error.
struct TCaso {
    // padrao is the fallback text. It is expected in a slot when the type has no rendering for
    // that form, or when the value counts as empty.
    QString valor, tipo, padrao;
    // angle, hash, plus, bang, at, bracket
    std::array<QString, 6> esperado;
};

}  // namespace

// The angle and parenthesis forms use a different opening and closing character, while the other
// four repeat the same one. MarcadorAuxiliar puts AUXDXR between the name and the closing
// character, so #OBS# does not occur inside #OBSAUXDXR# and replacing one marker cannot damage the
// other.
TEST(VariavelModelo, MarcadoresDasSeisFormas)
{
    EXPECT_EQ(Marcador(TFormaMarcador::Angulo, QStringLiteral("NOME")), QStringLiteral("<NOME>"));
    EXPECT_EQ(Marcador(TFormaMarcador::Cerquilha, QStringLiteral("NOME")), QStringLiteral("#NOME#"));
    EXPECT_EQ(Marcador(TFormaMarcador::Mais, QStringLiteral("NOME")), QStringLiteral("+NOME+"));
    EXPECT_EQ(Marcador(TFormaMarcador::Exclamacao, QStringLiteral("NOME")), QStringLiteral("!NOME!"));
    EXPECT_EQ(Marcador(TFormaMarcador::Arroba, QStringLiteral("NOME")), QStringLiteral("@NOME@"));
    EXPECT_EQ(Marcador(TFormaMarcador::Parenteses, QStringLiteral("NOME")), QStringLiteral("(NOME)"));
    EXPECT_EQ(MarcadorAuxiliar(TFormaMarcador::Cerquilha, QStringLiteral("OBS")), QStringLiteral("#OBSAUXDXR#"));
    EXPECT_EQ(MarcadorAuxiliar(TFormaMarcador::Mais, QStringLiteral("OBS")), QStringLiteral("+OBSAUXDXR+"));
}

// For text, the angle form capitalises words but leaves the particle "da" in lower case, the hash
// form returns the value as typed, plus gives upper case and bang lower case. At and bracket have
// no text rendering, so JOÃO DA SILVA yields the fallback there.
TEST(VariavelModelo, CadaTipoDaSuaRenderizacaoACadaForma)
{
    // A visible fallback keeps "no rendering" apart from "rendered as nothing". The number 0 shows
    // the difference: its word forms are expected empty, while its at form is expected to be the
    // dash.
    const QString d = QStringLiteral("-");
    // Leading spaces in " Primeiro", " Quatorze" and " Oito" are part of the expected output.
    // 30/12/1899 and the blank date mask give the fallback in all six slots, yet 29/12/1899 is
    // still written out. 01:05:33 loses its seconds, and 00:00 drops the minutes. For 007 the hash
    // form keeps the zeros while the bracket form gives 7. Type names match exactly: NUMERO
    // without its accent and lower-case texto give the fallback, even for ABC.
    const TCaso casos[] = {
        {QStringLiteral("JOÃO DA SILVA"), QStringLiteral("TEXTO"), d,
         {QStringLiteral("João da Silva"), QStringLiteral("JOÃO DA SILVA"), QStringLiteral("JOÃO DA SILVA"),
          QStringLiteral("joão da silva"), d, d}},
        {QStringLiteral("Três"), QStringLiteral("TEXTO"), QString(),
         {QStringLiteral("Três"), QStringLiteral("Três"), QStringLiteral("TRÊS"), QStringLiteral("três"), QString(),
          QString()}},
        {QStringLiteral("15/03/2015"), QStringLiteral("DATA"), d,
         {QStringLiteral("Quinze de Março de Dois Mil e Quinze"), QStringLiteral("15/03/2015"),
          QStringLiteral("QUINZE DE MARÇO DE DOIS MIL E QUINZE"), QStringLiteral("quinze de março de dois mil e quinze"),
          QStringLiteral("15 de março de 2015"), QStringLiteral("quinze (15) de março (03) de dois mil e quinze (2015)")}},
        {QStringLiteral("01/03/2015"), QStringLiteral("DATA"), d,
         {QStringLiteral(" Primeiro de Março de Dois Mil e Quinze"), QStringLiteral("01/03/2015"),
          QStringLiteral(" PRIMEIRO DE MARÇO DE DOIS MIL E QUINZE"),
          QStringLiteral(" primeiro de março de dois mil e quinze"), QStringLiteral("01 de março de 2015"),
          QStringLiteral(" primeiro (01) de março (03) de dois mil e quinze (2015)")}},
        {QStringLiteral("05/03/1985"), QStringLiteral("DATA"), d,
         {QStringLiteral("Cinco de Março de Mil Novecentos e Oitenta e Cinco"), QStringLiteral("05/03/1985"),
          QStringLiteral("CINCO DE MARÇO DE MIL NOVECENTOS E OITENTA E CINCO"),
          QStringLiteral("cinco de março de mil novecentos e oitenta e cinco"), QStringLiteral("05 de março de 1985"),
          QStringLiteral("cinco (05) de março (03) de um mil novecentos e oitenta e cinco (1985)")}},
        // Entries keyed in from the archive: dates before the empty date are dates too.
        {QStringLiteral("15/05/1895"), QStringLiteral("DATA"), d,
         {QStringLiteral("Quinze de Maio de Mil Oitocentos e Noventa e Cinco"), QStringLiteral("15/05/1895"),
          QStringLiteral("QUINZE DE MAIO DE MIL OITOCENTOS E NOVENTA E CINCO"),
          QStringLiteral("quinze de maio de mil oitocentos e noventa e cinco"), QStringLiteral("15 de maio de 1895"),
          QStringLiteral("quinze (15) de maio (05) de um mil oitocentos e noventa e cinco (1895)")}},
        {QStringLiteral("29/12/1899"), QStringLiteral("DATA"), d,
         {QStringLiteral("Vinte e Nove de Dezembro de Mil Oitocentos e Noventa e Nove"), QStringLiteral("29/12/1899"),
          QStringLiteral("VINTE E NOVE DE DEZEMBRO DE MIL OITOCENTOS E NOVENTA E NOVE"),
          QStringLiteral("vinte e nove de dezembro de mil oitocentos e noventa e nove"),
          QStringLiteral("29 de dezembro de 1899"),
          QStringLiteral("vinte e nove (29) de dezembro (12) de um mil oitocentos e noventa e nove (1899)")}},
        {QStringLiteral("01/01/1700"), QStringLiteral("DATA"), d,
         {QStringLiteral(" Primeiro de Janeiro de Mil e Setecentos"), QStringLiteral("01/01/1700"),
          QStringLiteral(" PRIMEIRO DE JANEIRO DE MIL E SETECENTOS"),
          QStringLiteral(" primeiro de janeiro de mil e setecentos"), QStringLiteral("01 de janeiro de 1700"),
          QStringLiteral(" primeiro (01) de janeiro (01) de um mil e setecentos (1700)")}},
        {QStringLiteral("30/12/1899"), QStringLiteral("DATA"), d, {d, d, d, d, d, d}},
        {QStringLiteral(" /  / "), QStringLiteral("DATA"), d, {d, d, d, d, d, d}},
        {QStringLiteral("14:30"), QStringLiteral("HORA"), d,
         {QStringLiteral(" Quatorze Horas e Trinta Minutos"), QStringLiteral("14:30"),
          QStringLiteral(" QUATORZE HORAS E TRINTA MINUTOS"), QStringLiteral(" quatorze horas e trinta minutos"),
          QStringLiteral("14 horas e 30 minutos"), d}},
        {QStringLiteral("01:05:33"), QStringLiteral("HORA"), d,
         {QStringLiteral("Uma Hora e Cinco Minutos"), QStringLiteral("01:05"), QStringLiteral("UMA HORA E CINCO MINUTOS"),
          QStringLiteral("uma hora e cinco minutos"), QStringLiteral("01 hora e 05 minutos"), d}},
        {QStringLiteral("08:05"), QStringLiteral("HORAH"), d,
         {QStringLiteral(" Oito Horas e Cinco Minutos"), QStringLiteral("08h05"), QStringLiteral(" OITO HORAS E CINCO MINUTOS"),
          QStringLiteral(" oito horas e cinco minutos"), QStringLiteral("08 horas e 05 minutos"), d}},
        {QStringLiteral("00:00"), QStringLiteral("HORAH"), d,
         {QStringLiteral("Zero Hora"), QStringLiteral("00h00"), QStringLiteral("ZERO HORA"), QStringLiteral("zero hora"),
          QStringLiteral("00 hora"), d}},
        {QStringLiteral("123"), QStringLiteral("NÚMERO"), d,
         {QStringLiteral("Cento e Vinte e Três"), QStringLiteral("123"), QStringLiteral("CENTO E VINTE E TRÊS"),
          QStringLiteral("cento e vinte e três"), d, QStringLiteral("123")}},
        {QStringLiteral("007"), QStringLiteral("NÚMERO"), d,
         {QStringLiteral("Sete"), QStringLiteral("007"), QStringLiteral("SETE"), QStringLiteral("sete"), d,
          QStringLiteral("7")}},
        {QStringLiteral("0"), QStringLiteral("NÚMERO"), d,
         {QString(), QStringLiteral("0"), QString(), QString(), d, QStringLiteral("0")}},
        {QStringLiteral("   "), QStringLiteral("TEXTO"), QString(), {}},
        {QStringLiteral("ABC"), QStringLiteral("NUMERO"), d, {d, d, d, d, d, d}},
        {QStringLiteral("ABC"), QStringLiteral("texto"), d, {d, d, d, d, d, d}},
    };
    // EXPECT checks do not stop the test, so one failing row still lets the later rows run.
    for (const auto& c : casos) {
        // Type and value together identify the row in a failure report, since the same type
        // appears in several rows.
        SCOPED_TRACE((c.tipo + QStringLiteral(" ") + c.valor).toStdString());
        // All six renderings come from one call, so a value that cannot be converted throws here
        // and no slot is compared.
        const auto r = RenderizacoesVariavel(c.valor, c.tipo, c.padrao);
        for (size_t i = 0; i < 6; ++i) {
            // The slot number follows the order given in TCaso, so a trace of 4 points to the at
            // form.
            SCOPED_TRACE(i);
            // QString treats a null and an empty string as equal, so this comparison does not tell
            // them apart. The blank TEXTO row relies on that, with its expected array left
            // default-built.
            EXPECT_EQ(r[i], c.esperado[i]);
        }
    }
}

// A value that is present but unreadable for its type raises EConversao instead of falling back to
// padrao. This is unlike an empty date, which quietly gives the fallback, and it means the caller
// gets no partial set of renderings.
TEST(VariavelModelo, ValorQueOTipoNaoLeEhRecusadoAntesDeQualquerTroca)
{
    // The text has the right shape for a date, but February has no day 31, so the calendar is
    // checked as well as the format.
    EXPECT_THROW(RenderizacoesVariavel(QStringLiteral("31/02/2015"), QStringLiteral("DATA"), QString()), EConversao);
    // Hour 25 is out of range although both parts are digits.
    EXPECT_THROW(RenderizacoesVariavel(QStringLiteral("25:10"), QStringLiteral("HORA"), QString()), EConversao);
    // A trailing letter spoils the whole number; the leading 12 is not accepted by itself. The
    // accented type name matters here, because an unknown type would give the fallback and not
    // throw.
    EXPECT_THROW(RenderizacoesVariavel(QStringLiteral("12a"), QStringLiteral("NÚMERO"), QString()), EConversao);
}
