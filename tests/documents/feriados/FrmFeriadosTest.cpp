// The holidays register form under the offscreen platform: a new holiday
// starts as moving, a save reaches the database through the form's one
// road, and the deletion asks with the holiday's name and date.
#include "core/state/UsuarioLogado.h"
#include "documents/feriados/FeriadoCTR.h"
#include "documents/feriados/FrmFeriados.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class FrmFeriadosTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        TFrmFeriados::Registra();
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
        Sql("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (GEN_ID(ID_FERIADO_GEN, 1), '2024-11-15', 'F', "
            "'PROCLAMAÇÃO DA REPÚBLICA')");
    }
    void TearDown() override
    {
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TUsuarioLogado::UCIdUser = 0;
        TTesteRegistros::TearDown();
    }
    TFrmFeriados& Abre()
    {
        m_Form = std::make_unique<TFrmFeriados>();
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    void CarregaGrid()
    {
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        ds.DefineTextoComando(m_Form->gv_SQLConsulta_Select + ' ' + m_Form->gv_SQLConsulta_From + ' ' +
                              m_Form->gv_SQLConsulta_Order);
        ds.Abre();
    }
    template <class W>
    W* Controle(const char* p_Nome)
    {
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    std::unique_ptr<TFrmFeriados> m_Form;
};

}  // namespace

TEST_F(FrmFeriadosTest, IncluiComoMovelGravaEExcluiPerguntando)
{
    TFrmFeriados& f = Abre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Feriados"));
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), QStringLiteral("2"));
    EXPECT_EQ(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Tipo")->GetSigla(), QStringLiteral("M"));
    Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->setText(QStringLiteral("CORPUS CHRISTI"));
    Controle<TQZ_DateEdit>("QZ_DateEdit_Data")->DefineData(TDateTime::DeData(QDate(2024, 5, 30)));
    f.ActnGravar->trigger();
    EXPECT_EQ(Escalar("SELECT TIPO || ' ' || DESCRICAO FROM FERIADO WHERE DATA = '2024-05-30'").toString(),
              QStringLiteral("M CORPUS CHRISTI"));

    f.ExibePagina(peGrid, nullptr);
    CarregaGrid();
    TDataSetMemoria& ds = f.CDSConsulta();
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
        if (ds.CampoPorNome("DESCRICAO").ComoTexto() == QStringLiteral("PROCLAMAÇÃO DA REPÚBLICA"))
            break;
    ASSERT_FALSE(ds.Fim());
    f.ActnAlterar->trigger();
    EXPECT_EQ(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Tipo")->GetSigla(), QStringLiteral("F"));
    f.ActnCancelar->trigger();
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
        if (ds.CampoPorNome("DESCRICAO").ComoTexto() == QStringLiteral("PROCLAMAÇÃO DA REPÚBLICA"))
            break;

    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.ActnExcluir->trigger();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Deseja excluir o feriado PROCLAMAÇÃO DA REPÚBLICA?\r\nData: 15/11/2024"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 2);
    Gravador().Responde(RESP_SIM);
    f.ActnExcluir->trigger();
    EXPECT_EQ(Gravador().mensagens.last().texto, QStringLiteral("Feriado excluído com sucesso."));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FERIADO").toInt(), 1);
    EXPECT_EQ(ds.QuantidadeRegistros(), 1);
}
