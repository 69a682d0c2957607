/*
 * Gathers what the program knows about its installation, workstation, connection and logged-in
 * user into static members that other units read directly. GetInstance runs Inicializa on first
 * use, which sets the key, the folders and the station identity that later steps depend on.
 * GetInfoConexao then reads the workstation's file, and GetInfoUsuarioLogado fetches the user
 * through the client module. The other Get methods fill separate groups of members, such as links,
 * mail and printers, from the database or the settings file. Reinicia takes the state back so that
 * the next GetInstance starts over.
 */
#include "core/state/InfoConexao.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/CredenciaisBanco.h"
#include "core/data/DMClient.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Embaralha.h"
#include "core/system/EnviaEmail.h"
#include "core/system/Estacao.h"
#include "core/base/HashSenha.h"
#include "core/system/Impressoras.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/base/Texto.h"
#include "core/base/Versao.h"
#include "core/state/EnvioSuporte.h"
#include "core/state/CaminhoLocal.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/CamposDataSet.h"
#include "core/state/PastaSistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// Its presence only marks that initialisation has begun; the values themselves live in static
// members, not in this object.
std::unique_ptr<TInfoConexao> g_Instancia;
std::unique_ptr<TEnviaEmail> g_EnviaEmail;
std::function<void()> g_Fim;

// The callback set by DefineFimAplicacao wins over Qt's quit. Quit merely asks the event loop to
// end, so control comes back here and the caller must still return by itself. With neither a
// callback nor an application object nothing happens.
void PedeFim()
{
    if (g_Fim)
        g_Fim();
    else if (QCoreApplication::instance())
        QCoreApplication::quit();
}

QString Aspas(const QString& p_Texto)
{
    return QuotedStr(p_Texto);
}

// One dataset through the client module; nullptr after the module's message
// (and, with p_Aborta, the request to end the program).
std::unique_ptr<TDataSetMemoria> Abre(const QString& p_Sql, bool p_Aborta)
{
    // With no client module the result is null before p_Aborta is even looked at, so callers must
    // test the pointer also when they asked for the program to end.
    TDMClient* cliente = DMClient();
    if (!cliente)
        return nullptr;
    return cliente->GetClientDataSet(p_Sql, QStringLiteral("TDMServer"), QStringLiteral("DSPCONSULTA4"), false,
                                     p_Aborta);
}

using CamposDataSet::Inteiro;
using CamposDataSet::Texto;

// A stored scrambled value; empty without the installation's key, which
// would only give garbage.
QString DecodificaGuardado(const QString& p_Guardado)
{
    // The test also keeps ChaveTextosGuardados from throwing, so a login or a mail setup without
    // the key carries on with an empty password instead of failing.
    if (!TInfoConexao::ChaveCriptografiaDefinida)
        return QString();
    return DecodificaTexto(p_Guardado, TInfoConexao::ChaveTextosGuardados());
}

// Administrator's mail account: section EMAIL_ADMIN of the installation's
// owner-only settings file, with the password kept scrambled.
const QString SECAO_EMAIL_ADMIN = QStringLiteral("EMAIL_ADMIN");

}  // namespace

void TUsuarioLogado::Limpa()
{
    NomeLogin.clear();
    NomeCompleto.clear();
    Iniciais.clear();
    CargoEscrevente.clear();
    CargoZuzAdadi.clear();
    CPF.clear();
    CodigoDUXOR.clear();
    UCIdUser = 0;
    UCProfile = 0;
    Email_SMTP.clear();
    Email_Porta.clear();
    Email_Aut_SSL.clear();
    Email_Conta.clear();
    Email_Usuario.clear();
    Email_Senha.clear();
    // This rests on a working value, not on blank: it is one of the two texts GetInfoUsuarioLogado
    // can store, "Abrir" or "Perguntar".
    AcaoNovoFormulario = QStringLiteral("Abrir");
    TipoAcessoServidor.clear();
    CorFundoTela = 15790320;
    AdministradorSistema = false;
    SupervisorUsuario = false;
    ListaDeTipoSupervisor.clear();
}

void TInfoConexao::DefineFimAplicacao(std::function<void()> p_Fim)
{
    // Passing an empty function brings back the fallback to QCoreApplication::quit in PedeFim.
    // Reinicia does not touch this setting.
    g_Fim = std::move(p_Fim);
}

// Null until GetInfoUsuarioLogado has received its first dataset. The object stays owned here:
// later logins reconfigure the same one, but Reinicia deletes it, so a pointer must not be kept
// across that call.
TEnviaEmail* TInfoConexao::EnviaEmail()
{
    return g_EnviaEmail.get();
}

TInfoConexao* TInfoConexao::GetInstance()
{
    if (!g_Instancia) {
        // The pointer is set before Inicializa runs, so a GetInstance call made during
        // initialisation returns at once instead of starting it again.
        g_Instancia.reset(new TInfoConexao());
        Inicializa();
    }
    return g_Instancia.get();
}

// Members not listed here, such as PastaSistema, EnderecoMAC and the key, keep their old values
// until the next GetInstance runs Inicializa and assigns them again.
void TInfoConexao::Reinicia()
{
    g_Instancia.reset();
    g_EnviaEmail.reset();
    TUsuarioLogado::Limpa();
    NomeModulo.clear();
    LogAtivo = QStringLiteral("N");
    ServidorBanco = QStringLiteral("LOCALHOST");
    ApelidoConexao.clear();
    CaminhoBanco.clear();
    HostServidorAplicacao = QStringLiteral("LOCALHOST");
    PortaDataSnap = 211;
    PortaSocket = 588;
    EnderecoAjuda.clear();
    LinkConsultaCidade.clear();
    LinkConsultaCPF.clear();
    LinkConsultaCNPJ.clear();
    IdModulo = 0;
    CodigoModulo.clear();
    EstiloBotoes = 0;
    MaxFormularios = 3;
    AcaoNovoFormularioPadrao = QStringLiteral("Abrir");
    EmailAdmin_SMTP.clear();
    EmailAdmin_Porta = QStringLiteral("587");
    EmailAdmin_SSL = QStringLiteral("N");
    EmailAdmin_Remetente.clear();
    EmailAdmin_Usuario.clear();
    EmailAdmin_Senha.clear();
    EnviaEmailInclusao = QStringLiteral("S");
    EnviaEmailAlteracao = QStringLiteral("N");
    EnviaEmailEsqueceu = QStringLiteral("S");
    // A new printer member has to be added both here and to the table in GetImpressoras; left out
    // here, it would keep its old printer after a reset.
    for (QString* i : {&ImpressoraCertidao, &ImpressoraTermo, &ImpressoraRelatorios, &ImpressoraReconhecimento,
                       &ImpressoraAutenticacao, &ImpressoraCaixa, &ImpressoraAssinatura, &ImpressoraSenha,
                       &ImpressoraRTDPJ, &ImpressoraApostilamento, &ImpressoraTermoComp})
        i->clear();
    ExtensaoGED.clear();
}

QString TInfoConexao::PastaSistemaLocal()
{
    return ComSeparadorFinal(CaminhoLocal(PastaSistema));
}

// The key for stored texts is the installation's key plus 64, so a key of 10 gives 74. The offset
// is tied to the data already stored: with another one those values would no longer decode.
// Callers that can live without the key test ChaveCriptografiaDefinida first, as
// DecodificaGuardado does; the others get the exception.
int TInfoConexao::ChaveTextosGuardados()
{
    if (!ChaveCriptografiaDefinida)
        throw EChaveCriptografia(MensagemChaveCriptografia(NumeroEmpresaChave()));
    return ChaveCriptografia + 64;
}

void TInfoConexao::Inicializa()
{
    PastaExecutavel = PastaPrograma();
    // The system folder starts out as the program's own folder; GetServidorArquivos_Cliente and
    // the login may replace it later.
    PastaSistema = ComSeparadorFinal(PastaExecutavel);

    const QString numeroEmpresa = NumeroEmpresaChave();
    // The leading :: picks the free function, which the static member of the same name would
    // otherwise hide.
    const auto chave = ::ChaveCriptografia(numeroEmpresa);
    ChaveCriptografiaDefinida = chave.has_value();
    // Without a key the number is 0, so ChaveCriptografiaDefinida, not the number, tells whether
    // there is one. A missing key is reported but does not stop the start.
    ChaveCriptografia = chave.value_or(0);
    if (!ChaveCriptografiaDefinida)
        ExibeMensagem(0, MensagemChaveCriptografia(numeroEmpresa), MSG_ERRO);
    VersaoSistema = RetornaVersaoArquivo(QCoreApplication::applicationFilePath(), QStringLiteral("BUILD"));
    NomeComputador = RetornaNomeEstacao(TipoAplicacao);
    SessaoRemota = EhSessaoTerminal(TipoAplicacao);

    // In a terminal session the client's IP takes the place of the network card's address.
    // EnderecoMAC is the owner key of the CONFIGURACAO printer rows and an argument of the login
    // procedure, so those settings follow the client machine and not the shared server.
    if (SessaoRemota) {
        // The literal "S" is passed because LogAtivo is worked out only further down, once the
        // workstation's file has been opened.
        GravaLog(QStringLiteral("Conexão por Sessão Remota"), QStringLiteral("S"));
        EnderecoIP = RetornaIPClienteTerminal();
        EnderecoMAC = EnderecoIP;
    } else {
        GravaLog(QStringLiteral("Conexão Não Remota"), QStringLiteral("S"));
        EnderecoIP = RetornaIPEstacao(TipoAplicacao);
        EnderecoMAC = RetornaEnderecoMAC();
    }
    GravaLog(QStringLiteral("IP: ") + EnderecoIP + QStringLiteral("   MacAddress: ") + EnderecoMAC, QStringLiteral("S"));
    // At most 12 characters of the name are kept: "ATENDIMENTO-01" ends up as "ATENDIMENTO-" after
    // the address and the " : ".
    IdentificacaoEstacao = EnderecoMAC + QStringLiteral(" : ") + NomeComputador.left(12);

    const TArquivoIni ini(ArquivoEstacao::Caminho());
    LogAtivo = ArquivoEstacao::LogAtivo(ini, QDate::currentDate()) ? QStringLiteral("S") : QStringLiteral("N");

    const QString impressora = RetornaImpressoraPadrao();
    // A failure comes back as text in place of a printer name, so the start of the message is what
    // tells them apart; rewording it in RetornaImpressoraPadrao would turn the error into a
    // printer name. The empty ImpressoraPadrao then makes GetImpressoras skip its default step.
    if (impressora.startsWith(QLatin1String("Erro ao carregar impressoras do sistema"))) {
        ExibeMensagem(0, impressora, MSG_ERRO, QString(), QString(), 5000);
        ImpressoraPadrao.clear();
    } else {
        ImpressoraPadrao = impressora;
    }
}

bool TInfoConexao::GetInfoConexao(const QString& p_TipoAplicacao, const QString& p_NomeModulo, bool p_TestaServidor,
                                  bool p_GetLinks)
{
    // This comes first because Inicializa supplies LogAtivo and PastaExecutavel, both used further
    // down this path.
    GetInstance();
    TipoAplicacao = p_TipoAplicacao.isEmpty() ? TipoAplicacao : p_TipoAplicacao;
    VersaoWindows = RetornaVersaoWindows();
    GravaLog(QStringLiteral("Versão do Windows: ") + VersaoWindows, LogAtivo);
    GravaLog(QStringLiteral("Obtendo informações da conexão com o banco"), LogAtivo);

    const QString caminho = ArquivoEstacao::Caminho();
    GravaLog(QStringLiteral("Validando arquivo de conexão: ") + caminho, LogAtivo);
    // Without the workstation's file there is no connection to describe: the end of the program is
    // requested and false is returned, with the host, port and database members left as they were.
    if (!QFile::exists(caminho)) {
        ExibeMensagem(1, QStringLiteral("O arquivo de configuração de conexão não foi localizado:\r\n") + caminho,
                      MSG_ERRO);
        PedeFim();
        return false;
    }
    GravaLog(QStringLiteral("Arquivo de conexão validado"), LogAtivo);

    const TArquivoIni ini(caminho);
    using namespace ArquivoEstacao;
    EnderecoAjuda = ini.LeTexto(SECAO_GERAL, AJUDA);
    NomeModulo = p_NomeModulo;
    HostServidorAplicacao = ini.LeTexto(SECAO_CLIENTE, HOSTNAME, PADRAO_HOSTNAME);
    PortaDataSnap = ini.LeInteiro(SECAO_CLIENTE, PORTA_DATASNAP, PADRAO_PORTA_DATASNAP);
    PortaSocket = ini.LeInteiro(SECAO_CLIENTE, PORTA_SOCKET, PADRAO_PORTA_SOCKET);
    ApelidoConexao = ini.LeTexto(SECAO_CLIENTE, APELIDO);
    ServidorBanco = ini.LeTexto(SECAO_CLIENTE, SERVIDOR);
    CaminhoBanco = ini.LeTexto(SECAO_CLIENTE, BANCO);
    ExecutavelSistema = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    // The folder step must follow the reads above, since it decides by ServidorBanco whether to
    // query the server at all.
    if (p_TestaServidor)
        GetServidorArquivos_Cliente();
    if (p_GetLinks)
        GetLinks();
    GravaLog(QStringLiteral("Informações da conexão concluidas"), LogAtivo);
    return true;
}

// Loads the user in three queries: the login procedure, which supplies most values in one row;
// ESCREVENTE, for the post and CPF; and UC_USUARIOS, for the supervisor list. A null dataset from
// either of the first two, an empty login row or an exception gives false. The third is optional
// and cannot make the login fail.
bool TInfoConexao::GetInfoUsuarioLogado(int p_IdUCUser)
{
    GetInstance();
    try {
        const QString executavel =
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
        const QString sql =
            QStringLiteral("SELECT O_UCLOGIN, O_UCUSERNAME, O_UCIDDUXOR, O_UCPROFILE, O_UCEMAIL_SMTP, O_UCEMAIL_PORTA, "
                           "O_UCEMAIL_AUT_SSL, O_UCEMAIL, O_UCEMAIL_USUARIO, O_IDMODULO, O_UCEMAIL_SENHA, "
                           "O_UCPRIVILEGED, O_UCFORMULARIO, O_UCCOMPONENTE, O_UCKEY, O_CORBOTOES, O_MAXFORMS, "
                           "O_ACAONOVOFORMPADRAO, O_ACAONOVOFORMUSUARIO, O_TIPOACESSOSERVIDOR, O_SERVIDOR_ARQUIVOS, "
                           "O_CORTELA FROM SP_INFOUSUARIO_LOGADO(") +
            QString::number(p_IdUCUser) + QStringLiteral(", ") + Aspas(TipoSistema) + QStringLiteral(", ") +
            Aspas(EnderecoMAC) + QStringLiteral(", ") + Aspas(executavel) + QStringLiteral(")");
        auto ds = Abre(sql, true);
        GravaLog(QStringLiteral("INFO USUÁRIO: 1-3 - Obtendo privilégios do usuário."), LogAtivo);
        if (!ds)
            return false;

        // Both privileges are dropped before the empty test below, so an answer without a row does
        // not leave those of the previous user in force.
        TUsuarioLogado::AdministradorSistema = false;
        TUsuarioLogado::SupervisorUsuario = false;
        if (!g_EnviaEmail)
            g_EnviaEmail = std::make_unique<TEnviaEmail>();

        if (ds->Vazio()) {
            ExibeMensagem(0, QStringLiteral("Não foi possível obter os dados de Login do Usuário"), MSG_ERRO);
            return false;
        }
        ds->Primeiro();
        TDataSetMemoria& d = *ds;
        TUsuarioLogado::NomeLogin = Texto(d, "O_UCLOGIN");
        TUsuarioLogado::NomeCompleto = Texto(d, "O_UCUSERNAME");
        TUsuarioLogado::Iniciais = IniciaisNome(TUsuarioLogado::NomeCompleto);
        TUsuarioLogado::CodigoDUXOR = Texto(d, "O_UCIDDUXOR").trimmed();
        TUsuarioLogado::UCIdUser = p_IdUCUser;
        TUsuarioLogado::UCProfile = Inteiro(d, "O_UCPROFILE");
        TUsuarioLogado::Email_SMTP = Texto(d, "O_UCEMAIL_SMTP");
        TUsuarioLogado::Email_Porta = Texto(d, "O_UCEMAIL_PORTA");
        TUsuarioLogado::Email_Aut_SSL = Texto(d, "O_UCEMAIL_AUT_SSL");
        TUsuarioLogado::Email_Conta = Texto(d, "O_UCEMAIL");
        TUsuarioLogado::Email_Usuario = Texto(d, "O_UCEMAIL_USUARIO");
        TUsuarioLogado::Email_Senha = DecodificaGuardado(Texto(d, "O_UCEMAIL_SENHA"));
        // Only "PERGUNTAR", in any letter case, selects asking; an empty or unknown text falls
        // back to "Abrir".
        TUsuarioLogado::AcaoNovoFormulario =
            Texto(d, "O_ACAONOVOFORMUSUARIO").compare(QLatin1String("PERGUNTAR"), Qt::CaseInsensitive) == 0
                ? QStringLiteral("Perguntar")
                : QStringLiteral("Abrir");
        TUsuarioLogado::TipoAcessoServidor = Texto(d, "O_TIPOACESSOSERVIDOR");
        TUsuarioLogado::CorFundoTela = 15790320;
        TUsuarioLogado::AdministradorSistema = Texto(d, "O_UCPRIVILEGED").trimmed() == QLatin1String("-1");
        // Emptied here and filled again only at the end, if the user's row passes its key check.
        TUsuarioLogado::ListaDeTipoSupervisor.clear();
        g_EnviaEmail->DefineContaEmail(TUsuarioLogado::Email_SMTP, TUsuarioLogado::Email_Conta,
                                       TUsuarioLogado::Email_Usuario, TUsuarioLogado::Email_Senha,
                                       TUsuarioLogado::NomeLogin, TUsuarioLogado::Email_Porta,
                                       TUsuarioLogado::Email_Aut_SSL);

        GravaLog(QStringLiteral("INFO USUÁRIO: 2-3 - Verificando se usuário é supervisor."), LogAtivo);
        const QString chave = Texto(d, "O_UCKEY");
        // The key is recomputed from the id asked for plus the row's form and component. For user
        // 7 with "frmUC_Usuarios" and "BtnPermissoes" the hashed text is
        // "7frmUC_UsuariosBtnPermissoes", so a key made for another id does not match. An empty
        // key counts as no permission.
        TUsuarioLogado::SupervisorUsuario =
            !chave.isEmpty() &&
            chave == HashSenha(QString::number(p_IdUCUser) + Texto(d, "O_UCFORMULARIO") + Texto(d, "O_UCCOMPONENTE"));

        EstiloBotoes = CatalogoConfiguracoes::EstiloBotoes(Texto(d, "O_CORBOTOES"));

        // The present folder is both input and result, so what earlier steps left in PastaSistema
        // matters here.
        PastaSistema = PastaSistemaDoUsuario(PastaSistema, Texto(d, "O_SERVIDOR_ARQUIVOS"));

        IdModulo = Inteiro(d, "O_IDMODULO");
        // Padded with zeros to two digits: module 5 gives "05", while 123 stays "123".
        CodigoModulo = QStringLiteral("%1").arg(IdModulo, 2, 10, QLatin1Char('0'));
        MaxFormularios = 3;
        AcaoNovoFormularioPadrao = QStringLiteral("Abrir");
        // Zero or a negative number keeps the 3 set above; 5 gives 5.
        if (Inteiro(d, "O_MAXFORMS") > 0)
            MaxFormularios = Inteiro(d, "O_MAXFORMS");
        if (Texto(d, "O_ACAONOVOFORMPADRAO").compare(QLatin1String("PERGUNTAR"), Qt::CaseInsensitive) == 0)
            AcaoNovoFormularioPadrao = QStringLiteral("Perguntar");

        const QString& clerk = TUsuarioLogado::CodigoDUXOR;
        if (!clerk.isEmpty()) {
            GravaLog(QStringLiteral("INFO USUÁRIO: 1-4 - Obtendo cargo do usuário."), LogAtivo);
            bool numero = false;
            // The code goes into the query as a number: "007" becomes 7, while "12A" fails to
            // convert and the lookup is skipped without failing the login.
            const qlonglong codigo = clerk.toLongLong(&numero);
            if (numero) {  // a code that is no number never reaches the SQL text
                auto esc = Abre(QStringLiteral("SELECT CARGO, CARGO_ZUZADADI, CPF FROM ESCREVENTE WHERE CODESCREVENTE = ") +
                                    QString::number(codigo),
                                true);
                if (!esc)
                    return false;
                // A clerk code without a row in ESCREVENTE is no error, unlike the null dataset
                // tested just before.
                if (!esc->Vazio()) {
                    esc->Primeiro();
                    TUsuarioLogado::CargoEscrevente = Texto(*esc, "CARGO");
                    TUsuarioLogado::CargoZuzAdadi = Texto(*esc, "CARGO_ZUZADADI");
                    TUsuarioLogado::CPF = Texto(*esc, "CPF");
                }
            }
        }

        auto us = Abre(QStringLiteral("SELECT UCUSERNAME, UCIDUSER, UCTIPO_SUPERVISOR, UCPRIVILEGED, UCINATIVO, "
                                      "FIR_DIGITAL, UCLOGIN, UCKEY FROM UC_USUARIOS WHERE UCIDUSER = ") +
                           QString::number(p_IdUCUser),
                       false);
        if (us && !us->Vazio()) {
            us->Primeiro();
            // The row's key is recomputed over six of its own columns. If any of them was changed
            // without renewing UCKEY the list stays empty, as it does when the query fails or
            // finds nothing, and the login still succeeds.
            if (Texto(*us, "UCKEY") == ChaveLinhaUsuario(Texto(*us, "UCIDUSER"), Texto(*us, "UCLOGIN"),
                                                         Texto(*us, "UCPRIVILEGED"), Texto(*us, "UCINATIVO"),
                                                         Texto(*us, "UCTIPO_SUPERVISOR"), Texto(*us, "FIR_DIGITAL")))
                TUsuarioLogado::ListaDeTipoSupervisor =
                    DecodificaGuardado(Texto(*us, "UCTIPO_SUPERVISOR"));
        }
        return true;
    } catch (const std::exception& e) {
        // Members assigned before the exception keep their new values, so after a false the user's
        // data may be only partly loaded.
        CaixaMensagemSistema(QString::fromUtf8(e.what()), QStringLiteral("DUXOR"), MSG_ERRO);
        return false;
    }
}

// The user's own permission row decides by itself when there is one: if its key does not match,
// the answer is false even where the profile holds a valid row. The profile is asked only when the
// user's query fails or returns nothing.
bool TInfoConexao::VerificaSeEhSupervisorUsuario(int p_IdUCUser, int p_UCProfile)
{
    // Serves users and profiles alike, since a profile's permissions are looked up by its id in
    // the same UCIDUSER column.
    auto consulta = [](int p_Id) {
        return Abre(QStringLiteral("SELECT UCIDUSER, UCFORMULARIO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOESEX WHERE "
                                   "UCIDUSER = ") +
                        QString::number(p_Id) + QStringLiteral(" AND UCMODULO = ") + Aspas(TipoSistema) +
                        QStringLiteral(" AND UCFORMULARIO = 'frmUC_Usuarios' AND UCCOMPONENTE = 'BtnPermissoes' "),
                    false);
    };
    // Needs a dataset with at least one row, which both uses below check first. The hash is built
    // from the id stored in the row, so it works for a user and for a profile.
    auto confere = [](TDataSetMemoria& d) {
        d.Primeiro();
        return Texto(d, "UCKEY") == HashSenha(Texto(d, "UCIDUSER") + Texto(d, "UCFORMULARIO") + Texto(d, "UCCOMPONENTE"));
    };
    auto usuario = consulta(p_IdUCUser);
    if (usuario && !usuario->Vazio()) {
        GravaLog(QStringLiteral("INFO USUÁRIO: 3-3 - Usuário é supervisor."), LogAtivo);
        return confere(*usuario);
    }
    GravaLog(QStringLiteral("INFO USUÁRIO: 3-3 - Usuário não é Supervisor. Verificando o Perfil."), LogAtivo);
    auto perfil = consulta(p_UCProfile);
    return perfil && !perfil->Vazio() && confere(*perfil);
}

// Only collects the inputs; CalculaPastaSistema makes the choice. The present PastaSistema is
// among them and is then overwritten with the result.
void TInfoConexao::GetServidorArquivos_Cliente()
{
    TEntradaPastaSistema e;
    e.servidorBanco = ServidorBanco;
    e.pastaSistema = PastaSistema;
    e.tipoAcessoServidor = TUsuarioLogado::TipoAcessoServidor;
    e.unidadePrograma = UnidadeDoCaminho(PastaExecutavel);
    // With a local database, in any letter case, or without a client module nothing is queried,
    // and the parameter folder, server IP and server name go in unset.
    if (ServidorBanco.toUpper() != QLatin1String("LOCALHOST") && DMClient()) {
        if (auto ds = Abre(QStringLiteral("SELECT CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 8"), false);
            ds && !ds->Vazio()) {
            ds->Primeiro();
            e.pastaParametro = Texto(*ds, "CAMPO_VAR");
        }
        // "IP" reads just the server's address and "LOCAL" reads neither entry; any other type,
        // the empty one included, reads the server's name.
        const QString tipo = e.tipoAcessoServidor;
        if (tipo == QLatin1String("IP"))
            e.servidorIP = DMClient()->RetornaConteudoConfiguracao("#CONFIG_SISTEMA#", "SERVIDOR", "IP");
        else if (tipo != QLatin1String("LOCAL"))
            e.servidorNome = DMClient()->RetornaConteudoConfiguracao("#CONFIG_SISTEMA#", "SERVIDOR", "NOME");
    }
    PastaSistema = CalculaPastaSistema(e);
}

// If the query fails all three links stay as they were, and a missing row leaves just its own link
// unchanged. Parameter 8 is not in the list because it is a folder, read by
// GetServidorArquivos_Cliente.
void TInfoConexao::GetLinks()
{
    auto ds = Abre(QStringLiteral("SELECT ID_PARAMETRO, CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO IN(7, 9, 10)"),
                   false);
    if (!ds)
        return;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        const QString link = Texto(*ds, "CAMPO_VAR").toLower();
        switch (Inteiro(*ds, "ID_PARAMETRO")) {
        case 7: LinkConsultaCidade = link; break;
        case 9: LinkConsultaCPF = link; break;
        case 10: LinkConsultaCNPJ = link; break;
        default: break;
        }
    }
}

void TInfoConexao::GetParametros_EmailAdmin()
{
    // This is the same file from which EnderecoSuporte takes the support address, so the account
    // and the recipient are set in one place and neither needs the database.
    const TArquivoIni ini(CredenciaisBanco::Caminho());
    EmailAdmin_SMTP = ini.LeTexto(SECAO_EMAIL_ADMIN, QStringLiteral("SMTP"));
    EmailAdmin_Porta = ini.LeTexto(SECAO_EMAIL_ADMIN, QStringLiteral("PORTA"), QStringLiteral("587"));
    EmailAdmin_SSL = ini.LeTexto(SECAO_EMAIL_ADMIN, QStringLiteral("SSL"), QStringLiteral("N"));
    EmailAdmin_Remetente = ini.LeTexto(SECAO_EMAIL_ADMIN, QStringLiteral("REMETENTE"));
    EmailAdmin_Usuario = ini.LeTexto(SECAO_EMAIL_ADMIN, QStringLiteral("USUARIO"));
    EmailAdmin_Senha = DecodificaGuardado(ini.LeTexto(SECAO_EMAIL_ADMIN, QStringLiteral("SENHA")));
    GravaLog(QStringLiteral("EMAIL Admin: 2-2 - Parâmetros de email Administrador Sistema obtido com sucesso."),
             LogAtivo);
    // With the office's account known the message window can mail support.
    InstalaEnvioMensagemSuporte();
}

void TInfoConexao::GetParametros_EnvioEmailSenha()
{
    GravaLog(QStringLiteral("EMAIL Envio: 1-2 - Obtendo parâmetros de envio de email."), LogAtivo);
    // The defaults go in before the query, so a failed query or a missing row leaves them
    // standing. With a single ALTERACAO row holding "S" the three end up as "S", "S" and "S".
    EnviaEmailInclusao = QStringLiteral("S");
    EnviaEmailAlteracao = QStringLiteral("N");
    EnviaEmailEsqueceu = QStringLiteral("S");
    auto ds = Abre(QStringLiteral("SELECT PARAMETRO, CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = ") +
                       Aspas(QStringLiteral("#@CONFIG_SISTEMA")) +
                       QStringLiteral(" AND IDENTIFICADOR LIKE 'EMAIL_SENHA_%' "),
                   false);
    if (ds) {
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
            const QString p = Texto(*ds, "PARAMETRO");
            const QString c = Texto(*ds, "CONTEUDO");
            if (p == QLatin1String("INCLUSAO"))
                EnviaEmailInclusao = c;
            else if (p == QLatin1String("ALTERACAO"))
                EnviaEmailAlteracao = c;
            else if (p == QLatin1String("ESQUECEU"))
                EnviaEmailEsqueceu = c;
        }
    }
    GravaLog(QStringLiteral("EMAIL Envio: 2-2 - Parâmetros de envio de email obtido com sucesso."), LogAtivo);
}

// Works in two passes: the default printer goes to every kind, then the station's rows replace it
// where they exist. With "Laser" as default and one row "Caixa" = "Termica", the cash printer
// becomes "Termica" and the other ten stay "Laser".
void TInfoConexao::GetImpressoras()
{
    struct Item {
        const char* parametro;
        QString* destino;
    };
    // The texts must equal the PARAMETRO of the stored rows, accents included; they are narrow
    // UTF-8 literals, hence the fromUtf8 in the comparison below.
    const Item itens[] = {
        {"Certidão", &ImpressoraCertidao},         {"Termo", &ImpressoraTermo},
        {"Relatórios", &ImpressoraRelatorios},     {"Reconhecimento", &ImpressoraReconhecimento},
        {"Autenticação", &ImpressoraAutenticacao}, {"Caixa", &ImpressoraCaixa},
        {"Assinatura", &ImpressoraAssinatura},     {"Senha", &ImpressoraSenha},
        {"RTDPJ", &ImpressoraRTDPJ},               {"Apostilamento", &ImpressoraApostilamento},
        {"TermoComp", &ImpressoraTermoComp},
    };
    // Without a default printer the members keep what they hold, and only the rows read below can
    // change them.
    if (!ImpressoraPadrao.isEmpty())
        for (const Item& i : itens)
            *i.destino = ImpressoraPadrao;
    auto ds = Abre(QStringLiteral("SELECT PARAMETRO, CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = ") + Aspas(EnderecoMAC) +
                       QStringLiteral(" AND IDENTIFICADOR = ") + Aspas(QStringLiteral("IMPRESSORA")),
                   false);
    if (!ds)
        return;
    // A row whose PARAMETRO is not in the table matches no item and is ignored.
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        const QString p = Texto(*ds, "PARAMETRO");
        for (const Item& i : itens)
            if (p == QString::fromUtf8(i.parametro))
                *i.destino = Texto(*ds, "CONTEUDO");
    }
}

void TInfoConexao::GetExtensaoGED()
{
    // The true asks for the program to end if this query fails, unlike the links and printers,
    // whose queries may fail quietly. A missing row is tolerated and leaves ExtensaoGED unchanged.
    auto ds = Abre(QStringLiteral("SELECT ID_PARAMETRO, CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 11"), true);
    if (ds && !ds->Vazio()) {
        ds->Primeiro();
        ExtensaoGED = Texto(*ds, "CAMPO_VAR");
    }
}
