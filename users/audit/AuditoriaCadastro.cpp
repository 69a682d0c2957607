/*
 * Connects the register forms and other callers to the audit rows made by TUc_auditoriaCTR.
 * GeraLogTabela writes through the model layer, while the two script functions collect the same
 * kind of insert in the script kept by TModel and hand it back as text. That script is shared by
 * the process, so they reset it before and after use, and a caller must not have statements of its
 * own pending there.
 */
#include "users/audit/AuditoriaCadastro.h"

#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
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
    // Support users get true with an empty script, so the caller goes on with the change and
    // simply has no audit statement to add.
    if (TUsuarioLogado::UCIdUser >= USUARIO_SUPORTE)
        return true;
    // Starts from an empty script so that p_Script holds the audit statements and nothing left by
    // earlier work.
    TModel::InicializaScript();
    const bool gerou = TAuditoriaCadastro().GeraLogTabela(p_Objeto, p_CopiaObjeto, TUc_auditoriaCTR::OP_ALTERACAO,
                                                          p_ClasseFormulario, p_Apelido);
    // True can also come with nothing to record, for example when no column differs from the copy.
    if (gerou)
        p_Script = TModel::RetornaScript();
    TModel::InicializaScript();
    return gerou;
}

bool ScriptAuditoria(const QString& p_Operacao, const QString& p_Tabela, const QString& p_Apelido,
                     const QString& p_Chave, const QString& p_Formulario, const QString& p_Informacao,
                     QString& p_Script)
{
    // Cleared first, so that a false answer leaves no statements from an earlier call in the
    // caller's string.
    p_Script.clear();
    if (TUsuarioLogado::UCIdUser >= USUARIO_SUPORTE)
        return true;
    TUc_auditoriaCTR a;
    a.ID_AUDITORIA = int(TModel::RetornaGenerator(a, 1));
    a.OPERACAO = p_Operacao;
    a.TABELA = p_Tabela;
    a.APELIDO_AUDITORIA = p_Apelido;
    a.CHAVE = p_Chave;
    a.DATAOPERACAO = RelogioPrograma::AgoraTDateTime();
    a.FORMULARIO = p_Formulario;
    a.COMPUTADOR = TInfoConexao::NomeComputador;
    a.EMPRESADUXOR = QStringLiteral("01");
    a.UCIDUSER = TUsuarioLogado::UCIdUser;
    a.INFORMACAO = p_Informacao;
    TModel::InicializaScript();
    const bool montou = TModel::Inserir(a);
    if (montou)
        p_Script = TModel::RetornaScript();
    // Reset on failure too, or the next user of the shared script would run this row with its own
    // statements.
    TModel::InicializaScript();
    return montou;
}

void InstalaAuditoriaCadastro()
{
    // Static, because the address is registered and has to stay valid after this function returns.
    static TAuditoriaCadastro auditoria;
    DefineAuditoriaCadastro(&auditoria);
}
