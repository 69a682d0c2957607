/*
 * Loads the document-server settings from the first row of a query into static fields shared by
 * the process. Three defaults are set first and stand when the data module, the query result or
 * the row is absent. The folder texts, the resolution and the scanner switch pass through the
 * normalising rules before they are kept, and the file extension comes last, from the connection
 * state.
 */
#include "core/state/ServidorGED.h"

#include "core/data/DMClient.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/state/CaminhoLocal.h"
#include "core/state/CamposDataSet.h"
#include "core/state/InfoConexao.h"

QString TServidorGED::ServidorArquivoLocal()
{
    // Resolved at each call rather than at load, so a share or drive that is not mapped fails only
    // when the folder is needed.
    return ComSeparadorFinal(CaminhoLocal(ServidorArquivoGED));
}

void TServidorGED::CarregaDadosServidorGED()
{
    // Only these three are reset: after an early return the other fields still hold what they had
    // before the call.
    DPIGED = 300;
    UsarInterfaceScanner = QStringLiteral("S");
    ExtensaoGED = QStringLiteral("*.pdf");
    TDMClient* cliente = DMClient();
    if (!cliente)
        return;
    auto ds = cliente->GetClientDataSet(QStringLiteral("SELECT SERVIDOR_ARQUIVO, CAMINHO_PADRAO, DPI, USAR_INTERF_SCAN, "
                                                       "SERVIDOR_GED, PORTA_SOCKET FROM GED_CONFIGURACAO "),
                                        QStringLiteral("TDMServer"), QStringLiteral("DSPCONSULTA4"), false, true);
    const QString& log = TInfoConexao::LogAtivo;
    GravaLog(QStringLiteral("FrmPrincipal.FormShow Carregar Configurações GED"), log);
    if (!ds)
        return;
    if (ds->Vazio()) {
        GravaLog(QStringLiteral("FrmPrincipal.FormShow Não tem Cofigurações de GED"), log);
        return;
    }
    ds->Primeiro();
    auto texto = [&](const char* c) { return CamposDataSet::Texto(*ds, QString::fromLatin1(c)); };
    ServidorArquivoGED = NormalizaServidorArquivo(texto("SERVIDOR_ARQUIVO"));
    PastaPadraoGED = NormalizaPastaPadrao(texto("CAMINHO_PADRAO"));
    // Null and too low are different cases: null gives 300, a stored 72 is raised to 100, and 600
    // stays.
    DPIGED = NormalizaDPI(ds->CampoPorNome(QStringLiteral("DPI")).Nulo() ? 300
                                                                          : ds->CampoPorNome(QStringLiteral("DPI")).ComoInteiro());
    UsarInterfaceScanner = NormalizaUsarInterface(texto("USAR_INTERF_SCAN"));
    HostServidorGED = texto("SERVIDOR_GED").trimmed();
    PortaSocketGED = ds->CampoPorNome(QStringLiteral("PORTA_SOCKET")).ComoInteiro();
    GravaLog(QStringLiteral("FrmPrincipal.FormShow Configurando GED: Servidor_Arquivo=") + ServidorArquivoGED +
                 QStringLiteral("   Pasta Server=") + PastaPadraoGED + QStringLiteral("   DPI=") +
                 QString::number(DPIGED) + QStringLiteral("   Usar Interf. Scanner=") + UsarInterfaceScanner +
                 QStringLiteral("   Servidor_GED=") + HostServidorGED + QStringLiteral("   Porta_Socket=") +
                 QString::number(PortaSocketGED),
             log);
    PastasGrupos = NomesPastasGrupos();
    // An empty extension after this call leaves the "*.pdf" set at the top.
    TInfoConexao::GetExtensaoGED();
    if (!TInfoConexao::ExtensaoGED.isEmpty())
        ExtensaoGED = TInfoConexao::ExtensaoGED;
}
