// The Livro de Feitos form under the offscreen platform on a fresh embedded
// database: cases numbered by the database one after another beside last
// year's, the numbering lost to another workstation and offered anew, the
// numbering query failing, the record a case concerns picked and cleared,
// the status filter, and the progress entries opened for a case.
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "entries/feitos/FeitoCTR.h"
#include "livroe/feitos/FrmFeitoAndamento.h"
#include "livroe/feitos/FrmFeitos.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/ListasNomeadas.h"
#include "tests/livroe/feitos/FeitosTeste.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Gathers the steps the tests repeat: opening the form, filling in a case that needs no record,
// and reading the numbering both as the form shows it and as the table holds it.
class FrmFeitosTest : public TTesteFeitos {
protected:
    void TearDown() override
    {
        // The ordering setting is static. One test changes it, and left in place it would swap the
        // term and order fields in the tests after it.
        TCartorio::TipoOrdemFeito.clear();
        TTesteFeitos::TearDown();
    }
    TFrmFeitos& Form() { return static_cast<TFrmFeitos&>(Abre(std::make_unique<TFrmFeitos>())); }
    static QString Numeracao(const TFrmFeitos& f)
    {
        // Reads as book/page/term and then the order, for example "1/2/2 1". The text of a hidden
        // field is included, and with no numbering at all the result is "// ".
        return f.QZ_ValidadorNum_LivroFeito->text() + '/' + f.QZ_ValidadorNum_FolhaFeito->text() + '/' +
               f.QZ_ValidadorNum_TermoFeito->text() + ' ' + f.QZ_ValidadorNum_OrdemFeito->text();
    }
    // A new case of kind "UE" (no record needed) under nature 1.
    static void Preenche(TFrmFeitos& f, const QString& p_Requerente)
    {
        f.QZ_TextEdit_Requer->setText(p_Requerente);
        f.QZ_ComboSelecao_Tipo->SetTexto("UE", 0);
        f.QZ_ComboDinamico_Natureza->SetTexto("1", 0);
    }
    // Gives access to the keys of the picked record, such as PROCESSO, which the tests compare in
    // the object and not in a field of the form.
    static const TFeitoCTR& Objeto(const TFrmFeitos& f) { return static_cast<const TFeitoCTR&>(*f.gvo_Objeto); }
    QString Feito(const QString& p_Requerente) const
    {
        // The name goes into the SQL as it is, so callers double its quotes themselves, unlike
        // with Caso.
        return Linha(QStringLiteral("SELECT LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL, EXTRACT(YEAR FROM "
                                    "DATAREGISTRO), TIPO, STATUS, TIPOINCLUSAO, REG_TARDIO, CODFEI_NAT FROM FEITO "
                                    "WHERE REQUERENTE = '%1'")
                         .arg(p_Requerente));
    }
};

TEST_F(FrmFeitosTest, NewCasesAreNumberedOneAfterAnotherBesideLastYearsCase)
{
    const int ano = QDate::currentDate().year();
    // Last year's case holds book 1, page 1, term 1 and order 7. The next case goes on to page 2
    // and term 2, but its order is 1 and not 8, because the order is counted within the year.
    Caso(1, "DO ANO PASSADO", "UE", "PROCESSO", 0, "A", 1, 1, 1, 7, QStringLiteral("%1-12-20").arg(ano - 1));
    // The row above was inserted with key 1 without moving the generator, so the form must show 2
    // as the new code.
    Sql("SET GENERATOR CODFEITO_GEN TO 1");
    TFrmFeitos& f = Form();
    EXPECT_EQ(f.windowTitle(), "Feitos");
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    // A new case: kind "Nascimento", late mark offered and unticked, no nature, status fixed.
    EXPECT_EQ(f.QZ_ComboSelecao_Tipo->currentText(), "Nascimento");
    EXPECT_TRUE(f.QZ_CheckBox_Reg_Tardio->isEnabled());
    EXPECT_FALSE(f.QZ_CheckBox_Reg_Tardio->isChecked());
    EXPECT_EQ(f.QZ_ComboDinamico_Natureza->currentText(), "<Selecione>");
    EXPECT_FALSE(f.QZ_ComboSelecao_Status->isEnabled());
    EXPECT_EQ(f.QZ_ComboSelecao_Status->currentText(), "Em Andamento");
    EXPECT_FALSE(f.GrpBxNumeracao->isEnabled());
    EXPECT_FALSE(f.ActnAndamento->isEnabled());
    EXPECT_EQ(f.LblEdtCodigo->text(), "2");
    EXPECT_EQ(f.QZ_DateEdit_DataRegistro->Data(), TDateTime::DeData(QDate::currentDate()));
    // This year's order starts again at 1.
    EXPECT_EQ(Numeracao(f), "1/2/2 1");
    // isVisibleTo answers for the field as if the form were on screen, so the check does not
    // depend on the window being shown.
    EXPECT_TRUE(f.QZ_ValidadorNum_TermoFeito->isVisibleTo(&f));
    EXPECT_FALSE(f.QZ_ValidadorNum_OrdemFeito->isVisibleTo(&f));

    // Without a nature the save is refused for it.
    f.QZ_TextEdit_Requer->setText("JOSÉ D'ÁVILA");
    f.QZ_ComboSelecao_Tipo->SetTexto("UE", 0);
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_TRUE(Textos().join(" ").contains("Natureza")) << Textos().join("|").toStdString();
    // The one row is last year's case: the refused save wrote nothing.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FEITO").toInt(), 1);

    // Only the nature is added. The requester and kind typed before the refusal are still in the
    // form, and the save now goes through.
    f.QZ_ComboDinamico_Natureza->SetTexto("1", 0);
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    f.ActnIncluir->trigger();
    EXPECT_EQ(Numeracao(f), "1/3/3 2");
    Preenche(f, "MARIA D'ÁVILA");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    // The values are book 1, page 2, term 2, order 1, the year, kind, status "A", inclusion type
    // "A", no late mark and nature 1. The second case differs only in page 3, term 3 and order 2.
    EXPECT_EQ(Feito("JOSÉ D''ÁVILA"), QStringLiteral("1|2|2|1|%1|UE|A|A|N|1").arg(ano));
    EXPECT_EQ(Feito("MARIA D''ÁVILA"), QStringLiteral("1|3|3|2|%1|UE|A|A|N|1").arg(ano));
}

TEST_F(FrmFeitosTest, AnOfficeOrderingByYearSeesTheOrderAndStillSavesTheTerm)
{
    // Set before the form is created. With "A" the order is shown in place of the term, the
    // reverse of the default checked in the first test.
    TCartorio::TipoOrdemFeito = QStringLiteral("A");
    TFrmFeitos& f = Form();
    f.ActnIncluir->trigger();
    EXPECT_FALSE(f.QZ_ValidadorNum_TermoFeito->isVisibleTo(&f));
    EXPECT_TRUE(f.QZ_ValidadorNum_OrdemFeito->isVisibleTo(&f));
    EXPECT_EQ(f.QZ_ValidadorNum_OrdemFeito->QZ_Label()->text(), " Ordem *");
    Preenche(f, "ANA");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    // The term was hidden during the whole entry, yet it is stored as 1 along with the order.
    EXPECT_EQ(Linha("SELECT LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL FROM FEITO"), "1|1|1|1");
}

// Another workstation saved a case on the numbering shown meanwhile: this
// save is told, and the next numbering is shown so that saving again works.
TEST_F(FrmFeitosTest, ANumberingTakenMeanwhileIsToldAndTheNextOneOffered)
{
    TFrmFeitos& f = Form();
    f.ActnIncluir->trigger();
    ASSERT_EQ(Numeracao(f), "1/1/1 1");
    Preenche(f, "JOSÉ");
    // Inserted after the form has shown 1/1/1 1, so the numbering is free when offered and taken
    // when saved. Key 900 keeps the row away from the code the form is using.
    Caso(900, "OUTRA ESTAÇÃO", "UE", "PROCESSO", 0, "A", 1, 1, 1, 1, QDate::currentDate().toString(Qt::ISODate));
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtDados);
    EXPECT_TRUE(Textos().join(" ").contains("O Livro 1, Folha 1, Termo 1 do Livro de Feitos já foi utilizado por outro "
                                            "feito."))
        << Textos().join("|").toStdString();
    // The message names the numbering that was lost, while the fields already show the next one,
    // with page, term and order each one higher. What the user typed is kept, so the second save
    // needs no change.
    EXPECT_EQ(Numeracao(f), "1/2/2 2");
    EXPECT_EQ(f.QZ_TextEdit_Requer->text(), "JOSÉ");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Linha("SELECT LIVROFEITO, FOLHAFEITO, ORDEMFEITO, ORDEMANUAL FROM FEITO WHERE REQUERENTE = 'JOSÉ'"),
              "1|2|2|2");
}

TEST_F(FrmFeitosTest, WithoutTheNumberingQueryTheCaseIsToldAndRefused)
{
    // Dropping the procedure makes the request for the next numbering fail while the rest of the
    // database goes on working.
    Sql("DROP PROCEDURE PROXIMOFEITO");
    TFrmFeitos& f = Form();
    Gravador().Limpa();
    f.ActnIncluir->trigger();
    // The form still enters inclusion after the failure, but with the numbering fields empty,
    // which is what makes the save below refuse the case.
    ASSERT_EQ(f.go_Operacao, opInclusao);
    EXPECT_TRUE(Textos().contains("Existe mais de um registro com a mesma numeração do último Livro, Folha e Termo."
                                  "\r\nVerifique o índice do último livro e faça as correções necessárias."))
        << Textos().join("|").toStdString();
    EXPECT_EQ(Numeracao(f), "// ");
    Preenche(f, "JOSÉ");
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    const QString t = Textos().join(" ");
    for (const char* titulo : {"Livro Feito", "Folha Feito", "Termo Feito"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(titulo))) << t.toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FEITO").toInt(), 0);
}

TEST_F(FrmFeitosTest, ThePickedRecordFollowsTheKindAndComesBackOnAlteration)
{
    Registros();
    TFrmFeitos& f = Form();
    f.ActnIncluir->trigger();
    f.QZ_TextEdit_Requer->setText("EDUARDO");
    // Nature 1 and a civil marriage: the processes not yet registered.
    f.QZ_ComboDinamico_Natureza->SetTexto("1", 0);
    f.QZ_ComboSelecao_Tipo->SetTexto("CC", 0);
    EXPECT_FALSE(f.QZ_CheckBox_Reg_Tardio->isEnabled());
    // The row is named before the click, because the look-up is answered while the click is still
    // running.
    m_Escolher = "EDUARDO";
    f.BtnConsultaRegistros->click();
    EXPECT_EQ(m_Titulos, QStringList{"Consulta - Processos de Casamento"});
    // Process 100 is already registered and must not be offered, so the groom of process 101 is
    // the only row.
    EXPECT_EQ(m_Oferecidos, QStringList{"EDUARDO"});
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "EDUARDO e FERNANDA");
    EXPECT_EQ(Objeto(f).PROCESSO, 101);

    // Another kind clears what was picked.
    f.QZ_ComboSelecao_Tipo->SetTexto("OB", 0);
    // Both the visible fields and the key in the object have to be emptied; otherwise a death case
    // would be saved with process 101 still attached.
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "");
    EXPECT_EQ(f.QZ_TextEdit_LivroReg->text(), "");
    EXPECT_EQ(Objeto(f).PROCESSO, 0);
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(Textos(), QStringList{"Informe o Registro de Óbito"});

    // A birth, and the late mark that only a birth offers.
    f.QZ_ComboSelecao_Tipo->SetTexto("NA", 0);
    EXPECT_TRUE(f.QZ_CheckBox_Reg_Tardio->isEnabled());
    m_Escolher = "ANA D'ÁVILA";
    f.BtnConsultaRegistros->click();
    EXPECT_EQ(QStringList({f.QZ_TextEdit_Nome->text(), f.QZ_TextEdit_LivroReg->text(),
                           f.QZ_ValidadorNum_FolhaReg->text(), f.QZ_ValidadorNum_TermoReg->text()}),
              QStringList({"ANA D'ÁVILA", "1", "10", "30"}));
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    // A key of 0 in the object is stored as NULL, which Linha prints as "<nulo>". The marriage
    // picked first leaves no trace in the row.
    EXPECT_EQ(Linha("SELECT TIPO, CODNASCIMENTO, PROCESSO FROM FEITO"), "NA|11|<nulo>");

    // On alteration the grid row gives back what the kind's rule cleared; the status may now change.
    Pesquisa("Requerente", "EDUARDO");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "ANA D'ÁVILA");
    EXPECT_EQ(f.QZ_ValidadorNum_TermoReg->text(), "30");
    // The key has to be back in the object and not just the name on screen, because the save that
    // follows must keep the link to birth 11.
    EXPECT_EQ(Objeto(f).CODNASCIMENTO, 11);
    EXPECT_TRUE(f.QZ_ComboSelecao_Status->isEnabled());
    f.QZ_ComboSelecao_Status->SetTexto("F", 0);
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Linha("SELECT TIPO, CODNASCIMENTO, STATUS FROM FEITO"), "NA|11|F");
    // Opened again among the finished cases, it stays finished.
    f.RdGrpFiltroSituacao->DefineItemIndex(1);
    Pesquisa("Requerente", "EDUARDO");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    f.ActnAlterar->trigger();
    EXPECT_EQ(f.QZ_ComboSelecao_Status->currentText(), "Finalizado");
    f.ActnGravar->trigger();
    // Saving without a change must keep both the status and the link to the birth record.
    EXPECT_EQ(Linha("SELECT STATUS, CODNASCIMENTO FROM FEITO"), "F|11");
}

TEST_F(FrmFeitosTest, TheStatusFilterListsOnlyItsCasesAndTheProgressOpensForTheRow)
{
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    Caso(1, "ANDAMENTO UM", "UE", "PROCESSO", 0, "A", 1, 1, 1, 1, hoje);
    Caso(2, "FINALIZADO DOIS", "UE", "PROCESSO", 0, "F", 1, 2, 2, 2, hoje);
    TFrmFeitos& f = Form();
    EXPECT_EQ(f.RdGrpFiltroSituacao->ItemIndex(), 0);
    // Walks the grid's rows in order and gives the requester and the status as the grid words it,
    // for example "Em Andamento" for the stored "A". A closed data set gives an empty list.
    const auto requerentes = [&f] {
        QStringList r;
        TDataSetMemoria& ds = f.CDSConsulta();
        if (ds.Ativo())
            for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
                r << Apara(ds.ProcuraCampo("REQUERENTE")->ComoTexto()) + ' ' +
                         ds.ProcuraCampo("STATUS")->ComoTexto().trimmed();
        return r;
    };

    // Without a row, "Andamento" has nothing to open.
    Gravador().Limpa();
    f.ActnAndamento->trigger();
    EXPECT_EQ(Textos(), QStringList{"Nenhum registro selecionado para Andamento."});

    Pesquisa("Requerente", "");
    EXPECT_EQ(requerentes(), QStringList{"ANDAMENTO UM Em Andamento"});
    // With both kinds of case listed, an empty search is refused, though it was accepted under the
    // filter for cases in progress. "%" has to be typed to ask for them all.
    f.RdGrpFiltroSituacao->DefineItemIndex(2);
    Gravador().Limpa();
    Pesquisa("Requerente", "");
    EXPECT_EQ(Textos(), QStringList{"Informe o conteúdo a ser pesquisado."});
    Pesquisa("Requerente", "%");
    EXPECT_EQ(requerentes(), (QStringList{"ANDAMENTO UM Em Andamento", "FINALIZADO DOIS Finalizado"}));
    f.RdGrpFiltroSituacao->DefineItemIndex(1);
    Pesquisa("Requerente", "%");
    // Only one case may be left in the grid, because "Andamento" is triggered next and must open
    // for case 2.
    ASSERT_EQ(requerentes(), QStringList{"FINALIZADO DOIS Finalizado"});

    // The finished case's progress: its key and the letter "F".
    QStringList linhas;
    // Starts as true so that the check below fails if the handler never reached the progress form.
    bool incluir = true;
    QSize tamanho;
    m_Modal = [&](QDialog& p_Janela) {
        auto* a = p_Janela.findChild<TFrmFeitoAndamento*>();
        if (!a)
            return int(QDialog::Rejected);
        // The size is read only after the window has been shown and its pending events handled, so
        // that it is the size the user gets.
        p_Janela.show();
        QApplication::processEvents();
        linhas = a->JvMultiStringHolder_Acao->ItemPorNome("NOVO")->linhas;
        incluir = a->ActnIncluir->isEnabled();
        tamanho = p_Janela.size();
        return int(QDialog::Rejected);
    };
    f.ActnAndamento->trigger();
    EXPECT_EQ(linhas, (QStringList{"CODFEITO=2", "STATUS=F"}));
    EXPECT_FALSE(incluir);
    EXPECT_EQ(tamanho, QSize(920, 400));
}

}  // namespace
