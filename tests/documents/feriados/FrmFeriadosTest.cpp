// The holidays register form under the offscreen platform: a new holiday
// starts as moving, a save reaches the database through the form's one
// road, and the deletion asks with the holiday's name and date.
#include "documents/feriados/FeriadoCTR.h"
#include "documents/feriados/FrmFeriados.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/documents/ComFormCadastro.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class FrmFeriadosTest : public TTesteFormCadastro<TFrmFeriados> {
protected:
    // The fixed holiday is in the table before the form opens. It takes key 1 from the generator,
    // which is why the new record in the test shows code 2.
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        Sql("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (GEN_ID(ID_FERIADO_GEN, 1), '2024-11-15', 'F', "
            "'PROCLAMAÇÃO DA REPÚBLICA')");
    }
};

}  // namespace

TEST_F(FrmFeriadosTest, IncluiComoMovelGravaEExcluiPerguntando)
{
    TFrmFeriados& f = Abre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Feriados"));
    // A new record comes with the next code and type M already chosen; the test fills in only the
    // description and the date.
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), QStringLiteral("2"));
    EXPECT_EQ(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Tipo")->GetSigla(), QStringLiteral("M"));
    Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->setText(QStringLiteral("CORPUS CHRISTI"));
    Controle<TQZ_DateEdit>("QZ_DateEdit_Data")->DefineData(TDateTime::DeData(QDate(2024, 5, 30)));
    f.ActnGravar->trigger();
    // Type and description are read from the table itself, so the M that was only proposed on
    // screen is shown to have been saved.
    EXPECT_EQ(Escalar("SELECT TIPO || ' ' || DESCRICAO FROM FERIADO WHERE DATA = '2024-05-30'").toString(),
              QStringLiteral("M CORPUS CHRISTI"));

    // The test goes back to the grid page and loads it, so that the dataset holds both the first
    // holiday and the new one.
    f.ExibePagina(peGrid, nullptr);
    CarregaGrid();
    // This is the form's own dataset, not a copy. Moving its cursor chooses the record that the
    // edit and delete actions work on.
    TDataSetMemoria& ds = f.CDSConsulta();
    // The loop stops with the cursor on the wanted row. If none matches it ends at Fim(), which
    // the assertion after it catches before any action runs on the wrong record.
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
        if (ds.CampoPorNome("DESCRICAO").ComoTexto() == QStringLiteral("PROCLAMAÇÃO DA REPÚBLICA"))
            break;
    ASSERT_FALSE(ds.Fim());
    // The F proves that the stored record was loaded, since the proposal for a new one is M.
    f.ActnAlterar->trigger();
    EXPECT_EQ(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Tipo")->GetSigla(), QStringLiteral("F"));
    f.ActnCancelar->trigger();
    // The record is looked for again, so the deletion does not depend on where the cancelled edit
    // left the cursor.
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
        if (ds.CampoPorNome("DESCRICAO").ComoTexto() == QStringLiteral("PROCLAMAÇÃO DA REPÚBLICA"))
            break;

    // Clearing first makes the question about the deletion message number 0.
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.ActnExcluir->trigger();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Deseja excluir o feriado PROCLAMAÇÃO DA REPÚBLICA?\r\nData: 15/11/2024"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 2);
    // With "yes" the question comes first and the success text after it, so the last message is
    // the one to read.
    Gravador().Responde(RESP_SIM);
    f.ActnExcluir->trigger();
    EXPECT_EQ(Gravador().mensagens.last().texto, QStringLiteral("Feriado excluído com sucesso."));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 1);
    // The grid was not loaded again by the test, so the form itself has taken the deleted row out
    // of its dataset.
    EXPECT_EQ(ds.QuantidadeRegistros(), 1);
}
