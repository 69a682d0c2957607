#pragma once
// The local SMTP server of the e-mail tests (servidor_smtp.py beside this
// file), on 127.0.0.1 only, with a self-signed certificate made for it.
#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TServidorSmtp {
public:
    // The account the server accepts.
    static inline const QString REMETENTE = QStringLiteral("escrevente@cartorio.teste");
    static inline const QString SENHA = QStringLiteral("s3nh@ Correta");

    // p_Modo: "starttls", "implicito", "semtls" or "aberto" (no TLS, no AUTH).
    explicit TServidorSmtp(const QString& p_Modo);
    ~TServidorSmtp();

    int Porta() const { return m_Porta; }
    QString Certificado() const { return Caminho("certificado.pem"); }
    QString Caminho(const QString& p_Nome) const { return m_Dir.filePath(p_Nome); }
    // What the server printed (one line per authentication attempt).
    QByteArray Saida();
    bool Recebeu() const;
    QJsonObject Recebida() const;
    QByteArray Crua() const;

private:
    QTemporaryDir m_Dir;
    QProcess m_Processo;
    QByteArray m_Saida;
    int m_Porta = 0;
};
