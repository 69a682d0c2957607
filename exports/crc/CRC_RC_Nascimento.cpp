/*
 * Writes the births held in a list as XML, one movement element per act, each with up to two
 * nested groups for the parents. GravaNascimento writes the child's own fields from one table,
 * then calls GravaFiliacao once for the mother and once for the father. Both parents share a
 * second table whose rows name the mother's and the father's member side by side. The act's number
 * is repeated in the parent groups, which ties them to their birth.
 */
#include "exports/crc/CRC_RC_Nascimento.h"

#include "core/base/Texto.h"
#include "exports/crc/EscritaCRC.h"

namespace {

using N = TCRC_RC_NASCIMENTO;
using R = TRegraCRC;

// A parent's element: the mother's field and the father's.
struct TCampoFiliacao {
    const char* elemento;
    // Pointers to members rather than values: they are resolved against a concrete record only in
    // GravaFiliacao, so one constant table serves every birth.
    QString N::*mae;
    QString N::*pai;
    TRegraCRC regra;
    // Rows that give no width get 0 here.
    int tamanho = 0;
};

// The loop in GravaFiliacao follows this order, so moving a row moves the element in the file.
// With a single row for both parents, their groups have the same elements in the same sequence;
// swapping the two members of a row would exchange mother and father for that element.
const TCampoFiliacao CAMPOS_FILIACAO[] = {
    {"NOME", &N::NOME_MAE, &N::NOME_PAI, R::Corta, 100},
    {"SEXO", &N::SEXO_MAE, &N::SEXO_PAI, R::Corta, 1},
    {"CPF", &N::CPF_MAE, &N::CPF_PAI, R::Corta, 11},
    {"DATANASCIMENTO", &N::DATANASCIMENTO_MAE, &N::DATANASCIMENTO_PAI, R::Corta, 10},
    {"IDADE", &N::IDADE_MAE, &N::IDADE_PAI, R::Apara},
    {"IDADE_DIAS_MESES_ANOS", &N::IDADE_DIAS_MESES_ANOS_MAE, &N::IDADE_DIAS_MESES_ANOS_PAI, R::Apara},
    {"CODIGOIBGEMUNLOGRADOURO", &N::CODIGOIBGEMUNLOGRADOURO_MAE, &N::CODIGOIBGEMUNLOGRADOURO_PAI, R::Apara},
    {"LOGRADOURO", &N::LOGRADOURO_MAE, &N::LOGRADOURO_PAI, R::Apara},
    {"NUMEROLOGRADOURO", &N::NUMEROLOGRADOURO_MAE, &N::NUMEROLOGRADOURO_PAI, R::Apara},
    {"COMPLEMENTOLOGRADOURO", &N::COMPLEMENTOLOGRADOURO_MAE, &N::COMPLEMENTOLOGRADOURO_PAI, R::Apara},
    {"BAIRRO", &N::BAIRRO_MAE, &N::BAIRRO_PAI, R::Apara},
    {"NACIONALIDADE", &N::NACIONALIDADE_MAE, &N::NACIONALIDADE_PAI, R::Apara},
    {"DOMICILIOESTRANGEIRO", &N::DOMICILIOESTRANGEIRO_MAE, &N::DOMICILIOESTRANGEIRO_PAI, R::Apara},
    {"CODIGOIBGEMUNNATURALIDADE", &N::CODIGOIBGEMUNNATURALIDADE_MAE, &N::CODIGOIBGEMUNNATURALIDADE_PAI, R::Apara},
    {"TEXTOLIVREMUNICIPIONAT", &N::TEXTOLIVREMUNICIPIONAT_MAE, &N::TEXTOLIVREMUNICIPIONAT_PAI, R::Apara},
    {"CODIGOOCUPACAOSDC", &N::CODIGOOCUPACAOSDC_MAE, &N::CODIGOOCUPACAOSDC_PAI, R::Apara},
};

// The parent's group, only for a parent whose name is more than blanks.
void GravaFiliacao(QXmlStreamWriter& p_Xml, const N& p_Registro, const QString& p_Indice, bool p_Mae)
{
    // The name alone decides: with a blank name the whole group is dropped, even if the CPF or
    // address of that parent is filled.
    if (Apara(p_Registro.*(p_Mae ? &N::NOME_MAE : &N::NOME_PAI)).isEmpty())
        return;
    p_Xml.writeStartElement(QLatin1StringView("FILIACAONASCIMENTO"));
    ElementoCRC(p_Xml, "INDICEREGISTRO", p_Indice);
    // The number stands for the parent, not for a position: a birth with only a father's name has
    // one group, and its INDICEFILIACAO is 2.
    ElementoCRC(p_Xml, "INDICEFILIACAO", p_Mae ? QStringLiteral("1") : QStringLiteral("2"));
    for (const TCampoFiliacao& c : CAMPOS_FILIACAO)
        ElementoCRC(p_Xml, c.elemento, ValorCRC(p_Registro.*(p_Mae ? c.mae : c.pai), c.regra, c.tamanho));
    p_Xml.writeEndElement();
}

void GravaNascimento(QXmlStreamWriter& p_Xml, const N& r, int p_Indice)
{
    const QString indice = QString::number(p_Indice);
    p_Xml.writeStartElement(QLatin1StringView("MOVIMENTONASCIMENTOTN"));
    p_Xml.writeStartElement(QLatin1StringView("REGISTRONASCIMENTOINCLUSAO"));
    ElementoCRC(p_Xml, "INDICEREGISTRO", indice);
    // HORANASCIMENTO has width 5, the length of "14:30", whereas a time with seconds such as
    // "14:30:00" has 8 characters.
    EscreveCamposCRC<N>(p_Xml, r,
                        {
                            {"NOMEREGISTRADO", &N::NOME_REGISTRADO, R::Corta, 100},
                            {"CPFREGISTRADO", &N::CPF_REGISTRADO, R::Corta, 11},
                            {"MATRICULA", &N::MATRICULA, R::Corta, 32},
                            {"DATAREGISTRO", &N::DATA_REGISTRO, R::Corta, 10},
                            {"DNV", &N::DNV, R::Apara},
                            {"DATANASCIMENTO", &N::DATANASCIMENTO, R::Corta, 10},
                            {"HORANASCIMENTO", &N::HORANASCIMENTO, R::Corta, 5},
                            {"LOCALNASCIMENTO", &N::LOCALNASCIMENTO, R::Apara},
                            {"SEXO", &N::SEXO, R::Apara},
                            {"POSSUIGEMEOS", &N::POSSUIGEMEOS, R::Apara},
                            {"NUMEROGEMEOS", &N::NUMEROGEMEOS, R::Apara},
                            {"CODIGOIBGEMUNNASCIMENTO", &N::CODIGOIBGEMUNNASCIMENTO, R::Apara},
                            {"PAISNASCIMENTO", &N::PAISNASCIMENTO, R::Apara},
                            {"NACIONALIDADE", &N::NACIONALIDADE, R::Apara},
                            {"TEXTONACIONALIDADEESTRANGEIRO", &N::TEXTONACIONALIDADEESTRANGEIRO, R::Apara},
                        });
    // Called while REGISTRONASCIMENTOINCLUSAO is still open, so the parents nest inside the birth,
    // mother first.
    GravaFiliacao(p_Xml, r, indice, true);
    GravaFiliacao(p_Xml, r, indice, false);
    // The birth's own foreign-office, consulate and remarks go out empty.
    ElementoCRC(p_Xml, "ORGAOEMISSOREXTERIOR", QString());
    ElementoCRC(p_Xml, "INFORMACOESCONSULADO", QString());
    ElementoCRC(p_Xml, "OBSERVACOES", QString());
    p_Xml.writeEndElement();
    p_Xml.writeEndElement();
}

}  // namespace

void TCRC_RC_NASCIMENTOList::GravaRegistros_Nascimento_XML(QXmlStreamWriter& p_ArqXML, int& p_IndiceReg) const
{
    // Each birth takes one number however many parent groups it has: entering with 0, two births
    // get 1 and 2.
    for (int i = 0; i < Count(); ++i)
        GravaNascimento(p_ArqXML, *GetItem(i), ++p_IndiceReg);
}
