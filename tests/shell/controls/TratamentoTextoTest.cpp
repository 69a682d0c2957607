/*
 * Checks the text rules by running small tables of input and expected output through free
 * functions that capitalise, validate, strip and recognise parts of a text. Each table test turns
 * UTF-8 literals into QString, so accented letters reach the functions intact, and names the
 * current row with SCOPED_TRACE. The validation test also reads the global recorder of message
 * boxes, which it has to empty before counting.
 */
#include "shell/controls/TratamentoTexto.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

TEST(TratamentoTexto, CapitalizaTextoSegueAsRegrasDoCartorio)
{
    // Accented capitals depend on position: "ÁLVARO" at the start comes out in lower case, while
    // "ÚLTIMO" after a blank keeps its capital. A state code stays in capitals right after "-" or
    // "/", but "- SP" with a blank becomes "- Sp".
    const std::pair<const char*, const char*> casos[] = {
        {"MARIA DA SILVA E SOUZA", "Maria da Silva e Souza"},
        {"JOAO DOS SANTOS II", "Joao dos Santos II"},
        {"pedro i de alcantara", "Pedro I de Alcantara"},
        {"RUA BR 101", "Rua BR 101"},
        {"br 116", "BR 116"},
        {"ÁLVARO", "álvaro"},
        {"SAO PAULO-SP", "Sao Paulo-SP"},
        {"SAO PAULO - SP", "Sao Paulo - Sp"},
        {"campinas/sp", "Campinas/SP"},
        {"JOSE D'AVILA D'OLIVEIRA", "Jose D'Avila D'Oliveira"},
        {"ANA  DAS  DORES", "Ana das Dores"},
        {"LUIS XV", "Luis XV"},
        {"É ÚLTIMO ÉDEN", "é Último Éden"},
        {"", ""},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(entrada);
        EXPECT_EQ(CapitalizaTexto(QString::fromUtf8(entrada)), QString::fromUtf8(esperado));
    }
}

TEST(TratamentoTexto, TextoPermitidoParaNoPrimeiroCaractereRecusadoEMostraOTextoInteiro)
{
    auto& g = TApresentadorGravador::Global();
    g.Limpa();
    EXPECT_TRUE(TextoPermitido(QStringLiteral("JOÃO D'ÁVILA-SÁ"), true, QStringLiteral("texto")));
    EXPECT_TRUE(TextoPermitido(QString(), true, QStringLiteral("texto")));
    EXPECT_TRUE(g.caixas.isEmpty());

    EXPECT_FALSE(TextoPermitido(QStringLiteral("ANA2B3"), true, QStringLiteral("texto")));
    // "ANA2B3" holds two refused characters.
    ASSERT_EQ(g.caixas.size(), 1);  // one box, however many refused characters
    EXPECT_EQ(g.caixas.at(0).texto, QStringLiteral("O texto contém caracteres não permitidos:\r\nANA2B3"));
    EXPECT_FALSE(TextoPermitido(QStringLiteral("ANA."), false, QStringLiteral("texto")));
    // With false as the second argument the text is still refused but no box is added, so the
    // count stays at 1.
    EXPECT_EQ(g.caixas.size(), 1);
}

TEST(TratamentoTexto, RemoveCaracteresNaoPermitidosMantemLetrasBrancosEApostrofos)
{
    const std::pair<const char*, const char*> casos[] = {
        {"ANA2", "ANA"},
        {"d'ávila 3º, 1.º", "d'ávila  "},
        {"Ñandú-Çé", "Ñandú-Çé"},
        {"12/34", ""},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(entrada);
        EXPECT_EQ(RemoveCaracteresNaoPermitidos(QString::fromUtf8(entrada)), QString::fromUtf8(esperado));
    }
    EXPECT_TRUE(LetraPermitida(QStringLiteral("ç")));
    EXPECT_FALSE(LetraPermitida(QStringLiteral("5")));
    EXPECT_FALSE(LetraPermitida(QString()));
}

TEST(TratamentoTexto, SiglaUFDepoisDeTracoOuBarra)
{
    // The separator must touch the code: "-sp" counts in either case, " sp" and a bare "SP" don't.
    const std::pair<const char*, bool> casos[] = {
        {"-sp", true}, {"/rj", true}, {"Campo Grande-MS", true}, {" sp", false}, {"-XX", false}, {"SP", false},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(ContemSiglaUF(QString::fromUtf8(texto)), esperado);
    }
}

TEST(TratamentoTexto, AjustaNumeroRomanoEntreBrancosOuNoFim)
{
    struct Caso {
        const char* entrada;
        const char* saida;
        bool achou;
    };
    const Caso casos[] = {
        {" Ii de", " II de", true},
        {" Xiv", " XIV", true},
        {" Iv ", " IV ", true},
        {"Silva", "Silva", false},
        {" Ivo", " Ivo", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        QString t = QString::fromUtf8(c.entrada);
        // The function edits its argument in place, so the text is compared after the call.
        EXPECT_EQ(AjustaNumeroRomano(t), c.achou);
        EXPECT_EQ(t, QString::fromUtf8(c.saida));
    }
}

}  // namespace
