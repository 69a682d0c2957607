/*
 * Checks how GED documents, versions, record rows and temporary files are written to the fixture's
 * database and read back. Most writes go through one shared script: InicializaScript empties it,
 * Inserir validates a record and appends its statement, and GravaScriptNoBanco runs the whole, so
 * a key taken by one append can be copied into the next record before anything is stored.
 * InsertDireto is used where a test wants one row written at once. Messages raised on the way land
 * in Gravador, where the tests count and read them.
 */
#include "documents/ged/GED_Doc_RelCTR.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "documents/ged/GED_TempCTR.h"
#include "documents/ged/GED_Versao_DocCTR.h"

#include "core/data/FbCliente.h"
#include "tests/documents/ged/ComBancoGED.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class RegistrosGED : public TTesteComGED {
protected:
    // Appends a new document of a birth with its first version and its
    // record row; the keys are taken at append time (a new row's key is -1).
    void AdicionaDocumento(TGED_DocumentoCTR& d, TGED_Versao_DocCTR& v, TGED_Doc_RelCTR& r, int p_Versao = 1)
    {
        // A key of 0 is what a default-built document brings here, and it becomes -1 so that
        // Inserir takes a new one; a key the test has already set is kept.
        if (d.IDGED_DOCUMENTO == 0)
            d.IDGED_DOCUMENTO = -1;
        v.IDGED_VERSAO_DOC = -1;
        d.IDGED_GRUPO_DOC = 1;
        d.IDGED_TIPO_DOC = 1;
        // The blanks at both ends are deliberate: the first test reads the description back as
        // "LIVRO A-1 FOLHA 2", so saving trims it.
        d.DESCRICAO = " LIVRO A-1 FOLHA 2  ";
        d.NOME_ARQUIVO_FISICO = TGED_DocumentoCTR::PREFIXO_ARQUIVO;
        d.PODE_EXCLUIR = "S";
        d.PODE_ALTERAR = "S";
        // A failed ASSERT in this helper leaves the helper alone and not the test that called it,
        // which then carries on with a partly filled script.
        ASSERT_TRUE(TModel::Inserir(d));
        // Inserir has replaced the -1 with the real key by now. Copied any earlier, the version
        // would point at document -1.
        v.IDGED_DOCUMENTO = d.IDGED_DOCUMENTO;
        v.VERSAO = p_Versao;
        v.DATA_HORA = TDateTime::DeDataHora(QDateTime(QDate(2026, 12, 17), QTime(4, 5, 6)));
        v.ACAO = "I";
        v.IDUSER_DUXOR = "7";
        v.ORIGEM = "D";
        v.EXTENSAO_ARQUIVO = "PDF";
        ASSERT_TRUE(TModel::Inserir(v));
        r.IDGED_DOCUMENTO = d.IDGED_DOCUMENTO;
        r.CHAVE_DUXOR = "345";
        r.IDGED_GRUPO_DOC = 1;
        ASSERT_TRUE(TModel::Inserir(r));
    }
};

TEST_F(RegistrosGED, ADocumentItsVersionAndItsRecordSaveInOneScript)
{
    auto d = TGED_DocumentoCTR::NovoRegistro();
    // NovoRegistro offers 1 as a preview of the next key. The test then sets -1, so that the saved
    // row takes its key from the generator, and it still receives 1.
    const int provisoria = d->IDGED_DOCUMENTO;
    EXPECT_EQ(provisoria, 1);
    d->IDGED_DOCUMENTO = -1;
    TGED_Versao_DocCTR v;
    TGED_Doc_RelCTR r;
    TModel::InicializaScript();
    AdicionaDocumento(*d, v, r);
    ASSERT_TRUE(TModel::GravaScriptNoBanco());

    auto lido = TGED_DocumentoCTR::CarregaObjeto(QString::number(d->IDGED_DOCUMENTO));
    EXPECT_EQ(lido->IDGED_DOCUMENTO, 1);
    EXPECT_EQ(lido->DESCRICAO, "LIVRO A-1 FOLHA 2");
    EXPECT_EQ(lido->NOME_ARQUIVO_FISICO, "GED");
    auto versao = TGED_Versao_DocCTR::CarregaObjeto(QString::number(v.IDGED_VERSAO_DOC));
    EXPECT_EQ(versao->IDGED_DOCUMENTO, 1);
    EXPECT_EQ(versao->VERSAO, 1);
    EXPECT_EQ(versao->DATA_HORA.DataHora(), QDateTime(QDate(2026, 12, 17), QTime(4, 5, 6)));
    EXPECT_EQ(versao->IDUSER_DUXOR, "7");
    EXPECT_EQ(versao->EXTENSAO_ARQUIVO, "PDF");
    // The helper leaves these two text fields unset, and they must reach the table as NULL rather
    // than as empty text.
    EXPECT_TRUE(Escalar("SELECT JUSTIFICATIVA FROM GED_VERSAO_DOC").isNull());
    EXPECT_TRUE(Escalar("SELECT NOME_ARQUIVO_IMP FROM GED_VERSAO_DOC").isNull());
    auto rel = TGED_Doc_RelCTR::CarregaObjeto("1");
    EXPECT_EQ(rel->CHAVE_DUXOR, "345");
    EXPECT_EQ(rel->IDGED_GRUPO_DOC, 1);
    // The provisional key did not advance the generator.
    EXPECT_EQ(TGED_DocumentoCTR::NovoRegistro()->IDGED_DOCUMENTO, 2);
}

TEST_F(RegistrosGED, ASecondRowOfOneVersionNumberIsRefusedWithNothingStored)
{
    TGED_DocumentoCTR d;
    TGED_Versao_DocCTR v;
    TGED_Doc_RelCTR r;
    TModel::InicializaScript();
    AdicionaDocumento(d, v, r);
    ASSERT_TRUE(TModel::GravaScriptNoBanco());

    // Another workstation's version 2 and this one's at once: one stays.
    TGED_Versao_DocCTR v2;
    // This row shares document and number with the next one; only the user differs, 7 here and 8
    // there, which later tells whose row survived.
    v2.IDGED_VERSAO_DOC = -1;
    v2.IDGED_DOCUMENTO = d.IDGED_DOCUMENTO;
    v2.VERSAO = 2;
    v2.DATA_HORA = v.DATA_HORA;
    v2.ACAO = "A";
    v2.IDUSER_DUXOR = "7";
    v2.EXTENSAO_ARQUIVO = "PDF";
    // Written at once, outside the script, so the row is already in the table when the second
    // insert tries the same number.
    ASSERT_TRUE(TModel::InsertDireto(v2, true, true));
    TGED_Versao_DocCTR outra;
    outra.IDGED_VERSAO_DOC = -1;
    outra.IDGED_DOCUMENTO = d.IDGED_DOCUMENTO;
    outra.VERSAO = 2;
    outra.DATA_HORA = v.DATA_HORA;
    outra.ACAO = "A";
    outra.IDUSER_DUXOR = "8";
    outra.EXTENSAO_ARQUIVO = "PDF";
    EXPECT_FALSE(TModel::InsertDireto(outra, true, true));
    // Two rows are version 1 from the script and the first version 2; a third would mean that the
    // duplicate had been accepted.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM GED_VERSAO_DOC").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT IDUSER_DUXOR FROM GED_VERSAO_DOC WHERE VERSAO = 2").toString(), "7");
}

TEST_F(RegistrosGED, RequiredColumnsOfEachTable)
{
    // One case pairs a table with an insert that leaves required fields out and with the field
    // list the refusal must show, in that order.
    struct Caso {
        const char* tabela;
        std::function<bool()> insere;
        QString mensagem;
    };
    const Caso casos[] = {
        {"GED_DOCUMENTO",
         [] {
             TGED_DocumentoCTR d;
             // The key is given so that it stays out of the list of absent fields; the list then
             // holds just what the case leaves empty.
             d.IDGED_DOCUMENTO = 5;
             // Text made of blanks counts as not filled in, so this column is named in the message
             // although it was assigned.
             d.NOME_ARQUIVO_FISICO = "  ";
             return TModel::Inserir(d);
         },
         "Código Grupo, Código Tipo Doc., NOME_ARQUIVO_FISICO, PODE_EXCLUIR, PODE_ALTERAR"},
        {"GED_VERSAO_DOC",
         [] {
             TGED_Versao_DocCTR v;
             v.IDGED_VERSAO_DOC = 5;
             v.IDUSER_DUXOR = " ";
             return TModel::Inserir(v);
         },
         "Código Doc., Versão, Data Hora Doc., Ação, Usuário, EXTENSAO_ARQUIVO"},
        {"GED_DOC_REL",
         [] {
             TGED_Doc_RelCTR r;
             r.CHAVE_DUXOR = "   ";
             return TModel::Inserir(r);
         },
         "IDGED_DOCUMENTO, CHAVE_DUXOR, Código Grupo"},
        {"GED_TEMP",
         [] {
             TGED_TempCTR t;
             t.IDGED_TEMP = 5;
             return TModel::Inserir(t);
         },
         "Código Versão, Arquivo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The recorder keeps messages from one case to the next; without clearing it the count of
        // 1 below would hold for the first case alone.
        Gravador().Limpa();
        TModel::InicializaScript();
        EXPECT_FALSE(c.insere());
        // Validation comes before the append, so a refused record leaves no half statement behind
        // in the shared script.
        EXPECT_EQ(TModel::RetornaScript(), "");
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].numero, 16);
        EXPECT_EQ(Gravador().mensagens[0].texto, QString("Campo(s) de preenchimento obrigatório: (") + c.tabela +
                                                     ")\r\n" + c.mensagem);
    }
}

TEST_F(RegistrosGED, AVersionsBytesGoIntoTheBlobInTheScriptsTransaction)
{
    // 300 * 1024 gives 307,200 bytes, and the random content takes in byte values that text
    // handling would alter.
    QByteArray bytes(300 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    // The first two bytes are fixed so that each run covers them: a zero at the start would cut a
    // C string to length 0, and 0xFF cannot occur in UTF-8.
    bytes[0] = '\0';
    bytes[1] = '\xFF';
    const QString zip = ArquivoTrabalho("VERSAO.ZIP", bytes);

    TGED_DocumentoCTR d;
    TGED_Versao_DocCTR v;
    TGED_Doc_RelCTR r;
    TModel::InicializaScript();
    AdicionaDocumento(d, v, r);
    TGED_TempCTR t;
    t.IDGED_TEMP = -1;
    // The version's key exists only after AdicionaDocumento has appended it, so both this row and
    // the blob statement have to be prepared after that call.
    t.IDGED_VERSAO_DOC = v.IDGED_VERSAO_DOC;
    t.ARQUIVO = zip;
    ASSERT_TRUE(TModel::Inserir(t));
    auto blob = TGED_TempCTR::PreparaArquivoParaBanco(v.IDGED_VERSAO_DOC, zip);
    ASSERT_TRUE(blob);
    // The script borrows the statement through a raw pointer; blob keeps ownership and has to live
    // until the call returns.
    ASSERT_TRUE(TModel::GravaScriptNoBanco({blob.get()}));

    EXPECT_EQ(Escalar("SELECT ARQUIVO FROM GED_TEMP WHERE IDGED_VERSAO_DOC = " + QString::number(v.IDGED_VERSAO_DOC))
                  .toByteArray(),
              bytes);
    auto lido = TGED_TempCTR::CarregaObjeto(QString::number(t.IDGED_TEMP));
    EXPECT_EQ(lido->IDGED_VERSAO_DOC, v.IDGED_VERSAO_DOC);
}

TEST_F(RegistrosGED, AFailingScriptLeavesNoBlobNorRows)
{
    const QString zip = ArquivoTrabalho("VERSAO.ZIP", "bytes");
    TGED_DocumentoCTR d;
    TGED_Versao_DocCTR v;
    TGED_Doc_RelCTR r;
    TModel::InicializaScript();
    AdicionaDocumento(d, v, r);
    TGED_TempCTR t;
    t.IDGED_TEMP = -1;
    t.IDGED_VERSAO_DOC = v.IDGED_VERSAO_DOC;
    t.ARQUIVO = zip;
    ASSERT_TRUE(TModel::Inserir(t));
    // Document 999 does not exist, so this last statement fails after the valid inserts. That
    // makes the test prove a rollback and not merely a script that never started.
    TModel::AdicionaScript("INSERT INTO GED_DOC_REL (IDGED_DOCUMENTO, CHAVE_DUXOR, IDGED_GRUPO_DOC) VALUES (999, '1', 1)");
    auto blob = TGED_TempCTR::PreparaArquivoParaBanco(v.IDGED_VERSAO_DOC, zip);
    ASSERT_TRUE(blob);
    EXPECT_FALSE(TModel::GravaScriptNoBanco({blob.get()}));
    for (const char* tabela : {"GED_DOCUMENTO", "GED_VERSAO_DOC", "GED_DOC_REL", "GED_TEMP"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(Escalar(QString("SELECT COUNT(*) FROM ") + tabela).toInt(), 0);
    }
}

TEST_F(RegistrosGED, AnUnreadableFileGivesNoStatement)
{
    // The file is read while the statement is being prepared, so the failure shows here as a null
    // result and one message, before any script is run.
    EXPECT_FALSE(TGED_TempCTR::PreparaArquivoParaBanco(1, Pasta() + "NAO_EXISTE.ZIP"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Não foi possível ler o arquivo: "));
}

TEST_F(RegistrosGED, TheDocumentTypesTheOfficeStartsWith)
{
    EXPECT_EQ(Escalar("SELECT DESCRICAO FROM GED_TIPO_DOC WHERE IDGED_TIPO_DOC = 1").toString(), "LIVRO DE REGISTRO");
    EXPECT_GE(Escalar("SELECT COUNT(*) FROM GED_TIPO_DOC").toInt(), 2);
    // A document of a type that does not exist is refused by the database.
    TGED_DocumentoCTR d;
    d.IDGED_DOCUMENTO = 1;
    d.IDGED_GRUPO_DOC = 1;
    d.IDGED_TIPO_DOC = 999;
    d.NOME_ARQUIVO_FISICO = "GED";
    // With the required fields filled, the refusal can only come from type 999; an empty one would
    // stop the insert earlier, in validation.
    d.PODE_EXCLUIR = d.PODE_ALTERAR = "S";
    EXPECT_FALSE(TModel::InsertDireto(d, true, true));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM GED_DOCUMENTO").toInt(), 0);
}

}  // namespace
