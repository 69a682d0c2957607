#pragma once
// The death records of a SIRC movement file: the values of a candidate row
// (a death entry, or a Livro E transcription of a death abroad), the record
// built from them with its annotations, and its elements in the file.
#include "core/base/DataHora.h"
#include "sirc/movimento/MontagemSIRC.h"
#include "sirc/movimento/RegistrosSIRC.h"

#include <QString>

#include <vector>

class TDataSetMemoria;
class TDocumentoMovimentoSIRC;

// One candidate row, named by the columns of SP_SIRC_REG_OBITO; a
// transcription row fills what it has and leaves the rest empty.
struct TValoresObitoSIRC {
    int LIVROOBITO = 0, FOLHAOBITO = 0, ORDEMOBITO = 0;  // how the clerk knows the record
    TDateTime DATAREGISTRO;
    QString OBSERVACAO;
    QString NOME;
    QString NOMEPAI, O_PROFISSAOPAI, IBGE_NATPAI, PAIS_PAI, PAI_CIDADENAT, PAI_UFNAT;
    QString NOMEMAE, O_PROFISSAOMAE, IBGE_NATMAE, PAIS_MAE, MAE_CIDADENAT, MAE_UFNAT;
    TDateTime DATAOBITO, DATANASC, HORAOBITO;
    QString PAIS, IBGE_NAT, SEXO;
    QString ENDERECO, NUMEROPREDIO, BAIRRO, COMPLEMENTO, IBGE_RES;
    QString TITULOELEITORAL;
    QString RG_NUMERO, RG_ORGAOEMISSOR, RG_UF;
    TDateTime O_RG_EXPEDICAO;
    QString CPF;
    QString O_CNH, O_CNH_UF;
    TDateTime O_CNH_EXPEDICAO;
    QString RACA_COR, IDADE, UDVIDA;
    QString ESTADOCIVILFALECIDO, ERAELEITOR;
    QString NB_INSS, NB_INSS2, NB_INSS3;
    QString PIS_PASEP;
    TDateTime O_PIS_NIT_EXPEDICAO;
    QString O_CTPS_NUMERO, O_CTPS_SERIE, O_CTPS_UF;
    TDateTime O_CTPS_EMISSAO;
    QString O_PASSAPORTE;
    TDateTime O_PASSAPORTE_EXPEDICAO;
    QString LOCALFALECIMENTO, O_NOMELOCALOBITO, NATUREZAOBITO, PAIS_OBITO;
    QString O_NUMEROPREDIOOBITO, O_COMPLLOCAL_OBITO, O_BAIRROOBITO, IBGE_OBITO;
    QString CAUSAMORTE, LOCALOBITO, NOMECEMITERIO, NOMEMEDICO, DECLARANTE;
    QString DECL_RG_NUMERO, DECL_RG_ORGAO, DECL_RG_UF;
    TDateTime O_DECL_RG_EXPEDICAO;
    QString DECL_CPF;
    QString O_DECL_CNH, O_DECL_CNH_UF;
    TDateTime O_DECL_CNH_EXPEDICAO;
    QString O_DECL_CTPS_NUMERO, O_DECL_CTPS_SERIE, O_DECL_CTPS_UF;
    TDateTime O_DECL_CTPS_EMISSAO;
    QString DECL_OBITO, RNE;
};

// The values of the dataset's current row: the columns of SP_SIRC_REG_OBITO,
// or for a transcription those of SP_SIRC_TRANSCRICAO_OBITO, with the age
// in years and a natural death.
TValoresObitoSIRC ValoresObitoSIRC(const TDataSetMemoria& p_DataSet, bool p_Transcricao);

// Registration rows are grouped by CODOBITO, transcription rows by O_CODLIVROE.
TLinhasCandidatoSIRC LinhasObitoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao);

// Appends the death record of the current row to the list with the
// annotations behind it, the cursor left on the record's last row. A
// registry number that cannot be cut leaves the record out with its refusal
// in p_Recusas and answers nullptr.
TSIRC_RC_OBITO* AdicionaRegistroOBITO(TSIRC_RC_OBITOList& p_Lista, TDataSetMemoria& p_DataSet, const QString& p_Acervo,
                                      const QString& p_CNS, const QString& p_Matricula, bool p_Transcricao,
                                      const TValoresObitoSIRC& p_Valores, std::vector<TRecusaSIRC>& p_Recusas);

// The record's own elements, between the head and the annotation blocks.
void GravaElementosObitoSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const TSIRC_RC_OBITO& p_Registro);
