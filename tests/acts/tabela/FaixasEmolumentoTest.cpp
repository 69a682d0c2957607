/*
 * Checks the fee that act 301 earns from its bands, both for a list of declared values and for a
 * single base value, and which act codes belong to the office. SetUp gives every test the same act
 * and four bands, so the expected sums can be worked out from 100, 200, 300 and 400. List entries
 * are text, with the amount before a dash and the party's number after it. One test drops the band
 * table to show which calls read it.
 */
#include "acts/tabela/Atos_TJCTR.h"
#include "acts/tabela/FaixasEmolumento.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

// Takes a point as the decimal mark, unlike the list entries, which use a comma. A text that does
// not parse fails the test but does not stop it.
Currency Reais(const char* p_Texto)
{
    Currency v;
    EXPECT_TRUE(Currency::DeTexto(QString::fromLatin1(p_Texto), v)) << p_Texto;
    return v;
}

// Act 301 charged by four bands worth 100, 200, 300 and 400; the first two
// share the value 1.000,00.
class FaixasEmolumentoTest : public TTesteAtosComBanco {
protected:
    // Bands 1 and 2 meet at 1000, while 2000 to 2000.01 and 3000 to 3000.01 leave gaps smaller
    // than a cent, which the tests on a single base value use.
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        Ato(1, 301, QStringLiteral("REGISTRO COM VALOR DECLARADO"), "0", 0, "S");
        Faixa(1, 1, "0", "1000", "100");
        Faixa(1, 2, "1000", "2000", "200");
        Faixa(1, 3, "2000.01", "3000", "300");
        Faixa(1, 4, "3000.01", "99999999", "400");
    }
};

TEST_F(FaixasEmolumentoTest, SomaDasFaixasPorParteComMetadeETeto)
{
    // The first entry counts in full and the later ones by half: 2500, 1500, 500 give 300 + 100 +
    // 50 = 450, cut to the ceiling of 400, while the reverse order gives 100 + 100 + 150 = 350.
    struct Caso {
        const char* nome;
        QStringList valores;
        TTipoValorAto tipo;
        // With "S" the halving and the ceiling apply to each party by its number: 5000 and 6000 of
        // one party give 400 + 200, cut to 400, and 500 of the other adds 100, so 500 in all.
        const char* permuta;
        // Taken off the sum, which never drops below zero here: 350 less 50 is 300, and 350 less
        // 500 is 0.
        const char* reducao;
        const char* esperado;
    } casos[] = {
        {"300, 200, 100 somam 450 e param no teto", {"2500,00- 11111111111", "1500,00- 11111111111", "500,00- 11111111111"},
         tvaNormal, "N", "0", "400"},
        {"100, 200, 300 somam 350", {"500,00- 11111111111", "1500,00- 11111111111", "2500,00- 11111111111"},
         tvaNormal, "N", "0", "350"},
        {"permuta: cada parte com seu teto", {"5000,00- 11111111111", "6000,00- 22222222222"}, tvaNormal, "S", "0",
         "800"},
        {"permuta: duas entradas da mesma parte", {"5000,00- 11111111111", "6000,00- 11111111111", "500,00- 22222222222"},
         tvaNormal, "S", "0", "500"},
        {"redução maior que a soma", {"500,00- 11111111111", "1500,00- 11111111111", "2500,00- 11111111111"}, tvaNormal,
         "N", "500", "0"},
        {"redução parcial", {"500,00- 11111111111", "1500,00- 11111111111", "2500,00- 11111111111"}, tvaNormal, "N",
         "50", "300"},
        {"valor na divisa de duas faixas conta na primeira", {"1000,00- 11111111111"}, tvaNormal, "N", "0", "100"},
        {"entrada sem traço vale 0", {"1500,00"}, tvaNormal, "N", "0", "100"},
        {"valor acima de todas as faixas", {"100000000,00- 11111111111"}, tvaNormal, "N", "0", "0"},
        {"gratuito", {"500,00- 11111111111"}, tvaGratuito, "N", "0", "0"},
        {"isento", {"500,00- 11111111111"}, tvaIsento, "N", "0", "0"},
        {"lista vazia", {}, tvaNormal, "N", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FaixasEmolumento::CalculaValorEmolumentoFaixa(301, c.valores, c.tipo, QString::fromLatin1(c.permuta),
                                                                Reais(c.reducao)),
                  Reais(c.esperado));
    }
}

TEST_F(FaixasEmolumentoTest, AtoGratuitoOuListaVaziaNaoLeAsFaixas)
{
    // Without the band table any read fails with a message: none may appear.
    Sql(QStringLiteral("DROP TABLE ATOS_FAIXA"));
    const QStringList valores{"500,00- 11111111111"};
    EXPECT_EQ(FaixasEmolumento::CalculaValorEmolumentoFaixa(301, valores, tvaGratuito, "N", {}), Currency());
    EXPECT_EQ(FaixasEmolumento::CalculaValorEmolumentoFaixa(301, valores, tvaIsento, "N", {}), Currency());
    EXPECT_EQ(FaixasEmolumento::CalculaValorEmolumentoFaixa(301, {}, tvaNormal, "N", {}), Currency());
    // Must come before the normal act below, whose failed read leaves a message.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    // The normal act does read them, and the failure shows.
    EXPECT_EQ(FaixasEmolumento::CalculaValorEmolumentoFaixa(301, valores, tvaNormal, "N", {}), Currency());
    // The same call returned zero, so a failed read can be told from a free act by the message
    // alone.
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
}

TEST_F(FaixasEmolumentoTest, FaixaDeUmValorBase)
{
    // One base value picks one band and takes its whole fee, with no halving. 2000.005 falls
    // between bands 2 and 3 and so costs 0, as does a base above the last band or an exempt act.
    struct Caso {
        const char* base;
        const char* isento;
        const char* esperado;
    } casos[] = {
        {"0", "N", "100"},    {"1000", "N", "100"},  // the shared end: the lower band
        {"1000.01", "N", "200"}, {"2000.005", "N", "0"},  // between two bands
        {"2500", "N", "300"}, {"3000.01", "N", "400"}, {"100000000", "N", "0"},
        {"1500", "S", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        // The 999 passed last turns up in no expected value: the fee comes from the bands.
        EXPECT_EQ(TAtos_TJCTR::CalculaValorEmolumentoRegistroFaixa(301, Reais(c.base), QString::fromLatin1(c.isento),
                                                                   Reais("999")),
                  Reais(c.esperado));
    }
    // An act code without bands costs zero.
    EXPECT_EQ(TAtos_TJCTR::CalculaValorEmolumentoRegistroFaixa(999, Reais("500"), "N", {}), Currency());
}

TEST_F(FaixasEmolumentoTest, AtoDaServentiaPelasEspecialidadesDoCartorio)
{
    // The office has REGISTROCIVIL and REGISTROTITULOS switched on and the other specialties off.
    Sql(QStringLiteral("INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, OFICIONOTAS, REGISTROCIVIL, REGISTROIMOVEIS, "
                       "PROTESTO, REGISTROTITULOS, CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, TITULAR, CARGOTITULAR, "
                       "CODSERVENTIA) VALUES (1, 'CARTORIO', 'N', 'S', 'N', 'N', 'S', '11222333000181', 'RUA UM', "
                       "'1', 'CENTRO', '79000000', 'JOAO OFICIAL', 'OFICIAL', '123456')"));
    // The codes sit on both sides of each edge: 200 to 299 and 500 to 699 belong to this office,
    // while 199, 300, 499 and 700 do not.
    const std::pair<int, bool> casos[] = {{199, false}, {200, true}, {214, true}, {299, true}, {300, false},
                                          {499, false}, {500, true}, {699, true}, {700, false}, {101, false}};
    for (const auto& [codigo, esperado] : casos) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(TAtos_TJCTR::EhAtoDaDestaServentia(codigo), esperado);
    }
}

}  // namespace
