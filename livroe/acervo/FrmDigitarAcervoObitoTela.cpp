// The death archive-typing form's clearing, checks, save, field rules,
// page route and the local lists' editors.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/memoria/PainelMemoria.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "death/ObitoCTR.h"
#include "death/listas/FrmManutencaoListas.h"
#include "death/registro/CtrlTelaObito.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "livroe/acervo/DigitacaoAcervo.h"
#include "livroe/acervo/FrmDigitarAcervoObito.h"
#include "registers/listas/ListasLocaisTela.h"
#include "shell/controls/ListaProfissoes.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Turns a check box into the S or N letter that Dados_DoRegistrado_Para_Classe is given for the
// unknown-person flag, in line with the letters the combos return through GetSigla.
QString SimNaoObito(bool p_Marcado) { return p_Marcado ? QStringLiteral("S") : QStringLiteral("N"); }

int CodigoObito(const TPnlPesquisa& p_Painel) { return CodigoPainel(p_Painel); }

// A masked edit's text with its literals, or empty when nothing was typed in it.
QString Digitado(const QLineEdit& p_Edit) { return Apara(TextoSemLiterais(p_Edit)).isEmpty() ? QString() : p_Edit.text(); }

// The lists are asked of the singleton on each call and no reference is kept in the form, so the
// doctor and establishment rules read the same lists that the loaders below offer.
TListasLocais& Listas() { return TDadosCartorioMemoria::GetInstance()->ListasLocais(); }

}  // namespace

// Prepares the form once: the record has to exist before its two flags are set through Obito(),
// and the name lists are offered before LimpaTela puts every field at its starting value.
void TFrmDigitarAcervoObito::FormCreate()
{
    gvo_Obito = std::make_unique<TObitoCTR>();
    Obito().NUMERACAOMANUAL = false;
    Obito().DIGITACAO_ACERVO = true;
    // The deceased, both parents and both witnesses share one offer of professions, so a new
    // profession field has to join this list to get it.
    OfereceProfissoes({QZ_TextEdit_Profissao, QZ_TextEdit_Pai_Profissao, QZ_TextEdit_Mae_Profissao,
                       Testemunha1.Profissao, Testemunha2.Profissao});
    CarregaMedicos();
    CarregaLocaisObito();
    LimpaTela();
}

// Clears both halves of the form. Between them they reset the numbering, the fields of the index
// and the seven pages of the second half, so a field added outside those pages needs its own line
// in one of the two.
void TFrmDigitarAcervoObito::LimpaTela()
{
    LimpaIndice();
    LimpaSegundaVia();
}

// Offers the doctors' names on the name field. It runs at creation and again after the list editor
// reports a change, because NomeMedicoSaida finds the CRM by the position of the name in the list.
void TFrmDigitarAcervoObito::CarregaMedicos()
{
    ListasLocaisTela::OfereceNomes(*QZ_TextEdit_NomeMedico, Listas().CarregaMedicos());
}

// Does for the establishment field what CarregaMedicos does for the doctor's, and is likewise
// repeated after its editor reports a change.
void TFrmDigitarAcervoObito::CarregaLocaisObito()
{
    ListasLocaisTela::OfereceNomes(*QZ_TextEdit_Estabelecimento, Listas().CarregaLocalObito());
}

// ---- Clearing ----

void TFrmDigitarAcervoObito::LimpaIndice()
{
    // SaidaCampo does nothing unless the operation is opInclusao, so this reset also keeps the
    // page route working.
    go_Operacao = opInclusao;
    LimpaNumeracao();
    // The N set here is what the numbering check, the duplicate check and the registration number
    // receive until the user changes it. It also makes the forward route go to the age and not to
    // the length of gestation.
    QZ_ComboSelecao_Natimorto->SetTexto(QStringLiteral("N"), 0);
    QZ_ComboSelecao_Sexo->SetTexto(QStringLiteral("M"), 1);
    // A default-built TDateTime stands for no date here, as it does in the date resets of
    // LimpaSegundaVia.
    QZ_DateEdit_DataRegistro->DefineData(TDateTime());
    QZ_DateEdit_DataObito->DefineData(TDateTime());
    QZ_HoraEdit_HoraObito->clear();
    QZ_CheckBox_PessoaDesconhecida->setChecked(false);
    for (QLineEdit* e : {QZ_TextEdit_Nome, QZ_TextEdit_Mae_Nome, QZ_TextEdit_Pai_Nome})
        e->clear();
}

// Works in two passes: a sweep by widget type empties the seven pages, then the fields with a
// starting value receive it. The order matters, since a sweep run last would wipe the nationality,
// city, cemetery and locality panels that the second pass fills.
void TFrmDigitarAcervoObito::LimpaSegundaVia()
{
    // Brings the outer tabs and the two inner sets back to the pages where the forward route
    // enters them.
    PgCntrlSegundaVia->setCurrentWidget(TbShtDadosPessoais);
    PgCntrlPais->setCurrentWidget(TbShtPai);
    PgCntrlTestemunhas->setCurrentWidget(TbShtTestemunha1);
    for (QWidget* pagina : {TbShtDadosPessoais, TbShtDocumentos, TbShtObito, TbShtDeclarante, TbShtObservacoes,
                            TbShtOutrosDados, TbShtLocalidade}) {
        // findChildren searches all levels, so edits inside the inner tabs are reached too. It
        // also returns subclasses, hence the cast that leaves the numeric edits to the next loop:
        // QLineEdit::clear is not virtual, and a call through the base pointer would pass over any
        // clear of their own.
        for (QLineEdit* e : pagina->findChildren<QLineEdit*>())
            if (!qobject_cast<TQZ_ValidadorNum*>(e))
                e->clear();
        for (TQZ_ValidadorNum* n : pagina->findChildren<TQZ_ValidadorNum*>())
            n->clear();
        for (QPlainTextEdit* m : pagina->findChildren<QPlainTextEdit*>())
            m->clear();
        // An empty code blanks every search panel on the page. The panels that must not start
        // blank are filled again further down.
        for (TPnlPesquisa* p : pagina->findChildren<TPnlPesquisa*>())
            p->MostraDados(QString());
    }
    PnlValidadorRG->SetDados(QString(), QString(), QString(), false);
    PnlValidadorRGDeclarante->SetDados(QString(), QString(), QString(), false);
    // The registration date and the date of death are absent from this group because LimpaIndice
    // resets them.
    QZ_DateEdit_DataNascimento->DefineData(TDateTime());
    QZ_DateEdit_DataCasamento->DefineData(TDateTime());
    QZ_DateEdit_EmissaoCTPS->DefineData(TDateTime());
    QZ_DateEdit_Decl_ExpRG->DefineData(TDateTime());
    for (TQZ_ComboSelecao* e : {QZ_ComboSelecao_EstadoCivil, QZ_ComboSelecao_EstadoCivPai, QZ_ComboSelecao_EstadoCivMae})
        e->SetTexto(QStringLiteral("9"), 8);
    // Nationality starts from the registry's own setting, as the city of death and the locality do
    // below, so a typical entry needs no typing there.
    MostraPainelMemoria(tmtNacionalidade, *PnlPesquisaNacionalidade, TCartorio::CodNacao);
    QZ_ComboSelecao_TipoBeneficio->SetTexto(QStringLiteral("N"), 3);
    QZ_ComboSelecao_CertIdent->SetTexto(QStringLiteral("I"), 3);
    QZ_ComboSelecao_CTPS_UF->setCurrentIndex(0);
    QZ_ComboSelecao_DurGestacao->SetTexto(QStringLiteral("9"), 6);
    QZ_ComboSelecao_UnidadeVida->SetTexto(QStringLiteral("A"), 0);
    QZ_ComboSelecao_NaturezaObito->SetTexto(QStringLiteral("1"), 0);
    QZ_ComboSelecao_LocalFalecimento->SetTexto(QStringLiteral("1"), 0);
    // GravaEntrada falls back on this same city when the panel gives no usable code, so the
    // default shown and the default saved agree.
    MostraPainelMemoria(tmtCidade, *PnlPesquisaCidadeObito, DigitacaoAcervo::CidadeDoCartorio());
    PnlPesquisaCemiterio->MostraDados(QStringLiteral("1"));
    // These five answers start at I, neither yes nor no. SaidaCampo looks for S in
    // QZ_ComboSelecao_DeixouFilhos before it goes to the children memo, so an untouched form skips
    // that memo.
    for (TQZ_ComboSelecao* e : {QZ_ComboSelecao_DeixouBens, QZ_ComboSelecao_DeixouTestamento,
                                QZ_ComboSelecao_DeixouFilhos, QZ_ComboSelecao_EraReservista, QZ_ComboSelecao_EraEleitor})
        e->SetTexto(QStringLiteral("I"), 2);
    QZ_ComboSelecao_RacaCor->SetTexto(QStringLiteral("9"), 5);
    PnlPesquisaCidEleitor->MostraDados(QStringLiteral("0"));
    MostraPainelMemoria(tmtLocalidadeRegistro, *PnlPesquisaLocalidadeRegistro, TCartorio::CodLocalidade);
    // Runs after the benefit type was set to N above, because the three number fields are adjusted
    // to the code the combo holds at this moment.
    HabilitaCamposBeneficio(QZ_ComboSelecao_TipoBeneficio->GetSigla(), QZ_ValidadorDoc_NB_INSS,
                            QZ_ValidadorDoc_NB_INSS2, QZ_ValidadorDoc_NB_INSS3);
}

// Only the cause of death decides whether the entry counts as having second-copy data. With a
// cause typed, Tela_Para_Objeto stores type S; with only the observations typed, it still stores
// I.
bool TFrmDigitarAcervoObito::TemDadosSegundaVia() const { return !Apara(MmCausaObito->toPlainText()).isEmpty(); }

// Reads the locality from the text in the panel's combo and not from the panel's code.
// ValidaIndice uses it, while GravaEntrada takes the locality that EntradaNumeravel hands back.
int TFrmDigitarAcervoObito::LocalidadeDigitada() const
{
    return DigitacaoAcervo::LocalidadeDigitada(PnlPesquisaLocalidadeRegistro->PesquisaComboEdit->text());
}

// ---- Checks and save ----

void TFrmDigitarAcervoObito::ValidaIndice()
{
    // Each check ends the validation when it fails, so the duplicate search only runs on an index
    // that is filled in and whose numbering was accepted.
    if (!IndiceInformado())
        return;
    const QString natimorto = QZ_ComboSelecao_Natimorto->GetSigla();
    const auto [livro, folha, termo] = Numeracao();
    if (!TObitoCTR::NumeracaoLivroFolhaTermoValida(livro, folha, termo, LocalidadeDigitada(), natimorto))
        return;
    // A true result puts the cursor back on the book number so the numbering can be changed;
    // otherwise typing goes on at the sex field. The stillbirth code takes part in the search, so
    // it has to be chosen before validating.
    if (TObitoCTR::RegistroDuplicado(livro, folha, termo, LocalidadeDigitada(), QZ_ComboSelecao_FrenteVerso->GetSigla(),
                                     QStringLiteral("Continuar assim mesmo?"), natimorto))
        QZ_ValidadorNum_Livro->setFocus();
    else
        QZ_ComboSelecao_Sexo->setFocus();
}

// Runs the checks, builds the registration number, fills the record and saves it, in that order.
// Any refusal returns false before GravaAcervo is reached, so a stopped save leaves the archive as
// it was.
bool TFrmDigitarAcervoObito::GravaEntrada()
{
    // The index must name a real page of a book before anything is asked, as
    // "Validar" does; the registry number needs its year and its locality.
    int localidade = 0;
    // On success this call also fills localidade, and that one value then serves the duplicate
    // check, the registration number and the record, which keeps the three in agreement.
    if (!EntradaNumeravel(PnlPesquisaLocalidadeRegistro->PesquisaComboEdit, localidade))
        return false;
    const auto [livro, folha, termo] = Numeracao();
    const QString natimorto = QZ_ComboSelecao_Natimorto->GetSigla();
    // The search is repeated here, with a question about saving, because the numbering may have
    // changed since ValidaIndice ran, or ValidaIndice may not have run at all.
    if (TObitoCTR::RegistroDuplicado(livro, folha, termo, localidade, QZ_ComboSelecao_FrenteVerso->GetSigla(),
                                     QStringLiteral("Gravar assim mesmo?"), natimorto))
        return false;
    // A code of zero or below counts as no city chosen. A panel giving 0 is replaced by the
    // registry's city, while one giving 25 is kept.
    int cidadeObito = CodigoObito(*PnlPesquisaCidadeObito);
    if (cidadeObito <= 0)
        cidadeObito = DigitacaoAcervo::CidadeDoCartorio();
    // The number is made from the same book, leaf, term and locality that were just checked, with
    // a kind that depends on the stillbirth code. Reading the fields again after this point could
    // leave the number and the record in disagreement.
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(
        TObitoCTR::Especie(natimorto), QZ_DateEdit_DataRegistro->Data(), localidade, livro, folha, termo);
    // The && means GravaAcervo only sees a record whose groups were all accepted.
    return Tela_Para_Objeto(matricula, localidade, cidadeObito) && DigitacaoAcervo::GravaAcervo({&Obito()});
}

// Copies the screen into the record: first the fixed fields, then nine groups of values, each
// through its own function. It returns false at the first group refused, with the earlier groups
// already written, so after a false the record is only partly filled and must not be saved.
bool TFrmDigitarAcervoObito::Tela_Para_Objeto(const QString& p_Matricula, int p_CodLocalidade, int p_CodCidadeObito)
{
    using O = TObitoCTR;
    TObitoCTR& o = Obito();
    // Read once, so that DATADIGITADO and the date passed with the registration data are the same
    // moment.
    const TDateTime agora = DigitacaoAcervo::DataDigitado();
    // These fields are set on every save, since the record is reached through Obito() and not
    // built here, and values from an earlier entry could otherwise remain.
    o.NUMERACAOMANUAL = false;
    o.DIGITACAO_ACERVO = true;
    o.CODOBITO = -1;
    o.TIPOINCLUSAO = QStringLiteral("M");
    o.SITUACAOREGISTRO = QStringLiteral("A");
    o.AUTORIZADO = QStringLiteral("N");
    o.DATADIGITADO = agora;
    // Read back twice below, with the registration data and with the codes, so it has to be set
    // before the chain starts.
    o.CODESCREVENTE = TCartorio::CodEscreventePadrao;
    // The same code the parents' civil status combos start with. What the combos hold is passed
    // later with the parents' data.
    o.ESTADOCIVILPAI = QStringLiteral("9");
    o.ESTADOCIVILMAE = QStringLiteral("9");
    o.CERT_IMP = QStringLiteral("S");
    o.CREMADO = QStringLiteral("N");
    o.GEMEO = QStringLiteral("1");
    o.GRUPO_SANG = QStringLiteral("NI");
    // Must be settled before the chain, which passes o.TIPOREGISTRO as an argument.
    o.TIPOREGISTRO = TemDadosSegundaVia() ? QStringLiteral("S") : QStringLiteral("I");
    const QString natimorto = QZ_ComboSelecao_Natimorto->GetSigla();
    // Arguments go by position and most share the type QString, so a swapped pair would compile
    // and land in the wrong fields. The empty strings and dates hold the places of values this
    // form does not supply. Two fields are passed twice: the observations, here and with the cause
    // of death, and the death declaration number, here and with the documents. A change to how
    // either is read has to be made in both places.
    return O::Dados_DoRegistro_Para_Classe(
               o, QZ_ValidadorNum_Livro->GetValueAsInteger(), QZ_ValidadorNum_Folha->GetValueAsInteger(),
               QZ_ValidadorNum_Termo->GetValueAsInteger(), QZ_ComboSelecao_FrenteVerso->GetSigla(), p_Matricula,
               QZ_ValidadorDoc_DeclaracaoObito->Texto(), natimorto, QZ_DateEdit_DataRegistro->Data(), agora,
               o.SITUACAOREGISTRO, QString(), o.TIPOINCLUSAO, o.TIPOREGISTRO, o.CODESCREVENTE, p_CodLocalidade,
               MemoObs->toPlainText(), QStringLiteral("I")) &&
           O::Dados_DoRegistrado_Para_Classe(
               o, QZ_TextEdit_Nome->text(), QZ_ComboSelecao_Sexo->GetSigla(), QZ_TextEdit_Endereco->text(),
               QZ_TextEdit_Bairro->text(), QZ_TextEdit_NumPredio->text(), QString(), QZ_TextEdit_Complemento->text(),
               QZ_DateEdit_DataNascimento->Data(), QZ_HoraEdit_HoraNasc->Texto(), QZ_TextEdit_Profissao->text(),
               QZ_ComboSelecao_EstadoCivil->GetSigla(), QZ_DateEdit_DataObito->Data(), QZ_HoraEdit_HoraObito->Texto(),
               QZ_ComboSelecao_DurGestacao->GetSigla(), QZ_TextEdit_IdadeFalecido->text(),
               QZ_ComboSelecao_UnidadeVida->GetSigla(), QZ_ComboSelecao_RacaCor->GetSigla(),
               SimNaoObito(QZ_CheckBox_PessoaDesconhecida->isChecked()), QZ_ComboSelecao_DeixouFilhos->GetSigla(),
               MmFilhos->toPlainText(), QZ_ComboSelecao_DeixouBens->GetSigla(), QString(),
               QZ_ComboSelecao_DeixouTestamento->GetSigla(), QZ_ComboSelecao_EraReservista->GetSigla(),
               QZ_ComboSelecao_EraEleitor->GetSigla(), QZ_TextEdit_NomeConjuge->text(), QStringLiteral("1")) &&
           O::Dados_DosPais_Para_Classe(o, QZ_TextEdit_Pai_Nome->text(), QZ_TextEdit_Pai_Profissao->text(),
                                        QZ_ComboSelecao_EstadoCivPai->GetSigla(), QZ_TextEdit_Mae_Nome->text(),
                                        QZ_TextEdit_Mae_Profissao->text(), QZ_ComboSelecao_EstadoCivMae->GetSigla(),
                                        QZ_ValidadorNum_IdadeMae->GetValueAsInteger()) &&
           O::Dados_Declarante_Para_Classe(
               o, QZ_TextEdit_NomeDeclarante->text(), QZ_TextEdit_Decl_Qualificacao->text(),
               QZ_TextEdit_Decl_Endereco->text(), PnlValidadorRGDeclarante->GetNumero_Doc(),
               PnlValidadorRGDeclarante->GetCodigo_Orgao(), PnlValidadorRGDeclarante->GetSigla_Orgao(),
               PnlValidadorRGDeclarante->GetUF(), QZ_ValidadorDoc_CPF_Declarante->Texto(),
               QZ_TextEdit_NomeMedico->text(), QZ_TextEdit_CRMMedico->text(), QString(), QString(), QString(),
               QString(), QString(), QString(), QString(), TDateTime(), TDateTime(), QZ_DateEdit_Decl_ExpRG->Data(),
               QStringLiteral("N"), QString(), QString()) &&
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
                                       QZ_ComboSelecao_NaturezaObito->GetSigla(), QString()) &&
           O::Dados_Documentos_Para_Classe(
               o, QZ_ValidadorDoc_DeclaracaoObito->Texto(), QZ_ValidadorDoc_CPF->Texto(),
               QZ_ValidadorDoc_PISPASEP->Texto(), TDateTime(), QZ_ValidadorDoc_TitEleitor->Texto(), QString(),
               QString(), QZ_ComboSelecao_TipoBeneficio->GetSigla(), QZ_ValidadorDoc_NB_INSS->Texto(),
               QZ_ValidadorDoc_NB_INSS2->Texto(), QZ_ValidadorDoc_NB_INSS3->Texto(),
               QZ_ComboSelecao_CertIdent->GetSigla(), Digitado(*QZ_MaskEdit_LivroCertidao),
               Digitado(*QZ_MaskEdit_FolhaCertidao), Digitado(*QZ_MaskEdit_TermoCertidao), QZ_TextEdit_CTPS->text(),
               QZ_TextEdit_CTPS_Serie->text(), QZ_ComboSelecao_CTPS_UF->GetSigla(), QZ_DateEdit_EmissaoCTPS->Data(),
               PnlValidadorRG->GetNumero_Doc(), PnlValidadorRG->GetCodigo_Orgao(), PnlValidadorRG->GetSigla_Orgao(),
               PnlValidadorRG->GetUF(), TDateTime(), QString(), QString(), CodigoObito(*PnlPesquisaCartorioCertidao),
               QZ_DateEdit_DataCasamento->Data(), QString(), QString(), QStringLiteral("NI"), QString(), TDateTime(),
               TDateTime(), QString(), QString(), TDateTime(), TDateTime(), QString(), TDateTime()) &&
           O::Dados_Codigos_Para_Classe(o, CodigoObito(*PnlPesquisaCemiterio), o.CODESCREVENTE,
                                        CodigoObito(*PnlPesquisaCidadeRes), CodigoObito(*PnlPesquisaNaturalidade),
                                        p_CodCidadeObito, CodigoObito(*PnlPesquisaCidEleitor),
                                        CodigoObito(*PnlPesquisaCidadeResPai), CodigoObito(*PnlPesquisaNatuPai),
                                        CodigoObito(*PnlPesquisaCidadeResMae), CodigoObito(*PnlPesquisaNatuMae),
                                        CodigoObito(*PnlPesquisaFuneraria), CodigoObito(*PnlPesquisaNacionalidade), 0, 0);
}

// ---- Field rules ----

void TFrmDigitarAcervoObito::DataObitoSaida()
{
    // The age edit and the unit combo are handed over together because the age only has meaning
    // with its unit. The filter calls this whenever the date of death or either time loses focus,
    // whatever key or click caused it.
    CalculaIdadeFalecido(QZ_HoraEdit_HoraNasc->Texto(), QZ_HoraEdit_HoraObito->Texto(), QZ_TextEdit_IdadeFalecido,
                         QZ_DateEdit_DataNascimento->Data(), QZ_DateEdit_DataObito->Data(),
                         QZ_ComboSelecao_UnidadeVida);
}

// Fills in the CRM from the doctor's name, but never over one already typed.
void TFrmDigitarAcervoObito::NomeMedicoSaida()
{
    if (!Apara(QZ_TextEdit_CRMMedico->text()).isEmpty())
        return;
    // The name is turned into its position among the names offered, and the CRM is looked up by
    // that position. Names on offer in another order than the stored list would bring up another
    // doctor's number.
    QZ_TextEdit_CRMMedico->setText(
        Listas().RetornaCRMMedido(ListasLocaisTela::PosicaoNome(*QZ_TextEdit_NomeMedico, QZ_TextEdit_NomeMedico->text())));
}

// Passes the address fields and the city panel by reference along with the establishment, so the
// shared rule works on this form's own widgets.
void TFrmDigitarAcervoObito::EstabelecimentoSaida()
{
    EnderecoDoEstabelecimento(Listas(), *QZ_TextEdit_Estabelecimento, *QZ_TextEdit_EnderecoObito,
                              *QZ_TextEdit_NumPredioObito, *QZ_TextEdit_ComplEndObito, *QZ_TextEdit_BairroObito,
                              *PnlPesquisaCidadeObito);
}

// The doctors are offered again only when the editor returns true; otherwise the names already on
// offer stay.
void TFrmDigitarAcervoObito::BtnManutencaoMedicosCRMClick()
{
    if (AbreEditorLista(this, *QZ_TextEdit_NomeMedico, QStringLiteral("Informe o nome do médico"),
                        QStringLiteral("Médico ainda não está lista."), &TFrmManutencaoMedicosCRM::gv_NomeMedico))
        CarregaMedicos();
}

// Follows the same steps as the doctors' button, with the establishment's messages, editor
// variable and list.
void TFrmDigitarAcervoObito::BtnManutEstabelecimentoClick()
{
    if (AbreEditorLista(this, *QZ_TextEdit_Estabelecimento,
                        QStringLiteral("Informe o Estabelecimento onde ocorreu o óbito."),
                        QStringLiteral("Estabelecimento ainda não está lista."),
                        &TFrmManutencaoLocalObito::gv_Estabelecimento))
        CarregaLocaisObito();
}

// ---- Page route ----

void TFrmDigitarAcervoObito::SaidaCampo(QWidget* c, bool p_EnterTab, bool p_ShiftTab)
{
    // Applies only while a new entry is being typed and only when the field was left by Enter, Tab
    // or Shift+Tab. A mouse click therefore keeps the focus where the user put it.
    if (go_Operacao != opInclusao || (!p_EnterTab && !p_ShiftTab))
        return;
    // Shift+Tab also counts as a Tab: the way back wins.
    const bool avante = !p_ShiftTab;
    QTabWidget* const sv = PgCntrlSegundaVia;
    // Holds for the identity panel itself and for anything nested in it. The branches that use it
    // also require the panel's TextEditRG, so leaving another part of the panel causes no jump.
    const bool rg = c == PnlValidadorRG || PnlValidadorRG->isAncestorOf(c);
    // Going forward, the route runs through personal data, father, mother, documents, death,
    // declarant, first and second witness, then observations. The memos are missing from this
    // table because eventFilter moves on from them by itself.
    if (avante) {
        // The first matching branch wins, and search panels are compared by their inner combo,
        // which is the widget that has the focus. Leaving the identity number goes to the length
        // of gestation when the stillbirth code is S and to the age otherwise. With S in
        // QZ_ComboSelecao_DeixouFilhos, leaving any of the four combos tested together near the
        // end leads to the children memo.
        if (c == QZ_TextEdit_Pai_Nome)
            Vai(sv, TbShtDadosPessoais, QZ_DateEdit_DataNascimento);
        else if (c == QZ_TextEdit_NomeConjuge)
            Vai(PgCntrlPais, TbShtPai, QZ_TextEdit_Pai_Profissao);
        else if (c == QZ_TextEdit_Pai_Profissao)
            Vai(nullptr, nullptr, QZ_ComboSelecao_EstadoCivPai);
        else if (c == PnlPesquisaNatuPai->PesquisaComboEdit)
            Vai(PgCntrlPais, TbShtMae, QZ_TextEdit_Mae_Profissao);
        else if (c == QZ_TextEdit_Mae_Profissao)
            Vai(nullptr, nullptr, QZ_ComboSelecao_EstadoCivMae);
        else if (c == PnlPesquisaNatuMae->PesquisaComboEdit)
            Vai(sv, TbShtDocumentos, QZ_ComboSelecao_TipoBeneficio);
        else if (rg && c == PnlValidadorRG->TextEditRG())
            Vai(sv, TbShtObito,
                QZ_ComboSelecao_Natimorto->GetSigla() == QLatin1String("S")
                    ? static_cast<QWidget*>(QZ_ComboSelecao_DurGestacao)
                    : static_cast<QWidget*>(QZ_TextEdit_IdadeFalecido));
        else if (c == PnlPesquisaFuneraria->PesquisaComboEdit)
            Vai(sv, TbShtDeclarante, QZ_TextEdit_NomeDeclarante);
        else if (c == QZ_TextEdit_Decl_Endereco)
            Vai(PgCntrlTestemunhas, TbShtTestemunha1, Testemunha1.Nome);
        else if (c == Testemunha1.Nome)
            Vai(nullptr, nullptr, Testemunha1.RG_CPF);
        else if (c == Testemunha1.Endereco)
            Vai(PgCntrlTestemunhas, TbShtTestemunha2, Testemunha2.Nome);
        else if (c == Testemunha2.Endereco)
            Vai(sv, TbShtObservacoes, MemoObs);
        else if ((c == QZ_ComboSelecao_DeixouFilhos || c == QZ_ComboSelecao_RacaCor ||
                  c == QZ_ComboSelecao_EraReservista || c == QZ_ComboSelecao_EraEleitor) &&
                 QZ_ComboSelecao_DeixouFilhos->GetSigla() == QLatin1String("S"))
            Vai(nullptr, nullptr, MmFilhos);
        else if (c == PnlPesquisaLocalidadeRegistro->PesquisaComboEdit)
            Vai(nullptr, nullptr, QZ_ValidadorNum_Livro);
        // Ends the forward case even when no branch matched, so a field left forward is never
        // compared with the way back.
        return;
    }
    // The way back is a table of its own and not the forward one reversed, so a change to one
    // route has to be checked against the other.
    if (c == QZ_TextEdit_Pai_Nome)
        Vai(nullptr, nullptr, QZ_TextEdit_Mae_Nome);
    else if (c == QZ_TextEdit_Pai_Profissao)
        Vai(sv, TbShtLocalidade, PnlPesquisaLocalidadeRegistro->PesquisaComboEdit);
    else if (c == QZ_TextEdit_Mae_Profissao)
        Vai(PgCntrlPais, TbShtPai, PnlPesquisaNatuPai->PesquisaComboEdit);
    else if (c == PnlPesquisaNatuMae->PesquisaComboEdit)
        Vai(nullptr, nullptr, PnlPesquisaCidadeResMae->PesquisaComboEdit);
    else if (c == QZ_ComboSelecao_TipoBeneficio) {
        // Two steps are needed because the mother's page sits in the inner tabs: the outer page
        // opens first with no field to focus, then the inner page opens and its last field takes
        // the cursor.
        Vai(sv, TbShtDadosPessoais, nullptr);
        Vai(PgCntrlPais, TbShtMae, PnlPesquisaNatuMae->PesquisaComboEdit);
    } else if (rg && c == PnlValidadorRG->TextEditRG())
        Vai(nullptr, nullptr, QZ_ComboSelecao_CTPS_UF);
    else if (c == QZ_ComboSelecao_LocalFalecimento)
        Vai(sv, TbShtObito, MmCausaObito);
    else if (c == PnlPesquisaFuneraria->PesquisaComboEdit)
        Vai(nullptr, nullptr, PnlPesquisaCemiterio->PesquisaComboEdit);
    else if (c == QZ_TextEdit_NomeDeclarante)
        Vai(sv, TbShtObito, PnlPesquisaFuneraria->PesquisaComboEdit);
    else if (c == QZ_TextEdit_Decl_Endereco)
        Vai(nullptr, nullptr, QZ_TextEdit_Decl_Qualificacao);
    else if (c == Testemunha1.Nome)
        Vai(sv, TbShtDeclarante, QZ_TextEdit_Decl_Endereco);
    else if (c == Testemunha2.Endereco)
        Vai(nullptr, nullptr, Testemunha2.OutrosDados);
    else if (c == QZ_ComboSelecao_DeixouBens)
        Vai(sv, TbShtObservacoes, MemoObs);
    else if (c == QZ_ComboSelecao_DeixouFilhos || c == QZ_ComboSelecao_RacaCor ||
             c == QZ_ComboSelecao_EraReservista || c == QZ_ComboSelecao_EraEleitor)
        Vai(nullptr, nullptr, QZ_ComboSelecao_DeixouTestamento);
    else if (c == PnlPesquisaLocalidadeRegistro->PesquisaComboEdit)
        Vai(sv, TbShtObservacoes, MemoObs);
}

// Handles the memo keys and the field exits for the widgets it watches. Everything except a
// consumed memo key still goes on to the base form's filter.
bool TFrmDigitarAcervoObito::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Both the main and the keypad Enter count. With Shift held the key is not taken here, so
        // Shift+Enter can still reach the memo as a line break.
        const bool avanca = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) &&
                            !(k->modifiers() & Qt::ShiftModifier);
        // The cause and the observation memos move on with Enter or Tab.
        if (avanca && o == MmCausaObito) {
            Vai(nullptr, nullptr, QZ_ComboSelecao_LocalFalecimento);
            // Returning true keeps the key from the memo, which would otherwise insert a line
            // break or a tab into the text.
            return true;
        }
        if (avanca && o == MemoObs) {
            // Unlike the cause of death, whose next field is on the same page, the observations
            // lead to another page, so the tab set and the page are named too.
            Vai(PgCntrlSegundaVia, TbShtOutrosDados, QZ_ComboSelecao_DeixouBens);
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut) {
        // Both are read before any field rule runs, so the rule and the route act on the same way
        // of leaving the field.
        const bool enterTab = SaiuComEnterTab(true), shiftTab = SaiuComShiftTab(true);
        // The age is worked out on any exit, while the doctor and establishment lookups wait for
        // Enter or Tab, so clicking elsewhere fills nothing in.
        if (o == QZ_DateEdit_DataObito || o == QZ_HoraEdit_HoraObito || o == QZ_HoraEdit_HoraNasc)
            DataObitoSaida();
        else if (enterTab && o == QZ_TextEdit_NomeMedico)
            NomeMedicoSaida();
        else if (enterTab && o == QZ_TextEdit_Estabelecimento)
            EstabelecimentoSaida();
        // Comes after the field rules, so the looked-up values are in place before the focus is
        // moved. The cast is needed because a filter receives a QObject and the route compares
        // widgets.
        if (auto* w = qobject_cast<QWidget*>(o))
            SaidaCampo(w, enterTab, shiftTab);
    }
    return TFrmDigitarAcervo::eventFilter(o, e);
}
