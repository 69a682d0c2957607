/*
 * Runs a Python SMTP script in the chosen mode and lets tests inspect the message it stored. The
 * constructor returns once the port is known or the start has failed; afterwards the script's
 * results are read from files in the temporary folder, and its printed lines through Saida.
 */
#include "tests/support/ServidorSmtp.h"

#include "tests/support/ServidorLocal.h"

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

}  // namespace

TServidorSmtp::TServidorSmtp(const QString& p_Modo)
{
    EXPECT_TRUE(m_Dir.isValid());
    // These two modes run without TLS, so the slow key generation is skipped; the script still
    // gets both paths, though no files exist there.
    if (p_Modo != QStringLiteral("semtls") && p_Modo != QStringLiteral("aberto"))
        ServidorLocal::GeraCertificado(Caminho("chave.pem"), Certificado());
    m_Porta = ServidorLocal::Inicia(m_Processo, ScriptServidor(),
                                    {"--modo", p_Modo, "--certificado", Certificado(), "--chave", Caminho("chave.pem"),
                                     "--usuario", REMETENTE, "--senha", SENHA, "--saida", Caminho("recebida")},
                                    m_Saida);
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

// Doesn't wait: it tells only whether the JSON file exists at this moment.
bool TServidorSmtp::Recebeu() const
{
    return QFile::exists(Caminho("recebida.json"));
}

QJsonObject TServidorSmtp::Recebida() const
{
    QFile f(Caminho("recebida.json"));
    // A missing file fails the test but doesn't stop it; the caller gets an empty object.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "no message was received";
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray TServidorSmtp::Crua() const
{
    QFile f(Caminho("recebida.eml"));
    // Unlike Recebida, a missing message gives an empty array without failing the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
