#pragma once
// The hidden form that hosts the user-control component, its messages and
// mail components and its data connector, with the start-up and shut-down
// steps the main window calls.
#include <QWidget>

class QAction;
class TDMServer;
class TMailUserControl;
class TUCApplicationMessage;
class TUCDBXConn;
class TUserControl;

class TFrmUserControl : public QWidget {
    Q_OBJECT
public:
    // The connector works on p_Servidor (the main server module); the
    // component is checked at once (EUserControl on a setting error).
    explicit TFrmUserControl(TDMServer* p_Servidor, QWidget* p_Parent = nullptr);
    ~TFrmUserControl() override;

    TUserControl* UserControlDUXOR() const { return m_UserControl; }
    TUCApplicationMessage* UCApplicationMessageDUXOR() const { return m_ApplicationMessage; }
    TMailUserControl* UCMail() const { return m_Mail; }
    TUCDBXConn* UCDBXConnZWX() const { return m_Conector; }

    void InicializaControleUsuario(QObject* p_ActionManager, QAction* p_ActnPerfil, QAction* p_ActnLogoff,
                                   QAction* p_ActnTrocarSenha, QAction* p_ActnUsuarios);
    void FinalizaControleUsuario();
    // From the administrator's account loaded by TInfoConexao::GetParametros_EmailAdmin.
    void ConfiguraEmailAdmin();
    // From the switches loaded by TInfoConexao::GetParametros_EnvioEmailSenha.
    void ConfiguraEmailSenha();

private:
    TUCDBXConn* m_Conector;
    TMailUserControl* m_Mail;
    TUserControl* m_UserControl;
    TUCApplicationMessage* m_ApplicationMessage;
};

// The form made at program start (not owned here).
TFrmUserControl* FrmUserControl();
void DefineFrmUserControl(TFrmUserControl* p_Form);
