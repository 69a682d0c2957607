// Names as the clerk types them, saved through the death entry's one road
// (statements, then the script) and read back on another connection.
#include "tests/death/ObitoTeste.h"

#include "core/base/ChaveFonetica.h"

#include <gtest/gtest.h>

namespace {

class NomeObitoTest : public TTesteObito {};

// An entry numbered by the server takes only letters, blanks and
// apostrophes in its names: anything else is refused with the rule's own
// box, naming the text, and nothing is written. An entry numbered by hand
// (or keyed in from the archive) keeps the name as typed, trimmed and with
// single blanks, whatever it holds: the script quotes it whole.
TEST_F(NomeObitoTest, NamesAreStoredOrRefusedWithTheRuleSBox)
{
    const struct {
        const char* inclusao;
        const char* digitado;
        bool recusado;
        const char* gravado;  // refused: the name as the box shows it
    } casos[] = {
        {"A", "JOSÉ  (DA) SILVA", true, "JOSÉ (DA) SILVA"},
        {"A", "(DA) SILVA", true, "(DA) SILVA"},
        {"A", "JOSÉ DA SILVA 2", true, "JOSÉ DA SILVA 2"},
        {"A", " JOSÉ;  DA SILVA", true, "JOSÉ; DA SILVA"},
        {"A", "JOSÉ  D'ÁVILA", false, "JOSÉ D'ÁVILA"},
        {"A", "  ÂNGELA  CONCEIÇÃO  ÜBER-LÖW ", false, "ÂNGELA CONCEIÇÃO ÜBER-LÖW"},
        {"A", "MARIA D''ÁVILA", false, "MARIA D''ÁVILA"},
        {"M", "JOSÉ  (DA) SILVA", false, "JOSÉ (DA) SILVA"},
        {"M", "MARIA (SOUZA)  D'ÁVILA;", false, "MARIA (SOUZA) D'ÁVILA;"},
        {"M", "ÉDSON  ''  ÔMEGA", false, "ÉDSON '' ÔMEGA"},
    };
    int termo = 0;
    int gravados = 0;
    for (const auto& c : casos) {
        const QString digitado = QString::fromUtf8(c.digitado);
        SCOPED_TRACE(std::string(c.inclusao) + " " + c.digitado);
        Gravador().Limpa();
        auto o = Preenchida(digitado, "N", 1, 1, ++termo);
        o->TIPOINCLUSAO = QString::fromLatin1(c.inclusao);
        const bool gravou = Grava(*o);
        EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Gravador().mensagens.value(0).texto.toStdString();
        if (c.recusado) {
            EXPECT_FALSE(gravou);
            ASSERT_EQ(Gravador().caixas.size(), 1);
            EXPECT_EQ(Gravador().caixas[0].texto,
                      "O texto contém caracteres não permitidos:\r\n" + QString::fromUtf8(c.gravado));
            EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO").toInt(), gravados);
            continue;
        }
        ASSERT_TRUE(gravou);
        ++gravados;
        EXPECT_TRUE(Gravador().caixas.isEmpty()) << Gravador().caixas.value(0).texto.toStdString();
        ASSERT_GT(o->CODOBITO, 0);
        EXPECT_EQ(Linha(o->CODOBITO, "NOME, NOME_FONETICO"),
                  QString::fromUtf8(c.gravado) + "|" + ChaveFonetica(QString::fromUtf8(c.gravado)));
        EXPECT_EQ(TObitoCTR::CarregaObjeto(QString::number(o->CODOBITO))->NOME, QString::fromUtf8(c.gravado));
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO").toInt(), gravados);
}

}  // namespace
