/*
 * Supplies what is particular to the bride's table: its column names, wordings and queries, held
 * in one shared description, and the list of names read beside her row. The loading itself is done
 * by common routines, which the factories here call with the bride's type or description. Each
 * factory returns a new object owned by the caller. The key list and the names query must stay in
 * step.
 */
#include "marriage/partes/NoivaCTR.h"

// These 21 keys are the result columns of ConsultaNomes, though in another order. TParteDocumento
// looks names up by these same strings, so a key renamed here must also change in the query and in
// that lookup.
TDadosAdicionaisNoiva::TDadosAdicionaisNoiva()
    : TDadosAdicionaisParte({
        QStringLiteral("CIDADENASCNOIVA"),
        QStringLiteral("UFNASCNOIVA"),
        QStringLiteral("CIDADERESNOIVA"),
        QStringLiteral("UFRESNOIVA"),
        QStringLiteral("NACIONALIDADENOIVA"),
        QStringLiteral("NACIONALIDADEPAINOIVA"),
        QStringLiteral("NACIONALIDADEMAENOIVA"),
        QStringLiteral("CIDADENASCPAINOIVA"),
        QStringLiteral("UFNASCPAINOIVA"),
        QStringLiteral("CIDADERESPAINOIVA"),
        QStringLiteral("UFRESPAINOIVA"),
        QStringLiteral("CIDADENASCMAENOIVA"),
        QStringLiteral("UFNASCMAENOIVA"),
        QStringLiteral("CIDADERESMAENOIVA"),
        QStringLiteral("UFRESMAENOIVA"),
        QStringLiteral("CIDADECARTCERTIDAO"),
        QStringLiteral("UFCARTCERTIDAO"),
        QStringLiteral("NOMECARTORIO"),
        QStringLiteral("CODSERVENTIA"),
        QStringLiteral("CIDADEELEITORA"),
        QStringLiteral("UFELEITORA")})
{
}

// Built on the first call and then shared; the reference stays valid for the rest of the program.
const TDiferencasParte& TNoivaCTR::DiferencasDaTabela()
{
    // The city columns follow no pattern: CODCIDADE_1 is the bride's residence and CODCIDADE_5 her
    // birthplace, while plain CODCIDADE is the mother's residence. The joins in ConsultaNomes
    // repeat this mapping, so change both together. Her own two cities use inner joins: if either
    // code has no match, the query returns no row at all. The other joins are LEFT and leave only
    // their own names null. The text ends in "= " so that the bride's code can be appended.
    static const TDiferencasParte d = {
        .Chave = QStringLiteral("CODNOIVA"),
        .Nome = QStringLiteral("NOMENOIVA"),
        .NovoNome = QStringLiteral("NOVONOMENOIVA"),
        .EstadoCivil = QStringLiteral("ESTADOCIVILNOIVA"),
        .NomeFonetico = QStringLiteral("NOMENOIVA_FONETICO"),
        .NovoNomeFonetico = QStringLiteral("NOVONOMENOIVA_FONETICO"),
        .CidadeResidencia = QStringLiteral("CODCIDADE_1"),
        .CidadeNascimento = QStringLiteral("CODCIDADE_5"),
        .CidadeResidenciaPai = QStringLiteral("CODCIDADE_3"),
        .CidadeNascimentoPai = QStringLiteral("CODCIDADE_4"),
        .CidadeResidenciaMae = QStringLiteral("CODCIDADE"),
        .CidadeNascimentoMae = QStringLiteral("CODCIDADE_2"),
        .Sexo = QStringLiteral("F"),
        .GrupoSanguineo = QStringLiteral(""),
        .DaParte = QStringLiteral("da Noiva"),
        .PelaParte = QStringLiteral("pela Noiva"),
        .DaParteMinusculo = QStringLiteral("da noiva"),
        .SelectConsulta = QStringLiteral(
            "SELECT CODNOIVA, NOMENOIVA, PROFISSAO, ESTADOCIVILNOIVA, ENDERECO, NUMEROPREDIO, "
            "COMPLEMENTO, BAIRRO, CEP, DATANASC, DOCIDENT, CPF, NOMEPAI, DATANASCPAI, DATAOBITOPAI, "
            "DI_PAI, NOMEMAE, DATANASCMAE, DATAOBITOMAE, DI_MAE, PROCURADOR, TUTOR"),
        .FromConsulta = QStringLiteral("FROM NOIVA"),
        .FiltroConsulta = QStringLiteral("WHERE CODNOIVA IS NULL"),
        .OrdemConsulta = QStringLiteral("ORDER BY NOMENOIVA"),
        .ConsultaNomes = QStringLiteral(
            "SELECT CRN.CIDADE AS CIDADERESNOIVA, CRN.ESTADO AS UFRESNOIVA, CNN.CIDADE AS "
            "CIDADENASCNOIVA, CNN.ESTADO AS UFNASCNOIVA, CRP.CIDADE AS CIDADERESPAINOIVA, CRP.ESTADO "
            "AS UFRESPAINOIVA, CNP.CIDADE AS CIDADENASCPAINOIVA, CNP.ESTADO AS UFNASCPAINOIVA, "
            "CRM.CIDADE AS CIDADERESMAENOIVA, CRM.ESTADO AS UFRESMAENOIVA, CNM.CIDADE AS "
            "CIDADENASCMAENOIVA, CNM.ESTADO AS UFNASCMAENOIVA, NC.NACIONALIDADE AS "
            "NACIONALIDADENOIVA, NP.NACIONALIDADE AS NACIONALIDADEPAINOIVA, NM.NACIONALIDADE AS "
            "NACIONALIDADEMAENOIVA, CSP.NOME AS NOMECARTORIO, CCP.CIDADE AS CIDADECARTCERTIDAO, "
            "CCP.ESTADO UFCARTCERTIDAO, CSP.CODSERVENTIA, CT.CIDADE AS CIDADEELEITORA, CT.ESTADO AS "
            "UFELEITORA FROM NOIVA A JOIN CIDADE CRN ON (A.CODCIDADE_1 = CRN.CODCIDADE) JOIN CIDADE "
            "CNN ON (A.CODCIDADE_5 = CNN.CODCIDADE) LEFT JOIN CIDADE CRP ON (A.CODCIDADE_3 = "
            "CRP.CODCIDADE) LEFT JOIN CIDADE CNP ON (A.CODCIDADE_4 = CNP.CODCIDADE) LEFT JOIN CIDADE "
            "CRM ON (A.CODCIDADE = CRM.CODCIDADE) LEFT JOIN CIDADE CNM ON (A.CODCIDADE_2 = "
            "CNM.CODCIDADE) LEFT JOIN NACIONALIDADE NC ON (A.CODNACAO = NC.CODNACAO) LEFT JOIN "
            "NACIONALIDADE NP ON (A.CODNACAO_1 = NP.CODNACAO) LEFT JOIN NACIONALIDADE NM ON "
            "(A.CODNACAO_2 = NM.CODNACAO) LEFT JOIN CARTORIOSP CSP ON (A.CODCARTORIO = "
            "CSP.CODCARTORIOSP) LEFT JOIN CIDADE CCP ON (CSP.CODCIDADE = CCP.CODCIDADE) LEFT JOIN "
            "CIDADE CT ON (CT.CODCIDADE = A.CODCIDADE_TITULO) WHERE A.CODNOIVA = "),
    };
    return d;
}

// A caller can confirm the right row came back by comparing its CODNOIVA with the code requested,
// as the XML export does.
std::unique_ptr<TNoivaCTR> TNoivaCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                   const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TNoivaCTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

// Goes through PreencheNovoRegistro, so a record made with the constructor alone misses that step.
std::unique_ptr<TNoivaCTR> TNoivaCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TNoivaCTR>();
    objeto->PreencheNovoRegistro();
    return objeto;
}

// The pointer is never null, so a result does not prove that the bride was found.
std::unique_ptr<TDadosAdicionaisNoiva> TNoivaCTR::CarregaDadosAdicionaisNoiva(int p_CodNoiva)
{
    auto dados = std::make_unique<TDadosAdicionaisNoiva>();
    // Fills the object by reference, running with the bride's own description.
    CarregaDadosAdicionais(DiferencasDaTabela(), p_CodNoiva, *dados);
    return dados;
}
