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

int NumeroOuZero(const QString& p_Texto)
{
    bool ok = false;
    const int v = p_Texto.toInt(&ok);
    return ok ? v : 0;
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

bool ValidaMatricula(const QString& p_Matricula)
{
    const QString m = p_Matricula.trimmed();
    if (m.isEmpty())
        return true;
    if (m.size() != 32)
        return false;
    const QString acervo = m.mid(6, 2);
    if (acervo != QLatin1String("01") && acervo != QLatin1String("02"))
        return false;
    if (m.mid(8, 2) != QLatin1String("55"))
        return false;
    const int ano = NumeroOuZero(m.mid(10, 4));
    if (ano < 1800 || ano > QDate::currentDate().year())
        return false;
    const int tipo = NumeroOuZero(m.mid(14, 1));
    if (tipo < 1 || tipo > 9)
        return false;
    return m.mid(30, 2) == DigitoMatricula(m.left(30));
}
