/*
 * Exercises the storing and reading of settings and system parameters against a real database.
 * Settings are CONFIGURACAO rows keyed by MAQUINA, IDENTIFICADOR and PARAMETRO: a catalogue item
 * supplies the key and the default, Grava saves a value for it, and LeConfiguracao reads it back
 * with the same item, user id and identifier. Parameters are PARAMETRO_SISTEMA rows found by
 * number, loaded with CarregaObjeto and changed through a callback given to AtualizaParametro.
 * Direct SQL checks the stored form wherever the read methods would hide it, such as a NULL that
 * reads back as a default.
 */
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "registers/configuracoes/Parametro_SistemaCTR.h"

#include "core/base/Texto.h"
#include "core/data/FactorySQL.h"
#include "core/data/FbCliente.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/Internet.h"
#include "core/system/Embaralha.h"
#include "tests/core/state/EstadoComBanco.h"

#include <gtest/gtest.h>

namespace {

namespace C = CatalogoConfiguracoes;

// Shares the row counter and the one-row save among the settings tests, and resets the static
// proxy state of TInternet around each of them.
class Configuracao : public TEstadoComBanco {
protected:
    void SetUp() override
    {
        // The base set-up comes first, before anything specific to settings.
        TEstadoComBanco::SetUp();
        TInfoConexao::GetInstance();
        // TInternet keeps its proxy data in static members, which outlive a test, so they are
        // reset on both sides.
        TInternet::Limpa();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the static proxy state goes first, the base state last.
        TInternet::Limpa();
        TEstadoComBanco::TearDown();
    }
    // Counts by owner alone, over all identifiers and parameters, so an unwanted extra row under
    // any key shows up in the total.
    qint64 Linhas(const QString& p_Maquina) const
    {
        return Escalar("SELECT COUNT(*) FROM CONFIGURACAO WHERE MAQUINA = " + QuotedStr(p_Maquina)).toLongLong();
    }
    // Wraps a single row in the vector that GravaConfiguracoes expects and passes on its success
    // flag. The vector owns the row and is destroyed on return. The user id and the identifier
    // matter only for some items, hence the defaults.
    static bool Grava(const TItemConfiguracao& p_Item, const QString& p_Valor, int p_IdUsuario = 0,
                      const QString& p_Identificador = QString())
    {
        std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
        linhas.push_back(TConfiguracaoCTR::DoCatalogo(p_Item, p_Valor, p_IdUsuario, p_Identificador));
        return TConfiguracaoCTR::GravaConfiguracoes(linhas);
    }
};

TEST_F(Configuracao, APersonalSettingSavedTwiceLeavesOneRowWithTheLastValue)
{
    ASSERT_TRUE(Grava(C::COR_BOTOES, "Cinza", 12));
    // Same item and same user, so the key is the same and this save has to replace the first row
    // instead of adding one.
    ASSERT_TRUE(Grava(C::COR_BOTOES, "Colorido", 12));

    EXPECT_EQ(Linhas("UCIDUSER=12"), 1);
    EXPECT_EQ(Escalar("SELECT CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = 'UCIDUSER=12' AND "
                      "IDENTIFICADOR = 'APARENCIA' AND PARAMETRO = 'COR_BOTOES'").toString(),
              "Colorido");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::COR_BOTOES, 12), "Colorido");
}

TEST_F(Configuracao, ReplacingOneSettingKeepsTheOwnersOtherRows)
{
    // The delete goes by all three key columns: the user's other rows stay.
    ASSERT_TRUE(Grava(C::ACAO_FORMULARIO, "Perguntar", 12));
    ASSERT_TRUE(Grava(C::BUSCA_FONETICA, "S", 12));
    // This item is saved under an identifier given by the caller, so the read below must pass the
    // same one to find the row.
    ASSERT_TRUE(Grava(C::ABA_INICIAL, "2", 12, "ZUZADADI"));
    ASSERT_TRUE(Grava(C::BUSCA_FONETICA, "N", 12));

    // Four saves but three rows, because BUSCA_FONETICA was saved twice under one key.
    EXPECT_EQ(Linhas("UCIDUSER=12"), 3);
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::ACAO_FORMULARIO, 12), "Perguntar");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::BUSCA_FONETICA, 12), "N");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::ABA_INICIAL, 12, "ZUZADADI"), "2");
}

TEST_F(Configuracao, AnEmptyContentIsStoredAsNullAndReadsBackAsTheDefault)
{
    ASSERT_TRUE(Grava(C::MENSAGEM_RODAPE, ""));
    EXPECT_TRUE(Escalar("SELECT CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = '#CONFIG_SISTEMA#' AND "
                        "IDENTIFICADOR = 'MENSAGEM'").isNull());
    // Loads the row by its three key values, without the catalogue, so no default can stand in for
    // the stored content.
    auto linha = TConfiguracaoCTR::CarregaObjeto("#CONFIG_SISTEMA#", "MENSAGEM", "RODAPÉ");
    EXPECT_EQ(linha->PARAMETRO, "RODAPÉ");
    EXPECT_EQ(linha->CONTEUDO, "");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::MENSAGEM_RODAPE), "");
    // The footer's default is itself empty and cannot show where the value came from. This item
    // defaults to "Abrir", so reading that proves the default was used.
    ASSERT_TRUE(Grava(C::ACAO_FORMULARIO, "", 12));
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::ACAO_FORMULARIO, 12), "Abrir");
}

TEST_F(Configuracao, AUsersRowsAreNeverReadForAnother)
{
    ASSERT_TRUE(Grava(C::COR_BOTOES, "Cinza", 12));
    ASSERT_TRUE(Grava(C::ACAO_FORMULARIO, "Perguntar", 12));

    EXPECT_EQ(TConfiguracaoCTR::DoCatalogo(C::COR_BOTOES, "", 12)->MAQUINA, "UCIDUSER=12");
    // User 13 has no row, so the default "Azul" must appear and not the "Cinza" of user 12.
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::COR_BOTOES, 13), "Azul");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::ACAO_FORMULARIO, 13), "Abrir");
    // Nor for a user whose id begins with the other's digits.
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::COR_BOTOES, 1), "Azul");
    // The reverse case: 120 begins with 12. The owner text has to match as a whole, since a prefix
    // match would return "Cinza".
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::COR_BOTOES, 120), "Azul");
}

TEST_F(Configuracao, AFailingScriptLeavesTheOldRowsAndStoresNothing)
{
    ASSERT_TRUE(Grava(C::NOME_SCANNER, "Scanner A"));
    ASSERT_TRUE(Grava(C::SETUP_SCANNER, "1"));

    // The second row of the save breaks on a key column the database
    // refuses as NULL: the first row's replacement must be undone too.
    std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
    // The valid row goes first, so that its replacement is already part of the save when the next
    // row fails.
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(C::NOME_SCANNER, "Scanner B"));
    // Built directly instead of from the catalogue, because the empty PARAMETRO is what has to
    // fail.
    linhas.push_back(std::make_unique<TConfiguracaoCTR>(C::Maquina(TDonoConfiguracao::Estacao), "SCANNER", "", "0"));
    EXPECT_FALSE(TConfiguracaoCTR::GravaConfiguracoes(linhas));

    // The failure must also be reported as a message, not just returned as false.
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
    // The script is reached through a static call, so statements left in it could outlive this
    // save. It has to be empty after a failure too.
    EXPECT_EQ(TModel::RetornaScript(), "");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::NOME_SCANNER), "Scanner A");
    EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(C::SETUP_SCANNER), "1");
    // Still the two rows saved at the start: nothing was lost and nothing added.
    EXPECT_EQ(Linhas(C::Maquina(TDonoConfiguracao::Estacao)), 2);
}

TEST_F(Configuracao, OwnersOfTheRows)
{
    // One row per kind of owner. Only Usuario puts the id into the text; the others are called
    // with 0 and give a fixed text or the station's address.
    struct Caso {
        TDonoConfiguracao dono;
        int usuario;
        QString maquina;
    };
    const Caso casos[] = {
        {TDonoConfiguracao::Usuario, 12, "UCIDUSER=12"},
        {TDonoConfiguracao::Usuario, 999999999, "UCIDUSER=999999999"},
        {TDonoConfiguracao::Sistema, 0, "#CONFIG_SISTEMA#"},
        {TDonoConfiguracao::Internet, 0, "#CONFIG_INTERNET#"},
        {TDonoConfiguracao::EmailSenha, 0, "#@CONFIG_SISTEMA"},
        {TDonoConfiguracao::Estacao, 0, TInfoConexao::EnderecoMAC},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.maquina.toStdString());
        EXPECT_EQ(C::Maquina(c.dono, c.usuario), c.maquina);
    }
    // With an empty address the Estacao case above would compare two empty texts and pass without
    // proving anything.
    EXPECT_FALSE(TInfoConexao::EnderecoMAC.isEmpty());
}

TEST_F(Configuracao, EveryCatalogEntryHasItsKeyOnceAndItsDefault)
{
    const auto todos = C::Todos();
    // Adding or removing a catalogue entry breaks this count, so it has to be changed together
    // with the catalogue.
    EXPECT_EQ(todos.size(), 11u + 30u);
    QStringList chaves;
    for (const TItemConfiguracao& i : todos) {
        // Joins the three key columns. Two entries with the same result would share one database
        // row and overwrite each other.
        const QString chave = C::Maquina(i.dono) + "|" + i.identificador + "|" + i.parametro;
        EXPECT_FALSE(chaves.contains(chave)) << chave.toStdString();
        chaves << chave;
    }
    struct Caso {
        const TItemConfiguracao* item;
        QString padrao;
    };
    const Caso casos[] = {{&C::COR_BOTOES, "Azul"},          {&C::ACAO_FORMULARIO, "Abrir"},
                          {&C::SETUP_SCANNER, "0"},          {&C::ACESSO_SERVIDOR, "NOME"},
                          {&C::MARGEM_ESQ_CAIXA, "0"},       {&C::EMAIL_SENHA_INCLUSAO, "S"},
                          {&C::EMAIL_SENHA_ALTERACAO, "N"},  {&C::EMAIL_SENHA_ESQUECEU, "S"},
                          {&C::PROXY_PORTA, "0"},            {&C::MENSAGEM_RODAPE, ""},
                          {&C::SITE_IBGE, "https://www.ibge.gov.br/"},
                          {&C::SIRC_TEMPO_CONEXAO, "30"},    {&C::SIRC_TEMPO_LIMITE, "300"},
                          {&C::SIRC_USUARIO_VALIDACAO, "907185"}, {&C::SIRC_ENDERECO, ""},
                          {&C::SIRC_NAMESPACE, ""},          {&C::SIRC_SENHA_VALIDACAO, ""},
                          {&C::SIRC_CPF_TESTE, "58406172849"}, {&C::SIRC_SENHA_TESTE, "gimbrosa"},
                          {&C::SIRC_SITE, "https://sirc.dataprev.gov.br/"}};
    // This test saves nothing beforehand, so each read has to fall back on the item's default.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item->parametro.toStdString());
        EXPECT_EQ(TConfiguracaoCTR::LeConfiguracao(*c.item), c.padrao);
    }
    // Looks up by position, so the order of the list counts. The leading blank belongs to the
    // label, and the doubled backslash is a single character in the text.
    EXPECT_EQ(C::TiposImpressora()[2].rotulo, " Relatórios\\Impressos");
}

TEST_F(Configuracao, TheProxyPasswordIsStoredScrambledAndReadBackClear)
{
    // The caller scrambles the password before the save; Grava stores the text as it gets it,
    // which the SQL check below confirms.
    const QString guardada = CodificaTexto("s3nh@ Proxy", TInfoConexao::ChaveTextosGuardados());
    ASSERT_NE(guardada, "s3nh@ Proxy");
    ASSERT_TRUE(Grava(C::PROXY_SERVIDOR, "proxy.cartorio.test"));
    ASSERT_TRUE(Grava(C::PROXY_PORTA, "3128"));
    ASSERT_TRUE(Grava(C::PROXY_USUARIO, "cartorio"));
    ASSERT_TRUE(Grava(C::PROXY_SENHA, guardada));
    EXPECT_EQ(Escalar("SELECT CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = '#CONFIG_INTERNET#' AND "
                      "PARAMETRO = 'SENHA'").toString(),
              guardada);

    // Loading reverses the scrambling with no key passed in, so both sides have to agree on
    // ChaveTextosGuardados.
    TInternet::CarregaDadosProxy();
    // Saving a server, port, user and password does not switch the proxy on by itself.
    EXPECT_FALSE(TInternet::UsaProxy);
    EXPECT_EQ(TInternet::HostProxy, "proxy.cartorio.test");
    EXPECT_EQ(TInternet::PortaProxy, 3128);
    EXPECT_EQ(TInternet::UsuarioProxy, "cartorio");
    EXPECT_EQ(TInternet::SenhaProxy, "s3nh@ Proxy");
}

TEST_F(Configuracao, AProxyPortThatIsNoNumberIsZero)
{
    // "31a8" must not be cut down to 31, and "-1" counts as invalid although it is a number.
    const char* portas[] = {"31a8", "", " ", "-1"};
    for (const char* porta : portas) {
        SCOPED_TRACE(porta);
        ASSERT_TRUE(Grava(C::PROXY_PORTA, porta));
        // A value that differs from the expected 0 shows that the load really writes the port
        // instead of leaving it untouched.
        TInternet::PortaProxy = 99;
        TInternet::CarregaDadosProxy();
        EXPECT_EQ(TInternet::PortaProxy, 0);
    }
}

TEST_F(Configuracao, TheLoginReadsTheSettingsAsTheFormsSaveThem)
{
    ASSERT_TRUE(Grava(C::COR_BOTOES, "Colorido", 999999999));
    ASSERT_TRUE(Grava(C::ACAO_FORMULARIO, "Perguntar", 999999999));
    ASSERT_TRUE(Grava(C::ACESSO_SERVIDOR, "IP"));
    // A second user with another colour: the procedure must pick the row of the id it is given.
    ASSERT_TRUE(Grava(C::COR_BOTOES, "Cinza", 999999998));
    // Parameter 4 feeds both the form limit and the default form action that the procedure
    // returns.
    ASSERT_TRUE(TParametro_SistemaCTR::AtualizaParametro(4, [](TParametro_SistemaCTR& p) {
        p.CAMPO_INT = 2;
        p.CAMPO_VAR = "PERGUNTAR";
    }));

    auto con = NovaConexao();
    TComandoFirebird c(*con, "SELECT O_CORBOTOES, O_ACAONOVOFORMUSUARIO, O_TIPOACESSOSERVIDOR, O_MAXFORMS, "
                             "O_ACAONOVOFORMPADRAO FROM SP_INFOUSUARIO_LOGADO(999999999, 'ZIDAZUZO', ?, 'CARTORIO')");
    // Fills the ? with the station's owner text, the same MAQUINA value that station settings are
    // saved under.
    c.DefineParametros({C::Maquina(TDonoConfiguracao::Estacao)});
    c.Abre();
    ASSERT_TRUE(c.Proximo());
    EXPECT_EQ(c.Valor(0).toString(), "Colorido");
    EXPECT_EQ(c.Valor(1).toString(), "Perguntar");
    EXPECT_EQ(c.Valor(2).toString(), "IP");
    EXPECT_EQ(c.Valor(3).toInt(), 2);
    // The parameter was stored in capitals; AcaoFormularioPadrao turns it into the spelling the
    // settings use.
    EXPECT_EQ(C::AcaoFormularioPadrao(c.Valor(4).toString()), "Perguntar");
    c.Fecha();
}

// Needs nothing beyond the database state of the base; the separate name groups the parameter
// tests.
class ParametroSistema : public TEstadoComBanco {};

TEST_F(ParametroSistema, TheInitialRowsComeWithTheDatabase)
{
    for (const C::TItemParametro& p : C::TodosParametros()) {
        SCOPED_TRACE(p.idParametro);
        auto objeto = TParametro_SistemaCTR::CarregaObjeto(QString::number(p.idParametro));
        // An object that read nothing keeps the number 0, so a matching number shows that the row
        // was found.
        EXPECT_EQ(objeto->ID_PARAMETRO, p.idParametro);
    }
    auto quatro = TParametro_SistemaCTR::CarregaObjeto("4");
    EXPECT_EQ(C::MaximoAbas(quatro->CAMPO_INT), 3);
    EXPECT_EQ(C::AcaoFormularioPadrao(quatro->CAMPO_VAR), "Abrir");
    EXPECT_EQ(TParametro_SistemaCTR::CarregaObjeto("11")->CAMPO_VAR, "*.pdf");
}

TEST_F(ParametroSistema, ACodeThatIsNotDigitsReadsNothing)
{
    // Marks row 4, so a lenient conversion of "4a" or " 4" to 4 would be caught by the "X" it
    // reads.
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = 'X' WHERE ID_PARAMETRO = 4");
    const char* codigos[] = {"4a", "", " 4", "4 ", "-4", "4.0"};
    for (const char* codigo : codigos) {
        SCOPED_TRACE(codigo);
        auto objeto = TParametro_SistemaCTR::CarregaObjeto(codigo);
        EXPECT_EQ(objeto->ID_PARAMETRO, 0);
        EXPECT_EQ(objeto->CAMPO_VAR, "");
    }
    // A refused code is silent: the result is an empty object and no message.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(ParametroSistema, AnUpdateChangesOnlyTheChangedColumnsOfAnExistingRow)
{
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = 'Perguntar' WHERE ID_PARAMETRO = 4");
    // The callback sets one field only; the other columns must keep what the row held before.
    ASSERT_TRUE(TParametro_SistemaCTR::AtualizaParametro(4, [](TParametro_SistemaCTR& p) { p.CAMPO_INT = 2; }));
    auto quatro = TParametro_SistemaCTR::CarregaObjeto("4");
    EXPECT_EQ(quatro->CAMPO_INT, 2);
    EXPECT_EQ(quatro->CAMPO_VAR, "Perguntar");
    EXPECT_EQ(quatro->IDENTIFICADOR, "FORMULARIOS ABERTOS");

    // An empty text and a zero are written as NULL.
    ASSERT_TRUE(TParametro_SistemaCTR::AtualizaParametro(8, [](TParametro_SistemaCTR& p) {
        // The outer blanks are trimmed before storing. The four backslashes in the source are two
        // in the text.
        p.CAMPO_VAR = "  \\\\SRV/DUXOR/ZIDAZUZO  ";
    }));
    EXPECT_EQ(Escalar("SELECT CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 8").toString(),
              "\\\\SRV/DUXOR/ZIDAZUZO");
    ASSERT_TRUE(TParametro_SistemaCTR::AtualizaParametro(4, [](TParametro_SistemaCTR& p) {
        p.CAMPO_INT = 0;
        // A lone blank is trimmed to an empty text and therefore also ends up as NULL.
        p.CAMPO_VAR = " ";
    }));
    EXPECT_TRUE(Escalar("SELECT CAMPO_INT FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 4").isNull());
    EXPECT_TRUE(Escalar("SELECT CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 4").isNull());
    // The NULL is read as 0, for which MaximoAbas falls back to 3.
    EXPECT_EQ(C::MaximoAbas(TParametro_SistemaCTR::CarregaObjeto("4")->CAMPO_INT), 3);
}

TEST_F(ParametroSistema, UpdatingAMissingRowChangesNothing)
{
    Sql("DELETE FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 8");
    const qint64 antes = Escalar("SELECT COUNT(*) FROM PARAMETRO_SISTEMA").toLongLong();
    // An update never inserts: with row 8 gone it returns false, and the counts below show that no
    // row was added and no other row got the "X".
    EXPECT_FALSE(TParametro_SistemaCTR::AtualizaParametro(8, [](TParametro_SistemaCTR& p) { p.CAMPO_VAR = "X"; }));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM PARAMETRO_SISTEMA").toLongLong(), antes);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM PARAMETRO_SISTEMA WHERE CAMPO_VAR = 'X'").toLongLong(), 0);
}

TEST_F(ParametroSistema, TheSearchStatementOfTheRegister)
{
    TParametro_SistemaCTR p;
    // The initial value applies to inativo alone. It shows that the call clears its output texts
    // and does not merely leave them empty.
    QString select, from, fixo, filtro, ordem, ativo, inativo = "x";
    p.CarregaSelectConsulta(select, from, fixo, filtro, ordem, ativo, inativo);
    // The initial filter asks for a NULL ID_PARAMETRO, so rows that have a number are left out
    // until another filter takes its place.
    EXPECT_EQ(select + " " + from + " " + filtro + " " + ordem,
              "SELECT ID_PARAMETRO, CAMPO_INT, CAMPO_VAR, CAMPO_NUM, CAMPO_BLOB_ARQ, CAMPO_BLOB_TXT, IDENTIFICADOR "
              "FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO IS NULL ORDER BY ID_PARAMETRO");
    EXPECT_TRUE(fixo.isEmpty() && ativo.isEmpty() && inativo.isEmpty());
    // The statement runs on the table as the database has it.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM (" + select + " " + from + ")").toLongLong(),
              Escalar("SELECT COUNT(*) FROM PARAMETRO_SISTEMA").toLongLong());
}

}  // namespace
