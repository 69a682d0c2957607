// The seal a birth's save takes is shown to the clerk through the program's
// own message window, whether she closes the success box with its button or
// leaves it to close by itself.
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/widgets/FrmMensagem.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Saves one birth entry through the real registration form and checks the text of the two message
// windows that follow, once with each value of the boolean parameter. The test seeds the rows the
// save depends on, logs in, fills the form and only then swaps in the form-based message
// presenter. A polling timer reads and answers the windows from inside the save, since the test
// body stands still until the save's trigger returns. The texts it gathers are then compared with
// the seal that left the stock.
class SeloAposGravarPrograma : public TProgramaReal, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        // Repeats the reset done in the test body, so the presenter is also withdrawn when the
        // body was left before reaching it.
        DefineApresentadorMensagem(nullptr);
        TProgramaReal::TearDown();
    }
};

TEST_P(SeloAposGravarPrograma, OSeloAparecePeloBotaoOuPeloTempo)
{
    const bool clica = GetParam();
    // The codes 501 and 7 are typed into the search panels further down, so these rows must exist
    // before the form is filled.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
    Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')");
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
        "(1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 216, 'REGISTRO DE NASCIMENTO', "
        "'REGISTRO DE NASCIMENTO', 'RECIBO 216', 0, 'S', 'N', 'A', 'DG', 1)");
    // Both markers in the number take the same value: i = 3 gives seal 3 with the number
    // IGB00003-003. All six start with status 'D', which the query after the save relies on.
    for (int i = 1; i <= 6; ++i)
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                           "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                .arg(i));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    f->QZ_TextEdit_Nome->setText("ANA D'ÁVILA");
    // Counted back from today, so the birth stays three days old whenever the test runs.
    f->QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate::currentDate().addDays(-3)));
    f->PnlPesquisaMaternidade->MostraDados("7");
    f->PnlPesquisaCidadeNascimento->MostraDados("501");
    f->PnlPesquisaNaturalidade->MostraDados("501");
    f->QZ_TextEdit_Declarante->setText("JOANA D'ÁVILA");
    f->Mae.Nome->setText("JOANA D'ÁVILA");

    // The program's own message window from here on, answered as the clerk does.
    DefineApresentadorMensagem(ApresentadorFormularioMensagem());
    QStringList vistas;
    QTimer olho;
    // The slot can only run while an event loop turns inside the save. It captures the locals by
    // reference, and they outlive the timer's work because it is stopped in this same function.
    QObject::connect(&olho, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<TFrmMensagem*>(w);
            // The property is unset on a new window and reads as false. Without it, a success box
            // left open would be recorded again at every 50 ms tick.
            if (!m || !m->isVisible() || m->property("vista").toBool())
                continue;
            const QString texto = m->findChild<QPlainTextEdit*>("MmMensagem")->toPlainText();
            m->setProperty("vista", true);
            vistas << texto;
            // Only the success box is left alone, and only when the parameter is false. Other
            // messages are clicked in both runs, so the seal window cannot hold up the save.
            if (!texto.startsWith("Dados gravados com sucesso!") || clica)
                m->findChild<QPushButton*>("BtnOpcao3")->click();
        }
    });
    olho.start(50);
    f->ActnGravar->trigger();
    olho.stop();
    DefineApresentadorMensagem(nullptr);
    Gravador().Instala();

    // Finds the used seal by its changed status, so the test does not depend on which of the six
    // the save picks.
    const QString selo = Escalar("SELECT NUMERO FROM SELO_ESTOQUE WHERE STATUS <> 'D'").toString();
    ASSERT_FALSE(selo.isEmpty()) << vistas.join("|").toStdString();
    // Guards the two reads by index below; the gathered texts are printed when a window is
    // missing.
    ASSERT_GE(vistas.size(), 2) << vistas.join("|").toStdString();
    EXPECT_EQ(vistas.at(0), "Dados gravados com sucesso!");
    EXPECT_EQ(vistas.at(1), "Ato gerado com sucesso\nSelo utilizado: " + selo) << vistas.join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(FechadaPeloBotaoOuPeloTempo, SeloAposGravarPrograma, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p_Info) {
                             return p_Info.param ? std::string("Botao") : std::string("Tempo");
                         });

}  // namespace
