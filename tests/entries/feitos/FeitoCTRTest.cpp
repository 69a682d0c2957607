// The case of the Livro de Feitos on a fresh database: its checks and null
// lists, the numbering the database hands a new case, and two cases saved
// on one numbering or one yearly order, the second refused.
#include "entries/feitos/FeitoCTR.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

namespace {

// Drives the saving, loading and numbering of a TFeitoCTR against a test database. The tests build
// cases with Caso, pass them to Grava and look at the outcome from two sides: the message texts
// kept by Gravador and the rows read back by SQL. Gravador accumulates, so it is cleared with
// Limpa before a step whose exact messages matter. Caso presets a case that passes the checks once
// its four numbers are filled, and a test then changes only the fields on trial.
class FeitoCTRTest : public TTesteNascimento {
protected:
    // Copies the texts in the order they were shown, so last() is the newest message and an empty
    // list means nothing was shown.
    QStringList Textos() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // A case as the marriage form fills it after its first save.
    static std::unique_ptr<TFeitoCTR> Caso(int p_Livro, int p_Folha, int p_Termo, int p_OrdemAno)
    {
        auto f = std::make_unique<TFeitoCTR>();
        // Stands for a case without a key yet; an accepted Grava leaves a positive CODFEITO in the
        // same object.
        f->CODFEITO = -1;
        f->CODFEI_NAT = 1;
        f->DATAREGISTRO = Data(2026, 12, 17);
        f->LIVROFEITO = p_Livro;
        f->FOLHAFEITO = p_Folha;
        f->ORDEMFEITO = p_Termo;
        f->ORDEMANUAL = p_OrdemAno;
        f->REQUERENTE = "JOSÉ D'ÁVILA";
        // This kind saves with no linked record, so a test that is not about links needs no birth,
        // marriage or death behind it.
        f->TIPO = "UE";
        f->TIPOINCLUSAO = "A";
        f->STATUS = "A";
        f->REG_TARDIO = "N";
        return f;
    }
};

TEST_F(FeitoCTRTest, TheChecksOfASave)
{
    // In codNascimento and processo, 0 means no link. A birth needs its record unless the late
    // mark is S, and the two marriage kinds need a process, while UE passes without one.
    const struct {
        const char* nome;
        const char* tipo;
        const char* tardio;
        int codNascimento, processo;
        const char* telefone;
        bool aceito;
        QString mensagem, telefoneGravado;
    } casos[] = {
        {"no telephone: nine blanks", "UE", "N", 0, 0, "", true, "", "         "},
        {"eight digits: one blank before", "UE", "N", 0, 0, "33214567", true, "", " 33214567"},
        {"late birth without its record", "NA", "S", 0, 0, "", true, "", "         "},
        {"birth without its record", "NA", "N", 0, 0, "", false, "Informe o Registro de Nascimento", ""},
        {"birth with its record", "NA", "N", 5, 0, "", true, "", "         "},
        {"civil marriage without its process", "CC", "N", 0, 0, "", false, "Informe o Registro de Casamento Civil",
         ""},
        {"religious marriage without its process", "CR", "N", 0, 0, "", false,
         "Informe o Registro de Casametno Religioso", ""},
        {"religious marriage with its process", "CR", "N", 0, 9, "", true, "", "         "},
        {"death without its record", "OB", "N", 0, 0, "", false, "Informe o Registro de Óbito", ""},
        {"Livro E without its entry", "LE", "N", 0, 0, "", false, "Informe o Registro do Livro E", ""},
        {"stable union without its process", "UE", "N", 0, 0, "", true, "", "         "},
        {"empty late mark becomes N", "UE", "", 0, 0, "", true, "", "         "},
    };
    // Gives each case its own term and yearly order. With a shared one, the second accepted case
    // would be refused for its numbering and not for the check on trial.
    int termo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        ++termo;
        auto f = Caso(1, 1, termo, termo);
        f->TIPO = c.tipo;
        f->REG_TARDIO = c.tardio;
        f->CODNASCIMENTO = c.codNascimento;
        f->PROCESSO = c.processo;
        f->TELEFONE = c.telefone;
        EXPECT_EQ(Grava(*f), c.aceito);
        // The whole list is compared: an accepted case must show nothing, and a refused one
        // exactly one message.
        EXPECT_EQ(Textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        if (!c.aceito) {
            // The term belongs to this case alone, so a count of 0 proves that the refused save
            // left no row.
            EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM FEITO WHERE ORDEMFEITO = %1").arg(termo)).toInt(), 0);
            continue;
        }
        EXPECT_GT(f->CODFEITO, 0);
        // Reads the row, not the object, to show what was stored: the telephone is right-aligned
        // in nine places, so "33214567" gains one blank, and a PROCESSO of 0 goes in as NULL, not
        // as 0.
        EXPECT_EQ(Linha(QStringLiteral("SELECT TELEFONE, DDD, REG_TARDIO, PROCESSO, CODOBITO, STATUS FROM FEITO "
                                       "WHERE CODFEITO = %1")
                            .arg(f->CODFEITO)),
                  (QStringList{c.telefoneGravado, "<nulo>", QString(c.tardio).isEmpty() ? "N" : c.tardio,
                               c.processo ? QString::number(c.processo) : "<nulo>", "<nulo>", "A"}));
    }
    // A deletion passes whatever the case holds.
    TFeitoCTR vazio;
    // This case has no key, numbering or kind, and would fail the checks of a save.
    EXPECT_TRUE(vazio.PodeGravar(TModel::OP_EXCLUIR));
    // Without its numbering the required-field check names the three columns.
    Gravador().Limpa();
    auto f = Caso(0, 0, 0, 0);
    EXPECT_FALSE(Grava(*f));
    // The texts are joined because the three titles may come in one message or in several; only
    // their presence is checked.
    const QString t = Textos().join(" ");
    for (const char* titulo : {"Livro Feito", "Folha Feito", "Termo Feito"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(titulo))) << t.toStdString();
}

TEST_F(FeitoCTRTest, LoadingAndANewCase)
{
    // The last numbering that NovoRegistro will continue from: book 2, page 5, term 9, yearly
    // order 4.
    ASSERT_TRUE(Grava(*Caso(2, 5, 9, 4)));
    const int cod = Escalar("SELECT MAX(CODFEITO) FROM FEITO").toInt();
    // None of these is made of digits alone. The load then answers with an object whose key is 0,
    // so a caller tests CODFEITO and not the pointer.
    for (const QString& codigo : {QString(), QStringLiteral("1a"), QStringLiteral(" 1")}) {
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_EQ(TFeitoCTR::CarregaObjeto(codigo)->CODFEITO, 0);
    }
    // Asks for three columns by name, the same three checked below. The requester's name carries
    // an apostrophe and accents, so it also shows that quoting and encoding survive the round
    // trip.
    auto lido = TFeitoCTR::CarregaObjeto(QString::number(cod), QString(), "CODFEITO, LIVROFEITO, REQUERENTE");
    EXPECT_EQ(lido->CODFEITO, cod);
    EXPECT_EQ(lido->LIVROFEITO, 2);
    EXPECT_EQ(lido->REQUERENTE, "JOSÉ D'ÁVILA");

    // The next case: the generator read, not advanced; the database's numbering.
    const qint64 gerador = Escalar("SELECT GEN_ID(CODFEITO_GEN, 0) FROM RDB$DATABASE").toLongLong();
    Gravador().Limpa();
    auto novo = TFeitoCTR::NovoRegistro();
    // The key shown is only the expected next one: 1 is added to the value read, and the generator
    // itself stays where it was, as the next check proves.
    EXPECT_EQ(novo->CODFEITO, gerador + 1);
    EXPECT_EQ(Escalar("SELECT GEN_ID(CODFEITO_GEN, 0) FROM RDB$DATABASE").toLongLong(), gerador);
    EXPECT_EQ(novo->DATAREGISTRO, Data(2026, 12, 17));
    EXPECT_EQ(QStringList({novo->STATUS, novo->TIPOINCLUSAO, novo->REG_TARDIO}), QStringList({"A", "A", "N"}));
    // From 2, 5, 9 the book stays, and page and term each go up by one: 2, 6, 10.
    EXPECT_EQ(std::vector<int>({novo->LIVROFEITO, novo->FOLHAFEITO, novo->ORDEMFEITO}), std::vector<int>({2, 6, 10}));
    // The yearly order follows the machine's real year, not the fixed date expected above. The
    // seeded case is of 2026, so in that year 4 becomes 5, and in another year the count starts at
    // 1.
    EXPECT_EQ(novo->ORDEMANUAL, QDate::currentDate().year() == 2026 ? 5 : 1);
    EXPECT_TRUE(Textos().isEmpty());

    // A numbering the procedure finds held twice (an older database's): the message, numbering 0.
    Sql("ALTER TRIGGER FEITO_NUMERACAO INACTIVE");
    // A second row on 2, 5, 9. The trigger is switched off around this insert because it would
    // refuse the duplicate.
    Sql("INSERT INTO FEITO (CODFEITO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO) VALUES (900, 2, 5, 9)");
    Sql("ALTER TRIGGER FEITO_NUMERACAO ACTIVE");
    auto repetido = TFeitoCTR::NovoRegistro();
    EXPECT_EQ(Textos(), QStringList{"Existe mais de um registro com a mesma numeração do último Livro, Folha e Termo."
                                    "\r\nVerifique o índice do último livro e faça as correções necessárias."});
    // The yearly order is zeroed along with the other three, so no part of a doubtful numbering is
    // offered.
    EXPECT_EQ(std::vector<int>({repetido->LIVROFEITO, repetido->FOLHAFEITO, repetido->ORDEMFEITO,
                                repetido->ORDEMANUAL}),
              std::vector<int>({0, 0, 0, 0}));
}

// Two workstations offered one numbering: the second save is refused with
// the message naming it, and the first keeps it.
TEST_F(FeitoCTRTest, TwoCasesOnOneNumberingTheSecondRefused)
{
    // The case the others collide with: book 1, page 3, term 3, order 3 of 2026.
    ASSERT_TRUE(Grava(*Caso(1, 3, 3, 3)));
    // Each refused row clashes on one rule only. The first repeats 1, 3, 3 with a free order 8;
    // the second has a free page and term but repeats order 3 of 2026. The last repeats order 3 in
    // 2025 and is accepted.
    const struct {
        const char* nome;
        int livro, folha, termo, ordemAno, ano;
        QString mensagem;
    } casos[] = {
        {"same book, page and term", 1, 3, 3, 8, 2026,
         "O Livro 1, Folha 3, Termo 3 do Livro de Feitos já foi utilizado por outro feito."},
        {"same yearly order", 1, 4, 4, 3, 2026, "A Ordem 3/2026 do Livro de Feitos já foi utilizada por outro feito."},
        {"same order, another year", 1, 5, 5, 3, 2025, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        auto f = Caso(c.livro, c.folha, c.termo, c.ordemAno);
        // The year of this date is the one the yearly order is counted in; Caso would leave them
        // all in 2026.
        f->DATAREGISTRO = Data(c.ano, 6, 1);
        EXPECT_EQ(Grava(*f), c.mensagem.isEmpty());
        if (!c.mensagem.isEmpty()) {
            // Stops the test here when nothing was shown, since last() may not be called on an
            // empty list.
            ASSERT_FALSE(Textos().isEmpty());
            // The system's sentence alone, without the engine's lines.
            EXPECT_EQ(Textos().last(), c.mensagem + "\r\nGere uma nova numeração e grave novamente.");
        }
    }
    // The seeded case and the one of 2025; the two refused saves added no row.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM FEITO").toInt(), 2);
    // A case moved to another numbering frees its old one.
    Sql("UPDATE FEITO SET ORDEMFEITO = 30, ORDEMANUAL = 30 WHERE LIVROFEITO = 1 AND FOLHAFEITO = 3");
    // Takes 1, 3, 3 and order 3 of 2026 again, all held by the first case until the update moved
    // it to 30.
    EXPECT_TRUE(Grava(*Caso(1, 3, 3, 3)));
}

}  // namespace
