#pragma once
// The program's start as main runs it after InstalaLigacoesPrograma: the main window, the
// user-control form and the main window's user control, then the check that
// every hook is set. Tests start the program through it too.
#include <memory>

class TControleUsuarioPrograma;
class TFrmPrincipal;
class TFrmUserControl;

class TProgramaCartorio {
public:
    TProgramaCartorio();
    ~TProgramaCartorio();
    // False when the program must end: the main window refused to start, or
    // a hook is missing (written to the log and shown).
    bool Inicia();
    TFrmPrincipal* Principal() const { return m_Principal.get(); }
    TFrmUserControl* Usuarios() const { return m_Usuarios.get(); }

private:
    std::unique_ptr<TFrmPrincipal> m_Principal;
    std::unique_ptr<TFrmUserControl> m_Usuarios;
    std::unique_ptr<TControleUsuarioPrograma> m_Controle;
};

// Writes to the log and shows the hooks not set; true when none is missing.
bool VerificaLigacoesPrograma();
