// The six lists of the CRC registry load on a database made by criabanco:
// each procedure hands back the columns the export form selects, and lists
// exactly the entries registered in the period (both days), leaving out
// cancelled entries, index lines and the Livro E acts that are no
// transcription, with their persons and cities.
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "exports/crc/ProcedimentosCRC.h"
#include "tests/support/BancoTeste.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Runs the queries that Consulta builds for the entries of LISTAS and compares their columns, rows
// and values with rows the tests insert themselves. The fixture seeds the cities and nationalities
// whose codes 1 and 2 the tests point to. Lists are picked by position: 0 births, 1 marriages, 2
// deaths, then 3 to 5 the transcribed births, marriages and deaths, so reordering LISTAS breaks
// the calls here. Linhas turns a list into short texts to check filter and order, while Lista
// hands over the dataset for checks field by field.
QStringList Colunas(const TProcedimentoCRC& p)
{
    QStringList r;
    // Trimming keeps a blank after a comma out of the name, which is later compared exactly. Empty
    // parts are kept, so a trailing comma would add an empty name and raise the expected count by
    // one.
    for (const QString& c : QString::fromLatin1(p.colunas).split(','))
        r << c.trimmed();
    return r;
}

class ProcedimentosCRC_Periodo : public TTesteComServidor {
protected:
    ProcedimentosCRC_Periodo()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // The two cities differ in name, state, IBGE code and country, so a column joined through
        // the wrong city field shows the other city's value: 3509502 and BRASIL against 9999999
        // and ARGENTINA.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPINAS', 'SP', '3509502', "
            "'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'BUENOS AIRES', 'EX', "
            "'9999999', 'ARGENTINA')");
        // BRASILEIRA is not the country text BRASIL, so an expected value tells whether it was
        // read from the nationality or from the city.
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'ARGENTINA')");
    }
    // The rows of one list for the period, as "first name column|registration date".
    QStringList Linhas(int p_Lista, const char* p_Nome, const char* p_Data, const QDate& p_Inicio = QDate(2021, 3, 1),
                       const QDate& p_Fim = QDate(2021, 3, 10))
    {
        // The dates are bound in the order start, end. The query runs anew on each call, so it
        // sees the rows the test has inserted up to then.
        auto ds = m_Cliente->GetClientDataSetComParametros(ProcedimentosCRC::Consulta(ProcedimentosCRC::LISTAS[p_Lista]),
                                                           {p_Inicio, p_Fim});
        // ASSERT macros need a function returning void, so a failed query is recorded here and the
        // function then leaves by hand with an empty list. A caller expecting no rows still fails
        // through this check.
        EXPECT_NE(ds, nullptr);
        QStringList r;
        if (!ds)
            return r;
        // Rows are collected in the order the dataset gives them, so comparing the result with a
        // list also checks the sorting.
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
            // Every row listed must come marked to be sent, whichever list it belongs to.
            EXPECT_EQ(ds->CampoPorNome("ENVIAR").ComoTexto(), QStringLiteral("SIM"));
            // The date is rendered day first: 2021-03-01 becomes "01/03/2021", the form the
            // expected texts use.
            r << ds->CampoPorNome(QString::fromLatin1(p_Nome)).ComoTexto() + "|" +
                     ds->CampoPorNome(QString::fromLatin1(p_Data)).ComoDataHora().TextoData();
        }
        return r;
    }
    // The caller owns the dataset and must check it for null before use. The period is the default
    // one of Linhas, so both see the same rows.
    std::unique_ptr<TDataSetMemoria> Lista(int p_Lista)
    {
        return m_Cliente->GetClientDataSetComParametros(ProcedimentosCRC::Consulta(ProcedimentosCRC::LISTAS[p_Lista]),
                                                        {QDate(2021, 3, 1), QDate(2021, 3, 10)});
    }
};

}  // namespace

TEST_F(ProcedimentosCRC_Periodo, EachProcedureHandsBackTheColumnsTheFormSelectsInOrder)
{
    for (const TProcedimentoCRC& p : ProcedimentosCRC::LISTAS) {
        SCOPED_TRACE(p.nome);
        auto ds = m_Cliente->GetClientDataSetComParametros(ProcedimentosCRC::Consulta(p),
                                                           {QDate(2021, 3, 1), QDate(2021, 3, 10)});
        // A null dataset ends the whole test here, before it is dereferenced; the lists after it
        // are then not checked.
        ASSERT_NE(ds, nullptr);
        QStringList campos;
        for (int i = 0; i < ds->NumeroCampos(); ++i)
            campos << ds->Campo(i).Nome();
        // Comparing whole lists checks the names and their order together, not just that each
        // column exists.
        EXPECT_EQ(campos, Colunas(p));
        // Only cities and nationalities are stored at this point, so the columns must be there
        // even when no row is.
        EXPECT_TRUE(ds->Vazio());
        // The procedure has exactly those outputs: nothing more for the grid.
        auto con = NovaConexao();
        // In Firebird's system table, parameter type 1 is an output and 0 an input, so the two
        // period parameters are not counted. A procedure name that does not exist gives a count of
        // 0, which fails the comparison below.
        TComandoFirebird c(*con, "SELECT COUNT(*) FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = ? AND "
                                 "RDB$PARAMETER_TYPE = 1");
        c.DefineParametros({QString::fromLatin1(p.nome)});
        c.Abre();
        ASSERT_TRUE(c.Proximo());
        EXPECT_EQ(c.Valor(0).toInt(), Colunas(p).size());
        c.Fecha();
    }
}

TEST_F(ProcedimentosCRC_Periodo, RegisteredEntriesOfThePeriodAloneInDateAndNumberingOrder)
{
    struct Caso {
        int cod;
        const char* nome;
        const char* data;
        // "A" is expected in the lists, "C" is the cancelled one.
        const char* situacao;
        // "R" is expected in the lists, "I" is the index line.
        const char* tipo;
        // Goes into the order column of each table. Book and page are 1 in every case, so this
        // alone decides between entries of the same day.
        int termo;
    };
    // Cases 1 and 2 sit on the last and first day, 3 and 4 one day outside. Cases 7 and 8 share a
    // day with terms 27 and 24, so 8 must come first; sorting by code or by name would put 7
    // first.
    const Caso casos[] = {
        {1, "ANA NO ÚLTIMO DIA", "2021-03-10", "A", "R", 30},
        {2, "BIA NO PRIMEIRO DIA", "2021-03-01", "A", "R", 20},
        {3, "CAIO ANTES", "2021-02-28", "A", "R", 10},
        {4, "DINO DEPOIS", "2021-03-11", "A", "R", 40},
        {5, "EVA CANCELADA", "2021-03-05", "C", "R", 25},
        {6, "FABIO LINHA DE ÍNDICE", "2021-03-05", "A", "I", 26},
        {7, "GIL NO MEIO", "2021-03-05", "A", "R", 27},
        {8, "HUGO NO MEIO ANTES", "2021-03-05", "A", "R", 24},
    };
    for (const Caso& c : casos) {
        // The numbers are filled in by their own calls because the arg that takes several values
        // at once accepts only strings. Each call replaces the lowest markers left, so the order
        // of the calls must follow the numbering.
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, DATAREGISTRO, SITUACAOREGISTRO, "
                           "TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO) "
                           "VALUES (%1, 1, '%2', '%3', '%4', '%5', 1, 1, %6)")
                .arg(c.cod)
                .arg(QString::fromUtf8(c.nome), QString::fromLatin1(c.data), QString::fromLatin1(c.situacao),
                     QString::fromLatin1(c.tipo))
                .arg(c.termo));
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, DATAREGISTRO, SITUACAOREGISTRO, "
                           "TIPOREGISTRO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO) "
                           "VALUES (%1, 1, '%2', '%3', '%4', '%5', 1, 1, %6)")
                .arg(c.cod)
                .arg(QString::fromUtf8(c.nome), QString::fromLatin1(c.data), QString::fromLatin1(c.situacao),
                     QString::fromLatin1(c.tipo))
                .arg(c.termo));
        // The marriage holds only the bride's code; the name that list 1 is checked by comes from
        // this row.
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (%1, '%2')")
                .arg(c.cod)
                .arg(QString::fromUtf8(c.nome)));
        // The marker %1 stands twice and both are replaced at once, so process and bride share the
        // code. No groom is given, yet the marriage is expected in the list: a missing party must
        // not drop it.
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, CODNOIVA, DATAREGISTRO, SITUACAOREGISTRO, "
                           "TIPOREGISTRO, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO) "
                           "VALUES (%1, 1, %1, '%2', '%3', '%4', 'B', 1, 1, %5)")
                .arg(c.cod)
                .arg(QString::fromLatin1(c.data), QString::fromLatin1(c.situacao), QString::fromLatin1(c.tipo))
                .arg(c.termo));
    }
    // A marriage process of the period that never became an entry.
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (9, 'IRIS EM PROCESSO')");
    // The date lies within the period, but no locality, book, page or term is given. IRIS is
    // absent from the expected rows, so a date alone does not make an entry.
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVA, DATAREGISTRO) VALUES (9, 9, '2021-03-05')");

    // Sorted by date, then by term: term 24 comes before 27 on 5 March. One expected list serves
    // three tables because they were filled from the same cases.
    const QStringList esperado = {"BIA NO PRIMEIRO DIA|01/03/2021", "HUGO NO MEIO ANTES|05/03/2021",
                                  "GIL NO MEIO|05/03/2021", "ANA NO ÚLTIMO DIA|10/03/2021"};
    EXPECT_EQ(Linhas(0, "NOME", "DATAREGISTRO"), esperado);
    EXPECT_EQ(Linhas(1, "NOMENOIVA", "DATAREGISTRO"), esperado);
    EXPECT_EQ(Linhas(2, "NOME", "DATAREGISTRO"), esperado);
    // The latest row stored is of 11 March, so a period in April must be empty; this shows that
    // the dates passed are really applied.
    EXPECT_TRUE(Linhas(0, "NOME", "DATAREGISTRO", QDate(2021, 4, 1), QDate(2021, 4, 30)).isEmpty());
}

TEST_F(ProcedimentosCRC_Periodo, RegisteredEntriesCarryTheirValuesCitiesAndNumbering)
{
    // Book 12, page 34 and term 5678 all differ, so swapped columns would show. The city fields
    // mix codes 1 and 2: the father's birthplace and residence are expected in city 2, the child's
    // birthplace and the mother's cities in city 1.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, NOMEPAI, SEXO, DATAREGISTRO, DATANASC, "
        "HORANASC, REG_NASC_VIVO, GEMEO, TIPOGRAVIDEZ, CODCIDADE_3, CODCIDADE_2, CODCIDADE_1, CODCIDADE, CODCIDADE_4, "
        "LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, PAI_CPF, MAE_CPF, LOCALNASCIMENTO, IDADEPAI, IDADEMAE, "
        "ENDERECO, OBSERVACAO) VALUES (1, 2, 'ANA', 'MÃE DA ANA', 'PAI DA ANA', 'F', '2021-03-05', '2021-03-01', "
        "'10:20:30', '12-345.678', 'S', 2, 1, 2, 1, 1, 2, 12, 34, 5678, '11122233344', '55566677788', '1', 40, 30, "
        "'RUA DA MÃE', 'OBSERVAÇÃO')");
    auto ds = Lista(0);
    ASSERT_NE(ds, nullptr);
    ASSERT_FALSE(ds->Vazio());
    // Everything is compared as text, numbers included. MATRICULA is not inserted and must read as
    // an empty text.
    const std::pair<const char*, const char*> nascimento[] = {
        {"NOME", "ANA"}, {"NOMEMAE", "MÃE DA ANA"}, {"NOMEPAI", "PAI DA ANA"}, {"SEXO", "F"},
        {"REG_NASC_VIVO", "12-345.678"}, {"GEMEO", "S"}, {"TIPOGRAVIDEZ", "2"}, {"IBGEMUNNASC", "3509502"},
        {"PAISNASC", "BRASIL"}, {"IBGENATPAI", "9999999"}, {"PAINASCIONAL", "ARGENTINA"},
        {"CIDADENASCPAI", "BUENOS AIRES"}, {"IBGENATMAE", "3509502"}, {"CIDADENASCMAE", "CAMPINAS"},
        {"IBGERESMAE", "3509502"}, {"IBGERESPAI", "9999999"}, {"O_CODLOCALIDADE", "2"}, {"O_LIVRO", "12"},
        {"O_FOLHA", "34"}, {"O_TERMO", "5678"}, {"O_PAI_CPF", "11122233344"}, {"O_MAE_CPF", "55566677788"},
        {"LOCALNASCIMENTO", "1"}, {"IDADEPAI", "40"}, {"IDADEMAE", "30"}, {"ENDERECO", "RUA DA MÃE"},
        {"OBSERVACAO", "OBSERVAÇÃO"}, {"MATRICULA", ""},
    };
    for (const auto& [campo, valor] : nascimento)
        EXPECT_EQ(ds->CampoPorNome(QString::fromLatin1(campo)).ComoTexto(), QString::fromUtf8(valor)) << campo;
    // Born on 1 March and registered on the 5th, so a mix-up of the two dates would be seen.
    EXPECT_EQ(ds->CampoPorNome("DATANASC").ComoDataHora().TextoData(), "01/03/2021");
    EXPECT_EQ(ds->CampoPorNome("HORANASC").ComoDataHora().Hora().toString("hh:mm:ss"), "10:20:30");

    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, CODNACAO, CODCIDADE, CODCIDADE_1, CPF) VALUES (1, 'ZECA', 'M', "
        "1, 1, 2, '12345678901')");
    // The same field name means different things for the two parties: by the values expected
    // below, CODCIDADE_1 is the groom's birthplace but the bride's residence, and her birthplace
    // is in CODCIDADE_5.
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, NOVONOMENOIVA, CODNACAO, CODCIDADE_1, CODCIDADE_5) VALUES (1, 'ZIZI', "
        "'ZIZI ZECA', 2, 2, 1)");
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, CODNOIVO, CODNOIVA, DATAREGISTRO, DATACASAMENTO, LETRA_LIVRO, "
        "LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO, REGIMEDEBENS, TIPOCASAMENTO) VALUES (1, 1, 1, 1, '2021-03-02', "
        "'2021-03-02', 'B0', 3, 4, 5, 'CP', 'C')");
    // Assigning the new list frees the births dataset, so nothing read from it by reference may be
    // used from here on.
    ds = Lista(1);
    ASSERT_NE(ds, nullptr);
    ASSERT_FALSE(ds->Vazio());
    const std::pair<const char*, const char*> casamento[] = {
        {"NOMENOIVO", "ZECA"}, {"NOMENOIVA", "ZIZI"}, {"NOVONOMENOIVA", "ZIZI ZECA"}, {"SEXO_NOIVO", "M"},
        {"CPF_NOIVO", "12345678901"}, {"NACIONALIDADE_NOIVO", "BRASILEIRA"}, {"NACIONALIDADE_NOIVA", "ARGENTINA"},
        {"IBGE_RES_NOIVO", "3509502"}, {"IBGE_NAT_NOIVO", "9999999"}, {"CIDADE_NAT_NOIVO", "BUENOS AIRES"},
        {"IBGE_RES_NOIVA", "9999999"}, {"CIDADE_RES_NOIVA", "BUENOS AIRES"}, {"IBGE_NAT_NOIVA", "3509502"},
        {"CIDADE_NAT_NOIVA", "CAMPINAS"}, {"O_LETRALIVRO", "B0"}, {"O_LIVRO", "3"}, {"O_FOLHA", "4"},
        {"O_TERMO", "5"}, {"O_CODLOCALIDADE", "1"}, {"REGIMEDEBENS", "CP"}, {"O_TIPOCASAMENTO", "C"},
    };
    for (const auto& [campo, valor] : casamento)
        EXPECT_EQ(ds->CampoPorNome(QString::fromLatin1(campo)).ComoTexto(), QString::fromUtf8(valor)) << campo;

    Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (1, 'CEMITÉRIO DA SAUDADE', 1)");
    // City 2 stands only in CODCIDADE_2, so the 9999999 expected in IBGE_OBITO ties that field to
    // the place of death; birthplace and residence are both city 1.
    Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NATIMORTO, NOME, DATAREGISTRO, DATAOBITO, HORAOBITO, LIVROOBITO, "
        "FOLHAOBITO, ORDEMOBITO, CODCIDADE_1, CODCIDADE, CODCIDADE_2, CODNACAO, CODCEMITERIO, CAUSAMORTE, NOMEMEDICO, "
        "RG_ORGAOEMISSOR, UDVIDA, IDADE) VALUES (1, 1, 'S', 'OTO', '2021-03-03', '2021-03-02', '23:59:00', 7, 8, 9, 1, "
        "1, 2, 1, 1, 'CAUSA', 'FULANO CRM 123', '05', 'A', 45)");
    ds = Lista(2);
    ASSERT_NE(ds, nullptr);
    ASSERT_FALSE(ds->Vazio());
    // This list names its numbering columns as the table does, without the O_ prefix of the other
    // two. PAIS carries the nationality BRASILEIRA, while the country of the death is in
    // PAIS_OBITO.
    const std::pair<const char*, const char*> obito[] = {
        {"NOME", "OTO"}, {"NATIMORTO", "S"}, {"LIVROOBITO", "7"}, {"FOLHAOBITO", "8"}, {"ORDEMOBITO", "9"},
        {"IBGE_NAT", "3509502"}, {"IBGE_RES", "3509502"}, {"IBGE_OBITO", "9999999"}, {"PAIS_OBITO", "ARGENTINA"},
        {"CIDADE", "BUENOS AIRES"}, {"PAIS", "BRASILEIRA"}, {"NOMECEMITERIO", "CEMITÉRIO DA SAUDADE"},
        {"CAUSAMORTE", "CAUSA"}, {"NOMEMEDICO", "FULANO CRM 123"}, {"RG_ORGAOEMISSOR", "05"}, {"UDVIDA", "A"},
        {"IDADE", "45"}, {"CODLOCALIDADE", "1"},
    };
    for (const auto& [campo, valor] : obito)
        EXPECT_EQ(ds->CampoPorNome(QString::fromLatin1(campo)).ComoTexto(), QString::fromUtf8(valor)) << campo;
}

TEST_F(ProcedimentosCRC_Periodo, TranscriptionsOfEachKindWithTheirPersonsAndNoOtherLivroEAct)
{
    // This person serves several acts. The birth date of 1990 is unlike the acts' document date,
    // so the checks below can tell which of the two a column shows.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, NOMEPAI, NOMEMAE, SEXO, CODCIDADE, CODCIDADE_1, CODNACAO, "
        "DATANASCIMENTO, RG_NUMERO, NUMPREDIO) VALUES (1, 'JOÃO TRANSCRITO', 'F', 'PAI DO JOÃO', 'MÃE DO JOÃO', 'M', 1, "
        "2, 2, '1990-05-06', 'RG1', '12')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (2, 'PARTE DO LIVRO E', 'F')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, CODNACAO) VALUES (3, 'NOIVO TRANSCRITO', 'F', 'M', "
        "1)");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO) VALUES (4, 'NOIVA TRANSCRITA', 'F', 'F')");
    struct Ato {
        int cod;
        // "N", "C" and "O" lead to lists 3, 4 and 5; "E" stands for an act that belongs in none of
        // them.
        const char* tipo;
        const char* data;
        const char* situacao;
    };
    // Acts 1 and 3 fall on the first and last day. Act 5 is a day late, act 6 is cancelled and act
    // 2 is of another kind, so each list should keep a single act.
    const Ato atos[] = {
        {1, "N", "2021-03-01", "A"}, {2, "E", "2021-03-02", "A"}, {3, "C", "2021-03-10", "A"},
        {4, "O", "2021-03-05", "A"}, {5, "N", "2021-03-11", "A"}, {6, "O", "2021-03-06", "C"},
    };
    // The code also becomes the term and the registry number, "M1" for act 1. The document date,
    // 2020-12-25, is outside the period for all acts, so filtering on it instead of the
    // registration date would leave the lists empty.
    for (const Ato& a : atos)
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, "
                           "SITUACAOREGISTRO, DATADOCUMENTO, CODCIDADE, MATRICULA, REGIMEBENS, NOVONOMENOIVA) "
                           "VALUES (%1, 1, 1, %1, '%2', '%3', '%4', '2020-12-25', 2, 'M%1', 'CU', 'NOVA')")
                .arg(a.cod)
                .arg(QString::fromLatin1(a.tipo), QString::fromLatin1(a.data), QString::fromLatin1(a.situacao)));
    // Act, person and role. Role 30 is the registered person, 40 the deceased, 21 the first spouse
    // and 20 the second, so the higher number comes first in a marriage. Acts 5 and 6 do have
    // their persons, so it is not a missing one that keeps them out.
    const std::tuple<int, int, int> participantes[] = {
        {1, 1, 30}, {2, 2, 5}, {3, 3, 21}, {3, 4, 20}, {4, 1, 40}, {5, 1, 30}, {6, 1, 40},
    };
    int seq = 0;
    for (const auto& [livroe, cliente, papel] : participantes)
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
                           "VALUES (%1, %2, %3, %4, 'X')")
                .arg(++seq)
                .arg(livroe)
                .arg(cliente)
                .arg(papel));

    EXPECT_EQ(Linhas(3, "NOME_REGISTRADO", "DATA_REGISTRO"), QStringList{"JOÃO TRANSCRITO|01/03/2021"});
    EXPECT_EQ(Linhas(4, "NOME_CONJUGE2", "DATA_REGISTRO"), QStringList{"NOIVA TRANSCRITA|10/03/2021"});
    EXPECT_EQ(Linhas(5, "NOME_FALECIDO", "DATA_REGISTRO"), QStringList{"JOÃO TRANSCRITO|05/03/2021"});

    auto ds = Lista(3);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->CampoPorNome("MATRICULA").ComoTexto(), "M1");
    EXPECT_EQ(ds->CampoPorNome("NOME_PAI").ComoTexto(), QString::fromUtf8("PAI DO JOÃO"));
    EXPECT_EQ(ds->CampoPorNome("SEXO").ComoTexto(), "M");
    // The birth date of a transcribed birth is the act's document date, not the 1990 date held in
    // the person's record.
    EXPECT_EQ(ds->CampoPorNome("DATA_NASCIMENTO").ComoDataHora().TextoData(), "25/12/2020");
    EXPECT_EQ(ds->CampoPorNome("IBGEMUNNASC").ComoTexto(), "9999999");
    EXPECT_EQ(ds->CampoPorNome("PAISNASC").ComoTexto(), "ARGENTINA");
    EXPECT_EQ(ds->CampoPorNome("CIDADENASC").ComoTexto(), "BUENOS AIRES");

    ds = Lista(4);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->CampoPorNome("NOME_CONJUGE1").ComoTexto(), "NOIVO TRANSCRITO");
    // The new name and the property regime come from the act itself, while nationality and sex
    // come from the spouses' own records.
    EXPECT_EQ(ds->CampoPorNome("NOVONOME_CONJUGE2").ComoTexto(), "NOVA");
    EXPECT_EQ(ds->CampoPorNome("REGIMEBENS").ComoTexto(), "CU");
    EXPECT_EQ(ds->CampoPorNome("NACIONALIDADE_NOIVO").ComoTexto(), "BRASILEIRA");
    EXPECT_EQ(ds->CampoPorNome("SEXO_NOIVA").ComoTexto(), "F");

    ds = Lista(5);
    ASSERT_NE(ds, nullptr);
    // Here the document date is the day of death, and the birth date is taken from the person, the
    // reverse of the transcribed birth above.
    EXPECT_EQ(ds->CampoPorNome("DATA_OBITO").ComoDataHora().TextoData(), "25/12/2020");
    EXPECT_EQ(ds->CampoPorNome("DATANASC").ComoDataHora().TextoData(), "06/05/1990");
    EXPECT_EQ(ds->CampoPorNome("IBGE_NAT").ComoTexto(), "9999999");
    // Residence is the person's own city 1; the act itself points to city 2.
    EXPECT_EQ(ds->CampoPorNome("IBGE_RES").ComoTexto(), "3509502");
    EXPECT_EQ(ds->CampoPorNome("PAIS").ComoTexto(), "ARGENTINA");
    EXPECT_EQ(ds->CampoPorNome("RG").ComoTexto(), "RG1");
    EXPECT_EQ(ds->CampoPorNome("NUMERO_PREDIO").ComoTexto(), "12");
}
