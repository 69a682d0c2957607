#pragma once
// The in-process server module: one Firebird connection, the named query
// providers that client datasets are opened through, and the generic server
// operations (scripts, datasets, generators, settings, server time, module
// versions, the workstation semaphore, the echo and the server version).
// The main window keeps one instance for the program's life (DMServer());
// the client data module makes a fresh one for each server call.
#include "core/data/DataSetMemoria.h"
#include "core/data/FbCliente.h"
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TDMServer : public IProvedorDados {
public:
    // The connection is closed first; when the database address is known
    // (TFirebird::EnderecoBanco() not empty) it is connected at once, with
    // the error notice on (or off, for callers whose failures are silent).
    explicit TDMServer(bool p_MostraErroConexao = true);
    ~TDMServer() override;
    TDMServer(const TDMServer&) = delete;
    TDMServer& operator=(const TDMServer&) = delete;

    TConexaoFirebird& SQLConnectionServer() { return m_SQLConnectionServer; }

    // The in-process local connection that client datasets are bound to.
    static inline const QString NOME_CONEXAO_LOCAL = QStringLiteral("LocalConnectionCS");
    bool ConexaoLocalAtiva() const { return m_ConexaoLocalAtiva; }
    void AbreConexaoLocal() { m_ConexaoLocalAtiva = true; }

    // Providers, by name (compared without case), each with the query dataset
    // it serves and its command text.
    struct TProvedor {
        QString provedor;
        QString dataset;
        QString comandoPadrao;  // set at design time, may be empty
        QString comando;        // current command text
    };
    static const std::vector<TProvedor>& ProvedoresPadrao();
    bool TemProvedor(const QString& p_Nome) const;
    // Every provider back to its design-time command text.
    void RestauraProvedores() { m_Provedores = ProvedoresPadrao(); }
    // Current command text of a provider's dataset; empty for an unknown name.
    QString TextoComandoProvedor(const QString& p_Nome) const;

    // Provider entry points: each sets the command text of its dataset.
    void ConsultaSQL(const QString& p_Sql);
    void ConsultaSQL1(const QString& p_Sql);
    void ConsultaSQL2(const QString& p_Sql);
    void ConsultaSQL3(const QString& p_Sql);
    void ConsultaSQL4(const QString& p_Sql);
    void ConsultaSQL5(const QString& p_Sql);
    void ConsultaAgenda(const QString& p_Sql);
    void ConsultaNotificacao(const QString& p_Sql);
    void ConsultaSQLCarregaObjeto(const QString& p_Sql);
    void ConsultaSQLCarrega_Combo(const QString& p_Sql);
    void ConsultaSQLMetodoPadrao(const QString& p_Sql);
    void ConsultaSQLNivelSeguranca(const QString& p_Sql);
    void ConsultaSQLUsuario(const QString& p_Sql);
    void GravaImagem(const QString& p_Sql);

    // IProvedorDados: runs the client's command text (or the provider's own
    // when the client gives none) on this module's connection and fills the
    // dataset with every row. An unknown provider raises EDataSetMemoria;
    // database errors raise EFirebird.
    void ForneceDados(const QString& p_NomeProvedor, const QString& p_TextoComando,
                      TDataSetMemoria& p_Destino) override;
    // The same for a select with parameters, run on this module's connection.
    void ForneceDadosComParametros(const QString& p_Sql, const std::vector<QVariant>& p_Parametros,
                                   TDataSetMemoria& p_Destino);

    // Runs a script in one transaction; "OK" or the error text, which is
    // also shown ("Erro inesperado.\r\n" + answer). Never raises.
    QString DMS_ExecutaScriptNoBanco(const QString& p_AScript, bool p_TimmerThread);
    // The same, followed by the prepared statements of the list in the same
    // transaction; shows nothing.
    QString DMS_ExecutaScriptNoBanco(const QString& p_AScript, const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet,
                                     bool p_TimmerThread);

    // Closes the dataset when open and opens it again (through this module
    // when it names no server); on an error shows it with the command text
    // and answers false.
    bool Open_Dataset(TDataSetMemoria& p_CDS);

    // Next value of a generator (increment 0 reads the current one); the
    // counter procedure GERACODIGO when no such generator exists; 0 after a
    // message when neither answers.
    qint64 RetornaValorGenerator(const QString& p_NomeGenerator, int p_Incremento);

    // One setting of CONFIGURACAO by its three keys; an empty key is refused
    // (empty answer, false).
    QString RetornaConteudoConfiguracao(const QString& p_Maquina, const QString& p_Identificador,
                                        const QString& p_Parametro);
    bool GravaConfiguracao(const QString& p_Maquina, const QString& p_Identificador, const QString& p_Parametro,
                           const QString& p_Conteudo);

    TDateTime RetornaData_HoraServidor();

    // The highest version registered for a module (executable file name);
    // empty when none.
    QString RetornaUltimaVersaoModulo(const QString& p_NomeExecutavel);

    // One call of the database semaphore: p_Operacao "1" takes, "0" releases
    // the lock of kind p_Tipo for computer p_Computador; answers RETORNO.
    QString SinalizaSemaforo(const QString& p_Operacao, const QString& p_Computador, const QString& p_Tipo);

    // "Retorna Erro" answers ""; any other value the time (hh:mm:ss) and the value.
    QString EchoString(const QString& Value);

    // The Firebird server's version through its service manager:
    // "<server version> <implementation> <service version>".
    QString ObterVersaoServidor(const QString& Servidor);

    // Versions compared part by part (numbers as numbers): <0, 0, >0.
    static int ComparaVersao(const QString& p_A, const QString& p_B);

    // Users. The duplicate checks count every row for operation "I" (a new
    // user) and leave the user p_UCIDUSER out for any other operation.
    QString RetornaUserDUXOR(int p_UserID);
    // p_UCIDUser must be a user id in digits; any other text writes nothing
    // and answers false.
    bool ExcluiPermissoesEX(const QString& p_UCIDUser, const QString& p_Modulo, const QString& p_UCFormulario,
                            const QString& p_UCComponente);
    bool NomeLoginDuplicado(const QString& p_Operacao, const QString& p_Login, int p_UCIDUSER);
    bool CodLoginDuplicado(const QString& p_Operacao, const QString& p_UCIDDuxor, int p_UCIDUSER);
    // The logon's heartbeat: the server's date and time.
    bool AtualizaMarcacaoLogin(const QString& p_UCIDLogin);
    // No row or "L": allowed; "B" and anything else: refused.
    bool IP_AcessoLiberado(const QString& p_IP);

    // Supervisor release: a request "A", released "L" or reversed "X".
    bool GeraSolicitacaoLiberacaoTransacao(int p_CodLiberacao, TDateTime p_Data, const QString& p_Terminal,
                                           const QString& p_NomeUsuario, const QString& p_TipoSupervisor,
                                           const QString& p_Texto);
    // The next request number (PROXLIBERACAO); 0 when it answers nothing.
    int ProximaLiberacao();
    bool GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                 const QString& p_NomeSupervisor);
    // The audit row of a release.
    struct TAuditoriaLiberacao {
        QString empresa, tabela, operacao, computador, informacao, infoAdicional, justificativa, formulario;
        TDateTime data;
        int idUser = 0;
        int idSupervisor = 0;
    };
    // The release with its audit row in one transaction; false, with nothing
    // written, when the request is no longer waiting (released on another
    // workstation, or reversed).
    bool GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                 const QString& p_NomeSupervisor, const TAuditoriaLiberacao& p_Auditoria);
    bool EstornaTransacao(int p_NumeroTransacao);

    // One audit row (ID from ID_UC_AUDITORIA_GEN); an empty justification and
    // a supervisor 0 are written as NULL.
    bool GravaAuditoriaTransacao(const QString& p_Empresa, const QString& p_Tabela, const QString& p_Chave,
                                 const QString& p_Operacao, const QString& p_Computador, const QString& p_Informacao,
                                 const QString& p_InfoAdicional, const QString& p_Justificativa,
                                 const QString& p_Formulario, TDateTime p_Data, int p_IDUser, int p_IDSupervisor);

    // Service-desk tickets.
    // letters#number# (+ " Preferencial"), of the terminal's latest ticket of
    // the day still waiting or called; empty when none.
    QString UltimaSenhaChamadaNesteTerminal(int p_CodTerminal, TDateTime p_Data);
    // Moves a ticket to a new state under the transition rules; false when
    // the ticket is missing or the move is not allowed.
    bool AtualizaStatusSenha(int p_CodSenha, const QString& p_NovoStatus, int p_CodAtendTerm);
    bool LiberaSenhaParaNovoAtendimento(int p_CodSenha);
    bool MarcarSenhaComoNaoCompareceu(int p_CodSenha, int p_CodTerminal);
    bool ExcluirSenha(int p_CodSenha);
    QString RetornaStatusSenha(int p_CodSenha);
    // Sum of the counters of the active kinds with those letters; 0 when none.
    int RetornaContadorAtendimento_Cartorio(int p_IDTerminal, const QString& p_SiglaSenha);
    // The day's waiting tickets the terminal serves, in its queue order:
    // code#letters#number#preferential[#waiting time], each ending with "|".
    QString RetornaSenhasParaAtendimento_Cartorio(const QString& p_NomeTerminal, TDateTime p_Data,
                                                  bool p_RetornaTempoAguardando);

    // Registry entries. The numbering presets its outputs (0, 0, 0, "X";
    // for cases -1, 0, 0, 0) and never raises: the presets are the failure.
    // When the birth, death or marriage procedure fails the book becomes the
    // last book of the locality's registered entries.
    void ProximoLivroFolhaNascimento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                     int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV);
    void ProximoLivroFolhaObito(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                const QString& p_Natimorto, int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV);
    // With a process, the procedure also writes the numbering into its row.
    void ProximoLivroFolhaCasamento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                    const QString& p_LetraLivro, int& p_Livro, int& p_Folha, int& p_Termo,
                                    QString& p_FV, int p_CodProcesso, TDateTime p_DataRegistro);
    void ProximoLivroFolhaLivroE(int p_NumMaximoFolhas, const QString& p_ControlaFV, int& p_Livro, int& p_Folha,
                                 int& p_Termo, QString& p_FV);
    void ProximoLivroFolhaFeito(int& p_Livro, int& p_Folha, int& p_Termo, int& p_OrdemAno);

    // Only a table and key column that a kind of entry described (see
    // AceitaTabelaMatricula): anything else answers false and runs nothing.
    bool GravaMatricula(const QString& p_NomeTabela, const QString& p_Matricula, const QString& p_NomeCampo,
                        int p_ValorCampo);
    // A table holding a registry number, with its key column, as the entry's
    // description gives them; the entries' storing routine adds its kind's.
    static void AceitaTabelaMatricula(const QString& p_Tabela, const QString& p_ColunaChave);
    // The situation and reason of an entry; p_ScriptJunto (statements of a
    // script, each followed by the separator: the entry's audit row) runs in
    // the same transaction, so both are written or neither.
    bool DefineSituacaoRegistroNascimento(int p_CodNascimento, const QString& p_Situacao, const QString& p_Motivo,
                                          const QString& p_ScriptJunto = QString());
    bool DefineSituacaoRegistroObito(int p_CodObito, const QString& p_Situacao, const QString& p_Motivo,
                                     const QString& p_ScriptJunto = QString());
    bool DefineSituacaoOficioEnv(int p_CodOficio, const QString& p_Situacao, const QString& p_Motivo);
    // The reason goes into MOTIVOCANCELADO or MOTIVO_SIT_PROCESSO; any other
    // column answers false and runs nothing.
    bool DefineSituacaoRegistroCasamento(int p_CodCasamento, const QString& p_Situacao, const QString& p_CampoMotivo,
                                         const QString& p_Motivo, const QString& p_ScriptJunto = QString());
    // The process loses its numbering, registration date and registry number.
    bool DesfazCasamento(int p_CodProcesso);

    bool CartorioJaCadastrado();
    // CODNACAO of the nationality with that name; 0 when none.
    int NacionalidadeDuplicada(const QString& p_NomeNacionalidade);
    // The code of the first row of the table holding the number (its name
    // into p_Nome), or 0. A table without a known statement raises EFirebird.
    int CPFDuplicado(const QString& p_Tabela, const QString& p_CPF, QString& p_Nome);
    int CNPJDuplicado(const QString& p_Tabela, const QString& p_CNPJ, QString& p_RazaoSocial);
    // Whether an entry other than p_CodNascimento holds the declaration
    // number; the first such entry's names go into the outputs.
    bool DNV_JaLancada(const QString& p_DNV, int p_CodNascimento, QString& p_Nome, QString& p_NomeMae);
    int RetornaCodigoCidade(const QString& p_NomeCidade, const QString& p_Estado);

    // The seal number of an act; empty when it has none.
    QString SeloUtilizadoNoAto(int p_CodMovimento);
    bool PodeExcluirAto(int p_ID_Movimento, QString& p_Mensagem);

private:
    TProvedor* Provedor(const QString& p_Nome);
    const TProvedor* Provedor(const QString& p_Nome) const;
    void DefineComando(const QString& p_Provedor, const QString& p_Sql);
    void Conecta();
    // First row of a select with parameters; nullopt when it has no row.
    std::optional<std::vector<QVariant>> PrimeiraLinha(const QString& p_Sql, const std::vector<QVariant>& p_Parametros);
    // First row of a select run on a scratch dataset (its provider's command
    // text is set to it); nullopt when it has no row.
    std::optional<std::vector<QVariant>> LeRascunho(const QString& p_Provedor, const QString& p_Sql);
    // One statement written from p_Modelo, each "?" replaced in order by a
    // value of p_Valores: a text quoted, a number in decimal, an invalid
    // value NULL; with p_ComSeparador the script separator follows. Texts are
    // written by QuotedStr, so a separator inside one cannot split the
    // statement. Answers whether the executor answered "OK".
    bool ExecutaInstrucao(const QString& p_Modelo, const std::vector<QVariant>& p_Valores, bool p_ComSeparador = false);
    // The server's time, hh:nn:ss.
    QString HoraServidor();
    // Runs one UPDATE or DELETE in a transaction of its own and answers how
    // many rows it changed; nullopt after the "Erro inesperado." message.
    // A conflict with a workstation that changed the row first is run again
    // (up to five times), so its condition sees the row as that workstation
    // left it.
    std::optional<int> AlteraLinhas(const QString& p_Modelo, const std::vector<QVariant>& p_Valores);
    // p_Modelo with each "?" replaced in order by a value of p_Valores, as
    // ExecutaInstrucao writes them.
    static QString MontaInstrucao(const QString& p_Modelo, const std::vector<QVariant>& p_Valores);


    TConexaoFirebird m_SQLConnectionServer;
    std::vector<TProvedor> m_Provedores;
    bool m_ConexaoLocalAtiva = false;
};

// The module made by the main window (not owned here).
TDMServer* DMServer();
void DefineDMServer(TDMServer* p_Servidor);
