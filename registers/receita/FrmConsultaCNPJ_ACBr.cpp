/*
 * Runs the CNPJ query dialog: showing it fetches a captcha image, the search button or Enter sends
 * the digits and the typed code through the client, and a successful answer is copied from the
 * client into the edits. The client holds the state, while the edits are a view of it, so the
 * properties and the receipt read the client. The base dialog supplies the captcha area, the
 * buttons and the situation warning, and calls back into the overrides here. A new image is
 * requested after each attempt.
 */
#include "registers/receita/FrmConsultaCNPJ_ACBr.h"

#include "core/base/DataHora.h"
#include "core/base/Mascaras.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/receita/ConsultaCNPJ_ACBr.h"
#include "registers/receita/FrmConsultaCPF_ACBr.h"
#include "registers/receita/PecasConsultaReceita.h"
#include "shell/controls/TextoMascara.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace P = PecasConsultaReceita;

namespace {
// The page writes dates as dd/mm/yyyy; anything else is shown as it came.
QString DataDDMMYYYY(const QString& p_Texto)
{
    // Text that fits the pattern but names no real day, such as "31/02/2010", gives an invalid
    // date and so comes back trimmed and otherwise unchanged; blank text comes back empty.
    const QDate d = QDate::fromString(p_Texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : p_Texto.trimmed();
}
}  // namespace

// Gives the number without the mask's points, slash and dash, as the client expects it:
// "12.345.678/0001-95" becomes "12345678000195". Trimming removes the mask's blanks at either end.
QString TFrmConsultaCNPJ_ACBr::TEditCNPJ::Digitos() const { return TextoSemLiterais(*this).trimmed(); }

void TFrmConsultaCNPJ_ACBr::TEditCNPJ::DefineTexto(const QString& p_Digitos)
{
    DefineTextoSemLiterais(*this, p_Digitos);
}

TFrmConsultaCNPJ_ACBr::TFrmConsultaCNPJ_ACBr(QWidget* p_Pai)
    : TFrmConsultaReceita("FrmConsultaCNPJ_ACBr", QStringLiteral("Consulta de CNPJ"), QStringLiteral("Atualizar imagem"),
                          "BtnCapturarDados", QStringLiteral("Capturar Dados da Empresa"), p_Pai)
{
    // The base constructor has already made this button, hidden and with the name and caption
    // passed above; this is a second pointer to it, not a second button.
    BtnCapturarDados = m_Capturar;
    auto* entradas = new QWidget(this);
    EditCNPJ = new TEditCNPJ(entradas);
    EditCNPJ->setObjectName(QStringLiteral("EditCNPJ"));
    EditCNPJ->DefineEditMask(QStringLiteral("00.000.000/0000-00;0; "));
    // The length counts the literals too: 14 digits, two points, a slash and a dash make 18.
    EditCNPJ->setMaxLength(18);
    EditCNPJ->QZ_Label()->setText(QStringLiteral("CNPJ:"));
    EditCNPJ->setFixedWidth(140);
    auto* grade = new QGridLayout(entradas);
    grade->addWidget(EditCNPJ, 0, 0, Qt::AlignLeft);
    grade->setColumnStretch(1, 1);

    CheckRemoverEspacosDuplos = new QCheckBox(QStringLiteral("Remover espaços duplos dos dados retornados"));
    CheckRemoverEspacosDuplos->setObjectName(QStringLiteral("CheckRemoverEspacosDuplos"));
    CheckRemoverEspacosDuplos->setChecked(false);
    // Hidden and unchecked, so the user cannot change it and Consulta receives false unless other
    // code ticks the box.
    CheckRemoverEspacosDuplos->hide();

    auto* r = new QGridLayout;
    int linha = 0;
    // Each call takes the next grid row, so the order of the calls below is the order on screen.
    // The 13 calls use rows 0 to 12 and leave linha at 13 for the secondary CNAE list. The
    // situation row alone hands its label back, because the base repaints LblSituacao on every
    // query.
    const auto resultado = [&](const char* p_Nome, const char* p_Legenda, QLabel** p_Rotulo = nullptr) {
        return P::CriaResultado(r, linha++, QLatin1String(p_Nome), QString::fromUtf8(p_Legenda), p_Rotulo);
    };
    EditTipo = resultado("EditTipo", " Tipo de Empresa");
    EditRazaoSocial = resultado("EditRazaoSocial", " Razão Social");
    EditAbertura = resultado("EditAbertura", " Abertura");
    EditFantasia = resultado("EditFantasia", " Fantasia");
    EditEndereco = resultado("EditEndereco", " Endereço");
    EditNumero = resultado("EditNumero", " Número");
    EditComplemento = resultado("EditComplemento", " Complemento");
    EditBairro = resultado("EditBairro", " Bairro");
    EditSituacao = resultado("EditSituacao", " Situação", &LblSituacao);
    EditCidade = resultado("EditCidade", " Cidade");
    EditUF = resultado("EditUF", " UF");
    EditCEP = resultado("EditCEP", " CEP");
    EditCNAE1 = resultado("EditCNAE1", " CNAE Principal");
    auto* lblSecundarios = new QLabel(QStringLiteral(" CNAE Secundário(s)"));
    P::PintaSituacao(lblSecundarios, false);
    ListCNAE2 = new QListWidget;
    ListCNAE2->setObjectName(QStringLiteral("ListCNAE2"));
    ListCNAE2->setMaximumHeight(70);
    r->addWidget(lblSecundarios, linha, 0, Qt::AlignTop);
    r->addWidget(ListCNAE2, linha, 1, 1, 3);
    Monta(entradas, CheckRemoverEspacosDuplos, r);

    // Enter in the captcha edit starts the query. Monta has already turned off autoDefault on the
    // buttons, so the same key press does not click one of them as well.
    connect(EditCaptcha, &QLineEdit::returnPressed, this, &TFrmConsultaCNPJ_ACBr::ButtonBuscarClick);
    connect(BtnCapturarDados, &QPushButton::clicked, this, &TFrmConsultaCNPJ_ACBr::BtnCapturarDadosClick);
}

// Defined here because the header only forward-declares the client, and the unique_ptr needs its
// complete type to delete it.
TFrmConsultaCNPJ_ACBr::~TFrmConsultaCNPJ_ACBr() = default;

TClienteConsultaCNPJ& TFrmConsultaCNPJ_ACBr::Cliente()
{
    // Made on first use, so a dialog that was given the component's client never builds a second
    // one. From then on the raw pointer serves both cases, while m_ClienteProprio keeps the
    // private client alive as long as the dialog. The address and the site link are set here
    // because no component has done it.
    if (!ACBrConsultaCNPJ) {
        m_ClienteProprio = std::make_unique<TClienteConsultaCNPJ>();
        ACBrConsultaCNPJ = m_ClienteProprio.get();
        ACBrConsultaCNPJ->URL = TInfoConexao::LinkConsultaCNPJ;
        DefineLinkSite(TInfoConexao::LinkConsultaCNPJ);
    }
    return *ACBrConsultaCNPJ;
}

// Gives the client's number, not the edit's: digits typed by the user reach it when Consulta runs.
QString TFrmConsultaCNPJ_ACBr::CNPJ() { return Cliente().CNPJ; }

void TFrmConsultaCNPJ_ACBr::DefineCNPJ(const QString& p_CNPJ)
{
    // Written to both places: FormActivate looks at the client to choose the focus, and the search
    // reads the edit.
    Cliente().CNPJ = p_CNPJ;
    EditCNPJ->DefineTexto(p_CNPJ);
}

bool TFrmConsultaCNPJ_ACBr::Capturar() { return Cliente().Capturado; }
void TFrmConsultaCNPJ_ACBr::DefineCapturar(bool p_Capturar) { Cliente().Capturado = p_Capturar; }
QString TFrmConsultaCNPJ_ACBr::RazaoSocial() { return Cliente().RazaoSocial; }
QString TFrmConsultaCNPJ_ACBr::Logradouro() { return Cliente().Endereco; }
QString TFrmConsultaCNPJ_ACBr::Numero() { return Cliente().Numero; }
QString TFrmConsultaCNPJ_ACBr::Complemento() { return Cliente().Complemento; }
QString TFrmConsultaCNPJ_ACBr::Bairro() { return Cliente().Bairro; }
QString TFrmConsultaCNPJ_ACBr::CEP() { return Cliente().CEP; }
QString TFrmConsultaCNPJ_ACBr::Cidade() { return Cliente().Cidade; }
QString TFrmConsultaCNPJ_ACBr::UF() { return Cliente().UF; }

void TFrmConsultaCNPJ_ACBr::FormActivate()
{
    // Fetched before the focus is chosen, because MostraCaptcha moves the focus to the captcha
    // edit when an image arrives and would undo the choice for an empty CNPJ.
    AtualizaCaptcha();
    if (!Cliente().CNPJ.trimmed().isEmpty())
        EditCaptcha->setFocus();
    else
        EditCNPJ->setFocus();
}

void TFrmConsultaCNPJ_ACBr::AtualizaCaptcha()
{
    QByteArray imagem;
    const bool obteve = Cliente().GetCaptcha(imagem);
    MostraCaptcha(obteve, imagem, Cliente().Erro);
}

void TFrmConsultaCNPJ_ACBr::ButtonBuscarClick()
{
    // Passes the client's flag by reference, so it is cleared and the capture and receipt buttons
    // are hidden even when the blank code below stops the query.
    IniciaConsulta(Cliente().Capturado);
    if (EditCaptcha->text().trimmed().isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("É necessário digitar o código da imagem."), QString(), 0);
        EditCaptcha->setFocus();
    } else if (Cliente().Consulta(EditCNPJ->Digitos(), EditCaptcha->text().trimmed(),
                                          CheckRemoverEspacosDuplos->isChecked())) {
        const TClienteConsultaCNPJ& c = Cliente();
        EditTipo->setText(c.EmpresaTipo);
        EditRazaoSocial->setText(c.RazaoSocial);
        EditAbertura->setText(DataDDMMYYYY(c.Abertura));
        EditFantasia->setText(c.Fantasia);
        EditEndereco->setText(c.Endereco);
        EditNumero->setText(c.Numero);
        EditComplemento->setText(c.Complemento);
        EditBairro->setText(c.Bairro);
        EditSituacao->setText(c.Situacao);
        EditCidade->setText(c.Cidade);
        EditUF->setText(c.UF);
        EditCEP->setText(c.CEP);
        EditCNAE1->setText(c.CNAE1);
        ListCNAE2->clear();
        ListCNAE2->addItems(c.CNAE2);
        // Comes after the edits are filled, so the company's data is already in place when the
        // warning box opens. It also shows the capture and receipt buttons, which therefore stay
        // hidden after a failed query.
        MostraSituacao(c.Situacao, QStringLiteral("ATIVA"), QStringLiteral("ATENCÃO!\r\nObserve a situação da Empresa"));
    } else {
        ExibeMensagem(0, Cliente().Erro, MSG_ERRO);
    }
    // Reached after a success, a failure and a blank code alike, so the next attempt starts from a
    // new image.
    AtualizaCaptcha();
}

void TFrmConsultaCNPJ_ACBr::BtnCapturarDadosClick()
{
    // Set before the dialog closes, since the caller tests this flag to tell a capture from a
    // plain close.
    Cliente().Capturado = true;
    accept();
}

void TFrmConsultaCNPJ_ACBr::BtnImprimirComprovanteClick()
{
    // The company name in the edit decides whether anything is printed; the memo values come from
    // the client, so the opening date goes out as the page wrote it, without DataDDMMYYYY. The
    // first text of each pair has to match a memo name of the preview form. The last memo carries
    // the moment of printing, unlike the CPF receipt, which uses the EmissaoComprovante of the
    // answer.
    const TClienteConsultaCNPJ& c = Cliente();
    ImprimeComprovante(QStringLiteral("TfrmPreviewConsultaCNPJ_ACBr"), EditRazaoSocial->text(),
                       {{QStringLiteral("MmCNPJ_Numero"), FormataCNPJ(c.CNPJ)},
                        {QStringLiteral("MmCNPJ_Tipo"), c.EmpresaTipo},
                        {QStringLiteral("MmCNPJ_DataAbertura"), c.Abertura},
                        {QStringLiteral("MmCNPJ_NomeEmpresarial"), c.RazaoSocial},
                        {QStringLiteral("MmCNPJ_NomeFantasia"), c.Fantasia},
                        {QStringLiteral("MmCNPJ_CNAE"), c.CNAE1},
                        {QStringLiteral("MmCNPJ_NaturezaJuridica"), c.NaturezaJuridica},
                        {QStringLiteral("MmCNPJ_LogradouroRua"), c.Endereco},
                        {QStringLiteral("MmCNPJ_LogradouroNumero"), c.Numero},
                        {QStringLiteral("MmCNPJ_LogradouroComplemento"), c.Complemento},
                        {QStringLiteral("MmCNPJ_LogradouroCEP"), c.CEP},
                        {QStringLiteral("MmCNPJ_LogradouroBairro"), c.Bairro},
                        {QStringLiteral("MmCNPJ_LogradouroMunicipio"), c.Cidade},
                        {QStringLiteral("MmCNPJ_LogradouroUF"), c.UF},
                        {QStringLiteral("MmCNPJ_Email"), c.EndEletronico},
                        {QStringLiteral("MmCNPJ_Telefone"), c.Telefone},
                        {QStringLiteral("MmCNPJ_SituacaoCadastral"), c.Situacao},
                        {QStringLiteral("MmCNPJ_DataSituacao"), c.DataSituacao},
                        {QStringLiteral("MmCNPJ_DataHora"),
                         TDateTime::Agora().TextoHora() + QStringLiteral(" do dia ") + TDateTime::Hoje().TextoData()}});
}

// Has to run before either dialog is asked for by its class name. A dialog made that way is given
// no client, so Cliente() builds one on first use.
void RegistraConsultasReceita()
{
    RegistraClasseFormulario<TFrmConsultaCPF_ACBr>(QStringLiteral("TFrmConsultaCPF_ACBr"));
    RegistraClasseFormulario<TFrmConsultaCNPJ_ACBr>(QStringLiteral("TFrmConsultaCNPJ_ACBr"));
}
