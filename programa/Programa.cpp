#include "programa/Programa.h"

#include "core/data/DMServer.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "programa/AparenciaPrograma.h"
#include "programa/ControleUsuarioPrograma.h"
#include "programa/LigacoesPrograma.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/principal/GanchosPrincipal.h"
#include "users/host/FrmUserControl.h"
#include "users/login/FimPrograma.h"

TProgramaCartorio::TProgramaCartorio() = default;

TProgramaCartorio::~TProgramaCartorio()
{
    // The user-control form works on the main window's server module: it
    // goes first, as the window's own data modules go with the window.
    DefineControleUsuarioPrincipal(nullptr);
    m_Controle.reset();
    if (FrmUserControl() == m_Usuarios.get())
        DefineFrmUserControl(nullptr);
    m_Usuarios.reset();
    m_Principal.reset();
}

bool VerificaLigacoesPrograma()
{
    const QStringList faltam = LigacoesNaoInstaladas();
    if (faltam.isEmpty())
        return true;
    const QString texto = QStringLiteral("Ligações do programa não instaladas: ") + faltam.join(QStringLiteral(", "));
    // Written whatever the log switch says: the program does not start.
    GravaLog(texto, QStringLiteral("S"));
    ExibeMensagem(0, texto + QStringLiteral("\r\nO sistema não pode ser iniciado."), MSG_ERRO);
    return false;
}

bool TProgramaCartorio::Inicia()
{
    AplicaAparenciaPrograma();
    m_Principal = std::make_unique<TFrmPrincipal>();
    if (m_Principal->Recusada())
        return false;
    DefineTerminaPrograma(&TFrmPrincipal::Termina);
    m_Usuarios = std::make_unique<TFrmUserControl>(DMServer());
    DefineFrmUserControl(m_Usuarios.get());
    m_Controle = std::make_unique<TControleUsuarioPrograma>(*m_Usuarios);
    DefineControleUsuarioPrincipal(m_Controle.get());
    return VerificaLigacoesPrograma();
}
