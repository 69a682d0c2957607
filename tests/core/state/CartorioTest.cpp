/*
 * Runs the office parameters, the seal stock, the list of data still to load and the document
 * server settings against the test database. Each test writes rows with SQL, calls a static method
 * of TCartorio or TServidorGED, then checks the returned value, the static fields or the messages
 * held by the recorder. Static fields keep what an earlier load left, so tests that depend on a
 * starting value set it first.
 */
#include "core/state/Cartorio.h"
#include "core/state/ServidorGED.h"
#include "tests/core/state/EstadoComBanco.h"

#include <gtest/gtest.h>

namespace {

class Cartorio : public TEstadoComBanco {
protected:
    // Adds free seals, status 'D', numbered from 0: Selos("ABC", 4) gives ABC0 to ABC3. The ids
    // come from the generator, so the rows inserted by hand use high ids such as 900 to stay clear
    // of them. The letters go into the statement unescaped and must not hold a quote.
    void Selos(const QString& p_Letras, int p_Quantidade)
    {
        for (int i = 0; i < p_Quantidade; ++i)
            Sql(QString("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (GEN_ID(ID_SELO_GEN, 1), "
                        "'%1%2', 'D', '%1', 'AZ')")
                    .arg(p_Letras)
                    .arg(i));
    }
};

TEST_F(Cartorio, ParametersOfTheOfficeAndTheWorkstation)
{
    TInfoConexao::GetInstance();
    // Upper case here and 'balcao01' in the ATEND_TERMINAL row: finding terminal 3 below shows
    // that letter case does not matter in the match.
    TInfoConexao::NomeComputador = "BALCAO01";
    Sql("UPDATE PARAMETRO_CARTORIO SET FOLHASNASCIMENTO = 0, FOLHASOBITO = 200, ALERTASENHA_ATENDENDO = 2, "
        "ALERTASENHA_OCIOSO = 5, HOMOLOGACAO = 'S', POSSUICAIXA = 'S', CODNACAO = 10, PREENCHE_NOME = '  S  ', "
        "ISS = 2.5, CCVMS_CLIENT_ID = 'ident', CCVMS_CLIENT_SECRET = 'segredo', MASCARA_NASC = '999.999' WHERE ID = 1");
    Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (3, 'balcao01', 'PN')");
    Sql("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (1, '2026-12-25', 'F', 'NATAL')");

    // Cleared first, so that the true expected below can come from the load alone.
    TCartorio::SeloDigitalAtivo = false;
    ASSERT_TRUE(TCartorio::GetParametrosCartorio(TDateTime::DeData(QDate(2026, 12, 16))));
    EXPECT_TRUE(TCartorio::SeloDigitalAtivo);  // the seal system is on once the parameters are loaded
    TCartorio::SeloDigitalAtivo = false;
    EXPECT_EQ(TCartorio::FolhasNascimento, 300);  // 0 gives 300
    EXPECT_EQ(TCartorio::FolhasObito, 200);
    // The columns hold minutes and the fields milliseconds: 2 * 60000 = 120000, and 5 gives
    // 300000.
    EXPECT_EQ(TCartorio::AlertaSenhaAtendendo, 120000);
    EXPECT_EQ(TCartorio::AlertaSenhaOcioso, 300000);
    EXPECT_TRUE(TCartorio::Homologacao);
    EXPECT_TRUE(TCartorio::PossuiCaixa);
    EXPECT_FALSE(TCartorio::InformarSenhaAutRec);
    EXPECT_EQ(TCartorio::CodNacao, 10);
    // Stored as '  S  ', so the spaces around the value must be trimmed.
    EXPECT_EQ(TCartorio::PreencheNome, "S");
    EXPECT_DOUBLE_EQ(TCartorio::AliquotaISS, 2.5);
    EXPECT_EQ(TCartorio::MascaraNascimento, "999.999");
    EXPECT_EQ(TCartorio::CodLocalidade, 1);
    EXPECT_EQ(TCartorio::CodTerminalAtendimento, 3);
    EXPECT_EQ(TCartorio::TipoAtendTerminal, "PN");
    EXPECT_EQ(TCartorio::DataCorteProcessoCasamento, QDate(2018, 4, 23));
    EXPECT_TRUE(TCartorio::FeriadosCadastrados);
    EXPECT_FALSE(TCartorio::FeriadoCadastrado(TDateTime::DeData(QDate(2026, 12, 26))));

    // The web-service credentials stay in the database.
    EXPECT_FALSE(Escalar("SELECT O_CCVMS_CLIENT_SECRET FROM SP_PARAMETROCARTORIO('BALCAO01', 5)").isValid());
    EXPECT_FALSE(Escalar("SELECT O_CCVMS_CLIENT_ID FROM SP_PARAMETROCARTORIO('BALCAO01', 5)").isValid());
}

TEST_F(Cartorio, WithoutARowOnlyTheWorkstationItemsAreReset)
{
    Sql("DELETE FROM PARAMETRO_CARTORIO");
    // Starting values that a reset would visibly change. The load still returns true without a
    // row: 123 must survive as an office value, while PossuiCaixa falls back to false and the
    // terminal to 0.
    TCartorio::FolhasObito = 123;
    TCartorio::PossuiCaixa = true;
    ASSERT_TRUE(TCartorio::GetParametrosCartorio(TDateTime::Hoje()));
    EXPECT_EQ(TCartorio::FolhasObito, 123);
    EXPECT_FALSE(TCartorio::PossuiCaixa);
    EXPECT_EQ(TCartorio::CodTerminalAtendimento, 0);
}

TEST_F(Cartorio, SealStockWarnsFromThreeAndRefusesAtZero)
{
    Selos("ABC", 4);
    Selos("XYZ", 3);
    // This seal has no letters and the colour 'DG'; it is the one counted under "DIG" below. The
    // next row is used, status 'U', so the stock of XYZ stays at 3.
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (900, 'D1', 'D', NULL, 'DG')");
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (901, 'U1', 'U', 'XYZ', 'AZ')");

    EXPECT_TRUE(TCartorio::TemSeloDisponivel(""));
    EXPECT_TRUE(TCartorio::TemSeloDisponivel("ABC"));
    // Four seals of ABC are above the warning level, and empty letters pass too, both without a
    // message.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // Three seals warn but still allow the act. The recorder keeps adding to its list, so the
    // refusal further down is message 1.
    EXPECT_TRUE(TCartorio::TemSeloDisponivel("XYZ"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Estoque de selo XYZ = 3");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_AVISO);

    EXPECT_FALSE(TCartorio::TemSeloDisponivel("QQQ"));
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    // A new office also learns what it has yet to load.
    EXPECT_TRUE(Gravador().mensagens[1].texto.startsWith("Estoque de selo QQQ = 0\r\nNão será possível fazer o "
                                                         "Registro.\r\n\r\nFaltam no banco de dados:\r\n- os dados do "
                                                         "cartório (ZIDAZUZO)\r\n"))
        << Gravador().mensagens[1].texto.toStdString();
    EXPECT_TRUE(Gravador().mensagens[1].texto.contains("carregadados"));

    EXPECT_EQ(TCartorio::RetornaEstoqueSelo("DIG"), 1);
    EXPECT_EQ(TCartorio::RetornaEstoqueSelo("O'B"), 0);  // quoted, never breaks the statement
    // A bounded count stops at its bound; the whole count goes on.
    EXPECT_EQ(TCartorio::RetornaEstoqueSelo("ABC", 2), 2);
    // A bound above the stock changes nothing: up to 10 asked for, 4 found.
    EXPECT_EQ(TCartorio::RetornaEstoqueSelo("ABC", 10), 4);
    EXPECT_EQ(TCartorio::RetornaEstoqueSelo("ABC"), 4);
    EXPECT_EQ(TCartorio::RetornaEstoqueSelo("O'B", 4), 0);
}

TEST_F(Cartorio, WhatTheOfficeHasYetToLoadIsNamedOneByOne)
{
    // In the order the method must return them, since whole lists are compared. The later checks
    // pick entries by index: 1 is the clerks, 3 the free seals.
    const QString todos[] = {"os dados do cartório (ZIDAZUZO)", "os escreventes que assinam (ESCREVENTE)",
                             "a tabela de atos do Tribunal de Justiça (ATOS_TJ)",
                             "selos livres no estoque (SELO_ESTOQUE)"};
    EXPECT_EQ(TCartorio::DadosExternosAusentes(), QStringList(std::begin(todos), std::end(todos)));
    // The city goes in first because the office row refers to it by CODCIDADE 501.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
    Sql("INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, TITULAR, CODCIDADE, CODSERVENTIA, OFICIALEMEXERCICIO, CNPJ, ENDERECO, "
        "NUMEROPREDIO, BAIRRO, CEP, CARGOTITULAR) VALUES (1, 'CARTÓRIO DA SEDE', 'ANA TITULAR', 501, '063107', 'T', "
        "'11222333000181', 'RUA DA SEDE', '10', 'CENTRO', '79000000', 'OFICIAL')");
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (1, 214, 'CERTIDÃO', 'CERTIDÃO', 'RECIBO 214', 30, 'S', 'N', 'A', 'DG')");
    // A used seal is no stock.
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (9001, 'U1', 'U', 'IGB', 'DG')");
    // The office and the table of acts are loaded now. Clerks are still absent, and the used seal
    // does not take the stock entry off the list.
    EXPECT_EQ(TCartorio::DadosExternosAusentes(), QStringList({todos[1], todos[3]}));
    Selos("IGB", 1);
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
        "(1, 'ANA', 'A', 'S', 'Escrevente', 'Escrevente')");
    // One free seal and one active clerk fill the last two gaps, so the warning text must be empty
    // as well.
    EXPECT_TRUE(TCartorio::DadosExternosAusentes().isEmpty());
    EXPECT_TRUE(TCartorio::AvisoDadosExternosAusentes().isEmpty());
}

TEST_F(Cartorio, DocumentServerSettingsLoadWithTheirRules)
{
    TServidorGED::CarregaDadosServidorGED();
    EXPECT_EQ(TServidorGED::DPIGED, 300);  // no row: the defaults

    // Values picked to be corrected on loading: 75 DPI is raised to 100, 'X' becomes "S", the
    // server path gains a closing slash and the default folder loses its leading backslash.
    Sql("INSERT INTO GED_CONFIGURACAO (IDGED_CONFIG, SERVIDOR_ARQUIVO, CAMINHO_PADRAO, DPI, USAR_INTERF_SCAN, "
        "SERVIDOR_GED, PORTA_SOCKET) VALUES (1, '\\\\SRV\\GED', '\\DOCS\\GED', 75, 'X', 'srvged', 5000)");
    TServidorGED::CarregaDadosServidorGED();
    EXPECT_EQ(TServidorGED::ServidorArquivoGED, "\\\\SRV/GED/");
    EXPECT_EQ(TServidorGED::PastaPadraoGED, "DOCS/GED");
    EXPECT_EQ(TServidorGED::DPIGED, 100);
    EXPECT_EQ(TServidorGED::UsarInterfaceScanner, "S");
    EXPECT_EQ(TServidorGED::HostServidorGED, "srvged");
    EXPECT_EQ(TServidorGED::PortaSocketGED, 5000);
    // The inserted row does not give an extension or group folders, so this value and the next do
    // not come from it.
    EXPECT_EQ(TServidorGED::ExtensaoGED, "*.pdf");
    EXPECT_EQ(TServidorGED::PastasGrupos.value(0), "NASC");
}

}  // namespace
