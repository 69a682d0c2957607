#pragma once
// What a birth record of the SIRC movement file holds beyond the common
// head: the registered person, the parents' address and each parent with
// their documents and their own parents. An empty text is an absent value.
#include <QString>

// A grandparent, under the parent's filiation.
struct TProgenitorSIRC {
    QString NOME;
    bool NOMEESPECIAL = false;
    QString SEXO;
};

// The RG (or CPF) of a parent.
struct TDocumentoFiliacaoSIRC {
    QString NUMERO, ORGAOEMISSAO, UFEMISSAO, TIPO, DONO, DATAEMISSAO, DESCRICAO, NUMEROSERIE, CPF;
};

// One parent of the registered person: MAE (the mother) or PAI (the father),
// with DOCMAE/DOCPAI as DOC and the two grandparents of that side.
struct TFiliacaoNascimentoSIRC {
    QString NOME;
    bool NOMEIGNORADO = false, NOMEESPECIAL = false;
    QString SEXO;
    bool SEXOIGNORADO = false;
    QString DATANASCIMENTO;
    bool DATANASCIMENTOIGNORADA = false;
    QString IDADE;
    bool IDADEIGNORADA = false;
    QString NACIONALIDADE;
    bool NACIONALIDADEIGNORADA = false;
    QString PAISNASCIMENTO;
    bool PAISNASCIMENTOIGNORADO = false;
    QString CODIGOIBGEMUNICIPIONATURALIDADE;
    bool MUNICIPIONATURALIDADEIGNORADODUPLO = false;
    QString TEXTOLIVREMUNICIPIONATURALIDADE;
    QString CODIGOOCUPACAOSDC;
    bool CODIGOOCUPACAOSDCIGNORADO = false;
    TDocumentoFiliacaoSIRC DOC;
    TProgenitorSIRC AVOM;  // the grandmother (AVOMMAT_ / AVOMPAT_)
    TProgenitorSIRC AVOH;  // the grandfather (AVOHMAT_ / AVOHPAT_)
};

struct TDadosNascimentoSIRC {
    // The registered person.
    QString NOME;
    bool NOMEESPECIAL = false;
    QString SEXO, CPF;
    QString DATANASCIMENTO;  // dd/mm/yyyy, unlike every other date
    QString HORANASCIMENTO;
    bool HORANASCIMENTOIGNORADA = false;
    QString DNV;
    bool DNVINEXISTENTE = false;
    QString LOCAL, CODIGOIBGEMUNICIPIO;
    bool POSSUIGEMEOS = false;
    QString NUMEROGEMEOS;
    QString NACIONALIDADEREGISTRADO, PAISNASCIMENTOREGISTRADO;
    // The parents' address.
    QString LOGRADOUROFILIACAO;
    bool LOGRADOUROFILIACAOIGNORADO = false;
    QString NUMEROLOGRADOUROFILIACAO;
    bool NUMEROLOGRADOUROFILIACAOIGNORADO = false;
    QString BAIRROFILIACAO, COMPLEMENTOLOGRADOUROFILIACAO;
    QString CODIGOIBGEMUNICIPIOFILIACAO;
    bool CODIGOIBGEMUNICIPIOFILIACAOIGNORADO = false;
    QString DOMICILIOESTRANGEIROFILIACAO;
    bool DOMICILIOESTRANGEIROFILIACAOIGNORADO = false;
    TFiliacaoNascimentoSIRC MAE, PAI;
};
