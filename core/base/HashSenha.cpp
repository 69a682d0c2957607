#include "core/base/HashSenha.h"

#include <QCryptographicHash>

namespace {
// Belongs to the digest's format; not a secret.
const QString SAL = QStringLiteral("61759304812573046195827");
const QString SUFIXO = QStringLiteral("64");
}  // namespace

QString HashSenha(const QString& p_Texto)
{
    const QByteArray bytes = (p_Texto + SAL + SUFIXO).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}
