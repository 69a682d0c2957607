// What the person register adds to the save: the representatives kept in
// memory, the reciprocal spouse link in the save's own script, the repair of
// a missing registration date, and the document checks that can stop a save.
#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/system/Mensagem.h"
#include "registers/clientes/FrmClientes.h"
#include "registers/pessoas/ClienteCTR.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QLineEdit>
#include <QTableView>

#include <stdexcept>

namespace {

// Turns blank text into an unquoted NULL, so the column is emptied rather than given an empty
// string. Other text is trimmed and goes through QuotedStr.
QString TextoOuNulo(const QString& p_Texto)
{
    const QString t = Apara(p_Texto);
    return t.isEmpty() ? QStringLiteral("NULL") : QuotedStr(t);
}

// Zero and negatives become NULL, in step with the 0 that CodigoPainel gives for an empty look-up
// panel.
QString NumeroOuNulo(int p_Numero) { return p_Numero > 0 ? QString::number(p_Numero) : QStringLiteral("NULL"); }

}  // namespace

// Called at the end of Tela_Para_Controller, once the record has its CODCLIENTE, because that key
// is copied into each representative here. The list is rebuilt on every call and stays empty when
// the data set is closed or unchanged.
void TFrmClientes::RepresentantesParaObjeto()
{
    TClienteCTR& c = Cliente();
    c.Representantes.clear();
    if (!CDSRepresentantes.Ativo() || !CDSRepresentantes.TemAlteracoes())
        return;
    // Removed rows are gone from the data set's normal walk, so their keys come from its list of
    // deletions. An inclusion skips this step, since a new person has no stored representatives to
    // delete.
    if (go_Operacao == opEdicao) {
        for (int i = 0; i < CDSRepresentantes.QuantidadeExcluidos(); ++i) {
            TRepresentanteCTR excluido;
            excluido.CODCLIENTE_1 = CDSRepresentantes.ValorExcluido(i, QStringLiteral("CODCLIENTE_1")).toInt();
            excluido.CODCLIENTE = c.CODCLIENTE;
            TModel::Excluir(excluido);
        }
    }
    // The walk below moves the current row, so its number is kept and put back at the end.
    const int atual = CDSRepresentantes.NumeroRegistro();
    for (CDSRepresentantes.Primeiro(); !CDSRepresentantes.Fim(); CDSRepresentantes.Proximo()) {
        // Rows as they came from the database need no writing; new and altered ones go into the
        // list.
        if (CDSRepresentantes.EstadoLinha() == TDataSetMemoria::TEstadoLinha::Inalterada)
            continue;
        auto r = std::make_unique<TRepresentanteCTR>();
        r->CODCLIENTE_1 = CDSRepresentantes.CampoPorNome(QStringLiteral("CODCLIENTE_1")).ComoInteiro();
        r->CODFUNCAO = CDSRepresentantes.CampoPorNome(QStringLiteral("CODFUNCAO")).ComoInteiro();
        r->CODCLIENTE = c.CODCLIENTE;
        c.Representantes.push_back(std::move(r));
    }
    // Row numbers start at 1, so an empty data set has no position to restore.
    if (atual > 0)
        CDSRepresentantes.DefineNumeroRegistro(atual);
}

// Both rows of a couple change in the save's own transaction: a failure
// leaves neither pointing at the other alone.
bool TFrmClientes::GeraScriptAuxiliar()
{
    // The script comes back as one string and is cut at the same separator that ScriptConjuge
    // joins with, so both must keep using SeparadorScript. With no spouse change the string is
    // empty and nothing is added.
    const QString script = ScriptConjuge(Cliente());
    for (const QString& comando : script.split(SeparadorScript(), Qt::SkipEmptyParts))
        if (!Apara(comando).isEmpty())
            TModel::AdicionaScript(Apara(comando));
    return true;
}

// Builds the updates for the other person's row without running them. Say person 10 was loaded
// with spouse 7: choosing 9 under state C points row 9 at 10 and clears row 7, while leaving state
// C updates row 7 alone. The result is empty when there is neither a valid spouse now nor one at
// loading.
QString TFrmClientes::ScriptConjuge(const TClienteCTR& c) const
{
    QStringList comandos;
    const QString chave = QString::number(c.CODCLIENTE);
    // A person can't be their own spouse: a key equal to the record's own falls to the other
    // branch, as does a missing one.
    if (c.ESTADOCIVIL == QLatin1String("C") && c.CODCLIENTE_1 > 0 && c.CODCLIENTE_1 != c.CODCLIENTE) {
        QString sql = QStringLiteral("UPDATE CLIENTE SET CODCLIENTE_1 = ") + chave +
                      QStringLiteral(", ESTADOCIVIL = 'C', REGIMECASAMENTO = ") + TextoOuNulo(c.REGIMECASAMENTO) +
                      QStringLiteral(", ANTERIORLEI = ") + TextoOuNulo(c.ANTERIORLEI) +
                      QStringLiteral(", ANOTACAOREGIMEDEBENS = ") + TextoOuNulo(c.ANOTACAOREGIMEDEBENS) +
                      QStringLiteral(", MESMOENDERECOCONJUGE = ") + QuotedStr(c.MESMOENDERECOCONJUGE);
        // The address columns join the update just when the couple shares an address; otherwise
        // the spouse's own address is left as stored.
        if (c.MESMOENDERECOCONJUGE == QLatin1String("S"))
            sql += QStringLiteral(", ENDERECO = ") + TextoOuNulo(c.ENDERECO) + QStringLiteral(", NUMPREDIO = ") +
                   TextoOuNulo(c.NUMPREDIO) + QStringLiteral(", COMPLEMENTO = ") + TextoOuNulo(c.COMPLEMENTO) +
                   QStringLiteral(", BAIRRO = ") + TextoOuNulo(c.BAIRRO) + QStringLiteral(", CEP = ") +
                   TextoOuNulo(c.CEP) + QStringLiteral(", CODCIDADE = ") + NumeroOuNulo(c.CODCIDADE);
        comandos << sql + QStringLiteral(" WHERE CODCLIENTE = ") + QString::number(c.CODCLIENTE_1);
        // The spouse given up for another no longer points here; its civil
        // state is the clerk's to change.
        if (gv_CodConjugeInicial > 0 && gv_CodConjugeInicial != c.CODCLIENTE_1)
            comandos << QStringLiteral("UPDATE CLIENTE SET CODCLIENTE_1 = NULL WHERE CODCLIENTE = ") +
                            QString::number(gv_CodConjugeInicial) + QStringLiteral(" AND CODCLIENTE_1 = ") + chave;
    } else if (gv_CodConjugeInicial > 0) {
        // The former spouse takes this record's new civil state, and the marriage columns go back
        // to their defaults.
        comandos << QStringLiteral("UPDATE CLIENTE SET CODCLIENTE_1 = NULL, ESTADOCIVIL = ") + TextoOuNulo(c.ESTADOCIVIL) +
                        QStringLiteral(", REGIMECASAMENTO = 'P', ANTERIORLEI = 'N', MESMOENDERECOCONJUGE = 'N', "
                                       "ANOTACAOREGIMEDEBENS = NULL WHERE CODCLIENTE = ") +
                        QString::number(gv_CodConjugeInicial);
    }
    return comandos.join(SeparadorScript());
}

// An old record without its registration date takes the date of its
// inclusion in the audit log.
void TFrmClientes::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    TFrmCadastro::ExecutaMetodoAposGravar(p_OperacaoAoGravar);
    // Once the save is done the rows count as unchanged, so a second save from the same screen
    // doesn't send the same insertions and deletions again.
    CDSRepresentantes.ConfirmaAlteracoes();
    const TClienteCTR& c = Cliente();
    if (p_OperacaoAoGravar != opEdicao || !c.DATACADASTRO.Vazia() || !DMClient() || !DMServer())
        return;
    const QString chave = QString::number(c.CODCLIENTE);
    // The audit log keeps the record's key as text, so the search compares with a string such as
    // 'CODCLIENTE = 42', spaces included.
    const auto ds = DMClient()->GetClientDataSet(
        QStringLiteral("SELECT DATAOPERACAO FROM UC_AUDITORIA WHERE (OPERACAO = 'INCLUSÃO') AND (TABELA = 'CLIENTE') "
                       "AND (CHAVE = ") +
        QuotedStr(QStringLiteral("CODCLIENTE = ") + chave) + QStringLiteral(")"));
    if (!ds || ds->Vazio())
        return;
    const TDateTime data = ds->CampoPorNome(QStringLiteral("DATAOPERACAO")).ComoDataHora();
    if (data.Vazia())
        return;
    // The save is already over at this point, so the date goes to the row through a statement of
    // its own.
    DMServer()->DMS_ExecutaScriptNoBanco(QStringLiteral("UPDATE CLIENTE SET DATACADASTRO = ") +
                                             QuotedStr(FormataDataSQL(QStringLiteral("/"), data)) +
                                             QStringLiteral(" WHERE CODCLIENTE = ") + chave,
                                         false);
}

// Adds the chosen person to the rows in memory; the database sees the row at the save, through
// RepresentantesParaObjeto. The checks run in order: empty code, duplicate, role, and last a code
// that is not a number.
void TFrmClientes::BitBtnIncluirClick()
{
    const QString codigo = Apara(PnlPesquisaRepresentante->PesquisaComboEdit->text());
    if (codigo.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o Representante"), MSG_INFORMACAO);
        PnlPesquisaRepresentante->PesquisaComboEdit->setFocus();
        return;
    }
    bool ok = false;
    const int cod = codigo.toInt(&ok);
    TCampoMemoria& campoCodigo = CDSRepresentantes.CampoPorNome(QStringLiteral("CODCLIENTE_1"));
    // A code that is not a number, such as "12a", skips the duplicate search and is reported
    // further down.
    for (int i = 0; ok && i < CDSRepresentantes.QuantidadeRegistros(); ++i) {
        if (CDSRepresentantes.ValorEm(i, campoCodigo.Indice()).toInt() == cod) {
            CaixaMensagemSistema(QStringLiteral("Representante já informado."), QStringLiteral("DUXOR"), MSG_INFORMACAO);
            PnlPesquisaRepresentante->PesquisaComboEdit->setFocus();
            return;
        }
    }
    const QString funcao = QZComboDinamico_FuncaoRepres->GetCodigo();
    // This compares text, not numbers: an empty code, "0" and "-1" all fail, because '-' sorts
    // before '0', while a code such as "12" passes.
    if (!(funcao > QLatin1String("0"))) {
        ExibeMensagem(0, QStringLiteral("Informe a função do Representante"), MSG_INFORMACAO);
        QZComboDinamico_FuncaoRepres->setFocus();
        return;
    }
    try {
        // Thrown before the row is opened, so the handler below shows the message and has no
        // insertion to cancel.
        if (!ok)
            throw std::invalid_argument("Código do representante inválido: " + codigo.toStdString());
        // Each role item shows the role's name followed by its attorney flag in parentheses.
        const QString texto = QZComboDinamico_FuncaoRepres->currentText();
        CDSRepresentantes.Adiciona();
        campoCodigo.DefineValor(cod);
        CDSRepresentantes.CampoPorNome(QStringLiteral("NOME")).DefineValor(PnlPesquisaRepresentante->PesquisaStaticText->text());
        // The last three characters are the flag in its parentheses. "Sócio (S)" has nine
        // characters: the first six, trimmed, give "Sócio", and the one at index 7 gives "S".
        CDSRepresentantes.CampoPorNome(QStringLiteral("DESCRICAO")).DefineValor(Apara(texto.left(texto.size() - 3)));
        CDSRepresentantes.CampoPorNome(QStringLiteral("PROCURADOR"))
            .DefineValor(texto.size() >= 2 ? QString(texto.at(texto.size() - 2)) : QString());
        CDSRepresentantes.CampoPorNome(QStringLiteral("CODFUNCAO")).DefineValor(funcao.toInt());
        CDSRepresentantes.Grava();
    } catch (const std::exception& e) {
        // A failure between Adiciona and Grava leaves a half-filled row open, which has to be
        // cancelled before the data set is used again.
        if (CDSRepresentantes.Estado() == TDataSetMemoria::TEstado::Insercao)
            CDSRepresentantes.Cancela();
        CaixaMensagemSistema(QStringLiteral("Falha ao incluir representante.\rErro:") + QString::fromUtf8(e.what()),
                             QStringLiteral("DUXOR"), MSG_ERRO);
        return;
    }
    // The inputs are emptied after a success alone; after an error they stay for the clerk to
    // correct.
    PnlPesquisaRepresentante->MostraDados(QString());
    QZComboDinamico_FuncaoRepres->SetTexto(QStringLiteral("-1"), 0);
    PnlPesquisaRepresentante->PesquisaComboEdit->setFocus();
}

void TFrmClientes::BitBtnExcluirRepresentanteClick()
{
    if (!CDSRepresentantes.Ativo() || CDSRepresentantes.Vazio())
        return;
    // Grid rows count from 0 and data set rows from 1, hence the added one. With nothing selected
    // in the grid the data set's current row is used.
    const int linha = cxGrdRepresentantes->currentIndex().isValid() ? cxGrdRepresentantes->currentIndex().row() + 1
                                                                      : CDSRepresentantes.NumeroRegistro();
    if (linha < 1)
        return;
    // The row is made current before the question, so the name shown and the row removed are the
    // same.
    CDSRepresentantes.DefineNumeroRegistro(linha);
    if (ExibeMensagem(0,
                      QStringLiteral("Excluir representante:\r\n") +
                          CDSRepresentantes.CampoPorNome(QStringLiteral("NOME")).ComoTexto(),
                      MSG_PERGUNTA | MSG_SIM_NAO) == RESP_SIM)
        CDSRepresentantes.Exclui();
}

// Returns true when the field may be left: outside editing, when empty, or when the number passes
// both checks. A failure also sets gv_AbortarGravar, which stops a save already under way, and
// returns the focus to the field.
bool TFrmClientes::ValidaDocumentoSaida(TQZ_ValidadorDoc* p_Campo)
{
    if (!Editando())
        return true;
    const QString numero = Apara(p_Campo->Texto());
    if (numero.isEmpty())
        return true;
    const bool cpf = p_Campo == QZ_ValidadorDoc_CPF;
    bool ok = p_Campo->Result();
    // The duplicate check runs just for a number that passed the field's own validation. A field
    // other than the CPF one is treated as a CNPJ.
    if (ok)
        ok = cpf ? TClienteCTR::ValidarCPFDuplicado(Cliente(), numero) : TClienteCTR::ValidarCNPJDuplicado(Cliente(), numero);
    if (!ok) {
        gv_AbortarGravar = true;
        p_Campo->setFocus();
    }
    return ok;
}
