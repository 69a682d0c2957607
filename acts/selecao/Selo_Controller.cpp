/*
 * Turns a group of acts into the list of codes it may offer, runs the choice dialog on that list
 * and hands back what was chosen. RetornaCodigoAto fills the dialog in a fixed order, shows it,
 * and reads the widgets before the local dialog is destroyed. The kind, requester and name return
 * through reference parameters, while the protocol number, the entries and the exchange stay in
 * the controller's fields for its caller.
 */
#include "acts/selecao/Selo_Controller.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/tabela/FaixasEmolumento.h"
#include "core/widgets/JanelaModal.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QComboBox>
#include <QGroupBox>

// Gives the codes as comma-separated text, the form in which CarregaAtosTJComboBox receives them.
// The switch has no default, so a compiler can warn when a new group is left out; the last return
// covers a value outside the enumeration.
QString TSelo_Controller::ListaDoGrupo(TGrupoAtos p_GrupoAto)
{
    switch (p_GrupoAto) {
    case TGrupoAtos::Certidao: return QString();
    case TGrupoAtos::RegistroTD: return QStringLiteral("501, 502, 503, 504, 505, 506");
    case TGrupoAtos::RegistroPJ: return QStringLiteral("601, 602, 604, 605");
    // These four groups offer only 214, the act for which the dialog can ask for a protocol.
    case TGrupoAtos::Nascimento:
    case TGrupoAtos::Casamento:
    case TGrupoAtos::Obito:
    case TGrupoAtos::CertidaoLivroE: return QStringLiteral("214");
    case TGrupoAtos::RG_Averbacao: return QStringLiteral("210, 211, 213");
    case TGrupoAtos::RC_DocCasamento: return QStringLiteral("203, 205, 215, 218");
    case TGrupoAtos::RC_Casamento201: return QStringLiteral("201");
    case TGrupoAtos::RegistroLivroE: return QStringLiteral("209, 212, 221, 222");
    case TGrupoAtos::RegistroProcuracao: return QStringLiteral("107, 108, 114, 115, 118");
    case TGrupoAtos::OutrosProcuracao:
    case TGrupoAtos::OutrosEscritura: return QStringLiteral("101, 102");
    case TGrupoAtos::RegistroEscritura: return QStringLiteral("103, 104, 105, 106, 109, 113, 114, 115, 122");
    case TGrupoAtos::TAB_Certidao: return QStringLiteral("102");
    case TGrupoAtos::TAB_Busca: return QStringLiteral("101");
    case TGrupoAtos::TD_Notificacao: return QStringLiteral("505");
    case TGrupoAtos::TD_Certidao: return QStringLiteral("507");
    case TGrupoAtos::TD_Cancelamento: return QStringLiteral("506");
    case TGrupoAtos::PJ_Certidao: return QStringLiteral("606");
    }
    return QString();
}

void TSelo_Controller::PreencheListaDeAtos(TGrupoAtos p_GrupoAto)
{
    ListaDeAtos = ListaDoGrupo(p_GrupoAto);
}

// Returns the code of the act, 0 when the user only looked and -1 when the dialog was cancelled.
// p_ValorAto_Out is set in each case, but p_Requerente and p_NomeParte only when an act is to be
// recorded, so the caller must give them starting values.
int TSelo_Controller::RetornaCodigoAto(TGrupoAtos p_GrupoAto, TTipoValorAto p_ValorAto_In,
                                       TTipoValorAto& p_ValorAto_Out, TRequerenteAto& p_Requerente,
                                       QString& p_NomeParte, const QStringList* p_FaixaDeValores,
                                       const QString& p_Permuta, bool p_PreSelecionadoGerarLanc, int p_Livro,
                                       int p_Folha, int p_Termo, const QString& p_AtoPadrao)
{
    PreencheListaDeAtos(p_GrupoAto);
    TfrmSelecaoAto f;
    TDataSetMemoria& valores = f.CDSValor();
    // The rows go in before the combo is filled, so that a computation set off by choosing an act
    // already finds them.
    valores.Abre();
    if (p_FaixaDeValores)
        for (const QString& entrada : *p_FaixaDeValores) {
            // Entries without a hyphen are passed over: "500" is skipped, while "500- 123" goes on
            // to SeparaEntrada.
            if (!entrada.contains(QLatin1Char('-')))
                continue;
            Currency valor;
            QString documento;
            FaixasEmolumento::SeparaEntrada(entrada, valor, documento);
            valores.Adiciona();
            valores.CampoPorNome(QStringLiteral("VALOR")).DefineMoeda(valor);
            // The document is kept only for an exchange; otherwise the row carries just its value.
            if (p_Permuta == QLatin1String("S"))
                valores.CampoPorNome(QStringLiteral("CPF_CNPJ")).DefineValor(documento);
            valores.Grava();
        }
    TDadosCartorioMemoria::GetInstance()->CarregaAtosTJComboBox(*f.CmBxAtosSelecao, ListaDeAtos,
                                                                QStringLiteral("< Selecione >"), true, p_AtoPadrao);
    // Taken right after loading, because the index may be set to -1 further down;
    // RdGrpSelecaoClick uses this copy to return to the starting act.
    f.gv_IndiceAtoInicial = f.CmBxAtosSelecao->currentIndex();
    f.gv_TipoRegistro = p_GrupoAto;
    f.gv_Livro = p_Livro;
    f.gv_Folha = p_Folha;
    f.gv_Termo = p_Termo;
    // Cleared before the dialog runs, so that cancelling or only looking does not leave the number
    // of an earlier call.
    NumProtocolo = 0;
    p_ValorAto_Out = p_ValorAto_In;
    f.QZ_ComboSelecao_ValorAto->SetTexto(TipoValorAtoParaSigla(p_ValorAto_In), 0);
    f.QZ_CheckBox_Permuta->setChecked(p_Permuta == QLatin1String("S"));
    // Must be set before SelecionaOpcao, which can select an act and so make the dialog read it.
    // Any kind other than N counts as true.
    f.gv_IniciarGratuito = f.QZ_ComboSelecao_ValorAto->GetSigla() != QLatin1String("N");
    // With the option fixed in advance the user cannot switch to only looking. Otherwise, without
    // a default act, the combo starts blank until an option is clicked.
    if (p_PreSelecionadoGerarLanc) {
        f.SelecionaOpcao(1);
        f.RdGrpSelecao->setEnabled(false);
    } else if (p_AtoPadrao.isEmpty()) {
        f.CmBxAtosSelecao->setCurrentIndex(-1);
    }

    const int resultado = ExibeModal(f);
    // Copied before the result is tested, so these two hold the dialog's last computation even
    // after a cancel.
    ValoresCalculados = f.ValoresCalculados;
    PermutaCalculada = f.PermutaCalculada;
    if (resultado != QDialog::Accepted)
        return -1;
    if (f.Opcao() != 1)
        return 0;
    p_ValorAto_Out = SiglaParaTipoValorAto(f.QZ_ComboSelecao_ValorAto->GetSigla());
    p_Requerente = SiglaParaRequerenteAto(f.QZ_ComboSelecao_Requerente->GetSigla());
    p_NomeParte = f.QZ_TextEdit_NomeParte->text();
    NumProtocolo = f.QZ_ValidadorNum_Protocolo->GetValueAsInteger();
    // Follows the same rule as the dialog's private CodigoSelecionado: the prompt row, no row or a
    // code that is not positive gives 0.
    const int codigo = f.CmBxAtosSelecao->currentIndex() < 1 ? 0 : f.CmBxAtosSelecao->currentData().toInt();
    return codigo > 0 ? codigo : 0;
}
