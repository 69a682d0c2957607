/*
 * Turns stored values into the text that reports and grids show, leaving the data itself
 * unchanged. TextoMatricula holds the grouping rule, and AgrupaMatricula hangs it on a dataset
 * field.
 */
#include "documents/relatorios/TextosRelatorio.h"

#include "core/base/Matricula.h"
#include "core/data/DataSetMemoria.h"

QString TextoCampo(const TDataSetMemoria& p_Dados, int p_Linha, const QString& p_Campo)
{
    const TCampoMemoria* campo = p_Dados.ProcuraCampo(p_Campo);
    return campo ? campo->TextoExibicaoDe(p_Dados.ValorEm(p_Linha, campo->Indice())) : QString();
}

QString TextoMatricula(const QString& p_Matricula)
{
    const QString m = p_Matricula.trimmed();
    // The length is measured without outer blanks, but a value of another length comes back with
    // its blanks.
    return m.size() == 32 ? FormataMatricula(m) : p_Matricula;
}

void AgrupaMatricula(TDataSetMemoria& p_Dados, const QString& p_Campo)
{
    // A dataset without the field is left as it is.
    if (TCampoMemoria* campo = p_Dados.ProcuraCampo(p_Campo))
        campo->DefineAoObterTexto([](const TCampoMemoria& c, const QVariant& v) { return TextoMatricula(c.TextoDe(v)); });
}

QStringList MesesDoAno()
{
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    QStringList l;
    for (int i = 0; i < 12; ++i)
        l << QStringLiteral("%1 | %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(nomes[i]));
    return l;
}
