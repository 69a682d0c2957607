// The deadline dialog under the offscreen platform, over the holidays of a
// real database.
#include "core/state/InfoConexao.h"
#include "documents/feriados/FrmCalculoPrazoDias.h"
#include "documents/feriados/FrmDuplicarFeriadoFixoAnual.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class FrmCalculoPrazoDiasTest : public TTesteRegistros {
protected:
    // Finds a control by type and object name, so renaming a control in the form breaks these
    // tests. A wrong name is reported, but the null pointer is still returned: ASSERT_NE cannot be
    // used here, since it leaves a function with a plain return and this one returns a value.
    template <class T>
    static T* Filho(QWidget& p_Pai, const char* p_Nome)
    {
        T* w = p_Pai.findChild<T*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
};

}  // namespace

TEST_F(FrmCalculoPrazoDiasTest, CalculaCapturaEEsconde)
{
    // 20/05/2024 is a Monday, the first weekday after the Friday used as start date, so the
    // holiday changes the very first result.
    Sql("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (1, '2024-05-20', 'F', 'FERIADO LOCAL')");
    TFrmCalculoPrazoDias d;
    d.show();
    auto* inicio = Filho<TQZ_DateEdit>(d, "QZ_DateEdit_DataInicial");
    auto* final = Filho<TQZ_DateEdit>(d, "QZ_DateEdit_DataFinal");
    auto* capturar = Filho<QPushButton>(d, "BtnCapturar");
    // The dialog opens with one business day chosen and nothing to capture, so a date is all that
    // the first calculation still needs.
    EXPECT_EQ(Filho<QSpinBox>(d, "SpnEdtDias")->value(), 1);
    EXPECT_EQ(Filho<TQZ_ComboSelecao>(d, "QZ_ComboSelecao_TipoDias")->GetSigla(), QStringLiteral("U"));
    EXPECT_FALSE(capturar->isEnabled());

    // Without a start date the click gives one message and leaves the final date empty.
    Filho<QPushButton>(d, "BtnCalcular")->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Informe a data inicial."));
    EXPECT_TRUE(final->Data().Vazia());

    // From Friday 17 one business day passes Saturday, Sunday and the holiday on Monday, and ends
    // on Tuesday 21.
    inicio->DefineData(TDateTime::DeData(QDate(2024, 5, 17)));
    Filho<QPushButton>(d, "BtnCalcular")->click();
    EXPECT_EQ(final->Data().Data(), QDate(2024, 5, 21));  // Monday 20 is a holiday
    EXPECT_TRUE(capturar->isEnabled());

    // Any change hides the result until it is computed again.
    Filho<TQZ_CheckBox>(d, "QZ_CheckBox_Sabado")->setChecked(true);
    EXPECT_TRUE(final->Data().Vazia());
    EXPECT_FALSE(capturar->isEnabled());
    // Saturday now counts, so the same single day ends on 18 May, before the holiday is reached.
    Filho<QPushButton>(d, "BtnCalcular")->click();
    EXPECT_EQ(final->Data().Data(), QDate(2024, 5, 18));
    // Changing the kind of days withdraws the result just as the check box did.
    Filho<TQZ_ComboSelecao>(d, "QZ_ComboSelecao_TipoDias")->SetTexto(QStringLiteral("C"), 0);
    EXPECT_FALSE(capturar->isEnabled());
    // Three calendar days from 17 May end on 20 May, although that day is a holiday and a weekend
    // lies between.
    Filho<QSpinBox>(d, "SpnEdtDias")->setValue(3);
    Filho<QPushButton>(d, "BtnCalcular")->click();
    EXPECT_EQ(final->Data().Data(), QDate(2024, 5, 20));
    // Capturing closes the dialog as accepted, which is how a caller can tell it from a dialog
    // that was just closed.
    capturar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(FrmCalculoPrazoDiasTest, DialogoDeCopiaDosFixos)
{
    // The key comes from the generator and not from a literal, so the generator has already moved
    // on when the copy adds its row.
    Sql("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (GEN_ID(ID_FERIADO_GEN, 1), '2024-12-25', 'F', 'NATAL')");
    // This must be set before the dialog is built. The dialog proposes the year of the server
    // date, so the test does not depend on the clock of the machine it runs on.
    TInfoConexao::DataServidor = TDateTime::DeData(QDate(2024, 5, 17));
    TFrmDuplicarFeriadoFixoAnual d;
    d.show();
    EXPECT_EQ(Filho<QSpinBox>(d, "SpnEdtAno")->value(), 2024);
    // The target year is shown but cannot be typed: it follows the base year plus one, so 2023
    // gives 2024.
    auto* para = Filho<TQZ_ValidadorNum>(d, "QZ_ValidadorNum_AnoFinal");
    EXPECT_EQ(para->text(), QStringLiteral("2025"));
    EXPECT_FALSE(para->isEnabled());
    Filho<QSpinBox>(d, "SpnEdtAno")->setValue(2023);
    EXPECT_EQ(para->text(), QStringLiteral("2024"));
    // Back to 2024, the year that holds the fixed holiday to be copied.
    Filho<QSpinBox>(d, "SpnEdtAno")->setValue(2024);

    // "No" copies nothing; "Yes" copies and closes.
    Gravador().Responde(RESP_NAO);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    Filho<QPushButton>(d, "BitBtnGravar")->click();
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Duplicar os feriados FIXOS do ano de 2024 para o ano o ano de 2025"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 1);
    Gravador().Responde(RESP_SIM);
    Filho<QPushButton>(d, "BitBtnGravar")->click();
    // The copy is looked up by its new date. If it is not there, the last message is printed with
    // the failure, as it is likely to name the reason.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO WHERE DATA = '2025-12-25'").toInt(), 1)
        << Gravador().mensagens.last().texto.toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}
