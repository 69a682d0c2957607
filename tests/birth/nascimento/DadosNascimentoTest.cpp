// The companion texts of a birth entry over real rows of the cities,
// maternity units, ethnic groups, indigenous posts and socio-affective
// parents, and the class's city look-up.
#include "birth/nascimento/DadosNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "documents/redacao/NomesFrases.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the loaders under test. SetUp stores the look-up rows, each test then stores its own
// NASCIMENTO or NASC_SOCIOAFETIVO rows, and the static Carrega... methods are called with an
// entry's key. The expected texts are the descriptions stored here, reached through the codes in
// the entry.
class DadosNascimento : public TTesteNascimento {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the Sql calls below need the database it prepares.
        TTesteNascimento::SetUp();
        // The four city codes stay above 900, the range that the look-up test counts at its end.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (901, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (902, 'DOURADOS', 'MS', '5003702')");
        // The doubled apostrophe is SQL escaping, so the stored name has a single one. Cities 903
        // and 904 share this name and differ in state and IBGE code, so a search by name needs the
        // state to tell them apart.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (903, 'SANTA BÁRBARA D''OESTE', 'SP', "
            "'3545803')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (904, 'SANTA BÁRBARA D''OESTE', 'MG', "
            "'3100000')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (5, 'HOSPITAL SÃO JULIÃO')");
        // Three different groups let a test see that the child, the father and the mother each get
        // their own description.
        Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (1, 'TERENA')");
        Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (2, 'GUARANI')");
        Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (3, 'KADIWÉU')");
        Sql("INSERT INTO POSTOINDIGENA (COD_PIN, DESCRICAO) VALUES (7, 'ALDEIA BANANAL')");
    }
};

TEST_F(DadosNascimento, CidadesEMaternidadeComANaturalidadeCaindoNaCidadeDeNascimento)
{
    // Each city column feeds one pair of texts: CODCIDADE the mother's residence, _1 her place of
    // origin, _2 the father's, _3 the birth city, _4 the father's residence, and _TITULO the
    // voter's title. CODNATURALIDADE is left null on purpose, to force the fallback checked below.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, CODCIDADE, CODCIDADE_1, CODCIDADE_2, CODCIDADE_3, CODCIDADE_4, "
        "CODMATERNIDADE, CODCIDADE_TITULO) VALUES (1, 'SEM NATURALIDADE', 901, 902, 903, 902, 901, 5, 903)");
    // Entry 2 holds both a birth city (902) and an origin of its own (901), so the result shows
    // which of the two wins.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, CODCIDADE_3, CODNATURALIDADE) VALUES (2, 'COM', 902, 901)");
    auto d = TDadosAdicionais::CarregaDadosAdicionais(1);
    EXPECT_EQ(QStringList({d->CIDADERESIDMAE, d->ESTADORESIDMAE, d->CIDADENATURALMAE, d->ESTADONATURALMAE,
                           d->CIDADENATURALPAI, d->ESTADONATURALPAI, d->CIDADENASCREGISTRADO, d->ESTADONASCREGISTRADO,
                           d->CIDADERESIDPAI, d->ESTADORESIDPAI, d->CIDADETITULO, d->ESTADOTITULO,
                           d->NomeMaternidade}),
              QStringList({"CAMPO GRANDE", "MS", "DOURADOS", "MS", "SANTA BÁRBARA D'OESTE", "SP", "DOURADOS", "MS",
                           "CAMPO GRANDE", "MS", "SANTA BÁRBARA D'OESTE", "SP", "HOSPITAL SÃO JULIÃO"}));
    // With CODNATURALIDADE null, the origin is taken from CODCIDADE_3: 902 gives DOURADOS, MS.
    EXPECT_EQ(d->CidadeNaturalidade, "DOURADOS");
    EXPECT_EQ(d->EstadoNaturalidade, "MS");
    auto com = TDadosAdicionais::CarregaDadosAdicionais(2);
    // An origin of its own is kept: 901 is used although the birth city is 902.
    EXPECT_EQ(com->CidadeNaturalidade, "CAMPO GRANDE");
    // Codes left null in entry 2 give empty texts, with nothing carried over from entry 1, which
    // was loaded just before.
    EXPECT_EQ(com->NomeMaternidade, "");
    EXPECT_EQ(com->CIDADERESIDMAE, "");
    // No such entry: every value empty.
    auto nenhuma = TDadosAdicionais::CarregaDadosAdicionais(99);
    // The joined text is empty only if both values are, so one comparison covers the two.
    EXPECT_EQ(nenhuma->CidadeNaturalidade + nenhuma->CIDADENASCREGISTRADO, "");
}

TEST_F(DadosNascimento, FrasesIndigenasComESemRegistroAdministrativoEPosto)
{
    // Entry 1 fills every part that the sentences can hold: three ethnic groups, the date, the
    // post, and the book, folio and term numbers.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, INDIGENA, BAIRRO_PAI, COD_ETNIA, COD_ETNIA_PAI, COD_ETNIA_MAE, "
        "DATA_RANI, COD_PIN, RANI_LIVRO, RANI_FOLHA, RANI_TERMO) VALUES (1, 'COMPLETA', 'S', 'ALDEIA JAGUAPIRU', 1, 2, "
        "3, '2026-03-09', 7, '12', '34', 56)");
    // Entry 2 has post code 0, no date and no ethnic group for the parents, so those clauses have
    // to drop out of its sentences.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, INDIGENA, BAIRRO_PAI, COD_ETNIA, COD_PIN, RANI_LIVRO, "
        "RANI_FOLHA, RANI_TERMO) VALUES (2, 'SEM POSTO', 'S', 'RESERVA BORORÓ', 1, 0, '1', '2', 3)");
    auto c = TDadosIndigena::CarregaDadosIndigena(1);
    EXPECT_EQ(c->POSTOPIN, "ALDEIA BANANAL");
    // The reserve's name comes from BAIRRO_PAI and passes through FormataNomeProprio, while the
    // ethnic groups are printed just as stored.
    EXPECT_EQ(c->TextoIndigenaCertidao, " Residente na Reserva Indígena " + FormataNomeProprio("ALDEIA JAGUAPIRU") +
                                            ", Etnia TERENA, o pai da Etnia GUARANI, a mãe da Etnia KADIWÉU");
    // The stored date 2026-03-09 is written 09/03/2026. The spaces at both ends belong to the text
    // and are compared too.
    EXPECT_EQ(c->TextoIndigenaTermo,
              " Assinaturas colhidas no requerimento. Registro feito de acordo com o determinado pela NSGCGJ/MS, "
              "sendo o registrando da Etnia TERENA, o pai da Etnia GUARANI, a mãe da Etnia KADIWÉU, conforme Registro "
              "Adm. expedido em 09/03/2026 pela FUNAI-PIN de ALDEIA BANANAL, lavrado no livro nº 12, fls 34, sob nº "
              "56. ");
    // Loaded after an entry with a post: nothing of it is left.
    auto s = TDadosIndigena::CarregaDadosIndigena(2);
    EXPECT_EQ(s->POSTOPIN, "");
    // Parents without a group give empty names, and the clauses "o pai da Etnia" and "a mãe da
    // Etnia" are then absent from both sentences.
    EXPECT_EQ(s->ETNIAPAI + s->ETNIAMAE, "");
    EXPECT_EQ(s->TextoIndigenaCertidao, " Residente na Reserva Indígena " + FormataNomeProprio("RESERVA BORORÓ") +
                                            ", Etnia TERENA");
    // Without DATA_RANI the words "em" and the date disappear together, so "expedido" is followed
    // directly by "pela FUNAI-PIN".
    EXPECT_EQ(s->TextoIndigenaTermo,
              " Assinaturas colhidas no requerimento. Registro feito de acordo com o determinado pela NSGCGJ/MS, "
              "sendo o registrando da Etnia TERENA, conforme Registro Adm. expedido pela FUNAI-PIN de , lavrado no "
              "livro nº 1, fls 2, sob nº 3. ");
    // The expectations above call FormataNomeProprio themselves and would follow any change in it.
    // This line pins its result to a literal.
    EXPECT_EQ(FormataNomeProprio("ALDEIA JAGUAPIRU"), "Aldeia Jaguapiru");
}

TEST_F(DadosNascimento, PaisSocioafetivosNaOrdemPaiMaeComAvosEQualificacoes)
{
    // The mother's row is stored first; the father's still comes first.
    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, CODNASCIMENTO, SEXO, NOME, ESTADOCIVIL, ENDERECO, "
        "NUMEROPREDIO, BAIRRO, CODCIDADE, CODNATURALIDADE, MAE) VALUES (1, 10, 'F', 'MARTA D''ÁVILA', '2', 'RUA B', "
        "'20', 'VILA', 902, 903, 'ROSA LIMA')");
    // The father has the higher key, 2, and both of his own parents. The mother has only MAE,
    // which tests a single grandparent.
    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, CODNASCIMENTO, SEXO, NOME, ESTADOCIVIL, ENDERECO, "
        "NUMEROPREDIO, BAIRRO, CODCIDADE, CODNATURALIDADE, PAI, MAE) VALUES (2, 10, 'M', 'PAULO D''ÁVILA', '2', "
        "'RUA A', '10', 'CENTRO', 901, 902, 'JOÃO D''ÁVILA', 'LÚCIA D''ÁVILA')");
    // A row whose SEXO is neither M nor F belongs to the same entry, and none of the expected
    // texts below contains OUTRO.
    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, CODNASCIMENTO, SEXO, NOME, ESTADOCIVIL) VALUES (3, 10, 'X', "
        "'OUTRO', '0')");
    auto d = TDadosSocioafetivo::CarregaDadosSocioafetivo(10);
    EXPECT_EQ(d->NomePaiSocioafetivo, "PAULO D'ÁVILA");
    EXPECT_EQ(d->NomeMaeSocioafetiva, "MARTA D'ÁVILA");
    // A couple is joined by " e " and the two sides by "; ". The mother's side has one name, so it
    // is printed without a joiner.
    EXPECT_EQ(d->AvosSocioafetivos.toStdString(), "JOÃO D'ÁVILA e LÚCIA D'ÁVILA; ROSA LIMA");
    // The expected qualification is built by hand from the stored row with its codes resolved:
    // origin 902 is DOURADOS and residence 901 is CAMPO GRANDE.
    TQualificacaoPessoa pai;
    pai.Nome = "PAULO D'ÁVILA";
    pai.Sexo = "M";
    pai.Naturalidade = "DOURADOS";
    pai.UFNaturalidade = "MS";
    pai.Endereco = "RUA A";
    pai.Numero = "10";
    pai.Bairro = "CENTRO";
    pai.Cidade = "CAMPO GRANDE";
    pai.UF = "MS";
    TQualificacaoPessoa mae;
    mae.Nome = "MARTA D'ÁVILA";
    mae.Sexo = "F";
    mae.Naturalidade = "SANTA BÁRBARA D'OESTE";
    mae.UFNaturalidade = "SP";
    mae.Endereco = "RUA B";
    mae.Numero = "20";
    mae.Bairro = "VILA";
    mae.Cidade = "DOURADOS";
    mae.UF = "MS";
    // The two qualifications are joined by " e ", the father's first. Both sides of the comparison
    // use MontaQualificacaoPessoa, so this tests the data and the order, not the wording of that
    // function.
    EXPECT_EQ(d->FiliacaoSocioafetiva, MontaQualificacaoPessoa(pai) + " e " + MontaQualificacaoPessoa(mae));
    // A literal check of the beginning, which doesn't depend on the function used to build the
    // expectation.
    EXPECT_TRUE(d->FiliacaoSocioafetiva.startsWith("PAULO D'ÁVILA")) << d->FiliacaoSocioafetiva.toStdString();

    // Another entry's load starts from nothing.
    auto outra = TDadosSocioafetivo::CarregaDadosSocioafetivo(11);
    // All four texts are joined, so a remnant of entry 10 in any one of them makes the comparison
    // fail.
    EXPECT_EQ(outra->NomePaiSocioafetivo + outra->NomeMaeSocioafetiva + outra->AvosSocioafetivos +
                  outra->FiliacaoSocioafetiva,
              "");
}

TEST_F(DadosNascimento, CodigoDaCidadePorIbgeNomeEEstado)
{
    // Each case gives the three criteria and the code expected, with 0 for no city found. An empty
    // criterion doesn't restrict the search.
    const struct {
        const char* ibge;
        const char* nome;
        const char* uf;
        int codigo;
    } casos[] = {{"", "Santa Bárbara D'Oeste", "SP", 903}, {"", "SANTA BÁRBARA D'OESTE", "MG", 904},
                 {"3545", "", "", 903},                      {"5002704", "CAMPO GRANDE", "MS", 901},
                 {"5002704", "DOURADOS", "", 0},             {"", "SANTA BÁRBARA D'OESTE", "RJ", 0},
                 {"'; DELETE FROM CIDADE --", "", "", 0}};
    // The name matches whatever its letter case, and "3545" finds 903 as the start of 3545803. The
    // criteria must all hold together: 5002704 is CAMPO GRANDE, so with DOURADOS it gives 0, as
    // does a known name with state RJ.
    for (const auto& c : casos)
        EXPECT_EQ(TNascimentoCTR::RetornaCodigoCidade(c.ibge, c.nome, c.uf), c.codigo) << c.ibge << c.nome << c.uf;
    // The four cities are still stored, which shows that the criterion holding a quote and a
    // DELETE was searched for as plain text and not run.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE WHERE CODCIDADE > 900").toInt(), 4);
}

}  // namespace
