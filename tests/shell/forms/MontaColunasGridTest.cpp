/*
 * Checks how the columns of a grid are built from a dataset and the attributes of a register
 * class: caption, width, alignment, masks, check boxes, style and position. The fixture fills a
 * memory dataset with three rows, and each grid test calls MontaColunasGrid, which gives the view
 * its model, before asking that model or the header for results. Several tests build the same view
 * twice, because a new search does so and must keep the model and the widths a user has set.
 * FormataExibicao is tested on its own with a table of number formats.
 */
#include "core/data/DataSetMemoria.h"
#include "core/data/Model.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QHeaderView>
#include <QTableView>
#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// A register class whose attributes hold one edge case per column.
class TPessoaGrid : public TModel {
    MAPEAMENTO(TPessoaGrid, "PESSOA_GRID");
    // CampoPesquisa becomes the tooltip of the header. Fields that don't set it, such as ATIVO,
    // show their own name there.
    CAMPO(int, CODIGO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .CampoPesquisa = "P.CODIGO", .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 300, .CampoPesquisa = "P.NOME"});
    CAMPO(QString, SENHA, {.Titulo = "Senha", .Tamanho = 20, .MostraNoGride = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, ATIVO, {.Titulo = "Ativo", .Tamanho = 3, .TamanhoColunaGrid = 40, .AlinhamentoGrid = "C", .GridCheckBox = true});
    // "X" is not one of the alignments the other columns use, and there is neither a grid width
    // nor a size, so this column falls back to the defaults.
    CAMPO(QString, OBS, {.Titulo = "Observação", .PermiteConsulta = false, .AlinhamentoGrid = "X"});
    // The colour keeps red in its low byte: 0x0000FF is expected as QColor(255, 0, 0), not as
    // blue.
    CAMPO(Currency, VALOR, {.Titulo = "Valor", .PermiteConsulta = false, .Mascara = "#,##0.00", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency, .GridFontStyle = fsBold | fsItalic, .GridFontColor = 0x0000FF});
    // With no grid width given, the size of 11 sets the width. The backslashes make the dots and
    // the dash literal characters of the mask.
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .PermiteConsulta = false, .Mascara = "999\\.999\\.999\\-99;0; "});
    CAMPO(int, IDADE, {.Titulo = "Idade", .PermiteConsulta = false, .TamanhoColunaGrid = 30, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
};

class MontaColunasGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes one field definition; size and scale stay 0 for types that don't need them.
        auto def = [](const char* n, TTipoColuna t, int tam = 0, int escala = 0) {
            TDefinicaoCampo d;
            d.nome = QString::fromLatin1(n);
            d.tipo = t;
            d.tamanho = tam;
            d.escala = escala;
            return d;
        };
        // Holds the eight fields of TPessoaGrid plus EXTRA, which has no attribute in the class
        // and shows what a column gets by default. VALOR has a scale of 4.
        m_DataSet.DefineCampos({def("CODIGO", TTipoColuna::Inteiro), def("NOME", TTipoColuna::Texto, 60),
                                def("SENHA", TTipoColuna::Texto, 20), def("ATIVO", TTipoColuna::Texto, 3),
                                def("OBS", TTipoColuna::Texto), def("VALOR", TTipoColuna::Escalado, 0, 4),
                                def("CPF", TTipoColuna::Texto, 11), def("IDADE", TTipoColuna::Inteiro),
                                def("EXTRA", TTipoColuna::Texto, 10)});
        m_DataSet.CriaDataSet();
        // DeBruto takes the amount in ten-thousandths: 12345600 is 1234.56 and, in the next row,
        // -50000 is -5.00.
        Linha(1, "MARIA", "SIM", Currency::DeBruto(12345600), "12345678901");
        Linha(2, "JOSE", "Não", Currency::DeBruto(-50000), "98765432100");
        // "talvez" is neither yes nor no, to show that a check box is ticked for SIM and not for
        // any other text here.
        Linha(3, "ANA", "talvez", Currency(), "");
    }
    // Appends and stores one row. SENHA, OBS, IDADE and EXTRA are left unassigned.
    void Linha(int codigo, const char* nome, const char* ativo, Currency valor, const char* cpf)
    {
        m_DataSet.Adiciona();
        m_DataSet.CampoPorNome("CODIGO").DefineValor(codigo);
        m_DataSet.CampoPorNome("NOME").DefineValor(QString::fromUtf8(nome));
        m_DataSet.CampoPorNome("ATIVO").DefineValor(QString::fromUtf8(ativo));
        m_DataSet.CampoPorNome("VALOR").DefineMoeda(valor);
        m_DataSet.CampoPorNome("CPF").DefineValor(QString::fromUtf8(cpf));
        m_DataSet.Grava();
    }
    // Gives -1 for a field without a column, so callers that go on to use the index check it
    // first.
    int Coluna(const char* campo) { return Modelo().ColunaDoCampo(QString::fromLatin1(campo)); }
    // A display width counts characters of the grid's font, and never hides the caption.
    void EsperaLargura(int p_Coluna, int p_Caracteres)
    {
        // The width must hold p_Caracteres average characters with at most 60 pixels to spare, and
        // the caption plus 8 pixels. For CPF, with 11 characters of 7 pixels, that means 77 to
        // 137. A caption wider than the upper bound would make the checks contradict each other.
        const int largura = m_View.columnWidth(p_Coluna);
        const QString titulo = Modelo().headerData(p_Coluna, Qt::Horizontal).toString();
        EXPECT_GE(largura, p_Caracteres * m_View.fontMetrics().averageCharWidth()) << titulo.toStdString();
        EXPECT_LE(largura, p_Caracteres * m_View.fontMetrics().averageCharWidth() + 60) << titulo.toStdString();
        EXPECT_GE(largura, m_View.horizontalHeader()->fontMetrics().horizontalAdvance(titulo) + 8) << titulo.toStdString();
    }
    // Dereferences the view's model, so MontaColunasGrid must have run first.
    TModeloGrid& Modelo() { return *ModeloGridDe(m_View); }
    // The row counts in the grid's model, and the column is looked up by field name, so the checks
    // don't depend on column positions.
    QVariant Dado(int linha, const char* campo, int papel = Qt::DisplayRole)
    {
        return Modelo().data(Modelo().index(linha, Coluna(campo)), papel);
    }

    TDataSetMemoria m_DataSet;
    TPessoaGrid m_Objeto;
    // Declared last and so destroyed first, while the dataset it shows still exists.
    QTableView m_View;
};

TEST_F(MontaColunasGridTest, ColunasDosAtributosDaClasse)
{
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QString());
    TModeloGrid& m = Modelo();
    // SENHA is searchable but not shown: no column.
    ASSERT_EQ(m.columnCount(), 8);
    EXPECT_EQ(Coluna("SENHA"), -1);

    struct Caso {
        const char* campo;
        const char* titulo;
        int tag;
        const char* dica;
        int largura;
        bool checkBox;
    };
    // Tag 1 belongs to the columns that can be searched. It is 0 where the class says
    // PermiteConsulta = false and for EXTRA, which the class doesn't know; EXTRA also has an empty
    // tooltip.
    const Caso casos[] = {
        {"CODIGO", "Código", 1, "P.CODIGO", 60, false},
        {"NOME", "Nome", 1, "P.NOME", 300, false},
        {"ATIVO", "Ativo", 1, "ATIVO", 40, true},  // tag 11: check box offered as search field
        {"OBS", "Observação", 0, "OBS", 15, false},  // no width and no size
        {"VALOR", "Valor", 0, "VALOR", 80, false},
        {"CPF", "CPF", 0, "CPF", 11, false},         // no grid width: the size
        {"IDADE", "Idade", 0, "IDADE", 30, false},
        {"EXTRA", "EXTRA", 0, "", 15, false},      // no attribute: the field's defaults
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        const int col = Coluna(c.campo);
        // Stops at a missing column, since the checks below would otherwise run with index -1.
        ASSERT_GE(col, 0);
        EXPECT_EQ(m.headerData(col, Qt::Horizontal).toString(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(m.TagColuna(col), c.tag);
        EXPECT_EQ(m.headerData(col, Qt::Horizontal, Qt::ToolTipRole).toString(), QString::fromUtf8(c.dica));
        EsperaLargura(col, c.largura);
        EXPECT_EQ(m.ColunaCheckBox(col), c.checkBox);
    }
    // Sorting follows the fourth argument, true here; the next test passes false and expects it
    // off.
    EXPECT_TRUE(m_View.isSortingEnabled());
}

TEST_F(MontaColunasGridTest, AlinhamentoMascarasCheckBoxEEstilos)
{
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, false, QString());
    // The value may also carry vertical alignment, so only the horizontal bits are compared.
    EXPECT_EQ(Dado(0, "CODIGO", Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Dado(0, "IDADE", Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // "X" keeps the dataset's own alignment.
    const QModelIndex origemObs = Modelo().mapToSource(Modelo().index(0, Coluna("OBS")));
    EXPECT_EQ(Dado(0, "OBS", Qt::TextAlignmentRole), Modelo().sourceModel()->data(origemObs, Qt::TextAlignmentRole));

    EXPECT_EQ(Dado(0, "VALOR").toString(), QStringLiteral("1.234,56"));
    EXPECT_EQ(Dado(1, "VALOR").toString(), QStringLiteral("-5,00"));
    EXPECT_EQ(Dado(0, "CPF").toString(), QStringLiteral("123.456.789-01"));

    const std::pair<int, Qt::CheckState> marcas[] = {{0, Qt::Checked}, {1, Qt::Unchecked}, {2, Qt::Unchecked}};
    for (const auto& [linha, estado] : marcas) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(Dado(linha, "ATIVO", Qt::CheckStateRole).value<Qt::CheckState>(), estado);
        // A check box column gives no display text; otherwise SIM would be drawn beside the box.
        EXPECT_FALSE(Dado(linha, "ATIVO").isValid());
    }

    const TEstiloColuna* estilo = Modelo().EstiloColuna(Coluna("VALOR"));
    // A column without a style of its own gives a null pointer, so this must stop the test before
    // the fields are read.
    ASSERT_NE(estilo, nullptr);
    EXPECT_EQ(estilo->cor, QColor(255, 0, 0));
    EXPECT_TRUE(estilo->fonte.bold());
    EXPECT_TRUE(estilo->fonte.italic());
    EXPECT_FALSE(estilo->fonte.underline());
    EXPECT_EQ(estilo->fonte.family(), QStringLiteral("Verdana"));
    // Black and no style: no style of its own.
    EXPECT_EQ(Modelo().EstiloColuna(Coluna("IDADE")), nullptr);
    EXPECT_FALSE(Dado(0, "IDADE", Qt::FontRole).isValid());
    EXPECT_FALSE(m_View.isSortingEnabled());
}

TEST_F(MontaColunasGridTest, CampoFavoritoVaiParaAPrimeiraPosicao)
{
    QHeaderView* h = m_View.horizontalHeader();
    // The favourite is named by its caption, "Nome", not by the field name.
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QStringLiteral("Nome"));
    // logicalIndex takes a visual position and gives the model's column there. The column moves
    // only in the header, and CODIGO slides to second place.
    EXPECT_EQ(h->logicalIndex(0), Coluna("NOME"));
    EXPECT_EQ(h->logicalIndex(1), Coluna("CODIGO"));

    // Rebuilt with a caption no column has: field order again.
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QStringLiteral("Inexistente"));
    // This also shows that the move made by the first build is undone.
    for (int i = 0; i < Modelo().columnCount(); ++i)
        EXPECT_EQ(h->logicalIndex(i), i);
}

TEST_F(MontaColunasGridTest, SemObjetoCadaCampoTemColunaComSeuNome)
{
    // Without a class nothing is hidden, so all nine fields get columns, SENHA included, each
    // captioned with its field name.
    MontaColunasGrid(nullptr, m_DataSet, m_View, true, QString());
    TModeloGrid& m = Modelo();
    ASSERT_EQ(m.columnCount(), m_DataSet.NumeroCampos());
    for (int i = 0; i < m.columnCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.headerData(i, Qt::Horizontal).toString(), m_DataSet.Campo(i).Nome());
        EXPECT_EQ(m.TagColuna(i), 0);
        EXPECT_FALSE(m.ColunaCheckBox(i));
        EsperaLargura(i, 15);
    }
    // ATIVO is plain text here because the check box comes from the class.
    EXPECT_EQ(Dado(0, "ATIVO").toString(), QStringLiteral("SIM"));

    // The same view built again over the class keeps one model.
    TModeloGrid* antes = &m;
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QString());
    // Keeping the same model object means that pointers and signal connections held by others
    // survive a rebuild.
    EXPECT_EQ(ModeloGridDe(m_View), antes);
    EXPECT_EQ(Modelo().columnCount(), 8);
}

TEST(FormataExibicao, FormatosDeNumero)
{
    struct Caso {
        const char* formato;
        double valor;
        const char* texto;
    };
    // "0" forces a digit and "#" shows one only if needed: 42 in "0000" is "0042", while 0 in
    // "#,###" is an empty text. The result uses a dot for thousands and a comma for decimals, and
    // 1234567.891 is rounded to two places.
    const Caso casos[] = {
        {"#,##0.00", 1234567.891, "1.234.567,89"}, {"#,##0.00", 0, "0,00"}, {"0000", 42, "0042"},
        {"#,###", 0, ""},                          {"#,###", 1234, "1.234"}, {"0.##", 2.5, "2,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formato);
        EXPECT_EQ(FormataExibicao(QString::fromLatin1(c.formato), c.valor), QString::fromLatin1(c.texto));
    }
}

TEST_F(MontaColunasGridTest, ACodeColumnShowsItsCaptionAndAWidenedColumnKeepsItsWidth)
{
    // Two characters of width under a caption wider than that: the caption decides.
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QString());
    const int cpf = Coluna("CPF");
    EXPECT_GE(m_View.columnWidth(Coluna("IDADE")),
              m_View.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Idade")));

    // The clerk drags the right edge of the CPF header 80 pixels further.
    m_View.resize(1200, 300);
    m_View.show();
    QHeaderView* h = m_View.horizontalHeader();
    const int antes = m_View.columnWidth(cpf);
    // The last pixel of the CPF section, where Qt's header takes a press as the start of a resize
    // and not as a click on the caption.
    const int borda = h->sectionViewportPosition(cpf) + antes - 1;
    // Events go to the header's viewport, the widget that receives the mouse in a scroll area.
    // p_Botoes holds the buttons still down, so it is NoButton on release.
    auto mouse = [h](QEvent::Type p_Tipo, int p_X, Qt::MouseButtons p_Botoes) {
        const QPointF ponto(p_X, 5);
        QMouseEvent e(p_Tipo, ponto, h->viewport()->mapToGlobal(ponto), Qt::LeftButton, p_Botoes, Qt::NoModifier);
        QApplication::sendEvent(h->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, borda, Qt::LeftButton);
    mouse(QEvent::MouseMove, borda + 40, Qt::LeftButton);
    mouse(QEvent::MouseMove, borda + 80, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, borda + 80, Qt::NoButton);
    const int dragada = m_View.columnWidth(cpf);
    // The limit lies well below the 80 pixels dragged, so the test doesn't depend on the exact
    // pixel where the header grips the edge. It still fails if the drag did nothing, which would
    // make the comparison after the rebuild meaningless.
    ASSERT_GT(dragada, antes + 40);
    // A new search rebuilds the columns: the widened one keeps its width, the others theirs.
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QString());
    EXPECT_EQ(m_View.columnWidth(Coluna("CPF")), dragada);
    EsperaLargura(Coluna("IDADE"), 30);
}

}  // namespace

TEST_F(MontaColunasGridTest, EveryTextOfManyRowsShowsWholeAndASearchAgainKeepsTheColumns)
{
    // More rows than the few laid out exactly, with kerned pairs (AV, TA, WA,
    // LT, YA), narrow and wide letters and accents, in no order of length.
    const char* nomes[] = {"IIIIIIIIIIIIIIIIIIIIIIII", "WAVY TAVARES AVATAR", "MMMMMMMMMMMMMMMMM",
                           "LTA YAVA TAWA VAVAVAVA", "JOÃO DA CONCEIÇÃO", "ÂNGELA MARIA DE JESUS ÁVILA",
                           "ana luiza fiúza fléury", "WWWWWWWWWWWWWW", "ATAVATAVATAVATAVATAV",
                           "1234567890123", "TATIANA VALADARES", "YVONNE AVELAR", "......,,,,,,''''''",
                           "AVA", "PAULO ROBERTO DE ALMEIDA", "RAFAEL VAZ"};
    // Codes start at 10, clear of the 1 to 3 used by SetUp.
    int codigo = 10;
    for (const char* nome : nomes)
        Linha(codigo++, nome, "SIM", Currency(), "");
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QString());
    const int col = Coluna("NOME");
    ASSERT_GE(col, 0);
    // The cell's text keeps the delegate's margin on either side.
    const int margem = 2 * (m_View.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_View) + 1);
    // Covers all 19 rows, the three from SetUp and the 16 added here, because the widest text may
    // be in any of them.
    for (int r = 0; r < Modelo().rowCount(); ++r) {
        const QString texto = Dado(r, "NOME").toString();
        EXPECT_GE(m_View.columnWidth(col), m_View.fontMetrics().horizontalAdvance(texto) + margem) << texto.toStdString();
    }

    // The same fields again, as a new search brings them: no column goes or
    // comes back, the hidden one stays out and each column keeps its field.
    int colunasMudadas = 0;
    // Connected after the first build, so the counter sees only what the rebuild does. Removing
    // columns and adding them again would end with the same eight, which the column count alone
    // wouldn't reveal.
    QObject::connect(&Modelo(), &QAbstractItemModel::columnsInserted, [&] { ++colunasMudadas; });
    QObject::connect(&Modelo(), &QAbstractItemModel::columnsRemoved, [&] { ++colunasMudadas; });
    MontaColunasGrid(&m_Objeto, m_DataSet, m_View, true, QString());
    EXPECT_EQ(colunasMudadas, 0);
    ASSERT_EQ(Modelo().columnCount(), 8);
    EXPECT_EQ(Coluna("SENHA"), -1);
    EXPECT_EQ(Modelo().NomeCampoDaColuna(Coluna("CPF")), QStringLiteral("CPF"));
    // Row 0 is still MARIA from SetUp; her masked CPF shows that the format also stayed with its
    // column.
    EXPECT_EQ(Dado(0, "CPF").toString(), QStringLiteral("123.456.789-01"));
}
