#pragma once
// Colours of the edit controls, written as the forms store them (0x00BBGGRR),
// and the style-sheet pieces of the house look.
#include <QColor>
#include <QString>

namespace Aparencia {
inline constexpr int COR_BORDA_LABEL = 13743256;         // $D1B498
inline constexpr int COR_FUNDO_LABEL = 15588813;         // $EDDDCD
inline constexpr int COR_BORDA_MASCARA = 13086622;       // $C7AF9E
inline constexpr int COR_FUNDO_LABEL_MASCARA = 15525344; // $ECE5E0
inline constexpr int COR_TEXTO_LABEL = 5581568;          // $552B00
inline constexpr int COR_FUNDO_FOCO = 13828095;          // $D2FFFF, light yellow
inline constexpr int COR_BORDA_FOCO = 7452927;           // $71B8FF, orange
inline constexpr int COR_BORDA_CHECKBOX = 14585439;      // $DE8E5F
inline constexpr int COR_TEXTO_FOCO_DINAMICO = 16711680; // $FF0000, blue
inline constexpr int COR_FUNDO_SO_LEITURA = 15986926;    // $F3F0EE, light grey
inline constexpr int COR_TEXTO_SO_LEITURA = 3355443;     // $333333, dark grey

QColor Cor(int p_BGR);
// "#rrggbb"
QString Css(int p_BGR);

// The editor's look: Verdana 9 (bold or regular), white background, a single
// border, and the focused background and border.
QString EstiloEditor(const QString& p_Classe, int p_Borda, bool p_Negrito, int p_FundoFoco = COR_FUNDO_FOCO,
                     int p_BordaFoco = COR_BORDA_FOCO, int p_TextoFoco = -1);

// A combo box's open list: the current item in the selection colours, readable
// over the box's own white background.
QString EstiloListaCombo();
}  // namespace Aparencia
