/*
 * Drives a message dialog from outside, through child widgets found by object name, and checks its
 * captions, answer values, refusal to close, height and side buttons. A test fills a request with
 * Pedido, TForm prepares and shows the form without blocking, and the test then sends events and
 * reads Resposta, which stays at -1 until something answers. Boxes the form raises are read from
 * the global TApresentadorGravador, and addresses it opens from a TAbridorGravador that must exist
 * before the click. The default help site and the support sender are set by global functions, so
 * the tests that change them clear them again at the end.
 */
#include "core/widgets/FrmMensagem.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// Takes the addresses the form asks the desktop to open, so no browser or
// file manager starts.
class TAbridorGravador : public QObject {
    Q_OBJECT
public:
    // Qt finds the handler by slot name at run time, so the string "Abre" must match the slot
    // below; a rename would not be caught by the compiler.
    TAbridorGravador()
    {
        for (const char* s : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Abre");
    }
    // Gives the three schemes back to the desktop's own handling, so the recording lasts no longer
    // than the object.
    ~TAbridorGravador() override
    {
        for (const char* s : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    // Grows in the order of opening and is not emptied here: a test that opens several addresses
    // either clears it or expects the running total.
    QList<QUrl> enderecos;
public slots:
    void Abre(const QUrl& u) { enderecos.append(u); }
};

namespace {

// The flags add an image code and a button code: 36 is 32 (question) + 4 (Sim and Não). Fields not
// set here, such as numero, intervaloMs and legendaConfirmacao, keep the defaults of
// TPedidoMensagem.
TPedidoMensagem Pedido(int flags, int padrao = 0, const QStringList& legendas = {}, const QString& texto = "Texto")
{
    TPedidoMensagem p;
    p.texto = texto;
    p.flags = flags;
    p.botaoPadrao = padrao;
    p.legendas = legendas;
    return p;
}

// Owns one form for the length of a scope. Prepara runs before show, and show returns at once, so
// the test itself delivers the events that a modal call would wait for.
struct TForm {
    explicit TForm(const TPedidoMensagem& p)
    {
        f = std::make_unique<TFrmMensagem>();
        f->Prepara(p);
        f->show();
    }
    // Gives null when no child has that name, so a renamed button shows up as a null pointer in
    // the tests.
    QPushButton* Botao(const QString& nome) const { return f->findChild<QPushButton*>(nome); }
    std::unique_ptr<TFrmMensagem> f;
};

// Runs the event loop until the condition holds or ms have passed. It does not report a timeout,
// so callers check the state again afterwards. A condition that is always false turns it into a
// plain wait that still lets timers fire.
void EsperaAte(const std::function<bool()>& condicao, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// sendEvent returns after the handlers have run, so the event can live on the stack and the result
// can be checked on the next line.
void Tecla(QObject* alvo, int tecla)
{
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &e);
}

class FrmMensagem : public ::testing::Test {
protected:
    // The recorder outlives each test; boxes left by an earlier one would upset the checks on the
    // size of caixas.
    void SetUp() override { TApresentadorGravador::Global().Limpa(); }
};

// Each row is checked in two stages: one form for the looks, then a new form for each visible
// button, because a click closes the form it belongs to.
TEST_F(FrmMensagem, ButtonSetsCaptionsAnswersAndDefault)
{
    struct Caso {
        // padrao 0, 256 and 512 choose the first, second and third visible button. A choice past
        // the end falls on the last one: 512 with two buttons gives BtnOpcao3, and 256 with a lone
        // OK still gives that OK. The value 1 chooses none.
        int flags, padrao;
        // Own captions are taken only in the rows that give exactly two of them with button code 1
        // or 4, and they gain a leading "&". One caption for two buttons, three for three, or two
        // with code 5 leave the standard captions.
        QStringList legendas;
        int imagem;                // 0 error, 1 question, 2 warning, 3 information
        QList<QString> legendasEsperadas;  // BtnOpcao1..3, empty: hidden
        // One value per button, in the order BtnOpcao1 to BtnOpcao3; 0 marks a hidden button,
        // which the click loop skips.
        QList<int> respostas;
        QString padraoEsperado;    // the default button, empty: none
    };
    // Buttons fill from the right, so a lone OK is BtnOpcao3 and a pair is BtnOpcao2 and
    // BtnOpcao3. Reading one row: 53 is 48 + 5, the warning image with Repetir and Cancelar, and
    // 256 moves the default to the second of them, BtnOpcao3.
    const QList<Caso> casos = {
        {64, 0, {}, 3, {"", "", "&Ok"}, {0, 0, 1}, "BtnOpcao3"},
        {16, 256, {}, 0, {"", "", "&Ok"}, {0, 0, 1}, "BtnOpcao3"},
        {48, 0, {"A", "B"}, 2, {"", "", "&Ok"}, {0, 0, 1}, "BtnOpcao3"},
        {65, 0, {}, 3, {"", "&Ok", "&Cancelar"}, {0, 1, 2}, "BtnOpcao2"},
        {65, 256, {}, 3, {"", "&Ok", "&Cancelar"}, {0, 1, 2}, "BtnOpcao3"},
        {65, 0, {"Gravar", "Descartar"}, 3, {"", "&Gravar", "&Descartar"}, {0, 1, 2}, "BtnOpcao2"},
        {65, 0, {"Só uma"}, 3, {"", "&Ok", "&Cancelar"}, {0, 1, 2}, "BtnOpcao2"},
        {35, 0, {"X", "Y", "Z"}, 1, {"&Sim", "&Não", "&Cancelar"}, {6, 7, 2}, "BtnOpcao1"},
        {35, 256, {}, 1, {"&Sim", "&Não", "&Cancelar"}, {6, 7, 2}, "BtnOpcao2"},
        {35, 512, {}, 1, {"&Sim", "&Não", "&Cancelar"}, {6, 7, 2}, "BtnOpcao3"},
        {35, 1, {}, 1, {"&Sim", "&Não", "&Cancelar"}, {6, 7, 2}, ""},
        {36, 0, {}, 1, {"", "&Sim", "&Não"}, {0, 6, 7}, "BtnOpcao2"},
        {36, 256, {}, 1, {"", "&Sim", "&Não"}, {0, 6, 7}, "BtnOpcao3"},
        {68, 512, {"Incluir", "Pular"}, 3, {"", "&Incluir", "&Pular"}, {0, 6, 7}, "BtnOpcao3"},
        {5, 0, {"A", "B"}, 0, {"", "&Repetir", "&Cancelar"}, {0, 4, 2}, "BtnOpcao2"},
        {53, 256, {}, 2, {"", "&Repetir", "&Cancelar"}, {0, 4, 2}, "BtnOpcao3"},
        // Codes without buttons of their own would leave a dialog that never
        // closes: they show the lone OK.
        {50, 0, {}, 2, {"", "", "&Ok"}, {0, 0, 1}, "BtnOpcao3"},
        {16 + 15, 0, {}, 0, {"", "", "&Ok"}, {0, 0, 1}, "BtnOpcao3"},
        {100, 0, {}, 3, {"", "", "&Ok"}, {0, 0, 1}, "BtnOpcao3"},
    };
    for (const Caso& c : casos) {
        // Names the row in each failure message, since all the rows share the same checks.
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " padrao " << c.padrao);
        TForm t(Pedido(c.flags, c.padrao, c.legendas));
        EXPECT_EQ(t.f->findChild<QLabel*>("ImgMensagem")->property("IndiceImagem").toInt(), c.imagem);
        QString padrao;
        for (int i = 0; i < 3; ++i) {
            QPushButton* b = t.Botao(QStringLiteral("BtnOpcao%1").arg(i + 1));
            ASSERT_TRUE(b);
            // isVisible is true only while the parents are shown too, so this check relies on
            // TForm having shown the form.
            EXPECT_EQ(b->isVisible(), !c.legendasEsperadas[i].isEmpty()) << i;
            if (!b->isVisible())
                continue;
            EXPECT_EQ(b->text(), c.legendasEsperadas[i]);
            EXPECT_EQ(b->width(), 108);
            // Stays empty when no visible button is the default, which is what the row with padrao
            // 1 expects.
            if (b->isDefault())
                padrao = b->objectName();
        }
        EXPECT_EQ(padrao, c.padraoEsperado);
        // The default button has the focus; with none, the first button.
        const QString foco = c.padraoEsperado.isEmpty() ? QStringLiteral("BtnOpcao1") : c.padraoEsperado;
        // focusWidget of the form tells which child was given the focus inside it, even if the
        // window system never activates the window.
        ASSERT_TRUE(t.f->focusWidget());
        EXPECT_EQ(t.f->focusWidget()->objectName(), foco);

        // Each visible button answers its own value and closes the form.
        for (int i = 0; i < 3; ++i) {
            if (c.respostas[i] == 0)
                continue;
            TForm u(Pedido(c.flags, c.padrao, c.legendas));
            // click() raises the signal without any mouse event, so the guard against early
            // clicks, tested further down, does not hold it back.
            u.Botao(QStringLiteral("BtnOpcao%1").arg(i + 1))->click();
            EXPECT_EQ(u.f->Resposta(), c.respostas[i]);
            // The memo carries the same answer in its dynamic property Tag, and both must agree.
            EXPECT_EQ(u.f->findChild<QPlainTextEdit*>("MmMensagem")->property("Tag").toInt(), c.respostas[i]);
            EXPECT_FALSE(u.f->isVisible());
        }
    }
}

TEST_F(FrmMensagem, EnterAnswersOkAndNothingElseClosesTheForm)
{
    TPedidoMensagem p = Pedido(64, 0, {}, QStringLiteral("Arquivo gerado com sucesso."));
    {
        TForm t(p);
        EXPECT_EQ(t.f->findChild<QLabel*>("LblNumeroMensagem")->text(), "0");
        EXPECT_EQ(t.f->windowTitle(), "DUXOR");
        // With no close button in the title bar, the answer buttons are the way out that the user
        // sees.
        EXPECT_FALSE(t.f->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(t.f->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(t.f->parent(), nullptr);

        // Escape, close() and reject() are the usual ways to leave a dialog without choosing. The
        // form must refuse all three, or a caller could go on with -1 as the answer.
        Tecla(t.f.get(), Qt::Key_Escape);
        t.f->close();
        t.f->reject();
        EXPECT_TRUE(t.f->isVisible());
        EXPECT_EQ(t.f->Resposta(), -1);

        // Sent to the form and not to the button, so the form itself has to turn Enter into the
        // answer of the default button.
        Tecla(t.f.get(), Qt::Key_Return);
        EXPECT_EQ(t.f->Resposta(), 1);
        EXPECT_FALSE(t.f->isVisible());
    }
    {
        // Enter while the memo has the focus.
        TForm t(p);
        Tecla(t.f->findChild<QPlainTextEdit*>("MmMensagem"), Qt::Key_Enter);
        EXPECT_EQ(t.f->Resposta(), 1);
    }
    {
        // With Sim and Não, Enter takes the default button.
        TForm t(Pedido(36, 256));
        Tecla(t.f.get(), Qt::Key_Escape);
        EXPECT_TRUE(t.f->isVisible());
        Tecla(t.f.get(), Qt::Key_Return);
        // Flags 36 with 256 make Não the default, so Enter gives 7 and not the 6 of Sim.
        EXPECT_EQ(t.f->Resposta(), 7);
    }
}

TEST_F(FrmMensagem, OkAnswersByItselfAfterTheInterval)
{
    TPedidoMensagem p = Pedido(64);
    // Long enough that the timer cannot fire while this block only looks at its settings; the form
    // is destroyed with the timer still running.
    p.intervaloMs = 5000;
    {
        TForm t(p);
        auto* tmr = t.f->findChild<QTimer*>("TmrTempoEspera");
        ASSERT_TRUE(tmr);
        EXPECT_EQ(tmr->interval(), 5000);
        EXPECT_TRUE(tmr->isActive());
    }
    p.intervaloMs = 40;
    TForm t(p);
    EXPECT_EQ(t.f->Resposta(), -1);
    // Ends as soon as the answer arrives, normally after some 40 ms; the 3000 ms limit only
    // matters when the test fails.
    EsperaAte([&] { return t.f->Resposta() > 0; });
    EXPECT_EQ(t.f->Resposta(), 1);
    EXPECT_FALSE(t.f->isVisible());
    // The timer must stop with the answer, or it would go on firing on a closed form.
    EXPECT_FALSE(t.f->findChild<QTimer*>("TmrTempoEspera")->isActive());

    // The interval belongs to the lone OK only.
    TPedidoMensagem q = Pedido(65);
    q.intervaloMs = 40;
    TForm u(q);
    // With two buttons the requested 40 ms is not taken over and the timer keeps the interval 0.
    EXPECT_EQ(u.f->findChild<QTimer*>("TmrTempoEspera")->interval(), 0);
    // 150 ms is more than three times the interval asked for, so a timer running by mistake would
    // have answered by now.
    EsperaAte([] { return false; }, 150);
    EXPECT_TRUE(u.f->isVisible());
    EXPECT_EQ(u.f->Resposta(), -1);
}

// A box that comes up where another stood does not take the click meant for
// that one (the second click of a double click, or a click as its timer
// closed it); a click after the double-click interval, or a key, answers.
TEST_F(FrmMensagem, AClickAsTheBoxComesUpIsNotAnAnswer)
{
    // Sends a real press and release at the centre of the button, unlike click(), so the form gets
    // to see mouse events and can turn them down. The release carries no pressed buttons, as Qt
    // reports it.
    auto clica = [](QPushButton* b) {
        const QPointF centro = QRectF(b->rect()).center();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, centro, b->mapToGlobal(centro), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(b, &e);
        }
    };
    TForm t(Pedido(64));
    QPushButton* ok = t.Botao("BtnOpcao3");
    ASSERT_TRUE(ok->isVisible());
    // Comes right after show(), well inside the double-click interval, and has to be swallowed.
    clica(ok);
    EXPECT_EQ(t.f->Resposta(), -1);
    EXPECT_TRUE(t.f->isVisible());
    // The 50 ms on top keep the second click clear of the limit, which is the desktop's own
    // setting and differs between machines.
    EsperaAte([] { return false; }, QApplication::doubleClickInterval() + 50);
    clica(ok);
    EXPECT_EQ(t.f->Resposta(), 1);
    EXPECT_FALSE(t.f->isVisible());

    // Enter answers at once.
    TForm u(Pedido(64));
    Tecla(u.Botao("BtnOpcao3"), Qt::Key_Return);
    EXPECT_EQ(u.f->Resposta(), 1);
}

TEST_F(FrmMensagem, ConfirmationBoxHoldsBackTheConfirmingButtons)
{
    TPedidoMensagem p = Pedido(36);
    p.legendaConfirmacao = QStringLiteral("Li e confirmo a exclusão");
    p.caminhoArquivo = QStringLiteral("/tmp/ignorado.txt");  // the box wins over the link
    // Once the box is ticked, both buttons answer 10 in place of their own 6 and 7, so the caller
    // can tell a confirmed answer from a plain one.
    for (const char* botao : {"BtnOpcao2", "BtnOpcao3"}) {
        TForm t(p);
        auto* chk = t.f->findChild<QCheckBox*>("ChkBxConfirmacao");
        QPushButton* sim = t.Botao("BtnOpcao2");
        QPushButton* nao = t.Botao("BtnOpcao3");
        EXPECT_TRUE(t.f->findChild<QWidget*>("PnlMensagemChkBx")->isVisible());
        EXPECT_TRUE(chk->isVisible());
        EXPECT_EQ(chk->text(), p.legendaConfirmacao);
        EXPECT_FALSE(t.f->findChild<QLabel*>("LblAbrirLocalArquivo")->isVisible());
        EXPECT_EQ(sim->text(), "&Sim");
        // Only the confirming button waits for the tick; Não stays enabled, so the user can always
        // back out.
        EXPECT_FALSE(sim->isEnabled());
        EXPECT_TRUE(nao->isEnabled());
        chk->click();
        EXPECT_TRUE(sim->isEnabled());
        chk->click();
        EXPECT_FALSE(sim->isEnabled());
        // The third click leaves the box ticked, as the first did; the second proved that
        // unticking disables Sim again.
        chk->click();
        t.Botao(botao)->click();
        EXPECT_EQ(t.f->Resposta(), 10) << botao;
    }
    {
        // Unticked, Não answers its own value.
        TForm t(p);
        t.Botao("BtnOpcao3")->click();
        EXPECT_EQ(t.f->Resposta(), 7);
    }
    {
        // A lone OK with a confirmation box: neither Enter nor the timer
        // confirms before the box is ticked.
        TPedidoMensagem q = Pedido(48);
        q.legendaConfirmacao = QStringLiteral("Estou ciente");
        q.intervaloMs = 20;
        TForm t(q);
        EXPECT_FALSE(t.Botao("BtnOpcao3")->isEnabled());
        Tecla(t.f.get(), Qt::Key_Return);
        // Five intervals of 20 ms pass here, so the timer has had its chance to answer with the
        // box unticked.
        EsperaAte([] { return false; }, 100);
        EXPECT_EQ(t.f->Resposta(), -1);
        EXPECT_TRUE(t.f->isVisible());
        t.f->findChild<QCheckBox*>("ChkBxConfirmacao")->click();
        // Nobody presses OK after the tick: the timer alone has to answer, and with 10 instead of
        // the usual 1. A timer given up for good at its first refused attempt would leave this
        // waiting until the limit.
        EsperaAte([&] { return t.f->Resposta() > 0; });
        EXPECT_EQ(t.f->Resposta(), 10);
    }
}

TEST_F(FrmMensagem, FileLinkOpensTheFolderAndAnswersOne)
{
    TPastaProgramaTeste pasta;
    const QString arquivo = pasta.Pasta() + "REMESSA/arquivo.xml";
    // Only the folder is created. The file itself is never written, so the link must work from the
    // path alone.
    ASSERT_TRUE(QDir().mkpath(pasta.Pasta() + "REMESSA"));
    TAbridorGravador abridor;
    TPedidoMensagem p = Pedido(64, 0, {}, QStringLiteral("Arquivo gerado com sucesso."));
    p.caminhoArquivo = arquivo;
    // A path to a file opens the folder that holds it, and a path to a folder opens that folder,
    // so both rounds expect the same address.
    for (const QString& caminho : {arquivo, pasta.Pasta() + "REMESSA"}) {
        p.caminhoArquivo = caminho;
        TForm t(p);
        auto* link = t.f->findChild<QLabel*>("LblAbrirLocalArquivo");
        EXPECT_TRUE(link->isVisible());
        EXPECT_EQ(link->text(), "Abrir local do arquivo");
        EXPECT_EQ(link->toolTip(), "Abrir a pasta onde o arquivo foi gravado.");
        EXPECT_FALSE(t.f->findChild<QCheckBox*>("ChkBxConfirmacao")->isVisible());

        // Entering and leaving are sent by hand, since no real pointer moves in the test; the link
        // shows its hover look through its style sheet.
        QEvent entra(QEvent::Enter);
        QCoreApplication::sendEvent(link, &entra);
        EXPECT_TRUE(link->styleSheet().contains("navy"));
        EXPECT_TRUE(link->styleSheet().contains("underline"));
        QEvent sai(QEvent::Leave);
        QCoreApplication::sendEvent(link, &sai);
        EXPECT_FALSE(link->styleSheet().contains("underline"));

        // The recorder lives across both rounds; without this the second would find two addresses.
        abridor.enderecos.clear();
        // The release alone is enough for the link, which opens the folder, answers 1 and closes
        // the form in one go.
        QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(link, &clique);
        EXPECT_EQ(t.f->Resposta(), 1);
        EXPECT_FALSE(t.f->isVisible());
        ASSERT_EQ(abridor.enderecos.size(), 1);
        EXPECT_EQ(abridor.enderecos[0], QUrl::fromLocalFile(QDir(pasta.Pasta() + "REMESSA").absolutePath()));
    }
}

TEST_F(FrmMensagem, SizeFollowsTheLinesAndTheConfirmationPanel)
{
    // Joins with CR LF and adds no break after the last line, so linhas(4) holds exactly four
    // lines.
    auto linhas = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("linha %1").arg(i);
        return l.join("\r\n");
    };
    struct Caso {
        QString texto;
        bool confirmacao;
        int altura;
    };
    // With the confirmation panel the height is 156 plus 16 for each line after the fourth, at
    // most 700; without it, 22 less. Ten lines without the panel: 156 + 6 * 16 - 22 = 230. Sixty
    // lines with it would be 1052 and stop at 700. A break at the end of the text does not count
    // as another line.
    const QList<Caso> casos = {
        {"uma linha", false, 134},
        {"uma linha", true, 156},
        {linhas(4) + "\r\n", false, 134},
        {linhas(5), true, 172},
        {linhas(10), false, 156 + 6 * 16 - 22},
        {linhas(30), true, 156 + 26 * 16},
        {linhas(60), true, 700},
        {linhas(60), false, 678},
    };
    for (const Caso& c : casos) {
        TPedidoMensagem p = Pedido(64, 0, {}, c.texto);
        if (c.confirmacao)
            p.legendaConfirmacao = QStringLiteral("Confirmo");
        TForm t(p);
        EXPECT_EQ(t.f->height(), c.altura) << c.texto.count('\n') << " " << c.confirmacao;
        EXPECT_EQ(t.f->width(), 504);
        EXPECT_EQ(t.f->findChild<QWidget*>("PnlBotoes")->height(), 40);
        // The message area takes what the 40 of the buttons and the 22 of the panel leave: 134 -
        // 40 and 156 - 40 - 22 both give 94.
        EXPECT_EQ(t.f->findChild<QWidget*>("Panel1")->height(), c.altura - 40 - (c.confirmacao ? 22 : 0));
    }
}

TEST_F(FrmMensagem, NumberedTextGoesInFrontOfTheCallersText)
{
    TPedidoMensagem p = Pedido(64, 0, {}, QStringLiteral("Período inválido"));
    // The number selects a stored text, which goes first with its own leading line break; the
    // caller's text follows with nothing in between.
    p.numero = 118;
    TForm t(p);
    EXPECT_EQ(t.f->findChild<QPlainTextEdit*>("MmMensagem")->toPlainText(),
              "\nData inicial é maior que a data final.Período inválido");
    EXPECT_EQ(t.f->findChild<QLabel*>("LblNumeroMensagem")->text(), "118");
    EXPECT_TRUE(t.f->findChild<QPlainTextEdit*>("MmMensagem")->isReadOnly());
}

TEST_F(FrmMensagem, CopyPutsTheTextOnTheClipboard)
{
    TForm t(Pedido(16, 0, {}, "Falha ao gravar\r\nTabela NASCIMENTO"));
    // Empties the clipboard first, so text left there by something else cannot pass the check.
    QGuiApplication::clipboard()->clear();
    t.f->findChild<QToolButton*>("SpdBtnCopiarMensagem")->click();
    // The CR LF of the request comes out as a single LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Falha ao gravar\nTabela NASCIMENTO");
    auto& g = TApresentadorGravador::Global();
    ASSERT_EQ(g.caixas.size(), 1);
    EXPECT_EQ(g.caixas[0].texto, "Mensagem copiada para área de transferência.");
    // Copying is not an answer: the notice goes to the recorder and the message stays open.
    EXPECT_TRUE(t.f->isVisible());
}

TEST_F(FrmMensagem, HelpOpensTheMessagePageOfTheConfiguredSite)
{
    TPastaProgramaTeste pasta;
    TAbridorGravador abridor;
    TPedidoMensagem p = Pedido(64);
    p.numero = 118;
    auto& g = TApresentadorGravador::Global();
    {
        TForm t(p);
        t.f->findChild<QToolButton*>("SpdBtnAjuda")->click();
        // Nothing has been written to the station file yet, so the form names that file in a box
        // and opens no address.
        ASSERT_EQ(g.caixas.size(), 1);
        EXPECT_EQ(g.caixas[0].texto, "Não foi possível localizar o arquivo DUXOR_CLIENTE.INI");
        EXPECT_EQ(g.caixas[0].titulo, "DUXOR");
        EXPECT_EQ(g.caixas[0].icone, MSG_INFORMACAO);
        EXPECT_TRUE(abridor.enderecos.isEmpty());
    }
    // From here on the station file exists; each block below builds a new form after the setting
    // has changed.
    TArquivoIni ini(ArquivoEstacao::Caminho());
    ASSERT_TRUE(ini.GravaTexto(ArquivoEstacao::SECAO_PARAMETROS, ArquivoEstacao::AJUDA,
                               QStringLiteral("http://ajuda.exemplo.br/cartorio")));
    // [GERAL] AJUDA belongs to the connection state, not to this form.
    ASSERT_TRUE(ini.GravaTexto(ArquivoEstacao::SECAO_GERAL, ArquivoEstacao::AJUDA, QStringLiteral("http://outro")));
    {
        TForm t(p);
        t.f->findChild<QToolButton*>("SpdBtnAjuda")->click();
        ASSERT_EQ(abridor.enderecos.size(), 1);
        // The page address is the site, a slash, and "mensagem" with the number and ".htm"; number
        // 118 gives mensagem118.htm.
        EXPECT_EQ(abridor.enderecos[0], QUrl("http://ajuda.exemplo.br/cartorio/mensagem118.htm"));
    }
    ASSERT_TRUE(ini.GravaTexto(ArquivoEstacao::SECAO_PARAMETROS, ArquivoEstacao::AJUDA, QString()));
    // The default site is used only when the station's own setting is blank, which the line above
    // has just made it.
    DefineSiteAjudaPadrao(QStringLiteral("https://ajuda.padrao.br"));
    {
        TForm t(Pedido(64));
        t.f->findChild<QToolButton*>("SpdBtnAjuda")->click();
        ASSERT_EQ(abridor.enderecos.size(), 2);
        // A request without a number asks for page 0.
        EXPECT_EQ(abridor.enderecos[1], QUrl("https://ajuda.padrao.br/mensagem0.htm"));
    }
    DefineSiteAjudaPadrao(QString());
    {
        // The box from the first block is still recorded; without this the count below would be 2.
        g.Limpa();
        TForm t(Pedido(64));
        t.f->findChild<QToolButton*>("SpdBtnAjuda")->click();
        // With neither a station setting nor a default site, the count stays at the two addresses
        // opened before and the form shows a box instead.
        EXPECT_EQ(abridor.enderecos.size(), 2);
        EXPECT_EQ(g.caixas.size(), 1);
    }
}

// Answers the input boxes that come up, one step each: the text typed and
// whether OK is pressed.
class TRespondeEntrada {
public:
    // Has to exist before the click that opens the input box: that click does not return until the
    // box closes, and meanwhile only this timer can answer it.
    explicit TRespondeEntrada(std::deque<std::pair<QString, bool>> passos) : m_Passos(std::move(passos))
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            perguntas.append(d->windowTitle() + "|" + d->labelText());
            // A box beyond the planned steps is cancelled, as otherwise the test would hang in its
            // modal loop. It is still counted in perguntas, so the test notices it.
            if (m_Passos.empty()) {
                d->reject();
                return;
            }
            // Binds to a copy of the pair, so texto and ok stay valid after pop_front removes the
            // original.
            const auto [texto, ok] = m_Passos.front();
            m_Passos.pop_front();
            d->setTextValue(texto);
            ok ? d->accept() : d->reject();
        });
        m_Timer.start(10);
    }
    // One "title|label" entry per box answered, in order, including those that were cancelled.
    QStringList perguntas;

private:
    std::deque<std::pair<QString, bool>> m_Passos;
    QTimer m_Timer;
};

TEST_F(FrmMensagem, EmailToSupportAsksForARemarkAndHandsTheMessageToTheSender)
{
    TPedidoMensagem p = Pedido(16, 0, {}, QStringLiteral("Erro de gravação\r\nKEY VIOLATION"));
    p.numero = 7;
    {
        // The sender is set before the form is built; with none, the button is disabled.
        DefineEnvioMensagemSuporte(nullptr);
        TForm t(p);
        EXPECT_FALSE(t.f->findChild<QToolButton*>("SpdBtnEnviarEmail")->isEnabled());
    }
    QList<TMensagemSuporte> enviadas;
    // The sender keeps a reference to the local enviadas, so it must be replaced before this test
    // returns.
    DefineEnvioMensagemSuporte([&](const TMensagemSuporte& m) {
        enviadas.append(m);
        return true;
    });
    auto& g = TApresentadorGravador::Global();
    {
        TForm t(p);
        auto* b = t.f->findChild<QToolButton*>("SpdBtnEnviarEmail");
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->toolTip(), "Enviar mensagem por email para Suporte da QUORVANTE");
        // OK with an empty remark does not send but asks again, hence two questions and one
        // message sent.
        TRespondeEntrada r({{"", true}, {"Aconteceu ao gravar", true}});
        b->click();
        EXPECT_EQ(r.perguntas, QStringList({"DUXOR|Mensagem", "DUXOR|Mensagem"}));
        ASSERT_EQ(enviadas.size(), 1);
        EXPECT_EQ(enviadas[0].numero, 7);
        // The text travels as separate lines, split at the CR LF.
        EXPECT_EQ(enviadas[0].linhas, QStringList({"Erro de gravação", "KEY VIOLATION"}));
        EXPECT_EQ(enviadas[0].observacao, "Aconteceu ao gravar");
        ASSERT_EQ(g.caixas.size(), 1);
        EXPECT_EQ(g.caixas[0].texto, "Mensagem enviada para o Suporte da QUORVANTE");
        EXPECT_EQ(g.caixas[0].icone, MSG_INFORMACAO);
        EXPECT_TRUE(t.f->isVisible());
    }
    {
        g.Limpa();
        TForm t(p);
        // Cancelling gives up even though text was typed: one question, nothing more in enviadas,
        // and no box.
        TRespondeEntrada r({{"desisti", false}});
        t.f->findChild<QToolButton*>("SpdBtnEnviarEmail")->click();
        EXPECT_EQ(r.perguntas.size(), 1);
        EXPECT_EQ(enviadas.size(), 1);
        EXPECT_TRUE(g.caixas.isEmpty());
    }
    // When the sender returns false the form must not claim success, so no box is expected.
    DefineEnvioMensagemSuporte([&](const TMensagemSuporte&) { return false; });
    {
        TForm t(p);
        TRespondeEntrada r({{"sem rede", true}});
        t.f->findChild<QToolButton*>("SpdBtnEnviarEmail")->click();
        EXPECT_TRUE(g.caixas.isEmpty());
    }
    DefineEnvioMensagemSuporte(nullptr);
}

}  // namespace

#include "FrmMensagemTest.moc"
