// The cities register's business rules on a real embedded database.
#include "core/base/Texto.h"
#include "core/data/FbCliente.h"
#include "registers/cidades/CidadeCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <gtest/gtest.h>

namespace {

// Checks what the city controller accepts, refuses and stores, without a form. Cidade builds an
// unsaved object, the inherited Grava saves it, and the result is read from the recorded messages
// and from the table. Linha reads through a connection of its own, so it sees what was committed
// and not what the saving connection still holds. Other tests go past the controller with plain
// SQL, to check the table's own uniqueness rule or to plant rows that a save would refuse.
class CidadeCTRTest : public TTesteRegistros {
protected:
    static std::unique_ptr<TCidadeCTR> Cidade(const QString& p_Nome, const QString& p_Estado, const QString& p_Codigo,
                                              const QString& p_Pais)
    {
        auto c = std::make_unique<TCidadeCTR>();
        // Marks the object as not yet keyed; a successful save replaces it with the generator's
        // next value, as the test of the new record shows.
        c->CODCIDADE = -1;
        c->CIDADE = p_Nome;
        c->ESTADO = p_Estado;
        c->CODIBGE = p_Codigo;
        c->PAIS = p_Pais;
        return c;
    }
    QString Linha(const QString& p_Nome, const QString& p_Pais) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, QStringLiteral("SELECT ESTADO, CODIBGE FROM CIDADE WHERE CIDADE = ") +
                                       QuotedStr(p_Nome) + QStringLiteral(" AND PAIS = ") + QuotedStr(p_Pais));
        cmd.Abre();
        // No row gives a null string, which compares equal to an empty one and so differs from any
        // expected ESTADO/CODIBGE pair.
        const QString linha = cmd.Proximo() ? cmd.Valor(0).toString() + "/" + cmd.Valor(1).toString() : QString();
        cmd.Fecha();
        return linha;
    }
};

TEST_F(CidadeCTRTest, SavesOrRefusesEachCityWithItsMessage)
{
    struct Caso {
        const char* nome;
        const char* estado;
        const char* codigo;
        const char* pais;
        int mensagem;        // 0: saved
        const char* gravado; // ESTADO/CODIBGE stored
    };
    // Outside Brazil the typed state and code give way to ** and 989999999, so even SP with
    // 3550308 is accepted for Argentina. Within Brazil the code must fit the state: 5002704 begins
    // with 50, which belongs to MS, and is refused for SP. 999999999 and a code beginning with 00
    // are accepted with whatever state came with them.
    const Caso casos[] = {
        {"BUENOS AIRES", "SP", "3550308", "ARGENTINA", 0, "**/989999999"},
        {"MONTEVIDEU", "", "", "URUGUAI", 0, "**/989999999"},
        {"LUGAR SEM CODIGO", "MG", "999999999", "BRASIL", 0, "MG/999999999"},
        {"PREFIXO ZERO", "RJ", "0012345", "BRASIL", 0, "RJ/0012345"},
        {"  CAMPO GRANDE ", "MS", "5002704", "BRASIL", 0, "MS/5002704"},
        {"NOVA CIDADE", "MS", "50", "BRASIL", 110, nullptr},
        {"CAMPINAS", "SP", "5002704", "BRASIL", 111, nullptr},
        {"SEM ESTADO", "**", "3550308", "BRASIL", 113, nullptr},
        {"SEM CODIGO", "SP", "", "BRASIL", 96, nullptr},
        {"SEM PAIS", "SP", "3550308", "", 16, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        auto cidade = Cidade(c.nome, c.estado, c.codigo, c.pais);
        const bool gravou = Grava(*cidade);
        EXPECT_EQ(gravou, c.mensagem == 0);
        if (c.mensagem == 0) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
            // The name is stored without its outer blanks, so the row is looked up by the trimmed
            // name.
            EXPECT_EQ(Linha(QString(c.nome).trimmed(), c.pais), c.gravado);
        } else {
            // first() on an empty list is undefined behaviour, so the assertion must come before
            // it.
            ASSERT_FALSE(Gravador().mensagens.isEmpty());
            EXPECT_EQ(Gravador().mensagens.first().numero, c.mensagem);
            // The refused names occur in no other case, so a count of zero proves that this save
            // wrote nothing.
            EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM CIDADE WHERE CIDADE = ") +
                              QuotedStr(QString(c.nome).trimmed())).toInt(), 0);
        }
    }
}

TEST_F(CidadeCTRTest, TheSameCityIsRefusedButItsOwnAlterationAndOtherCountriesAreNot)
{
    auto dias = Cidade("DIAS D'ÁVILA", "BA", "2910057", "BRASIL");
    ASSERT_TRUE(Grava(*dias));
    EXPECT_EQ(Escalar("SELECT CIDADE FROM CIDADE WHERE CODIBGE = '2910057'").toString(), "DIAS D'ÁVILA");
    auto barbara = Cidade("SANTA BÁRBARA D'OESTE", "SP", "3545803", "BRASIL");
    ASSERT_TRUE(Grava(*barbara));

    Gravador().Limpa();
    auto outra = Cidade("DIAS D'ÁVILA", "BA", "2910057", "BRASIL");
    EXPECT_FALSE(Grava(*outra));
    EXPECT_EQ(Numeros(), QList<int>{98});
    // Two rows are the first DIAS D'ÁVILA and SANTA BÁRBARA D'OESTE; the repeated city added none.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE").toInt(), 2);

    // Loaded by its key and saved unchanged: not a duplicate of itself.
    Gravador().Limpa();
    const int codigo = Escalar("SELECT CODCIDADE FROM CIDADE WHERE CODIBGE = '3545803'").toInt();
    auto carregada = TCidadeCTR::CarregaObjeto(QString::number(codigo));
    ASSERT_EQ(carregada->CIDADE, "SANTA BÁRBARA D'OESTE");
    std::unique_ptr<TCidadeCTR> copia;
    // The copy is taken before the save, which then receives both the current object and its state
    // as loaded.
    TModel::CopyObject(*carregada, copia);
    EXPECT_TRUE(Grava(*carregada, copia.get(), true));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // Cities abroad share the state "**": the country tells them apart.
    auto cordobaAr = Cidade("CÓRDOBA", "", "", "ARGENTINA");
    auto cordobaEs = Cidade("CÓRDOBA", "", "", "ESPANHA");
    EXPECT_TRUE(Grava(*cordobaAr));
    EXPECT_TRUE(Grava(*cordobaEs));
    Gravador().Limpa();
    auto cordobaDeNovo = Cidade("CÓRDOBA", "", "", "ARGENTINA");
    EXPECT_FALSE(Grava(*cordobaDeNovo));
    EXPECT_EQ(Numeros(), QList<int>{98});
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE WHERE CIDADE = 'CÓRDOBA'").toInt(), 2);
}

TEST_F(CidadeCTRTest, TheDatabaseItselfKeepsOneRowPerNameStateAndCountry)
{
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
    // The key 2 is free, so the failure can come only from the repeated name, state and country,
    // not from the primary key.
    EXPECT_ANY_THROW(Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) "
                         "VALUES (2, 'DOURADOS', 'MS', '5003702', 'BRASIL')"));
    EXPECT_NO_THROW(Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) "
                        "VALUES (3, 'DOURADOS', '**', '989999999', 'PORTUGAL')"));
}

TEST_F(CidadeCTRTest, DeletingRunsNoCheck)
{
    // A Brazilian city with state ** is a combination that saving refuses with 113, so it has to
    // be planted by SQL.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (7, 'ERRADA', '**', '1', 'BRASIL')");
    auto cidade = TCidadeCTR::CarregaObjeto("7");
    // The deletion goes through the shared script: it is started empty, receives the statement
    // from Excluir and is then run against the database.
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Excluir(*cidade));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE").toInt(), 0);
}

TEST_F(CidadeCTRTest, NewRecordProposesTheNextKeyWithoutTakingItAndSavingTakesIt)
{
    Sql("SET GENERATOR CODCIDADE_GEN TO 41");
    auto nova = TCidadeCTR::NovoRegistro();
    EXPECT_EQ(nova->CODCIDADE, 42);
    EXPECT_EQ(nova->ESTADO, "MS");
    EXPECT_EQ(nova->CODIBGE, "50");
    EXPECT_EQ(nova->PAIS, "BRASIL");
    // Asking with an increment of 0 reads the generator without moving it. It is still 41 although
    // the new record showed 42, so an inclusion given up uses no key.
    EXPECT_EQ(TModel::RetornaGenerator(*nova, 0), 41);

    auto cidade = Cidade("PONTA PORÃ", "MS", "5006606", "BRASIL");
    ASSERT_TRUE(Grava(*cidade));
    // The save writes the key it took back into the object, turning -1 into 42.
    EXPECT_EQ(cidade->CODCIDADE, 42);
    EXPECT_EQ(Escalar("SELECT CIDADE FROM CIDADE WHERE CODCIDADE = 42").toString(), "PONTA PORÃ");
}

TEST_F(CidadeCTRTest, LoadingByACodeThatIsNotDigitsGivesTheEmptyObject)
{
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (5, 'CORUMBÁ', 'MS', '5003207', 'BRASIL')");
    // The text must consist of digits from its first character: even a leading blank gives the
    // empty object, although row 5 exists.
    for (const char* codigo : {"", "5a", " 5"}) {
        SCOPED_TRACE(codigo);
        auto c = TCidadeCTR::CarregaObjeto(codigo);
        EXPECT_EQ(c->CODCIDADE, 0);
        EXPECT_EQ(c->CIDADE, "");
    }
    // With a column list only those columns are filled, so ESTADO stays empty here although the
    // row holds MS.
    auto c = TCidadeCTR::CarregaObjeto("5", QString(), "CODCIDADE, CIDADE");
    EXPECT_EQ(c->CIDADE, "CORUMBÁ");
    EXPECT_EQ(c->ESTADO, "");
}

}  // namespace
