#pragma once
// The client data module: the door through which forms and business objects
// open datasets (through the providers of the main server module) and call
// server operations (each on a fresh server module with its own connection,
// freed after the call). It also fills combo boxes from SELECTs, reads the
// server's date and time and coordinates workstations through the database
// semaphore.
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/base/DataHora.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class TDMServer;

class TDMClient {
public:
    // Sets the process's formats (dates dd/MM/yyyy, decimal comma, thousands dot).
    TDMClient();
    ~TDMClient();
    TDMClient(const TDMClient&) = delete;
    TDMClient& operator=(const TDMClient&) = delete;

    // A new, open dataset owned by the caller, or nullptr after the error
    // was shown. Provider: without p_ServerClassName "DSPConsultaPadrao";
    // with it, p_ProviderName, or "DSP_" + the select's table without one.
    // p_ClonarSQLConn has no effect. With p_AborarSistema a failure also
    // asks the program to end.
    std::unique_ptr<TDataSetMemoria> GetClientDataSet(const QString& p_SQL, const QString& p_ServerClassName = QString(),
                                                      const QString& p_ProviderName = QString(),
                                                      bool p_ClonarSQLConn = false, bool p_AborarSistema = false);
    // The same for a select with parameters (a password digest, a key): the
    // trace shows the statement and, unless it names a secret column, the
    // values.
    std::unique_ptr<TDataSetMemoria> GetClientDataSetComParametros(const QString& p_SQL,
                                                                   const std::vector<QVariant>& p_Parametros);
    // The table after the last " FROM " of a select, in upper case.
    static QString RetornaTabelaDoSelect(const QString& p_SQL);

    // Binds the dataset (closed first) to the main server module with the
    // provider "DSPConsulta1" ... "DSPConsulta5" for 0 ... 4 (another number
    // keeps its provider).
    void SetRemoteServer(TDataSetMemoria& p_ClientDataSet, int p_Provider);

    // Items: p_DisplayInicial with code -1, then one per row: text of the
    // first column, code (item data) the integer of the second.
    bool CarregaTabelaComboBox(QComboBox& p_ObjComboBox, const QString& p_Select, const QString& p_DisplayInicial,
                               bool p_CarregarSePreenchido);
    // Check items (tag in Qt::UserRole) from the rows; with
    // p_CriarBotao_Select_Todos the actions "[x]" and "[ ]" check and
    // uncheck every item. p_DisplayInicial has no effect.
    bool CarregaListaCheckComboBox(QComboBox& p_ObjCheckComboBox, const QString& p_Select,
                                   const QString& p_DisplayInicial, bool p_CarregarSePreenchido,
                                   bool p_CriarBotao_Select_Todos);

    // The server's date and time; with p_AtualizaMaquinaLocal the program's
    // clock takes it (the workstation's clock is left alone). Any failure
    // answers p_Data, silently.
    TDateTime RetornaData_HoraServidor(TDateTime p_Data, bool p_AtualizaMaquinaLocal);
    TDateTime RetornaData_Servidor(TDateTime p_Data, bool p_AtualizaMaquinaLocal);

    // "F" takes the lock (six tries one second apart); any other operation
    // releases it, retrying every second up to MAX_TENTATIVAS_LIBERAR tries.
    // p_GeraLog has no effect.
    bool SinalizaSemaforo(const QString& p_Operacao, const QString& p_Computador, const QString& p_Tipo,
                          const QString& p_GeraLog = QString());
    static constexpr int TENTATIVAS_FECHAR = 6;
    static constexpr int MAX_TENTATIVAS_LIBERAR = 120;
    // The wait between tries, in milliseconds (1000).
    static void DefineIntervaloSemaforoMs(int p_Ms);

    // Server operations, each on a fresh server module.
    qint64 RetornaGenerator(const QString& p_NomeGenerator, int p_Incremento);
    QString RetornaConteudoConfiguracao(const QString& p_Maquina, const QString& p_Identificador,
                                        const QString& p_Parametro);
    bool GravaConfiguracao(const QString& p_Maquina, const QString& p_Identificador, const QString& p_Parametro,
                           const QString& p_Conteudo);
    QString RetornaUltimaVersaoModulo(const QString& p_NomeExecutavel);
    int ProximaLiberacao();
    bool NomeLoginDuplicado(const QString& p_Operacao, const QString& p_Login, int p_UCIDUSER);
    bool CodLoginDuplicado(const QString& p_Operacao, const QString& p_UCIDDUXOR, int p_UCIDUSER);
    QString RetornaUserDUXOR(int p_UserID);
    void AtualizaDataHoraLogin(const QString& p_UCIDLogin);
    bool ExcluiPermissoesEX(const QString& p_UCIDUser, const QString& p_Modulo, const QString& p_UCFormulario,
                            const QString& p_UCComponente);
    bool EstornaTransacao(int p_NumeroTransacao);
    bool GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                 const QString& p_NomeSupervisor);
    bool GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                 const QString& p_NomeSupervisor, const TDMServer::TAuditoriaLiberacao& p_Auditoria);
    bool GeraSolicitacaoLiberacaoTransacao(int p_CodLiberacao, TDateTime p_Data, const QString& p_Terminal,
                                           const QString& p_NomeUsuario, const QString& p_TipoSupervisor,
                                           const QString& p_Texto);
    bool GravaAuditoriaTransacao(const QString& p_Empresa, const QString& p_Tabela, const QString& p_Chave,
                                 const QString& p_Operacao, const QString& p_Computador, const QString& p_Informacao,
                                 const QString& p_InfoAdicional, const QString& p_Justificativa,
                                 const QString& p_Formulario, TDateTime p_Data, int p_IDUser, int p_IDSupervisor);
    QString UltimaSenhaChamadaNesteTerminal(int p_CodTerminal, TDateTime p_Data);
    bool AtualizaStatusSenha(int p_CodSenha, const QString& p_NovoStatus, int p_CodAtendTerm);
    bool LiberaSenhaParaNovoAtendimento(int p_CodSenha);
    bool MarcarSenhaComoNaoCompareceu(int p_CodSenha, int p_CodTerminal);
    bool ExcluirSenha(int p_CodSenha);
    QString RetornaSenhasParaAtendimento_Cartorio(const QString& p_NomeTerminal, TDateTime p_Data,
                                                  bool p_RetornaTempoAguardando);
    int RetornaContadorAtendimento_Cartorio(int p_IDTerminal, const QString& p_SiglaSenha);
    QString RetornaStatusSenha(int p_CodSenha);
    // Registry entries (see TDMServer).
    int RetornaCodigoCidade(const QString& p_NomeCidade, const QString& p_Estado);
    bool CartorioJaCadastrado();
    int CPFDuplicado(const QString& p_Tabela, const QString& p_CPF, QString& p_Nome);
    int CNPJDuplicado(const QString& p_Tabela, const QString& p_CNPJ, QString& p_RazaoSocial);
    int NacionalidadeDuplicada(const QString& p_NomeNacionalidade);
    void ProximoLivroFolhaNascimento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                     int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV);
    void ProximoLivroFolhaObito(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                const QString& p_Natimorto, int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV);
    void ProximoLivroFolhaCasamento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                    const QString& p_LetraLivro, int& p_Livro, int& p_Folha, int& p_Termo,
                                    QString& p_FV, int p_CodProcesso, TDateTime p_DataRegistro);
    void ProximoLivroFolhaFeito(int& p_Livro, int& p_Folha, int& p_Termo, int& p_OrdemAno);
    void ProximoLivroFolhaLivroE(int p_NumMaximoFolhas, const QString& p_ControlaFV, int& p_Livro, int& p_Folha,
                                 int& p_Termo, QString& p_FV);
    bool GravaMatricula(const QString& p_NomeTabela, const QString& p_Matricula, const QString& p_NomeCampo,
                        int p_ValorCampo);
    bool DNV_JaLancada(const QString& p_DNV, int p_CodNascimento, QString& p_Nome, QString& p_NomeMae);
    bool DefineSituacaoRegistroNascimento(int p_CodNascimento, const QString& p_Situacao, const QString& p_Motivo,
                                          const QString& p_ScriptJunto = QString());
    bool DefineSituacaoRegistroObito(int p_CodObito, const QString& p_Situacao, const QString& p_Motivo,
                                     const QString& p_ScriptJunto = QString());
    bool DefineSituacaoOficioEnv(int p_CodOficio, const QString& p_Situacao, const QString& p_Motivo);
    bool DefineSituacaoRegistroCasamento(int p_CodCasamento, const QString& p_Situacao, const QString& p_CampoMotivo,
                                         const QString& p_Motivo, const QString& p_ScriptJunto = QString());
    bool DesfazCasamento(int p_CodProcesso);
    bool PodeExcluirAto(int p_ID_Movimento, QString& p_Mensagem);
    QString SeloUtilizadoNoAto(int p_CodMovimento);

    // The server module the calls run on, or nullptr. It is made at the
    // first call and kept between calls while the database address stays
    // the one it was made for and its link answers; a call that raises
    // frees it, so the next one connects afresh.
    TDMServer* FDMServerClient() const { return m_FDMServerClient.get(); }

    // Where the module's log lines go (text, whether it is written whatever
    // the log switch); by default the daily log, under the switch the
    // workstation file gave when the module was made.
    using TGravaLog = std::function<void(const QString& p_Texto, bool p_Sempre)>;
    static void DefineGravaLog(TGravaLog p_GravaLog);
    // How the program is asked to end (default: the application's quit).
    static void DefineFimAplicacao(std::function<void()> p_Fim);

private:
    TDMServer& CriaServidorTemporario(bool p_MostraErroConexao = true);
    void LiberaServidorTemporario();
    // The kept module when it can serve the call, else a new one.
    TDMServer& ServidorDaChamada(bool p_MostraErroConexao = true);
    // After a call that returned: its open transaction rolled back and its
    // providers back to their design-time texts, as a new module has them.
    void ArrumaServidorTemporario();
    template <class F>
    auto NoServidorTemporario(F&& p_Operacao) -> decltype(p_Operacao(std::declval<TDMServer&>()));
    // Opens a dataset on the main module's provider; raises on failure.
    std::unique_ptr<TDataSetMemoria> AbreNoServidor(const QString& p_Sql, const QString& p_Provedor);

    std::unique_ptr<TDMServer> m_FDMServerClient;
    QString m_EnderecoServidorTemporario;  // the address the kept module was made for
};

// The module made by the main window (not owned here).
TDMClient* DMClient();
void DefineDMClient(TDMClient* p_Cliente);
