#pragma once
// The text of a masked edit as the forms keep it: the characters of the input
// positions only, literals left out and an empty position a blank.
#include <QString>
#include <QVector>

class QLineEdit;

// For each position of an editor input mask ("000\-00; "), true when the
// user types into it, false for a literal.
QVector<bool> PosicoesEntradaMascara(const QString& p_MascaraEditor);
// The edit's text without the mask's literals; its plain text when it has no mask.
QString TextoSemLiterais(const QLineEdit& p_Edit);
// Puts p_Texto into the input positions, in order, the literals kept.
void DefineTextoSemLiterais(QLineEdit& p_Edit, const QString& p_Texto);
