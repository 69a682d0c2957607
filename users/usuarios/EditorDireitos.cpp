/*
 * Builds the rights editor for one user or profile and runs it modally. A request first has to
 * pass the refusal check; then the window gets its captions, the list of actions it can offer, and
 * the rows read from UC_PERMISSOES and UC_PERMISSOESEX. For a user with a profile the same two
 * queries run again with the profile's id, so the editor can tell own rights from shared ones. The
 * short overload finds the program's user control and hands over to the full one; with no user
 * control it does nothing.
 */
#include "users/usuarios/EditorDireitos.h"

#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "users/control/UCIdiomaTabela.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/permissoes/UC_PermissoesCTR.h"
#include "users/permissoes/UserPermis.h"

#include <QAction>
#include <QLabel>

namespace {

// The IN list of module labels. With ApplicationID "APP" and ModuloID "M1" it gives 'APP',
// 'APP:M1', so rows shared by the modules are read along with those of this one.
QString Modulos(const TUserControl& p_UC)
{
    return QuotedStr(p_UC.ApplicationID) + QStringLiteral(", ") +
           QuotedStr(p_UC.ApplicationID + QLatin1Char(':') + p_UC.ModuloID);
}

std::unique_ptr<TDataSetMemoria> Direitos(TUserControl& p_UC, int p_Id)
{
    return p_UC.AbreConsulta(QStringLiteral("SELECT UCCOMPONENTE AS OBJNAME FROM UC_PERMISSOES WHERE UCIDUSER = %1 "
                                            "AND UCMODULO IN (%2)")
                                 .arg(p_Id)
                                 .arg(Modulos(p_UC)));
}

std::unique_ptr<TDataSetMemoria> DireitosEX(TUserControl& p_UC, int p_Id)
{
    return p_UC.AbreConsulta(QStringLiteral("SELECT UCCOMPONENTE AS OBJNAME, UCFORMULARIO AS FORMNAME FROM "
                                            "UC_PERMISSOESEX WHERE UCIDUSER = %1 AND UCMODULO IN (%2)")
                                 .arg(p_Id)
                                 .arg(Modulos(p_UC)));
}

}  // namespace

TUserControl* UserControlPrograma()
{
    TFrmUserControl* f = FrmUserControl();
    return f ? f->UserControlDUXOR() : nullptr;
}

void AbreEditorDireitos(const TPedidoEditorDireitos& p_Pedido, QWidget* p_Dono)
{
    if (TUserControl* uc = UserControlPrograma())
        AbreEditorDireitos(*uc, p_Pedido, p_Dono);
}

void AbreEditorDireitos(TUserControl& p_UC, const TPedidoEditorDireitos& p_Pedido, QWidget* p_Dono)
{
    TUserControl* uc = &p_UC;
    // Asked before a query runs or a window is built; a non-empty text is the reason shown to the
    // user, and nothing else happens.
    if (const QString recusa = RecusaAlteracaoDireitos(p_UC, p_Pedido.id); !recusa.isEmpty()) {
        ExibeMensagem(0, recusa, MSG_AVISO);
        return;
    }
    TUserPermis editor(p_Dono);
    editor.FUserControl = uc;
    editor.FTempIdUser = p_Pedido.id;
    editor.LoginEditado = p_Pedido.nome;
    editor.setWindowTitle(uc->ApplicationID + QStringLiteral(" : ") +
                          TextoIdioma(uc->Language(), QStringLiteral("Const_Perm_WindowCaption")) +
                          QStringLiteral(" - Módulo: ") + TInfoConexao::NomeModulo);
    editor.LbDescricao->setText(TextoIdioma(
        uc->Language(), p_Pedido.ehPerfil ? QStringLiteral("Const_Perm_LabelPerfil") : QStringLiteral("Const_Perm_LabelUsuario")));
    editor.lbUser->setText(p_Pedido.nome);
    // Just the actions with a tag above zero are offered; without an action manager the list stays
    // empty.
    if (QObject* gerente = uc->ControlRight.ActionManager.data())
        for (QAction* a : gerente->findChildren<QAction*>())
            if (Tag(a) > 0)
                editor.Acoes << a;
    auto proprios = Direitos(*uc, p_Pedido.id);
    auto propriosEX = DireitosEX(*uc, p_Pedido.id);
    std::unique_ptr<TDataSetMemoria> perfil, perfilEX;
    if (!p_Pedido.ehPerfil && p_Pedido.perfil > 0) {
        perfil = Direitos(*uc, p_Pedido.perfil);
        perfilEX = DireitosEX(*uc, p_Pedido.perfil);
    }
    // The editor borrows these pointers and the locals keep ownership. The datasets outlive the
    // modal run but are destroyed before the editor, so its destructor must not touch them.
    // DSPerfil and DSPerfilEX are null without a profile.
    editor.DSPermiss = proprios.get();
    editor.DSPermissEX = propriosEX.get();
    editor.DSPerfil = perfil.get();
    editor.DSPerfilEX = perfilEX.get();
    ExibeModal(editor);
}
