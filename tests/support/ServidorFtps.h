#pragma once
// The local FTPS server of the support-download tests (servidor_ftps.py
// beside this file), on 127.0.0.1 only, with a self-signed certificate.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TServidorFtps {
public:
    static inline const QString USUARIO = QStringLiteral("suporte");
    static inline const QString SENHA = QStringLiteral("s3nh@ do FTP");

    TServidorFtps();
    ~TServidorFtps();

    int Porta() const { return m_Porta; }
    QString Certificado() const { return m_Dir.filePath(QStringLiteral("certificado.pem")); }
    // The folder served as "/".
    QString Raiz() const { return m_Dir.filePath(QStringLiteral("raiz")); }
    // Puts a file under the served folder (p_Caminho relative to "/").
    void Publica(const QString& p_Caminho, const QByteArray& p_Conteudo) const;
    // What the server printed (one line per command).
    QByteArray Saida();

private:
    QTemporaryDir m_Dir;
    QProcess m_Processo;
    QByteArray m_Saida;
    int m_Porta = 0;
};
