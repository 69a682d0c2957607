// The audit viewer on a real embedded database, driven by its widgets' names.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/users/ImprimeTexto.h"
#include "users/audit/FrmAuditoria.h"
#include "users/audit/FrmRelAuditoria.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QToolButton>
#include <QTabWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Runs the audit viewer against two users and four audit rows and checks what its grid, text box,
// messages and printed report show. SetUp stores the rows, then creates and registers the server
// module followed by the client module; each test creates the form through Cria and works its
// controls by object name. Ids reads the grid back in displayed order, while the two PDF helpers
// read the exported report with command-line tools. Messages go to one shared recorder, emptied at
// the end of SetUp, so the counts in a test cover that test alone.
class FrmAuditoria : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (12, 'MARIA', 'MARIA', 'X', 'U')");
        Sql("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) VALUES (13, 'PEDRO', 'PEDRO', 'X', 'U')");
        // Rows 1 and 2 share table and day but differ in user, operation and hour, so each filter
        // can separate them. Rows 3 and 4 belong to other tables and must stay out of a NASCIMENTO
        // query.
        const char* linhas[] = {
            "(1, 'NASCIMENTO', 'CODNASCIMENTO = 7', 'INCLUSÃO', '2020-03-05 09:00:00', 'primeira', 12, NULL)",
            "(2, 'NASCIMENTO', 'CODNASCIMENTO = 7', 'ALTERAÇÃO', '2020-03-05 23:30:00', 'Campo: NOME alterado', 13, NULL)",
            "(3, 'LIBERAÇÃO', NULL, 'LIBERAÇÃO', '2020-03-04 10:00:00', 'liberada', 12, 13)",
            "(4, 'OBITO', 'CODOBITO = 1', 'INCLUSÃO', '2020-03-05 11:00:00', 'outra tabela', 12, NULL)",
        };
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO UC_AUDITORIA (ID_AUDITORIA, TABELA, CHAVE, OPERACAO, DATAOPERACAO, "
                               "INFORMACAO, UCIDUSER, UCIDUSER_SUP) VALUES ") + QString::fromUtf8(l));
        m_Servidor = std::make_unique<TDMServer>();
        DefineDMServer(m_Servidor.get());
        m_Cliente = std::make_unique<TDMClient>();
        DefineDMClient(m_Cliente.get());
        // Cleared last, so that a message raised while the modules start is not counted by a test
        // that expects exactly one.
        Gravador().Limpa();
    }
    void TearDown() override
    {
        // The form goes first, while both data modules are still registered. Each global pointer
        // is then set to null before its module is destroyed, so it never points to a dead object.
        delete TfrmAuditoria::Instancia();
        DefineDMClient(nullptr);
        m_Cliente.reset();
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    static TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    // Returns the ID_AUDITORIA values in the order the grid shows them. Each displayed row is
    // mapped back to its source row and the value is read from the dataset, so a sort in the grid
    // model is respected and the id needs no column of its own. No rows gives an empty list.
    static QStringList Ids(TfrmAuditoria& f)
    {
        TDataSetMemoria& ds = f.CDSAuditoria();
        QStringList ids;
        auto* grade = f.findChild<QTableView*>("GrdAuditoria");
        TModeloGrid* m = ModeloGridDe(*grade);
        for (int r = 0; r < m->rowCount(); ++r)
            ids << ds.ValorEm(m->mapToSource(m->index(r, 0)).row(), ds.CampoPorNome("ID_AUDITORIA").Indice()).toString();
        return ids;
    }

    std::unique_ptr<TDMServer> m_Servidor;
    std::unique_ptr<TDMClient> m_Cliente;
};

TEST_F(FrmAuditoria, ShowsTheRecordsRowsNewestFirstAndFiltersByItsControls)
{
    TfrmAuditoria* f = TfrmAuditoria::Cria(0, 0, "NASCIMENTO", "", "", "", "Nascimento", "", TDateTime(), TDateTime());
    f->show();
    EXPECT_EQ(f->windowTitle(), "DUXOR");
    // No key was passed to Cria, so the title ends right after "Registro: ".
    EXPECT_EQ(f->findChild<QGroupBox*>("GrpBxParametros")->title(),
              "Parâmetros de consulta - Auditoria Formulário: Nascimento / Registro: ");
    EXPECT_TRUE(f->findChild<TQZ_DateEdit*>("DtEdtDataInicial")->Data().Vazia());
    EXPECT_EQ(f->findChild<TQZ_DateEdit*>("DtEdtDataFinal")->Data(), TDateTime::Hoje());
    // Row 2, at 23:30, comes before row 1, at 09:00 on the same day.
    EXPECT_EQ(Ids(*f), (QStringList{"2", "1"}));
    // The text box follows the current row, which is the first one, row 2.
    EXPECT_EQ(f->findChild<QPlainTextEdit*>("MmInformacao")->toPlainText(), "Campo: NOME alterado");
    // The user's name comes from the join; the grid has its column.
    TModeloGrid* m = ModeloGridDe(*f->findChild<QTableView*>("GrdAuditoria"));
    EXPECT_GE(m->ColunaDoCampo("UCUSERNAME"), 0);
    // -1 means no column: the long text is left to the text box.
    EXPECT_EQ(m->ColunaDoCampo("INFORMACAO"), -1);

    struct TCaso {
        const char* nome;
        QString usuario, operacao, pesquisa;
        TDateTime inicio, fim;
        QStringList ids;
    };
    const TDateTime d5 = TDateTime::DeData(QDate(2020, 3, 5));
    const TCaso casos[] = {
        {"user", "PEDRO", "TODAS", "", TDateTime(), TDateTime(), {"2"}},
        {"operation", "TODOS", "INCLUSÃO", "", TDateTime(), TDateTime(), {"1"}},
        {"search text", "TODOS", "TODAS", "ALTERADO", TDateTime(), TDateTime(), {}},
        {"search text, case as stored", "TODOS", "TODAS", "alterado", TDateTime(), TDateTime(), {"2"}},
        {"last day kept whole", "TODOS", "TODAS", "", d5, d5, {"2", "1"}},
        {"quote in the search", "TODOS", "TODAS", "D'ARC", TDateTime(), TDateTime(), {}},
    };
    // Every case sets all five controls, so no filter carries over from the case before.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* usuario = f->findChild<QComboBox*>("CmbBxUsuario");
        // findText gives -1 for an absent entry, which would clear the selection, so the list has
        // to contain each name used in the cases.
        usuario->setCurrentIndex(usuario->findText(c.usuario));
        auto* operacao = f->findChild<QComboBox*>("CmbBxOperacao");
        operacao->setCurrentIndex(operacao->findText(c.operacao));
        f->findChild<QLineEdit*>("EdtPesquisa")->setText(c.pesquisa);
        f->findChild<TQZ_DateEdit*>("DtEdtDataInicial")->DefineData(c.inicio);
        f->findChild<TQZ_DateEdit*>("DtEdtDataFinal")->DefineData(c.fim);
        f->findChild<QPushButton*>("BtnConsultar")->click();
        EXPECT_EQ(Ids(*f), c.ids);
    }
    // Covers the whole loop: neither an empty result nor the apostrophe may produce a message.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(FrmAuditoria, AFailingQueryShowsMessage58WithTheSqlAndRaises)
{
    TfrmAuditoria* f = TfrmAuditoria::Cria(0, 0, "", "", "", "", "", "", TDateTime(), TDateTime());
    // An unknown column makes the database reject the statement. The same clause is looked for in
    // the message below, which proves that the failing SQL is shown.
    f->gv_SQLConsulta_Order = "ORDER BY COLUNA_INEXISTENTE";
    EXPECT_ANY_THROW(f->AbreConsulta());
    // Stops here if the count differs, because reading element 0 of an empty list is invalid.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 58);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("ORDER BY COLUNA_INEXISTENTE"));
}

// Extracts the text of a PDF through pdftotext; the final "-" sends it to standard output, and the
// options, such as a page range, go before the file name. If the tool cannot run, the result is
// empty and the checks on its content fail.
QString TextoPdf(const QString& p_Pdf, const QStringList& p_Opcoes = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), p_Opcoes + QStringList{p_Pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number after "Pages:" in the output of pdfinfo: for "Pages:   4", mid(6) drops the
// label, trimming leaves "4" and the result is 4. Without such a line it returns -1, which no page
// count equals.
int PaginasPdf(const QString& p_Pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {p_Pdf});
    p.waitForFinished(60000);
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& l : saida.split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}

TEST_F(FrmAuditoria, GerarRelatorioPrintsOneCardPerRowWithTheFilterAsPageHeader)
{
    // Row 1 gets its optional fields, so that their labels can be looked for in the print. The
    // next update gives row 2 a text of 150 numbered lines, LINHA001 to LINHA150, using a system
    // table merely as a source of rows.
    Sql("UPDATE UC_AUDITORIA SET INFOADICIONAL = '  complemento da primeira  ', COMPUTADOR = 'ESTACAO-1', "
        "EMPRESADUXOR = 'C', JUSTIFICATIVA = 'pedido da parte', FORMULARIO = 'TFrmNascimento' WHERE ID_AUDITORIA = 1");
    // A text longer than a page goes on over the next ones.
    Sql("UPDATE UC_AUDITORIA SET INFORMACAO = (SELECT LIST('Campo: LINHA' || LPAD(N, 3, '0') || ' alterado', ASCII_CHAR(10)) "
        "FROM (SELECT ROW_NUMBER() OVER () AS N FROM RDB$FIELDS ROWS 150)) WHERE ID_AUDITORIA = 2");
    TfrmAuditoria* f = TfrmAuditoria::Cria(0, 0, "NASCIMENTO", "CODNASCIMENTO = 7", "", "", "Nascimento", "",
                                           TDateTime(), TDateTime());
    f->show();
    f->findChild<QPushButton*>("BtnGerarRelatorio")->click();
    // The report form is kept by the viewer and can be inspected after the click.
    TfrmRelAuditoria* r = f->Relatorio();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->PgCntrlRelatorio->currentWidget(), r->TbShtPreview);
    EXPECT_FALSE(r->findChild<QToolButton*>("SpdBtnVoltarParaParametros")->isVisible());
    EXPECT_GT(r->TotalPaginas(), 1);

    const QString pdf = Pasta() + "auditoria.pdf";
    ASSERT_TRUE(r->Report.ExportaPDF(pdf));
    const int paginas = PaginasPdf(pdf);
    // The count comes from the file itself, so it also checks the report's own total.
    EXPECT_EQ(paginas, r->Report.TotalPaginas());
    ASSERT_GT(paginas, 1);
    const QString primeira = TextoPdf(pdf, {"-f", "1", "-l", "1"});
    EXPECT_TRUE(primeira.contains("Relatório de Auditoria"));
    EXPECT_TRUE(primeira.contains("Auditoria Formulário: Nascimento / Registro: CODNASCIMENTO = 7"));
    // Page one already carries the final total, so the number of pages must be known before it is
    // written.
    EXPECT_TRUE(primeira.contains(QStringLiteral("Página: 1 de %1").arg(paginas)));
    EXPECT_TRUE(primeira.contains("Sistema DUXOR"));
    // Newest first: the long alteration, then the inclusion with its complement after its text.
    // The PDF's font joins "fi" into one glyph.
    const QString tudo = TextoPdf(pdf).replace(QChar(0xFB01), QStringLiteral("fi"));
    for (const char* t : {"Tabela: NASCIMENTO", "Chave: CODNASCIMENTO = 7", "ID Auditoria: 1", "Operação: INCLUSÃO",
                          "Usuário: MARIA", "Usuário: PEDRO", "Computador: ESTACAO-1", "Empresa: C",
                          "Justificativa: pedido da parte", "Formulário: TFrmNascimento", "Data/Hora:",
                          "Campo: LINHA001 alterado", "Campo: LINHA150 alterado"})
        EXPECT_TRUE(tudo.contains(QString::fromUtf8(t))) << t;
    // The complement also contains "primeira", but indexOf returns the first match. If the
    // complement were printed ahead of the text, this position would fall inside it and the next
    // check would fail.
    const qsizetype primeiraInclusao = tudo.indexOf("primeira");
    EXPECT_GT(tudo.indexOf("complemento da primeira"), primeiraInclusao);
    EXPECT_GT(primeiraInclusao, tudo.indexOf("Campo: LINHA150 alterado"));
    EXPECT_TRUE(TextoPdf(pdf, {"-f", QString::number(paginas), "-l", QString::number(paginas)})
                    .contains(QStringLiteral("Página: %1 de %1").arg(paginas)));
    // Every line of the long text is printed once.
    EXPECT_EQ(tudo.count("Campo: LINHA"), 150);
}

// The table name matches no audit row. The report form is still created, but it must stay off its
// preview page and give one message.
TEST_F(FrmAuditoria, GerarRelatorioWithoutRowsSaysSoAndShowsNoPreview)
{
    TfrmAuditoria* f = TfrmAuditoria::Cria(0, 0, "TABELA_SEM_AUDITORIA", "", "", "", "", "", TDateTime(), TDateTime());
    f->show();
    f->findChild<QPushButton*>("BtnGerarRelatorio")->click();
    ASSERT_NE(f->Relatorio(), nullptr);
    EXPECT_NE(f->Relatorio()->PgCntrlRelatorio->currentWidget(), f->Relatorio()->TbShtPreview);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("Nenhuma informação a ser mostrada."));
}

}  // namespace
