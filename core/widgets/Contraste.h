#pragma once
// How well a text reads on its background: the contrast ratio of the two
// colours' relative luminances (1 to 21), and a text colour that reaches
// the ratio a clerk reads without effort.
#include <QColor>

inline constexpr double CONTRASTE_MINIMO = 4.5;

double RazaoContraste(const QColor& p_Texto, const QColor& p_Fundo);
// p_Texto when it reads on p_Fundo, else black or white, whichever reads better.
QColor CorLegivel(const QColor& p_Texto, const QColor& p_Fundo);
