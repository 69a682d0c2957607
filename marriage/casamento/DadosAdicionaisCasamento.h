#pragma once
// What the marriage documents read beside the process's row: the city,
// newspaper and judge names of one process, and the annotations of an entry.
// Each holder keeps the values of the process it was loaded for.
#include "core/base/DataHora.h"

#include <QString>

#include <memory>
#include <vector>

class TDadosAdicioanaisCasamento {
public:
    QString CIDADECASAMENTO, UFCASAMENTO, NOMEJORNAL, NOMEJUIZ, VARALOCALIDADE;

    // The names of the process p_Processo (all empty when it has no row).
    static std::unique_ptr<TDadosAdicioanaisCasamento> Carrega(int p_Processo);
};

class TDadosAverbacaoCasamento {
public:
    TDateTime DataAverbacao;
    QString Imprime_Na_Certidao;  // "S": the annotation's own text goes on certificates
    int NumAverbaCasa = 0;
    QString Averbacao;
};
using TListaAverbacaoCasamento = std::vector<std::unique_ptr<TDadosAverbacaoCasamento>>;
