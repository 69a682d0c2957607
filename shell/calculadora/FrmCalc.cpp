/*
 * Builds the calculator dialog and ties it to the state machine in m_Calc. A button click calls
 * one TCalculadora method and then Mostra, which copies the whole state back to the widgets. Keys
 * take the same road: keyPressEvent picks a button by its object name and Aciona clicks it, so
 * keyboard and mouse cannot behave differently. Activation restarts the machine from the text in
 * pnlVisor, and BtnOkCopiar or BtnFechar ends the dialog.
 */
#include "shell/calculadora/FrmCalc.h"

#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const QString AZUL = QStringLiteral("color: #004080; font-weight: bold;");
const QString CINZA = QStringLiteral("color: #595959; font-weight: normal;");

QLabel* Painel(QWidget* p_Pai, const QString& p_Nome)
{
    auto* l = new QLabel(p_Pai);
    l->setObjectName(p_Nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
}  // namespace

void TfrmCalc::Registra()
{
    RegistraClasseFormulario<TfrmCalc>(QStringLiteral("TfrmCalc"));
}

QPushButton* TfrmCalc::Botao(const char* p_Nome, const QString& p_Legenda, const QString& p_Dica)
{
    auto* b = new QPushButton(p_Legenda, this);
    // Aciona finds the button by this name, so it must match the one used in keyPressEvent.
    b->setObjectName(QString::fromLatin1(p_Nome));
    b->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default unless told otherwise; Enter has to mean "="
    // here.
    b->setAutoDefault(false);
    if (!p_Dica.isEmpty())
        b->setToolTip(p_Dica);
    return b;
}

TfrmCalc::TfrmCalc(QWidget* p_Pai)
    : QDialog(p_Pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(QStringLiteral("Calculadora - DUXOR"));
    pnlVisor = Painel(this, QStringLiteral("pnlVisor"));
    pnlVisor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlVisor->setText(QStringLiteral("0"));
    pnlVisor->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    pnlModo = Painel(this, QStringLiteral("pnlModo"));
    pnlOper = Painel(this, QStringLiteral("pnlOper"));
    pnlErro = Painel(this, QStringLiteral("pnlErro"));
    PnlOpDisplay = Painel(this, QStringLiteral("PnlOpDisplay"));

    auto* fita = new QGridLayout;
    for (int i = 0; i < TCalculadora::TAMANHO_FITA; ++i) {
        pnlVal << Painel(this, QStringLiteral("pnlVal%1").arg(i + 1));
        pnlOperan << Painel(this, QStringLiteral("pnlOperan%1").arg(i + 1));
        pnlVal.last()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Entries 1 to 6 in the right column, 7 to 12 in the left, from the bottom up.
        const int coluna = i < 6 ? 2 : 0;
        // Index 0, the newest entry, lands in row 5, column 2; index 5 in row 0 above it; index 6
        // starts the left block at row 5, column 0. The label sits one column to the right of its
        // value.
        const int linha = 5 - (i % 6);
        fita->addWidget(pnlVal.last(), linha, coluna);
        fita->addWidget(pnlOperan.last(), linha, coluna + 1);
    }

    auto* teclas = new QGridLayout;
    const struct {
        const char* nome;
        const char* legenda;
        int linha, coluna;
    } digitos[] = {{"btn7", "7", 0, 0}, {"btn8", "8", 0, 1}, {"btn9", "9", 0, 2}, {"btn4", "4", 1, 0},
                   {"btn5", "5", 1, 1}, {"btn6", "6", 1, 2}, {"btn1", "1", 2, 0}, {"btn2", "2", 2, 1},
                   {"btn3", "3", 2, 2}, {"btn0", "0", 3, 0}, {"btnPonto", ",", 3, 1}};
    for (const auto& d : digitos) {
        QPushButton* b = Botao(d.nome, QString::fromLatin1(d.legenda));
        // The legend doubles as the character sent to Digito, so changing a digit's or the comma's
        // caption changes what is typed. It is captured by value because d ends with the loop.
        const QChar c = QString::fromLatin1(d.legenda).at(0);
        connect(b, &QPushButton::clicked, this, [this, c] {
            m_Calc.Digito(c);
            Mostra();
        });
        teclas->addWidget(b, d.linha, d.coluna);
        // Kept because Mostra switches this button on and off.
        if (c == QLatin1Char(','))
            btnPonto = b;
    }
    const struct {
        const char* nome;
        const char* legenda;
        char op;
        int linha;
    } operadores[] = {{"btnDiv", "/", '/', 0}, {"btnMult", "x", 'x', 1}, {"btnMenos", "-", '-', 2},
                      {"btnMais", "+", '+', 3}};
    for (const auto& o : operadores) {
        QPushButton* b = Botao(o.nome, QString::fromLatin1(o.legenda));
        // These must be the exact characters Operador compares with: it takes anything other than
        // +, - and lower-case x as a division.
        const QChar c = QLatin1Char(o.op);
        connect(b, &QPushButton::clicked, this, [this, c] {
            m_Calc.Operador(c);
            Mostra();
        });
        teclas->addWidget(b, o.linha, 3);
    }
    // Connects a button to a TCalculadora method without arguments and returns it, so that
    // creation, connection and placement fit in one statement.
    auto liga = [this](QPushButton* b, void (TCalculadora::*p_Acao)()) {
        connect(b, &QPushButton::clicked, this, [this, p_Acao] {
            (m_Calc.*p_Acao)();
            Mostra();
        });
        return b;
    };
    teclas->addWidget(liga(Botao("btnIgual", QStringLiteral("=")), &TCalculadora::Igual), 3, 2);
    teclas->addWidget(liga(Botao("btnSQR", QStringLiteral("√")), &TCalculadora::Raiz), 0, 4);
    teclas->addWidget(liga(Botao("btn1x", QStringLiteral("1/x")), &TCalculadora::Reciproco), 1, 4);
    teclas->addWidget(liga(Botao("btnSinal", QStringLiteral("±")), &TCalculadora::Sinal), 2, 4);
    teclas->addWidget(liga(Botao("btnPer", QStringLiteral("%")), &TCalculadora::Porcentagem), 3, 4);
    // C drops only the number being entered, while CE clears the calculation and the tape.
    teclas->addWidget(liga(Botao("btnCorrigir", QStringLiteral("C"), QStringLiteral("Corrigir número digitado (BackSpace)")),
                           &TCalculadora::Corrige),
                      4, 0);
    teclas->addWidget(
        liga(Botao("btnLimpar", QStringLiteral("CE"), QStringLiteral("Limpar resultados (ESC)")), &TCalculadora::Limpa),
        4, 1);
    // The ampersand makes Alt+S a shortcut for this button, as it does Alt+T for the recall button
    // below.
    teclas->addWidget(liga(Botao("btnMS", QStringLiteral("M&S"), QStringLiteral("Copiar o valor do visor para a memória")),
                           &TCalculadora::MemoriaGuarda),
                      0, 5);
    teclas->addWidget(liga(Botao("btnMMais", QStringLiteral("M+"), QStringLiteral("Adicionar o valor do visor na memória")),
                           &TCalculadora::MemoriaSoma),
                      1, 5);
    teclas->addWidget(liga(Botao("btnMT", QStringLiteral("M&T"), QStringLiteral("Copiar o valor da memória para o visor")),
                           &TCalculadora::MemoriaTraz),
                      2, 5);
    teclas->addWidget(
        liga(Botao("btnMC", QStringLiteral("MC"), QStringLiteral("Limpar o valor da memória")), &TCalculadora::MemoriaLimpa),
        3, 5);
    btn2c = Botao("btn2c", QStringLiteral(",00"), QStringLiteral("Formatação com 2 casas decimais"));
    btn4c = Botao("btn4c", QStringLiteral(",0000"), QStringLiteral("Formatação com 4 casas decimais"));
    btnPF = Botao("btnPF", QStringLiteral("PF"), QStringLiteral("Formatação livre"));
    // The same pairs appear in Mostra, which highlights the active format; a new format needs an
    // entry in both places, besides its case in Formata and ModoLabel.
    const std::pair<QPushButton*, const char*> formatos[] = {{btn2c, "2"}, {btn4c, "4"}, {btnPF, "F"}};
    for (const auto& [b, f] : formatos) {
        // A named copy is captured because lambdas cannot capture structured bindings before
        // C++20.
        const QString formato = QString::fromLatin1(f);
        connect(b, &QPushButton::clicked, this, [this, formato] {
            m_Calc.DefineFormato(formato);
            Mostra();
        });
    }
    teclas->addWidget(btn2c, 4, 2);
    teclas->addWidget(btn4c, 4, 3);
    teclas->addWidget(btnPF, 4, 4);
    BtnOkCopiar = Botao("BtnOkCopiar", QStringLiteral("Copiar &Resultado"),
                        QStringLiteral("Copiar o resultado para o\r\ncampo selecionado (R)"));
    BtnFechar = Botao("BtnFechar", QStringLiteral("&Fechar"), QStringLiteral("Fechar (F)"));
    connect(BtnOkCopiar, &QPushButton::clicked, this, [this] {
        // The Tag must be set before accept, which ends the modal loop and hands control back to
        // the opener that reads it.
        DefineTag(BtnOkCopiar, 1);
        accept();
    });
    // Leaves the Tag untouched, so closing this way does not ask for the result to be copied.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    StsBrAjuda = new QStatusBar(this);
    StsBrAjuda->setObjectName(QStringLiteral("StsBrAjuda"));
    // The window has a fixed size, so a resize grip would have nothing to do.
    StsBrAjuda->setSizeGripEnabled(false);
    StsBrAjuda->addWidget(new QLabel(QStringLiteral("Capturar o valor - 'R'"), StsBrAjuda));
    StsBrAjuda->addWidget(new QLabel(QStringLiteral("Fechar sem capturar o valor - 'F'"), StsBrAjuda));

    auto* paineis = new QGridLayout;
    paineis->addWidget(pnlErro, 0, 0);
    paineis->addWidget(pnlModo, 0, 1);
    paineis->addWidget(PnlOpDisplay, 0, 2);
    paineis->addWidget(pnlOper, 1, 0, 1, 3);
    auto* fim = new QHBoxLayout;
    fim->addWidget(BtnOkCopiar);
    fim->addWidget(BtnFechar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(fita);
    l->addWidget(pnlVisor);
    l->addLayout(paineis);
    l->addLayout(teclas);
    l->addLayout(fim);
    l->addWidget(StsBrAjuda);
}

void TfrmCalc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // While this window is being shown, the active one is normally still its opener; the
    // calculator goes 35 pixels right of and 55 below that window's top left corner. Without
    // another active window, the position stays as it was.
    if (QWidget* principal = QApplication::activeWindow(); principal && principal != this)
        move(principal->geometry().topLeft() + QPoint(35, 55));
}

bool TfrmCalc::event(QEvent* e)
{
    // Every activation starts again from the display's caption.
    if (e->type() == QEvent::WindowActivate) {
        // This also happens on return from another window: the number displayed survives, but the
        // pending operation and the memory are reset. Ativa changes only m_Calc, hence the Mostra
        // after it.
        m_Calc.Ativa(pnlVisor->text());
        Mostra();
    }
    return QDialog::event(e);
}

void TfrmCalc::Aciona(const char* p_Nome)
{
    // An unknown name or a disabled button is ignored. This is how a second comma from the
    // keyboard is refused once Mostra has disabled btnPonto.
    if (auto* b = findChild<QPushButton*>(QString::fromLatin1(p_Nome)); b && b->isEnabled())
        b->click();
}

void TfrmCalc::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    // Must come before the digit test, or a Shift+5 reported as Key_5 would type a 5 instead of
    // asking for the percentage.
    if (k == Qt::Key_5 && e->modifiers() == Qt::ShiftModifier)
        return Aciona("btnPer");
    if (k == Qt::Key_Percent)
        return Aciona("btnPer");
    // The digit key codes are consecutive, so Key_7 minus Key_0 gives 7 and the name btn7. The
    // temporary byte array lives until Aciona returns, which keeps the pointer valid.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return Aciona(QStringLiteral("btn%1").arg(k - Qt::Key_0).toLatin1().constData());
    switch (k) {
    case Qt::Key_Slash: return Aciona("btnDiv");
    case Qt::Key_Asterisk: return Aciona("btnMult");
    case Qt::Key_Minus: return Aciona("btnMenos");
    case Qt::Key_Plus: return Aciona("btnMais");
    case Qt::Key_Return:
    case Qt::Key_Enter: return Aciona("btnIgual");
    case Qt::Key_R: return Aciona("BtnOkCopiar");
    case Qt::Key_F: return Aciona("BtnFechar");
    // Handled here so that it never reaches QDialog, where Escape would close the window.
    case Qt::Key_Escape: return Aciona("btnLimpar");
    case Qt::Key_Backspace:
    case Qt::Key_C: return Aciona("btnCorrigir");
    // The point key also enters the decimal comma, as the display text uses points only for
    // thousands.
    case Qt::Key_Period:
    case Qt::Key_Comma: return Aciona("btnPonto");
    default: QDialog::keyPressEvent(e);
    }
}

void TfrmCalc::Mostra()
{
    // Has to run after every change to m_Calc, since the state machine knows nothing of the
    // widgets.
    pnlVisor->setText(m_Calc.Visor);
    pnlModo->setText(m_Calc.ModoLabel());
    pnlOper->setText(m_Calc.PainelOper);
    pnlErro->setText(m_Calc.PainelErro);
    PnlOpDisplay->setText(m_Calc.OpDisplay);
    btnPonto->setEnabled(m_Calc.PontoHabilitado);
    for (int i = 0; i < TCalculadora::TAMANHO_FITA; ++i) {
        pnlVal[i]->setText(m_Calc.ValoresFita[i]);
        pnlOperan[i]->setText(m_Calc.RotulosFita[i]);
    }
    const std::pair<QPushButton*, const char*> formatos[] = {{btn2c, "2"}, {btn4c, "4"}, {btnPF, "F"}};
    for (const auto& [b, f] : formatos)
        b->setStyleSheet(m_Calc.Formato == QLatin1String(f) ? AZUL : CINZA);
    // Counting down to zero gives one beep per error and none on the next refresh.
    while (m_Calc.Bipes > 0) {
        QApplication::beep();
        --m_Calc.Bipes;
    }
}
