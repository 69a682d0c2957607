/*
 * Runs the SELECTs that turn the codes stored in a death entry into names, and copies the results
 * into plain objects handed to the caller through unique_ptr. The loaders are independent of one
 * another, share no state and may be called in any order. A query that does not open, or finds no
 * row, gives an empty object or an empty list, not a null pointer, so callers can read the fields
 * without checking first.
 */
#include "death/DadosObito.h"

#include "entries/comum/ConsultaRegistro.h"

std::unique_ptr<TDadosAdicionaisObito> TDadosAdicionaisObito::CarregaDadosAdicionaisObito(int p_CodObito)
{
    auto d = std::make_unique<TDadosAdicionaisObito>();
    // LEFT JOINs keep the entry's row when a code points nowhere; just that name is then empty.
    // CIDADE is joined once per role, and the numbered columns are easy to mix up: CODCIDADE_2 is
    // the place of death, CODCIDADE_1 of birth and CODCIDADE the residence. For the father, 6 is
    // birth and 3 residence; for the mother, 4 and 5; 7 is the voter's city.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral(
            "SELECT C.CIDADE AS CIDADEOBITO, C.ESTADO AS UFOBITO, CN.CIDADE AS CIDADENASC, CN.ESTADO AS UFNASC, "
            "CR.CIDADE AS CIDADERES, CR.ESTADO AS UFRES, CM.NOMECEMITERIO, CCM.CIDADE AS CIDADECEMITERIO, "
            "CCM.ESTADO AS UFCEMITERIO, NC.NACIONALIDADE, CNP.CIDADE AS CIDADENASCPAI, CNP.ESTADO AS UFNASCPAI, "
            "CRP.CIDADE AS CIDADERESPAI, CRP.ESTADO AS UFRESPAI, CNM.CIDADE AS CIDADENASCMAE, "
            "CNM.ESTADO AS UFNASCMAE, CRM.CIDADE AS CIDADERESMAE, CRM.ESTADO AS UFRESMAE, CE.CIDADE AS CIDADEELEITOR, "
            "CE.ESTADO AS UFELEITOR FROM OBITO O LEFT JOIN CIDADE C ON (O.CODCIDADE_2 = C.CODCIDADE) "
            "LEFT JOIN CIDADE CN ON (O.CODCIDADE_1 = CN.CODCIDADE) LEFT JOIN CIDADE CR ON (O.CODCIDADE = CR.CODCIDADE) "
            "LEFT JOIN CEMITERIO CM ON (O.CODCEMITERIO = CM.CODCEMITERIO) "
            "LEFT JOIN CIDADE CCM ON (CM.CODCIDADE = CCM.CODCIDADE) "
            "LEFT JOIN NACIONALIDADE NC ON (O.CODNACAO = NC.CODNACAO) "
            "LEFT JOIN CIDADE CNP ON (O.CODCIDADE_6 = CNP.CODCIDADE) "
            "LEFT JOIN CIDADE CRP ON (O.CODCIDADE_3 = CRP.CODCIDADE) "
            "LEFT JOIN CIDADE CNM ON (O.CODCIDADE_4 = CNM.CODCIDADE) "
            "LEFT JOIN CIDADE CRM ON (O.CODCIDADE_5 = CRM.CODCIDADE) "
            "LEFT JOIN CIDADE CE ON (O.CODCIDADE_7 = CE.CODCIDADE) WHERE O.CODOBITO = ") +
        QString::number(p_CodObito));
    // The blank object is returned as it stands, with every text empty.
    if (!cds || cds->Vazio())
        return d;
    using TConsultaRegistro::Texto;
    // The column names here are the aliases of the SELECT, so renaming one means changing both
    // places.
    d->CidadeObito = Texto(*cds, "CIDADEOBITO");
    d->UFObito = Texto(*cds, "UFOBITO");
    d->NomeCemiterio = Texto(*cds, "NOMECEMITERIO");
    d->CidadeCemiterio = Texto(*cds, "CIDADECEMITERIO");
    d->UFCemiterio = Texto(*cds, "UFCEMITERIO");
    d->CidadeNasc = Texto(*cds, "CIDADENASC");
    d->UFNasc = Texto(*cds, "UFNASC");
    d->CidadeRes = Texto(*cds, "CIDADERES");
    d->UFRes = Texto(*cds, "UFRES");
    d->Nacionalidade = Texto(*cds, "NACIONALIDADE");
    d->CidadeNascPai = Texto(*cds, "CIDADENASCPAI");
    d->UFNascPai = Texto(*cds, "UFNASCPAI");
    d->CidadeResPai = Texto(*cds, "CIDADERESPAI");
    d->UFResPai = Texto(*cds, "UFRESPAI");
    d->CidadeNascMae = Texto(*cds, "CIDADENASCMAE");
    d->UFNascMae = Texto(*cds, "UFNASCMAE");
    d->CidadeResMae = Texto(*cds, "CIDADERESMAE");
    d->UFResMae = Texto(*cds, "UFRESMAE");
    d->CidadeEleitor = Texto(*cds, "CIDADEELEITOR");
    d->UFEleitor = Texto(*cds, "UFELEITOR");
    return d;
}

std::unique_ptr<TDadosCartorioCertidao> TDadosCartorioCertidao::CarregaDadosCartorioCertidao(int p_CodCartorio)
{
    auto d = std::make_unique<TDadosCartorioCertidao>();
    // This is an inner JOIN, unlike the one for the entry: an office whose city code has no match
    // yields no row, and its name stays empty too.
    auto cds = TConsultaRegistro::Abre(QStringLiteral("SELECT S.NOME, C.CIDADE, C.ESTADO FROM CARTORIOSP S JOIN "
                                                      "CIDADE C ON (S.CODCIDADE = C.CODCIDADE) WHERE "
                                                      "S.CODCARTORIOSP = ") +
                                       QString::number(p_CodCartorio));
    if (!cds || cds->Vazio())
        return d;
    d->NomeCartorio = TConsultaRegistro::Texto(*cds, "NOME");
    d->CidadeCartorio = TConsultaRegistro::Texto(*cds, "CIDADE");
    d->UFCartorio = TConsultaRegistro::Texto(*cds, "ESTADO");
    return d;
}

// Reads every annotation of the entry, including those not marked for printing; the mark travels
// with each item for the caller to judge. The list owns its items.
TListaAverbacoesObito CarregaAverbacoesObito(int p_CodObito)
{
    TListaAverbacoesObito lista;
    // The loop below keeps the order of this query, so the sorting is settled here.
    auto cds = TConsultaRegistro::Abre(QStringLiteral("SELECT DATAREGISTRO, IMPRIME_NA_CERTIDAO, NUMAVERBAOBITO, "
                                                      "AVERBACAO FROM AVERBAOBITOS WHERE CODOBITO = ") +
                                       QString::number(p_CodObito) +
                                       QStringLiteral(" ORDER BY NUMAVERBAOBITO, DATAREGISTRO"));
    if (!cds)
        return lista;
    // The arguments follow the constructor's order: date, print mark, number, text.
    for (; !cds->Fim(); cds->Proximo())
        lista.push_back(std::make_unique<TDadosAverbacaoObito>(
            cds->CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora(),
            cds->CampoPorNome(QStringLiteral("IMPRIME_NA_CERTIDAO")).ComoTexto(),
            cds->CampoPorNome(QStringLiteral("NUMAVERBAOBITO")).ComoInteiro(),
            cds->CampoPorNome(QStringLiteral("AVERBACAO")).ComoTexto()));
    return lista;
}
