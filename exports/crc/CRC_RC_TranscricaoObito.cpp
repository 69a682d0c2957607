/*
 * Turns a transcribed death into the ordinary death record and writes it with the writer used for
 * deaths, so the element rules are kept in one place. The list method converts each item on the
 * fly and passes the caller's running act number along.
 */
#include "exports/crc/CRC_RC_TranscricaoObito.h"

#include "core/base/Texto.h"

TCRC_RC_OBITO ObitoDaTranscricao(const TCRC_RC_TRANSCRICAO_OBITO& t)
{
    TCRC_RC_OBITO o;
    o.TIPO_REGISTRO = t.TIPO_REGISTRO;
    o.NUMERO_CNJ = t.NUMERO_CNJ;
    o.NOME_FALECIDO = t.NOME_FALECIDO;
    o.NOME_PAI = t.NOME_PAI;
    o.NOME_MAE = t.NOME_MAE;
    o.MATRICULA = t.MATRICULA;
    o.DATA_OBITO = t.DATA_OBITO;
    o.DATA_REGISTRO = t.DATA_REGISTRO;
    o.ACAO = t.ACAO;
    o.CODIGO_MOTIVO = t.CODIGO_MOTIVO;
    o.DATA_AVERBACAO = t.DATA_AVERBACAO;
    o.DATA_NASC = t.DATA_NASC;
    // The transcription's one country is the birth country and the nationality.
    o.PAIS = t.PAIS;
    o.PAISNASCIMENTO = t.PAIS;
    o.NACIONALIDADE = t.PAIS;
    o.IBGE_NAT = t.IBGE_NAT;
    // One IBGE_NAT value fills two fields of the death, as IBGE_RES does below, so a change to one
    // must reach the other.
    o.CODIGOIBGEMUNNATURALIDADE = t.IBGE_NAT;
    o.SEXO = t.SEXO;
    o.ENDERECO = t.ENDERECO;
    o.NUMERO_PREDIO = t.NUMERO_PREDIO;
    o.BAIRRO = t.BAIRRO;
    o.COMPLEMENTO = t.COMPLEMENTO;
    o.IBGE_RES = t.IBGE_RES;
    o.CODIGOIBGEMUNLOGRADOURO = t.IBGE_RES;
    o.TITULO_ELEIT = t.TITULO_ELEIT;
    o.RG_NUMERO = t.RG;
    o.CPFFALECIDO = t.CPF;
    o.DESCONHECIDO = t.DESCONHECIDO;
    o.RACA_COR = t.RACA_COR;
    o.IDADE = t.IDADE;
    // The transcription keeps the age in years; no age, no unit.
    if (!Apara(t.IDADE).isEmpty())
        o.IDADE_DIAS_MESES_ANOS = QStringLiteral("A");
    o.OBSERVACAO = t.OBSERVACAO;
    return o;
}

void TCRC_RC_TRANSCRICAO_OBITOList::GravaRegistros_TranscricaoObito_XML(QXmlStreamWriter& p_ArqXML,
                                                                          int& p_IndiceReg) const
{
    // The number is raised before use: entered with 7, the first death gets 8, and the caller
    // keeps the last number given.
    for (int i = 0; i < Count(); ++i)
        GravaObitoCRC(p_ArqXML, ObitoDaTranscricao(*GetItem(i)), ++p_IndiceReg);
}
