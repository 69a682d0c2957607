// The CRC record assembly as pure routines: the text rules, the code tables
// of the file, each adder's records for the edge cases of its fields, and
// the collectors' marked rows, registry numbers and their hold on the list.
#include "core/base/Matricula.h"
#include "core/data/DataSetMemoria.h"
#include "exports/crc/AdicionaCRC.h"
#include "exports/crc/CRC_ZuzAdadi.h"
#include "exports/crc/ColetaCRC.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/support/DatasTeste.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace ConversoesCRC;

namespace {

using DatasTeste::D;

using TTabelaConversoes = std::vector<std::pair<const char*, const char*>>;

// Runs one conversion over pairs of input and expected output. The input is printed in quotes so
// that an empty or blank one can be seen in a failure, and the remaining pairs still run.
void ConfereTabela(QString (*p_Conversao)(const QString&), const TTabelaConversoes& p_Casos)
{
    for (const auto& [entrada, saida] : p_Casos)
        EXPECT_EQ(p_Conversao(QString::fromUtf8(entrada)), QString::fromUtf8(saida)) << "'" << entrada << "'";
}

}  // namespace

// Names lose brackets, dots and signs, and runs of blanks shrink to one, but the apostrophe and
// hyphen of "D'Ávila-Souza" stay. A city code is cut to its first seven digits. An empty country
// means Brazil, 076, while an unknown one gives 999.
TEST(ConversoesCRC, TextRulesAndPlaceCodes)
{
    ConfereTabela(LimpaTextoCRC, {{"Maria  (da)  Silva.", "Maria da Silva"},
                                  {"  #José;*  ", "José"},
                                  {"A    B", "A B"},
                                  {"", ""},
                                  {"D'Ávila-Souza", "D'Ávila-Souza"}});
    ConfereTabela(CodigoCidade, {{"3509502", "3509502"}, {"350950200", "3509502"}, {"", ""}});
    ConfereTabela(CodigoPais, {{"BRASIL", "076"}, {"", "076"}, {"ARGENTINA", "032"}, {"ATLÂNTIDA", "999"}});
    ConfereTabela(LocalNascimento, {{"9", "IGNORADO"},
                                    {"", "IGNORADO"},
                                    {" 1 ", "UNIDADE_SAUDE"},
                                    {"2", "UNIDADE_SAUDE"},
                                    {"3", "FORA_UNIDADE_SAUDE"},
                                    {"5", "FORA_UNIDADE_SAUDE"}});
    EXPECT_EQ(TextoData(D(2021, 3, 5)), "05/03/2021");
    // A date or time that is not set gives empty text, not a zero date or "00:00:00".
    EXPECT_EQ(TextoData(TDateTime()), "");
    EXPECT_EQ(TextoHora(TDateTime::DeHora(QTime(7, 5, 9))), "07:05:09");
    EXPECT_EQ(TextoHora(TDateTime()), "");
}

// The fallback differs from table to table, so an empty code must not be treated alike: it is
// "OUTROS" for the marriage regime and civil state, "IGNORADA" for race, "OUTRO" for the place of
// death and "NATURAL" for the kind of death. Letters are compared by case, so "cp" is not "CP".
TEST(ConversoesCRC, CodeTablesOfTheFile)
{
    ConfereTabela(RegimeCasamento, {{"CP", "COMUNHAO_PARCIAL"},
                                    {"CU", "COMUNHAO_UNIVERSAL"},
                                    {"SB", "SEPARACAO_BENS"},
                                    {"SO", "SEPARACAO_LEGAL_BENS"},
                                    {"PF", "PARTICIPACAO_FINAL_AQUESTOS"},
                                    {"NI", "IGNORADO"},
                                    {"", "OUTROS"},
                                    {"cp", "OUTROS"}});
    ConfereTabela(RacaCor, {{"1", "BRANCA"},
                            {"2", "PRETA"},
                            {"3", "AMARELA"},
                            {"4", "PARDA"},
                            {"5", "INDIGENA"},
                            {"9", "IGNORADA"},
                            {"", "IGNORADA"}});
    ConfereTabela(EstadoCivil, {{"1", "SOLTEIRO"},
                                {"2", "CASADO"},
                                {"3", "VIUVO"},
                                {"4", "SEPARADO"},
                                {"5", "OUTROS"},
                                {"6", "DIVORCIADO"},
                                {"0", "IGNORADO"},
                                {"9", "IGNORADO"},
                                {"", "OUTROS"}});
    ConfereTabela(TipoLocalObito, {{"1", "HOSPITAL"},
                                   {"2", "POSTO_SAUDE"},
                                   {"3", "DOMICILIO"},
                                   {"4", "VIA_PUBLICA"},
                                   {"9", "IGNORADO"},
                                   {"5", "OUTRO"},
                                   {"", "OUTRO"}});
    ConfereTabela(TipoMorte, {{"2", "VIOLENTA"}, {"1", "NATURAL"}, {"", "NATURAL"}});
    // The issuer's code is a number without leading zeros, "05" to "5". An empty code, a code that
    // is no number, and 90 all become 1.
    ConfereTabela(CodigoOrgaoRG, {{"90", "1"}, {"05", "5"}, {"", "1"}, {"XX", "1"}, {"12", "12"}});
}

// The text is split at "CRM" in either case: the name stands before it, the registration after. A
// registration passed on its own wins and is kept as given, so "crm 999" beside "CRM 555" gives
// "CRM 555". The name drops hyphens as well as dots, "Sicrano-Filho" to "SicranoFilho", which the
// general text rule does not do.
TEST(ConversoesCRC, TheDoctorsNameAndRegistration)
{
    struct Caso {
        const char* texto;
        const char* crm;
        const char* nome;
        const char* registro;
    };
    const Caso casos[] = {
        {"Fulano de Tal CRM 12345-SP", "", "Fulano de Tal", "12345-SP"},
        {"Fulano de Tal crm 999", "CRM 555", "Fulano de Tal", "CRM 555"},
        {"Dr. Beltrano", "", "Dr Beltrano", ""},
        {"Dr. Sicrano-Filho", "777", "Dr SicranoFilho", "777"},
    };
    for (const Caso& c : casos) {
        // Declared inside the loop, so an answer left over from the row before cannot pass for
        // this one's.
        QString nome, registro;
        MedicoAtestante(QString::fromUtf8(c.texto), QString::fromUtf8(c.crm), nome, registro);
        EXPECT_EQ(nome, QString::fromUtf8(c.nome)) << c.texto;
        EXPECT_EQ(registro, QString::fromUtf8(c.registro)) << c.texto;
    }
}

// Adds three births from one set of parameters, changed between the calls. The records are read
// after the last change and still show their own values, so each call has to store what it was
// given at that moment.
TEST(AdicionaCRC, BirthsRegisteredAndTranscribed)
{
    TCRC_ZUZADADI b;
    TParametrosNascimentoCRC p;
    p.TipoRegistro = "RN";
    p.NUMERO_CNJ = "123456";
    p.NOME_REGISTRADO = "Ana  (da) Silva.";
    p.DNV = "12-345.678 ";
    p.DATA_REGISTRO = D(2021, 3, 5);
    p.GEMEO = "S";
    // "S" with zero twins contradicts itself; the record is expected to say "N" with an empty
    // number. The second call has two twins and keeps "S" and "2".
    p.NUM_GEMEOS = 0;
    p.IBGENATPAI = "9999999";
    p.CIDADENASCPAI = "BUENOS AIRES";
    p.IBGERESPAI = "9999999";
    p.IDADEMAE = 30;
    AdicionaRegistroNASCIMENTO(b, p);
    p.GEMEO = "S";
    p.NUM_GEMEOS = 2;
    AdicionaRegistroNASCIMENTO(b, p);
    // The transcribed birth goes through the same adder; what differs is the record type, the
    // foreign country of birth and an empty registry number.
    p.TipoRegistro = "TN";
    p.GEMEO = "N";
    p.NUM_GEMEOS = 1;
    p.PAISNASC = "ARGENTINA";
    p.MATRICULA.clear();
    AdicionaRegistroNASCIMENTO(b, p);
    // Stops the test when a record is missing, because items 0 to 2 are dereferenced below.
    ASSERT_EQ(b.CRC_RC_NASCIMENTO.Count(), 3);
    const TCRC_RC_NASCIMENTO& r = *b.CRC_RC_NASCIMENTO.GetItem(0);
    EXPECT_EQ(r.NOME_REGISTRADO, "Ana da Silva");
    EXPECT_EQ(r.DNV, "12345678");
    EXPECT_EQ(r.POSSUIGEMEOS, "N");
    EXPECT_EQ(r.NUMEROGEMEOS, "");
    EXPECT_EQ(r.DATA_REGISTRO, "05/03/2021");
    EXPECT_EQ(r.DATANASCIMENTO, "");
    EXPECT_EQ(r.CODIGOIBGEMUNNATURALIDADE_PAI, "");
    // A code of no municipality (abroad) is dropped by the check before the
    // "9" rule reads it: the birthplace is then unknown.
    EXPECT_EQ(r.TEXTOLIVREMUNICIPIONAT_PAI, "IGNORADO");
    EXPECT_EQ(r.CODIGOIBGEMUNLOGRADOURO_PAI, "");
    EXPECT_EQ(r.TEXTOLIVREMUNICIPIONAT_MAE, "IGNORADO");
    EXPECT_EQ(r.IDADE_MAE, "30");
    EXPECT_EQ(r.IDADE_PAI, "");
    // No country of birth was set for the first record, so it is taken as Brazil and the text for
    // a foreign nationality stays empty. The third record, with ARGENTINA, has 032 and the name in
    // that text.
    EXPECT_EQ(r.PAISNASCIMENTO, "076");
    EXPECT_EQ(r.TEXTONACIONALIDADEESTRANGEIRO, "");
    EXPECT_EQ(r.LOCALNASCIMENTO, "IGNORADO");
    EXPECT_EQ(r.DOC_TIPO_DOC_MAE, "NAO_IDENTIFICADO");
    EXPECT_EQ(r.ACAO + r.CODIGO_MOTIVO, "I2");
    EXPECT_EQ(b.CRC_RC_NASCIMENTO.GetItem(1)->POSSUIGEMEOS, "S");
    EXPECT_EQ(b.CRC_RC_NASCIMENTO.GetItem(1)->NUMEROGEMEOS, "2");
    const TCRC_RC_NASCIMENTO& t = *b.CRC_RC_NASCIMENTO.GetItem(2);
    EXPECT_EQ(t.TIPO_REGISTRO, "TN");
    EXPECT_EQ(t.MATRICULA, "");
    EXPECT_EQ(t.POSSUIGEMEOS, "N");
    EXPECT_EQ(t.PAISNASCIMENTO, "032");
    EXPECT_EQ(t.TEXTONACIONALIDADEESTRANGEIRO, "ARGENTINA");
}

// The values are set unevenly on purpose of telling the sides apart: a Brazilian groom with a
// father, an Argentine bride whose mother's name is blank. A mix-up of the two spouses would show
// in the country codes.
TEST(AdicionaCRC, MarriagesKeepEachSpousesSide)
{
    TCRC_ZUZADADI b;
    TParametrosCasamentoCRC p;
    p.NACIONALIDADE_NOIVO = "BRASIL";
    p.NACIONALIDADE_NOIVA = "ARGENTINA";
    p.PAI_NOIVO = "Pai";
    p.MAE_NOIVA = "  ";
    p.CPF_CONJUGE1 = "123.456.789-01";
    p.REGIMEDEBENS = "PF";
    p.DATA_REGISTRO = D(2021, 3, 2);
    AdicionaRegistroCASAMENTO(b, p);
    const TCRC_RC_CASAMENTO& r = *b.CRC_RC_CASAMENTO.GetItem(0);
    EXPECT_EQ(r.NACIONALIDADE_CONJUGE1, "076");
    EXPECT_EQ(r.NACIONALIDADE_CONJUGE2, "032");
    EXPECT_EQ(r.PAISNASCIMENTO_CONJUGE2, "032");
    EXPECT_EQ(r.SEXO_CONJUGE1, "M");
    EXPECT_EQ(r.SEXO_CONJUGE2, "F");
    // A parent's sex is filled in only beside a name. The groom's father has one, the groom's
    // mother was not given, and the bride's mother is two blanks, which count as no name.
    EXPECT_EQ(r.SEXOPAI_CONJUGE1, "M");
    EXPECT_EQ(r.SEXOMAE_CONJUGE1, "");
    EXPECT_EQ(r.SEXOMAE_CONJUGE2, "");
    // The dots go and the hyphen stays, as in the general text rule.
    EXPECT_EQ(r.CPF_CONJUGE1, "123456789-01");
    EXPECT_EQ(r.REGIMECASAMENTO, "PARTICIPACAO_FINAL_AQUESTOS");
    EXPECT_EQ(r.TEXTOLIVREMUNNAT_CONJUGE1, "IGNORADO");
    EXPECT_EQ(r.DATA_REGISTRO, "02/03/2021");
    EXPECT_EQ(r.TIPO_REGISTRO, "C");
}

// First the age and its unit, then one full record. Hours, "I" and an empty unit become 0 days
// whatever the age says, so 5 hours gives "0" and "D". Months and years keep their number without
// blanks. An unknown unit such as X is passed on, but the age is left empty.
TEST(AdicionaCRC, DeathsAgeUnitsCauseSlicesAndIssuers)
{
    struct Caso {
        const char* unidade;
        const char* idade;
        const char* idadeEsperada;
        const char* unidadeEsperada;
    };
    const Caso casos[] = {
        {"H", "5", "0", "D"}, {"A", " 45", "45", "A"}, {"X", "3", "", "X"}, {"", "7", "0", "D"}, {"I", "", "0", "D"},
        {"M", "2", "2", "M"},
    };
    for (const Caso& c : casos) {
        TCRC_ZUZADADI b;
        TParametrosObitoCRC p;
        // Both unit fields get the same letter, so the cases do not depend on which of them the
        // adder reads.
        p.UNID_VIDA = p.IDADE_DIAS_MESES_ANOS = QString::fromLatin1(c.unidade);
        p.IDADE = QString::fromLatin1(c.idade);
        AdicionaRegistroOBITO(b, p);
        EXPECT_EQ(b.CRC_RC_OBITO.GetItem(0)->IDADE, c.idadeEsperada) << c.unidade;
        EXPECT_EQ(b.CRC_RC_OBITO.GetItem(0)->IDADE_DIAS_MESES_ANOS, c.unidadeEsperada) << c.unidade;
    }
    TCRC_ZUZADADI b;
    TParametrosObitoCRC p;
    QString causa;
    // Builds 1500 characters whose letter changes after every 170: 'a' for 0 to 169, 'b' for 170
    // to 339, and so on to 'i'. A slice that starts one character off would contain two letters.
    for (int i = 0; i < 1500; ++i)
        causa += QChar('a' + i / 170);
    p.CAUSAMORTE = causa;
    p.Cod_ORGAO_RG = "90";
    p.DECL_RG_ORGAO = "";
    p.RG = " 123 ";
    p.ORGAO_RG = "SSP ";
    p.UF_RG = "SP";
    p.NOME_PAI = "Pai.";
    p.NOMEATESTANTEPRIMARIO = "Fulano de Tal CRM 12345-SP";
    p.NOMEDECLARANTE = "José. da-Silva";
    p.DESCONHECIDO = "s";
    AdicionaRegistroOBITO(b, p);
    const TCRC_RC_OBITO& r = *b.CRC_RC_OBITO.GetItem(0);
    // The six slices in reading order, four antecedent causes and then two other conditions. They
    // hold 6 x 170 = 1020 characters, 'a' to 'f'; the rest of the text appears in none of them.
    const QString fatias[] = {r.CAUSAMORTEANTECEDENTES_A, r.CAUSAMORTEANTECEDENTES_B, r.CAUSAMORTEANTECEDENTES_C,
                              r.CAUSAMORTEANTECEDENTES_D, r.CAUSAMORTEOUTRASCOND_A,   r.CAUSAMORTEOUTRASCOND_B};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fatias[i], QString(170, QChar('a' + i))) << i;
    EXPECT_EQ(r.COD_ORGAO_RG, "1");
    EXPECT_EQ(r.DECL_RG_ORGAO, "1");
    // Number and issuer are trimmed and joined by one blank, and the state follows the issuer
    // directly: "123", "SSP", "SP" give "123 SSPSP".
    EXPECT_EQ(r.RG_COMPLETO, "123 SSPSP");
    EXPECT_EQ(r.NOME_PAI, "Pai");
    EXPECT_EQ(r.SEXOPAI, "M");
    EXPECT_EQ(r.SEXOMAE, "");
    EXPECT_EQ(r.NOMEATESTANTEPRIMARIO, "Fulano de Tal");
    EXPECT_EQ(r.CRMATESTANTEPRIMARIO, "12345-SP");
    EXPECT_EQ(r.NOMEDECLARANTE, "José daSilva");
    // The flag was passed as a lower-case "s", which does not count as yes.
    EXPECT_EQ(r.DESCONHECIDO, "N");
    // No declaration number was given, so the record has to say that it is unknown.
    EXPECT_EQ(r.NUMDECLARACAOOBITOIGNORADA, "S");
    EXPECT_EQ(r.PAIS, "076");
    EXPECT_EQ(r.TIPOMORTE, "NATURAL");
    EXPECT_EQ(r.TIPOLOCALOBITO, "OUTRO");
}

// A registry number already present is kept, only trimmed. A missing one is built from the
// registration date, and without that date it stays empty. The fourth argument of MontaMatricula
// is the book kind: 1 for births, 2 for marriages in book "B0" and 3 for other marriage letters, 5
// for deaths flagged "S" and 4 for those flagged "N".
TEST(ColetaCRC, RegistryNumbersCompletedByBookKindOnlyWhenMissingWithADate)
{
    // The office code reaches the three functions through this static member and not as an
    // argument, so it must be set before the first call.
    TInfoEmpresa::CodServentia = "123456";
    const TDateTime registro = D(2021, 3, 15);
    const TDateTime incorporacao = D(2010, 1, 1);
    EXPECT_EQ(ColetaCRC::MatriculaNascimento("", registro, 1, 12, 34, 5678),
              MontaMatricula("123456", 1, 2021, 1, 12, 34, 5678, incorporacao));
    EXPECT_EQ(ColetaCRC::MatriculaNascimento("  1234 ", registro, 1, 12, 34, 5678), "1234");
    EXPECT_EQ(ColetaCRC::MatriculaNascimento("", TDateTime(), 1, 12, 34, 5678), "");
    EXPECT_EQ(ColetaCRC::MatriculaCasamento("", registro, "B0", 1, 1, 2, 3),
              MontaMatricula("123456", 1, 2021, 2, 1, 2, 3, incorporacao));
    // Besides the usual "B", the empty letter, "B1" and the unknown "X" show that kind 3 is the
    // fallback and "B0" the exception.
    for (const char* letra : {"B", "", "B1", "X"})
        EXPECT_EQ(ColetaCRC::MatriculaCasamento("", registro, letra, 1, 1, 2, 3),
                  MontaMatricula("123456", 1, 2021, 3, 1, 2, 3, incorporacao))
            << letra;
    EXPECT_EQ(ColetaCRC::MatriculaObito("", registro, "S", 1, 4, 5, 6),
              MontaMatricula("123456", 1, 2021, 5, 4, 5, 6, incorporacao));
    EXPECT_EQ(ColetaCRC::MatriculaObito("", registro, "N", 1, 4, 5, 6),
              MontaMatricula("123456", 1, 2021, 4, 4, 5, 6, incorporacao));
}

// Covers two ways out of the collector, by exception and by normal return. In both the list must
// stand on row 1 and the grid must be painting again, or the user's screen would stay frozen or on
// another row.
TEST(ColetaCRC, OnlyMarkedRowsAndTheListBackOnItsFirstRowEvenAfterAnError)
{
    TDataSetMemoria lista;
    lista.DefineCampos({{"ENVIAR"}, {"NOME_FALECIDO"}, {"DATA_REGISTRO", TTipoColuna::Data}});
    lista.CriaDataSet();
    for (const char* enviar : {"SIM", "Não", "SIM", "sim"}) {
        lista.Adiciona();
        lista.CampoPorNome("ENVIAR").DefineValor(QString::fromUtf8(enviar));
        lista.CampoPorNome("NOME_FALECIDO").DefineValor(QString::fromUtf8(enviar));
        lista.Grava();
    }
    QWidget grade;
    TCRC_ZUZADADI b;
    // The transcribed deaths read columns this list lacks: the first marked
    // row raises.
    lista.DefineNumeroRegistro(3);
    EXPECT_ANY_THROW(ColetaCRC::ColetaTranscricoesObito(lista, &grade, b, "123456"));
    EXPECT_EQ(lista.NumeroRegistro(), 1);
    EXPECT_TRUE(grade.updatesEnabled());

    TDataSetMemoria mortos;
    std::vector<TDefinicaoCampo> campos;
    // The columns the collector reads from a transcribed death; with these and the three dates
    // below, the marked rows go through without raising.
    for (const char* c : {"ENVIAR", "NOME_FALECIDO", "NOME_PAI", "NOME_MAE", "MATRICULA", "PAIS", "IBGE_NAT", "SEXO",
                          "ENDERECO", "NUMERO_PREDIO", "BAIRRO", "COMPLEMENTO", "IBGE_RES", "RG", "CPF", "OBSERVACAO"})
        campos.push_back({QString::fromLatin1(c)});
    for (const char* c : {"DATA_OBITO", "DATA_REGISTRO", "DATANASC"})
        campos.push_back({QString::fromLatin1(c), TTipoColuna::Data});
    mortos.DefineCampos(campos);
    mortos.CriaDataSet();
    for (const char* enviar : {"SIM", "Não", "SIM"}) {
        mortos.Adiciona();
        mortos.CampoPorNome("ENVIAR").DefineValor(QString::fromUtf8(enviar));
        // The name carries the row number at the time of insertion, so a record can be traced back
        // to its row.
        mortos.CampoPorNome("NOME_FALECIDO").DefineValor(QStringLiteral("Falecido %1").arg(mortos.NumeroRegistro()));
        mortos.CampoPorNome("DATANASC").DefineDataHora(D(1950, 6, 10));
        mortos.CampoPorNome("DATA_OBITO").DefineDataHora(D(2021, 3, 1));
        mortos.CampoPorNome("DATA_REGISTRO").DefineDataHora(D(2021, 3, 2));
        mortos.Grava();
    }
    // Two of the three rows are marked, and the answer is the number collected. The container is
    // the one used in the failed run, so the count of 2 below also shows that the failed run left
    // no record in it.
    EXPECT_EQ(ColetaCRC::ColetaTranscricoesObito(mortos, &grade, b, "123456"), 2);
    EXPECT_EQ(mortos.NumeroRegistro(), 1);
    EXPECT_TRUE(grade.updatesEnabled());
    ASSERT_EQ(b.CRC_RC_TRANSCRICAO_OBITO.Count(), 2);
    const TCRC_RC_TRANSCRICAO_OBITO& r = *b.CRC_RC_TRANSCRICAO_OBITO.GetItem(1);
    // The second record comes from row 3, which proves that the unmarked row 2 was skipped.
    EXPECT_EQ(r.NOME_FALECIDO, "Falecido 3");
    // From 10 June 1950 to 1 March 2021 the years differ by 71, but the birthday had not yet come,
    // so the age is 70.
    EXPECT_EQ(r.IDADE, "70");
    // The list has no column for race, and the record gets the table's answer for an empty code.
    EXPECT_EQ(r.RACA_COR, "IGNORADA");
    EXPECT_EQ(r.DESCONHECIDO, "N");
    EXPECT_EQ(r.PAIS, "076");
    EXPECT_EQ(r.NUMERO_CNJ, "123456");
}
