/*
 * Settles which start is the first by the lock file; the local socket of the same name only
 * carries the later starts' call. The object must live as long as the program, since the lock is
 * released with m_Trava.
 */
#include "shell/principal/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {
// Socket and lock names may not hold braces on every system: the name's
// digest, with the user's name, keeps them short and per user.
QString NomeLocal(const QString& p_Nome)
{
    const QString usuario = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    // Sixteen hex digits are 8 of the digest's 20 bytes, so each name has 25 characters.
    return QStringLiteral("cartorio-") +
           QString::fromLatin1(
               QCryptographicHash::hash((p_Nome + usuario).toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}
}  // namespace

TInstanciaUnica::TInstanciaUnica(const QString& p_Nome, QObject* p_Pai)
    : QObject(p_Pai)
    , m_Nome(NomeLocal(p_Nome))
{
}

TInstanciaUnica::~TInstanciaUnica() = default;

bool TInstanciaUnica::Primeira()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_Trava = std::make_unique<QLockFile>(QDir(pasta.isEmpty() ? QDir::tempPath() : pasta).filePath(m_Nome + ".lock"));
    // Age alone must not make the lock stale, or a later start could take it from an instance that
    // has run for long.
    m_Trava->setStaleLockTime(0);
    if (!m_Trava->tryLock(0)) {
        QLocalSocket aviso;
        aviso.connectToServer(m_Nome);
        if (aviso.waitForConnected(2000)) {
            // The first instance reacts to the connection itself and does not read this text.
            aviso.write("MOSTRAR\n");
            aviso.waitForBytesWritten(2000);
            aviso.disconnectFromServer();
        }
        return false;
    }
    // A socket file left by a crash would make listen fail. Removing it comes after the lock is
    // held, so a running instance keeps its own.
    QLocalServer::removeServer(m_Nome);
    m_Servidor = new QLocalServer(this);
    m_Servidor->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_Servidor, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_Servidor->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            emit OutraInstanciaIniciada();
        }
    });
    m_Servidor->listen(m_Nome);
    return true;
}
