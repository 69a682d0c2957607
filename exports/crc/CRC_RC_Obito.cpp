/*
 * Writes deaths as XML, one movement element per act. GravaObitoCRC puts out the data of the
 * deceased, then the repeated groups for social security benefits and identity documents, and then
 * the circumstances of the death, the certifying doctors and the declarant. The groups sit between
 * two field tables because they belong in the middle of the act. The list method only numbers the
 * records and calls GravaObitoCRC for each, which can also be called for a single death.
 */
#include "exports/crc/CRC_RC_Obito.h"

#include "core/base/Texto.h"
#include "exports/crc/EscritaCRC.h"

namespace {

using O = TCRC_RC_OBITO;
using R = TRegraCRC;

// Writes from zero to three groups, one for each benefit number with something in it. A gap does
// not stop the loop: with the first and third numbers filled and the second blank, two groups go
// out, in that order.
void GravaBeneficios(QXmlStreamWriter& p_Xml, const O& r, const QString& p_Indice)
{
    // The list holds addresses, so no string is copied to build it; they stay valid because r
    // outlives the loop.
    for (const QString* numero : {&r.NB_INSS, &r.NB_INSS2, &r.NB_INSS3}) {
        // Trimmed before the test, so a number made only of blanks counts as absent, unlike in
        // GravaDocumento, where such a number still opens a group.
        const QString n = Apara(*numero);
        if (n.isEmpty())
            continue;
        p_Xml.writeStartElement(QLatin1StringView("BENEFICIOS_PREVIDENCIARIOS"));
        ElementoCRC(p_Xml, "INDICEREGISTRO", p_Indice);
        // n is already trimmed here, so the stored-value rule receives the text without outer
        // blanks.
        ElementoCRC(p_Xml, "NUMEROBENEFICIO", ValorCRC(n, R::Armazenado));
        p_Xml.writeEndElement();
    }
}

// A document group, for a stored number that is not empty: blanks alone still
// give the group, with an empty number.
void GravaDocumento(QXmlStreamWriter& p_Xml, const QString& p_Indice, const char* p_Dono, const char* p_Tipo,
                    const QString& p_Numero, const QString& p_Orgao, const QString& p_Uf)
{
    // Only the number decides. An issuer or state stored without a number is not written, and a
    // number without them gives a group that has those elements too.
    if (p_Numero.isEmpty())
        return;
    p_Xml.writeStartElement(QLatin1StringView("DOCUMENTOS"));
    ElementoCRC(p_Xml, "INDICEREGISTRO", p_Indice);
    ElementoCRC(p_Xml, "DONO", QLatin1StringView(p_Dono));
    ElementoCRC(p_Xml, "TIPO_DOC", QLatin1StringView(p_Tipo));
    // DESCRICAO, NUMERO_SERIE and DATA_EMISSAO have no source among the parameters and go out as
    // empty text for every document.
    ElementoCRC(p_Xml, "DESCRICAO", QString());
    ElementoCRC(p_Xml, "NUMERO", ValorCRC(p_Numero, R::Corta, 20));
    ElementoCRC(p_Xml, "NUMERO_SERIE", QString());
    // The width is 2, so this expects the issuer's code, such as "1" or "90", and not its name or
    // initials.
    ElementoCRC(p_Xml, "CODIGOORGAOEMISSOR", ValorCRC(p_Orgao, R::Corta, 2));
    ElementoCRC(p_Xml, "UF_EMISSAO", ValorCRC(p_Uf, R::Corta, 2));
    ElementoCRC(p_Xml, "DATA_EMISSAO", QString());
    p_Xml.writeEndElement();
}

}  // namespace

// Outside the unnamed namespace because the header declares it for other callers. O is only an
// alias of TCRC_RC_OBITO, so this is the same function as the one declared there. The caller
// supplies the number, and nothing here advances it.
void GravaObitoCRC(QXmlStreamWriter& p_Xml, const O& r, int p_Indice)
{
    const QString indice = QString::number(p_Indice);
    p_Xml.writeStartElement(QLatin1StringView("MOVIMENTOOBITOTO"));
    p_Xml.writeStartElement(QLatin1StringView("REGISTROOBITOINCLUSAO"));
    ElementoCRC(p_Xml, "INDICEREGISTRO", indice);
    // Several elements are named differently from their members: CORPELE comes from RACA_COR,
    // LOGRADOURO from ENDERECO and NUMEROLOGRADOURO from NUMERO_PREDIO. Check the member column,
    // not the element name, when tracing a value back to the record.
    EscreveCamposCRC<O>(p_Xml, r,
                        {
                            {"FLAGDESCONHECIDO", &O::DESCONHECIDO, R::Corta, 1},
                            {"NOMEFALECIDO", &O::NOME_FALECIDO, R::Corta, 100},
                            {"CPFFALECIDO", &O::CPFFALECIDO, R::Corta, 11},
                            {"MATRICULA", &O::MATRICULA, R::Corta, 32},
                            {"DATAREGISTRO", &O::DATA_REGISTRO, R::Corta, 10},
                            {"NOMEPAI", &O::NOME_PAI, R::Corta, 100},
                            {"CPFPAI", &O::CPFPAI, R::Corta, 11},
                            {"SEXOPAI", &O::SEXOPAI, R::Corta, 1},
                            {"NOMEMAE", &O::NOME_MAE, R::Corta, 100},
                            {"CPFMAE", &O::CPFMAE, R::Corta, 11},
                            {"SEXOMAE", &O::SEXOMAE, R::Corta, 1},
                            {"DATAOBITO", &O::DATA_OBITO, R::Corta, 10},
                            {"HORAOBITO", &O::HORA_OBITO, R::Corta, 5},
                            {"SEXO", &O::SEXO, R::Corta, 1},
                            {"CORPELE", &O::RACA_COR, R::Corta, 8},
                            {"ESTADOCIVIL", &O::ESTADOCIVIL, R::Apara},
                            {"DATANASCIMENTOFALECIDO", &O::DATA_NASC, R::Corta, 10},
                            {"IDADE", &O::IDADE, R::Corta, 3},
                            {"IDADE_DIAS_MESES_ANOS", &O::IDADE_DIAS_MESES_ANOS, R::Apara},
                            {"ELEITOR", &O::ERAELEITOR, R::Apara},
                            {"POSSUIBENS", &O::POSSUIBENS, R::Apara},
                            {"CODIGOOCUPACAOSDC", &O::CODIGOOCUPACAOSDC, R::Armazenado},
                            {"PAISNASCIMENTO", &O::PAISNASCIMENTO, R::Armazenado},
                            {"NACIONALIDADE", &O::NACIONALIDADE, R::Armazenado},
                            {"CODIGOIBGEMUNNATURALIDADE", &O::CODIGOIBGEMUNNATURALIDADE, R::Corta, 7},
                            {"TEXTOLIVREMUNICIPIONAT", &O::TEXTOLIVREMUNICIPIONAT, R::Armazenado},
                            {"CODIGOIBGEMUNLOGRADOURO", &O::CODIGOIBGEMUNLOGRADOURO, R::Corta, 7},
                            {"DOMICILIOESTRANGEIROFALECIDO", &O::DOMICILIOESTRANGEIROFALECIDO, R::Armazenado},
                            {"LOGRADOURO", &O::ENDERECO, R::Corta, 100},
                            {"NUMEROLOGRADOURO", &O::NUMERO_PREDIO, R::Corta, 20},
                            {"COMPLEMENTOLOGRADOURO", &O::COMPLEMENTO, R::Corta, 100},
                            {"BAIRRO", &O::BAIRRO, R::Corta, 100},
                        });
    // The benefit groups, then the documents, are written while REGISTROOBITOINCLUSAO is open,
    // after BAIRRO and before TIPOLOCALOBITO. Moving these calls would move the groups within the
    // act.
    GravaBeneficios(p_Xml, r, indice);
    // Up to four documents: three of the deceased and one of the declarant, told apart by DONO.
    // Each call drops out by itself when its number is empty, so a death with only an RG and a
    // declarant's RG gives two groups.
    GravaDocumento(p_Xml, indice, "FALECIDO", "RG", r.RG_NUMERO, r.COD_ORGAO_RG, r.UF_RG);
    // This document and the voter's title carry no issuer or state in the record, so both are
    // passed as empty text.
    GravaDocumento(p_Xml, indice, "FALECIDO", "RNE", r.RNE, QString(), QString());
    GravaDocumento(p_Xml, indice, "FALECIDO", "TITULO_DE_ELEITOR", r.TITULO_ELEIT, QString(), QString());
    // Same type as the first call but a different owner, with the issuer taken from DECL_RG_ORGAO,
    // so that field has to hold a code within the width of 2 as well.
    GravaDocumento(p_Xml, indice, "DECLARANTE", "RG", r.DECL_RG_NUMERO, r.DECL_RG_ORGAO, r.DECL_RG_UF);
    // The second half of the same act, written to the same open element as the first table. The
    // rows for the place of death end in OBITO and are separate from the residence rows above:
    // LOGRADOURO is where the deceased lived, LOGRADOUROOBITO where the death took place.
    EscreveCamposCRC<O>(p_Xml, r,
                        {
                            {"TIPOLOCALOBITO", &O::TIPOLOCALOBITO, R::Apara},
                            {"TIPOMORTE", &O::TIPOMORTE, R::Apara},
                            {"NUMDECLARACAOOBITO", &O::NUMDECLARACAOOBITO, R::AparaCorta, 9},
                            {"NUMDECLARACAOOBITOIGNORADA", &O::NUMDECLARACAOOBITOIGNORADA, R::Apara},
                            {"PAISOBITO", &O::PAISOBITO, R::Apara},
                            {"CODIGOIBGEMUNLOGRADOUROOBITO", &O::CODIGOIBGEMUNLOGRADOUROOBITO, R::Corta, 7},
                            {"ENDERECOLOCALOBITOESTRANGEIRO", &O::ENDERECOLOCALOBITOESTRANGEIRO, R::Armazenado},
                            {"LOGRADOUROOBITO", &O::LOGRADOUROOBITO, R::Armazenado},
                            {"NUMEROLOGRADOUROOBITO", &O::NUMEROLOGRADOUROOBITO, R::Armazenado},
                            {"COMPLEMENTOLOGRADOUROOBITO", &O::COMPLEMENTOLOGRADOUROOBITO, R::Armazenado},
                            {"BAIRROOBITO", &O::BAIRROOBITO, R::Armazenado},
                            {"CAUSAMORTEANTECEDENTES_A", &O::CAUSAMORTEANTECEDENTES_A, R::Armazenado},
                            {"CAUSAMORTEANTECEDENTES_B", &O::CAUSAMORTEANTECEDENTES_B, R::Armazenado},
                            {"CAUSAMORTEANTECEDENTES_C", &O::CAUSAMORTEANTECEDENTES_C, R::Armazenado},
                            {"CAUSAMORTEANTECEDENTES_D", &O::CAUSAMORTEANTECEDENTES_D, R::Armazenado},
                            {"CAUSAMORTEOUTRASCOND_A", &O::CAUSAMORTEOUTRASCOND_A, R::Armazenado},
                            {"CAUSAMORTEOUTRASCOND_B", &O::CAUSAMORTEOUTRASCOND_B, R::Armazenado},
                            {"LUGARFALECIMENTO", &O::LUGARFALECIMENTO, R::Armazenado},
                            {"LUGARSEPULTAMENTOCEMITERIO", &O::LUGARSEPULTAMENTOCEMITERIO, R::Armazenado},
                            {"NOMEATESTANTEPRIMARIO", &O::NOMEATESTANTEPRIMARIO, R::Armazenado},
                            {"CRMATESTANTEPRIMARIO", &O::CRMATESTANTEPRIMARIO, R::AparaCorta, 13},
                            {"NOMEATESTANTESECUNDARIO", &O::NOMEATESTANTESECUNDARIO, R::Armazenado},
                            {"CRMATESTANTESECUNDARIO", &O::CRMATESTANTESECUNDARIO, R::Armazenado},
                            {"NOMEDECLARANTE", &O::NOMEDECLARANTE, R::Armazenado},
                            {"CPFDECLARANTE", &O::CPFDECLARANTE, R::Armazenado},
                            {"ORGAOEMISSOREXTERIOR", &O::ORGAOEMISSOREXTERIOR, R::Armazenado},
                            {"INFORMACOESCONSULADO", &O::INFORMACOESCONSULADO, R::Armazenado},
                            {"OBSERVACOES", &O::OBSERVACAO, R::Armazenado},
                        });
    // By now each group has closed its own elements, so these two calls end the act's record and
    // then its movement.
    p_Xml.writeEndElement();
    p_Xml.writeEndElement();
}

void TCRC_RC_OBITOList::GravaRegistros_Obito_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const
{
    // GetItem's result is dereferenced without a test, so each position below Count() must hold a
    // record. Benefit and document groups take no numbers of their own: entering with 7, two
    // deaths get 8 and 9.
    for (int i = 0; i < Count(); ++i)
        GravaObitoCRC(p_ArqXML, *GetItem(i), ++p_IndiceReg);
}
