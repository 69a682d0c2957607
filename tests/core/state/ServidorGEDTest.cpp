/*
 * Checks that stored GED settings are brought into one form or range, and that one-letter print
 * codes lead to the right kind, with a fallback for blank or unknown codes.
 */
#include "core/state/ServidorGED.h"
#include "core/state/TiposImpressao.h"

#include <gtest/gtest.h>

namespace {

TEST(ServidorGED, StoredValuesAreNormalised)
{
    // The leading pair of backslashes stays, the other separators become "/" and one is added at
    // the end if missing; outer spaces go.
    EXPECT_EQ(TServidorGED::NormalizaServidorArquivo("\\\\SRV\\GED"), "\\\\SRV/GED/");
    EXPECT_EQ(TServidorGED::NormalizaServidorArquivo("C:\\GED"), "C:/GED/");
    EXPECT_EQ(TServidorGED::NormalizaServidorArquivo(" \\\\SRV\\GED\\ "), "\\\\SRV/GED/");
    EXPECT_EQ(TServidorGED::NormalizaServidorArquivo("/srv/ged"), "/srv/ged/");  // this machine's folder
    EXPECT_EQ(TServidorGED::NormalizaPastaPadrao("\\DOCUMENTOS\\GED"), "DOCUMENTOS/GED");
    // Longer folders are cut: 60 characters leave 50.
    EXPECT_EQ(TServidorGED::NormalizaPastaPadrao(QString(60, 'A')).size(), 50);
    EXPECT_EQ(TServidorGED::NormalizaDPI(75), 100);
    EXPECT_EQ(TServidorGED::NormalizaDPI(300), 300);
    EXPECT_EQ(TServidorGED::NormalizaUsarInterface("X"), "S");
    EXPECT_EQ(TServidorGED::NormalizaUsarInterface("N"), "N");
    EXPECT_EQ(TServidorGED::NomesPastasGrupos().size(), 14);
}

TEST(TiposImpressao, KindsFromTheirCodes)
{
    // The second code decides when it is not blank; otherwise "T" gives Office and "M" matricial.
    // An unknown second code such as "X" gives matricial, even with "T".
    EXPECT_EQ(RetornaTipoEtiqueta("T", ""), TTipoEtiqueta::teOffice);
    EXPECT_EQ(RetornaTipoEtiqueta("M", " "), TTipoEtiqueta::teMatricial);
    EXPECT_EQ(RetornaTipoEtiqueta("M", "O"), TTipoEtiqueta::teOffice);
    EXPECT_EQ(RetornaTipoEtiqueta("T", " F "), TTipoEtiqueta::teFastReport);
    EXPECT_EQ(RetornaTipoEtiqueta("T", "X"), TTipoEtiqueta::teMatricial);
    EXPECT_EQ(RetornaTipoCartao("F"), TTipoCartaoAssinatura::tcaFastReport);
    EXPECT_EQ(RetornaTipoCartao(""), TTipoCartaoAssinatura::tcaOffice);
    EXPECT_EQ(RetornaTipoTermoComparecimento("F"), TTipoTermoComparecimento::ttcFastReport);
    EXPECT_EQ(RetornaTipoTermoComparecimento("O"), TTipoTermoComparecimento::ttcOffice);
}

}  // namespace
