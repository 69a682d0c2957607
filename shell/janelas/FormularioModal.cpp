#include "shell/janelas/FormularioModal.h"

#include "core/widgets/JanelaModal.h"

#include <QDialog>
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
