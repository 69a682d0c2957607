#pragma once
// The main window on a fresh database, with forms registered under the
// class names its actions open, and the program's end recorded instead of
// quitting the test.
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/principal/FrmPrincipal.h"
#include "tests/shell/ComBancoShell.h"
#include "tests/support/ApresentadorGravador.h"

#include <QCloseEvent>
#include <QWidget>

#include <memory>

// A form as the ribbon opens them: a caption and, when asked, a refusal to close.
class TFormTeste : public QWidget {
public:
    explicit TFormTeste(const QString& p_Titulo, int p_Contexto = 0);
    bool recusaFechar = false;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class TTestePrincipal : public TTesteShellComBanco {
protected:
    void SetUp() override;
    void TearDown() override;
    // The window's action by objectName, triggered.
    void Dispara(const QString& p_Acao);
    QStringList LegendasAbas() const;
    QString TextoCaixas() const;
    std::unique_ptr<TFrmPrincipal> m_Principal;
    int m_Terminos = 0;
};
