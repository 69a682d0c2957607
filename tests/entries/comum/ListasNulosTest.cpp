// The one rule of "empty" behind the two column lists of a save.
#include "birth/nascimento/NascimentoCTR.h"
#include "core/data/ListasNulos.h"

#include <QDate>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Pins the rule for an empty member and the null lists built on it. The first test sends single
// columns of a birth record through ValorVazio, by way of the map's property for that column. The
// second hands whole records to DefineListasNulos, which walks the names it is given, and to
// DefineListasNulosPeloMapa, which takes the columns from the map.
TEST(ListasNulos, VazioSegueOTipoDoMembro)
{
    TNascimentoCTR o;
    auto vazio = [&o](const char* p_Coluna) { return ValorVazio(o, *o.Mapa().PropriedadeDaColuna(p_Coluna)); };
    EXPECT_TRUE(vazio("NOME"));
    o.NOME = "   ";
    EXPECT_TRUE(vazio("NOME"));
    o.NOME = " A";
    EXPECT_FALSE(vazio("NOME"));
    EXPECT_TRUE(vazio("IDADEPAI"));
    // A negative number counts as filled, so the test for empty cannot be "not greater than zero".
    o.IDADEPAI = -1;
    EXPECT_FALSE(vazio("IDADEPAI"));
    EXPECT_TRUE(vazio("DATANASC"));
    o.DATANASC = TDateTime::DeData(QDate(2026, 1, 2));
    EXPECT_FALSE(vazio("DATANASC"));
    // Untouched, this column already counts as filled, unlike the text, number and date members
    // above.
    EXPECT_FALSE(vazio("NUMERACAOMANUAL"));
    EXPECT_TRUE(vazio("OBSERVACAO"));
    // The hour follows its flag: midnight typed is an hour.
    o.HORANASC_SET_NULL = false;
    EXPECT_FALSE(vazio("HORANASC"));
    o.HORANASC_SET_NULL = true;
    o.HORANASC = TDateTime::DeHora(QTime(10, 0));
    EXPECT_TRUE(vazio("HORANASC"));
}

TEST(ListasNulos, ListasNaOrdemDadaOuPeloMapa)
{
    TNascimentoCTR o;
    o.NOME = "ANA";
    o.CODCIDADE = 3;
    DefineListasNulos(o, {"CODCIDADE", "BAIRRO", "NOMEPAI"}, {"NOME", "NOMEMAE", "DATANASC"});
    // CODCIDADE holds 3 and drops out; the two left keep the order of the call.
    EXPECT_EQ(o.LISTA_NULOS, QStringList({"BAIRRO", "NOMEPAI"}));
    EXPECT_EQ(o.LISTA_NAO_NULOS, QStringList({"NOMEMAE", "DATANASC"}));
    // Refilled from nothing at every call.
    o.BAIRRO = "CENTRO";
    DefineListasNulos(o, {"BAIRRO"}, {});
    EXPECT_TRUE(o.LISTA_NULOS.isEmpty());
    EXPECT_TRUE(o.LISTA_NAO_NULOS.isEmpty());
    EXPECT_THROW(DefineListasNulos(o, {"NAO_EXISTE"}, {}), std::logic_error);

    TNasc_SocioAfetivoCTR p;
    p.NOME = "PAULO";
    p.CPF = "11144477735";
    DefineListasNulosPeloMapa(p);
    EXPECT_EQ(p.LISTA_NAO_NULOS, QStringList({"CODNASCSOCIOAF", "SEXO", "ESTADOCIVIL", "CODNASCIMENTO"}));
    EXPECT_FALSE(p.LISTA_NULOS.contains("NOME"));
    EXPECT_FALSE(p.LISTA_NULOS.contains("CPF"));
    EXPECT_TRUE(p.LISTA_NULOS.contains("RG_EXPEDICAO"));
    EXPECT_TRUE(p.LISTA_NULOS.contains("NOME_FONETICO"));
    // The 2 are NOME and CPF, filled and so in neither list.
    EXPECT_EQ(p.LISTA_NULOS.size() + p.LISTA_NAO_NULOS.size() + 2, int(p.Mapa().Propriedades().size()));
}

}  // namespace
