/*
 * Checks how a stored Windows or Linux path becomes a folder of this workstation. The first two
 * tests hand the mapping list to MapeiaCaminhoLocal directly; the last one takes the list from the
 * ini file and follows it through the system folder and the document server folder. A path without
 * a usable mapping must end in ECaminhoLocal, not in a guessed folder. The last test writes static
 * fields, which outlive it, so it clears them at its end.
 */
#include "core/system/ArquivoIni.h"
#include "core/state/CaminhoLocal.h"
#include "core/state/InfoConexao.h"
#include "core/state/PastaSistema.h"
#include "core/state/ServidorGED.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

// The DUXOR share stands before its MODELOS subfolder, so taking the first match would give
// /mnt/duxor/MODELOS/A.DOCX where the table expects /mnt/modelos/A.DOCX. That folder ends in a
// slash and the others do not; both forms must join with a single slash.
const QList<TMapeamentoPasta> MAPEAMENTOS = {
    {"\\\\192.168.0.5\\DUXOR", "/mnt/duxor"},
    {"\\\\192.168.0.5\\DUXOR\\MODELOS", "/mnt/modelos/"},  // a longer prefix wins
    {"S:", "/mnt/s"},
    {"\\\\SRV\\GED", "/srv/ged"},
};

TEST(CaminhoLocal, StoredWindowsPathsMapToTheWorkstationsFolders)
{
    struct Caso {
        const char* nome;
        const char* caminho;
        const char* local;  // nullptr: refused
        // Piece of text the exception must contain. Rows that map leave it empty, and it is not
        // read for them.
        const char* mensagem;
    };
    const Caso casos[] = {
        {"share with mapping", "\\\\192.168.0.5\\DUXOR\\ZUZADADI\\NASC.DOCX", "/mnt/duxor/ZUZADADI/NASC.DOCX", ""},
        {"share, other case", "\\\\192.168.0.5\\duxor\\Zuzadadi\\", "/mnt/duxor/Zuzadadi/", ""},
        {"share itself", "\\\\192.168.0.5\\DUXOR", "/mnt/duxor", ""},
        {"longest prefix", "\\\\192.168.0.5\\DUXOR\\MODELOS\\A.DOCX", "/mnt/modelos/A.DOCX", ""},
        {"drive letter with mapping", "S:\\MODELOS\\CERTIDAO.DOCX", "/mnt/s/MODELOS/CERTIDAO.DOCX", ""},
        {"drive letter in lower case", "s:\\modelos\\", "/mnt/s/modelos/", ""},
        {"mixed separators", "\\\\192.168.0.5/DUXOR/ZUZADADI\\FOTOS/1.JPG", "/mnt/duxor/ZUZADADI/FOTOS/1.JPG", ""},
        {"mixed separators after the share rule", "\\\\SRV/GED/NASC/", "/srv/ged/NASC/", ""},
        {"Linux path", "/srv/ged/NASC/1.pdf", "/srv/ged/NASC/1.pdf", ""},
        {"no mapping for the share", "\\\\10.0.0.9\\DADOS\\X.DOCX", nullptr, "\\\\10.0.0.9\\DADOS"},
        {"no mapping for the drive", "T:\\LISTAS\\A.TXT", nullptr, "T:"},
        {"same server, other share", "\\\\192.168.0.5\\OUTRA\\A", nullptr, "\\\\192.168.0.5\\OUTRA"},
        {"a \"..\" part", "\\\\192.168.0.5\\DUXOR\\..\\..\\etc\\passwd", nullptr, ".."},
        {"a \"..\" part in a Linux path", "/srv/ged/../../etc/passwd", nullptr, ".."},
        {"relative path", "MODELOS\\A.DOCX", nullptr, "MODELOS\\A.DOCX"},
        {"drive-relative path", "S:MODELOS", nullptr, "S:MODELOS"},
        {"share without its name", "\\\\192.168.0.5", nullptr, "incompleta"},
        {"empty", "  ", nullptr, "não informado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.local) {
            // Outside the try block, so an unexpected refusal here ends the test and the remaining
            // rows do not run.
            EXPECT_EQ(MapeiaCaminhoLocal(QString::fromUtf8(c.caminho), MAPEAMENTOS), QString::fromUtf8(c.local));
            continue;
        }
        // Caught by hand instead of with EXPECT_THROW, because the text of the refusal is checked
        // too.
        try {
            const QString local = MapeiaCaminhoLocal(QString::fromUtf8(c.caminho), MAPEAMENTOS);
            ADD_FAILURE() << "mapped to " << local.toStdString();
        } catch (const ECaminhoLocal& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.mensagem))) << e.what();
        }
    }
}

TEST(CaminhoLocal, AMappingToARelativeFolderIsRefused)
{
    // The first target folder is not absolute; the second is, but has a ".." part. The mapping's
    // folder is thus held to the same rule as the stored path.
    EXPECT_THROW(MapeiaCaminhoLocal("S:\\A", {{"S:", "mnt/s"}}), ECaminhoLocal);
    EXPECT_THROW(MapeiaCaminhoLocal("S:\\A", {{"S:", "/mnt/../etc"}}), ECaminhoLocal);
}

// The installation's list, and the two stored folders that files are opened
// from, through it.
TEST(CaminhoLocal, SystemAndDocumentFoldersOpenThroughTheInstallationsMappings)
{
    TPastaProgramaTeste pasta;
    TArquivoIni ini(pasta.Pasta() + "DUXOR_BANCO.INI");
    ASSERT_TRUE(ini.GravaTexto(SECAO_PASTAS_REDE, "\\\\192.168.0.5\\DUXOR", "/mnt/duxor"));
    ASSERT_TRUE(ini.GravaTexto(SECAO_PASTAS_REDE, "S:", "/mnt/s"));
    const QList<TMapeamentoPasta> lista = MapeamentosPastas();
    // Stops here on a wrong count, since the next lines index the list.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].prefixo, "\\\\192.168.0.5\\DUXOR");
    EXPECT_EQ(lista[0].pasta, "/mnt/duxor");

    // The stored folder keeps the form the other workstations read.
    TEntradaPastaSistema e{"192.168.0.2", "C:\\DUXOR\\ZUZADADI\\", "IP", "", "192.168.0.5", "", "C:"};
    // The drive C: of the entry gives way to the host 192.168.0.5. The two leading backslashes
    // stay and the other separators become forward slashes, which the mapping, written with
    // backslashes, must still match.
    TInfoConexao::PastaSistema = CalculaPastaSistema(e);
    EXPECT_EQ(TInfoConexao::PastaSistema, "\\\\192.168.0.5/DUXOR/ZUZADADI/");
    EXPECT_EQ(TInfoConexao::PastaSistemaLocal(), "/mnt/duxor/ZUZADADI/");
    TInfoConexao::PastaSistema = "\\\\192.168.0.9/DUXOR/";
    EXPECT_THROW(TInfoConexao::PastaSistemaLocal(), ECaminhoLocal);

    // A document server on this machine's own folder is no share.
    TServidorGED::ServidorArquivoGED = TServidorGED::NormalizaServidorArquivo("/srv/ged");
    EXPECT_EQ(TServidorGED::ServidorArquivoGED, "/srv/ged/");
    EXPECT_EQ(TServidorGED::ServidorArquivoLocal(), "/srv/ged/");
    // Normalising turns S:\GED into S:/GED/, and the mapping then replaces S: with /mnt/s.
    TServidorGED::ServidorArquivoGED = TServidorGED::NormalizaServidorArquivo("S:\\GED");
    EXPECT_EQ(TServidorGED::ServidorArquivoGED, "S:/GED/");
    EXPECT_EQ(TServidorGED::ServidorArquivoLocal(), "/mnt/s/GED/");
    TInfoConexao::Reinicia();
    TServidorGED::ServidorArquivoGED.clear();
}

}  // namespace
