// The natures, situations and progress entries of cases under the offscreen
// platform: a system nature refused for alteration, a new nature the office's
// own, the progress of one case with the time it was recorded, the entries a
// save refuses, a finished case without "Novo", and the progress listing.
#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/UsuarioLogado.h"
#include "livroe/feitos/FrmFeitoAndamento.h"
#include "livroe/feitos/FrmFeitosRegistros.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/ListasNomeadas.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/livroe/feitos/FeitosTeste.h"

#include <QTabWidget>

namespace {

// Adds one clerk and three situations to the common base, and lets a test set the program's clock
// and open the progress of a given case without going through the cases form.
class FrmFeitosRegistrosTest : public TTesteFeitos {
protected:
    void SetUp() override
    {
        TTesteFeitos::SetUp();
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA D''ÁVILA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (1, 'AGUARDANDO DOCUMENTOS', 'A')");
        Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (2, 'ENVIADO AO JUIZ', 'A')");
        // This situation is inactive so that the tests can show that the progress form does not
        // offer it.
        Sql("INSERT INTO FEITO_SITUACAO (CODFEI_SIT, DESCRICAO, STATUS) VALUES (3, 'EXTINTA', 'I')");
        // Rows inserted with explicit keys do not move the generator. Set to 3, it gives 4 to the
        // next situation saved through the form.
        Sql("SET GENERATOR CODFEI_SIT_GEN TO 3");
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
    }
    void TearDown() override
    {
        // The clock difference and the logged user's clerk are static and would carry over into
        // the next test, so both are reset before the base class is torn down.
        RelogioPrograma::DefineDiferencaMs(0);
        TUsuarioLogado::CodigoDUXOR.clear();
        TTesteFeitos::TearDown();
    }
    // The program's clock at that time of today.
    static void Relogio(int p_Hora, int p_Minuto)
    {
        const QDateTime alvo(QDate::currentDate(), QTime(p_Hora, p_Minuto));
        // The clock is set as a distance from the real time. At 10:00, a call with 14 and 5 gives
        // 4 h 5 min, or 14,700,000 ms; an hour already past gives a negative distance.
        RelogioPrograma::DefineDiferencaMs(QDateTime::currentDateTime().msecsTo(alvo));
    }
    // The progress form of a case, as the cases form opens it.
    TFrmFeitoAndamento& Andamento(int p_CodFeito, const QString& p_Status)
    {
        // The "NOVO" item carries the case's key and status and is filled in before the form is
        // opened. Ownership then passes to Abre, and the reference returned is to that same form.
        auto f = std::make_unique<TFrmFeitoAndamento>();
        f->JvMultiStringHolder_Acao->AdicionaItem(
            "NOVO", {"CODFEITO=" + QString::number(p_CodFeito), "STATUS=" + p_Status});
        return static_cast<TFrmFeitoAndamento&>(Abre(std::move(f)));
    }
    // Date and clerk stay as the form proposes them. The outcome is not checked here, so the
    // caller has to look at the grid or the table.
    void NovaEntrada(TFrmFeitoAndamento& f, const QString& p_Situacao, const QString& p_Nota)
    {
        f.ActnIncluir->trigger();
        f.QZ_ComboDinamico_Situacao->SetTexto(p_Situacao, 0);
        f.QZ_TextEdit_Historico->setText(p_Nota);
        f.ActnGravar->trigger();
    }
};

TEST_F(FrmFeitosRegistrosTest, ASystemNatureIsNeverAlteredAndTheOfficesOwnAre)
{
    TFrmFeitosNatureza& f = static_cast<TFrmFeitosNatureza&>(Abre(std::make_unique<TFrmFeitosNatureza>()));
    EXPECT_EQ(f.windowTitle(), "Feitos - Natureza");
    auto* status = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status");
    f.ActnIncluir->trigger();
    // A new nature starts as active and its status cannot be chosen; the field opens only on
    // alteration, as checked further down.
    EXPECT_FALSE(status->isEnabled());
    EXPECT_EQ(status->currentText(), "Ativo");
    // The outer blanks are typed on purpose: the row read back must hold the description without
    // them, and with its single quote intact.
    Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->setText("  RETIFICAÇÃO D'ÓBITO ");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Linha("SELECT CODFEI_NAT, DESCRICAO, STATUS, PADRAO FROM FEITO_NATUREZA WHERE CODFEI_NAT <> 1"),
              "2|RETIFICAÇÃO D'ÓBITO|A|N");

    Gravador().Limpa();
    Pesquisa("Código", "1");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    f.ActnAlterar->trigger();
    // The refusal is this one message. The form must also stay in consultation and on the search
    // tab, so that no field of a system nature can be edited.
    EXPECT_EQ(Textos(), QStringList{"Natureza padrão do sistema.\r\nAlteração de registro não permitida."});
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtConsulta);

    Pesquisa("Código", "2");
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    EXPECT_TRUE(status->isEnabled());
    // Makes the office's nature inactive, which also prepares the listing below: the description
    // matches "%", yet the nature must not be printed.
    status->SetTexto("I", 0);
    f.ActnGravar->trigger();
    EXPECT_EQ(Linha("SELECT STATUS, PADRAO FROM FEITO_NATUREZA WHERE CODFEI_NAT = 2"), "I|N");

    // The listing prints the grid's natures under its own title: the active ones, as the grid shows.
    Pesquisa("Descrição", "%");
    f.ActnListar->trigger();
    auto* listagem = qobject_cast<TfrmFRPreview*>(f.gvo_FormListagem);
    ASSERT_NE(listagem, nullptr);
    // The window title has two spaces after "de", while the heading inside the listing has one.
    // Both are compared exactly as they come.
    EXPECT_EQ(listagem->windowTitle(), "Relatório de  Feitos - Natureza");
    const QString texto = TextoListagem(*listagem);
    for (const char* trecho : {"Listagem de Feitos - Natureza", "Descrição", "Status", "Padrão", "Código",
                               "HABILITAÇÃO DE CASAMENTO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << texto.toStdString();
    EXPECT_FALSE(texto.contains("RETIFICAÇÃO"));
    // Leaves the listing before the next form is opened. The button's handler is called directly,
    // without a sender.
    f.BtBtnVoltarParaConsultaClick(nullptr);

    // The situations' form: its own caption, the new one active.
    TFrmFeitosSituacao& s = static_cast<TFrmFeitosSituacao&>(Abre(std::make_unique<TFrmFeitosSituacao>()));
    EXPECT_EQ(s.windowTitle(), " Feitos - Situação");
    s.ActnIncluir->trigger();
    // The control is looked up again because the earlier pointer belongs to the natures form.
    EXPECT_FALSE(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status")->isEnabled());
    Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->setText("EM DILIGÊNCIA");
    s.ActnGravar->trigger();
    EXPECT_EQ(Linha("SELECT CODFEI_SIT, DESCRICAO, STATUS FROM FEITO_SITUACAO WHERE CODFEI_SIT = 4"),
              "4|EM DILIGÊNCIA|A");
}

TEST_F(FrmFeitosRegistrosTest, AnEntryKeepsTheTimeItWasRecordedAndTheListingHoldsOnlyItsCase)
{
    // An entry of case 9 that must appear neither in the grid nor in the listing of case 7. It
    // takes key 50 and the generator is set to match, so the entry saved below gets 51.
    Sql("INSERT INTO FEITO_ANDAMENTO (CODFEI_ANDA, CODFEITO, DATA, HORA, CODFEI_SIT, CODESCREVENTE, HISTORICO) "
        "VALUES (50, 9, '2026-01-01', '08:00:00', 1, 1, 'DE OUTRO FEITO')");
    Sql("SET GENERATOR CODFEI_ANDA_GEN TO 50");
    TFrmFeitoAndamento& f = Andamento(7, "E");
    EXPECT_EQ(f.windowTitle(), "Feitos - Andamento");
    EXPECT_EQ(f.LblTitulo->text(), "FEITOS - ANDAMENTO");
    // The query is already open when the form appears, without a search by the user, and it is
    // empty because case 7 has no entries yet.
    ASSERT_TRUE(f.CDSConsulta().Ativo());
    EXPECT_EQ(f.CDSConsulta().QuantidadeRegistros(), 0);
    // Only the active situations are offered, after the choose line.
    EXPECT_EQ(f.QZ_ComboDinamico_Situacao->Values(),
              (QStringList{"-1 | <Selecione>", "1 | AGUARDANDO DOCUMENTOS", "2 | ENVIADO AO JUIZ"}));

    Relogio(14, 5);
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(f.QZ_DateEdit_Data->Data(), TDateTime::DeData(QDate::currentDate()));
    // The clerk proposed is the logged user's, set in SetUp. The situation stays on the choose
    // line, so the user has to pick one.
    EXPECT_EQ(Apara(f.PnlPesquisaEscreve->PesquisaComboEdit->text()), "1");
    EXPECT_EQ(f.QZ_ComboDinamico_Situacao->currentIndex(), 0);
    f.QZ_ComboDinamico_Situacao->SetTexto("1", 0);
    f.QZ_TextEdit_Historico->setText("PEDIDO DE CERTIDÃO");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Linha("SELECT CODFEITO, HORA, CODFEI_SIT, CODESCREVENTE, HISTORICO FROM FEITO_ANDAMENTO WHERE "
                    "CODFEI_ANDA = 51"),
              "7|14:05:00.000|1|1|PEDIDO DE CERTIDÃO");
    // The grid is up to date after the save and counts only case 7; with the entry of case 9 it
    // would be 2.
    EXPECT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);

    // Altered at 16:00: the note and the situation change, the time stays.
    Relogio(16, 0);
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.QZ_TextEdit_Historico->text(), "PEDIDO DE CERTIDÃO");
    f.QZ_ComboDinamico_Situacao->SetTexto("2", 0);
    f.QZ_TextEdit_Historico->setText("REMETIDO AO JUIZ");
    f.ActnGravar->trigger();
    ASSERT_EQ(f.go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Linha("SELECT HORA, CODFEI_SIT, HISTORICO FROM FEITO_ANDAMENTO WHERE CODFEI_ANDA = 51"),
              "14:05:00.000|2|REMETIDO AO JUIZ");

    // A later entry of the same day; the listing prints this case's entries, newest first.
    Relogio(17, 30);
    // Entered at 17:30 on the same date as the one of 14:05, so only the time can put it first in
    // the listing.
    NovaEntrada(f, "1", "DOCUMENTOS ENTREGUES");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 2);
    f.ActnListar->trigger();
    auto* listagem = qobject_cast<TfrmFRPreview*>(f.gvo_FormListagem);
    ASSERT_NE(listagem, nullptr);
    const QString texto = TextoListagem(*listagem);
    EXPECT_TRUE(texto.contains("Listagem de Feitos - Andamento")) << texto.toStdString();
    for (const char* titulo : {"Histórico", "Data", "Hora", "Cód. Feitos Situ.", "Cód. Feitos And.", "Cód.Escrevente"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(titulo))) << titulo;
    // indexOf gives -1 for a text that is not there. The new note must be at 0 or later and the
    // old one after it, so the two checks prove both that they are printed and in which order.
    const qsizetype novo = texto.indexOf("DOCUMENTOS ENTREGUES"), antigo = texto.indexOf("REMETIDO AO JUIZ");
    EXPECT_GE(novo, 0);
    EXPECT_GT(antigo, novo);
    EXPECT_TRUE(texto.contains("14:05:00")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("DE OUTRO FEITO"));
}

TEST_F(FrmFeitosRegistrosTest, AnEntryWithoutSituationClerkOrNoteIsRefusedAndAFinishedCaseTakesNone)
{
    TFrmFeitoAndamento& f = Andamento(7, "E");
    // Each row leaves out one required value and keeps the other two valid, so the refusal can
    // only come from that value. The last field is the text the message must contain; for the
    // clerk that is the column name, not a caption.
    const struct {
        const char* nome;
        const char* situacao;
        const char* escrevente;
        const char* nota;
        const char* legenda;
    } casos[] = {
        {"no situation", "-1", "1", "NOTA", "Situação"},
        {"no clerk", "1", "", "NOTA", "CODESCREVENTE"},
        {"no note", "1", "1", "   ", "Histórico"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages are cleared in each round, otherwise the text of an earlier refusal could
        // satisfy this round's check.
        Gravador().Limpa();
        f.ActnIncluir->trigger();
        f.QZ_ComboDinamico_Situacao->SetTexto(c.situacao, 0);
        // A new entry already proposes the logged user's clerk, so the empty code is what takes it
        // away in the second round.
        f.PnlPesquisaEscreve->MostraDados(c.escrevente);
        f.QZ_TextEdit_Historico->setText(c.nota);
        f.ActnGravar->trigger();
        EXPECT_EQ(f.go_Operacao, opInclusao);
        EXPECT_TRUE(Textos().join(" ").contains(QString::fromUtf8(c.legenda))) << Textos().join("|").toStdString();
        // The refused save leaves the form in inclusion, and cancelling brings it back so that the
        // next round starts a new entry.
        f.ActnCancelar->trigger();
        Gravador().Limpa();
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FEITO_ANDAMENTO").toInt(), 0);

    TFrmFeitoAndamento& finalizado = Andamento(8, "F");
    EXPECT_FALSE(finalizado.ActnIncluir->isEnabled());
    // Triggering a disabled action does nothing, so the form must still be in consultation
    // afterwards.
    finalizado.ActnIncluir->trigger();
    EXPECT_EQ(finalizado.go_Operacao, opConsulta);
}

}  // namespace
