/*
 * Turns values read from the registry rows into the text a SIRC element carries: dates, times,
 * logical values, sex, codes and cleaned names. The functions keep no state between calls. Several
 * answer an empty string for a value that was not given, and the record builders turn that
 * emptiness into an "ignored" mark.
 */
#include "sirc/movimento/TextoSIRC.h"

#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"

#include <QDate>
#include <QTime>

namespace {

// Words that mark a placeholder wherever they stand in the name.
const char* const PALAVRAS_ESPECIAIS[] = {
    "AVÓ", "AVÔ", "CADÁVER", "CADAVER", "COMPLEMENTOS", "CONJUGE", "CÔNJUGE", "DECLARANTE", "DESCONHECIDA",
    "DESCONHECIDO", "ESPOSA", "EXISTE", "FALECIDA", "FALECIDO", "FETO", "FULANA", "FULANO", "IDENTIDADE",
    "IDENTIFICADO", "IDENTIFICADA", "IGNORADO", "IGNORADA", "IDENTIDADE", "INEXISTENTE", "INFORMADA", "INFORMADO",
    "INVÁLIDO", "INVÁLIDA", "INVALIDO", "INVALIDA", "JUIZ", "JUIZA", "JUÍZA", "MÃE", "MAE", "MARIDO", "MATERNA",
    "MATERNO", "MORTA", "MORTO", "MULHER", "NACIDA", "NACIDO", "NASCIDA", "NASCIDO", "NASSIDA", "NASSIDO", "NASÇIDA",
    "NASÇIDO", "NAÇIDA", "NAÇIDO", "NÃO", "NOIVA", "NOIVO", "NATIMORTA", "NATIMORTO", "PAI", "PATERNA", "PATERNO",
    "RECÉM", "RECÉM-NASCIDO", "RECEMNASCIDO", "RECÉM NASCIDO", "RECEM NASCIDO", "RECÉM-NASCIDA", "RECEMNASCIDA",
    "RECÉM NASCIDA", "RECEM NASCIDA", "RECÉN NASCIDO", "RECEN NASCIDO", "RECÉN-NASCIDO", "RECENNASCIDO",
    "RECÉM NACIDO", "RECEM NACIDO", "RECÉM-NACIDO", "RECEM-NACIDO", "RECÉN NASCIDA", "RECEN NASCIDA",
    "RECÉN-NASCIDA", "RECEN-NASCIDA", "RECEM NACIDA", "RECÉM-NACIDA", "RECEM-NACIDA", "REGISTRO", "TESTE", "Ñ",
};

}  // namespace

QString LimpaTextoSIRC(const QString& p_Texto)
{
    static const QString retirados = QStringLiteral(";!#()*-./=?@[]");
    QString t;
    t.reserve(p_Texto.size());
    for (const QChar c : p_Texto)
        if (!retirados.contains(c))
            t += c;
    t = t.trimmed();
    // Removing a sign can leave two blanks side by side ("ANA - LIMA"), so this runs after the
    // filter. It repeats because one pass only turns four blanks into two.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

bool VerificaNomeEspecial(const QString& p_Nome)
{
    const QString nome = p_Nome.trimmed().toUpper();
    if (nome.isEmpty())
        return false;
    // The search is by substring, so a listed word counts even inside a longer one.
    for (const char* palavra : PALAVRAS_ESPECIAIS)
        if (nome.contains(QString::fromUtf8(palavra)))
            return true;
    return PossuiSequenciaCaracteres(p_Nome, 3);
}

QString DataCompletaSIRC(TDateTime p_Data)
{
    return p_Data.Data().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00-04:00");
}

QString DataCompletaInformadaSIRC(TDateTime p_Data)
{
    // A value below 1.0 holds no day, at most a time of day.
    return p_Data.Valor() >= 1.0 ? DataCompletaSIRC(p_Data) : QString();
}

QString DataCurtaSIRC(TDateTime p_Data)
{
    return p_Data.Valor() >= 1.0 ? p_Data.Data().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString HoraSIRC(TDateTime p_Hora)
{
    return p_Hora.Hora().toString(QStringLiteral("HH:mm"));
}

QString LogicoSIRC(bool p_Valor)
{
    return p_Valor ? QStringLiteral("true") : QStringLiteral("false");
}

QString SexoSIRC(const QString& p_Sexo)
{
    return p_Sexo == QStringLiteral("F") ? QStringLiteral("FEMININO") : QStringLiteral("MASCULINO");
}

QString PaisSIRC(const QString& p_Nome)
{
    if (p_Nome.trimmed().isEmpty())
        return QString();
    const QString codigo = RetornaCodigoPais(p_Nome, false);
    // "999" is treated as a name without a code.
    return codigo == QStringLiteral("999") ? QString() : codigo;
}

QString MunicipioSIRC(const QString& p_CodigoIBGE)
{
    // The code is checked whole before the cut. An IBGE municipality code has seven digits, the
    // last a check digit, so an accepted "3550308" gives "355030".
    return ValidaCodigoMunicipioIBGE(p_CodigoIBGE).left(6).trimmed();
}

QString UFSIRC(const QString& p_UF)
{
    return RetornaCodigoIBGEUF(p_UF);
}

QString OrgaoEmissorSIRC(const QString& p_Orgao)
{
    const QString orgao = p_Orgao.trimmed();
    return orgao == QStringLiteral("90") ? QStringLiteral("01") : orgao;
}

bool NumeroSemZerosSIRC(const QString& p_Texto, QString& p_Numero)
{
    // Cleared before p_Texto is read, so the two arguments must not be the same string.
    p_Numero.clear();
    // Eighteen digits always fit a signed 64-bit integer, whose largest value has nineteen, so the
    // conversion below cannot overflow.
    if (!SomenteNumeros(p_Texto) || p_Texto.size() > 18)
        return false;
    p_Numero = QString::number(p_Texto.toLongLong());
    return true;
}
