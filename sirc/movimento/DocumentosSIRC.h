#pragma once
// The identity documents of a person in a SIRC record (the deceased and the
// declarant of a death, a spouse of a marriage), and the elements each kind
// of document writes. Dates in the full date form; an empty number means no
// such document.
#include <QString>

class TDocumentoMovimentoSIRC;

struct TDocumentosSIRC {
    QString CPF, TITULOELEITOR, PIS_PASEP, PIS_EMISSAO;
    QString RG_NUMERO, RG_ORGAOEMISSAO, RG_UFEMISSAO, RG_DATAEMISSAO;
    QString CNH_NUMERO, CNH_ORGAOEMISSAO, CNH_UFEMISSAO, CNH_DATAEMISSAO;
    QString CTPS_NUMERO, CTPS_NUMEROSERIE, CTPS_ORGAOEMISSAO, CTPS_UFEMISSAO, CTPS_EMISSAO;
    QString RNE_NUMERO, PASSAPORTE_NUMERO, PASSAPORTE_DATAEMISSAO;
};

// Each writes one element p_Elemento for the document of p_Dono when it is
// there, and answers whether it wrote it. A CNH or a work card goes only
// with its date of issue.
bool GravaCPFSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                  const TDocumentosSIRC& p_Docs);
bool GravaRGSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                 const TDocumentosSIRC& p_Docs);
bool GravaCNHSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                  const TDocumentosSIRC& p_Docs);
bool GravaCTPSSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                   const TDocumentosSIRC& p_Docs);
bool GravaPassaporteSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                         const TDocumentosSIRC& p_Docs);
bool GravaNITSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                  const TDocumentosSIRC& p_Docs);
bool GravaRNESIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                  const TDocumentosSIRC& p_Docs);
bool GravaTituloEleitorSIRC(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Elemento, const QString& p_Dono,
                            const TDocumentosSIRC& p_Docs);
