// Paternity requests on a fresh database: a request saved for a birth in
// one script and read back on a second connection, blank fields and a
// missing birthplace stored as NULL, the refusals by caption, and the
// search list joined with the birth.
#include "birth/paternidade/PaternidadeCTR.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts with two cities and birth 40 in place and no paternity request yet, which lets
// the tests count PATERNIDADE rows from zero.
class PaternidadeCTRTest : public TTesteNascimento {
protected:
    void SetUp() override
    {
        // The base class prepares the database, so it has to run before the first insert.
        TTesteNascimento::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '50501')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (502, 'DOURADOS', 'MS', '50502')");
        // The doubled quote is SQL escaping and stores a single one. Book 12, sheet 7, side F and
        // order 5678 come back in the search list below.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, TIPOREGISTRO, SITUACAOREGISTRO) VALUES (40, 1, 'ANA D''ÁVILA', 'JOANA', "
            "12, 7, 'F', 5678, 'R', 'A')");
    }
    // A request as the form fills it after the birth was chosen.
    static std::unique_ptr<TPaternidadeCTR> Pedido()
    {
        auto p = TPaternidadeCTR::NovoRegistro();
        // The new record already holds a number; -1 puts it back to unsaved, so that saving has to
        // assign one.
        p->CODPATERNIDADE = -1;
        p->CODNASCIMENTO = 40;
        // The outer blanks here and in PROFISSAO are trimmed on saving, while those in OBSERVACAO
        // are kept.
        p->NOME = "  JOSÉ D'ÁVILA  ";
        p->ESTADOCIVIL = "U";
        p->PROFISSAO = " pedreiro ";
        p->DOCUMENTO = "RG 1234";
        p->ENDERECO = "RUA UM";
        p->NUMEROPREDIO = "10";
        p->COMPLEMENTO = "   ";
        p->BAIRRO = "CENTRO";
        p->CEP = "79000000";
        p->DDD = "";
        p->TELEFONE = "999990000";
        p->AVOPATERNO = "PEDRO D'ÁVILA";
        p->AVOPATERNA = "";
        p->OBSERVACAO = "  Comparece o pai.  ";
        // A zero city is stored as NULL here, but CODCIDADE_1 is required and zero there is
        // refused.
        p->CODCIDADE = 0;
        p->CODCIDADE_1 = 501;
        return p;
    }
};

TEST_F(PaternidadeCTRTest, ARequestIsSavedWholeWithItsBlanksAsNull)
{
    // With the generator at 6, the next number is 7.
    Sql("SET GENERATOR CODPATERNIDADE_GEN TO 6");
    auto novo = TPaternidadeCTR::NovoRegistro();
    EXPECT_EQ(novo->CODPATERNIDADE, 7);
    EXPECT_EQ(novo->ESTADOCIVIL, "S");
    // Still 6: a new record shows the number 7 without drawing it, so an abandoned form uses up
    // nothing.
    EXPECT_EQ(Linha("SELECT GEN_ID(CODPATERNIDADE_GEN, 0) FROM RDB$DATABASE"), QStringList{"6"});

    auto p = Pedido();
    ASSERT_TRUE(Grava(*p));
    // Saving writes the assigned number back into the object, replacing the -1.
    EXPECT_EQ(p->CODPATERNIDADE, 7);
    EXPECT_EQ(Linha("SELECT CODPATERNIDADE, NOME, ESTADOCIVIL, PROFISSAO, DOCUMENTO, ENDERECO, NUMEROPREDIO, "
                    "COMPLEMENTO, BAIRRO, CEP, DDD, TELEFONE, AVOPATERNO, AVOPATERNA, OBSERVACAO, CODNASCIMENTO, "
                    "CODCIDADE, CODCIDADE_1 FROM PATERNIDADE"),
              (QStringList{"7", "JOSÉ D'ÁVILA", "U", "pedreiro", "RG 1234", "RUA UM", "10", "<nulo>", "CENTRO",
                           "79000000", "<nulo>", "999990000", "PEDRO D'ÁVILA", "<nulo>", "  Comparece o pai.  ",
                           "40", "<nulo>", "501"}));

    // Read back by key, with the birth's columns of the search list.
    auto lido = TPaternidadeCTR::CarregaObjeto("7");
    EXPECT_EQ(lido->NOME, "JOSÉ D'ÁVILA");
    EXPECT_EQ(lido->CODCIDADE_1, 501);
    // A key that is not a whole number finds nothing, yet the call still returns an object, with
    // empty fields, and not a null pointer.
    EXPECT_TRUE(TPaternidadeCTR::CarregaObjeto("7a")->NOME.isEmpty());
    QString select, from, fixo, filtro, ordem, ativo, inativo;
    lido->CarregaSelectConsulta(select, from, fixo, filtro, ordem, ativo, inativo);
    EXPECT_EQ(Linha(select + ' ' + from + " WHERE P.CODPATERNIDADE = 7 " + ordem),
              (QStringList{"ANA D'ÁVILA", "JOSÉ D'ÁVILA", "12", "7", "F", "5678", "7"}));
    // With its default filter the search returns no row, although request 7 exists.
    EXPECT_EQ(Linha(select + ' ' + from + ' ' + filtro), QStringList());
}

TEST_F(PaternidadeCTRTest, ARequestWithoutBirthNameCivilStatusOrCityIsRefused)
{
    // Each case spoils one field of an otherwise valid request, so the refusal can only come from
    // that field.
    struct Caso {
        const char* falta;
        std::function<void(TPaternidadeCTR&)> apaga;
        const char* titulo;
    };
    const Caso casos[] = {
        {"no birth", [](TPaternidadeCTR& p) { p.CODNASCIMENTO = 0; }, "CODNASCIMENTO"},
        {"no birth chosen (-1)", [](TPaternidadeCTR& p) { p.CODNASCIMENTO = -1; }, "CODNASCIMENTO"},
        {"no father's name", [](TPaternidadeCTR& p) { p.NOME = "   "; }, "Nome Pai"},
        {"no civil status", [](TPaternidadeCTR& p) { p.ESTADOCIVIL = ""; }, "Estado Civil"},
        {"no city of residence", [](TPaternidadeCTR& p) { p.CODCIDADE_1 = 0; }, "Cidade de Residência"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        // Messages of the previous case must go, or the check on the last one could pass on old
        // text.
        Gravador().Limpa();
        auto p = Pedido();
        c.apaga(*p);
        EXPECT_FALSE(Grava(*p));
        // This stops the test when nothing was reported, since last() must not be called on an
        // empty list.
        ASSERT_FALSE(Gravador().mensagens.isEmpty());
        EXPECT_TRUE(Gravador().mensagens.last().texto.contains(QString::fromUtf8(c.titulo)))
            << Gravador().mensagens.last().texto.toStdString();
        // A refusal must also leave the table untouched.
        EXPECT_EQ(Linha("SELECT COUNT(*) FROM PATERNIDADE"), QStringList{"0"});
    }
}

}  // namespace
