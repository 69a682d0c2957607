// The Livro de Feitos index, with its marking of what is printed, and the
// page headers of the book.
#include "documents/relatorios/FrmPreviewCabecalhoFeitos.h"
#include "documents/relatorios/FrmRelIndiceFeitos.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QMap>
#include <QTableWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Prints the index of the Livro de Feitos, in full and by marks set in a grid, and the page
// headers for a range of pages. SetUp inserts three cases of book 5, each tied to a birth with its
// own book, page and term, so a number found in the PDF tells which case it came from. The marking
// test prints in full first and then compares both the words and their places with the marked
// print. The static TCartorio::TipoOrdemFeito chooses which order number is shown, so it is set
// before a form is created and cleared in TearDown.
class FrmRelIndicesFeitosTest : public TTesteRelatorios {
protected:
    void SetUp() override
    {
        TTesteRelatorios::SetUp();
        TCartorio::TipoOrdemFeito = QStringLiteral("S");
        // Births go in before the cases that refer to them. Case 11 has birth 41/142/1043, case 12
        // has 42/143/1044 and is finished, case 13 has 43/144/1045; no two births share a number.
        Nascimento(1, "ANA REGISTRADA", 41, 142, 1043);
        Nascimento(2, "BRUNO REGISTRADO", 42, 143, 1044);
        Nascimento(3, "CAIO REGISTRADO", 43, 144, 1045);
        Feito(1, 11, 'A', "REQUERENTE UM", 1);
        Feito(2, 12, 'F', "REQUERENTE DOIS", 2);
        Feito(3, 13, 'A', "REQUERENTE TRES", 3);
    }
    void TearDown() override
    {
        TCartorio::TipoOrdemFeito.clear();
        TTesteRelatorios::TearDown();
    }
    void Nascimento(int p_Cod, const char* p_Nome, int p_Livro, int p_Folha, int p_Termo)
    {
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
                           "ORDEMNASCIMENTO, FRENTEVERSO, NOME) VALUES (%1, 1, %2, %3, %4, 'F', '%5')")
                .arg(p_Cod)
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(p_Termo)
                .arg(QLatin1String(p_Nome)));
    }
    // The code sets the key, the day and ORDEMANUAL, while ORDEMFEITO comes from p_Ordem: case 2
    // is dated 2024-06-12 with manual order 2 and order 12. The day is written as 1 plus the code,
    // so the code must be one digit.
    void Feito(int p_Cod, int p_Ordem, char p_Status, const char* p_Requerente, int p_CodNascimento)
    {
        Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, "
                           "ORDEMANUAL, REQUERENTE, TIPO, TIPOINCLUSAO, STATUS, REG_TARDIO, CODNASCIMENTO) VALUES "
                           "(%1, 1, '2024-06-1%1', 5, 2, %2, %1, '%3', 'NA', 'A', '%4', 'N', %5)")
                .arg(p_Cod)
                .arg(p_Ordem)
                .arg(QLatin1String(p_Requerente), QChar(QLatin1Char(p_Status)))
                .arg(p_CodNascimento));
    }
    // Where each word first sits on the first page (its left and top, in points).
    static QMap<QString, QPointF> Posicoes(const QString& p_Pdf)
    {
        // With -bbox the tool writes one element per word with the corners of its box; the final
        // dash sends it to standard output, where ExecutaFerramenta reads it.
        const QString html = ExecutaFerramenta(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("1"), p_Pdf, QStringLiteral("-")});
        QMap<QString, QPointF> p;
        // Takes the left and top values and the word; the part up to the closing bracket skips the
        // other two corners.
        const QRegularExpression palavra(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
        for (auto it = palavra.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            // A repeated word keeps its first place. ANDAMENTO is printed in full for cases 11 and
            // 13, and the place kept is that of case 11, the one that stays marked.
            if (!p.contains(m.captured(3)))
                p.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        }
        return p;
    }
    // Matches whole words only. Without the boundaries "42" would be found inside "142" and "43"
    // inside "1043", and the checks for absent numbers would fail on the numbers of other cases.
    // The text is escaped so that it is taken literally.
    static QRegularExpression Palavra(const char* p_Texto)
    {
        return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromUtf8(p_Texto))));
    }
    // Sends a press and a release to the viewport, so the marks change through the grid's own
    // mouse handling. Pending events run first, so that the item's rectangle comes from a finished
    // layout. On release the button is no longer held, hence NoButton.
    static void Clica(QTableWidget* p_Grade, int p_Linha, int p_Coluna)
    {
        QApplication::processEvents();
        const QPointF ponto = p_Grade->visualItemRect(p_Grade->item(p_Linha, p_Coluna)).center();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, ponto, p_Grade->viewport()->mapToGlobal(ponto), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(p_Grade->viewport(), &e);
        }
    }
    // Gives one text per row: the order number, then the marks of columns 1 and 2. "13:SN" is case
    // 13 with its first mark on and its second off.
    static QStringList Marcas(const QTableWidget* p_Grade)
    {
        QStringList m;
        for (int l = 0; l < p_Grade->rowCount(); ++l)
            m << QStringLiteral("%1:%2%3").arg(p_Grade->item(l, 0)->text(),
                                               p_Grade->item(l, 1)->checkState() == Qt::Checked ? "S" : "N",
                                               p_Grade->item(l, 2)->checkState() == Qt::Checked ? "S" : "N");
        return m;
    }
};

// Runs the same book under both numberings: "S" prints the order 11, "N" prints the manual order
// with its year, 1/2024.
TEST_F(FrmRelIndicesFeitosTest, ImpressaoCompletaTrazTudoComAOrdemDoParametro)
{
    // The hidden 11 is searched with a blank on each side, since the bare digits also occur in the
    // date 11/06/2024.
    const struct {
        const char* tipo;
        const char* ordemImpressa;
        const char* ordemOculta;
    } casos[] = {{"S", "11", "1/2024"}, {"N", "1/2024", " 11 "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        TCartorio::TipoOrdemFeito = QLatin1String(c.tipo);
        TFrmRel_IndiceFeitos f;
        f.show();
        f.QZ_ValidadorNum_Livro->setText(QStringLiteral("5"));
        const QString pdf = Gera(f);
        ASSERT_FALSE(pdf.isEmpty());
        const QString t = Texto(pdf);
        for (const char* titulo : {"ORDEM", "DATA", "REQUERENTE", "REGISTRADO", "TIPO", "LIVRO", "FOLHA", "TERMO",
                                   "NATUREZA", "SITUAÇÃO"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(titulo))) << titulo;
        // Values of case 2: its status "F" is printed as FINALIZADO, and 143 and 1044 come from
        // birth 2.
        for (const char* valor : {"REQUERENTE DOIS", "BRUNO REGISTRADO", "Nascimento", "1044", "143", "FINALIZADO",
                                  "HABILITAÇÃO DE CASAMENTO", "12/06/2024"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(valor))) << valor;
        EXPECT_TRUE(t.contains(QLatin1String(c.ordemImpressa)));
        EXPECT_FALSE(t.contains(QLatin1String(c.ordemOculta)));
        // No title band and no footer: the page is the book's own.
        EXPECT_FALSE(t.contains(QStringLiteral("Página:")));
        EXPECT_FALSE(t.contains(QStringLiteral("Índice de Feitos")));

        // The marking grid shows the numbering the index prints.
        f.QZ_CheckBox_DefinirCampos->setChecked(true);
        // Asserted because item(0, 0) of an empty grid would be null.
        ASSERT_EQ(f.GrdSelecaoImpressao->rowCount(), 3);
        EXPECT_EQ(f.GrdSelecaoImpressao->item(0, 0)->text(), QLatin1String(c.ordemImpressa));
    }
}

// The full print is the reference, so it is made before anything is marked. The marks are then set
// by button and by click, and a case is added at the end to see whether they stay with their
// owners.
TEST_F(FrmRelIndicesFeitosTest, MarcacaoImprimeSoOMarcadoOndeAImpressaoCompletaPoe)
{
    TFrmRel_IndiceFeitos f;
    f.show();
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("5"));
    const QString completo = Gera(f, QStringLiteral("completo.pdf"));
    ASSERT_FALSE(completo.isEmpty());

    // Gera leaves the form on the preview, and the clicks below need the grid of the parameter
    // page to be laid out.
    f.PgCntrlRelatorio->setCurrentWidget(f.TbShtParametros);
    f.QZ_CheckBox_DefinirCampos->setChecked(true);
    ASSERT_TRUE(f.Marcacao.Ativo());
    EXPECT_EQ(Marcas(f.GrdSelecaoImpressao), QStringList({"11:SS", "12:SS", "13:SS"}));
    f.cxButtonSelecaoNao->click();
    EXPECT_EQ(Marcas(f.GrdSelecaoImpressao), QStringList({"11:NN", "12:NN", "13:NN"}));
    // Puts all marks back on, so the clicks that follow take marks away from a full grid.
    f.cxButtonSelecaoSIM->click();
    // Case 12 unmarked on both, case 13 only on its situation.
    Clica(f.GrdSelecaoImpressao, 1, 1);
    Clica(f.GrdSelecaoImpressao, 1, 2);
    Clica(f.GrdSelecaoImpressao, 2, 2);
    EXPECT_EQ(Marcas(f.GrdSelecaoImpressao), QStringList({"11:SS", "12:NN", "13:SN"}));

    const QString marcado = Gera(f, QStringLiteral("marcado.pdf"));
    ASSERT_FALSE(marcado.isEmpty());
    const QString t = Texto(marcado);
    // The first mark governs the birth's book, page and term, the second the situation. Everything
    // else, titles and requester included, is gone from a marked print, even for case 11 with both
    // marks on.
    for (const char* ausente : {"42", "143", "1044", "FINALIZADO", "REQUERENTE", "REGISTRADO", "ORDEM", "NATUREZA",
                                "Nascimento", "12/06/2024"})
        EXPECT_FALSE(t.contains(Palavra(ausente))) << ausente;
    for (const char* presente : {"41", "142", "1043", "43", "144", "1045"})
        EXPECT_TRUE(t.contains(Palavra(presente))) << presente;
    // Cases 11 and 13 are both in progress, but 13 lost its second mark, so one is left.
    EXPECT_EQ(t.count(QStringLiteral("EM ANDAMENTO")), 1);

    const QMap<QString, QPointF> antes = Posicoes(completo);
    const QMap<QString, QPointF> depois = Posicoes(marcado);
    // Case 13 is what tests the layout: if the line of the unmarked case 12 were dropped instead
    // of left blank, 43, 144 and 1045 would move up. ANDAMENTO stands alone because the tool
    // splits text into words.
    for (const char* valor : {"41", "142", "1043", "43", "144", "1045", "ANDAMENTO"}) {
        SCOPED_TRACE(valor);
        ASSERT_TRUE(antes.contains(QLatin1String(valor)));
        ASSERT_TRUE(depois.contains(QLatin1String(valor)));
        EXPECT_NEAR(antes[QLatin1String(valor)].x(), depois[QLatin1String(valor)].x(), 0.5);
        EXPECT_NEAR(antes[QLatin1String(valor)].y(), depois[QLatin1String(valor)].y(), 0.5);
    }

    // A case typed in meanwhile ahead of the others takes no one's marks.
    Nascimento(9, "DORA REGISTRADA", 49, 149, 1049);
    // Order 10 sorts before 11. Marks kept by row position would slip by one: the new case would
    // print 149, case 11 would lose 1043 and case 12 would print 1044. The new case has no marks
    // and prints none of its birth's numbers.
    Feito(9, 10, 'A', "REQUERENTE NOVE", 9);
    const QString depoisDoNovo = Texto(Gera(f, QStringLiteral("novo.pdf")));
    for (const char* ausente : {"42", "143", "1044", "149", "1049"})
        EXPECT_FALSE(depoisDoNovo.contains(Palavra(ausente))) << ausente;
    for (const char* presente : {"1043", "1045"})
        EXPECT_TRUE(depoisDoNovo.contains(Palavra(presente))) << presente;
}

// Without a book the check box clears itself again after the message. Once marking is open,
// changing the number from 5 to 6 closes it, as the grid holds the cases of book 5.
TEST_F(FrmRelIndicesFeitosTest, MarcacaoPedeOLivroEFechaQuandoOLivroMuda)
{
    TFrmRel_IndiceFeitos f;
    f.show();
    f.QZ_CheckBox_DefinirCampos->setChecked(true);
    EXPECT_EQ(Mensagens(), "Informe o número do Livro");
    EXPECT_FALSE(f.QZ_CheckBox_DefinirCampos->isChecked());
    EXPECT_FALSE(f.Marcacao.Ativo());

    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("5"));
    f.QZ_CheckBox_DefinirCampos->setChecked(true);
    EXPECT_TRUE(f.Marcacao.Ativo());
    // isHidden() looks at the grid's own flag and not at its parents, so the result does not
    // depend on which tab is showing.
    EXPECT_FALSE(f.GrdSelecaoImpressao->isHidden());
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("6"));
    EXPECT_FALSE(f.Marcacao.Ativo());
    EXPECT_FALSE(f.QZ_CheckBox_DefinirCampos->isChecked());
    EXPECT_TRUE(f.GrdSelecaoImpressao->isHidden());
}

// The refusals leave out one field at a time and then turn the range round, 12 to 10. Each uses a
// new form, and its dataset must remain closed.
TEST_F(FrmRelIndicesFeitosTest, CabecalhosUmaFolhaPorPaginaERecusas)
{
    const struct {
        const char *livro, *inicial, *final_, *mensagem;
    } recusas[] = {{"", "10", "12", "Informe o número do Livro"},
                   {"5", "", "12", "Informe o número da Folha Inicial"},
                   {"5", "10", "", "Informe o número da Folha Final"},
                   {"5", "12", "10", "Folha Inicial maior que a Folha Final."}};
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.mensagem);
        TApresentadorGravador::Global().Limpa();
        TfrmFRPreviewCabecalhoFeitos f;
        f.show();
        f.QZ_ValidadorNum_Livro->setText(QLatin1String(r.livro));
        f.QZ_ValidadorNum_FolhaInicial->setText(QLatin1String(r.inicial));
        f.QZ_ValidadorNum_FolhaFinal->setText(QLatin1String(r.final_));
        EXPECT_TRUE(Gera(f).isEmpty());
        EXPECT_EQ(Mensagens(), r.mensagem);
        EXPECT_FALSE(f.ClientDataSet.Ativo());
    }

    TfrmFRPreviewCabecalhoFeitos f;
    f.show();
    f.QZ_ValidadorNum_Livro->setText(QStringLiteral("5"));
    f.QZ_ValidadorNum_FolhaInicial->setText(QStringLiteral("10"));
    f.QZ_ValidadorNum_FolhaFinal->setText(QStringLiteral("12"));
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty());
    // Both ends of the range count: 12 - 10 + 1 = 3 pages.
    EXPECT_EQ(Paginas(pdf), 3);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        // Read one page at a time, so a header printed on the wrong page cannot pass. Page p must
        // carry number 9 + p, from 10 on the first to 12 on the third, and the word boundary keeps
        // a longer number from matching.
        const QString t = Texto(pdf, p);
        EXPECT_TRUE(t.contains(QStringLiteral("LIVRO DE FEITOS")));
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Livro:\\s+5\\b"))));
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Folha:\\s+%1\\b").arg(9 + p))));
        EXPECT_FALSE(t.contains(QStringLiteral("Página")));
    }
}

}  // namespace
