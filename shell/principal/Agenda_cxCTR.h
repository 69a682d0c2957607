/*
 * Maps the columns of an agenda row to typed fields and adds the rules for saving them. The field
 * declarations carry titles, sizes and null rules, while PodeGravar applies the ownership test and
 * CarregaSelectConsulta supplies the matching query. A new stored column has to be added in three
 * places: here, in PreencheListasNulos and in the SELECT text.
 */
#pragma once
// An entry of a user's agenda (AGENDA_CX). An entry belongs to the user who
// created it: only that user may change or delete it.
#include "core/data/Model.h"

#include <QString>

class TAgenda_cxCTR : public TModel {
    MAPEAMENTO(TAgenda_cxCTR, "AGENDA_CX");
    CAMPO(int, ID, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    GENERATOR(ID, "GEN_AGENDA_CX");
    // The owner of the entry: the user number that ValidaUser_Profile compares.
    CAMPO(int, RESOURCEID, {.Titulo = "Código Usuário", .PodeSerNulo = false, .TipoCampo = ftInteger});
    // With ID and RESOURCEID, one of the three columns that may not be null; changing PodeSerNulo
    // here means moving the column between the two tables in PreencheListasNulos.
    CAMPO(QString, CAPTION, {.Titulo = "Assunto", .Tamanho = 255, .PodeSerNulo = false});
    CAMPO(TDateTime, START_AGE, {.Titulo = "Início", .CampoTimeStamp = true, .TipoCampo = ftDateTime});
    CAMPO(TDateTime, FINISH, {.Titulo = "Fim", .CampoTimeStamp = true, .TipoCampo = ftDateTime});
    CAMPO(int, STATE, {.Titulo = "Estado", .TipoCampo = ftInteger});
    CAMPO(int, ACTUALFINISH, {.Titulo = "Fim Real", .TipoCampo = ftInteger});
    CAMPO(int, ACTUALSTART, {.Titulo = "Início Real", .TipoCampo = ftInteger});
    CAMPO(int, EVENTTYPE, {.Titulo = "Tipo", .TipoCampo = ftInteger});
    CAMPO(int, LABELCOLOR, {.Titulo = "Cor", .TipoCampo = ftInteger});
    CAMPO(QString, LOCATION, {.Titulo = "Local", .Tamanho = 255});
    CAMPO(QString, MENSAGEM, {.Titulo = "Mensagem", .Tamanho = 255});
    CAMPO(int, OPTIONS, {.Titulo = "Opções", .TipoCampo = ftInteger});
    CAMPO(int, RECURRENCEINDEX, {.Titulo = "Índice Recorrência", .TipoCampo = ftInteger});
    // Long text, kept out of the grid and of the searchable columns, as are REMINDERRESOURCESDATA
    // and TASKLINKSFIELD.
    CAMPO(QString, RECURRENCEINFO, {.Titulo = "Recorrência", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(TDateTime, REMINDERDATE, {.Titulo = "Lembrete", .CampoTimeStamp = true, .TipoCampo = ftDateTime});
    CAMPO(int, REMINDERMINUTESBEFORESTART, {.Titulo = "Minutos Antes", .TipoCampo = ftInteger});
    CAMPO(QString, REMINDERRESOURCESDATA, {.Titulo = "Dados Lembrete", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(int, TASKCOMPLETEFIELD, {.Titulo = "Conclusão", .TipoCampo = ftInteger});
    CAMPO(int, TASKINDEXFIELD, {.Titulo = "Índice Tarefa", .TipoCampo = ftInteger});
    CAMPO(QString, TASKLINKSFIELD, {.Titulo = "Ligações", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(int, TASKSTATUSFIELD, {.Titulo = "Situação Tarefa", .TipoCampo = ftInteger});
    CAMPO(int, PARENTID, {.Titulo = "Entrada Padrão", .TipoCampo = ftInteger});
    // Calculated, not stored: it is absent from the SELECT and from the null lists, and serves
    // only the ownership test in PodeGravar.
    CAMPO(int, UCIDUSER_LOGADO, {.Titulo = "Usuário Logado", .CampoCalculado = true, .TipoCampo = ftInteger});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    // No rule by security level applies; the ownership test in PodeGravar is the restriction this
    // class adds.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    // Keeps the address, not a copy, so p_Copia must outlive any use of m_Copia.
    void SetOldValue(TModel& p_Copia) override { m_Copia = &p_Copia; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static int RetornaIDUserLogado();
    // Plain equality: no user number is exempt, so an administrator has no special pass here.
    static bool ValidaUser_Profile(int pResouceID, int pUCIdUser) { return pResouceID == pUCIdUser; }

    static inline const int MSG_NAO_PODE_MODIFICAR = 62;
    static inline const int MSG_NAO_PODE_EXCLUIR = 63;

private:
    void PreencheListasNulos();
    TModel* m_Copia = nullptr;
};
