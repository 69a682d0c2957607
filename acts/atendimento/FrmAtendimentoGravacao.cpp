// The save of a ticket's charges: one script with the lines added, switched
// and removed in this visit and the delivery protocols added or changed.
#include "acts/atendimento/FrmAtendimento.h"

#include "acts/atendimento/Atend_LancamentoCTR.h"
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "acts/protocolo/FrmProtocoloEntrega.h"
#include "acts/senhas/Atend_SenhaCTR.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/Model.h"
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"

#include <QTableView>

namespace {

const QString EM_RECEBIMENTO = QStringLiteral("Operação não permitida.\r\nSenha em recebimento no caixa.");
const QString RECEBIDA = QStringLiteral("Operação não permitida.\r\nSenha já recebida no caixa.");

// Why the ticket takes no more charges: the cash desk has it (or empty).
QString MensagemDoCaixa(int p_CodSenha)
{
    // The status is read afresh on each call, so calls before and after a save can give different
    // answers. Only "R" and "F" refuse; with another status the text stays empty, which callers
    // take as leave to go on.
    const QString status = TAtend_SenhaCTR::RetornaStatusSenha(p_CodSenha);
    if (status == QLatin1String("R"))
        return EM_RECEBIMENTO;
    if (status == QLatin1String("F"))
        return RECEBIDA;
    return QString();
}

// The protocol of the dataset's current row.
void PreencheProtocolo(TDataSetMemoria& p, TAtend_ProtocoloCTR& o)
{
    // Returns a reference into the dataset's current row, so the caller must have placed the
    // cursor on the protocol to copy before calling.
    auto campo = [&p](const char* p_Nome) -> TCampoMemoria& { return p.CampoPorNome(QString::fromLatin1(p_Nome)); };
    o.CODATEND_PROT = campo("CODATEND_PROT").ComoInteiro();
    o.DATA_PROTOCOLO = campo("DATA_PROTOCOLO").ComoDataHora();
    o.SOLICITANTE = campo("SOLICITANTE").ComoTexto();
    o.DDD = campo("DDD").ComoTexto();
    o.TELEFONE = campo("TELEFONE").ComoTexto();
    o.LIVRO = campo("LIVRO").ComoInteiro();
    o.FOLHA = campo("FOLHA").ComoInteiro();
    o.TERMO = campo("TERMO").ComoInteiro();
    o.NOME = campo("NOME").ComoTexto();
    o.DATA_DIGITADO = campo("DATA_DIGITADO").ComoDataHora();
    o.ANOTACAO = campo("ANOTACAO").ComoTexto();
    o.CODATEND_LANC = campo("CODATEND_LANC").ComoInteiro();
    o.CODATEND_SENHA = campo("CODATEND_SENHA").ComoInteiro();
    o.STATUS = campo("STATUS").ComoTexto();
    o.TIPO = campo("TIPO").ComoTexto();
    o.CODESCREVENTE = campo("CODESCREVENTE").ComoInteiro();
    o.DATARETIRA = campo("DATARETIRA").ComoDataHora();
    o.RG = campo("RG").ComoTexto();
    o.CPF = campo("CPF").ComoTexto();
    o.NUM_VIAS = campo("NUM_VIAS").ComoInteiro();
    o.ORIGEM = campo("ORIGEM").ComoTexto();
    // Blanks are dropped first so that a time mask left unfilled, such as "  :  ", shrinks to ":"
    // and counts as no time, while "14:30" is kept. Without a time, the null flag is set and
    // HORARETIRA itself is left unassigned.
    const QString hora = campo("HORARETIRA").ComoTexto().remove(QLatin1Char(' '));
    if (campo("HORARETIRA").Nulo() || hora.isEmpty() || hora == QLatin1String(":"))
        o.HORARETIRA_SET_NULL = true;
    else
        o.HORARETIRA = campo("HORARETIRA").ComoDataHora();
}

}  // namespace

// Tells the clerk the reason itself before returning false, so the caller only has to stop.
bool TFrmAtendimento::PodeGravarLancamentos()
{
    if (gv_CodSenha <= 0) {
        ExibeMensagem(0, QStringLiteral("Senha de atendimento não informada."), MSG_INFORMACAO);
        return false;
    }
    // Ativo is tested first so that Vazio is not asked of a closed dataset.
    const bool comLinhas = m_CDSLancamentos->Ativo() && !m_CDSLancamentos->Vazio();
    if (comLinhas) {
        if (const QString recusa = MensagemDoCaixa(gv_CodSenha); !recusa.isEmpty()) {
            ExibeMensagem(0, recusa, MSG_INFORMACAO);
            return false;
        }
    } else if (m_LancamentosExcluidos.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Senha sem lançamentos."), MSG_INFORMACAO);
        return false;
    }
    return true;
}

// Collects the statements in a fixed order: the ticket check, the lines in the grid, the removed
// lines, then the protocols. The caller sends them with GravaScriptNoBanco. The pending sets are
// read but not changed, so a failed save can build the script again.
void TFrmAtendimento::MontaScriptGravacao()
{
    TModel::InicializaScript();
    // Checked again inside the save's transaction: the cash desk may have
    // taken the ticket since the check above.
    TModel::AdicionaScript(QStringLiteral("EXECUTE PROCEDURE SP_SENHA_ACEITA_LANCAMENTO(") +
                           QString::number(gv_CodSenha) + QLatin1Char(')'));
    TDataSetMemoria& d = *m_CDSLancamentos;
    auto campo = [&d](const char* p_Nome) -> TCampoMemoria& { return d.CampoPorNome(QString::fromLatin1(p_Nome)); };
    // The loop moves the dataset's cursor, so the clerk's current line is noted here and restored
    // afterwards if there was one.
    const int atual = d.NumeroRegistro();
    for (d.Primeiro(); !d.Fim(); d.Proximo()) {
        const int chave = campo("CODATEND_LANC").ComoInteiro();
        const int quantidade = campo("QUATIDADE").ComoInteiro();
        // The added set is tested before SITUACAO, so a line added and then switched in the same
        // visit is inserted once with its latest values. A line that is neither added nor marked
        // "E" is skipped.
        if (m_LancamentosIncluidos.contains(chave)) {
            const Currency selos = campo("VALOR_SELO").ComoMoeda();
            // The row holds the seal amount for the whole quantity, while the insert takes it per
            // unit: 6.00 for a quantity of 3 gives 2.00. A zero quantity or no seal amount gives
            // zero and avoids dividing by zero.
            const Currency seloUnitario = selos > Currency() && quantidade > 0 ? selos / int64_t(quantidade) : Currency();
            TAtend_LancamentoCTR::Atend_Lancamento_Inserir(*gvo_Atend_Lancamento, chave, gv_CodSenha, quantidade,
                                                           campo("VALOR_UNITARIO").ComoMoeda(), seloUnitario,
                                                           campo("CODATO_AUX").ComoInteiro(), campo("ID_ATO").ComoInteiro(),
                                                           campo("GRATUITO").ComoTexto());
        } else if (campo("SITUACAO").ComoTexto() == QLatin1String("E")) {
            // Unlike the insert, the update copies the row's amounts as they stand, with no
            // division by the quantity.
            TAtend_LancamentoCTR linha;
            linha.CODATEND_LANC = chave;
            linha.ID_ATO = campo("ID_ATO").ComoInteiro();
            linha.CODATO_AUX = campo("CODATO_AUX").ComoInteiro();
            linha.QUATIDADE = quantidade;
            linha.CODATEND_SENHA = campo("CODATEND_SENHA").ComoInteiro();
            linha.VALOR_SELO = campo("VALOR_SELO").ComoMoeda();
            linha.VALOR_UNITARIO = campo("VALOR_UNITARIO").ComoMoeda();
            linha.FUNJECC10 = campo("FUNJECC10").ComoMoeda();
            linha.ISS = campo("ISS").ComoMoeda();
            linha.FUNADEP6 = campo("FUNADEP6").ComoMoeda();
            linha.FUNDEPGE4 = campo("FUNDEPGE4").ComoMoeda();
            linha.FEADMP10 = campo("FEADMP10").ComoMoeda();
            linha.VALOR = campo("VALOR").ComoMoeda();
            linha.VALOR_TOTAL = campo("VALOR_TOTAL").ComoMoeda();
            linha.GRATUITO = campo("GRATUITO").ComoTexto();
            // Terminal and clerk come from the current session, not from the row, so a switched
            // line is recorded under whoever saves it.
            linha.CODATEND_TERM = TCartorio::CodTerminalAtendimento;
            linha.CODESCREVENTE = TUsuarioLogado::CodigoDUXOR.toInt();
            TModel::Atualizar(linha, nullptr);
        }
    }
    if (atual > 0)
        d.DefineNumeroRegistro(atual);
    for (const int chave : std::as_const(m_LancamentosExcluidos)) {
        TAtend_LancamentoCTR linha;
        // The key alone identifies the line to delete; no other field is filled.
        linha.CODATEND_LANC = chave;
        TModel::Excluir(linha);
    }
    // Protocols come after the lines because each carries a CODATEND_LANC, and a line added in
    // this visit must be inserted before a protocol that points to it.
    TDataSetMemoria& p = m_Protocolo->CDSAtend_Protocolo();
    if (p.Ativo())
        for (p.Primeiro(); !p.Fim(); p.Proximo()) {
            const int protocolo = p.CampoPorNome(QStringLiteral("CODATEND_PROT")).ComoInteiro();
            // A protocol both added and changed in this visit is in both sets; the added set wins,
            // so it is inserted once with its final values. One in neither set is left alone.
            const bool incluido = m_ProtocolosIncluidos.contains(protocolo);
            if (!incluido && !m_ProtocolosAlterados.contains(protocolo))
                continue;
            TAtend_ProtocoloCTR objeto;
            PreencheProtocolo(p, objeto);
            if (incluido)
                TModel::Inserir(objeto);
            else
                TModel::Atualizar(objeto, nullptr);
        }
}

void TFrmAtendimento::BitBtnGravarClick()
{
    if (!PodeGravarLancamentos())
        return;
    // With no pending change there is nothing to send, so the window closes without building a
    // script.
    if (!gv_ExecutouIncluir_ExcluirAto) {
        close();
        return;
    }
    // Painting is held while the script builder walks the rows, and resumed before the save so
    // that the grid is live whether or not it succeeds.
    cxGrdConsulta->setUpdatesEnabled(false);
    MontaScriptGravacao();
    cxGrdConsulta->setUpdatesEnabled(true);
    // A failed save keeps the grid and its pending lines, so the clerk can
    // save again; nothing of it was written.
    if (!TModel::GravaScriptNoBanco()) {
        // The status is asked again because the cash desk may have taken the ticket after the
        // first check; if so, the clerk is told why. For other failures no message is added here.
        if (const QString recusa = MensagemDoCaixa(gv_CodSenha); !recusa.isEmpty())
            ExibeMensagem(0, recusa, MSG_INFORMACAO);
        return;
    }
    ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso!"), MSG_INFORMACAO, QString(), QString(), 5000);
    FechaLancamentos();
    // The window may stay open for another ticket, so these keys are dropped or its save would
    // take this ticket's protocols as still pending.
    m_ProtocolosIncluidos.clear();
    m_ProtocolosAlterados.clear();
    LimpaCampos(true, true, true);
    // Lowered before either path below, so that the next ticket or the closing window starts with
    // no pending change.
    gv_ExecutouIncluir_ExcluirAto = false;
    // Automatic mode goes straight on to call the next ticket in the same window; otherwise the
    // window closes.
    if (ModoAutomatico())
        BtBtnChamarSenhaClick();
    else
        close();
}
