/*
 * Seeds the database and the INI files of a test installation, runs one loader of TInfoConexao,
 * then reads the static fields that it and TUsuarioLogado hold afterwards. The TEstadoComBanco
 * base supplies the SQL access, the program folder and the recorder of shown messages. The order
 * matters: the instance must be started before the key for stored texts can be asked for, and rows
 * must be in place before the loader that reads them runs.
 */
#include "core/system/Embaralha.h"
#include "core/widgets/FrmMensagem.h"
#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "tests/core/state/EstadoComBanco.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The seeded ids belong together: user 5, clerk 7, module 7 and profile 40. The expected values in
// the tests refer to them, so changing one here means changing the row keys and the expectations
// too.
class InfoConexao : public TEstadoComBanco {
protected:
    // A user linked to clerk 7, with a scrambled e-mail password and
    // supervisor kinds, a profile in this module and the supervisor right of
    // the users form; every row key as the register writes it.
    void CriaUsuario(bool p_ChaveValida = true, bool p_DireitoValido = true, const QString& p_Escrevente = "7")
    {
        // Starts the instance before the key is asked for; ChaveTextosGuardados throws
        // EChaveCriptografia while no valid key is defined.
        TInfoConexao::GetInstance();
        const int chave = TInfoConexao::ChaveTextosGuardados();
        const QString tipos = CodificaTexto("CT", chave);
        const QString senhaEmail = CodificaTexto("s3nh@Email", chave);
        // The module row must carry the name of the running program in capitals, or the load would
        // not find module 7. completeBaseName drops only the last suffix, so "testes.exe" gives
        // "TESTES".
        const QString modulo = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
        // CARGO and CARGO_ZUZADADI differ on purpose, so that reading one column into the other's
        // field shows up in the checks.
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI, CPF) "
            "VALUES (7, 'MARIA DA SILVA SOUZA', 'A', 'ESCREVENTE', 'SUBSTITUTA', '11144477735')");
        Sql("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL) VALUES (7, '" + modulo + "')");
        // id, login, privileged, inactive, kinds and no fingerprint
        const QString linha = "5MARIA00" + tipos;
        // The four placeholders are, in order, the clerk code, the scrambled e-mail password, the
        // scrambled supervisor kinds and the row key. Binding them spares the scrambled texts any
        // quoting.
        const QString sql = QStringLiteral(
                           "INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCPRIVILEGED, "
                           "UCTYPEREC, UCINATIVO, UCIDDUXOR, UCEMAIL_SMTP, UCEMAIL_PORTA, UCEMAIL_AUT_SSL, UCEMAIL, "
                           "UCEMAIL_USUARIO, UCEMAIL_SENHA, UCTIPO_SUPERVISOR, UCKEY) "
                           "VALUES (5, 'MARIA DA SILVA SOUZA', 'MARIA', 'x', 0, 'U', 0, ?, 'smtp.cartorio.test', 587, "
                           "'S', 'maria@cartorio.test', 'maria', ?, ?, ?)");
        auto con = NovaConexao();
        TComandoFirebird ins(*con, sql);
        // The hashed text holds the id, login, the two flags and the scrambled kinds, but not the
        // clerk code. A test can therefore pass another p_Escrevente and still have a row whose
        // key is valid.
        ins.DefineParametros({p_Escrevente, senhaEmail, tipos, p_ChaveValida ? HashSenha(linha) : QString("ADULTERADA")});
        ins.Executa();
        Sql("INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UCIDUSER, UC_IDMODULO, UCPROFILE) VALUES (1, 5, 7, 40)");
        // The key of a right is the hash of user id, form and component joined without separators;
        // the UCMODULO value is not part of it.
        Sql("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) VALUES (5, 'ZIDAZUZO', "
            "'frmUC_Usuarios', 'BtnPermissoes', '" +
            (p_DireitoValido ? HashSenha("5frmUC_UsuariosBtnPermissoes") : QString("X")) + "')");
    }
    // Adds one setting. The first argument says whose it is: "UCIDUSER=5" for a user, a network
    // card address for a workstation, or a fixed mark for the whole system.
    void Configuracao(const QString& m, const QString& i, const QString& p, const QString& c)
    {
        Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES (" + QuotedStr(m) + ", " +
            QuotedStr(i) + ", " + QuotedStr(p) + ", " + QuotedStr(c) + ")");
    }
};

TEST_F(InfoConexao, LoggedUserComesFromTheProcedureAndTheClerk)
{
    CriaUsuario();
    Configuracao("UCIDUSER=5", "APARENCIA", "COR_BOTOES", "Azul");
    // Parameter 4 feeds two defaults: the integer 0 ends as MaxFormularios 3, and "perguntar" ends
    // as "Perguntar", so the stored case does not matter.
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_INT = 0, CAMPO_VAR = 'perguntar' WHERE ID_PARAMETRO = 4");
    Configuracao("UCIDUSER=5", "FORMULÁRIO", "AÇÃO", "PERGUNTAR");
    // Keyed by whatever address the field holds now, so the test does not depend on the computer
    // it runs on.
    Configuracao(TInfoConexao::EnderecoMAC, "SERVIDOR", "ACESSO", "IP");
    // Another user's and another workstation's rows are not read.
    Configuracao("UCIDUSER=6", "APARENCIA", "COR_BOTOES", "Colorido");
    Configuracao("UCIDUSER=6", "FORMULÁRIO", "AÇÃO", "Abrir");
    Configuracao("OUTRA-ESTACAO", "SERVIDOR", "ACESSO", "LOCAL");
    Configuracao("#CONFIG_SISTEMA#", "SERVIDOR", "PASTA", "\\\\SRV\\DUXOR\\");

    ASSERT_TRUE(TInfoConexao::GetInfoUsuarioLogado(5));
    EXPECT_EQ(TUsuarioLogado::NomeLogin, "MARIA");
    EXPECT_EQ(TUsuarioLogado::NomeCompleto, "MARIA DA SILVA SOUZA");
    EXPECT_EQ(TUsuarioLogado::Iniciais, IniciaisNome("MARIA DA SILVA SOUZA"));
    EXPECT_EQ(TUsuarioLogado::CodigoDUXOR, "7");
    EXPECT_EQ(TUsuarioLogado::CargoEscrevente, "ESCREVENTE");
    EXPECT_EQ(TUsuarioLogado::CargoZuzAdadi, "SUBSTITUTA");
    EXPECT_EQ(TUsuarioLogado::CPF, "11144477735");
    EXPECT_EQ(TUsuarioLogado::UCIdUser, 5);
    EXPECT_EQ(TUsuarioLogado::UCProfile, 40);
    EXPECT_EQ(TUsuarioLogado::Email_SMTP, "smtp.cartorio.test");
    EXPECT_EQ(TUsuarioLogado::Email_Porta, "587");
    EXPECT_EQ(TUsuarioLogado::Email_Conta, "maria@cartorio.test");
    EXPECT_EQ(TUsuarioLogado::Email_Senha, "s3nh@Email");  // unscrambled
    EXPECT_EQ(TUsuarioLogado::AcaoNovoFormulario, "Perguntar");
    EXPECT_EQ(TUsuarioLogado::TipoAcessoServidor, "IP");
    EXPECT_FALSE(TUsuarioLogado::AdministradorSistema);
    // Comes from the UC_PERMISSOESEX row, whose key is valid here. The kinds checked next come
    // from the user row and hang on its own UCKEY.
    EXPECT_TRUE(TUsuarioLogado::SupervisorUsuario);
    EXPECT_EQ(TUsuarioLogado::ListaDeTipoSupervisor, "CT");
    EXPECT_EQ(TInfoConexao::IdModulo, 7);
    // The code is the module id padded to two digits: 7 gives "07".
    EXPECT_EQ(TInfoConexao::CodigoModulo, "07");
    EXPECT_EQ(TInfoConexao::EstiloBotoes, 3);     // "Azul" is no known style
    EXPECT_EQ(TInfoConexao::MaxFormularios, 3);   // 0 gives 3
    EXPECT_EQ(TInfoConexao::AcaoNovoFormularioPadrao, "Perguntar");
    EXPECT_EQ(TInfoConexao::PastaSistema, "\\\\SRV\\DUXOR\\");
    ASSERT_NE(TInfoConexao::EnviaEmail(), nullptr);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

// Both row keys are wrong, yet the user still loads: a bad key takes away the rights it covers,
// not the login.
TEST_F(InfoConexao, TamperedRowsGrantNothing)
{
    CriaUsuario(false, false);
    ASSERT_TRUE(TInfoConexao::GetInfoUsuarioLogado(5));
    EXPECT_FALSE(TUsuarioLogado::SupervisorUsuario);
    EXPECT_EQ(TUsuarioLogado::ListaDeTipoSupervisor, "");
}

// Clerk 7 exists, so using the text as SQL would find a job title. The empty title shows that no
// clerk was read, and the empty message list that the load went on quietly.
TEST_F(InfoConexao, ClerkCodeThatIsNoNumberNeverReachesTheQuery)
{
    CriaUsuario(true, true, "7 OR 1=1");
    ASSERT_TRUE(TInfoConexao::GetInfoUsuarioLogado(5));
    EXPECT_EQ(TUsuarioLogado::CargoEscrevente, "");
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(InfoConexao, UnknownUserIsRefusedWithItsMessage)
{
    EXPECT_FALSE(TInfoConexao::GetInfoUsuarioLogado(4242));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Não foi possível obter os dados de Login do Usuário");
}

// Uses the administrator already present in the test database, so CriaUsuario is not called.
// Module 1 is renamed to the running program so that the module lookup gives "01".
TEST_F(InfoConexao, SeededAdministratorLoads)
{
    Sql("UPDATE UC_MODULOS SET NOMEEXECUTAVEL = '" +
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper() + "' WHERE UC_IDMODULO = 1");
    ASSERT_TRUE(TInfoConexao::GetInfoUsuarioLogado(999999999));
    EXPECT_EQ(TUsuarioLogado::NomeLogin, "ADMINISTRADOR");
    EXPECT_TRUE(TUsuarioLogado::AdministradorSistema);
    EXPECT_TRUE(TUsuarioLogado::UsuarioRestrito());
    EXPECT_EQ(TInfoConexao::CodigoModulo, "01");
    EXPECT_EQ(TInfoConexao::MaxFormularios, 3);
}

TEST_F(InfoConexao, SupervisorThroughTheUserOrTheProfile)
{
    CriaUsuario();
    // Only user 5 has a right at this point, so the answer comes from the user's own row and not
    // from profile 40.
    EXPECT_TRUE(TInfoConexao::VerificaSeEhSupervisorUsuario(5, 40));
    Sql("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) VALUES (40, 'ZIDAZUZO', "
        "'frmUC_Usuarios', 'BtnPermissoes', '" + HashSenha("40frmUC_UsuariosBtnPermissoes") + "')");
    // User 6 has no row; the right is found through profile 40, whose id sits in the same UCIDUSER
    // column. With profile 41 neither id has a row.
    EXPECT_TRUE(TInfoConexao::VerificaSeEhSupervisorUsuario(6, 40));
    EXPECT_FALSE(TInfoConexao::VerificaSeEhSupervisorUsuario(6, 41));
}

// Checks both sides of the lower bound: 999999900 is still an ordinary id and 999999901 is the
// first restricted one.
TEST_F(InfoConexao, RestrictedIds)
{
    EXPECT_FALSE(TUsuarioLogado::UsuarioRestrito(999999900));
    EXPECT_TRUE(TUsuarioLogado::UsuarioRestrito(999999901));
    EXPECT_TRUE(TUsuarioLogado::UsuarioRestrito(999999998));
    EXPECT_FALSE(TUsuarioLogado::UsuarioRestrito(5));
}

TEST_F(InfoConexao, WorkstationFileItemsAndLogSwitch)
{
    TArquivoIni ini(Pasta() + "DUXOR_CLIENTE.INI");
    ini.GravaTexto("CLIENTE", "APELIDO", "MATRIZ");
    // A port that is no number falls back to the default, here 211, while "600" below is taken as
    // written.
    ini.GravaTexto("CLIENTE", "PORTA_DATASNAP", "abc");
    ini.GravaTexto("CLIENTE", "PORTA_SOCKET", "600");
    ini.GravaTexto("GERAL", "AJUDA", "http://ajuda.local/");
    ini.GravaTexto("GERAL", "LOG_ATIVO", "S");
    // Counted back from today so that the test does not age; a switch turned on three days ago is
    // still in force.
    ini.GravaTexto("GERAL", "DATA_LOG_ATIVO", QDate::currentDate().addDays(-3).toString("dd/MM/yyyy"));
    ASSERT_TRUE(TInfoConexao::GetInfoConexao("CLIENTE", "REGISTRO CIVIL", true, true));
    EXPECT_EQ(TInfoConexao::LogAtivo, "S");
    EXPECT_EQ(TInfoConexao::ApelidoConexao, "MATRIZ");
    EXPECT_EQ(TInfoConexao::CaminhoBanco, CaminhoBanco());
    EXPECT_EQ(TInfoConexao::PortaDataSnap, 211);
    EXPECT_EQ(TInfoConexao::PortaSocket, 600);
    EXPECT_EQ(TInfoConexao::HostServidorAplicacao, "LOCALHOST");
    EXPECT_EQ(TInfoConexao::EnderecoAjuda, "http://ajuda.local/");
    EXPECT_EQ(TInfoConexao::NomeModulo, "REGISTRO CIVIL");
    EXPECT_EQ(TInfoConexao::IdentificacaoEstacao,
              TInfoConexao::EnderecoMAC + " : " + TInfoConexao::NomeComputador.left(12));
    // The database is on this computer: the folder stays the program's.
    EXPECT_EQ(TInfoConexao::PastaSistema, Pasta());
    // m_Fins counts requests to end the program, so a test can check for one and still carry on.
    EXPECT_EQ(m_Fins, 0);
}

TEST_F(InfoConexao, MissingWorkstationFileEndsTheProgram)
{
    QFile::remove(Pasta() + "DUXOR_CLIENTE.INI");
    EXPECT_FALSE(TInfoConexao::GetInfoConexao("CLIENTE", "REGISTRO CIVIL", true, true));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "O arquivo de configuração de conexão não foi localizado:\r\n" + Pasta() + "DUXOR_CLIENTE.INI");
    EXPECT_EQ(m_Fins, 1);
}

TEST_F(InfoConexao, LinksPrintersByNetworkCardAndMailSwitches)
{
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = 'HTTP://Cidades.Example/' WHERE ID_PARAMETRO = 7");
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = 'HTTP://CPF.Example/' WHERE ID_PARAMETRO = 9");
    TInfoConexao::GetInstance();
    // Set after GetInstance so that starting the instance cannot overwrite these fixed values;
    // GetImpressoras then looks up its rows by this address.
    TInfoConexao::EnderecoMAC = "AA-BB-CC-DD-EE-01";
    TInfoConexao::ImpressoraPadrao = "PADRAO";
    Configuracao("AA-BB-CC-DD-EE-01", "IMPRESSORA", "Certidão", "LASER-CERTIDAO");
    Configuracao("AA-BB-CC-DD-EE-01", "IMPRESSORA", "TermoComp", "LASER-TERMO");
    Configuracao("AA-BB-CC-DD-EE-01", "IMPRESSORA", "Outra", "IGNORADA");
    // The computer name may be empty, in which case any other text serves: the row only has to be
    // keyed by something that is not the card address.
    Configuracao(TInfoConexao::NomeComputador.isEmpty() ? "MAQ" : TInfoConexao::NomeComputador, "IMPRESSORA",
                 "Caixa", "POR-NOME");
    Configuracao("#@CONFIG_SISTEMA", "EMAIL_SENHA_1", "ALTERACAO", "S");
    Configuracao("#@CONFIG_SISTEMA", "EMAIL_SENHA_2", "ESQUECEU", "N");

    TInfoConexao::GetLinks();
    EXPECT_EQ(TInfoConexao::LinkConsultaCidade, "http://cidades.example/");
    EXPECT_EQ(TInfoConexao::LinkConsultaCPF, "http://cpf.example/");
    EXPECT_EQ(TInfoConexao::LinkConsultaCNPJ, "");

    TInfoConexao::GetImpressoras();
    EXPECT_EQ(TInfoConexao::ImpressoraCertidao, "LASER-CERTIDAO");
    EXPECT_EQ(TInfoConexao::ImpressoraTermoComp, "LASER-TERMO");
    EXPECT_EQ(TInfoConexao::ImpressoraCaixa, "PADRAO");  // rows are keyed by the card, not the name
    EXPECT_EQ(TInfoConexao::ImpressoraRelatorios, "PADRAO");

    TInfoConexao::GetParametros_EnvioEmailSenha();
    // No row is added for this switch and it reads "S", while the stored "N" of EMAIL_SENHA_2 is
    // respected below.
    EXPECT_EQ(TInfoConexao::EnviaEmailInclusao, "S");
    EXPECT_EQ(TInfoConexao::EnviaEmailAlteracao, "S");
    EXPECT_EQ(TInfoConexao::EnviaEmailEsqueceu, "N");

    TInfoConexao::GetExtensaoGED();
    EXPECT_EQ(TInfoConexao::ExtensaoGED, "*.pdf");
}

TEST_F(InfoConexao, AdministratorMailAccountIsAnInstallationSettingKeptScrambled)
{
    TInfoConexao::GetInstance();
    TArquivoIni ini(Pasta() + "DUXOR_BANCO.INI");
    ini.GravaTexto("EMAIL_ADMIN", "SMTP", "smtp.escritorio.test");
    ini.GravaTexto("EMAIL_ADMIN", "REMETENTE", "cartorio@escritorio.test");
    ini.GravaTexto("EMAIL_ADMIN", "SENHA", CodificaTexto("segredo", TInfoConexao::ChaveTextosGuardados()));
    // Clears the support handler first, so that the enabled button further down proves that
    // GetParametros_EmailAdmin set it. It is cleared again afterwards because it would outlive
    // this test.
    DefineEnvioMensagemSuporte(nullptr);
    TInfoConexao::GetParametros_EmailAdmin();
    TFrmMensagem form;
    form.Prepara(TPedidoMensagem{});
    auto* botao = form.findChild<QWidget*>("SpdBtnEnviarEmail");
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isEnabled());  // the support tool is wired
    DefineEnvioMensagemSuporte(nullptr);
    EXPECT_EQ(TInfoConexao::EmailAdmin_SMTP, "smtp.escritorio.test");
    // Neither the port nor SSL was written to the file, so these two are the defaults.
    EXPECT_EQ(TInfoConexao::EmailAdmin_Porta, "587");
    EXPECT_EQ(TInfoConexao::EmailAdmin_SSL, "N");
    EXPECT_EQ(TInfoConexao::EmailAdmin_Remetente, "cartorio@escritorio.test");
    EXPECT_EQ(TInfoConexao::EmailAdmin_Senha, "segredo");
    EXPECT_FALSE(ini.LeTexto("EMAIL_ADMIN", "SENHA").contains("segredo"));
}

}  // namespace

namespace {

TEST_F(InfoConexao, AShortCompanyNumberIsRefusedAndNothingIsReadWithAWrongKey)
{
    TInfoConexao::GetInstance();
    // Scrambled while the key is still valid, because after the restart below ChaveTextosGuardados
    // throws.
    const QString senha = CodificaTexto("segredo", TInfoConexao::ChaveTextosGuardados());
    // Drops the loaded state so that the next GetInstance reads the company number again, this
    // time the seven-digit one.
    TInfoConexao::Reinicia();
    TArquivoIni ini(Pasta() + "DUXOR_BANCO.INI");
    ini.GravaTexto("CHAVE", "NUMERO_EMPRESA", "1234567");
    ini.GravaTexto("EMAIL_ADMIN", "SENHA", senha);
    // Messages from the first start are dropped, so the first one found below belongs to the
    // second start.
    Gravador().Limpa();

    TInfoConexao::GetInstance();
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().mensagens.first().texto.contains("NUMERO_EMPRESA"));
    EXPECT_FALSE(TInfoConexao::ChaveCriptografiaDefinida);
    EXPECT_THROW(TInfoConexao::ChaveTextosGuardados(), EChaveCriptografia);
    DefineEnvioMensagemSuporte(nullptr);
    // Must not let the key exception out: the load finishes and leaves the password empty.
    TInfoConexao::GetParametros_EmailAdmin();
    DefineEnvioMensagemSuporte(nullptr);
    EXPECT_EQ(TInfoConexao::EmailAdmin_Senha, "");  // not unscrambled with key 0
}

}  // namespace
