// The charging side of the service desk: choosing a court or auxiliary act,
// the live fee computation, and the ticket's charge grid.
#include "acts/atendimento/FrmAtendimento.h"

#include "acts/atendimento/Atend_Atos_AuxCTR.h"
#include "acts/atendimento/Atend_LancamentoCTR.h"
#include "acts/comum/ApoioAtos.h"
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "acts/protocolo/FrmProtocoloEntrega.h"
#include "acts/senhas/Atend_SenhaCTR.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "core/data/CursorEspera.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/liberacao/LiberatransacaoCTR.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Columns asked for when a court act is loaded. A field the code reads from the act but that is
// not listed here, such as LETRA_SELO, has to come from another load.
const char* const CAMPOS_ATO_TJ = "ID_ATO, VALOR, POSSUI_FAIXA, PROTOCOLO_DE_ENTREGA, IDSELO_CLASSIF";
// Compared as a whole with the trimmed LETRA_SELO, not letter by letter: a seal with the single
// letter "I" does not count as free through this test.
const QString LETRAS_GRATUITO = QStringLiteral("IGB");
// A value the act fixes is shown on this background.
const QColor COR_SOMENTE_LEITURA(0xE2, 0xE2, 0xE2);
// Given to the GRATUITO column of the charge grid once its columns are built.
const QColor COR_GRATUITO(0xFB, 0xC9, 0x8C);

void Informa(const QString& p_Texto)
{
    ExibeMensagem(0, p_Texto, MSG_INFORMACAO);
}

QString Texto(Currency p_Valor)
{
    return TEmolumentos_E_Taxas::TextoValor(p_Valor, true);
}

// The request lines of a release at the desk.
QStringList LinhasLiberacao(int p_Nivel, const QString& p_Acao, const QString& p_Verbo, int p_Codigo)
{
    const QString codigo = QString::number(p_Codigo);
    // For level 29 and act 110 the lines are "0029", "/CINCLUIR ATO 110" and "/IPermitir a
    // inclusão do ato 110 via F8 (Atendimento)". The level is padded with zeros to four digits.
    return {QStringLiteral("%1").arg(p_Nivel, 4, 10, QLatin1Char('0')), QStringLiteral("/C") + p_Acao + codigo,
            QStringLiteral("/IPermitir a ") + p_Verbo + QStringLiteral(" do ato ") + codigo +
                QStringLiteral(" via F8 (Atendimento)")};
}

}  // namespace

// Button id 0 of the type group is the court act. Another id, or -1 when no button is checked, is
// treated as an auxiliary act.
bool TFrmAtendimento::AtoTJEscolhido() const
{
    return m_Tipos->checkedId() == 0;
}

// Release level asked before a court act is added. 0 means that no release is needed, because
// BitBtnIncluirClick asks for one only when the level is above zero.
int TFrmAtendimento::NivelInclusao(int p_CodigoAto)
{
    switch (p_CodigoAto) {
    case 110: return 29;
    case 111: return 30;
    case 112: return 31;
    default: return 0;
    }
}

// Release level asked before a court act's line is deleted, with 0 again meaning none. The table
// is not the mirror of NivelInclusao: 102, 120 and 121 need a release here though adding them
// needs none, and 111, 120 and 121 share level 33.
int TFrmAtendimento::NivelExclusao(int p_CodigoAto)
{
    switch (p_CodigoAto) {
    case 102: return 49;
    case 110: return 32;
    case 111:
    case 120:
    case 121: return 33;
    case 112: return 34;
    default: return 0;
    }
}

// Each flag clears its own group, so a caller can drop the values and keep the chosen act, as
// ValidaAtoEscolhido does, or keep the grand total, as an inclusion does.
void TFrmAtendimento::LimpaCampos(bool p_Atos, bool p_Valores, bool p_TotalGeral)
{
    if (p_Atos)
        for (TPnlPesquisa* p : {PnlPesquisaAtoTJ, PnlPesquisaAtoAuxiliar}) {
            p->MostraDados(QString());
            p->PesquisaStaticText->clear();
        }
    if (p_Valores) {
        // While this flag is set QZ_ValidadorNum_QuantidadePropertiesChange returns at once, so
        // clearing the fields one after another can't start a computation on half-cleared values.
        m_CalculandoValores = true;
        for (TQZ_ValidadorNum* v : {QZ_ValidadorNum_Quantidade, QZ_ValidadorNum_ValorEmol, QZ_ValidadorNum_ISS,
                                    QZ_ValidadorNum_FUNJECC10, QZ_ValidadorNum_FUNADEP6, QZ_ValidadorNum_FUNDEPGE4,
                                    QZ_ValidadorNum_FEADMP10, QZ_ValidadorNum_SubTotal, QZ_ValidadorNum_ValorSelo})
            v->clear();
        m_CalculandoValores = false;
        ChckBxGratuito->setChecked(false);
        // The free box may have disabled the value and the last act may have locked it. Both are
        // undone here, and the next act's exit handler decides the lock again.
        QZ_ValidadorNum_ValorEmol->setEnabled(true);
        DefineValorSomenteLeitura(false);
    }
    if (p_TotalGeral)
        QZ_ValidadorNum_TotalGeral->clear();
}

// Locks or opens the act's value. A locked field also leaves the tab order, and an open one takes
// its background back from the form's own palette. Being enabled is a separate state, which the
// free box controls.
void TFrmAtendimento::DefineValorSomenteLeitura(bool p_SomenteLeitura)
{
    QZ_ValidadorNum_ValorEmol->setReadOnly(p_SomenteLeitura);
    QZ_ValidadorNum_ValorEmol->setFocusPolicy(p_SomenteLeitura ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = QZ_ValidadorNum_ValorEmol->palette();
    p.setColor(QPalette::Base, p_SomenteLeitura ? COR_SOMENTE_LEITURA : palette().color(QPalette::Base));
    QZ_ValidadorNum_ValorEmol->setPalette(p);
}

// Opens the panel of the chosen type and empties the other one, so that an act picked under the
// former type does not stay on screen beside the new choice.
void TFrmAtendimento::RdGrpTipoClick()
{
    const bool tj = AtoTJEscolhido();
    PnlPesquisaAtoTJ->setEnabled(tj);
    PnlPesquisaAtoAuxiliar->setEnabled(!tj);
    (tj ? PnlPesquisaAtoAuxiliar : PnlPesquisaAtoTJ)->MostraDados(QString());
}

// Leaves the focus alone until a ticket is typed, because an act can't be charged without one.
void TFrmAtendimento::RdGrpTipoExit()
{
    if (TextoSemLiterais(*MaskEditSenha).trimmed().isEmpty())
        return;
    QLineEdit* codigo = (AtoTJEscolhido() ? PnlPesquisaAtoTJ : PnlPesquisaAtoAuxiliar)->PesquisaComboEdit;
    // A disabled or hidden edit can't take the focus, so the current focus is kept in that case.
    if (codigo->isEnabled() && codigo->isVisible())
        codigo->setFocus();
}

// Common first step of both act panels' exit handlers. True means that the panel holds a validated
// code with a key, so the caller can load the act by it.
bool TFrmAtendimento::ValidaAtoEscolhido(TPnlPesquisa& p_Painel)
{
    // The values are cleared before the code is tested, so an empty or unknown code does not leave
    // the previous act's fees on screen.
    LimpaCampos(false, true, false);
    if (p_Painel.PesquisaComboEdit->text().trimmed().isEmpty())
        return false;
    // The search runs only when the panel has no valid result yet; a code already resolved is not
    // searched again.
    if (!p_Painel.ValidouCodigo() || p_Painel.Result_Primary_Key1().isEmpty())
        p_Painel.PesquisaCodigo(false);
    return p_Painel.ValidouCodigo() && !p_Painel.Result_Primary_Key1().isEmpty();
}

// Loads the court act just chosen and prepares the entry from it: value, seal, free box, and
// whether the value can be typed. Nothing is added to the grid until BitBtnIncluirClick.
void TFrmAtendimento::PnlPesquisaAtoTJExit()
{
    TPnlPesquisa& painel = *PnlPesquisaAtoTJ;
    if (!ValidaAtoEscolhido(painel))
        return;
    // The loaded act outlives this handler: the fee computation and the unchecking of the free box
    // read its value and seal later, so it must match the code in the panel.
    gvo_Atos_TJ = TAtos_TJCTR::CarregaObjeto(painel.Result_Primary_Key1(), QStringLiteral("A"),
                                             QString::fromLatin1(CAMPOS_ATO_TJ));
    // An act that was not found comes back with ID_ATO 0. The value fields were already cleared by
    // ValidaAtoEscolhido, so returning here leaves them blank.
    if (gvo_Atos_TJ->ID_ATO == 0) {
        Informa(QStringLiteral("Não foi possível localizar as informações deste ato."));
        return;
    }
    // LETRA_SELO and VALOR_SELO are not among the columns asked for above, so this load has to
    // come before they are read below.
    TAtos_TJCTR::CarregaDadosAdicionaisAtosTJ(*gvo_Atos_TJ);
    // Kept for BitBtnIncluirClick, which then limits the quantity to one and opens the delivery
    // receipt before adding the line.
    gv_EntregaProtocolo = gvo_Atos_TJ->PROTOCOLO_DE_ENTREGA == QLatin1String("S");
    // Placing the value must not start the computation while the seal and the free box still
    // belong to the former state.
    m_CalculandoValores = true;
    QZ_ValidadorNum_ValorEmol->setText(Texto(gvo_Atos_TJ->VALOR));
    m_CalculandoValores = false;
    // Only "N" fixes the value. Any other content, including a blank, leaves it open for the clerk
    // to type.
    const bool fixo = gvo_Atos_TJ->POSSUI_FAIXA == QLatin1String("N");
    if (gvo_Atos_TJ->LETRA_SELO.trimmed() == LETRAS_GRATUITO) {
        QZ_ValidadorNum_ValorSelo->setText(Texto(Currency()));
        ChckBxGratuito->setChecked(true);
    } else {
        ChckBxGratuito->setChecked(false);
        QZ_ValidadorNum_ValorSelo->setText(Texto(gvo_Atos_TJ->VALOR_SELO));
    }
    // Remembered apart from the field, because the free box can be checked and unchecked later and
    // has to restore the same lock.
    gv_ValorAtoReadOnly = fixo;
    DefineValorSomenteLeitura(fixo);
    ChckBxGratuito->setEnabled(true);
}

// Counterpart of PnlPesquisaAtoTJExit for auxiliary acts, which carry no seal value and no
// delivery receipt here.
void TFrmAtendimento::PnlPesquisaAtoAuxiliarExit()
{
    TPnlPesquisa& painel = *PnlPesquisaAtoAuxiliar;
    if (!ValidaAtoEscolhido(painel))
        return;
    gvo_AtosAuxiliares = TAtend_Atos_AuxCTR::CarregaObjeto(painel.Result_Primary_Key1(), QStringLiteral("A"),
                                                           QStringLiteral("CODATO_AUX, VALOR, DEB_CRED"));
    if (gvo_AtosAuxiliares->CODATO_AUX == 0) {
        Informa(QStringLiteral("Não foi possível localizar as informações deste ato."));
        return;
    }
    gv_EntregaProtocolo = false;
    QZ_ValidadorNum_ValorSelo->setText(Texto(Currency()));
    m_CalculandoValores = true;
    QZ_ValidadorNum_ValorEmol->setText(Texto(gvo_AtosAuxiliares->VALOR));
    m_CalculandoValores = false;
    // An auxiliary act with a price of its own is locked to it: 12.50 can't be changed, while 0.00
    // leaves the field open for the clerk to type the value.
    gv_ValorAtoReadOnly = gvo_AtosAuxiliares->VALOR > Currency();
    DefineValorSomenteLeitura(gv_ValorAtoReadOnly);
    ChckBxGratuito->setEnabled(true);
}

// Checking the box zeroes the seal and empties and disables the value. Unchecking takes the value
// from the loaded act again, so an amount typed by hand before is not brought back.
void TFrmAtendimento::ChckBxGratuitoClick()
{
    if (ChckBxGratuito->isChecked()) {
        QZ_ValidadorNum_ValorSelo->setText(Texto(Currency()));
        QZ_ValidadorNum_ValorEmol->clear();
        QZ_ValidadorNum_ValorEmol->setEnabled(false);
        return;
    }
    QZ_ValidadorNum_ValorEmol->setEnabled(true);
    DefineValorSomenteLeitura(gv_ValorAtoReadOnly);
    if (AtoTJEscolhido()) {
        QZ_ValidadorNum_ValorEmol->setText(Texto(gvo_Atos_TJ->VALOR));
        // The unit seal times the quantity: 2.00 for 3 acts shows 6.00. The computation called at
        // the end writes this field again with its own result.
        QZ_ValidadorNum_ValorSelo->setText(
            Texto(gvo_Atos_TJ->VALOR_SELO * int64_t(QZ_ValidadorNum_Quantidade->GetValueAsInteger())));
    } else {
        QZ_ValidadorNum_ValorEmol->setText(Texto(gvo_AtosAuxiliares->VALOR));
        QZ_ValidadorNum_ValorSelo->setText(Texto(Currency()));
    }
    // Called directly so that the taxes and the subtotal are worked out from the restored value,
    // whatever the writes above have triggered.
    QZ_ValidadorNum_QuantidadePropertiesChange();
}

// Recomputes the taxes, the seal and the subtotal from the value and quantity on screen. The
// fields written here are the ones BitBtnIncluirClick later copies into the line.
void TFrmAtendimento::QZ_ValidadorNum_QuantidadePropertiesChange()
{
    // Stops the handler from entering itself again when one of its own writes, or a write of
    // another method under the same flag, reports a change.
    if (m_CalculandoValores)
        return;
    m_CalculandoValores = true;
    // The seal letters count only for a court act: gvo_Atos_TJ can still hold an earlier court act
    // while an auxiliary one is being charged.
    const bool gratuito =
        ChckBxGratuito->isChecked() || (AtoTJEscolhido() && gvo_Atos_TJ->LETRA_SELO.trimmed() == LETRAS_GRATUITO);
    // The act code is passed as 0 and the value comes from the field, since the clerk may have
    // typed it. The last argument is true for an auxiliary act.
    const TResultadoTaxas& r = TEmolumentos_E_Taxas::CalculaTaxas(
        gratuito ? tvaIsento : tvaNormal, 0, QZ_ValidadorNum_ValorEmol->GetValueAsCurrency(), gvo_Atos_TJ->VALOR_SELO,
        QZ_ValidadorNum_Quantidade->GetValueAsInteger(), !AtoTJEscolhido());
    QZ_ValidadorNum_ISS->setText(Texto(r.ValorISSQN));
    QZ_ValidadorNum_FUNJECC10->setText(Texto(r.ValorFUNJECC10));
    QZ_ValidadorNum_FUNADEP6->setText(Texto(r.ValorFUNADEP6));
    QZ_ValidadorNum_FUNDEPGE4->setText(Texto(r.ValorFUNDEPGE4));
    QZ_ValidadorNum_FEADMP10->setText(Texto(r.ValorFEADMP10));
    QZ_ValidadorNum_ValorSelo->setText(Texto(r.ValorSelos));
    QZ_ValidadorNum_SubTotal->setText(Texto(r.ValorTotal));
    m_CalculandoValores = false;
}

// Runs the checks in order and stops at the first that fails, with one message and the focus on
// the field to correct. A true result is required before BitBtnIncluirClick reads the fields.
bool TFrmAtendimento::PodeIncluirLancamento()
{
    // Without a field the refusal is only a message, as for a restricted user, who has nothing on
    // the form to correct. It returns false so that the caller can return it directly.
    auto recusa = [](QWidget* p_Campo, const QString& p_Texto) {
        Informa(p_Texto);
        if (p_Campo)
            p_Campo->setFocus();
        return false;
    };
    // Asked again at each inclusion rather than remembered from the validation, because the
    // cashier may have taken the ticket in the meantime.
    const QString status = TAtend_SenhaCTR::RetornaStatusSenha(gv_CodSenha);
    if (status == QLatin1String("R"))
        return recusa(MaskEditSenha, QStringLiteral("Operação não permitida.\rSenha em recebimento no caixa."));
    if (status == QLatin1String("F"))
        return recusa(MaskEditSenha, QStringLiteral("Operação não permitida.\rSenha já recebida no caixa."));
    if (TextoSemLiterais(*MaskEditSenha).trimmed().isEmpty())
        return recusa(MaskEditSenha, QStringLiteral("Informe o número da Senha."));
    const bool tj = AtoTJEscolhido();
    if (tj && PnlPesquisaAtoTJ->PesquisaComboEdit->text().trimmed().isEmpty())
        return recusa(PnlPesquisaAtoTJ->PesquisaComboEdit, QStringLiteral("Informe Ato TJ"));
    if (!tj && PnlPesquisaAtoAuxiliar->PesquisaComboEdit->text().trimmed().isEmpty())
        return recusa(PnlPesquisaAtoAuxiliar->PesquisaComboEdit, QStringLiteral("Informe o Ato Auxiliar."));
    if (QZ_ValidadorNum_Quantidade->GetValueAsInteger() == 0)
        return recusa(QZ_ValidadorNum_Quantidade, QStringLiteral("Informe a quantidade de atos."));
    // A zero value is accepted only with the free box checked, which tells a free act from a
    // forgotten price.
    if (QZ_ValidadorNum_ValorEmol->GetValueAsCurrency() == Currency() && !ChckBxGratuito->isChecked())
        return recusa(QZ_ValidadorNum_ValorEmol, QStringLiteral("Informe o valor do ato."));
    if (!tj && gvo_AtosAuxiliares->DEB_CRED.trimmed() == QLatin1String("D"))
        return recusa(PnlPesquisaAtoAuxiliar->PesquisaComboEdit,
                      QStringLiteral("Operação de débito somente permitida no caixa."));
    if (TUsuarioLogado::UsuarioRestrito())
        return recusa(nullptr, QStringLiteral("O usuário logado não pode efetuar lançamento."));
    return true;
}

// Adds one charge to the ticket's line set. The order matters: checks, release, key, delivery
// receipt and then the line, so a refusal or a cancelled receipt leaves the grid as it was.
void TFrmAtendimento::BitBtnIncluirClick()
{
    if (!PodeIncluirLancamento())
        return;
    const bool tj = AtoTJEscolhido();
    const int quantidade = QZ_ValidadorNum_Quantidade->GetValueAsInteger();
    // The receipt row points to a single charge line, and an act that has one is entered one at a
    // time.
    if (gv_EntregaProtocolo && quantidade > 1) {
        Informa(QStringLiteral("A quantidade informada deve ser igual a 01 \r\npara atos que possuem protocolo de "
                               "entrega."));
        QZ_ValidadorNum_Quantidade->setFocus();
        return;
    }
    const int codigoAto = tj ? PnlPesquisaAtoTJ->PesquisaComboEdit->text().trimmed().toInt() : 0;
    // Auxiliary acts skip the release. Court act 110 asks for level 29, while act 113 gives 0 and
    // goes straight on.
    if (const int nivel = tj ? NivelInclusao(codigoAto) : 0;
        nivel > 0 && !TLiberatransacaoCTR::AutorizaTransacao(
                         nivel, LinhasLiberacao(nivel, QStringLiteral("INCLUIR ATO "), QStringLiteral("inclusão"), codigoAto)))
        return;

    // Drawn before the receipt is shown, because the receipt stores this key in CODATEND_LANC. If
    // the receipt is cancelled the key is left unused.
    const int chave = int(TModel::RetornaGenerator(*gvo_Atend_Lancamento, 1));
    if (gv_EntregaProtocolo) {
        TDataSetMemoria& p = m_Protocolo->CDSAtend_Protocolo();
        auto campo = [&p](const char* p_Nome) -> TCampoMemoria& { return p.CampoPorNome(QString::fromLatin1(p_Nome)); };
        TDMClient* cliente = DMClient();
        // The server's date when there is a connection, else the local one, with the time part
        // dropped.
        const TDateTime hoje = TDateTime::DeData(
            (cliente ? cliente->RetornaData_Servidor(TDateTime::Hoje(), false) : TDateTime::Hoje()).Data());
        p.Adiciona();
        campo("CODATEND_SENHA").DefineValor(gv_CodSenha);
        campo("CODESCREVENTE").DefineValor(TUsuarioLogado::CodigoDUXOR.toInt());
        campo("DATA_DIGITADO").DefineDataHora(hoje);
        campo("DATA_PROTOCOLO").DefineDataHora(hoje);
        campo("STATUS").DefineValor(QStringLiteral("A"));
        // The new receipt row is already open while the dialog is shown, so cancelling has to drop
        // it. The receipt's own key is drawn only after the dialog is accepted.
        if (ExibeModal(*m_Protocolo) != QDialog::Accepted) {
            p.Cancela();
            gv_EntregaProtocolo = false;
            return;
        }
        TAtend_ProtocoloCTR protocolo;
        const int codigoProtocolo = int(TModel::RetornaGenerator(protocolo, 1));
        campo("CODATEND_PROT").DefineValor(codigoProtocolo);
        campo("CODATEND_LANC").DefineValor(chave);
        p.Grava();
        // Marks the receipt as new in this visit, which BtnEditarProtocoloClick uses to keep it
        // out of the altered set.
        m_ProtocolosIncluidos << codigoProtocolo;
    }

    TDataSetMemoria& d = *m_CDSLancamentos;
    auto campo = [&d](const char* p_Nome) -> TCampoMemoria& { return d.CampoPorNome(QString::fromLatin1(p_Nome)); };
    const Currency unitario = QZ_ValidadorNum_ValorEmol->GetValueAsCurrency();
    d.Adiciona();
    // The taxes are copied from the screen and not computed again, so the line holds exactly what
    // the clerk saw.
    campo("CODATEND_LANC").DefineValor(chave);
    campo("CODATEND_SENHA").DefineValor(gv_CodSenha);
    campo("QUATIDADE").DefineValor(quantidade);
    campo("VALOR_UNITARIO").DefineMoeda(unitario);
    campo("CODATEND_TERM").DefineValor(TCartorio::CodTerminalAtendimento);
    // Value without taxes: 10.00 for 3 acts gives 30.00. VALOR_TOTAL comes from the subtotal field
    // instead, which holds the total of the computation.
    campo("VALOR").DefineMoeda(unitario * int64_t(quantidade));
    campo("VALOR_TOTAL").DefineMoeda(QZ_ValidadorNum_SubTotal->GetValueAsCurrency());
    campo("FUNJECC10").DefineMoeda(QZ_ValidadorNum_FUNJECC10->GetValueAsCurrency());
    campo("ISS").DefineMoeda(QZ_ValidadorNum_ISS->GetValueAsCurrency());
    campo("FUNADEP6").DefineMoeda(QZ_ValidadorNum_FUNADEP6->GetValueAsCurrency());
    campo("FUNDEPGE4").DefineMoeda(QZ_ValidadorNum_FUNDEPGE4->GetValueAsCurrency());
    campo("FEADMP10").DefineMoeda(QZ_ValidadorNum_FEADMP10->GetValueAsCurrency());
    campo("VALOR_SELO").DefineMoeda(QZ_ValidadorNum_ValorSelo->GetValueAsCurrency());
    campo("CODESCREVENTE").DefineValor(TUsuarioLogado::CodigoDUXOR.toInt());
    campo("GRATUITO").DefineValor(ChckBxGratuito->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // A line carries either ID_ATO with CODIGO_ATO or CODATO_AUX. Deleting and the free/paid menu
    // tell the two kinds apart by CODATO_AUX, so the other kind's columns must stay unset.
    if (tj) {
        campo("NOME_ATO").DefineValor(PnlPesquisaAtoTJ->PesquisaStaticText->text());
        campo("ID_ATO").DefineValor(PnlPesquisaAtoTJ->Result_Primary_Key1().toInt());
        campo("CODIGO_ATO").DefineValor(codigoAto);
    } else {
        campo("NOME_ATO").DefineValor(PnlPesquisaAtoAuxiliar->PesquisaStaticText->text());
        campo("CODATO_AUX").DefineValor(PnlPesquisaAtoAuxiliar->Result_Primary_Key1().toInt());
    }
    // Lines read from the database start with the same "A"; a line new in this visit is recognized
    // by its key in m_LancamentosIncluidos.
    campo("SITUACAO").DefineValor(QStringLiteral("A"));
    d.Grava();
    m_LancamentosIncluidos << chave;
    gv_ExecutouIncluir_ExcluirAto = true;

    gv_EntregaProtocolo = false;
    // Must follow the copy into the line, since it empties the fields the line was read from. The
    // grand total is left out because it is written again right after.
    LimpaCampos(true, true, false);
    AtualizaTotalGeral();
    (tj ? PnlPesquisaAtoTJ : PnlPesquisaAtoAuxiliar)->PesquisaComboEdit->setFocus();
    // With no act chosen there is nothing to make free; the exit handler of either panel enables
    // the box again.
    ChckBxGratuito->setEnabled(false);
}

// Moves the line set to the row selected in the grid, and returns false when there is no line.
// Handlers call it before reading m_CDSLancamentos, whose position may have changed since.
bool TFrmAtendimento::LinhaAtual()
{
    TDataSetMemoria& d = *m_CDSLancamentos;
    if (!d.Ativo() || d.Vazio())
        return false;
    const TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta);
    const QModelIndex atual = cxGrdConsulta->currentIndex();
    // The grid's row is mapped back to the source, as the two can differ in order. Source rows
    // start at 0 and record numbers at 1, so row 0 is record 1. Without a selected row the set
    // stays where it is.
    if (modelo && atual.isValid())
        d.DefineNumeroRegistro(modelo->mapToSource(atual).row() + 1);
    return true;
}

// Besides answering, it leaves the receipt set on the row found, and the callers read, edit or
// delete that current row. After a false result the position means nothing.
bool TFrmAtendimento::LocalizaProtocolo(int p_CodAtendLanc)
{
    TDataSetMemoria& p = m_Protocolo->CDSAtend_Protocolo();
    if (!p.Ativo() || p_CodAtendLanc <= 0)
        return false;
    for (p.Primeiro(); !p.Fim(); p.Proximo())
        if (p.CampoPorNome(QStringLiteral("CODATEND_LANC")).ComoInteiro() == p_CodAtendLanc)
            return true;
    return false;
}

// Deletes the selected line and the receipt tied to it, after a confirmation and, for some court
// acts, a release.
void TFrmAtendimento::BitBtnExcluirClick()
{
    if (!LinhaAtual()) {
        Informa(QStringLiteral("Não há lançamento para ser excluido."));
        return;
    }
    if (ExibeMensagem(0, QStringLiteral("Deseja excluir o lançamento selecionado?"), MSG_PERGUNTA | MSG_SIM_NAO) !=
        RESP_SIM)
        return;
    TDataSetMemoria& d = *m_CDSLancamentos;
    const int codigoAto = d.CampoPorNome(QStringLiteral("CODIGO_ATO")).ComoInteiro();
    // The kind is read from the line and not from the type buttons, which may show another choice
    // at the moment.
    const bool tj = d.CampoPorNome(QStringLiteral("CODATO_AUX")).ComoInteiro() <= 0;
    if (const int nivel = tj ? NivelExclusao(codigoAto) : 0;
        nivel > 0 && !TLiberatransacaoCTR::AutorizaTransacao(
                         nivel, LinhasLiberacao(nivel, QStringLiteral("EXCLUIR ATO "), QStringLiteral("exclusão"), codigoAto)))
        return;
    const int chave = d.CampoPorNome(QStringLiteral("CODATEND_LANC")).ComoInteiro();
    if (LocalizaProtocolo(chave)) {
        TDataSetMemoria& p = m_Protocolo->CDSAtend_Protocolo();
        const int protocolo = p.CampoPorNome(QStringLiteral("CODATEND_PROT")).ComoInteiro();
        // The key leaves both sets along with the row, so neither goes on naming a receipt that is
        // gone.
        m_ProtocolosIncluidos.remove(protocolo);
        m_ProtocolosAlterados.remove(protocolo);
        p.Exclui();
        gv_EntregaProtocolo = true;
    }
    // The mark has to be written before Exclui, while the line is still the current record.
    d.Edita();
    d.CampoPorNome(QStringLiteral("SITUACAO")).DefineValor(QStringLiteral("X"));
    d.Grava();
    // A line added in this visit leaves nothing to delete.
    if (!m_LancamentosIncluidos.remove(chave))
        m_LancamentosExcluidos << chave;
    d.Exclui();
    AtualizaTotalGeral();
    gv_ExecutouIncluir_ExcluirAto = true;
}

// Reopens the receipt of the selected line. Cancelling the dialog undoes the edit and does not
// count as a change of the ticket.
void TFrmAtendimento::BtnEditarProtocoloClick()
{
    if (!LinhaAtual()) {
        Informa(QStringLiteral("Não há lançamentos."));
        return;
    }
    if (!LocalizaProtocolo(m_CDSLancamentos->CampoPorNome(QStringLiteral("CODATEND_LANC")).ComoInteiro())) {
        Informa(QStringLiteral("Registro selecionado não possui protocolo de atendimento."));
        return;
    }
    TDataSetMemoria& p = m_Protocolo->CDSAtend_Protocolo();
    p.Edita();
    if (ExibeModal(*m_Protocolo) != QDialog::Accepted) {
        p.Cancela();
        return;
    }
    p.Grava();
    const int protocolo = p.CampoPorNome(QStringLiteral("CODATEND_PROT")).ComoInteiro();
    // A receipt created in this visit stays just in the included set, even when it is edited
    // again; the altered set is for those that existed before.
    if (!m_ProtocolosIncluidos.contains(protocolo))
        m_ProtocolosAlterados << protocolo;
    gv_ExecutouIncluir_ExcluirAto = true;
}

// Offers the one change that applies: a paid line can be made free and a free one paid. With no
// line, or on an auxiliary act's line, both entries stay hidden.
void TFrmAtendimento::PpMmGratuitoPagoPopup()
{
    MnTornarAtoGratuito->setVisible(false);
    MnTornarAtoPago->setVisible(false);
    if (!LinhaAtual() || m_CDSLancamentos->CampoPorNome(QStringLiteral("CODATO_AUX")).ComoInteiro() > 0)
        return;
    const bool gratuito = m_CDSLancamentos->CampoPorNome(QStringLiteral("GRATUITO")).ComoTexto() == QLatin1String("S");
    MnTornarAtoGratuito->setVisible(!gratuito);
    MnTornarAtoPago->setVisible(gratuito);
}

// Zeroes the line's amounts but keeps its act and quantity, from which MnTornarAtoPagoClick can
// price it again.
void TFrmAtendimento::MnTornarAtoGratuitoClick()
{
    if (!LinhaAtual())
        return;
    TDataSetMemoria& d = *m_CDSLancamentos;
    d.Edita();
    for (const char* coluna : {"VALOR_UNITARIO", "VALOR", "VALOR_TOTAL", "FUNJECC10", "ISS", "FUNADEP6", "FUNDEPGE4",
                               "FEADMP10", "VALOR_SELO"})
        d.CampoPorNome(QString::fromLatin1(coluna)).DefineMoeda(Currency());
    d.CampoPorNome(QStringLiteral("GRATUITO")).DefineValor(QStringLiteral("S"));
    // "E" marks a line changed after it was read or added, next to "A" for an unchanged one and
    // "X" for one being deleted.
    d.CampoPorNome(QStringLiteral("SITUACAO")).DefineValor(QStringLiteral("E"));
    d.Grava();
    gv_ExecutouIncluir_ExcluirAto = true;
    AtualizaTotalGeral();
}

// Prices a free line again from the act's table value. An act with a value range, or with no
// value, is refused, because the table then gives no single price to charge.
void TFrmAtendimento::MnTornarAtoPagoClick()
{
    if (!LinhaAtual())
        return;
    TDataSetMemoria& d = *m_CDSLancamentos;
    // Loaded into a local object, so the act being entered in the panel, held in gvo_Atos_TJ, is
    // not replaced.
    auto ato = TAtos_TJCTR::CarregaObjeto(d.CampoPorNome(QStringLiteral("ID_ATO")).ComoTexto(), QString(),
                                          QString::fromLatin1(CAMPOS_ATO_TJ));
    if (ato->POSSUI_FAIXA == QLatin1String("S")) {
        Informa(QStringLiteral("Ato possui faixa de valores.\r\nNão será possível torná-lo pago."));
        return;
    }
    if (ato->VALOR == Currency()) {
        Informa(QStringLiteral("Ato Gratuito.\r\nNão será possível torná-lo pago."));
        return;
    }
    const int quantidade = d.CampoPorNome(QStringLiteral("QUATIDADE")).ComoInteiro();
    // The act is read without its seal class: the computation takes the
    // act's own value and seal by its code.
    const TResultadoTaxas& r =
        TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, d.CampoPorNome(QStringLiteral("CODIGO_ATO")).ComoInteiro(),
                                           ato->VALOR, ato->VALOR_SELO, quantidade, false);
    d.Edita();
    auto moeda = [&d](const char* p_Coluna, Currency p_Valor) {
        d.CampoPorNome(QString::fromLatin1(p_Coluna)).DefineMoeda(p_Valor);
    };
    moeda("VALOR_UNITARIO", ato->VALOR);
    // With a table value of 10.00 and a quantity of 3 the line gets 10.00 as unit value and 30.00
    // here; the taxes, seal and total come from the computation.
    moeda("VALOR", ato->VALOR * int64_t(quantidade));
    moeda("FUNJECC10", r.ValorFUNJECC10);
    moeda("ISS", r.ValorISSQN);
    moeda("FUNADEP6", r.ValorFUNADEP6);
    moeda("FUNDEPGE4", r.ValorFUNDEPGE4);
    moeda("FEADMP10", r.ValorFEADMP10);
    moeda("VALOR_SELO", r.ValorSelos);
    moeda("VALOR_TOTAL", r.ValorTotal);
    d.CampoPorNome(QStringLiteral("GRATUITO")).DefineValor(QStringLiteral("N"));
    d.CampoPorNome(QStringLiteral("SITUACAO")).DefineValor(QStringLiteral("E"));
    d.Grava();
    gv_ExecutouIncluir_ExcluirAto = true;
    AtualizaTotalGeral();
}

// Closes the set before its connection and provider are set, so that the next Abre runs with the
// new ones.
void TFrmAtendimento::ConfiguraConsultaLancamentos()
{
    m_CDSLancamentos->Fecha();
    LigaDataSetAoServidor(*m_CDSLancamentos, 0);
    m_CDSLancamentos->DefineNomeProvedor(gv_Consulta_ProviderName);
}

// The key sets are emptied with the lines, since they describe changes to those lines and would be
// wrong for the next ticket.
void TFrmAtendimento::FechaLancamentos()
{
    m_CDSLancamentos->Fecha();
    m_LancamentosIncluidos.clear();
    m_LancamentosExcluidos.clear();
}

// Reads the saved charges of gv_CodSenha, which must be set before, and prepares the grid. Changes
// noted for the former lines are forgotten.
void TFrmAtendimento::CarregaLancamentos()
{
    TCursorEspera cursor;
    ConfiguraConsultaLancamentos();
    m_LancamentosIncluidos.clear();
    m_LancamentosExcluidos.clear();
    // The left joins keep a line whether it has a court act or an auxiliary one. NOME_ATO comes as
    // 100 blanks only to provide a column wide enough for the name filled in below.
    const QString sql =
        QStringLiteral("SELECT L.QUATIDADE, L.VALOR_UNITARIO, L.VALOR, L.ISS, L.FUNJECC10, L.FUNADEP6, L.FUNDEPGE4, "
                       "L.FEADMP10, L.VALOR_SELO, L.VALOR_TOTAL, TJ.CODIGO_ATO, TJ.DESCRICAORESUMO, L.CODATEND_LANC, "
                       "L.CODATEND_SENHA, L.CODATEND_TERM, L.CODATO_AUX, L.ID_ATO, L.GRATUITO, L.CODESCREVENTE, "
                       "A.DESCRICAO, RPAD(' ', 100, ' ') AS NOME_ATO, 'A' AS SITUACAO FROM ATEND_LANCAMENTO L LEFT "
                       "JOIN ATOS_TJ TJ ON (L.ID_ATO = TJ.ID_ATO) LEFT JOIN ATEND_ATOS_AUX A ON (L.CODATO_AUX = "
                       "A.CODATO_AUX) WHERE L.CODATEND_SENHA = ") +
        QString::number(gv_CodSenha) + QStringLiteral(" ORDER BY L.CODATEND_LANC");
    GravaLog(QStringLiteral("Consulta de Lancamentos de senhas ") + sql, TInfoConexao::LogAtivo);
    m_CDSLancamentos->DefineTextoComando(sql);
    // Repainting is off while the set is filled. Both the normal path and the catch turn it on
    // again, or the grid would stay frozen after an error.
    cxGrdConsulta->setUpdatesEnabled(false);
    try {
        m_CDSLancamentos->Abre();
    } catch (const std::exception& erro) {
        cxGrdConsulta->setUpdatesEnabled(true);
        const QString texto = QString::fromUtf8(erro.what());
        GravaLog(QStringLiteral("Erro CarregaConsulta ") + texto + QStringLiteral("\r\n") + sql, QStringLiteral("S"));
        ExibeMensagem(58, texto + QStringLiteral("\r\n") + sql, MSG_ERRO);
        // Passed on after the message, so the caller does not go on with a ticket whose charges
        // were not read.
        throw;
    }
    cxGrdConsulta->setUpdatesEnabled(true);

    // The name shown: the auxiliary act's, or the court act's short one.
    TDataSetMemoria& d = *m_CDSLancamentos;
    // Both columns are expressions of the query and not table fields, so they are made writable
    // before a value is stored in them.
    d.CampoPorNome(QStringLiteral("NOME_ATO")).DefineSomenteLeitura(false);
    d.CampoPorNome(QStringLiteral("SITUACAO")).DefineSomenteLeitura(false);
    for (d.Primeiro(); !d.Fim(); d.Proximo()) {
        d.Edita();
        // For an auxiliary act the join finds no court act and CODIGO_ATO has no positive value,
        // so the name is taken from DESCRICAO.
        const bool auxiliar = d.CampoPorNome(QStringLiteral("CODIGO_ATO")).ComoInteiro() < 1;
        const QString nome =
            d.CampoPorNome(auxiliar ? QStringLiteral("DESCRICAO") : QStringLiteral("DESCRICAORESUMO")).ComoTexto();
        d.CampoPorNome(QStringLiteral("NOME_ATO")).DefineValor(nome.trimmed());
        d.Grava();
    }
    d.Primeiro();
    AtualizaTotalGeral();
    MontaColunasGrid(gvo_Atend_Lancamento.get(), d, *cxGrdConsulta, false, QString());
    // The colour and the header hint are set after MontaColunasGrid, on the columns it has built.
    if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta))
        if (const TCampoMemoria* gratuito = d.ProcuraCampo(QStringLiteral("GRATUITO"))) {
            TCampoGrid& c = modelo->Campo(gratuito->Indice());
            c.corFundo = COR_GRATUITO;
            c.dicaCabecalho = QStringLiteral("Clique com o botão direito do mouse para alterar entre gratuito e pago");
        }
}

// Sums VALOR_TOTAL over the lines: 30.00 and 12.50 show 42.50. A closed or empty set shows zero.
// It has to be called after each change to a line.
void TFrmAtendimento::AtualizaTotalGeral()
{
    GravaLog(QStringLiteral("Atualizar o TOTAL"), TInfoConexao::LogAtivo);
    Currency total;
    TDataSetMemoria& d = *m_CDSLancamentos;
    if (d.Ativo() && !d.Vazio()) {
        // The sum walks through the whole set, so the record is noted first and restored, keeping
        // the line the clerk was on.
        const int atual = d.NumeroRegistro();
        for (d.Primeiro(); !d.Fim(); d.Proximo())
            total += d.CampoPorNome(QStringLiteral("VALOR_TOTAL")).ComoMoeda();
        d.DefineNumeroRegistro(atual);
    }
    QZ_ValidadorNum_TotalGeral->setText(Texto(total));
    GravaLog(QStringLiteral("TOTAL Atualizado"), TInfoConexao::LogAtivo);
}
