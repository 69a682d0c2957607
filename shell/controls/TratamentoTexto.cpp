/*
 * Tests free text against the permitted letters and rewrites it in proper case. CaractereAceito is
 * the one rule behind both TextoPermitido and RemoveCaracteresNaoPermitidos, so text cleaned by
 * the second passes the first. CapitalizaTexto lowers everything, raises the first letter of each
 * word, then slides along the text correcting particles, state codes and numerals with the other
 * helpers. For example "JOÃO DA SILVA II" becomes "João Da Silva Ii" and then "João da Silva II".
 */
#include "shell/controls/TratamentoTexto.h"

#include "core/system/Mensagem.h"

#include <QStringList>

namespace {

const QStringList& SiglasUF()
{
    static const QStringList siglas = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO"),
    };
    return siglas;
}

// The blanks are part of each entry, so " I " cannot match inside " II " and the order of the list
// does not matter.
const QStringList& NumerosRomanos()
{
    static const QStringList numeros = {
        QStringLiteral(" I "),   QStringLiteral(" II "),  QStringLiteral(" III "), QStringLiteral(" IV "),
        QStringLiteral(" V "),   QStringLiteral(" VI "),  QStringLiteral(" VII "), QStringLiteral(" VIII "),
        QStringLiteral(" IX "),  QStringLiteral(" X "),   QStringLiteral(" XI "),  QStringLiteral(" XII "),
        QStringLiteral(" XIII "), QStringLiteral(" XIV "), QStringLiteral(" XV "),
    };
    return numeros;
}

bool CaractereAceito(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\'') || LETRAS_PERMITIDAS.contains(QString(c).toUpper());
}

// Control characters go too, as everything up to the blank is cut, but only at the end.
QString SemBrancosFinais(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) <= QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Replaces the piece of p_Tamanho characters at p_Pos when it equals one of
// the given texts.
void TrocaSeIgual(QString& t, qsizetype p_Pos, std::initializer_list<std::pair<const char*, const char*>> p_Trocas)
{
    // The first match ends the call, so at most one pair is applied at a position.
    for (const auto& [de, para] : p_Trocas) {
        const QString origem = QString::fromUtf8(de);
        if (t.mid(p_Pos, origem.size()) == origem) {
            t.replace(p_Pos, origem.size(), QString::fromUtf8(para));
            return;
        }
    }
}

}  // namespace

bool LetraPermitida(const QString& p_Letra)
{
    // The empty test is needed because every string contains the empty one. Blank and apostrophe
    // fail here, though CaractereAceito takes them.
    return !p_Letra.isEmpty() && LETRAS_PERMITIDAS.contains(p_Letra.toUpper());
}

bool TextoPermitido(const QString& p_Texto, bool p_MostraMensagem, const QString& p_NomeTestado)
{
    for (const QChar c : p_Texto) {
        if (CaractereAceito(c))
            continue;
        if (p_MostraMensagem)
            CaixaMensagemSistema(QStringLiteral("O ") + p_NomeTestado + QStringLiteral(" contém caracteres não permitidos:") +
                                     QStringLiteral("\r\n") + p_Texto,
                                 QStringLiteral("DUXOR"), MSG_AVISO);
        // Leaving at the first bad character also means one box at most; an empty text passes.
        return false;
    }
    return true;
}

QString RemoveCaracteresNaoPermitidos(const QString& p_Texto)
{
    QString r;
    for (const QChar c : p_Texto)
        if (CaractereAceito(c))
            r += c;
    return r;
}

bool ContemSiglaUF(const QString& p_Texto)
{
    const QString t = p_Texto.toUpper();
    for (const QString& uf : SiglasUF())
        if (t.contains(QLatin1Char('-') + uf) || t.contains(QLatin1Char('/') + uf))
            return true;
    return false;
}

bool AjustaNumeroRomano(QString& p_Texto)
{
    const QString maiusculo = p_Texto.toUpper();
    for (const QString& numeral : NumerosRomanos()) {
        const qsizetype pos = maiusculo.indexOf(numeral);
        if (pos >= 0) {
            // The numeral is found in the upper-case copy but written into the original, so the
            // text around it keeps its case.
            p_Texto.replace(pos, numeral.size(), numeral);
            return true;
        }
        // This compares the whole text, not its tail: it serves the short last window of
        // CapitalizaTexto, where " Ii" becomes " II".
        if (SemBrancosFinais(p_Texto).toUpper() == numeral.left(numeral.size() - 1)) {
            p_Texto = p_Texto.toUpper();
            return true;
        }
    }
    return false;
}

QString CapitalizaTexto(const QString& p_Texto)
{
    if (p_Texto.isEmpty())
        return QString();
    QString t = p_Texto.toLower();
    // Only a to z: an accented first letter stays small, as names were always written.
    if (t.at(0) >= QLatin1Char('a') && t.at(0) <= QLatin1Char('z'))
        t[0] = QChar(t.at(0).unicode() - 32);
    for (qsizetype i = 1; i < t.size(); ++i)
        if (t.at(i - 1) == QLatin1Char(' ') && t.at(i) != QLatin1Char(' '))
            t.replace(i, 1, QString(t.at(i)).toUpper());
    // The swaps look for capitals such as " De ", so this pass depends on the capitalizing loop
    // before it.
    for (qsizetype i = 0; i < t.size(); ++i) {
        TrocaSeIgual(t, i, {{"'a", "'A"}, {"'o", "'O"}});
        TrocaSeIgual(t, i, {{" E ", " e "}});
        if (ContemSiglaUF(t.mid(i, 3)))
            t.replace(i, 3, t.mid(i, 3).toUpper());
        TrocaSeIgual(t, i, {{" De ", " de "}, {" Da ", " da "}, {" Do ", " do "}});
        TrocaSeIgual(t, i, {{" Br ", " BR "}});
        TrocaSeIgual(t, i, {{" Das ", " das "}, {" Dos ", " dos "}});
        // Six characters hold the longest entries, " VIII " and " XIII ", with both blanks.
        QString janela = t.mid(i, 6);
        const qsizetype tamanho = janela.size();
        if (AjustaNumeroRomano(janela))
            t.replace(i, tamanho, janela);
    }
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    t.replace(QStringLiteral(" Br "), QStringLiteral(" BR "));
    // The swap above needs a blank in front, so "Br" at the very start is handled apart.
    if (t.startsWith(QStringLiteral("Br ")))
        t.replace(0, 3, QStringLiteral("BR "));
    return t;
}
