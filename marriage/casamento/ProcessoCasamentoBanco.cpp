// The writes of a marriage process outside its form's save: undoing its
// entry, the proclamation's numbering and its deletion, each with its
// audit row in the same transaction.
#include "marriage/casamento/CasamentoCTR.h"

#include "entries/comum/RegrasRegistroCivil.h"
#include "entries/feitos/FeitoCTR.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/ComandosRegistro.h"
#include "core/data/ConflitoNumeracao.h"
#include "core/data/DMClient.h"
#include "core/data/FactorySQL.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "users/liberacao/LiberatransacaoCTR.h"

namespace {

const QString CLASSE_FORMULARIO = QStringLiteral("TFrmProcessoCasamento");
// User ids from this value up write no audit rows in this code, and the id equal to it may not
// undo an entry.
constexpr int USUARIO_SUPORTE = 999999998;

// Appends to the current script the audit of p_Objeto against its copy;
// false when the row could not be made (the clerk was told why).
bool AuditoriaAlteracao(const TCasamentoCTR& p_Objeto, const TCasamentoCTR& p_Copia)
{
    // Returning true without adding a row lets the caller go on and commit its change unaudited;
    // false would make it drop the whole script.
    if (TUsuarioLogado::UCIdUser >= USUARIO_SUPORTE)
        return true;
    return TAuditoriaCadastro().GeraLogTabela(p_Objeto, &p_Copia, TUc_auditoriaCTR::OP_ALTERACAO, CLASSE_FORMULARIO,
                                              QStringLiteral("CASAMENTO"));
}

}  // namespace

// Takes the book numbering, registration date and registry number off a process, after a level 14
// release. The object is changed in memory only to give the audit its new values; the database
// change itself comes from ComandoDesfazCasamento. False means refused, not found or not written.
bool TCasamentoCTR::DesfazRegistroCasamento(int p_CodProcesso, const QString& p_NomeNoivo, const QString& p_NomeNoiva)
{
    if (TUsuarioLogado::UCIdUser == USUARIO_SUPORTE) {
        ExibeMensagem(0, QStringLiteral("Usuário QUORVANTE não pode efetuar esta operação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return false;
    }
    // Loads the key and the fields that are cleared below, so the audit compares the same columns
    // before and after.
    auto o = CarregaObjeto(QString::number(p_CodProcesso), QString(),
                           QStringLiteral("PROCESSO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, "
                                          "DATAREGISTRO, MATRICULA"));
    // The key is compared as well as the pointer, so an object that does not carry the requested
    // process number counts as not found.
    if (!o || o->PROCESSO != p_CodProcesso)
        return false;
    // The request shows the supervisor the numbering about to be lost, so it has to be built
    // before the fields are cleared.
    const QStringList pedido{
        TLiberatransacaoCTR::LinhaNivel(14), QStringLiteral("/IDESFAZER REGISTRO DE CASAMENTO"),
        RegrasRegistroCivil::LinhaNumeracao(QString::number(o->LIVROCASAMENTO), QString::number(o->FOLHACASAMENTO),
                                            o->FRENTEVERSO, QString::number(o->ORDEMCASAMENTO), false),
        QStringLiteral("/CNoivos: ") + Apara(p_NomeNoivo) + QStringLiteral(" e ") + Apara(p_NomeNoiva)};
    if (!TLiberatransacaoCTR::AutorizaTransacao(14, pedido))
        return false;
    std::unique_ptr<TModel> copia;
    // The copy must be taken before the first field changes; taken later, it would equal the new
    // state and the audit would show no difference.
    TModel::CopyObject(*o, copia);
    o->LIVROCASAMENTO = 0;
    o->FOLHACASAMENTO = 0;
    o->ORDEMCASAMENTO = 0;
    o->FRENTEVERSO.clear();
    o->DATAREGISTRO = TDateTime();
    o->MATRICULA.clear();
    // The script is shared by the TModel calls, so it is emptied first; statements left in it
    // would otherwise be committed together with this change.
    TModel::InicializaScript();
    TModel::AdicionaScript(ComandoDesfazCasamento(p_CodProcesso) + QLatin1Char(';'));
    if (!AuditoriaAlteracao(*o, static_cast<const TCasamentoCTR&>(*copia))) {
        // Throws away the update already queued, so that no later save can carry it without its
        // audit row.
        TModel::InicializaScript();
        return false;
    }
    return TModel::GravaScriptNoBanco();
}

// The office code comes from TInfoEmpresa and the date handed on is fixed at 01/01/2010, so for
// one office the result varies with the year and numbering given and not with the day it is run.
QString TCasamentoCTR::MatriculaEdital(int p_Ano, int p_Livro, int p_Folha, int p_Ordem)
{
    return MontaMatricula(TInfoEmpresa::CodServentia, 1, p_Ano, 6, p_Livro, p_Folha, p_Ordem,
                          TDateTime::DeData(QDate(2010, 1, 1)));
}

namespace {

// The process, other than p_Processo, that holds that proclamation
// numbering; 0 for none. Served by the numbering's unique index.
int ProcessoDoEdital(int p_Processo, int p_Livro, int p_Folha, const QString& p_Lado, int p_Ordem)
{
    TDMClient* c = DMClient();
    // No client and a failed query give 0 just as a free numbering does. The early check then lets
    // the save go on, and the unique index has the last word.
    if (!c)
        return 0;
    // Leaving out p_Processo lets a process save its own numbering again without being reported as
    // its own conflict.
    auto ds = c->GetClientDataSet(
        QStringLiteral("SELECT FIRST 1 PROCESSO FROM CASAMENTO WHERE LIVROEDITAL = ") +
        QuotedStr(QString::number(p_Livro)) + QStringLiteral(" AND FOLHAEDITAL = ") + QString::number(p_Folha) +
        QStringLiteral(" AND FVEDITAL = ") + QuotedStr(p_Lado) + QStringLiteral(" AND ORDEMEDITAL = ") +
        QString::number(p_Ordem) + QStringLiteral(" AND PROCESSO <> ") + QString::number(p_Processo));
    if (!ds || ds->Vazio())
        return 0;
    ds->Primeiro();
    return ds->CampoPorNome(QStringLiteral("PROCESSO")).ComoInteiro();
}

void AvisaEditalDeOutroProcesso(int p_Outro)
{
    ExibeMensagem(0,
                  QStringLiteral("Esta numeração do Livro de Edital já foi utilizada no processo nº ") +
                      QString::number(p_Outro) + QStringLiteral(".\r\nNada foi gravado."),
                  MSG_AVISO);
}

}  // namespace

// Gives a process its proclamation numbering in three stages: a lookup for another holder, the
// audited update, and a second lookup if the commit hits the unique index. An empty or unknown
// process is told to the clerk and nothing is written.
bool TCasamentoCTR::GravaNumeracaoEdital(int p_Processo, int p_Livro, int p_Folha, const QString& p_FV, int p_Ordem,
                                         const QString& p_Matricula)
{
    // Reduces the side to one capital letter, "verso" to "V". The lookup, the object and the
    // UPDATE all use this value; the lookup would miss a holder if it compared another spelling.
    const QString lado = Apara(p_FV).left(1).toUpper();
    // One proclamation numbering, one process: told here when it is plain,
    // and kept by the unique index when another workstation saves the same
    // numbering at the same moment.
    if (const int outro = ProcessoDoEdital(p_Processo, p_Livro, p_Folha, lado, p_Ordem); outro > 0) {
        AvisaEditalDeOutroProcesso(outro);
        return false;
    }
    auto o = CarregaObjeto(QString::number(p_Processo), QString(),
                           QStringLiteral("PROCESSO, LIVROEDITAL, FOLHAEDITAL, FVEDITAL, ORDEMEDITAL, MATRICULA_EDITAL"));
    if (!o || o->PROCESSO != p_Processo) {
        ExibeMensagem(0, QStringLiteral("Número do processo não identificado."), MSG_INFORMACAO);
        return false;
    }
    std::unique_ptr<TModel> copia;
    TModel::CopyObject(*o, copia);
    // Blanks used to group the digits are removed, so the stored registry number is one unbroken
    // string.
    const QString matricula = QString(p_Matricula).remove(QLatin1Char(' '));
    o->LIVROEDITAL = QString::number(p_Livro);
    o->FOLHAEDITAL = p_Folha;
    o->FVEDITAL = lado;
    o->ORDEMEDITAL = p_Ordem;
    o->MATRICULA_EDITAL = matricula;
    TModel::InicializaScript();
    // The UPDATE repeats the values just set on the object. A field added to one must be added to
    // the other and to the loaded list, or the audit and the row will differ.
    TModel::AdicionaScript(QStringLiteral("UPDATE CASAMENTO SET LIVROEDITAL = ") + QString::number(p_Livro) +
                           QStringLiteral(", FOLHAEDITAL = ") + QString::number(p_Folha) +
                           QStringLiteral(", FVEDITAL = ") + QuotedStr(lado) + QStringLiteral(", ORDEMEDITAL = ") +
                           QString::number(p_Ordem) + QStringLiteral(", MATRICULA_EDITAL = ") + QuotedStr(matricula) +
                           QStringLiteral(" WHERE PROCESSO = ") + QString::number(p_Processo) + QLatin1Char(';'));
    if (!AuditoriaAlteracao(*o, static_cast<const TCasamentoCTR&>(*copia))) {
        TModel::InicializaScript();
        return false;
    }
    // The handler receives the database error codes of a failed commit. It returns true only once
    // the clerk has been told which process holds the numbering; other errors, or a holder that
    // cannot be found, return false.
    return TFactorySQL::GravaScriptNoBanco([&](const std::vector<long>& p_Codigos) {
        if (!ChaveUnicaRepetida(p_Codigos))
            return false;
        // The lookup is repeated because the first one ran before the other workstation's save was
        // visible.
        const int outro = ProcessoDoEdital(p_Processo, p_Livro, p_Folha, lado, p_Ordem);
        if (outro <= 0)
            return false;
        AvisaEditalDeOutroProcesso(outro);
        return true;
    });
}

// Deletes a process with its groom and bride and, when p_CodFeito is above 0, the linked TFeitoCTR
// record, all in one script. The audit row is built by hand here since there is no changed copy to
// compare.
bool TCasamentoCTR::ExcluiProcesso(int p_Processo, int p_CodFeito)
{
    auto o = CarregaObjeto(QString::number(p_Processo), QString(), QStringLiteral("PROCESSO, CODNOIVO, CODNOIVA"));
    if (!o || o->PROCESSO != p_Processo)
        return false;
    // The parties are loaded before anything is queued, because their codes are known only through
    // the process row.
    auto noivo = TNoivoCTR::CarregaObjeto(QString::number(o->CODNOIVO));
    auto noiva = TNoivaCTR::CarregaObjeto(QString::number(o->CODNOIVA));
    TModel::InicializaScript();
    // The marriage goes first, as its row is the one that refers to the groom and the bride. The
    // chain stops at the first failure, and ok then keeps the later steps from running.
    bool ok = TModel::Excluir(*o) && TModel::Excluir(*noivo) && TModel::Excluir(*noiva);
    if (ok && p_CodFeito > 0) {
        auto feito = TFeitoCTR::CarregaObjeto(QString::number(p_CodFeito));
        ok = TModel::Excluir(*feito);
    }
    if (ok && TUsuarioLogado::UCIdUser < USUARIO_SUPORTE) {
        TUc_auditoriaCTR auditoria;
        // The key is drawn from the generator in advance. A number drawn for a deletion that later
        // fails is not given back, so gaps in the audit ids are normal.
        auditoria.ID_AUDITORIA = int(TModel::RetornaGenerator(auditoria, 1));
        auditoria.OPERACAO = QStringLiteral("EXCLUSÃO");
        auditoria.TABELA = QStringLiteral("CASAMENTO");
        auditoria.CHAVE = QStringLiteral("PROCESSO = ") + QString::number(p_Processo);
        auditoria.DATAOPERACAO = RelogioPrograma::AgoraTDateTime();
        auditoria.FORMULARIO = QStringLiteral("FrmProcessoCasamento");
        auditoria.APELIDO_AUDITORIA = QStringLiteral("FrmProcessoCasamento");
        auditoria.COMPUTADOR = TInfoConexao::NomeComputador;
        auditoria.EMPRESADUXOR = QStringLiteral("01");
        auditoria.UCIDUSER = TUsuarioLogado::UCIdUser;
        auditoria.INFORMACAO = QStringLiteral("Exclusão de processo nº ") + QString::number(p_Processo);
        ok = TModel::Inserir(auditoria);
    }
    // One exit for a failure at any step: the deletions queued so far are dropped and the database
    // stays as it was.
    if (!ok) {
        TModel::InicializaScript();
        return false;
    }
    return TModel::GravaScriptNoBanco();
}
