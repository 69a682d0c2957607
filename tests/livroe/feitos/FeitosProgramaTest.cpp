// The Livro de Feitos in the program as main starts it: the ribbon opens the
// natures, situations and cases forms for the first administrator with the
// real rights and audit, a case is saved with a long requester and opened in
// its progress form, and every window is photographed when asked.
#include "core/base/Texto.h"
#include "core/widgets/Janelas.h"
#include "livroe/feitos/FrmFeitoAndamento.h"
#include "livroe/feitos/FrmFeitos.h"
#include "livroe/feitos/FrmFeitosRegistros.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/ListasNomeadas.h"
#include "tests/programa/ProgramaReal.h"

#include <QToolButton>

namespace {

// The fixture adds nothing of its own: the login, the ribbon's tabs, the database access and the
// photographs used below are inherited, and the subclass only gives these tests their own suite
// name.
class FeitosPrograma : public TProgramaReal {};

TEST_F(FeitosPrograma, TheRibbonOpensTheFormsAndACaseIsSavedAndFollowed)
{
    // Clerk 1 has to exist because the progress entry at the end is expected to carry that code.
    // The quote in the name is doubled for SQL, so D''ÁVILA is stored as D'ÁVILA.
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
        "'MARIA APARECIDA DOS SANTOS D''ÁVILA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (1, 'AGUARDANDO MANIFESTAÇÃO DO MP', 'A')");
    // The administrator is the office's clerk 1.
    Sql("UPDATE UC_USUARIOS SET UCIDDUXOR = '1' WHERE UCIDUSER = 999999999");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();

    // The cast gives null when the tab holds another form or none at all, so the assertion after
    // it stops the test before the pointer is used.
    auto* natureza = dynamic_cast<TFrmFeitosNatureza*>(AbreAba("ActnFeitoNatureza"));
    ASSERT_NE(natureza, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(natureza), 200);
    natureza->ActnIncluir->trigger();
    natureza->EditNome->setText("RETIFICAÇÃO ADMINISTRATIVA D'ÓB");
    Foto(*natureza, "feitos_natureza");
    natureza->ActnGravar->trigger();
    ASSERT_EQ(natureza->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    // The new nature is read back under key 2, the same key the case form chooses further down, so
    // the case depends on this save. PADRAO is "N" for a nature entered by the office.
    EXPECT_EQ(Escalar("SELECT PADRAO FROM FEITO_NATUREZA WHERE CODFEI_NAT = 2").toString(), "N");

    auto* situacao = dynamic_cast<TFrmFeitosSituacao*>(AbreAba("ActnFeitoSituacao"));
    ASSERT_NE(situacao, nullptr);
    EXPECT_EQ(Tag(situacao), 205);

    auto* f = dynamic_cast<TFrmFeitos*>(AbreAba("ActnFeitos"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(f), 215);
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    f->QZ_TextEdit_Requer->setText("JOSÉ APARECIDO DOS SANTOS D'ÁVILA DE ALBUQUERQUE E SOUZA");
    // Kind "UE" can be saved without picking a record, so the requester and the nature are enough
    // here.
    f->QZ_ComboSelecao_Tipo->SetTexto("UE", 0);
    f->QZ_ComboDinamico_Natureza->SetTexto("2", 0);
    Foto(*f, "feitos_dados");
    Gravador().Limpa();
    f->ActnGravar->trigger();
    ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FEITO WHERE CODFEI_NAT = 2 AND LIVROFEITO = 1 AND TIPO = 'UE'").toInt(), 1);
    // "%" matches any requester. One case was saved, so exactly one row must come back.
    f->LbldEdtPesquisarPorCadastro->setText("%");
    f->SpdBtnLocalizar->click();
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1);
    Foto(*f, "feitos_consulta");

    // "Andamento" opens the progress form created by its class name.
    QString classe;
    QStringList linhas;
    // The handler has to be set before "Andamento" is triggered, because it plays the user while
    // the dialog is open. What the test checks later is copied into locals that outlive the
    // dialog. A dialog without a progress form is just rejected.
    m_Outros = [&](QDialog& p_Janela) {
        auto* a = p_Janela.findChild<TFrmFeitoAndamento*>();
        if (!a)
            return int(QDialog::Rejected);
        classe = a->property("ClasseFormulario").toString();
        linhas = a->JvMultiStringHolder_Acao->ItemPorNome("NOVO")->linhas;
        p_Janela.show();
        QApplication::processEvents();
        a->ActnIncluir->trigger();
        a->QZ_ComboDinamico_Situacao->SetTexto("1", 0);
        a->QZ_TextEdit_Historico->setText("PARECER FAVORÁVEL DO MINISTÉRIO PÚBLICO RECEBIDO EM CARTÓRIO");
        Foto(p_Janela, "feitos_andamento");
        a->ActnGravar->trigger();
        Foto(p_Janela, "feitos_andamento_consulta");
        return int(QDialog::Rejected);
    };
    f->ActnAndamento->trigger();
    EXPECT_EQ(classe, "TFrmFeitoAndamento");
    // The key is read from the database instead of assumed. With key 1, the lines handed over
    // would be "CODFEITO=1" and "STATUS=E".
    const QString codigo = Escalar("SELECT CODFEITO FROM FEITO").toString();
    EXPECT_EQ(linhas, (QStringList{"CODFEITO=" + codigo, "STATUS=E"}));
    // The handler never filled in a clerk, so the middle value shows that the entry took the code
    // given to the administrator in UCIDDUXOR. For case 1 the whole text is "1|1|1".
    EXPECT_EQ(Escalar("SELECT CODFEITO || '|' || CODESCREVENTE || '|' || CODFEI_SIT FROM FEITO_ANDAMENTO").toString(),
              codigo + "|1|1")
        << Textos().join("|").toStdString();
}

}  // namespace
