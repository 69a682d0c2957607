/*
 * Maps each register kind to the table and columns where its acts are written, through one switch
 * without state.
 */
#include "acts/movimento/TiposMovimento.h"

TLigacaoRegistro LigacaoRegistro(TTabelaRelacionamento p_Tabela)
{
    switch (p_Tabela) {
    // An act tied to no register: all names empty and gravaIdAto false.
    case tbrNENHUMA:
        return {};
    case tbrEscritura:
        return {"ESCRITURA", "CODESCRITURA", "CODESCRITURA", true};
    case tbrProcuracao:
        return {"PROCURACAO", "CODPROCURACAO", "CODPROCURACAO", true};
    case tbrNASCIMENTO:
        return {"NASCIMENTO", "CODNASCIMENTO", "CODNASCIMENTO", false};
    case tbrOBITO:
        return {"OBITO", "CODOBITO", "CODOBITO", false};
    case tbrCASAMENTO:
        // The marriage register is keyed by PROCESSO, not by a column named after the table.
        return {"CASAMENTO", "PROCESSO", "PROCESSO", false};
    case tbrLIVROE:
        return {"LIVROE", "CODLIVROE", "CODLIVROE", false};
    case tbrCCVMS:
        // This kind and the two protocol kinds have no ATOS_MOV_REG column, so they take principal
        // acts only.
        return {"CCVMS", "IDCCVMS", QString(), false};
    case tbrTD_PROTOCOLO:
        return {"TD_PROTOCOLO", "CODTD_PROTOCOLO", QString(), true};
    case tbrPJ_PROTOCOLO:
        return {"PJ_PROTOCOLO", "CODPJ_PROTOCOLO", QString(), true};
    case tbrFIRMA_PF:
        return {"FIRMA", "CODFIRMA", "CODFIRMA", false};
    case tbrFIRMA_PJ:
        return {"FIRMA_PJ", "CODFIRMA_PJ", "CODFIRMA_PJ", false};
    case tbrEscreventeSP:
        // The reverse case, shared by the next two: no table of their own, so secondary acts only.
        return {QString(), QString(), "CODTABESCRSP", false};
    case tbrTD_REGISTRO:
        return {QString(), QString(), "CODTD_REGISTRO", false};
    case tbrPJ_REGISTRO:
        return {QString(), QString(), "CODPJ_REGISTRO", false};
    }
    return {};
}
