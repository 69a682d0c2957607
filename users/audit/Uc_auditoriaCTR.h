#pragma once
// The audit row of UC_AUDITORIA: what a save, a status change or a
// supervisor release did, by whom, from which workstation. The save rows go
// into the script of the data they describe, so both commit or neither.
#include "core/data/DMServer.h"
#include "core/data/Model.h"

#include <QString>

class TUc_auditoriaCTR : public TModel {
    MAPEAMENTO(TUc_auditoriaCTR, "UC_AUDITORIA");
    CAMPO(int, ID_AUDITORIA, {.Titulo = "ID Auditoria", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    GENERATOR(ID_AUDITORIA, "ID_UC_AUDITORIA_GEN");
    CAMPO(QString, TABELA, {.Titulo = "Tabela", .Tamanho = 30, .TamanhoColunaGrid = 30});
    CAMPO(QString, CHAVE, {.Titulo = "Chave", .Tamanho = 100, .TamanhoColunaGrid = 35});
    CAMPO(QString, OPERACAO, {.Titulo = "Operação", .Tamanho = 15, .PodeSerNulo = false, .TamanhoColunaGrid = 12});
    CAMPO(TDateTime, DATAOPERACAO, {.Titulo = "Data / Hora", .PodeSerNulo = false, .TamanhoColunaGrid = 18, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDateTime});
    CAMPO(QString, COMPUTADOR, {.Titulo = "Computador", .Tamanho = 50, .TamanhoColunaGrid = 35});
    CAMPO(QString, INFORMACAO, {.Titulo = "Informação", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, INFOADICIONAL, {.Titulo = "Complemento", .Tamanho = 100, .TamanhoColunaGrid = 100});
    CAMPO(QString, EMPRESADUXOR, {.Titulo = "Empresa", .Tamanho = 2, .TamanhoColunaGrid = 2});
    CAMPO(QString, JUSTIFICATIVA, {.Titulo = "Justificativa", .Tamanho = 100, .TamanhoColunaGrid = 100});
    CAMPO(QString, FORMULARIO, {.Titulo = "Formulário", .Tamanho = 40, .TamanhoColunaGrid = 40});
    CAMPO(int, UCIDUSER, {.Titulo = "ID Usuário", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, UCIDUSER_SUP, {.Titulo = "ID Supervisor", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, APELIDO_AUDITORIA, {.Titulo = "Formulário", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, UCUSERNAME, {.Titulo = "Usuário", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 50, .CampoPesquisa = "U.UCUSERNAME"});
    CAMPO(QString, UCUSERNAME_1, {.Titulo = "Supervisor", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 50, .CampoPesquisa = "S.UCUSERNAME"});

public:
    TUc_auditoriaCTR() = default;

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    // No security level guards an audit row.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the row of that ID_AUDITORIA when p_Codigo is digits.
    static std::unique_ptr<TUc_auditoriaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                           const QString& p_ListaDeCampos = QString());

    static inline const QString OP_INCLUSAO = QStringLiteral("INCLUSÃO");
    static inline const QString OP_ALTERACAO = QStringLiteral("ALTERAÇÃO");
    static inline const QString OP_EXCLUSAO = QStringLiteral("EXCLUSÃO");

    // Fills p_ObjetoAuditoria for p_Objeto (compared with p_ObjetoCopia, the
    // copy taken at load, on an alteration) and, when there is something to
    // record, appends its INSERT to the current script. True when a row was
    // appended; INFORMACAO tells the same to a caller that only reads it.
    static bool GeraLogTabelaAuditoria(TUc_auditoriaCTR& p_ObjetoAuditoria, const TModel& p_Objeto,
                                       const TModel* p_ObjetoCopia, const QString& p_Operacao,
                                       const QString& p_NomeClasseFormulario, const QString& p_Apelido_Auditoria,
                                       const QString& p_Tabela = QString(), const QString& p_Chave = QString(),
                                       const QString& p_InfoInicial = QString(), const QString& p_InfoFinal = QString(),
                                       bool p_TestarInfo_InfoInicial = false);

    // The text of the column differences of an alteration, one line each,
    // in declaration order; and the key text of the object.
    static QString TextoDiferencas(const TModel& p_Objeto, const TModel& p_ObjetoCopia);
    static QString ChaveObjeto(const TModel& p_Objeto);

    // The viewer's WHERE text (empty without a condition). With p_Alias the
    // columns carry it, for a select that joins the users table (whose
    // UCIDUSER would otherwise be ambiguous).
    static QString MontaCondicaoAuditoria(int p_IDUser, int p_IDUSerSupervisor, const QString& p_Tabela,
                                          const QString& p_ChaveTabela, const QString& p_Operacao,
                                          const QString& p_NomeClasseFormulario, const QString& p_ConteudoPesquisa,
                                          TDateTime p_DataInicial, TDateTime p_DataFinal,
                                          const QString& p_Alias = QString());

    // Opens the viewer modally for that filter.
    static void MostraFormAuditoria(int p_IDUser, int p_IDUSerSupervisor, const QString& p_Tabela,
                                    const QString& p_ChaveTabela, const QString& p_Operacao,
                                    const QString& p_NomeClasseFormulario, const QString& p_CaptionFormulario,
                                    const QString& p_ConteudoPesquisa, TDateTime p_DataInicial, TDateTime p_DataFinal);

    // Rows written at once by the server, outside any script.
    static bool GeraAuditoriaLiberacaoTransacao(const QString& p_Empresa, const QString& p_Tabela,
                                                const QString& p_Operacao, const QString& p_Informacao,
                                                const QString& p_InfoAdicional, const QString& p_Justificativa,
                                                const QString& p_Formulario, int p_ID_User_Supervisor);
    // The same row, to be written by the release itself in its own transaction.
    static TDMServer::TAuditoriaLiberacao AuditoriaLiberacaoTransacao(
        const QString& p_Empresa, const QString& p_Tabela, const QString& p_Operacao, const QString& p_Informacao,
        const QString& p_InfoAdicional, const QString& p_Justificativa, const QString& p_Formulario,
        int p_ID_User_Supervisor);
    static bool GeraAuditoriaReimpressaoEtiqueta(const QString& p_Tabela, const QString& p_Chave,
                                                 const QString& p_Informacao, const QString& p_InfoAdicional,
                                                 const QString& p_Formulario);

    // A form's class name as FORMULARIO stores it: without its first letter.
    static QString NomeFormulario(const QString& p_NomeClasse);
};
