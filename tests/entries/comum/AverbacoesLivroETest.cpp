// The Livro E annotations are read as those of the other entries: by number,
// then date, only the entry's own.
#include "entries/comum/DocumentosRegistroCivil.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

// Loads the annotations of one Livro E entry from a database filled by the test and compares their
// order and content. The fixture only chooses the argument of its base constructor.
class AverbacoesLivroE : public TTesteComServidor {
protected:
    AverbacoesLivroE()
        : TTesteComServidor(true)
    {
    }
};

}  // namespace

TEST_F(AverbacoesLivroE, TheEntrysAnnotationsComeByNumberThenDate)
{
    // Number 2 is inserted first and has the earlier date, so neither insertion order nor date
    // order would give the expected list; only ordering by number does.
    Sql("INSERT INTO LIVROE (CODLIVROE, TIPODOCUMENTO, DATAREGISTRO) VALUES (1, 'N', '2024-03-01')");
    Sql("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, IMPRIME_NA_CERTIDAO, AVERBACAO) VALUES "
        "(1, 2, '2024-05-01', 'N', 'SEGUNDA')");
    Sql("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, IMPRIME_NA_CERTIDAO, AVERBACAO) VALUES "
        "(1, 1, '2024-06-01', 'S', 'PRIMEIRA')");
    // This row has the same number and date as PRIMEIRA and differs in its entry key, so only the
    // filter on the key keeps it out.
    Sql("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, IMPRIME_NA_CERTIDAO, AVERBACAO) VALUES "
        "(2, 1, '2024-06-01', 'S', 'DE OUTRA')");
    QStringList vistas;
    for (const auto& a : CarregaAverbacoes(AVERBACOES_LIVROE, 1))
        vistas << QString::number(a->NumAverba) + "|" + a->DataAverbacao.TextoData() + "|" + a->Imprime_Na_Certidao +
                      "|" + a->Averbacao;
    EXPECT_EQ(vistas, QStringList({"1|01/06/2024|S|PRIMEIRA", "2|01/05/2024|N|SEGUNDA"}));
    // An entry without annotations yields an empty list.
    EXPECT_TRUE(CarregaAverbacoes(AVERBACOES_LIVROE, 3).empty());
}
