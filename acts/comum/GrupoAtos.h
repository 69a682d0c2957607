#pragma once
// The situations in which a record form charges an act; each offers its own
// few court acts to choose from.
enum class TGrupoAtos {
    Certidao,
    RegistroTD,
    RegistroPJ,
    Nascimento,
    Casamento,
    Obito,
    RG_Averbacao,
    RC_DocCasamento,
    RC_Casamento201,
    RegistroLivroE,
    CertidaoLivroE,
    RegistroProcuracao,
    OutrosProcuracao,
    RegistroEscritura,
    OutrosEscritura,
    TAB_Certidao,
    TAB_Busca,
    TD_Notificacao,
    TD_Certidao,
    TD_Cancelamento,
    PJ_Certidao,
};
