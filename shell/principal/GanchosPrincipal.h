#pragma once
// What the main window needs of the layers above the shell: the user
// control (login, its actions, the change-password window, the end of the
// session) and the services of the acts layer (cash desk, office-data
// cache). The program installs them when it starts; a window without them
// cannot log anybody in.
#include "core/base/DataHora.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QObject;
class TDMServer;

class IControleUsuarioPrincipal {
public:
    virtual ~IControleUsuarioPrincipal() = default;
    virtual void DefineConexaoLocal(TDMServer* p_Servidor) = 0;
    virtual void InicializaControleUsuario(QObject* p_Acoes, QAction* p_ActnUsuarios, QAction* p_ActnPerfilUsuario,
                                           QAction* p_ActnTrocarSenha, QAction* p_ActnSair) = 0;
    // Shows the login; true when a user logged in.
    virtual bool StartLogin() = 0;
    virtual int UsuarioAtual() const = 0;
    // The id of the current user's row in the users-logged table.
    virtual QString IdLogon() const = 0;
    virtual QString ModuloId() const = 0;
    virtual void ConfiguraEmailAdmin() = 0;
    virtual void ConfiguraEmailSenha() = 0;
    virtual void TrocaSenha() = 0;
    virtual void FinalizaControleUsuario() = 0;
};

struct TServicosPrincipal {
    std::function<void(const QString& p_LogAtivo)> CriaInfoCaixa;
    std::function<bool()> CaixaAbertoDataAtual;
    std::function<void()> CarregaDadosCartorioMemoria;
    // The supervisor release window in its query mode.
    std::function<void()> AbreLiberacaoTransacao;
    // Whether a ticket of the prefixes waits on the date.
    std::function<bool(const QString& p_Prefixos, TDateTime p_Data)> TemSenhaEmEsperaParaAlerta;
    // Whether a ticket is being attended at this workstation.
    std::function<bool()> AtendendoSenha;
};

void DefineControleUsuarioPrincipal(IControleUsuarioPrincipal* p_Controle);
IControleUsuarioPrincipal* ControleUsuarioPrincipal();
void DefineServicosPrincipal(const TServicosPrincipal& p_Servicos);
const TServicosPrincipal& ServicosPrincipal();
