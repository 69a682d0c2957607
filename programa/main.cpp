// The program: one instance per user and workstation, the main window and
// the user-control form, then the message loop.
#include "core/widgets/Processando.h"
#include "programa/LigacoesPrograma.h"
#include "programa/Programa.h"
#include "programa/TraducoesQt.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/principal/InstanciaUnica.h"

#include <QApplication>

#include <exception>
#include <memory>

namespace {
// An exception that reaches the message loop is shown and the program goes on.
class TAplicacao : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* p_Receptor, QEvent* p_Evento) override
    {
        try {
            return QApplication::notify(p_Receptor, p_Evento);
        } catch (const std::exception& e) {
            TFrmPrincipal::TrataExcecaoAplicacao(p_Receptor, e);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv)
{
    TAplicacao app(argc, argv);
    TInstanciaUnica instancia(TFrmPrincipal::NomeInstancia());
    if (!instancia.Primeira())
        return 0;
    InstalaLigacoesPrograma();
    CarregaTraducoesQt();
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Carregando sistema"), true));
    QApplication::setApplicationName(QStringLiteral("DUXOR Cartório - Registro Civil"));
    TProgramaCartorio programa;
    if (!programa.Inicia())
        return programa.Principal() && programa.Principal()->Recusada() ? 0 : 1;
    TFrmPrincipal* principal = programa.Principal();
    QObject::connect(&instancia, &TInstanciaUnica::OutraInstanciaIniciada, principal, [principal] {
        principal->setWindowState((principal->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        principal->show();
        principal->raise();
        principal->activateWindow();
    });
    progresso.reset();
    principal->showMaximized();
    return app.exec();
}
