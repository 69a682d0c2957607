/*
 * Holds a marriage as plain text fields and declares the list that turns such records into XML.
 * The fields are filled first and read later by the writer in CRC_RC_Casamento.cpp, which picks
 * them by member pointer.
 */
#pragma once
// One marriage of the registry-load file (regular or transcribed, "C") and
// the list that writes them.
#include "exports/crc/ListaRegistrosCRC.h"

#include <QString>
#include <QXmlStreamWriter>

// Every field is a QString and starts empty, dates included, so conversion to the file's text has
// to happen before a value is stored here. A new field reaches the file only when it also gets a
// row in the table of GravaCasamento.
class TCRC_RC_CASAMENTO {
public:
    QString TIPO_REGISTRO;
    QString NUMERO_CNJ;
    QString NOME_CONJUGE1;
    QString NOME_CONJUGE2;
    QString NOVONOME_CONJUGE1;
    QString NOVONOME_CONJUGE2;
    QString SEXO_CONJUGE1;
    QString SEXO_CONJUGE2;
    QString CPF_CONJUGE1;
    QString CPF_CONJUGE2;
    QString DATANASC_CONJUGE1;
    QString DATANASC_CONJUGE2;
    QString MATRICULA;
    QString DATA_CASAMENTO;
    QString DATA_REGISTRO;
    QString ACAO;
    QString CODIGO_MOTIVO;
    QString DATA_AVERBACAO;

    QString NOMEPAI_CONJUGE1;
    QString SEXOPAI_CONJUGE1;
    QString NOMEMAE_CONJUGE1;
    QString SEXOMAE_CONJUGE1;
    QString CODIGOOCUPACAOSDC_CONJUGE1;
    QString PAISNASCIMENTO_CONJUGE1;
    QString NACIONALIDADE_CONJUGE1;
    QString CODIGOIBGEMUNNAT_CONJUGE1;
    QString TEXTOLIVREMUNNAT_CONJUGE1;
    // Goes out as CODIGOIBGEMUNLOGRADOURO1, an element name that drops the CONJ part.
    QString CODIGOIBGEMUNLOGRADOURO_CONJ1;
    QString DOMICILIOESTRANGEIRO_CONJ1;

    QString NOMEPAI_CONJUGE2;
    QString SEXOPAI_CONJUGE2;
    QString NOMEMAE_CONJUGE2;
    QString SEXOMAE_CONJUGE2;
    QString CODIGOOCUPACAOSDC_CONJUGE2;
    QString PAISNASCIMENTO_CONJUGE2;
    QString NACIONALIDADE_CONJUGE2;
    QString CODIGOIBGEMUNNAT_CONJUGE2;
    QString TEXTOLIVREMUNNAT_CONJUGE2;
    QString CODIGOIBGEMUNLOGRADOURO_CONJ2;
    QString DOMICILIOESTRANGEIRO_CONJ2;

    QString REGIMECASAMENTO;
    QString ORGAOEMISSOREXTERIOR;
    QString INFORMACOESCONSULADO;
    QString OBSERVACOES;
};

class TCRC_RC_CASAMENTOList : public TListaRegistrosCRC<TCRC_RC_CASAMENTO> {
public:
    // One MOVIMENTOCASAMENTOTC per marriage, in list order, inside the open
    // root; each act takes the next running number.
    void GravaRegistros_Casamento_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const;
};
