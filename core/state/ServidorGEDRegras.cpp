/*
 * Turns the stored document-server values into the forms the loader keeps, without touching the
 * class's shared fields.
 */
#include "core/state/ServidorGED.h"

#include "core/system/ArquivosPastas.h"

QString TServidorGED::NormalizaServidorArquivo(const QString& p_Valor)
{
    QString s = p_Valor.trimmed();
    // A folder of this machine ("/srv/ged") is no share: it keeps its form.
    if (s.startsWith('/') && !s.startsWith(QLatin1String("//")))
        return ComSeparadorFinal(s);
    // The leading pair goes before the slashes are turned, and comes back only when no drive is
    // found: "\\SRV\GED" ends as "\\SRV/GED/".
    s.remove(QLatin1String("\\\\"));
    s.replace('\\', '/');
    if (UnidadeDoCaminho(s).isEmpty())
        s.prepend(QLatin1String("\\\\"));
    if (!s.endsWith('/'))
        s += '/';
    return s;
}

QString TServidorGED::NormalizaPastaPadrao(const QString& p_Valor)
{
    QString s = p_Valor.trimmed();
    s.replace('\\', '/');
    if (s.startsWith('/'))
        s.remove(0, 1);
    // Trimmed again because the cut at 50 characters can leave a blank at the end.
    return s.left(50).trimmed();
}

int TServidorGED::NormalizaDPI(int p_Valor)
{
    return p_Valor < 100 ? 100 : p_Valor;
}

QString TServidorGED::NormalizaUsarInterface(const QString& p_Valor)
{
    const QString v = p_Valor.trimmed();
    return (v == QLatin1String("S") || v == QLatin1String("N")) ? v : QStringLiteral("S");
}

QStringList TServidorGED::NomesPastasGrupos()
{
    // The position carries the meaning: index 0 is group 1 and index 13 is group 14.
    return {"NASC", "CASA_CIV", "CASA_REL", "OBITO", "NATIMORTO", "LIVRO_E", "ESCR",
            "PROC", "FIRMA_PJ", "RTD", "RPJ", "COMPARECIMENTO", "OFCIO_REC", "OFCIO_ENV"};
}
