#pragma once
// Where the shared system folder (templates, documents) lies, from the stored
// Windows-style texts of the installation. Pure rules, no database.
#include "core/system/ArquivosPastas.h"

#include <QString>

struct TEntradaPastaSistema {
    QString servidorBanco;        // [CLIENTE] SERVIDOR of the workstation file
    QString pastaSistema;         // the folder known so far
    QString tipoAcessoServidor;   // the user's way to the file server: "IP", "LOCAL" or a name
    QString pastaParametro;       // PARAMETRO_SISTEMA 8
    QString servidorIP;           // CONFIGURACAO #CONFIG_SISTEMA# / SERVIDOR / IP
    QString servidorNome;         // CONFIGURACAO #CONFIG_SISTEMA# / SERVIDOR / NOME
    QString unidadePrograma;      // the program's drive ("D:"), empty where there is none
};

// The shared folder after the file-server rules, ending with a separator.
QString CalculaPastaSistema(const TEntradaPastaSistema& p_Entrada);

// The folder from the user's file-server setting: a value naming LOCALHOST
// leaves the current folder, and so does an empty one.
QString PastaSistemaDoUsuario(const QString& p_PastaAtual, const QString& p_ServidorArquivos);
