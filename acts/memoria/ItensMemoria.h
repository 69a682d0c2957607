#pragma once
// The rows the office-data cache keeps: each set once, from its query's row,
// and read-only afterwards.
#include "core/base/DataHora.h"
#include "core/base/Moeda.h"

#include <QString>

class TCampoMemoria;
class TDataSetMemoria;

// A court act with its seal class (empty letter and 0 without one).
struct TMemoryAtosTJ {
    explicit TMemoryAtosTJ(TDataSetMemoria& p_Linha);
    int CODIGO_ATO = 0;
    Currency VALOR;
    int ID_ATO = 0;
    QString DESCRICAORESUMO, DESCRICAORECIBO, UTILIZA_SELO, COR_SELO, LETRA_SELO;
    Currency VALOR_SELO;
    QString POSSUI_FAIXA, UTILIZA_BASECALCULO, UTILIZA_QTDE_DOC, UTILIZA_MATRICULA, UTILIZA_PROTOCOLO,
        UTILIZA_QTDE_ATOS, UTILIZA_LIVRO_FOLHA, UTILIZA_INTERVALO_SELO, UTILIZA_APENAS_1_SELO;
};

// A registration locality and the office code its registry numbers carry.
struct TMemoryLocalidadeRegistro {
    explicit TMemoryLocalidadeRegistro(TDataSetMemoria& p_Linha);
    int CODLOCALIDADE = 0;
    QString NOMELOCALIDADE;
    TDateTime DATA_INCORPORACAO;
    QString CODSERVENTIA;
};

// An active clerk; ESCREVENTE "S" when the clerk may sign.
struct TMemoryEscreventes {
    explicit TMemoryEscreventes(TDataSetMemoria& p_Linha);
    int CODESCREVENTE = 0;
    QString NOME, CARGO, ESCREVENTE, CARGO_ZUZADADI;
};

struct TMemoryNacionalidades {
    explicit TMemoryNacionalidades(TDataSetMemoria& p_Linha);
    int CODNACAO = 0;
    QString NACIONALIDADE;
};

struct TMemoryCidades {
    explicit TMemoryCidades(TDataSetMemoria& p_Linha);
    int CODCIDADE = 0;
    QString CIDADE, ESTADO, CODIBGE, PAIS;
};
