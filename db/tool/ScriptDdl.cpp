/*
 * Walks the schema text once, character by character, gathering the current statement until the
 * active terminator appears outside quotes and comments. Closing a statement either stores it or,
 * for a SET TERM line, changes the terminator used for the rest of the text. The statements come
 * back trimmed, in file order and without their terminators.
 */
#include "db/tool/ScriptDdl.h"

#include <QRegularExpression>

QStringList SeparaScriptDdl(const QString& p_Texto)
{
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    const qsizetype n = p_Texto.size();
    qsizetype i = 0;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);

    // Clears the gathered text before any return, so blank statements and SET TERM lines leave
    // nothing behind for the next one.
    auto fecha = [&] {
        const QString c = atual.trimmed();
        atual.clear();
        if (c.isEmpty())
            return;
        const auto m = setTerm.match(c);
        // "SET TERM ^ ;" arrives here as "SET TERM ^", because the old terminator was cut off, and
        // "^" takes over. Later "SET TERM ; ^" brings ";" back.
        if (m.hasMatch()) {
            terminador = m.captured(1);
            return;
        }
        comandos << c;
    };

    while (i < n) {
        const QChar ch = p_Texto[i];
        if (ch == '-' && i + 1 < n && p_Texto[i + 1] == '-') {
            const qsizetype fim = p_Texto.indexOf('\n', i);
            const qsizetype ate = fim < 0 ? n : fim;
            // A comment inside a statement already begun is kept with its text, as in a procedure
            // body.
            if (!atual.trimmed().isEmpty())
                atual += p_Texto.mid(i, ate - i);
            i = ate;
            continue;
        }
        if (ch == '/' && i + 1 < n && p_Texto[i + 1] == '*') {
            const qsizetype fim = p_Texto.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            if (!atual.trimmed().isEmpty())
                atual += p_Texto.mid(i, ate - i);
            i = ate;
            continue;
        }
        if (ch == '\'' || ch == '"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (p_Texto[j] == ch) {
                    // A doubled quote is an escaped one: in 'a''b' the literal goes on past the
                    // middle pair.
                    if (j + 1 < n && p_Texto[j + 1] == ch) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote takes the rest of the text; the limit keeps the position within n.
            const qsizetype ate = std::min(n, j + 1);
            atual += p_Texto.mid(i, ate - i);
            i = ate;
            continue;
        }
        if (QStringView(p_Texto).mid(i).startsWith(terminador)) {
            i += terminador.size();
            fecha();
            continue;
        }
        atual += ch;
        ++i;
    }
    // The last statement may lack a terminator, so what remains is closed here.
    fecha();
    return comandos;
}
