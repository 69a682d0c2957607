#pragma once
// Brings one stored file to the workstation: a document file is copied from
// the store's shared folder, unless the document-server transfer is on; a
// Word template, and a document file in that mode, is asked from the
// document server over its socket (TFrmSocketClient).
#include <QString>

class TFrmSocketClient;

class TSolicitaArquivo {
public:
    enum TTipo { ARQUIVO_MODELO = 0, ARQUIVO_DOCUMENTO = 5 };

    // The request, set by the caller before each one (one at a time).
    static inline int TipoArquivo = ARQUIVO_DOCUMENTO;
    static inline QString PastaOrigemArquivo;  // relative to the store, e.g. "NASC/0000001"
    static inline QString NomeArquivoGED;      // stored name, e.g. "GED_12_1.PDF"
    static inline QString NomeArquivoUser;     // local name without extension
    static inline QString ExtensaoArquivo;     // with its dot; taken from NomeArquivoGED
    static inline QString PastaDestino;        // local folder; empty: the program's TEMP/

    TSolicitaArquivo();
    ~TSolicitaArquivo();
    TSolicitaArquivo(const TSolicitaArquivo&) = delete;
    TSolicitaArquivo& operator=(const TSolicitaArquivo&) = delete;

    // True when the file was saved as PastaDestino + NomeArquivoUser +
    // ExtensaoArquivo. A folder or a name that would lead outside the store
    // or the destination (a ".." part, an absolute path, a separator in a
    // name) fails without asking anything.
    bool RetornaArquivoServidor();

    TFrmSocketClient* FrmSocketClient;
};
