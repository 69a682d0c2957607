#pragma once
// The database user and password of this installation. They are kept apart
// from the workstation file, in DUXOR_BANCO.INI beside the program, a file
// readable by its owner only. The user defaults to SYSDBA; the password has
// no built-in value (the embedded engine needs none).
#include <QString>

struct TCredenciaisBanco {
    QString usuario = QStringLiteral("SYSDBA");
    QString senha;
};

namespace CredenciaisBanco {
inline const QString NOME_ARQUIVO = QStringLiteral("DUXOR_BANCO.INI");

QString Caminho();  // in the program's folder
TCredenciaisBanco Le();
// Writes the file with owner-only permissions; false when it cannot.
bool Grava(const TCredenciaisBanco& p_Credenciais);
}  // namespace CredenciaisBanco
