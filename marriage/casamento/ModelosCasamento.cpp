/*
 * Builds the full path of the Word template for a marriage document out of the base folder, the
 * document kind, the marriage subtype, the free suffix and the locality.
 * RetornaModeloDocumentoCasamento is the entry that takes all kinds: it sends process documents to
 * a database lookup, names the licence certificate's template itself and leaves the rest to
 * RetornaModeloCasamento. The functions only compose names and do not check that the file exists.
 * A result equal to the base folder means no template was found.
 */
#include "marriage/casamento/ModelosCasamento.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"

#include <QFileInfo>

#include <optional>

QString RetornaModeloCasamento(TTipoDocumento p_TipoDocumento, TSubTipoDocumento p_SubTipo, int p_CodLocalidade,
                               const QString& p_Base, const QString& p_Sufixo)
{
    const QString tipo = p_SubTipo == TSubTipoDocumento::stdReligioso     ? QStringLiteral("REL")
                         : p_SubTipo == TSubTipoDocumento::stdUniaoEstavel ? QStringLiteral("UE")
                                                                            : QStringLiteral("CIV");
    // The office's own locality adds nothing, so its certificates use the plain names; with own
    // locality 1, a certificate for locality 3 gets "_3".
    const QString localidade =
        p_CodLocalidade != TCartorio::CodLocalidade ? QStringLiteral("_") + QString::number(p_CodLocalidade) : QString();
    const QString modelos = p_Base + QStringLiteral("MODELOS/");
    // The certificates share one pattern and differ in the middle part. A free religious second
    // copy for locality 3, in an office of locality 1, gives
    // "MODELOS/CERT_CASA_REL_2VIA_GRAT_3.DOT".
    const auto certidao = [&](const QString& p_Meio) {
        return modelos + QStringLiteral("CERT_CASA_") + tipo + p_Meio + p_Sufixo + localidade + QStringLiteral(".DOT");
    };
    switch (p_TipoDocumento) {
    case TTipoDocumento::tdCertidao: return certidao(QString());
    case TTipoDocumento::tdTermo: return modelos + QStringLiteral("TERMO_CASA_") + tipo + p_Sufixo + QStringLiteral(".DOT");
    case TTipoDocumento::tdCertidao2Via: return certidao(QStringLiteral("_2VIA"));
    case TTipoDocumento::tdCertidaoInteiroTeor: return certidao(QStringLiteral("_INTEIRO"));
    case TTipoDocumento::tdCertidaoReduzida: return certidao(QStringLiteral("_RED"));
    case TTipoDocumento::tdComunicacao:
        return modelos + (p_SubTipo == TSubTipoDocumento::stdUniaoEstavel ? QStringLiteral("COMUNICACAO_CASAMENTO_UE.DOT")
                                                                          : QStringLiteral("COMUNICACAO_CASAMENTO.DOT"));
    case TTipoDocumento::tdEtiquetaNoivo: return modelos + QStringLiteral("ETIQUETANOIVO.DOT");
    case TTipoDocumento::tdEtiquetaNoiva: return modelos + QStringLiteral("ETIQUETANOIVA.DOT");
    // These two kinds have their names made in RetornaModeloDocumentoCasamento. Asked for here,
    // they fall out of the switch and return the bare base folder.
    case TTipoDocumento::tdProcesso:
    case TTipoDocumento::tdCertidaoHabilitacao: break;
    }
    return p_Base;
}

QString RetornaModeloProcessoCasamento(int p_CodModelo, const QString& p_Base, const QString& p_Sufixo)
{
    // Uses the shared client when there is one, else a client of its own. The optional is declared
    // at function level because the pointer to it and the data set are used down to the last line.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    const auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT ARQUIVO FROM MODELOPROCESSOCASA WHERE CODMODPROCCASA = ") + QString::number(p_CodModelo));
    if (!ds || ds->Vazio())
        return p_Base;
    ds->Primeiro();
    // The stored name gives up its folder and its last extension before the suffix goes in:
    // "EDITAL.V2.DOC" with "_GRAT" becomes "MODELOS/EDITAL.V2_GRAT.DOT".
    const QString arquivo = Apara(ds->CampoPorNome(QStringLiteral("ARQUIVO")).ComoTexto());
    return p_Base + QStringLiteral("MODELOS/") + QFileInfo(arquivo).completeBaseName() + p_Sufixo +
           QStringLiteral(".DOT");
}

QString RetornaModeloDocumentoCasamento(TTipoDocumento p_Tipo, TSubTipoDocumento p_SubTipo, int p_CodModelo,
                                        int p_CodLocalidade, const QString& p_Base, const QString& p_Sufixo)
{
    // Both process kinds must be caught before the final call, whose switch has no name for them.
    if (p_Tipo == TTipoDocumento::tdProcesso)
        return RetornaModeloProcessoCasamento(p_CodModelo, p_Base, p_Sufixo);
    if (p_Tipo == TTipoDocumento::tdCertidaoHabilitacao)
        return p_Base + QStringLiteral("MODELOS/HABILITACAO") + p_Sufixo + QStringLiteral(".DOT");
    return RetornaModeloCasamento(p_Tipo, p_SubTipo, p_CodLocalidade, p_Base, p_Sufixo);
}
