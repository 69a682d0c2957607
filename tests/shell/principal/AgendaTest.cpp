/*
 * Tests the agenda form against the database: saving, ownership, reminders and the day and week
 * views. The logged user is a global that decides which entries a form loads and who may change
 * them, so the tests switch users by assigning it. GravaEvento works on the caller's event and
 * writes the new ID back into it, and later changes and exclusions rely on that ID. Results are
 * checked both in the form's own list and in the table, because a refused or failed save must
 * leave the two unchanged.
 */
#include "core/state/UsuarioLogado.h"
#include "shell/principal/Agenda_cxCTR.h"
#include "shell/principal/FrmAgenda.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TAgenda : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        TTesteShellComBanco::SetUp();
        // Set before any form is created, since a form loads the entries of the user logged at
        // that moment.
        TUsuarioLogado::UCIdUser = 5;
    }
    void TearDown() override
    {
        // Global state: back to 0 so the next test does not inherit a logged user.
        TUsuarioLogado::UCIdUser = 0;
        TTesteShellComBanco::TearDown();
    }
    // A monday entry from 9:00 to 10:30. The ID is left untouched, which makes GravaEvento treat
    // it as new.
    static TEventoAgenda Evento(const QString& p_Assunto)
    {
        TEventoAgenda e;
        e.CAPTION = p_Assunto;
        e.START_AGE = TDateTime::DeDataEHora(QDate(2026, 12, 14), QTime(9, 0));
        e.FINISH = TDateTime::DeDataEHora(QDate(2026, 12, 14), QTime(10, 30));
        return e;
    }
};

TEST_F(TAgenda, UmaEntradaNovaTomaOGeradorEODonoLogado)
{
    // With the generator at 41 the next value is 42, so the new ID can be checked exactly.
    Sql("SET GENERATOR GEN_AGENDA_CX TO 41");
    TFrmAgenda agenda;
    TEventoAgenda e = Evento(QStringLiteral("  Casamento às 9h  "));
    e.RESOURCEID = 77;  // whatever was proposed, the owner is the logged user
    ASSERT_TRUE(agenda.GravaEvento(e));
    EXPECT_EQ(e.ID, 42);
    EXPECT_EQ(Escalar("SELECT RESOURCEID FROM AGENDA_CX WHERE ID = 42").toInt(), 5);
    // The spaces around the subject are removed before it is stored.
    EXPECT_EQ(Escalar("SELECT CAPTION FROM AGENDA_CX WHERE ID = 42").toString(), QStringLiteral("Casamento às 9h"));
    // Texts left empty are stored as NULL, not as empty strings.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM AGENDA_CX WHERE ID = 42 AND LOCATION IS NULL AND STATE IS NULL")
                  .toInt(),
              1);
    TFrmAgenda outra;  // reloads from the database
    ASSERT_EQ(outra.Eventos().size(), 1);
    EXPECT_EQ(outra.Eventos()[0].START_AGE, e.START_AGE);
    EXPECT_EQ(outra.Eventos()[0].FINISH, e.FINISH);
}

TEST_F(TAgenda, AEntradaDeOutroUsuarioNaoSeAlteraNemSeExclui)
{
    TFrmAgenda agendaDeA;
    TEventoAgenda e = Evento(QStringLiteral("Reunião"));
    ASSERT_TRUE(agendaDeA.GravaEvento(e));

    TUsuarioLogado::UCIdUser = 6;
    TFrmAgenda agendaDeB;
    EXPECT_TRUE(agendaDeB.Eventos().isEmpty());  // B sees only B's entries
    Gravador().Limpa();
    // A copy of A's entry with its ID, so the save is an attempt to change that row and not to add
    // one.
    TEventoAgenda alterado = e;
    alterado.CAPTION = QStringLiteral("Alterada por B");
    EXPECT_FALSE(agendaDeB.GravaEvento(alterado));
    EXPECT_FALSE(agendaDeB.ExcluiEvento(e));
    // Each refusal gives exactly one message, 62 for changing and 63 for excluding, in the order
    // of the calls.
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens[0].numero, 62);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Esta mensagem foi criada por outro usuário.\r\nVocê não pode modificá-la."));
    EXPECT_EQ(Gravador().mensagens[1].numero, 63);
    EXPECT_EQ(Gravador().mensagens[1].texto,
              QStringLiteral("Esta mensagem foi criada por outro usuário.\r\nVocê não pode excluí-la."));
    EXPECT_EQ(Escalar("SELECT CAPTION FROM AGENDA_CX WHERE ID = " + QString::number(e.ID)).toString(),
              QStringLiteral("Reunião"));

    // The owner is logged again before A's form is used, and the same two operations now succeed.
    TUsuarioLogado::UCIdUser = 5;
    TEventoAgenda meu = e;
    meu.CAPTION = QStringLiteral("Reunião adiada");
    EXPECT_TRUE(agendaDeA.GravaEvento(meu));
    EXPECT_EQ(Escalar("SELECT CAPTION FROM AGENDA_CX WHERE ID = " + QString::number(e.ID)).toString(),
              QStringLiteral("Reunião adiada"));
    EXPECT_TRUE(agendaDeA.ExcluiEvento(meu));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM AGENDA_CX").toInt(), 0);
    EXPECT_TRUE(agendaDeA.Eventos().isEmpty());
}

TEST_F(TAgenda, UmaGravacaoQueFalhaDeixaAEntradaComoEstava)
{
    TFrmAgenda agenda;
    TEventoAgenda e = Evento(QStringLiteral("Audiência"));
    ASSERT_TRUE(agenda.GravaEvento(e));
    // The view has to show the entry's day, or the entry would have no rectangle to look for.
    agenda.SchdlrAgenda->DefineData(QDate(2026, 12, 14));
    // Through the editor: select the entry, clear the subject, save.
    const QRect r = agenda.SchdlrAgenda->RetanguloEvento(agenda.Eventos()[0]);
    // Stops here on a null rectangle, whose centre would say nothing about the hit test below.
    ASSERT_FALSE(r.isNull());
    EXPECT_EQ(agenda.SchdlrAgenda->EventoEm(r.center()), e.ID);
    // Stands in for the mouse click: it loads the entry into the editor.
    emit agenda.SchdlrAgenda->EventoClicado(e.ID);
    EXPECT_EQ(agenda.findChild<QLineEdit*>("EdtAssunto")->text(), QStringLiteral("Audiência"));
    // Only spaces, which count as an empty subject once trimmed.
    agenda.findChild<QLineEdit*>("EdtAssunto")->setText(QStringLiteral("   "));
    // Cleared so that the message found below can only come from the save.
    Gravador().Limpa();
    agenda.findChild<QPushButton*>("BtnGravar")->click();
    EXPECT_FALSE(Gravador().mensagens.isEmpty());  // the required subject
    // The rejected text stays neither in the list nor in the editor: both show the stored subject
    // again.
    EXPECT_EQ(agenda.Eventos()[0].CAPTION, QStringLiteral("Audiência"));
    EXPECT_EQ(agenda.findChild<QLineEdit*>("EdtAssunto")->text(), QStringLiteral("Audiência"));
    EXPECT_EQ(Escalar("SELECT CAPTION FROM AGENDA_CX").toString(), QStringLiteral("Audiência"));
}

TEST_F(TAgenda, OLembreteVenceUmaVezNoSeuMomento)
{
    TFrmAgenda agenda;
    TEventoAgenda e = Evento(QStringLiteral("Ligar para o juiz"));
    e.REMINDERMINUTESBEFORESTART = 15;
    ASSERT_TRUE(agenda.GravaEvento(e));
    // The start at 9:00 less 15 minutes makes the reminder due at 8:45, that minute included.
    // Asking at 8:45 also uses it up, so 8:50 returns nothing; the three calls depend on this
    // order.
    EXPECT_TRUE(agenda.LembretesVencidos(TDateTime::DeDataEHora(QDate(2026, 12, 14), QTime(8, 44))).isEmpty());
    EXPECT_EQ(agenda.LembretesVencidos(TDateTime::DeDataEHora(QDate(2026, 12, 14), QTime(8, 45))).size(), 1);
    EXPECT_TRUE(agenda.LembretesVencidos(TDateTime::DeDataEHora(QDate(2026, 12, 14), QTime(8, 50))).isEmpty());
}

TEST_F(TAgenda, AsVisoesDeDiaESemana)
{
    TFrmAgenda agenda;
    agenda.SchdlrAgenda->DefineData(QDate(2026, 12, 16));  // a Wednesday
    agenda.findChild<QPushButton*>("BtnSemanalGrid")->click();
    EXPECT_EQ(agenda.SchdlrAgenda->NumeroDias(), 7);
    // The week begins on Monday, so Wednesday the 16th gives the 14th.
    EXPECT_EQ(agenda.SchdlrAgenda->PrimeiroDia(), QDate(2026, 12, 14));
    agenda.findChild<QPushButton*>("BtnSemanalDetalhado")->click();
    EXPECT_EQ(agenda.SchdlrAgenda->Modo(), TVisaoAgenda::Dia);
    // Going back to the day view returns to the date chosen, the 16th, and not to the first day of
    // the week.
    EXPECT_EQ(agenda.SchdlrAgenda->PrimeiroDia(), QDate(2026, 12, 16));
}

}  // namespace
