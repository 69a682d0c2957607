/*
 * A combo that shows texts while FValues keeps the whole entries; codes are worked out from
 * FValues at each use, item i matching code i. Values must therefore be defined before a code is
 * selected. The two extra buttons are child widgets laid over the box, and their clicks pass
 * through ClickBtnAuxiliar to the owner's callbacks. The combo runs no query itself: the owner
 * reloads the list in OnReloadDados. Reload works once per opening of the list, as a click
 * disables it and showPopup enables it.
 */
#include "shell/controls/QZ_ComboDinamico.h"

#include "shell/controls/Aparencia.h"
#include "shell/controls/ListaCodigos.h"

#include <QStyle>
#include <QToolButton>

using namespace Aparencia;

namespace {
// In pixels: one button, the gap to the left of reload, and the room kept free for the drop-down
// arrow.
constexpr int LARGURA_BOTAO = 20;
constexpr int LARGURA_ESPACO = 8;
constexpr int LARGURA_SETA = 20;
}  // namespace

TQZComboDinamico::TQZComboDinamico(QWidget* p_Pai)
    : QComboBox(p_Pai)
    , FButtonReload(new QToolButton(this))
    , FButtonPesquisaAvancada(new QToolButton(this))
{
    IniciaLabel(this, QStringLiteral("Label"));
    setEditable(false);
    setMaxVisibleItems(12);
    setStyleSheet(EstiloEditor(QStringLiteral("QComboBox"), COR_BORDA_MASCARA, true, COR_FUNDO_FOCO, COR_BORDA_FOCO,
                               COR_TEXTO_FOCO_DINAMICO) + EstiloListaCombo());
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    fonte.setBold(true);
    setFont(fonte);

    FButtonPesquisaAvancada->setObjectName(QStringLiteral("BtnPesquisaAvancada"));
    FButtonPesquisaAvancada->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    FButtonPesquisaAvancada->setToolTip(DICA_BUSCA);
    FButtonPesquisaAvancada->setVisible(false);
    connect(FButtonPesquisaAvancada, &QToolButton::clicked, this, [this] { ClickBtnAuxiliar(2); });

    FButtonReload->setObjectName(QStringLiteral("BtnReload"));
    FButtonReload->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    FButtonReload->setToolTip(DICA_RELOAD);
    FButtonReload->setVisible(false);
    connect(FButtonReload, &QToolButton::clicked, this, [this] { ClickBtnAuxiliar(4); });

    resize(400, 22);
}

void TQZComboDinamico::DefineReloadButtonEnabled(TReloadBtn p_Valor)
{
    // Stored before placing, since PosicionaBotoes goes by this field and not by the button's
    // visibility.
    FReloadBtn = p_Valor;
    FButtonReload->setVisible(p_Valor == trbTrue);
    PosicionaBotoes();
}

void TQZComboDinamico::DefineBuscaAvancadaButtonEnabled(TPesquisaAvancadaBtn p_Valor)
{
    FPesquisaAvancadaBtn = p_Valor;
    FButtonPesquisaAvancada->setVisible(p_Valor == tpaTrue);
    PosicionaBotoes();
}

// Clearing the items loses the selection, so a caller that wants to keep it reads the code first
// and selects it again afterwards. An entry without a bar stays in FValues but gets no item.
void TQZComboDinamico::DefineValues(const QStringList& p_Values)
{
    FValues = p_Values;
    clear();
    addItems(TextosDaLista(FValues));
}

// With "0 | <Consolidado>" and "5 | Ana", code 5 selects item 1, while code 9 falls back to
// p_DefaultIndex; -1 there leaves nothing selected.
void TQZComboDinamico::SetTexto(const QString& p_Codigo, int p_DefaultIndex)
{
    FCodigo = CodigosDaLista(FValues);
    const int i = IndiceDoCodigo(FCodigo, p_Codigo);
    setCurrentIndex(i >= 0 ? i : p_DefaultIndex);
}

QString TQZComboDinamico::GetCodigo()
{
    FCodigo = CodigosDaLista(FValues);
    const int i = currentIndex();
    return i >= 0 && i < FCodigo.size() ? FCodigo.at(i) : QString();
}

void TQZComboDinamico::ClickBtnAuxiliar(int p_AButtonIndex)
{
    if (p_AButtonIndex == 2) {
        if (OnBuscaAvancada)
            OnBuscaAvancada(*this);
    } else if (p_AButtonIndex == 4) {
        // Disabled before the callback runs, so further clicks do nothing until the list is opened
        // again.
        FButtonReload->setEnabled(false);
        FButtonReload->setToolTip(DICA_RELOAD_FEITO);
        if (OnReloadDados)
            OnReloadDados(*this);
    }
}

void TQZComboDinamico::showPopup()
{
    if (FReloadBtn == trbTrue) {
        FButtonReload->setEnabled(true);
        FButtonReload->setToolTip(DICA_RELOAD);
    }
    QComboBox::showPopup();
}

void TQZComboDinamico::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
    p_Label.AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL);
}

void TQZComboDinamico::resizeEvent(QResizeEvent* e)
{
    // The buttons are in no layout, so each change of size has to place them by hand.
    QComboBox::resizeEvent(e);
    PosicionaBotoes();
}

void TQZComboDinamico::mousePressEvent(QMouseEvent* e)
{
    // Comes first because the base class opens the list on the press.
    TrataCliqueAjuda();
    QComboBox::mousePressEvent(e);
}

void TQZComboDinamico::PosicionaBotoes()
{
    // Right to left after the drop-down arrow: reload, then advanced search.
    int direita = width() - LARGURA_SETA;
    const int altura = height() - 2;
    // At the initial width of 400 the arrow leaves 380, reload starts at 360, the gap ends at 352
    // and search starts at 332. Without reload, search takes 360 itself. Top 1 and height less 2
    // keep a pixel free above and below.
    if (FReloadBtn == trbTrue) {
        direita -= LARGURA_BOTAO;
        FButtonReload->setGeometry(direita, 1, LARGURA_BOTAO, altura);
        direita -= LARGURA_ESPACO;
    }
    if (FPesquisaAvancadaBtn == tpaTrue) {
        direita -= LARGURA_BOTAO;
        FButtonPesquisaAvancada->setGeometry(direita, 1, LARGURA_BOTAO, altura);
    }
}
