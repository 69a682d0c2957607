#pragma once
// What the three record builders of a SIRC run share: the head of a record
// from its registry number and registration, the check of the office's CNS
// before anything is built, and the annotation rows a candidate dataset
// carries behind each record row.
#include "core/base/DataHora.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/RegistrosSIRC.h"

#include <QString>

#include <vector>

class TDataSetMemoria;

// What the caller gives for a record's head.
struct TCabecalhoSIRC {
    QString Acervo;      // "1" from the export form
    QString CNS;         // the office's, as the office data hold it
    QString Matricula;   // the stored one or one built on the spot
    TDateTime DataRegistro;
    QString Observacoes;
    QString NomeJuiz, NomeJuizado, NumeroProcesso;
    TDateTime DataSentenca;
    bool RegistroJudicial = false;
};

// The head of a record as the adders start it: no court order.
TCabecalhoSIRC CabecalhoSIRC(const QString& p_Acervo, const QString& p_CNS, const QString& p_Matricula,
                             TDateTime p_DataRegistro, const QString& p_Observacoes);

// How the clerk knows a record: its name, book, page and term.
struct TIdentificacaoSIRC {
    QString Nome, Livro, Folha, Termo;
};

// A record left out of the file, so that it stays unsent.
struct TRecusaSIRC {
    int Chave = 0;
    QString Mensagem;
};

// The office's CNS must be a number: false with the message when it is not.
bool ValidaCNSSIRC(const QString& p_CNS, QString& p_Mensagem);

// Fills the head; false, leaving the record as it was, when the registry
// number is not 32 digits (it could not be cut into book, page and term)
// or the CNS is no number.
bool PreencheCabecalhoSIRC(TSIRC_RC_REGISTRO& p_Registro, const TCabecalhoSIRC& p_Cabecalho);

// "O registro de ... não foi incluído ..." for a registry number that
// cannot be cut.
QString MensagemMatriculaRecusadaSIRC(const TIdentificacaoSIRC& p_Registro, const QString& p_Matricula);

// The annotation rows of the candidate dataset that follow its current
// row (a record row) with the same key: the dataset's key and date
// columns, and the record kind whose motive tables give the SIRC keys.
struct TLinhasCandidatoSIRC {
    TDataSetMemoria& DataSet;
    QString ColunaChave;  // CODNASCIMENTO, CODOBITO, O_PROCESSO or O_CODLIVROE
    QString ColunaData;   // DATAREGISTRO, or DATA_REGISTRO for transcriptions
};

// The current row's value of a column of a candidate dataset, NULL as the
// empty text, zero or the empty date.
QString ColunaTextoSIRC(const TDataSetMemoria& p_DataSet, const char* p_Coluna);
TDateTime ColunaDataSIRC(const TDataSetMemoria& p_DataSet, const char* p_Coluna);
int ColunaInteiroSIRC(const TDataSetMemoria& p_DataSet, const char* p_Coluna);

// The rows of one record in a candidate dataset: a transcription's grouped
// by O_CODLIVROE with the date DATA_REGISTRO, a registration's by its
// entry's key with DATAREGISTRO.
TLinhasCandidatoSIRC LinhasCandidatoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao, const QString& p_ChaveRegistro);

// Appends one annotation per row behind the record row, whatever their
// marks, and leaves the cursor on the record's last row, so that the
// caller's next step reaches the next record.
void ColetaAverbacoesSIRC(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo,
                          TSIRC_RC_AVERBANASCList& p_Averbacoes);
void ColetaAverbacoesSIRC(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo,
                          TSIRC_RC_AVERBAOBITOList& p_Averbacoes);
void ColetaAverbacoesSIRC(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo,
                          TSIRC_RC_AVERBACASAList& p_Averbacoes);

// The common start of a record of the current row: appended to the list
// with its head and its annotations. A registry number that cannot be cut
// leaves the record out (its rows skipped) with its refusal added to
// p_Recusas, and answers nullptr.
TSIRC_RC_NASCIMENTO* AdicionaCabecalhoNascimentoSIRC(TSIRC_RC_NASCIMENTOList& p_Lista, const TLinhasCandidatoSIRC& p_Linhas,
                                                     const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id,
                                                     std::vector<TRecusaSIRC>& p_Recusas);
TSIRC_RC_OBITO* AdicionaCabecalhoObitoSIRC(TSIRC_RC_OBITOList& p_Lista, const TLinhasCandidatoSIRC& p_Linhas,
                                           const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id,
                                           std::vector<TRecusaSIRC>& p_Recusas);
TSIRC_RC_CASAMENTO* AdicionaCabecalhoCasamentoSIRC(TSIRC_RC_CASAMENTOList& p_Lista, const TLinhasCandidatoSIRC& p_Linhas,
                                                   const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id,
                                                   std::vector<TRecusaSIRC>& p_Recusas);
