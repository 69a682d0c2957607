// The marriage and Livro E book indexes over entries of a real database.
#include "documents/relatorios/FrmRelIndiceCasamento.h"
#include "documents/relatorios/FrmRelIndiceLivroE.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Prints the marriage and Livro E indexes from entries spread over several tables and reads the
// PDF text back. Casamento writes a groom, a bride and the entry that ties them together; LivroE
// writes an entry, a client and the link between them. The tests insert the rows, choose letter or
// order on the form, and run Gera and Texto. Sorting is judged by which name comes first in the
// text, filtering by names that must not appear.
class FrmRelIndicesCasamentoLivroETest : public TTesteRelatorios {
protected:
    // The code is the key of all three rows and also the page and the day, so it must stay between
    // 1 and 9. The term runs the other way as 100 - p_Cod: code 1 gets page 1 and term 99, code 2
    // gets page 2 and term 98. The book is always 3.
    void Casamento(int p_Cod, const char* p_Letra, int p_Local, const char* p_Noivo, const char* p_Noiva,
                   const char* p_NovoNomeNoiva)
    {
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, NOMEMAE) VALUES (%1, '%2', 'MAE DE %2')")
                .arg(p_Cod)
                .arg(QLatin1String(p_Noivo)));
        // The third marker stands without quotes because a null name must become the bare word
        // NULL; a real name gets its quotes in the argument.
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, NOMEMAE, NOVONOMENOIVA) VALUES (%1, '%2', 'MAE DE %2', %3)")
                .arg(p_Cod)
                .arg(QLatin1String(p_Noiva))
                .arg(p_NovoNomeNoiva ? QStringLiteral("'%1'").arg(QLatin1String(p_NovoNomeNoiva)) : QStringLiteral("NULL")));
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, "
                           "ORDEMCASAMENTO, DATAREGISTRO, CODNOIVO, CODNOIVA) VALUES (%1, %2, '%3', 3, %1, %4, "
                           "'2024-04-0%1', %1, %1)")
                .arg(p_Cod)
                .arg(p_Local)
                .arg(QLatin1String(p_Letra))
                .arg(100 - p_Cod));
    }
    // The code is also the term and the day of July, so it too must be a single digit from 1 to 9.
    // Each entry uses model 7, whose description the test has to insert.
    void LivroE(int p_Cod, int p_Livro, int p_Folha, const char* p_Nome, const char* p_Situacao)
    {
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, CODMODELOLIVROE, "
                           "DATAREGISTRO, SITUACAOREGISTRO, TIPOINCLUSAO) VALUES (%1, %2, %3, %1, 'E', 7, "
                           "'2024-07-0%1', '%4', 'M')")
                .arg(p_Cod)
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(QLatin1String(p_Situacao)));
        // The entry is named by its participant.
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (%1, '%2')").arg(p_Cod + 100).arg(QLatin1String(p_Nome)));
        // Client keys are shifted by 100, so entry 2 points to client 102. A join on the entry's
        // own code would find none of these names.
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
                           "VALUES (1, %1, %2, 3, 'E')")
                .arg(p_Cod)
                .arg(p_Cod + 100));
    }
};

// All three marriages are in book 3. The first two differ by letter, and the third differs from
// the second only by locality, so it shows whether the locality is applied for "B1".
TEST_F(FrmRelIndicesCasamentoLivroETest, CasamentoPelaLetraDoLivroEDaLocalidade)
{
    Casamento(1, "B0", 1, "PEDRO CIVIL", "JULIA CIVIL", "JULIA CIVIL SANTOS");
    Casamento(2, "B1", 1, "MARCOS RELIGIOSO", "LAURA RELIGIOSA", nullptr);
    Casamento(3, "B1", 2, "OUTRO DISTRITO", "OUTRA DISTRITO", nullptr);
    const struct {
        const char* letra;
        const char* livro;
        const char* listado;
        const char* ausente;
    } casos[] = {{"B0", "LIVRO Nº: B 3", "PEDRO CIVIL", "MARCOS RELIGIOSO"},
                 {"B1", "LIVRO Nº: B-AUX 3", "MARCOS RELIGIOSO", "PEDRO CIVIL"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.letra);
        TFrmRel_IndiceCasamento f;
        f.show();
        // B0 comes preset; the last part of the test relies on it and sets only the book.
        EXPECT_EQ(f.QZ_ComboSelecao_Tipo->GetSigla(), QStringLiteral("B0"));
        f.QZ_ComboSelecao_Tipo->SetTexto(QLatin1String(c.letra), -1);
        f.QZ_ValidadorNum_Livro->setText(QStringLiteral("3"));
        const QString pdf = Gera(f);
        ASSERT_FALSE(pdf.isEmpty());
        const QString t = Texto(pdf);
        EXPECT_TRUE(t.contains(QStringLiteral("Índice de Casamento")));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.livro)));
        EXPECT_TRUE(t.contains(QStringLiteral("Nome dos Contraentes/Novo Nome Adotado")));
        EXPECT_TRUE(t.contains(QLatin1String(c.listado)));
        EXPECT_TRUE(t.contains(QStringLiteral("MAE DE ") + QLatin1String(c.listado)));
        EXPECT_FALSE(t.contains(QLatin1String(c.ausente)));
        // Covers both spouses of the marriage in locality 2, as the word is part of both names.
        EXPECT_FALSE(t.contains(QStringLiteral("DISTRITO")));
        EXPECT_EQ(f.ClientDataSet.QuantidadeRegistros(), 1);
    }
    // The bride's line carries her mother and the name she took.
    TFrmRel_IndiceCasamento f;
    f.show();
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("3"));
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("JULIA CIVIL / JULIA CIVIL SANTOS\\s+MAE DE JULIA CIVIL"))));
    // Code 1 traced to the print: page 1, term 100 - 1 = 99, and the date written day first.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("PEDRO CIVIL\\s+MAE DE PEDRO CIVIL\\s+1\\s+99\\s+01/04/2024"))));
}

// Marriage 1 is ZECA with ALICE, term 99; marriage 2 is ARTUR with ZILDA, term 98. By groom ARTUR
// leads, by bride ZECA does because of ALICE, and by term ARTUR again, 98 before 99.
TEST_F(FrmRelIndicesCasamentoLivroETest, CasamentoOrdenaPorNoivoNoivaOuTermo)
{
    Casamento(1, "B0", 1, "ZECA", "ALICE", nullptr);
    Casamento(2, "B0", 1, "ARTUR", "ZILDA", nullptr);
    TFrmRel_IndiceCasamento f;
    f.show();
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("3"));
    const struct {
        int ordem;
        const char *primeiro, *segundo;
    } casos[] = {{0, "ARTUR", "ZECA"}, {1, "ZECA", "ARTUR"}, {2, "ARTUR", "ZECA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        f.GrupoOrdem->button(c.ordem)->setChecked(true);
        const QString t = Texto(Gera(f));
        EXPECT_LT(t.indexOf(QLatin1String(c.primeiro)), t.indexOf(QLatin1String(c.segundo)));
    }
    // Every second couple is shaded.
    EXPECT_TRUE(TemLinhaSombreada(Gera(f)));
}

// Two entries should be listed; one in the same book is cancelled and one belongs to book 8. By
// name ANTONIO leads, by page ZULMIRA does, 30 before 40.
TEST_F(FrmRelIndicesCasamentoLivroETest, LivroESemOsCanceladosPorNomeOuFolha)
{
    Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO) VALUES (7, 'INTERDIÇÃO')");
    LivroE(1, 2, 30, "ZULMIRA INTERDITADA", "A");
    LivroE(2, 2, 40, "ANTONIO EMANCIPADO", "A");
    LivroE(3, 2, 50, "CANCELADO DA SILVA", "C");
    LivroE(4, 8, 10, "OUTRO LIVRO", "A");
    TFrmRel_IndiceLivroE f;
    f.show();
    // There is no locality panel on this form, so the book number is the only thing it is seen to
    // demand.
    EXPECT_EQ(f.findChild<TPnlPesquisa*>(), nullptr);
    EXPECT_TRUE(Gera(f).isEmpty());
    // Equality with the joined text also shows that no second message came, apart from a closing
    // one.
    EXPECT_EQ(Mensagens(), "Informe o número do Livro");

    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("2"));
    const struct {
        int ordem;
        const char *primeiro, *segundo;
    } casos[] = {{0, "ANTONIO EMANCIPADO", "ZULMIRA INTERDITADA"}, {1, "ZULMIRA INTERDITADA", "ANTONIO EMANCIPADO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        f.GrupoOrdem->button(c.ordem)->setChecked(true);
        const QString t = Texto(Gera(f));
        EXPECT_TRUE(t.contains(QStringLiteral("Índice Livro E")));
        EXPECT_TRUE(t.contains(QStringLiteral("LIVRO Nº: 2")));
        // Entry 2 traced to the print: day 2 of July, the name taken from client 102, the
        // description of model 7, and page 40.
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("02/07/2024\\s+ANTONIO EMANCIPADO\\s+Livro E\\s+INTERDIÇÃO\\s+40"))));
        EXPECT_LT(t.indexOf(QLatin1String(c.primeiro)), t.indexOf(QLatin1String(c.segundo)));
        // The word is part of the cancelled entry's name, so its absence means that the entry
        // itself was left out.
        EXPECT_FALSE(t.contains(QStringLiteral("CANCELADO")));
        EXPECT_FALSE(t.contains(QStringLiteral("OUTRO LIVRO")));
    }
    // The Livro E index prints its lines without the alternate shading.
    EXPECT_FALSE(TemLinhaSombreada(Gera(f)));
}

}  // namespace
