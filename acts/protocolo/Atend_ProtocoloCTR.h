#pragma once
// A delivery protocol: a document the office will deliver later, who asked
// for it, the record it concerns, the promised day and hour, and where it
// stands ("A" waiting, "E" in service, "F" delivered).
#include "core/data/Model.h"

class TAtend_ProtocoloCTR : public TModel {
    MAPEAMENTO(TAtend_ProtocoloCTR, "ATEND_PROTOCOLO");
    CAMPO(int, CODATEND_PROT, {.Titulo = "Protocolo", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODATEND_PROT, "CODATEND_PROT_GEN");
    CAMPO(TDateTime, DATA_PROTOCOLO, {.Titulo = "Data Protocolo", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, SOLICITANTE, {.Titulo = "Solicitante", .Tamanho = 60, .TamanhoColunaGrid = 250});
    CAMPO(TDateTime, DATA_RETIRADA, {.Titulo = "Data Entrega", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 3, .TamanhoColunaGrid = 35});
    CAMPO(QString, TELEFONE, {.Titulo = "Telefone", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 80});
    CAMPO(QString, RG, {.Titulo = "RG Solicitante", .Tamanho = 50, .TamanhoColunaGrid = 100});
    CAMPO(QString, CPF, {.Titulo = "CPF Solicitante", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .TamanhoColunaGrid = 100});
    CAMPO(int, LIVRO, {.Titulo = "Livro", .TamanhoColunaGrid = 50, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, FOLHA, {.Titulo = "Folha", .TamanhoColunaGrid = 50, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, TERMO, {.Titulo = "Termo", .TamanhoColunaGrid = 50, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .TamanhoColunaGrid = 250, .CampoPesquisa = "P.NOME"});
    CAMPO(TDateTime, DATA_DIGITADO, {.Titulo = "DATA_DIGITADO", .MostraNoGride = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, ANOTACAO, {.Titulo = "ANOTACAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(int, CODATEND_LANC, {.Titulo = "CODATEND_LANC", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODATEND_SENHA, {.Titulo = "CODATEND_SENHA", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, STATUS, {.Titulo = "STATUS", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, TIPO, {.Titulo = "TIPO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATARETIRA, {.Titulo = "Data Prevista", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, HORARETIRA, {.Titulo = "Hora Prevista", .TamanhoColunaGrid = 60, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORARETIRA_IS_NULL);
    PROPRIEDADE(bool, HORARETIRA_SET_NULL);
    CAMPO(int, NUM_VIAS, {.Titulo = "NUM_VIAS", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, ORIGEM, {.Titulo = "ORIGEM", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, NOMESTATUS, {.Titulo = "Situação", .Tamanho = 15, .CampoCalculado = true, .TamanhoColunaGrid = 100});
    CAMPO(QString, NOMETIPO, {.Titulo = "Tipo Registro", .Tamanho = 20, .CampoCalculado = true, .TamanhoColunaGrid = 120});
    CAMPO(QString, NOMEORIGEM, {.Titulo = "Origem", .Tamanho = 10, .CampoCalculado = true, .TamanhoColunaGrid = 60});
    CAMPO(QString, NOMEESCREVENTE, {.Titulo = "Responsável pelo Protocolo", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 200, .CampoPesquisa = "E.NOME"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString& p_Operacao) override;
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TAtend_ProtocoloCTR> CarregaObjeto(const QString& p_Codigo,
                                                              const QString& p_Status = QString(),
                                                              const QString& p_ListaDeCampos = QString());
    // A provisional code (the generator's value + 1, not taken), no hour, 2 copies.
    static std::unique_ptr<TAtend_ProtocoloCTR> NovoRegistro();

    // True when the protocol may serve the record of kind p_Tipo with that
    // book, page and term and is in p_StatusAValidar; otherwise the reason
    // in p_MensagemRetorno. A protocol in service is accepted only with the
    // level-45 release.
    static bool ValidaNumeroProtocolo(int p_NumProtocolo, const QString& p_Tipo, int p_Livro, int p_Folha, int p_Termo,
                                      const QString& p_StatusAValidar, QString& p_StatusAtual,
                                      QString& p_MensagemRetorno);
    static bool MudaStatusProtocolo(int p_NumProtocolo, const QString& p_NovoStatus);
    // The statement of a status change, for a script's AdicionaScript.
    static QString ScriptMudaStatus(int p_NumProtocolo, const QString& p_NovoStatus);
    static bool AutorizaProtocolo(int p_CodProtocolo, const QString& p_Certidao);

    // "Registro de Nascimento" and the like, for the kind's letter (empty
    // for any other).
    static QString TextoTipoRegistro(const QString& p_Tipo);
};
