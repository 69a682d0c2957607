/*
 * Supplies what sets the NOIVO table apart from the common party code: its column names, defaults,
 * message fragments and queries, all gathered in one TDiferencasParte. The factories build on the
 * base: loading goes through CarregaPorCodigo, new records through PreencheNovoRegistro, and the
 * looked-up names through CarregaDadosAdicionais. The names listed in the TDadosAdicionaisNoivo
 * constructor must match the column aliases of ConsultaNomes, because the base reads the result by
 * those names.
 */
#include "marriage/partes/NoivoCTR.h"

// Each name here has an equal alias, or in the case of CODSERVENTIA an equal column, in
// ConsultaNomes. Adding a name means adding it to the query as well.
TDadosAdicionaisNoivo::TDadosAdicionaisNoivo()
    : TDadosAdicionaisParte({
        QStringLiteral("CIDADENASCNOIVO"),
        QStringLiteral("UFNASCNOIVO"),
        QStringLiteral("CIDADERESNOIVO"),
        QStringLiteral("UFRESNOIVO"),
        QStringLiteral("NACIONALIDADENOIVO"),
        QStringLiteral("NACIONALIDADEPAINOIVO"),
        QStringLiteral("NACIONALIDADEMAENOIVO"),
        QStringLiteral("CIDADENASCPAINOIVO"),
        QStringLiteral("UFNASCPAINOIVO"),
        QStringLiteral("CIDADERESPAINOIVO"),
        QStringLiteral("UFRESPAINOIVO"),
        QStringLiteral("CIDADENASCMAENOIVO"),
        QStringLiteral("UFNASCMAENOIVO"),
        QStringLiteral("CIDADERESMAENOIVO"),
        QStringLiteral("UFRESMAENOIVO"),
        QStringLiteral("CIDADECARTCERTIDAO"),
        QStringLiteral("UFCARTCERTIDAO"),
        QStringLiteral("NOMECARTORIO"),
        QStringLiteral("CODSERVENTIA"),
        QStringLiteral("CIDADEELEITOR"),
        QStringLiteral("UFELEITOR")})
{
}

const TDiferencasParte& TNoivoCTR::DiferencasDaTabela()
{
    // Built once, on first use. Designated initializers must keep the member order of
    // TDiferencasParte. FiltroConsulta asks for a null key, which matches no row as the key is a
    // required column. ConsultaNomes ends in "O.CODNOIVO = " so that the code can be appended, so
    // nothing may follow it. Its plain JOINs cover the party's two required cities: if either has
    // no match, the whole row is lost and all names stay empty. The LEFT JOINs let the optional
    // codes be missing.
    static const TDiferencasParte d = {
        .Chave = QStringLiteral("CODNOIVO"),
        .Nome = QStringLiteral("NOMENOIVO"),
        .NovoNome = QStringLiteral("NOVONOMENOIVO"),
        .EstadoCivil = QStringLiteral("ESTADOCIVILNOIVO"),
        .NomeFonetico = QStringLiteral("NOMENOIVO_FONETICO"),
        .NovoNomeFonetico = QStringLiteral("NOVONOMENOIVO_FONETICO"),
        .CidadeResidencia = QStringLiteral("CODCIDADE"),
        .CidadeNascimento = QStringLiteral("CODCIDADE_1"),
        .CidadeResidenciaPai = QStringLiteral("CODCIDADE_2"),
        .CidadeNascimentoPai = QStringLiteral("CODCIDADE_3"),
        .CidadeResidenciaMae = QStringLiteral("CODCIDADE_4"),
        .CidadeNascimentoMae = QStringLiteral("CODCIDADE_5"),
        .Sexo = QStringLiteral("M"),
        .GrupoSanguineo = QStringLiteral("NI"),
        .DaParte = QStringLiteral("do Noivo"),
        .PelaParte = QStringLiteral("pelo Noivo"),
        .DaParteMinusculo = QStringLiteral("do noivo"),
        .SelectConsulta = QStringLiteral(
            "SELECT CODNOIVO, NOMENOIVO, NOVONOMENOIVO, PROFISSAO, ESTADOCIVILNOIVO, ENDERECO, "
            "BAIRRO, NUMEROPREDIO, CEP, COMPLEMENTO, DOCIDENT, CPF, DATANASC, NOMEPAI, DATANASCPAI, "
            "DATAOBITOPAI, DI_PAI, NOMEMAE, DATANASCMAE, DATAOBITOMAE, DI_MAE, PROCURADOR"),
        .FromConsulta = QStringLiteral("FROM NOIVO"),
        .FiltroConsulta = QStringLiteral("WHERE CODNOIVO IS NULL"),
        .OrdemConsulta = QStringLiteral("ORDER BY NOMENOIVO"),
        .ConsultaNomes = QStringLiteral(
            "SELECT CRN.CIDADE AS CIDADERESNOIVO, CRN.ESTADO AS UFRESNOIVO, CNN.CIDADE AS "
            "CIDADENASCNOIVO, CNN.ESTADO AS UFNASCNOIVO, CRP.CIDADE AS CIDADERESPAINOIVO, CRP.ESTADO "
            "AS UFRESPAINOIVO, CNP.CIDADE AS CIDADENASCPAINOIVO, CNP.ESTADO AS UFNASCPAINOIVO, "
            "CRM.CIDADE AS CIDADERESMAENOIVO, CRM.ESTADO AS UFRESMAENOIVO, CNM.CIDADE AS "
            "CIDADENASCMAENOIVO, CNM.ESTADO AS UFNASCMAENOIVO, NC.NACIONALIDADE AS "
            "NACIONALIDADENOIVO, NP.NACIONALIDADE AS NACIONALIDADEPAINOIVO, NM.NACIONALIDADE AS "
            "NACIONALIDADEMAENOIVO, CSP.NOME AS NOMECARTORIO, CCP.CIDADE AS CIDADECARTCERTIDAO, "
            "CCP.ESTADO AS UFCARTCERTIDAO, CSP.CODSERVENTIA, CT.CIDADE AS CIDADEELEITOR, CT.ESTADO AS "
            "UFELEITOR FROM NOIVO O JOIN CIDADE CRN ON (O.CODCIDADE = CRN.CODCIDADE) JOIN CIDADE CNN "
            "ON (O.CODCIDADE_1 = CNN.CODCIDADE) LEFT JOIN CIDADE CRP ON (O.CODCIDADE_2 = "
            "CRP.CODCIDADE) LEFT JOIN CIDADE CNP ON (O.CODCIDADE_3 = CNP.CODCIDADE) LEFT JOIN CIDADE "
            "CRM ON (O.CODCIDADE_4 = CRM.CODCIDADE) LEFT JOIN CIDADE CNM ON (O.CODCIDADE_5 = "
            "CNM.CODCIDADE) LEFT JOIN NACIONALIDADE NC ON (O.CODNACAO = NC.CODNACAO) LEFT JOIN "
            "NACIONALIDADE NP ON (O.CODNACAO_1 = NP.CODNACAO) LEFT JOIN NACIONALIDADE NM ON "
            "(O.CODNACAO_2 = NM.CODNACAO) LEFT JOIN CARTORIOSP CSP ON (O.CODCARTORIO = "
            "CSP.CODCARTORIOSP) LEFT JOIN CIDADE CCP ON (CSP.CODCIDADE = CCP.CODCIDADE) LEFT JOIN "
            "CIDADE CT ON (CT.CODCIDADE = O.CODCIDADE_TITULO) WHERE O.CODNOIVO = "),
    };
    // The reference stays valid until the program ends, so callers may keep it without copying.
    return d;
}

std::unique_ptr<TNoivoCTR> TNoivoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                   const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TNoivoCTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

// Writes nothing to the database; the caller owns a record that holds defaults and a preview key.
std::unique_ptr<TNoivoCTR> TNoivoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TNoivoCTR>();
    // Has to run on the finished object, since it asks the virtual Diferencas() for this table's
    // names.
    objeto->PreencheNovoRegistro();
    return objeto;
}

std::unique_ptr<TDadosAdicionaisNoivo> TNoivoCTR::CarregaDadosAdicionaisNoivo(int p_CodNoivo)
{
    auto dados = std::make_unique<TDadosAdicionaisNoivo>();
    // For an unknown code the holder still comes back, with its names set to empty strings, so
    // callers need no null check.
    CarregaDadosAdicionais(DiferencasDaTabela(), p_CodNoivo, *dados);
    return dados;
}
