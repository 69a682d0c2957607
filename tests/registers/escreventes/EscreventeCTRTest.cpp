// The clerks' business class on a real embedded database.
#include "registers/escreventes/EscreventeCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <gtest/gtest.h>

namespace {

class EscreventeCTRTest : public TTesteRegistros {
protected:
    // Returns an unsaved clerk with every column filled that the save requires, so a test can
    // blank one of them and know which one caused the refusal.
    static std::unique_ptr<TEscreventeCTR> Escrevente()
    {
        auto e = TEscreventeCTR::NovoRegistro();
        // The outer spaces must be gone after saving, while the apostrophe and the accents have to
        // come through the SQL unchanged.
        e->NOME = " JOÃO D'ÁVILA ";
        e->CARGO = "ESCREVENTE AUTORIZADO";
        e->CARGO_ZUZADADI = "Escrevente Autorizado";
        e->ESCREVENTE = "E";
        return e;
    }
};

TEST_F(EscreventeCTRTest, ANewClerkIsSavedActiveWithEveryPermissionOff)
{
    // The next value of the generator is 10. The code is already drawn when the record is created,
    // which is why it can be checked before Grava.
    Sql("SET GENERATOR CODESCREVENTE_GEN TO 9");
    auto e = Escrevente();
    EXPECT_EQ(e->CODESCREVENTE, 10);
    ASSERT_TRUE(Grava(*e));
    // Reading over a second connection sees only what the save has committed.
    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "SELECT NOME, STATUS, PODE_INCLUIR_NASCIMENTO, PODE_INCLUIR_OBITO, "
                               "PODE_INCLUIR_CASAMENTO, INFORMA_CERTIDAO_NASC, INFORMA_CERTIDAO_OBITO, "
                               "INFORMA_CERTIDAO_CASA, CPF FROM ESCREVENTE WHERE CODESCREVENTE = 10");
    cmd.Abre();
    ASSERT_TRUE(cmd.Proximo());
    EXPECT_EQ(cmd.Valor(0).toString(), "JOÃO D'ÁVILA");
    EXPECT_EQ(cmd.Valor(1).toString(), "A");
    // Columns 2 to 7 are the six permissions, none of them set by the test. Column 8 is the CPF,
    // which is stored as NULL and not as an empty text.
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(cmd.Valor(i).toString(), "N") << i;
    EXPECT_TRUE(cmd.Nulo(8));
    cmd.Fecha();
}

TEST_F(EscreventeCTRTest, RequiredColumnsAreRefusedWithTheirCaptions)
{
    struct Caso {
        const char* coluna;
        const char* legenda;
    };
    const Caso casos[] = {{"CARGO_ZUZADADI", "Cargo Reg. Civil"}, {"NOME", "Nome"}, {"CARGO", "Cargo Tabelionato"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.coluna);
        // Empties the recorder, so that message 0 belongs to the current case.
        Gravador().Limpa();
        auto e = Escrevente();
        // Spaces alone count as not filled in.
        e->DefineValor(k.coluna, "   ");
        EXPECT_FALSE(Grava(*e));
        ASSERT_EQ(Numeros(), QList<int>{16});
        EXPECT_EQ(Gravador().mensagens[0].texto,
                  QStringLiteral("Campo(s) de preenchimento obrigatório: (ESCREVENTE)\r\n") + k.legenda);
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ESCREVENTE").toInt(), 0);
}

TEST_F(EscreventeCTRTest, LoadingReadsOnlyTheListedColumnsAndAnEmptyCodeGivesKeyZero)
{
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI, ESCREVENTE, CPF) "
        "VALUES (4, 'MARIA', 'I', 'OFICIALA', 'Oficiala', 'O', '52998224725')");
    auto vazio = TEscreventeCTR::CarregaObjeto("");
    EXPECT_EQ(vazio->CODESCREVENTE, 0);
    EXPECT_EQ(vazio->NOME, "");

    auto parcial = TEscreventeCTR::CarregaObjeto("4", QString(), "CODESCREVENTE, NOME, STATUS");
    EXPECT_EQ(parcial->CODESCREVENTE, 4);
    EXPECT_EQ(parcial->NOME, "MARIA");
    EXPECT_EQ(parcial->STATUS, "I");
    // The row does have a CARGO and a CPF; they are empty here because the column list left them
    // out, and the full load below returns the CPF.
    EXPECT_EQ(parcial->CARGO, "");
    EXPECT_EQ(parcial->CPF, "");

    auto inteiro = TEscreventeCTR::CarregaObjeto("4");
    EXPECT_EQ(inteiro->CARGO_ZUZADADI, "Oficiala");
    EXPECT_EQ(inteiro->CPF, "52998224725");
    // Another status than the row's finds nothing.
    EXPECT_EQ(TEscreventeCTR::CarregaObjeto("4", "A")->CODESCREVENTE, 0);
}

}  // namespace
