/*
 * Filters the application's events to run the global shortcuts and to turn Enter into Tab in data
 * entry. A click or key press first clears the Enter/Tab and Shift+Tab flags and stamps
 * gv_LastTick. A key press then goes on, once, through F8 and F12, the flags, and the handler for
 * the other shortcuts, which ends in the Enter conversion. That conversion sends a Tab key that
 * passes the same filter again. Returning true keeps a key from its widget. The free functions
 * open the calculator and the release window and recolour the focused control.
 */
#include "shell/principal/TeclasPrincipal.h"

#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/Ribbon.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>

#include <ctime>
#include <memory>

namespace {
QString Classe(const QObject* o) { return QString::fromLatin1(o->metaObject()->className()); }

bool EhBotao(const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) != nullptr; }

// Where Enter keeps its own meaning.
bool EnterFicaComoEsta(QWidget* p_Foco, QWidget* p_Ativa)
{
    if (qobject_cast<QPlainTextEdit*>(p_Foco) || qobject_cast<QTextEdit*>(p_Foco) ||
        qobject_cast<QAbstractItemView*>(p_Foco))
        return true;
    const QString classeAtiva = Classe(p_Ativa);
    // Qt's own dialogs: Enter accepts them (saves in "Save As").
    if (qobject_cast<QFileDialog*>(p_Ativa) || qobject_cast<QInputDialog*>(p_Ativa))
        return true;
    if (qobject_cast<QMessageBox*>(p_Ativa) || classeAtiva == QLatin1String("TFrmMensagem") ||
        classeAtiva == QLatin1String("TFrmConsulta") || classeAtiva == QLatin1String("TFrmConsultaComboAvancada"))
        return true;
    const QString nome = p_Foco->objectName();
    // The form finder runs its own Enter.
    if (nome == QLatin1String("LstBxFormularios") || nome == QLatin1String("LbldEdtPesquisarPorCadastro") ||
        nome == QLatin1String("BtnEdtLocalizarFormulario"))
        return true;
    if (p_Ativa->objectName() == QLatin1String("frmLoginWindow") && nome == QLatin1String("EditUsuario"))
        return true;
    if (classeAtiva == QLatin1String("TFrmLancamentoAtos") &&
        (nome == QLatin1String("QZ_TextEdit_NomeParte") || nome == QLatin1String("BtnIncluirValorLancamentoAto")))
        return true;
    return EhBotao(p_Foco) && nome == QLatin1String("BtBtnLerDigital");
}

// The form number in a tab's caption ("Cidade  [ 111 ]       "), 0 when none.
int NumeroDaAba(const QString& p_Legenda)
{
    // For "Cidade  [ 111 ]" i is 6 and f is 13, so mid(10, 3) yields 111; the opening marker is
    // four characters long, hence i + 4. A caption without the brackets, or with something other
    // than a number between them, gives 0.
    const int i = p_Legenda.indexOf(QStringLiteral("  [ "));
    const int f = p_Legenda.indexOf(QStringLiteral(" ]"), i + 4);
    if (i < 0 || f < 0)
        return 0;
    bool ok = false;
    const int n = p_Legenda.mid(i + 4, f - i - 4).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The control last taken as current and the palette saved before the last colouring. QPointer
// turns null when the control is destroyed, so a closed form leaves no dangling pointer here.
struct TDestaque {
    QPointer<QWidget> controle;
    QPalette paleta;
};
TDestaque g_Destaque;

// Controls that keep their own colours. The test is applied to the control gaining the focus and
// to the one recorded before it, so a palette is put back only on a control that had been
// coloured.
bool SemDestaque(QWidget* w)
{
    const QString c = Classe(w);
    return EhBotao(w) || w->isWindow() || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QGroupBox*>(w) ||
           qobject_cast<QLabel*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QStackedWidget*>(w) ||
           c.startsWith(QLatin1String("TFRX"), Qt::CaseInsensitive) ||
           w->objectName() == QLatin1String("MmAnotacoes") || w->objectName() == QLatin1String("LstViewAreaServico");
}
}  // namespace

TTeclasPrincipal::TTeclasPrincipal(TFrmPrincipal& p_Principal)
    : QObject(&p_Principal)
    , m_Principal(p_Principal)
{
    // Installed on the application, the filter sees events before their target does, in dialogs
    // too. As a child of the main window it is destroyed with it, and Qt then removes the filter
    // by itself.
    qApp->installEventFilter(this);
}

quint32 TTeclasPrincipal::ContadorTicks()
{
    // The monotonic clock is not moved by changes of the system time. 12 s and 345678901 ns give
    // 12345. The sum is made in 64 bits and then cut to 32, so it wraps to 0 after about 49.7
    // days; compare two values by unsigned subtraction.
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return quint32(quint64(t.tv_sec) * 1000 + quint64(t.tv_nsec) / 1000000);
}

bool TTeclasPrincipal::eventFilter(QObject* o, QEvent* e)
{
    // An exception must not travel through Qt's event loop, so it is caught here, shown, and the
    // event reported as consumed.
    try {
        return TrataMensagemAplicacao(o, e);
    } catch (const std::exception& x) {
        // The key is dropped; the program goes on.
        CaixaMensagemSistema(QStringLiteral("Erro:\r\n") + QString::fromUtf8(x.what()), QStringLiteral("DUXOR"),
                             MSG_ERRO);
        return true;
    }
}

bool TTeclasPrincipal::TrataMensagemAplicacao(QObject* o, QEvent* e)
{
    const QEvent::Type tipo = e->type();
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick) {
        // A click is no Tab: the field it leaves must not jump on as after one.
        // The press reaches the window before the widget that takes the focus.
        DefineUltimaTeclaEnterTab(false);
        DefineUltimaTeclaShiftTab(false);
        if (o->isWidgetType() && o == QApplication::widgetAt(QCursor::pos()))
            m_Principal.gv_LastTick = ContadorTicks();
        else if (o->isWidgetType())
            m_Principal.gv_LastTick = ContadorTicks();
        return false;
    }
    if (tipo != QEvent::KeyPress)
        return false;
    // Seen once per key: on its way to the focused widget (or to the window
    // when nothing has the focus), not again as it climbs to the parents.
    QWidget* foco = QApplication::focusWidget();
    // Qt hands a key first to the QWindow, which is no QWidget; the failed cast lets it pass, and
    // the key is handled when it comes to the widget.
    auto* alvo = qobject_cast<QWidget*>(o);
    if (!alvo || (foco ? alvo != foco : !alvo->isWindow()))
        return false;
    DefineUltimaTeclaEnterTab(false);
    DefineUltimaTeclaShiftTab(false);
    auto* k = static_cast<QKeyEvent*>(e);
    m_Principal.gv_LastTick = ContadorTicks();
    const bool alt = k->modifiers() & Qt::AltModifier;
    // The key is consumed even when the service desk may not open, so no widget reacts to it.
    // isHidden() is used because a group on a ribbon page that is not in front is not visible, yet
    // has not been hidden itself.
    if (k->key() == Qt::Key_F8 && !alt && !(k->modifiers() & Qt::ControlModifier)) {
        QGroupBox* grupo = m_Principal.RbnPrincipal->Grupo(QStringLiteral("RibbonGroupAtendimento"));
        QAction* a = m_Principal.Acao(QStringLiteral("ActnAtendimento"));
        if (TCartorio::PossuiCaixa && grupo && !grupo->isHidden() && a && a->isEnabled() && !EmProcessamento)
            m_Principal.ActnAtendimentoExecute();
        return true;
    }
    if (k->key() == Qt::Key_F12 && !alt && !(k->modifiers() & Qt::ControlModifier)) {
        QAction* a = m_Principal.Acao(QStringLiteral("ActnIndicadorPessoal_Geral"));
        if (a && a->isEnabled())
            m_Principal.ActionExecute(a);
        return true;
    }
    // Qt reports Shift+Tab as Key_Backtab, so that key sets both flags, while Enter, keypad Enter
    // and plain Tab set only the first.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab)
        DefineUltimaTeclaEnterTab(true);
    if ((k->modifiers() & Qt::ShiftModifier) && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab))
        DefineUltimaTeclaShiftTab(true);
    if (k->key() == Qt::Key_Backtab)
        DefineUltimaTeclaEnterTab(true);
    if (!foco)
        return false;
    for (QWidget* w = foco; w; w = w->parentWidget())
        if (qobject_cast<QCalendarWidget*>(w))
            return true;  // month calendars receive no keys
    return TrataTecladoPrincipal(k, foco);
}

bool TTeclasPrincipal::TrataTecladoPrincipal(QKeyEvent* p_Evento, QWidget* p_Foco)
{
    QWidget* ativa = p_Foco->window();
    // On the login window F11, the Ctrl shortcuts and Alt+F9 are off; Alt+F11 and the Enter
    // handling stay on.
    const bool login = ativa->objectName() == QLatin1String("frmLoginWindow");
    const Qt::KeyboardModifiers mod = p_Evento->modifiers();
    const int tecla = p_Evento->key();
    QStackedWidget* paginas = m_Principal.JvPageList;
    QTabBar* abas = m_Principal.JvTabBar;
    if (tecla == Qt::Key_F11 && !(mod & Qt::AltModifier) && !login) {
        m_Principal.JvNvPnTlPnlAreaServicoClick();
        m_Principal.BtnEdtLocalizarFormulario->clear();
        m_Principal.BtnEdtLocalizarFormulario->setFocus();
        return true;
    }
    if ((mod & Qt::ControlModifier) && !login) {
        if ((tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) && paginas->count() > 0) {
            paginas->setCurrentIndex((paginas->currentIndex() + 1) % paginas->count());
            return true;
        }
        if (tecla == Qt::Key_W && paginas->count() > 0) {
            // A dialog of the tab has the focus: nothing closes.
            if (ativa != &m_Principal)
                return true;
            const int i = paginas->currentIndex();
            FechaFormularioAba(paginas, paginas->currentWidget(), abas, true, i, false);
            return true;
        }
        if (tecla == Qt::Key_N && paginas->count() > 0) {
            // The number in the caption of the current tab is matched against the actions' tags,
            // and the first match decides. Its HelpKeyword property holds the class of the form to
            // open; if that is empty nothing opens, but the key is still consumed.
            const int numero = NumeroDaAba(abas->tabText(abas->currentIndex()));
            for (QAction* a : m_Principal.Acoes())
                if (Tag(a) == numero) {
                    const QString classe = a->property("HelpKeyword").toString();
                    if (!classe.isEmpty())
                        AbreFormularioAba(&m_Principal, paginas, abas, QStringLiteral("TForm"), -1, numero,
                                          TInfoConexao::MaxFormularios, TUsuarioLogado::AcaoNovoFormulario, classe,
                                          false, true);
                    break;
                }
            return true;
        }
    }
    if (mod & Qt::AltModifier) {
        if (tecla == Qt::Key_F9 && !login) {
            LimpaBufferTeclado();
            AbreLiberacaoTransacao();
            return true;
        }
        if (tecla == Qt::Key_F11) {
            LimpaBufferTeclado();
            AbreCalculadora(p_Foco);
            return true;
        }
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        return EnterComoTab(p_Evento, p_Foco, ativa);
    return false;
}

bool TTeclasPrincipal::EnterComoTab(QKeyEvent* p_Evento, QWidget* p_Foco, QWidget* p_Ativa)
{
    if (p_Evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Enter presses a focused button, as the office's users expect of every
    // button, not only of a dialog's default one.
    if (auto* botao = qobject_cast<QAbstractButton*>(p_Foco)) {
        botao->click();
        return true;
    }
    if (EnterFicaComoEsta(p_Foco, p_Ativa))
        return false;
    // sendEvent delivers at once, so an event on the stack is enough and the focus has already
    // moved when it returns. The Tab passes the application filter again, which resets the flags
    // and then sets the Enter/Tab one. It carries no modifier, so Shift+Enter moves forward as
    // well.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(p_Foco, &tab);
    DefineUltimaTeclaEnterTab(true);
    // When Enter lands on one of these confirming buttons it is pressed at once, so Enter in the
    // field before it both leaves the field and confirms.
    QWidget* novo = QApplication::focusWidget();
    if (novo && (novo->objectName() == QLatin1String("BtBtnEntrar") ||
                 novo->objectName() == QLatin1String("BtBtnOk_SelecionarEmpresa") ||
                 novo->objectName() == QLatin1String("BtBtnLiberarTransacao")))
        if (auto* b = qobject_cast<QAbstractButton*>(novo))
            b->click();
    return true;
}

void AbreCalculadora(QWidget* p_Foco)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Classe(w) == QLatin1String("TfrmCalc") && w->windowTitle() == QLatin1String("Calculadora - DUXOR") &&
            w->isVisible())
            return;
    auto* edit = qobject_cast<QLineEdit*>(p_Foco);
    QString texto = edit ? edit->text() : QStringLiteral("0");
    // The dots are taken out as thousands separators, and the comma becomes a point only for the
    // conversion test. "1.234,56" starts the calculator at "1234,56"; an empty text, "abc" or
    // "0,00" starts it at "0".
    if (texto != QLatin1String("0")) {
        QString n = texto;
        n.remove(QLatin1Char('.'));
        bool ok = false;
        const double v = QString(n).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        texto = ok && v != 0 ? n : QStringLiteral("0");
    }
    std::unique_ptr<QWidget> calc(CriaFormularioPorClasse(QStringLiteral("TfrmCalc")));
    auto* visor = calc->findChild<QLabel*>(QStringLiteral("pnlVisor"));
    auto* copiar = calc->findChild<QAbstractButton*>(QStringLiteral("BtnOkCopiar"));
    if (!visor || !copiar)
        return;
    visor->setText(texto);
    if (auto* d = qobject_cast<QDialog*>(calc.get()))
        ExibeModal(*d);
    // The window is still owned by calc after it closes, so its display can be read. The text goes
    // back to the edit only with the copy button's tag at 1 and a result other than "0" or "0,".
    const QString resultado = visor->text();
    if (Tag(copiar) == 1 && resultado != QLatin1String("0") && resultado != QLatin1String("0,") && edit) {
        edit->setText(resultado);
        edit->setCursorPosition(int(resultado.size()));
    }
}

void AbreLiberacaoTransacao()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Classe(w) == QLatin1String("TFrmLiberarTransacao") &&
            w->windowTitle() == QLatin1String("Consulta Liberação de Transação") && w->isVisible())
            return;
    if (const auto& abre = ServicosPrincipal().AbreLiberacaoTransacao)
        abre();
}

void DestacaControleAtivo(QWidget*, QWidget* p_Novo)
{
    if (!p_Novo || p_Novo->property("SemDestaque").toBool()) {
        g_Destaque.controle = nullptr;
        return;
    }
    if (SemDestaque(p_Novo)) {
        g_Destaque.controle = p_Novo;
        return;
    }
    // The old control is restored before the new palette is read. Should both be the same widget,
    // the other order would save the highlight colours as its own.
    if (QWidget* antigo = g_Destaque.controle; antigo && !SemDestaque(antigo))
        antigo->setPalette(g_Destaque.paleta);
    g_Destaque.paleta = p_Novo->palette();
    QPalette p = p_Novo->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xD2));
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xD2));
    p.setColor(QPalette::Text, Qt::blue);
    p.setColor(QPalette::WindowText, Qt::blue);
    p_Novo->setPalette(p);
    g_Destaque.controle = p_Novo;
}
