/*
 * Gathers the display names that go with one marriage process through a single joined query. The
 * caller owns the holder returned and gets one in every case, so a failed query looks the same as
 * a missing row.
 */
#include "marriage/casamento/DadosAdicionaisCasamento.h"

#include "entries/comum/ConsultaRegistro.h"

std::unique_ptr<TDadosAdicioanaisCasamento> TDadosAdicioanaisCasamento::Carrega(int p_Processo)
{
    auto dados = std::make_unique<TDadosAdicioanaisCasamento>();
    // The city is an inner join, so a process whose city code matches no row yields nothing, while
    // newspaper and judge may be absent.
    const auto ds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT D.CIDADE AS CIDADECASAMENTO, D.ESTADO AS UFCASAMENTO, J.NOMEJORNAL, Z.NOMEJUIZ, "
                       "Z.VARALOCALIDADE FROM CASAMENTO C JOIN CIDADE D ON (C.CODCIDADE = D.CODCIDADE) LEFT JOIN "
                       "JORNAL J ON (C.CODJORNAL = J.CODJORNAL) LEFT JOIN JUIZ Z ON (C.CODJUIZ = Z.CODJUIZ) WHERE "
                       "C.PROCESSO = ") +
        QString::number(p_Processo));
    if (!ds || ds->Vazio())
        return dados;
    const auto texto = [&ds](const char* p_Coluna) { return TConsultaRegistro::Texto(*ds, p_Coluna); };
    dados->CIDADECASAMENTO = texto("CIDADECASAMENTO");
    dados->UFCASAMENTO = texto("UFCASAMENTO");
    dados->NOMEJORNAL = texto("NOMEJORNAL");
    dados->NOMEJUIZ = texto("NOMEJUIZ");
    dados->VARALOCALIDADE = texto("VARALOCALIDADE");
    return dados;
}
