/*
 * Checks how the document-server settings go from their database row into the static values of
 * TServidorGED, and how the row itself is created and checked. Configura() replaces the row and
 * loads it, and the tests then compare the loaded values, which are normalised, with the row,
 * which is kept as typed. The static values start from the defaults that the fixture restores
 * before a test.
 */
#include "documents/ged/GED_ConfiguracaoCTR.h"

#include "tests/documents/ged/ComBancoGED.h"

#include <gtest/gtest.h>

namespace {

class ConfiguracaoGED : public TTesteComGED {};

TEST_F(ConfiguracaoGED, StoredValuesAsTheStartUpHoldsThem)
{
    struct Caso {
        QString servidor, pasta;
        int dpi;
        QString interface;
        QString servidorEsperado, pastaEsperada;
        int dpiEsperado;
        QString interfaceEsperada;
    };
    // The loaded server has forward slashes after its leading "\\" and one at the end; a drive
    // such as "S:\GED" gets no "\\". The folder loses its leading slash but keeps a trailing one.
    // A DPI of 50 is raised to 100 while 150 stays, and an interface flag other than S or N, here
    // "X", becomes "S".
    const Caso casos[] = {
        // A share stored without its leading backslashes.
        {"SRV\\GED", "DOCUMENTOS", 300, "N", "\\\\SRV/GED/", "DOCUMENTOS", 300, "N"},
        {"\\\\SRV\\GED\\", "\\DOCUMENTOS\\", 50, "S", "\\\\SRV/GED/", "DOCUMENTOS/", 100, "S"},
        {"S:\\GED", "/GED/DOCS", 150, "X", "S:/GED/", "GED/DOCS", 150, "S"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.servidor.toStdString());
        Configura(c.servidor, c.pasta, c.dpi, c.interface);
        EXPECT_EQ(TServidorGED::ServidorArquivoGED, c.servidorEsperado);
        EXPECT_EQ(TServidorGED::PastaPadraoGED, c.pastaEsperada);
        EXPECT_EQ(TServidorGED::DPIGED, c.dpiEsperado);
        EXPECT_EQ(TServidorGED::UsarInterfaceScanner, c.interfaceEsperada);
        EXPECT_EQ(TServidorGED::HostServidorGED, "127.0.0.1");
        EXPECT_EQ(TServidorGED::PortaSocketGED, 588);
        // One folder for each of the groups 1 to 14.
        EXPECT_EQ(TServidorGED::PastasGrupos.size(), 14);

        // The scanning form reads the row itself, as stored.
        auto linha = TGED_ConfiguracaoCTR::CarregaObjeto("1");
        EXPECT_EQ(linha->IDGED_CONFIG, 1);
        // In the second case this is 50 although the loaded value is 100, and in the third the
        // flag is still "X". The limits are applied on loading and are not written back.
        EXPECT_EQ(linha->DPI, c.dpi);
        EXPECT_EQ(linha->USAR_INTERF_SCAN, c.interface);
        EXPECT_EQ(linha->COR_IMAGEM, "PB");
    }
}

TEST_F(ConfiguracaoGED, WithoutARowTheGroupFoldersStayEmpty)
{
    // No row exists, so the values expected here are the ones the fixture set before the test: the
    // load must leave them alone.
    TServidorGED::CarregaDadosServidorGED();
    EXPECT_TRUE(TServidorGED::PastasGrupos.isEmpty());
    EXPECT_EQ(TServidorGED::DPIGED, 300);
    EXPECT_EQ(TServidorGED::UsarInterfaceScanner, "S");
    EXPECT_EQ(TServidorGED::ExtensaoGED, "*.pdf");
    // A key that is not found still gives an object, with key 0, and not a null pointer. Callers
    // tell the two apart by the key.
    EXPECT_EQ(TGED_ConfiguracaoCTR::CarregaObjeto("1")->IDGED_CONFIG, 0);
}

TEST_F(ConfiguracaoGED, TheImportFilterComesFromSystemParameter11)
{
    // The parameter has to be changed before Configura(), because the filter is read during the
    // load that Configura() starts.
    Sql("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = '*.pdf;*.tif' WHERE ID_PARAMETRO = 11");
    Configura();
    EXPECT_EQ(TServidorGED::ExtensaoGED, "*.pdf;*.tif");
}

TEST_F(ConfiguracaoGED, ANewRowHasItsDefaultsAndAlwaysKeyOne)
{
    auto nova = TGED_ConfiguracaoCTR::NovoRegistro();
    EXPECT_EQ(nova->IDGED_CONFIG, 1);
    EXPECT_EQ(nova->DPI, 200);
    EXPECT_EQ(nova->USAR_INTERF_SCAN, "N");
    EXPECT_EQ(nova->COR_IMAGEM, "PB");

    // Whatever the generator says, the row saved is row 1.
    Sql("ALTER SEQUENCE IDGED_CONFIG_GEN RESTART WITH 6");
    // Both the 7 set here and the generator's own number must give way to 1, since the settings
    // are read back with key "1".
    nova->IDGED_CONFIG = 7;
    // The blanks around the server are removed on saving, but its backslashes are stored as typed;
    // they are converted only on loading.
    nova->SERVIDOR_ARQUIVO = " \\\\SRV\\GED ";
    nova->CAMINHO_PADRAO = "DOCUMENTOS";
    ASSERT_TRUE(TModel::InsertDireto(*nova, true, true));
    EXPECT_EQ(Escalar("SELECT IDGED_CONFIG FROM GED_CONFIGURACAO").toInt(), 1);
    EXPECT_EQ(Escalar("SELECT SERVIDOR_ARQUIVO FROM GED_CONFIGURACAO").toString(), "\\\\SRV\\GED");
    // Host and port were never filled in and are stored as NULL, not as an empty text or 0.
    EXPECT_TRUE(Escalar("SELECT SERVIDOR_GED FROM GED_CONFIGURACAO").isNull());
    EXPECT_TRUE(Escalar("SELECT PORTA_SOCKET FROM GED_CONFIGURACAO").isNull());
}

TEST_F(ConfiguracaoGED, RequiredColumnsAreNamedBeforeAnythingIsWritten)
{
    auto nova = TGED_ConfiguracaoCTR::NovoRegistro();
    // Three columns are missing in three ways: the server holds only blanks, the folder was never
    // set, and a DPI of 0 counts as empty. The interface flag and the colour have defaults and so
    // are not named.
    nova->SERVIDOR_ARQUIVO = "  ";
    nova->DPI = 0;
    EXPECT_FALSE(TModel::InsertDireto(*nova, true, false));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 16);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "Campo(s) de preenchimento obrigatório: (GED_CONFIGURACAO)\r\n"
              "Servidor de Arquivos, Pasta de Arquivos, DPI");
    // The refusal comes before any SQL is built, so no statement is left waiting to be run.
    EXPECT_EQ(TModel::RetornaScript(), "");
}

}  // namespace
