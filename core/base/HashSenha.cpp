/*
 * Builds salted MD5 digests; the password and row-key functions each join their parts into one
 * text and hand it to HashSenha, so a change there alters both.
 */
#include "core/base/HashSenha.h"

#include "core/base/Texto.h"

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

QString HashSenhaUsuario(const QString& p_Senha, qint64 p_IdUsuario)
{
    // The id's letters are added after the lower-casing, so they keep the case NumeroParaLetras
    // gives them.
    return HashSenha(p_Senha.toLower() + NumeroParaLetras(p_IdUsuario));
}

QString ChaveLinhaUsuario(const QString& p_IdUser, const QString& p_Login, const QString& p_Privilegiado,
                          const QString& p_Inativo, const QString& p_TipoSupervisor, const QString& p_Digital)
{
    return HashSenha(p_IdUser + p_Login + p_Privilegiado + p_Inativo + p_TipoSupervisor + p_Digital);
}
