// "Ver Modelo" of the registers reaches the Word object through the viewer
// the program installs: the template is opened for the clerk, or refused
// with the reason.
#include "documents/word/AbridorDocumento.h"
#include "programa/VisorModeloWord.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Opens a template through the program's viewer function with a recording opener in place of the
// real one. Three files go through the same call: a generated Word template, a path that does not
// exist and a plain text file. For each one the return value, the error text and the list of
// opened files must agree, so a refusal may not reach the opener.
TEST(VisorModeloWord, TheTemplateIsOpenedThroughTheWordObjectOrRefusedWithTheReason)
{
    TPastaProgramaTeste pasta;
    TApresentadorGravador::Global().Instala();
    TApresentadorGravador::Global().Limpa();
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    const QString modelo = pasta.Pasta() + "CERTIDAO.DOT";
    DocxTeste::Grava(modelo, DocxTeste::Paragrafo({"Certidão de #NOME#"}), {}, true);
    {
        // The inner block destroys the file object, which closes it and puts its text on disk
        // before the cases read it.
        QFile texto(pasta.Pasta() + "TEXTO.DOT");
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
        texto.write("apenas texto");
    }
    const struct {
        const char* caso;
        QString arquivo;
        bool aberto;
        QString erro;
    } casos[] = {
        {"a Word template", modelo, true, {}},
        {"missing", pasta.Pasta() + "SUMIU.DOT", false, "Arquivo de Modelo não localizado:\r\n" + pasta.Pasta() + "SUMIU.DOT"},
        {"not a Word file", pasta.Pasta() + "TEXTO.DOT", false,
         "O arquivo de modelo não é um documento do Word:\r\n" + pasta.Pasta() + "TEXTO.DOT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The opener is shared by the cases; without this the path from the first would still be
        // listed in the two refusals.
        abridor.arquivos.clear();
        QString erro;
        EXPECT_EQ(AbreModeloNoWord(c.arquivo, &erro), c.aberto);
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(abridor.arquivos, c.aberto ? QStringList{c.arquivo} : QStringList());
    }
    // The opener is a local object, so its pointer is withdrawn before it goes out of scope.
    DefineAbridorDocumento(nullptr);
}

}  // namespace
