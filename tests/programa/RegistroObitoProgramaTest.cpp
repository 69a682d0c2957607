// The death register form in the program as main starts it: the ribbon's
// action 270 opens it for the first administrator with the real rights, a
// new death is saved with its registry number, act and list entries, and the
// doctors' editor opens from the form; a clerk without the action cannot
// open the form.
#include "core/widgets/Janelas.h"
#include "death/listas/FrmManutencaoListas.h"
#include "death/registro/FrmRegistroObito.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

class RegistroObitoPrograma : public TProgramaReal {};

TEST_F(RegistroObitoPrograma, AcaoAbreOFormularioQueGravaUmObitoComMatriculaAtoEListas)
{
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
    Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (5, 'SANTO AMARO', 501)");
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', "
        "'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 217, 'REGISTRO DE ÓBITO', "
        "'REGISTRO DE ÓBITO', 'RECIBO 217', 0, 'S', 'N', 'A', 'DG', 1)");
    for (int i = 1; i <= 6; ++i)
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                           "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                .arg(i));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    QAction* acao = Principal().Acao("ActnRegistroObito");
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
    Gravador().Limpa();
    auto* f = dynamic_cast<TFrmRegistroObito*>(AbreAba("ActnRegistroObito"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    EXPECT_EQ(Tag(f), 270);
    EXPECT_EQ(f->windowTitle(), "Registro de Óbito");
    // The administrator holds the death-annotation right of the main window.
    EXPECT_TRUE(f->ActnAverbacao->isEnabled());

    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    f->QZ_TextEdit_Nome->setText("JOSÉ D'ÁVILA");
    f->QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(1950, 4, 2)));
    f->QZ_DateEdit_DataObito->DefineData(TDateTime::DeData(QDate::currentDate().addDays(-1)));
    f->QZ_HoraEdit_HoraObito->setText("14:35");
    f->QZ_TextEdit_Mae_Nome->setText("ROSA D'ÁVILA");
    f->QZ_TextEdit_Pai_Nome->setText("JOÃO D'ÁVILA");
    f->MmCausaObito->setPlainText("INFARTO");
    f->PnlPesquisaCidadeObito->MostraDados("501");
    f->PnlPesquisaCemiterio->MostraDados("5");
    f->QZ_TextEdit_NomeMedico->setText("DR. CARLOS");
    f->QZ_TextEdit_CRMMedico->setText("CRM 1");
    f->QZ_TextEdit_NomeDeclarante->setText("MARIA DA SILVA");
    Gravador().Limpa();
    f->ActnGravar->trigger();
    ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO WHERE NOME = 'JOSÉ D''ÁVILA' AND CHAR_LENGTH(MATRICULA) = 32")
                  .toInt(),
              1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt(), 1);
    const QString selo = Escalar("SELECT NUMERO FROM SELO_ESTOQUE WHERE STATUS <> 'D'").toString();
    EXPECT_TRUE(Textos().contains("Ato gerado com sucesso\r\nSelo utilizado: " + selo)) << Textos().join("|").toStdString();

    // The doctor and the declarant the save put in the lists open in their
    // editors from the form, which reloads a list when its editor closes
    // after "Excluir". The entries a save appends are offered from the next
    // load of the lists on.
    f->CarregaMedicos();
    f->CarregaDeclarantes();
    QStringList listados;
    m_Outros = [&listados](QDialog& p_Janela) {
        auto* e = qobject_cast<TFrmManutencaoListaLocal*>(&p_Janela);
        if (!e)
            return int(QDialog::Rejected);
        e->FormShow();
        for (int i = 0; i < e->ChkLstBx->count(); ++i)
            listados << p_Janela.windowTitle() + ": " + e->ChkLstBx->item(i)->text();
        e->ChkLstBx->item(0)->setCheckState(Qt::Checked);
        e->BtBtnExcluir->click();
        return e->result();
    };
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao);
    f->QZ_TextEdit_NomeMedico->setText("DR. CARLOS");
    f->BtnManutencaoMedicosCRM->click();
    f->QZ_TextEdit_NomeDeclarante->setText("MARIA DA SILVA");
    f->BtnManutDeclarante->click();
    ASSERT_EQ(listados.size(), 2) << listados.join("|").toStdString();
    EXPECT_EQ(listados[0], "Manutenção de Médicos e CRM: DR. CARLOS CRM: CRM 1");
    EXPECT_TRUE(listados[1].startsWith("Manutenção de Declarantes: MARIA DA SILVA - ")) << listados[1].toStdString();
    f->QZ_TextEdit_CRMMedico->clear();
    f->NomeMedicoSaida(false);
    EXPECT_TRUE(f->QZ_TextEdit_CRMMedico->text().isEmpty());
    // Gone from the lists: the buttons now say so.
    Gravador().Limpa();
    f->BtnManutDeclarante->click();
    EXPECT_TRUE(Textos().contains("Declarante ainda não está lista.")) << Textos().join("|").toStdString();
    Gravador().Responde(RESP_SIM);
    f->ActnCancelar->trigger();
}

TEST_F(RegistroObitoPrograma, EscreventeSemAAcaoNaoAbreOFormulario)
{
    CriaEscrevente();
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    QAction* acao = Principal().Acao("ActnRegistroObito");
    ASSERT_NE(acao, nullptr);
    EXPECT_FALSE(acao->isEnabled());
    EXPECT_FALSE(Principal().Acao("ActnAverbaObito")->isEnabled());
}

}  // namespace
