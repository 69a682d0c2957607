/*
 * A line edit for document numbers whose kind selects both a row of MODOS (mask, length, hint,
 * width) and a case in Verifica. Text is read and written without the mask's literals through
 * Texto and DefineTexto, also when the kind or the mask changes. Leaving the field runs Verifica,
 * which keeps the entered text in FInput and the outcome in FResult; after a failure a queued call
 * brings the focus back.
 */
#include "shell/validadores/QZ_ValidadorDoc.h"

#include "core/base/Texto.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/TextoMascara.h"
#include "shell/validadores/ValidacaoDocumentos.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

using namespace Aparencia;

namespace {

// What a kind does with the tooltip: Nenhuma clears it, Define sets the row's own text, Mantem
// leaves the one the form gave.
enum class TDica { Nenhuma, Define, Mantem };

// The settings of one kind. An empty mask is not the same as nullptr: it removes the mask in
// force, and only then does tamanho limit the length.
struct TConfiguracaoModo {
    const char* mascara;  // nullptr: the form's own mask stays
    int tamanho;          // without a mask; 0 leaves it
    TDica dica;
    const char* textoDica;
    int largura;          // 0 leaves it
};

// In the order of TMode.
const TConfiguracaoModo MODOS[] = {
    {"999\\.999\\.999\\-99;0; ", 11, TDica::Nenhuma, "", 0},
    {"99\\.999\\.999\\/9999\\-99;0; ", 14, TDica::Nenhuma, "", 0},
    {"99999999999;0; ", 11, TDica::Define, "Número de Inscrição no PIS", 0},
    {"99999999999;0; ", 11, TDica::Define, "Número de Inscrição do Trabalhador PIS/PASEP", 0},
    {"9999999999;0; ", 10, TDica::Define, "Número do benefício no INSS", 0},
    {"999999999999;0; ", 12, TDica::Define, "Número do título de Eleitor", 0},
    {"", 44, TDica::Define, "Número da chave da Nota Fiscal Eletrônica", 365},
    {"9999\\-9999;0; ", 8, TDica::Mantem, "", 0},
    {"\\(99\\)9999\\-9999;0; ", 10, TDica::Mantem, "", 0},
    {"99999\\-9999;0; ", 9, TDica::Mantem, "", 0},
    {"\\(99\\)99999\\-9999;0; ", 11, TDica::Mantem, "", 0},
    {"99999\\-999;0; ", 8, TDica::Mantem, "", 0},
    {"99\\.999\\-9;0; ", 6, TDica::Mantem, "", 0},
    {"99\\-99999\\-99;0; ", 9, TDica::Mantem, "", 115},
    {nullptr, 0, TDica::Mantem, "", 0},
    {"99999999999;0; ", 11, TDica::Mantem, "", 0},
    {"999999999;0; ", 9, TDica::Mantem, "", 0},
    {"99999999;0; ", 8, TDica::Mantem, "", 0},
    {"9999999;0; ", 7, TDica::Mantem, "", 0},
    {"99999999999;0; ", 11, TDica::Nenhuma, "", 0},
    {"99999999999;0; ", 11, TDica::Nenhuma, "", 0},
    {"999999999999;0; ", 12, TDica::Nenhuma, "", 0},
    {nullptr, 0, TDica::Mantem, "", 0},
};
// A kind without a row would make AplicaModo read past the table. The test relies on
// moInscricaoEstadual staying last, and it proves the number of rows, not their order.
static_assert(std::size(MODOS) == moInscricaoEstadual + 1);

QString EstiloLabel()
{
    return QStringLiteral("QLabel { font: 9pt \"Verdana\"; color: %1; background-color: %2; border: 1px solid %3; }")
        .arg(Css(COR_TEXTO_LABEL), Css(COR_FUNDO_LABEL), Css(COR_BORDA_LABEL));
}

}  // namespace

TQZ_ValidadorDoc::TQZ_ValidadorDoc(QWidget* p_Pai)
    : QLineEdit(p_Pai)
{
    IniciaLabel(this, QStringLiteral(" CPF"));
    QZ_Label()->AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL);
    QZ_Label()->setStyleSheet(EstiloLabel());
    setStyleSheet(EstiloEditor(QStringLiteral("QLineEdit"), COR_BORDA_MASCARA, true));
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    fonte.setBold(true);
    setFont(fonte);
    resize(120, 22);
    // Needed here because FDOC_Mode already starts as moCPF and DefineDOC_Mode ignores a kind that
    // does not change.
    AplicaModo();
}

void TQZ_ValidadorDoc::DefineDOC_Mode(TMode p_Modo)
{
    if (p_Modo == FDOC_Mode)
        return;
    // Read while the old mask is still set, then written back under the new one. FDOC_Mode has to
    // change in between, since AplicaModo and Verifica both go by it.
    const QString texto = Texto();
    FDOC_Mode = p_Modo;
    AplicaModo();
    DefineTexto(texto);
    Verifica();
}

void TQZ_ValidadorDoc::DefineEditMask(const QString& p_Mascara)
{
    // The text is carried over as in DefineDOC_Mode but not checked, so FInput and FResult keep
    // the values of the last check.
    const QString texto = Texto();
    AplicaMascara(p_Mascara);
    DefineTexto(texto);
}

void TQZ_ValidadorDoc::AplicaMascara(const QString& p_Mascara)
{
    // Kept in the form's notation besides the converted one given to Qt, because Verifica passes
    // it to CompletaZerosMascara, which counts the places in it.
    m_Mascara = p_Mascara;
    setInputMask(MascaraEditor(p_Mascara));
}

void TQZ_ValidadorDoc::AplicaModo()
{
    const TConfiguracaoModo& c = MODOS[FDOC_Mode];
    if (c.mascara) {
        AplicaMascara(QString::fromUtf8(c.mascara));
        // Qt takes the length from an input mask when there is one, so the limit is set only after
        // an empty mask has removed it.
        if (m_Mascara.isEmpty() && c.tamanho > 0)
            setMaxLength(c.tamanho);
    }
    if (c.dica == TDica::Nenhuma)
        setToolTip(QString());
    else if (c.dica == TDica::Define)
        setToolTip(QString::fromUtf8(c.textoDica));
    if (c.largura > 0)
        resize(c.largura, height());
}

QString TQZ_ValidadorDoc::Texto() const
{
    return TextoSemLiterais(*this);
}

void TQZ_ValidadorDoc::DefineTexto(const QString& p_Texto)
{
    DefineTextoSemLiterais(*this, p_Texto);
}

bool TQZ_ValidadorDoc::Verifica()
{
    // The text as entered; a kind that normalises works on the copy t, so Input() can differ from
    // Texto() afterwards.
    FInput = Texto();
    // Empty is valid for every kind, so checks that would refuse it, or ask for a country first,
    // are not reached.
    if (Apara(FInput).isEmpty()) {
        FResult = true;
        return FResult;
    }
    QString t = FInput;
    // Set for the kinds whose changed t goes back into the field. The declaration checks also
    // reduce t to its digits, but that copy is dropped.
    bool devolve = false;
    switch (FDOC_Mode) {
    case moCPF: FResult = ValidaCPF(t, true); break;
    case moCNPJ: FResult = ValidaCNPJ(t, true); break;
    case moPIS: FResult = ValidaPIS(t, true); break;
    case moNIT: FResult = ValidaNIT(t, true); break;
    case moNB: FResult = ValidaNB(t, true); break;
    case moTitEleitor: FResult = ValidaTituloEleitor(t, true); break;
    case moChaveNFe: FResult = ValidaChaveNFe(t, true); break;
    case moTelefone: FResult = ValidaTelefone(t, true), devolve = true; break;
    case moTelefoneComDDD: FResult = ValidaTelefoneComDDD(t, true), devolve = true; break;
    case moCelular: FResult = ValidaCelular(t, true), devolve = true; break;
    case moCelularComDDD: FResult = ValidaCelularComDDD(t, true), devolve = true; break;
    case moCEP: FResult = ValidaCEP(t, true), devolve = true; break;
    case moCNS_CNJ: FResult = ValidaCNS_CNJ(t, true), devolve = true; break;
    case moCOD_IBGE: {
        // "BRASIL#SP" gives the country "BRASIL" and the state "SP". Without a "#" both stay
        // empty, and ValidaCodigoIBGE then asks for the country.
        const qsizetype cerquilha = HelpKeyword.indexOf(QLatin1Char('#'));
        const QString pais = cerquilha < 0 ? QString() : HelpKeyword.left(cerquilha);
        const QString uf = cerquilha < 0 ? QString() : HelpKeyword.mid(cerquilha + 1, 2);
        FResult = ValidaCodigoIBGE(t, pais, uf, true);
        devolve = true;
        break;
    }
    case moNumeroComZerosEsquerda: FResult = CompletaZerosMascara(t, m_Mascara), devolve = true; break;
    // Warning only: the clerk may go on with a declaration the check does not accept.
    case moDNV: FResult = ValidaDNV(t, true, true); break;
    case moDeclObito: FResult = ValidaDeclObito(t, true, true); break;
    case moNCM: FResult = ValidaNCM(t, true); break;
    case moCEST: FResult = ValidaCEST(t, true); break;
    case moCNH: FResult = ValidaCNH(t, true); break;
    case moRENAVAM: FResult = ValidaRENAVAM(t, true); break;
    case moCRV: FResult = ValidaCRV(t, true); break;
    case moInscricaoEstadual: FResult = true; break;
    }
    // Done after a failure too: a code that ValidaCodigoIBGE has emptied disappears from the
    // field, while FResult stays false.
    if (devolve)
        DefineTexto(t);
    return FResult;
}

QString TQZ_ValidadorDoc::AjustaCelular(const QString& p_Texto) const
{
    // The check is run only for the alignment it leaves in t; its verdict is dropped and no
    // message shown. "98765432" comes back with one blank in front, to fill nine places.
    QString t = p_Texto;
    ValidaCelular(t, false);
    return t;
}

QString TQZ_ValidadorDoc::AjustaCelularComDDD(const QString& p_Texto) const
{
    // As in AjustaCelular, with the area code kept in front: "1198765432" becomes "11 98765432".
    QString t = p_Texto;
    ValidaCelularComDDD(t, false);
    return t;
}

void TQZ_ValidadorDoc::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
    // Compared first, since setting a style sheet makes Qt work out the label's style again even
    // when the text is the same.
    if (p_Label.styleSheet() != EstiloLabel())
        p_Label.setStyleSheet(EstiloLabel());
}

void TQZ_ValidadorDoc::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A message box or a menu taking the focus is no exit from the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // Verifica stands first so that it runs for every real exit; a field that takes no focus is
    // checked but not given the focus back.
    if (Verifica() || focusPolicy() == Qt::NoFocus)
        return;
    // Given back after the focus change under way has finished.
    QTimer::singleShot(0, this, [this] {
        // Tested when the call runs, not when it is queued: by then the field may be hidden or
        // disabled, or a new text may have passed. With this as context, Qt drops the call if the
        // edit is destroyed.
        if (isEnabled() && isVisible() && !FResult)
            setFocus(Qt::OtherFocusReason);
    });
}

void TQZ_ValidadorDoc::keyPressEvent(QKeyEvent* e)
{
    // This kind keeps the form's mask, which need not limit typing to digits. Keys without text,
    // such as the arrows, and control characters, such as Backspace, go on to the base class.
    if (FDOC_Mode == moNumeroComZerosEsquerda && !e->text().isEmpty()) {
        const QChar c = e->text().at(0);
        if (c.isPrint() && (c < QLatin1Char('0') || c > QLatin1Char('9'))) {
            // Accepted so that the refused key does not travel on to the parent widget.
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TQZ_ValidadorDoc::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    TrataCliqueAjuda();
    // In an empty field the click would leave the caret among the mask's blanks, so it goes to the
    // first place, after the base class has set it.
    if (Apara(Texto()).isEmpty()) {
        deselect();
        setCursorPosition(0);
    }
}
