#pragma once
// What a text button of a record form does: offers the standard texts kept
// for that module and button and appends the chosen one to the field's memo.
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// p_Modulo "C", "N" or "O"; p_Botao the button's name in upper case;
// p_NomeCampo the field's name in the window title. True when a text was
// chosen and appended after one blank (the whole trimmed, the caret at the end).
bool AcrescentaTextoPadrao(const QString& p_Modulo, const QString& p_Botao, const QString& p_NomeCampo,
                           QPlainTextEdit& p_Memo);
// The same for a one-line field.
bool AcrescentaTextoPadrao(const QString& p_Modulo, const QString& p_Botao, const QString& p_NomeCampo,
                           QLineEdit& p_Campo);
// The memo's text with the chosen one appended after one blank, trimmed.
QString TextoComPadrao(const QString& p_Atual, const QString& p_Padrao);
