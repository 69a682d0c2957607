/*
 * Writes the marriages held in a list as XML, one movement element per act, through a stream
 * writer that the caller has already set up. The list method walks its records, raises the
 * caller's counter and hands each record to GravaCasamento, which puts the act's number and fields
 * inside two nested elements. The fields come from a table of element name, record member, text
 * rule and width, so changing what goes out for a marriage mostly means changing that table.
 */
#include "exports/crc/CRC_RC_Casamento.h"

#include "exports/crc/EscritaCRC.h"

namespace {

using C = TCRC_RC_CASAMENTO;
using R = TRegraCRC;

// Leaves the writer at the depth it found: both elements opened here are closed before returning,
// so the next act becomes a sibling of this one. The record is only read.
void GravaCasamento(QXmlStreamWriter& p_Xml, const C& r, int p_Indice)
{
    p_Xml.writeStartElement(QLatin1StringView("MOVIMENTOCASAMENTOTC"));
    p_Xml.writeStartElement(QLatin1StringView("REGISTROCASAMENTOINCLUSAO"));
    ElementoCRC(p_Xml, "INDICEREGISTRO", QString::number(p_Indice));
    // The member pointers are checked by the compiler, so renaming a record member breaks the
    // build here, while a mistyped element name compiles and silently changes the file. The last
    // number in a row is the width that goes with its rule; the 10 of the date rows is the length
    // of a date such as "31/12/2020".
    EscreveCamposCRC<C>(p_Xml, r,
                        {
                            {"NOMECONJUGE1", &C::NOME_CONJUGE1, R::Corta, 100},
                            {"NOVONOMECONJUGE1", &C::NOVONOME_CONJUGE1, R::Corta, 100},
                            {"CPFCONJUGE1", &C::CPF_CONJUGE1, R::Corta, 11},
                            {"SEXOCONJUGE1", &C::SEXO_CONJUGE1, R::Corta, 1},
                            {"DATANASCIMENTOCONJUGE1", &C::DATANASC_CONJUGE1, R::Corta, 10},
                            {"NOMEPAICONJUGE1", &C::NOMEPAI_CONJUGE1, R::Apara},
                            {"SEXOPAICONJUGE1", &C::SEXOPAI_CONJUGE1, R::Apara},
                            {"NOMEMAECONJUGE1", &C::NOMEMAE_CONJUGE1, R::Apara},
                            {"SEXOMAECONJUGE1", &C::SEXOMAE_CONJUGE1, R::Apara},
                            {"CODIGOOCUPACAOSDCCONJUGE1", &C::CODIGOOCUPACAOSDC_CONJUGE1, R::Armazenado},
                            {"PAISNASCIMENTOCONJUGE1", &C::PAISNASCIMENTO_CONJUGE1, R::Armazenado},
                            {"NACIONALIDADECONJUGE1", &C::NACIONALIDADE_CONJUGE1, R::Armazenado},
                            {"CODIGOIBGEMUNNATCONJUGE1", &C::CODIGOIBGEMUNNAT_CONJUGE1, R::Armazenado},
                            {"TEXTOLIVREMUNNATCONJUGE1", &C::TEXTOLIVREMUNNAT_CONJUGE1, R::Armazenado},
                            {"CODIGOIBGEMUNLOGRADOURO1", &C::CODIGOIBGEMUNLOGRADOURO_CONJ1, R::Armazenado},
                            {"DOMICILIOESTRANGEIRO1", &C::DOMICILIOESTRANGEIRO_CONJ1, R::Armazenado},
                            {"NOMECONJUGE2", &C::NOME_CONJUGE2, R::Corta, 100},
                            {"NOVONOMECONJUGE2", &C::NOVONOME_CONJUGE2, R::Corta, 100},
                            {"CPFCONJUGE2", &C::CPF_CONJUGE2, R::Corta, 11},
                            {"SEXOCONJUGE2", &C::SEXO_CONJUGE2, R::Corta, 1},
                            {"DATANASCIMENTOCONJUGE2", &C::DATANASC_CONJUGE2, R::Corta, 10},
                            {"NOMEPAICONJUGE2", &C::NOMEPAI_CONJUGE2, R::Apara},
                            {"SEXOPAICONJUGE2", &C::SEXOPAI_CONJUGE2, R::Apara},
                            {"NOMEMAECONJUGE2", &C::NOMEMAE_CONJUGE2, R::Apara},
                            {"SEXOMAECONJUGE2", &C::SEXOMAE_CONJUGE2, R::Apara},
                            {"CODIGOOCUPACAOSDCCONJUGE2", &C::CODIGOOCUPACAOSDC_CONJUGE2, R::Armazenado},
                            {"PAISNASCIMENTOCONJUGE2", &C::PAISNASCIMENTO_CONJUGE2, R::Armazenado},
                            {"NACIONALIDADECONJUGE2", &C::NACIONALIDADE_CONJUGE2, R::Armazenado},
                            {"CODIGOIBGEMUNNATCONJUGE2", &C::CODIGOIBGEMUNNAT_CONJUGE2, R::Armazenado},
                            {"TEXTOLIVREMUNNATCONJUGE2", &C::TEXTOLIVREMUNNAT_CONJUGE2, R::Armazenado},
                            {"CODIGOIBGEMUNLOGRADOURO2", &C::CODIGOIBGEMUNLOGRADOURO_CONJ2, R::Armazenado},
                            {"DOMICILIOESTRANGEIRO2", &C::DOMICILIOESTRANGEIRO_CONJ2, R::Armazenado},
                            {"MATRICULA", &C::MATRICULA, R::Armazenado},
                            {"DATAREGISTRO", &C::DATA_REGISTRO, R::Corta, 10},
                            {"DATACASAMENTO", &C::DATA_CASAMENTO, R::Corta, 10},
                            {"REGIMECASAMENTO", &C::REGIMECASAMENTO, R::Armazenado},
                            {"ORGAOEMISSOREXTERIOR", &C::ORGAOEMISSOREXTERIOR, R::Armazenado},
                            {"INFORMACOESCONSULADO", &C::INFORMACOESCONSULADO, R::Armazenado},
                            {"OBSERVACOES", &C::OBSERVACOES, R::Esquerda, 4000},
                        });
    // writeEndElement takes no name and closes the innermost open element: first
    // REGISTROCASAMENTOINCLUSAO, then MOVIMENTOCASAMENTOTC.
    p_Xml.writeEndElement();
    p_Xml.writeEndElement();
}

}  // namespace

void TCRC_RC_CASAMENTOList::GravaRegistros_Casamento_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const
{
    // The counter is raised before it is used and belongs to the caller, so numbering goes on from
    // whatever came before: entering with 4, three marriages get 5, 6 and 7 and the caller is left
    // with 7. An empty list writes nothing and leaves the counter alone.
    for (int i = 0; i < Count(); ++i)
        GravaCasamento(p_ArqXML, *GetItem(i), ++p_IndiceReg);
}
