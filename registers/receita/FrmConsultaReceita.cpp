/*
 * Holds what the CPF and CNPJ dialogs share: the captcha area, the buttons, the situation warning
 * and the receipt. A derived constructor makes its own inputs and result rows, then calls Monta
 * once to lay everything out. After that the first show runs FormActivate, and the buttons reach
 * the derived class through virtual methods. A search is bracketed by IniciaConsulta, which hides
 * the capture and receipt buttons, and MostraSituacao, which brings them back on success.
 */
#include "registers/receita/FrmConsultaReceita.h"

#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/receita/PecasConsultaReceita.h"
#include "shell/janelas/FormularioModal.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/relatorios/FrmPreviewConsultaReceita.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace P = PecasConsultaReceita;

TFrmConsultaReceita::TFrmConsultaReceita(const char* p_Nome, const QString& p_Titulo, const QString& p_AtualizaImagem,
                                         const char* p_NomeCapturar, const QString& p_Capturar, QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QLatin1String(p_Nome));
    setWindowTitle(p_Titulo);
    ImgCaptcha = new QLabel;
    ImgCaptcha->setObjectName(QStringLiteral("ImgCaptcha"));
    ImgCaptcha->setFixedSize(180, 50);
    // Stretches an image of whatever size to the fixed 180 by 50 label.
    ImgCaptcha->setScaledContents(true);
    EditCaptcha = P::CriaEditCaptcha(this);
    LblAtualizarCaptcha = new QPushButton(p_AtualizaImagem);
    LblAtualizarCaptcha->setObjectName(QStringLiteral("LblAtualizarCaptcha"));
    LblAtualizarCaptcha->setFlat(true);
    ButtonBuscar = new QPushButton(QStringLiteral("Consultar"));
    ButtonBuscar->setObjectName(QStringLiteral("ButtonBuscar"));
    m_Capturar = new QPushButton(p_Capturar);
    m_Capturar->setObjectName(QLatin1String(p_NomeCapturar));
    m_Capturar->hide();
    BtnImprimirComprovante = new QPushButton(QStringLiteral("Imprimir comprovante"));
    BtnImprimirComprovante->setObjectName(QStringLiteral("BtnImprimirComprovante"));
    BtnImprimirComprovante->hide();
    LblLinkReceita = new TLinkSiteReceita;

    // The virtual calls happen at the click, when the derived dialog is fully built, so they reach
    // its overrides.
    connect(LblAtualizarCaptcha, &QPushButton::clicked, this, [this] { AtualizaCaptcha(); });
    connect(ButtonBuscar, &QPushButton::clicked, this, [this] { ButtonBuscarClick(); });
    connect(BtnImprimirComprovante, &QPushButton::clicked, this, [this] { BtnImprimirComprovanteClick(); });
}

void TFrmConsultaReceita::Monta(QWidget* p_Entradas, QWidget* p_ExtraCaptcha, QLayout* p_Resultados)
{
    auto* captcha = new QGridLayout;
    captcha->addWidget(ImgCaptcha, 0, 0, 3, 1);
    captcha->addWidget(EditCaptcha, 0, 1);
    captcha->addWidget(LblAtualizarCaptcha, 1, 1);
    if (p_ExtraCaptcha)
        captcha->addWidget(p_ExtraCaptcha, 2, 1);
    captcha->addWidget(ButtonBuscar, 0, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_Capturar);
    botoes->addWidget(BtnImprimirComprovante);
    // Adding the parts to this layout makes the dialog the parent of widgets created without one,
    // such as the search and capture buttons. The findChildren loop below has to come after that,
    // or it would miss them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(p_Entradas);
    layout->addLayout(captcha);
    layout->addLayout(p_Resultados);
    layout->addLayout(botoes);
    layout->addWidget(LblLinkReceita);
    // Enter in an edit belongs to the edit, never to a default button.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

void TFrmConsultaReceita::DefineLinkSite(const QString& p_Endereco) { LblLinkReceita->Endereco = p_Endereco; }

void TFrmConsultaReceita::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events can repeat while the dialog lives; the flag keeps a later one from fetching
    // another image and moving the focus.
    if (!m_Ativado) {
        m_Ativado = true;
        FormActivate();
    }
}

void TFrmConsultaReceita::IniciaConsulta(bool& p_Capturado)
{
    // A reference to the client's own flag, so clearing it here changes what the caller will read.
    p_Capturado = false;
    m_Capturar->hide();
    BtnImprimirComprovante->hide();
    P::PintaSituacao(LblSituacao, false);
}

void TFrmConsultaReceita::MostraSituacao(const QString& p_Situacao, const QString& p_Esperada, const QString& p_Aviso)
{
    m_Capturar->show();
    BtnImprimirComprovante->show();
    // Trimmed and upper-cased before comparing, so "Ativa " matches "ATIVA" and gives no warning,
    // while "Baixada" paints the label and opens the box. An empty situation gives no warning,
    // though the buttons are still shown.
    const QString situacao = p_Situacao.trimmed().toUpper();
    if (!situacao.isEmpty() && situacao != p_Esperada) {
        P::PintaSituacao(LblSituacao, true);
        CaixaMensagemSistema(p_Aviso, QString(), 0);
    }
}

bool TFrmConsultaReceita::MostraCaptcha(bool p_Obteve, const QByteArray& p_Imagem, const QString& p_Erro)
{
    // On failure the old image and the typed code stay as they were, and the focus does not move.
    if (!p_Obteve) {
        ExibeMensagem(0, p_Erro, MSG_ERRO);
        return false;
    }
    ImgCaptcha->setPixmap(QPixmap::fromImage(QImage::fromData(p_Imagem)));
    // The typed code belonged to the previous image, so it goes when the new one is shown.
    EditCaptcha->clear();
    EditCaptcha->setFocus();
    return true;
}

void TFrmConsultaReceita::ImprimeComprovante(const QString& p_Classe, const QString& p_Nome,
                                             const std::vector<std::pair<QString, QString>>& p_Memos)
{
    // Errors are handled here because this runs from a button's slot, and Qt does not support
    // exceptions passing through its event loop. The unique_ptr frees the window on every way out,
    // including the early return for a blank name.
    try {
        std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(p_Classe));
        DefineTag(janela.get(), 100);
        janela->setWindowFlags(Qt::Dialog);
        if (p_Nome.trimmed().isEmpty())
            return;
        auto* comprovante = dynamic_cast<TfrmPreviewConsultaReceita*>(janela.get());
        // A class of another type takes the same path as a failed creation: the catch below
        // reports it.
        if (!comprovante)
            throw std::runtime_error("Formulário de comprovante inválido: " + p_Classe.toStdString());
        for (const auto& [memo, texto] : p_Memos)
            comprovante->DefineMemo(memo, texto);
        // The memos are filled before this call, so the receipt is complete when it appears.
        MostraModal(janela.get());
    } catch (const std::exception& e) {
        TFrmPrincipal::TrataExcecaoAplicacao(this, e);
    }
}
