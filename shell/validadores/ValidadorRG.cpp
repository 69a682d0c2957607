/*
 * Joins a number edit, a combo of issuing bodies and a combo of states into one document field.
 * SetDados loads a stored record, the Get methods read the widgets back and DocumentoValido judges
 * whether the three parts go together. A body is recognised by the abbreviation before the "-" of
 * its item, while its numeric code travels as the item's data. A body not in the list is shown as
 * OUTROS, with its real abbreviation held in FSigla_Orgao, which both SetDados and the dialog of
 * ButtonOutroOrgaoClick fill. The index signal of the body combo keeps the dialog button enabled
 * only for OUTROS.
 */
#include "shell/validadores/ValidadorRG.h"

#include "core/base/Texto.h"
#include "shell/controls/AjudaCampo.h"
#include "shell/controls/Aparencia.h"
#include "shell/validadores/FrmValRG_OutroOrgao.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace Aparencia;

namespace {

// The text before the first "-" of item serves as the key for searches, and codigo is what
// GetCodigo_Orgao formats.
struct TOrgaoEmissor {
    const char* item;
    int codigo;
};

// The order here does not matter for display, as the constructor sorts a copy. An abbreviation
// must not contain "-", since SiglaDoTexto cuts at the first one, and the OUTROS entry must stay
// because unlisted bodies fall back to it.
const TOrgaoEmissor ORGAOS[] = {
    {"SSP - Secretaria de Segurança Pública", 1},
    {"MAER - Ministério da Aeronáutica", 2},
    {"MEX - Ministério do Exército", 3},
    {"MD - Ministério da Defesa", 93},
    {"MMAR - Ministério da Marinha", 4},
    {"SE/DPMAF - Polícia Federal/Deleg. Pol. Mar., Aérea, Front.", 5},
    {"CRA - Conselho Regional de Administração", 6},
    {"CRAS - Conselho Regional de Assistência Social", 7},
    {"CRB - Conselho Regional de Biblioteconomia", 8},
    {"CRC - Conselho Regional de Contabilidade", 9},
    {"CRECI - Conselho Regional de Corretores de Imóveis", 10},
    {"CORECON - Conselho Regional de Economia", 11},
    {"COREN - Conselho Regional de Enfermagem", 12},
    {"CREA - Conselho Reg. Engenharia, Arquitetura e Agronomia", 13},
    {"CONRE - Conselho Regional Estatística", 14},
    {"CRF - Conselho Regional de Farmácia", 15},
    {"CREFITO - Conselho Reg. Fisioterapia e Terapia Ocupacional", 16},
    {"CRM - Conselho Regional de Medicina", 17},
    {"CRMV - Conselho Regional de Medicina Veterinária", 18},
    {"OMBCRE - Ordem dos Músicos do Brasil", 19},
    {"CRN - Conselho Regional de Nutrição", 20},
    {"CRO - Conselho Regional de Odontologia", 21},
    {"CONRERP - Conselho Reg. Profissionais de Relações Públ.", 22},
    {"CRP - Conselho Regional de Psicologia", 23},
    {"CRQ - Conselho Regional de Química", 24},
    {"CORE - Conselho Regional de Representantes Comerciais", 25},
    {"OAB - Ordem dos Advogados do Brasil", 26},
    {"CRBIO - Conselho Regional de Biologia", 27},
    {"CRFA - Conselho Regional de Fonoaudiologia", 28},
    {"CRESS - Conselho Regional de Serviço Sovial", 29},
    {"CRTR - Conselho Regional de Técnicos em Radiologia", 30},
    {"DETRAN - Departamento de Trânsito", 31},
    {"PM - Polícia Militar", 32},
    {"CBM - Corpo de Bombeiros", 33},
    {"IBA - Instituto Brasileiro de Atuários", 34},
    {"SEDS - Secret. ou Coord. Est. da Justiça e Defesa Civil", 35},
    {"SMDS - Secret. ou Coord. Municipal da Defesa Civil", 36},
    {"SEJUSP - Secretaria de Estado de Justiça e Seg. Pública", 90},
    {"OUTROS - Outro Órgão Emissor (Clique no botão para informar)", 99},
};

// Shown in this order, without sorting. "**" is an ordinary entry, so DocumentoValido counts it as
// a state given.
const char* const UFS[] = {"**", "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT",
                           "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// Has to match the abbreviation of the table's last entry letter for letter; the fallback and the
// dialog button both depend on that comparison.
const QString OUTROS = QStringLiteral("OUTROS");
const QString DICA_LIMPAR = QStringLiteral("Pressione  [Delete]  para limpar o campo");

constexpr int LARGURA_NUMERO = 120, LARGURA_EMISSOR = 305, LARGURA_UF = 49, ALTURA = 22;

// For "SSP - Secretaria de Segurança Pública" the "-" is at position 4, the left part is "SSP "
// and the trim gives "SSP". Text without "-" is taken whole.
QString SiglaDoTexto(const QString& p_Texto)
{
    const qsizetype traco = p_Texto.indexOf(QLatin1Char('-'));
    return Apara(traco < 0 ? p_Texto : p_Texto.left(traco));
}

// The first arg call uses up %1 for the font size, so the second fills %2 and %3 with the two
// colours in order.
QString EstiloCombo(int p_TamanhoFonte)
{
    return QStringLiteral("QComboBox { font: %1pt \"Verdana\"; background-color: #ffffff; border: 1px solid %2; }"
                          " QComboBox:focus { border: 1px solid %3; }")
        .arg(p_TamanhoFonte)
        .arg(Css(COR_BORDA_LABEL), Css(COR_BORDA_FOCO));
}

}  // namespace

TPnlValidadorRG::TPnlValidadorRG(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("PnlValidadorRG"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("TPnlValidadorRG { background-color: %1; }").arg(Css(COR_FUNDO_LABEL)));

    FLabelFundo = new QLabel(QStringLiteral(" RG / Cart.Prof."), this);
    FLabelFundo->setObjectName(QStringLiteral("LabelFundo"));
    FLabelFundo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FLabelFundo->setStyleSheet(
        QStringLiteral("QLabel { font: 9pt \"Verdana\"; color: %1; background-color: %2; border: 1px solid %3; }")
            .arg(Css(COR_TEXTO_LABEL), Css(COR_FUNDO_LABEL), Css(COR_BORDA_LABEL)));

    FTextEditRG = new QLineEdit(this);
    FTextEditRG->setObjectName(QStringLiteral("TextEditRG"));
    FTextEditRG->setMaxLength(FTamanhoMaxRG);
    FTextEditRG->setStyleSheet(
        QStringLiteral("QLineEdit { font: bold 9pt \"Verdana\"; background-color: #f8f8f8; border: 1px solid %1; }"
                       " QLineEdit:focus { background-color: %2; border: 1px solid %3; }")
            .arg(Css(COR_BORDA_LABEL), Css(COR_FUNDO_FOCO), Css(COR_BORDA_FOCO)));

    FComboBoxEmissor = new QComboBox(this);
    FComboBoxEmissor->setObjectName(QStringLiteral("ComboBoxEmissor"));
    FComboBoxEmissor->setStyleSheet(EstiloCombo(8));
    FComboBoxEmissor->setToolTip(DICA_LIMPAR);
    // The constant table is copied so that it can be sorted. The comparison decodes UTF-8 first,
    // because the names hold accented letters, and ignores case.
    std::vector<TOrgaoEmissor> orgaos(std::begin(ORGAOS), std::end(ORGAOS));
    std::stable_sort(orgaos.begin(), orgaos.end(), [](const TOrgaoEmissor& a, const TOrgaoEmissor& b) {
        return QString::fromUtf8(a.item).compare(QString::fromUtf8(b.item), Qt::CaseInsensitive) < 0;
    });
    // The code is stored with the item, so sorting cannot separate a body from its number.
    for (const TOrgaoEmissor& o : orgaos)
        FComboBoxEmissor->addItem(QString::fromUtf8(o.item), o.codigo);
    // Qt selects the first item added to an empty combo; without this reset a new field would
    // already name a body.
    FComboBoxEmissor->setCurrentIndex(-1);

    FComboBoxUF = new QComboBox(this);
    FComboBoxUF->setObjectName(QStringLiteral("ComboBoxUF"));
    FComboBoxUF->setStyleSheet(EstiloCombo(9));
    FComboBoxUF->setToolTip(DICA_LIMPAR);
    for (const char* uf : UFS)
        FComboBoxUF->addItem(QString::fromLatin1(uf));
    FComboBoxUF->setCurrentIndex(-1);

    // The body combo's two buttons: a spacer, and the one that asks for another body.
    FButtonOutroOrgaoNull = new QToolButton(FComboBoxEmissor);
    FButtonOutroOrgaoNull->setObjectName(QStringLiteral("ButtonOutroOrgaoNull"));
    FButtonOutroOrgaoNull->setEnabled(false);
    FButtonOutroOrgaoNull->setAutoRaise(true);
    FButtonOutroOrgaoNull->setFocusPolicy(Qt::NoFocus);
    FButtonOutroOrgao = new QToolButton(FComboBoxEmissor);
    FButtonOutroOrgao->setObjectName(QStringLiteral("ButtonOutroOrgao"));
    FButtonOutroOrgao->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    FButtonOutroOrgao->setToolTip(QStringLiteral("Clique aqui para informar o Órgão Emissor"));
    FButtonOutroOrgao->setFocusPolicy(Qt::NoFocus);

    // A setFocus on the panel goes to the number edit.
    setFocusProxy(FTextEditRG);
    FTextEditRG->installEventFilter(this);
    FComboBoxEmissor->installEventFilter(this);
    FComboBoxUF->installEventFilter(this);
    // Connected after the combo is filled, so filling it does not call the slot;
    // DefineOutrosOrgaosBtn below sets the button's first state.
    connect(FComboBoxEmissor, &QComboBox::currentIndexChanged, this, &TPnlValidadorRG::AtualizaBotaoOutros);
    connect(FButtonOutroOrgao, &QToolButton::clicked, this, &TPnlValidadorRG::ButtonOutroOrgaoClick);

    resize(570, 24);
    DefineOutrosOrgaosBtn(TOutrosOrgaosBtn::trbTrue);
    Posiciona();
}

// QLineEdit cuts text already longer than the new limit, so set the limit before loading a number.
void TPnlValidadorRG::DefineTamanhoMaxRG(int p_Tamanho)
{
    FTamanhoMaxRG = p_Tamanho;
    if (FTextEditRG)
        FTextEditRG->setMaxLength(p_Tamanho);
}

// Visibility follows p_Valor alone, while the enabled state follows the chosen body, hence the
// separate refresh at the end.
void TPnlValidadorRG::DefineOutrosOrgaosBtn(TOutrosOrgaosBtn p_Valor)
{
    FOutrosOrgaosBtn = p_Valor;
    if (FButtonOutroOrgaoNull)
        FButtonOutroOrgaoNull->setVisible(p_Valor == TOutrosOrgaosBtn::trbTrue);
    if (FButtonOutroOrgao)
        FButtonOutroOrgao->setVisible(p_Valor == TOutrosOrgaosBtn::trbTrue);
    AtualizaBotaoOutros();
}

void TPnlValidadorRG::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Posiciona();
}

void TPnlValidadorRG::Posiciona()
{
    // The number field is as wide as FTamanhoMaxRG letters "N" plus 10 pixels, but at least 120.
    // For a panel of 570 and a number field of 120, the state starts at 520, the body at 520 - 2 -
    // 305 = 213 and the number at 213 - 2 - 120 = 91.
    const int w = width();
    // The number's field holds the whole number the column keeps.
    const int larguraNumero =
        FTextEditRG ? std::max(LARGURA_NUMERO, FTextEditRG->fontMetrics().horizontalAdvance(QString(FTamanhoMaxRG, QLatin1Char('N'))) + 10)
                    : LARGURA_NUMERO;
    // Right to left, 2 pixels apart, ending one pixel before the right edge.
    const int uf = w - 1 - LARGURA_UF, emissor = uf - 2 - LARGURA_EMISSOR, numero = emissor - 2 - larguraNumero;
    // The caption takes the room left of the fields, never lying under them;
    // the panel is never narrower than caption and fields together.
    if (FLabelFundo) {
        // While the panel is still too narrow the room can be negative, so it stops at 0. At the
        // minimum width set next, the caption gets exactly the width of its size hint.
        FLabelFundo->setGeometry(2, 1, qMax(0, numero - 2 - 2), 24);
        setMinimumWidth(2 + FLabelFundo->sizeHint().width() + 2 + larguraNumero + 2 + LARGURA_EMISSOR + 2 +
                        LARGURA_UF + 1);
    }
    if (FComboBoxUF)
        FComboBoxUF->setGeometry(uf, 1, LARGURA_UF, ALTURA);
    if (FComboBoxEmissor) {
        FComboBoxEmissor->setGeometry(emissor, 1, LARGURA_EMISSOR, ALTURA);
        // Inside the combo, left of its drop-down arrow.
        const int seta = 18;
        // With 18 pixels left for the arrow, the button starts at 305 - 18 - 20 = 267 and the
        // 8-pixel spacer at 259, ending where the button begins.
        if (FButtonOutroOrgao)
            FButtonOutroOrgao->setGeometry(LARGURA_EMISSOR - seta - 20, 1, 20, ALTURA - 2);
        if (FButtonOutroOrgaoNull)
            FButtonOutroOrgaoNull->setGeometry(LARGURA_EMISSOR - seta - 28, 1, 8, ALTURA - 2);
    }
    if (FTextEditRG)
        FTextEditRG->setGeometry(numero, 1, larguraNumero, ALTURA);
}

void TPnlValidadorRG::AtualizaBotaoOutros()
{
    if (FButtonOutroOrgao)
        FButtonOutroOrgao->setEnabled(SiglaItem() == OUTROS);
}

// Works from the item's text, so it gives "OUTROS" for an unlisted body; GetSigla_Orgao puts the
// real abbreviation in its place.
QString TPnlValidadorRG::SiglaItem() const
{
    if (!FComboBoxEmissor || FComboBoxEmissor->currentIndex() < 0)
        return QString();
    return SiglaDoTexto(FComboBoxEmissor->currentText());
}

// The match is exact and case-sensitive, so callers trim first. The answer is a position in the
// sorted combo, not a body's code, and -1 means not found.
int TPnlValidadorRG::IndiceDaSigla(const QString& p_Sigla) const
{
    if (!FComboBoxEmissor)
        return -1;
    for (int i = 0; i < FComboBoxEmissor->count(); ++i)
        if (SiglaDoTexto(FComboBoxEmissor->itemText(i)) == p_Sigla)
            return i;
    return -1;
}

void TPnlValidadorRG::SetDados(const QString& p_Numero, const QString& p_Sigla, const QString& p_UF,
                               bool p_CompatibilidadeRGAntigo)
{
    if (!FTextEditRG || !FComboBoxEmissor || !FComboBoxUF)
        return;
    // Stored abbreviations may come padded from fixed-width columns.
    const QString sigla = Apara(p_Sigla);
    // A listed abbreviation selects its own item. One that is not listed, say "ABC", selects
    // OUTROS and stays in FSigla_Orgao, so GetSigla_Orgao returns "ABC" while GetCodigo_Orgao
    // returns "99".
    if (!sigla.isEmpty()) {
        int indice = IndiceDaSigla(sigla);
        if (indice < 0)
            indice = IndiceDaSigla(OUTROS);
        FTextEditRG->setText(Apara(p_Numero));
        FComboBoxEmissor->setCurrentIndex(indice);
        // findText gives -1 for a state that is not in the list, which leaves the combo with
        // nothing chosen.
        FComboBoxUF->setCurrentIndex(FComboBoxUF->findText(p_UF, Qt::MatchExactly));
        FSigla_Orgao = sigla;
    } else if (p_CompatibilidadeRGAntigo) {
        FTextEditRG->setText(Apara(p_Numero));
    } else {
        FTextEditRG->clear();
        FComboBoxEmissor->setCurrentIndex(-1);
        FComboBoxUF->setCurrentIndex(-1);
        FSigla_Orgao.clear();
    }
}

QString TPnlValidadorRG::GetNumero_Doc() const
{
    return FTextEditRG ? Apara(FTextEditRG->text()) : QString();
}

QString TPnlValidadorRG::GetCodigo_Orgao() const
{
    if (!FComboBoxEmissor || FComboBoxEmissor->currentIndex() < 0)
        return QString();
    const int codigo = std::max(0, FComboBoxEmissor->currentData().toInt());
    // Padded to two digits: code 1 gives "01" and 13 gives "13".
    return QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
}

QString TPnlValidadorRG::GetSigla_Orgao() const
{
    const QString sigla = SiglaItem();
    // The kept abbreviation counts only while OUTROS is chosen; for a listed body the item itself
    // decides.
    if (sigla == OUTROS && !FSigla_Orgao.isEmpty())
        return FSigla_Orgao;
    return sigla;
}

QString TPnlValidadorRG::GetUF() const
{
    return FComboBoxUF ? FComboBoxUF->currentText() : QString();
}

bool TPnlValidadorRG::DocumentoValido(bool p_PodeSerNulo) const
{
    // A number of blanks is no number.
    const bool numero = !GetNumero_Doc().isEmpty();
    const bool orgao = FComboBoxEmissor && FComboBoxEmissor->currentIndex() >= 0;
    const bool uf = !Apara(GetUF()).isEmpty();
    // Without a number the body and the state are not looked at: a chosen body alone still gives
    // p_PodeSerNulo.
    if (numero)
        return orgao && uf;
    return p_PodeSerNulo;
}

bool TPnlValidadorRG::RecebeFoco() const
{
    // isVisibleTo asks whether the edit would show once its window does, so the answer also holds
    // before the form opens. An edit inside a hidden page gives false.
    return FTextEditRG && FTextEditRG->isEnabled() && FTextEditRG->isVisibleTo(window()) &&
           FTextEditRG->focusPolicy() != Qt::NoFocus;
}

void TPnlValidadorRG::SetFoco()
{
    if (FTextEditRG)
        FTextEditRG->setFocus(Qt::OtherFocusReason);
}

void TPnlValidadorRG::ButtonOutroOrgaoClick()
{
    // The method is public and can be called without the button, so it repeats the condition that
    // enables the button.
    if (SiglaItem() != OUTROS)
        return;
    // The unique_ptr destroys the dialog on each way out, and its text is read before that.
    // Cancelling changes neither the combo nor FSigla_Orgao.
    auto dialogo = std::make_unique<TFrmValRG_OutroOrgao>(window());
    dialogo->TxtSiglaOrgao->setText(FSigla_Orgao);
    if (dialogo->exec() != QDialog::Accepted)
        return;
    const QString sigla = Apara(dialogo->TxtSiglaOrgao->text());
    // Without a usable abbreviation the body is recorded plainly as "OUTROS".
    if (sigla.isEmpty() || sigla == OUTROS) {
        FSigla_Orgao = OUTROS;
        return;
    }
    // Typing the abbreviation of a listed body moves the combo to that item: "CRM" then yields
    // code "17", and the index signal disables the button. Otherwise OUTROS stays chosen and the
    // typed text stands for the body.
    const int indice = IndiceDaSigla(sigla);
    if (indice >= 0)
        FComboBoxEmissor->setCurrentIndex(indice);
    FSigla_Orgao = sigla;
}

bool TPnlValidadorRG::eventFilter(QObject* o, QEvent* e)
{
    if ((o == FComboBoxEmissor || o == FComboBoxUF) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        // An index of -1 is how the rest of the class recognises that nothing is chosen. Returning
        // true keeps the key from the combo itself.
        static_cast<QComboBox*>(o)->setCurrentIndex(-1);
        return true;
    }
    if (o == FTextEditRG && e->type() == QEvent::MouseButtonRelease) {
        if (Apara(FTextEditRG->text()).isEmpty()) {
            // As nothing but blanks is there, a click puts the cursor at the start rather than
            // behind them.
            FTextEditRG->deselect();
            FTextEditRG->setCursorPosition(0);
        }
        // Runs for each mouse release on the number edit, filled or not, with the context given to
        // DefineHelpContext (0 until then). The event then goes on to the edit as usual.
        TrataCliqueAjudaCampo(m_HelpContext);
    }
    return QWidget::eventFilter(o, e);
}
