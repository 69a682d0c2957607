#include "acts/selo/FrmMostraSelo.h"

#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/selo/QRCodeSelo.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/TextoMascara.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

TFrmMostraSelo::TFrmMostraSelo(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmMostraSelo"));
    setWindowTitle(QStringLiteral("Selo"));
    setFixedSize(392, 204);

    imgQRCode = new QLabel(this);
    imgQRCode->setObjectName(QStringLiteral("imgQRCode"));
    imgQRCode->setGeometry(296, 12, 80, 80);
    imgQRCode->setAlignment(Qt::AlignCenter);

    LblAtoGeradoSucesso = new QLabel(QStringLiteral("Ato gerado com sucesso!"), this);
    LblAtoGeradoSucesso->setObjectName(QStringLiteral("LblAtoGeradoSucesso"));
    LblAtoGeradoSucesso->setGeometry(16, 8, 260, 20);
    LblAtoGeradoSucesso->hide();

    QZ_MaskEdit_Selo = new TQZ_MaskEdit(this);
    QZ_MaskEdit_Selo->setObjectName(QStringLiteral("QZ_MaskEdit_Selo"));
    QZ_MaskEdit_Selo->DefineEditMask(QStringLiteral(">LLL99999\\-999\\-lll;0; "));
    QZ_MaskEdit_Selo->setGeometry(16, 48, 260, 24);
    QZ_MaskEdit_Selo->QZ_Label()->setText(QStringLiteral("Selo"));

    QZ_ComboSelecao_TamanhoQRCode = new TQZ_ComboSelecao(this);
    QZ_ComboSelecao_TamanhoQRCode->setObjectName(QStringLiteral("QZ_ComboSelecao_TamanhoQRCode"));
    QZ_ComboSelecao_TamanhoQRCode->setGeometry(16, 96, 120, 24);
    QZ_ComboSelecao_TamanhoQRCode->QZ_Label()->setText(QStringLiteral(" Tamanho do QRCode"));
    QZ_ComboSelecao_TamanhoQRCode->DefineValues({QStringLiteral("1 | 1"), QStringLiteral("1.5 | 1.5"), QStringLiteral("2 | 2")});
    QZ_ComboSelecao_TamanhoQRCode->setCurrentIndex(1);

    auto botao = [this](const char* p_Nome, const QString& p_Texto, int p_X) {
        auto* b = new QPushButton(p_Texto, this);
        b->setObjectName(QString::fromLatin1(p_Nome));
        b->setGeometry(p_X, 140, 88, 28);
        return b;
    };
    btnCopiarSelo = botao("btnCopiarSelo", QStringLiteral("Copiar Selo"), 16);
    btnGerarQRCode = botao("btnGerarQRCode", QStringLiteral("Gerar QRCode"), 110);
    btnCopiarQRCode = botao("btnCopiarQRCode", QStringLiteral("Copiar QRCode"), 204);
    BtnOk = botao("BtnOk", QStringLiteral("OK"), 298);

    LblEnderecoConsulta = new QLabel(QStringLiteral("Endereço de consulta do selo não configurado"), this);
    LblEnderecoConsulta->setObjectName(QStringLiteral("LblEnderecoConsulta"));
    LblEnderecoConsulta->setGeometry(16, 178, 360, 18);
    LblEnderecoConsulta->setStyleSheet(QStringLiteral("color: #C00000;"));
    LblEnderecoConsulta->hide();

    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCopiarSelo, &QPushButton::clicked, this, &TFrmMostraSelo::CopiarSelo);
    connect(btnGerarQRCode, &QPushButton::clicked, this, &TFrmMostraSelo::GerarQRCode);
    connect(btnCopiarQRCode, &QPushButton::clicked, this, &TFrmMostraSelo::CopiarQRCode);
    connect(QZ_ComboSelecao_TamanhoQRCode, &QComboBox::currentIndexChanged, this, &TFrmMostraSelo::GerarQRCode);
    connect(QZ_MaskEdit_Selo, &QLineEdit::textChanged, this, &TFrmMostraSelo::LimpaImagem);
    LimpaImagem();
}

void TFrmMostraSelo::Registra()
{
    RegistraClasseFormulario<TFrmMostraSelo>(QStringLiteral("TFrmMostraSelo"));
}

void TFrmMostraSelo::MostraSeloGerado(const QString& p_NumeroSelo)
{
    gv_DigitarSelo = false;
    LblAtoGeradoSucesso->show();
    QZ_MaskEdit_Selo->setReadOnly(true);
    DefineTextoSemLiterais(*QZ_MaskEdit_Selo, p_NumeroSelo);
    btnGerarQRCode->hide();
}

void TFrmMostraSelo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    LblEnderecoConsulta->setVisible(TCartorio::EnderecoConsultaSelo.trimmed().isEmpty());
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    if (gv_DigitarSelo) {
        btnCopiarSelo->setEnabled(false);
        QZ_MaskEdit_Selo->setFocus();
    } else {
        GerarQRCode();
    }
    BtnOk->setFocus();
}

void TFrmMostraSelo::LimpaImagem()
{
    QImage branca(imgQRCode->size(), QImage::Format_RGB32);
    branca.fill(Qt::white);
    imgQRCode->setPixmap(QPixmap::fromImage(branca));
}

void TFrmMostraSelo::GerarQRCode()
{
    const QString texto = TextoSemLiterais(*QZ_MaskEdit_Selo).trimmed();
    if (texto.size() < 11) {
        LimpaImagem();
        ExibeMensagem(0, QStringLiteral("Número do selo incompleto."), MSG_INFORMACAO);
        return;
    }
    const QString selo = FormataNumeroSelo(texto);
    // A typed number must be a seal already used; the seal just taken is.
    if (gv_DigitarSelo && !TAtos_movimentoCTR::ValidaNumeroSelo(selo))
        return;
    const double fator = (QZ_ComboSelecao_TamanhoQRCode->currentIndex() + 2) * 0.5;
    gv_ImgQRCode = GeraImagemQRCode(TCartorio::EnderecoConsultaSelo + selo, fator);

    QImage quadro(imgQRCode->size(), QImage::Format_RGB32);
    quadro.fill(Qt::white);
    if (!texto.isEmpty()) {
        QPainter p(&quadro);
        const int x = int(std::ceil((quadro.width() - gv_ImgQRCode.width()) / 2.0));
        const int y = int(std::ceil((quadro.height() - gv_ImgQRCode.height()) / 2.0));
        p.drawImage(x, y, gv_ImgQRCode);
    }
    imgQRCode->setPixmap(QPixmap::fromImage(quadro));
}

void TFrmMostraSelo::CopiarSelo()
{
    QZ_MaskEdit_Selo->selectAll();
    QGuiApplication::clipboard()->setText(QZ_MaskEdit_Selo->text());
}

void TFrmMostraSelo::CopiarQRCode()
{
    QGuiApplication::clipboard()->setImage(gv_ImgQRCode);
}
