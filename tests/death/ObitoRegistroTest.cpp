// The death entry as a record: its sections, its save in one script, its
// times, its loads and the texts its documents read, on a real database.
#include "tests/death/ObitoTeste.h"

#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "core/data/DMClient.h"
#include "core/widgets/RegistroFormularios.h"
#include "death/DadosObito.h"
#include "programa/LigacoesPrograma.h"
#include "shell/controls/QZ_TextEdit.h"

#include <QPushButton>
#include <QStringList>
#include <map>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Entries reach the database by two roads here: Preenchida fills a TObitoCTR in memory and Grava
// saves it, or GravaObito puts in a row under a code the test picks. Results are then read back as
// one text per row by Linha, as an object by CarregaObjeto, or through the consultation select and
// the companion loaders. Messages raised on the way collect in Gravador(), so a test that provokes
// a second round calls Limpa() first. Fixed codes such as 1 or 7 and the expected counts of zero
// need a database without entries when a test starts.
class ObitoRegistroTest : public TTesteObito {};

// A death and a stillbirth keyed in section by section, each saved by one
// script and read back on another connection, column by column.
TEST_F(ObitoRegistroTest, ADeathAndAStillbirthFilledThroughEverySectionAreStoredAsTyped)
{
    // The last two arguments are the time of death and then the time of birth. The doubled blank
    // and the trailing one in the name are there to be removed: the row below expects "JOSÉ
    // D'ÁVILA".
    auto obito = Preenchida("JOSÉ  D'ÁVILA ", "N", 1, 1, 1, "14:35", "  :  ");
    ASSERT_TRUE(Grava(*obito));
    // The same book, page and term as the death above, and the save must still succeed: the two
    // entries differ in the stillbirth mark "S". The times are swapped too, so each of the two
    // time columns is tried once empty and once filled.
    auto natimorto = Preenchida("NATIMORTO DE ROSA", "S", 1, 1, 1, ":", "06:10");
    ASSERT_TRUE(Grava(*natimorto));
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Gravador().mensagens.value(0).texto.toStdString();
    // Grava leaves the new code in the object. These are assertions because the queries below
    // select by these codes and would mean nothing with a zero.
    ASSERT_GT(obito->CODOBITO, 0);
    ASSERT_GT(natimorto->CODOBITO, obito->CODOBITO);

    // Preenchida dates the death one day before today, so the expected text is worked out at run
    // time and cannot be a literal in the table.
    const TDateTime ontem = Hoje() - 1;
    const QString ontemTexto = ontem.Data().toString(Qt::ISODate);
    // Each row names columns of one entry and the text Linha gives for them, joined by "|". NULL
    // reads as "<nulo>" while an empty text leaves nothing between the bars: "CRM-MS 1234|||N"
    // means that the second doctor's name and CRM are stored as empty texts, not as NULL.
    const struct {
        const char* nome;
        int codigo;
        const char* colunas;
        QString gravado;
    } casos[] = {
        {"numbering", obito->CODOBITO, "NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, TIPOREGISTRO, "
                                       "TIPOINCLUSAO, SITUACAOREGISTRO, CODLOCALIDADE, CODESCREVENTE",
         "N|1|1|F|1|R|A|A|1|2"},
        {"names trimmed, phonetic key", obito->CODOBITO, "NOME, NOMEPAI, NOMEMAE, CONJUGE, NOME_FONETICO IS NOT NULL",
         "JOSÉ D'ÁVILA|JOÃO D'ÁVILA|ROSA D'ÁVILA|MARIA DA SILVA|true"},
        {"empty birth time is NULL, typed death time kept", obito->CODOBITO, "HORANASC, HORAOBITO, DATAOBITO",
         "<nulo>|14:35:00.000|" + ontemTexto},
        {"stillbirth: death time ':' is NULL, birth time kept", natimorto->CODOBITO,
         "NATIMORTO, HORANASC, HORAOBITO, PERIODOGESTACAO", "S|06:10:00.000|<nulo>|5"},
        {"a death has no gestation", obito->CODOBITO, "PERIODOGESTACAO, GEMEO, UDVIDA, IDADE", "9|1|A|74"},
        {"declarant and doctors", obito->CODOBITO,
         "DECLARANTE, QUALIFICACAODECLARANTE, DECL_RG_NUMERO, DECL_RG_SIGLAORGAO, DECL_RG_UF, DECL_RG_EXPEDICAO, "
         "NOMEMEDICO, CRMMEDICO, NOMEMEDICO2, CRMMEDICO2, CREMADO",
         "MARIA DA SILVA|brasileira, casada|1234567|SSP|MS|1990-01-05|DR. CARLOS PEREIRA|CRM-MS 1234|||N"},
        {"place and cause", obito->CODOBITO,
         "ESTABELECIMENTO_OBITO, LOCALOBITO, NUMPREDIOOBITO, COMPLLOCAL_OBITO, BAIRROOBITO, LOCALFALECIMENTO, "
         "NATUREZAOBITO, CAUSAMORTE, CODCIDADE_2, CODCEMITERIO",
         "HOSPITAL REGIONAL|AV. MATO GROSSO|500|BLOCO B|CENTRO|1|1|INFARTO AGUDO DO MIOCÁRDIO|10|5"},
        {"documents; a CNH never typed clears its dates", obito->CODOBITO,
         "CPF, RG_NUMERO, RG_EXPEDICAO, GRUPO_SANG, BENEF_APOSENT, NB_INSS, CNH, CNH_EXPEDICAO, CNH_VALIDADE, "
         "TIPOCERTIDAO, TIPODOC",
         "52998224725|445566|1970-03-01|NI|N|<nulo>|<nulo>|<nulo>|<nulo>|I|0"},
        {"will, goods, children, remarks", obito->CODOBITO,
         "DEIXOUFILHOS, RELACAODEFILHOS, DEIXOUBENS, RELACAODEBENS, DEIXOUTESTAMENTO, ERARESERVISTA, ERAELEITOR, "
         "OBSERVACAO, OBSCERTIDAO, ASSINAAROGO",
         "S|ANA E PEDRO|S|UMA CASA|N|N|S|Observação do registro|Averbação na certidão|<nulo>"},
        {"cities, nationality, witnesses, SIRC", obito->CODOBITO,
         "CODCIDADE, CODCIDADE_1, CODNACAO, CODCIDADE_7, TESTEMUNHA1, TESTEMUNHA2, ENVIADO_SIRC, ALTERADO_SIRC, "
         "MATRICULA, ID_MOVIMENTO",
         "10|12|1|<nulo>|PAULO|<nulo>|<nulo>|N|<nulo>|<nulo>"},
    };
    // Expectations rather than assertions, so one wrong column group does not hide the others; the
    // trace names the group that failed.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Linha(c.codigo, c.colunas), c.gravado);
    }

    // Loaded back, the null times are flagged as such.
    auto lido = TObitoCTR::CarregaObjeto(QString::number(obito->CODOBITO));
    EXPECT_EQ(lido->NOME, "JOSÉ D'ÁVILA");
    EXPECT_TRUE(lido->HORANASC_IS_NULL);
    EXPECT_FALSE(lido->HORAOBITO_IS_NULL);
    // The entry holds one NULL time and one stored time, so a load that set both flags alike would
    // fail one of the two checks above.
    EXPECT_EQ(lido->HORAOBITO.Hora(), QTime(14, 35));
}

TEST_F(ObitoRegistroTest, ATimeThatIsNoTimeIsRefusedAndNothingIsWritten)
{
    // Three ways of being no time: hour and minute out of range, a letter among the digits, and a
    // date in the place of a time.
    for (const char* hora : {"25:70", "12:6x", "01/02/2020"}) {
        SCOPED_TRACE(hora);
        Gravador().Limpa();
        auto o = TObitoCTR::NovoRegistro();
        // The section is called directly, not through Preenchida, because its own return value is
        // under test: the refusal comes while the object is being filled, before there is anything
        // to save.
        EXPECT_FALSE(TObitoCTR::Dados_DoRegistrado_Para_Classe(
            *o, "FULANO", "M", "", "", "", "", "", TDateTime(), "", "", "9", Hoje(), hora, "9", "", "A", "9", "N",
            "I", "", "I", "", "I", "I", "I", "", "1"));
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Erro ocorrido:\r\n"));
        // The flags are masked, so the message may carry other bits besides the error one. Only
        // the start of its text is fixed above, since the rest depends on the error.
        EXPECT_EQ(Gravador().mensagens[0].flags & MSG_ERRO, MSG_ERRO);
    }
    // Grava is never called here, so the count shows that filling a section writes nothing by
    // itself.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO").toInt(), 0);
}

// The reason of a cancellation is stored whole, in an insertion and in an
// alteration that changes it.
TEST_F(ObitoRegistroTest, ALongCancellationReasonIsStoredWhole)
{
    // The phrase has 31 characters with its final blank, so five of them make 155. Cutting at 150
    // drops "CIAL " and leaves a text that ends in a letter, so trimming could not shorten it
    // unnoticed.
    const QString motivo150 = QString("CANCELADO POR DECISÃO JUDICIAL ").repeated(5);
    ASSERT_EQ(motivo150.size(), 155);
    auto o = Preenchida("FULANO DE TAL", "N", 1, 1, 1);
    o->SITUACAOREGISTRO = "C";
    o->MOTIVOCANCELADO = motivo150.left(150);
    ASSERT_TRUE(Grava(*o));
    EXPECT_EQ(Linha(o->CODOBITO, "MOTIVOCANCELADO"), motivo150.left(150));

    auto carregado = TObitoCTR::CarregaObjeto(QString::number(o->CODOBITO));
    std::unique_ptr<TObitoCTR> copia;
    // The copy has to be taken before the reason is changed: Grava receives it as the earlier
    // state of the entry, and a later copy would already hold the new reason.
    TModel::CopyObject(*carregado, copia);
    // Here the phrase has 34 characters, 170 in five repeats, cut to 168. That is longer than the
    // first reason, so the alteration is tried with a text that grows.
    carregado->MOTIVOCANCELADO = QString("OUTRO MOTIVO, ESCRITO POR EXTENSO ").repeated(5).left(168);
    ASSERT_TRUE(Grava(*carregado, copia.get()));
    EXPECT_EQ(Linha(o->CODOBITO, "MOTIVOCANCELADO").size(), 168);
    EXPECT_EQ(Linha(o->CODOBITO, "MOTIVOCANCELADO"), carregado->MOTIVOCANCELADO);
}

// Required columns left empty stop the save by caption; the nullable ones in
// the required list and the establishment are stored as empty texts.
TEST_F(ObitoRegistroTest, TheTwoColumnListsDecideWhatIsRefusedAndWhatIsNull)
{
    auto semCemiterio = Preenchida("SEM CEMITÉRIO", "N", 1, 1, 1);
    // Zero is how a code field says "not chosen", and the required check must treat it as empty.
    semCemiterio->CODCEMITERIO = 0;
    semCemiterio->CODCIDADE_2 = 0;
    EXPECT_FALSE(Grava(*semCemiterio));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    // One message gathers all the missing captions, in the order of the check and not in the order
    // they were cleared here, with the table's name in brackets.
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QString("Campo(s) de preenchimento obrigatório: (OBITO)\r\nCidade do óbito, Cemitério"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO").toInt(), 0);

    Gravador().Limpa();
    auto o = Preenchida("COM CEMITÉRIO", "N", 1, 1, 1);
    o->ESTABELECIMENTO_OBITO.clear();
    o->CREMADO.clear();
    o->CRMMEDICO.clear();  // the clerk saves without it
    // A missing CRM draws a message but does not stop the save, unlike the codes above, and the
    // column then holds a single blank rather than an empty text.
    ASSERT_TRUE(Grava(*o));
    EXPECT_EQ(Textos(), QStringList{"CRM do Médico não informado."});
    EXPECT_EQ(Linha(o->CODOBITO, "CRMMEDICO"), " ");
    // The two literals join into "||||false": four empty columns and then the answer to IS NULL. A
    // NULL in any of the four would have read "<nulo>".
    EXPECT_EQ(Linha(o->CODOBITO, "ESTABELECIMENTO_OBITO, NOMEMEDICO2, CRMMEDICO2, CREMADO, ENDERECODECLARANTE IS NULL"),
              "|||" "|false");
    // CREMADO was saved empty although it is in the required list, so being listed there does not
    // by itself stop a save. The establishment is in neither list and is also stored as an empty
    // text.
    EXPECT_TRUE(o->LISTA_NAO_NULOS.contains("CREMADO"));
    EXPECT_FALSE(o->LISTA_NULOS.contains("ESTABELECIMENTO_OBITO"));
    EXPECT_FALSE(o->LISTA_NAO_NULOS.contains("ESTABELECIMENTO_OBITO"));
}

TEST_F(ObitoRegistroTest, LoadingByCodeAndTheSectionEdgeCases)
{
    GravaObito(7, 1, "N", 1, 1, "F", 1, "SETE");
    const struct {
        const char* codigo;
        // Zero means that nothing was loaded. CarregaObjeto still gives back an object in that
        // case, which is why the loop can read its code without a check.
        int esperado;
    } cargas[] = {{"", 0}, {"7A", 0}, {"-7", 0}, {" 7", 0}, {"007", 7}, {"7", 7}};
    // Only a text made wholly of digits is taken as a code: a sign, a letter or a leading blank
    // gives no entry, while leading zeros are harmless and "007" finds 7.
    for (const auto& c : cargas) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(TObitoCTR::CarregaObjeto(c.codigo)->CODOBITO, c.esperado);
    }

    // An alteration through the registration section turns an index entry
    // into a registered one; an insertion keeps what was passed.
    const struct {
        const char* operacao;
        const char* tipo;
        const char* esperado;
    } tipos[] = {{"A", "I", "R"}, {"A", "S", "R"}, {"I", "I", "I"}, {"I", "S", "S"}};
    for (const auto& t : tipos) {
        SCOPED_TRACE(std::string(t.operacao) + t.tipo);
        // A new object for each case, so the type left by one cannot pass for the result of the
        // next.
        TObitoCTR o;
        ASSERT_TRUE(TObitoCTR::Dados_DoRegistro_Para_Classe(o, 1, 1, 1, "F", "", "", "N", Hoje(), Hoje(), "A", "",
                                                            "M", t.tipo, 2, 1, "", t.operacao));
        EXPECT_EQ(o.TIPOREGISTRO, t.esperado);
    }
    // The codes section takes the clerk and stores nothing of it.
    TObitoCTR o;
    // Set beforehand to a value other than the 99 passed below, so that an overwritten clerk would
    // show.
    o.CODESCREVENTE = 4;
    EXPECT_TRUE(TObitoCTR::Dados_Codigos_Para_Classe(o, 1, 99, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_EQ(o.CODESCREVENTE, 4);
    // Each argument has its own number, so two swapped fields cannot go unnoticed. The order of
    // the arguments does not follow the numbers in the field names: CODCIDADE_7 takes the fifth
    // value listed here, ahead of CODCIDADE_3 with the sixth.
    EXPECT_EQ(QList<int>({o.CODCEMITERIO, o.CODCIDADE, o.CODCIDADE_1, o.CODCIDADE_2, o.CODCIDADE_7, o.CODCIDADE_3,
                          o.CODCIDADE_6, o.CODCIDADE_5, o.CODCIDADE_4, o.CODFUNERARIA, o.CODNACAO, o.ID_MOVIMENTO,
                          o.CODCIDADE_8}),
              QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// The search grid of the death form opens on the real database and shows
// the situation in words.
TEST_F(ObitoRegistroTest, TheConsultationShowsCancelledAndActiveInWords)
{
    GravaObito(1, 1, "N", 1, 1, "F", 1, "ATIVO DA SILVA");
    GravaObito(2, 1, "N", 1, 1, "F", 2, "CANCELADO DA SILVA");
    Sql("UPDATE OBITO SET SITUACAOREGISTRO = 'C' WHERE CODOBITO = 2");
    GravaObito(3, 1, "S", 1, 1, "F", 1, "OUTRA SITUAÇÃO");
    // A situation that is neither active nor cancelled: the grid must show it as "ATIVO", so only
    // 'C' reads as cancelled.
    Sql("UPDATE OBITO SET SITUACAOREGISTRO = 'X' WHERE CODOBITO = 3");
    TObitoCTR o;
    QString select, from, fixo, filtro, order, ativo, inativo;
    o.CarregaSelectConsulta(select, from, fixo, filtro, order, ativo, inativo);
    // The starting filter asks for entries without a code, which no stored entry matches, so the
    // grid opens empty until a search replaces it.
    EXPECT_EQ(filtro, "WHERE O.CODOBITO IS NULL");
    EXPECT_TRUE(fixo.isEmpty() && ativo.isEmpty() && inativo.isEmpty());
    // The select is joined without the filter, so that all three entries come back.
    auto cds = m_Cliente->GetClientDataSet(select + " " + from + " " + order);
    ASSERT_TRUE(cds);
    QStringList linhas;
    // The situation is trimmed before comparing, so blanks padding the shorter word make no
    // difference.
    for (cds->Primeiro(); !cds->Fim(); cds->Proximo())
        linhas << cds->CampoPorNome("NOME").ComoTexto() + "|" +
                      cds->CampoPorNome("SITUACAOREGISTRO").ComoTexto().trimmed() + "|" +
                      cds->CampoPorNome("NOMELOCALIDADE").ComoTexto();
    EXPECT_EQ(linhas, QStringList({"ATIVO DA SILVA|ATIVO|SEDE", "CANCELADO DA SILVA|CANCELADO|SEDE",
                                   "OUTRA SITUAÇÃO|ATIVO|SEDE"}));
    // The empty starting filter finds nothing.
    auto vazio = m_Cliente->GetClientDataSet(select + " " + from + " " + filtro + " " + order);
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(vazio->Vazio());
}

TEST_F(ObitoRegistroTest, TheCompanionTextsComeFromTheEntryJustLoaded)
{
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, CODSERVENTIA, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (8, 'CARTÓRIO DO 2º OFÍCIO', 12, '112233', 'RUA UM', '1', 'CENTRO')");
    auto o = Preenchida("COM TUDO", "N", 1, 1, 1);
    // These three codes feed the father's residence (11, DOURADOS), the mother's birthplace (12,
    // SANTA BÁRBARA D'OESTE) and the voter's town (10, CAMPO GRANDE). The last two towns in the
    // expected list get no code and must come out empty.
    o->CODCIDADE_3 = 11;
    o->CODCIDADE_4 = 12;
    o->CODCIDADE_7 = 10;
    ASSERT_TRUE(Grava(*o));
    // GravaObito can leave out the cemetery and the town of death that Grava insists on, which
    // gives an entry with nothing for the loader to find.
    GravaObito(50, 1, "N", 1, 1, "F", 9, "SEM NADA");

    const auto d = TDadosAdicionaisObito::CarregaDadosAdicionaisObito(o->CODOBITO);
    EXPECT_EQ(QStringList({d->CidadeObito, d->UFObito, d->NomeCemiterio, d->CidadeCemiterio, d->UFCemiterio,
                           d->CidadeNasc, d->UFNasc, d->CidadeRes, d->UFRes, d->Nacionalidade, d->CidadeResPai,
                           d->UFResPai, d->CidadeNascMae, d->UFNascMae, d->CidadeEleitor, d->UFEleitor,
                           d->CidadeNascPai, d->CidadeResMae}),
              QStringList({"CAMPO GRANDE", "MS", "SANTO AMARO", "DOURADOS", "MS", "SANTA BÁRBARA D'OESTE", "SP",
                           "CAMPO GRANDE", "MS", "BRASILEIRA", "DOURADOS", "MS", "SANTA BÁRBARA D'OESTE", "SP",
                           "CAMPO GRANDE", "MS", "", ""}));
    // Another entry, without cemetery or cities: nothing of the first is left.
    const auto outro = TDadosAdicionaisObito::CarregaDadosAdicionaisObito(50);
    // Loaded after the full entry on purpose: a text kept from the previous load would show up in
    // one of these.
    for (const QString* t : {&outro->CidadeObito, &outro->NomeCemiterio, &outro->CidadeCemiterio,
                             &outro->UFCemiterio, &outro->CidadeNasc, &outro->Nacionalidade, &outro->UFEleitor})
        EXPECT_TRUE(t->isEmpty());
    // An unknown code gives an object with empty texts, not a null one, so callers can read its
    // fields directly.
    EXPECT_TRUE(TDadosAdicionaisObito::CarregaDadosAdicionaisObito(999)->CidadeObito.isEmpty());

    const auto cart = TDadosCartorioCertidao::CarregaDadosCartorioCertidao(8);
    EXPECT_EQ(QStringList({cart->NomeCartorio, cart->CidadeCartorio, cart->UFCartorio}),
              QStringList({"CARTÓRIO DO 2º OFÍCIO", "SANTA BÁRBARA D'OESTE", "SP"}));
    // Code 9 was never inserted; the registry loader answers in the same way, with all three texts
    // empty.
    const auto nenhum = TDadosCartorioCertidao::CarregaDadosCartorioCertidao(9);
    EXPECT_TRUE(nenhum->NomeCartorio.isEmpty() && nenhum->CidadeCartorio.isEmpty() && nenhum->UFCartorio.isEmpty());
}

TEST_F(ObitoRegistroTest, AnnotationsComeByNumberThenDate)
{
    GravaObito(1, 1, "N", 1, 1, "F", 1, "COM AVERBAÇÕES");
    // Number 2 goes in first and has the earlier date, so neither the order of insertion nor the
    // date alone would give the list expected below.
    Sql("INSERT INTO AVERBAOBITOS (CODOBITO, NUMAVERBAOBITO, DATAREGISTRO, IMPRIME_NA_CERTIDAO, AVERBACAO) VALUES "
        "(1, 2, '2024-05-01', 'N', 'SEGUNDA')");
    Sql("INSERT INTO AVERBAOBITOS (CODOBITO, NUMAVERBAOBITO, DATAREGISTRO, IMPRIME_NA_CERTIDAO, AVERBACAO) VALUES "
        "(1, 1, '2024-06-01', 'S', 'PRIMEIRA')");
    // This one belongs to entry 2 and shares the number and date of "PRIMEIRA", so only the
    // entry's code keeps it out of the list.
    Sql("INSERT INTO AVERBAOBITOS (CODOBITO, NUMAVERBAOBITO, DATAREGISTRO, IMPRIME_NA_CERTIDAO, AVERBACAO) VALUES "
        "(2, 1, '2024-06-01', 'S', 'DE OUTRO')");
    const TListaAverbacoesObito lista = CarregaAverbacoesObito(1);
    QStringList vistas;
    for (const auto& a : lista)
        vistas << QString::number(a->NumAverbaObito()) + "|" + a->DataAverbacao().TextoData() + "|" +
                      a->Imprime_Na_Certidao() + "|" + a->Averbacao();
    EXPECT_EQ(vistas, QStringList({"1|01/06/2024|S|PRIMEIRA", "2|01/05/2024|N|SEGUNDA"}));
    EXPECT_TRUE(CarregaAverbacoesObito(3).empty());
}

// The acts of an entry, through the program's wiring: its principal act
// and the ones linked to it, none of another entry.
TEST_F(ObitoRegistroTest, TheActsPerformedForTheEntryAreListed)
{
    // The wiring has to be installed before the acts are asked for; the next line makes sure that
    // the form is registered under its class name.
    InstalaLigacoesPrograma();
    EXPECT_TRUE(ClasseFormularioRegistrada("TFrmConsultaAtosPraticados"));
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, STATUS) VALUES (1, 301, 'REGISTRO DE "
        "ÓBITO', 'REGISTRO DE ÓBITO', 'A')");
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, STATUS) VALUES (2, 314, 'CERTIDÃO', "
        "'CERTIDÃO', 'A')");
    // Movement 1 is of the act with code 301, movements 2 and 3 of the one with code 314.
    for (int id : {1, 2, 3})
        Sql(QString("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, DATA, ID_ATO, COMPUTADOR, QTDE_ATOS) VALUES (%1, "
                    "CURRENT_DATE, %2, 'BALCAO', 1)").arg(id).arg(id == 1 ? 1 : 2));
    GravaObito(7, 1, "N", 1, 1, "F", 1, "FULANO");
    // The two kinds of link: the principal act is named in the entry's own row, the others in
    // ATOS_MOV_REG. Movement 3 is tied to entry 8 and must stay out of the list.
    Sql("UPDATE OBITO SET ID_MOVIMENTO = 1 WHERE CODOBITO = 7");
    Sql("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODOBITO) VALUES (2, 7)");
    Sql("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODOBITO) VALUES (3, 8)");
    QStringList vistos;
    QString identificacao, nome;
    // Takes the user's place when the dialog opens, so it must be set before
    // VerAtosPraticados_Obito is called. It captures by reference, and what it reads from the form
    // is checked after that call returns.
    m_Modal = [&](QDialog& p_J) {
        auto* f = qobject_cast<TFrmConsultaAtosPraticados*>(&p_J);
        // Any other dialog is turned away, which leaves the lists empty and makes the checks below
        // fail.
        if (!f)
            return int(QDialog::Rejected);
        f->show();
        identificacao = f->QZ_TextEdit_Identificacao->text();
        nome = f->QZ_TextEdit_Nome->text();
        for (int i = 0; i < f->cxGrid1->model()->rowCount(); ++i) {
            // The row is selected first because AtoEscolhido takes no row number. It returns the
            // movement's code and fills in the act's code, giving "1|301" for the principal act.
            f->cxGrid1->selectRow(i);
            QString selo, codigo;
            TDateTime data;
            vistos << QString::number(f->AtoEscolhido(selo, codigo, data)) + "|" + codigo;
        }
        // Leaves through the close button, without choosing an act, which is the case the last
        // checks rely on.
        f->BtnFechar->click();
        return f->result();
    };
    // Both variables start with a value so the outcome can be told apart: closing without a choice
    // clears the first and leaves the second as it was.
    QString selo = "velho";
    int codigoAto = 216;
    TObitoCTR::VerAtosPraticados_Obito(7, "FULANO", selo, codigoAto);
    // Sorted here, so the test does not depend on the order of the grid's rows.
    vistos.sort();
    EXPECT_EQ(vistos, QStringList({"1|301", "2|314"}));
    EXPECT_EQ(identificacao, "ÓBITO");
    EXPECT_EQ(nome, "FULANO");
    EXPECT_TRUE(selo.isEmpty());
    EXPECT_EQ(codigoAto, 216);  // nothing picked
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

}  // namespace
