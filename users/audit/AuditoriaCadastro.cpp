#include "users/audit/AuditoriaCadastro.h"

#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <exception>

namespace {
constexpr int USUARIO_SUPORTE = 999999998;  // and above: no audit rows
}

bool TAuditoriaCadastro::GeraLogTabela(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_Operacao,
                                       const QString& p_ClasseFormulario, const QString& p_Apelido)
{
    TUc_auditoriaCTR auditoria;
    try {
        if (TUc_auditoriaCTR::GeraLogTabelaAuditoria(auditoria, p_Objeto, p_CopiaObjeto, p_Operacao,
                                                     p_ClasseFormulario, p_Apelido))
            return true;
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("Não foi possível gerar a auditoria: os dados não foram gravados.\r\n") +
                             QString::fromUtf8(e.what()),
                      MSG_ERRO);
        return false;
    }
    // Nothing to record answers false before the row gets its number; a row
    // numbered and then refused by the insert has been reported by it.
    return auditoria.ID_AUDITORIA == 0;
}

bool ScriptAuditoriaAlteracao(const TModel& p_Objeto, const TModel* p_CopiaObjeto, const QString& p_ClasseFormulario,
                              const QString& p_Apelido, QString& p_Script)
{
    p_Script.clear();
    if (TUsuarioLogado::UCIdUser >= USUARIO_SUPORTE)
        return true;
    TModel::InicializaScript();
    const bool gerou = TAuditoriaCadastro().GeraLogTabela(p_Objeto, p_CopiaObjeto, TUc_auditoriaCTR::OP_ALTERACAO,
                                                          p_ClasseFormulario, p_Apelido);
    if (gerou)
        p_Script = TModel::RetornaScript();
    TModel::InicializaScript();
    return gerou;
}

void InstalaAuditoriaCadastro()
{
    static TAuditoriaCadastro auditoria;
    DefineAuditoriaCadastro(&auditoria);
}
