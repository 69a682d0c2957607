#pragma once
// The local web pages (servidor_web.py of the fixtures): the postal-code
// service for the forms that fill an address from a postal code, and the tax
// office's query pages.
#include "tests/support/ServidorLocal.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

class TServidorCepTeste {
public:
    // p_Argumentos: "--tls", certificate, key for HTTPS.
    explicit TServidorCepTeste(const QStringList& p_Argumentos = {})
    {
        QByteArray saida;
        m_Porta = ServidorLocal::Inicia(m_Processo, QStringLiteral(PASTA_APOIO_TESTES "/servidor_web.py"), p_Argumentos,
                                        saida);
    }
    ~TServidorCepTeste()
    {
        m_Processo.kill();
        m_Processo.waitForFinished(5000);
    }
    int Porta() const { return m_Porta; }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_Porta); }
    QString Endereco() const { return Base() + QStringLiteral("json/"); }

private:
    QProcess m_Processo;
    int m_Porta = 0;
};
