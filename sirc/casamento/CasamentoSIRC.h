#pragma once
// The marriage records of a SIRC movement file: the values of a candidate
// row (a marriage entry, or a Livro E transcription of a marriage abroad),
// the record built from them with its annotations, and its elements.
#include "core/base/DataHora.h"
#include "sirc/movimento/MontagemSIRC.h"
#include "sirc/movimento/RegistrosSIRC.h"

#include <QString>

#include <vector>

class TDataSetMemoria;
class TDocumentoMovimentoSIRC;

// A spouse's parent, named by the columns O_NVO_PAI_... of SP_SIRC_REG_CASAMENTO.
struct TValoresPaiConjugeSIRC {
    QString NOME;  // PAI_NOIVO, MAE_NOIVO, ...
    QString ENDERECO, NUMPREDIO, BAIRRO, IBGERES, IBGENAT, NACIONALIDADE;
    TDateTime DATANASC, DATAOBITO;
};

// A spouse: the NOIVO columns (spouse 1) or the NOIVA ones (spouse 2).
struct TValoresConjugeSIRC {
    QString NOME, NOVONOME, SEXO, CPF;
    TDateTime NASC;
    QString ENDERECO, NUMPREDIO, BAIRRO, COMPL;
    QString NACIONALIDADE, IBGE_NAT, IBGE_RES, CIDADENASC;
    QString CNH, CNH_UF;
    TDateTime CNH_EXPEDICAO;
    QString RG_NUMERO, RG_SIGLAORGAO, RG_UF;
    TDateTime RG_EXPEDICAO;
    TValoresPaiConjugeSIRC PAI, MAE;
};

// One candidate row, named by the columns of SP_SIRC_REG_CASAMENTO; a
// transcription row fills what it has and leaves the rest empty.
struct TValoresCasamentoSIRC {
    int O_LIVRO = 0, O_FOLHA = 0, O_TERMO = 0;  // how the clerk knows the record
    QString O_TIPOCASAMENTO, O_NOMELOCALCASAMENTO, O_IBGE_LOCALCASAMENTO, O_CELEBRANTE;
    TDateTime DATACASAMENTO, DATAREGISTRO, O_DATA_PROCLAMAS;
    QString REGIMEDEBENS, OBSERVACAO, O_PAISCASAMENTO;
    TValoresConjugeSIRC NOIVO, NOIVA;
};

// The values of the dataset's current row: the columns of
// SP_SIRC_REG_CASAMENTO, or for a transcription those of
// SP_SIRC_TRANSCRICAO_CASAMENTO.
TValoresCasamentoSIRC ValoresCasamentoSIRC(const TDataSetMemoria& p_DataSet, bool p_Transcricao);

// Registration rows are grouped by O_PROCESSO, transcription rows by O_CODLIVROE.
TLinhasCandidatoSIRC LinhasCasamentoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao);

// Appends the marriage record of the current row to the list with the
// annotations behind it, the cursor left on the record's last row. A
// registry number that cannot be cut leaves the record out with its refusal
// in p_Recusas and answers nullptr.
TSIRC_RC_CASAMENTO* AdicionaRegistroCASAMENTO(TSIRC_RC_CASAMENTOList& p_Lista, TDataSetMemoria& p_DataSet,
                                              const QString& p_Acervo, const QString& p_CNS,
                                              const QString& p_Matricula, bool p_Transcricao,
                                              const TValoresCasamentoSIRC& p_Valores,
                                              std::vector<TRecusaSIRC>& p_Recusas);

// The marriage's elements before its annotation blocks, and the two spouses
// that close the record after them.
void GravaElementosCasamentoSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const TSIRC_RC_CASAMENTO& p_Registro);
void GravaConjugesCasamentoSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const TSIRC_RC_CASAMENTO& p_Registro);
