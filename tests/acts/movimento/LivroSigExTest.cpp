/*
 * Checks how a register book's designation is built from a two-digit code. One table turns a code
 * into the sign put before the book number, another composes number, letter and suffix, and the
 * last test runs the full formatting, which takes its code from the TCartorio mask of the book's
 * kind. Most checks run a general routine and its registry counterpart side by side. The masks are
 * static, so the last test sets them for each case and empties them at the end.
 */
#include "acts/movimento/LivroSigEx.h"
#include "core/state/Cartorio.h"

#include <gtest/gtest.h>

namespace {

TEST(LivroSigEx, CadaCodigoDaTabelaDeSinais)
{
    // The last six codes must give no sign. "5" is among them although "05" gives "-0": codes are
    // compared as text, so the leading zero counts.
    const std::pair<const char*, const char*> casos[] = {
        {"02", "0"},       {"03", "00"},     {"04", "-"},      {"05", "-0"},     {"06", "-00"},   {"07", "AUX"},
        {"08", "AUX0"},    {"09", "AUX00"},  {"10", "AUX-"},   {"11", "AUX-0"},  {"12", "AUX-00"}, {"13", "-AUX"},
        {"14", "-AUX0"},   {"15", "-AUX00"}, {"25", "-AUX-"},  {"26", "-AUX-0"}, {"27", "-AUX-00"},
        {"01", ""},        {"16", ""},       {"28", ""},       {"", ""},         {"5", ""},       {"xx", ""}};
    for (const auto& [codigo, sinal] : casos) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(RetornaSinalLivro_SIG_EX(QString::fromLatin1(codigo)), QString::fromLatin1(sinal));
        EXPECT_EQ(RetornaSinalLivroRegistro_SIG_EX(QString::fromLatin1(codigo)), QString::fromLatin1(sinal));
    }
}

TEST(LivroSigEx, CadaCodigoDaTabelaDeComposicao)
{
    // The zeros are a fixed number, not padding to a width: code 17 puts one zero before the
    // number, giving "015E" for 15 and "08P" for 8 in the next test. Codes 28 to 33 leave the
    // letter out, and the last three codes return the number alone.
    const std::pair<const char*, const char*> casos[] = {
        {"16", "15E"},      {"17", "015E"},     {"18", "0015E"},    {"19", "15-E"},     {"20", "015-E"},
        {"21", "0015-E"},   {"23", "0015"},     {"28", "-15-AUX"},  {"29", "-015-AUX"}, {"30", "-0015-AUX"},
        {"31", "-15 AUX"},  {"32", "-015 AUX"}, {"33", "-0015 AUX"}, {"22", "15"},      {"07", "15"},
        {"", "15"}};
    for (const auto& [codigo, livro] : casos) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(RetornaLivroEscr_Proc_SG_EX(QString::fromLatin1(codigo), QStringLiteral("E"), QStringLiteral("15")),
                  QString::fromLatin1(livro));
        EXPECT_EQ(RetornaLivroAuxiliarRegistro_SIG_EX(QString::fromLatin1(codigo), QStringLiteral("E"),
                                                      QStringLiteral("15")),
                  QString::fromLatin1(livro));
    }
}

TEST(LivroSigEx, DesignacaoPeloCodigoDoTipoNosParametros)
{
    // Blanks around the number are dropped, as " 12 " with code 04 gives "A-12". For NASCIMENTO,
    // code 05 joins the letter A, the sign "-0" and the number 12 into "A-012". For NATIMORTO,
    // code 29 yields "-03-AUX" and the letter C goes in front. The registry routine returns the
    // bare number for ESCRITURA and PROCURAÇÃO whatever the code.
    struct Caso {
        const char* tipo;
        const char* livro;
        const char* codigo;
        const char* completa;
        const char* registro;  // the plain routine of the registry kinds
    } casos[] = {
        {"NASCIMENTO", "12", "05", "A-012", "A-012"},
        {"NASCIMENTO", " 12 ", "04", "A-12", "A-12"},
        {"NASCIMENTO", "12", "07", "AAUX12", "AAUX12"},
        {"NASCIMENTO", "12", "01", "A12", "A12"},
        {"NASCIMENTO", "12", "", "A12", "A12"},
        {"NATIMORTO", "3", "29", "C-03-AUX", "C-03-AUX"},
        {"NATIMORTO", "3", "06", "C-003", "C-003"},
        {"RELIGIOSO", "4", "31", "B-4 AUX", "B-4 AUX"},
        {"CASA_CIVIL", "4", "28", "B4", "B4"},  // no composition outside the two kinds
        {"OBITO", "9", "13", "C-AUX9", "C-AUX9"},
        {"LIVROE", "2", "03", "E002", "E002"},
        {"ESCRITURA", "15", "19", "15-E", "15"},
        {"ESCRITURA", "15", "02", "E015", "15"},
        {"ESCRITURA", "15", "07", "15", "15"},
        {"ESCRITURA", "15", "22", "15", "15"},
        {"PROCURAÇÃO", "8", "17", "08P", "8"},
        {"PROCURAÇÃO", "8", "04", "P-8", "8"},
        {"FEITO", " 8 ", "05", "8", "8"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.codigo);
        const QString tipo = QString::fromUtf8(c.tipo);
        // All masks first get a code that neither table above lists. A routine that read the mask
        // of another kind would then miss the code under test and lose its sign.
        TCartorio::MascaraNascimento = TCartorio::MascaraNatimorto = TCartorio::MascaraCasamentoReligioso =
            TCartorio::MascaraCasamentoCivil = TCartorio::MascaraObito = TCartorio::MascaraLivroE =
                TCartorio::MascaraEscritura = TCartorio::MascaraProcesso = QStringLiteral("99");
        // PROCURAÇÃO takes its code from MascaraProcesso. FEITO matches no branch, so its code is
        // never applied and the bare number is expected. The comparison with PROCURAÇÃO uses
        // QStringLiteral because its accented letters are not Latin-1 bytes in a UTF-8 source.
        if (tipo == QLatin1String("NASCIMENTO"))
            TCartorio::MascaraNascimento = QString::fromLatin1(c.codigo);
        else if (tipo == QLatin1String("NATIMORTO"))
            TCartorio::MascaraNatimorto = QString::fromLatin1(c.codigo);
        else if (tipo == QLatin1String("RELIGIOSO"))
            TCartorio::MascaraCasamentoReligioso = QString::fromLatin1(c.codigo);
        else if (tipo == QLatin1String("CASA_CIVIL"))
            TCartorio::MascaraCasamentoCivil = QString::fromLatin1(c.codigo);
        else if (tipo == QLatin1String("OBITO"))
            TCartorio::MascaraObito = QString::fromLatin1(c.codigo);
        else if (tipo == QLatin1String("LIVROE"))
            TCartorio::MascaraLivroE = QString::fromLatin1(c.codigo);
        else if (tipo == QLatin1String("ESCRITURA"))
            TCartorio::MascaraEscritura = QString::fromLatin1(c.codigo);
        else if (tipo == QStringLiteral("PROCURAÇÃO"))
            TCartorio::MascaraProcesso = QString::fromLatin1(c.codigo);
        EXPECT_EQ(FormataLivro_SIG_EX(tipo, QString::fromLatin1(c.livro)), QString::fromLatin1(c.completa));
        EXPECT_EQ(FormataLivroRegistro_SIG_EX(tipo, QString::fromLatin1(c.livro)), QString::fromLatin1(c.registro));
    }
    // The masks outlive the test, so they are emptied for whatever runs next in the same process.
    TCartorio::MascaraNascimento = TCartorio::MascaraNatimorto = TCartorio::MascaraCasamentoReligioso =
        TCartorio::MascaraCasamentoCivil = TCartorio::MascaraObito = TCartorio::MascaraLivroE =
            TCartorio::MascaraEscritura = TCartorio::MascaraProcesso = QString();
}

}  // namespace
