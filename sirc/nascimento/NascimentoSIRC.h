#pragma once
// The birth records of a SIRC movement file: the values of a candidate row
// (a birth entry, or a Livro E transcription of a birth abroad), the record
// built from them with its annotations, and its elements in the file.
#include "core/base/DataHora.h"
#include "sirc/movimento/MontagemSIRC.h"
#include "sirc/movimento/RegistrosSIRC.h"

#include <QString>

#include <vector>

class TDataSetMemoria;
class TDocumentoMovimentoSIRC;

// One candidate row, named by the columns of SP_SIRC_REG_NASCIMENTO; a
// transcription row fills what it has and leaves the rest empty.
struct TValoresNascimentoSIRC {
    int O_LIVRO = 0, O_FOLHA = 0, O_TERMO = 0;  // how the clerk knows the record
    TDateTime DATAREGISTRO;
    QString OBSERVACAO;
    QString NOME;
    TDateTime DATANASC, HORANASC;
    QString CPF_REGISTRADO, SEXO;
    QString LOCALNASCIMENTO, IBGEMUNNASC, REG_NASC_VIVO;
    QString GEMEO;
    int TIPOGRAVIDEZ = 0;
    QString PAISNASC;
    QString ENDERECO, NUMEROPREDIO, BAIRRO, IBGERESMAE;
    QString NOMEMAE;
    TDateTime DATANASC_MAE;
    int IDADEMAE = 0;
    QString IBGENATMAE, CIDADENASCMAE, UFNASCMAE, MAENACIONAL;
    QString O_MAE_CPF, O_MAE_RG_NUMERO, O_MAE_RG_ORGAO, O_MAE_RG_UF, MAE_PROFISSAO;
    QString AVOMMAT, AVOHMAT;
    QString NOMEPAI;
    TDateTime DATANASC_PAI;
    int IDADEPAI = 0;
    QString IBGENATPAI, CIDADENASCPAI, UFNASCPAI, PAINACIONAL;
    QString O_PAI_CPF, O_PAI_RG_NUMERO, O_PAI_RG_ORGAO, O_PAI_RG_UF, PAI_PROFISSAO;
    QString AVOMPAT, AVOHPAT;
    QString NOMEJUIZJUDICIAL, NOMEJUIZADOJUDICIAL, NUMEROPROCESSOJUDICIAL;
    TDateTime O_DATAMANDADO;
};

// The values of the dataset's current row: the columns of
// SP_SIRC_REG_NASCIMENTO, or for a transcription those of
// SP_SIRC_TRANSCRICAO_NASC, with a single pregnancy and no twin.
TValoresNascimentoSIRC ValoresNascimentoSIRC(const TDataSetMemoria& p_DataSet, bool p_Transcricao);

// The dataset's rows of one record: registration rows are grouped by
// CODNASCIMENTO, transcription rows by O_CODLIVROE.
TLinhasCandidatoSIRC LinhasNascimentoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao);

// Appends the birth record of the current row to the list with the
// annotations behind it, the cursor left on the record's last row. A
// registry number that cannot be cut leaves the record out with its refusal
// in p_Recusas and answers nullptr.
TSIRC_RC_NASCIMENTO* AdicionaRegistroNASCIMENTO(TSIRC_RC_NASCIMENTOList& p_Lista, TDataSetMemoria& p_DataSet,
                                                const QString& p_Acervo, const QString& p_CNS,
                                                const QString& p_Matricula, bool p_Transcricao,
                                                const TValoresNascimentoSIRC& p_Valores,
                                                std::vector<TRecusaSIRC>& p_Recusas);

// The record's own elements, between the head and the annotation blocks.
void GravaElementosNascimentoSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const TSIRC_RC_NASCIMENTO& p_Registro);
