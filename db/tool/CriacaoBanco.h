#pragma once
#include "core/system/CredenciaisBanco.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TArquivoEsquema {
    QString nome;
    QString texto;
};

// Creates a new office database at p_Endereco ("host:path" on a Firebird
// server, a bare path for the embedded engine) and applies the schema files
// in order, then writes the first administrator with p_SenhaAdministrador
// (which must be changed at the first login). Refuses an existing database.
// Answers an empty text on success, else what went wrong. A local database
// is made as p_Endereco + SUFIXO_EM_CRIACAO and renamed when complete.
// p_Interrompida, asked before every step, stops the run (the half-made
// database dropped) when it answers true.
QString CriaBancoEscritorio(const QString& p_Endereco, const QString& p_Usuario, const QString& p_Senha,
                            const QList<TArquivoEsquema>& p_Esquema, const QString& p_SenhaAdministrador,
                            const std::function<bool()>& p_Interrompida = {});

inline const QString SUFIXO_EM_CRIACAO = QStringLiteral(".criando");

// The first administrator's initial password: the environment variable
// CARTORIO_SENHA_ADMIN, or a new random one (then p_Gerada is true).
QString SenhaInicialAdministrador(bool& p_Gerada);

// The database account the command-line tools use: ISC_USER and
// ISC_PASSWORD from the environment, else the installation's file.
TCredenciaisBanco CredenciaisDaFerramenta();

// User id and login of the office's first administrator.
constexpr int ID_ADMINISTRADOR = 999999999;

// True when the address names a database on a server ("host:path"), false
// for a local file (also "C:\..." style drive paths are local).
bool EnderecoEmServidor(const QString& p_Endereco);
