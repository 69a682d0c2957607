/*
 * Builds the workstation file's path and profile section names, and decides from the switch and
 * its date whether the log is on.
 */
#include "core/system/ArquivoEstacao.h"

#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"

namespace ArquivoEstacao {

QString Caminho()
{
    return PastaPrograma() + NOME;
}

QString SecaoPerfil(int p_Numero)
{
    return SECAO_CLIENTE + QString::number(p_Numero);
}

bool RegraLogAtivo(const QString& p_LogAtivo, const QString& p_DataLogAtivo, const QDate& p_Hoje)
{
    if (p_LogAtivo.trimmed() != QLatin1String("S"))
        return false;
    // The default date "0" does not parse, so a missing date key keeps the log off.
    const QDate data = QDate::fromString(p_DataLogAtivo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return false;
    const qint64 dias = data.daysTo(p_Hoje);
    // Both ends count: dated 10/03, the log is on until 09/04 (30 days) and off on 10/04.
    return dias >= -30 && dias <= 30;
}

bool LogAtivo(const TArquivoIni& p_Ini, const QDate& p_Hoje)
{
    return RegraLogAtivo(p_Ini.LeTexto(SECAO_GERAL, LOG_ATIVO, PADRAO_LOG_ATIVO),
                         p_Ini.LeTexto(SECAO_GERAL, DATA_LOG_ATIVO, PADRAO_DATA_LOG_ATIVO), p_Hoje);
}

}  // namespace ArquivoEstacao
