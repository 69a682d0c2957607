#pragma once
// The archive of a released module version (UC_VERSAO.ARQUIVO) and the
// SHA-256 registered with it: a workstation writes an archive only when the
// digest of the bytes it read equals the registered one.
#include <QByteArray>
#include <QString>

struct TArquivoVersao {
    bool Encontrado = false;  // the row exists and its ARQUIVO is not NULL
    QByteArray Arquivo;
    QString Sha256;           // as registered, trimmed
};

// Reads ARQUIVO and ARQUIVO_SHA256 of the version row.
TArquivoVersao LeArquivoVersao(int p_IdVersao);
// The same for a module's executable (compared without case) and version.
TArquivoVersao LeArquivoVersao(const QString& p_NomeExecutavel, const QString& p_Versao);

// The digest as 64 lower-case hexadecimal digits.
QString ResumoSha256(const QByteArray& p_Dados);

// True when the registered digest equals the archive's; otherwise shows why
// (no digest registered, or a different one) and answers false.
bool ArquivoVersaoConfere(const TArquivoVersao& p_Arquivo);
