#pragma once
// Picks, in the search window, a letter of one correspondent not yet
// paired: a received letter for the sent-letter form, a sent one for the
// received-letter form; keeps the chosen letter's number, key and data.
#include "core/base/DataHora.h"

#include <QString>

class TFrmConsulta;

class TConsultarOficioRec_Env {
public:
    // Which letters are looked among (the mapping attribute TTabela is another thing).
    enum TTabela { tbOficioRec = 0, tbOficioEnv = 1 };

    QString NOME_REM_DEST;
    QString NUM_OFICIO;
    int CODOFICIO = 0;
    TDateTime DATAOFICIO;
    QString NOMECONTATO;
    QString CARGOCONTATO;
    QString NOME;
    QString TIPOREG;

    // True when the clerk chose a letter (its values are then in the properties).
    bool ConsultaOficiosDoAcervo(TTabela p_Tabela, int p_CodRem_Dest);

    // Describes the search to the window.
    static void PreparaConsulta(TFrmConsulta& p_Janela, TTabela p_Tabela, int p_CodRem_Dest);
    // Copies the window's chosen row into the properties.
    void LeOficioEscolhido(TFrmConsulta& p_Janela, TTabela p_Tabela);
};
