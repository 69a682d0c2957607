// The person register's buttons and field exits: tax-office queries,
// postal-code look-up, the spouse's address, the professional address, the
// copy of another person, the fingerprints, the photo and the page route.
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "registers/clientes/FrmClientes.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "registers/clientes/JanelasCliente.h"
#include "registers/pessoas/ClienteCTR.h"
#include "registers/pessoas/RedacaoQualificacao.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"
#include "users/control/LeitorBiometrico.h"

#include <QDate>
#include <QRegularExpression>
#include <QDir>
#include <QEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>

namespace {

// The proper-name casing of the document routines, when installed.
QString NomeProprio(const QString& p_Texto)
{
    // Without the routines installed the call throws a logic_error, and the text is then used as
    // it came. Other kinds of exception go on to the caller.
    try {
        return RedacaoQualificacao().NomeProprio(p_Texto);
    } catch (const std::logic_error&) {
        return p_Texto;
    }
}

// Looks up a city key by trimmed, upper-case name and state. With no data client it gives 0, which
// the callers here treat as not found, leaving the city panel as it is.
int CodigoCidade(const QString& p_Cidade, const QString& p_UF)
{
    TDMClient* cliente = DMClient();
    return cliente ? cliente->RetornaCodigoCidade(Apara(p_Cidade).toUpper(), Apara(p_UF).toUpper()) : 0;
}

}  // namespace

// Sends the typed CPF and birth date to the query through one structure, which also brings the
// answer back. The fields are written only when Capturar is set, so a cancelled or failed query
// leaves the form unchanged.
void TFrmClientes::BtnConsultaCPFClick()
{
    TConsultaCPFCliente consulta;
    consulta.CPF = Apara(QZ_ValidadorDoc_CPF->Texto());
    consulta.DataNascimento = QZ_DateEdit_DataNascimento->Data().Vazia() ? QString()
                                                                        : QZ_DateEdit_DataNascimento->Data().TextoData();
    try {
        ConsultaCPFCliente(consulta);
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("ATENÇÃO! Erro inesperado:\r\n") + QString::fromUtf8(e.what()), MSG_ERRO);
        return;
    }
    if (!consulta.Capturar) {
        QZ_ValidadorDoc_CPF->setFocus();
        return;
    }
    QZ_ValidadorDoc_CPF->DefineTexto(Apara(consulta.CPF));
    QZ_TextEdit_Nome->setText(consulta.Nome);
    // A text that is no date counts as the server's date and changes nothing.
    const TDateTime nascimento =
        TDateTime::DeData(QDate::fromString(Apara(consulta.DataNascimento), QStringLiteral("dd/MM/yyyy")));
    // A birth date equal to the server's date is skipped as well, so the date already in the field
    // stays.
    if (!nascimento.Vazia() && nascimento.ParteData() != TInfoConexao::DataServidor.ParteData())
        QZ_DateEdit_DataNascimento->DefineData(nascimento);
    QZ_TextEdit_Profi->setFocus();
}

void TFrmClientes::BtnConsultaCNPJClick()
{
    TConsultaCNPJCliente consulta;
    consulta.CNPJ = Apara(QZ_ValidadorDoc_CNPJ->Texto());
    try {
        ConsultaCNPJCliente(consulta);
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("ATENÇÃO! Erro inesperado:\r\n") + QString::fromUtf8(e.what()), MSG_ERRO);
        return;
    }
    if (!consulta.Capturar)
        return;
    // A CNPJ that is already typed is kept; only an empty field takes the one the query brought
    // back.
    if (Apara(QZ_ValidadorDoc_CNPJ->Texto()).isEmpty())
        QZ_ValidadorDoc_CNPJ->DefineTexto(Apara(consulta.CNPJ));
    QZ_TextEdit_Nome->setText(consulta.RazaoSocial);
    QZ_TextEdit_Endereco->setText(NomeProprio(Apara(consulta.Logradouro)));
    QZ_TextEdit_Numero->setText(consulta.Numero);
    QZ_TextEdit_Comple->setText(consulta.Complemento);
    QZ_TextEdit_Bairro->setText(NomeProprio(Apara(consulta.Bairro)));
    // Leaves only the digits, so "79000-000" goes in as "79000000" and the mask supplies its own
    // separators.
    DefineTextoSemLiterais(*PnlValidadorCEP->ValidadorMaskEdit(), Apara(consulta.CEP).remove(QRegularExpression(QStringLiteral("[^0-9]"))));
    const int cidade = CodigoCidade(consulta.Cidade, consulta.UF);
    if (cidade > 0)
        MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaCidadeResidencia, cidade);
}

void TFrmClientes::ButtonCEPClick()
{
    // The panel's search has to run first, because LocalizouCEP reports on its outcome.
    PnlValidadorCEP->ButtonCEPClick();
    if (!PnlValidadorCEP->LocalizouCEP())
        return;
    QZ_TextEdit_Endereco->setText(NomeProprio(Apara(PnlValidadorCEP->CEP_Rua())));
    QZ_TextEdit_Bairro->setText(NomeProprio(Apara(PnlValidadorCEP->CEP_Bairro())));
    const int cidade = CodigoCidade(PnlValidadorCEP->CEP_Municipio(), PnlValidadorCEP->CEP_UF());
    if (cidade > 0)
        MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaCidadeResidencia, cidade);
    // Street, district and city came from the postal code; the building number did not, so typing
    // continues there.
    QZ_TextEdit_Numero->setFocus();
}

// Copies the spouse's address into this person's fields, but only while editing, with a spouse
// code other than empty or "0", and when the box has just been ticked. Clearing the box does not
// restore the former address.
void TFrmClientes::QZ_CheckBox_MesmoEnderecoClick()
{
    const QString conjuge = Apara(PnlPesquisaConjuge->PesquisaComboEdit->text());
    if (!Editando() || conjuge.isEmpty() || conjuge == QLatin1String("0") || !QZ_CheckBox_MesmoEndereco->isChecked())
        return;
    // Only these six columns are requested. A field read from c further down must also be added to
    // this list.
    const auto c = TClienteCTR::CarregaObjeto(conjuge, QString(),
                                              QStringLiteral("ENDERECO, NUMPREDIO, COMPLEMENTO, BAIRRO, CEP, CODCIDADE"));
    QZ_TextEdit_Endereco->setText(c->ENDERECO);
    QZ_TextEdit_Numero->setText(c->NUMPREDIO);
    QZ_TextEdit_Comple->setText(c->COMPLEMENTO);
    QZ_TextEdit_Bairro->setText(c->BAIRRO);
    DefineTextoSemLiterais(*PnlValidadorCEP->ValidadorMaskEdit(), c->CEP);
    MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaCidadeResidencia, c->CODCIDADE);
}

void TFrmClientes::BtnCopiarEnderecoClick()
{
    // The question depends on the professional street alone. When that is empty, the other
    // professional fields are overwritten without asking; any answer but yes leaves them all as
    // they are.
    if (!Apara(QZ_TextEdit_EndProfissional->text()).isEmpty() &&
        ExibeMensagem(0,
                      QStringLiteral("O endereço profissional já está preeenchido.\r\nSubstituir pelo endereço principal?"),
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    QZ_TextEdit_EndProfissional->setText(QZ_TextEdit_Endereco->text());
    QZ_TextEdit_NumPredioProfissional->setText(QZ_TextEdit_Numero->text());
    t_txtdt_ComplEndProfissional->setText(QZ_TextEdit_Comple->text());
    t_txtdt_BairroProfissional->setText(QZ_TextEdit_Bairro->text());
    // The text is carried over without its mask characters, so the target's mask adds its own
    // instead of receiving them as input.
    DefineTextoSemLiterais(*PnlValidadorCEP_Profissional->ValidadorMaskEdit(),
                           TextoSemLiterais(*PnlValidadorCEP->ValidadorMaskEdit()));
    DefineTextoSemLiterais(*MskEdt_DDD1Profissional, TextoSemLiterais(*cxMaskEdit_DDD1));
    QZ_ValidadorDoc_Fone1Profissional->DefineTexto(QZ_ValidadorDoc_Telefone1->Texto());
    DefineTextoSemLiterais(*CxMsk_DDD2Profissional, TextoSemLiterais(*cxMaskEdit_DDD2));
    QZ_ValidadorDoc_Fone2Profissional->DefineTexto(QZ_ValidadorDoc_Telefone2->Texto());
    bool ok = false;
    // An empty or non-numeric city code is passed on as 0.
    const int cidade = Apara(PnlPesquisaCidadeResidencia->PesquisaComboEdit->text()).toInt(&ok);
    MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisa_CidadeProfissional, ok ? cidade : 0);
    t_txtdt_EmailProfissional->setText(QZ_TextEdit_Email->text());
}

void TFrmClientes::CopiarPessoasClienteClick()
{
    TCopiarPessoas& p = *CopiarPessoasCliente;
    // The name already typed becomes the starting point of the search window.
    p.NOME_A_PESQUISAR = QZ_TextEdit_Nome->text();
    p.BtBtnCopiarPessoasClick();
    if (!p.Result())
        return;
    QZ_TextEdit_Nome->setText(p.NOME());
    const QString documento = Apara(p.CPF());
    // The copied document alone decides the kind of person: 14 characters are a CNPJ, and any
    // other length, even an empty text, is taken as a natural person. The personal fields are
    // therefore filled only in the else branch, while address and contacts are copied for both.
    if (documento.size() == 14) {
        RdGrpTipoCliente->DefineCodigo(TClienteCTR::PESSOA_JURIDICA);
        QZ_ValidadorDoc_CNPJ->DefineTexto(documento);
    } else {
        RdGrpTipoCliente->DefineCodigo(TClienteCTR::PESSOA_FISICA);
        QZ_TextEdit_Profi->setText(p.PROFISSAO());
        QZ_DateEdit_DataNascimento->DefineData(p.DATANASC());
        QZ_ComboSelecao_Sexo->SetTexto(p.SEXO(), 1);
        QZ_ComboSelecao_EstadoCivil->SetTexto(p.ESTADOCIVIL(), 0);
        QZ_ValidadorDoc_CPF->DefineTexto(documento);
        QZ_ValidadorDoc_CNH->DefineTexto(p.CNH());
        // A licence without a state is shown as "XX", not as an empty choice.
        QZ_ComboSelecao_CNH_UF->SetTexto(p.CNH_UF().isEmpty() ? QStringLiteral("XX") : p.CNH_UF(), 0);
        QZ_DateEdit_DataExp_CNH->DefineData(p.CNH_DATAEXP());
        QZ_TextEdit_NomePai->setText(p.NOMEPAI());
        QZ_TextEdit_NomeMae->setText(p.NOMEMAE());
        // A person without a nationality code keeps the one the form already shows.
        if (p.CODNACAO() > 0)
            MostraCache(TTabelaCacheCliente::Nacionalidade, *PnlPesquisaNacionalidade, p.CODNACAO());
        MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaNaturalidade, p.CIDADENASC());
        PnlValidadorRG->SetDados(p.RG(), p.RG_SIGLAORGAO(), p.RG_UF(), p.RG_SIGLAORGAO().isEmpty());
        // An empty issue date does not erase the one on screen, unlike the birth and licence dates
        // above, which are copied even when empty.
        if (!p.RG_DATA_EXPEDICAO().Vazia())
            QZ_DateEdit_DataExpedicaoRG->DefineData(p.RG_DATA_EXPEDICAO());
    }
    QZ_TextEdit_Endereco->setText(p.ENDERECO());
    QZ_TextEdit_Numero->setText(p.NUMEROPREDIO());
    QZ_TextEdit_Bairro->setText(p.BAIRRO());
    QZ_TextEdit_Comple->setText(p.COMPLEMENTO());
    QZ_TextEdit_Email->setText(p.EMAIL());
    DefineTextoSemLiterais(*cxMaskEdit_DDD1, p.DDD1());
    QZ_ValidadorDoc_Telefone1->DefineTexto(QZ_ValidadorDoc_Telefone1->AjustaCelular(p.TELEFONE1()));
    QZ_ValidadorDoc_Telefone2->DefineTexto(QZ_ValidadorDoc_Telefone2->AjustaCelular(p.TELEFONE2()));
    DefineTextoSemLiterais(*cxMaskEdit_DDD2, p.DDD2());
    DefineTextoSemLiterais(*PnlValidadorCEP->ValidadorMaskEdit(), p.CEP());
    MostraCache(TTabelaCacheCliente::Cidade, *PnlPesquisaCidadeResidencia, p.CIDADERESID());
    if (documento.size() == 14)
        QZ_ValidadorDoc_CNPJ->setFocus();
    else
        QZ_ValidadorDoc_CPF->setFocus();
}

void TFrmClientes::BtBtnCadastrarBiometriaClick()
{
    QString digital, dedos;
    // When the capture does not succeed, the object and the finger marks stay as they were.
    if (!CadastraDigital(digital, dedos))
        return;
    // The print and its finger list go only into the object the form holds; nothing is written to
    // the database here.
    Cliente().FIR_DIGITAL = digital;
    Cliente().FINGER_ID = dedos;
    // The old marks are hidden before the new ones are shown, otherwise fingers of the previous
    // capture could stay marked.
    OcultaDedosCadastrados(*this);
    MostraDedosCadastrados(*this, digital, dedos);
}

void TFrmClientes::BtnFotoClick()
{
    DesabilitaControleBotao(BtnFoto, true);
    // The destructor enables the button again on every way out, including the early returns and an
    // exception, so a new return needs no extra call.
    struct THabilita {
        TFrmClientes* f;
        ~THabilita() { f->HabilitaControleBotao(f->BtnFoto, true, true); }
    } habilita{this};
    const int codigo = CodigoSelecionado();
    if (codigo <= 0) {
        ExibeMensagem(0, QStringLiteral("Nenhum Cliente selecionado para foto."), MSG_INFORMACAO);
        return;
    }
    // The files open through this workstation's mapping of the file-server folder.
    QString local;
    try {
        local = TInfoConexao::PastaSistemaLocal();
    } catch (const std::exception&) {
    }
    // The server folder is used only to name the place in the message when there is no local
    // mapping. The folder text is joined without a separator, so it must already end in one.
    const QString pasta = (local.isEmpty() ? TInfoConexao::PastaSistema : local) + QStringLiteral("FOTO_CLIENTE");
    // An empty mapping is refused before the disk is touched, since the photo below is opened
    // through the local path only.
    if (local.isEmpty() || !QDir(pasta).exists()) {
        ExibeMensagem(0, QStringLiteral("Pasta de fotos do cliente não localizada no servidor:\r\n") + pasta,
                      MSG_INFORMACAO);
        return;
    }
    try {
        // The file is named after the client's key: client 57 has FOTO_CLIENTE/57.jpg.
        AbreFotoCliente(local + QStringLiteral("FOTO_CLIENTE/") + QString::number(codigo) + QStringLiteral(".jpg"));
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("ATENÇÃO! Erro inesperado:\r\n") + QString::fromUtf8(e.what()), MSG_ERRO);
    }
}

// The page is switched first: a field on a hidden page cannot take the focus at once, and changing
// pages may itself move the focus.
void TFrmClientes::Vai(QWidget* p_Pagina, QWidget* p_Campo)
{
    PgCntrlCliente->setCurrentWidget(p_Pagina);
    p_Campo->setFocus();
}

// Chains the fields across the tab pages: it is told which field was left and by which key, and
// picks the next or previous one. Leaving by mouse, or outside editing, changes nothing, and
// fields not named here keep the normal tab order. If both flags are set, forward wins.
void TFrmClientes::SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab)
{
    if (!Editando() || (!p_EnterTab && !p_ShiftTab))
        return;
    // The spouse page is open only for some clients. When it is disabled the chain leaps over it
    // in both directions, between QZ_TextEdit_RNE and the address.
    const bool conjugeAtivo = PgCntrlCliente->isTabEnabled(PgCntrlCliente->indexOf(TbShtConjuge));
    // The search panels are compound widgets, and the focus sits in their inner edit, so that edit
    // is what must be compared and focused.
    QWidget* conjuge = PnlPesquisaConjuge->PesquisaComboEdit;
    QWidget* representante = PnlPesquisaRepresentante->PesquisaComboEdit;
    if (p_EnterTab) {
        if (p_Campo == QZ_TextEdit_RNE) {
            if (conjugeAtivo)
                Vai(TbShtConjuge, conjuge);
            else
                Vai(TbShtEndereco, QZ_TextEdit_Endereco);
        } else if (p_Campo == QZ_TextEdit_AnotacaoRegimeBens) {
            Vai(TbShtEndereco, QZ_TextEdit_Endereco);
        } else if (p_Campo == QZ_TextEdit_Endereco) {
            QZ_TextEdit_Numero->setFocus();
        } else if (p_Campo == QZ_TextEdit_Email) {
            Vai(TbShtEnderecoProfissional, QZ_TextEdit_EndProfissional);
        } else if (p_Campo == QZ_TextEdit_EndProfissional) {
            QZ_TextEdit_NumPredioProfissional->setFocus();
        } else if (p_Campo == t_txtdt_EmailProfissional) {
            Vai(TbShtFiliacao, QZ_TextEdit_NomePai);
        } else if (p_Campo == QZ_TextEdit_NomePai) {
            QZ_TextEdit_AvoPaterno->setFocus();
        } else if (p_Campo == QZ_TextEdit_AvoMaterna) {
            Vai(TbShtRepresentante, representante);
        } else if (p_Campo == representante) {
            QZComboDinamico_FuncaoRepres->setFocus();
        }
        return;
    }
    // The way back is written out separately because it is not a plain mirror: entering the
    // address page from a later page lands on its e-mail field, not on the street.
    if (p_Campo == QZ_TextEdit_RNE) {
        QZ_DateEdit_DataExpedicaoRG->setFocus();
    } else if (p_Campo == conjuge) {
        QZ_TextEdit_RNE->setFocus();
    } else if (p_Campo == QZ_TextEdit_AnotacaoRegimeBens) {
        RdGrpRegimeBens->setFocus();
    } else if (p_Campo == QZ_TextEdit_Endereco) {
        // Going back from the street enters the spouse page at its last field, so the user meets
        // that page from the end.
        if (conjugeAtivo)
            Vai(TbShtConjuge, QZ_TextEdit_AnotacaoRegimeBens);
        else
            QZ_TextEdit_RNE->setFocus();
    } else if (p_Campo == QZ_TextEdit_Email) {
        PnlPesquisaCidadeResidencia->PesquisaComboEdit->setFocus();
    } else if (p_Campo == QZ_TextEdit_EndProfissional || p_Campo == QZ_TextEdit_NomePai) {
        Vai(TbShtEndereco, QZ_TextEdit_Email);
    } else if (p_Campo == t_txtdt_EmailProfissional) {
        PnlPesquisa_CidadeProfissional->PesquisaComboEdit->setFocus();
    } else if (p_Campo == QZ_TextEdit_AvoMaterna) {
        QZ_TextEdit_AvoPaterna->setFocus();
    } else if (p_Campo == representante) {
        Vai(TbShtFiliacao, QZ_TextEdit_AvoMaterna);
    }
}

bool TFrmClientes::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        if (o == QZ_ValidadorDoc_CPF || o == QZ_ValidadorDoc_CNPJ) {
            // The field's own check first, so its verdict is known here.
            o->event(e);
            ValidaDocumentoSaida(static_cast<TQZ_ValidadorDoc*>(o));
            // The field has already received the event above. Returning true stops Qt from
            // delivering it a second time, and it also means that these two fields never reach
            // SaidaCampo or the base filter.
            return true;
        }
        // Objects that are not widgets give a null pointer here and are skipped. The event still
        // goes on to the base filter below.
        if (auto* w = qobject_cast<QWidget*>(o))
            SaidaCampo(w, SaiuComEnterTab(true), SaiuComShiftTab(true));
    } else if (e->type() == QEvent::MouseButtonPress) {
        // A click in an empty area code starts typing at its first digit.
        if (o == cxMaskEdit_DDD1 || o == cxMaskEdit_DDD2 || o == MskEdt_DDD1Profissional || o == CxMsk_DDD2Profissional) {
            // This cast relies on the four fields compared above being QLineEdit descendants; a
            // field of another kind must not be added to that test.
            auto* edit = static_cast<QLineEdit*>(o);
            if (Apara(TextoSemLiterais(*edit)).isEmpty()) {
                o->event(e);
                // The click itself puts the cursor where the mouse was, so it is handled first and
                // the cursor moved afterwards. The true result keeps the press from being
                // processed again, which would undo the move.
                edit->setCursorPosition(0);
                return true;
            }
        }
    }
    return TFrmCadastro::eventFilter(o, e);
}
