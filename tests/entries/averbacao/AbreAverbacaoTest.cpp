// The annotation forms opened by class name: the lines handed as item
// "NOVO", and nothing opened while no such form is registered.
#include "entries/averbacao/AbreAverbacao.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "death/ObitoCTR.h"
#include "entries/comum/EspecieRegistro.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"

#include <QDate>
#include <QDialog>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Checks the text lines built for a birth, a death and a marriage, then follows the birth's lines
// into a dialog created by class name. A replacement for the modal display counts the openings and
// records the property the dialog received.
TEST(AbreAverbacaoTest, TheLinesReachTheFormRegisteredByItsName)
{
    const TDateTime data = TDateTime::DeData(QDate(2026, 12, 10));
    EXPECT_EQ(AverbacaoRegistro::Linhas(TNascimentoCTR::Especie(), 7, data, "ANA"),
              QStringList({"CODNASCIMENTO=7", "DATAREGISTRO=10/12/2026", "NOME=ANA"}));
    EXPECT_EQ(AverbacaoRegistro::Linhas(TObitoCTR::Especie(QString()), 8, data, "JOÃO"),
              QStringList({"CODOBITO=8", "DATAREGISTRO=10/12/2026", "NOME=JOÃO"}));
    // A null date keeps its line with nothing after the equals sign, and the additional lines go
    // in before NOME.
    EXPECT_EQ(AverbacaoRegistro::Linhas(TCasamentoCTR::Especie(), 9, TDateTime(), "PEDRO E MARIA", {"FORMATOLIVRO=B0"}),
              QStringList({"PROCESSO=9", "DATAREGISTRO=", "FORMATOLIVRO=B0", "NOME=PEDRO E MARIA"}));

    QStringList recebidas;
    int abertas = 0;
    // No window waits for a user, as the handler answers in place of the modal loop. It answers
    // Rejected while the call below still returns true, so that result means the form was opened,
    // not accepted.
    DefineExibeModal([&](QDialog& p_Janela) {
        ++abertas;
        recebidas = p_Janela.property(AverbacaoRegistro::PROP_NOVO).toStringList();
        return int(QDialog::Rejected);
    });
    const QString classe = QStringLiteral("TFrmAverbaTesteNascimento");
    // Must run before the class is registered: the point is that an unknown name returns false and
    // shows nothing.
    EXPECT_FALSE(AbreAverbacaoRegistro(classe, {"CODNASCIMENTO=7"}));
    EXPECT_EQ(abertas, 0);
    RegistraClasseFormulario<QDialog>(classe);
    EXPECT_TRUE(AbreAverbacaoRegistro(classe, AverbacaoRegistro::Linhas(TNascimentoCTR::Especie(), 7, data, "ANA")));
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(recebidas, QStringList({"CODNASCIMENTO=7", "DATAREGISTRO=10/12/2026", "NOME=ANA"}));
    // The handler refers to local variables of this test, so it must not outlive them.
    DefineExibeModal(nullptr);
}

}  // namespace
