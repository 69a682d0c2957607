#pragma once
// The document-server (document management) settings of the process, loaded
// once from GED_CONFIGURACAO after the login.
#include <QString>
#include <QStringList>

class TServidorGED {
public:
    static inline QString ServidorArquivoGED;
    static inline QString PastaPadraoGED;
    static inline int DPIGED = 300;
    static inline QString UsarInterfaceScanner = QStringLiteral("S");
    static inline QString HostServidorGED;
    static inline int PortaSocketGED = 0;
    static inline QString ExtensaoGED = QStringLiteral("*.pdf");
    // Document files travel through the document server instead of the
    // shared folder; no configuration turns it on.
    static inline bool TransferenciaServidorGED = false;
    // Folder of each record group, 1 to 14; empty until a row was loaded.
    static inline QStringList PastasGrupos;

    static void CarregaDadosServidorGED();

    // ServidorArquivoGED as a folder of this workstation (ECaminhoLocal when
    // its share or drive is not mapped here).
    static QString ServidorArquivoLocal();

    // The normalising rules of the stored values.
    static QString NormalizaServidorArquivo(const QString& p_Valor);
    static QString NormalizaPastaPadrao(const QString& p_Valor);
    static int NormalizaDPI(int p_Valor);
    static QString NormalizaUsarInterface(const QString& p_Valor);
    static QStringList NomesPastasGrupos();
};
