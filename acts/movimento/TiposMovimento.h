#pragma once
// How an act performed is tied to the register it concerns.
#include <QString>

// The register kinds an act can be tied to.
enum TTabelaRelacionamento {
    tbrNENHUMA,
    tbrEscritura,
    tbrProcuracao,
    tbrNASCIMENTO,
    tbrOBITO,
    tbrCASAMENTO,
    tbrLIVROE,
    tbrCCVMS,
    tbrTD_PROTOCOLO,
    tbrPJ_PROTOCOLO,
    tbrFIRMA_PF,
    tbrFIRMA_PJ,
    tbrEscreventeSP,
    tbrTD_REGISTRO,
    tbrPJ_REGISTRO,
};

// A principal act is written into the register's own row; a secondary one
// gets a row of ATOS_MOV_REG.
enum TTipoAtoMov { tamPrincipal, tamSecundario, tamNenhum };

struct TLigacaoRegistro {
    QString tabela;        // the register's table (principal act); empty: none
    QString chave;         // its key column
    QString colunaMovReg;  // the ATOS_MOV_REG column (secondary act); empty: none
    bool gravaIdAto = false;  // the register also keeps ID_ATO
};

// Where an act of that register kind is written.
TLigacaoRegistro LigacaoRegistro(TTabelaRelacionamento p_Tabela);
