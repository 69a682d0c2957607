#pragma once
// The one-way digest with which passwords and the row keys of the users and
// rights tables are stored.
#include <QString>

// MD5, as 32 upper-case hexadecimal characters, of the UTF-8 bytes of the
// text followed by the program's salt and "64". Stored digests depend on
// every byte of this: it must never change.
QString HashSenha(const QString& p_Texto);

// A user's stored password: the digest of the password followed by the
// user's id in letters. Passwords are kept in lower case wherever they are
// typed (the login box forces it), so the text is lower-cased here too and a
// password given with capitals logs in as typed.
QString HashSenhaUsuario(const QString& p_Senha, qint64 p_IdUsuario);

// The key UCKEY of a users row: its guarded columns as text, joined without
// separators (a null column gives an empty text). A row edited outside the
// program no longer matches it.
QString ChaveLinhaUsuario(const QString& p_IdUser, const QString& p_Login, const QString& p_Privilegiado,
                          const QString& p_Inativo, const QString& p_TipoSupervisor, const QString& p_Digital);
