// The birth and death book indexes under the offscreen platform, over entries
// of a real database, read back from their PDF.
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "documents/relatorios/FrmRelIndiceNascimento.h"
#include "documents/relatorios/FrmRelIndiceObito.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QButtonGroup>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prints the birth and death indexes through their forms and checks the text, page count and
// shading of the resulting PDF. The fixture's helpers insert entries straight into the tables; a
// test then fills in the book number, has Gera press the button, and reads the file back with
// Texto or TemLinhaSombreada. An empty path from Gera means that the preview did not come up,
// which tells a refusal from a book printed without entries. Entries of another book, locality or
// kind are added as bait, so a filter that lets too much through shows up in the text.
QString Executa(const QString& p_Programa, const QStringList& p_Args) { return ExecutaFerramenta(p_Programa, p_Args); }

class FrmRelIndiceLivroTest : public TTesteRelatorios {
protected:
    // Term and dates are derived from the code: code 1 gives term 10, registration on 2024-03-02
    // and birth on 2024-02-12. p_Cod % 9 + 1 keeps the last digit of the day between 1 and 9, so
    // the dates stay valid for larger codes too.
    void Nascimento(int p_Cod, int p_Local, int p_Livro, int p_Folha, const char* p_Lado, const char* p_Nome,
                    const char* p_Mae)
    {
        // Each arg() fills every place of the lowest marker left, so the calls must follow the
        // marker numbers. The two names go in together, so a percent sign in the first could not
        // be taken for a marker by the second.
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
                           "ORDEMNASCIMENTO, FRENTEVERSO, DATAREGISTRO, DATANASC, NOME, NOMEMAE, NOMEPAI) VALUES "
                           "(%1, %2, %3, %4, %5, '%6', '2024-03-0%7', '2024-02-1%7', '%8', '%9', 'PAI DE %8')")
                .arg(p_Cod)
                .arg(p_Local)
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(p_Cod * 10)
                .arg(QLatin1String(p_Lado))
                .arg(p_Cod % 9 + 1)
                .arg(QLatin1String(p_Nome), QLatin1String(p_Mae)));
    }
    // The code doubles as page and term, and the mother's name is made from the entry's own:
    // "FALECIDO COSTA" gets "MAE DE FALECIDO COSTA", which the test looks for.
    void Obito(int p_Cod, int p_Local, int p_Livro, const char* p_Natimorto, const char* p_Nome)
    {
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NATIMORTO, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, "
                           "DATAREGISTRO, DATAOBITO, NOME, NOMEMAE) VALUES (%1, %2, '%3', %4, %1, %1, '2024-05-02', "
                           "'2024-05-01', '%5', 'MAE DE %5')")
                .arg(p_Cod)
                .arg(p_Local)
                .arg(QLatin1String(p_Natimorto))
                .arg(p_Livro)
                .arg(QLatin1String(p_Nome)));
    }
};

// Each case spoils one input: an empty book, book zero, no locality, and a locality 99 that the
// fixture does not insert. The dataset must still be closed afterwards, which shows that the check
// comes before the query.
TEST_F(FrmRelIndiceLivroTest, NascimentoRecusaSemLivroOuLocalidadeSemConsultar)
{
    const struct {
        const char* livro;
        const char* localidade;
        const char* mensagem;
    } casos[] = {{"", "1", "Informe o número do Livro"},
                 {"0", "1", "Informe o número do Livro"},
                 {"3", "", "Informe a Localidade de Registro"},
                 {"3", "99", "Informe a Localidade de Registro"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mensagem) + " livro " + c.livro + " local " + c.localidade);
        TApresentadorGravador::Global().Limpa();
        TFrmRel_IndiceNascimento f;
        f.show();
        // The object name ends in a small "livro" while the member is QZ_ValidadorNum_Livro;
        // findChild compares case, so the two spellings cannot be swapped.
        auto* livro = f.findChild<TQZ_ValidadorNum*>(QStringLiteral("QZ_ValidadorNum_livro"));
        ASSERT_NE(livro, nullptr);
        livro->setText(QLatin1String(c.livro));
        // Replaces the office's locality 1, which the form brings preset and which would otherwise
        // satisfy the check.
        f.findChild<TPnlPesquisa*>(QStringLiteral("PnlPesquisaLocReg"))->MostraDados(QLatin1String(c.localidade));
        EXPECT_TRUE(Gera(f).isEmpty());
        EXPECT_FALSE(f.ClientDataSet.Ativo());
        ASSERT_FALSE(TApresentadorGravador::Global().mensagens.isEmpty());
        // The messages have accents and the source is UTF-8; reading them as Latin-1 would split
        // each accented letter in two.
        EXPECT_EQ(TApresentadorGravador::Global().mensagens[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.PgCntrlRelatorio->currentWidget(), f.TbShtParametros);
    }
}

// The two listed entries pull in opposite ways: ANA LIMA comes first by name and by page (11
// against 12), CARLOS SOUZA by term (10 against 20) and by date. A wrong sort therefore turns the
// pair round. Entry 3 differs in its book and entry 4 in its locality.
TEST_F(FrmRelIndiceLivroTest, NascimentoImprimeOLivroDaLocalidadeNaOrdemEscolhida)
{
    Nascimento(1, 1, 3, 12, "V", "CARLOS SOUZA", "BEATRIZ SOUZA");
    Nascimento(2, 1, 3, 11, "F", "ANA LIMA", "MARTA LIMA");
    Nascimento(3, 1, 4, 1, "F", "OUTRO LIVRO", "MAE");
    Nascimento(4, 2, 3, 5, "F", "OUTRA LOCALIDADE", "MAE");
    TFrmRel_IndiceNascimento f;
    f.show();
    // The office's own locality comes preset.
    EXPECT_EQ(f.PnlPesquisaLocReg->Result_Primary_Key1(), QStringLiteral("1"));
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("3"));

    const struct {
        int ordem;
        const char* primeiro;
        const char* segundo;
    } ordens[] = {{0, "ANA LIMA", "CARLOS SOUZA"}, {1, "CARLOS SOUZA", "ANA LIMA"}, {2, "ANA LIMA", "CARLOS SOUZA"},
                  {3, "ANA LIMA", "CARLOS SOUZA"}, {4, "CARLOS SOUZA", "ANA LIMA"}};
    for (const auto& o : ordens) {
        SCOPED_TRACE(o.ordem);
        // button() looks up by group id, so the case numbers are the ids given to the order
        // buttons.
        f.GrupoOrdem->button(o.ordem)->setChecked(true);
        f.PgCntrlRelatorio->setCurrentWidget(f.TbShtParametros);
        const QString pdf = Gera(f);
        ASSERT_FALSE(pdf.isEmpty());
        const QString texto = Texto(pdf);
        EXPECT_TRUE(texto.contains(QStringLiteral("Índice de Nascimentos")));
        EXPECT_TRUE(texto.contains(QStringLiteral("LIVRO Nº A 3")));
        EXPECT_TRUE(texto.contains(QStringLiteral("SEDE")));
        for (const char* titulo : {"Nome do Registrado", "Folha", "Termo", "Registro", "Dt.Nasc.", "Nome da Mãe/Pai"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(titulo))) << titulo;
        EXPECT_TRUE(texto.contains(QStringLiteral("Página: 1 de 1")));
        // A name that is absent would give -1 and pass as the first one; the patterns below rule
        // that out by requiring both lines.
        EXPECT_LT(texto.indexOf(QLatin1String(o.primeiro)), texto.indexOf(QLatin1String(o.segundo)));
        EXPECT_FALSE(texto.contains(QStringLiteral("OUTRO LIVRO")));
        EXPECT_FALSE(texto.contains(QStringLiteral("OUTRA LOCALIDADE")));
        // The back of a page prints "v" after the page; the front prints nothing.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("CARLOS SOUZA\\s+12v\\s+10"))));
        // Only blanks may stand between 11 and 20, so a mark printed for a front page would break
        // the match.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("ANA LIMA\\s+11\\s+20"))));
        EXPECT_TRUE(texto.contains(QStringLiteral("BEATRIZ SOUZA / PAI DE CARLOS SOUZA")));
    }
    EXPECT_EQ(f.ClientDataSet.QuantidadeRegistros(), 2);
    // The side mark is printed, never changed: the dataset keeps the stored "V".
    f.ClientDataSet.Primeiro();
    EXPECT_EQ(f.ClientDataSet.CampoPorNome(QStringLiteral("FRENTEVERSO")).ComoTexto(), QStringLiteral("V"));
}

// Both kinds share book number 2, so the check box alone separates them: checked lists the "S"
// entries as C-Aux, unchecked the "N" entries as C. The third entry is a stillbirth of locality 2
// and must stay out of both.
TEST_F(FrmRelIndiceLivroTest, ObitoSeparaNatimortos)
{
    Obito(1, 1, 2, "S", "NATIMORTO SILVA");
    Obito(2, 1, 2, "N", "FALECIDO COSTA");
    Obito(3, 2, 2, "S", "NATIMORTO DISTRITO");
    const struct {
        bool natimorto;
        const char* livro;
        const char* listado;
        const char* ausente;
    } casos[] = {{true, "LIVRO Nº: C-Aux 2", "NATIMORTO SILVA", "FALECIDO COSTA"},
                 {false, "LIVRO Nº: C 2", "FALECIDO COSTA", "NATIMORTO SILVA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.livro);
        TFrmRel_IndiceObito f;
        f.show();
        f.QZ_ValidadorNum_Livro->setText(QStringLiteral("2"));
        f.QZ_CheckBox_Natimorto->setChecked(c.natimorto);
        const QString pdf = Gera(f);
        ASSERT_FALSE(pdf.isEmpty());
        const QString texto = Texto(pdf);
        EXPECT_TRUE(texto.contains(QStringLiteral("Índice de Óbitos")));
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.livro)));
        EXPECT_TRUE(texto.contains(QLatin1String(c.listado)));
        EXPECT_TRUE(texto.contains(QStringLiteral("MAE DE ") + QLatin1String(c.listado)));
        EXPECT_FALSE(texto.contains(QLatin1String(c.ausente)));
        EXPECT_FALSE(texto.contains(QStringLiteral("NATIMORTO DISTRITO")));
        EXPECT_EQ(f.ClientDataSet.QuantidadeRegistros(), 1);
        const QString info = Executa(QStringLiteral("pdfinfo"), {pdf});
        // The line end right after the 1 keeps 10 or more pages from matching.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    }
}

// Two entries per book are needed: with a single line, the missing grey in the death index would
// prove nothing. The count is asserted before the shading for the same reason.
TEST_F(FrmRelIndiceLivroTest, SoONascimentoSombreiaALinhaAlternada)
{
    Nascimento(1, 1, 3, 11, "F", "ANA LIMA", "MARTA LIMA");
    Nascimento(2, 1, 3, 12, "F", "CARLOS SOUZA", "BEATRIZ SOUZA");
    Obito(1, 1, 3, "N", "FALECIDO COSTA");
    Obito(2, 1, 3, "N", "FALECIDO SOUZA");
    TFrmRel_IndiceNascimento nascimento;
    TFrmRel_IndiceObito obito;
    const struct {
        TFrmRel_IndiceLivro* form;
        bool sombreada;
    } casos[] = {{&nascimento, true}, {&obito, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        c.form->show();
        c.form->QZ_ValidadorNum_Livro->setText(QStringLiteral("3"));
        // The form's name goes into the file name so that the second PDF does not overwrite the
        // first.
        const QString pdf = Gera(*c.form, c.form->objectName() + QStringLiteral(".pdf"));
        ASSERT_FALSE(pdf.isEmpty());
        ASSERT_EQ(c.form->ClientDataSet.QuantidadeRegistros(), 2);
        EXPECT_EQ(TemLinhaSombreada(pdf), c.sombreada);
    }
}

// A book without entries is not a refusal: the column titles and the page footer are printed and
// Gera returns a path.
TEST_F(FrmRelIndiceLivroTest, LivroSemRegistrosImprimeAMolduraVazia)
{
    TFrmRel_IndiceObito f;
    f.show();
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("9"));
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = Texto(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Nome do Falecido")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página: 1 de 1")));
    // Checks the raw list and not Mensagens(), which would leave out a closing message.
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());
}

}  // namespace
