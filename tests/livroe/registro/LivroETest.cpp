// The Livro E entry on a real database: its proposed numbering, its save
// with the participants in one script, its checks by kind, the SIRC stamps,
// the duplicate question, the registry number and the book's claim, the
// listings that name an entry by its participants, and its acts performed.
#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "core/base/Matricula.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/JanelaModal.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/livroe/registro/LivroETeste.h"

namespace {

// Adds nothing to the fixture; its name becomes the suite name in the test output. Each test gets
// its own object, so the SetUp of TTesteLivroE runs anew and the date, settings and base rows are
// the same at the start of every test.
class LivroE : public TTesteLivroE {};

TEST_F(LivroE, ANewEntryTakesTheNextNumberingWithTheBooksPagesAsTheOfficeSetThem)
{
    // SetUp adds no row to LIVROE, so this is the numbering of a first entry. The date checked
    // below is the server date that SetUp fixes, not the clock of the machine.
    auto primeira = TLivroECTR::NovoRegistro();
    EXPECT_EQ(QStringLiteral("%1/%2/%3/%4").arg(primeira->LIVRO).arg(primeira->FOLHA).arg(primeira->ORDEM)
                  .arg(primeira->FRENTEVERSO), "1/1/1/F");
    EXPECT_EQ(primeira->CODLIVROE, 1);
    EXPECT_EQ(primeira->DATAREGISTRO.Data(), QDate(2024, 5, 10));
    EXPECT_EQ(primeira->GRATUIDADE, "N");
    EXPECT_EQ(primeira->ALTERADO_SIRC, "N");
    EXPECT_EQ(primeira->DEIXOUBENS + primeira->DEIXOUFILHOS + primeira->DEIXOUTESTAMENTO, "III");
    EXPECT_TRUE(primeira->HORADOCUMENTO_IS_NULL);

    // Page 300 of a book: with no pages per book set (0) the book goes on;
    // the 300 of the births' default would open book 3.
    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO) VALUES (1, 2, 300, 40, 'F')");
    // The row above was inserted with its key written out, which leaves the generator where it
    // was. Moving it to 1 makes 2 the next key. Both rounds below expect 2, so proposing an entry
    // must not use a key up.
    Sql("SET GENERATOR CODLIVROE_GEN TO 1");
    struct Caso {
        int folhas;
        const char* esperado;
    };
    // The last entry is book 2, page 300, term 40. With 0 the page goes on to 301; with 300 the
    // book is full, so book 3 starts at page 1. The term is 41 both times: it does not start again
    // with the book.
    for (const Caso& c : {Caso{0, "2/301/41/F"}, Caso{300, "3/1/41/F"}}) {
        SCOPED_TRACE(c.folhas);
        // The setting is static and keeps 300 after the loop, so the conflict further down is
        // tried with a page limit set. SetUp puts 0 back for the next test.
        TCartorio::FolhasLivroE = c.folhas;
        auto e = TLivroECTR::NovoRegistro();
        EXPECT_EQ(QStringLiteral("%1/%2/%3/%4").arg(e->LIVRO).arg(e->FOLHA).arg(e->ORDEM).arg(e->FRENTEVERSO),
                  c.esperado);
        EXPECT_EQ(e->CODLIVROE, 2);
    }
    // Nothing may have been said up to here, so the single message counted below can come only
    // from the repeated numbering.
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();

    // The last numbering held twice: no numbering, and the clerk is told.
    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPOINCLUSAO) VALUES (2, 2, 300, 40, 'F', 'M')");
    // The entry still comes back as an object, with zeros and an empty side, so callers have to
    // look at the numbers and not at the pointer to learn that no numbering was given.
    auto conflito = TLivroECTR::NovoRegistro();
    EXPECT_EQ(QStringLiteral("%1/%2/%3/%4").arg(conflito->LIVRO).arg(conflito->FOLHA).arg(conflito->ORDEM)
                  .arg(conflito->FRENTEVERSO), "0/0/0/");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                             "Termo.\r\nVerifique o índice do último livro e faça as correções necessárias.");
    EXPECT_TRUE(Gravador().mensagens[0].flags & MSG_INFORMACAO);
}

TEST_F(LivroE, AnEntryOfEachKindIsSavedWithItsParticipantsInOneScriptUnderItsNewKey)
{
    Pessoa(10, "ANA D'ÁVILA", "F");
    Pessoa(11, "RUI SOUZA");
    struct Caso {
        const char* tipo;
        std::vector<std::pair<int, int>> participantes;  // person, role
        QStringList gravados;   // CLIENTELIVROE rows
        QStringList consulta;   // the search view's rows
    };
    // The second column of the expected rows is the key of the entry, which follows the position
    // of the case: 1 for E, 2 for N, 3 for C, 4 for O. Moving or inserting a case means changing
    // these rows too. In C the persons are given as 11 and then 10, while the view is read by
    // name, so ANA comes first there.
    const Caso casos[] = {
        {"E", {{10, 3}, {11, 4}}, {"1|1|10|3|E|N", "1|1|11|4|E|N"},
         {"ANA D'ÁVILA|INTERDITADO(A)|LIVRO E|INTERDIÇÃO|CAMPO GRANDE", "RUI SOUZA|CURADOR(A)|LIVRO E|INTERDIÇÃO|CAMPO GRANDE"}},
        {"N", {{10, 30}}, {"1|2|10|30|N|N"}, {"ANA D'ÁVILA|NASCIDO(A)|NASCIMENTO|INTERDIÇÃO|CAMPO GRANDE"}},
        {"C", {{11, 21}, {10, 20}}, {"1|3|11|21|C|N", "2|3|10|20|C|N"},
         {"ANA D'ÁVILA|NOIVA|CASAMENTO|INTERDIÇÃO|CAMPO GRANDE", "RUI SOUZA|NOIVO|CASAMENTO|INTERDIÇÃO|CAMPO GRANDE"}},
        // The deceased of a new entry is the participant row the form holds: sequence 0.
        {"O", {{11, 40}}, {"0|4|11|40|O|N"}, {"RUI SOUZA|FALECIDO(A)|OBITO|INTERDIÇÃO|CAMPO GRANDE"}},
    };
    int chave = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ++chave;
        auto e = Entrada(c.tipo);
        // Only C counts up: person 11 gets sequence 1 and person 10 gets 2. Both participants of E
        // share sequence 1 and are told apart by person and role.
        int sequencia = QLatin1String(c.tipo) == QLatin1String("O") ? 0 : 1;
        for (const auto& [pessoa, papel] : c.participantes)
            e->AdicionaParticipante(pessoa, papel, QLatin1String(c.tipo) == QLatin1String("C") ? sequencia++ : sequencia);
        // The steps of Insere are written out here because the script has to be read between
        // Inserir, which fills it, and GravaScriptNoBanco, which runs it. That is how the test
        // sees that the participants travel in the same script as their entry.
        TModel::InicializaScript();
        ASSERT_TRUE(TModel::Inserir(*e)) << Textos().join("|").toStdString();
        const QString script = TModel::RetornaScript();
        EXPECT_EQ(script.count("INSERT INTO CLIENTELIVROE"), int(c.participantes.size()));
        ASSERT_TRUE(TModel::GravaScriptNoBanco());
        // Entrada leaves the key at -1, so the number found here was taken during the save and
        // written back into the object. GEN_ID with a step of 0 reads the generator without moving
        // it, which shows that each save used exactly one key.
        EXPECT_EQ(e->CODLIVROE, chave);
        EXPECT_EQ(Escalar("SELECT GEN_ID(CODLIVROE_GEN, 0) FROM RDB$DATABASE").toInt(), chave);
        EXPECT_EQ(Linhas(QStringLiteral("SELECT SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO, "
                                        "COMREPRESENTANTE FROM CLIENTELIVROE WHERE CODLIVROE = %1 ORDER BY SEQUENCIA, "
                                        "CODCLIENTE")
                             .arg(chave)),
                  c.gravados);
        EXPECT_EQ(Linhas(QStringLiteral("SELECT NOME, NOME_PARTICIPACAO, TIPOREGISTRO, NOMEMODELO, NOMECIDADE FROM "
                                        "VW_CONSULTA_LIVROE WHERE CODLIVROE = %1 ORDER BY NOME")
                             .arg(chave)),
                  c.consulta);
    }
    // An entry without participants is listed once, without a name.
    auto sem = Entrada("E");
    // COALESCE turns the missing name into a dash. The one row expected shows that the view keeps
    // an entry nobody is linked to.
    ASSERT_TRUE(Insere(*sem));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COALESCE(NOME, '-'), TIPOREGISTRO FROM VW_CONSULTA_LIVROE WHERE CODLIVROE = %1")
                         .arg(sem->CODLIVROE)),
              QStringList({"-|LIVRO E"}));
}

TEST_F(LivroE, EachKindAsksForWhatItNeedsAndAParticipantWithoutPersonStopsTheSave)
{
    // Each case starts from an entry that Entrada made complete for its kind, and falta takes away
    // or spoils one thing, so the refusal can have no other cause.
    struct Caso {
        const char* tipo;
        std::function<void(TLivroECTR&)> falta;
        const char* mensagem;
    };
    // Two sorts of message are expected. The checks by kind answer with a sentence of their own;
    // the required columns answer with the table name and the column, or its label where it has
    // one, as Cidade for CODCIDADE. The same gap can therefore read differently: a missing city is
    // a sentence in N, O and C, but a column message in E.
    const Caso casos[] = {
        {"E", [](TLivroECTR& e) { e.DATAREGISTRO = TDateTime(); }, "Informe a data de Registro."},
        {"E", [](TLivroECTR& e) { e.CODMODELOLIVROE = 0; }, "Informe o Modelo."},
        {"E", [](TLivroECTR& e) { e.CODREGSENT = 0; }, "Informe o Tipo de Registro."},
        {"N", [](TLivroECTR& e) { e.DATADOCUMENTO = TDateTime(); }, "Informe a data de Nascimento."},
        {"N", [](TLivroECTR& e) { e.CODCIDADE = 0; }, "Informe a Cidade de Nascimento."},
        {"O", [](TLivroECTR& e) { e.DATADOCUMENTO = TDateTime(); }, "Informe a data do Óbito."},
        {"O", [](TLivroECTR& e) { e.CODCIDADE = 0; }, "Informe a Cidade do Óbito."},
        {"C", [](TLivroECTR& e) { e.DATADOCUMENTO = TDateTime(); }, "Informe a data do Casamento."},
        {"C", [](TLivroECTR& e) { e.CODCIDADE = 0; }, "Informe a Cidade do Casamento."},
        // The required columns the kinds' checks leave to the table.
        {"N", [](TLivroECTR& e) { e.CODMODELOLIVROE = 0; },
         "Campo(s) de preenchimento obrigatório: (LIVROE)\r\nCODMODELOLIVROE"},
        {"E", [](TLivroECTR& e) { e.CODCIDADE = 0; }, "Campo(s) de preenchimento obrigatório: (LIVROE)\r\nCidade"},
        {"E", [](TLivroECTR& e) { e.AdicionaParticipante(0, 3, 1); },
         "Campo(s) de preenchimento obrigatório: (CLIENTELIVROE)\r\nNome"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Gravador().Limpa();
        auto e = Entrada(c.tipo);
        c.falta(*e);
        EXPECT_FALSE(Insere(*e));
        // The whole list is compared, so a refused save has to give exactly one message, with no
        // second one from a later check.
        EXPECT_EQ(Textos(), QStringList({QString::fromUtf8(c.mensagem)}));
    }
    // Checked after all the refusals together. In the last case the entry itself is complete and
    // only its participant lacks a person, so the 0 also shows that an entry is not written
    // without its participants.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LIVROE").toInt(), 0);

    // Role 0 (father) in sequence 0 is a participant like any other; an
    // act of the book without clerk takes the office's.
    Pessoa(10, "PEDRO PAI");
    auto e = Entrada("E");
    // Entrada sets clerk 3, the same number as the office's default in SetUp. Without this zero
    // the check on CODESCREVENTE below would pass even if the default were never applied.
    e->CODESCREVENTE = 0;
    e->AdicionaParticipante(10, 0, 0);
    ASSERT_TRUE(Insere(*e)) << Textos().join("|").toStdString();
    EXPECT_EQ(Linhas("SELECT SEQUENCIA, PARTICIPACAO FROM CLIENTELIVROE"), QStringList({"0|0"}));
    EXPECT_EQ(Escalar("SELECT CODESCREVENTE FROM LIVROE").toInt(), 3);
}

TEST_F(LivroE, TheHourIsNullOnlyWhenNoneWasGivenAndEmptyValuesAreWrittenAsNull)
{
    struct Caso {
        const char* tipo;
        const char* hora;  // as typed; nullptr: never given
        const char* gravado;
    };
    // Midnight is the case to watch: it is a real hour and must be stored as 00:00:00.000, while a
    // field left empty gives NULL. The value alone cannot tell the two apart, so the save depends
    // on the null flag.
    for (const Caso& c : {Caso{"O", nullptr, "<nulo>"}, Caso{"O", "", "<nulo>"}, Caso{"O", "00:00", "00:00:00.000"},
                          Caso{"N", "23:59", "23:59:00.000"}}) {
        SCOPED_TRACE(c.hora ? c.hora : "nunca");
        auto e = Entrada(c.tipo);
        // With nullptr the screen conversion is skipped and the entry keeps the null mark that
        // NovoRegistro gave it. The empty text does go through HoraDaTela, which has to arrive at
        // the same NULL.
        if (c.hora)
            TRegistroCivilCTR::HoraDaTela(QString::fromLatin1(c.hora), e->HORADOCUMENTO, e->HORADOCUMENTO_SET_NULL);
        ASSERT_TRUE(Insere(*e)) << Textos().join("|").toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("SELECT HORADOCUMENTO FROM LIVROE WHERE CODLIVROE = %1").arg(e->CODLIVROE)),
                  QStringList({QString::fromLatin1(c.gravado)}));
        // Reading the entry back must restore the flag as well as the hour; otherwise loading and
        // saving again could turn a NULL into midnight, or midnight into NULL.
        const auto lida = TLivroECTR::CarregaObjeto(QString::number(e->CODLIVROE));
        EXPECT_EQ(lida->HORADOCUMENTO_IS_NULL, QLatin1String(c.gravado) == QLatin1String("<nulo>"));
    }
    // Empty values are written as NULL (an amount as 0).
    auto e = Entrada("E");
    e->NUMEROAUTOS = "   ";
    ASSERT_TRUE(Insere(*e));
    // ALTERADO_SIRC comes out NULL although NovoRegistro proposes N, because an entry of kind E
    // carries no SIRC stamps. CODJUIZ was left without a judge and is stored as NULL, not as 0.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DATADOCUMENTO, NUMEROAUTOS, CODJUIZ, EMOLUMENTOS, ENVIADO_SIRC, ALTERADO_SIRC "
                                    "FROM LIVROE WHERE CODLIVROE = %1")
                         .arg(e->CODLIVROE)),
              QStringList({"<nulo>|<nulo>|<nulo>|0|<nulo>|<nulo>"}));
}

TEST_F(LivroE, TheSircStampsFollowTheKindAndWhatChangedSinceTheEntryWasSent)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* alteradoGuardado;  // NULL as nullptr
        bool muda;
        const char* esperado;  // ENVIADO_SIRC|ALTERADO_SIRC after the save
    };
    // For a death already sent, an unchanged save turns NULL into S and leaves S or N as it was; a
    // change always gives N. An N must survive an unchanged save, or a change still to be sent
    // would be lost. Kind E loses both stamps whatever was stored.
    const Caso casos[] = {
        {"act of the book sent", "E", "S", false, "<nulo>|<nulo>"},
        {"death sent, unchanged, never stamped", "O", nullptr, false, "2024-04-01|S"},
        {"death sent, unchanged, current", "O", "S", false, "2024-04-01|S"},
        {"death sent, unchanged, stale", "O", "N", false, "2024-04-01|N"},
        {"death sent, changed", "O", "S", true, "2024-04-01|N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto e = Entrada(c.tipo);
        ASSERT_TRUE(Insere(*e));
        // The stamps are put in by plain SQL, past the model, to give the state of an entry sent
        // earlier. NULL has to go in without quotes, hence the two forms of the argument.
        Sql(QStringLiteral("UPDATE LIVROE SET ENVIADO_SIRC = '2024-04-01', ALTERADO_SIRC = %1 WHERE CODLIVROE = %2")
                .arg(c.alteradoGuardado ? QStringLiteral("'%1'").arg(QLatin1String(c.alteradoGuardado))
                                        : QStringLiteral("NULL"))
                .arg(e->CODLIVROE));
        auto lida = TLivroECTR::CarregaObjeto(QString::number(e->CODLIVROE));
        std::unique_ptr<TLivroECTR> copia;
        // The copy must be taken before MEDICO is changed: Atualizar gets both objects, and the
        // difference between them is what tells a changed entry from an unchanged one.
        TModel::CopyObject(*lida, copia);
        if (c.muda)
            lida->MEDICO = "DR. NOVO";
        ASSERT_TRUE(Altera(*lida, copia.get())) << Textos().join("|").toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("SELECT ENVIADO_SIRC, ALTERADO_SIRC FROM LIVROE WHERE CODLIVROE = %1")
                             .arg(e->CODLIVROE)),
                  QStringList({QString::fromLatin1(c.esperado)}));
    }
}

TEST_F(LivroE, ADuplicateTermIsFoundInEveryKindSideAndEntryWithOrWithoutParticipants)
{
    Pessoa(10, "ANA D'ÁVILA", "F");
    Pessoa(11, "RUI SOUZA");
    // Both entries hold book 2, page 10, term 35, but differ in side and kind. RegistroDuplicado
    // takes neither of these, so one question has to name the participants of both.
    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPODOCUMENTO) VALUES (1, 2, 10, 35, 'F', 'E')");
    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPODOCUMENTO, TIPOINCLUSAO) VALUES "
        "(2, 2, 10, 35, 'V', 'O', 'M')");
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 2, 11, 40, 'O')");
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 1, 10, 3, 'E')");

    // Term 36 is free, so the answer is false and no question may be asked.
    EXPECT_FALSE(TLivroECTR::RegistroDuplicado(2, 10, 36, "Continuar?"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    struct Caso {
        int resposta;
        bool duplicado;
    };
    // The result tells the caller whether to stop, not whether a match was found: the same two
    // entries give true after RESP_NAO and false after RESP_SIM.
    for (const Caso& c : {Caso{RESP_NAO, true}, Caso{RESP_SIM, false}}) {
        Gravador().Limpa();
        Gravador().Responde(c.resposta);
        EXPECT_EQ(TLivroECTR::RegistroDuplicado(2, 10, 35, "Deseja continuar?"), c.duplicado);
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        const auto& m = Gravador().mensagens[0];
        EXPECT_TRUE(m.texto.startsWith("ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\n"));
        EXPECT_TRUE(m.texto.contains("ANA D'ÁVILA\r\n"));
        EXPECT_TRUE(m.texto.contains("RUI SOUZA\r\n"));
        EXPECT_TRUE(m.texto.endsWith("\r\n\r\nDeseja continuar?"));
        EXPECT_TRUE(m.flags & MSG_PERGUNTA);
    }

    // Without participants the entry is still a duplicate.
    Sql("DELETE FROM CLIENTELIVROE");
    Gravador().Limpa();
    // True is expected although the last answer set was RESP_SIM, so that answer must not carry
    // over to this question.
    EXPECT_TRUE(TLivroECTR::RegistroDuplicado(2, 10, 35, "Deseja continuar?"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
}

TEST_F(LivroE, TheRegistryNumberIsBuiltWithTheBookKindSevenAndStored)
{
    TInfoEmpresa::CodServentia = "063107";
    auto e = Entrada("E");
    e->LIVRO = 12;
    e->FOLHA = 34;
    e->ORDEM = 5678;
    ASSERT_TRUE(Insere(*e));
    const QString m = TLivroECTR::CriaMatriculaLivroE(TDateTime::DeData(QDate(2024, 5, 10)), 1, 12, 34, 5678,
                                                      e->CODLIVROE);
    // The office code is static, so it is cleared as soon as the number is built; a failed length
    // check leaves the test at once and would otherwise hand the code on to later tests.
    TInfoEmpresa::Limpa();
    // The parts compared below fill 6 + 2 + 2 + 4 + 1 + 5 + 3 + 7 = 30 places, with book, page and
    // term padded by zeros. The last two are the check digits, which ValidaMatricula covers.
    ASSERT_EQ(m.size(), 32);
    EXPECT_TRUE(ValidaMatricula(m));
    // Office, acervo "01", "55", the year, the kind, book, page, term.
    EXPECT_EQ(m.left(30), "063107" "01" "55" "2024" "7" "00012" "034" "0005678");
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM LIVROE WHERE CODLIVROE = %1").arg(e->CODLIVROE)).toString(), m);
}

TEST_F(LivroE, ARegisteredNumberingSavedTwiceIsRefusedAndAKeyedInOneMayRepeat)
{
    auto primeira = Entrada("E");
    ASSERT_TRUE(Insere(*primeira));
    // Left alone, this entry would be proposed page 2, term 2. Giving it the numbering of the
    // first, under another kind, shows that a numbering is shared by all kinds of the book.
    auto segunda = Entrada("N");
    segunda->LIVRO = primeira->LIVRO;
    segunda->FOLHA = primeira->FOLHA;
    segunda->ORDEM = primeira->ORDEM;
    EXPECT_FALSE(Insere(*segunda));
    EXPECT_TRUE(Textos().join("|").contains("O Livro 1, Termo 1 já foi utilizado por outro registro."))
        << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LIVROE").toInt(), 1);

    Gravador().Limpa();
    auto digitada = Entrada("N");
    digitada->LIVRO = primeira->LIVRO;
    digitada->FOLHA = primeira->FOLHA;
    digitada->ORDEM = primeira->ORDEM;
    // The one difference from the refused entry: with M in TIPOINCLUSAO the same book, page and
    // term are accepted, and the count below goes to 2.
    digitada->TIPOINCLUSAO = "M";
    EXPECT_TRUE(Insere(*digitada)) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LIVROE WHERE LIVRO = 1 AND ORDEM = 1").toInt(), 2);
}

TEST_F(LivroE, TheLookUpAndTheBookIndexNameAnEntryByEachOfItsParticipants)
{
    Pessoa(10, "ANA D'ÁVILA", "F");
    Pessoa(11, "RUI SOUZA");
    auto e = Entrada("E");
    e->AdicionaParticipante(10, 3, 1);
    e->AdicionaParticipante(11, 4, 1);
    ASSERT_TRUE(Insere(*e));
    // Has to be made after the first entry is saved, since the proposal follows what is stored.
    // That gives key 2, page 2, term 2, as the last row of the look-up shows.
    auto sem = Entrada("N");
    ASSERT_TRUE(Insere(*sem));
    EXPECT_EQ(Linhas("SELECT COALESCE(NOME, '-'), CODLIVROE, LIVRO, FOLHA, TERMO, TIPO FROM SP_CONSULTALIVROE "
                     "ORDER BY CODLIVROE, NOME"),
              QStringList({"ANA D'ÁVILA|1|1|1|1|LIVRO E", "RUI SOUZA|1|1|1|1|LIVRO E", "-|2|1|2|2|NASCIMENTO"}));
    // There is no ORDER BY here, so the order in which the procedure itself returns the names is
    // part of what is checked.
    EXPECT_EQ(Linhas("SELECT COALESCE(NOME, '-'), TIPODOCUMENTO, MODELODOCUMENTO, COD_LIVROE FROM "
                     "RELATORIOINDICE_LIVROE(1)"),
              QStringList({"ANA D'ÁVILA|Livro E|INTERDIÇÃO|1", "RUI SOUZA|Livro E|INTERDIÇÃO|1",
                           "-|Nascimento|INTERDIÇÃO|2"}));
}

TEST_F(LivroE, TheAdditionalNamesComeTrimmedAndEmptyForMissingLinks)
{
    // The entry is in city 1 and its cemetery in city 2, so CAMPO GRANDE and DOURADOS would show
    // up in the wrong place if the two links were mixed.
    auto e = Entrada("O");
    e->CODJUIZ = 1;
    e->CODCEMITERIO = 1;
    ASSERT_TRUE(Insere(*e));
    auto d = TLivroECTR::CarregaDadosAdicionais(e->CODLIVROE);
    EXPECT_EQ(QStringList({d->NomeJuiz, d->VaraLocalidade, d->NomeCidade, d->Estado, d->Pais, d->NomeCemiterio,
                           d->CidadeCemiterio, d->UFCemiterio}),
              QStringList({"DR. PAULO D'ÁVILA", "1ª VARA DE FAMÍLIA", "CAMPO GRANDE", "MS", "BRASIL",
                           "CEMITÉRIO SANTO AMARO", "DOURADOS", "MS"}));
    // For a key without an entry an object still comes back, with empty names, so its fields can
    // be read without a test for null.
    auto nenhum = TLivroECTR::CarregaDadosAdicionais(999);
    EXPECT_TRUE(nenhum->NomeJuiz.isEmpty() && nenhum->NomeCidade.isEmpty() && nenhum->NomeCemiterio.isEmpty());
}

TEST_F(LivroE, TheActsPerformedListTheEntrysOwnActAndThoseLinkedToItOnly)
{
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (1, 224, 'REGISTRO LIVRO E', 'REGISTRO LIVRO E', 'R', 0, 'S', 'N', "
        "'A', 'DG')");
    Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (2, 214, 'CERTIDÃO', 'CERTIDÃO', 'R', 30, 'S', 'N', 'A', 'DG')");
    // Movement 1 performs the registration act and movements 2 and 3 the certificate. Only
    // movement 1 gets a seal below, so the list must also keep an act that has none.
    for (int id : {1, 2, 3})
        Sql(QStringLiteral("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, DATA, ID_ATO, QTDE_ATOS) VALUES (%1, "
                           "'2024-05-10', %2, 1)")
                .arg(id)
                .arg(id == 1 ? 1 : 2));
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, COR) VALUES (1, 'ABC12345-001', 'U', 'DG')");
    Sql("INSERT INTO SELO_MOVIMENTO (ID_MOVIMENTO, ID_SELO) VALUES (1, 1)");
    Pessoa(10, "ANA D'ÁVILA");
    auto e = Entrada("E");
    e->AdicionaParticipante(10, 3, 1);
    ASSERT_TRUE(Insere(*e)) << Textos().join("|").toStdString();
    // No entry is saved under this key; it only gives movement 3 an owner other than the entry
    // being listed.
    const int outra = e->CODLIVROE + 1;
    // An entry reaches its acts by two roads: its own act through this column, the others through
    // ATOS_MOV_REG. The list has to join both.
    Sql(QStringLiteral("UPDATE LIVROE SET ID_MOVIMENTO = 1 WHERE CODLIVROE = %1").arg(e->CODLIVROE));
    // A certificate of this entry, and one of another entry.
    Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODLIVROE) VALUES (2, %1)").arg(e->CODLIVROE));
    Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODLIVROE) VALUES (3, %1)").arg(outra));

    TFrmConsultaAtosPraticados::Registra();
    QStringList vistos;
    // Stands in for the modal display: it reads the form while it is open and returns Rejected, so
    // the test does not wait for a user. Another dialog is closed unread, which leaves vistos
    // empty and makes the assertion after the call fail with the messages shown.
    DefineExibeModal([&vistos](QDialog& p_Janela) {
        auto* f = qobject_cast<TFrmConsultaAtosPraticados*>(&p_Janela);
        if (!f)
            return int(QDialog::Rejected);
        vistos << f->QZ_TextEdit_Identificacao->text() + "|" + f->QZ_TextEdit_Nome->text();
        f->show();
        for (int i = 0; i < f->cxGrid1->model()->rowCount(); ++i) {
            // AtoEscolhido takes no row number and answers for the selected one, so each row is
            // selected before it is asked.
            f->cxGrid1->selectRow(i);
            QString selo, codigo;
            TDateTime data;
            vistos << QString::number(f->AtoEscolhido(selo, codigo, data)) + "|" + codigo + "|" + selo;
        }
        return int(QDialog::Rejected);
    });
    // Filled beforehand so that the last check can tell a seal that was cleared from one that was
    // never touched.
    QString selo = "ANTERIOR";
    int ato = 214;
    TLivroECTR::VerAtosPraticados_lIVROe(e->CODLIVROE, "ANA D'ÁVILA", selo, ato);
    // The handler holds a reference to the local vistos, so it is taken out before the assertion
    // that may leave the test early.
    DefineExibeModal(nullptr);
    ASSERT_FALSE(vistos.isEmpty()) << Textos().join("|").toStdString();
    // The heading is taken off before sorting, so that only the acts are sorted and their order in
    // the grid does not matter.
    const QString cabecalho = vistos.takeFirst();
    vistos.sort();
    EXPECT_EQ(cabecalho, "INTERDIÇÕES E TUTELAS|ANA D'ÁVILA");
    EXPECT_EQ(vistos, QStringList({"1|224|ABC12345-001", "2|214|"}));
    // Closed without a choice: no seal comes back.
    EXPECT_TRUE(selo.isEmpty());
}

}  // namespace
