// The fee markers of a normal act filled from the fee computation over the
// court's act table of a real database.
#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/RotinasWord.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/documents/DocxTeste.h"

#include <gtest/gtest.h>

namespace {

class EmolumentosDocx : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        SeloClassificacao(1, "ABC", "1.5");
        Ato(1, 101, QStringLiteral("CERTIDAO"), "10", 1);
    }
    // The three fee markers filled and read back, one line each.
    QString Preenche(int p_Codigo, Currency p_ValorAto, Currency p_ValorSelo, bool p_Recalcular)
    {
        const QString modelo = Pasta() + QStringLiteral("emol.docx");
        DocxTeste::Grava(modelo, DocxTeste::Paragrafo({QStringLiteral("#EMOLUMENTOS#")})
                                     + DocxTeste::Paragrafo({QStringLiteral("#EMOL_SEMTOTAL#")})
                                     + DocxTeste::Paragrafo({QStringLiteral("#EMOL_SEMTOTAL_COM5F#")}));
        TDocumentoWord doc;
        EXPECT_TRUE(doc.Abre(modelo));
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), false, false, p_Codigo, p_ValorAto,
                                      p_ValorSelo, p_Recalcular);
        EXPECT_TRUE(doc.Grava(modelo));
        TDocumentoWord lido;
        EXPECT_TRUE(lido.Abre(modelo));
        return lido.TextoCorpo();
    }
};

}  // namespace

TEST_F(EmolumentosDocx, AtoNormalRecebeOsTresTextosDoCalculo)
{
    const QString esperado =
        QStringLiteral("Emolumentos: R$ 10,00 + FUNJECC 10%: R$ 1,00 + FUNADEP 6%: R$ 0,60 + FUNDE-PGE 4%: R$ 0,40 + "
                       "FEADMP-MS 10%: R$ 1,00 + ISSQN 2%: R$ 0,20 + SELO: R$ 1,50 = R$ 14,70\n"
                       "Emolumentos: R$ 10,00. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. FUNDE-PGE 4%: R$ 0,40. "
                       "FEADMP-MS 10%: R$ 1,00. ISSQN 2%: R$ 0,20. SELO: R$ 1,50.\n"
                       "Emolumentos: R$ 10,00. FUNJECC 5%: R$ 0,50. FUNJECC 10%: R$ 1,00. FUNADEP 6%: R$ 0,60. "
                       "FUNDE-PGE 4%: R$ 0,40. FEADMP-MS 10%: R$ 1,00. ISSQN 2%: R$ 0,20. SELO: R$ 1,50.");
    // By the act's code with its table values, and by the values given.
    EXPECT_EQ(Preenche(101, Currency(), Currency(), true), esperado);
    EXPECT_EQ(Preenche(0, Currency::DeInteiro(10), Currency::DeBruto(15000), true), esperado);
    // Without a new computation the texts of the last one are used.
    TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, 0, Currency::DeInteiro(20), Currency(), 1, false);
    const QString ultimo = Preenche(101, Currency(), Currency(), false);
    EXPECT_TRUE(ultimo.startsWith(QStringLiteral("Emolumentos: R$ 20,00 + "))) << ultimo.toStdString();
}
