/*
 * Runs a Python FTPS script as a child process for the object's lifetime, with key, certificate
 * and served files in one temporary folder that is removed along with the object.
 */
#include "tests/support/ServidorFtps.h"

#include "tests/support/ServidorLocal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TServidorFtps::TServidorFtps()
{
    EXPECT_TRUE(m_Dir.isValid());
    QDir().mkpath(Raiz());
    const QString chave = m_Dir.filePath(QStringLiteral("chave.pem"));
    ServidorLocal::GeraCertificado(chave, Certificado());
    m_Porta = ServidorLocal::Inicia(m_Processo, QStringLiteral(PASTA_APOIO_TESTES "/servidor_ftps.py"),
                                    {"--raiz", Raiz(), "--usuario", USUARIO, "--senha", SENHA, "--certificado",
                                     Certificado(), "--chave", chave},
                                    m_Saida);
}

TServidorFtps::~TServidorFtps()
{
    // The process has to be gone before m_Dir is destroyed, since that deletes the folder being
    // served.
    m_Processo.kill();
    m_Processo.waitForFinished(5000);
}

void TServidorFtps::Publica(const QString& p_Caminho, const QByteArray& p_Conteudo) const
{
    const QString destino = Raiz() + QLatin1Char('/') + p_Caminho;
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile f(destino);
    // On failure this leaves only Publica; the calling test goes on, marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(p_Conteudo);
}

QByteArray TServidorFtps::Saida()
{
    // Waits up to 200 ms for new output; the result is everything since the start, the PORTA line
    // included.
    m_Processo.waitForReadyRead(200);
    m_Saida += m_Processo.readAllStandardOutput();
    return m_Saida;
}
