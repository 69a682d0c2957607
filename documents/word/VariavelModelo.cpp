#include "documents/word/VariavelModelo.h"

#include "core/base/Numeros.h"
#include "core/base/Texto.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"

#include <QDate>
#include <QTime>

namespace {

std::pair<QChar, QChar> Sinais(TFormaMarcador p_Forma)
{
    switch (p_Forma) {
    case TFormaMarcador::Angulo: return {QLatin1Char('<'), QLatin1Char('>')};
    case TFormaMarcador::Cerquilha: return {QLatin1Char('#'), QLatin1Char('#')};
    case TFormaMarcador::Mais: return {QLatin1Char('+'), QLatin1Char('+')};
    case TFormaMarcador::Exclamacao: return {QLatin1Char('!'), QLatin1Char('!')};
    case TFormaMarcador::Arroba: return {QLatin1Char('@'), QLatin1Char('@')};
    case TFormaMarcador::Parenteses: break;
    }
    return {QLatin1Char('('), QLatin1Char(')')};
}

int Indice(TFormaMarcador p_Forma)
{
    return static_cast<int>(p_Forma);
}

QString Dois(int p_Numero)
{
    return CompletaEsquerda(QString::number(p_Numero), 2, QLatin1Char('0'));
}

QDate LeData(const QString& p_Valor)
{
    const QDate d = QDate::fromString(Apara(p_Valor), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EConversao(QStringLiteral("'") + p_Valor + QStringLiteral("' não é uma data válida"));
    return d;
}

QTime LeHora(const QString& p_Valor)
{
    const QString cinco = Apara(p_Valor).left(5);
    QTime t = QTime::fromString(cinco, QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QTime::fromString(cinco, QStringLiteral("H:mm"));
    if (!t.isValid())
        throw EConversao(QStringLiteral("'") + p_Valor + QStringLiteral("' não é uma hora válida"));
    return t;
}

qint64 LeInteiro(const QString& p_Valor)
{
    bool ok = false;
    const qint64 n = Apara(p_Valor).toLongLong(&ok);
    if (!ok)
        throw EConversao(QStringLiteral("'") + p_Valor + QStringLiteral("' não é um número inteiro válido"));
    return n;
}

void RenderizaData(const QString& p_Valor, std::array<QString, 6>& r)
{
    const QDate d = LeData(p_Valor);
    QString angulo = DataPorExtenso(d);
    if (d.day() == 1)
        angulo = QLatin1Char(' ') + angulo;
    r[Indice(TFormaMarcador::Angulo)] = angulo;
    r[Indice(TFormaMarcador::Cerquilha)] = p_Valor;
    r[Indice(TFormaMarcador::Mais)] = angulo.toUpper();
    r[Indice(TFormaMarcador::Exclamacao)] = angulo.toLower();
    const QString mes = RetornaNomeMes(d.month()).toLower();
    r[Indice(TFormaMarcador::Arroba)] = Dois(d.day()) + QStringLiteral(" de ") + mes + QStringLiteral(" de ")
                                        + QString::number(d.year());
    QString parenteses = Apara(ValorPorExtenso(d.day())).toLower() + QStringLiteral(" (") + Dois(d.day())
                         + QStringLiteral(") de ") + mes + QStringLiteral(" (") + Dois(d.month())
                         + QStringLiteral(") de ") + Apara(ValorPorExtenso(d.year())).toLower() + QStringLiteral(" (")
                         + QString::number(d.year()) + QLatin1Char(')');
    if (parenteses.startsWith(QLatin1String("um ")))
        parenteses = QStringLiteral(" primeiro ") + parenteses.mid(parenteses.indexOf(QLatin1Char('(')));
    r[Indice(TFormaMarcador::Parenteses)] = parenteses;
}

void RenderizaHora(const QString& p_Valor, bool p_ComH, std::array<QString, 6>& r)
{
    const QTime t = LeHora(p_Valor);
    const QString angulo = FormataNomeProprio(HoraPorExtenso(t));
    r[Indice(TFormaMarcador::Angulo)] = angulo;
    QString cinco = p_Valor.left(5);
    if (p_ComH)
        cinco.replace(QLatin1Char(':'), QLatin1Char('h'));
    r[Indice(TFormaMarcador::Cerquilha)] = cinco;
    r[Indice(TFormaMarcador::Mais)] = angulo.toUpper();
    r[Indice(TFormaMarcador::Exclamacao)] = angulo.toLower();
    r[Indice(TFormaMarcador::Arroba)] = HoraPorExtensoNumerica(t);
}

void RenderizaNumero(const QString& p_Valor, std::array<QString, 6>& r)
{
    const qint64 n = LeInteiro(p_Valor);
    const QString angulo = Apara(FormataNomeProprio(ValorPorExtenso(static_cast<double>(n)).toLower()));
    r[Indice(TFormaMarcador::Angulo)] = angulo;
    r[Indice(TFormaMarcador::Cerquilha)] = p_Valor;
    r[Indice(TFormaMarcador::Mais)] = angulo.toUpper();
    r[Indice(TFormaMarcador::Exclamacao)] = angulo.toLower();
    r[Indice(TFormaMarcador::Parenteses)] = QString::number(n);
}

}  // namespace

QString Marcador(TFormaMarcador p_Forma, const QString& p_Variavel)
{
    const auto [abre, fecha] = Sinais(p_Forma);
    return abre + p_Variavel + fecha;
}

QString MarcadorAuxiliar(TFormaMarcador p_Forma, const QString& p_Variavel)
{
    return Marcador(p_Forma, p_Variavel + QStringLiteral("AUXDXR"));
}

std::array<QString, 6> RenderizacoesVariavel(const QString& p_Conteudo, const QString& p_Tipo,
                                             const QString& p_ConteudoPadraoQuandoVazio)
{
    std::array<QString, 6> r;
    r.fill(p_ConteudoPadraoQuandoVazio);
    if (Apara(p_Conteudo).isEmpty())
        return r;
    if (p_Tipo == QLatin1String("TEXTO")) {
        r[Indice(TFormaMarcador::Angulo)] = FormataNomeProprio(p_Conteudo);
        r[Indice(TFormaMarcador::Cerquilha)] = p_Conteudo;
        r[Indice(TFormaMarcador::Mais)] = p_Conteudo.toUpper();
        r[Indice(TFormaMarcador::Exclamacao)] = p_Conteudo.toLower();
    } else if (p_Tipo == QLatin1String("DATA")) {
        const QString data = Apara(p_Conteudo);
        if (data != QLatin1String("/  /") && data != QLatin1String("30/12/1899"))
            RenderizaData(p_Conteudo, r);
    } else if (p_Tipo == QLatin1String("HORA") || p_Tipo == QLatin1String("HORAH")) {
        RenderizaHora(p_Conteudo, p_Tipo == QLatin1String("HORAH"), r);
    } else if (p_Tipo == QStringLiteral("NÚMERO")) {
        RenderizaNumero(p_Conteudo, r);
    }
    return r;
}
