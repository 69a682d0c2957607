/*
 * Converts between what a masked line edit displays and the bare characters of its input
 * positions. Both directions walk the vector from PosicoesEntradaMascara, whose index i must stand
 * for displayed character i. An edit without a mask skips this and passes its text through.
 */
#include "shell/controls/TextoMascara.h"

#include <QLineEdit>

QVector<bool> PosicoesEntradaMascara(const QString& p_MascaraEditor)
{
    static const QString entrada = QStringLiteral("AaNnXx90Dd#HhBb");
    QVector<bool> posicoes;
    for (qsizetype i = 0; i < p_MascaraEditor.size(); ++i) {
        const QChar c = p_MascaraEditor.at(i);
        if (c == QLatin1Char(';'))
            break;
        // An escaped character is a literal and takes one position: "000\-00" gives three true,
        // one false, two true.
        if (c == QLatin1Char('\\')) {
            if (++i < p_MascaraEditor.size())
                posicoes << false;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!') || c == QLatin1Char('[') ||
                   c == QLatin1Char(']') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            // These signs take no place on the screen; an entry for them would shift every later
            // index.
            continue;
        } else {
            posicoes << entrada.contains(c);
        }
    }
    return posicoes;
}

QString TextoSemLiterais(const QLineEdit& p_Edit)
{
    if (p_Edit.inputMask().isEmpty())
        return p_Edit.text();
    const QString mascara = p_Edit.inputMask();
    const QVector<bool> posicoes = PosicoesEntradaMascara(mascara);
    const qsizetype pontoVirgula = mascara.lastIndexOf(QLatin1Char(';'));
    const QChar branco = pontoVirgula >= 0 && pontoVirgula + 1 < mascara.size() ? mascara.at(pontoVirgula + 1)
                                                                                  : QLatin1Char(' ');
    const QString exibido = p_Edit.displayText();
    QString texto;
    // With mask "000\-00;_" a displayed "123-4_" gives "1234 ", so later characters keep their
    // places.
    for (qsizetype i = 0; i < posicoes.size() && i < exibido.size(); ++i)
        if (posicoes.at(i))
            texto += exibido.at(i) == branco ? QLatin1Char(' ') : exibido.at(i);
    return texto;
}

void DefineTextoSemLiterais(QLineEdit& p_Edit, const QString& p_Texto)
{
    const QString mascara = p_Edit.inputMask();
    if (mascara.isEmpty()) {
        p_Edit.setText(p_Texto);
        return;
    }
    // The editor places a literal where it stands in the mask; the rest fills the input positions.
    const QVector<bool> posicoes = PosicoesEntradaMascara(mascara);
    // Emptied first so that displayText shows the literals to copy.
    p_Edit.setText(QString());
    const QString modelo = p_Edit.displayText();
    QString texto;
    qsizetype j = 0;
    for (qsizetype i = 0; i < posicoes.size(); ++i) {
        // Short text is padded with blanks and surplus characters are dropped.
        if (!posicoes.at(i))
            texto += i < modelo.size() ? modelo.at(i) : QLatin1Char(' ');
        else
            texto += j < p_Texto.size() ? p_Texto.at(j++) : QLatin1Char(' ');
    }
    p_Edit.setText(texto);
}
