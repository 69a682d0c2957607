/*
 * Exercises the version helpers: comparing two dotted versions, dropping a form when a newer
 * version exists, reading a program file's version and listing the version details as text. The
 * tests call free functions and share no state. Where the built version matters, the expected text
 * comes from the CARTORIO_VERSAO macros and the running test executable, so a version change needs
 * no edit here.
 */
#include "core/base/Versao.h"

#include "VersaoPrograma.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(VersaoMaisRecente, ComparesPaddedPartsAndTheMajorAsANumber)
{
    struct Caso {
        const char* primeira;
        const char* segunda;
        bool maisRecente;
    };
    // The answer tells whether segunda is newer than primeira, so equal versions give false. The
    // middle parts compare as two-character text: without the leading zero, "9" would sort after
    // "10" and 1.10 would look older than 1.9.
    const Caso casos[] = {
        {"1.2.3.10", "1.2.3.9", false},
        {"1.2.3.9", "1.2.3.10", true},
        {"1.2.3.4", "1.2.3.4", false},
        {"1.2.3.4", "1.2.4.0", true},
        {"1.2.4.0", "1.2.3.99", false},
        {"1.9.0.0", "1.10.0.0", true},   // "09" < "10"
        {"1.10.0.0", "1.9.0.0", false},
        {"1.5.1.0", "1.5.10.0", true},   // "01" < "10"
        {"1.123.0.0", "1.12.0.5", true}, // minor cut to its first two characters: equal, build decides
        {"1.12.0.5", "1.123.0.0", false},
        {"9.9.9.9", "10.0.0.0", true},   // the major part is a number: 10 is newer than 9
        {"10.0.0.0", "9.9.9.9", false},
        {"2.0.0.0", "10.0.0.0", true},
        {"1.2.3", "1.2.3.1", true},      // a missing build counts as 0
        {"1.2.3.1", "1.2.3", false},
        {"1.2", "1.2.0.0", false},
        {"", "0.0.0.1", true},
        {"1.2.3.x", "1.2.3.1", true},    // a build that is not a number counts as 0
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VersaoMaisRecente(c.primeira, c.segunda), c.maisRecente) << c.primeira << " -> " << c.segunda;
}

TEST(VerificaAtualizacaoVersao, FreesTheFormOnlyForANewerVersion)
{
    QWidget* form = new QWidget;
    // QPointer turns null when the widget is destroyed, which tells a form really freed from one
    // whose variable was merely set to null.
    QPointer<QWidget> vigia(form);
    form->show();
    EXPECT_FALSE(VerificaAtualizacaoVersao("1.2.3.4", "1.2.3.4", form));
    EXPECT_EQ(form, vigia.data());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(VerificaAtualizacaoVersao("10.0.0.0", "9.9.9.9", form));
    EXPECT_FALSE(vigia.isNull());

    EXPECT_TRUE(VerificaAtualizacaoVersao("1.2.3.4", "1.2.3.5", form));
    EXPECT_EQ(form, nullptr);
    EXPECT_TRUE(vigia.isNull());

    // A null form is accepted, and the answer still reports the newer version.
    QWidget* nenhum = nullptr;
    EXPECT_TRUE(VerificaAtualizacaoVersao("1.0.0.0", "2.0.0.0", nenhum));
    EXPECT_EQ(nenhum, nullptr);
}

TEST(VerificaAtualizacaoVersao, AcceptsAReferenceToADerivedForm)
{
    // The form is passed by reference and set to null, and a QWidget*& cannot bind to a
    // TFormFilho*, so the function has to take the derived pointer type itself.
    class TFormFilho : public QWidget {};
    TFormFilho* form = new TFormFilho;
    QPointer<QWidget> vigia(form);
    EXPECT_TRUE(VerificaAtualizacaoVersao("1.0.0.0", "1.0.0.1", form));
    EXPECT_EQ(form, nullptr);
    EXPECT_TRUE(vigia.isNull());
}

TEST(RetornaVersaoArquivo, TheRunningProgramHasTheBuiltVersionOtherFilesZero)
{
    const QString programa = QCoreApplication::applicationFilePath();
    const QString esperada = QStringLiteral("%1.%2.%3").arg(CARTORIO_VERSAO_MAJOR).arg(CARTORIO_VERSAO_MINOR).arg(CARTORIO_VERSAO_PATCH);
    EXPECT_EQ(RetornaVersaoArquivo(programa, ""), esperada);
    const QString build = QString::fromUtf8(CARTORIO_VERSAO_BUILD);
    // With an empty build macro the fourth part is 0: 1.2.3 is expected as 1.2.3.0.
    const QString esperadaBuild = esperada + "." + (build.isEmpty() ? QStringLiteral("0") : build);
    EXPECT_EQ(RetornaVersaoArquivo(programa, "BUILD"), esperadaBuild);
    EXPECT_EQ(RetornaVersaoArquivo(programa, "build"), esperadaBuild);
    EXPECT_EQ(RetornaVersaoArquivo(programa, "OUTRO"), esperada);

    QTemporaryFile texto;
    ASSERT_TRUE(texto.open());
    texto.write("sem versão");
    // Without the flush the text could still sit in the buffer when the function opens the file by
    // name.
    texto.flush();
    EXPECT_EQ(RetornaVersaoArquivo(texto.fileName(), "BUILD"), "0.0.0.0");
    EXPECT_EQ(RetornaVersaoArquivo(texto.fileName(), ""), "0.0.0");
    EXPECT_EQ(RetornaVersaoArquivo("/nao/existe/programa", "BUILD"), "0.0.0.0");
    EXPECT_EQ(RetornaVersaoArquivo("", ""), "0.0.0");
    // The program's own version is never older than itself.
    EXPECT_FALSE(VersaoMaisRecente(RetornaVersaoArquivo(programa, "BUILD"), esperadaBuild));
}

TEST(ListaInformacoesVersao, SevenPaddedLinesEachAfterALineBreak)
{
    const QString lista = ListaInformacoesVersao();
    ASSERT_TRUE(lista.startsWith('\n'));
    const QStringList linhas = lista.mid(1).split('\n');
    ASSERT_EQ(linhas.size(), 7);
    const char* legendas[] = {"Desenvolvedora", "Descrição do arquivo", "Direitos autorais", "Nome do arquivo",
                              "Nome do produto", "Versão do produto", "Versão do arquivo"};
    // Twenty columns of caption plus " = " make 23 characters, and a longer line proves that a
    // value follows. The captions are decoded before padding, because "ã" is one character but two
    // bytes.
    for (int i = 0; i < 7; ++i) {
        const QString legenda = QString::fromUtf8(legendas[i]);
        EXPECT_EQ(linhas[i].left(23), legenda.leftJustified(20, ' ') + " = ") << linhas[i].toStdString();
        EXPECT_GT(linhas[i].size(), 23) << linhas[i].toStdString();
    }
    EXPECT_EQ(linhas[5], QStringLiteral("Versão do produto    = ") + CARTORIO_VERSAO);
    EXPECT_EQ(linhas[6], QStringLiteral("Versão do arquivo    = ") +
                             RetornaVersaoArquivo(QCoreApplication::applicationFilePath(), "BUILD"));
}

}  // namespace
