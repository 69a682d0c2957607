// The socio-affective parent's business class on a real database: the new
// record's preview key, the load by key, the checks and null lists of a
// save, the final key and the grid's select.
#include "birth/nascimento/Nasc_SocioAfetivoCTR.h"
#include "core/base/ChaveFonetica.h"
#include "core/data/DataSetMemoria.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

namespace {

// Checks the class against real rows along three paths: a record created and loaded, a record
// passing the save check, and the grid's select run on the table. Rows go in by plain SQL, so a
// load or a select is judged apart from the class's own save. The first test sets the generator to
// a known value and watches it, because whether it moves is what tells a final key from a preview.
class Nasc_SocioAfetivoCTR : public TTesteNascimento {
protected:
    qint64 Gerador() const
    {
        // A step of 0 makes GEN_ID return the current value without advancing it, so this reading
        // does not disturb the keys under test.
        return Escalar("SELECT GEN_ID(CODNASCSOCIOAF_GEN, 0) FROM RDB$DATABASE").toLongLong();
    }
};

TEST_F(Nasc_SocioAfetivoCTR, NovoRegistroPreveAChaveSemTomalaECarregaSoPorDigitos)
{
    // From 40 the next value is 41. The preview shows 41 without taking it, so the final key
    // further down must still come out as 41.
    Sql("SET GENERATOR CODNASCSOCIOAF_GEN TO 40");
    auto novo = TNasc_SocioAfetivoCTR::NovoRegistro();
    EXPECT_EQ(novo->CODNASCSOCIOAF, 41);
    EXPECT_EQ(novo->ESTADOCIVIL, "0");
    EXPECT_EQ(novo->SEXO, "M");
    // A preview: the generator stays where it was.
    EXPECT_EQ(Gerador(), 40);

    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, SEXO, NOME, ESTADOCIVIL, CODNASCIMENTO, PAI, CPF) "
        "VALUES (7, 'F', 'MARTA D''ÁVILA', '2', 3, 'JOÃO D''ÁVILA', '11144477735')");
    auto lida = TNasc_SocioAfetivoCTR::CarregaObjeto("7");
    EXPECT_EQ(lida->CODNASCSOCIOAF, 7);
    EXPECT_EQ(lida->NOME, "MARTA D'ÁVILA");
    EXPECT_EQ(lida->PAI, "JOÃO D'ÁVILA");
    EXPECT_EQ(lida->SEXO, "F");
    EXPECT_EQ(lida->CODNASCIMENTO, 3);
    // A code that is not all digits gives an empty object with key 0, not a null pointer. "7 OR
    // 1=1" begins with the key of the stored row, so a loader that kept the leading digits or
    // pasted the text into its SQL would bring MARTA back.
    for (const char* codigo : {"", "7 OR 1=1", "-7", "abc"}) {
        auto vazia = TNasc_SocioAfetivoCTR::CarregaObjeto(QString::fromLatin1(codigo));
        EXPECT_EQ(vazia->CODNASCSOCIOAF, 0) << codigo;
        EXPECT_TRUE(vazia->NOME.isEmpty()) << codigo;
    }

    // A key of 0 or less takes the generator's next value; a key given stays.
    TNasc_SocioAfetivoCTR p;
    p.CODNASCSOCIOAF = -1;
    p.DefineGeneratorFinal();
    EXPECT_EQ(p.CODNASCSOCIOAF, 41);
    EXPECT_EQ(Gerador(), 41);
    // The key is now 41, above 0, so a second call keeps it and no number is used up.
    p.DefineGeneratorFinal();
    EXPECT_EQ(p.CODNASCSOCIOAF, 41);
    EXPECT_TRUE(p.ValidaRegrasNivelSeguranca("I"));
}

TEST_F(Nasc_SocioAfetivoCTR, PodeGravarAparaDaChaveFoneticaEConfereACNH)
{
    struct TCaso {
        const char* cnh;
        bool aceita;
        bool mensagem;
    };
    // 02650306461 has right check digits.
    const TCaso casos[] = {{"", true, false}, {" 02650306461 ", true, false}, {"02650306462", false, true}};
    // The third licence differs from the second only in its last digit, so the check digits alone
    // decide its refusal.
    for (const TCaso& c : casos) {
        Gravador().Limpa();
        TNasc_SocioAfetivoCTR p;
        // The blanks around the values are deliberate: PodeGravar trims the fields in place, in
        // the refused case too, and the phonetic key must equal that of the trimmed name.
        p.NOME = "  PAULO D'ÁVILA ";
        p.SEXO = " M";
        p.ESTADOCIVIL = "1 ";
        p.CPF = " 11144477735";
        p.CNH = QString::fromLatin1(c.cnh);
        p.CNH_EXPEDICAO = Data(2020, 1, 2);
        p.CNH_VALIDADE = Data(2030, 1, 2);
        EXPECT_EQ(p.PodeGravar("I"), c.aceita) << c.cnh;
        EXPECT_EQ(p.NOME, "PAULO D'ÁVILA");
        EXPECT_EQ(p.SEXO, "M");
        EXPECT_EQ(p.CPF, "11144477735");
        EXPECT_EQ(p.NOME_FONETICO, ChaveFonetica("PAULO D'ÁVILA"));
        EXPECT_EQ(Gravador().mensagens.size(), c.mensagem ? 1 : 0) << c.cnh;
        if (c.mensagem) {
            EXPECT_EQ(Gravador().mensagens.value(0).texto, "Nº de CNH incorreto.");
        }
        // Without a licence its dates go too; with one they stay.
        EXPECT_EQ(p.CNH_EXPEDICAO.Vazia(), QString::fromLatin1(c.cnh).isEmpty()) << c.cnh;
        EXPECT_EQ(p.CNH_VALIDADE.Vazia(), QString::fromLatin1(c.cnh).isEmpty()) << c.cnh;
        if (c.aceita) {
            EXPECT_TRUE(p.LISTA_NAO_NULOS.contains("CODNASCSOCIOAF"));
            EXPECT_TRUE(p.LISTA_NAO_NULOS.contains("CODNASCIMENTO"));
            EXPECT_FALSE(p.LISTA_NAO_NULOS.contains("NOME"));
            // The null list follows the content: CPF was filled and stays out, RG_NUMERO and IDADE
            // were not set and are in, and CNH is in only for the case without a licence.
            EXPECT_FALSE(p.LISTA_NULOS.contains("CPF"));
            EXPECT_EQ(p.LISTA_NULOS.contains("CNH"), QString::fromLatin1(c.cnh).isEmpty());
            EXPECT_TRUE(p.LISTA_NULOS.contains("RG_NUMERO"));
            EXPECT_TRUE(p.LISTA_NULOS.contains("IDADE"));
        }
    }
    // A deletion asks nothing of the data.
    TNasc_SocioAfetivoCTR vazio;
    vazio.CNH = "1";
    EXPECT_TRUE(vazio.PodeGravar("E"));
}

TEST_F(Nasc_SocioAfetivoCTR, SelectDaGradeAbreNoBancoPorOrdemDeNome)
{
    // ZECA goes in first and with the lower key, so neither insertion order nor key order can put
    // ANA ahead; only the ordering by name does.
    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, SEXO, NOME, ESTADOCIVIL, CODNASCIMENTO) "
        "VALUES (1, 'M', 'ZECA', '0', 1)");
    Sql("INSERT INTO NASC_SOCIOAFETIVO (CODNASCSOCIOAF, SEXO, NOME, ESTADOCIVIL, CODNASCIMENTO) "
        "VALUES (2, 'F', 'ANA', '0', 1)");
    TNasc_SocioAfetivoCTR p;
    QString select, from, whereFixo, whereFiltro, order, ativo, inativo;
    p.CarregaSelectConsulta(select, from, whereFixo, whereFiltro, order, ativo, inativo);
    EXPECT_EQ(from, "FROM NASC_SOCIOAFETIVO");
    EXPECT_EQ(whereFiltro, "WHERE CODNASCSOCIOAF IS NULL");
    EXPECT_TRUE(whereFixo.isEmpty() && ativo.isEmpty() && inativo.isEmpty());
    auto con = NovaConexao();
    // The filter as the grid opens it (no row), then the whole table in order.
    TComandoFirebird vazio(*con, select + " " + from + " " + whereFiltro + " " + order);
    vazio.Abre();
    EXPECT_FALSE(vazio.Proximo());
    vazio.Fecha();
    TComandoFirebird todos(*con, select + " " + from + " " + order);
    todos.Abre();
    EXPECT_EQ(todos.NumeroColunas(), 26);
    QStringList nomes;
    // The name is read by position, so it has to remain the first column of the select.
    while (todos.Proximo())
        nomes << todos.Valor(0).toString();
    todos.Fecha();
    EXPECT_EQ(nomes, QStringList({"ANA", "ZECA"}));
}

}  // namespace
