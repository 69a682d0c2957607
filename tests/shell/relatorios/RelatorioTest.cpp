/*
 * Builds reports from rows of a fresh table, exports them and reads the files back with outside
 * programs, then drives the preview form around the same kind of report. The rows are loaded into
 * m_Dados, which the reports and the form read through a pointer, so it must be filled before they
 * are built. PDF text is checked through pdftotext and pdfinfo, the spreadsheet through Python
 * with openpyxl, so these must be installed. For the preview, file, folder, printer, search and
 * e-mail dialogs are replaced by functions, and buttons are pressed by passing their tag to
 * SpeedButtonClick.
 */
#include "core/state/UsuarioLogado.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "shell/relatorios/Relatorio.h"
#include "tests/shell/ComBancoShell.h"
#include "core/system/EnviaEmail.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/ServidorSmtp.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Returns what the program wrote to standard output, read as UTF-8, after waiting at most 60
// seconds. The exit code is not looked at: a program that cannot start gives empty text, and the
// checks on content then fail.
QString Executa(const QString& p_Programa, const QStringList& p_Args)
{
    QProcess p;
    p.start(p_Programa, p_Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The same number for -f and -l limits the output to one page, counted from 1. -layout keeps
// columns side by side, and the final "-" sends the text to standard output.
QString TextoPagina(const QString& p_Pdf, int p_Pagina)
{
    return Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                 QString::number(p_Pagina), QStringLiteral("-l"),
                                                 QString::number(p_Pagina), p_Pdf, QStringLiteral("-")});
}

class RelatorioTest : public TTesteShellComBanco {
protected:
    void SetUp() override
    {
        // The base comes first because the table below is created through its database.
        TTesteShellComBanco::SetUp();
        TApresentadorGravador::Global().Instala();
        // The recorder is shared by the whole program, so messages kept from an earlier test are
        // dropped before this one counts its own.
        TApresentadorGravador::Global().Limpa();
        // The login and company names are static and get printed: the first in the footer as "por
        // MARIA", the second at the head of the page. TearDown clears both so they do not reach
        // other tests.
        TUsuarioLogado::NomeLogin = QStringLiteral("MARIA");
        TEmpresaRelatorio::Nome = QStringLiteral("CARTÓRIO DO REGISTRO CIVIL DE TESTE");
        Sql("CREATE TABLE T_REL (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), CIDADE VARCHAR(40))");
    }
    void TearDown() override
    {
        TUsuarioLogado::NomeLogin.clear();
        TEmpresaRelatorio::Nome.clear();
        // Let the keyboard queue the forms emptied run dry, so that later tests' keys count.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TTesteShellComBanco::TearDown();
    }
    // p_Linhas people, p_PorCidade to a city, in city order.
    void Preenche(int p_Linhas, int p_PorCidade)
    {
        Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO T_REL (COD, NOME, CIDADE) VALUES (:I + 1, 'PESSOA ' || LPAD(:I + 1, 3, '0'), "
                           "'CIDADE ' || (:I / %2 + 1)); I = I + 1; END END")
                .arg(p_Linhas)
                .arg(p_PorCidade));
        // Sorting by city keeps the rows of a group together. The order is that of text, which
        // agrees with the numbers while there are fewer than ten cities.
        m_Servidor->ForneceDados(QStringLiteral("DSPConsulta"),
                                 QStringLiteral("SELECT COD, NOME, CIDADE FROM T_REL ORDER BY CIDADE, COD"), m_Dados);
    }
    // The three columns shared by the tests. With p_Grupo, rows are grouped by CIDADE and a new
    // group starts a new page.
    TDefinicaoRelatorio Definicao(bool p_Grupo)
    {
        TDefinicaoRelatorio d{.titulo = QStringLiteral("Pessoas por Cidade"),
                              .colunas = {{QStringLiteral("COD"), QStringLiteral("Código"), 1, Qt::AlignRight},
                                          {QStringLiteral("NOME"), QStringLiteral("Nome"), 4},
                                          {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 3}}};
        if (p_Grupo)
            d.grupo = TGrupoRelatorio{.campo = QStringLiteral("CIDADE"), .titulo = QStringLiteral("Cidade: "),
                                      .quebraPagina = true};
        return d;
    }

    // Reports hold just a pointer to these rows; as a member of the fixture they outlive the
    // reports made inside a test.
    TDataSetMemoria m_Dados;
};

TEST_F(RelatorioTest, QuinhentasLinhasComGruposEmPdf)
{
    Preenche(500, 100);
    TRelatorio r(Definicao(true));
    r.dados = &m_Dados;
    r.PreencheCabecalho();
    r.PreencheRodape();
    const QString pdf = Pasta() + r.NomeArquivo() + QStringLiteral(".pdf");
    ASSERT_TRUE(r.ExportaPDF(pdf));
    // Read after the export and compared below with the file's own page count, so the number
    // printed as "de %2" is checked against the real one.
    const int paginas = r.TotalPaginas();
    // Five groups, each starting a page and needing more than two pages of details.
    EXPECT_GE(paginas, 15);
    const QString info = Executa(QStringLiteral("pdfinfo"), {pdf});
    // The line break closing the pattern keeps a count such as 15 from matching 150.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(paginas)))) << info.toStdString();

    int linhasVistas = 0;
    for (int p = 1; p <= paginas; ++p) {
        SCOPED_TRACE(p);
        const QString t = TextoPagina(pdf, p);
        EXPECT_TRUE(t.contains(QStringLiteral("CARTÓRIO DO REGISTRO CIVIL DE TESTE")));
        EXPECT_TRUE(t.contains(QStringLiteral("Pessoas por Cidade")));
        EXPECT_TRUE(t.contains(QStringLiteral("Código")));
        EXPECT_TRUE(t.contains(QStringLiteral("Página: %1 de %2").arg(p).arg(paginas)));
        EXPECT_TRUE(t.contains(QStringLiteral("Sistema DUXOR - Pessoas por Cidade")));
        EXPECT_TRUE(t.contains(QRegularExpression(
            QStringLiteral("Impresso em: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d por MARIA"))));
        // Summed over the pages, this shows that no row is lost or printed twice where a page
        // breaks: the total must be exactly 500.
        linhasVistas += int(t.count(QRegularExpression(QStringLiteral("PESSOA \\d{3}"))));
        // A group begins at the top of its own page with its first person.
        const QRegularExpressionMatch g = QRegularExpression(QStringLiteral("Cidade: CIDADE (\\d)")).match(t);
        // Continuation pages have no group heading here, so the check applies where one is found.
        // For city 2 the page must hold PESSOA 101 and not PESSOA 100, the last of city 1.
        if (g.hasMatch()) {
            const int cidade = g.captured(1).toInt();
            EXPECT_TRUE(t.contains(QStringLiteral("PESSOA %1").arg((cidade - 1) * 100 + 1, 3, 10, QLatin1Char('0'))));
            // The first city has no group before it whose last person could appear.
            if (cidade > 1) {
                EXPECT_FALSE(t.contains(QStringLiteral("PESSOA %1").arg((cidade - 1) * 100, 3, 10, QLatin1Char('0'))));
            }
        }
    }
    EXPECT_EQ(linhasVistas, 500);
    const QString tudo = Executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // With no text of its own, a group's total reads "Total: " and the row count, once for each of
    // the five cities. The headings also come to five, so none is repeated on a continuation page.
    EXPECT_EQ(tudo.count(QStringLiteral("Total: 100")), 5);
    EXPECT_EQ(tudo.count(QRegularExpression(QStringLiteral("Cidade: CIDADE \\d"))), 5);
}

TEST_F(RelatorioTest, GrupoRepeteSeuCabecalhoNasPaginasDeContinuacao)
{
    // Two cities of 150 people, each running over more than two pages, give the six or more pages
    // expected below.
    Preenche(300, 150);
    TDefinicaoRelatorio d = Definicao(true);
    d.grupo->repeteCabecalho = true;
    // %1 takes the group's value and %2 its row count, as in "Total da cidade CIDADE 1: 150".
    d.grupo->textoTotal = QStringLiteral("Total da cidade %1: %2");
    // This footer has the page number alone, without the page count or the line with date and
    // user.
    d.rodape = TDefinicaoRelatorio::TRodape::SoPagina;
    TRelatorio r(d);
    r.dados = &m_Dados;
    r.PreencheCabecalho();
    r.PreencheRodape();
    const QString pdf = Pasta() + QStringLiteral("grupos.pdf");
    ASSERT_TRUE(r.ExportaPDF(pdf));
    ASSERT_GE(r.TotalPaginas(), 6);
    for (int p = 1; p <= r.TotalPaginas(); ++p) {
        SCOPED_TRACE(p);
        const QString t = TextoPagina(pdf, p);
        // The page's people belong to the city its header names.
        const QRegularExpressionMatch g = QRegularExpression(QStringLiteral("Cidade: CIDADE (\\d)")).match(t);
        // Must stop here on a miss, because the captured number is used below.
        ASSERT_TRUE(g.hasMatch());
        const QRegularExpressionMatch pessoa = QRegularExpression(QStringLiteral("PESSOA (\\d{3})")).match(t);
        ASSERT_TRUE(pessoa.hasMatch());
        // Works out the city from the first person on the page: person 150 gives 149 / 150 + 1 =
        // 1, person 151 gives 150 / 150 + 1 = 2.
        EXPECT_EQ((pessoa.captured(1).toInt() - 1) / 150 + 1, g.captured(1).toInt());
        // The end anchor makes the number the last thing on the page, so "Página: 1 de 6" would
        // not match.
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Página: %1\\s*$").arg(p))));
        EXPECT_FALSE(t.contains(QStringLiteral("Impresso em:")));
    }
    const QString tudo = Executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(tudo.count(QStringLiteral("Total da cidade CIDADE 1: 150")), 1);
    EXPECT_EQ(tudo.count(QStringLiteral("Total da cidade CIDADE 2: 150")), 1);
}

TEST_F(RelatorioTest, ExcelTemAsMesmasLinhas)
{
    Preenche(500, 100);
    TRelatorio r(Definicao(true));
    r.dados = &m_Dados;
    const QString xlsx = Pasta() + QStringLiteral("pessoas.xlsx");
    ASSERT_TRUE(r.ExportaExcel(xlsx));
    // The script prints a line for each row of the active sheet, with the values joined by "|", so
    // the sheet can be compared as plain text.
    const QString lido = Executa(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\n"
                        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                        "for row in ws.iter_rows(values_only=True):\n"
                        "    print('|'.join(str(v) for v in row))\n"),
         xlsx});
    // The definition has a group, yet the sheet holds only the column titles and the data rows,
    // with no group headings or totals. Row 101 reads "101|PESSOA 101|CIDADE 2".
    QStringList esperado{QStringLiteral("Código|Nome|Cidade")};
    for (int i = 1; i <= 500; ++i)
        esperado << QStringLiteral("%1|PESSOA %2|CIDADE %3").arg(i).arg(i, 3, 10, QLatin1Char('0')).arg((i - 1) / 100 + 1);
    // Trimming removes the last line break, which would otherwise add an empty entry to the split.
    EXPECT_EQ(lido.trimmed().split(QLatin1Char('\n')), esperado);
}

TEST_F(RelatorioTest, HtmlEscritoPorNos)
{
    // Three people at two to a city make CIDADE 1 with two and CIDADE 2 with one, hence the two
    // headings expected.
    Preenche(3, 2);
    TRelatorio r(Definicao(true));
    r.dados = &m_Dados;
    // Set before PreencheRodape, which puts the title in the footer; the characters special to
    // HTML must come out escaped in both the heading and the footer.
    r.definicao.titulo = QStringLiteral("Pessoas <A&B>");
    r.PreencheRodape();
    const QString html = Pasta() + QStringLiteral("p.html");
    ASSERT_TRUE(r.ExportaHTML(html));
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.contains(QStringLiteral("<h1>Pessoas &lt;A&amp;B&gt;</h1>")));
    EXPECT_EQ(t.count(QStringLiteral("<td>PESSOA")), 3);
    EXPECT_EQ(t.count(QStringLiteral("Cidade: CIDADE")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("Sistema DUXOR - Pessoas &lt;A&amp;B&gt;")));
}

TEST_F(RelatorioTest, NomeDoArquivoPeloTitulo)
{
    const struct {
        const char* titulo;
        const char* nome;
    } casos[] = {
        {"Listagem de Etnia", "Listagem_de_Etnia"},
        {"  Relação de\r\nNascimentos  ", "Relação_deNascimentos"},
        {"Entradas/Saídas do Mês", "EntradasSaídas_do_Mês"},
        {"A\\B:C*D?E\"F<G>H|I", "ABCDEFGHI"},
    };
    // Spaces at the ends go and inner ones become underscores. Line breaks vanish without leaving
    // one, so "de\r\nNascimentos" gives "deNascimentos". Characters that Windows forbids in file
    // names are dropped, while accented letters stay.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(NomeArquivoRelatorio(QString::fromUtf8(c.titulo)), QString::fromUtf8(c.nome));
    }
}

class FrmFRPreviewTest : public RelatorioTest {
protected:
    void SetUp() override
    {
        RelatorioTest::SetUp();
        // The form class must be registered before Listagem can create it by name.
        TfrmFRPreview::Registra();
    }
    // Creates the ethnicity listing by its registered name and passes ownership to the caller. Tag
    // and data are set before the form is shown, because with tag 100 showing it already builds
    // the preview.
    std::unique_ptr<TfrmFRPreview> Listagem(int p_Tag)
    {
        std::unique_ptr<TfrmFRPreview> f(
            static_cast<TfrmFRPreview*>(CriaFormularioPorClasse(QStringLiteral("TfrmFRPreviewEtnia"))));
        DefineTag(f.get(), p_Tag);
        f->ReportDataSet = &m_Dados;
        return f;
    }
    void PreencheEtnias(int p_Linhas)
    {
        Sql("CREATE TABLE T_ETNIA (COD_ETNIA INTEGER NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(60))");
        Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO T_ETNIA VALUES (:I + 1, 'ETNIA ' || (:I + 1)); I = I + 1; END END")
                .arg(p_Linhas));
        // Reads from the table made above into the same m_Dados the form points to, so this has to
        // run before the preview is generated.
        m_Servidor->ForneceDados(QStringLiteral("DSPConsulta"),
                                 QStringLiteral("SELECT DESCRICAO, COD_ETNIA FROM T_ETNIA ORDER BY COD_ETNIA"), m_Dados);
    }
};

TEST_F(FrmFRPreviewTest, ListagemComTag100MostraAPreviaSemVoltar)
{
    PreencheEtnias(100);
    auto f = Listagem(100);
    f->show();
    EXPECT_EQ(f->PgCntrlRelatorio->currentWidget(), f->TbShtPreview);
    // With tag 100 there is no parameter page to return to, so the button back to it is not shown.
    EXPECT_FALSE(f->SpdBtnVoltarParaParametros->isVisible());
    EXPECT_EQ(f->LblTitulo->text(), QStringLiteral("LISTAGEM DE ETNIA"));
    EXPECT_EQ(f->TotalPaginas(), 3);
    EXPECT_EQ(f->StatusPainel0->text(), QStringLiteral(" Página 1 de 3"));
    EXPECT_EQ(f->Report.MmTextoRodape, QStringLiteral("Sistema DUXOR - Listagem de Etnia"));

    // A page above the count leaves the preview where it is; a valid one moves it.
    f->EdtPagina->setText(QStringLiteral("2"));
    // setText does not emit editingFinished, so the signal is sent by hand, as leaving the field
    // would do.
    emit f->EdtPagina->editingFinished();
    EXPECT_EQ(f->PaginaAtual(), 2);
    f->EdtPagina->setText(QStringLiteral("99"));
    emit f->EdtPagina->editingFinished();
    EXPECT_EQ(f->PaginaAtual(), 2);
    // The refused 99 is also replaced in the field by the page still showing.
    EXPECT_EQ(f->EdtPagina->text(), QStringLiteral("2"));

    const struct {
        int tag;
        int pagina;
    } navegacao[] = {{13, 3}, {5, 2}, {12, 1}, {5, 1}, {6, 2}};
    // The steps build on one another, starting from page 2: last goes to 3, previous to 2, first
    // to 1, previous at the first page stays on 1, next goes to 2.
    for (const auto& n : navegacao) {
        SCOPED_TRACE(n.tag);
        f->SpeedButtonClick(n.tag);
        EXPECT_EQ(f->PaginaAtual(), n.pagina);
    }
    const double zoom = f->CustomPreview->zoomFactor();
    f->SpeedButtonClick(3);
    EXPECT_DOUBLE_EQ(f->CustomPreview->zoomFactor(), zoom + 0.25);
    // Tag 8 sets the factor to 1.25 whatever it was, while tag 3 adds 0.25 to the current one.
    f->SpeedButtonClick(8);
    EXPECT_DOUBLE_EQ(f->CustomPreview->zoomFactor(), 1.25);

    // Finding text goes to the page of the first row that holds it.
    f->PedeTextoLocalizar = [] { return QStringLiteral("etnia 99"); };
    f->SpeedButtonClick(15);
    EXPECT_EQ(f->PaginaAtual(), 3);
    EXPECT_FALSE(f->btnLocalizarProxima->isHidden());
}

TEST_F(FrmFRPreviewTest, EscDuasVezesAlternaTelaCheiaERestauraVoltar)
{
    PreencheEtnias(5);
    QWidget painel;
    auto* l = new QVBoxLayout(&painel);
    auto f = Listagem(0);
    // The form is put inside a panel as in a tab, so that going full screen has a parent to leave
    // and to come back to.
    f->setParent(&painel);
    l->addWidget(f.get());
    painel.show();
    // With tag 0 the form waits at its parameters, and tag 7 generates the report.
    f->SpeedButtonClick(7);
    ASSERT_EQ(f->PgCntrlRelatorio->currentWidget(), f->TbShtPreview);
    EXPECT_TRUE(f->SpdBtnVoltarParaParametros->isVisible());
    // Building empties the keyboard queue; keys count once the loop is idle.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the preview widget and not to the form: Esc has to work while the child that shows
    // the pages receives the keys.
    QApplication::sendEvent(f->CustomPreview, &esc);
    EXPECT_TRUE(f->gv_TelaCheia);
    // Full screen takes the form out of the panel and makes it a window of its own; the second Esc
    // must put it back under the same parent.
    EXPECT_TRUE(f->isWindow());
    EXPECT_FALSE(f->SpdBtnVoltarParaParametros->isVisible());
    EXPECT_EQ(f->SpdBtnTelaCheia->toolTip(), QStringLiteral("Tela normal"));
    // A new event, because handling may have changed the accepted state of the first.
    QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f->CustomPreview, &esc2);
    EXPECT_FALSE(f->gv_TelaCheia);
    EXPECT_EQ(f->parentWidget(), &painel);
    EXPECT_TRUE(f->SpdBtnVoltarParaParametros->isVisible());
    EXPECT_TRUE(f->SpdBtnVoltarParaParametros->isEnabled());
    EXPECT_EQ(f->SpdBtnTelaCheia->toolTip(), QStringLiteral("Tela cheia"));

    f->SpeedButtonClick(20);
    EXPECT_EQ(f->PgCntrlRelatorio->currentWidget(), f->TbShtParametros);
    // Detaches the form from the panel, leaving the unique_ptr as its sole owner when both go out
    // of scope.
    f->setParent(nullptr);
}

TEST_F(FrmFRPreviewTest, BotoesPorTagEExportacoes)
{
    PreencheEtnias(10);
    auto f = Listagem(100);
    f->Report.definicao.titulo = QStringLiteral("Etnias do\r\nCartório");
    const struct {
        const char* nome;
        int tag;
        const char* dica;
    } botoes[] = {
        {"btnPrint", 0, "Imprimir     Ctrl + P"}, {"btnPageSetup", 1, "Configurar página"},
        {"btnPDFExport", 2, "Exportar para PDF"}, {"btnZoomIn", 3, "Aumentar zoom"},
        {"btnZoomOut", 4, "Diminuir zoom"}, {"btnPrevPage", 5, "Página anterior"},
        {"btnNextPage", 6, "Próxima página"}, {"BtnPreview", 7, "Gerar Relatório"},
        {"SpeedButton1", 8, "Tamanho padrão"}, {"btnPageWidth", 9, "Ampliar para o tamanho máximo da tela"},
        {"btnWholePage", 10, "Ajustar na tela"}, {"btnFirstPage", 12, "Primeira página"},
        {"btnLastPage", 13, "Última página"}, {"btnEmailExport", 14, "Enviar por email"},
        {"btnLocalizar", 15, "Localizar texto"}, {"btnLocalizarProxima", 18, "Localizar próxima"},
        {"SpdBtnTelaCheia", 19, "Tela cheia"}, {"SpdBtnVoltarParaParametros", 20, "Voltar para tela de parâmetros"},
    };
    // SpeedButtonClick chooses the action by this number, so a button with the wrong tag would do
    // another button's work.
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.nome);
        auto* w = f->findChild<QToolButton*>(QString::fromLatin1(b.nome));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Tag(w), b.tag);
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(b.dica));
    }
    f->show();
    QStringList sugestoes;
    f->gv_UltimaPasta = Pasta();
    // Accepts the suggested name unchanged, so the export really writes there and the suggestions
    // can be compared afterwards.
    f->EscolheArquivo = [&](const QString& s, const QString&) {
        sugestoes << s;
        return s;
    };
    // In this order the tags export PDF, Excel and HTML, matching the extensions expected below.
    for (int tag : {2, 16, 17})
        f->SpeedButtonClick(tag);
    ASSERT_EQ(sugestoes.size(), 3);
    // The title's line break is dropped and its space becomes an underscore: "Etnias
    // do\r\nCartório" gives "Etnias_doCartório".
    const QString base = Pasta() + QStringLiteral("Etnias_doCartório");
    EXPECT_EQ(sugestoes, QStringList({base + QStringLiteral(".pdf"), base + QStringLiteral(".xlsx"),
                                      base + QStringLiteral(".html")}));
    for (const QString& s : sugestoes)
        EXPECT_TRUE(QFile::exists(s)) << s.toStdString();

    // A cancelled folder or printer dialog writes and prints nothing.
    f->EscolhePasta = [](const QString&) { return QString(); };
    // An empty folder name means the user cancelled, and the method answers false.
    EXPECT_FALSE(f->ImprimeDiretoPDF(true));
    f->EscolheImpressora = [](QPrinter&) { return false; };
    EXPECT_FALSE(f->ImprimeDiretoImpressora(true));
    const QString outra = Pasta() + QStringLiteral("direto");
    QDir().mkpath(outra);
    f->EscolhePasta = [&](const QString&) { return outra; };
    EXPECT_TRUE(f->ImprimeDiretoPDF(true));
    // The chosen folder has no closing slash, yet the file must land inside it, named after the
    // title.
    EXPECT_TRUE(QFile::exists(outra + QStringLiteral("/Etnias_doCartório.pdf")));
}

TEST_F(FrmFRPreviewTest, EmailLevaOPdfPelaContaDoUsuario)
{
    PreencheEtnias(5);
    TServidorSmtp servidor(QStringLiteral("starttls"));
    // A port above zero shows that the local server is listening before the account is pointed at
    // it.
    ASSERT_GT(servidor.Porta(), 0);
    TUsuarioLogado::Email_SMTP = QStringLiteral("127.0.0.1");
    TUsuarioLogado::Email_Porta = QString::number(servidor.Porta());
    TUsuarioLogado::Email_Conta = TServidorSmtp::REMETENTE;
    TUsuarioLogado::Email_Usuario = TServidorSmtp::REMETENTE;
    TUsuarioLogado::Email_Senha = TServidorSmtp::SENHA;
    auto f = Listagem(100);
    f->show();
    // The connection uses STARTTLS, and the server's own certificate is given as the authority to
    // check it against.
    f->PreparaEmail = [&](TEnviaEmail& e) { e.ArquivoAutoridades = servidor.Certificado(); };
    // Fills in the recipient and returns true, as the user confirming. The subject is left alone,
    // so the title found in the message below is what the form proposed.
    f->PedeDadosEmail = [](TfrmFRPreview::TDadosEmail& d) {
        d.para = QStringLiteral("juiz@forum.teste");
        return true;
    };
    f->SpeedButtonClick(14);
    // The account settings are static, so they are cleared before the checks, where a failed
    // assertion could leave early. Limpa takes in the login too, hence MARIA is set again.
    TUsuarioLogado::Limpa();
    TUsuarioLogado::NomeLogin = QStringLiteral("MARIA");
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens.isEmpty());
    ASSERT_TRUE(servidor.Recebeu());
    const QJsonObject m = servidor.Recebida();
    EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Listagem de Etnia"));
    EXPECT_EQ(m[QStringLiteral("destinatarios")].toArray().first().toString(), QStringLiteral("juiz@forum.teste"));
    const QJsonArray anexos = m[QStringLiteral("anexos")].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0].toObject()[QStringLiteral("nome")].toString(), QStringLiteral("Listagem_de_Etnia.pdf"));
    // The server reports the attachment in base64; once decoded it must begin with the signature
    // of a PDF file.
    EXPECT_TRUE(QByteArray::fromBase64(anexos[0].toObject()[QStringLiteral("conteudo")].toString().toLatin1())
                    .startsWith("%PDF"));
    // No copy of the attachment may stay behind in the TEMP folder after sending.
    EXPECT_TRUE(QDir(Pasta() + QStringLiteral("TEMP")).entryList(QDir::Files).isEmpty());
}

class TPreviewSemDados : public TfrmFRPreview {
public:
    // False tells the form that the query brought nothing to show.
    bool CarregaConsultaRelatorio() override { return false; }
};

TEST_F(FrmFRPreviewTest, SemDadosMostraMensagemEFicaNosParametros)
{
    TPreviewSemDados f;
    f.show();
    // Generating calls the overridden load. The form then stays on its parameters and shows one
    // message instead of an empty preview.
    f.SpeedButtonClick(7);
    EXPECT_EQ(f.PgCntrlRelatorio->currentWidget(), f.TbShtParametros);
    ASSERT_EQ(TApresentadorGravador::Global().mensagens.size(), 1);
    EXPECT_EQ(TApresentadorGravador::Global().mensagens[0].texto,
              QStringLiteral("Relatório concluido.\r\nNenhuma informação a ser mostrada."));
    // The button must be usable again, so the user can change the parameters and retry.
    EXPECT_TRUE(f.BtnPreview->isEnabled());
}

}  // namespace
