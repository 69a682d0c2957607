#pragma once
// Two workstations run as separate processes of one auxiliary program,
// started together on the Firebird server: each is started with its
// arguments, the test waits until both print their line "PRONTO...", lets
// them go together with a line "VAI" and gets what each printed to the end,
// after checking that each ended with code 0 and printed "FIM".
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// With p_ComEventos the waits run this process's event loop, so that a peer
// of the test living in it (a QTcpServer) answers the workstations.
inline void CorridaEstacoes(const QString& p_Programa, const QStringList (&p_Argumentos)[2], const QByteArray& p_Pronto,
                            QString (&p_Saidas)[2], bool p_ComEventos = false)
{
    QProcess estacoes[2];
    QByteArray saidas[2];
    // Until the condition holds or the time is up; false on time-out.
    const auto espera = [&](const std::function<bool()>& p_Condicao, int p_Ms) {
        QElapsedTimer relogio;
        relogio.start();
        while (!p_Condicao() && relogio.elapsed() < p_Ms) {
            if (p_ComEventos)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            else
                for (QProcess& p : estacoes)
                    if (p.state() != QProcess::NotRunning)
                        p.waitForReadyRead(50);
            for (int e = 0; e < 2; ++e)
                saidas[e] += estacoes[e].readAllStandardOutput();
            // Both gone: nothing more can come.
            if (estacoes[0].state() == QProcess::NotRunning && estacoes[1].state() == QProcess::NotRunning)
                break;
        }
        return p_Condicao();
    };
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int e = 0; e < 2; ++e) {
        estacoes[e].setProcessEnvironment(ambiente);
        estacoes[e].start(p_Programa, p_Argumentos[e]);
        ASSERT_TRUE(estacoes[e].waitForStarted());
    }
    ASSERT_TRUE(espera([&] { return saidas[0].contains(p_Pronto) && saidas[1].contains(p_Pronto); }, 120000))
        << saidas[0].toStdString() << saidas[1].toStdString();
    for (QProcess& p : estacoes) {
        p.write("VAI\n");
        p.waitForBytesWritten();
    }
    ASSERT_TRUE(espera(
        [&] { return estacoes[0].state() == QProcess::NotRunning && estacoes[1].state() == QProcess::NotRunning; },
        240000));
    for (int e = 0; e < 2; ++e) {
        saidas[e] += estacoes[e].readAllStandardOutput();
        p_Saidas[e] = QString::fromUtf8(saidas[e]);
        EXPECT_EQ(estacoes[e].exitCode(), 0) << p_Saidas[e].toStdString();
        EXPECT_TRUE(p_Saidas[e].contains("FIM")) << p_Saidas[e].toStdString();
    }
}
