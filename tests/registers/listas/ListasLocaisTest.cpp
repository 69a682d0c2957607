// The local lists of the death forms: their files as the office keeps them,
// and several workstations changing them at once.
#include "registers/listas/ListasLocais.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/ApresentadorGravador.h"
#include "tests/users/ImprimeTexto.h"

namespace {

// Exercises the list files themselves: which lines are accepted, how values are cut, how entries
// are appended, and how a rewrite merges with what others wrote. The helpers write and read raw
// bytes, so encoding, line ends and byte order mark are checked apart from the code under test.
// Two TListasLocais on one folder play two workstations or a restart, and the concurrent tests
// start real processes on the same file. Each test has a temporary folder of its own, so no
// entries carry over.
class ListasLocaisTest : public ::testing::Test {
protected:
    QString Pasta() const { return m_Dir.path() + '/'; }
    void Grava(const QString& p_Arquivo, const QByteArray& p_Bytes) const
    {
        QFile f(Pasta() + p_Arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Bytes);
    }
    // A file that cannot be opened gives the same empty bytes as an empty file, so existence is
    // checked apart with QFile::exists.
    QByteArray Bytes(const QString& p_Arquivo) const
    {
        QFile f(Pasta() + p_Arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray Ansi(const QString& p_Texto)
    {
        QStringEncoder e("windows-1252");
        return e(p_Texto);
    }
    QStringList Linhas(const QString& p_Arquivo) const
    {
        QStringDecoder d("windows-1252");
        QString t = d(Bytes(p_Arquivo));
        QStringList l = t.split("\r\n");
        // The CRLF that ends the last line leaves one empty piece, which is dropped: "A\r\nB\r\n"
        // gives A and B. A blank line inside the file stays in the list and would show in the
        // counts.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    QTemporaryDir m_Dir;
};

TEST_F(ListasLocaisTest, LinesAreLoadedCutOrSkippedAsTheirKindNeeds)
{
    const QString nomeLongo = QString(120, 'A');
    // Of these lines only the first and the last are loaded: one without a separator, one with an
    // empty CRM and a blank one are skipped. The long one is kept but cut, the name from 120 to
    // 100 characters and the CRM from 17 digits to 13.
    Grava("MEDICOS_CRM.txt", Ansi("JOSÉ D'ÁVILA|CRM 1234\r\nSEM SEPARADOR\r\nSEM CRM|\r\n\r\n" + nomeLongo +
                                  "|12345678901234567\r\n"));
    // A city that is not a number becomes 0 and " 7 " becomes 7, but an empty city drops the whole
    // line.
    Grava("LOCAL_OBITO.txt", Ansi("HOSPITAL|RUA UM|10|FUNDOS|CENTRO|abc\r\nCASA|RUA DOIS|||| 7 \r\nSEM CIDADE|RUA|1|||\r\n"));
    // Ten fields and sixteen fields are both accepted, and the twelve of DOZE are not. In the
    // short form the fields that are absent stay empty.
    Grava("DECLARANTES.txt",
          Ansi("ANA|67|33214567|5172093|SSP|MS||52998224725|filha|RUA UM\r\n"
               "DOZE|67|1|2|3|4|5|6|7|8|9|10\r\n"
               "PEDRO|67|9|1|SSP|SP|123|111|pai|RUA|MS|55|001|MS|10/01/2000|30/12/1899\r\n"));
    TListasLocais listas(Pasta());
    EXPECT_EQ(listas.CarregaMedicos(), (QStringList{"JOSÉ D'ÁVILA", QString(100, 'A')}));
    EXPECT_EQ(listas.RetornaCRMMedido(0), "CRM 1234");
    EXPECT_EQ(listas.RetornaCRMMedido(1), "1234567890123");
    // A position outside the list, below or above, gives an empty text instead of failing.
    EXPECT_EQ(listas.RetornaCRMMedido(-1), "");
    EXPECT_EQ(listas.RetornaCRMMedido(2), "");

    EXPECT_EQ(listas.CarregaLocalObito(), (QStringList{"HOSPITAL", "CASA"}));
    EXPECT_EQ(listas.ListaLocaisObito.Itens()[0].CODCIDADE, "0");
    EXPECT_EQ(listas.ListaLocaisObito.Itens()[1].CODCIDADE, "7");

    EXPECT_EQ(listas.CarregaDeclarante(), (QStringList{"ANA", "PEDRO"}));
    const TMemoryDeclarantes& ana = listas.ListaDeclarantes.Itens()[0];
    EXPECT_EQ(ana.ENDERECO, "RUA UM");
    // Joined so that one comparison shows all four of these fields empty.
    EXPECT_EQ(ana.DECL_CNH_UF + ana.DECL_CTPS_NUM + ana.DECL_CTPS_SERIE + ana.DECL_CTPS_UF, "");
    EXPECT_TRUE(ana.DECL_RG_EXPEDICAO.Vazia());
    const TMemoryDeclarantes& pedro = listas.ListaDeclarantes.Itens()[1];
    EXPECT_EQ(pedro.DECL_RG_EXPEDICAO.Data(), QDate(2000, 1, 10));
    EXPECT_TRUE(pedro.DECL_CNH_EXPEDICAO.Vazia());

    // A missing file is created empty.
    QFile::remove(Pasta() + "MEDICOS_CRM.txt");
    EXPECT_TRUE(listas.CarregaMedicos().isEmpty());
    EXPECT_TRUE(QFile::exists(Pasta() + "MEDICOS_CRM.txt"));
}

TEST_F(ListasLocaisTest, NewEntriesAreAppendedWholeOnceAndCutInMemory)
{
    Grava("MEDICOS_CRM.txt", Ansi("JOSÉ|1\r\n"));
    TListasLocais listas(Pasta());
    listas.CarregaMedicos();
    // Four characters and 116 more make 120, which is over the 100 kept in memory.
    const QString nomeLongo = "DR. " + QString(116, 'B');
    listas.GravaMedicoCRM("  " + nomeLongo + " ", " 99 ");
    // The same entry without the outer spaces counts as a repetition, as does the one loaded from
    // the file, so the three calls add a single line.
    listas.GravaMedicoCRM(nomeLongo, "99");
    listas.GravaMedicoCRM("JOSÉ", "1");
    EXPECT_EQ(Linhas("MEDICOS_CRM.txt"), (QStringList{"JOSÉ|1", nomeLongo + "|99"}));
    // The file keeps the whole name and only the copy in memory is cut, so the two differ for long
    // names.
    EXPECT_EQ(listas.ListaMedicos.Itens().back().NOME.size(), 100);
    EXPECT_TRUE(Bytes("MEDICOS_CRM.txt").startsWith(Ansi("JOSÉ|1\r\n")));

    // After a restart the loaded entry, cut, matches a whole name cut alike.
    TListasLocais outra(Pasta());
    outra.CarregaMedicos();
    outra.GravaMedicoCRM(nomeLongo, "99");
    EXPECT_EQ(Linhas("MEDICOS_CRM.txt").size(), 2);

    // Places need an establishment and an address; declarants a name.
    outra.CarregaLocalObito();
    outra.GravaLocalObito("", "RUA", "1", "", "", "3");
    outra.GravaLocalObito("HOSPITAL", "", "1", "", "", "3");
    outra.GravaLocalObito("HOSPITAL", "RUA D'OESTE", "1", "", "CENTRO", "3");
    EXPECT_EQ(Linhas("LOCAL_OBITO.txt"), QStringList{"HOSPITAL|RUA D'OESTE|1||CENTRO|3"});
    outra.CarregaDeclarante();
    TMemoryDeclarantes d;
    d.NOMEDECLARANTE = " ANA ";
    d.CPF = "52998224725";
    d.DECL_RG_EXPEDICAO = TDateTime::DeData(QDate(2001, 2, 3));
    outra.GravaDeclarante(d);
    // The entry differs from the saved one only in the phone, so nothing is added and the file
    // keeps the first version, with no phone.
    d.TELEFONE = "99999999";  // the phone does not make another declarant
    outra.GravaDeclarante(d);
    outra.GravaDeclarante(TMemoryDeclarantes{});
    // The CPF is the eighth of sixteen fields and the two dates are the last ones. The date not
    // filled in is written as 30/12/1899.
    EXPECT_EQ(Linhas("DECLARANTES.txt"), QStringList{"ANA|||||||52998224725|||||||03/02/2001|30/12/1899"});
}

TEST_F(ListasLocaisTest, ARewriteDropsOnlyWhatWasRemovedAndKeepsTheByteOrderMark)
{
    QStringEncoder utf8(QStringConverter::Utf8, QStringEncoder::Flag::WriteBom);
    Grava("DECLARANTES.txt", utf8(QString("ANA|||||||||\r\nBRUNO|||||||||\r\nCAIO|||||||||\r\n")));
    TListasLocais listas(Pasta());
    // Loaded before the other workstation writes, so this list knows nothing of DÉBORA when it is
    // saved.
    listas.CarregaDeclarante();
    // Another workstation adds a declarant meanwhile.
    TListasLocais outra(Pasta());
    outra.CarregaDeclarante();
    TMemoryDeclarantes novo;
    novo.NOMEDECLARANTE = "DÉBORA";
    outra.GravaDeclarante(novo);

    auto& itens = listas.ListaDeclarantes.Itens();
    // Position 1 is BRUNO. The rewrite has to work out that he was removed here, while DÉBORA,
    // also absent from this list, was added elsewhere and must stay.
    itens.erase(itens.begin() + 1);
    listas.GravaManutListaDeclarante();
    // The rewrite leaves the list in memory empty, so it has to be loaded again before its entries
    // are used.
    EXPECT_TRUE(listas.ListaDeclarantes.Itens().empty());

    const QByteArray bytes = Bytes("DECLARANTES.txt");
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringDecoder d(QStringConverter::Utf8);
    // The lines came in with ten fields and go out with sixteen, the two dates as 30/12/1899. The
    // mark is skipped with mid(3) because it takes three bytes in UTF-8.
    EXPECT_EQ(QString(d(bytes.mid(3))),
              "ANA||||||||||||||30/12/1899|30/12/1899\r\nCAIO||||||||||||||30/12/1899|30/12/1899\r\n"
              "DÉBORA||||||||||||||30/12/1899|30/12/1899\r\n");
    EXPECT_EQ(listas.CarregaDeclarante(), (QStringList{"ANA", "CAIO", "DÉBORA"}));
}

TEST_F(ListasLocaisTest, WorkstationsAppendingWhileAnotherRewritesLoseNothing)
{
    QStringList base;
    for (int i = 0; i < 20; ++i)
        base << QString("BASE-%1|%2").arg(i, 2, 10, QChar('0')).arg(i);
    Grava("MEDICOS_CRM.txt", Ansi(base.join("\r\n") + "\r\n"));
    const auto inicia = [&](const QStringList& p_Args) {
        auto* p = new QProcess;
        p->start(QStringLiteral(AUXILIAR_LISTAS_EXE), p_Args);
        // ASSERT would not compile in a lambda that returns a value, so a process that does not
        // start is only recorded as a failure.
        EXPECT_TRUE(p->waitForStarted(10000));
        return std::unique_ptr<QProcess>(p);
    };
    auto a = inicia({"acrescenta", Pasta(), "ALFA", "40"});
    auto b = inicia({"acrescenta", Pasta(), "BETA", "40"});
    auto c = inicia({"remove", Pasta(), "BASE-0", "15"});
    // All three must have ended before the file is read, or lines still being written would look
    // lost.
    for (auto* p : {a.get(), b.get(), c.get()}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    const QStringList linhas = Linhas("MEDICOS_CRM.txt");
    QSet<QString> nomes;
    for (const QString& l : linhas)
        nomes.insert(l.section('|', 0, 0));
    // The set drops repeated names, so equal sizes mean that no name was written twice.
    EXPECT_EQ(nomes.size(), linhas.size());  // no line twice
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(nomes.contains(QString("ALFA-%1").arg(i))) << i;
        EXPECT_TRUE(nomes.contains(QString("BETA-%1").arg(i))) << i;
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(nomes.contains(QString("BASE-%1").arg(i, 2, 10, QChar('0'))), i >= 10) << i;
    // 20 at the start, 80 added by the two writers and 10 removed.
    EXPECT_EQ(linhas.size(), 90);
}

// Seven workstations appending at once, each holding the lock for a moment
// at a time: a waiting workstation gets its turn, and no line is dropped.
TEST_F(ListasLocaisTest, SeteEstacoesAcrescentandoAoMesmoTempoNaoPerdemLinha)
{
    constexpr int ESTACOES = 7;
    constexpr int CADA = 1000;
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int e = 0; e < ESTACOES; ++e) {
        estacoes.push_back(std::make_unique<QProcess>());
        estacoes.back()->start(QStringLiteral(AUXILIAR_LISTAS_EXE),
                               {"acrescenta", Pasta(), QStringLiteral("E%1").arg(e), QString::number(CADA)});
        ASSERT_TRUE(estacoes.back()->waitForStarted(10000));
    }
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(600000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    const QStringList linhas = Linhas("MEDICOS_CRM.txt");
    // The folder starts without the file, so 7 times 1,000 gives 7,000 lines exactly. Together
    // with the check of each name below, this leaves no room for a repeated line either.
    EXPECT_EQ(linhas.size(), ESTACOES * CADA);
    QSet<QString> nomes;
    for (const QString& l : linhas)
        nomes.insert(l.section('|', 0, 0));
    for (int e = 0; e < ESTACOES; ++e)
        for (int i = 0; i < CADA; ++i)
            EXPECT_TRUE(nomes.contains(QStringLiteral("E%1-%2").arg(e).arg(i))) << e << " " << i;
}

// A line the file cannot take is said to the clerk with why, never dropped
// without a word.
TEST_F(ListasLocaisTest, LinhaQueNaoPodeSerGravadaEDitaAoEscrevente)
{
    // This recorder is global to the program, so it is emptied before the test and again at its
    // end, to keep messages from mixing between tests.
    TApresentadorGravador& gravador = TApresentadorGravador::Global();
    gravador.mensagens.clear();
    TListasLocais listas(Pasta());
    listas.CarregaMedicos();
    // Removed after loading, because loading creates a missing file and would undo the situation.
    ASSERT_TRUE(QFile::remove(Pasta() + "MEDICOS_CRM.txt"));  // taken away on the file server
    EXPECT_FALSE(listas.ListaMedicos.Acrescenta({"ANA", "CRM 1"}));
    ASSERT_EQ(gravador.mensagens.size(), 1);
    EXPECT_EQ(gravador.mensagens[0].texto, QStringLiteral("Não foi possível gravar a lista %1: o arquivo não existe.")
                                               .arg(QDir::toNativeSeparators(Pasta() + "MEDICOS_CRM.txt")));
    // Unlike loading, a failed append must not create the file: it would then hold this one entry
    // and seem to be the whole list.
    EXPECT_FALSE(QFile::exists(Pasta() + "MEDICOS_CRM.txt"));

    gravador.mensagens.clear();
}

}  // namespace
