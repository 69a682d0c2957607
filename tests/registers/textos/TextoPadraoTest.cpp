// Standard texts: the register form by its widgets' names and the record
// forms' text button, on a real embedded database.
#include "registers/textos/FrmTextoPadrao.h"
#include "registers/textos/TextoPadraoBotao.h"
#include "registers/textos/TextoPadraoCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/registers/FormCadastroTeste.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

namespace {

// Drives the search window once it is up.
void QuandoAbrir(std::function<void(TFrmConsulta&)> p_Acao)
{
    // The caller is about to block in a modal window, so the action has to be armed first and
    // polled for from the event loop. The timer lives on the heap because this function returns
    // before it fires, and it disposes of itself once the window is found.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, p_Acao] {
        auto* j = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget());
        if (!j)
            return;
        // Stopped before the action is queued, so that the action runs once.
        timer->stop();
        timer->deleteLater();
        // The pause leaves the window time to finish opening. With the window as context object,
        // Qt drops the call if the window is destroyed before the 50 ms are over.
        QTimer::singleShot(50, j, [j, p_Acao] { p_Acao(*j); });
    });
    timer->start(10);
}

// Reads the found rows through the window's own cursor. A search that left the dataset closed
// gives an empty list. The cursor goes back to the first row at the end, because a capture made
// afterwards would otherwise find it past the last one.
QStringList Textos(TFrmConsulta& j)
{
    QStringList t;
    TDataSetMemoria& ds = j.CDSConsulta();
    if (!ds.Ativo())
        return t;
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
        t << ds.CampoPorNome("TEXTO").ComoTexto();
    ds.Primeiro();
    return t;
}

class TextoPadraoTest : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        TFrmConsulta::Registra();
        TFrmTextoPadrao::Registra();
    }
    // Collects the captions the user sees, not the codes behind them, which GetSigla gives for the
    // chosen item.
    QStringList Campos(TQZ_ComboSelecao* p_Combo)
    {
        QStringList c;
        for (int i = 0; i < p_Combo->count(); ++i)
            c << p_Combo->itemText(i);
        return c;
    }
};

// Takes one text through insert, save, search and alter. The field list is rebuilt for the chosen
// module: five entries for marriage, four for N and two for O. The same caption can stand for
// different buttons in different modules, so the code behind it is checked as well.
TEST_F(TextoPadraoTest, TheFieldListFollowsTheModuleAndTheTextIsSavedForItsButton)
{
    TFrmCadastro& f = Abre(std::make_unique<TFrmTextoPadrao>());
    auto* modulo = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Modulo");
    auto* campo = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Campo");
    f.ActnIncluir->trigger();
    EXPECT_EQ(modulo->currentText(), "Casamento");
    EXPECT_EQ(Campos(campo), (QStringList{"Observações", "Testemunha Casamento", "Testemunha Processo", "Averbações",
                                          "Anotação Regime"}));
    modulo->SetTexto("N", 0);
    EXPECT_EQ(Campos(campo), (QStringList{"A Rogo", "Mandado", "Observações", "Averbações"}));
    modulo->SetTexto("O", 0);
    EXPECT_EQ(Campos(campo), (QStringList{"Observações", "Averbações"}));
    // No field was picked by hand: the module change left the first one, Observações, selected,
    // and its code is what gets saved.
    EXPECT_EQ(campo->GetSigla(), "BTBTNOBSERVACAO");
    Controle<TQZ_TextEdit>("QZ_TextEdit_TextoPadrao")->setText("Sepultado no cemitério municipal.");
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(Linha("SELECT MODULO, OBJETOCAMPO, TEXTO FROM TEXTOPADRAO"),
              "O|BTBTNOBSERVACAO|Sepultado no cemitério municipal.");

    // Altered: the module and the field of the row come back.
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (9, 'N', 'spdbtnpadmandadonasc', 'Por mandado')");
    Pesquisa("Código", "9");
    // Altering works on the row found, so the test stops here unless the search gave exactly one.
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1) << Numeros().size();
    f.ActnAlterar->trigger();
    EXPECT_EQ(modulo->currentText(), "Nascimento");
    EXPECT_EQ(campo->currentText(), "Mandado");
    EXPECT_EQ(f.LblEdtCodigo->text(), "9");
    // The row was inserted with its button code in small letters and the field was still
    // recognised. Saving it untouched writes the code back in capitals, as the next check shows.
    f.ActnGravar->trigger();
    EXPECT_EQ(Linha("SELECT OBJETOCAMPO FROM TEXTOPADRAO WHERE CODTEXTO = 9"), "SPDBTNPADMANDADONASC");
}

// The three texts differ in module or in button: text 2 belongs to another module, text 3 to the
// same module but another button. A search for % could therefore bring more than one row if either
// condition were left out.
TEST_F(TextoPadraoTest, AButtonOffersOnlyItsOwnTextsAndAppendsTheChosenOne)
{
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (1, 'C', 'BTBTNOBSPROCESSO', 'Noivos presentes.')");
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (2, 'N', 'SPDBTNPADRAOOBSNASC', 'Parto domiciliar.')");
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (3, 'C', 'BTBTNAVERBACASAMENTO', 'Averbado.')");
    QWidget janela;
    auto* memo = new QPlainTextEdit(&janela);
    memo->setPlainText("  Processo regular.");

    QString titulo;
    QStringList oferecidos;
    // Armed before AcrescentaTextoPadrao, which does not return until the search window closes.
    // That is also why the action may write to the locals above by reference.
    QuandoAbrir([&](TFrmConsulta& j) {
        titulo = j.windowTitle();
        j.LbldEdtPesquisarPor->setText("%");
        j.findChild<QToolButton*>("SpdBtnLocalizar")->click();
        oferecidos = Textos(j);
        // Takes the row the cursor stands on, which Textos has just put back to the first.
        j.SpdBtnCapturarClick();
    });
    EXPECT_TRUE(AcrescentaTextoPadrao("C", "BTBTNOBSPROCESSO", "observações", *memo));
    EXPECT_EQ(titulo, "Consulta - Texto padronizado observações");
    EXPECT_EQ(oferecidos, QStringList{"Noivos presentes."});
    // The two leading spaces of the memo are gone and a single space joins the old text to the new
    // one.
    EXPECT_EQ(memo->toPlainText(), "Processo regular. Noivos presentes.");
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());

    // The birth form's button never offers the marriage text; nothing chosen changes nothing.
    QuandoAbrir([&](TFrmConsulta& j) {
        j.LbldEdtPesquisarPor->setText("%");
        j.findChild<QToolButton*>("SpdBtnLocalizar")->click();
        oferecidos = Textos(j);
        j.reject();
    });
    EXPECT_FALSE(AcrescentaTextoPadrao("N", "SPDBTNPADRAOOBSNASC", "observações", *memo));
    EXPECT_EQ(oferecidos, QStringList{"Parto domiciliar."});
    EXPECT_EQ(memo->toPlainText(), "Processo regular. Noivos presentes.");

    // With no text before it, the standard text gets no joining space in front.
    EXPECT_EQ(TextoComPadrao("", "Averbado."), "Averbado.");
}

}  // namespace
