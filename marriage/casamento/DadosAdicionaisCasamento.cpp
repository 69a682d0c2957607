#include "marriage/casamento/DadosAdicionaisCasamento.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"

#include <optional>

std::unique_ptr<TDadosAdicioanaisCasamento> TDadosAdicioanaisCasamento::Carrega(int p_Processo)
{
    auto dados = std::make_unique<TDadosAdicioanaisCasamento>();
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT D.CIDADE AS CIDADECASAMENTO, D.ESTADO AS UFCASAMENTO, J.NOMEJORNAL, Z.NOMEJUIZ, "
                       "Z.VARALOCALIDADE FROM CASAMENTO C JOIN CIDADE D ON (C.CODCIDADE = D.CODCIDADE) LEFT JOIN "
                       "JORNAL J ON (C.CODJORNAL = J.CODJORNAL) LEFT JOIN JUIZ Z ON (C.CODJUIZ = Z.CODJUIZ) WHERE "
                       "C.PROCESSO = ") +
        QString::number(p_Processo));
    if (!ds || ds->Vazio())
        return dados;
    ds->Primeiro();
    const auto texto = [&ds](const char* p_Nome) { return Apara(ds->CampoPorNome(QLatin1String(p_Nome)).ComoTexto()); };
    dados->CIDADECASAMENTO = texto("CIDADECASAMENTO");
    dados->UFCASAMENTO = texto("UFCASAMENTO");
    dados->NOMEJORNAL = texto("NOMEJORNAL");
    dados->NOMEJUIZ = texto("NOMEJUIZ");
    dados->VARALOCALIDADE = texto("VARALOCALIDADE");
    return dados;
}
