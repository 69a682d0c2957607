/*
 * Runs the CPF query dialog: it checks that the CPF, the birth date and the captcha code are
 * filled in, sends them through the client and shows the answer. The client is the shared state
 * between the search, the properties and the receipt, and it may belong to the component or to the
 * dialog. The base dialog drives the sequence, calling FormActivate on the first show and the
 * other overrides from its buttons.
 */
#include "registers/receita/FrmConsultaCPF_ACBr.h"

#include "core/base/Mascaras.h"
#include "core/system/Mensagem.h"
#include "core/state/InfoConexao.h"
#include "core/system/PastaPrograma.h"
#include "registers/receita/ConsultaCPF_ACBr.h"
#include "registers/receita/PecasConsultaReceita.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace P = PecasConsultaReceita;

TFrmConsultaCPF_ACBr::TFrmConsultaCPF_ACBr(QWidget* p_Pai)
    : TFrmConsultaReceita("FrmConsultaCPF_ACBr", QStringLiteral("Consulta CPF (Receita Fazenda)"),
                          QStringLiteral("Atualizar Imagem"), "BtnCapturarNome",
                          QStringLiteral("Capturar Nome da Pessoa Física"), p_Pai)
{
    BtnCapturarNome = m_Capturar;
    auto* entradas = new QWidget(this);
    QZ_ValidadorDocCPF = new TQZ_ValidadorDoc(entradas);
    QZ_ValidadorDocCPF->setObjectName(QStringLiteral("QZ_ValidadorDocCPF"));
    QZ_ValidadorDocCPF->DefineDOC_Mode(moCPF);
    // In the mask itself a single backslash precedes each point and dash, marking them as
    // literals; the 0 after the first semicolon leaves them out of the stored text.
    QZ_ValidadorDocCPF->DefineEditMask(QStringLiteral("999\\.999\\.999\\-99;0; "));
    QZ_ValidadorDocCPF->QZ_Label()->setText(QStringLiteral(" CPF"));
    QZ_DateEdit_Nascimento = new TQZ_DateEdit(entradas);
    QZ_DateEdit_Nascimento->setObjectName(QStringLiteral("QZ_DateEdit_Nascimento"));
    QZ_DateEdit_Nascimento->QZ_Label()->setText(QStringLiteral(" Data de Nascimento"));
    QZ_DateEdit_Nascimento->setFixedWidth(90);
    QZ_ValidadorDocCPF->setFixedWidth(120);
    // Each field with its caption in one row of the grid.
    auto* grade = new QGridLayout(entradas);
    grade->addWidget(QZ_ValidadorDocCPF, 0, 0, Qt::AlignLeft);
    grade->addWidget(QZ_DateEdit_Nascimento, 1, 0, Qt::AlignLeft);
    grade->setColumnStretch(1, 1);

    auto* digite = new QLabel(QStringLiteral("Digite o código da imagem"));
    auto* resultados = new QGridLayout;
    EditNome = P::CriaResultado(resultados, 0, QStringLiteral("EditNome"), QStringLiteral(" Nome"));
    // The label's address is passed so that the base's LblSituacao is filled; IniciaConsulta and
    // MostraSituacao paint that label.
    EditSituacao =
        P::CriaResultado(resultados, 1, QStringLiteral("EditSituacao"), QStringLiteral(" Situação"), &LblSituacao);
    EditCodCtrlControle = P::CriaResultado(resultados, 2, QStringLiteral("EditCodCtrlControle"),
                                           QStringLiteral(" Código de controle do comprovante"));
    // Called once the input and result widgets exist, since it places them all in the dialog's
    // layout; the caption goes under the refresh button.
    Monta(entradas, digite, resultados);
    connect(BtnCapturarNome, &QPushButton::clicked, this, &TFrmConsultaCPF_ACBr::BtnCapturarNomeClick);
}

// Placed where TClienteConsultaCPF is a complete type, which the unique_ptr needs to delete it.
TFrmConsultaCPF_ACBr::~TFrmConsultaCPF_ACBr() = default;

TClienteConsultaCPF& TFrmConsultaCPF_ACBr::Cliente()
{
    // A dialog without the component's client gets one here on first use, together with the
    // address and site link the component would have set. Setting ACBrConsultaCPF later would
    // switch the dialog to that client without carrying over the inputs already stored.
    if (!ACBrConsultaCPF) {
        m_ClienteProprio = std::make_unique<TClienteConsultaCPF>();
        ACBrConsultaCPF = m_ClienteProprio.get();
        ACBrConsultaCPF->URL = TInfoConexao::LinkConsultaCPF;
        DefineLinkSite(TInfoConexao::LinkConsultaCPF);
    }
    return *ACBrConsultaCPF;
}

QString TFrmConsultaCPF_ACBr::CPF() { return Cliente().CPF; }

void TFrmConsultaCPF_ACBr::DefineCPF(const QString& p_CPF)
{
    Cliente().CPF = p_CPF;
    QZ_ValidadorDocCPF->DefineTexto(p_CPF);
}

QString TFrmConsultaCPF_ACBr::DataNascimento() { return Cliente().DataNascimento; }

void TFrmConsultaCPF_ACBr::DefineDataNascimento(const QString& p_Data)
{
    // The client keeps the text for the property and the receipt, and the edit shows it for the
    // search; both have to be set.
    Cliente().DataNascimento = p_Data;
    QZ_DateEdit_Nascimento->setText(p_Data);
}

bool TFrmConsultaCPF_ACBr::Capturar() { return Cliente().Capturado; }
void TFrmConsultaCPF_ACBr::DefineCapturar(bool p_Capturar) { Cliente().Capturado = p_Capturar; }
QString TFrmConsultaCPF_ACBr::Nome() { return Cliente().Nome; }

void TFrmConsultaCPF_ACBr::FormActivate()
{
    AtualizaCaptcha();
    // Runs after the image is fetched, because showing it takes the focus. The cursor goes to the
    // first input still missing: with a CPF but no birth date, to the date; with both, to the
    // captcha code.
    const bool temCPF = !Cliente().CPF.trimmed().isEmpty();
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
    const bool obteve = Cliente().GetCaptcha(imagem);
    if (obteve) {
        // The image also goes to a file beside the program, where other tools of the office look for it.
        QFile arquivo(QDir(PastaPrograma()).filePath(QStringLiteral("captch.png")));
        // Overwrites the previous image. If the file cannot be opened, the copy is skipped and the
        // dialog still shows the image; otherwise the file is closed on leaving this block, before
        // MostraCaptcha runs.
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(imagem);
    }
    MostraCaptcha(obteve, imagem, Cliente().Erro);
}

void TFrmConsultaCPF_ACBr::ButtonBuscarClick()
{
    // Takes back the previous capture and hides its buttons before any check, so a query stopped
    // by a missing input offers nothing to capture or print.
    IniciaConsulta(Cliente().Capturado);
    // A missing CPF or birth date returns early and keeps the current image and typed code, as
    // nothing was sent. A blank code does not return: it goes on to the refresh at the end and
    // gets a new image.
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
    } else if (Cliente().Consulta(QZ_ValidadorDocCPF->Texto().trimmed(), QZ_DateEdit_Nascimento->Texto(),
                                         EditCaptcha->text().trimmed())) {
        EditNome->setText(Cliente().Nome);
        EditSituacao->setText(Cliente().Situacao);
        EditCodCtrlControle->setText(Cliente().CodCtrlControle);
        // "REGULAR" is compared without regard to case or outer blanks; another non-empty
        // situation brings up the warning, after the edits above are filled.
        MostraSituacao(Cliente().Situacao, QStringLiteral("REGULAR"),
                       QStringLiteral("ATENCÃO!\r\nObserve a Situação da Pessoa Física"));
    } else {
        ExibeMensagem(0, Cliente().Erro, MSG_ERRO);
    }
    // Each image serves one attempt.
    AtualizaCaptcha();
}

void TFrmConsultaCPF_ACBr::BtnCapturarNomeClick()
{
    // Marks the results for the caller before the modal dialog ends; the name itself is read from
    // the client afterwards.
    Cliente().Capturado = true;
    accept();
}

void TFrmConsultaCPF_ACBr::BtnImprimirComprovanteClick()
{
    // Nothing is printed when the name edit is blank. The date and time printed are those the page
    // gave in its answer, not the computer's clock.
    const TClienteConsultaCPF& c = Cliente();
    ImprimeComprovante(QStringLiteral("TfrmPreviewConsultaCPF_ACBr"), EditNome->text(),
                       {{QStringLiteral("MmCPF_Numero"), FormataCPF(c.CPF)},
                        {QStringLiteral("MmCPF_Nome"), c.Nome},
                        {QStringLiteral("MmCPF_Nascimento"), c.DataNascimento},
                        {QStringLiteral("MmCPF_Controle"), c.CodCtrlControle},
                        {QStringLiteral("MmCPF_SituacaoCadastral"), c.Situacao},
                        {QStringLiteral("MmCPF_DigitoVerificador"), c.DigitoVerificador},
                        {QStringLiteral("MmCPF_DataHora"), c.EmissaoComprovante}});
}
