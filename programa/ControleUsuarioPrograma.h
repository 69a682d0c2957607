/*
 * Adapts the user-control form to the interface the main window works with, so the window can log
 * in, ask for the current user and change a password without knowing the form.
 */
#pragma once
// The main window's user control: the hidden user-control form and the
// login routines of the users layer.
#include "shell/principal/GanchosPrincipal.h"

class TFrmUserControl;

class TControleUsuarioPrograma : public IControleUsuarioPrincipal {
public:
    explicit TControleUsuarioPrograma(TFrmUserControl& p_Form)
        : m_Form(p_Form)
    {
    }
    void DefineConexaoLocal(TDMServer* p_Servidor) override;
    void InicializaControleUsuario(QObject* p_Acoes, QAction* p_ActnUsuarios, QAction* p_ActnPerfilUsuario,
                                   QAction* p_ActnTrocarSenha, QAction* p_ActnSair) override;
    bool StartLogin() override;
    int UsuarioAtual() const override;
    QString IdLogon() const override;
    QString ModuloId() const override;
    void ConfiguraEmailAdmin() override;
    void ConfiguraEmailSenha() override;
    void TrocaSenha() override;
    void FinalizaControleUsuario() override;

private:
    // Not owned: the form must outlive this object, so TProgramaCartorio destroys this object
    // before the form.
    TFrmUserControl& m_Form;
};
