#include "tests/support/ServidorSmtp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QString ScriptServidor()
{
    return QStringLiteral(PASTA_APOIO_TESTES "/servidor_smtp.py");
}

QString Python()
{
    // Debian's interpreter, where python3-aiosmtpd is installed.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

}  // namespace

TServidorSmtp::TServidorSmtp(const QString& p_Modo)
{
    EXPECT_TRUE(m_Dir.isValid());
    if (p_Modo != QStringLiteral("semtls") && p_Modo != QStringLiteral("aberto")) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", Caminho("chave.pem"), "-out",
                       Certificado()});
        EXPECT_TRUE(openssl.waitForFinished(60000));
        EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }
    m_Processo.setProgram(Python());
    m_Processo.setArguments({ScriptServidor(), "--modo", p_Modo, "--certificado", Certificado(), "--chave",
                             Caminho("chave.pem"), "--usuario", REMETENTE, "--senha", SENHA, "--saida",
                             Caminho("recebida")});
    m_Processo.start();
    EXPECT_TRUE(m_Processo.waitForStarted(10000)) << m_Processo.errorString().toStdString();
    QElapsedTimer t;
    t.start();
    while (m_Porta == 0 && t.elapsed() < 20000 && m_Processo.state() == QProcess::Running) {
        m_Processo.waitForReadyRead(500);
        m_Saida += m_Processo.readAllStandardOutput();
        for (const QByteArray& linha : m_Saida.split('\n'))
            if (linha.startsWith("PORTA "))
                m_Porta = linha.mid(6).trimmed().toInt();
    }
    EXPECT_GT(m_Porta, 0) << "the SMTP server did not start: " << m_Processo.readAllStandardError().toStdString();
}

TServidorSmtp::~TServidorSmtp()
{
    m_Processo.kill();
    m_Processo.waitForFinished(5000);
}

QByteArray TServidorSmtp::Saida()
{
    m_Processo.waitForReadyRead(200);
    m_Saida += m_Processo.readAllStandardOutput();
    return m_Saida;
}

bool TServidorSmtp::Recebeu() const
{
    return QFile::exists(Caminho("recebida.json"));
}

QJsonObject TServidorSmtp::Recebida() const
{
    QFile f(Caminho("recebida.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "no message was received";
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray TServidorSmtp::Crua() const
{
    QFile f(Caminho("recebida.eml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
