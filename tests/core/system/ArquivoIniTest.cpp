/*
 * Checks how TArquivoIni reads and rewrites configuration files, mostly by comparing the exact
 * bytes on disk before and after a call. The tests lay down raw bytes with GravaIni, work through
 * a TArquivoIni on the same path, and look at the result with LeIni or with a second object that
 * has to read the file anew. Together they fix what a write may touch: one line or section
 * changes, while the other lines, the line ends and the encoding stay.
 */
#include "core/system/ArquivoIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opened without the Text flag so that CR LF is seen as stored. If the file is missing the open
// fails and the result is empty.
QByteArray LeIni(const QString& p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Replaces the whole content. The file is flushed and closed when f goes out of scope, so a
// TArquivoIni made afterwards sees all the bytes.
void GravaIni(const QString& p, const QByteArray& b)
{
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
}

class ArquivoIni : public ::testing::Test {
protected:
    // Must be declared before caminho, which is built from its path. The folder is new for each
    // test and removed with the fixture.
    QTemporaryDir dir;
    QString caminho = dir.path() + "/DUXOR_CLIENTE.INI";
};

TEST_F(ArquivoIni, ReadsNamesWithoutCaseAndLatin1Values)
{
    // The bytes \xC2 and \xE9 are "Â" and "é" in Latin-1. Neither starts a valid UTF-8 sequence
    // here, so the file can only be read as Latin-1.
    GravaIni(caminho, "; estacao\r\n[Cliente]\r\nServidor = 192.168.0.10\r\nBANCO=C:\\DADOS\\BASE.FDB\r\n"
                   "[PAR\xC2METROS]\r\nAJUDA=http://ajuda/\r\n[GERAL]\r\nLADO PAINEL=DIREITO\r\nNOME=Jos\xE9\r\n");
    TArquivoIni ini(caminho);
    EXPECT_EQ(ini.LeTexto("CLIENTE", "SERVIDOR"), "192.168.0.10");
    EXPECT_EQ(ini.LeTexto("cliente", "banco"), "C:\\DADOS\\BASE.FDB");
    EXPECT_EQ(ini.LeTexto(QString::fromUtf8("parâmetros"), "ajuda"), "http://ajuda/");
    EXPECT_EQ(ini.LeTexto("GERAL", "LADO PAINEL"), "DIREITO");
    EXPECT_EQ(ini.LeTexto("GERAL", "NOME"), QString::fromUtf8("José"));
    EXPECT_EQ(ini.LeTexto("GERAL", "FALTA", "padrão"), "padrão");
    EXPECT_EQ(ini.LeInteiro("CLIENTE", "PORTA_SOCKET", 588), 588);
    // Section names come back in file order and spelled as in the file, although lookups ignore
    // case.
    EXPECT_EQ(ini.Secoes(), QStringList({"Cliente", QString::fromUtf8("PARÂMETROS"), "GERAL"}));
}

TEST_F(ArquivoIni, WritingKeepsOtherLinesAndWritesLatin1WithCrLf)
{
    GravaIni(caminho, "; comentario\r\n[CLIENTE]\r\nSERVIDOR=A\r\nOUTRA=x\r\n\r\n[GERAL]\r\nLOG_ATIVO=N\r\n");
    TArquivoIni ini(caminho);
    ASSERT_TRUE(ini.GravaTexto("cliente", "servidor", "B"));
    ASSERT_TRUE(ini.GravaTexto("CLIENTE", "BANCO", QString::fromUtf8("/dados/SÃO.FDB")));
    ASSERT_TRUE(ini.GravaTexto("CLIENTE5", "APELIDO", "Filial"));
    // The changed key keeps its place and its stored spelling. The new key goes after the last key
    // of its section, before the blank line, and the new section is added at the end after a blank
    // line.
    EXPECT_EQ(LeIni(caminho), QByteArray("; comentario\r\n[CLIENTE]\r\nSERVIDOR=B\r\nOUTRA=x\r\nBANCO=/dados/S\xC3O.FDB\r\n"
                                      "\r\n[GERAL]\r\nLOG_ATIVO=N\r\n\r\n[CLIENTE5]\r\nAPELIDO=Filial\r\n"));
    // A fresh object proves that the value came from the disk and not from what the first one held
    // in memory.
    TArquivoIni relido(caminho);
    EXPECT_EQ(relido.LeTexto("CLIENTE", "BANCO"), QString::fromUtf8("/dados/SÃO.FDB"));
}

TEST_F(ArquivoIni, ErasesSectionAndKey)
{
    GravaIni(caminho, "[CLIENTE0]\r\nAPELIDO=A\r\n[CLIENTE1]\r\nAPELIDO=B\r\nBANCO=b\r\n[GERAL]\r\nX=1\r\n");
    TArquivoIni ini(caminho);
    ASSERT_TRUE(ini.ApagaSecao("cliente1"));
    ASSERT_TRUE(ini.ApagaChave("GERAL", "X"));
    // Removing a section takes its header and keys; removing the last key of GERAL leaves the
    // header, so that section still exists.
    EXPECT_EQ(LeIni(caminho), QByteArray("[CLIENTE0]\r\nAPELIDO=A\r\n[GERAL]\r\n"));
    EXPECT_FALSE(ini.ExisteSecao("CLIENTE1"));
    EXPECT_TRUE(ini.ExisteSecao("GERAL"));
}

TEST_F(ArquivoIni, MissingFileReadsDefaultsAndIsCreatedOnWrite)
{
    TArquivoIni ini(caminho);
    EXPECT_FALSE(ini.Existe());
    EXPECT_EQ(ini.LeTexto("GERAL", "TIPO_LOGIN", "SENHA"), "SENHA");
    ASSERT_TRUE(ini.GravaTexto("GERAL", "TIPO_LOGIN", "BIOMETRIA"));
    EXPECT_EQ(LeIni(caminho), QByteArray("[GERAL]\r\nTIPO_LOGIN=BIOMETRIA\r\n"));
}

}  // namespace

namespace {

// What a write does to a file as the office keeps it: the bytes before, the
// write, and the bytes after (empty when the write is refused and nothing may
// change).
TEST_F(ArquivoIni, WritesKeepTheFileAsItIsAndRefuseLineBreaksInValues)
{
    // One row of the table. The names are UTF-8 and are decoded in the loop; an empty antes means
    // that no file exists before the write.
    struct Caso {
        const char* nome;
        QByteArray antes;
        const char* secao;
        const char* chave;
        QString valor;
        bool gravou;
        // Compared with the file in every row, so a refused write repeats the bytes of antes here.
        QByteArray depois;
    };
    // Only the line written is reformatted: "  B = velho" becomes "B=novo". A key added after an
    // unfinished last line gives that line an end and has none itself, so "A=1" becomes "A=1", CR
    // LF, "B=2". In a file with mixed ends, the changed line keeps its own.
    const Caso casos[] = {
        {"value with CR LF adding a section", "[SUPORTE]\r\nEMAIL=a@b\r\n", "GERAL", "AJUDA",
         "x\r\n[SUPORTE]\r\nEMAIL=invasor@fora", false, "[SUPORTE]\r\nEMAIL=a@b\r\n"},
        {"value with LF only", "[GERAL]\nA=1\n", "GERAL", "A", "1\nB=2", false, "[GERAL]\nA=1\n"},
        {"value with CR only", "[GERAL]\nA=1\n", "GERAL", "A", "1\rB=2", false, "[GERAL]\nA=1\n"},
        {"key with a line break", "[GERAL]\nA=1\n", "GERAL", "B\n[X]", "1", false, "[GERAL]\nA=1\n"},
        {"LF-only file, key changed", "; estação\n[GERAL]\nA=1\n  B = velho\n\n[OUTRA]\nC=3\n", "geral", "b", "novo",
         true, "; estação\n[GERAL]\nA=1\nB=novo\n\n[OUTRA]\nC=3\n"},
        {"LF-only file, key added", "[GERAL]\nA=1\n\n[OUTRA]\nC=3\n", "GERAL", "D", "4", true,
         "[GERAL]\nA=1\nD=4\n\n[OUTRA]\nC=3\n"},
        {"no final line end stays so", "[GERAL]\r\nA=1", "GERAL", "B", "2", true, "[GERAL]\r\nA=1\r\nB=2"},
        {"no final line end, key changed", "[GERAL]\nA=1", "GERAL", "A", "9", true, "[GERAL]\nA=9"},
        {"mixed ends kept line by line", "[GERAL]\r\nA=1\nB=2\r\n", "GERAL", "A", "0", true,
         "[GERAL]\r\nA=0\nB=2\r\n"},
        {"new file has CR LF", "", "GERAL", "A", "1", true, "[GERAL]\r\nA=1\r\n"},
        {"UTF-8 file stays UTF-8", "[PAR\xC3\x82METROS]\nAJUDA=x\n", "PAR\xC3\x82METROS",
         "AJUDA", QString::fromUtf8("São Paulo"), true, "[PAR\xC3\x82METROS]\nAJUDA=S\xC3\xA3o Paulo\n"},
        {"UTF-8 file with its mark", "\xEF\xBB\xBF[GERAL]\r\nA=1\r\n", "GERAL", "A", QString::fromUtf8("é"), true,
         "\xEF\xBB\xBF[GERAL]\r\nA=\xC3\xA9\r\n"},
        {"Latin-1 file stays Latin-1", "[PAR\xC2METROS]\r\nA=1\r\n", "PAR\xC3\x82METROS", "A", QString::fromUtf8("é"),
         true, "[PAR\xC2METROS]\r\nA=\xE9\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The path is shared by all rows, so the file of the previous row must go, or the new-file
        // case would start from old content.
        QFile::remove(caminho);
        if (!c.antes.isEmpty())
            GravaIni(caminho, c.antes);
        TArquivoIni ini(caminho);
        EXPECT_EQ(ini.GravaTexto(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave), c.valor), c.gravou);
        // The message must name the line break exactly when the write is refused, and must not do
        // so after a good write.
        EXPECT_EQ(ini.MensagemErro().contains("quebra de linha"), !c.gravou) << ini.MensagemErro().toStdString();
        EXPECT_EQ(LeIni(caminho), c.depois);
        // What was written reads back as written, and nothing else came in.
        TArquivoIni relido(caminho);
        if (c.gravou) {
            EXPECT_EQ(relido.LeTexto(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave)), c.valor);
        }
        EXPECT_FALSE(relido.LeTexto("SUPORTE", "EMAIL").contains("invasor"));
    }
}

TEST_F(ArquivoIni, ReadsAFileSavedAsUtf8)
{
    const QByteArray arquivos[] = {
        "[PAR\xC3\x82METROS]\r\nAJUDA=http://ajuda/\r\nNOME=Jos\xC3\xA9\r\n",
        "\xEF\xBB\xBF[PAR\xC3\x82METROS]\r\nAJUDA=http://ajuda/\r\nNOME=Jos\xC3\xA9\r\n",
    };
    for (const QByteArray& bytes : arquivos) {
        // Labels the two inputs by their first bytes: "5b5041" for the file without a mark and
        // "efbbbf" for the one with it.
        SCOPED_TRACE(bytes.left(3).toHex().toStdString());
        GravaIni(caminho, bytes);
        TArquivoIni ini(caminho);
        // The mark must not become part of the first section name, or this lookup by name would
        // fail for the second file.
        EXPECT_EQ(ini.Secoes(), QStringList({QString::fromUtf8("PARÂMETROS")}));
        EXPECT_EQ(ini.LeTexto(QString::fromUtf8("Parâmetros"), "AJUDA"), "http://ajuda/");
        EXPECT_EQ(ini.LeTexto(QString::fromUtf8("PARÂMETROS"), "NOME"), QString::fromUtf8("José"));
    }
}

}  // namespace

TEST_F(ArquivoIni, AValueOutsideLatin1IsRefusedNamingTheKeyAndTheFileStaysAsItWas)
{
    // Plain ASCII without a mark, which the writer treats as Latin-1; that is why the values below
    // cannot be stored.
    const QByteArray antes = "[BANCO]\r\nSENHA=antiga\r\n[GERAL]\r\nLOG_ATIVO=N\r\n";
    // The refused character is given as the message must quote it, with its code point. In the
    // second row "á" fits Latin-1, so the emoji is the one named, as the single code point U+1F600
    // and not as its two UTF-16 halves.
    struct Caso {
        const char* secao;
        const char* chave;
        const char* valor;  // UTF-8
        const char* caractere;
    } casos[] = {
        {"BANCO", "SENHA", "senha\xE2\x82\xAC" "1", "\"\xE2\x82\xAC\" (U+20AC)"},
        {"BANCO", "USUARIO", "usu\xC3\xA1rio \xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\" (U+1F600)"},
        {"NOVA", "CHAVE", "\xE2\x80\x94", "\"\xE2\x80\x94\" (U+2014)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // Laid down again for each row, because the good write at the end of the loop changes
        // LOG_ATIVO.
        GravaIni(caminho, antes);
        TArquivoIni ini(caminho);
        EXPECT_FALSE(ini.GravaTexto(c.secao, c.chave, QString::fromUtf8(c.valor)));
        const QString erro = ini.MensagemErro();
        EXPECT_TRUE(erro.contains(QStringLiteral("[%1] %2").arg(c.secao, c.chave))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.caractere))) << erro.toStdString();
        EXPECT_TRUE(erro.contains("Nada foi gravado.")) << erro.toStdString();
        EXPECT_EQ(LeIni(caminho), antes);
        // Nothing of it stays behind for the next write either.
        ASSERT_TRUE(ini.GravaTexto("GERAL", "LOG_ATIVO", "S"));
        // The same object writes again, so a refused value or the new section NOVA left in its
        // memory would reach the file here.
        EXPECT_EQ(LeIni(caminho), QByteArray("[BANCO]\r\nSENHA=antiga\r\n[GERAL]\r\nLOG_ATIVO=S\r\n"));
    }
    // A file kept as UTF-8 holds the same value as it is.
    GravaIni(caminho, "\xEF\xBB\xBF[BANCO]\r\nSENHA=antiga\r\n");
    TArquivoIni utf8(caminho);
    ASSERT_TRUE(utf8.GravaTexto("BANCO", "SENHA", QString::fromUtf8("senha\xE2\x82\xAC" "1")));
    EXPECT_EQ(TArquivoIni(caminho).LeTexto("BANCO", "SENHA"), QString::fromUtf8("senha\xE2\x82\xAC" "1"));
}
