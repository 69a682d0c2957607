#pragma once
// Picks a registered record of the office's books (a birth, a marriage of
// one of three kinds, a death or a Livro E entry) in the search window and
// keeps the chosen record's names, numbering, dates and key. A property the
// kind does not fill keeps its value, so one object can serve several
// look-ups.
#include "core/base/DataHora.h"

#include <QString>

class TFrmConsulta;

class TConsultarRegistroAcervo {
public:
    enum TTabela {
        tbNascimento,
        tbCasamentoCivil,
        tbCasamentoReligioso,
        tbUniaoEstavel,
        tbObito,
        tbLivroE,
        tbEscritura,
        tbProcuracao
    };

    QString NOME;
    QString NOMEAUX;
    int LIVRO = 0;
    int FOLHA = 0;
    QString FRENTEVERSO = QStringLiteral("F");
    int TERMO = 0;
    TDateTime DATAREGISTRO;
    TDateTime DATAAUXILIAR;
    int CHAVE = 0;

    // True when the clerk chose a row (its values are then in the
    // properties). With p_HabilitacaoCasamento a civil or religious
    // marriage lists the processes without an entry yet. Deeds and powers
    // of attorney have no look-up: false without a window.
    bool ConsultaRegistrosDoAcervo(TTabela p_Tabela, bool p_HabilitacaoCasamento);

    // Describes the search of the kind to the window; false for a kind
    // without one.
    static bool PreparaConsulta(TFrmConsulta& p_Janela, TTabela p_Tabela, bool p_HabilitacaoCasamento);
    // Copies the window's chosen row into the properties.
    void LeRegistroEscolhido(TFrmConsulta& p_Janela, TTabela p_Tabela);
};
