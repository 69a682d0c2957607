/*
 * Builds the dialog that shows a seal number beside its QR code and copies either to the
 * clipboard. gv_DigitarSelo picks the mode: a typed number must pass ValidaNumeroSelo before its
 * code is drawn, while a number given to MostraSeloGerado is drawn without that check as soon as
 * the dialog appears. That call has to come before the dialog is shown, because showEvent reads
 * the flag. GerarQRCode draws for the button, the size list and showEvent, and leaves its result
 * in gv_ImgQRCode, where CopiarQRCode takes it.
 */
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
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TFrmMostraSelo::TFrmMostraSelo(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmMostraSelo"));
    setWindowTitle(QStringLiteral("Selo"));

    imgQRCode = new QLabel(this);
    imgQRCode->setObjectName(QStringLiteral("imgQRCode"));
    imgQRCode->setFixedSize(80, 80);
    imgQRCode->setAlignment(Qt::AlignCenter);

    LblAtoGeradoSucesso = new QLabel(QStringLiteral("Ato gerado com sucesso!"), this);
    LblAtoGeradoSucesso->setObjectName(QStringLiteral("LblAtoGeradoSucesso"));
    LblAtoGeradoSucesso->hide();

    QZ_MaskEdit_Selo = new TQZ_MaskEdit(this);
    QZ_MaskEdit_Selo->setObjectName(QStringLiteral("QZ_MaskEdit_Selo"));
    QZ_MaskEdit_Selo->DefineEditMask(QStringLiteral(">LLL99999\\-999\\-lll;0; "));
    QZ_MaskEdit_Selo->setMinimumWidth(QZ_MaskEdit_Selo->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);
    QZ_MaskEdit_Selo->QZ_Label()->setText(QStringLiteral("Selo"));

    QZ_ComboSelecao_TamanhoQRCode = new TQZ_ComboSelecao(this);
    QZ_ComboSelecao_TamanhoQRCode->setObjectName(QStringLiteral("QZ_ComboSelecao_TamanhoQRCode"));
    QZ_ComboSelecao_TamanhoQRCode->QZ_Label()->setText(QStringLiteral(" Tamanho do QRCode"));
    QZ_ComboSelecao_TamanhoQRCode->DefineValues({QStringLiteral("1 | 1"), QStringLiteral("1.5 | 1.5"), QStringLiteral("2 | 2")});
    // Index 1 is factor 1.5. It is set before the signals are connected further down; otherwise
    // the change would run GerarQRCode on an empty field and show its message while the dialog is
    // still being built.
    QZ_ComboSelecao_TamanhoQRCode->setCurrentIndex(1);
    QZ_ComboSelecao_TamanhoQRCode->setMinimumWidth(
        QZ_ComboSelecao_TamanhoQRCode->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 40);

    auto botao = [this](const char* p_Nome, const QString& p_Texto) {
        auto* b = new QPushButton(p_Texto, this);
        b->setObjectName(QString::fromLatin1(p_Nome));
        return b;
    };
    btnCopiarSelo = botao("btnCopiarSelo", QStringLiteral("Copiar Selo"));
    btnGerarQRCode = botao("btnGerarQRCode", QStringLiteral("Gerar QRCode"));
    btnCopiarQRCode = botao("btnCopiarQRCode", QStringLiteral("Copiar QRCode"));
    BtnOk = botao("BtnOk", QStringLiteral("OK"));

    LblEnderecoConsulta = new QLabel(QStringLiteral("Endereço de consulta do selo não configurado"), this);
    LblEnderecoConsulta->setObjectName(QStringLiteral("LblEnderecoConsulta"));
    LblEnderecoConsulta->setStyleSheet(QStringLiteral("color: #C00000;"));
    LblEnderecoConsulta->hide();

    // The captions sit in the first column, beside their fields; the code's
    // picture on the right.
    auto* grade = new QGridLayout;
    grade->addWidget(LblAtoGeradoSucesso, 0, 0, 1, 3);
    grade->addWidget(QZ_MaskEdit_Selo, 1, 1, 1, 2);
    grade->addWidget(QZ_ComboSelecao_TamanhoQRCode, 2, 1);
    grade->addWidget(imgQRCode, 0, 3, 3, 1, Qt::AlignTop);
    // The captions are not placed in the grid, so column 0 needs a minimum width of its own to
    // leave room for them; the longer caption plus 16 pixels sets it.
    grade->setColumnMinimumWidth(
        0, QZ_ComboSelecao_TamanhoQRCode->QZ_Label()->fontMetrics().horizontalAdvance(
               QZ_ComboSelecao_TamanhoQRCode->QZ_Label()->text()) + 16);
    grade->setColumnStretch(2, 1);
    grade->setHorizontalSpacing(8);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnCopiarSelo, btnGerarQRCode, btnCopiarQRCode, BtnOk})
        botoes->addWidget(b);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(grade);
    coluna->addLayout(botoes);
    coluna->addWidget(LblEnderecoConsulta);
    coluna->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCopiarSelo, &QPushButton::clicked, this, &TFrmMostraSelo::CopiarSelo);
    connect(btnGerarQRCode, &QPushButton::clicked, this, &TFrmMostraSelo::GerarQRCode);
    connect(btnCopiarQRCode, &QPushButton::clicked, this, &TFrmMostraSelo::CopiarQRCode);
    connect(QZ_ComboSelecao_TamanhoQRCode, &QComboBox::currentIndexChanged, this, &TFrmMostraSelo::GerarQRCode);
    // Editing the number blanks the picture, so that an old code is not seen beside a new number.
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
    // The stock keeps the number with its hyphens; a seal with no suffix
    // shows no empty last group (and copies no trailing "-").
    const QString numero = QString(p_NumeroSelo).remove(QLatin1Char('-')).trimmed();
    // The mask is set before the text that goes into it. ABC12345-678 has 11 characters without
    // its hyphen and gets the short mask; with a three-letter suffix there are 14 and the
    // constructor's mask stays.
    if (numero.size() <= 11)
        QZ_MaskEdit_Selo->DefineEditMask(QStringLiteral(">LLL99999\\-999;0; "));
    DefineTextoSemLiterais(*QZ_MaskEdit_Selo, numero);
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
    // A number has at least 8 + 3 characters without hyphens. The size list also leads here, so
    // choosing a size with nothing typed shows this message.
    if (texto.size() < 11) {
        LimpaImagem();
        ExibeMensagem(0, QStringLiteral("Número do selo incompleto."), MSG_INFORMACAO);
        return;
    }
    const QString selo = FormataNumeroSelo(texto);
    // A typed number must be a seal already used; the seal just taken is.
    if (gv_DigitarSelo && !TAtos_movimentoCTR::ValidaNumeroSelo(selo))
        return;
    // The factor comes from the entry's position, not its text: 0, 1 and 2 give 1.0, 1.5 and 2.0.
    // A changed list must keep these steps of 0.5.
    const double fator = (QZ_ComboSelecao_TamanhoQRCode->currentIndex() + 2) * 0.5;
    // Address and number are joined with nothing between them, so the configured address must
    // already end with whatever precedes the number.
    gv_ImgQRCode = GeraImagemQRCode(TCartorio::EnderecoConsultaSelo + selo, fator);

    QImage quadro(imgQRCode->size(), QImage::Format_RGB32);
    quadro.fill(Qt::white);
    if (!texto.isEmpty()) {
        QPainter p(&quadro);
        // A code 50 pixels wide starts at 15 in the 80-pixel frame. One of 82 pixels starts at -1
        // and is cut at the edges of the frame, but gv_ImgQRCode still holds it whole.
        const int x = int(std::ceil((quadro.width() - gv_ImgQRCode.width()) / 2.0));
        const int y = int(std::ceil((quadro.height() - gv_ImgQRCode.height()) / 2.0));
        p.drawImage(x, y, gv_ImgQRCode);
    }
    imgQRCode->setPixmap(QPixmap::fromImage(quadro));
}

void TFrmMostraSelo::CopiarSelo()
{
    QZ_MaskEdit_Selo->selectAll();
    // The masked text carries the hyphens, unlike TextoSemLiterais, so the number is pasted as it
    // is displayed.
    QGuiApplication::clipboard()->setText(QZ_MaskEdit_Selo->text());
}

void TFrmMostraSelo::CopiarQRCode()
{
    // This is the code at its own size, without the white frame painted around it on the label.
    QGuiApplication::clipboard()->setImage(gv_ImgQRCode);
}
