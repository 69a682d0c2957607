#include "registers/receita/FrmConsultaCPF_ACBr.h"

#include "core/base/Mascaras.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/receita/ConsultaCPF_ACBr.h"
#include "registers/receita/PecasConsultaReceita.h"
#include "shell/janelas/FormularioModal.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/relatorios/FrmPreviewConsultaReceita.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace P = PecasConsultaReceita;

TFrmConsultaCPF_ACBr::TFrmConsultaCPF_ACBr(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmConsultaCPF_ACBr"));
    setWindowTitle(QStringLiteral("Consulta CPF (Receita Fazenda)"));

    auto* dados = new QWidget(this);
    QZ_ValidadorDocCPF = new TQZ_ValidadorDoc(dados);
    QZ_ValidadorDocCPF->setObjectName(QStringLiteral("QZ_ValidadorDocCPF"));
    QZ_ValidadorDocCPF->DefineDOC_Mode(moCPF);
    QZ_ValidadorDocCPF->DefineEditMask(QStringLiteral("999\\.999\\.999\\-99;0; "));
    QZ_ValidadorDocCPF->QZ_Label()->setText(QStringLiteral(" CPF"));
    QZ_ValidadorDocCPF->setGeometry(130, 8, 120, 22);
    QZ_DateEdit_Nascimento = new TQZ_DateEdit(dados);
    QZ_DateEdit_Nascimento->setObjectName(QStringLiteral("QZ_DateEdit_Nascimento"));
    QZ_DateEdit_Nascimento->QZ_Label()->setText(QStringLiteral(" Data de Nascimento"));
    QZ_DateEdit_Nascimento->setGeometry(130, 34, 90, 22);
    dados->setMinimumHeight(62);

    ImgCaptcha = new QLabel;
    ImgCaptcha->setObjectName(QStringLiteral("ImgCaptcha"));
    ImgCaptcha->setFixedSize(180, 50);
    ImgCaptcha->setScaledContents(true);
    auto* lblCaptcha = new QLabel(QStringLiteral("Digite o código da imagem"));
    EditCaptcha = P::CriaEditCaptcha(this);
    LblAtualizarCaptcha = new QPushButton(QStringLiteral("Atualizar Imagem"));
    LblAtualizarCaptcha->setObjectName(QStringLiteral("LblAtualizarCaptcha"));
    LblAtualizarCaptcha->setFlat(true);
    ButtonBuscar = new QPushButton(QStringLiteral("Consultar"));
    ButtonBuscar->setObjectName(QStringLiteral("ButtonBuscar"));

    auto* resultados = new QGridLayout;
    EditNome = P::CriaResultado(resultados, 0, QStringLiteral("EditNome"), QStringLiteral(" Nome"));
    EditSituacao =
        P::CriaResultado(resultados, 1, QStringLiteral("EditSituacao"), QStringLiteral(" Situação"), &LblSituacao);
    EditCodCtrlControle = P::CriaResultado(resultados, 2, QStringLiteral("EditCodCtrlControle"),
                                           QStringLiteral(" Código de controle do comprovante"));

    BtnCapturarNome = new QPushButton(QStringLiteral("Capturar Nome da Pessoa Física"));
    BtnCapturarNome->setObjectName(QStringLiteral("BtnCapturarNome"));
    BtnCapturarNome->hide();
    BtnImprimirComprovante = new QPushButton(QStringLiteral("Imprimir comprovante"));
    BtnImprimirComprovante->setObjectName(QStringLiteral("BtnImprimirComprovante"));
    BtnImprimirComprovante->hide();
    LblLinkReceita = new TLinkSiteReceita;

    auto* captcha = new QGridLayout;
    captcha->addWidget(ImgCaptcha, 0, 0, 3, 1);
    captcha->addWidget(lblCaptcha, 0, 1);
    captcha->addWidget(EditCaptcha, 1, 1);
    captcha->addWidget(LblAtualizarCaptcha, 2, 1);
    captcha->addWidget(ButtonBuscar, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnCapturarNome);
    botoes->addWidget(BtnImprimirComprovante);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dados);
    layout->addLayout(captcha);
    layout->addLayout(resultados);
    layout->addLayout(botoes);
    layout->addWidget(LblLinkReceita);

    connect(LblAtualizarCaptcha, &QPushButton::clicked, this, &TFrmConsultaCPF_ACBr::AtualizaCaptcha);
    connect(ButtonBuscar, &QPushButton::clicked, this, &TFrmConsultaCPF_ACBr::ButtonBuscarClick);
    connect(BtnCapturarNome, &QPushButton::clicked, this, &TFrmConsultaCPF_ACBr::BtnCapturarNomeClick);
    connect(BtnImprimirComprovante, &QPushButton::clicked, this,
            &TFrmConsultaCPF_ACBr::BtnImprimirComprovanteClick);
}

void TFrmConsultaCPF_ACBr::DefineLinkSite(const QString& p_Endereco)
{
    LblLinkReceita->Endereco = p_Endereco;
}

void TFrmConsultaCPF_ACBr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_Ativado) {
        m_Ativado = true;
        FormActivate();
    }
}

void TFrmConsultaCPF_ACBr::FormActivate()
{
    AtualizaCaptcha();
    const bool temCPF = !ACBrConsultaCPF->CPF.trimmed().isEmpty();
    if (temCPF && !QZ_DateEdit_Nascimento->Data().Vazia())
        EditCaptcha->setFocus();
    else if (temCPF)
        QZ_DateEdit_Nascimento->setFocus();
    else
        QZ_ValidadorDocCPF->setFocus();
}

void TFrmConsultaCPF_ACBr::AtualizaCaptcha()
{
    QByteArray imagem;
    if (!ACBrConsultaCPF->GetCaptcha(imagem)) {
        ExibeMensagem(0, ACBrConsultaCPF->Erro, MSG_ERRO);
        return;
    }
    // The image passes through a file beside the program, as other tools of the office expect.
    const QString arquivo = QDir(PastaPrograma()).filePath(QStringLiteral("captch.png"));
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(imagem);
        f.close();
    }
    // Read past the pixmap cache, which would keep the older image of the same name.
    ImgCaptcha->setPixmap(QPixmap::fromImage(QImage(arquivo)));
    EditCaptcha->clear();
    EditCaptcha->setFocus();
}

void TFrmConsultaCPF_ACBr::ButtonBuscarClick()
{
    ACBrConsultaCPF->Capturado = false;
    BtnCapturarNome->hide();
    BtnImprimirComprovante->hide();
    P::PintaSituacao(LblSituacao, false);
    if (QZ_ValidadorDocCPF->Texto().trimmed().isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("É necessário informar o CPF."), QString(), 0);
        QZ_ValidadorDocCPF->setFocus();
        return;
    }
    if (QZ_DateEdit_Nascimento->Data().Vazia()) {
        CaixaMensagemSistema(QStringLiteral("É necessário informar a data de nascimento."), QString(), 0);
        QZ_DateEdit_Nascimento->setFocus();
        return;
    }
    if (EditCaptcha->text().trimmed().isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("É necessário digitar o código da imagem."), QString(), 0);
        EditCaptcha->setFocus();
    } else if (ACBrConsultaCPF->Consulta(QZ_ValidadorDocCPF->Texto().trimmed(), QZ_DateEdit_Nascimento->Texto(),
                                         EditCaptcha->text().trimmed())) {
        BtnCapturarNome->show();
        BtnImprimirComprovante->show();
        EditNome->setText(ACBrConsultaCPF->Nome);
        EditSituacao->setText(ACBrConsultaCPF->Situacao);
        EditCodCtrlControle->setText(ACBrConsultaCPF->CodCtrlControle);
        const QString situacao = ACBrConsultaCPF->Situacao.trimmed().toUpper();
        if (!situacao.isEmpty() && situacao != QLatin1String("REGULAR")) {
            P::PintaSituacao(LblSituacao, true);
            CaixaMensagemSistema(QStringLiteral("ATENCÃO!\r\nObserve a Situação da Pessoa Física"), QString(), 0);
        }
    } else {
        ExibeMensagem(0, ACBrConsultaCPF->Erro, MSG_ERRO);
    }
    // Each image serves one attempt.
    AtualizaCaptcha();
}

void TFrmConsultaCPF_ACBr::BtnCapturarNomeClick()
{
    ACBrConsultaCPF->Capturado = true;
    accept();
}

void TFrmConsultaCPF_ACBr::BtnImprimirComprovanteClick()
{
    try {
        std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TfrmPreviewConsultaCPF_ACBr")));
        DefineTag(janela.get(), 100);
        janela->setWindowFlags(Qt::Dialog);
        if (EditNome->text().trimmed().isEmpty())
            return;
        auto* comprovante = dynamic_cast<TfrmPreviewConsultaReceita*>(janela.get());
        if (!comprovante)
            throw std::runtime_error("Formulário de comprovante inválido");
        comprovante->DefineMemo(QStringLiteral("MmCPF_Numero"), FormataCPF(ACBrConsultaCPF->CPF));
        comprovante->DefineMemo(QStringLiteral("MmCPF_Nome"), ACBrConsultaCPF->Nome);
        comprovante->DefineMemo(QStringLiteral("MmCPF_Nascimento"), ACBrConsultaCPF->DataNascimento);
        comprovante->DefineMemo(QStringLiteral("MmCPF_Controle"), ACBrConsultaCPF->CodCtrlControle);
        comprovante->DefineMemo(QStringLiteral("MmCPF_SituacaoCadastral"), ACBrConsultaCPF->Situacao);
        comprovante->DefineMemo(QStringLiteral("MmCPF_DigitoVerificador"), ACBrConsultaCPF->DigitoVerificador);
        comprovante->DefineMemo(QStringLiteral("MmCPF_DataHora"), ACBrConsultaCPF->EmissaoComprovante);
        MostraModal(janela.get());
    } catch (const std::exception& e) {
        TFrmPrincipal::TrataExcecaoAplicacao(this, e);
    }
}
