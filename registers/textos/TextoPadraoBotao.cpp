/*
 * Lets the user pick a standard text and adds it to the end of a field. Both forms of
 * AcrescentaTextoPadrao() run the same search through EscolheTextoPadrao() and join the result
 * with TextoComPadrao(); they differ in the kind of field they write to. When nothing is chosen,
 * the field is left untouched.
 */
#include "registers/textos/TextoPadraoBotao.h"

#include "core/base/Texto.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/forms/ExecutaConsultaF7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

QString TextoComPadrao(const QString& p_Atual, const QString& p_Padrao)
{
    // In an empty field the joining blank comes first and is trimmed off: "" and "Lido" give
    // "Lido".
    return Apara(p_Atual + QLatin1Char(' ') + p_Padrao);
}

namespace {

// The search of the module's texts for that button; the chosen text, or
// false when none was chosen.
bool EscolheTextoPadrao(QWidget* p_Janela, const QString& p_Modulo, const QString& p_Botao,
                        const QString& p_NomeCampo, QString& p_Texto)
{
    // The search window writes the chosen row into a code edit and a label of its own.
    TQZ_MaskEdit codigo(p_Janela);
    QLabel texto(p_Janela);
    // Both are children of the window on screen, so they are kept hidden while they serve as
    // holders; they go away when the function returns.
    codigo.hide();
    texto.hide();
    // Module and button must both match, since different modules have buttons with the same
    // caption, such as "Averbações".
    const bool escolheu = ExecutaConsultaF7(
        codigo, &texto, QStringLiteral("Texto padronizado ") + p_NomeCampo, QStringLiteral("Texto, Código"),
        QStringLiteral("SELECT TEXTO, CODTEXTO "), QStringLiteral("FROM TEXTOPADRAO"),
        QStringLiteral("WHERE MODULO = ") + QuotedStr(p_Modulo) + QStringLiteral(" AND OBJETOCAMPO = ") +
            QuotedStr(p_Botao) + QLatin1Char(' '),
        QString(), QStringLiteral("ORDER BY TEXTO"), QString(), false);
    // Written even when nothing was chosen, so callers test the result before using it.
    p_Texto = texto.text();
    return escolheu;
}

}  // namespace

bool AcrescentaTextoPadrao(const QString& p_Modulo, const QString& p_Botao, const QString& p_NomeCampo,
                           QPlainTextEdit& p_Memo)
{
    QString texto;
    if (!EscolheTextoPadrao(p_Memo.window(), p_Modulo, p_Botao, p_NomeCampo, texto))
        return false;
    p_Memo.setPlainText(TextoComPadrao(p_Memo.toPlainText(), texto));
    // setPlainText() puts the caret back at the start.
    p_Memo.moveCursor(QTextCursor::End);
    return true;
}

bool AcrescentaTextoPadrao(const QString& p_Modulo, const QString& p_Botao, const QString& p_NomeCampo,
                           QLineEdit& p_Campo)
{
    QString texto;
    if (!EscolheTextoPadrao(p_Campo.window(), p_Modulo, p_Botao, p_NomeCampo, texto))
        return false;
    p_Campo.setText(TextoComPadrao(p_Campo.text(), texto));
    p_Campo.end(false);
    return true;
}
