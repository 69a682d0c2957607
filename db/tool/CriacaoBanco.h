#pragma once
#include <QString>
#include <QStringList>

struct TArquivoEsquema {
    QString nome;
    QString texto;
};

// Creates a new office database at p_Endereco ("host:path" on a Firebird
// server, a bare path for the embedded engine) and applies the schema files
// in order, then writes the rows the program needs to start. Refuses an
// existing database. Answers an empty text on success, else what went wrong.
QString CriaBancoEscritorio(const QString& p_Endereco, const QString& p_Usuario, const QString& p_Senha,
                            const QList<TArquivoEsquema>& p_Esquema);

// True when the address names a database on a server ("host:path"), false
// for a local file (also "C:\..." style drive paths are local).
bool EnderecoEmServidor(const QString& p_Endereco);
