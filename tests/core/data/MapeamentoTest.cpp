/*
 * Checks what a model class's mapping says about its columns and how values travel through it by
 * name. Each test builds objects of the sample models and asks their shared table object for
 * properties, fields, keys, generators and associations. Values are then written by column name,
 * as text or as raw database types, and must arrive converted to the member's type. The last test
 * puts the questions by table and column name that other code can ask of a model. No database is
 * opened; everything runs on objects in memory.
 */
#include "core/data/FbCliente.h"
#include "tests/core/data/ModelosTeste.h"

#include <gtest/gtest.h>

namespace {

// Collects the names in the order the mapping lists them, so that a test can compare order and
// content in one step.
QStringList NomesPropriedades(const TModel& o)
{
    QStringList nomes;
    for (const TPropriedade& p : o.Mapa().Propriedades())
        nomes << p.Nome();
    return nomes;
}

TEST(Mapeamento, PropertiesFollowTheDeclarationOrderWithTheirAttributes)
{
    TNascimentoCTR n;
    // The null flags are properties of their own, each right after the time column it belongs to.
    // They carry no field description, so Campo() gives nullptr for them and callers must check
    // it.
    EXPECT_EQ(NomesPropriedades(n), (QStringList{"CODNASCIMENTO", "NOME", "NOMEPAI", "DATANASC", "HORANASC",
                                                 "HORANASC_IS_NULL", "HORAOBITO", "HORAOBITO_IS_NULL"}));
    EXPECT_EQ(n.Mapa().NomeTabela(), "NASCIMENTO");
    EXPECT_EQ(n.Mapa().Propriedade("HORANASC_IS_NULL")->Campo(), nullptr);

    TPedidoCTR p;
    EXPECT_EQ(NomesPropriedades(p),
              (QStringList{"ID_PEDIDO", "CLIENTE", "DATA", "HORA", "HORA_IS_NULL", "TOTAL", "OBS", "STATUS", "ITENS"}));
    // The generator can be reached in two ways: as the first such attribute of the whole class,
    // and on the key property itself.
    const TGenerator* g = p.Mapa().PrimeiroAtributo<TGenerator>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Generator(), "GEN_T_PEDIDO");
    EXPECT_TRUE(p.Mapa().Propriedade("ID_PEDIDO")->Atributo<TGenerator>());
    const TManyValuedAssociation* a = p.Mapa().Propriedade("ITENS")->Atributo<TManyValuedAssociation>();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Required());
    EXPECT_EQ(a->MappedBy(), "ID_PEDIDO");
    // The cast proves that a detail list also counts as a plain association, so code that looks
    // for the base type finds it.
    EXPECT_TRUE(dynamic_cast<const TAssociation*>(a));

    TSubItemCTR s;
    ASSERT_TRUE(s.Mapa().PrimeiroAtributo<TChavePrimaria>());
    // A key of two columns is one attribute whose text joins both names. RetornaChaveTabelaObjeto
    // gives the same key without the space, as a later test shows.
    EXPECT_EQ(s.Mapa().PrimeiroAtributo<TChavePrimaria>()->Nome(), "ID_ITEM, ORDEM");
    EXPECT_EQ(s.Mapa().PrimeiroAtributo<TGenerator>(), nullptr);

    // The same table object for every instance: built once per class.
    TNascimentoCTR outro;
    // The addresses are compared, not the contents: two objects of one class must share a single
    // table object.
    EXPECT_EQ(&outro.Mapa(), &n.Mapa());
}

TEST(Mapeamento, TCampoConstructorRules)
{
    // Searching is asked for here too, but the column is hidden from the grid and that wins. The
    // arguments left out at the end give font colour 0 and no check box.
    const TCampo oculto("STATUS", "Situação", false, 1, false, false, true, "", false, 30, false, "", true, "C",
                        ftString);
    EXPECT_FALSE(oculto.PermiteConsulta());  // not in the grid: never searched
    EXPECT_EQ(oculto.CampoPesquisa(), "STATUS");
    EXPECT_EQ(oculto.GridFontColor(), 0);
    EXPECT_FALSE(oculto.GridCheckBox());

    // Here the optional arguments are given as well, so each getter below must return its own
    // value and not a default. The field is shown under NOMEESTADO but searched by E.NOME.
    const TCampo c("NOMEESTADO", "Estado", false, 60, true, true, true, "999\\.999;0;", true, 100, false, "E.NOME", false,
                   "E", ftString, true, fsBold | fsItalic, clNavy, true);
    EXPECT_TRUE(c.PermiteConsulta());
    EXPECT_EQ(c.CampoPesquisa(), "E.NOME");
    EXPECT_EQ(c.Nome(), "NOMEESTADO");
    EXPECT_EQ(c.Titulo(), "Estado");
    EXPECT_EQ(c.Tamanho(), 60);
    EXPECT_TRUE(c.PodeSerNulo());
    EXPECT_EQ(c.Mascara(), "999\\.999;0;");
    EXPECT_TRUE(c.CampoCalculado());
    EXPECT_EQ(c.TamanhoColunaGrid(), 100);
    EXPECT_EQ(c.AlinhamentoGrid(), "E");
    EXPECT_EQ(c.TipoCampo(), ftString);
    EXPECT_TRUE(c.CampoFonetico());
    EXPECT_EQ(c.GridFontStyle(), fsBold | fsItalic);
    EXPECT_EQ(c.GridFontColor(), clNavy);
    EXPECT_TRUE(c.GridCheckBox());

    // Through the class declaration too.
    TCidadeCTR cidade;
    EXPECT_FALSE(cidade.Mapa().PropriedadeDaColuna("STATUS")->Campo()->PermiteConsulta());
    EXPECT_TRUE(cidade.Mapa().PropriedadeDaColuna("STATUS")->Campo()->CampoStatus());
    EXPECT_EQ(cidade.Mapa().PropriedadeDaColuna("CIDADE")->Campo()->CampoPesquisa(), "CIDADE");
}

TEST(Mapeamento, SetCampoRetornouNuloSetsOnlyTheFlagOfAMappedColumn)
{
    TNascimentoCTR n;
    // The call receives the column's name and raises the matching _IS_NULL member. HORANASC has a
    // flag too and must stay untouched.
    TCampo::SetCampoRetornouNulo(n, "HORAOBITO");
    EXPECT_TRUE(n.HORAOBITO_IS_NULL);
    EXPECT_FALSE(n.HORANASC_IS_NULL);

    TNascimentoCTR m;
    // These three calls find no flag to set and must pass silently, without an exception and
    // without touching the flags that exist.
    TCampo::SetCampoRetornouNulo(m, "HORACASAMENTO");  // not mapped
    TCampo::SetCampoRetornouNulo(m, "NOME");           // mapped, without a flag
    TCampo::SetCampoRetornouNulo(m, "horanasc");       // names compare exactly
    EXPECT_FALSE(m.HORANASC_IS_NULL);
    EXPECT_FALSE(m.HORAOBITO_IS_NULL);
}

TEST(Mapeamento, AnyPropertyIsReadAndWrittenByName)
{
    TPedidoCTR p;
    // DefineValor converts the value to the member's type and answers whether it was written. An
    // unknown name and the detail list ITENS both give false.
    EXPECT_TRUE(p.DefineValor("ID_PEDIDO", QString("42")));
    EXPECT_TRUE(p.DefineValor("CLIENTE", QString("ANA")));
    EXPECT_TRUE(p.DefineValor("DATA", QDate(2015, 3, 5)));
    EXPECT_TRUE(p.DefineValor("HORA", QTime(8, 15)));
    // Text amounts are read the Brazilian way, with the dot for thousands and the comma for
    // decimals. Currency keeps four decimals in an integer, so 1.234,56 becomes 12345600.
    EXPECT_TRUE(p.DefineValor("TOTAL", QString("1.234,56")));
    EXPECT_TRUE(p.DefineValor("HORA_IS_NULL", true));
    EXPECT_FALSE(p.DefineValor("INEXISTENTE", 1));
    EXPECT_FALSE(p.DefineValor("ITENS", 1));

    EXPECT_EQ(p.ID_PEDIDO, 42);
    EXPECT_EQ(p.CLIENTE, "ANA");
    EXPECT_EQ(p.DATA, TDateTime::DeData(QDate(2015, 3, 5)));
    EXPECT_EQ(p.HORA, TDateTime::DeHora(QTime(8, 15)));
    EXPECT_EQ(p.TOTAL, Currency::DeBruto(12345600));
    EXPECT_TRUE(p.HORA_IS_NULL);

    EXPECT_EQ(p.Valor("ID_PEDIDO").toInt(), 42);
    EXPECT_EQ(p.Valor("TOTAL").value<Currency>(), Currency::DeBruto(12345600));
    // Reading an unknown name gives an invalid QVariant, so a caller can tell it from a real
    // value.
    EXPECT_FALSE(p.Valor("INEXISTENTE").isValid());

    // Text that is no number gives 0, as a load does.
    p.DefineValor("ID_PEDIDO", QString("12a"));
    // The 42 set earlier is overwritten, and the leading digits of "12a" are not taken as 12.
    EXPECT_EQ(p.ID_PEDIDO, 0);
}

TEST(Mapeamento, RawDatabaseValuesIntoEachMemberType)
{
    // The raw value is the integer 123456 with two decimals, that is 1234.56. Currency rescales it
    // to 12345600, the double gets 1234.56, and the integer drops the fraction to give 1234 where
    // rounding would give 1235.
    const QVariant escalado = QVariant::fromValue(TNumeroEscalado{123456, 2});  // NUMERIC 1234.56
    TValoresCTR v;
    v.DefineValor("VALOR", escalado);
    v.DefineValor("TAXA", escalado);
    v.DefineValor("QTDE", escalado);
    v.DefineValor("NOME", 42);
    EXPECT_EQ(v.VALOR, Currency::DeBruto(12345600));
    EXPECT_DOUBLE_EQ(v.TAXA, 1234.56);
    EXPECT_EQ(v.QTDE, 1234);
    EXPECT_EQ(v.NOME, "42");

    const struct {
        QVariant bruto;
        TDateTime esperado;
    } datas[] = {
        {QDate(2015, 3, 5), TDateTime::DeData(QDate(2015, 3, 5))},
        {QTime(8, 15), TDateTime::DeHora(QTime(8, 15))},
        {QDateTime(QDate(2015, 3, 5), QTime(14, 30)), TDateTime::DeDataEHora(QDate(2015, 3, 5), QTime(14, 30))},
        {QString("05/03/2015 14:30:00"), TDateTime::DeDataEHora(QDate(2015, 3, 5), QTime(14, 30))},
        {QString("08:15"), TDateTime::DeHora(QTime(8, 15))},
        {QString("não é data"), TDateTime()},
        {QVariant(), TDateTime()},
    };
    for (const auto& k : datas) {
        // A value other than the expected ones is set before each case. Without it, the rows that
        // expect an empty date could pass even if DefineValor had written nothing.
        v.DATA = TDateTime(1.5);
        v.DefineValor("DATA", k.bruto);
        EXPECT_EQ(v.DATA, k.esperado) << k.bruto.toString().toStdString();
    }
}

TEST(Mapeamento, MappingQuestions)
{
    TSubItemCTR s;
    EXPECT_EQ(TModel::RetornaChaveTabelaObjeto(s), "ID_ITEM,ORDEM");
    EXPECT_EQ(TModel::RetornaNomeTabelaObjeto(s), "T_SUBITEM");

    TNascimentoCTR n;
    TValoresCTR v;
    TCidadeCTR c;
    struct Caso {
        const TModel* objeto;
        const char* coluna;
        bool numerico, data, fonetico;
    };
    // A single alias in front is dropped, so N.DATANASC is found as DATANASC, but X.Y.DATANASC is
    // not. Names compare exactly, a time column is not a date, and an unknown column answers no to
    // all three questions without failing.
    const Caso casos[] = {
        {&v, "VALOR", true, false, false},      {&v, "QTDE", true, false, false},
        {&v, "TAXA", true, false, false},       {&v, "NOME", false, false, false},
        {&v, "DATA", false, true, false},       {&v, "HORA", false, false, false},
        {&n, "DATANASC", false, true, false},   {&n, "N.DATANASC", false, true, false},
        {&n, "X.Y.DATANASC", false, false, false}, {&n, "datanasc", false, false, false},
        {&c, "CIDADE", false, false, true},     {&c, "INEXISTENTE", false, false, false},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(TModel::EhCampoNumerico(*k.objeto, k.coluna), k.numerico) << k.coluna;
        EXPECT_EQ(TModel::EhCampoData(*k.objeto, k.coluna), k.data) << k.coluna;
        EXPECT_EQ(TModel::EhCampoFonetico(*k.objeto, k.coluna), k.fonetico) << k.coluna;
    }
}

}  // namespace
