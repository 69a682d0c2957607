#pragma once
// An act the office performed: which court act, when, by whom, how many, at
// which unit value, free or exempt, in which book and page, with its
// parties, base values and seal. What the office reports to the court's
// seal system.
#include "acts/movimento/DetalhesMovimento.h"
#include "acts/movimento/TiposMovimento.h"
#include "acts/comum/GrupoAtos.h"
#include "core/data/Model.h"
#include "shell/atos/TipoDeDados.h"

class TConexaoFirebird;

class TAtos_TJCTR;
class TDataSetMemoria;

class TAtos_movimentoCTR : public TModel {
    MAPEAMENTO(TAtos_movimentoCTR, "ATOS_MOVIMENTO");
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    GENERATOR(ID_MOVIMENTO, "ID_MOVIMENTO_GEN");
    CAMPO(TDateTime, DATA, {.Titulo = "DATA", .PodeSerNulo = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, QTDE_ATOS, {.Titulo = "QTDE_ATOS", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(Currency, REDUCAO_EMOL, {.Titulo = "REDUCAO_EMOL", .PodeSerNulo = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, VALOR_UNITARIO, {.Titulo = "VALOR_UNITARIO", .PodeSerNulo = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, SEM_EFEITO, {.Titulo = "SEM_EFEITO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, SITUACAO_ENVIO, {.Titulo = "SITUACAO_ENVIO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, ISENTO, {.Titulo = "ISENTO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, GRATUITO, {.Titulo = "GRATUITO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, LIVRO, {.Titulo = "LIVRO", .Tamanho = 15});
    CAMPO(QString, FOLHA, {.Titulo = "FOLHA", .Tamanho = 5});
    CAMPO(int, ID_ATO, {.Titulo = "ID_ATO", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, COMPUTADOR, {.Titulo = "COMPUTADOR", .Tamanho = 40});
    CAMPO(QString, USUARIO, {.Titulo = "USUARIO", .Tamanho = 30});
    CAMPO(QString, CONFIRMADO, {.Titulo = "CONFIRMADO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(TDateTime, HORA_LANCOU, {.Titulo = "HORA_LANCOU", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    CAMPO(QString, USUARIO_CONFIRMOU, {.Titulo = "USUARIO_CONFIRMOU", .Tamanho = 30});
    CAMPO(TDateTime, HORA_CONFIRMOU, {.Titulo = "HORA_CONFIRMOU", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    CAMPO(QString, LOTE, {.Titulo = "LOTE", .Tamanho = 8});
    CAMPO(QString, PERMUTA, {.Titulo = "PERMUTA", .Tamanho = 1});
    CAMPO(QString, FOLHA_FINAL, {.Titulo = "FOLHA_FINAL", .Tamanho = 5});
    CAMPO(QString, PROTOCOLO, {.Titulo = "PROTOCOLO", .Tamanho = 20});
    CAMPO(QString, MOTIVO_SEM_EFEITO, {.Titulo = "MOTIVO_SEM_EFEITO", .Tamanho = 30});
    CAMPO(int, MATRICULA, {.Titulo = "MATRICULA", .TipoCampo = ftInteger});
    CAMPO(QString, ORIGEM_LANCAMENTO, {.Titulo = "ORIGEM_LANCAMENTO", .Tamanho = 50});
    CAMPO(QString, MATRICULA_RC, {.Titulo = "MATRICULA_RC", .Tamanho = 32});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .TipoCampo = ftInteger});
    CAMPO(int, NUMFICHA, {.Titulo = "NUMFICHA", .TipoCampo = ftInteger});
    CAMPO(QString, TIPO_FICHA, {.Titulo = "TIPO_FICHA", .Tamanho = 1});
    CAMPO(QString, REQUERENTE, {.Titulo = "Requerente", .Tamanho = 30, .PodeSerNulo = false});
    CAMPO(int, CODATEND_PROT, {.Titulo = "Protocolo", .TipoCampo = ftInteger});
    CAMPO(Currency, VALOR_SELO, {.Titulo = "Valor Selo", .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, EXP_LIVRO_DIARIO, {.Titulo = "Exp. Livro Diário", .Tamanho = 1});
    CAMPO(QString, RENOVACAOCARTAO, {.Titulo = "Renovação Cartão", .Tamanho = 1});
    DETALHES(TAtos_partesCTR, PARTES, "ID_MOVIMENTO");
    DETALHES(TAtos_movfaixaCTR, MOVFAIXA, "ID_MOVIMENTO");
    DETALHES(TSelo_movimentoCTR, SELOMOVIMENTO, "ID_MOVIMENTO");

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TAtos_movimentoCTR> CarregaObjeto(const QString& p_Codigo,
                                                             const QString& p_Status = QString(),
                                                             const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TAtos_movimentoCTR> NovoRegistro();

    // Rewrites the parties (rows NOME, FIR_DIGITAL of p_CDSPartes) and the
    // base values (rows VALOR, CPF_CNPJ of p_CDSValores, for an act charged
    // by bands) of a recorded movement and updates its row, in one script. A
    // dataset that was not changed is passed as nullptr and stays as stored.
    static bool AlteraMovimentoAto(TAtos_movimentoCTR& p_Objeto, int p_CodAtoTJ, TDataSetMemoria* p_CDSPartes,
                                   TDataSetMemoria* p_CDSValores);

    // False, with the reason in p_Mensagem, for an act that may no longer
    // be deleted (its seal went to the court or to a vehicle-sale notice).
    static bool PodeExcluirAto(int p_ID_Movimento, QString& p_Mensagem);
    // Deletes the movement, its details and links after a supervisor
    // release of level 7; its seals return to the stock. An act that may no
    // longer be deleted is refused first, with its reason.
    static bool ExcluirMovimentoAto(int p_ID_Movimento, const QString& p_Mensagem, const QString& p_TextoLibercao);

    // True for a seal of the stock already used; otherwise false after
    // "Selo não localizado." or "Selo ainda não utilizado".
    static bool ValidaNumeroSelo(const QString& p_Selo);

    // The number of the last seal taken from the stock by any act of this
    // program; an act's own seal comes back from the act's recording.
    static inline QString UltimoSeloObtido;

    // The seal stock's lock "SEL" of this computer, held from Toma until
    // the object ends; only a lock it took is released.
    class TTravaSelo {
    public:
        TTravaSelo() = default;
        TTravaSelo(const TTravaSelo&) = delete;
        TTravaSelo& operator=(const TTravaSelo&) = delete;
        ~TTravaSelo();
        bool Toma();
        // Toma, asking "try again?" while another workstation holds it;
        // false (the clerk told "O ato não foi gravado.") when given up.
        bool TomaPerguntando();
        // Commits the transaction open on p_Con with the lock's release in
        // it, so that the lock goes at that commit and not a moment before,
        // and with no transaction of its own. A commit that fails (its error
        // thrown) keeps the lock until the object ends. Nothing more is
        // written for a lock this object did not take.
        void ConfirmaLiberando(TConexaoFirebird& p_Con);
    private:
        bool m_Tomada = false;
    };

    // Records the act of court code P_I_CodigoAtoTJ in one script: the
    // movement with its parties, base values and seal (P_I_CodSelo 0 takes
    // the next free seal of the stock under the "SEL" lock, above 0 records
    // that seal, below 0 none) and its link to the register row. The new
    // ID_MOVIMENTO, or 0 when nothing was recorded (the clerk was told why).
    // With p_NoScriptDoChamador the statements join the script the caller
    // has started and commits (nothing is written here), and the caller
    // already holds "SEL" (a TTravaSelo): the lock is neither taken nor
    // released here, so it lasts until the caller's commit. p_SeloObtido, when
    // given, gets the number of the seal this act took (empty for none).
    static int IncluiAtoAutomatico(int P_I_CodigoAtoTJ, TTipoAtoMov p_TipoAtoMov, TDateTime P_I_DataMovimento,
                                   const QStringList* p_ListaDeValores, const TAtos_TJCTR* p_O_AtosTJ,
                                   const QString& P_S_Permuta, const QString& P_S_Livro, const QString& P_S_Folha,
                                   const QString& P_S_Folha_Final, const QStringList* SL_Partes,
                                   TTipoValorAto p_TipoValorAto, TRequerenteAto p_Requerente,
                                   const QString& P_S_SemEfeito, int P_I_CodSelo, int P_I_QtdeAtos,
                                   Currency P_R_ValorEmol, const QString& P_S_Protocolo,
                                   const QString& P_S_MotivoSemEfeito, const QString& P_S_Matricula_Tabelionato,
                                   const QString& P_S_Matricula_ZuzAdadi, Currency P_R_ReducaoEmol,
                                   TTabelaRelacionamento p_TabelaRelacionamento, int p_ChaveRelacionamento,
                                   int p_CodAtend_Prot, bool p_ForcarUsoSeloDigAntigo,
                                   const QString& p_Tipo_Etiqueta, int p_Num_Averbacao,
                                   const QString& p_RenovacaoCartao, bool p_NoScriptDoChamador = false,
                                   QString* p_SeloObtido = nullptr);
    // The clerk chooses the act of the group (TSelo_Controller), which is
    // then recorded and its seal shown. The new ID_MOVIMENTO; 1 for "Somente
    // consulta"; -1 when cancelled or the base values are missing; 0 when
    // the recording failed.
    static int Selecionar_E_Gerar_Ato(TGrupoAtos p_GrupoAto, TDateTime p_DataAto, const QStringList* p_FaixaValores,
                                      const QString& p_Livro, const QString& p_Folha, const QString& p_FolhaFinal,
                                      int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValorAto,
                                      TTipoAtoMov p_TipoAtoMov, const QString& p_SemEfeito,
                                      const QString& p_Matricula_RC, int p_QtdAtos, QStringList p_ListaDeNomes,
                                      Currency p_ValorEmol, TTabelaRelacionamento p_TabelaRelacionamento,
                                      int p_ChaveRelacionamento, bool p_PreSelecionadoGerarLanc,
                                      const QString& p_Permuta, const QString& p_NumProtocolo, int p_Num_Averbacao,
                                      const QString& p_AtoPadrao);
    // The statement that ties the act to its register row (empty: none).
    static QString ComandoLigacao(TTipoAtoMov p_TipoAtoMov, TTabelaRelacionamento p_Tabela, int p_Chave,
                                  int p_ID_Movimento, int p_ID_Ato, int p_Num_Averbacao,
                                  const QString& p_Tipo_Etiqueta);
    // The signature-card acts (act 110) of a person's or company's card.
    static int GeraAtoAberturaCartao(const QString& p_Nome, int p_CodFirma, TTabelaRelacionamento p_TipoCartao,
                                     TTipoValorAto p_TipoValorAto, TRequerenteAto p_Requerente);
    static int GeraAtoRenovacaoCartao(const QString& p_Nome, int p_CodFirma, TTabelaRelacionamento p_TipoCartao);
    // The band sum of the act's value bands over the entries (see FaixasEmolumento).
    static Currency CalculaValorEmolumentoFaixa(int p_CodAtoTJ, const QStringList& p_ListaDeValores,
                                                TTipoValorAto p_TipoValorAto, const QString& p_Permuta,
                                                Currency p_ValorReducaoEmol);

    // One audit row each, saved at once (the support users are not audited).
    static bool GeraLogIncluirMovimento(int p_ID_Movimento, const QString& p_Informacao);
    static bool GeraLogAlterarMovimento(int p_ID_Movimento, const QString& p_Informacao);
    static bool GeraLogExcluirMovimento(int p_ID_Movimento, const QString& p_Informacao);

private:
    static bool GeraLogMovimento(int p_ID_Movimento, const QString& p_Operacao, const QString& p_Informacao);
};
