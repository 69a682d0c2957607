/*
 * Checks how a working file is copied into the document store, on a temporary folder that stands
 * for the network share. Configura() writes the configuration row and loads the static server
 * values, and GravaArquivoNaPasta then builds the path from group folder, block folder, name,
 * version and extension. The tests compare the files on disk and the recorded messages. The server
 * values are shared by the whole program, so the order of forgetting, configuring and storing
 * matters.
 */
#include "documents/ged/GED_DocumentoCTR.h"

#include "tests/documents/ged/ComBancoGED.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ArquivoNaPasta : public TTesteComGED {};

TEST_F(ArquivoNaPasta, AVersionGoesToTheBlockFolderOfItsRecordKey)
{
    Configura();
    // Keys are grouped in blocks of 10000 and the folder is named after the first key of its
    // block, with at least seven digits. 10000 still belongs to 0000001, while 10001 opens
    // 0010001. 123456789 goes to 123450001, longer than seven digits and not cut. Blanks around "
    // 20000 " are dropped, and "0" and "abc" both fall in the first block.
    struct Caso {
        int grupo;
        QString chave;
        int documento, versao;
        QString extensao;
        QString esperado;  // under the store's folder
    };
    const Caso casos[] = {
        {1, "345", 12, 1, "PDF", "NASC/0000001/GED_12_1.PDF"},
        {1, "0", 13, 1, "PDF", "NASC/0000001/GED_13_1.PDF"},
        {4, "abc", 14, 1, "PDF", "OBITO/0000001/GED_14_1.PDF"},
        {6, "10000", 15, 2, "PDF", "LIVRO_E/0000001/GED_15_2.PDF"},
        {6, "10001", 16, 1, "DOCX", "LIVRO_E/0010001/GED_16_1.DOCX"},
        {13, "123456789", 17, 3, "PDF", "OFCIO_REC/123450001/GED_17_3.PDF"},
        {14, " 20000 ", 18, 1, "TIF", "OFCIO_ENV/0010001/GED_18_1.TIF"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        // The content holds the expected path, so it differs from case to case and a file put in
        // the wrong folder cannot pass for the right one.
        const QByteArray bytes = "documento " + c.esperado.toUtf8();
        const QString trabalho = ArquivoTrabalho("DOC." + c.extensao, bytes);
        QString destino;
        ASSERT_TRUE(TGED_DocumentoCTR::GravaArquivoNaPasta(c.grupo, c.chave, "GED_" + QString::number(c.documento),
                                                           c.versao, c.extensao, trabalho, &destino));
        // The path returned is that of the local folder mapped to the share, in cleaned form,
        // hence the cleanPath on the expected side.
        EXPECT_EQ(destino, QDir::cleanPath(Loja() + c.esperado));
        EXPECT_EQ(Conteudo(Loja() + c.esperado), bytes);
        // The working file stays until its rows are committed.
        EXPECT_EQ(Conteudo(trabalho), bytes);
    }
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(ArquivoNaPasta, ANameAlreadyStoredIsRefusedAndTheFirstFileKept)
{
    Configura();
    const QString primeiro = ArquivoTrabalho("A.PDF", "primeiro");
    // The destination argument may be left out when the caller does not need the path.
    ASSERT_TRUE(TGED_DocumentoCTR::GravaArquivoNaPasta(1, "345", "GED_12", 1, "PDF", primeiro));
    const QString segundo = ArquivoTrabalho("B.PDF", "segundo");
    // A value put in beforehand shows that a refused call leaves the destination as it was.
    QString destino = "nada";
    EXPECT_FALSE(TGED_DocumentoCTR::GravaArquivoNaPasta(1, "345", "GED_12", 1, "PDF", segundo, &destino));

    EXPECT_EQ(destino, "nada");
    EXPECT_EQ(Conteudo(Loja() + "NASC/0000001/GED_12_1.PDF"), "primeiro");
    // The refused working file is still there too, so its content is not lost to the user.
    EXPECT_EQ(Conteudo(segundo), "segundo");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    // The message names the share and not the local folder it is mapped to. The double slash
    // arises because the configured folder "\DOCUMENTOS\" is held as "DOCUMENTOS/" and the path
    // adds another slash.
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "Já existe um documento guardado com o nome: \r\n\\\\SRV/GED/DOCUMENTOS//NASC/0000001/GED_12_1.PDF");
}

TEST_F(ArquivoNaPasta, GroupFoldersOneToFourteenOnly)
{
    Configura();
    struct Caso {
        int grupo;
        QString pasta;
    };
    // Both ends of the range are tested with their neighbours: 1 and 14 have a folder, while 0, 15
    // and -1 give an empty name.
    const Caso casos[] = {{0, ""},          {1, "NASC"},        {2, "CASA_CIV"}, {5, "NATIMORTO"},
                          {7, "ESCR"},      {12, "COMPARECIMENTO"}, {14, "OFCIO_ENV"}, {15, ""}, {-1, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        EXPECT_EQ(TGED_DocumentoCTR::RetornaNomePastaGEDDoc(c.grupo), c.pasta);
    }
    // A group without a folder is refused: nothing lands under the base.
    const QString trabalho = ArquivoTrabalho("A.PDF", "x");
    // With an empty folder name the path would end at the base folder itself. The three slashes in
    // the message show the gap where the name would stand.
    for (int grupo : {0, 15}) {
        SCOPED_TRACE(grupo);
        Gravador().Limpa();
        EXPECT_FALSE(TGED_DocumentoCTR::GravaArquivoNaPasta(grupo, "345", "GED_12", 1, "PDF", trabalho));
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto,
                  "Não foi possível acessar a pasta: \r\n\\\\SRV/GED/DOCUMENTOS///");
    }
    EXPECT_TRUE(QDir(Loja()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ArquivoNaPasta, AStoreThatCannotBeReachedIsReported)
{
    const QString trabalho = ArquivoTrabalho("A.PDF", "x");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    // Each case fails one step later than the one before: no server values at all, then a folder
    // that is not there, then a share for which this installation has no entry.
    const Caso casos[] = {
        {"no configuration row", [] {}, "Não foi possível acessar a pasta: \r\n"},
        {"default folder missing", [this] { Configura("SRV\\GED", "NAO_EXISTE"); },
         "Não foi possível acessar a pasta: \r\n\\\\SRV/GED/NAO_EXISTE"},
        {"share not mapped here", [this] { Configura("OUTRO\\GED", "DOCUMENTOS"); },
         "A pasta \\\\OUTRO\\GED"},
    };
    // The real store folder exists in all cases, so its absence cannot be the reason for a
    // refusal.
    QDir().mkpath(Loja());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The server values are static and outlive a case. They have to be cleared before
        // prepara(), or a case that loads nothing would work with the values of the one before.
        EsqueceServidorGED();
        Gravador().Limpa();
        c.prepara();
        EXPECT_FALSE(TGED_DocumentoCTR::GravaArquivoNaPasta(1, "345", "GED_12", 1, "PDF", trabalho));
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        // Only the beginning is compared; the rest is printed if the check fails.
        EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(c.mensagem))
            << Gravador().mensagens[0].texto.toStdString();
        EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    }
    EXPECT_FALSE(QFileInfo::exists(Loja() + "NASC"));
}

TEST_F(ArquivoNaPasta, AMissingWorkingFileStoresNothing)
{
    Configura();
    QDir().mkpath(Loja());
    // NADA.PDF is never created, so path and configuration are valid and only the copy itself can
    // fail.
    EXPECT_FALSE(TGED_DocumentoCTR::GravaArquivoNaPasta(1, "345", "GED_12", 1, "PDF", Pasta() + "TEMP/GED/NADA.PDF"));
    EXPECT_FALSE(QFileInfo::exists(Loja() + "NASC/0000001/GED_12_1.PDF"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Não foi possível copiar arquivo:\r\nOrigem: "));
}

}  // namespace
