#include "registers/textos/TextoPadraoBotao.h"

#include "core/base/Texto.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/forms/ExecutaConsultaF7.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

QString TextoComPadrao(const QString& p_Atual, const QString& p_Padrao)
{
    return Apara(p_Atual + QLatin1Char(' ') + p_Padrao);
}

bool AcrescentaTextoPadrao(const QString& p_Modulo, const QString& p_Botao, const QString& p_NomeCampo,
                           QPlainTextEdit& p_Memo)
{
    // The search window writes the chosen row into a code edit and a label of its own.
    TQZ_MaskEdit codigo(p_Memo.window());
    QLabel texto(p_Memo.window());
    codigo.hide();
    texto.hide();
    const bool escolheu = ExecutaConsultaF7(
        codigo, &texto, QStringLiteral("Texto padronizado ") + p_NomeCampo, QStringLiteral("Texto, Código"),
        QStringLiteral("SELECT TEXTO, CODTEXTO "), QStringLiteral("FROM TEXTOPADRAO"),
        QStringLiteral("WHERE MODULO = ") + QuotedStr(p_Modulo) + QStringLiteral(" AND OBJETOCAMPO = ") +
            QuotedStr(p_Botao) + QLatin1Char(' '),
        QString(), QStringLiteral("ORDER BY TEXTO"), QString(), false);
    if (!escolheu)
        return false;
    p_Memo.setPlainText(TextoComPadrao(p_Memo.toPlainText(), texto.text()));
    p_Memo.moveCursor(QTextCursor::End);
    return true;
}
