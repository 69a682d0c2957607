#pragma once
// What the local test servers share: Debian's Python, a self-signed
// certificate for 127.0.0.1, and the wait for the "PORTA <n>" line a
// server script prints once it listens.
#include <QByteArray>
#include <QProcess>
#include <QString>

namespace ServidorLocal {
QString Python();
// Writes the key and the certificate (PEM) for 127.0.0.1; true when made.
bool GeraCertificado(const QString& p_Chave, const QString& p_Certificado);
// Starts the script and answers the port it printed (0 when it did not start).
int Inicia(QProcess& p_Processo, const QString& p_Script, const QStringList& p_Argumentos, QByteArray& p_Saida);
}  // namespace ServidorLocal
