/*
 * Checks what GravaLog leaves on disk, byte by byte, and what it reports when it cannot write.
 * Each test logs through the real function into the program folder held by the fixture, then reads
 * the day's file back with LeLog and peels one line at a time off the front with ConfereLinha.
 * Times are taken before and after the writes, as the stamp in a line can only be checked against
 * a range. SetUp clears the message recorder and the once-only failure warning, which are shared
 * by all tests of the process.
 */
#include "core/system/Log.h"

#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison that
// fails shows that the log was missing and not merely empty.
QByteArray LeLog(const QString& p)
{
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<sem arquivo>");
    return f.readAll();
}

class Log : public ::testing::Test {
protected:
    void SetUp() override
    {
        TApresentadorGravador::Global().Limpa();
        // The failure warning is given once and then held back, so a warning used up by an earlier
        // test would leave none to count in the test of the unwritable log.
        RearmaAvisoFalhaLog();
    }
    QString ArquivoHoje(bool servidor = false) const { return CaminhoArquivoLog(QDate::currentDate(), servidor); }

    // Checks one line "hh:mm:ss  <text>\r\n" at the start of bytes, written
    // between the two times; answers what follows it.
    QByteArray ConfereLinha(const QByteArray& bytes, const QByteArray& texto, const QTime& antes, const QTime& depois)
    {
        // 8 bytes of time, 2 blanks, the text and CR LF: "um" needs at least 14. EXPECT is used as
        // ASSERT cannot return from a function that has a result.
        EXPECT_GE(bytes.size(), 8 + 2 + texto.size() + 2) << bytes.toStdString();
        const QTime hora = QTime::fromString(QString::fromLatin1(bytes.left(8)), QStringLiteral("HH:mm:ss"));
        EXPECT_TRUE(hora.isValid()) << bytes.left(8).toStdString();
        // The line holds whole seconds, so the lower bound is cut to them too: a line written at
        // 10:00:05.700 reads back as 10:00:05.000, which is before an uncut start.
        EXPECT_GE(hora, QTime(antes.hour(), antes.minute(), antes.second()));
        EXPECT_LE(hora, depois);
        EXPECT_EQ(bytes.mid(8, 2 + texto.size() + 2), "  " + texto + "\r\n");
        return bytes.mid(8 + 2 + texto.size() + 2);
    }

    TPastaProgramaTeste pasta;
};

TEST_F(Log, WritesNothingUnlessTheSwitchIsExactlyS)
{
    for (const char* chave : {"N", "s", "SIM", "", " S", "S "})
        GravaLog(QStringLiteral("linha"), QString::fromLatin1(chave));
    EXPECT_FALSE(QDir(pasta.Pasta() + "LOG").exists());
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());
}

TEST_F(Log, FileNameIsTheDateWithoutSlashes)
{
    EXPECT_EQ(CaminhoArquivoLog(QDate(2026, 12, 14)), pasta.Pasta() + "LOG/Log_14122026.txt");
    EXPECT_EQ(CaminhoArquivoLog(QDate(2027, 1, 5), true), pasta.Pasta() + "LOG/Log_Srv05012027.txt");
}

TEST_F(Log, LinesAreTimeTwoBlanksTextInWindows1252WithCrLf)
{
    const QTime antes = QTime::currentTime();
    GravaLog(QStringLiteral("Ação concluída: 10 €"), QStringLiteral("S"));
    // A null text still makes a line, with the time and the two blanks alone.
    GravaLog(QString(), QStringLiteral("S"));
    // A line feed inside the text is kept as it is; CR LF comes only at the end of the whole text.
    GravaLog(QStringLiteral("primeira\nsegunda"), QStringLiteral("S"));
    const QTime depois = QTime::currentTime();

    // The expected literal is split after \xED because "d" and "a" are hex digits and would be
    // read as part of the escape.
    QByteArray resto = LeLog(ArquivoHoje());
    // "ç" E7, "ã" E3, "í" ED, "€" 80 (where Latin-1 has no euro).
    resto = ConfereLinha(resto, "A\xE7\xE3o conclu\xED" "da: 10 \x80", antes, depois);
    resto = ConfereLinha(resto, "", antes, depois);
    resto = ConfereLinha(resto, "primeira\nsegunda", antes, depois);
    EXPECT_TRUE(resto.isEmpty()) << resto.toStdString();
    EXPECT_FALSE(QFile::exists(ArquivoHoje(true)));
}

TEST_F(Log, ServerFlagWritesTheServerFile)
{
    GravaLog(QStringLiteral("do servidor"), QStringLiteral("S"), true);
    EXPECT_TRUE(LeLog(ArquivoHoje(true)).endsWith("  do servidor\r\n"));
    EXPECT_FALSE(QFile::exists(ArquivoHoje()));
}

TEST_F(Log, EndOfRunIsFollowedByALineOfThreeBlanks)
{
    const QTime antes = QTime::currentTime();
    GravaLog(QStringLiteral("================ SISTEMA FINALIZADO ================"), QStringLiteral("S"));
    GravaLog(QStringLiteral("Fim: SISTEMA FINALIZADO"), QStringLiteral("S"));
    GravaLog(QStringLiteral("sistema finalizado"), QStringLiteral("S"));
    const QTime depois = QTime::currentTime();

    QByteArray resto = LeLog(ArquivoHoje());
    resto = ConfereLinha(resto, "================ SISTEMA FINALIZADO ================", antes, depois);
    // The extra line has no time: three blanks and CR LF are 5 bytes, hence mid(5). The upper-case
    // words bring it wherever they stand in the text, while the lower-case text is followed by
    // nothing.
    ASSERT_TRUE(resto.startsWith("   \r\n"));
    resto = ConfereLinha(resto.mid(5), "Fim: SISTEMA FINALIZADO", antes, depois);
    ASSERT_TRUE(resto.startsWith("   \r\n"));
    resto = ConfereLinha(resto.mid(5), "sistema finalizado", antes, depois);
    EXPECT_TRUE(resto.isEmpty()) << resto.toStdString();
}

TEST_F(Log, AnUnwritableLogIsReportedOnceAndTheProgramGoesOn)
{
    // A file called LOG stands where the folder should be made.
    {
        QFile f(pasta.Pasta() + "LOG");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto& g = TApresentadorGravador::Global();
    GravaLog(QStringLiteral("um"), QStringLiteral("S"));
    GravaLog(QStringLiteral("dois"), QStringLiteral("S"));
    ASSERT_EQ(g.mensagens.size(), 1);
    EXPECT_EQ(g.mensagens[0].flags, MSG_AVISO);
    EXPECT_TRUE(g.mensagens[0].texto.contains("LOG")) << g.mensagens[0].texto.toStdString();

    // Once the folder can be made again, lines are written again.
    QFile::remove(pasta.Pasta() + "LOG");
    GravaLog(QStringLiteral("tres"), QStringLiteral("S"));
    EXPECT_TRUE(LeLog(ArquivoHoje()).endsWith("  tres\r\n"));
    // Still the one message from "um": neither the second failure nor the write that worked has
    // added another.
    EXPECT_EQ(g.mensagens.size(), 1);
}

}  // namespace
