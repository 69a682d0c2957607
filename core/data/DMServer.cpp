/*
 * Runs queries, scripts and small server operations over one Firebird connection held by each
 * module. Reads for client datasets go through a named provider: its command text is stored or
 * replaced, Conecta makes sure the link is open, and the rows are copied into the caller's memory
 * dataset. The module's own lookups share PrimeiraLinha, which binds positional parameters and
 * keeps just the first row, while writes go as script text to TTransacoesBancoDados. A provider's
 * command text is state that outlives a call, so a text set by one call is what a later call
 * without a text will run.
 */
#include "core/data/DMServer.h"

#include "core/data/Firebird.h"
#include "core/data/RelogioPrograma.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/system/Mensagem.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

namespace {

// A plain pointer, not an owner: it is set through DefineDMServer and cleared by the destructor of
// the module it points to.
TDMServer* g_DMServer = nullptr;

// The seal tables are joined with LEFT JOIN so that acts without a seal still appear, with a null
// NUMERO. The other joins are inner, so a movement lacking its register, act or clerk row is left
// out.
const QString SQL_ATOS_REALIZADOS = QStringLiteral(
    "SELECT M.ID_MOVIMENTO, M.DATA, M.HORA_LANCOU, TJ.CODIGO_ATO, TJ.DESCRICAORESUMO, S.NUMERO, R.TIPO_ETIQUETA, "
    "E.NOME, M.COMPUTADOR\r\n"
    "FROM ATOS_MOVIMENTO M JOIN ATOS_MOV_REG R ON (M.ID_MOVIMENTO = R.ID_MOVIMENTO)\r\n"
    "JOIN ATOS_TJ TJ ON (M.ID_ATO = TJ.ID_ATO)\r\n"
    "JOIN ESCREVENTE E ON (M.CODESCREVENTE = E.CODESCREVENTE)\r\n"
    "LEFT JOIN SELO_MOVIMENTO SM ON (M.ID_MOVIMENTO = SM.ID_MOVIMENTO)\r\n"
    "LEFT JOIN SELO_ESTOQUE S ON (SM.ID_SELO = S.ID_SELO)");

// A generator name that may stand in SQL as it is: a plain identifier.
bool IdentificadorValido(const QString& p_Nome)
{
    // One letter followed by up to 62 letters, digits, underscores or dollar signs, so 1 to 63
    // characters. The check matters because GEN_ID takes the name as part of the statement and not
    // as a bound parameter.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(p_Nome).hasMatch();
}

// The generators already seen in each database, so that a save asks the
// catalogue once per generator and not before every value. One dropped since
// makes GEN_ID fail, which takes the same way as one never there.
bool GeneratorJaVisto(const QString& p_Chave, bool p_Anota)
{
    // The lock and the set are static, hence shared by every module in the process, including
    // short-lived ones that may run on different threads.
    static QMutex trava;
    static QSet<QString> vistos;
    const QMutexLocker l(&trava);
    if (p_Anota)
        vistos.insert(p_Chave);
    // After a call with p_Anota this is true in every case, which lets the caller use the noting
    // call as the last term of a condition.
    return vistos.contains(p_Chave);
}

}  // namespace

TDMServer* DMServer()
{
    return g_DMServer;
}

void DefineDMServer(TDMServer* p_Servidor)
{
    g_DMServer = p_Servidor;
}

const std::vector<TDMServer::TProvedor>& TDMServer::ProvedoresPadrao()
{
    // Built once, at the first call. The command is stored twice, as comandoPadrao and as comando;
    // each module then works on its own copy of the list, so changing a command never alters these
    // defaults.
    static const std::vector<TProvedor> lista = [] {
        std::vector<TProvedor> l;
        auto add = [&l](const char* prov, const char* ds, const QString& cmd = QString()) {
            l.push_back(TProvedor{QString::fromLatin1(prov), QString::fromLatin1(ds), cmd, cmd});
        };
        add("DSPConsulta", "SQLDSConsulta");
        add("DSPConsulta1", "SQLDSConsulta1");
        add("DSPConsulta2", "SQLDSConsulta2");
        add("DSPConsulta3", "SQLDSConsulta3");
        add("DSPConsulta4", "SQLDSConsulta4");
        add("DSPConsulta5", "SQLDSConsulta5", SQL_ATOS_REALIZADOS);
        // This text and the semaphore's use named parameters. RetornaValorGenerator and
        // SinalizaSemaforo replace them with a form PrimeiraLinha can run before executing
        // anything.
        add("DSPGenerator", "SQLDSGenerator", QStringLiteral("SELECT NOVO FROM GERACODIGO(:Generator, :Incremento)"));
        add("DSPCarregaCombo", "SQLDS_CarregaCombo");
        add("DSPConsultaPadrao", "SQLDSConsultaPadrao");
        add("DSPCarregaObjeto", "SQLDS_CarregaObjeto");
        add("DSP_UC_USUARIOS", "SQLDS_UC_USUARIOS");
        add("DSPSinalizaSemaforo", "SQLDSSinalizaSemaforo",
            QStringLiteral("SELECT RETORNO FROM SP_SEMAFORO(:OPERACAO, :Computador, :Tipo)"));
        add("DSPNotificacao", "SQLDSNotificacao");
        add("DSPConsulta_Data_Hora", "SQLDSConsulta_Data_Hora",
            QStringLiteral("SELECT CURRENT_TIMESTAMP AS DATA_HORA FROM RDB$DATABASE"));
        add("DSPConsulta_Agenda", "SQLDSConsulta_Agenda");
        add("DSP_UC_NIVELSEGURANCA", "SQLDS_UC_NIVELSEGURANCA");
        add("DSPGravaImagem", "SQLDSGravaImagem");
        add("DSPConsultaF7", "SQLDSConsultaF7");
        return l;
    }();
    return lista;
}

TDMServer::TDMServer(bool p_MostraErroConexao)
    : m_Provedores(ProvedoresPadrao())
{
    // With no database address known yet the module stays unconnected, and Conecta tries again at
    // the first operation. The result of CriaConexao is not examined here, so constructing a
    // module does not prove that it has a link.
    m_SQLConnectionServer.Fecha();
    if (!TFirebird::EnderecoBanco().isEmpty())
        TFirebird::CriaConexao(m_SQLConnectionServer, QStringLiteral("ISO8859_1"), false, QString(),
                               p_MostraErroConexao);
}

TDMServer::~TDMServer()
{
    // Only the registered module clears the global pointer; destroying a temporary one must leave
    // the main module reachable.
    if (g_DMServer == this)
        g_DMServer = nullptr;
}

TDMServer::TProvedor* TDMServer::Provedor(const QString& p_Nome)
{
    // The pointer returned leads into m_Provedores, so do not keep it across RestauraProvedores,
    // which assigns the whole list anew.
    for (TProvedor& p : m_Provedores)
        if (p.provedor.compare(p_Nome, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const TDMServer::TProvedor* TDMServer::Provedor(const QString& p_Nome) const
{
    // Reuses the other overload's search, which changes nothing, and hands the result back as
    // const.
    return const_cast<TDMServer*>(this)->Provedor(p_Nome);
}

bool TDMServer::TemProvedor(const QString& p_Nome) const
{
    return Provedor(p_Nome) != nullptr;
}

QString TDMServer::TextoComandoProvedor(const QString& p_Nome) const
{
    const TProvedor* p = Provedor(p_Nome);
    return p ? p->comando : QString();
}

void TDMServer::DefineComando(const QString& p_Provedor, const QString& p_Sql)
{
    // An unknown provider is ignored without notice here, whereas ForneceDados raises for one.
    if (TProvedor* p = Provedor(p_Provedor))
        p->comando = p_Sql;
}

// These entry points only store the text. It runs when a dataset is later opened on that provider
// without a command text of its own.
void TDMServer::ConsultaSQL(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta"), p_Sql); }
void TDMServer::ConsultaSQL1(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta1"), p_Sql); }
void TDMServer::ConsultaSQL2(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta2"), p_Sql); }
void TDMServer::ConsultaSQL3(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta3"), p_Sql); }
void TDMServer::ConsultaSQL4(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta4"), p_Sql); }
void TDMServer::ConsultaSQL5(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta5"), p_Sql); }
void TDMServer::ConsultaAgenda(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsulta_Agenda"), p_Sql); }
void TDMServer::ConsultaNotificacao(const QString& p_Sql) { DefineComando(QStringLiteral("DSPNotificacao"), p_Sql); }
void TDMServer::ConsultaSQLCarregaObjeto(const QString& p_Sql) { DefineComando(QStringLiteral("DSPCarregaObjeto"), p_Sql); }
void TDMServer::ConsultaSQLCarrega_Combo(const QString& p_Sql) { DefineComando(QStringLiteral("DSPCarregaCombo"), p_Sql); }
void TDMServer::ConsultaSQLMetodoPadrao(const QString& p_Sql) { DefineComando(QStringLiteral("DSPConsultaPadrao"), p_Sql); }
void TDMServer::ConsultaSQLNivelSeguranca(const QString& p_Sql) { DefineComando(QStringLiteral("DSP_UC_NIVELSEGURANCA"), p_Sql); }
void TDMServer::ConsultaSQLUsuario(const QString& p_Sql) { DefineComando(QStringLiteral("DSP_UC_USUARIOS"), p_Sql); }
void TDMServer::GravaImagem(const QString& p_Sql) { DefineComando(QStringLiteral("DSPGravaImagem"), p_Sql); }

void TDMServer::Conecta()
{
    if (m_SQLConnectionServer.Conectado())
        return;
    // No database in the parameters means the connection was never configured, for example because
    // the module was made before the address was known. It is then created in full with the error
    // notice off, and the failure reaches the caller as EFirebird.
    if (m_SQLConnectionServer.Parametros().database.isEmpty()) {
        if (TFirebird::EnderecoBanco().isEmpty() ||
            !TFirebird::CriaConexao(m_SQLConnectionServer, QStringLiteral("ISO8859_1"), false, QString(), false))
            throw EFirebird(QStringLiteral("Conexão com o banco de dados não está aberta."));
        return;
    }
    // The parameters are already there, so a link that was closed is simply opened again with
    // them.
    m_SQLConnectionServer.Abre();
}

void TDMServer::ForneceDados(const QString& p_NomeProvedor, const QString& p_TextoComando, TDataSetMemoria& p_Destino)
{
    // The provider is checked before connecting, so a wrong name raises without touching the
    // database.
    TProvedor* p = Provedor(p_NomeProvedor);
    if (!p)
        throw EDataSetMemoria(QStringLiteral("Provedor não encontrado: %1").arg(p_NomeProvedor));
    // The client's text replaces the provider's and stays there: a later call with an empty text
    // repeats this statement until another text is set or RestauraProvedores runs.
    if (!p_TextoComando.isEmpty())
        p->comando = p_TextoComando;
    Conecta();
    TComandoFirebird cmd(m_SQLConnectionServer, p->comando);
    cmd.Abre();
    p_Destino.CarregaDoComando(cmd);
    cmd.Fecha();
}

void TDMServer::ForneceDadosComParametros(const QString& p_Sql, const std::vector<QVariant>& p_Parametros,
                                          TDataSetMemoria& p_Destino)
{
    // No provider is involved, so the stored command texts stay as they were.
    Conecta();
    TComandoFirebird cmd(m_SQLConnectionServer, p_Sql);
    cmd.DefineParametros(p_Parametros);
    cmd.Abre();
    p_Destino.CarregaDoComando(cmd);
    cmd.Fecha();
}

QString TDMServer::DMS_ExecutaScriptNoBanco(const QString& p_AScript, bool p_TimmerThread)
{
    const QString resposta =
        TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(p_AScript, m_SQLConnectionServer, p_TimmerThread);
    // Any answer other than RESPOSTA_OK is taken as the error text. It is both shown and returned,
    // so callers need not show it again.
    if (resposta != TTransacoesBancoDados::RESPOSTA_OK)
        ExibeMensagem(0, QStringLiteral("Erro inesperado.\r\n") + resposta, MSG_ERRO);
    return resposta;
}

QString TDMServer::DMS_ExecutaScriptNoBanco(const QString& p_AScript,
                                            const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet,
                                            bool p_TimmerThread)
{
    // The answer is only passed on; telling the user about a failure is left to the caller.
    return TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(p_AScript, m_SQLConnectionServer, p_ObjListSQLDataSet,
                                                           p_TimmerThread);
}

bool TDMServer::Open_Dataset(TDataSetMemoria& p_CDS)
{
    // The first two handlers use Mensagem(), which is already a QString; other standard exceptions
    // only offer what(), decoded as local 8-bit text. These three end in false, while an exception
    // of any other kind is shown and then raised again.
    try {
        if (p_CDS.Ativo())
            p_CDS.Fecha();
        // A dataset already bound to a server keeps it; only an unbound one is attached to this
        // module.
        if (!p_CDS.Servidor())
            p_CDS.DefineServidor(this);
        p_CDS.Abre();
        return true;
    } catch (const EFirebird& e) {
        ExibeMensagem(0, QStringLiteral("Erro ocorrido:\r\n") + e.Mensagem() + QStringLiteral("\r\n") + p_CDS.TextoComando(),
                      MSG_ERRO);
    } catch (const EDataSetMemoria& e) {
        ExibeMensagem(0, QStringLiteral("Erro ocorrido:\r\n") + e.Mensagem() + QStringLiteral("\r\n") + p_CDS.TextoComando(),
                      MSG_ERRO);
    } catch (const std::exception& e) {
        ExibeMensagem(0,
                      QStringLiteral("Erro ocorrido:\r\n") + QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\n") +
                          p_CDS.TextoComando(),
                      MSG_ERRO);
    } catch (...) {
        ExibeMensagem(0, QStringLiteral("Erro abrir CDS: \r\n") + p_CDS.TextoComando(), MSG_ERRO);
        throw;
    }
    return false;
}

std::optional<std::vector<QVariant>> TDMServer::PrimeiraLinha(const QString& p_Sql,
                                                              const std::vector<QVariant>& p_Parametros)
{
    Conecta();
    TComandoFirebird cmd(m_SQLConnectionServer, p_Sql);
    cmd.DefineParametros(p_Parametros);
    cmd.Abre();
    // No row gives nullopt, which callers can tell apart from a row whose column is null. The
    // command is closed on both paths.
    if (!cmd.Proximo()) {
        cmd.Fecha();
        return std::nullopt;
    }
    std::vector<QVariant> linha;
    for (int i = 0; i < cmd.NumeroColunas(); ++i)
        linha.push_back(cmd.Valor(i));
    cmd.Fecha();
    return linha;
}

qint64 TDMServer::RetornaValorGenerator(const QString& p_NomeGenerator, int p_Incremento)
{
    // A name reaches GEN_ID only as a plain identifier of an existing generator.
    try {
        // The normalised name serves the GEN_ID route only. For example " id_x " with increment 1
        // becomes SELECT GEN_ID(ID_X, 1) AS NOVO FROM CODIGOS.
        const QString nome = p_NomeGenerator.trimmed().toUpper();
        const QString chave = TFirebird::EnderecoBanco() + QLatin1Char('|') + nome;
        // Evaluation order matters: the name's form is tested first, then the names already seen,
        // and the catalogue is queried only for a new one. The last term records the name once the
        // catalogue has confirmed it.
        if (IdentificadorValido(nome) &&
            (GeneratorJaVisto(chave, false) ||
             (PrimeiraLinha(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), {nome}) &&
              GeneratorJaVisto(chave, true)))) {
            DefineComando(QStringLiteral("DSPGenerator"), QStringLiteral("SELECT GEN_ID(") + nome +
                                                              QStringLiteral(", ") + QString::number(p_Incremento) +
                                                              QStringLiteral(") AS NOVO FROM CODIGOS"));
            // If CODIGOS is empty the select gives no row, and control falls through to the
            // counter procedure, as it does after an EFirebird, which is swallowed for that
            // purpose.
            if (const auto l = PrimeiraLinha(TextoComandoProvedor(QStringLiteral("DSPGenerator")), {}))
                return (*l)[0].toLongLong();
        }
    } catch (const EFirebird&) {
    }
    // The procedure receives the name as the caller wrote it, neither trimmed nor upper-cased,
    // since here it is a bound value.
    try {
        DefineComando(QStringLiteral("DSPGenerator"), QStringLiteral("SELECT NOVO FROM GERACODIGO(?, ?)"));
        if (const auto l = PrimeiraLinha(TextoComandoProvedor(QStringLiteral("DSPGenerator")),
                                         {p_NomeGenerator, p_Incremento}))
            return (*l)[0].toLongLong();
    } catch (const EFirebird&) {
    }
    // Reached only when both routes gave no row or raised EFirebird. Callers must treat 0 as a
    // possible failure, although reading a generator that stands at 0 gives the same answer.
    CaixaMensagemSistema(QStringLiteral("Generator não existe no banco de dados: ") + p_NomeGenerator,
                         QStringLiteral("DUXOR"), MSG_ERRO);
    return 0;
}

QString TDMServer::RetornaConteudoConfiguracao(const QString& p_Maquina, const QString& p_Identificador,
                                               const QString& p_Parametro)
{
    if (p_Maquina.isEmpty() || p_Identificador.isEmpty() || p_Parametro.isEmpty())
        return QString();
    const auto l = PrimeiraLinha(QStringLiteral("SELECT FIRST 1 CONTEUDO FROM CONFIGURACAO WHERE  MAQUINA = ? AND "
                                                "IDENTIFICADOR = ? AND PARAMETRO = ?"),
                                 {p_Maquina, p_Identificador, p_Parametro});
    // A missing setting and one stored empty both answer an empty string. Database errors are not
    // caught here and reach the caller as exceptions.
    return l ? (*l)[0].toString() : QString();
}

bool TDMServer::GravaConfiguracao(const QString& p_Maquina, const QString& p_Identificador,
                                  const QString& p_Parametro, const QString& p_Conteudo)
{
    // Only the three keys are required; an empty p_Conteudo is accepted and stored.
    if (p_Maquina.isEmpty() || p_Identificador.isEmpty() || p_Parametro.isEmpty())
        return false;
    const QString inicio = QStringLiteral("UPDATE OR INSERT INTO CONFIGURACAO ( MAQUINA, IDENTIFICADOR, PARAMETRO, "
                                          "CONTEUDO) VALUES (");
    // MATCHING names the three keys, so an existing setting is updated in place and a new one
    // inserted, without a second row for the same keys.
    const QString fim = QStringLiteral(") MATCHING (MAQUINA, IDENTIFICADOR, PARAMETRO)");
    QStringList citados;
    for (const QString& v : {p_Maquina, p_Identificador, p_Parametro, p_Conteudo})
        citados << QuotedStr(v);
    return DMS_ExecutaScriptNoBanco(inicio + citados.join(QStringLiteral(", ")) + fim, true) ==
           TTransacoesBancoDados::RESPOSTA_OK;
}

TDateTime TDMServer::RetornaData_HoraServidor()
{
    const auto l = PrimeiraLinha(TextoComandoProvedor(QStringLiteral("DSPConsulta_Data_Hora")), {});
    // No row or an invalid value gives a default-constructed TDateTime, which the caller has to
    // recognise as no answer.
    if (!l || !(*l)[0].isValid())
        return TDateTime();
    return TDateTime::DeDataHora((*l)[0].toDateTime());
}

int TDMServer::ComparaVersao(const QString& p_A, const QString& p_B)
{
    const QStringList a = p_A.trimmed().split('.');
    const QStringList b = p_B.trimmed().split('.');
    // The loop runs to the longer version, and a missing part counts as zero: "1.2" equals
    // "1.2.0", while "1.10" is above "1.9" because 10 and 9 are compared as numbers.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString pa = i < a.size() ? a[i].trimmed() : QString();
        const QString pb = i < b.size() ? b[i].trimmed() : QString();
        bool oka = false, okb = false;
        const qlonglong na = pa.isEmpty() ? 0 : pa.toLongLong(&oka);
        const qlonglong nb = pb.isEmpty() ? 0 : pb.toLongLong(&okb);
        if ((oka || pa.isEmpty()) && (okb || pb.isEmpty())) {
            if (na != nb)
                return na < nb ? -1 : 1;
            continue;
        }
        // Reached when either part is not a whole number that fits in 64 bits. Both are then
        // compared as text without case, so "2b" comes after "2a"; equal parts let the loop go on.
        if (const int c = pa.compare(pb, Qt::CaseInsensitive); c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

QString TDMServer::RetornaUltimaVersaoModulo(const QString& p_NomeExecutavel)
{
    Conecta();
    // Every version is fetched and ranked by ComparaVersao, since ordering them as text in SQL
    // would put "1.9" above "1.10".
    TComandoFirebird cmd(m_SQLConnectionServer,
                         QStringLiteral("SELECT V.VERSAO FROM UC_VERSAO V JOIN UC_MODULOS M ON (V.UC_IDMODULO = "
                                        "M.UC_IDMODULO) WHERE M.NOMEEXECUTAVEL = ?"));
    // Only the argument is upper-cased; the column is compared as it is stored.
    cmd.DefineParametros({p_NomeExecutavel.toUpper()});
    cmd.Abre();
    QString maior;
    bool achou = false;
    while (cmd.Proximo()) {
        const QString v = cmd.Valor(0).toString();
        // The flag makes the first row count whatever it holds: a version "0" compares equal to
        // the empty initial text and would otherwise be lost.
        if (!achou || ComparaVersao(v, maior) > 0)
            maior = v;
        achou = true;
    }
    cmd.Fecha();
    return maior;
}

QString TDMServer::SinalizaSemaforo(const QString& p_Operacao, const QString& p_Computador, const QString& p_Tipo)
{
    // PrimeiraLinha binds by position, so the text with question marks is set before each call;
    // the values must follow the order operation, computer, kind.
    DefineComando(QStringLiteral("DSPSinalizaSemaforo"), QStringLiteral("SELECT RETORNO FROM SP_SEMAFORO(?, ?, ?)"));
    const auto l = PrimeiraLinha(TextoComandoProvedor(QStringLiteral("DSPSinalizaSemaforo")),
                                 {p_Operacao, p_Computador, p_Tipo});
    // An empty answer can mean that the procedure returned no row, so it must not be read as a
    // lock taken.
    return l ? (*l)[0].toString() : QString();
}

QString TDMServer::EchoString(const QString& Value)
{
    if (Value == QLatin1String("Retorna Erro"))
        return QString();
    // The time comes from the program's clock, not from the database, and is joined without a
    // separator: "abc" at 14:05:09 gives "14:05:09abc".
    return RelogioPrograma::Agora().time().toString(QStringLiteral("HH:mm:ss")) + Value;
}
