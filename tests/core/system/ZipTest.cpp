/*
 * Checks packing and unpacking of ZIP files in temporary folders. Archives come either from
 * CompactaArquivos, for round trips, or from the libzip helpers below, which can store names and
 * Unix modes the program itself does not write. ExtraiArquivosZip is tested in both of its modes.
 * The default one puts files flat into the folder, skips what it may not write and counts the
 * rest; Substituindo keeps the archive's folders, replaces files and refuses the whole archive for
 * one bad entry. Results are judged by comparing folder listings and bytes afterwards.
 */
#include "core/system/Zip.h"
#include "core/system/ArquivosPastas.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

namespace {

void GravaBytes(const QString& p, const QByteArray& b)
{
    QFile f(p);
    // A failed ASSERT leaves only this helper and the calling test goes on, so the path is printed
    // to explain the failures that follow.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    f.write(b);
}

QByteArray LeBytes(const QString& p)
{
    QFile f(p);
    // A file that cannot be opened reads as empty bytes, so callers expecting an empty file need
    // another check that it exists.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray Aleatorio(int p_Tamanho)
{
    QByteArray b(p_Tamanho, '\0');
    // The size is the seed: each run gives the same bytes for a given size, and a failure can be
    // repeated.
    QRandomGenerator gerador(p_Tamanho);
    for (char& c : b)
        c = char(gerador.bounded(256));
    return b;
}

// An archive with the entries given by hand, for names our own routine never writes.
void ZipComEntradas(const QString& p_Arquivo, const QList<QPair<QString, QByteArray>>& p_Entradas)
{
    int erro = 0;
    // Truncating starts from an empty archive even if a file of that name is already there.
    zip_t* z = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    QList<QByteArray> dados;  // kept alive until the archive is closed
    for (const auto& e : p_Entradas) {
        dados << e.second;
        // The last argument 0 leaves the buffer with us, and libzip reads it only in zip_close.
        // The list may grow in the meantime, since moving a QByteArray does not move the bytes it
        // points to.
        zip_source_t* s = zip_source_buffer(z, dados.last().constData(), dados.last().size(), 0);
        ASSERT_GE(zip_file_add(z, e.first.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8), 0) << e.first.toStdString();
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST(Zip, CompressesAndExtractsBackByteForByte)
{
    QTemporaryDir dir;
    const QString origem = dir.path() + "/origem/";
    const QString destino = dir.path() + "/destino/";
    QDir().mkpath(origem + "subpasta");
    QDir().mkpath(destino);
    // Covers a large binary, a name with accents, an empty file, a hidden one and one without an
    // extension, each of which has to come through unchanged.
    const QMap<QString, QByteArray> arquivos = {
        {"tela.jpg", Aleatorio(300000)},
        {QString::fromUtf8("relatório ção.txt"), "linha 1\r\nlinha 2\r\n"},
        {"vazio.dat", QByteArray()},
        {".oculto", "segredo"},
        {"semextensao", Aleatorio(1000)},
    };
    for (auto i = arquivos.begin(); i != arquivos.end(); ++i)
        GravaBytes(origem + i.key(), i.value());
    GravaBytes(origem + "subpasta/fora.txt", "nao entra");

    // Blanks around folder and mask are dropped, and the archive is made inside that same folder,
    // where the mask would match it too.
    ASSERT_TRUE(CompactaArquivos("  " + dir.path() + "/origem  ", " *.* ", "PACOTE.ZIP"));
    ASSERT_TRUE(QFileInfo::exists(origem + "PACOTE.ZIP"));

    QStringList recusados;
    EXPECT_EQ(ExtraiArquivosZip(origem + "PACOTE.ZIP", destino, &recusados), arquivos.size());
    EXPECT_TRUE(recusados.isEmpty());
    // Without QDir::Hidden the listing would leave out ".oculto" and look one file short.
    QStringList extraidos = QDir(destino).entryList(QDir::Files | QDir::Hidden);
    QStringList esperados = arquivos.keys();
    // The folder listing and the map sort their names by different rules, so both lists are
    // brought into one order first.
    extraidos.sort();
    esperados.sort();
    EXPECT_EQ(extraidos, esperados);  // no subfolder file, not the archive itself
    for (auto i = arquivos.begin(); i != arquivos.end(); ++i)
        EXPECT_EQ(LeBytes(destino + i.key()), i.value()) << i.key().toStdString();
}

TEST(Zip, MaskChoosesTheFilesAndReplacesAnOldArchive)
{
    QTemporaryDir dir;
    const QString p = dir.path() + "/";
    GravaBytes(p + "a.xml", "<a/>");
    // The mask "*.xml" has to take this one too, as it ignores case.
    GravaBytes(p + "B.XML", "<b/>");
    GravaBytes(p + "c.txt", "c");
    // Not a valid archive, so the packing works only if the old file is replaced instead of opened
    // for adding.
    GravaBytes(p + "LOTE.ZIP", "lixo antigo, nao e um zip");
    ASSERT_TRUE(CompactaArquivos(p, "*.xml", "LOTE.ZIP"));

    QTemporaryDir saida;
    EXPECT_EQ(ExtraiArquivosZip(p + "LOTE.ZIP", saida.path()), 2);
    // QDir lists by name without regard to case, which puts "a.xml" before "B.XML".
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files), QStringList({"a.xml", "B.XML"}));
}

TEST(Zip, NamedFilesGoInTheOrderGivenAndAMissingOneLeavesNoArchive)
{
    QTemporaryDir dir;
    const QString p = dir.path() + "/";
    GravaBytes(p + "Z.TXT", "z");
    GravaBytes(p + "A.TXT", "a");
    GravaBytes(p + "VAZIO.SIS", "");
    GravaBytes(p + "FORA.TXT", "fora");
    GravaBytes(p + "PACOTE.ZIP", "lixo antigo, nao e um zip");
    // The order given is not alphabetical, so a routine that sorted the names or read them from
    // the folder would be noticed. FORA.TXT lies in the folder but is not named and has to stay
    // out.
    ASSERT_TRUE(CompactaArquivos(p, QStringList{"Z.TXT", "VAZIO.SIS", "A.TXT"}, "PACOTE.ZIP"));
    // An independent reader lists the entries in the archive's own order.
    QProcess unzip;
    // The option -Z1 makes unzip print the bare entry names, one per line.
    unzip.start("unzip", {"-Z1", p + "PACOTE.ZIP"});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"Z.TXT", "VAZIO.SIS", "A.TXT"}));
    QTemporaryDir saida;
    EXPECT_EQ(ExtraiArquivosZip(p + "PACOTE.ZIP", saida.path()), 3);
    EXPECT_EQ(LeBytes(saida.path() + "/Z.TXT"), "z");

    // Removed first, so that an archive found below could only come from one of the calls that
    // should fail.
    QFile::remove(p + "PACOTE.ZIP");
    // Three lists begin with the good A.TXT and go on with a missing file, a name leading out of
    // the folder or an empty name; the fourth names nothing. None may leave an archive behind, not
    // even one with A.TXT alone.
    for (const QStringList& nomes : {QStringList{"A.TXT", "FALTA.TXT"}, QStringList{"A.TXT", "../FORA.TXT"},
                                     QStringList{"A.TXT", ""}, QStringList{}}) {
        EXPECT_FALSE(CompactaArquivos(p, nomes, "PACOTE.ZIP")) << nomes.join(",").toStdString();
        EXPECT_FALSE(QFileInfo::exists(p + "PACOTE.ZIP"));
    }
}

TEST(Zip, CompressFailsWithNothingToAdd)
{
    QTemporaryDir dir;
    // A folder that does not exist fails in the same way as one where the mask finds nothing.
    EXPECT_FALSE(CompactaArquivos(dir.path() + "/falta", "*.*", "X.ZIP"));
    GravaBytes(dir.path() + "/a.txt", "a");
    EXPECT_FALSE(CompactaArquivos(dir.path(), "*.jpg", "X.ZIP"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/X.ZIP"));
}

TEST(Zip, CompressFailsForAFileThatCannotBeRead)
{
    QTemporaryDir dir;
    GravaBytes(dir.path() + "/a.txt", "a");
    // The link matches the mask but cannot be read. The whole packing has to fail, as an archive
    // silently short of one file would pass for complete.
    ASSERT_TRUE(QFile::link(dir.path() + "/sumiu.txt", dir.path() + "/b.txt"));  // points nowhere
    EXPECT_FALSE(CompactaArquivos(dir.path(), "*.txt", "X.ZIP"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/X.ZIP"));
}

TEST(Zip, EntriesThatWouldLandOutsideAreRefused)
{
    QTemporaryDir dir;
    const QString zip = dir.path() + "/malicioso.zip";
    ZipComEntradas(zip, {
                            {"../fora.txt", "fora"},
                            {"sub/../../fora2.txt", "fora"},
                            {"/tmp/absoluto.txt", "fora"},
                            {"..\\janelas.txt", "fora"},
                            {"C:\\Windows\\win.ini", "fora"},
                            {"ok.txt", "dentro"},
                            {"lib/modulo.so", "modulo"},
                            {"lib/", ""},
                        });
    // Two levels deep, so that "../" and "sub/../../" would both land in "a", still inside the
    // temporary folder, where the listing further down would show them.
    const QString destino = dir.path() + "/a/b/";
    QDir().mkpath(destino);
    QStringList recusados;
    // Only ok.txt and lib/modulo.so count. The folder entry "lib/" is neither counted nor refused,
    // and the refused names come in the order of the archive.
    EXPECT_EQ(ExtraiArquivosZip(zip, destino, &recusados), 2);
    EXPECT_EQ(recusados, QStringList({"../fora.txt", "sub/../../fora2.txt", "/tmp/absoluto.txt", "..\\janelas.txt",
                                      "C:\\Windows\\win.ini"}));
    // modulo.so lies directly in the folder: this mode drops the path of the entry.
    EXPECT_EQ(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"modulo.so", "ok.txt"}));
    EXPECT_EQ(LeBytes(destino + "ok.txt"), "dentro");
    EXPECT_EQ(QDir(dir.path() + "/a").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"b"}));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/fora.txt"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/absoluto.txt"));
}

TEST(Zip, ExtractionNeverOverwritesNorFollowsALink)
{
    QTemporaryDir dir;
    const QString zip = dir.path() + "/p.zip";
    ZipComEntradas(zip, {{"existe.txt", "novo"}, {"link.txt", "novo"}, {"novo.txt", "novo"}});
    const QString destino = dir.path() + "/d/";
    QDir().mkpath(destino);
    GravaBytes(destino + "existe.txt", "antigo");
    GravaBytes(dir.path() + "/alvo.txt", "alvo");
    // Writing "link.txt" through this link would change alvo.txt, which lies outside the target
    // folder.
    ASSERT_TRUE(QFile::link(dir.path() + "/alvo.txt", destino + "link.txt"));

    // Only novo.txt is written: a name already taken is skipped, be it by a file or by a link.
    EXPECT_EQ(ExtraiArquivosZip(zip, destino), 1);
    EXPECT_EQ(LeBytes(destino + "existe.txt"), "antigo");
    EXPECT_EQ(LeBytes(dir.path() + "/alvo.txt"), "alvo");
    EXPECT_EQ(LeBytes(destino + "novo.txt"), "novo");
    // An archive that cannot be opened gives -1, which differs from 0 for one with nothing to
    // write.
    EXPECT_EQ(ExtraiArquivosZip(dir.path() + "/falta.zip", destino), -1);
}

TEST(Zip, ResourceArchiveIsWrittenExtractedAndDeleted)
{
    QTemporaryDir dir;
    // The archive, compiled into a resource file under the prefix /ZIP.
    const QString fonte = dir.path() + "/fonte/";
    QDir().mkpath(fonte);
    GravaBytes(fonte + "libxml2.so", Aleatorio(5000));
    GravaBytes(fonte + "leia.txt", "do pacote");
    ASSERT_TRUE(CompactaArquivos(fonte, "*.*", "pacote.zip"));
    // The path of the file is relative to the .qrc, and the alias is the name by which the
    // resource is asked for later.
    GravaBytes(dir.path() + "/recurso.qrc",
          "<RCC><qresource prefix=\"/ZIP\"><file alias=\"ARQ_ZIP_TESTE\">fonte/pacote.zip</file></qresource></RCC>");
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QProcess processo;
    processo.setWorkingDirectory(dir.path());
    // With -binary, rcc writes a file that can be registered while the program runs, so nothing
    // has to be compiled into the test.
    processo.start(rcc, {"-binary", "recurso.qrc", "-o", "recurso.rcc"});
    ASSERT_TRUE(processo.waitForFinished(30000)) << rcc.toStdString();
    ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    ASSERT_TRUE(QResource::registerResource(dir.path() + "/recurso.rcc"));

    TPastaProgramaTeste pasta;
    // Already there before the extraction, so it has to keep its own text and not take the one
    // from the archive.
    GravaBytes(pasta.Pasta() + "leia.txt", "ja estava");
    // The archive goes into the program folder under the second name, is unpacked there and then
    // deleted, so only its contents are left.
    ExtraiRecursoZip("ARQ_ZIP_TESTE", "LIBXML.ZIP");
    EXPECT_EQ(LeBytes(pasta.Pasta() + "libxml2.so"), LeBytes(fonte + "libxml2.so"));
    EXPECT_EQ(LeBytes(pasta.Pasta() + "leia.txt"), "ja estava");
    EXPECT_FALSE(QFileInfo::exists(pasta.Pasta() + "LIBXML.ZIP"));

    // A resource that is not there writes and extracts nothing.
    const QStringList antes = QDir(pasta.Pasta()).entryList(QDir::Files);
    ExtraiRecursoZip("NAO_EXISTE", "OUTRO.ZIP");
    // The listing taken before has to come back the same: no OUTRO.ZIP, not even an empty one.
    EXPECT_EQ(QDir(pasta.Pasta()).entryList(QDir::Files), antes);
    QResource::unregisterResource(dir.path() + "/recurso.rcc");
}

}  // namespace

namespace {

// An entry with the Unix mode an archiver on Linux would store.
struct TEntradaModo {
    QString nome;
    QByteArray dados;
    unsigned modo;  // file type and permission bits
};

void ZipComModos(const QString& p_Arquivo, const QList<TEntradaModo>& p_Entradas)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    QList<QByteArray> dados;
    for (const auto& e : p_Entradas) {
        dados << e.dados;
        zip_source_t* s = zip_source_buffer(z, dados.last().constData(), dados.last().size(), 0);
        const zip_int64_t i = zip_file_add(z, e.nome.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0) << e.nome.toStdString();
        // For entries marked as Unix, the mode sits in the upper 16 bits of the attributes:
        // S_IFREG | 0644 is 0x81A4 and is stored as 0x81A40000. This is how an entry can say that
        // it is a link or a program.
        ASSERT_EQ(zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(e.modo) << 16), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Every entry under the folder, with its bytes, "->" and its target for a link.
QStringList ConteudoPasta(const QString& p_Pasta)
{
    QStringList linhas;
    // The iterator lists links but does not walk into them, and QDir::System brings in those whose
    // target is gone.
    QDirIterator it(p_Pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = QDir(p_Pasta).relativeFilePath(info.filePath());
        // Links are asked for first, as isFile follows a link and would report its target as a
        // plain file.
        if (info.isSymLink())
            linhas << rel + " -> " + info.symLinkTarget();
        else if (info.isFile())
            linhas << rel + "=" + QString::fromLatin1(LeBytes(info.filePath()));
        else
            linhas << rel + "/";
    }
    // The iterator promises no order, and sorted lists can be compared directly.
    linhas.sort();
    return linhas;
}

}  // namespace

TEST(ZipSubstituindo, WritesTheArchiveFoldersAndReplacesFilesWhole)
{
    QTemporaryDir dir;
    const QString zip = dir.path() + "/modulo.zip";
    // The archive has an entry for "bin/" but none for "dados/" or "dados/tabelas/", so these two
    // have to be made from the path of the file.
    ZipComModos(zip, {{"LEIA.TXT", "novo", S_IFREG | 0644},
                      {"bin/", "", S_IFDIR | 0755},
                      {"bin/programa", "#!/bin/sh\necho novo\n", S_IFREG | 0755},
                      {"dados/tabelas/a.txt", "tabela", S_IFREG | 0600}});
    const QString destino = dir.path() + "/programa/";
    QDir().mkpath(destino + "bin");
    GravaBytes(destino + "LEIA.TXT", "antigo");
    GravaBytes(destino + "bin/programa", "programa antigo");
    GravaBytes(destino + "fica.txt", "fica");
    // A running program keeps reading its old file to the end.
    QFile emUso(destino + "bin/programa");
    ASSERT_TRUE(emUso.open(QIODevice::ReadOnly));

    QStringList recusados;
    // Three files; the entry for the folder "bin/" is not counted.
    EXPECT_EQ(ExtraiArquivosZip(zip, destino, &recusados, TModoExtracao::Substituindo), 3);
    EXPECT_TRUE(recusados.isEmpty());
    EXPECT_EQ(ConteudoPasta(destino), QStringList({"LEIA.TXT=novo", "bin/", "bin/programa=#!/bin/sh\necho novo\n",
                                              "dados/", "dados/tabelas/", "dados/tabelas/a.txt=tabela",
                                              "fica.txt=fica"}));
    EXPECT_EQ(emUso.readAll(), "programa antigo");
    // The permission bits of the archive are applied: 0755 makes the program executable, 0600
    // leaves the table without that right.
    EXPECT_TRUE(QFileInfo(destino + "bin/programa").isExecutable());
    EXPECT_FALSE(QFileInfo(destino + "dados/tabelas/a.txt").isExecutable());

    // Once more over its own files: the same result, nothing left beside them.
    EXPECT_EQ(ExtraiArquivosZip(zip, destino, nullptr, TModoExtracao::Substituindo), 3);
    // The same 7 entries as listed above, four files and three folders; a temporary file left
    // behind would make an eighth.
    EXPECT_EQ(ConteudoPasta(destino).size(), 7);
}

TEST(ZipSubstituindo, AnArchiveWithAnUnsafeEntryIsRefusedWholeBeforeAnythingIsWritten)
{
    // Four entries have names that lead out of the folder. The last two have harmless names but
    // are links by their mode, and the data of such an entry is the link's target.
    const struct {
        const char* caso;
        TEntradaModo perigosa;
    } casos[] = {
        {"climbs out", {"../x", "fora", S_IFREG | 0644}},
        {"climbs out from a folder", {"sub/../../x", "fora", S_IFREG | 0644}},
        {"absolute", {"/tmp/absoluto_zip_teste", "fora", S_IFREG | 0644}},
        {"drive letter", {"C:\\x", "fora", S_IFREG | 0644}},
        {"link", {"atalho", "/etc/passwd", S_IFLNK | 0777}},
        {"link in a folder", {"bin/atalho", "../../fora", S_IFLNK | 0777}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir;
        const QString zip = dir.path() + "/perigoso.zip";
        // The safe entries come first: none of them may be written either.
        ZipComModos(zip, {{"primeiro.txt", "novo", S_IFREG | 0644},
                          {"bin/programa", "novo", S_IFREG | 0755},
                          c.perigosa});
        const QString destino = dir.path() + "/d/";
        QDir().mkpath(destino);
        GravaBytes(destino + "primeiro.txt", "antigo");
        // Taken over the whole temporary folder and not just the target, so that "../x", which
        // would land beside "d", would show up too.
        const QStringList antes = ConteudoPasta(dir.path());
        QStringList recusados;
        // The default mode would skip the bad entry and count the others. Here the answer is -1,
        // the good entries that come first are not written, and "primeiro.txt" keeps its old text.
        EXPECT_EQ(ExtraiArquivosZip(zip, destino, &recusados, TModoExtracao::Substituindo), -1);
        // Only the entry that caused the refusal is named, not the good ones held back with it.
        EXPECT_EQ(recusados, QStringList{c.perigosa.nome});
        EXPECT_EQ(ConteudoPasta(dir.path()), antes);
        EXPECT_FALSE(QFileInfo::exists("/tmp/absoluto_zip_teste"));
    }
}

TEST(ZipSubstituindo, APlantedLinkToAFolderOutsideIsNotWrittenThrough)
{
    QTemporaryDir dir;
    const QString fora = dir.path() + "/fora/";
    QDir().mkpath(fora);
    const QString destino = dir.path() + "/d/";
    QDir().mkpath(destino);
    // The name "bin/programa" is fine in itself; it is the folder on disk that leads elsewhere, so
    // checking the names in the archive is not enough to notice it.
    ASSERT_TRUE(QFile::link(fora, destino + "bin"));
    const QString zip = dir.path() + "/m.zip";
    ZipComModos(zip, {{"bin/programa", "novo", S_IFREG | 0755}});
    EXPECT_EQ(ExtraiArquivosZip(zip, destino, nullptr, TModoExtracao::Substituindo), -1);
    // Nothing may have reached the folder behind the link, not even a temporary file.
    EXPECT_TRUE(QDir(fora).isEmpty());
}
