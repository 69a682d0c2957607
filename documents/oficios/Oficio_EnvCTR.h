#pragma once
// A sent official letter: its yearly number (order, "/", year), subject,
// recipient, model, contact, the record it concerns, shipping data and its
// status, active or cancelled.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TOficio_EnvCTR : public TModel {
    MAPEAMENTO(TOficio_EnvCTR, "OFICIO_ENV");
    CAMPO(int, ID_OFICIO_ENV, {.Titulo = "Cód. Ofício", .Chave = true, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_OFICIO_ENV, "ID_OFICIO_ENV_GEN");
    CAMPO(TDateTime, DATA, {.Titulo = "Data Ofício", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, ORDEMANUAL, {.Titulo = "ORDEMANUAL", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, ASSUNTO, {.Titulo = "Assunto", .Tamanho = 150, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, ID_OFICIO_RD, {.Titulo = "Destinatário", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, STATUS, {.Titulo = "Status", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoStatus = true, .AlinhamentoGrid = "C"});
    CAMPO(QString, MOTIVOCANCELADO, {.Titulo = "Motivo Cancelado", .Tamanho = 30, .TamanhoColunaGrid = 50});
    CAMPO(int, ID_MODELO_OFIC, {.Titulo = "Modelo do Ofício", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOMECONTATO, {.Titulo = "Nome Contato", .Tamanho = 100, .TamanhoColunaGrid = 40});
    CAMPO(QString, CARGOCONTATO, {.Titulo = "Cargo Contato", .Tamanho = 100, .TamanhoColunaGrid = 40});
    CAMPO(TDateTime, DATA_ENVIO, {.Titulo = "Data Envio", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, NUM_AR, {.Titulo = "Nº A.R.", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(QString, TIPOREG, {.Titulo = "TIPOREG", .Tamanho = 1, .TamanhoColunaGrid = 1});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 150, .TamanhoColunaGrid = 60});
    CAMPO(QString, DESTINATARIO, {.Titulo = "Destinatário", .Tamanho = 100, .CampoCalculado = true, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUM_OFICIO_CART, {.Titulo = "Ofício Nº", .Tamanho = 16, .CampoCalculado = true, .TamanhoColunaGrid = 10});
    CAMPO(QString, NUM_OFICIO_TERC, {.Titulo = "Ofício Referenciado Nº", .Tamanho = 20, .CampoCalculado = true, .TamanhoColunaGrid = 25});
    CAMPO(QString, NOMEMODELO, {.Titulo = "Modelo", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOMETIPOREG, {.Titulo = "Tipo Certidão", .Tamanho = 19, .CampoCalculado = true, .TamanhoColunaGrid = 25});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TOficio_EnvCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString());
    // Provisional key, dated the server date, active; the order the
    // database gives on save is announced by ProximoOficio.
    static std::unique_ptr<TOficio_EnvCTR> NovoRegistro();

    // The number a new letter of that date gets; empty when the database
    // gives none.
    static QString ProximoOficio(TDateTime p_Data, int p_IDOficio);
    // The select ProximoOficio opens.
    static QString SelectProximoOficio(TDateTime p_Data, int p_IDOficio);
    // The order in at least four digits (every digit of a longer one), "/"
    // and the year of the date: 0012/2024, 10000/2025.
    static QString RetornaNumOficioAno(int p_NumOrdem, TDateTime p_DataOficio);

    // Runs the current save script of a letter. Two workstations numbering
    // letters of one year at once cannot take one order (the database
    // refuses the second); the save that loses is run again, and refused
    // with a message when it keeps losing.
    static bool GravaScriptOficio();
    // Changes the status ("A" active, "C" cancelled) under a level-50
    // release. The update and, when the letter and its copy taken at load
    // are given and the user is audited, its audit row go in one script.
    static bool DefineSituacaoRegistro(int p_ID_Oficio, const QString& p_NumOficio, const QString& p_Destinatario,
                                       const QString& p_Situacao, const QString& p_MotivoCancelado,
                                       const TOficio_EnvCTR* p_Objeto = nullptr,
                                       const TOficio_EnvCTR* p_Copia = nullptr);
    // Deletes the letter's stored Word file after the clerk confirms and a
    // supervisor releases it (level 51); the row stays.
    static void ExcluiArqWordOficio(int p_IDOficio, const QString& p_NumOficio, const QString& p_Destinatario);

    // Builds the letter from its model, filled with the letter's data and
    // the signing clerk, and stores it as a Word 97 file the first time;
    // afterwards opens the stored file as the clerk left it. Shown in the
    // word processor.
    static void ImprimeOficioCartorio(int p_ID_Oficio, const QString& p_Escrevente, const QString& p_CargoEscrevente);
    // The office envelope and the A.R. envelope with its declaration of
    // contents, shown from a working file and never stored.
    static void ImprimeEnvelopeCartorio(int p_IDOficio);
    static void ImprimeEnvelopeAR(int p_IDOficio, const QString& p_Conteudo);

    // The stored Word file of a letter: DOCUMENTOS/OFICIO/OF_0000123.doc
    // under the file-server folder.
    static QString ArquivoWordOficio(const QString& p_PastaServidor, int p_IDOficio);
};
