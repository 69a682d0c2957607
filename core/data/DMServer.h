#pragma once
// The in-process server module: one Firebird connection, the named query
// providers that client datasets are opened through, and the generic server
// operations (scripts, datasets, generators, settings, server time, module
// versions, the workstation semaphore, the echo and the server version).
// The main window keeps one instance for the program's life (DMServer());
// the client data module makes a fresh one for each server call.
#include "core/data/DataSetMemoria.h"
#include "core/data/FbCliente.h"
#include "core/lib/DataHora.h"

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

private:
    TProvedor* Provedor(const QString& p_Nome);
    const TProvedor* Provedor(const QString& p_Nome) const;
    void DefineComando(const QString& p_Provedor, const QString& p_Sql);
    void Conecta();
    // First row of a select with parameters; nullopt when it has no row.
    std::optional<std::vector<QVariant>> PrimeiraLinha(const QString& p_Sql, const std::vector<QVariant>& p_Parametros);

    TConexaoFirebird m_SQLConnectionServer;
    std::vector<TProvedor> m_Provedores;
    bool m_ConexaoLocalAtiva = false;
};

// The module made by the main window (not owned here).
TDMServer* DMServer();
void DefineDMServer(TDMServer* p_Servidor);
