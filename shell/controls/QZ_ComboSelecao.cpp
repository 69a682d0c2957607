/*
 * A combo over a fixed list: items show the texts, and codes are found by position in FValues,
 * which must be set before SetTexto. The counter s_Nivel is shared by all combos of the class, so
 * one live TMostraRegistroGravado changes how each of them treats an empty code, and nested ones
 * add up.
 */
#include "shell/controls/QZ_ComboSelecao.h"

#include "shell/controls/Aparencia.h"
#include "shell/controls/ListaCodigos.h"

using namespace Aparencia;

TQZ_ComboSelecao::TQZ_ComboSelecao(QWidget* p_Pai)
    : QComboBox(p_Pai)
{
    IniciaLabel(this, QStringLiteral("Label"));
    setEditable(false);
    setMaxVisibleItems(12);
    setStyleSheet(EstiloEditor(QStringLiteral("QComboBox"), COR_BORDA_MASCARA, true, COR_FUNDO_FOCO, COR_BORDA_FOCO, 0) +
                  EstiloListaCombo());
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPointSize(9);
    fonte.setBold(true);
    setFont(fonte);
    resize(162, 22);
}

void TQZ_ComboSelecao::DefineValues(const QStringList& p_Values)
{
    FValues = p_Values;
    SetValuesCombo();
}

void TQZ_ComboSelecao::SetValuesCombo()
{
    clear();
    addItems(TextosDaLista(FValues));
}

void TQZ_ComboSelecao::SetTexto(const QString& p_Sigla, int p_DefaultIndex)
{
    FCodigo = CodigosDaLista(FValues);
    const int i = IndiceDoCodigo(FCodigo, p_Sigla);
    // The lookup comes first, so an entry whose own code is empty would still be selected.
    // GetSigla then answers empty for the cleared choice.
    if (i < 0 && s_Nivel > 0 && p_Sigla.trimmed().isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    // A default past the last item keeps the present selection; setCurrentIndex would clear it.
    if (i < 0 && p_DefaultIndex >= count())
        return;
    setCurrentIndex(i >= 0 ? i : p_DefaultIndex);
}

QString TQZ_ComboSelecao::GetSigla()
{
    FCodigo = CodigosDaLista(FValues);
    const int i = currentIndex();
    return i >= 0 && i < FCodigo.size() ? FCodigo.at(i) : QString();
}

void TQZ_ComboSelecao::ColocaLabel(TQZ_Label& p_Label, const QRect& c)
{
    p_Label.setGeometry(GeometriaLabelEsquerda(c, p_Label));
    p_Label.AplicaCaixa(COR_BORDA_LABEL, COR_FUNDO_LABEL);
}

void TQZ_ComboSelecao::mousePressEvent(QMouseEvent* e)
{
    TrataCliqueAjuda();
    QComboBox::mousePressEvent(e);
}

QStringList ValoresUF()
{
    // Its text is empty after trimming, so the first item looks blank yet answers XX.
    QStringList l{QStringLiteral("XX | ")};
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        l << QString::fromLatin1(uf) + QStringLiteral(" | ") + QString::fromLatin1(uf);
    return l;
}
