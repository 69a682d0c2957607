/*
 * Follows a record's documents from import to store and back, against a test database and a store
 * folder on disk. The storing tests import small files into a list, save the list for record 345
 * of group 1 and compare rows, store files and messages. A dataset loaded from the database then
 * drives the fetching, which copies the selected rows' files into a working folder under their
 * titles. Opened files and messages are recorded instead of shown, so the tests read m_Abertos and
 * Gravador(). Further tests cover duplicate names, the forms' parameters and an unusual key.
 */
#include "documents/ged/DigitalizacaoGED.h"
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/ged/GED_DocumentoCTR.h"

#include "core/data/DataSetMemoria.h"
#include "tests/documents/ged/ComBancoGED.h"

#include <QDirIterator>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

class DocumentosRegistro : public TTesteComGED {
protected:
    void SetUp() override
    {
        TTesteComGED::SetUp();
        Configura();
        m_Abertos.clear();
        // Records the path instead of opening the file, so a test can tell whether a document was
        // opened. The lambda holds this fixture's address and has to be set for each test, as
        // gtest builds a new fixture object every time.
        DocumentosGED::AbreArquivo = [this](const QString& a) { m_Abertos << a; };
    }
    // A working document imported from a file with the given bytes.
    std::unique_ptr<TGED_DocumentoCTR> Importa(const QString& p_Nome, const QByteArray& p_Bytes, int p_Tipo = 2,
                                               int p_Acao = adNovo, int p_Existente = 0)
    {
        // The prefix makes the source file's name differ from the document's, so a test can tell
        // which of the two a column holds: RG DO PAI comes from origem_RG DO PAI.pdf.
        const QString origem = Pasta() + "origem_" + p_Nome + ".pdf";
        QFile f(origem);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(p_Bytes);
        // Closed before the import so that the buffered bytes are on disk when the file is read by
        // its path.
        f.close();
        return ImportaArquivoGED(origem, p_Nome, p_Nome, m_IdTemp, p_Existente, p_Acao, p_Tipo);
    }
    // Group 1, key 345 and user 7 are fixed here; the queries and loads of the tests rely on the
    // same values.
    bool Grava(TListaDocumentosGED& p_Lista) { return GravaDocumentosGED(1, "345", p_Lista, "7"); }
    QStringList ArquivosLoja() const
    {
        QStringList arquivos;
        // Paths are kept relative to the store, so NASC/0000001/GED_1_1.PDF can be compared
        // wherever the test folder is. QDirIterator promises no order, hence the sort below.
        QDirIterator it(Loja(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            arquivos << QDir(Loja()).relativeFilePath(it.next());
        arquivos.sort();
        return arquivos;
    }

    int m_IdTemp = 0;
    QStringList m_Abertos;
};

TEST_F(DocumentosRegistro, SavedDocumentsAreListedWithTheirLatestVersionAndFetched)
{
    TListaDocumentosGED lista;
    lista.push_back(Importa("RG DO PAI", "rg do pai"));
    lista.push_back(Importa("CERTIDAO", "certidao"));
    const QString trabalho = lista[0]->NOME_ARQUIVO_TEMP;
    ASSERT_TRUE(Grava(lista));
    // Store names are built from the document's id and its version: the two documents get ids 1
    // and 2, both at version 1.
    EXPECT_EQ(ArquivosLoja(), QStringList({"NASC/0000001/GED_1_1.PDF", "NASC/0000001/GED_2_1.PDF"}));
    EXPECT_FALSE(QFileInfo::exists(trabalho));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM GED_DOC_REL WHERE CHAVE_DUXOR = '345' AND IDGED_GRUPO_DOC = 1").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT NOME_ARQUIVO_IMP FROM GED_VERSAO_DOC WHERE IDGED_DOCUMENTO = 1").toString(),
              "origem_RG DO PAI.pdf");

    // The fourth argument becomes the SELECIONADO value of the rows: N here, S in the load that is
    // fetched whole.
    auto ds = CarregaDocumentosRegistroGED("345", 1, "S", "N", true);
    ASSERT_TRUE(ds);
    ASSERT_EQ(ds->QuantidadeRegistros(), 2);
    ds->Primeiro();  // ordered by description
    EXPECT_EQ(ds->CampoPorNome("TITULO_ARQUIVO").ComoTexto(), "CERTIDAO_v1");
    // CERTIDAO was saved second and has id 2, yet it sorts before RG DO PAI, so the first row
    // points at GED_2_1.PDF.
    EXPECT_EQ(ds->CampoPorNome("NOMEARQUIVO").ComoTexto(), "GED_2_1.PDF");
    EXPECT_EQ(ds->CampoPorNome("PASTA_ORIGEM").ComoTexto(), "NASC");
    EXPECT_EQ(ds->CampoPorNome("SELECIONADO").ComoTexto(), "N");
    EXPECT_EQ(ds->CampoPorNome("ORIGEM").ComoTexto(), "I");
    EXPECT_EQ(ds->CampoPorNome("USUARIO").ComoTexto(), "7");
    EXPECT_EQ(ds->CampoPorNome("ULTVERSAODOC").ComoInteiro(), 1);
    // Another record's and another group's documents are not listed.
    EXPECT_FALSE(CarregaDocumentosRegistroGED("346", 1, "S", "S", false));
    // An empty result is a null dataset. With false as last argument it brings no message, which
    // the final check of this test confirms; with true the user is told.
    EXPECT_FALSE(CarregaDocumentosRegistroGED("345", 4, "S", "S", false));

    // Every row selected: both fetched under their titles.
    auto todos = CarregaDocumentosRegistroGED("345", 1, "S", "S", false);
    const QString destino = PastasTrabalhoGED::Arquivos();
    ASSERT_TRUE(CopiaDocumentosSelecionadosGED(todos.get(), destino, "345", true, true));
    EXPECT_EQ(Conteudo(destino + "RG DO PAI_v1.PDF"), "rg do pai");
    EXPECT_EQ(Conteudo(destino + "CERTIDAO_v1.PDF"), "certidao");
    EXPECT_TRUE(m_Abertos.isEmpty());  // only a lone document is opened
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(DocumentosRegistro, ANewVersionCarriesItsNumberInTheRowTheFileAndTheTitle)
{
    TListaDocumentosGED primeira;
    primeira.push_back(Importa("RG DO PAI", "versao 1"));
    ASSERT_TRUE(Grava(primeira));
    EXPECT_EQ(ProximaVersaoDocumentoGED(1), "2");
    EXPECT_EQ(ProximaVersaoDocumentoGED(99), "1");

    TListaDocumentosGED segunda;
    // The name handed in is the title, suffix included, and the last argument ties the file to
    // document 1. The old suffix is not carried on: the title below is RG DO PAI_v2, not RG DO
    // PAI_v1_v2.
    segunda.push_back(Importa("RG DO PAI_v1", "versao 2", 2, adNovaVersao, 1));
    ASSERT_TRUE(Grava(segunda));
    EXPECT_EQ(ArquivosLoja(), QStringList({"NASC/0000001/GED_1_1.PDF", "NASC/0000001/GED_1_2.PDF"}));
    EXPECT_EQ(Escalar("SELECT MAX(VERSAO) FROM GED_VERSAO_DOC WHERE IDGED_DOCUMENTO = 1").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT ACAO FROM GED_VERSAO_DOC WHERE VERSAO = 2").toString(), "A");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM GED_DOCUMENTO").toInt(), 1);

    auto ds = CarregaDocumentosRegistroGED("345", 1, "S", "S", false);
    ASSERT_TRUE(ds);
    ASSERT_EQ(ds->QuantidadeRegistros(), 1);
    EXPECT_EQ(ds->CampoPorNome("ULTVERSAODOC").ComoInteiro(), 2);
    EXPECT_EQ(ds->CampoPorNome("NOMEARQUIVO").ComoTexto(), "GED_1_2.PDF");
    EXPECT_EQ(ds->CampoPorNome("TITULO_ARQUIVO").ComoTexto(), "RG DO PAI_v2");
    ASSERT_TRUE(CopiaDocumentosSelecionadosGED(ds.get(), PastasTrabalhoGED::Arquivos(), "345", true, true));
    EXPECT_EQ(Conteudo(PastasTrabalhoGED::Arquivos() + "RG DO PAI_v2.PDF"), "versao 2");
    // The dataset has one row, so the fetched file is also opened, unlike the fetch of two in the
    // test before.
    EXPECT_EQ(m_Abertos, QStringList{PastasTrabalhoGED::Arquivos() + "RG DO PAI_v2.PDF"});
}

TEST_F(DocumentosRegistro, AFailingScriptLeavesNoFileInTheStoreAndTheWorkingFilesInPlace)
{
    TListaDocumentosGED lista;
    lista.push_back(Importa("RG DO PAI", "rg"));
    // Type 999 does not exist. The document before it is valid on its own, so finding no trace of
    // that one either proves that the list is saved as a whole or not at all.
    lista.push_back(Importa("SEM TIPO", "tipo que nao existe", 999));
    const QString primeiro = lista[0]->NOME_ARQUIVO_TEMP, segundo = lista[1]->NOME_ARQUIVO_TEMP;
    EXPECT_FALSE(Grava(lista));
    EXPECT_TRUE(ArquivosLoja().isEmpty()) << ArquivosLoja().join(",").toStdString();
    EXPECT_EQ(Conteudo(primeiro), "rg");
    EXPECT_EQ(Conteudo(segundo), "tipo que nao existe");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM GED_DOCUMENTO").toInt(), 0);
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
    // No script text is left over from the failed save, so the retry below starts with an empty
    // one.
    EXPECT_EQ(TModel::RetornaScript(), "");

    // The same list saves once the fault is mended.
    lista[1]->IDGED_TIPO_DOC = 3;
    Gravador().Limpa();
    ASSERT_TRUE(Grava(lista));
    EXPECT_EQ(ArquivosLoja().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(primeiro));
}

TEST_F(DocumentosRegistro, ANameAlreadyInTheStoreIsRefusedWithNothingStored)
{
    // Another workstation stored document 1's first version a moment ago.
    QDir().mkpath(Loja() + "NASC/0000001");
    QFile outro(Loja() + "NASC/0000001/GED_1_1.PDF");
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("da outra estacao");
    outro.close();

    TListaDocumentosGED lista;
    lista.push_back(Importa("CERTIDAO", "esta"));
    lista.push_back(Importa("RG DO PAI", "rg"));
    // The clash concerns CERTIDAO alone, which would get id 1, but RG DO PAI is held back with it:
    // no row and no GED_2_1.PDF remain.
    EXPECT_FALSE(Grava(lista));
    EXPECT_EQ(ArquivosLoja(), QStringList{"NASC/0000001/GED_1_1.PDF"});
    EXPECT_EQ(Conteudo(Loja() + "NASC/0000001/GED_1_1.PDF"), "da outra estacao");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM GED_DOCUMENTO").toInt(), 0);
    EXPECT_EQ(Conteudo(lista[0]->NOME_ARQUIVO_TEMP), "esta");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Já existe um documento guardado com o nome: "));
}

TEST_F(DocumentosRegistro, DeletedWorkingDocumentsAreNeitherInsertedNorStored)
{
    TListaDocumentosGED lista;
    lista.push_back(Importa("RG DO PAI", "rg"));
    lista.push_back(Importa("CERTIDAO", "certidao"));
    // Marked, not erased: the entry stays in the list and the save has to skip it.
    lista[0]->DELETADO = true;
    ASSERT_TRUE(Grava(lista));
    EXPECT_EQ(Escalar("SELECT DESCRICAO FROM GED_DOCUMENTO").toString(), "CERTIDAO");
    EXPECT_EQ(ArquivosLoja().size(), 1);
}

TEST_F(DocumentosRegistro, FetchingWithTheSecondFileMissing)
{
    TListaDocumentosGED lista;
    lista.push_back(Importa("A PRIMEIRO", "primeiro"));
    lista.push_back(Importa("B SEGUNDO", "segundo"));
    ASSERT_TRUE(Grava(lista));
    // The row stays in the database while its file is gone, so the listing still offers B SEGUNDO
    // and the failure shows up in the copy.
    QFile::remove(Loja() + "NASC/0000001/GED_2_1.PDF");
    auto ds = CarregaDocumentosRegistroGED("345", 1, "S", "S", false);
    const QString destino = PastasTrabalhoGED::Arquivos();
    // A leftover in the target folder. It is absent from the entry list below because the fetch
    // empties the folder first.
    QFile velho(destino + "VELHO.PDF");
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();

    EXPECT_FALSE(CopiaDocumentosSelecionadosGED(ds.get(), destino, "345", false, true));
    // A missing file does not undo the rest: the call reports failure, but A PRIMEIRO has been
    // copied.
    EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList{"A PRIMEIRO_v1.PDF"});
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "O arquivo abaixo não está disponível.\r\nB SEGUNDO_v1");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    // Without a dataset the folder is only emptied.
    EXPECT_TRUE(CopiaDocumentosSelecionadosGED(nullptr, destino, "345", false, true));
    EXPECT_TRUE(QDir(destino).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentosRegistro, TheTicksOfTheListChooseWhatIsFetched)
{
    TListaDocumentosGED lista;
    lista.push_back(Importa("A PRIMEIRO", "primeiro"));
    lista.push_back(Importa("B SEGUNDO", "segundo"));
    ASSERT_TRUE(Grava(lista));
    auto ds = CarregaDocumentosRegistroGED("345", 1, "S", "N", false);
    QListWidget marcas;
    for (const char* t : {"A PRIMEIRO_v1", "B SEGUNDO_v1"}) {
        // Given the list as parent, the item is appended to it and owned by it. The texts are the
        // rows' titles, in the order of the dataset.
        auto* item = new QListWidgetItem(t, &marcas);
        item->setCheckState(Qt::Unchecked);
    }
    EXPECT_FALSE(MarcaSelecaoDocumentoGED(ds.get(), &marcas));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum documento selecionado.");
    marcas.item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(MarcaSelecaoDocumentoGED(ds.get(), &marcas));
    ASSERT_TRUE(CopiaDocumentosSelecionadosGED(ds.get(), PastasTrabalhoGED::Ged(), "345", false, true));
    EXPECT_EQ(QDir(PastasTrabalhoGED::Ged()).entryList(QDir::Files), QStringList{"B SEGUNDO_v1.PDF"});
    // Row numbers count from 1, and the whole title is compared: without _v1 the answer is -1, as
    // it is for a null dataset.
    EXPECT_EQ(LocalizaDocumentoGED(ds.get(), "B SEGUNDO_v1"), 2);
    EXPECT_EQ(LocalizaDocumentoGED(ds.get(), "B SEGUNDO"), -1);
    EXPECT_EQ(LocalizaDocumentoGED(nullptr, "B SEGUNDO_v1"), -1);
}

TEST_F(DocumentosRegistro, DuplicateNames)
{
    TListaDocumentosGED gravados;
    gravados.push_back(Importa("RG DO PAI", "rg"));
    ASSERT_TRUE(Grava(gravados));
    auto ds = CarregaDocumentosRegistroGED("345", 1, "S", "S", false);
    // RG DO PAI is stored and reaches the check through the dataset; the documents of this list
    // are working files that were not saved.
    TListaDocumentosGED trabalho;
    trabalho.push_back(Importa("CERTIDAO", "c"));
    trabalho.push_back(Importa("EXCLUIDO", "e"));
    trabalho[1]->DELETADO = true;
    struct Caso {
        QString nome, acao;
        bool duplicado;
    };
    const Caso casos[] = {
        {"RG DO PAI", "I", true},      // the bare name of a stored document
        {" rg do pai ", "I", true},    // trimmed, in any letter case
        {"RG DO PAI_V1", "I", true},   // its title
        {"RG DO PAI_V2", "I", false},  // not its title
        {"CERTIDAO", "I", true},       // a working document
        {"EXCLUIDO", "I", true},       // removed, still counted
        {"RG DO PAI", "A", false},     // a new version looks at the working documents only
        {"CERTIDAO", "A", true},
        {"OUTRO", "I", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.nome + " " + c.acao).toStdString());
        EXPECT_EQ(DocumentoGEDDuplicado(trabalho, ds.get(), c.nome, c.acao), c.duplicado);
    }
    EXPECT_FALSE(DocumentoGEDDuplicado({}, nullptr, "RG DO PAI", "I"));
}

TEST_F(DocumentosRegistro, GroupsAndParametersOfTheForms)
{
    struct Caso {
        int grupo;
        QString texto;
    };
    // The accepted groups come back as their own number. 15 and -3 come back as 0, the value that
    // stands for no group.
    const Caso casos[] = {{0, "0"}, {1, "1"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "10"},
                          {11, "11"}, {12, "12"}, {14, "14"}, {15, "0"}, {-3, "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        EXPECT_EQ(RetornaGrupoGED(c.grupo), c.texto);
        EXPECT_EQ(ParametrosDigitalizacaoGED(c.grupo, "1", "7", "", "", "", false).value(0), "GRUPO=" + c.texto);
        EXPECT_EQ(ParametrosVisualizacaoGED(c.grupo, "1", "", "").value(0), "GRUPO=" + c.texto);
    }
    EXPECT_EQ(ParametrosDigitalizacaoGED(1, "345", "7", "Nome: JOSE", "Livro A-1", "LIVRO A-1 FL 2", true),
              QStringList({"GRUPO=1", "CHAVE TABELA=345", "USUARIO DUXOR=7", "TITULO1=Nome: JOSE",
                           "TITULO2=Livro A-1", "SUGESTÃO NOME ARQUIVO=LIVRO A-1 FL 2",
                           "INICIAR NA TELA DIGITALIZAÇÃO=S"}));
    EXPECT_EQ(MontaNomeArquivoVersao("  RG DO PAI ", 3), "RG DO PAI_v3");

    // No group or no record: nothing opens.
    EXPECT_EQ(AbreDigitalizacaoGED(15, "345", "7", "", "", "", false), 0);
    // Group 15 is turned away in silence although a key was given; a blank key in a valid group is
    // answered with a message.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(AbreDigitalizacaoGED(1, " ", "7", "", "", "", false), 0);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Selecione um registro para digitalizar");
    AbreVisualizacaoGED(1, "", "", "");
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens[1].texto, "Selecione um registro para ver documentos digitalizados.");
}

TEST_F(DocumentosRegistro, AKeyWithAnApostropheReachesTheProcedureQuoted)
{
    // The apostrophes belong to the key, so the whole text is compared as one value. No record has
    // that key, and the load ends in the ordinary message for an empty result, not in an SQL
    // error.
    EXPECT_FALSE(CarregaDocumentosRegistroGED("1' OR '1'='1", 1, "S", "S", true));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum arquivo digitalizado para este registro.");
}

}  // namespace
