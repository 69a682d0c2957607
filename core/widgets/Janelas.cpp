#include "core/widgets/Janelas.h"

#include "core/widgets/RegistroFormularios.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

int Tag(const QObject* p_Objeto)
{
    return p_Objeto ? p_Objeto->property("Tag").toInt() : 0;
}

void DefineTag(QObject* p_Objeto, int p_Tag)
{
    if (p_Objeto)
        p_Objeto->setProperty("Tag", p_Tag);
}

int HelpContext(const QObject* p_Objeto)
{
    return p_Objeto ? p_Objeto->property("HelpContext").toInt() : 0;
}

void DefineHelpContext(QObject* p_Objeto, int p_Contexto)
{
    if (p_Objeto)
        p_Objeto->setProperty("HelpContext", p_Contexto);
}

namespace {

bool EventoTeclado(QEvent::Type p_Tipo)
{
    return p_Tipo == QEvent::KeyPress || p_Tipo == QEvent::KeyRelease || p_Tipo == QEvent::ShortcutOverride;
}

bool EventoMouse(QEvent::Type p_Tipo)
{
    switch (p_Tipo) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Drops the input that was waiting when a queue was emptied. The cut is an
// event posted at the call: until it arrives every input event is dropped
// (posted input was queued before it). The window system's input is read
// in passes of the loop of their own, in an order that the dispatcher does
// not fix, so from then on input that comes from the window system is still
// dropped until the loop has twice run out of events and is about to wait:
// by then all that was waiting at the call has been delivered.
class TFiltroEntrada : public QObject {
public:
    enum TFila { Teclado, Mouse };

    static TFiltroEntrada& Instancia()
    {
        static TFiltroEntrada* filtro = nullptr;
        if (!filtro) {
            filtro = new TFiltroEntrada(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(filtro);
            if (auto* despachante = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
                QObject::connect(despachante, &QAbstractEventDispatcher::aboutToBlock, filtro,
                                 &TFiltroEntrada::LacoOcioso);
        }
        return *filtro;
    }

    void Limpa(TFila p_Fila)
    {
        TEstado& e = m_Estado[p_Fila];
        ++e.geracao;
        e.fase = 1;
        e.ociosos = 0;
        QCoreApplication::postEvent(this, new TMarca(p_Fila, e.geracao));
    }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        const QEvent::Type tipo = p_Evento->type();
        const int fila = EventoTeclado(tipo) ? Teclado : EventoMouse(tipo) ? Mouse : -1;
        if (fila < 0 || m_Estado[fila].fase == 0)
            return QObject::eventFilter(p_Objeto, p_Evento);
        if (m_Estado[fila].fase == 2 && !p_Evento->spontaneous())
            return false;
        // A swallowed shortcut override must also keep the shortcut from firing.
        if (tipo == QEvent::ShortcutOverride)
            p_Evento->accept();
        return true;
    }

    bool event(QEvent* p_Evento) override
    {
        if (p_Evento->type() != TipoMarca())
            return QObject::event(p_Evento);
        const auto* marca = static_cast<TMarca*>(p_Evento);
        TEstado& e = m_Estado[marca->fila];
        if (marca->geracao == e.geracao && e.fase == 1)
            e.fase = 2;
        return true;
    }

private:
    void LacoOcioso()
    {
        for (TEstado& e : m_Estado)
            if (e.fase == 2 && ++e.ociosos >= 2)
                e.fase = 0;
    }

    static QEvent::Type TipoMarca()
    {
        static const auto tipo = QEvent::Type(QEvent::registerEventType());
        return tipo;
    }

    struct TMarca : QEvent {
        TMarca(int p_Fila, quint64 p_Geracao)
            : QEvent(TipoMarca()), fila(p_Fila), geracao(p_Geracao)
        {
        }
        int fila;
        quint64 geracao;
    };

    struct TEstado {
        quint64 geracao = 0;
        int fase = 0;     // 0 off, 1 until the mark arrives, 2 window-system input only
        int ociosos = 0;  // times the loop ran out of events in phase 2
    };

    explicit TFiltroEntrada(QObject* p_Pai)
        : QObject(p_Pai)
    {
    }

    TEstado m_Estado[2];
};

}  // namespace

void LimpaBufferTeclado()
{
    if (QCoreApplication::instance())
        TFiltroEntrada::Instancia().Limpa(TFiltroEntrada::Teclado);
}

void LimpaBufferMouse()
{
    if (QCoreApplication::instance())
        TFiltroEntrada::Instancia().Limpa(TFiltroEntrada::Mouse);
}

void OcultaAbasPageControl(QTabWidget* p_PageControl)
{
    if (!p_PageControl)
        return;
    p_PageControl->tabBar()->hide();
}

void RemoveAcaoPorNome(QObject* p_ListaAcoes, const QString& p_Nome)
{
    if (!p_ListaAcoes)
        return;
    QList<QAction*> acoes;
    if (auto* w = qobject_cast<QWidget*>(p_ListaAcoes))
        acoes = w->actions();
    else if (auto* g = qobject_cast<QActionGroup*>(p_ListaAcoes))
        acoes = g->actions();
    else
        acoes = p_ListaAcoes->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* a : acoes) {
        if (a->objectName() == p_Nome) {
            delete a;
            return;
        }
    }
}

QWidget* CriaFormularioNoPainel(int p_Tag, const QString& p_Classe, QWidget* p_Painel)
{
    QWidget* form = CriaFormularioPorClasse(p_Classe);
    DefineTag(form, p_Tag);
    // Hidden on purpose, so that the panel's layout does not show it.
    form->hide();
    if (p_Painel) {
        QLayout* layout = p_Painel->layout();
        if (!layout) {
            layout = new QVBoxLayout(p_Painel);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        form->setParent(p_Painel, Qt::Widget);
        form->hide();
        layout->addWidget(form);
    }
    return form;
}

QString IdentificadorFormulario(const QWidget* p_Formulario)
{
    if (!p_Formulario)
        return QString();
    // The form's address: unique among the live forms and, unlike a native
    // window id, needs no native window for a form that lives in a tab.
    return p_Formulario->objectName() + QLatin1Char('_') +
           QString::number(reinterpret_cast<quintptr>(p_Formulario));
}
