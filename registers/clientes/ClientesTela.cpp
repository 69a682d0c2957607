// Between the screen and the record: the load, the person/company switch,
// the civil state, and the copy of the screen into the record at the save.
#include "core/base/Texto.h"
#include "core/data/DMServer.h"
#include "core/state/InfoConexao.h"
#include "registers/clientes/FrmClientes.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "registers/pessoas/ClienteCTR.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"
#include "users/control/LeitorBiometrico.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The key a look-up panel holds; 0 when empty or not a number.
int CodigoPainel(const TPnlPesquisa& p_Painel)
{
    bool ok = false;
    const int codigo = Apara(p_Painel.PesquisaComboEdit->text()).toInt(&ok);
    return ok ? codigo : 0;
}

// Reads a masked field without the mask's fixed characters, the reverse of DefineTextoSemLiterais
// used at the load.
QString Digitos(const QLineEdit& p_Edit) { return Apara(TextoSemLiterais(p_Edit)); }

void DefineCep(TPnlValidadorCEP& p_Painel, const QString& p_Cep)
{
    DefineTextoSemLiterais(*p_Painel.ValidadorMaskEdit(), p_Cep);
}

void DefineDDD(TQZ_MaskEdit& p_Edit, const QString& p_DDD) { DefineTextoSemLiterais(p_Edit, p_DDD); }

}  // namespace

// Loads the record, keeps a copy of it and fills the screen. The order matters: the copy must
// exist before the kind is chosen, because RdGrpTipoClienteChange returns at once without it and
// the fields of that kind would stay unfilled.
void TFrmClientes::Controller_Para_Tela()
{
    // The choice is cleared first so that setting the kind further down counts as a change even
    // when the previous record was of the same kind.
    RdGrpTipoCliente->DefineItemIndex(-1);
    PgCntrlCliente->setTabEnabled(PgCntrlCliente->indexOf(TbShtConjuge), true);
    PgCntrlCliente->setCurrentWidget(TbShtEndereco);
    QZComboDinamico_FuncaoRepres->SetTexto(QStringLiteral("-1"), 0);
    // The finger marks belong to an enrolment made on this screen, never to the record opened.
    OcultaDedosCadastrados(*this);

    if (go_Operacao == opEdicao)
        gvo_Objeto = TClienteCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TClienteCTR::NovoRegistro();
    // Tela_Para_Controller overwrites Cliente() at the save, so the values as loaded live in this
    // separate copy. The kind switch and the civil-state change read from it.
    m_Carregado = std::make_unique<TClienteCTR>();
    TModel::CopyObject(Cliente(), m_Carregado);
    const TClienteCTR& c = Cliente();
    // The spouse at loading is kept apart because the save replaces CODCLIENTE_1; ScriptConjuge
    // needs the old key to release a spouse who was changed or removed.
    gv_CodConjugeInicial = c.CODCLIENTE_1;
    AtualizaLblEdtCodigo();

    QZ_TextEdit_Nome->setText(c.NOME);
    // Choosing the kind runs the switch, which fills the kind's own fields.
    RdGrpTipoCliente->DefineCodigo(c.TIPOCLIENTE == TClienteCTR::PESSOA_FISICA ? TClienteCTR::PESSOA_FISICA
                                                                              : TClienteCTR::PESSOA_JURIDICA);

    // From here on come the fields shared by both kinds. They are filled once at the load, and a
    // switch of kind leaves them as typed.
    DefineCep(*PnlValidadorCEP, c.CEP);
    QZ_TextEdit_Endereco->setText(c.ENDERECO);
    QZ_TextEdit_Numero->setText(c.NUMPREDIO);
    QZ_TextEdit_Comple->setText(c.COMPLEMENTO);
    QZ_TextEdit_Bairro->setText(c.BAIRRO);
    DefineDDD(*cxMaskEdit_DDD1, c.DDDTELEFONE1);
    QZ_ValidadorDoc_Telefone1->DefineTexto(Apara(c.TELEFONE1));
    DefineDDD(*cxMaskEdit_DDD2, c.DDDTELEFONE2);
    QZ_ValidadorDoc_Telefone2->DefineTexto(Apara(c.TELEFONE2));
    QZ_TextEdit_Email->setText(c.EMAIL);
    MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaCidadeResidencia, c.CODCIDADE);
    DefineCep(*PnlValidadorCEP_Profissional, c.CEP_PROF);
    QZ_TextEdit_EndProfissional->setText(c.ENDERECO_PROF);
    QZ_TextEdit_NumPredioProfissional->setText(c.NUMPREDIO_PROF);
    t_txtdt_ComplEndProfissional->setText(c.COMPLEMENTO_PROF);
    t_txtdt_BairroProfissional->setText(c.BAIRRO_PROF);
    DefineDDD(*MskEdt_DDD1Profissional, c.DDDFONE1_PROF);
    QZ_ValidadorDoc_Fone1Profissional->DefineTexto(Apara(c.TELEFONE1_PROF));
    DefineDDD(*CxMsk_DDD2Profissional, c.DDDFONE2_PROF);
    QZ_ValidadorDoc_Fone2Profissional->DefineTexto(Apara(c.TELEFONE2_PROF));
    t_txtdt_EmailProfissional->setText(c.EMAIL_PROF);
    MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisa_CidadeProfissional, c.CODCIDADE_PROF);
    QZ_TextEdit_NomePai->setText(c.NOMEPAI);
    QZ_TextEdit_NomeMae->setText(c.NOMEMAE);
    QZ_TextEdit_AvoPaterno->setText(c.AVOPATERNO);
    QZ_TextEdit_AvoPaterna->setText(c.AVOPATERNA);
    QZ_TextEdit_AvoMaterno->setText(c.AVOMATERNO);
    QZ_TextEdit_AvoMaterna->setText(c.AVOMATERNA);
    QZ_CheckBox_PessoaExpPolit->setChecked(c.EXPOSTO_POLITICO == QLatin1String("S"));

    // In REPRESENTANTE, CODCLIENTE is the person represented and CODCLIENTE_1 the one who
    // represents, so the name is joined through the latter. The column names are those
    // BitBtnIncluirClick fills and RepresentantesParaObjeto reads; renaming one here breaks both.
    CDSRepresentantes.DefineTextoComando(
        QStringLiteral("SELECT CLI.NOME, F.DESCRICAO, F.PROCURADOR, R.CODCLIENTE_1, R.CODFUNCAO FROM REPRESENTANTE R "
                       "JOIN CLIENTE CLI ON (R.CODCLIENTE_1 = CLI.CODCLIENTE) JOIN FUNCAO F ON (R.CODFUNCAO = "
                       "F.CODFUNCAO) WHERE R.CODCLIENTE = ") +
        QString::number(c.CODCLIENTE) + QStringLiteral(" ORDER BY CLI.NOME "));
    // The data set needs its server before it can be opened.
    if (!CDSRepresentantes.Servidor())
        DefineRemoteServerAuxiliar(nullptr);
    // Without an open query an empty data set is created, so the representative buttons still have
    // rows to work on.
    if (!DMServer() || !DMServer()->Open_Dataset(CDSRepresentantes))
        CDSRepresentantes.CriaDataSet();

    // An existing record starts at the name; a new one starts at the kind, which decides the
    // fields that follow.
    if (go_Operacao == opEdicao)
        QZ_TextEdit_Nome->setFocus();
    else
        RdGrpTipoCliente->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

// The switch always refills from the record as loaded, so a switch and back
// undoes what was typed in between.
void TFrmClientes::RdGrpTipoClienteChange()
{
    // The group can change before a record has been loaded, when there is nothing to fill from.
    if (!m_Carregado)
        return;
    const TClienteCTR& c = *m_Carregado;
    const bool fisica = RdGrpTipoCliente->Codigo() == TClienteCTR::PESSOA_FISICA;
    GrpBxPessoaFisica->setVisible(fisica);
    GrpBxPessoaJuridica->setVisible(!fisica);
    if (fisica) {
        // The document of the other kind is emptied as well as disabled. Tela_Para_Controller
        // reads both fields whatever the kind, so a number left here would be saved with the wrong
        // kind of record.
        QZ_ValidadorDoc_CNPJ->DefineTexto(QString());
        QZ_ValidadorDoc_CNPJ->setEnabled(false);
        QZ_ValidadorDoc_CPF->setEnabled(true);
        QZ_ValidadorDoc_CPF->DefineTexto(Apara(c.CPF));
        GrpBxPessoaFisica->setEnabled(true);
        GrpBxDocumentosPessoaFisica->setEnabled(true);
        // Through "C" so that the civil-state change runs whatever the state was.
        QZ_ComboSelecao_EstadoCivil->SetTexto(QStringLiteral("C"), 1);
        // Ends the reset at "S", with the spouse page closed; PreenchePessoaFisica then sets the
        // record's own state. A married record thus goes through "C", "S" and "C" again.
        QZ_ComboSelecao_EstadoCivil->SetTexto(QStringLiteral("S"), 0);
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{QZ_TextEdit_JuntaComercialNome,
                                                             QZ_TextEdit_JuntaComercialRegistro,
                                                             QZ_TextEdit_JuntaComercialNumAlteracao})
            e->clear();
        // A default TDateTime empties the date field.
        QZ_DateEdit_JuntaComercialRegistro->DefineData(TDateTime());
        QZ_DateEdit_JuntaComercialAlteracao->DefineData(TDateTime());
        // Runs after the reset of the civil state, which would otherwise overwrite the state taken
        // from the record.
        PreenchePessoaFisica();
    } else {
        QZ_ValidadorDoc_CPF->DefineTexto(QString());
        QZ_ValidadorDoc_CPF->setEnabled(false);
        QZ_ValidadorDoc_CNPJ->setEnabled(true);
        QZ_ValidadorDoc_CNPJ->DefineTexto(Apara(c.CNPJ));
        // Choosing "S" in here also closes the spouse page through the civil-state change, so a
        // company is saved without a spouse.
        LimpaPessoaFisica();
        QZ_TextEdit_JuntaComercialNome->setText(c.NOMEJUNTACOM);
        QZ_TextEdit_JuntaComercialRegistro->setText(c.NUMJUNTACOM);
        QZ_DateEdit_JuntaComercialRegistro->DefineData(c.DATAREGJUNTACOM);
        QZ_TextEdit_JuntaComercialNumAlteracao->setText(c.NUMULTALTJUNTACOM);
        QZ_DateEdit_JuntaComercialAlteracao->DefineData(c.DATAALTJUNTACOM);
        GrpBxPessoaFisica->setEnabled(false);
        GrpBxDocumentosPessoaFisica->setEnabled(false);
    }
}

// Uses m_Carregado without testing it, so a caller must make sure a record is loaded, as
// RdGrpTipoClienteChange does.
void TFrmClientes::PreenchePessoaFisica()
{
    const TClienteCTR& c = *m_Carregado;
    QZ_TextEdit_Profi->setText(c.PROFISSAO);
    QZ_DateEdit_DataNascimento->DefineData(c.DATANASCIMENTO);
    QZ_ComboSelecao_Sexo->SetTexto(c.SEXO, 1);
    if (c.CODCLIENTE_1 > 0)
        PnlPesquisaConjuge->MostraDados(QString::number(c.CODCLIENTE_1));
    else
        PnlPesquisaConjuge->MostraDados(QString());
    RdGrpRegimeBens->DefineCodigo(c.REGIMECASAMENTO);
    // Anything but "S", including an empty value, shows as "N", so the group has a choice even for
    // a record that stored none.
    RdGrpAnteriorLei6515->DefineCodigo(c.ANTERIORLEI == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    QZ_TextEdit_AnotacaoRegimeBens->setText(c.ANOTACAOREGIMEDEBENS);
    QZ_CheckBox_MesmoEndereco->setChecked(c.MESMOENDERECOCONJUGE == QLatin1String("S"));
    // Set after the same-address box on purpose or not, the change this raises decides the box
    // again: "C" ticks it from the loaded record, another state unticks it. It also selects the
    // page shown.
    QZ_ComboSelecao_EstadoCivil->SetTexto(c.ESTADOCIVIL, 0);
    MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaNaturalidade, c.CODCIDADE_1);
    MostraCache(TTabelaCacheCliente::Nacionalidade, *PnlPesquisaNacionalidade, c.CODNACAO);
    // The identity's own number column decides which form is used; the separate issuer and state
    // are passed along just when that number is filled.
    if (!Apara(c.RG_NUMERO).isEmpty())
        PnlValidadorRG->SetDados(Apara(c.RG_NUMERO), Apara(c.RG_SIGLAORGAO), Apara(c.RG_UF), false);
    else {
        // Older records kept the identity and its issuer as free text.
        PnlValidadorRG->SetDados(QString(), QString(), QString(), false);
        // The two texts are joined with no space between them, so "123" and "SSP" show as
        // "123SSP".
        PnlValidadorRG->SetDados(Apara(c.IDENTIDADE) + Apara(c.ORGAOEMISSOR_RG), QString(), QString(), true);
    }
    QZ_DateEdit_DataExpedicaoRG->DefineData(c.DATAEXPEDICAORG);
    QZ_ValidadorDoc_CNH->DefineTexto(Apara(c.CNH));
    // A record without a state selects the "XX" entry, the same one LimpaPessoaFisica uses for the
    // OAB state when clearing.
    QZ_ComboSelecao_CNH_UF->SetTexto(c.CNH_UF.isEmpty() ? QStringLiteral("XX") : c.CNH_UF, 0);
    QZ_DateEdit_DataExp_CNH->DefineData(c.CNH_EXPEDICAO);
    QZ_TextEdit_RNE->setText(c.RNE);
    QZ_TextEdit_OAB->setText(c.OAB);
    QZ_ComboSelecao_UFOAB->SetTexto(c.UF_OAB.isEmpty() ? QStringLiteral("XX") : c.UF_OAB, 0);
    QZ_TextEdit_OutroDoc->setText(c.OUTRODOCUMENTO);
}

// Empties the person's fields when the record becomes a company. The combos have no blank here:
// they fall back to "M", "S" and "XX", and the save reads those values like any others.
void TFrmClientes::LimpaPessoaFisica()
{
    QZ_TextEdit_Profi->clear();
    QZ_DateEdit_DataNascimento->DefineData(TDateTime());
    QZ_ComboSelecao_Sexo->SetTexto(QStringLiteral("M"), 1);
    QZ_ComboSelecao_EstadoCivil->SetTexto(QStringLiteral("S"), 0);
    PnlValidadorRG->SetDados(QString(), QString(), QString(), false);
    QZ_DateEdit_DataExpedicaoRG->DefineData(TDateTime());
    QZ_TextEdit_OAB->clear();
    QZ_ComboSelecao_UFOAB->SetTexto(QStringLiteral("XX"), 0);
    QZ_TextEdit_RNE->clear();
    QZ_TextEdit_OutroDoc->clear();
    // The panels get "0" here and an empty text elsewhere; CodigoPainel reads either one back as
    // 0, meaning nobody chosen.
    PnlPesquisaConjuge->MostraDados(QStringLiteral("0"));
    PnlPesquisaNaturalidade->MostraDados(QStringLiteral("0"));
}

// Runs on the clerk's choice and also on each change made by code, so the load and the kind switch
// both move the page through it. The spouse page and the same-address box are available under "C"
// alone.
void TFrmClientes::QZ_ComboSelecao_EstadoCivilChange()
{
    const int conjuge = PgCntrlCliente->indexOf(TbShtConjuge);
    if (QZ_ComboSelecao_EstadoCivil->GetSigla() != QLatin1String("C")) {
        PgCntrlCliente->setTabEnabled(conjuge, false);
        // Unticked as well as disabled, because the save reads the tick and not whether the box is
        // enabled.
        QZ_CheckBox_MesmoEndereco->setChecked(false);
        QZ_CheckBox_MesmoEndereco->setEnabled(false);
        PgCntrlCliente->setCurrentWidget(TbShtEndereco);
    } else {
        PgCntrlCliente->setTabEnabled(conjuge, true);
        QZ_CheckBox_MesmoEndereco->setEnabled(true);
        // The tick comes back from the record as loaded, not from what the clerk last set: leaving
        // "C" and returning drops a change made in between. With no record loaded it stays
        // unticked.
        QZ_CheckBox_MesmoEndereco->setChecked(m_Carregado && m_Carregado->MESMOENDERECOCONJUGE == QLatin1String("S"));
        PgCntrlCliente->setCurrentWidget(TbShtConjuge);
    }
}

// Overwrites the record with what the screen holds. Columns not assigned here keep their loaded
// values, and m_Carregado is left alone, so the kind switch can still go back to the original.
void TFrmClientes::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TClienteCTR& c = Cliente();
    if (go_Operacao == opInclusao) {
        // A new record has no key yet and carries -1. Its registration date is the server's day
        // without the time, so the workstation's clock plays no part.
        c.CODCLIENTE = -1;
        c.DATACADASTRO = TInfoConexao::DataServidor.ParteData();
    } else {
        // DATACADASTRO is not touched in an edit, which is how ExecutaMetodoAposGravar can still
        // find it empty and repair it.
        c.CODCLIENTE = CodigoSelecionado();
    }
    // A code other than the company's, including no choice at all, is stored as a natural person.
    c.TIPOCLIENTE = RdGrpTipoCliente->Codigo() == TClienteCTR::PESSOA_JURIDICA ? TClienteCTR::PESSOA_JURIDICA
                                                                              : TClienteCTR::PESSOA_FISICA;
    c.CPF = Apara(QZ_ValidadorDoc_CPF->Texto());
    c.CNPJ = Apara(QZ_ValidadorDoc_CNPJ->Texto());
    c.NOME = QZ_TextEdit_Nome->text();
    c.PROFISSAO = QZ_TextEdit_Profi->text();
    c.DATANASCIMENTO = QZ_DateEdit_DataNascimento->Data();
    c.SEXO = QZ_ComboSelecao_Sexo->GetSigla();
    c.ESTADOCIVIL = QZ_ComboSelecao_EstadoCivil->GetSigla();
    // A panel left empty or holding something that is not a number gives 0 for these keys.
    c.CODCIDADE_1 = CodigoPainel(*PnlPesquisaNaturalidade);
    c.CODNACAO = CodigoPainel(*PnlPesquisaNacionalidade);
    c.CODCIDADE = CodigoPainel(*PnlPesquisaCidadeResidencia);
    c.CODCIDADE_PROF = CodigoPainel(*PnlPesquisa_CidadeProfissional);
    c.EXPOSTO_POLITICO = QZ_CheckBox_PessoaExpPolit->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // The test is against "S", not "C": a state that is neither still stores the key in the spouse
    // panel. Its same-address flag comes out as "N", since the civil-state change has unticked the
    // box.
    if (c.ESTADOCIVIL != QLatin1String("S")) {
        c.CODCLIENTE_1 = CodigoPainel(*PnlPesquisaConjuge);
        c.MESMOENDERECOCONJUGE = QZ_CheckBox_MesmoEndereco->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    } else {
        c.CODCLIENTE_1 = 0;
        c.MESMOENDERECOCONJUGE = QStringLiteral("N");
    }
    // With nothing selected, the regime already in the record stays instead of being replaced by
    // an empty code. The next group follows the same rule.
    if (RdGrpRegimeBens->ItemIndex() >= 0)
        c.REGIMECASAMENTO = RdGrpRegimeBens->Codigo();
    if (RdGrpAnteriorLei6515->ItemIndex() >= 0)
        c.ANTERIORLEI = RdGrpAnteriorLei6515->Codigo();
    c.ANOTACAOREGIMEDEBENS = QZ_TextEdit_AnotacaoRegimeBens->text();
    c.RG_NUMERO = Apara(PnlValidadorRG->GetNumero_Doc());
    c.RG_ORGAOEMISSOR = PnlValidadorRG->GetCodigo_Orgao();
    c.RG_SIGLAORGAO = PnlValidadorRG->GetSigla_Orgao();
    c.RG_UF = PnlValidadorRG->GetUF();
    c.DATAEXPEDICAORG = QZ_DateEdit_DataExpedicaoRG->Data();
    c.OAB = QZ_TextEdit_OAB->text();
    c.UF_OAB = Apara(QZ_ComboSelecao_UFOAB->currentText());
    c.RNE = QZ_TextEdit_RNE->text();
    c.OUTRODOCUMENTO = QZ_TextEdit_OutroDoc->text();
    c.CNH = Apara(QZ_ValidadorDoc_CNH->Texto());
    c.CNH_UF = Apara(QZ_ComboSelecao_CNH_UF->currentText());
    c.CNH_EXPEDICAO = QZ_DateEdit_DataExp_CNH->Data();

    // Postal and area codes are stored without the mask's fixed characters, the form in which the
    // load hands them back to the fields.
    c.CEP = Digitos(*PnlValidadorCEP->ValidadorMaskEdit());
    c.ENDERECO = QZ_TextEdit_Endereco->text();
    c.NUMPREDIO = QZ_TextEdit_Numero->text();
    c.COMPLEMENTO = QZ_TextEdit_Comple->text();
    c.BAIRRO = QZ_TextEdit_Bairro->text();
    c.DDDTELEFONE1 = Digitos(*cxMaskEdit_DDD1);
    c.TELEFONE1 = Apara(QZ_ValidadorDoc_Telefone1->Texto());
    c.DDDTELEFONE2 = Digitos(*cxMaskEdit_DDD2);
    c.TELEFONE2 = Apara(QZ_ValidadorDoc_Telefone2->Texto());
    c.EMAIL = QZ_TextEdit_Email->text();
    c.CEP_PROF = Digitos(*PnlValidadorCEP_Profissional->ValidadorMaskEdit());
    c.ENDERECO_PROF = QZ_TextEdit_EndProfissional->text();
    c.NUMPREDIO_PROF = QZ_TextEdit_NumPredioProfissional->text();
    c.COMPLEMENTO_PROF = t_txtdt_ComplEndProfissional->text();
    c.BAIRRO_PROF = t_txtdt_BairroProfissional->text();
    c.DDDFONE1_PROF = Digitos(*MskEdt_DDD1Profissional);
    c.TELEFONE1_PROF = Apara(QZ_ValidadorDoc_Fone1Profissional->Texto());
    c.DDDFONE2_PROF = Digitos(*CxMsk_DDD2Profissional);
    c.TELEFONE2_PROF = Apara(QZ_ValidadorDoc_Fone2Profissional->Texto());
    c.EMAIL_PROF = t_txtdt_EmailProfissional->text();
    c.NOMEPAI = QZ_TextEdit_NomePai->text();
    c.NOMEMAE = QZ_TextEdit_NomeMae->text();
    c.AVOPATERNO = QZ_TextEdit_AvoPaterno->text();
    c.AVOPATERNA = QZ_TextEdit_AvoPaterna->text();
    c.AVOMATERNO = QZ_TextEdit_AvoMaterno->text();
    c.AVOMATERNA = QZ_TextEdit_AvoMaterna->text();
    // Read for both kinds. For a natural person the switch has emptied these fields, so blanks
    // replace the registry data of a former company.
    c.NOMEJUNTACOM = QZ_TextEdit_JuntaComercialNome->text();
    c.NUMJUNTACOM = QZ_TextEdit_JuntaComercialRegistro->text();
    c.NUMULTALTJUNTACOM = QZ_TextEdit_JuntaComercialNumAlteracao->text();
    c.DATAREGJUNTACOM = QZ_DateEdit_JuntaComercialRegistro->Data();
    c.DATAALTJUNTACOM = QZ_DateEdit_JuntaComercialAlteracao->Data();
    // Comes last because it copies the CODCLIENTE set at the top into the representatives and, in
    // an edit, into the deletions.
    RepresentantesParaObjeto();
}
