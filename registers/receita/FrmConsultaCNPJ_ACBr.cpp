#include "registers/receita/FrmConsultaCNPJ_ACBr.h"

#include "core/base/DataHora.h"
#include "core/base/Mascaras.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/receita/ConsultaCNPJ_ACBr.h"
#include "registers/receita/PecasConsultaReceita.h"
#include "shell/controls/TextoMascara.h"
#include "shell/janelas/FormularioModal.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/relatorios/FrmPreviewConsultaReceita.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace P = PecasConsultaReceita;

namespace {
// The page writes dates as dd/mm/yyyy; anything else is shown as it came.
QString DataDDMMYYYY(const QString& p_Texto)
{
    const QDate d = QDate::fromString(p_Texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : p_Texto.trimmed();
}
}  // namespace

QString TFrmConsultaCNPJ_ACBr::TEditCNPJ::Digitos() const { return TextoSemLiterais(*this).trimmed(); }

void TFrmConsultaCNPJ_ACBr::TEditCNPJ::DefineTexto(const QString& p_Digitos)
{
    DefineTextoSemLiterais(*this, p_Digitos);
}

TFrmConsultaCNPJ_ACBr::TFrmConsultaCNPJ_ACBr(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmConsultaCNPJ_ACBr"));
    setWindowTitle(QStringLiteral("Consulta de CNPJ"));

    auto* dados = new QWidget(this);
    EditCNPJ = new TEditCNPJ(dados);
    EditCNPJ->setObjectName(QStringLiteral("EditCNPJ"));
    EditCNPJ->DefineEditMask(QStringLiteral("00.000.000/0000-00;0; "));
    EditCNPJ->setMaxLength(18);
    EditCNPJ->QZ_Label()->setText(QStringLiteral("CNPJ:"));
    EditCNPJ->setGeometry(90, 8, 140, 22);
    dados->setMinimumHeight(36);

    ImgCaptcha = new QLabel;
    ImgCaptcha->setObjectName(QStringLiteral("ImgCaptcha"));
    ImgCaptcha->setFixedSize(180, 50);
    ImgCaptcha->setScaledContents(true);
    EditCaptcha = P::CriaEditCaptcha(this);
    LblAtualizarCaptcha = new QPushButton(QStringLiteral("Atualizar imagem"));
    LblAtualizarCaptcha->setObjectName(QStringLiteral("LblAtualizarCaptcha"));
    LblAtualizarCaptcha->setFlat(true);
    CheckRemoverEspacosDuplos = new QCheckBox(QStringLiteral("Remover espaços duplos dos dados retornados"));
    CheckRemoverEspacosDuplos->setObjectName(QStringLiteral("CheckRemoverEspacosDuplos"));
    CheckRemoverEspacosDuplos->setChecked(false);
    CheckRemoverEspacosDuplos->hide();
    ButtonBuscar = new QPushButton(QStringLiteral("Consultar"));
    ButtonBuscar->setObjectName(QStringLiteral("ButtonBuscar"));

    auto* r = new QGridLayout;
    int linha = 0;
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

    BtnCapturarDados = new QPushButton(QStringLiteral("Capturar Dados da Empresa"));
    BtnCapturarDados->setObjectName(QStringLiteral("BtnCapturarDados"));
    BtnCapturarDados->hide();
    BtnImprimirComprovante = new QPushButton(QStringLiteral("Imprimir comprovante"));
    BtnImprimirComprovante->setObjectName(QStringLiteral("BtnImprimirComprovante"));
    BtnImprimirComprovante->hide();
    LblLinkReceita = new TLinkSiteReceita;

    auto* captcha = new QGridLayout;
    captcha->addWidget(ImgCaptcha, 0, 0, 3, 1);
    captcha->addWidget(EditCaptcha, 0, 1);
    captcha->addWidget(LblAtualizarCaptcha, 1, 1);
    captcha->addWidget(CheckRemoverEspacosDuplos, 2, 1);
    captcha->addWidget(ButtonBuscar, 0, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnCapturarDados);
    botoes->addWidget(BtnImprimirComprovante);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dados);
    layout->addLayout(captcha);
    layout->addLayout(r);
    layout->addLayout(botoes);
    layout->addWidget(LblLinkReceita);

    connect(LblAtualizarCaptcha, &QPushButton::clicked, this, &TFrmConsultaCNPJ_ACBr::AtualizaCaptcha);
    connect(ButtonBuscar, &QPushButton::clicked, this, &TFrmConsultaCNPJ_ACBr::ButtonBuscarClick);
    connect(EditCaptcha, &QLineEdit::returnPressed, this, &TFrmConsultaCNPJ_ACBr::ButtonBuscarClick);
    connect(BtnCapturarDados, &QPushButton::clicked, this, &TFrmConsultaCNPJ_ACBr::BtnCapturarDadosClick);
    connect(BtnImprimirComprovante, &QPushButton::clicked, this,
            &TFrmConsultaCNPJ_ACBr::BtnImprimirComprovanteClick);
    // Enter in the captcha runs the query, not the dialog's default button.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

void TFrmConsultaCNPJ_ACBr::DefineLinkSite(const QString& p_Endereco)
{
    LblLinkReceita->Endereco = p_Endereco;
}

void TFrmConsultaCNPJ_ACBr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_Ativado) {
        m_Ativado = true;
        FormActivate();
    }
}

void TFrmConsultaCNPJ_ACBr::FormActivate()
{
    AtualizaCaptcha();
    if (!ACBrConsultaCNPJ->CNPJ.trimmed().isEmpty())
        EditCaptcha->setFocus();
    else
        EditCNPJ->setFocus();
}

void TFrmConsultaCNPJ_ACBr::AtualizaCaptcha()
{
    QByteArray imagem;
    if (!ACBrConsultaCNPJ->GetCaptcha(imagem)) {
        ExibeMensagem(0, ACBrConsultaCNPJ->Erro, MSG_ERRO);
        return;
    }
    ImgCaptcha->setPixmap(QPixmap::fromImage(QImage::fromData(imagem, "PNG")));
    EditCaptcha->clear();
    EditCaptcha->setFocus();
}

void TFrmConsultaCNPJ_ACBr::ButtonBuscarClick()
{
    ACBrConsultaCNPJ->Capturado = false;
    BtnCapturarDados->hide();
    BtnImprimirComprovante->hide();
    P::PintaSituacao(LblSituacao, false);
    if (EditCaptcha->text().trimmed().isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("É necessário digitar o código da imagem."), QString(), 0);
        EditCaptcha->setFocus();
    } else if (ACBrConsultaCNPJ->Consulta(EditCNPJ->Digitos(), EditCaptcha->text().trimmed(),
                                          CheckRemoverEspacosDuplos->isChecked())) {
        TClienteConsultaCNPJ& c = *ACBrConsultaCNPJ;
        BtnCapturarDados->show();
        BtnImprimirComprovante->show();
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
        const QString situacao = c.Situacao.trimmed().toUpper();
        if (!situacao.isEmpty() && situacao != QLatin1String("ATIVA")) {
            P::PintaSituacao(LblSituacao, true);
            CaixaMensagemSistema(QStringLiteral("ATENCÃO!\r\nObserve a situação da Empresa"), QString(), 0);
        }
    } else {
        ExibeMensagem(0, ACBrConsultaCNPJ->Erro, MSG_ERRO);
    }
    AtualizaCaptcha();
}

void TFrmConsultaCNPJ_ACBr::BtnCapturarDadosClick()
{
    ACBrConsultaCNPJ->Capturado = true;
    accept();
}

void TFrmConsultaCNPJ_ACBr::BtnImprimirComprovanteClick()
{
    try {
        std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TfrmPreviewConsultaCNPJ_ACBr")));
        DefineTag(janela.get(), 100);
        janela->setWindowFlags(Qt::Dialog);
        if (EditRazaoSocial->text().trimmed().isEmpty())
            return;
        auto* comprovante = dynamic_cast<TfrmPreviewConsultaReceita*>(janela.get());
        if (!comprovante)
            throw std::runtime_error("Formulário de comprovante inválido");
        const TClienteConsultaCNPJ& c = *ACBrConsultaCNPJ;
        const std::pair<const char*, QString> memos[] = {
            {"MmCNPJ_Numero", FormataCNPJ(c.CNPJ)},
            {"MmCNPJ_Tipo", c.EmpresaTipo},
            {"MmCNPJ_DataAbertura", c.Abertura},
            {"MmCNPJ_NomeEmpresarial", c.RazaoSocial},
            {"MmCNPJ_NomeFantasia", c.Fantasia},
            {"MmCNPJ_CNAE", c.CNAE1},
            {"MmCNPJ_NaturezaJuridica", c.NaturezaJuridica},
            {"MmCNPJ_LogradouroRua", c.Endereco},
            {"MmCNPJ_LogradouroNumero", c.Numero},
            {"MmCNPJ_LogradouroComplemento", c.Complemento},
            {"MmCNPJ_LogradouroCEP", c.CEP},
            {"MmCNPJ_LogradouroBairro", c.Bairro},
            {"MmCNPJ_LogradouroMunicipio", c.Cidade},
            {"MmCNPJ_LogradouroUF", c.UF},
            {"MmCNPJ_Email", c.EndEletronico},
            {"MmCNPJ_Telefone", c.Telefone},
            {"MmCNPJ_SituacaoCadastral", c.Situacao},
            {"MmCNPJ_DataSituacao", c.DataSituacao},
            {"MmCNPJ_DataHora", TDateTime::Agora().TextoHora() + QStringLiteral(" do dia ") +
                                    TDateTime::Hoje().TextoData()},
        };
        for (const auto& [memo, texto] : memos)
            comprovante->DefineMemo(QLatin1String(memo), texto);
        MostraModal(janela.get());
    } catch (const std::exception& e) {
        TFrmPrincipal::TrataExcecaoAplicacao(this, e);
    }
}
