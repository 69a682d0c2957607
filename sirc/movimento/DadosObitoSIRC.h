#pragma once
// What a death record of the SIRC movement file holds beyond the common
// head: the deceased, the residence, the death itself, the declarant, the
// documents of both and the deceased's parents. An empty text is an absent
// value.
#include "sirc/movimento/DocumentosSIRC.h"

#include <QString>

// The mother (MAE_) or the father (PAI_) of the deceased.
struct TFiliacaoObitoSIRC {
    QString NOME;
    bool NOMEIGNORADO = false, NOMEESPECIAL = false;
    QString SEXO;
    bool SEXOIGNORADO = false;
    QString NACIONALIDADE;
    bool NACIONALIDADEIGNORADA = false;
    QString PAISNASCIMENTO;
    bool PAISNASCIMENTOIGNORADO = false;
    QString CODIGOIBGEMUNICIPIONATURALIDADE;
    bool MUNICIPIONATURALIDADEIGNORADODUPLO = false;
    QString TEXTOLIVREMUNICIPIONATURALIDADE;
    QString CODIGOOCUPACAOSDC;
};

struct TDadosObitoSIRC {
    // The deceased.
    QString NOME;
    bool NOMEESPECIAL = false, NOMEIGNORADO = false;
    QString SEXO;
    bool SEXOIGNORADO = false;
    QString DATANASCIMENTOFALECIDO;
    bool DATANASCIMENTOFALECIDOIGNORADA = false;
    QString IDADE;  // in years, only without a birth date
    QString ESTADOCIVIL;
    bool ESTADOCIVILIGNORADO = false;
    QString CORPELE;
    bool CORPELEIGNORADA = false;
    QString NACIONALIDADE;
    bool NACIONALIDADEIGNORADA = false;
    QString PAISNASCIMENTO;
    bool PAISNASCIMENTOIGNORADO = false;
    QString CODIGOIBGEMUNICIPIONATURALIDADE;
    bool MUNICIPIONATURALIDADEIGNORADODUPLO = false;
    QString TEXTOLIVREMUNICIPIONATURALIDADE, CODIGOOCUPACAOSDC;
    bool ELEITOR = false;
    QString NUMEROBENEFICIO_1, NUMEROBENEFICIO_2, NUMEROBENEFICIO_3;
    bool BENEFICIOSPREVIDENCIARIOSIGNORADO = false;
    // The residence.
    QString LOGRADOURO;
    bool LOGRADOUROIGNORADO = false;
    QString NUMEROLOGRADOURO;
    bool NUMEROLOGRADOUROIGNORADO = false;
    QString COMPLEMENTOLOGRADOURO, BAIRRO, CODIGOIBGEMUNICIPIOLOGRADOURO;
    bool CODIGOIBGEMUNICIPIOLOGRADOUROIGNORADO = false;
    QString DOMICILIOESTRANGEIROFALECIDO;
    bool DOMICILIOESTRANGEIROFALECIDOIGNORADO = false;
    // The death.
    QString DATAOBITO;  // dd/mm/yyyy, unlike every other date
    bool DATAOBITOIGNORADA = false;
    QString HORAOBITO;
    bool HORAOBITOIGNORADA = false;
    QString TIPOLOCALOBITO;
    bool TIPOLOCALOBITOIGNORADO = false;
    QString NOMELOCALOBITO;
    bool NOMELOCALOBITOIGNORADO = false;
    QString LUGARFALECIMENTO, LOGRADOUROOBITO;
    bool LOGRADOUROOBITOIGNORADO = false;
    QString NUMEROLOGRADOUROOBITO;
    bool NUMEROLOGRADOUROOBITOIGNORADO = false;
    QString COMPLEMENTOLOGRADOUROOBITO, BAIRROOBITO, CODIGOIBGEMUNICIPIOLOGRADOUROOBITO;
    bool CODIGOIBGEMUNICIPIOLOGRADOUROOBITOIGNORADO = false;
    QString PAISFALECIMENTO, ENDERECOLOCALOBITOESTRANGEIRO;
    bool ENDERECOLOCALOBITOESTRANGEIROIGNORADO = false;
    QString CAUSAMORTECONHECIDA;
    bool CAUSAMORTECONHECIDAIGNORADA = false;
    QString TIPOMORTE;
    bool TIPOMORTEIGNORADO = false;
    QString DECLARACAOOBITO;
    bool DECLARACAOOBITOIGNORADA = false;
    QString NOMEATESTANTEPRIMARIO, LUGARSEPULTAMENTOCEMITERIO;
    bool LUGARSEPULTAMENTOCEMITERIOIGNORADO = false;
    // The declarant.
    QString NOMEDECLARANTE;
    bool NOMEDECLARANTEESPECIAL = false, NOMEDECLARANTEIGNORADO = false;
    TDocumentosSIRC DOC_FAL;   // the deceased's
    bool DOCUMENTOSFALECIDOIGNORADO = false;
    TDocumentosSIRC DOC_DECL;  // the declarant's
    TFiliacaoObitoSIRC MAE, PAI;
};
