/*
 * Prepares and launches the Python servers behind the test fixtures. A fixture first has openssl
 * write a key and certificate where it needs them, then hands its own QProcess to Inicia, which
 * blocks until the script announces its port. Failures are recorded as gtest expectations as well
 * as in the return value, so the test fails even if the caller ignores the result.
 */
#include "tests/support/ServidorLocal.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ServidorLocal {

QString Python()
{
    // Debian's interpreter, where the servers' Python packages are installed.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

bool GeraCertificado(const QString& p_Chave, const QString& p_Certificado)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", p_Chave, "-out", p_Certificado});
    EXPECT_TRUE(openssl.waitForFinished(60000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    return openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

int Inicia(QProcess& p_Processo, const QString& p_Script, const QStringList& p_Argumentos, QByteArray& p_Saida)
{
    p_Processo.setProgram(Python());
    p_Processo.setArguments(QStringList{p_Script} + p_Argumentos);
    p_Processo.start();
    EXPECT_TRUE(p_Processo.waitForStarted(10000)) << p_Processo.errorString().toStdString();
    int porta = 0;
    QElapsedTimer t;
    t.start();
    // Stops at the first valid port, after about 20 s, or as soon as the script exits, so a script
    // that dies at once doesn't use up the whole wait.
    while (porta == 0 && t.elapsed() < 20000 && p_Processo.state() == QProcess::Running) {
        p_Processo.waitForReadyRead(500);
        // The text is kept in the caller's buffer, so lines printed before or along with the port
        // still show up in its later output.
        p_Saida += p_Processo.readAllStandardOutput();
        // "PORTA 2525" gives 2525: mid(6) skips the prefix and trimmed() drops a trailing "\r".
        // Text that isn't a number gives 0, and the wait goes on.
        for (const QByteArray& linha : p_Saida.split('\n'))
            if (linha.startsWith("PORTA "))
                porta = linha.mid(6).trimmed().toInt();
    }
    EXPECT_GT(porta, 0) << p_Script.toStdString()
                        << " did not start: " << p_Processo.readAllStandardError().toStdString();
    return porta;
}

}  // namespace ServidorLocal
