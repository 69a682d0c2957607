/*
 * Drives the main window by sending key presses to the focused widget, then checks where focus,
 * tabs, modal forms and field text end up. The fixture registers a form with known fields, then
 * shows and activates the window, because a key's route depends on which widget holds the focus.
 * Modal forms do not block here: a function given to DefineExibeModal plays the user and returns
 * the dialog's result. That function and the main services live outside the fixture, so they are
 * put back after use. The single-instance check needs no window and runs outside the fixture.
 */
#include "core/state/Cartorio.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "shell/calculadora/FrmCalc.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/InstanciaUnica.h"
#include "shell/principal/TeclasPrincipal.h"
#include "tests/shell/principal/PrincipalTeste.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// A data page: two text fields, a memo and a button, in that tab order.
class TFormCampos : public TFormTeste {
public:
    // Qt's default tab order follows the order of creation, so this sequence is what makes Enter
    // in EdtNome land on EdtValor, and Enter in EdtValor on MmObservacao. The tests find the
    // widgets by these object names.
    TFormCampos()
        : TFormTeste(QStringLiteral("Nacionalidade"))
    {
        auto* l = new QVBoxLayout(this);
        for (const char* nome : {"EdtNome", "EdtValor"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(nome));
            l->addWidget(e);
        }
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QStringLiteral("MmObservacao"));
        l->addWidget(m);
        auto* b = new QPushButton(QStringLiteral("Gravar"), this);
        b->setObjectName(QStringLiteral("BtnGravar"));
        // Counting clicks lets a test tell that Enter pressed the button instead of moving the
        // focus on.
        connect(b, &QPushButton::clicked, this, [this] { ++cliques; });
        l->addWidget(b);
    }
    int cliques = 0;
};

class TTeclas : public TTestePrincipal {
protected:
    void SetUp() override
    {
        // The base must run first: the lines below already use m_Principal.
        TTestePrincipal::SetUp();
        // AbreCampos casts the opened page to TFormCampos without a check, which holds because
        // this factory is registered under the class name that ActnNacionalidade opens.
        RegistraClasseFormulario(QStringLiteral("TFrmNacionalidade"), [] { return new TFormCampos(); });
        TfrmCalc::Registra();
        m_Principal->resize(1100, 760);
        m_Principal->show();
        // QApplication::focusWidget() is tied to the active window, so without this a setFocus in
        // a test would not make the field the target of Tecla.
        QApplication::setActiveWindow(m_Principal.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The functions installed by tests may capture their locals by reference; those are gone
        // once the test body ends, so the hook is dropped before the base closes things down.
        DefineExibeModal(nullptr);
        TTestePrincipal::TearDown();
    }
    // A key as the user presses it: to the focused widget, through the
    // application's filters.
    static void Tecla(int p_Tecla, Qt::KeyboardModifiers p_Mod = Qt::NoModifier, const QString& p_Texto = {})
    {
        // With no focused widget the key goes to the active window, as it would from the keyboard.
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        // A failed assertion here leaves only this helper; the calling test goes on with the
        // failure recorded.
        ASSERT_NE(alvo, nullptr);
        QKeyEvent e(QEvent::KeyPress, p_Tecla, p_Mod, p_Texto);
        // sendEvent delivers at once and passes through the application's event filters, so
        // callers can check the outcome on the next line. Just the press is sent, with no release.
        QApplication::sendEvent(alvo, &e);
    }
    // Opens the page through the window's own action and returns the form on the current page. The
    // page list owns the display of it, so the pointer is good only while that page is open.
    TFormCampos* AbreCampos()
    {
        Dispara(QStringLiteral("ActnNacionalidade"));
        return static_cast<TFormCampos*>(FormularioDaPagina(m_Principal->JvPageList->currentWidget()));
    }
};

TEST_F(TTeclas, EnterComoTabNumCampoDeTextoNoMemoENumBotao)
{
    TFormCampos* f = AbreCampos();
    auto* nome = f->findChild<QLineEdit*>("EdtNome");
    nome->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), nome);
    Tecla(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("EdtValor"));
    EXPECT_EQ(nome->text(), QString());

    auto* memo = f->findChild<QPlainTextEdit*>("MmObservacao");
    memo->setFocus();
    Tecla(Qt::Key_A, Qt::NoModifier, "a");
    // In the memo Enter must stay a line break: the focus does not move and the text grows from
    // "a" to "a\n".
    Tecla(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\n"));

    f->findChild<QPushButton*>("BtnGravar")->setFocus();
    Tecla(Qt::Key_Return, Qt::NoModifier, "\r");
    // On a button Enter counts as one click.
    EXPECT_EQ(f->cliques, 1);
    EXPECT_FALSE(UltimaTeclaShiftTab());
}

TEST_F(TTeclas, UmCliqueDepoisDeTabNaoDeixaOCampoDeixadoSaltarComoNumTab)
{
    TFormCampos* f = AbreCampos();
    auto* nome = f->findChild<QLineEdit*>("EdtNome");
    auto* valor = f->findChild<QLineEdit*>("EdtValor");
    nome->setFocus();
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), valor);
    // The field reached by Tab, left by a click: its exit must not read the Tab.
    bool saiuComTab = true;
    // The question must be asked while the field is losing focus, since the answer depends on the
    // last key at that moment. saiuComTab starts as true, so the check at the end also fails if no
    // FocusOut arrives.
    struct TSaida : QObject {
        bool* saiu;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusOut)
                *saiu = SaiuComEnterTab(true);
            // False lets the event go on to the field, so watching it does not change how it loses
            // focus.
            return false;
        }
    } saida;
    saida.saiu = &saiuComTab;
    valor->installEventFilter(&saida);
    // As the window system delivers it: to the window, which passes it to the widget under the mouse.
    QWindow* janela = m_Principal->windowHandle();
    ASSERT_NE(janela, nullptr);
    // The press needs the point in window coordinates for finding the widget and in screen
    // coordinates for the global position; both come from the centre of EdtNome.
    const QPointF ponto = nome->mapTo(m_Principal.get(), nome->rect().center());
    QMouseEvent aperta(QEvent::MouseButtonPress, ponto, janela->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(janela, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, janela->mapToGlobal(ponto), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(janela, &solta);
    valor->removeEventFilter(&saida);
    EXPECT_EQ(QApplication::focusWidget(), nome);
    EXPECT_FALSE(saiuComTab);
    // After the click the remembered key is no longer Enter or Tab, for code that asks later as
    // well.
    EXPECT_FALSE(UltimaTeclaEnterTab());
}

TEST_F(TTeclas, CtrlWComUmDialogoFocadoNaoFechaNada)
{
    TFormCampos* f = AbreCampos();
    QDialog dialogo(m_Principal.get());
    auto* campo = new QLineEdit(&dialogo);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    campo->setFocus();
    // The dialog's field has the focus, so the tab behind it must stay open. The same key is sent
    // again below with the page focused and does close it, which shows that the dialog made the
    // difference.
    Tecla(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(m_Principal->JvPageList->count(), 1);
    dialogo.hide();
    QApplication::setActiveWindow(m_Principal.get());
    f->findChild<QLineEdit*>("EdtNome")->setFocus();
    Tecla(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(m_Principal->JvPageList->count(), 0);
}

TEST_F(TTeclas, CtrlNNaAbaDaCidadeAbreOutraCidadeECtrlTabPassaAdiante)
{
    Dispara(QStringLiteral("ActnCidade"));
    m_Principal->JvTabBar->setFocus();
    // With the default setting, Ctrl+N on the tab of an open form makes a second one with the same
    // caption.
    Tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(LegendasAbas(), (QStringList{"Cidade  [ 111 ]       ", "Cidade  [ 111 ]       "}));
    // With "Perguntar" the next Ctrl+N asks first. The queued yes leads to a form already open, so
    // the count stays at 2 instead of reaching 3.
    TUsuarioLogado::AcaoNovoFormulario = QStringLiteral("Perguntar");
    Gravador().Responde(RESP_SIM);
    Tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_Principal->JvPageList->count(), 2);  // went to the open one
    EXPECT_EQ(m_Principal->JvPageList->currentIndex(), 1);
    // From index 1 of two pages, going forward wraps round to index 0.
    Tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(m_Principal->JvPageList->currentIndex(), 0);
}

TEST_F(TTeclas, OLocalizadorListaPorNumeroEPorLegenda)
{
    const struct {
        const char* texto;
        QStringList esperadas;
    } casos[] = {
        {"52",
         {"Relatório - Índice de Nascimento", "Relatório - Conferência Indicação Paternidade",
          "Relatório - Nomes mais Registrados", "Relatório - Maternidade Período", "Relatório - Índice de Óbito",
          "Relação de Registro Indígena", "Resumo por Idade - Registro Indígena"}},
        {"óbito", {"Registro de Óbito", "Averbação Óbito", "Digitar Acervo de Óbito", "Relatório - Índice de Óbito"}},
        {"", {}},
    };
    // "52" occurs in none of the expected captions, so those forms are found by number. "óbito"
    // finds "Averbação Óbito", so case is ignored for accented letters too. Empty text gives an
    // empty list, and the list is then hidden.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        m_Principal->BtnEdtLocalizarFormulario->setText(QString::fromUtf8(c.texto));
        QStringList itens;
        for (int i = 0; i < m_Principal->LstBxFormularios->count(); ++i)
            itens << m_Principal->LstBxFormularios->item(i)->text();
        EXPECT_EQ(itens, c.esperadas);
        // isHidden looks at the list's own flag. isVisible would also be false whenever the panel
        // around it is closed.
        EXPECT_EQ(m_Principal->LstBxFormularios->isHidden(), c.esperadas.isEmpty());
    }
    // Enter in the finder opens the first one (the finder shows with the panel open).
    m_Principal->JvNvPnTlPnlAreaServicoClick();
    m_Principal->BtnEdtLocalizarFormulario->setText(QStringLiteral("cidade"));
    m_Principal->BtnEdtLocalizarFormulario->setFocus();
    Tecla(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(LegendasAbas(), QStringList{"Cidade  [ 111 ]       "});
    // Opening a form from the finder clears its text and hides the list again.
    EXPECT_EQ(m_Principal->BtnEdtLocalizarFormulario->text(), QString());
    EXPECT_TRUE(m_Principal->LstBxFormularios->isHidden());
}

TEST_F(TTeclas, AltF11AbreACalculadoraComOValorDoCampoSemPontos)
{
    TFormCampos* f = AbreCampos();
    auto* valor = f->findChild<QLineEdit*>("EdtValor");
    valor->setText("1.234,50");
    valor->setFocus();
    QString mostrado;
    // Runs in place of the modal loop while Alt+F11 is still being handled. The display is read
    // before any key is sent, so it holds what came from the field: "1.234,50" without its
    // thousands point.
    DefineExibeModal([&](QDialog& d) {
        mostrado = d.findChild<QLabel*>("pnlVisor")->text();
        // The user computes 1234,5 x 2 and copies it.
        auto& calc = static_cast<TfrmCalc&>(d);
        calc.show();
        QCoreApplication::processEvents();  // the keys typed ahead are dropped first
        QEvent ativa(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &ativa);
        // Asterisk, 2 and Return compute 1234,5 x 2 = 2469; R then copies the result.
        for (int k : {Qt::Key_Asterisk, Qt::Key_2, Qt::Key_Return, Qt::Key_R}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(&calc, &e);
        }
        return int(QDialog::Accepted);
    });
    Tecla(Qt::Key_F11, Qt::AltModifier);
    EXPECT_EQ(mostrado, QStringLiteral("1234,50"));
    EXPECT_EQ(valor->text(), QStringLiteral("2469"));
    // The cursor ends up after the last of the four digits.
    EXPECT_EQ(valor->cursorPosition(), 4);

    // A zero result copied back leaves the field as it was.
    DefineExibeModal([](QDialog& d) {
        // Skips the arithmetic: the display is set to 0 and the copy button marked with tag 1, so
        // that just the treatment of a zero result is checked.
        d.findChild<QLabel*>("pnlVisor")->setText("0");
        DefineTag(d.findChild<QPushButton*>("BtnOkCopiar"), 1);
        return int(QDialog::Accepted);
    });
    QApplication::setActiveWindow(m_Principal.get());
    valor->setFocus();
    Tecla(Qt::Key_F11, Qt::AltModifier);
    EXPECT_EQ(valor->text(), QStringLiteral("2469"));
}

TEST_F(TTeclas, UmaFalhaAoTratarATeclaDizErroEOProgramaSegue)
{
    TFormCampos* f = AbreCampos();
    f->findChild<QLineEdit*>("EdtValor")->setFocus();
    // The exception starts inside the handling of the key. It must be turned into an error box
    // holding its text, not escape through Qt's event loop.
    DefineExibeModal([](QDialog&) -> int { throw std::runtime_error("falha na calculadora"); });
    Tecla(Qt::Key_F11, Qt::AltModifier);
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, QStringLiteral("Erro:\r\nfalha na calculadora"));
    EXPECT_EQ(Gravador().caixas[0].icone, MSG_ERRO);
    // No end of the program was recorded, so the failure stayed local to that key.
    EXPECT_EQ(m_Terminos, 0);
    DefineExibeModal(nullptr);
    QCoreApplication::processEvents();  // the keys typed ahead are dropped
    QApplication::setActiveWindow(m_Principal.get());
    f->findChild<QLineEdit*>("EdtValor")->setFocus();
    Tecla(Qt::Key_Return, Qt::NoModifier, "\r");  // keys still work
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("MmObservacao"));
}

TEST_F(TTeclas, F12AbreOIndicePessoalUmaSoVezEF11AbreOPainel)
{
    RegistraClasseFormulario(QStringLiteral("TFrmIndicadorPessoalGeral"),
                             [] { return new TFormTeste(QStringLiteral("Indicador Pessoal - Geral"), 1); });
    m_Principal->JvTabBar->setFocus();
    Tecla(Qt::Key_F12);
    // The second F12 finds the form already open, so one page remains.
    Tecla(Qt::Key_F12);
    EXPECT_EQ(m_Principal->JvPageList->count(), 1);
    Tecla(Qt::Key_F11);
    EXPECT_TRUE(m_Principal->PainelAberto());
    EXPECT_EQ(QApplication::focusWidget(), m_Principal->BtnEdtLocalizarFormulario);
    const quint32 antes = m_Principal->gv_LastTick;
    EXPECT_GT(antes, 0u);
}

// Stands for the service desk: counts the windows made, and closes itself
// when shown, should anything later run it without a test's presenter.
class TDialogoAtendimento : public QDialog {
public:
    // Counts constructions, not showings, because the function that stands in for the modal loop
    // returns without showing the dialog.
    TDialogoAtendimento() { ++criados; }
    static inline int criados = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // The zero timer puts off the rejection until the event loop runs, after the showing has
        // finished.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

TEST_F(TTeclas, F8AbreOAtendimentoSoComOCaixaAbertoHoje)
{
    RegistraClasseFormulario<TDialogoAtendimento>(QStringLiteral("TFrmAtendimento"));
    QStringList modais;
    DefineExibeModal([&modais](QDialog& p_Janela) {
        modais << QString::fromLatin1(p_Janela.metaObject()->className());
        return int(QDialog::Rejected);
    });
    bool caixaAberto = false;
    TServicosPrincipal servicos = ServicosPrincipal();
    // Keeps the services as they were; the replacement captures a local of this test by reference
    // and must not outlast it.
    const TServicosPrincipal antes = servicos;
    servicos.CaixaAbertoDataAtual = [&caixaAberto] { return caixaAberto; };
    DefineServicosPrincipal(servicos);
    const bool possuiCaixa = TCartorio::PossuiCaixa;
    TCartorio::PossuiCaixa = true;
    TDialogoAtendimento::criados = 0;

    m_Principal->JvTabBar->setFocus();
    Tecla(Qt::Key_F8);
    EXPECT_EQ(TDialogoAtendimento::criados, 0);
    // The service reads this variable through its reference, so the same F8 now finds the cash
    // desk open and makes one dialog.
    caixaAberto = true;
    Tecla(Qt::Key_F8);
    EXPECT_EQ(TDialogoAtendimento::criados, 1);
    EXPECT_EQ(modais.size(), 1);

    TCartorio::PossuiCaixa = possuiCaixa;
    DefineServicosPrincipal(antes);
}

TEST(InstanciaUnica, OSegundoInicioAvisaOPrimeiroENaoFica)
{
    // The process number keeps runs side by side from seeing each other's instance.
    const QString nome = QStringLiteral("DUXORTESTE") + QString::number(QCoreApplication::applicationPid());
    TInstanciaUnica primeira(nome);
    ASSERT_TRUE(primeira.Primeira());
    int avisos = 0;
    QObject::connect(&primeira, &TInstanciaUnica::OutraInstanciaIniciada, [&] { ++avisos; });
    {
        TInstanciaUnica segunda(nome);
        EXPECT_FALSE(segunda.Primeira());
    }
    QElapsedTimer t;
    t.start();
    // The notice arrives through the event loop, so events are pumped until it is seen or three
    // seconds have passed.
    while (avisos == 0 && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(avisos, 1);
    // Another name is a separate guard, so it counts as first while primeira still exists.
    TInstanciaUnica outroNome(nome + QStringLiteral("X"));
    EXPECT_TRUE(outroNome.Primeira());
}

TEST_F(TTeclas, EnterInTheSaveDialogSavesInsteadOfMovingToTheNextField)
{
    QTemporaryDir pasta;
    QFileDialog dialogo(m_Principal.get(), QString(), pasta.path());
    // Qt's own dialog has a fileNameEdit child to find and type into; a native one would not.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nome, nullptr);
    nome->setFocus();
    QCoreApplication::processEvents();
    nome->setText(QStringLiteral("lista.pdf"));
    ASSERT_EQ(QApplication::focusWidget(), nome);
    Tecla(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // The file need not exist: accepting the dialog gives back the path without writing anything.
    EXPECT_EQ(dialogo.selectedFiles().value(0), pasta.filePath(QStringLiteral("lista.pdf")));
}

}  // namespace
