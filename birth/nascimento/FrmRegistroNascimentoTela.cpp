// The birth register form's screen and object, its save and the steps after it.
#include "acts/memoria/PainelMemoria.h"
#include "birth/nascimento/CamposNascimento.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "entries/comum/FormRegistroCivil.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/PaisSocioafetivos.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/ExecutaConsultaF7.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Compared with the trimmed name in Tela_Para_Controller: 60 characters pass, 61 are refused.
// QString counts UTF-16 units, so a precomposed accented letter counts as one.
constexpr int TAMANHO_NOME = 60;

// Blank text, letters and numbers too large for an int all come back as 0: " 12 " gives 12 and
// "12a" gives 0. A caller can't tell a typed zero from an invalid text.
int Inteiro(const QLineEdit& p_Edit)
{
    bool ok = false;
    const int v = Apara(p_Edit.text()).toInt(&ok);
    return ok ? v : 0;
}

// Used for optional codes and ages, where 0 means none and the field has to look empty. Book, leaf
// and term don't pass through here, so a zero in them is shown.
QString TextoInteiro(int p_Valor) { return p_Valor > 0 ? QString::number(p_Valor) : QString(); }

void MostraCidade(TPnlPesquisa& p_Painel, int p_Codigo) { MostraPainelMemoria(tmtCidade, p_Painel, p_Codigo); }

}  // namespace

// An entry not yet saved carries -1 once it was copied from a template or read from the screen for
// an inclusion.
int TFrmRegistroNascimento::ChaveDoObjeto() const { return Nascimento().CODNASCIMENTO; }

void TFrmRegistroNascimento::InicializaCampos()
{
    Pai.RG->SetDados(QString(), QString(), QString(), false);
    Mae.RG->SetDados(QString(), QString(), QString(), false);
}

// Refuses an inclusion when no "IGB" seal is available and an alteration when the grid's row is
// cancelled. Any other operation passes.
bool TFrmRegistroNascimento::LiberadoIncluirAlterar(TOperacao p_Operacao)
{
    if (p_Operacao == opInclusao)
        return TCartorio::TemSeloDisponivel(QStringLiteral("IGB"));
    if (p_Operacao == opEdicao) {
        // The row's text is read when the column was found and the dataset is open with rows; in
        // the other cases the situation stays empty.
        TCampoMemoria* situacao = CDSConsulta().ProcuraCampo(QStringLiteral("SITUACAOREGISTRO"));
        const QString texto = situacao && CDSConsulta().Ativo() && !CDSConsulta().Vazio()
                                  ? Apara(situacao->ComoTexto())
                                  : QString();
        if (FormRegistroCivil::SituacaoCancelada(texto)) {
            ExibeMensagem(0, QStringLiteral("Este Registro está cancelado.\r\nAlteração não permitida."),
                          MSG_INFORMACAO);
            return false;
        }
    }
    return true;
}

// One routine serves both parents. The controls and p_Pai have to agree: Pai goes with true and
// Mae with false, or one parent's data would be shown in the other's fields.
void TFrmRegistroNascimento::MostraGenitor(const TCamposGenitor& f, bool p_Pai)
{
    const TNascimentoCTR& o = Nascimento();
    f.Nome->setText(p_Pai ? o.NOMEPAI : o.NOMEMAE);
    f.EstadoCivil->SetTexto(p_Pai ? o.ESTADOCIVILPAI : o.ESTADOCIVILMAE, 0);
    f.RG->SetDados(Apara(p_Pai ? o.PAI_RG_NUMERO : o.MAE_RG_NUMERO), Apara(p_Pai ? o.PAI_RG_SIGLA : o.MAE_RG_SIGLA),
                   Apara(p_Pai ? o.PAI_RG_UF : o.MAE_RG_UF), false);
    f.CPF->DefineTexto(Apara(p_Pai ? o.PAI_CPF : o.MAE_CPF));
    f.OutroDoc->setText(p_Pai ? o.DOC_PAI : o.DOC_MAE);
    // The profession is shown in lower case, and as the save reads it back from the screen, that
    // is the form handed to the controller.
    f.Profissao->setText((p_Pai ? o.PROFISSAOPAI : o.PROFISSAOMAE).toLower());
    f.DataNascimento->DefineData(p_Pai ? o.DATANASC_PAI : o.DATANASC_MAE);
    // An age of 0 is shown as an empty field, which Inteiro turns back into 0 on the save.
    f.Idade->setText(TextoInteiro(p_Pai ? o.IDADEPAI : o.IDADEMAE));
    DefineTextoSemLiterais(*f.DDD, Apara(p_Pai ? o.DDD_FONEPAI : o.DDD_FONEMAE));
    f.Telefone->DefineTexto(Apara(p_Pai ? o.TELEFONEPAI : o.TELEFONEMAE));
    // The mother's address uses the columns without a suffix, and the father's those ending in
    // _PAI.
    f.Endereco->setText(p_Pai ? o.ENDERECO_PAI : o.ENDERECO);
    f.Numero->setText(p_Pai ? o.NUMEROPREDIO_PAI : o.NUMEROPREDIO);
    f.Bairro->setText(p_Pai ? o.BAIRRO_PAI : o.BAIRRO);
    f.CEP->DefineTexto(Apara(p_Pai ? o.CEP_PAI : o.CEP));
    // The city columns follow no pattern: residence is CODCIDADE_4 for the father and CODCIDADE
    // for the mother, and place of birth is CODCIDADE_2 for the father and CODCIDADE_1 for the
    // mother.
    MostraCidade(*f.CidadeResidencia, p_Pai ? o.CODCIDADE_4 : o.CODCIDADE);
    MostraCidade(*f.Naturalidade, p_Pai ? o.CODCIDADE_2 : o.CODCIDADE_1);
    f.Avo->setText(p_Pai ? o.AVOPATERNO : o.AVOMATERNO);
    f.Avoa->setText(p_Pai ? o.AVOPATERNA : o.AVOMATERNA);
}

// The name already typed starts the search. Without a chosen person the fields stay untouched;
// with one, the values are overwritten even where the user had typed something.
void TFrmRegistroNascimento::CopiarPessoasGenitorClick(TCamposGenitor& f)
{
    f.Copiar->NOME_A_PESQUISAR = Apara(f.Nome->text());
    f.Copiar->BtBtnCopiarPessoasClick();
    if (!f.Copiar->Result())
        return;
    const TCopiarPessoas& p = *f.Copiar;
    f.Nome->setText(p.NOME());
    f.Profissao->setText(p.PROFISSAO().toLower());
    // The age isn't worked out here: DataGenitorSaida does it when the date field loses the focus.
    f.DataNascimento->DefineData(p.DATANASC());
    DefineTextoSemLiterais(*f.DDD, p.DDD1());
    f.Telefone->DefineTexto(p.TELEFONE1());
    f.Endereco->setText(p.ENDERECO());
    f.Numero->setText(p.NUMEROPREDIO());
    f.Bairro->setText(p.BAIRRO());
    f.CEP->DefineTexto(p.CEP());
    MostraCidade(*f.CidadeResidencia, p.CIDADERESID());
    MostraCidade(*f.Naturalidade, p.CIDADENASC());
    // The person's parents are the child's grandparents on that side.
    f.Avo->setText(p.NOMEPAI());
    f.Avoa->setText(p.NOMEMAE());
}

// Picks the object to show, testing four sources in this order: template, import, alteration and
// new entry. It then copies the object to the controls. Callers choose the source beforehand
// through gv_CodCopiaRegistro, gv_ImportarXML and go_Operacao.
void TFrmRegistroNascimento::Controller_Para_Tela()
{
    PgCntrlRegistro->setCurrentWidget(TbShtPai);
    // Kept in a local because the code is set back to 0 before the numbering fields are reached,
    // and they depend on it.
    const bool modelo = gv_CodCopiaRegistro > 0;
    if (modelo) {
        // The template is loaded into an object of its own and turned into a new entry there; the
        // form's object is replaced once that is done.
        auto novo = TNascimentoCTR::CarregaObjeto(QString::number(gv_CodCopiaRegistro));
        TNascimentoCTR& o = *novo;
        // With -1 in place of the template's key, the object no longer points to the entry it was
        // copied from, and the movement number of that entry is dropped as well.
        o.CODNASCIMENTO = -1;
        o.ID_MOVIMENTO = 0;
        o.TIPOREGISTRO = QStringLiteral("R");
        o.TIPOINCLUSAO = QStringLiteral("A");
        o.SITUACAOREGISTRO = QStringLiteral("A");
        o.SEXO = QStringLiteral("M");
        o.DATADIGITADO = DataServidor::Valor();
        o.CODLOCALIDADE = TCartorio::CodLocalidade;
        o.GRUPO_SANG = QStringLiteral("NI");
        // Works on pointers to the members, so that the one loop clears the strings in place.
        for (QString* t : {&o.NOME, &o.REG_NASC_VIVO, &o.CPF_REGISTRADO, &o.RANI_LIVRO, &o.RANI_FOLHA, &o.RG_NUMERO,
                           &o.RG_ORGAOEMISSOR, &o.RG_SIGLAORGAO, &o.RG_UF, &o.PIS_PASEP, &o.PASSAPORTE, &o.CARTAO_SUS,
                           &o.TITULOELEITORAL, &o.TITULOELEIT_ZONA, &o.TITULOELEIT_SECAO, &o.EMAIL})
            t->clear();
        for (TDateTime* d : {&o.DATANASC, &o.DATA_RANI, &o.RG_EXPEDICAO, &o.PIS_NIT_EXPEDICAO, &o.PASSAPORTE_EXPEDICAO,
                             &o.PASSAPORTE_VALIDADE})
            *d = TDateTime();
        o.HORANASC = TDateTime();
        // The flag goes along with the time because the display tests the flag and not the value;
        // with it false, an empty time would be formatted as if it were one.
        o.HORANASC_IS_NULL = true;
        o.RANI_TERMO = 0;
        o.CODCIDADE_TITULO = 0;
        gvo_Objeto = std::move(novo);
        // Used up: the next load must not copy the template again.
        gv_CodCopiaRegistro = 0;
        PaisSocioafetivos->Carrega(TCargaSocioafetivo::Mantem, -1);
    } else if (gv_ImportarXML) {
        // ImportaArquivoUnidadeInterligada has already put the imported object in gvo_Objeto, so
        // nothing is loaded here.
        PaisSocioafetivos->Carrega(TCargaSocioafetivo::Mantem, -1);
    } else if (go_Operacao == opEdicao) {
        // ExibePagina hides these two pages, and an alteration shows them again.
        PgCntrlRegistro->setTabVisible(PgCntrlRegistro->indexOf(TbShtLocalidade), true);
        PgCntrlRegistro->setTabVisible(PgCntrlRegistro->indexOf(TbShtSocioafetivo), true);
        gvo_Objeto = TNascimentoCTR::CarregaObjeto(QString::number(CodigoGrade()));
        BtnImportarXML->setEnabled(false);
        BtnImportarXML->setVisible(false);
        PaisSocioafetivos->Carrega(TCargaSocioafetivo::Alteracao, Nascimento().CODNASCIMENTO);
    } else {
        PgCntrlRegistro->setTabVisible(PgCntrlRegistro->indexOf(TbShtLocalidade), false);
        gvo_Objeto = TNascimentoCTR::NovoRegistro();
        // A new entry that comes with "X" here is not opened: the form goes back to the grid
        // before any field is filled and the base class's step at the end is skipped.
        if (Nascimento().FRENTEVERSO == QLatin1String("X")) {
            ExibePagina(peGrid, nullptr);
            return;
        }
        BtnImportarXML->setEnabled(true);
        BtnImportarXML->setVisible(true);
        PaisSocioafetivos->Carrega(TCargaSocioafetivo::Inclusao, -1);
    }
    // A template fills a new entry only: an alteration keeps its own data.
    BtnCopiarRegistro->setEnabled(go_Operacao == opInclusao);
    // Taken only after the branches above, since three of them replace gvo_Objeto; a reference
    // taken earlier would point to a destroyed object.
    const TNascimentoCTR& o = Nascimento();
    AtualizaLblEdtCodigo();
    // With a template, the screen keeps the book, leaf, term and date it already shows instead of
    // those of the copied entry. The save reads these values from the screen.
    if (!modelo) {
        QZ_MaskEdit_Livro->setText(QString::number(o.LIVRONASCIMENTO));
        QZ_MaskEdit_Folha->setText(QString::number(o.FOLHANASCIMENTO));
        QZ_ComboSelecao_FrenteVerso->SetTexto(o.FRENTEVERSO, 0);
        QZ_MaskEdit_Termo->setText(QString::number(o.ORDEMNASCIMENTO));
        QZ_DateEdit_DataRegistro->DefineData(o.DATAREGISTRO);
    }
    QZ_ComboSelecao_Gemeo->SetTexto(o.GEMEO, 0);
    QZ_ComboSelecao_TipoGravidez->SetTexto(QString::number(o.TIPOGRAVIDEZ), 0);
    // The kind of pregnancy can be changed only while the twin field holds "S".
    QZ_ComboSelecao_TipoGravidez->setEnabled(QZ_ComboSelecao_Gemeo->GetSigla() == QLatin1String("S"));
    QZ_ValidadorDoc_DNV->DefineTexto(o.REG_NASC_VIVO);
    QZ_TextEdit_Declarante->setText(o.DECLARANTE);
    QZ_ComboSelecao_LocalNascimento->SetTexto(o.LOCALNASCIMENTO, 0);
    PnlPesquisaMaternidade->MostraDados(TextoInteiro(o.CODMATERNIDADE));
    mmObservacao->setPlainText(o.OBSERVACAO);
    QZ_TextEdit_Nome->setText(o.NOME);
    QZ_ComboSelecao_Sexo->SetTexto(o.SEXO, 1);
    QZ_DateEdit_DataNascimento->DefineData(o.DATANASC);
    // Five characters leave hours and minutes: "14:35:00" is shown as "14:35".
    QZ_MaskEdit_HoraNascimento->setText(o.HORANASC_IS_NULL ? QString() : o.HORANASC.TextoHora().left(5));
    QZ_ValidadorDoc_CPF->DefineTexto(o.CPF_REGISTRADO);
    MostraCidade(*PnlPesquisaCidadeNascimento, o.CODCIDADE_3);
    // An entry without a place of origin shows the city of birth: with CODNATURALIDADE 0 and
    // CODCIDADE_3 1200, both panels get 1200. The save then reads 1200 from each panel.
    MostraCidade(*PnlPesquisaNaturalidade, o.CODNATURALIDADE > 0 ? o.CODNATURALIDADE : o.CODCIDADE_3);
    MostraGenitor(Pai, true);
    MostraGenitor(Mae, false);
    Testemunha1.Nome->setText(o.TESTEMUNHA1);
    Testemunha1.Documento->setText(o.RGTESTEMUNHA1);
    Testemunha1.Profissao->setText(o.PROFISSAOTEST1.toLower());
    Testemunha1.Dados->setText(o.DADOSTEST1);
    Testemunha1.Endereco->setText(o.ENDERECOTEST1);
    Testemunha2.Nome->setText(o.TESTEMUNHA2);
    Testemunha2.Documento->setText(o.RGTESTEMUNHA2);
    Testemunha2.Profissao->setText(o.PROFISSAOTEST2.toLower());
    Testemunha2.Dados->setText(o.DADOSTEST2);
    Testemunha2.Endereco->setText(o.ENDERECOTEST2);
    mmARogo->setPlainText(o.ASSINAAROGO);
    QZ_TextEdit_NomeJuiz->setText(o.NOMEJUIZ);
    QZ_TextEdit_NumAutos->setText(o.NUM_AUTOS);
    QZ_TextEdit_VaraLocalidade->setText(o.VARALOCALIDADE);
    QZ_DateEdit_DataMandado->DefineData(o.DATAMANDADO);
    mmAnotacaoMandado->setPlainText(o.ANOTACAOMANDADO);
    QZ_CheckBox_Adocao->setChecked(o.ADOCAO == QLatin1String("S"));
    QZ_CheckBox_Indigena->setChecked(o.INDIGENA == QLatin1String("S"));
    // The panel is set here from the box just loaded, so that its state fits the entry even if the
    // box didn't change.
    PnlIndigena->setEnabled(QZ_CheckBox_Indigena->isChecked());
    PnlPesquisaEtnia->MostraDados(TextoInteiro(o.COD_ETNIA));
    PnlPesquisaEtniaPai->MostraDados(TextoInteiro(o.COD_ETNIA_PAI));
    PnlPesquisaEtniaMae->MostraDados(TextoInteiro(o.COD_ETNIA_MAE));
    PnlPesquisaPostoIndigena->MostraDados(TextoInteiro(o.COD_PIN));
    QZ_TextEdit_RANILivro->setText(o.RANI_LIVRO);
    QZ_TextEdit_RANIFolha->setText(o.RANI_FOLHA);
    QZ_MaskEdit_RANITermo->setText(TextoInteiro(o.RANI_TERMO));
    QZ_DateEdit_DataRANI->DefineData(o.DATA_RANI);
    // The table in memory is tried first and its two texts go straight to the panel. If the code
    // isn't found there, the panel looks it up itself, and without a code it is given an empty
    // text.
    if (o.CODLOCALIDADE > 0) {
        TRetornoPesquisaMemoria r;
        if (TDadosCartorioMemoria::GetInstance()->MostraDados_TabMemory(tmtLocalidadeRegistro,
                                                                       QString::number(o.CODLOCALIDADE), r)) {
            PnlPesquisaLocalidade->PesquisaComboEdit->setText(r.PesquisaComboEdit);
            PnlPesquisaLocalidade->PesquisaStaticText->setText(r.PesquisaStaticText);
        } else {
            PnlPesquisaLocalidade->MostraDados(QString::number(o.CODLOCALIDADE));
        }
    } else {
        PnlPesquisaLocalidade->MostraDados(QString());
    }
    PnlValidadorRG->SetDados(Apara(o.RG_NUMERO), Apara(o.RG_SIGLAORGAO), Apara(o.RG_UF), false);
    QZ_DateEdit_RGExpedicao->DefineData(o.RG_EXPEDICAO);
    QZ_ValidadorDoc_PIS->DefineTexto(o.PIS_PASEP);
    QZ_DateEdit_PISExpedicao->DefineData(o.PIS_NIT_EXPEDICAO);
    QZ_TextEdit_Passaporte->setText(o.PASSAPORTE);
    QZ_DateEdit_PassaporteExpedicao->DefineData(o.PASSAPORTE_EXPEDICAO);
    QZ_DateEdit_PassaporteValidade->DefineData(o.PASSAPORTE_VALIDADE);
    QZ_TextEdit_CartaoSUS->setText(o.CARTAO_SUS);
    QZ_ValidadorDoc_Titulo->DefineTexto(o.TITULOELEITORAL);
    QZ_TextEdit_TituloZona->setText(o.TITULOELEIT_ZONA);
    QZ_TextEdit_TituloSecao->setText(o.TITULOELEIT_SECAO);
    QZ_ValidadorDoc_CNH->DefineTexto(o.CNH);
    QZ_DateEdit_CNHExpedicao->DefineData(o.CNH_EXPEDICAO);
    QZ_DateEdit_CNHValidade->DefineData(o.CNH_VALIDADE);
    MostraCidade(*PnlPesquisaCidadeTitulo, o.CODCIDADE_TITULO);
    QZ_ComboSelecao_GrupoSanguineo->SetTexto(o.GRUPO_SANG, 0);
    QZ_TextEdit_Email->setText(o.EMAIL);
    QZ_TextEdit_Nome->setFocus();
    // The base class comes last, when the fields already hold the entry; in Tela_Para_Controller
    // it comes first.
    TFrmCadastro::Controller_Para_Tela();
}

// Moves the screen into the form's object ahead of the save. Any refusal leaves by
// EAbortaSilencioso instead of a return value, so a caller that gets past this call has an object
// with every group accepted.
void TFrmRegistroNascimento::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    using N = TNascimentoCTR;
    TNascimentoCTR& o = Nascimento();
    const bool inclusao = go_Operacao == opInclusao;
    // The column holds 60 characters: a longer name is refused before anything is written.
    const QString nome = Apara(QZ_TextEdit_Nome->text());
    if (nome.size() > TAMANHO_NOME) {
        ExibeMensagem(0, QStringLiteral("O Nome do registrado tem %1 caracteres; o máximo é %2.")
                             .arg(nome.size())
                             .arg(TAMANHO_NOME),
                      MSG_AVISO);
        QZ_TextEdit_Nome->setFocus();
        // The message was already given above, so the exception has only to stop the save.
        throw EAbortaSilencioso();
    }
    const QString operacao = inclusao ? QStringLiteral("I") : QStringLiteral("A");
    // An inclusion has no key yet; an alteration takes the key from the grid's row, which
    // therefore has to be the one that was opened.
    o.CODNASCIMENTO = inclusao ? -1 : CodigoGrade();
    if (!inclusao)
        o.TIPOINCLUSAO = QStringLiteral("A");
    // Three outcomes for TIPOINCLUSAO: an alteration gets "A" even with the manual numbering
    // ticked, an inclusion with the tick gets "M", and an inclusion without it keeps what the
    // object brought.
    o.NUMERACAOMANUAL = ActnNumeracaoManual->isChecked();
    if (inclusao && o.NUMERACAOMANUAL)
        o.TIPOINCLUSAO = QStringLiteral("M");
    // An empty or non-numeric code counts as 1. A code that reads as 0 is a valid number and stays
    // 0.
    bool tipoOk = false;
    int tipoGravidez = QZ_ComboSelecao_TipoGravidez->GetSigla().toInt(&tipoOk);
    if (!tipoOk)
        tipoGravidez = 1;
    // The groups are copied one after the other and the && stops at the first that refuses, so the
    // object may be partly written by then; the screen still holds the whole entry. Values without
    // a control, such as the registry number and the typing date, are handed back from the object
    // to keep them. The locality comes from its panel, or from the object when the panel has no
    // code.
    const bool copiou =
        N::Dados_DoRegistro_Para_Classe(
            o, Inteiro(*QZ_MaskEdit_Livro), Inteiro(*QZ_MaskEdit_Folha), Inteiro(*QZ_MaskEdit_Termo),
            QZ_ComboSelecao_FrenteVerso->GetSigla(), o.MATRICULA, QZ_ValidadorDoc_DNV->Texto(),
            QZ_DateEdit_DataRegistro->Data(), o.DATADIGITADO, QZ_TextEdit_Declarante->text(),
            QZ_ComboSelecao_Gemeo->GetSigla(), o.CERT_IMP, o.AUTORIZADO, tipoGravidez,
            QZ_ComboSelecao_LocalNascimento->GetSigla(), o.SITUACAOREGISTRO, o.MOTIVOCANCELADO, o.TIPOINCLUSAO,
            o.TIPOREGISTRO, CodigoPainel(*PnlPesquisaMaternidade), o.CODESCREVENTE, o.AGUARDARASSINATURAPAI,
            o.TIPO_IMPORTACAO, CodigoPainel(*PnlPesquisaLocalidade) > 0 ? CodigoPainel(*PnlPesquisaLocalidade)
                                                                        : o.CODLOCALIDADE,
            mmObservacao->toPlainText(), operacao) &&
        N::Dados_DoRegistrado_Para_Classe(o, nome, QZ_ComboSelecao_Sexo->GetSigla(), QZ_DateEdit_DataNascimento->Data(),
                                          QZ_MaskEdit_HoraNascimento->Texto(), CodigoPainel(*PnlPesquisaCidadeNascimento),
                                          CodigoPainel(*PnlPesquisaNaturalidade), QZ_ValidadorDoc_CPF->Texto()) &&
        N::Dados_DoPai_Para_Classe(o, Pai.Nome->text(), Pai.Profissao->text(), Pai.EstadoCivil->GetSigla(),
                                   Pai.OutroDoc->text(), Pai.Endereco->text(), Pai.Numero->text(), Pai.Bairro->text(),
                                   Pai.CEP->Texto(), Apara(TextoSemLiterais(*Pai.DDD)), Pai.Telefone->Texto(),
                                   Pai.Avo->text(), Pai.Avoa->text(), Pai.DataNascimento->Data(), Inteiro(*Pai.Idade),
                                   CodigoPainel(*Pai.CidadeResidencia), CodigoPainel(*Pai.Naturalidade),
                                   Pai.RG->GetNumero_Doc(), Pai.RG->GetCodigo_Orgao(), Pai.RG->GetSigla_Orgao(),
                                   Pai.RG->GetUF(), Pai.CPF->Texto()) &&
        N::Dados_DaMae_Para_Classe(o, Mae.Nome->text(), Mae.Profissao->text(), Mae.EstadoCivil->GetSigla(),
                                   Mae.OutroDoc->text(), Mae.Endereco->text(), Mae.Numero->text(), Mae.Bairro->text(),
                                   Mae.CEP->Texto(), Apara(TextoSemLiterais(*Mae.DDD)), Mae.Telefone->Texto(),
                                   Mae.Avo->text(), Mae.Avoa->text(), Mae.DataNascimento->Data(), Inteiro(*Mae.Idade),
                                   CodigoPainel(*Mae.CidadeResidencia), CodigoPainel(*Mae.Naturalidade),
                                   Mae.RG->GetNumero_Doc(), Mae.RG->GetCodigo_Orgao(), Mae.RG->GetSigla_Orgao(),
                                   Mae.RG->GetUF(), Mae.CPF->Texto()) &&
        N::Dados_DaTestemunha_Para_Classe(o, Testemunha1.Nome->text(), Testemunha1.Documento->text(),
                                          Testemunha1.Profissao->text(), Testemunha1.Dados->text(),
                                          Testemunha1.Endereco->text(), Testemunha2.Nome->text(),
                                          Testemunha2.Documento->text(), Testemunha2.Profissao->text(),
                                          Testemunha2.Dados->text(), Testemunha2.Endereco->text()) &&
        N::Dados_DoARogo_Para_Classe(o, mmARogo->toPlainText()) &&
        N::Dados_DoMandado_Para_Classe(o, QZ_TextEdit_NomeJuiz->text(), QZ_TextEdit_NumAutos->text(),
                                       QZ_TextEdit_VaraLocalidade->text(), QZ_DateEdit_DataMandado->Data(),
                                       mmAnotacaoMandado->toPlainText(),
                                       QZ_CheckBox_Adocao->isChecked() ? QStringLiteral("S") : QStringLiteral("N")) &&
        N::Dados_DoIndigena_Para_Classe(o, QZ_CheckBox_Indigena->isChecked() ? QStringLiteral("S") : QStringLiteral("N"),
                                        CodigoPainel(*PnlPesquisaEtnia), CodigoPainel(*PnlPesquisaEtniaPai),
                                        CodigoPainel(*PnlPesquisaEtniaMae), QZ_DateEdit_DataRANI->Data(),
                                        CodigoPainel(*PnlPesquisaPostoIndigena), QZ_TextEdit_RANILivro->text(),
                                        QZ_TextEdit_RANIFolha->text(), Inteiro(*QZ_MaskEdit_RANITermo)) &&
        N::Dados_AnotacoesCad_Pada_Classe(
            o, PnlValidadorRG->GetNumero_Doc(), PnlValidadorRG->GetCodigo_Orgao(), PnlValidadorRG->GetSigla_Orgao(),
            PnlValidadorRG->GetUF(), QZ_DateEdit_RGExpedicao->Data(), QZ_ValidadorDoc_PIS->Texto(),
            QZ_DateEdit_PISExpedicao->Data(), QZ_TextEdit_Passaporte->text(), QZ_DateEdit_PassaporteExpedicao->Data(),
            QZ_DateEdit_PassaporteValidade->Data(), QZ_TextEdit_CartaoSUS->text(), QZ_ValidadorDoc_Titulo->Texto(),
            QZ_TextEdit_TituloZona->text(), QZ_TextEdit_TituloSecao->text(), CodigoPainel(*PnlPesquisaCidadeTitulo),
            QZ_ComboSelecao_GrupoSanguineo->GetSigla(), QZ_TextEdit_Email->text(), QZ_ValidadorDoc_CNH->Texto(),
            QZ_DateEdit_CNHExpedicao->Data(), QZ_DateEdit_CNHValidade->Data());
    if (!copiou)
        throw EAbortaSilencioso();
    // LiberadoIncluirAlterar asks the same question for an inclusion, but a seal available then
    // may have been used by the time of the save.
    if (inclusao && !TCartorio::TemSeloDisponivel(QStringLiteral("IGB")))
        throw EAbortaSilencioso();
    // Comes after every check, so the parents from this panel join the object only when the entry
    // can go on to be saved.
    PaisSocioafetivos->ParaEntrada(o);
}

void TFrmRegistroNascimento::AtualizaLblEdtCodigo()
{
    // Empty while the form has no object, which keeps Nascimento() from being called without one.
    LblEdtCodigo->setText(gvo_Objeto ? QString::number(Nascimento().CODNASCIMENTO) : QString());
}

// The list that ParaEntrada filled for the save is emptied first, and the common steps run after
// it. They get the operation as it was during the save instead of reading go_Operacao.
void TFrmRegistroNascimento::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    Nascimento().EsvaziaPaisSocioafetivos();
    RegistroGravado(p_OperacaoAoGravar);
}

// The inner braces fill the numbering by position: date, locality, book, leaf, term. Book, leaf
// and term are easily swapped without an error from the compiler, so the order has to follow the
// structure's.
TFrmRegistroCivil::TRegistroDoObjeto TFrmRegistroNascimento::RegistroDoObjeto() const
{
    const TNascimentoCTR& o = Nascimento();
    return {&TNascimentoCTR::Especie(),
            {o.DATAREGISTRO, o.CODLOCALIDADE, o.LIVRONASCIMENTO, o.FOLHANASCIMENTO, o.ORDEMNASCIMENTO},
            o.NOME};
}

void TFrmRegistroNascimento::DefineMatriculaDoObjeto(const QString& p_Matricula) { Nascimento().MATRICULA = p_Matricula; }

bool TFrmRegistroNascimento::GeraScriptAuxiliar()
{
    // A new entry has no stored parents to remove, so the deletion script belongs to the
    // alteration. The method reports success in both cases.
    if (go_Operacao == opEdicao)
        PaisSocioafetivos->GeraScriptExclusao(Nascimento().CODNASCIMENTO);
    return true;
}

bool TFrmRegistroNascimento::GeraLogTabela_Auxiliar()
{
    return PaisSocioafetivos->GeraLogAuditoria(Nascimento().CODNASCIMENTO);
}

// Each change of page puts the form back to its starting state: the two special pages hidden, the
// numbering locked and the manual tick off. Controller_Para_Tela shows again what an alteration
// needs.
void TFrmRegistroNascimento::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    PgCntrlRegistro->setTabVisible(PgCntrlRegistro->indexOf(TbShtLocalidade), false);
    PgCntrlRegistro->setTabVisible(PgCntrlRegistro->indexOf(TbShtSocioafetivo), false);
    // The group is locked here directly because setChecked(false) doesn't emit triggered(), so
    // clearing the tick doesn't amount to a click on the action.
    GrpBxLivroFolhaTermo->setEnabled(false);
    ActnNumeracaoManual->setChecked(false);
    ActnNumeracaoManual->setEnabled(p_Pagina == peDados);
    // Leaving the data page ends an import; a flag left up would make the next load keep the old
    // object.
    if (p_Pagina != peDados)
        gv_ImportarXML = false;
    // The register's actions are available on the grid page alone, where there is a row for them
    // to work on. The reduced copy is passed by hand because this form adds it to the common set.
    EstadoAcoesRegistro(p_Pagina == peGrid, {Actn2ViaCertidaoReduzida});
}

// Ticking the action opens the numbering fields and the locality page; clearing the tick closes
// them and drops what was typed.
void TFrmRegistroNascimento::ActnNumeracaoManualExecute()
{
    // The action is checkable: the trigger already toggled its tick.
    const bool manual = ActnNumeracaoManual->isChecked();
    GrpBxLivroFolhaTermo->setEnabled(manual);
    PgCntrlRegistro->setTabVisible(PgCntrlRegistro->indexOf(TbShtLocalidade), manual);
    // Without an object there are no numbers to put back.
    if (manual || !gvo_Objeto)
        return;
    const TNascimentoCTR& o = Nascimento();
    // The object still has its own numbers, as typing changes the screen only: a book typed as 45
    // over 12 goes back to 12.
    QZ_MaskEdit_Livro->setText(QString::number(o.LIVRONASCIMENTO));
    QZ_MaskEdit_Folha->setText(QString::number(o.FOLHANASCIMENTO));
    QZ_ComboSelecao_FrenteVerso->SetTexto(o.FRENTEVERSO, 0);
    QZ_MaskEdit_Termo->setText(QString::number(o.ORDEMNASCIMENTO));
}

// Runs a search over the stored births and loads the chosen one as a template, by putting its key
// in gv_CodCopiaRegistro and calling Controller_Para_Tela. It does nothing outside an inclusion.
void TFrmRegistroNascimento::BtnCopiarRegistroClick()
{
    if (go_Operacao != opInclusao)
        return;
    // The search window writes the chosen row into a code edit and a label of its own.
    TQZ_MaskEdit codigo(this);
    // Both controls are local objects with the form as parent. They are destroyed on return and
    // leave the form's list of children then, so Qt doesn't delete them a second time.
    QLabel nome(this);
    codigo.hide();
    nome.hide();
    // Back to 0 in every case, an error of the search included.
    struct TVoltaAZero {
        int& chave;
        ~TVoltaAZero() { chave = 0; }
    } volta{gv_CodCopiaRegistro};
    if (!ExecutaConsultaF7(codigo, &nome, QStringLiteral("Registros de Nascimento"),
                           QStringLiteral("Nome, Código, Nome Mãe, Nome Pai, Livro, Folha, FV, Termo, Data Nasc."),
                           QStringLiteral("SELECT NOME, CODNASCIMENTO, NOMEMAE, NOMEPAI, LIVRONASCIMENTO, "
                                          "FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, DATANASC"),
                           QStringLiteral("FROM NASCIMENTO"), QString(), QString(), QStringLiteral("ORDER BY NOME"),
                           QString(), false))
        return;
    bool ok = false;
    // The key is taken from HelpKeyword and not from the visible text of the edit. If it isn't a
    // number, the code becomes 0 and nothing is loaded.
    const int chave = Apara(codigo.HelpKeyword).toInt(&ok);
    gv_CodCopiaRegistro = ok ? chave : 0;
    // Controller_Para_Tela clears the code itself on success; the guard above covers the case
    // where loading the template throws.
    if (gv_CodCopiaRegistro > 0)
        Controller_Para_Tela();
}

// Gives each page its first field when the user opens it directly. During a move by key the target
// was already chosen by Vai or SaidaCampo, so the method stops after the title.
void TFrmRegistroNascimento::PgCntrlRegistroChange()
{
    QWidget* pagina = PgCntrlRegistro->currentWidget();
    // Rebuilt on each visit, so a name changed in the meantime appears in the title.
    if (pagina == TbShtDocumentos)
        LblTituloDocumentos->setText(QStringLiteral("Anotações de Cadastro de ") + Apara(QZ_TextEdit_Nome->text()));
    if (m_MovendoPorTecla)
        return;
    QWidget* primeiro = nullptr;
    if (pagina == TbShtPai)
        primeiro = Pai.Nome;
    else if (pagina == TbShtMae)
        primeiro = Mae.Nome;
    else if (pagina == TbShtTestemunha)
        primeiro = Testemunha1.Nome;
    else if (pagina == TbShtMandado)
        primeiro = QZ_CheckBox_Adocao;
    else if (pagina == TbShtIndigena)
        primeiro = QZ_CheckBox_Indigena;
    else if (pagina == TbShtARogo)
        primeiro = mmARogo;
    else if (pagina == TbShtObservacao)
        primeiro = mmObservacao;
    // Pages missing from the list above leave the pointer null and the focus where it is. The
    // visibility test keeps a page change made while the form is hidden from moving the focus.
    if (primeiro && primeiro->isEnabled() && isVisible())
        primeiro->setFocus();
}

// A blank or unreadable field is reported as 0, as Inteiro does.
void TFrmRegistroNascimento::NumeracaoDaTela(int& p_Livro, int& p_Termo) const
{
    p_Livro = Inteiro(*QZ_MaskEdit_Livro);
    p_Termo = Inteiro(*QZ_MaskEdit_Termo);
}

int TFrmRegistroNascimento::LocalidadeDoObjeto() const { return Nascimento().CODLOCALIDADE; }

// Screen and object both receive the numbers: the save reads them from the screen, so changing the
// object alone would be undone there.
void TFrmRegistroNascimento::MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    QZ_MaskEdit_Livro->setText(QString::number(p_Livro));
    QZ_MaskEdit_Folha->setText(QString::number(p_Folha));
    QZ_ComboSelecao_FrenteVerso->SetTexto(p_FrenteVerso, 0);
    QZ_MaskEdit_Termo->setText(QString::number(p_Termo));
    // The object's own numbering is the new one too (the manual numbering
    // switched off puts it back on the screen).
    TNascimentoCTR& o = Nascimento();
    o.LIVRONASCIMENTO = p_Livro;
    o.FOLHANASCIMENTO = p_Folha;
    o.FRENTEVERSO = p_FrenteVerso;
    o.ORDEMNASCIMENTO = p_Termo;
}

// An alteration passes its own key so that the entry isn't taken for a duplicate of itself; an
// inclusion passes -1, having no entry to leave out.
bool TFrmRegistroNascimento::ValidaDNVInformada()
{
    if (!TNascimentoCTR::DNV_JaLancada(QZ_ValidadorDoc_DNV->Texto(), go_Operacao == opEdicao ? CodigoGrade() : -1))
        return true;
    GravaLog(QStringLiteral("Abortar Registro Nascimento: DNV inválida."), TInfoConexao::LogAtivo);
    // Raised in addition to the false result because eventFilter ignores what this method returns;
    // the import, in contrast, tests it.
    gv_AbortarGravar = true;
    QZ_ValidadorDoc_DNV->setFocus();
    return false;
}

// Checks a parent's birth date and, if it is good, refreshes the age. An empty date is accepted
// and leaves a typed age alone.
bool TFrmRegistroNascimento::DataGenitorSaida(bool p_Pai)
{
    const TCamposGenitor& g = p_Pai ? Pai : Mae;
    const TDateTime data = g.DataNascimento->Data();
    if (data.Vazia())
        return true;
    QString mensagem;
    // The lower limit is an empty date and the upper one is the server's day without its time, so
    // the workstation's clock plays no part.
    if (ValidaData(mensagem, data, TDateTime(), TDateTime::DeData(DataServidor::Valor().Data()))) {
        // The age runs to the child's birth date and not to today: for a father born on 10/05/1990
        // and a child born on 20/03/2020, the span is between those two days.
        g.Idade->setText(CalculaIdade(data, QZ_DateEdit_DataNascimento->Data()));
        return true;
    }
    ExibeMensagem(0, mensagem, MSG_INFORMACAO);
    g.DataNascimento->setFocus();
    GravaLog(p_Pai ? QStringLiteral("Abortar Registro Nascimento: Data Nascimento Pai inválida.")
                   : QStringLiteral("Abortar Registro Nascimento: Data Nascimento Mãe inválida."),
             TInfoConexao::LogAtivo);
    gv_AbortarGravar = true;
    return false;
}

// Both parents' ages depend on this date, so a valid one recalculates them. A parent without a
// birth date is passed over and keeps the age typed by hand.
bool TFrmRegistroNascimento::DataNascimentoSaida()
{
    if (TNascimentoCTR::DataNascimentoValida(QZ_DateEdit_DataNascimento->Data(), QZ_DateEdit_DataRegistro->Data())) {
        for (const TCamposGenitor* g : {&Pai, &Mae})
            if (!g->DataNascimento->Data().Vazia())
                g->Idade->setText(CalculaIdade(g->DataNascimento->Data(), QZ_DateEdit_DataNascimento->Data()));
        return true;
    }
    GravaLog(QStringLiteral("Abortar Registro Nascimento: Data Nascimento inválida."), TInfoConexao::LogAtivo);
    gv_AbortarGravar = true;
    QZ_DateEdit_DataNascimento->setFocus();
    return false;
}

// Takes the same two dates as DataNascimentoSaida, the child's birth first, so the pair is checked
// again whichever of them is changed last. A refusal returns the focus to the registration date.
bool TFrmRegistroNascimento::DataRegistroSaida()
{
    if (TNascimentoCTR::DataRegistroValida(QZ_DateEdit_DataNascimento->Data(), QZ_DateEdit_DataRegistro->Data()))
        return true;
    GravaLog(QStringLiteral("Abortar Registro Nascimento: Data de Registro inválida."), TInfoConexao::LogAtivo);
    gv_AbortarGravar = true;
    QZ_DateEdit_DataRegistro->setFocus();
    return false;
}

void TFrmRegistroNascimento::GemeoChange()
{
    CamposNascimento::GemeoMudou(*QZ_ComboSelecao_Gemeo, *QZ_ComboSelecao_TipoGravidez);
}

void TFrmRegistroNascimento::TipoGravidezChange()
{
    CamposNascimento::TipoGravidezMudou(*QZ_ComboSelecao_Gemeo, *QZ_ComboSelecao_TipoGravidez);
}

// The controls are handed over in groups by type: search panels, text edits and the date. A field
// added to the indigenous panel has to be added to its group here to be treated with the others.
void TFrmRegistroNascimento::IndigenaChange()
{
    CamposNascimento::IndigenaMudou(*QZ_CheckBox_Indigena, *PnlIndigena,
                                    {PnlPesquisaEtnia, PnlPesquisaEtniaPai, PnlPesquisaEtniaMae, PnlPesquisaPostoIndigena},
                                    {QZ_TextEdit_RANILivro, QZ_TextEdit_RANIFolha, QZ_MaskEdit_RANITermo},
                                    *QZ_DateEdit_DataRANI);
}

// Fills the gaps in the mother's address and never overwrites. Each field is judged on its own:
// with the mother's street typed and her district blank, only the district comes from the father.
void TFrmRegistroNascimento::CopiaEnderecoPaiParaMae()
{
    if (!Editando())
        return;
    const std::pair<QLineEdit*, QLineEdit*> campos[] = {
        {Pai.Endereco, Mae.Endereco}, {Pai.Numero, Mae.Numero}, {Pai.Bairro, Mae.Bairro}};
    for (const auto& [de, para] : campos)
        if (Apara(para->text()).isEmpty())
            para->setText(de->text());
    if (Apara(Mae.CEP->Texto()).isEmpty())
        Mae.CEP->DefineTexto(Pai.CEP->Texto());
    // A city code of 0 means none was chosen. The father's code must be positive, so an empty city
    // isn't copied over an empty one.
    if (CodigoPainel(*Mae.CidadeResidencia) == 0 && CodigoPainel(*Pai.CidadeResidencia) > 0)
        MostraCidade(*Mae.CidadeResidencia, CodigoPainel(*Pai.CidadeResidencia));
}

void TFrmRegistroNascimento::BtnImportarXMLClick()
{
    // The file and its reading are with the form's other actions.
    ImportaArquivoUnidadeInterligada();
}

void TFrmRegistroNascimento::Vai(QWidget* p_Pagina, QWidget* p_Campo)
{
    // The page's own first field is not focused on the way: its exit would
    // read the same key again.
    m_MovendoPorTecla = true;
    // The flag has to be up for both calls: the page change would otherwise let
    // PgCntrlRegistroChange focus the page's default field, and the focus change would send the
    // field being left through SaidaCampo again.
    PgCntrlRegistro->setCurrentWidget(p_Pagina);
    p_Campo->setFocus();
    m_MovendoPorTecla = false;
}

// Steers Enter, Tab and Shift+Tab where the normal tab order isn't enough, mainly at the edges of
// the pages. A field left by the mouse, or one not listed, is left alone.
void TFrmRegistroNascimento::SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab)
{
    if (!Editando() || m_MovendoPorTecla || (!p_EnterTab && !p_ShiftTab))
        return;
    // The forward path is father, mother, observations, witnesses, mandate, indigenous data, A
    // Rogo and documents, and the e-mail then leads back to the name at the top.
    if (p_EnterTab) {
        if (p_Campo == QZ_TextEdit_Declarante) {
            Vai(TbShtPai, Pai.Nome);
        } else if (p_Campo == Pai.Avoa) {
            Vai(TbShtMae, Mae.Nome);
            // The father's last field has just been left, so his address can be offered to the
            // mother. The focus is already on her name and the copy doesn't move it.
            CopiaEnderecoPaiParaMae();
        } else if (p_Campo == Mae.Avoa) {
            Vai(TbShtObservacao, mmObservacao);
        } else if (p_Campo == mmObservacao) {
            Vai(TbShtTestemunha, Testemunha1.Nome);
        } else if (p_Campo == Testemunha2.Endereco) {
            Vai(TbShtMandado, QZ_CheckBox_Adocao);
        } else if (p_Campo == mmAnotacaoMandado) {
            Vai(TbShtIndigena, QZ_CheckBox_Indigena);
        } else if (p_Campo == PnlPesquisaPostoIndigena->PesquisaComboEdit) {
            Vai(TbShtARogo, mmARogo);
        } else if (p_Campo == mmARogo) {
            // The panel takes the focus through its own SetFoco, while Vai calls setFocus on the
            // widget it is given, so the flag is raised and lowered here by hand.
            m_MovendoPorTecla = true;
            PgCntrlRegistro->setCurrentWidget(TbShtDocumentos);
            PnlValidadorRG->SetFoco();
            m_MovendoPorTecla = false;
        } else if (p_Campo == QZ_TextEdit_Email) {
            QZ_TextEdit_Nome->setFocus();
        }
        return;
    }
    if (p_Campo == QZ_TextEdit_Declarante) {
        PnlPesquisaNaturalidade->PesquisaComboEdit->setFocus();
    } else if (p_Campo == Pai.Nome) {
        QZ_TextEdit_Declarante->setFocus();
    } else if (p_Campo == Pai.Avoa) {
        // A field that ends a page in the forward direction steps back inside its page; a first
        // field goes to the page before.
        Pai.Avo->setFocus();
    } else if (p_Campo == Mae.Nome) {
        Vai(TbShtPai, Pai.Avoa);
    } else if (p_Campo == Mae.Avoa) {
        Mae.Avo->setFocus();
    } else if (p_Campo == mmObservacao) {
        Vai(TbShtMae, Mae.Avoa);
    } else if (p_Campo == Testemunha1.Nome || p_Campo == Testemunha2.Nome) {
        Vai(TbShtObservacao, mmObservacao);
    } else if (p_Campo == Testemunha2.Endereco) {
        Testemunha2.Dados->setFocus();
    } else if (p_Campo == QZ_CheckBox_Adocao) {
        Vai(TbShtTestemunha, Testemunha2.Endereco);
    } else if (p_Campo == mmAnotacaoMandado) {
        QZ_TextEdit_VaraLocalidade->setFocus();
    } else if (p_Campo == PnlPesquisaPostoIndigena->PesquisaComboEdit) {
        QZ_DateEdit_DataRANI->setFocus();
    } else if (p_Campo == mmARogo) {
        // With the box unticked the indigenous panel is disabled and its fields can't take the
        // focus, so the box itself is the target. The casts give both sides of the conditional the
        // same type.
        Vai(TbShtIndigena, QZ_CheckBox_Indigena->isChecked() ? static_cast<QWidget*>(PnlPesquisaPostoIndigena->PesquisaComboEdit)
                                                            : static_cast<QWidget*>(QZ_CheckBox_Indigena));
    } else if (p_Campo == QZ_TextEdit_Email) {
        Vai(TbShtARogo, mmARogo);
    }
}

// Turns the loss of focus into checks and moves while an entry is being edited. It never consumes
// the event: the base class always receives it and its answer is returned.
bool TFrmRegistroNascimento::eventFilter(QObject* o, QEvent* e)
{
    // The fields with a check are tested first, and the else chain means they don't reach
    // SaidaCampo: a failed check can keep the focus without a move by key competing for it.
    if (e->type() == QEvent::FocusOut && Editando()) {
        if (o == QZ_ValidadorDoc_DNV)
            ValidaDNVInformada();
        else if (o == Pai.DataNascimento)
            DataGenitorSaida(true);
        else if (o == Mae.DataNascimento || o == QZ_DateEdit_DataMandado || o == QZ_DateEdit_DataRANI)
            DataGenitorSaida(false);
        else if (o == QZ_DateEdit_DataNascimento)
            DataNascimentoSaida();
        else if (o == QZ_DateEdit_DataRegistro)
            DataRegistroSaida();
        else if (auto* w = qobject_cast<QWidget*>(o))
            SaidaCampo(w, SaiuComEnterTab(true), SaiuComShiftTab(true));
    }
    return TFrmCadastro::eventFilter(o, e);
}
