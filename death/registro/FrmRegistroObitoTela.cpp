// The death register form's screen and entry, its save and the steps after
// it, the field rules and the local lists' editors.
#include "acts/memoria/PainelMemoria.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "death/ObitoCTR.h"
#include "death/listas/FrmManutencaoListas.h"
#include "death/registro/CtrlTelaObito.h"
#include "death/registro/FrmRegistroObito.h"
#include "registers/listas/ListasLocaisTela.h"
#include "shell/controls/ListaProfissoes.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>

namespace {

// Zero and negative values give empty text, so an unset code or age appears as a blank field: 0
// gives "" and 35 gives "35".
QString TextoInteiro(int p_Valor) { return p_Valor > 0 ? QString::number(p_Valor) : QString(); }

QString SimNao(bool p_Marcado) { return p_Marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// The code typed in the panel; 0 when it holds none.
int Codigo(const TPnlPesquisa& p_Painel) { return CodigoPainel(p_Painel); }

// The shown text of a state box (the empty first item gives the empty text).
QString UF(const TQZ_ComboSelecao& p_Box) { return p_Box.currentText().trimmed(); }
// A blank or unlisted state selects the empty first item. Without that fallback, findText would
// return -1 and the box would have no current item.
void DefineUF(TQZ_ComboSelecao& p_Box, const QString& p_UF)
{
    const int i = Apara(p_UF).isEmpty() ? 0 : p_Box.findText(Apara(p_UF));
    p_Box.setCurrentIndex(i >= 0 ? i : 0);
}

// A masked edit's text with its literals, or empty when nothing was typed in it.
QString Digitado(const QLineEdit& p_Edit) { return Apara(TextoSemLiterais(p_Edit)).isEmpty() ? QString() : p_Edit.text(); }

// The null flag is needed because midnight is a valid time and cannot stand for "not informed".
// The first five characters are kept to fit the hh:mm form that DataRegistroSaida parses.
QString TextoHora(TDateTime p_Hora, bool p_Nula) { return p_Nula ? QString() : p_Hora.TextoHora().left(5); }

// Returns a reference to the lists held by the shared instance, so the loading, the lookups and
// the writes after a save all work on the same object.
TListasLocais& Listas() { return TDadosCartorioMemoria::GetInstance()->ListasLocais(); }

}  // namespace

int TFrmRegistroObito::ChaveDoObjeto() const { return Obito().CODOBITO; }

// The base runs first because the steps below use its state and the form's widgets. The annotation
// right is settled before EstadoAcoesPagina, which sets the actions according to it, and the local
// lists are loaded last.
void TFrmRegistroObito::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gv_PermiteConsultaVazia = false;
    // An empty entry lets Obito() be used before the first record is loaded; Controller_Para_Tela
    // replaces it on each edit or insertion.
    gvo_Objeto = std::make_unique<TObitoCTR>();
    // The annotation follows the user's right to the main window's death-annotation action.
    QAction* averba = AcoesRegistroCivil::AcaoJanelaPrincipal(QStringLiteral("ActnAverbaObito"));
    // When the main window has no such action, annotation is allowed; otherwise the action's
    // enabled state decides.
    m_AverbacaoPermitida = !averba || averba->isEnabled();
    EstadoAcoesPagina();
    // Each constant selects the search that a panel opens. Eight panels share the city search, so
    // a new city panel has to be added to the loop below as well.
    constexpr int CIDADES = 10, NACIONALIDADES = 32, CARTORIOS = 8, FUNERARIAS = 21, CEMITERIOS = 9,
                  LOCALIDADES = 25;
    for (TPnlPesquisa* c : {PnlPesquisaCidadeRes, PnlPesquisaNaturalidade, PnlPesquisaCidadeResPai, PnlPesquisaNatuPai,
                            PnlPesquisaCidadeResMae, PnlPesquisaNatuMae, PnlPesquisaCidadeObito, PnlPesquisaCidEleitor})
        ConfiguraConsultaF7(*c, CIDADES);
    ConfiguraConsultaF7(*PnlPesquisaNacionalidade, NACIONALIDADES);
    ConfiguraConsultaF7(*PnlPesquisaCartorioCertidao, CARTORIOS);
    ConfiguraConsultaF7(*PnlPesquisaFuneraria, FUNERARIAS);
    ConfiguraConsultaF7(*PnlPesquisaCemiterio, CEMITERIOS);
    ConfiguraConsultaF7(*PnlPesquisaLocalidadeRegistro, LOCALIDADES);
    OfereceProfissoes({QZ_TextEdit_Profissao, QZ_TextEdit_Pai_Profissao, QZ_TextEdit_Mae_Profissao,
                       Testemunha1.Profissao, Testemunha2.Profissao});
    CarregaMedicos();
    CarregaLocaisObito();
    CarregaDeclarantes();
}

// Both doctor boxes draw on the same list, so a change made through either editor must reach both.
// This is why the two doctor buttons call this method.
void TFrmRegistroObito::CarregaMedicos()
{
    // Each box reads the file again.
    ListasLocaisTela::OfereceNomes(*QZ_TextEdit_NomeMedico, Listas().CarregaMedicos());
    ListasLocaisTela::OfereceNomes(*QZ_TextEdit_NomeMedico2, Listas().CarregaMedicos());
}

void TFrmRegistroObito::CarregaLocaisObito()
{
    ListasLocaisTela::OfereceNomes(*QZ_TextEdit_Estabelecimento, Listas().CarregaLocalObito());
}

void TFrmRegistroObito::CarregaDeclarantes()
{
    ListasLocaisTela::OfereceNomes(*QZ_TextEdit_NomeDeclarante, Listas().CarregaDeclarante());
}

// An insertion needs an available seal before the data page opens. The same test is repeated in
// Tela_Para_Controller, because the seals may run out while the clerk is typing.
bool TFrmRegistroObito::LiberadoIncluirAlterar(TOperacao p_Operacao)
{
    if (p_Operacao == opInclusao)
        return TCartorio::TemSeloDisponivel(QStringLiteral("IGB"));
    if (p_Operacao == opEdicao) {
        TCampoMemoria* situacao = CDSConsulta().ProcuraCampo(QStringLiteral("SITUACAOREGISTRO"));
        // The cancelled state is read from the selected grid row. If the column is absent or the
        // query is closed or empty, this check has nothing to judge and the edit goes on.
        if (situacao && CDSConsulta().Ativo() && !CDSConsulta().Vazio() &&
            Apara(situacao->ComoTexto()) == QLatin1String("CANCELADO")) {
            ExibeMensagem(0, QStringLiteral("Registro cancelado.\rAlteração não permitida."), MSG_INFORMACAO);
            return false;
        }
    }
    return true;
}

// Runs in a fixed order: first the tabs and enabled states are reset, then the entry is loaded or
// created, its fields are filled, and finally the rules that depend on several fields are applied.
// Moving a rule ahead of the fields it uses would make it act on the previous entry's values.
void TFrmRegistroObito::Controller_Para_Tela()
{
    // The flag marks tab changes made by code, as in Vai, and is lowered as soon as the three tab
    // sets are back on their first pages.
    m_PaginaJaPorSalto = true;
    PgCntrlDadosPessoais->setCurrentWidget(TbShtDadosPessoais);
    PgCntrlIdent->setCurrentWidget(TbShtIdentificacao);
    PgCntrlDeclarante->setCurrentWidget(TbShtDeclarante);
    m_PaginaJaPorSalto = false;
    QZ_ComboSelecao_Natimorto->setEnabled(true);
    QZ_DateEdit_DataRegistro->setEnabled(true);
    // Gestation and certificate data start locked, so nothing stays open from the last entry. The
    // stillbirth state and CertIdentChange further down decide whether they open.
    QZ_ComboSelecao_DurGestacao->setEnabled(false);
    GrpBxDadosCertidao->setEnabled(false);
    if (go_Operacao == opEdicao) {
        // An existing entry shows its locality tab. For a new one the tab stays hidden until
        // manual numbering is ticked, which HabilitaNumeracaoManual handles.
        PgCntrlIdent->setTabVisible(PgCntrlIdent->indexOf(TbShtLocalidade), true);
        // The grid supplies just the key; the entry itself is loaded again, so the screen does not
        // depend on which columns the search brought.
        gvo_Objeto = TObitoCTR::CarregaObjeto(QString::number(CodigoGrade()));
    } else {
        PgCntrlIdent->setTabVisible(PgCntrlIdent->indexOf(TbShtLocalidade), false);
        gvo_Objeto = TObitoCTR::NovoRegistro();
        // An "X" in the front/back field is a signal instead of a page side: no next number could
        // be determined. NatimortoChange tests the same mark and explains it to the user. The
        // operation goes back to consultation before the grid is shown, and no field is filled.
        if (Obito().FRENTEVERSO == QLatin1String("X")) {
            go_Operacao = opConsulta;
            ExibePagina(peGrid, nullptr);
            return;
        }
    }
    const TObitoCTR& o = Obito();
    AtualizaLblEdtCodigo();
    MostraNumeracao(o.LIVROOBITO, o.FOLHAOBITO, o.FRENTEVERSO, o.ORDEMOBITO);
    QZ_DateEdit_DataRegistro->DefineData(o.DATAREGISTRO);
    QZ_TextEdit_Nome->setText(o.NOME);
    QZ_ComboSelecao_Sexo->SetTexto(o.SEXO, 1);
    QZ_DateEdit_DataNascimento->DefineData(o.DATANASC);
    QZ_HoraEdit_HoraNasc->setText(TextoHora(o.HORANASC, o.HORANASC_IS_NULL));
    QZ_TextEdit_Profissao->setText(o.PROFISSAO);
    QZ_ComboSelecao_EstadoCivil->SetTexto(o.ESTADOCIVILFALECIDO, 8);
    QZ_TextEdit_Endereco->setText(o.ENDERECO);
    QZ_TextEdit_NumPredio->setText(o.NUMEROPREDIO);
    QZ_TextEdit_Complemento->setText(o.COMPLEMENTO);
    QZ_TextEdit_Bairro->setText(o.BAIRRO);
    PnlValidadorCEP->ValidadorMaskEdit()->setText(o.CEP);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeRes, o.CODCIDADE);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaNaturalidade, o.CODCIDADE_1);
    MostraPainelMemoria(tmtNacionalidade, *PnlPesquisaNacionalidade, o.CODNACAO);
    QZ_CheckBox_PessoaDesconhecida->setChecked(o.DESCONHECIDO == QLatin1String("S"));
    QZ_TextEdit_NomeConjuge->setText(o.CONJUGE);

    QZ_ValidadorDoc_NB_INSS->DefineTexto(o.NB_INSS);
    QZ_ValidadorDoc_NB_INSS2->DefineTexto(o.NB_INSS2);
    QZ_ValidadorDoc_NB_INSS3->DefineTexto(o.NB_INSS3);
    QZ_ComboSelecao_TipoBeneficio->SetTexto(o.BENEF_APOSENT, 0);
    QZ_ValidadorDoc_PISPASEP->DefineTexto(o.PIS_PASEP);
    QZ_DateEdit_PIS_NIS_Expedicao->DefineData(o.PIS_NIT_EXPEDICAO);
    QZ_ValidadorDoc_TitEleitor->DefineTexto(o.TITULOELEITORAL);
    QZ_TextEdit_TitEleit_Zona->setText(o.TITULOELEIT_ZONA);
    QZ_TextEdit_TitEleit_Secao->setText(o.TITULOELEIT_SECAO);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidEleitor, o.CODCIDADE_7);
    QZ_TextEdit_Passaporte_Cadastro->setText(o.PASSAPORTE);
    QZ_DateEdit_Passaporte_Exp_Cadastro->DefineData(o.PASSAPORTE_EXPEDICAO);
    QZ_DateEdit_Passaporte_Valid_Cadastro->DefineData(o.PASSAPORTE_VALIDADE);
    QZ_ValidadorDoc_CPF->DefineTexto(o.CPF);
    QZ_TextEdit_CTPS->setText(o.CTPS_NUMERO);
    QZ_TextEdit_CTPS_Serie->setText(o.CTPS_SERIE);
    QZ_ComboSelecao_CTPS_UF->SetTexto(Apara(o.CTPS_UF), 0);
    QZ_DateEdit_EmissaoCTPS->DefineData(o.CTPS_EMISSAO);
    QZ_TextEdit_CartaoSaude_Cadastro->setText(o.CARTAO_SUS);
    QZ_ComboSelecao_GrupoSang->SetTexto(o.GRUPO_SANG, 0);
    PnlValidadorRG->SetDados(Apara(o.RG_NUMERO), Apara(o.RG_SIGLAORGAO), Apara(o.RG_UF), false);
    QZ_DateEdit_RG_Exp_Cadastro->DefineData(o.RG_EXPEDICAO);
    QZ_ValidadorDoc_CNH->DefineTexto(o.CNH);
    DefineUF(*QZ_ComboSelecao_CNH_UF, o.CNH_UF);
    QZ_DateEdit_CNH_Expedicao->DefineData(o.CNH_EXPEDICAO);
    QZ_DateEdit_CNH_Validade->DefineData(o.CNH_VALIDADE);
    QZ_TextEdit_RNE->setText(o.RNE);
    QZ_DateEdit_ValidadeRNE->DefineData(o.RNE_VALIDADE);
    QZ_ComboSelecao_CertIdent->SetTexto(o.TIPOCERTIDAO, 4);

    QZ_TextEdit_Pai_Nome->setText(o.NOMEPAI);
    // The professions of the parents and the witnesses are shown in lower case, while the
    // deceased's own is shown as stored.
    QZ_TextEdit_Pai_Profissao->setText(o.PROFISSAOPAI.toLower());
    QZ_ComboSelecao_EstadoCivPai->SetTexto(o.ESTADOCIVILPAI, 8);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeResPai, o.CODCIDADE_3);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaNatuPai, o.CODCIDADE_6);
    QZ_TextEdit_Mae_Nome->setText(o.NOMEMAE);
    QZ_TextEdit_Mae_Profissao->setText(o.PROFISSAOMAE.toLower());
    QZ_ComboSelecao_EstadoCivMae->SetTexto(o.ESTADOCIVILMAE, 8);
    QZ_ValidadorNum_IdadeMae->setText(TextoInteiro(o.IDADEMAE));
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeResMae, o.CODCIDADE_5);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaNatuMae, o.CODCIDADE_4);
    MostraPainelMemoria(tmtLocalidadeRegistro, *PnlPesquisaLocalidadeRegistro, o.CODLOCALIDADE);

    MmCausaObito->setPlainText(o.CAUSAMORTE);
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeObito, o.CODCIDADE_2);
    // The cemetery and the funeral home go through the panel's own lookup, by code as text.
    // TextoInteiro turns an unset code into empty text, so the panel is not asked to find code 0.
    PnlPesquisaCemiterio->MostraDados(TextoInteiro(o.CODCEMITERIO));
    PnlPesquisaFuneraria->MostraDados(TextoInteiro(o.CODFUNERARIA));
    QZ_DateEdit_DataObito->DefineData(o.DATAOBITO);
    QZ_HoraEdit_HoraObito->setText(TextoHora(o.HORAOBITO, o.HORAOBITO_IS_NULL));
    QZ_ComboSelecao_DurGestacao->SetTexto(o.PERIODOGESTACAO, 6);
    QZ_TextEdit_IdadeFalecido->setText(o.IDADE);
    QZ_ComboSelecao_UnidadeVida->SetTexto(o.UDVIDA, 1);
    QZ_ComboSelecao_NaturezaObito->SetTexto(o.NATUREZAOBITO, 0);
    QZ_ValidadorDoc_DeclaracaoObito->DefineTexto(o.DECL_OBITO);
    QZ_TextEdit_NomeMedico->setText(o.NOMEMEDICO);
    QZ_TextEdit_CRMMedico->setText(o.CRMMEDICO);
    QZ_TextEdit_NomeMedico2->setText(o.NOMEMEDICO2);
    QZ_TextEdit_CRMMedico2->setText(o.CRMMEDICO2);
    QZ_TextEdit_Estabelecimento->setText(o.ESTABELECIMENTO_OBITO);
    QZ_TextEdit_EnderecoObito->setText(o.LOCALOBITO);
    QZ_TextEdit_NumPredioObito->setText(o.NUMPREDIOOBITO);
    QZ_TextEdit_ComplEndObito->setText(o.COMPLLOCAL_OBITO);
    QZ_TextEdit_BairroObito->setText(o.BAIRROOBITO);
    QZ_CheckBox_Cremado->setChecked(o.CREMADO == QLatin1String("S"));
    QZ_ComboSelecao_LocalFalecimento->SetTexto(o.LOCALFALECIMENTO, 0);

    QZ_TextEdit_NomeDeclarante->setText(o.DECLARANTE);
    PnlValidadorRGDeclarante->SetDados(Apara(o.DECL_RG_NUMERO), Apara(o.DECL_RG_SIGLAORGAO), Apara(o.DECL_RG_UF),
                                       false);
    QZ_DateEdit_Decl_ExpRG->DefineData(o.DECL_RG_EXPEDICAO);
    QZ_ValidadorNum_DDD_Declarante->setText(Apara(o.DECL_DDD));
    QZ_ValidadorDoc_Fone_Declarante->DefineTexto(Apara(o.DECL_TELEFONE));
    QZ_TextEdit_Decl_Qualificacao->setText(o.QUALIFICACAODECLARANTE);
    QZ_TextEdit_Decl_Endereco->setText(o.ENDERECODECLARANTE);
    QZ_ValidadorDoc_CPF_Declarante->DefineTexto(o.DECL_CPF);
    QZ_ValidadorDoc_Decl_CNH->DefineTexto(o.DECL_CNH);
    DefineUF(*QZ_ComboSelecao_Decl_CNH_UF, o.DECL_CNH_UF);
    QZ_DateEdit_Decl_ExpCNH->DefineData(o.DECL_CNH_EXPEDICAO);
    QZ_TextEdit_Decl_CTPSNum->setText(o.DECL_CTPS_NUMERO);
    QZ_TextEdit_Decl_CTPSSerie->setText(o.DECL_CTPS_SERIE);
    DefineUF(*QZ_ComboSelecao_DECL_CTPS_UF, o.DECL_CTPS_UF);
    QZ_DateEdit_Decl_CTPS_Emissao->DefineData(o.DECL_CTPS_EMISSAO);
    MemoObs->setPlainText(o.OBSERVACAO);

    MmFilhos->setPlainText(o.RELACAODEFILHOS);
    MmARogo->setPlainText(o.ASSINAAROGO);
    // One body fills both witnesses: the number paired with each set of fields selects the
    // matching columns of the entry. A new witness field needs a line here and an argument in
    // Tela_Para_Controller.
    for (auto [campos, t] : {std::pair{&Testemunha1, 1}, std::pair{&Testemunha2, 2}}) {
        campos->Nome->setText(t == 1 ? o.TESTEMUNHA1 : o.TESTEMUNHA2);
        campos->RG_CPF->setText(t == 1 ? o.RGTESTEMUNHA1 : o.RGTESTEMUNHA2);
        campos->Profissao->setText((t == 1 ? o.PROFISSAOTEST1 : o.PROFISSAOTEST2).toLower());
        campos->Endereco->setText(t == 1 ? o.ENDERECOTEST1 : o.ENDERECOTEST2);
        campos->OutrosDados->setText(t == 1 ? o.DADOSTEST1 : o.DADOSTEST2);
    }
    QZ_ComboSelecao_DeixouBens->SetTexto(o.DEIXOUBENS, 2);
    QZ_ComboSelecao_DeixouTestamento->SetTexto(o.DEIXOUTESTAMENTO, 2);
    QZ_ComboSelecao_DeixouFilhos->SetTexto(o.DEIXOUFILHOS, 2);
    QZ_ComboSelecao_RacaCor->SetTexto(o.RACA_COR, 0);
    QZ_ComboSelecao_EraReservista->SetTexto(o.ERARESERVISTA, 2);
    QZ_ComboSelecao_EraEleitor->SetTexto(o.ERAELEITOR, 2);

    // Loading never renumbers: the stillbirth box is set with its rule off.
    m_CarregandoNatimorto = true;
    // The flag must surround this call, because setting the box can trigger NatimortoChange, which
    // for a new entry would look up another number and replace the one just shown.
    QZ_ComboSelecao_Natimorto->SetTexto(o.NATIMORTO, 0);
    m_CarregandoNatimorto = false;
    const bool natimorto = o.NATIMORTO == QLatin1String("S");
    // With its rule switched off, the box did not adjust the fields that depend on it, so the
    // gestation box and the twin group are set here by hand.
    QZ_ComboSelecao_DurGestacao->setEnabled(natimorto);
    GBDadosGemeoNatirmorto->setVisible(natimorto);
    // The stored twin value is shown for stillbirths alone; for a death the box is emptied so that
    // nothing from the previous entry remains.
    QZ_ComboSelecao_Gemeo->SetTexto(natimorto ? o.GEMEO : QString(), 0);
    // The rules of the benefit, the certificate and the kind of place, as their boxes were set.
    TipoBeneficioChange();
    // The certificate's book, sheet, term, registry office and marriage date are not filled above.
    // This call hands their stored values to the shared rule, so it must come after the
    // certificate type has been set.
    CertIdentChange();
    LocalFalecimentoChange();
    if (QZ_TextEdit_Nome->isEnabled())
        QZ_TextEdit_Nome->setFocus();
    // The base finishes the change of screen once the fields hold the entry's data.
    TFrmCadastro::Controller_Para_Tela();
}

// Copies the screen into the entry before the save. Each group of fields goes through a Dados_
// routine that can refuse it; the first refusal ends the chain and the save. The groups copied up
// to that point stay in the object, so after an abort the entry in memory may hold part of the
// screen.
void TFrmRegistroObito::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    using O = TObitoCTR;
    TObitoCTR& o = Obito();
    const bool inclusao = go_Operacao == opInclusao;
    const QString operacao = inclusao ? QStringLiteral("I") : QStringLiteral("A");
    // An edit keeps the clerk already recorded, while a new entry takes the default clerk. The
    // value is delivered by the last routine of the chain, along with the other codes.
    int escrevente = o.CODESCREVENTE;
    if (inclusao) {
        // A new entry has no key yet and carries -1. An edit takes its key from the grid row, so
        // the selection must not move while the data page is open.
        o.CODOBITO = -1;
        escrevente = TCartorio::CodEscreventePadrao;
    } else {
        o.CODOBITO = CodigoGrade();
        o.TIPOINCLUSAO = QStringLiteral("A");
    }
    // The tick is read at this moment, since ExibePagina clears it on each page change. A new
    // entry with manual numbering is marked "M"; an edit keeps the "A" set above, even with the
    // box ticked.
    o.NUMERACAOMANUAL = ActnNumeracaoManual->isChecked();
    if (inclusao && o.NUMERACAOMANUAL)
        o.TIPOINCLUSAO = QStringLiteral("M");
    // With no locality chosen, 1 is used. NatimortoChange and LocalidadeDoObjeto apply the same
    // fallback, and the three must agree or the number would be sought in one locality and saved
    // in another.
    const int localidade = Codigo(*PnlPesquisaLocalidadeRegistro) > 0 ? Codigo(*PnlPesquisaLocalidadeRegistro) : 1;
    const QString natimorto = QZ_ComboSelecao_Natimorto->GetSigla();
    // The && operators fix the order and skip the remaining routines after a refusal. Values with
    // no field on the screen, such as the registry number, typing date, situation and movement,
    // are passed back from the entry itself so that the copy does not lose them. The arguments are
    // positional and many share a type, so a swapped pair would compile without complaint.
    const bool copiou =
        O::Dados_DoRegistro_Para_Classe(
            o, QZ_ValidadorNum_Livro->GetValueAsInteger(), QZ_ValidadorNum_Folha->GetValueAsInteger(),
            QZ_ValidadorNum_Termo->GetValueAsInteger(), QZ_ComboSelecao_FrenteVerso->GetSigla(), o.MATRICULA,
            QZ_ValidadorDoc_DeclaracaoObito->Texto(), natimorto, QZ_DateEdit_DataRegistro->Data(), o.DATADIGITADO,
            o.SITUACAOREGISTRO, o.MOTIVOCANCELADO, o.TIPOINCLUSAO, o.TIPOREGISTRO, o.CODESCREVENTE, localidade,
            MemoObs->toPlainText(), operacao) &&
        O::Dados_DoRegistrado_Para_Classe(
            o, QZ_TextEdit_Nome->text(), QZ_ComboSelecao_Sexo->GetSigla(), QZ_TextEdit_Endereco->text(),
            QZ_TextEdit_Bairro->text(), QZ_TextEdit_NumPredio->text(), PnlValidadorCEP->Texto(),
            QZ_TextEdit_Complemento->text(), QZ_DateEdit_DataNascimento->Data(), QZ_HoraEdit_HoraNasc->Texto(),
            QZ_TextEdit_Profissao->text(), QZ_ComboSelecao_EstadoCivil->GetSigla(), QZ_DateEdit_DataObito->Data(),
            QZ_HoraEdit_HoraObito->Texto(), QZ_ComboSelecao_DurGestacao->GetSigla(), QZ_TextEdit_IdadeFalecido->text(),
            QZ_ComboSelecao_UnidadeVida->GetSigla(), QZ_ComboSelecao_RacaCor->GetSigla(),
            SimNao(QZ_CheckBox_PessoaDesconhecida->isChecked()), QZ_ComboSelecao_DeixouFilhos->GetSigla(),
            MmFilhos->toPlainText(), QZ_ComboSelecao_DeixouBens->GetSigla(), QString(),
            QZ_ComboSelecao_DeixouTestamento->GetSigla(), QZ_ComboSelecao_EraReservista->GetSigla(),
            QZ_ComboSelecao_EraEleitor->GetSigla(), QZ_TextEdit_NomeConjuge->text(),
            QZ_ComboSelecao_Gemeo->GetSigla()) &&
        O::Dados_DosPais_Para_Classe(o, QZ_TextEdit_Pai_Nome->text(), QZ_TextEdit_Pai_Profissao->text(),
                                     QZ_ComboSelecao_EstadoCivPai->GetSigla(), QZ_TextEdit_Mae_Nome->text(),
                                     QZ_TextEdit_Mae_Profissao->text(), QZ_ComboSelecao_EstadoCivMae->GetSigla(),
                                     QZ_ValidadorNum_IdadeMae->GetValueAsInteger()) &&
        O::Dados_Declarante_Para_Classe(
            o, QZ_TextEdit_NomeDeclarante->text(), QZ_TextEdit_Decl_Qualificacao->text(),
            QZ_TextEdit_Decl_Endereco->text(), PnlValidadorRGDeclarante->GetNumero_Doc(),
            PnlValidadorRGDeclarante->GetCodigo_Orgao(), PnlValidadorRGDeclarante->GetSigla_Orgao(),
            PnlValidadorRGDeclarante->GetUF(), QZ_ValidadorDoc_CPF_Declarante->Texto(), QZ_TextEdit_NomeMedico->text(),
            QZ_TextEdit_CRMMedico->text(), Apara(QZ_ValidadorNum_DDD_Declarante->text()),
            QZ_ValidadorDoc_Fone_Declarante->Texto(), QZ_ValidadorDoc_Decl_CNH->Texto(),
            UF(*QZ_ComboSelecao_Decl_CNH_UF), QZ_TextEdit_Decl_CTPSNum->text(), QZ_TextEdit_Decl_CTPSSerie->text(),
            UF(*QZ_ComboSelecao_DECL_CTPS_UF), QZ_DateEdit_Decl_CTPS_Emissao->Data(), QZ_DateEdit_Decl_ExpCNH->Data(),
            QZ_DateEdit_Decl_ExpRG->Data(), SimNao(QZ_CheckBox_Cremado->isChecked()), QZ_TextEdit_NomeMedico2->text(),
            QZ_TextEdit_CRMMedico2->text()) &&
        O::Dados_Testemunha_Para_Classe(o, Testemunha1.Nome->text(), Testemunha1.RG_CPF->text(),
                                        Testemunha1.Profissao->text(), Testemunha1.Endereco->text(),
                                        Testemunha1.OutrosDados->text(), Testemunha2.Nome->text(),
                                        Testemunha2.RG_CPF->text(), Testemunha2.Profissao->text(),
                                        Testemunha2.Endereco->text(), Testemunha2.OutrosDados->text()) &&
        O::Dados_Obito1_Para_Classe(o, MmCausaObito->toPlainText(), MemoObs->toPlainText(), QString()) &&
        O::Dados_Obito2_Para_Classe(o, QStringLiteral("S"), QStringLiteral("N"), QZ_TextEdit_Estabelecimento->text(),
                                    QZ_TextEdit_EnderecoObito->text(), QZ_TextEdit_NumPredioObito->text(),
                                    QZ_TextEdit_ComplEndObito->text(), QZ_TextEdit_BairroObito->text(),
                                    QZ_ComboSelecao_LocalFalecimento->GetSigla(),
                                    QZ_ComboSelecao_NaturezaObito->GetSigla(), MmARogo->toPlainText()) &&
        O::Dados_Documentos_Para_Classe(
            o, QZ_ValidadorDoc_DeclaracaoObito->Texto(), QZ_ValidadorDoc_CPF->Texto(),
            QZ_ValidadorDoc_PISPASEP->Texto(), QZ_DateEdit_PIS_NIS_Expedicao->Data(),
            QZ_ValidadorDoc_TitEleitor->Texto(), QZ_TextEdit_TitEleit_Zona->text(),
            QZ_TextEdit_TitEleit_Secao->text(), QZ_ComboSelecao_TipoBeneficio->GetSigla(),
            QZ_ValidadorDoc_NB_INSS->Texto(), QZ_ValidadorDoc_NB_INSS2->Texto(), QZ_ValidadorDoc_NB_INSS3->Texto(),
            QZ_ComboSelecao_CertIdent->GetSigla(), Digitado(*QZ_MaskEdit_LivroCertidao),
            Digitado(*QZ_MaskEdit_FolhaCertidao), Digitado(*QZ_MaskEdit_TermoCertidao), QZ_TextEdit_CTPS->text(),
            QZ_TextEdit_CTPS_Serie->text(), QZ_ComboSelecao_CTPS_UF->GetSigla(), QZ_DateEdit_EmissaoCTPS->Data(),
            PnlValidadorRG->GetNumero_Doc(), PnlValidadorRG->GetCodigo_Orgao(), PnlValidadorRG->GetSigla_Orgao(),
            PnlValidadorRG->GetUF(), QZ_DateEdit_RG_Exp_Cadastro->Data(), o.TIPODOC, o.NUMERODOC,
            Codigo(*PnlPesquisaCartorioCertidao), QZ_DateEdit_DataCasamento->Data(), o.CNRC_CI,
            QZ_TextEdit_CartaoSaude_Cadastro->text(), QZ_ComboSelecao_GrupoSang->GetSigla(),
            QZ_TextEdit_Passaporte_Cadastro->text(), QZ_DateEdit_Passaporte_Exp_Cadastro->Data(),
            QZ_DateEdit_Passaporte_Valid_Cadastro->Data(), QZ_ValidadorDoc_CNH->Texto(), UF(*QZ_ComboSelecao_CNH_UF),
            QZ_DateEdit_CNH_Expedicao->Data(), QZ_DateEdit_CNH_Validade->Data(), QZ_TextEdit_RNE->text(),
            QZ_DateEdit_ValidadeRNE->Data()) &&
        O::Dados_Codigos_Para_Classe(o, Codigo(*PnlPesquisaCemiterio), escrevente, Codigo(*PnlPesquisaCidadeRes),
                                     Codigo(*PnlPesquisaNaturalidade), Codigo(*PnlPesquisaCidadeObito),
                                     Codigo(*PnlPesquisaCidEleitor), Codigo(*PnlPesquisaCidadeResPai),
                                     Codigo(*PnlPesquisaNatuPai), Codigo(*PnlPesquisaCidadeResMae),
                                     Codigo(*PnlPesquisaNatuMae), Codigo(*PnlPesquisaFuneraria),
                                     Codigo(*PnlPesquisaNacionalidade), o.ID_MOVIMENTO, o.CODCIDADE_8);
    // The exception ends the save without a message from this method.
    if (!copiou)
        throw EAbortaSilencioso();
    // Checked again for new entries because time has passed since LiberadoIncluirAlterar allowed
    // the insertion. An edit does not need a new seal and skips the test.
    if (inclusao && !TCartorio::TemSeloDisponivel(QStringLiteral("IGB")))
        throw EAbortaSilencioso();
}

void TFrmRegistroObito::AtualizaLblEdtCodigo()
{
    // Without an entry the label is emptied, which also keeps Obito() from being used on a null
    // pointer.
    LblEdtCodigo->setText(gvo_Objeto ? QString::number(Obito().CODOBITO) : QString());
}

// Describes the entry as held in memory, not as typed on the screen. A stillbirth is identified
// through the mother, as "NATIMORTO: " followed by her name; a death uses the registered name.
TFrmRegistroCivil::TRegistroDoObjeto TFrmRegistroObito::RegistroDoObjeto() const
{
    const TObitoCTR& o = Obito();
    const bool natimorto = o.NATIMORTO == QLatin1String("S");
    return {&TObitoCTR::Especie(o.NATIMORTO), {o.DATAREGISTRO, o.CODLOCALIDADE, o.LIVROOBITO, o.FOLHAOBITO, o.ORDEMOBITO},
            natimorto ? QStringLiteral("NATIMORTO: ") + o.NOMEMAE : o.NOME};
}

void TFrmRegistroObito::DefineMatriculaDoObjeto(const QString& p_Matricula) { Obito().MATRICULA = p_Matricula; }

// The base and the registry steps run before the lists, because they concern the saved entry and
// the lists are just a typing aid. The entry's values are used instead of the fields, so the lists
// learn what went through Tela_Para_Controller.
void TFrmRegistroObito::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    TFrmCadastro::ExecutaMetodoAposGravar(p_OperacaoAoGravar);
    RegistroGravado(p_OperacaoAoGravar);
    const TObitoCTR& o = Obito();
    // The lists learn the first doctor, the place and the declarant; their
    // file errors never touch the saved entry.
    try {
        // Obtaining the lists is inside the try as well, so a failure there is contained like a
        // failure to write. Standard exceptions are swallowed without a message; the first one
        // also skips the lists that come after it.
        TListasLocais& listas = Listas();
        listas.GravaMedicoCRM(o.NOMEMEDICO, o.CRMMEDICO);
        // The place is stored with its full address and the city's code as text, the same data
        // that EstabelecimentoSaida uses to fill the address from the name.
        listas.GravaLocalObito(o.ESTABELECIMENTO_OBITO, o.LOCALOBITO, o.NUMPREDIOOBITO, o.COMPLLOCAL_OBITO,
                               o.BAIRROOBITO, QString::number(o.CODCIDADE_2));
        // These are the details that NomeDeclaranteSaida brings back when the same name is typed
        // later, so a field left out here could not be offered then.
        TMemoryDeclarantes d;
        d.NOMEDECLARANTE = o.DECLARANTE;
        d.DDD = o.DECL_DDD;
        d.TELEFONE = o.DECL_TELEFONE;
        d.RG_NUMERO = o.DECL_RG_NUMERO;
        d.RG_SIGLAORGAO = o.DECL_RG_SIGLAORGAO;
        d.RG_UF = o.DECL_RG_UF;
        d.CNH = o.DECL_CNH;
        d.CPF = o.DECL_CPF;
        d.QUALIFICACAO = o.QUALIFICACAODECLARANTE;
        d.ENDERECO = o.ENDERECODECLARANTE;
        d.DECL_RG_EXPEDICAO = o.DECL_RG_EXPEDICAO;
        d.DECL_CNH_EXPEDICAO = o.DECL_CNH_EXPEDICAO;
        d.DECL_CNH_UF = o.DECL_CNH_UF;
        d.DECL_CTPS_NUM = o.DECL_CTPS_NUMERO;
        d.DECL_CTPS_SERIE = o.DECL_CTPS_SERIE;
        d.DECL_CTPS_UF = o.DECL_CTPS_UF;
        listas.GravaDeclarante(d);
    } catch (const std::exception&) {
    }
}

// Each page change starts from automatic numbering: the locality tab is hidden and the book, sheet
// and term are locked before the base switches the page.
void TFrmRegistroObito::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    PgCntrlIdent->setTabVisible(PgCntrlIdent->indexOf(TbShtLocalidade), false);
    GrpBxLivroFolhaTermo->setEnabled(false);
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    {
        // With its signals blocked, the action is unticked without running its handlers.
        // HabilitaNumeracaoManual would otherwise rewrite the numbers and change the locality tab
        // in the middle of the page change.
        const QSignalBlocker bloqueio(ActnNumeracaoManual);
        ActnNumeracaoManual->setChecked(false);
    }
    // Placed after the base call because the actions depend on the page that is now current.
    EstadoAcoesPagina();
}

// Ticking opens the number fields and the locality tab for typing. Unticking locks the fields and
// puts back the entry's own numbers, discarding what was typed; the locality tab then stays open
// for an edit alone.
void TFrmRegistroObito::HabilitaNumeracaoManual()
{
    const bool manual = ActnNumeracaoManual->isChecked();
    GrpBxLivroFolhaTermo->setEnabled(manual);
    PgCntrlIdent->setTabVisible(PgCntrlIdent->indexOf(TbShtLocalidade), manual || go_Operacao == opEdicao);
    PgCntrlIdent->setTabEnabled(PgCntrlIdent->indexOf(TbShtLocalidade), manual || go_Operacao == opEdicao);
    // In manual mode the numbers on the screen belong to the clerk and are left as they are.
    // Without an entry there is nothing to restore.
    if (manual || !gvo_Objeto)
        return;
    const TObitoCTR& o = Obito();
    MostraNumeracao(o.LIVROOBITO, o.FOLHAOBITO, o.FRENTEVERSO, o.ORDEMOBITO);
}

// The single place that writes the numbering to the screen, shared by the load, the stillbirth
// change, the end of manual mode and the numbers taken. Zero is shown as "0", unlike the codes
// that pass through TextoInteiro.
void TFrmRegistroObito::MostraNumeracao(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    QZ_ValidadorNum_Livro->setText(QString::number(p_Livro));
    QZ_ValidadorNum_Folha->setText(QString::number(p_Folha));
    QZ_ComboSelecao_FrenteVerso->SetTexto(p_FrenteVerso, 0);
    QZ_ValidadorNum_Termo->setText(QString::number(p_Termo));
}

void TFrmRegistroObito::NumeracaoDaTela(int& p_Livro, int& p_Termo) const
{
    p_Livro = QZ_ValidadorNum_Livro->GetValueAsInteger();
    p_Termo = QZ_ValidadorNum_Termo->GetValueAsInteger();
}

// Reduces the box to "S" or "N", so an empty choice counts as a death. It follows what is on the
// screen, which may already differ from the loaded entry.
const TEspecieRegistro& TFrmRegistroObito::EspecieDaTela() const
{
    return TObitoCTR::Especie(QZ_ComboSelecao_Natimorto->GetSigla() == QLatin1String("S") ? QStringLiteral("S")
                                                                                          : QStringLiteral("N"));
}

// An entry without a locality counts as locality 1, in line with the value Tela_Para_Controller
// writes.
int TFrmRegistroObito::LocalidadeDoObjeto() const
{
    const int localidade = Obito().CODLOCALIDADE;
    return localidade > 0 ? localidade : 1;
}

// Updates the screen alone; the numbers in the entry are not changed here.
void TFrmRegistroObito::MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    MostraNumeracao(p_Livro, p_Folha, p_FrenteVerso, p_Termo);
}

// ---- Field rules ----

void TFrmRegistroObito::NatimortoChange()
{
    // The load sets the box with the flag raised, and outside editing the box is just a display.
    // In both cases the fields and the number must stay as they are.
    if (m_CarregandoNatimorto || !Editando())
        return;
    const bool natimorto = QZ_ComboSelecao_Natimorto->GetSigla() == QLatin1String("S");
    if (natimorto) {
        QZ_ComboSelecao_DurGestacao->setEnabled(true);
        GBDadosGemeoNatirmorto->setVisible(true);
    } else {
        // Returning to a death replaces the chosen gestation period with code 9 before locking the
        // box, so a period picked while the entry was marked as a stillbirth is not saved with it.
        QZ_ComboSelecao_DurGestacao->SetTexto(QStringLiteral("9"), 6);
        QZ_ComboSelecao_DurGestacao->setEnabled(false);
        GBDadosGemeoNatirmorto->setVisible(false);
    }
    // An existing entry keeps the number it was registered under, and a manual number belongs to
    // the clerk. Just a new entry with automatic numbering goes on to get another one.
    if (go_Operacao != opInclusao || ActnNumeracaoManual->isChecked())
        return;
    const int localidade = Codigo(*PnlPesquisaLocalidadeRegistro) > 0 ? Codigo(*PnlPesquisaLocalidadeRegistro) : 1;
    int l = 0, f = 0, t = 0;
    QString fv;
    // Deaths and stillbirths are numbered in separate books, so changing the kind means asking the
    // other book for its next number. Switching a new entry from "N" to "S", for instance,
    // replaces the book, sheet, side and term shown with those of the stillbirth book for the
    // chosen locality.
    TObitoCTR::Especie(natimorto ? QStringLiteral("S") : QStringLiteral("N")).ProximaNumeracao(localidade, l, f, t, fv);
    // The "X" mark means that the book's last number is repeated and no next one can be derived.
    // The numbers already on the screen stay there.
    if (fv == QLatin1String("X")) {
        ExibeMensagem(0, QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                        "Termo.\r\nVerifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
        return;
    }
    MostraNumeracao(l, f, fv, t);
}

// Has no editing check, so the load can call it to set the three benefit number fields for the
// type just shown.
void TFrmRegistroObito::TipoBeneficioChange()
{
    HabilitaCamposBeneficio(QZ_ComboSelecao_TipoBeneficio->GetSigla(), QZ_ValidadorDoc_NB_INSS,
                            QZ_ValidadorDoc_NB_INSS2, QZ_ValidadorDoc_NB_INSS3);
}

void TFrmRegistroObito::CertIdentChange()
{
    // The rule receives the stored certificate data along with the type, and falls back to empty
    // values when there is no entry. Controller_Para_Tela relies on this to show an entry's
    // certificate.
    const TObitoCTR* o = gvo_Objeto ? &Obito() : nullptr;
    HabilitaCamposCertidaoIdentificacao(QZ_ComboSelecao_CertIdent->GetSigla(), QZ_MaskEdit_LivroCertidao,
                                        QZ_MaskEdit_FolhaCertidao, QZ_MaskEdit_TermoCertidao,
                                        PnlPesquisaCartorioCertidao, QZ_DateEdit_DataCasamento, GrpBxDadosCertidao,
                                        o ? o->CERTIDAOLIVRO : QString(), o ? o->CERTIDAOFOLHA : QString(),
                                        o ? o->CERTIDAOTERMO : QString(), o ? o->CODCARTORIO : 0,
                                        o ? o->DATA_CASAMENTO_CRC : TDateTime());
}

void TFrmRegistroObito::LocalFalecimentoChange()
{
    if (!Editando())
        return;
    // The decision rests on the item's position: the first two keep the establishment open, and
    // any from index 2 on clear and lock it. Choosing index 3 and then going back to 1 reopens the
    // box, but the erased name does not return. Reordering the items would change this rule.
    if (QZ_ComboSelecao_LocalFalecimento->currentIndex() >= 2) {
        QZ_TextEdit_Estabelecimento->clear();
        QZ_TextEdit_Estabelecimento->setEnabled(false);
    } else {
        QZ_TextEdit_Estabelecimento->setEnabled(true);
    }
}

// Takes both times as text and both dates, and passes the age and unit boxes for the shared
// calculation to fill. Outside editing the stored age is left untouched.
void TFrmRegistroObito::DataObitoSaida()
{
    if (!Editando())
        return;
    CalculaIdadeFalecido(QZ_HoraEdit_HoraNasc->Texto(), QZ_HoraEdit_HoraObito->Texto(), QZ_TextEdit_IdadeFalecido,
                         QZ_DateEdit_DataNascimento->Data(), QZ_DateEdit_DataObito->Data(),
                         QZ_ComboSelecao_UnidadeVida);
}

bool TFrmRegistroObito::DataRegistroSaida()
{
    // Outside editing there is no date to judge, so the answer is true and nothing is blocked.
    if (!Editando())
        return true;
    // A blank or incomplete time does not parse, and the check then receives a default time:
    // "14:30" is used as typed, while "14:" counts as not informed.
    const QTime hora = QTime::fromString(QZ_HoraEdit_HoraObito->Texto(), QStringLiteral("hh:mm"));
    if (TObitoCTR::ValidaDatas(QZ_DateEdit_DataObito->Data(), QZ_DateEdit_DataRegistro->Data(),
                               QZ_DateEdit_DataNascimento->Data(),
                               hora.isValid() ? TDateTime::DeHora(hora) : TDateTime()))
        return true;
    GravaLog(QStringLiteral("Abortar Registro Óbito: Data de Registro inválida."), TInfoConexao::LogAtivo);
    // The event filter ignores the returned value, so this flag is what carries the refusal to the
    // save.
    gv_AbortarGravar = true;
    return false;
}

// Fills the doctor's CRM number from the list, and leaves it alone if one is already there, so a
// typed number is not replaced.
void TFrmRegistroObito::NomeMedicoSaida(bool p_Segundo)
{
    // Both kinds of box are used through QLineEdit, which lets one body serve the first and the
    // second doctor.
    QLineEdit* nome = p_Segundo ? QZ_TextEdit_NomeMedico2 : QZ_TextEdit_NomeMedico;
    QLineEdit* crm = p_Segundo ? QZ_TextEdit_CRMMedico2 : QZ_TextEdit_CRMMedico;
    if (!Apara(crm->text()).isEmpty())
        return;
    // The name's position in the box is used as the index in the stored list, so the two must be
    // in the same order. That is why the box is loaded again when an editor changes the list.
    crm->setText(Listas().RetornaCRMMedido(ListasLocaisTela::PosicaoNome(*nome, nome->text())));
}

// The name is the key of the lookup and the remaining fields are its targets, the city panel
// included.
void TFrmRegistroObito::EstabelecimentoSaida()
{
    EnderecoDoEstabelecimento(Listas(), *QZ_TextEdit_Estabelecimento, *QZ_TextEdit_EnderecoObito,
                              *QZ_TextEdit_NumPredioObito, *QZ_TextEdit_ComplEndObito, *QZ_TextEdit_BairroObito,
                              *PnlPesquisaCidadeObito);
}

void TFrmRegistroObito::NomeDeclaranteSaida()
{
    // If the CNH, the CPF, the qualification or the address holds anything, the declarant is taken
    // as already typed and the list does not touch the fields.
    if (!Apara(QZ_ValidadorDoc_Decl_CNH->Texto()).isEmpty() || !Apara(QZ_ValidadorDoc_CPF_Declarante->Texto()).isEmpty() ||
        !Apara(QZ_TextEdit_Decl_Qualificacao->text()).isEmpty() || !Apara(QZ_TextEdit_Decl_Endereco->text()).isEmpty())
        return;
    // The target fields are matched by position, so their order must follow the declaration of the
    // structure that receives them. As with the doctors, the position of the name in the box
    // selects the record.
    ListasLocaisTela::RetornaDeclarante(
        Listas(), ListasLocaisTela::PosicaoNome(*QZ_TextEdit_NomeDeclarante, QZ_TextEdit_NomeDeclarante->text()),
        {QZ_TextEdit_NomeDeclarante, QZ_ValidadorNum_DDD_Declarante, QZ_ValidadorDoc_Fone_Declarante,
         PnlValidadorRGDeclarante, QZ_ValidadorDoc_Decl_CNH, QZ_ValidadorDoc_CPF_Declarante,
         QZ_TextEdit_Decl_Qualificacao, QZ_TextEdit_Decl_Endereco, QZ_DateEdit_Decl_ExpRG, QZ_DateEdit_Decl_ExpCNH,
         QZ_ComboSelecao_Decl_CNH_UF, QZ_TextEdit_Decl_CTPSNum, QZ_TextEdit_Decl_CTPSSerie,
         QZ_ComboSelecao_DECL_CTPS_UF});
}

// ---- Keyboard navigation ----

void TFrmRegistroObito::Vai(QTabWidget* p_Abas, QWidget* p_Pagina, QWidget* p_Campo)
{
    // Moves to a page, a field or both: without a tab set it just moves the focus, and without a
    // field it just changes the page. The flag marks the page change as made by code, as in
    // Controller_Para_Tela.
    m_PaginaJaPorSalto = true;
    if (p_Abas && p_Pagina)
        p_Abas->setCurrentWidget(p_Pagina);
    m_PaginaJaPorSalto = false;
    // The page must be changed first, because a field on a page that is not current is not visible
    // to the form and would be refused here. A disabled or hidden target leaves the focus where it
    // is.
    if (p_Campo && p_Campo->isEnabled() && p_Campo->isVisibleTo(this))
        p_Campo->setFocus();
}

void TFrmRegistroObito::SaidaCampo(QWidget* c, bool p_EnterTab, bool p_ShiftTab)
{
    // Leaving a field with the mouse or through code has no route, so the clerk's own choice of
    // the next field is respected.
    if (!Editando() || (!p_EnterTab && !p_ShiftTab))
        return;
    QTabWidget* const dp = PgCntrlDadosPessoais;
    QTabWidget* const id = PgCntrlIdent;
    // Lists the exits where the next field is on another page or out of the usual order; fields
    // not named here keep the normal tab order. For example, leaving the mother's birthplace by
    // Enter opens the death page and goes to the date of death.
    if (p_EnterTab) {
        if (c == QZ_TextEdit_NomeConjuge)
            Vai(id, TbShtIdentificacao, QZ_ValidadorDoc_TitEleitor);
        else if (c == QZ_DateEdit_Passaporte_Valid_Cadastro)
            Vai(id, TbShtPai, QZ_TextEdit_Pai_Nome);
        else if (c == PnlPesquisaNatuPai->PesquisaComboEdit)
            Vai(id, TbShtMae, QZ_TextEdit_Mae_Nome);
        else if (c == PnlPesquisaNatuMae->PesquisaComboEdit)
            Vai(dp, TbShtDadosObito, QZ_DateEdit_DataObito);
        else if (c == PnlPesquisaFuneraria->PesquisaComboEdit)
            Vai(PgCntrlDeclarante, TbShtDeclarante, QZ_TextEdit_NomeDeclarante);
        else if (c == QZ_TextEdit_Decl_Endereco)
            Vai(PgCntrlDeclarante, TbShtObservacao, MemoObs);
        else if ((c == QZ_ComboSelecao_DeixouFilhos || c == QZ_ComboSelecao_RacaCor ||
                  c == QZ_ComboSelecao_EraReservista || c == QZ_ComboSelecao_EraEleitor) &&
                 QZ_ComboSelecao_DeixouFilhos->GetSigla() == QLatin1String("S"))
            Vai(nullptr, nullptr, MmFilhos);
        // The backward routes below share several fields with the forward ones, so a forward exit
        // must stop here even when no route matched.
        return;
    }
    // The backward routes mirror the forward ones across pages. Shift+Tab on the father's name,
    // for example, returns to the identification page at the passport's expiry date, the field
    // whose forward exit leads to the father.
    if (c == QZ_TextEdit_NomeConjuge)
        Vai(nullptr, nullptr, PnlPesquisaNacionalidade->PesquisaComboEdit);
    else if (c == QZ_ValidadorDoc_TitEleitor)
        Vai(nullptr, nullptr, QZ_TextEdit_NomeConjuge);
    else if (c == QZ_DateEdit_Passaporte_Valid_Cadastro)
        Vai(nullptr, nullptr, QZ_DateEdit_Passaporte_Exp_Cadastro);
    else if (c == QZ_TextEdit_Pai_Nome)
        Vai(id, TbShtIdentificacao, QZ_DateEdit_Passaporte_Valid_Cadastro);
    else if (c == PnlPesquisaNatuPai->PesquisaComboEdit)
        Vai(nullptr, nullptr, PnlPesquisaCidadeResPai->PesquisaComboEdit);
    else if (c == QZ_TextEdit_Mae_Nome)
        Vai(id, TbShtPai, PnlPesquisaNatuPai->PesquisaComboEdit);
    else if (c == PnlPesquisaNatuMae->PesquisaComboEdit)
        Vai(nullptr, nullptr, PnlPesquisaCidadeResMae->PesquisaComboEdit);
    else if (c == QZ_ComboSelecao_Natimorto) {
        // The target is inside a tab set that is itself on a page of another. The outer page is
        // opened first, with no field, and then the inner one; with just the second step the field
        // would still be hidden and Vai would not focus it.
        Vai(dp, TbShtDadosPessoais, nullptr);
        Vai(id, TbShtMae, PnlPesquisaNatuMae->PesquisaComboEdit);
    } else if (c == QZ_ComboSelecao_DeixouBens) {
        // Again the outer page comes before the inner one, so that the notes are visible when the
        // focus is set.
        Vai(dp, TbShtDadosObito, nullptr);
        Vai(PgCntrlDeclarante, TbShtObservacao, MemoObs);
    } else if (c == QZ_ComboSelecao_DeixouFilhos || c == QZ_ComboSelecao_RacaCor ||
               c == QZ_ComboSelecao_EraReservista || c == QZ_ComboSelecao_EraEleitor)
        Vai(nullptr, nullptr, QZ_ComboSelecao_DeixouFilhos);
    else if (c == QZ_TextEdit_NomeDeclarante)
        Vai(nullptr, nullptr, PnlPesquisaFuneraria->PesquisaComboEdit);
}

// Handles two moments: a key pressed in a memo, which is replaced by a move to another field, and
// the loss of focus, which runs the field's rule and then its route. It sees just the objects on
// which this form is installed as a filter.
bool TFrmRegistroObito::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // With Shift held the key is left to the normal handling, so Shift+Enter can still break a
        // line in a memo and going backward is not mistaken for going forward.
        const bool avanca = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) &&
                            !(k->modifiers() & Qt::ShiftModifier);
        // The memos move on with Enter or Tab in any mode.
        if (avanca && (o == MemoObs || o == MmCausaObito || o == MmFilhos)) {
            if (o == MemoObs)
                Vai(PgCntrlDadosPessoais, TbShtDadosComplementares, QZ_ComboSelecao_DeixouBens);
            else if (o == MmCausaObito)
                Vai(nullptr, nullptr, QZ_TextEdit_Estabelecimento);
            else
                Vai(nullptr, nullptr, QZ_ComboSelecao_RacaCor);
            // Consuming the key keeps the memo from inserting a line break or a tab character into
            // the text before the focus moves.
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && Editando()) {
        // Both answers are taken once, before any rule runs, so the rule and the route below
        // decide on the same key even if a rule changes the focus.
        const bool enterTab = SaiuComEnterTab(true), shiftTab = SaiuComShiftTab(true);
        // Dates and times are checked however the field is left, mouse included, because the age
        // and the save depend on them. The name lookups need Enter or Tab, so a click elsewhere
        // does not fill fields from the lists.
        if (o == QZ_HoraEdit_HoraNasc || o == QZ_DateEdit_DataObito || o == QZ_HoraEdit_HoraObito)
            DataObitoSaida();
        else if (o == QZ_DateEdit_DataRegistro)
            DataRegistroSaida();
        else if (enterTab && (o == QZ_TextEdit_NomeMedico || o == QZ_TextEdit_NomeMedico2))
            NomeMedicoSaida(o == QZ_TextEdit_NomeMedico2);
        else if (enterTab && o == QZ_TextEdit_Estabelecimento)
            EstabelecimentoSaida();
        else if (enterTab && o == QZ_TextEdit_NomeDeclarante)
            NomeDeclaranteSaida();
        // The route comes after the rule, so a field that the rule has just enabled or disabled is
        // judged in its new state when Vai tries to focus it.
        if (auto* w = qobject_cast<QWidget*>(o))
            SaidaCampo(w, enterTab, shiftTab);
    }
    // A loss of focus is passed on to the base even after a rule has run, because the field still
    // needs its own handling of that event.
    return TFrmCadastro::eventFilter(o, e);
}

// ---- List editors ----

void TFrmRegistroObito::BtnManutencaoMedicosCRMClick()
{
    // The lists are loaded again when the editor reports true; otherwise the boxes keep the names
    // they offer. The member pointer tells the shared routine which field of the editor receives
    // the name from the box.
    if (AbreEditorLista(this, *QZ_TextEdit_NomeMedico, QStringLiteral("Informe o nome do médico"),
                   QStringLiteral("Médico ainda não está lista."), &TFrmManutencaoMedicosCRM::gv_NomeMedico))
        CarregaMedicos();
}

void TFrmRegistroObito::BtnManutencaoMedicosCRM2Click()
{
    // Uses the same editor and list as the first doctor, with the second box as the source of the
    // name, and then reloads both boxes.
    if (AbreEditorLista(this, *QZ_TextEdit_NomeMedico2, QStringLiteral("Informe o nome do segundo médico"),
                   QStringLiteral("Médico ainda não está lista."), &TFrmManutencaoMedicosCRM::gv_NomeMedico))
        CarregaMedicos();
}

void TFrmRegistroObito::BtnManutEstabelecimentoClick()
{
    // The establishment has its own editor and list, so just its box is reloaded. The new order of
    // names must reach the box before EstabelecimentoSaida looks a name up.
    if (AbreEditorLista(this, *QZ_TextEdit_Estabelecimento, QStringLiteral("Informe o Estabelecimento onde ocorreu o óbito."),
                   QStringLiteral("Estabelecimento ainda não está lista."),
                   &TFrmManutencaoLocalObito::gv_Estabelecimento))
        CarregaLocaisObito();
}

void TFrmRegistroObito::BtnManutDeclaranteClick()
{
    // Reloading after a change keeps the box in step with the stored declarants, whose positions
    // NomeDeclaranteSaida uses to find the record.
    if (AbreEditorLista(this, *QZ_TextEdit_NomeDeclarante, QStringLiteral("Informe o Declarante."),
                   QStringLiteral("Declarante ainda não está lista."), &TFrmManutencaoDeclarante::gv_Declarante))
        CarregaDeclarantes();
}
