/*
 * Runs the file and INI helpers against real files in a temporary folder that each test makes for
 * itself. A test writes its input with Escreve, calls the helper and reads the disk back with
 * LeOuAusente, so both the return value and the resulting files are checked. The program folder is
 * state shared by the whole process, so the test that changes it also puts it back.
 */
#include "core/system/Arquivos.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT returns from this helper alone: the failure is recorded, but the calling test
// runs on. The file is flushed and closed when f goes out of scope, so the next read sees the
// data.
void Escreve(const QString& p_Caminho, const QByteArray& p_Dados)
{
    QFile f(p_Caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(p_Dados);
}

// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray LeOuAusente(const QString& p_Caminho)
{
    QFile f(p_Caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(Arquivos, MovesWithoutOverwriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = dir.path() + "/";
    struct Caso {
        QStringList existentes;
        QString destino, esperado;
    };
    // The number goes before the last dot of the file name and rises until a name is free: with
    // nome.pdf and nome_1.pdf taken, the result is nome_2.pdf, and a.tar.gz becomes a.tar_1.gz.
    const Caso casos[] = {
        {{}, "nome.pdf", "nome.pdf"},
        {{"nome.pdf"}, "nome.pdf", "nome_1.pdf"},
        {{"nome.pdf", "nome_1.pdf"}, "nome.pdf", "nome_2.pdf"},
        {{"LEIAME"}, "LEIAME", "LEIAME_1"},
        {{"pasta.v2/arq"}, "pasta.v2/arq", "pasta.v2/arq_1"},  // a dot in the folder is no extension
        {{"a.tar.gz"}, "a.tar.gz", "a.tar_1.gz"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // A folder per case, so that names taken in one case do not change the numbering of the
        // next.
        const QString sub = p + QString::number(++n) + "/";
        // mkpath also creates sub itself, which Escreve needs because opening a file does not
        // create its folder.
        QDir().mkpath(sub + "pasta.v2");
        for (const QString& e : c.existentes)
            Escreve(sub + e, "antigo " + e.toUtf8());
        Escreve(sub + "origem.tmp", "novo");
        EXPECT_TRUE(MoveArquivoNomeUnico(sub + "origem.tmp", sub + c.destino)) << c.esperado.toStdString();
        EXPECT_EQ(LeOuAusente(sub + c.esperado), "novo") << c.esperado.toStdString();
        EXPECT_FALSE(QFile::exists(sub + "origem.tmp"));
        for (const QString& e : c.existentes)
            EXPECT_EQ(LeOuAusente(sub + e), "antigo " + e.toUtf8()) << e.toStdString();
    }
    // A failed move leaves the disk as it was: no destination appears, and below, a missing
    // destination folder leaves the source in place.
    EXPECT_FALSE(MoveArquivoNomeUnico(p + "nao_existe.pdf", p + "destino.pdf"));
    EXPECT_FALSE(QFile::exists(p + "destino.pdf"));
    Escreve(p + "x.txt", "x");
    EXPECT_FALSE(MoveArquivoNomeUnico(p + "x.txt", p + "sem_pasta/x.txt"));
    EXPECT_TRUE(QFile::exists(p + "x.txt"));
}

// The files an export left waiting go to the sibling PROCESSADO, numbered
// when a name is taken there; other files and folders stay.
TEST(Arquivos, EarlierFilesOfAFolderMoveToProcessadoWithoutOverwriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString t = dir.path() + "/CRC/A_TRANSMITIR/";
    const QString p = dir.path() + "/CRC/PROCESSADO/";
    // Nothing to move: no PROCESSADO is made.
    ASSERT_TRUE(QDir().mkpath(t + "sub.txt"));
    // An empty string means no error, also with nothing to move. The folder sub.txt fits the
    // suffix by name, so it shows that folders are passed over.
    EXPECT_EQ(MoveArquivosParaProcessado(t, ".txt"), QString());
    EXPECT_FALSE(QDir(p).exists());

    Escreve(t + "A.txt", "novo A");
    // The suffix is matched without regard to case, and the name keeps its own capitals after the
    // move.
    Escreve(t + "B.TXT", "novo B");
    Escreve(t + "C.xml", "fica");
    EXPECT_EQ(MoveArquivosParaProcessado(t, ".txt"), QString());
    EXPECT_EQ(LeOuAusente(p + "A.txt"), "novo A");
    EXPECT_EQ(LeOuAusente(p + "B.TXT"), "novo B");
    EXPECT_EQ(LeOuAusente(t + "C.xml"), "fica");
    EXPECT_TRUE(QDir(t + "sub.txt").exists());

    Escreve(t + "A.txt", "segundo A");
    EXPECT_EQ(MoveArquivosParaProcessado(t, ".txt"), QString());
    EXPECT_EQ(LeOuAusente(p + "A.txt"), "novo A");
    EXPECT_EQ(LeOuAusente(p + "A_1.txt"), "segundo A");
    EXPECT_EQ(QDir(t).entryList(QDir::Files), QStringList{"C.xml"});

    // A PROCESSADO that cannot be made is reported and the file stays.
    const QString t2 = dir.path() + "/OUTRO/A_TRANSMITIR/";
    ASSERT_TRUE(QDir().mkpath(t2));
    // A plain file holding the name makes the folder impossible to create, whatever rights the
    // test runs with.
    Escreve(dir.path() + "/OUTRO/PROCESSADO", "um arquivo no lugar da pasta");
    Escreve(t2 + "X.txt", "x");
    const QString erro = MoveArquivosParaProcessado(t2, ".txt");
    EXPECT_TRUE(erro.contains("PROCESSADO")) << erro.toStdString();
    EXPECT_EQ(LeOuAusente(t2 + "X.txt"), "x");
}

TEST(Arquivos, ProgramFolderAndIniValues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString anterior = PastaPrograma();
    DefinePastaPrograma(dir.path());
    EXPECT_EQ(PastaAplicacao(), dir.path() + "/");
    DefinePastaPrograma(anterior);

    const QString ini = dir.path() + "/DUXOR_CLIENTE.INI";
    // The byte E1 is Latin-1 and not valid UTF-8 here, so reading and rewriting the file as UTF-8
    // would damage the line. Sections and keys are then found whatever their case.
    Escreve(ini, "; coment\xE1rio\r\n[Conexao]\r\nServidor=srv01\r\n");
    EXPECT_EQ(LeIni(ini, "CONEXAO", "servidor", "x"), "srv01");
    EXPECT_EQ(LeIni(ini, "Conexao", "Banco", "padrão"), "padrão");
    EXPECT_EQ(LeIni(dir.path() + "/nao_existe.ini", "A", "B", "d"), "d");
    // The section does not exist yet, so it is added. Reading it back in lower case shows that
    // accented letters are also compared without regard to case.
    EXPECT_TRUE(GravaIni(ini, "PARÂMETROS", "AJUDA", "http://ajuda/ção"));
    EXPECT_EQ(LeIni(ini, "parâmetros", "ajuda", ""), "http://ajuda/ção");
    const QByteArray bytes = LeOuAusente(ini);
    EXPECT_TRUE(bytes.contains("; coment\xE1rio"));       // Latin-1 on disk, other lines kept
    EXPECT_TRUE(bytes.contains("[PAR\xC2METROS]"));
}

}  // namespace
