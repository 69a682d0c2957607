#pragma once
// The pieces of the marriage documents that ImprimeCasamento puts together:
// each party's markers, the two parties' registration-annotation tables
// (with the table on the back of the sheet) and the entry's annotations.
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/documentos/ParteDocumento.h"

class TDocumentoWord;
class TTabelaWord;

// What a party's block hands back to the document.
struct TRetornoParte {
    QString NovoNome;  // empty when the party keeps its name
    QString Genero;    // "o" or "a"
    QString CidadeEleitor, UFEleitor;
};

// The party's markers (ending in NOIVO or NOIVA). A communicated party also
// fills the shared markers of the communication (names of its parents, its
// certificate and office); a marker is filled by the first block that meets
// it, so the groom's block goes first.
TRetornoParte ImprimeDadosNoivo(TDocumentoWord& p_Documento, const TParteDocumento& p_Noivo,
                                TTipoDocumento p_TipoDocumento, bool p_Comunicado, TDateTime p_DataProcesso,
                                TDateTime p_DataRegistro);
TRetornoParte ImprimeDadosNoiva(TDocumentoWord& p_Documento, const TParteDocumento& p_Noiva,
                                TTipoDocumento p_TipoDocumento, bool p_Comunicado, TDateTime p_DataProcesso,
                                TDateTime p_DataRegistro);
// GRUPOSANG_, CARTÃOSUS_ and PASSAPORTE_ of the party.
void PreencheSaudeIdentidadeContraente(TDocumentoWord& p_Documento, const TParteDocumento& p_Parte);

// The heading and the framed box of the back table (two rows, one column).
void PreencheTabelaVersoAnotacoes(TTabelaWord& p_Tabela);
// Both parties' tables at "#TABELA#" (and on the back at "#TABELA_VERSO#"),
// then TABELA, TABELA_VERSO and MSG_TABELA.
void MontaTabelasCadastroCasamento(TDocumentoWord& p_Documento, const TParteDocumento& p_Noivo,
                                   const TParteDocumento& p_Noiva);

// The entry's annotations by number and date.
TListaAverbacoes CarregaAverbacoesCasamento(int p_Processo);
