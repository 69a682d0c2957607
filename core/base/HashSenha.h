#pragma once
// The one-way digest with which passwords and the row keys of the users and
// rights tables are stored.
#include <QString>

// MD5, as 32 upper-case hexadecimal characters, of the UTF-8 bytes of the
// text followed by the program's salt and "64". Stored digests depend on
// every byte of this: it must never change.
QString HashSenha(const QString& p_Texto);
