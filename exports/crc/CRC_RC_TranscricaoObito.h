#pragma once
// One transcribed death of the registry-load file ("TO") and the list that
// writes them, after the regular deaths, as further deaths of the file.
#include "exports/crc/CRC_RC_Obito.h"
#include "exports/crc/ListaRegistrosCRC.h"

#include <QString>
#include <QXmlStreamWriter>

class TCRC_RC_TRANSCRICAO_OBITO {
public:
    QString TIPO_REGISTRO;
    QString NUMERO_CNJ;
    QString NOME_FALECIDO;
    QString NOME_PAI;
    QString NOME_MAE;
    QString MATRICULA;
    QString DATA_OBITO;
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
    QString RG;
    QString CPF;
    QString DESCONHECIDO;
    QString RACA_COR;
    QString IDADE;
    QString OBSERVACAO;
};

// The death the file carries for a transcription: each field where the death
// holds the field of that meaning, the rest empty.
TCRC_RC_OBITO ObitoDaTranscricao(const TCRC_RC_TRANSCRICAO_OBITO& p_Transcricao);

class TCRC_RC_TRANSCRICAO_OBITOList : public TListaRegistrosCRC<TCRC_RC_TRANSCRICAO_OBITO> {
public:
    // One MOVIMENTOOBITOTO per transcribed death, in list order, inside the
    // open root; each act takes the next running number.
    void GravaRegistros_TranscricaoObito_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const;
};
