/*
 * Holds a death as plain text fields and declares two ways to write it as XML: a list method that
 * numbers and writes its records in turn, and a function that writes one record under a number
 * given by the caller. Both produce the same elements, since the list method goes through the
 * function.
 */
#pragma once
// One death of the registry-load file ("O") and the list that writes them.
#include "exports/crc/ListaRegistrosCRC.h"

#include <QString>
#include <QXmlStreamWriter>

// Text only, empty until filled. Some facts have more than one field here, and the writer reads a
// particular one, so check the tables of GravaObitoCRC before choosing where to store a value.
class TCRC_RC_OBITO {
public:
    QString TIPO_REGISTRO;
    QString NUMERO_CNJ;
    QString NOME_FALECIDO;
    QString NOME_PAI;
    QString SEXOPAI;
    QString NOME_MAE;
    QString SEXOMAE;
    QString MATRICULA;
    QString DATA_OBITO;
    QString HORA_OBITO;
    QString DATA_REGISTRO;
    QString ACAO;
    QString CODIGO_MOTIVO;
    QString DATA_AVERBACAO;
    QString DATA_NASC;
    QString PAIS;
    QString IBGE_NAT;
    QString SEXO;
    QString ENDERECO;
    QString NUMERO_PREDIO;
    QString BAIRRO;
    QString COMPLEMENTO;
    QString IBGE_RES;
    QString TITULO_ELEIT;
    QString RNE;
    // The number in the RG group of the deceased; left empty, that group is not written, whatever
    // the issuer and state fields hold.
    QString RG_NUMERO;
    QString RG_COMPLETO;
    QString ORGAO_RG;
    // The issuer in the RG group is taken from this code, not from ORGAO_RG.
    QString COD_ORGAO_RG;
    QString UF_RG;
    QString CPFFALECIDO;
    QString DESCONHECIDO;
    QString RACA_COR;
    QString IDADE;
    QString OBSERVACAO;
    QString CPFPAI;
    QString CPFMAE;
    QString ESTADOCIVIL;
    QString IDADE_DIAS_MESES_ANOS;
    QString ERAELEITOR;
    QString POSSUIBENS;
    QString CODIGOOCUPACAOSDC;
    // The PAISNASCIMENTO element is read from here, not from PAIS.
    QString PAISNASCIMENTO;
    QString NACIONALIDADE;
    // Source of the birthplace municipality element, with width 7; the residence has its own in
    // CODIGOIBGEMUNLOGRADOURO.
    QString CODIGOIBGEMUNNATURALIDADE;
    QString TEXTOLIVREMUNICIPIONAT;
    QString CODIGOIBGEMUNLOGRADOURO;
    QString DOMICILIOESTRANGEIROFALECIDO;
    QString NUMDECLARACAOOBITO;
    QString NUMDECLARACAOOBITOIGNORADA;
    // Three independent slots: each one that is not blank gives its own benefit group.
    QString NB_INSS;
    QString NB_INSS2;
    QString NB_INSS3;
    QString PIS_PASEP;
    QString TIPOLOCALOBITO;
    QString TIPOMORTE;
    QString PAISOBITO;
    QString CODIGOIBGEMUNLOGRADOUROOBITO;
    QString ENDERECOLOCALOBITOESTRANGEIRO;
    QString LOGRADOUROOBITO;
    QString NUMEROLOGRADOUROOBITO;
    QString COMPLEMENTOLOGRADOUROOBITO;
    QString BAIRROOBITO;
    QString CAUSAMORTEANTECEDENTES_A;
    QString CAUSAMORTEANTECEDENTES_B;
    QString CAUSAMORTEANTECEDENTES_C;
    QString CAUSAMORTEANTECEDENTES_D;
    QString CAUSAMORTEOUTRASCOND_A;
    QString CAUSAMORTEOUTRASCOND_B;
    QString LUGARFALECIMENTO;
    QString LUGARSEPULTAMENTOCEMITERIO;
    QString NOMEATESTANTEPRIMARIO;
    QString CRMATESTANTEPRIMARIO;
    QString NOMEATESTANTESECUNDARIO;
    QString CRMATESTANTESECUNDARIO;
    QString NOMEDECLARANTE;
    QString CPFDECLARANTE;
    QString ORGAOEMISSOREXTERIOR;
    QString INFORMACOESCONSULADO;
    QString DECL_RG_NUMERO;
    QString DECL_RG_ORGAO;
    QString DECL_RG_UF;
};

class TCRC_RC_OBITOList : public TListaRegistrosCRC<TCRC_RC_OBITO> {
public:
    // One MOVIMENTOOBITOTO per death, in list order, inside the open root;
    // each act takes the next running number.
    void GravaRegistros_Obito_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const;
};

// The MOVIMENTOOBITOTO of one death with its running number.
void GravaObitoCRC(QXmlStreamWriter& p_Xml, const TCRC_RC_OBITO& p_Registro, int p_Indice);
