/*
 * Exercises the internal messages between users on a real database: sending, the receipt stamp,
 * the read mark, deleting on one side, and the mailbox and compose windows. The fixture writes
 * four users and one profile; a test becomes one of them with Como, sends through Msg() and looks
 * at the rows directly or at the list of a TMsgsForm. The results depend on the current user and,
 * for dates, on the program clock, so both are set before the call that uses them. Answers to
 * questions are queued in the recorder beforehand, because the calls ask while they run.
 */
#include "tests/users/control/ControleUsuarioBanco.h"

#include "core/data/Firebird.h"
#include "core/data/RelogioPrograma.h"
#include "users/messages/MsgsForm.h"
#include "users/messages/UCApplicationMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

class MensagensTest : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        Usuario(1, "MARIA SILVA", "MARIA");
        Usuario(2, "JOSÉ D'ÁVILA", "JOSE");
        Usuario(3, "ANA LIMA", "ANA");
        Usuario(4, "PEDRO ROCHA", "PEDRO");
        Usuario(50, "ESCREVENTES", "ESCREVENTES", "P");
        // Loaded needs the user control in place, and the tests rely on it having run so that
        // CheckMessages stamps at once.
        Msg().Loaded();
    }
    void TearDown() override
    {
        // The clock's offset is shared by the whole process; left in place, it would move the
        // dates of the tests that follow.
        RelogioPrograma::DefineDiferencaMs(0);
        TControleUsuarioBanco::TearDown();
    }
    TUCApplicationMessage& Msg() const { return *m_Form->UCApplicationMessageDUXOR(); }
    // Changes only the current user's id, without a login; the rest of the current user stays as
    // it was.
    void Como(int p_Id) const { UC().CurrentUser().UserID = p_Id; }
    // The column name is put into the SQL as it is, so it must be a real column of the table. A
    // null comes back as an empty text, which the receipt checks rely on.
    QString Coluna(int p_IdMsg, const char* p_Coluna) const
    {
        return Escalar(QStringLiteral("SELECT %1 FROM UC_MENSAGENS WHERE UCIDMSG = %2")
                           .arg(QString::fromLatin1(p_Coluna))
                           .arg(p_IdMsg))
            .toString();
    }
    // Stands for the last message sent only while numbers grow with each send, so it is read right
    // after sending.
    int Ultima() const { return Conta("SELECT MAX(UCIDMSG) FROM UC_MENSAGENS"); }
    static QStringList Assuntos(TMsgsForm& p_Form)
    {
        auto* lista = p_Form.findChild<QTreeWidget*>("ListView1");
        QStringList assuntos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            assuntos << lista->topLevelItem(i)->text(1);
        return assuntos;
    }
};

TEST_F(MensagensTest, AMessageIsSentStampedOnReceiptAndDeletedOnOneSideOnly)
{
    Como(1);
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(Msg().SendAppMessage(2, "Certidão d'óbito", "Favor conferir; o livro 'C' está na mesa."));
    const int id = Ultima();
    EXPECT_EQ(Coluna(id, "UCIDUSER_FROM"), "1");
    EXPECT_EQ(Coluna(id, "UCIDUSER_TO"), "2");
    EXPECT_EQ(Coluna(id, "UCASSUNTO"), "Certidão d'óbito");
    EXPECT_EQ(Coluna(id, "UCMENSAGEM"), "Favor conferir; o livro 'C' está na mesa.");
    // Joined in the order sender, recipient, read: active on both sides and not yet read. The
    // check after the deletion joins the recipient first, so its "IA" means inactive for the
    // recipient and active for the sender.
    EXPECT_EQ(Coluna(id, "UCSTATUS_FROM") + Coluna(id, "UCSTATUS_TO") + Coluna(id, "UCSTATUS_LIDA"), "AAN");
    const QDateTime envio = Escalar(QStringLiteral("SELECT UCDATAENVIO FROM UC_MENSAGENS")).toDateTime();
    EXPECT_GE(envio, antes);
    EXPECT_LE(envio, QDateTime::currentDateTime().addSecs(2));
    EXPECT_TRUE(Coluna(id, "UCDATARECEBIDO").isEmpty());

    // The sender's own check does not stamp; the recipient's does.
    Msg().CheckMessages();
    EXPECT_TRUE(Coluna(id, "UCDATARECEBIDO").isEmpty());
    Como(2);
    Msg().CheckMessages();
    EXPECT_LE(qAbs(Escalar(QStringLiteral("SELECT UCDATARECEBIDO FROM UC_MENSAGENS")).toDateTime().secsTo(
                  QDateTime::currentDateTime())),
              5);

    // No keeps the row as it is; Yes marks only the recipient's side.
    Gravador().Responde(RESP_NAO);
    EXPECT_FALSE(Msg().DeleteAppMessage(id, "TO"));
    EXPECT_EQ(Coluna(id, "UCSTATUS_TO"), "A");
    // A text that is not a plain side is refused before anything is asked, so the recorder still
    // holds just the question of the call above.
    EXPECT_FALSE(Msg().DeleteAppMessage(id, "TO = 'I', UCSTATUS_FROM"));
    EXPECT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, UC().UserSettings().AppMessages.MsgsForm_PromptDelete);
    Gravador().Responde(RESP_SIM);
    EXPECT_TRUE(Msg().DeleteAppMessage(id, "TO"));
    EXPECT_EQ(Coluna(id, "UCSTATUS_TO") + Coluna(id, "UCSTATUS_FROM"), "IA");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_MENSAGENS"), 1);

    // For user 2 the message has moved from the inbox, which a new form shows first, to the
    // deleted box. For user 1 it is still among the sent ones and not among the deleted, as that
    // side's status is untouched.
    TMsgsForm caixa(Msg());
    caixa.CarregaDados();
    EXPECT_TRUE(Assuntos(caixa).isEmpty());
    caixa.MostraCaixa("Excluidos");
    EXPECT_EQ(Assuntos(caixa), QStringList({"Certidão d'óbito"}));
    Como(1);
    TMsgsForm doRemetente(Msg());
    doRemetente.CarregaDados();
    doRemetente.MostraCaixa("Enviados");
    EXPECT_EQ(Assuntos(doRemetente), QStringList({"Certidão d'óbito"}));
    EXPECT_EQ(doRemetente.findChild<QTreeWidget*>("ListView1")->topLevelItem(0)->text(0), "JOSÉ D'ÁVILA");
    doRemetente.MostraCaixa("Excluidos");
    EXPECT_TRUE(Assuntos(doRemetente).isEmpty());
}

TEST_F(MensagensTest, TodosSendsOneMessagePerOtherUserWithConsecutiveNumbers)
{
    // Only the fixture's users: the seeded administrator leaves.
    Sql("DELETE FROM UC_USUARIOS WHERE UCIDUSER NOT IN (1, 2, 3, 4, 50)");
    Como(1);
    TMsgsForm caixa(Msg());
    caixa.CarregaDados();
    TEnvMsgForm env(Msg(), *caixa.DSUsuarios());
    // Five rows are left in the table, but the sender and the profile are not offered: 5 - 2 = 3.
    EXPECT_EQ(env.CbUsuarios->count(), 3);
    env.RbTodos->setChecked(true);
    env.EdtAssunto->setText("Reunião");
    // The text is cut to the 255 characters checked below; the other 45 are dropped without
    // stopping the send.
    env.MemoMensagem->setPlainText(QString(300, QChar('x')));
    env.findChild<QPushButton*>("BtEnviar")->click();
    // A new connection sees only committed rows, so the three messages must really be stored.
    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "SELECT UCIDMSG, UCIDUSER_TO, CHAR_LENGTH(UCMENSAGEM) FROM UC_MENSAGENS ORDER BY UCIDMSG");
    cmd.Abre();
    QList<int> numeros, para;
    while (cmd.Proximo()) {
        numeros << cmd.Valor(0).toInt();
        para << cmd.Valor(1).toInt();
        EXPECT_EQ(cmd.Valor(2).toInt(), 255);
    }
    ASSERT_EQ(numeros.size(), 3);
    EXPECT_EQ(numeros[1], numeros[0] + 1);
    EXPECT_EQ(numeros[2], numeros[1] + 1);
    // In the list's order: by name.
    EXPECT_EQ(para, QList<int>({3, 2, 4}));
}

TEST_F(MensagensTest, TheInboxListsNewestFirstAcrossAYearEnd)
{
    Como(1);
    RelogioPrograma::AjustaPara(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58)));
    Msg().SendAppMessage(2, "DEZEMBRO", "a");
    RelogioPrograma::AjustaPara(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 5)));
    Msg().SendAppMessage(2, "JANEIRO", "b");
    // Sent last but dated first, so an order by number would fail. So would a descending order by
    // the shown text: 31/12/2025, 01/02/2025, 01/01/2026 puts JANEIRO last instead of first.
    RelogioPrograma::AjustaPara(QDateTime(QDate(2025, 2, 1), QTime(8, 0, 0)));
    Msg().SendAppMessage(2, "FEVEREIRO", "c");
    Como(2);
    TMsgsForm caixa(Msg());
    caixa.CarregaDados();
    EXPECT_EQ(Assuntos(caixa), QStringList({"JANEIRO", "DEZEMBRO", "FEVEREIRO"}));
    auto* lista = caixa.findChild<QTreeWidget*>("ListView1");
    EXPECT_EQ(lista->topLevelItem(0)->text(2), "01/01/2026 00:00:05");
    // Sorting by a header: ascending first, then toggled; the date by its time, the text without case.
    caixa.OrdenaPor(2);
    EXPECT_EQ(Assuntos(caixa), QStringList({"FEVEREIRO", "DEZEMBRO", "JANEIRO"}));
    caixa.OrdenaPor(2);
    EXPECT_EQ(Assuntos(caixa), QStringList({"JANEIRO", "DEZEMBRO", "FEVEREIRO"}));
    Msg().SendAppMessage(2, "abril", "d");
    caixa.MostraCaixa("Entrada");
    caixa.OrdenaPor(1);
    // Compared by character code, the small a (97) would fall after J (74) and put "abril" last.
    EXPECT_EQ(Assuntos(caixa), QStringList({"abril", "DEZEMBRO", "FEVEREIRO", "JANEIRO"}));
}

TEST_F(MensagensTest, SelectingAnUnreadMessageMarksItReadAndThePopUpUndoesIt)
{
    Como(1);
    RelogioPrograma::AjustaPara(QDateTime(QDate(2026, 5, 1), QTime(9, 0, 0)));
    Msg().SendAppMessage(2, "PRIMEIRA", "texto 1");
    const int primeira = Ultima();
    RelogioPrograma::AjustaPara(QDateTime(QDate(2026, 5, 1), QTime(9, 5, 0)));
    Msg().SendAppMessage(2, "SEGUNDA", "texto 2");
    const int segunda = Ultima();
    Como(2);
    TMsgsForm caixa(Msg());
    caixa.CarregaDados();
    auto* lista = caixa.findChild<QTreeWidget*>("ListView1");
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    // The newest is selected on opening, and so marked read.
    EXPECT_EQ(lista->topLevelItem(0)->text(1), "SEGUNDA");
    EXPECT_EQ(lista->topLevelItem(0)->text(4), "Lida");
    EXPECT_EQ(Coluna(segunda, "UCSTATUS_LIDA"), "S");
    EXPECT_EQ(lista->topLevelItem(1)->text(4), "Não lida");
    EXPECT_TRUE(lista->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(Coluna(primeira, "UCSTATUS_LIDA"), "N");
    EXPECT_EQ(caixa.findChild<QPlainTextEdit*>("MemoMsg")->toPlainText(), "texto 2");
    EXPECT_TRUE(caixa.Timer().isActive());

    // Turns both the row and the list back to unread; the timer's action is then called directly,
    // so the test does not wait for it.
    caixa.MarcaNaoLida();
    EXPECT_EQ(Coluna(segunda, "UCSTATUS_LIDA"), "N");
    EXPECT_EQ(lista->topLevelItem(0)->text(4), "Não lida");
    // The timer's action reads the item last marked on selection again.
    caixa.MarcaLidaPendente();
    EXPECT_EQ(Coluna(segunda, "UCSTATUS_LIDA"), "S");
    EXPECT_FALSE(caixa.Timer().isActive());

    // Several selected: no reply, no forward.
    lista->topLevelItem(0)->setSelected(true);
    lista->topLevelItem(1)->setSelected(true);
    EXPECT_FALSE(caixa.findChild<QPushButton*>("BtResponder")->isEnabled());
    EXPECT_FALSE(caixa.findChild<QPushButton*>("BtEncaminhar")->isEnabled());

    // Deleting both, answering No to the first: it stays, in the list and in the database.
    Gravador().Responde(RESP_NAO);
    Gravador().Responde(RESP_SIM);
    caixa.Excluir();
    EXPECT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_MENSAGENS WHERE UCSTATUS_TO = 'I'"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_MENSAGENS"), 2);
}

TEST_F(MensagensTest, AReplyAddressesTheSenderAndQuotesTheMessage)
{
    Como(3);
    RelogioPrograma::AjustaPara(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    // The subject has 49 characters; with "Re: " it makes 53 and is cut to 50, ending in "serven".
    // The blanks around the text are trimmed in the quote.
    Msg().SendAppMessage(2, QString("Protocolo número 12345 do livro A-12 da serventia"), "  Segue o protocolo.  ");
    Como(2);
    TMsgsForm caixa(Msg());
    caixa.CarregaDados();
    QString titulo, assunto, texto;
    bool travado = false;
    int destino = 0;
    // Responder opens a modal window and does not return until it closes, so the inspection is
    // queued first and runs inside that window's event loop. It copies the values out for the
    // checks below, and reject is what lets Responder return.
    QTimer::singleShot(0, [&] {
        auto* env = qobject_cast<TEnvMsgForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(env);
        titulo = env->windowTitle();
        assunto = env->EdtAssunto->text();
        texto = env->MemoMensagem->toPlainText();
        travado = !env->CbUsuarios->isEnabled() && !env->RbTodos->isEnabled();
        destino = env->CbUsuarios->currentData().toInt();
        env->reject();
    });
    caixa.Responder();
    EXPECT_EQ(titulo, "Responder mensagem");
    EXPECT_EQ(assunto, QString("Re: Protocolo número 12345 do livro A-12 da serventia").left(50));
    EXPECT_EQ(texto, "\n\n-----------------------------------------------\nDe: ANA LIMA\nEnviado em: 04/03/2026 "
                     "10:20:30\nPara: JOSÉ D'ÁVILA\n\nSegue o protocolo.");
    EXPECT_TRUE(travado);
    EXPECT_EQ(destino, 3);
}

TEST_F(MensagensTest, TheComponentNeedsItsUserControlAndChecksOnlyOnceLoaded)
{
    TUCApplicationMessage solto;
    try {
        solto.Loaded();
        FAIL() << "loaded without a user control";
    } catch (const EUserControl& e) {
        EXPECT_EQ(e.Mensagem(), "Component UserControl not defined!");
    }
    EXPECT_TRUE(UC().LoginMonitorList().contains(&Msg()));

    // This component gets its user control and table by hand, with no call to Loaded, so
    // CheckMessages leaves the receipt empty at first.
    TUCApplicationMessage novo;
    novo.UserControl = &UC();
    novo.TableMessages = "UC_MENSAGENS";
    Como(1);
    novo.SendAppMessage(2, "A", "B");
    Como(2);
    novo.CheckMessages();
    EXPECT_TRUE(Coluna(Ultima(), "UCDATARECEBIDO").isEmpty());
    // Its one pass runs from the event loop, as user 2 is logged.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Coluna(Ultima(), "UCDATARECEBIDO").isEmpty());
}

}  // namespace
