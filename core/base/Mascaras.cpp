/*
 * Lays text into edit masks. AplicaMascaraEdicao walks the mask once, with a separate index into
 * the text, and the CPF, CNPJ and CEP functions feed it fixed masks after trimming. Telephones
 * skip the masks and are cut by length.
 */
#include "core/base/Mascaras.h"

#include "core/base/Texto.h"

QString AplicaMascaraEdicao(const QString& p_Mascara, const QString& p_Texto)
{
    const QStringList campos = p_Mascara.split(QLatin1Char(';'));
    const QString mascara = campos.value(0);
    const bool mantemLiterais = campos.size() > 1 && campos[1] != QLatin1String("0");
    const QChar branco = campos.size() > 2 && !campos[2].isEmpty() ? campos[2][0] : QLatin1Char('_');
    static const QString posicoes = QStringLiteral("90#LlAaCc");

    QString r;
    qsizetype pos = 0;
    int caixa = 0;  // 1 upper, -1 lower
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar m = mascara[i];
        if (m == QLatin1Char('>')) {
            caixa = 1;
        } else if (m == QLatin1Char('<')) {
            // Both characters are consumed together; otherwise the ">" would be read on the next
            // turn and switch to upper case.
            if (i + 1 < mascara.size() && mascara[i + 1] == QLatin1Char('>')) {
                caixa = 0;
                ++i;
            } else {
                caixa = -1;
            }
        } else if (m == QLatin1Char('!')) {
        } else if (posicoes.contains(m)) {
            // The kind of position is not checked, so a letter may land on a "9". Text left over
            // when the mask ends is dropped.
            QChar c = pos < p_Texto.size() ? p_Texto[pos] : branco;
            ++pos;
            if (caixa > 0)
                c = c.toUpper();
            else if (caixa < 0)
                c = c.toLower();
            r += c;
        } else {
            const QChar literal = (m == QLatin1Char('\\') && i + 1 < mascara.size()) ? mascara[++i] : m;
            r += literal;
            // When the text carries its own literals, its character at this place is skipped, as
            // the mask has just supplied it.
            if (mantemLiterais)
                ++pos;
        }
    }
    return r;
}

namespace {

QString FormataDocumento(const QString& p_Mascara, const QString& p_Digitos)
{
    // A blank text must stop here, or the mask would return its bare punctuation. "12345678901"
    // through the CPF mask gives "123.456.789-01".
    const QString t = Apara(p_Digitos);
    return t.isEmpty() ? QString() : AplicaMascaraEdicao(p_Mascara, t);
}

}  // namespace

QString FormataCPF(const QString& p_Digitos)
{
    return FormataDocumento(QStringLiteral("999\\.999\\.999\\-99;0; "), p_Digitos);
}

QString FormataCNPJ(const QString& p_Digitos)
{
    return FormataDocumento(QStringLiteral("99\\.999\\.999\\/9999\\-99;0; "), p_Digitos);
}

QString FormataCEP(const QString& p_Digitos)
{
    return FormataDocumento(QStringLiteral("99999\\-999;0; "), p_Digitos);
}

QString FormataTelefone(const QString& p_Digitos)
{
    const QString t = Apara(p_Digitos);
    switch (t.size()) {
    case 8: return t.left(4) + '-' + t.mid(4);
    case 9: return t.left(5) + '-' + t.mid(5);
    case 10: return '(' + t.left(2) + ") " + t.mid(2, 4) + '-' + t.mid(6);
    case 11: return '(' + t.left(2) + ") " + t.mid(2, 5) + '-' + t.mid(7);
    default: return t;
    }
}
