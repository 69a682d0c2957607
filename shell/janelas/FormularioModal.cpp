#include "shell/janelas/FormularioModal.h"

#include "core/widgets/JanelaModal.h"

#include <QCloseEvent>
#include <QDialog>
#include <QVBoxLayout>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {
// Ends the loop when the window hides or goes away.
class TFimJanela : public QObject {
public:
    TFimJanela(QWidget* p_Janela, QEventLoop& p_Laco)
        : m_Laco(p_Laco)
    {
        p_Janela->installEventFilter(this);
        connect(p_Janela, &QObject::destroyed, &p_Laco, &QEventLoop::quit);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            m_Laco.quit();
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop& m_Laco;
};

// The dialog that holds a form: closing it asks the form, and the form
// closing ends it.
class TDialogoFormulario : public QDialog {
public:
    explicit TDialogoFormulario(QWidget* p_Formulario)
        : m_Formulario(p_Formulario)
    {
        setWindowTitle(p_Formulario->windowTitle());
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        const QSize tamanho = p_Formulario->size();
        p_Formulario->setParent(this, Qt::Widget);
        l->addWidget(p_Formulario);
        resize(tamanho);
        p_Formulario->installEventFilter(this);
    }
    void reject() override
    {
        if (!m_Formulario || m_Formulario->close())
            QDialog::reject();
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A form that closed itself is hidden on its own, not with the dialog.
        if (o == m_Formulario && e->type() == QEvent::Hide && m_Formulario->isHidden() && isVisible())
            QDialog::reject();
        return QDialog::eventFilter(o, e);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (m_Formulario && !m_Formulario->close())
            e->ignore();
        else
            QDialog::closeEvent(e);
    }

private:
    QPointer<QWidget> m_Formulario;
};

}  // namespace

void MostraModal(QWidget* p_Janela)
{
    if (!p_Janela)
        return;
    if (auto* dialogo = qobject_cast<QDialog*>(p_Janela)) {
        ExibeModal(*dialogo);
        return;
    }
    QPointer<QWidget> janela(p_Janela);
    QEventLoop laco;
    TFimJanela fim(p_Janela, laco);
    p_Janela->setWindowModality(Qt::ApplicationModal);
    p_Janela->show();
    if (janela && janela->isVisible())
        laco.exec();
    if (janela)
        janela->removeEventFilter(&fim);
}

int ExibeFormularioModal(QWidget* p_Formulario)
{
    if (!p_Formulario)
        return QDialog::Rejected;
    QPointer<QWidget> formulario(p_Formulario);
    TDialogoFormulario dialogo(p_Formulario);
    const int resultado = ExibeModal(dialogo);
    if (formulario) {
        formulario->removeEventFilter(&dialogo);
        formulario->hide();
        formulario->setParent(nullptr);
    }
    return resultado;
}
