/*
 * Gives the program its route to the server code: query datasets and combo lists run on the main
 * TDMServer module, and the other calls run on a second TDMServer created on demand and kept
 * between calls. NoServidorTemporario picks or rebuilds that kept module, runs the operation, then
 * tidies the module or, after an exception, drops it. Dataset queries catch standard exceptions,
 * show them and hand back null, while combo loading and the calls through NoServidorTemporario let
 * them reach the caller. The log writer, the way to end the program and the semaphore wait are
 * process-wide settings, shared by every instance.
 */
#include "core/data/DMClient.h"

#include "core/system/ArquivoEstacao.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/data/RelogioPrograma.h"
#include "core/data/SegredosLog.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QStandardItemModel>
#include <QThread>

#include <atomic>
#include <exception>

namespace {

// The registered instance, held without ownership: nothing here deletes it, and its destructor
// takes it out of this pointer.
TDMClient* g_DMClient = nullptr;
TDMClient::TGravaLog g_GravaLog;
std::function<void()> g_FimAplicacao;
// Milliseconds slept between semaphore attempts; atomic, so one thread may change it while another
// is in the retry loop.
std::atomic<int> g_IntervaloSemaforoMs{1000};

// The log switch of this process, as the workstation file sets it.
QString g_LogAtivo = QStringLiteral("N");

// An installed writer receives the text and the p_Sempre flag and decides for itself. Without one,
// p_Sempre passes "S" in place of the workstation's switch, so errors are handed over as loggable
// even when that switch is "N".
void Log(const QString& p_Texto, bool p_Sempre = false)
{
    if (g_GravaLog)
        g_GravaLog(p_Texto, p_Sempre);
    else
        GravaLog(p_Texto, p_Sempre ? QStringLiteral("S") : g_LogAtivo);
}

// Asks for the end and returns to the caller, unless an installed handler does otherwise; code
// after the call must still cope with running on.
void PedeFimAplicacao()
{
    if (g_FimAplicacao) {
        g_FimAplicacao();
        return;
    }
    // Queued, so quit runs from the event loop after the current call has unwound, not in the
    // middle of a failed query. With no application object nothing happens.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

// The two project exceptions carry their text as a QString, so they are tried first; anything else
// falls back to what(), read in the local 8-bit encoding.
QString MensagemDe(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const EFirebird*>(&e))
        return f->Mensagem();
    if (const auto* d = dynamic_cast<const EDataSetMemoria*>(&e))
        return d->Mensagem();
    return QString::fromLocal8Bit(e.what());
}

// Returns the shared main module, opening its local connection on first need. It throws when the
// module was never created, so callers that must not throw have to call it inside their try.
TDMServer& ServidorPrincipal()
{
    TDMServer* s = DMServer();
    if (!s)
        throw EDataSetMemoria(QStringLiteral("Módulo servidor não criado."));
    if (!s->ConexaoLocalAtiva())
        s->AbreConexaoLocal();
    return *s;
}

}  // namespace

TDMClient* DMClient()
{
    return g_DMClient;
}

// Passing null unregisters. The caller keeps ownership and must keep the object alive while it is
// registered.
void DefineDMClient(TDMClient* p_Cliente)
{
    g_DMClient = p_Cliente;
}

void TDMClient::DefineGravaLog(TGravaLog p_GravaLog)
{
    g_GravaLog = std::move(p_GravaLog);
}

void TDMClient::DefineFimAplicacao(std::function<void()> p_Fim)
{
    g_FimAplicacao = std::move(p_Fim);
}

void TDMClient::DefineIntervaloSemaforoMs(int p_Ms)
{
    g_IntervaloSemaforoMs = p_Ms;
}

// Sets two things for the whole process, not just this object: the default locale, used by QLocale
// objects built from then on, and the log switch. The switch is worked out once with today's date
// and is not looked at again later.
TDMClient::TDMClient()
{
    // Brazilian formats: dd/MM/yyyy, decimal comma, thousands dot.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString estacao = ArquivoEstacao::Caminho();
    g_LogAtivo = QFile::exists(estacao) && ArquivoEstacao::LogAtivo(TArquivoIni(estacao), QDate::currentDate())
                     ? QStringLiteral("S")
                     : QStringLiteral("N");
}

TDMClient::~TDMClient()
{
    // The kept module goes first, closing this client's use of the server. The global pointer is
    // cleared only if it still points here, so a client registered later stays registered.
    LiberaServidorTemporario();
    if (g_DMClient == this)
        g_DMClient = nullptr;
}

// ------------------------------------------------------------------ datasets

QString TDMClient::RetornaTabelaDoSelect(const QString& p_SQL)
{
    // Takes the first word after the last " FROM " within the first 1000 characters, in upper
    // case: "select nome from pessoas where id = 1" gives "PESSOAS". A subquery further on
    // therefore decides the name. Without any " FROM " the result is the first word of the text
    // itself, and an empty text gives an empty name.
    QString texto = p_SQL.trimmed().toUpper().left(1000);
    const QString de = QStringLiteral(" FROM ");
    // Each round cuts away everything up to and including the next " FROM ", so the text gets
    // shorter and the loop ends after the last one.
    for (qsizetype i = texto.indexOf(de); i >= 0; i = texto.indexOf(de))
        texto = texto.mid(i + de.size());
    texto = texto.left(100).trimmed().toUpper();
    const qsizetype branco = texto.indexOf(' ');
    if (branco >= 0)
        texto = texto.left(branco);
    return texto;
}

// Opens a query on the main module and hands the dataset to the caller, who owns it. On failure
// the user sees a message and the result is null, so every caller must test it. The unnamed bool
// has no effect.
std::unique_ptr<TDataSetMemoria> TDMClient::GetClientDataSet(const QString& p_SQL, const QString& p_ServerClassName,
                                                             const QString& p_ProviderName, bool,
                                                             bool p_AborarSistema)
{
    Log(QStringLiteral("GetClientDataSet - 1.Início"));
    // An empty server class name selects the default provider even when a provider name was given.
    // Otherwise the given name wins, and lacking one it is built from the SQL: a select on PESSOAS
    // uses "DSP_PESSOAS".
    QString provedor;
    if (p_ServerClassName.isEmpty())
        provedor = QStringLiteral("DSPConsultaPadrao");
    else if (!p_ProviderName.isEmpty())
        provedor = p_ProviderName;
    else
        provedor = QStringLiteral("DSP_") + RetornaTabelaDoSelect(p_SQL);

    auto ds = std::make_unique<TDataSetMemoria>();
    try {
        // Inside the try, so a missing module or a refused connection is reported in the same way
        // as a bad query. Server, provider and command text must all be set before Abre.
        ds->DefineServidor(&ServidorPrincipal());
        Log(QStringLiteral("GetClientDataSet - 2.Remote Server Definido = ") + TDMServer::NOME_CONEXAO_LOCAL +
            QStringLiteral("\r\n") + QStringLiteral("GetClientDataSet - 3.Abrir consulta com o seguinte SQL = ") +
            SqlSemSegredos(p_SQL) + QStringLiteral(" --> ProviderName=") + provedor);
        ds->DefineNomeProvedor(provedor);
        ds->DefineTextoComando(p_SQL);
        ds->Abre();
        Log(QStringLiteral("GetClientDataSet - 4.Consulta aberta com sucesso - FIM"));
        return ds;
    } catch (const std::exception& e) {
        const QString msg = MensagemDe(e);
        // The SQL goes through SqlSemSegredos before it is shown, as it does before it is logged.
        ExibeMensagem(0, QStringLiteral("Erro ao abrir consulta:\r\n") + SqlSemSegredos(p_SQL) +
                             QStringLiteral("\r\n") + msg,
                      MSG_ERRO);
        Log(QStringLiteral("GetClientDataSet - 3a.ERRO ") + msg, true);
        // Ending the program is only requested here; control still falls through to the null
        // return.
        if (p_AborarSistema) {
            ExibeMensagem(0, QStringLiteral("O Sistema será finalizado."), MSG_ERRO);
            PedeFimAplicacao();
        }
    }
    return nullptr;
}

// Same contract as GetClientDataSet, null on failure included, but the values travel apart from
// the SQL text and the server module fills the dataset directly, with no provider name involved.
// There is no option to end the program.
std::unique_ptr<TDataSetMemoria> TDMClient::GetClientDataSetComParametros(const QString& p_SQL,
                                                                          const std::vector<QVariant>& p_Parametros)
{
    Log(QStringLiteral("GetClientDataSet - 1.Início"));
    auto ds = std::make_unique<TDataSetMemoria>();
    try {
        TDMServer& servidor = ServidorPrincipal();
        Log(QStringLiteral("GetClientDataSet - 2.Remote Server Definido = ") + TDMServer::NOME_CONEXAO_LOCAL +
            QStringLiteral("\r\n") + QStringLiteral("GetClientDataSet - 3.Abrir consulta com o seguinte SQL = ") +
            SqlSemSegredos(p_SQL) + QStringLiteral(" --> Parâmetros = ") + ParametrosParaLog(p_SQL, p_Parametros));
        servidor.ForneceDadosComParametros(p_SQL, p_Parametros, *ds);
        Log(QStringLiteral("GetClientDataSet - 4.Consulta aberta com sucesso - FIM"));
        return ds;
    } catch (const std::exception& e) {
        const QString msg = MensagemDe(e);
        ExibeMensagem(0, QStringLiteral("Erro ao abrir consulta:\r\n") + SqlSemSegredos(p_SQL) +
                             QStringLiteral("\r\n") + msg,
                      MSG_ERRO);
        Log(QStringLiteral("GetClientDataSet - 3a.ERRO ") + msg, true);
    }
    return nullptr;
}

// Attaches an existing dataset to the main module and leaves it closed, so the caller sets the
// command and opens it. Providers 0 to 4 become DSPConsulta1 to DSPConsulta5; any other number
// keeps the provider name the dataset already had.
void TDMClient::SetRemoteServer(TDataSetMemoria& p_ClientDataSet, int p_Provider)
{
    // Closed before the server is changed; if the main module then cannot be reached, the
    // exception leaves the dataset closed.
    p_ClientDataSet.Fecha();
    p_ClientDataSet.DefineServidor(&ServidorPrincipal());
    if (p_Provider >= 0 && p_Provider <= 4)
        p_ClientDataSet.DefineNomeProvedor(QStringLiteral("DSPConsulta%1").arg(p_Provider + 1));
}

// Unlike GetClientDataSet it neither catches nor shows anything: a failure goes straight through
// the combo loaders to their caller. The returned dataset is therefore never null.
std::unique_ptr<TDataSetMemoria> TDMClient::AbreNoServidor(const QString& p_Sql, const QString& p_Provedor)
{
    auto ds = std::make_unique<TDataSetMemoria>();
    ds->DefineServidor(&ServidorPrincipal());
    ds->DefineNomeProvedor(p_Provedor);
    ds->DefineTextoComando(p_Sql);
    ds->Abre();
    return ds;
}

// The select must give the text in its first column and an integer code in its second. A fixed
// entry with code -1 comes first, so three rows make four items, and -1 tells the caller that no
// row was chosen.
bool TDMClient::CarregaTabelaComboBox(QComboBox& p_ObjComboBox, const QString& p_Select,
                                      const QString& p_DisplayInicial, bool p_CarregarSePreenchido)
{
    // A filled combo is just moved back to its first item, without asking the database again; its
    // contents may be older than the table.
    if (!p_CarregarSePreenchido && p_ObjComboBox.count() > 0) {
        p_ObjComboBox.setCurrentIndex(0);
        return true;
    }
    // Emptied before the query, so if that throws the combo stays empty and the next call loads it
    // again.
    p_ObjComboBox.clear();
    auto ds = AbreNoServidor(p_Select, QStringLiteral("DSPCarregaCombo"));
    p_ObjComboBox.addItem(p_DisplayInicial, -1);
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        p_ObjComboBox.addItem(ds->Campo(0).ComoTexto(), ds->Campo(1).ComoInteiro());
    p_ObjComboBox.setCurrentIndex(0);
    return true;
}

// Fills a combo whose items carry check boxes, with the text from the first column and the integer
// code from the second kept under Qt::UserRole. The unnamed text parameter is ignored, so there is
// no initial entry.
bool TDMClient::CarregaListaCheckComboBox(QComboBox& p_ObjCheckComboBox, const QString& p_Select, const QString&,
                                          bool p_CarregarSePreenchido, bool p_CriarBotao_Select_Todos)
{
    if (p_CarregarSePreenchido || p_ObjCheckComboBox.count() == 0) {
        // Check states need a QStandardItemModel, which a plain QComboBox already has; a combo
        // with another kind of model gets a new one, owned by the combo.
        auto* modelo = qobject_cast<QStandardItemModel*>(p_ObjCheckComboBox.model());
        if (!modelo) {
            modelo = new QStandardItemModel(&p_ObjCheckComboBox);
            p_ObjCheckComboBox.setModel(modelo);
        }
        modelo->clear();
        auto ds = AbreNoServidor(p_Select, QStringLiteral("DSPCarregaCombo"));
        if (!ds->Vazio() && p_CriarBotao_Select_Todos) {
            // Copies the model pointer, since the actions fire long after this method has
            // returned. It walks the rows present at the time of the click, so it works although
            // it is created before the rows are added.
            auto marca = [modelo](Qt::CheckState p_Estado) {
                for (int i = 0; i < modelo->rowCount(); ++i)
                    modelo->item(i)->setCheckState(p_Estado);
            };
            auto* todos = new QAction(QStringLiteral("[x]"), &p_ObjCheckComboBox);
            todos->setToolTip(QStringLiteral("Marcar todos"));
            QObject::connect(todos, &QAction::triggered, &p_ObjCheckComboBox, [marca] { marca(Qt::Checked); });
            auto* nenhum = new QAction(QStringLiteral("[ ]"), &p_ObjCheckComboBox);
            nenhum->setToolTip(QStringLiteral("Desmarcar todos"));
            QObject::connect(nenhum, &QAction::triggered, &p_ObjCheckComboBox, [marca] { marca(Qt::Unchecked); });
            p_ObjCheckComboBox.addAction(todos);
            p_ObjCheckComboBox.addAction(nenhum);
            // Without this policy the two actions would belong to the widget but not show up in
            // its right-click menu.
            p_ObjCheckComboBox.setContextMenuPolicy(Qt::ActionsContextMenu);
        }
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
            auto* item = new QStandardItem(ds->Campo(0).ComoTexto());
            item->setData(ds->Campo(1).ComoInteiro(), Qt::UserRole);
            // Setting the flags outright leaves out Qt::ItemIsSelectable and Qt::ItemIsEditable:
            // an entry can be ticked, but not selected or renamed.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            modelo->appendRow(item);
        }
    }
    p_ObjCheckComboBox.setCurrentIndex(0);
    return true;
}

// ------------------------------------------------------------------ server calls

TDMServer& TDMClient::CriaServidorTemporario(bool p_MostraErroConexao)
{
    // The old module goes before the new one is built, so the two connections never exist side by
    // side. If the constructor throws, no module and no address remain, and the next call starts
    // afresh.
    LiberaServidorTemporario();
    m_FDMServerClient = std::make_unique<TDMServer>(p_MostraErroConexao);
    // Remembers which database this module belongs to, for the comparison in ServidorDaChamada.
    m_EnderecoServidorTemporario = TFirebird::EnderecoBanco();
    return *m_FDMServerClient;
}

// Module and address are cleared together, so a remembered address always describes the module
// held. Calling it with nothing held does no harm.
void TDMClient::LiberaServidorTemporario()
{
    m_FDMServerClient.reset();
    m_EnderecoServidorTemporario.clear();
}

// A connection per call cost a save of a record about a dozen attachments;
// the module is kept instead, and dropped when the program points at another
// database or the server no longer answers.
TDMServer& TDMClient::ServidorDaChamada(bool p_MostraErroConexao)
{
    // The order matters: the pointer is tested before it is used, and the server is asked to
    // respond only when the address still matches. p_MostraErroConexao takes effect only when a
    // new module is built; a reused one keeps the setting it was created with.
    if (m_FDMServerClient && m_EnderecoServidorTemporario == TFirebird::EnderecoBanco() &&
        m_FDMServerClient->SQLConnectionServer().Responde())
        return *m_FDMServerClient;
    return CriaServidorTemporario(p_MostraErroConexao);
}

// Prepares the kept module for the next call after a successful one: no transaction left open and
// the providers restored.
void TDMClient::ArrumaServidorTemporario()
{
    if (!m_FDMServerClient)
        return;
    TConexaoFirebird& con = m_FDMServerClient->SQLConnectionServer();
    // Whatever an operation left uncommitted is undone here, so a server method that writes must
    // commit before it returns.
    if (con.EmTransacao()) {
        try {
            con.Rollback();
        } catch (const EFirebird&) {
            // A connection that cannot even roll back is not reused; the next call builds a new
            // module.
            LiberaServidorTemporario();
            return;
        }
    }
    m_FDMServerClient->RestauraProvedores();
}

// Runs one operation on the kept module and returns its result, void included. The operation must
// not call back into this client: the inner call would roll back the outer transaction or could
// replace the module still in use. Nothing it returns may point into the module, which can be
// dropped later.
template <class F>
auto TDMClient::NoServidorTemporario(F&& p_Operacao) -> decltype(p_Operacao(std::declval<TDMServer&>()))
{
    // The destructor does the cleanup, so it runs after the result has been formed and on every
    // way out.
    struct Arruma {
        TDMClient* c;
        // Counting exceptions, rather than asking whether there is one, keeps this right when the
        // call is made during the unwinding of another exception: 1 before and 1 after means
        // success and the module is kept, 1 before and 2 after means this operation failed and the
        // module is dropped.
        int excecoes = std::uncaught_exceptions();
        ~Arruma()
        {
            if (std::uncaught_exceptions() > excecoes)
                c->LiberaServidorTemporario();
            else
                c->ArrumaServidorTemporario();
        }
    } arruma{this};
    // The guard already exists when the server is fetched, so a failed connection is cleaned up as
    // well.
    return p_Operacao(ServidorDaChamada());
}

qint64 TDMClient::RetornaGenerator(const QString& p_NomeGenerator, int p_Incremento)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.RetornaValorGenerator(p_NomeGenerator, p_Incremento); });
}

QString TDMClient::RetornaConteudoConfiguracao(const QString& p_Maquina, const QString& p_Identificador,
                                               const QString& p_Parametro)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.RetornaConteudoConfiguracao(p_Maquina, p_Identificador, p_Parametro); });
}

// The result is the server method's own answer; a database failure arrives as an exception and not
// as false. The same holds for the other bool calls made through NoServidorTemporario.
bool TDMClient::GravaConfiguracao(const QString& p_Maquina, const QString& p_Identificador,
                                  const QString& p_Parametro, const QString& p_Conteudo)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.GravaConfiguracao(p_Maquina, p_Identificador, p_Parametro, p_Conteudo); });
}

QString TDMClient::RetornaUltimaVersaoModulo(const QString& p_NomeExecutavel)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.RetornaUltimaVersaoModulo(p_NomeExecutavel); });
}

int TDMClient::ProximaLiberacao()
{
    return NoServidorTemporario([&](TDMServer& s) { return s.ProximaLiberacao(); });
}

bool TDMClient::NomeLoginDuplicado(const QString& p_Operacao, const QString& p_Login, int p_UCIDUSER)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.NomeLoginDuplicado(p_Operacao, p_Login, p_UCIDUSER); });
}

bool TDMClient::CodLoginDuplicado(const QString& p_Operacao, const QString& p_UCIDDUXOR, int p_UCIDUSER)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.CodLoginDuplicado(p_Operacao, p_UCIDDUXOR, p_UCIDUSER); });
}

QString TDMClient::RetornaUserDUXOR(int p_UserID)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.RetornaUserDUXOR(p_UserID); });
}

void TDMClient::AtualizaDataHoraLogin(const QString& p_UCIDLogin)
{
    // The lambda returns nothing, which NoServidorTemporario allows because its return type is
    // deduced from the operation.
    NoServidorTemporario([&](TDMServer& s) { s.AtualizaMarcacaoLogin(p_UCIDLogin); });
}

bool TDMClient::ExcluiPermissoesEX(const QString& p_UCIDUser, const QString& p_Modulo, const QString& p_UCFormulario,
                                   const QString& p_UCComponente)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.ExcluiPermissoesEX(p_UCIDUser, p_Modulo, p_UCFormulario, p_UCComponente); });
}

bool TDMClient::EstornaTransacao(int p_NumeroTransacao)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.EstornaTransacao(p_NumeroTransacao); });
}

bool TDMClient::GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                        const QString& p_NomeSupervisor)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.GravaLiberacaoTransacao(p_NumeroTransacao, p_Justificativa, p_NomeSupervisor); });
}

// Differs from the shorter overload only in handing the audit data to the server in the same call,
// instead of leaving it to a separate one.
bool TDMClient::GravaLiberacaoTransacao(int p_NumeroTransacao, const QString& p_Justificativa,
                                        const QString& p_NomeSupervisor,
                                        const TDMServer::TAuditoriaLiberacao& p_Auditoria)
{
    return NoServidorTemporario([&](TDMServer& s) {
        return s.GravaLiberacaoTransacao(p_NumeroTransacao, p_Justificativa, p_NomeSupervisor, p_Auditoria);
    });
}

bool TDMClient::GeraSolicitacaoLiberacaoTransacao(int p_CodLiberacao, TDateTime p_Data, const QString& p_Terminal,
                                                  const QString& p_NomeUsuario, const QString& p_TipoSupervisor,
                                                  const QString& p_Texto)
{
    return NoServidorTemporario([&](TDMServer& s) {
        return s.GeraSolicitacaoLiberacaoTransacao(p_CodLiberacao, p_Data, p_Terminal, p_NomeUsuario, p_TipoSupervisor,
                                                   p_Texto);
    });
}

bool TDMClient::GravaAuditoriaTransacao(const QString& p_Empresa, const QString& p_Tabela, const QString& p_Chave,
                                        const QString& p_Operacao, const QString& p_Computador,
                                        const QString& p_Informacao, const QString& p_InfoAdicional,
                                        const QString& p_Justificativa, const QString& p_Formulario,
                                        TDateTime p_Data, int p_IDUser, int p_IDSupervisor)
{
    return NoServidorTemporario([&](TDMServer& s) {
        return s.GravaAuditoriaTransacao(p_Empresa, p_Tabela, p_Chave, p_Operacao, p_Computador, p_Informacao,
                                         p_InfoAdicional, p_Justificativa, p_Formulario, p_Data, p_IDUser,
                                         p_IDSupervisor);
    });
}

QString TDMClient::UltimaSenhaChamadaNesteTerminal(int p_CodTerminal, TDateTime p_Data)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.UltimaSenhaChamadaNesteTerminal(p_CodTerminal, p_Data); });
}

bool TDMClient::AtualizaStatusSenha(int p_CodSenha, const QString& p_NovoStatus, int p_CodAtendTerm)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.AtualizaStatusSenha(p_CodSenha, p_NovoStatus, p_CodAtendTerm); });
}

bool TDMClient::LiberaSenhaParaNovoAtendimento(int p_CodSenha)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.LiberaSenhaParaNovoAtendimento(p_CodSenha); });
}

bool TDMClient::MarcarSenhaComoNaoCompareceu(int p_CodSenha, int p_CodTerminal)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.MarcarSenhaComoNaoCompareceu(p_CodSenha, p_CodTerminal); });
}

bool TDMClient::ExcluirSenha(int p_CodSenha)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.ExcluirSenha(p_CodSenha); });
}

QString TDMClient::RetornaSenhasParaAtendimento_Cartorio(const QString& p_NomeTerminal, TDateTime p_Data,
                                                         bool p_RetornaTempoAguardando)
{
    return NoServidorTemporario([&](TDMServer& s) {
        return s.RetornaSenhasParaAtendimento_Cartorio(p_NomeTerminal, p_Data, p_RetornaTempoAguardando);
    });
}

int TDMClient::RetornaContadorAtendimento_Cartorio(int p_IDTerminal, const QString& p_SiglaSenha)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.RetornaContadorAtendimento_Cartorio(p_IDTerminal, p_SiglaSenha); });
}

QString TDMClient::RetornaStatusSenha(int p_CodSenha)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.RetornaStatusSenha(p_CodSenha); });
}

// Never throws on a failed server call: p_Data is the answer whenever the server's time cannot be
// had, so the caller cannot tell a fallback from a real reading. That is why it manages the module
// by hand instead of using NoServidorTemporario.
TDateTime TDMClient::RetornaData_HoraServidor(TDateTime p_Data, bool p_AtualizaMaquinaLocal)
{
    try {
        // Passes false so that a new module is told not to show connection errors, the fallback
        // being enough.
        TDMServer& s = ServidorDaChamada(false);
        const TDateTime agora = s.RetornaData_HoraServidor();
        // Tidied before the result is examined, so both ways out below leave the module ready. An
        // exception here still ends in the fallback.
        ArrumaServidorTemporario();
        if (agora.Vazia())
            return p_Data;
        if (p_AtualizaMaquinaLocal) {
            QDateTime dh = agora.DataHora();
            // Drops the milliseconds: 10:15:42.870 sets the program clock to 10:15:42.000, while
            // the value returned to the caller is left as it was read.
            dh.setTime(QTime(dh.time().hour(), dh.time().minute(), dh.time().second()));
            RelogioPrograma::AjustaPara(dh);
        }
        return agora;
    } catch (...) {
        LiberaServidorTemporario();
        return p_Data;
    }
}

// The fallback is cut to its date part too, so a time in p_Data does not come back.
TDateTime TDMClient::RetornaData_Servidor(TDateTime p_Data, bool p_AtualizaMaquinaLocal)
{
    return RetornaData_HoraServidor(p_Data, p_AtualizaMaquinaLocal).ParteData();
}

// The database reads a lock age below this floor as the default: a lock
// that ages in no time would let every workstation in at once.
namespace {
constexpr int VALIDADE_MINIMA_SEMAFORO = 30;
// Used here only for the text of the log warning; changing it does not change the age the database
// applies.
constexpr int VALIDADE_PADRAO_SEMAFORO = 120;
// The database whose setting this process has looked at already.
QMutex g_TravaValidade;
QString g_ValidadeSemaforoVista;

// Tests and marks in one step under the mutex, so two threads closing at once do not both check
// the setting. Just the last address is kept: going from database A to B and back to A makes it
// answer false three times.
bool ValidadeSemaforoJaVista()
{
    QMutexLocker l(&g_TravaValidade);
    const QString banco = TFirebird::EnderecoBanco();
    if (g_ValidadeSemaforoVista == banco)
        return true;
    g_ValidadeSemaforoVista = banco;
    return false;
}
}  // namespace

// "F" closes the semaphore and any other operation releases it. Returns true once the server
// confirms, false when the attempts run out; exceptions from the server end the loop at once. The
// last, unnamed parameter is ignored.
bool TDMClient::SinalizaSemaforo(const QString& p_Operacao, const QString& p_Computador, const QString& p_Tipo,
                                 const QString&)
{
    const bool fechar = p_Operacao == QLatin1String("F");
    // The setting is looked at only when closing and only to warn; it does not alter the attempts
    // below.
    if (fechar && !ValidadeSemaforoJaVista()) {
        const QString validade = NoServidorTemporario([&](TDMServer& s) {
                                     return s.RetornaConteudoConfiguracao(QStringLiteral("#CONFIG_SISTEMA#"),
                                                                          QStringLiteral("SEMAFORO"),
                                                                          QStringLiteral("VALIDADE_SEGUNDOS"));
                                 }).trimmed();
        bool numero = false;
        const int segundos = validade.toInt(&numero);
        // With the floor at 30, a setting of "10" is logged and "30" is not. Text that is not a
        // number, or no setting at all, passes without a warning.
        if (numero && segundos < VALIDADE_MINIMA_SEMAFORO)
            Log(QStringLiteral("VALIDADE_SEGUNDOS do semáforo igual a %1, abaixo do mínimo de %2 segundos: "
                               "usada a validade padrão de %3 segundos.")
                    .arg(validade)
                    .arg(VALIDADE_MINIMA_SEMAFORO)
                    .arg(VALIDADE_PADRAO_SEMAFORO),
                true);
    }
    const QString valor = fechar ? QStringLiteral("1") : QStringLiteral("0");
    const int maximo = fechar ? TENTATIVAS_FECHAR : MAX_TENTATIVAS_LIBERAR;
    // Every attempt is a separate visit to the module, which is tidied or rebuilt in between, so
    // no transaction stays open during the wait.
    for (int tentativa = 0; tentativa < maximo; ++tentativa) {
        const QString resposta =
            NoServidorTemporario([&](TDMServer& s) { return s.SinalizaSemaforo(valor, p_Computador, p_Tipo); });
        // The server echoes the requested value on success. When releasing, "X" also counts as
        // done; when closing it leads to another attempt.
        if (resposta == valor || (!fechar && resposta == QLatin1String("X")))
            return true;
        // Blocks the calling thread, after the last failed attempt too: at the default 1000 ms,
        // five failed attempts would take at least five seconds.
        QThread::msleep(unsigned(g_IntervaloSemaforoMs.load()));
    }
    return false;
}

int TDMClient::RetornaCodigoCidade(const QString& p_NomeCidade, const QString& p_Estado)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.RetornaCodigoCidade(p_NomeCidade, p_Estado); });
}

bool TDMClient::CartorioJaCadastrado()
{
    return NoServidorTemporario([&](TDMServer& s) { return s.CartorioJaCadastrado(); });
}

// p_Nome is filled by the server method through the captured reference, which is sound because the
// lambda runs before this method returns.
int TDMClient::CPFDuplicado(const QString& p_Tabela, const QString& p_CPF, QString& p_Nome)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.CPFDuplicado(p_Tabela, p_CPF, p_Nome); });
}

int TDMClient::CNPJDuplicado(const QString& p_Tabela, const QString& p_CNPJ, QString& p_RazaoSocial)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.CNPJDuplicado(p_Tabela, p_CNPJ, p_RazaoSocial); });
}

int TDMClient::NacionalidadeDuplicada(const QString& p_NomeNacionalidade)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.NacionalidadeDuplicada(p_NomeNacionalidade); });
}

// The numbering comes back through the reference parameters. If the call throws, they must not be
// used as a numbering, whatever they hold.
void TDMClient::ProximoLivroFolhaNascimento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                            int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV)
{
    NoServidorTemporario([&](TDMServer& s) {
        s.ProximoLivroFolhaNascimento(p_CodLocalidade, p_NumMaximoFolhas, p_ControlaFV, p_Livro, p_Folha, p_Termo,
                                      p_FV);
    });
}

void TDMClient::ProximoLivroFolhaObito(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                       const QString& p_Natimorto, int& p_Livro, int& p_Folha, int& p_Termo,
                                       QString& p_FV)
{
    NoServidorTemporario([&](TDMServer& s) {
        s.ProximoLivroFolhaObito(p_CodLocalidade, p_NumMaximoFolhas, p_ControlaFV, p_Natimorto, p_Livro, p_Folha,
                                 p_Termo, p_FV);
    });
}

void TDMClient::ProximoLivroFolhaCasamento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                           const QString& p_LetraLivro, int& p_Livro, int& p_Folha, int& p_Termo,
                                           QString& p_FV, int p_CodProcesso, TDateTime p_DataRegistro)
{
    NoServidorTemporario([&](TDMServer& s) {
        s.ProximoLivroFolhaCasamento(p_CodLocalidade, p_NumMaximoFolhas, p_ControlaFV, p_LetraLivro, p_Livro, p_Folha,
                                     p_Termo, p_FV, p_CodProcesso, p_DataRegistro);
    });
}

void TDMClient::ProximoLivroFolhaFeito(int& p_Livro, int& p_Folha, int& p_Termo, int& p_OrdemAno)
{
    NoServidorTemporario([&](TDMServer& s) { s.ProximoLivroFolhaFeito(p_Livro, p_Folha, p_Termo, p_OrdemAno); });
}

void TDMClient::ProximoLivroFolhaLivroE(int p_NumMaximoFolhas, const QString& p_ControlaFV, int& p_Livro,
                                        int& p_Folha, int& p_Termo, QString& p_FV)
{
    NoServidorTemporario([&](TDMServer& s) {
        s.ProximoLivroFolhaLivroE(p_NumMaximoFolhas, p_ControlaFV, p_Livro, p_Folha, p_Termo, p_FV);
    });
}

bool TDMClient::GravaMatricula(const QString& p_NomeTabela, const QString& p_Matricula, const QString& p_NomeCampo,
                               int p_ValorCampo)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.GravaMatricula(p_NomeTabela, p_Matricula, p_NomeCampo, p_ValorCampo); });
}

bool TDMClient::DNV_JaLancada(const QString& p_DNV, int p_CodNascimento, QString& p_Nome, QString& p_NomeMae)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.DNV_JaLancada(p_DNV, p_CodNascimento, p_Nome, p_NomeMae); });
}

// p_ScriptJunto goes to the server in the same call as the change of situation, so the caller need
// not send it through a second visit to the module.
bool TDMClient::DefineSituacaoRegistroNascimento(int p_CodNascimento, const QString& p_Situacao,
                                                 const QString& p_Motivo, const QString& p_ScriptJunto)
{
    return NoServidorTemporario([&](TDMServer& s) {
        return s.DefineSituacaoRegistroNascimento(p_CodNascimento, p_Situacao, p_Motivo, p_ScriptJunto);
    });
}

bool TDMClient::DefineSituacaoRegistroObito(int p_CodObito, const QString& p_Situacao, const QString& p_Motivo,
                                            const QString& p_ScriptJunto)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.DefineSituacaoRegistroObito(p_CodObito, p_Situacao, p_Motivo, p_ScriptJunto); });
}

bool TDMClient::DefineSituacaoOficioEnv(int p_CodOficio, const QString& p_Situacao, const QString& p_Motivo)
{
    return NoServidorTemporario(
        [&](TDMServer& s) { return s.DefineSituacaoOficioEnv(p_CodOficio, p_Situacao, p_Motivo); });
}

// Besides what the birth and death versions take, the caller passes p_CampoMotivo along with the
// reason.
bool TDMClient::DefineSituacaoRegistroCasamento(int p_CodCasamento, const QString& p_Situacao,
                                                const QString& p_CampoMotivo, const QString& p_Motivo,
                                                const QString& p_ScriptJunto)
{
    return NoServidorTemporario([&](TDMServer& s) {
        return s.DefineSituacaoRegistroCasamento(p_CodCasamento, p_Situacao, p_CampoMotivo, p_Motivo, p_ScriptJunto);
    });
}

bool TDMClient::DesfazCasamento(int p_CodProcesso)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.DesfazCasamento(p_CodProcesso); });
}

// The answer has two parts, the bool and the text the server method may place in p_Mensagem.
bool TDMClient::PodeExcluirAto(int p_ID_Movimento, QString& p_Mensagem)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.PodeExcluirAto(p_ID_Movimento, p_Mensagem); });
}

QString TDMClient::SeloUtilizadoNoAto(int p_CodMovimento)
{
    return NoServidorTemporario([&](TDMServer& s) { return s.SeloUtilizadoNoAto(p_CodMovimento); });
}
