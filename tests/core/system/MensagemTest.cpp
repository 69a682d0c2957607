/*
 * Checks the message functions from two sides. The plain tests look at pure mappings (texts by
 * number, flags to icon, buttons and default answer) and at the request that ExibeMensagem hands
 * to the recording presenter. The tests of the MensagemComFormulario fixture put the standard
 * presenter in place, so real modal windows open, and a timer clicks their buttons while the call
 * waits. The presenter in force is global state, which is why the fixture puts the recorder back
 * at its end.
 */
#include "core/widgets/FrmMensagem.h"
#include "core/system/Mensagem.h"

#include "tests/support/ApresentadorGravador.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Texts exist for 114 to 118; the neighbours 113 and 119 and the number 0 give an empty text,
// which marks both ends of the range.
TEST(Mensagem, FixedTextsOfNumberedMessages)
{
    const QList<std::pair<int, QString>> casos = {
        {114, "\r\nData inicial não informada ou não é uma data válida."},
        {115, "\r\nData final não informada ou não é uma data válida."},
        {116, "\r\nData inicial é maior que a data atual."},
        {117, "\r\nData final é maior que a data atual."},
        {118, "\r\nData inicial é maior que a data final."},
        {0, ""},
        {113, ""},
        {119, ""},
    };
    for (const auto& [numero, texto] : casos)
        EXPECT_EQ(MensagemPorCodigo(numero), texto) << numero;
}

TEST(Mensagem, FlagsSplitIntoIconAndButtonsAndTheDefaultAnswer)
{
    struct Caso {
        int flags, padrao, icone, codigo, resposta;
    };
    // Flags are the sum of an icon and a button set: 36 is 32 + 4, the question icon with Yes and
    // No. The second column picks the default button, 256 for the second and 512 for the third. A
    // choice beyond the set still gives a button it has: 48 with 256 stays at OK, and 68 with 512
    // ends at No. With no icon, as in 5 and 3, the error icon is taken.
    const QList<Caso> casos = {
        {16, 0, MSG_ERRO, 0, RESP_OK},
        {48, 256, MSG_AVISO, 0, RESP_OK},
        {64, 0, MSG_INFORMACAO, 0, RESP_OK},
        {65, 0, MSG_INFORMACAO, 1, RESP_OK},
        {65, 256, MSG_INFORMACAO, 1, RESP_CANCELAR},
        {36, 0, MSG_PERGUNTA, 4, RESP_SIM},
        {36, 256, MSG_PERGUNTA, 4, RESP_NAO},
        {68, 512, MSG_INFORMACAO, 4, RESP_NAO},
        {35, 256, MSG_PERGUNTA, 3, RESP_NAO},
        {35, 512, MSG_PERGUNTA, 3, RESP_CANCELAR},
        {5, 0, MSG_ERRO, 5, RESP_REPETIR},
        {3, 0, MSG_ERRO, 3, RESP_SIM},
        {100, 0, MSG_INFORMACAO, 36, RESP_OK},  // the icon is taken once
    };
    for (const Caso& c : casos) {
        // Both start at -1, which no case expects, so a value left unset by DecompoeFlags shows up
        // as a difference.
        int icone = -1, codigo = -1;
        DecompoeFlags(c.flags, icone, codigo);
        EXPECT_EQ(icone, c.icone) << c.flags;
        EXPECT_EQ(codigo, c.codigo) << c.flags;
        TPedidoMensagem p;
        p.flags = c.flags;
        p.botaoPadrao = c.padrao;
        EXPECT_EQ(RespostaPadrao(p), c.resposta) << c.flags << " " << c.padrao;
    }
}

TEST(Mensagem, ArgumentsReachThePresenterInOrder)
{
    auto& g = TApresentadorGravador::Global();
    g.Limpa();
    // Sets the answer that the recorder gives, and ExibeMensagem has to pass it on unchanged.
    g.Responde(RESP_NAO);
    EXPECT_EQ(ExibeMensagem(118, "Texto", 36, "Confirmo", "/tmp/a.txt", 0, {"Um", "Dois"}, 256, false), RESP_NAO);
    ASSERT_EQ(g.mensagens.size(), 1);
    const TPedidoMensagem& p = g.mensagens[0];
    EXPECT_EQ(p.numero, 118);
    EXPECT_EQ(p.texto, "Texto");
    EXPECT_EQ(p.flags, 36);
    EXPECT_EQ(p.legendaConfirmacao, "Confirmo");
    EXPECT_EQ(p.caminhoArquivo, "/tmp/a.txt");
    EXPECT_EQ(p.legendas, QStringList({"Um", "Dois"}));
    EXPECT_EQ(p.botaoPadrao, 256);
    EXPECT_FALSE(p.cursorNormal);
}

TEST(Mensagem, DefaultButtonGivenInTheFlagsKeepsTheQuestionAndItsButtons)
{
    auto& g = TApresentadorGravador::Global();
    g.Limpa();
    g.Responde(RESP_SIM);
    // The default button comes inside the flags here. It has to end up in botaoPadrao and leave
    // only icon and buttons behind, otherwise the button code would no longer be read as Yes and
    // No.
    ExibeMensagem(0, "Excluir?", MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2);
    ASSERT_EQ(g.mensagens.size(), 1);
    int icone = 0, botoes = 0;
    DecompoeFlags(g.mensagens[0].flags, icone, botoes);
    EXPECT_EQ(icone, MSG_PERGUNTA);
    EXPECT_EQ(botoes, MSG_SIM_NAO);
    EXPECT_EQ(g.mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_2);
    // The default answer follows from the request alone and is No, although the recorder was told
    // to answer Yes.
    EXPECT_EQ(RespostaPadrao(g.mensagens[0]), RESP_NAO);

    // Given in both places, the explicit argument holds.
    g.Limpa();
    ExibeMensagem(0, "Salvar?", MSG_PERGUNTA | MSG_SIM_NAO_CANCELAR | MSG_BOTAO_PADRAO_2, {}, {}, 0, {},
                  MSG_BOTAO_PADRAO_3);
    ASSERT_EQ(g.mensagens.size(), 1);
    // The default-button bits leave the flags even when the explicit argument is the one that
    // counts.
    EXPECT_EQ(g.mensagens[0].flags, MSG_PERGUNTA | MSG_SIM_NAO_CANCELAR);
    EXPECT_EQ(g.mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_3);
}

// Runs the standard presenter (the message form in a widgets application)
// while the block runs, and puts the recorder back afterwards.
class MensagemComFormulario : public ::testing::Test {
protected:
    // A null presenter brings back the standard one, which the first test of this fixture shows to
    // be the message form.
    void SetUp() override { DefineApresentadorMensagem(nullptr); }
    void TearDown() override
    {
        // The timer stops first, as the step it calls may hold references to locals of the test
        // body, and these are gone by now.
        m_Timer.stop();
        TApresentadorGravador::Global().Instala();
    }
    // Every few milliseconds hands the modal window to the step.
    void Conduz(std::function<bool(QWidget*)> p_Passo)
    {
        // A modal message blocks its caller but runs an event loop of its own, and that loop
        // serves this timer. Conduz therefore has to be called before the message opens. The
        // step's result is not used: ticks go on until TearDown, and a tick that finds no modal
        // window does nothing.
        QObject::connect(&m_Timer, &QTimer::timeout, [p_Passo] {
            if (QWidget* w = QApplication::activeModalWidget())
                p_Passo(w);
        });
        m_Timer.start(10);
    }
    QTimer m_Timer;
};

TEST_F(MensagemComFormulario, WidgetsApplicationUsesTheMessageForm)
{
    EXPECT_EQ(ApresentadorMensagem(), ApresentadorFormularioMensagem());
    TApresentadorGravador::Global().Instala();
    EXPECT_EQ(ApresentadorMensagem(), &TApresentadorGravador::Global());
}

TEST_F(MensagemComFormulario, ExibeMensagemShowsTheFormAndAnswersTheButton)
{
    QString legendas;
    Conduz([&](QWidget* w) {
        auto* f = qobject_cast<TFrmMensagem*>(w);
        if (!f)
            return false;
        // Flags 36 put Yes on BtnOpcao2 and No on BtnOpcao3, so the click below must come back as
        // RESP_NAO. The "&" in the captions marks the shortcut letter.
        legendas = f->BtnOpcao2->text() + "/" + f->BtnOpcao3->text();
        f->BtnOpcao3->click();
        return true;
    });
    EXPECT_EQ(ExibeMensagem(0, "Excluir o registro?", 36, QString(), QString(), 0, {}, 256), RESP_NAO);
    EXPECT_EQ(legendas, "&Sim/&Não");
}

TEST_F(MensagemComFormulario, CursorIsLeftAsArrowOrGivenBack)
{
    Conduz([](QWidget* w) {
        auto* f = qobject_cast<TFrmMensagem*>(w);
        if (f)
            f->BtnOpcao3->click();
        return f != nullptr;
    });
    // Qt keeps override cursors on a stack. With false as the last argument the wait cursor is
    // back after the message; with true the arrow stays. One restore then empties the stack, so
    // the message has changed the top entry and not pushed another.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ExibeMensagem(0, "a", 64, QString(), QString(), 0, {}, 0, false);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ExibeMensagem(0, "b", 64, QString(), QString(), 0, {}, 0, true);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MensagemComFormulario, SystemBoxIsAMessageBoxWithCaptionAndIcon)
{
    QString visto;
    Conduz([&](QWidget* w) {
        auto* m = qobject_cast<QMessageBox*>(w);
        if (!m)
            return false;
        // The icon is compared as the number of the QMessageBox value, so that caption, text and
        // icon fit in one string.
        visto = m->windowTitle() + "|" + m->text() + "|" + QString::number(m->icon());
        m->accept();
        return true;
    });
    CaixaMensagemSistema("Arquivo de conexão não localizado.", "DUXOR", MSG_ERRO);
    EXPECT_EQ(visto, "DUXOR|Arquivo de conexão não localizado.|" + QString::number(QMessageBox::Critical));
}

TEST_F(MensagemComFormulario, AMessageFromAnotherThreadIsShownByTheMainThread)
{
    QThread* formThread = nullptr;
    Conduz([&](QWidget* w) {
        auto* f = qobject_cast<TFrmMensagem*>(w);
        if (!f)
            return false;
        formThread = f->thread();
        f->BtnOpcao2->click();
        return true;
    });
    int resposta = 0;
    // Flags 5 offer Retry and Cancel, with Retry on BtnOpcao2. The call runs in the worker and
    // waits there for the answer.
    QThread* t = QThread::create([&] { resposta = ExibeMensagem(0, "Repetir?", 5); });
    QEventLoop laco;
    // Connected before the start, so that the end of the thread cannot be missed.
    QObject::connect(t, &QThread::finished, &laco, &QEventLoop::quit);
    t->start();
    // The main thread has to keep handling events here, as it is the one that shows the form.
    // Waiting for the thread directly would leave both waiting for each other.
    laco.exec();
    // The finished signal comes just before the thread has really ended, and a QThread must not be
    // deleted while running. The answer is also read only after this wait.
    t->wait();
    delete t;
    EXPECT_EQ(resposta, RESP_REPETIR);
    EXPECT_EQ(formThread, qApp->thread());
}

}  // namespace
