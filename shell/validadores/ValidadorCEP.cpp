/*
 * Builds a caption, a masked postal-code edit and a lookup button, and keeps the first address
 * that the lookup returns. Leaving the edit runs ValidadorMaskEditExit, which sets FResult.
 * ButtonCEPClick does nothing while FResult is false, so the exit check has to come first; the
 * button takes the focus on a click for that reason. The FCEP_ fields are cut to fixed lengths and
 * describe the last lookup only while FLocalizouCEP is true. The child widgets are held by
 * QPointer and mostly tested before use, since a QPointer turns null when its widget is destroyed.
 */
#include "shell/validadores/ValidadorCEP.h"

#include "core/base/Texto.h"
#include "core/data/CursorEspera.h"
#include "core/system/Mensagem.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/validadores/ConsultaCEP.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using namespace Aparencia;

namespace {

// The trim comes before the cut, so outer blanks do not use up the p_Tamanho characters.
QString Corta(const QString& p_Texto, int p_Tamanho)
{
    return Apara(p_Texto).toUpper().left(p_Tamanho);
}

void MensagemSimples(const QString& p_Texto)
{
    CaixaMensagemSistema(p_Texto, QStringLiteral("DUXOR"), MSG_INFORMACAO);
}

}  // namespace

TPnlValidadorCEP::TPnlValidadorCEP(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("PnlValidadorCEP"));
    // A QWidget subclass paints its style sheet background only with this attribute set. The class
    // name in the selector keeps the colour off the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("TPnlValidadorCEP { background-color: %1; }").arg(Css(COR_FUNDO_LABEL_MASCARA)));

    // The panel's caption " CEP" shows on its frame label.
    FValidadorLabelFundo = new QLabel(QStringLiteral(" CEP"), this);
    FValidadorLabelFundo->setObjectName(QStringLiteral("ValidadorLabelFundo"));
    FValidadorLabelFundo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FValidadorLabelFundo->setStyleSheet(
        QStringLiteral("QLabel { font: 9pt \"Verdana\"; color: %1; background-color: %2; border: 1px solid %3; }")
            .arg(Css(COR_TEXTO_LABEL), Css(COR_FUNDO_LABEL_MASCARA), Css(COR_BORDA_MASCARA)));

    FLabelAsterisco = new QLabel(FValidadorLabelFundo);
    FLabelAsterisco->setObjectName(QStringLiteral("LblCampo_Obrigatorio_Asterisco"));
    FLabelAsterisco->setStyleSheet(
        QStringLiteral("QLabel { font: bold 8pt \"Verdana\"; color: %1; background: transparent; border: none; }")
            .arg(Css(COR_TEXTO_LABEL)));

    FValidadorMaskEdit = new QLineEdit(this);
    FValidadorMaskEdit->setObjectName(QStringLiteral("ValidadorMaskEdit"));
    FValidadorMaskEdit->setInputMask(MascaraEditor(QStringLiteral("99999\\-999;0; ")));
    FValidadorMaskEdit->setStyleSheet(
        QStringLiteral("QLineEdit { font: 10pt \"Verdana\"; background-color: #ffffff; border: 1px solid %1; }"
                       " QLineEdit:focus { background-color: %2; border: 1px solid %3; }")
            .arg(Css(COR_BORDA_MASCARA), Css(COR_FUNDO_FOCO), Css(COR_BORDA_FOCO)));
    FValidadorMaskEdit->resize(85, 22);

    FButtonCEP = new QToolButton(this);
    FButtonCEP->setObjectName(QStringLiteral("ButtonBuscaCEP"));
    FButtonCEP->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    FButtonCEP->setToolTip(QStringLiteral("Consultar CEP"));
    // Not a tab stop, yet a click takes the focus so that the code is checked first.
    FButtonCEP->setFocusPolicy(Qt::ClickFocus);
    FButtonCEP->resize(19, 19);

    FValidadorMaskEdit->installEventFilter(this);
    // textEdited reports typing but not setText, so text set by code does not raise the flag here.
    connect(FValidadorMaskEdit, &QLineEdit::textEdited, FValidadorMaskEdit, [this] {
        FValidadorMaskEdit->setModified(true);
    });
    connect(FButtonCEP, &QToolButton::clicked, this, &TPnlValidadorCEP::ButtonCEPClick);

    resize(260, 24);
    DefineObrigatorio(Nao);
    // Qt holds back the resize event of a widget not yet shown, so the children are placed here
    // once by hand.
    Posiciona();
}

// Within this class the setting only drives the asterisk; ValidadorMaskEditExit accepts an empty
// code either way.
void TPnlValidadorCEP::DefineObrigatorio(TObrigatorio p_Obrigatorio)
{
    FObrigatorio = p_Obrigatorio;
    if (FLabelAsterisco)
        FLabelAsterisco->setText(p_Obrigatorio == Sim ? QStringLiteral("*") : QString());
}

QString TPnlValidadorCEP::Texto() const
{
    return FValidadorMaskEdit ? TextoSemLiterais(*FValidadorMaskEdit) : QString();
}

void TPnlValidadorCEP::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Posiciona();
}

void TPnlValidadorCEP::Posiciona()
{
    const int w = width();
    if (!FValidadorMaskEdit)
        return;
    // The 24 pixels on the right hold the button and its gaps. At the initial width of 260 the
    // edit starts at 260 - 85 - 24 = 151 and the button at 151 + 85 + 2 = 238.
    FValidadorMaskEdit->move(w - FValidadorMaskEdit->width() - 24, 1);
    const QRect edit = FValidadorMaskEdit->geometry();
    // The caption (with its asterisk) ends where the code starts, never under it.
    if (FValidadorLabelFundo) {
        FValidadorLabelFundo->setGeometry(2, 1, qMax(0, edit.x() - 2), 28);
        // The minimum does not depend on the current width, so the resize it may cause settles at
        // once.
        setMinimumWidth(2 + FValidadorLabelFundo->sizeHint().width() + 8 + FValidadorMaskEdit->width() + 24);
    }
    if (FLabelAsterisco)
        FLabelAsterisco->setGeometry(edit.x() - 8, edit.y() - 2, 8, 14);
    if (FButtonCEP)
        FButtonCEP->setGeometry(edit.x() + edit.width() + 2, 2, 19, 19);
}

void TPnlValidadorCEP::ValidadorMaskEditExit()
{
    FInput = Texto();
    if (Apara(FInput).isEmpty()) {
        FResult = true;
        return;
    }
    QString codigo = FInput;
    codigo.remove(QLatin1Char(' '));
    // A short code is pushed to the right with blanks. "01310" becomes three blanks and "01310",
    // which trims to 5 characters and fails the test for 8.
    if (codigo.size() < 8)
        codigo = QString(8 - codigo.size(), QLatin1Char(' ')) + codigo;
    DefineTextoSemLiterais(*FValidadorMaskEdit, codigo);
    FResult = Apara(codigo).size() == 8;
    if (FResult)
        return;
    MensagemSimples(QStringLiteral("Número do CEP incompleto."));
    FValidadorMaskEdit->clear();
    // The focus is still moving when this runs, so taking it back waits for the next turn of the
    // event loop. With the edit as context, the call is dropped if the edit is destroyed first.
    QTimer::singleShot(0, FValidadorMaskEdit, [edit = FValidadorMaskEdit] {
        if (edit && edit->isEnabled() && edit->isVisible())
            edit->setFocus(Qt::OtherFocusReason);
    });
}

void TPnlValidadorCEP::ButtonCEPClick()
{
    if (!FResult || !FValidadorMaskEdit)
        return;
    // Cleared before the search, so a failed lookup never looks successful even though the FCEP_
    // fields keep their earlier values.
    FLocalizouCEP = false;
    TRespostaCEP resposta;
    {
        TCursorEspera espera;
        resposta = ConsultaCEP::Busca(Apara(Texto()));
    }
    if (!resposta.ok) {
        MensagemSimples(resposta.erro);
        return;
    }
    if (resposta.enderecos.empty()) {
        MensagemSimples(QStringLiteral("CEP não localizado."));
        return;
    }
    const TEnderecoCEP& e = resposta.enderecos.front();
    // The 40 characters cover the street type, the blank and the name together: "RUA" leaves 36
    // for the name.
    FCEP_Rua = (Apara(e.tipoLogradouro).toUpper() + QLatin1Char(' ') + Apara(e.logradouro).toUpper()).left(40);
    FCEP_Complemento = Corta(e.complemento, 15);
    FCEP_Bairro = Corta(e.bairro, 30);
    FCEP_Municipio = Corta(e.municipio, 40);
    FCEP_UF = e.uf.toUpper();
    FLocalizouCEP = true;
}

bool TPnlValidadorCEP::eventFilter(QObject* o, QEvent* e)
{
    if (o == FValidadorMaskEdit) {
        if (e->type() == QEvent::FocusOut) {
            const auto razao = static_cast<QFocusEvent*>(e)->reason();
            // A message box or a menu taking the focus is no exit from the field.
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                ValidadorMaskEditExit();
        } else if (e->type() == QEvent::MouseButtonRelease && Apara(Texto()).isEmpty()) {
            // A click on an empty mask would leave the cursor in the middle of it; typing has to
            // start at the first digit.
            FValidadorMaskEdit->deselect();
            FValidadorMaskEdit->setCursorPosition(0);
        }
    }
    return QWidget::eventFilter(o, e);
}
