#include "core/base/Matricula.h"

#include "core/base/Texto.h"

#include <QDate>

namespace {

// The number in decimal, "0" on the left up to p_Largura, or its first
// p_Largura characters when longer.
QString Campo(int p_Valor, int p_Largura)
{
    const QString t = QString::number(p_Valor);
    return t.size() > p_Largura ? t.left(p_Largura) : t.rightJustified(p_Largura, QLatin1Char('0'));
}

int Digito(const QString& p_Texto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = p_Texto.size() - 1; i >= 0; --i, ++peso)
        soma += (p_Texto[i].unicode() - '0') * peso;
    const int d = (soma * 10) % 11;
    return d == 10 ? 1 : d;
}

}  // namespace

QString DigitoMatricula(const QString& p_Corpo)
{
    const QString brancos = QStringLiteral("  ");
    if (p_Corpo.size() < 30)
        return brancos;
    const QString corpo = p_Corpo.left(30);
    for (const QChar c : corpo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return brancos;
    const int primeiro = Digito(corpo);
    const int segundo = Digito(corpo + QString::number(primeiro));
    return QString::number(primeiro) + QString::number(segundo);
}

QString MontaMatricula(const QString& p_CodigoCartorio, int p_CodLocalidade, int p_Ano, int p_TipoLivro, int p_Livro,
                       int p_Folha, int p_Termo, TDateTime p_DataIncorporacao)
{
    if (p_CodLocalidade <= 0)
        return QString();
    QString acervo = QStringLiteral("01");
    if (p_CodLocalidade != 1 && p_DataIncorporacao < TDateTime::DeData(QDate(2010, 1, 1)))
        acervo = QStringLiteral("02");
    const QString cartorio = p_CodigoCartorio.trimmed().left(6).leftJustified(6, QLatin1Char('0'));
    const QString corpo = cartorio + acervo + QStringLiteral("55") + QString::number(p_Ano) +
                          QString::number(p_TipoLivro) + Campo(p_Livro, 5) + Campo(p_Folha, 3) + Campo(p_Termo, 7);
    return corpo + DigitoMatricula(corpo);
}

QString FormataMatricula(const QString& p_Matricula)
{
    static const int grupos[] = {6, 2, 2, 4, 1, 5, 3, 7, 2};
    QStringList partes;
    qsizetype pos = 0;
    for (const int largura : grupos) {
        partes << p_Matricula.mid(pos, largura);
        pos += largura;
    }
    return partes.join(QLatin1Char(' '));
}

namespace {

// The number's check digits against its body, on the characters as they
// are: no text is built.
bool DigitosConferem(QStringView p_Matricula)
{
    int soma1 = 0, soma2 = 0;
    for (qsizetype i = 0; i < 30; ++i) {
        const char16_t c = p_Matricula[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        const int d = c - u'0';
        soma1 += d * int(31 - i);  // weights 2..31 from the right of the body
        soma2 += d * int(32 - i);  // the same body followed by the first digit
    }
    int d1 = (soma1 * 10) % 11;
    if (d1 == 10)
        d1 = 1;
    int d2 = ((soma2 + d1 * 2) * 10) % 11;
    if (d2 == 10)
        d2 = 1;
    return p_Matricula[30].unicode() == u'0' + d1 && p_Matricula[31].unicode() == u'0' + d2;
}

// The year of today, read from the clock once and again only when a number
// claims a later year: a year that has begun since the last read is still
// accepted, and a valid number never costs a read.
int AnoCorrenteAte(int p_Ano)
{
    static int ano = QDate::currentDate().year();
    if (p_Ano > ano)
        ano = QDate::currentDate().year();
    return ano;
}

}  // namespace

bool ValidaMatricula(const QString& p_Matricula)
{
    return ValidaMatricula(p_Matricula, 0);
}

bool ValidaMatricula(const QString& p_Matricula, int p_AnoCorrente)
{
    const QStringView m = QStringView(p_Matricula).trimmed();
    if (m.isEmpty())
        return true;
    if (m.size() != 32)
        return false;
    if (m[6] != u'0' || (m[7] != u'1' && m[7] != u'2'))
        return false;
    if (m[8] != u'5' || m[9] != u'5')
        return false;
    int ano = 0;
    for (qsizetype i = 10; i < 14; ++i) {
        const char16_t c = m[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        ano = ano * 10 + (c - u'0');
    }
    if (ano < 1800 || ano > (p_AnoCorrente > 0 ? p_AnoCorrente : AnoCorrenteAte(ano)))
        return false;
    if (m[14] < u'1' || m[14] > u'9')
        return false;
    return DigitosConferem(m);
}
