/*
 * Converts colours stored as integers with red in the lowest byte and builds from them the style
 * sheet texts for editors in their normal, focused and disabled states.
 */
#include "shell/controls/Aparencia.h"

namespace Aparencia {

QColor Cor(int p_BGR)
{
    // For 0x804000 this takes red 0x00, green 0x40 and blue 0x80, which Css writes as #004080.
    return QColor(p_BGR & 0xFF, (p_BGR >> 8) & 0xFF, (p_BGR >> 16) & 0xFF);
}

QString Css(int p_BGR)
{
    return Cor(p_BGR).name();
}

QString EstiloEditor(const QString& p_Classe, int p_Borda, bool p_Negrito, int p_FundoFoco, int p_BordaFoco,
                     int p_TextoFoco)
{
    const QString peso = p_Negrito ? QStringLiteral("bold ") : QString();
    QString estilo = QStringLiteral("%1 { font: %2 9pt \"Verdana\"; background-color: #ffffff; border: 1px solid %3; }")
                         .arg(p_Classe, peso, Css(p_Borda));
    // A negative p_TextoFoco leaves the colour out, so the text keeps its usual colour on focus.
    estilo += QStringLiteral(" %1:focus { background-color: %2; border: 1px solid %3;%4 }")
                  .arg(p_Classe, Css(p_FundoFoco), Css(p_BordaFoco),
                       p_TextoFoco < 0 ? QString() : QStringLiteral(" color: %1;").arg(Css(p_TextoFoco)));
    // Data the clerk may read but not change: told apart by its background,
    // its text as dark as any other.
    estilo += QStringLiteral(" %1:disabled { background-color: %2; color: %3; }")
                  .arg(p_Classe, Css(COR_FUNDO_SO_LEITURA), Css(COR_TEXTO_SO_LEITURA));
    return estilo;
}

QString EstiloListaCombo()
{
    return QStringLiteral(" QComboBox::item:selected { background-color: palette(highlight); color: palette(highlighted-text); }");
}

}  // namespace Aparencia
