/*
 * Turns the document fields of a person into XML elements, one function per kind of document. Each
 * function first tests whether its document is there, then fills a TDocumento by position and
 * passes it to Grava, which holds the common element order. The answer tells the caller whether an
 * element was written, so it can react to a person with no document at all.
 */
#include "sirc/movimento/DocumentosSIRC.h"

#include "sirc/movimento/DocumentoMovimentoSIRC.h"

namespace {

// dono, numero and tipo, the elements every document has, with what comes
// before and after them in the document's order.
struct TDocumento {
    QString DataEmissao;  // written first when there is one
    QString Numero;
    QString Serie;        // after the number, work cards only
    QString Orgao;        // after the number, RGs only
    // Makes orgaoEmissao appear even when Orgao is empty.
    bool ComOrgao = false;
    QString Tipo;
    QString UF;           // last, when there is one
    // Permits ufEmissao, which still goes out only when UF has text.
    bool ComUF = false;
};

// dono, numero and tipo are written even when empty; the callers have already checked the number.
bool Grava(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumento& p)
{
    d.Abre(p_Elemento);
    d.ElementoSeInformado(QStringLiteral("dataEmissao"), p.DataEmissao);
    d.Elemento(QStringLiteral("dono"), p_Dono);
    d.Elemento(QStringLiteral("numero"), p.Numero);
    // The type decides here, with no flag: a work card without a series gets an empty numeroSerie.
    if (p.Tipo == QStringLiteral("CTPS"))
        d.Elemento(QStringLiteral("numeroSerie"), p.Serie);
    if (p.ComOrgao)
        d.Elemento(QStringLiteral("orgaoEmissao"), p.Orgao);
    d.Elemento(QStringLiteral("tipo"), p.Tipo);
    if (p.ComUF)
        d.ElementoSeInformado(QStringLiteral("ufEmissao"), p.UF);
    d.Fecha();
    // The constant true lets callers join their test and this call with &&: a failed test skips
    // the writing and answers false.
    return true;
}

}  // namespace

bool GravaCPFSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumentosSIRC& p)
{
    // A CPF of blanks only counts as absent; the other kinds test their number without trimming.
    return !p.CPF.trimmed().isEmpty() && Grava(d, p_Elemento, p_Dono, {{}, p.CPF, {}, {}, false, "CPF", {}, false});
}

bool GravaRGSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumentosSIRC& p)
{
    // Only the number is required. An RG without date or state loses those two elements but keeps
    // orgaoEmissao, empty if need be.
    return !p.RG_NUMERO.isEmpty() &&
           Grava(d, p_Elemento, p_Dono,
                 {p.RG_DATAEMISSAO, p.RG_NUMERO, {}, p.RG_ORGAOEMISSAO, true, "RG", p.RG_UFEMISSAO, true});
}

bool GravaCNHSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumentosSIRC& p)
{
    // Without the date nothing is written and the answer is false, even with a number.
    // CNH_ORGAOEMISSAO is not passed on.
    return !p.CNH_NUMERO.isEmpty() && !p.CNH_DATAEMISSAO.isEmpty() &&
           Grava(d, p_Elemento, p_Dono, {p.CNH_DATAEMISSAO, p.CNH_NUMERO, {}, {}, false, "CNH", p.CNH_UFEMISSAO, true});
}

bool GravaCTPSSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumentosSIRC& p)
{
    return !p.CTPS_NUMERO.isEmpty() && !p.CTPS_EMISSAO.isEmpty() &&
           Grava(d, p_Elemento, p_Dono,
                 {p.CTPS_EMISSAO, p.CTPS_NUMERO, p.CTPS_NUMEROSERIE, {}, false, "CTPS", p.CTPS_UFEMISSAO, true});
}

bool GravaPassaporteSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono,
                         const TDocumentosSIRC& p)
{
    // The date of issue is optional here, unlike for a CNH.
    return !p.PASSAPORTE_NUMERO.isEmpty() &&
           Grava(d, p_Elemento, p_Dono,
                 {p.PASSAPORTE_DATAEMISSAO, p.PASSAPORTE_NUMERO, {}, {}, false, "PASSAPORTE", {}, false});
}

bool GravaNITSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumentosSIRC& p)
{
    // The PIS/PASEP number goes out under the type NIT, with its date when there is one.
    return !p.PIS_PASEP.isEmpty() &&
           Grava(d, p_Elemento, p_Dono, {p.PIS_EMISSAO, p.PIS_PASEP, {}, {}, false, "NIT", {}, false});
}

bool GravaRNESIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono, const TDocumentosSIRC& p)
{
    return !p.RNE_NUMERO.isEmpty() && Grava(d, p_Elemento, p_Dono, {{}, p.RNE_NUMERO, {}, {}, false, "RNE", {}, false});
}

bool GravaTituloEleitorSIRC(TDocumentoMovimentoSIRC& d, const QString& p_Elemento, const QString& p_Dono,
                            const TDocumentosSIRC& p)
{
    // No date is passed, so the element holds just dono, numero and tipo.
    return !p.TITULOELEITOR.isEmpty() &&
           Grava(d, p_Elemento, p_Dono, {{}, p.TITULOELEITOR, {}, {}, false, "TITULO_DE_ELEITOR", {}, false});
}
