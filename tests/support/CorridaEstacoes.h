#pragma once
// Two workstations run as separate processes of one auxiliary program,
// started together on the Firebird server: each is started with its
// arguments, the test waits until both print their line "PRONTO...", lets
// them go together with a line "VAI" and gets what each printed to the end,
// after checking that each ended with code 0 and printed "FIM".
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void CorridaEstacoes(const QString& p_Programa, const QStringList (&p_Argumentos)[2], const QByteArray& p_Pronto,
                            QString (&p_Saidas)[2])
{
    QProcess estacoes[2];
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int e = 0; e < 2; ++e) {
        estacoes[e].setProcessEnvironment(ambiente);
        estacoes[e].start(p_Programa, p_Argumentos[e]);
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    QByteArray saidas[2];
    for (int e = 0; e < 2; ++e) {
        while (!saidas[e].contains("PRONTO") && estacoes[e].waitForReadyRead(120000))
            saidas[e] += estacoes[e].readAllStandardOutput();
        ASSERT_TRUE(saidas[e].contains(p_Pronto)) << saidas[e].toStdString();
    }
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    for (int e = 0; e < 2; ++e) {
        ASSERT_TRUE(estacoes[e].waitForFinished(240000));
        saidas[e] += estacoes[e].readAllStandardOutput();
        p_Saidas[e] = QString::fromUtf8(saidas[e]);
        EXPECT_EQ(estacoes[e].exitCode(), 0) << p_Saidas[e].toStdString();
        EXPECT_TRUE(p_Saidas[e].contains("FIM")) << p_Saidas[e].toStdString();
    }
}
