/*
 * Holds a birth as plain text fields, with matching sets for the mother and the father, and
 * declares the list that writes such records as XML. The writer in CRC_RC_Nascimento.cpp reads the
 * parents' sets through a shared table of member pointers, so the two sets have to keep the same
 * meaning field by field.
 */
#pragma once
// One birth of the registry-load file ("RN" registered here, "TN" a
// transcribed birth) and the list that writes them.
#include "exports/crc/ListaRegistrosCRC.h"

#include <QString>
#include <QXmlStreamWriter>

// All values are text and start empty; numbers and dates are converted before they are stored.
class TCRC_RC_NASCIMENTO {
public:
    // GravaNascimento does not branch on this: "RN" and "TN" records go out under the same
    // elements.
    QString TIPO_REGISTRO;
    QString NUMERO_CNJ;
    QString NOME_REGISTRADO;
    QString CPF_REGISTRADO;
    QString MATRICULA;
    QString DATA_REGISTRO;
    QString DNV;
    QString DATANASCIMENTO;
    QString HORANASCIMENTO;
    QString LOCALNASCIMENTO;
    QString SEXO;
    QString POSSUIGEMEOS;
    QString NUMEROGEMEOS;
    QString CODIGOIBGEMUNNASCIMENTO;
    QString PAISNASCIMENTO;
    QString NACIONALIDADE;
    QString TEXTONACIONALIDADEESTRANGEIRO;

    // When this is empty or only blanks, none of the mother's fields below are written; NOME_PAI
    // does the same for the father.
    QString NOME_MAE;
    QString SEXO_MAE;
    QString CPF_MAE;
    QString DATANASCIMENTO_MAE;
    QString IDADE_MAE;
    QString IDADE_DIAS_MESES_ANOS_MAE;
    QString CODIGOIBGEMUNLOGRADOURO_MAE;
    QString LOGRADOURO_MAE;
    QString NUMEROLOGRADOURO_MAE;
    QString COMPLEMENTOLOGRADOURO_MAE;
    QString BAIRRO_MAE;
    QString NACIONALIDADE_MAE;
    QString DOMICILIOESTRANGEIRO_MAE;
    QString CODIGOIBGEMUNNATURALIDADE_MAE;
    QString TEXTOLIVREMUNICIPIONAT_MAE;
    QString CODIGOOCUPACAOSDC_MAE;
    QString DOC_TIPO_DOC_MAE;
    QString DOC_DESCRICAO_MAE;
    QString DOC_NUMERO_MAE;
    QString DOC_NUMERO_SERIE_MAE;
    QString DOC_CODIGOORGAOEMISSOR_MAE;
    QString DOC_UF_EMISSAO_MAE;
    QString DOC_DATA_EMISSAO_MAE;

    QString NOME_PAI;
    QString SEXO_PAI;
    QString CPF_PAI;
    QString DATANASCIMENTO_PAI;
    QString IDADE_PAI;
    QString IDADE_DIAS_MESES_ANOS_PAI;
    QString CODIGOIBGEMUNLOGRADOURO_PAI;
    QString LOGRADOURO_PAI;
    QString NUMEROLOGRADOURO_PAI;
    QString COMPLEMENTOLOGRADOURO_PAI;
    QString BAIRRO_PAI;
    QString NACIONALIDADE_PAI;
    QString DOMICILIOESTRANGEIRO_PAI;
    QString CODIGOIBGEMUNNATURALIDADE_PAI;
    QString TEXTOLIVREMUNICIPIONAT_PAI;
    QString CODIGOOCUPACAOSDC_PAI;
    QString DOC_TIPO_DOC_PAI;
    QString DOC_DESCRICAO_PAI;
    QString DOC_NUMERO_PAI;
    QString DOC_NUMERO_SERIE_PAI;
    QString DOC_CODIGOORGAOEMISSOR_PAI;
    QString DOC_UF_EMISSAO_PAI;
    QString DOC_DATA_EMISSAO_PAI;

    // The elements for the foreign office, the consulate and the remarks are written as empty text
    // for every birth, so a value stored in this field or the next two does not show in the file.
    QString DOC_ORGAOEMISSOREXTERIOR;
    QString INFORMACOESCONSULADO;
    QString OBSERVACOES;
    QString ACAO;
    QString CODIGO_MOTIVO;
    QString DATA_AVERBACAO;
};

class TCRC_RC_NASCIMENTOList : public TListaRegistrosCRC<TCRC_RC_NASCIMENTO> {
public:
    // One MOVIMENTONASCIMENTOTN per birth, in list order, inside the open
    // root; each act takes the next running number.
    void GravaRegistros_Nascimento_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const;
};
