#pragma once
// The local postal-code service (servidor_cep.py of the fixtures) for the
// forms that fill an address from a postal code.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

class TServidorCepTeste {
public:
    TServidorCepTeste()
    {
        m_Processo.setProgram(QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                   : QStringLiteral("python3"));
        m_Processo.setArguments({QStringLiteral(PASTA_APOIO_TESTES "/servidor_cep.py")});
        m_Processo.start();
        EXPECT_TRUE(m_Processo.waitForStarted(10000)) << m_Processo.errorString().toStdString();
        QElapsedTimer t;
        t.start();
        QByteArray saida;
        while (m_Porta == 0 && t.elapsed() < 20000 && m_Processo.state() == QProcess::Running) {
            m_Processo.waitForReadyRead(500);
            saida += m_Processo.readAllStandardOutput();
            for (const QByteArray& linha : saida.split('\n'))
                if (linha.startsWith("PORTA "))
                    m_Porta = linha.mid(6).trimmed().toInt();
        }
        EXPECT_GT(m_Porta, 0) << m_Processo.readAllStandardError().toStdString();
    }
    ~TServidorCepTeste()
    {
        m_Processo.kill();
        m_Processo.waitForFinished(5000);
    }
    QString Endereco() const { return QStringLiteral("http://127.0.0.1:%1/json/").arg(m_Porta); }

private:
    QProcess m_Processo;
    int m_Porta = 0;
};
