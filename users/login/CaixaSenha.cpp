/*
 * Rewrites a box's text in lower case on every change, including text set by code.
 */
#include "users/login/CaixaSenha.h"

#include <QLineEdit>

void ForcaMinusculas(QLineEdit* p_Caixa)
{
    QObject::connect(p_Caixa, &QLineEdit::textChanged, p_Caixa, [p_Caixa](const QString& p_Texto) {
        // setText fires this signal again; the second pass finds equal text and stops. It also
        // moves the cursor, hence the restore.
        const QString minusculo = p_Texto.toLower();
        if (minusculo == p_Texto)
            return;
        const int cursor = p_Caixa->cursorPosition();
        p_Caixa->setText(minusculo);
        p_Caixa->setCursorPosition(cursor);
    });
}
