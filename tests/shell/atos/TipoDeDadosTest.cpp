/*
 * Checks the combos of an act's kind of value and of its requester, the rule that ties the second
 * to the first, and the conversions between codes, enum values and texts. The kind chosen in one
 * combo is passed on as a code to adjust the other, and the validation then reads both. A refusal
 * is reported through a recorder shared by the whole program, so it is emptied before a test and
 * again before each case that counts messages.
 */
#include "shell/atos/TipoDeDados.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

class TipoDeDadosTest : public ::testing::Test {
protected:
    void SetUp() override { TApresentadorGravador::Global().Limpa(); }
    // Parent of the combos. Those are locals of the test body and are destroyed first, which takes
    // them off the page, so the page does not delete them a second time.
    QWidget m_Pagina;
};

// An entry is a code and a caption, and the order is checked along with the content. The full
// requester list has eleven entries, with the placeholder at 0 and Outros at 10.
TEST_F(TipoDeDadosTest, CombosNaOrdemDoBalcao)
{
    TQZ_ComboSelecao valor(&m_Pagina), requerente(&m_Pagina);
    CarregaComboTipoValorAto(valor);
    EXPECT_EQ(valor.Values(), (QStringList{"N | Normal", "I | Isento", "G | Gratuito"}));
    CarregaComboRequerenteAto(requerente, true);
    const QStringList todos{"SL | < Selecione >",
                            "UN | União",
                            "ES | Estado",
                            "MN | Município",
                            "AF | Autarquia Federal",
                            "AE | Autarquia Estadual",
                            "AM | Autarquia Municipal",
                            "FF | Fundação Pública Federal",
                            "FE | Fundação Pública Estadual",
                            "FM | Fundação Pública Municipal",
                            "OU | Outros"};
    EXPECT_EQ(requerente.Values(), todos);
    EXPECT_EQ(requerente.itemText(10), QStringLiteral("Outros"));
    // Loading a filled combo replaces its entries instead of adding to them. Without the flag
    // Outros is left out, so entries 0 to 9 remain.
    CarregaComboRequerenteAto(requerente, false);
    EXPECT_EQ(requerente.Values(), todos.mid(0, 10));
}

// The requester combo is not loaded here before the loop: the adjusting call has to supply its
// entries, choose one and decide whether the clerk may change it.
TEST_F(TipoDeDadosTest, RequerenteSegueOTipoDoValor)
{
    TQZ_ComboSelecao valor(&m_Pagina), requerente(&m_Pagina);
    CarregaComboTipoValorAto(valor);
    struct Caso {
        const char* tipo;
        const char* requerente;
        bool habilitado;
        bool valido;
    } casos[] = {
        {"G", "OU", false, true},   // a free act: Outros, fixed
        {"N", "OU", false, true},
        {"I", "SL", true, false},   // exempt: the clerk must choose
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        TApresentadorGravador::Global().Limpa();
        valor.SetTexto(QString::fromLatin1(c.tipo), -1);
        AjustaComboRequerente(valor.GetSigla(), requerente);
        EXPECT_EQ(requerente.GetSigla(), QString::fromLatin1(c.requerente));
        EXPECT_EQ(requerente.isEnabled(), c.habilitado);
        EXPECT_EQ(ValidaRequerenteAto(valor, requerente), c.valido);
        const auto& msgs = TApresentadorGravador::Global().mensagens;
        if (c.valido) {
            EXPECT_TRUE(msgs.isEmpty());
        } else {
            ASSERT_EQ(msgs.size(), 1);
            EXPECT_EQ(msgs.at(0).texto, QStringLiteral("Selecione o requerente do Ato Isento/Gratuito."));
            EXPECT_EQ(msgs.at(0).flags, MSG_INFORMACAO + MSG_OK);
        }
    }
    // An exempt act with a chosen requester passes.
    requerente.SetTexto(QStringLiteral("MN"), -1);
    EXPECT_TRUE(ValidaRequerenteAto(valor, requerente));
    // A free act whose combo was left at "< Selecione >" is refused too.
    valor.SetTexto(QStringLiteral("G"), -1);
    // Set by hand because the adjusting call would have chosen OU for a free act. This shows that
    // the validation judges the combo itself and does not assume the adjustment was made.
    requerente.SetTexto(QStringLiteral("SL"), -1);
    EXPECT_FALSE(ValidaRequerenteAto(valor, requerente));

    // Loaded in full so that OU is present, at index 10. The combo is then put at the placeholder
    // and disabled, so both the new choice and the enabled state must come from the call with
    // true.
    CarregaComboRequerenteAto(requerente, true);
    requerente.SetTexto(QStringLiteral("SL"), -1);
    requerente.setEnabled(false);
    SelecionaRequerenteOutros(true, requerente);
    EXPECT_EQ(requerente.GetSigla(), QStringLiteral("OU"));
    EXPECT_EQ(requerente.currentIndex(), 10);
    EXPECT_TRUE(requerente.isEnabled());
}

// The codes are case-sensitive and an unknown one gives a default, not an error: a small g or an
// empty text counts as normal. The requester's text is the plain capital form, so UN gives UNIAO
// here while the combo shows União.
TEST_F(TipoDeDadosTest, CodigosETextos)
{
    EXPECT_EQ(TipoValorAtoParaSigla(tvaNormal), QStringLiteral("N"));
    EXPECT_EQ(TipoValorAtoParaSigla(tvaGratuito), QStringLiteral("G"));
    EXPECT_EQ(TipoValorAtoParaSigla(tvaIsento), QStringLiteral("I"));
    struct {
        const char* sigla;
        TTipoValorAto tipo;
    } tipos[] = {{"G", tvaGratuito}, {"I", tvaIsento}, {"N", tvaNormal}, {"g", tvaNormal}, {"", tvaNormal}};
    for (const auto& c : tipos)
        EXPECT_EQ(SiglaParaTipoValorAto(QString::fromLatin1(c.sigla)), c.tipo) << c.sigla;

    struct {
        const char* sigla;
        TRequerenteAto requerente;
        const char* texto;
    } requerentes[] = {
        {"AF", raAUTARQUIA_FEDERAL, "AUTARQUIA_FEDERAL"},
        {"AE", raAUTARQUIA_ESTADUAL, "AUTARQUIA_ESTADUAL"},
        {"AM", raAUTARQUIA_MUNICIPAL, "AUTARQUIA_MUNICIPAL"},
        {"FF", raFUNDACAO_PUBLICA_FEDERAL, "FUNDACAO_PUBLICA_FEDERAL"},
        {"FE", raFUNDACAO_PUBLICA_ESTADUAL, "FUNDACAO_PUBLICA_ESTADUAL"},
        {"FM", raFUNDACAO_PUBLICA_MUNICIPAL, "FUNDACAO_PUBLICA_MUNICIPAL"},
        {"UN", raUNIAO, "UNIAO"},
        {"ES", raESTADO, "ESTADO"},
        {"MN", raMUNICIPIO, "MUNICIPIO"},
        {"OU", raOUTROS, "OUTROS"},
    };
    for (const auto& c : requerentes) {
        SCOPED_TRACE(c.sigla);
        EXPECT_EQ(SiglaParaRequerenteAto(QString::fromLatin1(c.sigla)), c.requerente);
        EXPECT_EQ(RequerenteAtoParaTexto(c.requerente), QString::fromLatin1(c.texto));
    }
    // The placeholder SL also turns into raOUTROS. Once converted, a missing choice cannot be told
    // from a chosen Outros, so that check has to be made on the code.
    for (const char* outra : {"SL", "", "un", "XX"})
        EXPECT_EQ(SiglaParaRequerenteAto(QString::fromLatin1(outra)), raOUTROS) << outra;
}

}  // namespace
