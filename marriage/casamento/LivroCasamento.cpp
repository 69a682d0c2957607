/*
 * Decides which book a marriage belongs to and what follows from that choice. The type, the
 * office's O_RELIGIOSO_UNIAOESTAVEL setting and, for stable unions, the registration date give a
 * letter, and that letter alone selects the numbering parameters. The overload taking a type and
 * date goes through the letter too, so both routes agree. The family of acts and seals is worked
 * out separately, from the type and the setting, without the date.
 */
#include "marriage/casamento/LivroCasamento.h"

#include "core/base/Texto.h"
#include "core/state/Cartorio.h"

namespace {

bool UniaoEstavelNoAuxiliar()
{
    return Apara(TCartorio::ReligiosoUniaoEstavel) == QLatin1String("S");
}

}  // namespace

QString RetornaLetra_Livro(const QString& p_TipoCasamento, TDateTime p_DataRegistro)
{
    const QString tipo = Apara(p_TipoCasamento);
    if (tipo == QLatin1String("C"))
        return LETRA_LIVRO_B;
    if (tipo == QLatin1String("U")) {
        if (UniaoEstavelNoAuxiliar())
            return LETRA_LIVRO_B_AUXILIAR;
        const TDateTime corte = TDateTime::DeData(QDate(2020, 4, 1));
        // The hour is dropped before comparing, so 01/04/2020 at 15:00 still counts as the cut-off
        // day and gives "B1", while 02/04/2020 gives "B0".
        return p_DataRegistro.Vazia() || p_DataRegistro.ParteData() > corte ? LETRA_LIVRO_B : LETRA_LIVRO_B_AUXILIAR;
    }
    return LETRA_LIVRO_B_AUXILIAR;
}

QString RetornaLivro_Formato(const QString& p_TipoCasamento)
{
    const QString tipo = p_TipoCasamento.left(1);
    if (tipo == QLatin1String("R"))
        return QStringLiteral("RELIGIOSO");
    // Because no date takes part, a stable union of 2019 with the setting off has letter "B1" here
    // but the family "CASA_CIVIL".
    if (tipo == QLatin1String("U") && UniaoEstavelNoAuxiliar())
        return QStringLiteral("RELIGIOSO");
    return QStringLiteral("CASA_CIVIL");
}

TParametrosLivroCasamento ParametrosLivroCasamento(const QString& p_LetraLivro)
{
    if (Apara(p_LetraLivro) == LETRA_LIVRO_B)
        return {2, TCartorio::FolhasCasamento, TCartorio::FVCasamento};
    return {3, TCartorio::FolhasCasamentoUE, TCartorio::FVCasamentoUE};
}

TParametrosLivroCasamento ParametrosLivroCasamento(const QString& p_TipoCasamento, TDateTime p_DataRegistro)
{
    return ParametrosLivroCasamento(RetornaLetra_Livro(p_TipoCasamento, p_DataRegistro));
}
