// The period and statistics reports over entries of a real database.
#include "core/state/DataServidor.h"
#include "documents/relatorios/FrmRelCasamentosLavrados.h"
#include "documents/relatorios/FrmRelConfIndicacaoPaternidade.h"
#include "documents/relatorios/FrmRelMaternidadePeriodo.h"
#include "documents/relatorios/FrmRelNomesMaisRegistrados.h"
#include "documents/relatorios/FrmRelPublicacaoJornal.h"
#include "documents/relatorios/FrmRelRegistroIndigena.h"
#include "documents/relatorios/FrmRelResumoIdadeIndigena.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Takes year, month and day in that order, as QDate does.
TDateTime Dia(int a, int m, int d) { return TDateTime::DeData(QDate(a, m, d)); }

// Fixture for the period reports. It fixes the server date and offers helpers that insert births
// and marriages with defaults, so that a test spells out just the columns it is about.
class FrmRelPeriodosTest : public TTesteRelatorios {
protected:
    void SetUp() override
    {
        TTesteRelatorios::SetUp();
        // The forms take their proposed dates, month and year from this day. The year 2024 also
        // gives February a 29th day for the checks on the end of the month.
        DataServidor::Define(Dia(2024, 2, 15));
        // Two units, so that the maternity report has a second one to leave out.
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (1, 'MATERNIDADE SANTA CASA')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (2, 'HOSPITAL REGIONAL')");
    }
    void TearDown() override
    {
        DataServidor::Limpa();
        TTesteRelatorios::TearDown();
    }
    // A birth registered on p_Registro; p_Extra holds "COLUMN=value" pairs.
    void Nascimento(int p_Cod, const char* p_Nome, const char* p_Registro, const QStringList& p_Extra = {})
    {
        // Paired by position with the values below; both lists must be extended together.
        QStringList colunas{"CODNASCIMENTO", "CODLOCALIDADE", "LIVRONASCIMENTO", "FOLHANASCIMENTO", "ORDEMNASCIMENTO",
                            "DATAREGISTRO", "NOME", "NOMEMAE", "NOMEPAI", "SEXO", "SITUACAOREGISTRO"};
        QStringList valores{QString::number(p_Cod), "1", "2", QString::number(p_Cod), QString::number(p_Cod),
                            QStringLiteral("'%1'").arg(QLatin1String(p_Registro)),
                            QStringLiteral("'%1'").arg(QLatin1String(p_Nome)), "'MAE'", "'PAI'", "'M'", "'A'"};
        // An extra such as NOMEPAI=NULL or SEXO='F' is meant to win over the default above;
        // others, such as CODMATERNIDADE, add a column.
        InsereLinha(QStringLiteral("NASCIMENTO"), colunas, valores, p_Extra);
    }
    // Writes a groom, a bride and the marriage that joins them, all three under the same code, so
    // a code must not be used twice in one test.
    void Casamento(int p_Cod, const char* p_Noivo, const char* p_Noiva, const QStringList& p_Extra)
    {
        // Marital status 'S' here and 'V' for the bride are what the publication test expects to
        // read as SOLTEIRO and VIÚVA.
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, NOMEPAI, NOMEMAE, ENDERECO, NUMEROPREDIO, BAIRRO, "
                           "CODCIDADE, CODNACAO, ESTADOCIVILNOIVO, PROFISSAO) VALUES (%1, '%2', 'PAI DELE', 'MAE DELE', "
                           "'RUA A', '10', 'CENTRO', 1, 1, 'S', 'PEDREIRO')")
                .arg(p_Cod)
                .arg(QLatin1String(p_Noivo)));
        // The bride's city goes in CODCIDADE_1, while the groom's goes in CODCIDADE.
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, NOMEPAI, NOMEMAE, ENDERECO, NUMEROPREDIO, BAIRRO, "
                           "CODCIDADE_1, CODNACAO, ESTADOCIVILNOIVA, PROFISSAO) VALUES (%1, '%2', 'PAI DELA', 'MAE DELA', "
                           "'RUA B', '20', 'VILA', 1, 1, 'V', 'PROFESSORA')")
                .arg(p_Cod)
                .arg(QLatin1String(p_Noiva)));
        // No date, book or page is given by default. Each report selects by some of these, so the
        // caller states them in p_Extra.
        QStringList colunas{"PROCESSO", "CODLOCALIDADE", "CODNOIVO", "CODNOIVA", "TIPOCASAMENTO", "GRATUITO"};
        QStringList valores{QString::number(p_Cod), "1", QString::number(p_Cod), QString::number(p_Cod), "'C'", "'N'"};
        InsereLinha(QStringLiteral("CASAMENTO"), colunas, valores, p_Extra);
    }
    // Gives the number of the first message recorded, or -1 if there was none, so a missing
    // message fails the comparison instead of reading an empty list.
    static int NumeroMensagem()
    {
        const auto& m = TApresentadorGravador::Global().mensagens;
        return m.isEmpty() ? -1 : m.first().numero;
    }
};

// Runs five forms against four bad periods, 20 cases, and expects the same message numbers from
// all the forms, no report and no open query.
TEST_F(FrmRelPeriodosTest, PeriodoRecusadoComSuaMensagemSemConsultar)
{
    // The date fields have different names from form to form, so each factory builds its form and
    // hands the two fields back through the reference parameters. The form owns them; they are
    // valid as long as it lives.
    struct TCaso {
        const char* nome;
        std::function<std::unique_ptr<TFrmRelatorio>(TQZ_DateEdit*&, TQZ_DateEdit*&)> cria;
    };
    const TCaso formularios[] = {
        {"paternidade",
         [](TQZ_DateEdit*& i, TQZ_DateEdit*& f) {
             // The fields are read before the pointer is moved. The move passes on ownership and
             // leaves the form where it is, so the two pointers still hold.
             auto r = std::make_unique<TFrmRel_ConfIndicacaoPaternidade>();
             i = r->QZ_DateEdit_Inicio, f = r->QZ_DateEdit_Final;
             return std::unique_ptr<TFrmRelatorio>(std::move(r));
         }},
        {"maternidade",
         [](TQZ_DateEdit*& i, TQZ_DateEdit*& f) {
             auto r = std::make_unique<TFrmRel_MaternidadePeriodo>();
             i = r->QZ_DateEdit_Inicio, f = r->QZ_DateEdit_Final;
             r->show();
             // A maternity must be chosen here, because this form asks for it before it looks at
             // the dates and would otherwise give that message instead.
             r->PnlPesquisaMaternidade->MostraDados(QStringLiteral("1"));
             return std::unique_ptr<TFrmRelatorio>(std::move(r));
         }},
        {"jornal",
         [](TQZ_DateEdit*& i, TQZ_DateEdit*& f) {
             auto r = std::make_unique<TFrmRel_PublicacaoJornal>();
             i = r->QZ_DateEdit_Inicio, f = r->QZ_DateEdit_Final;
             return std::unique_ptr<TFrmRelatorio>(std::move(r));
         }},
        {"indigena",
         [](TQZ_DateEdit*& i, TQZ_DateEdit*& f) {
             auto r = std::make_unique<TFrmRel_RelacaoRegistroIndigena>();
             i = r->QZ_DateEdit_DataInicial, f = r->QZ_DateEdit_DataFinal;
             return std::unique_ptr<TFrmRelatorio>(std::move(r));
         }},
        {"resumo indigena", [](TQZ_DateEdit*& i, TQZ_DateEdit*& f) {
             auto r = std::make_unique<TFrmRel_ResumoIdadeRegistroIndigena>();
             i = r->QZ_DateEdit_DataInicial, f = r->QZ_DateEdit_DataFinal;
             return std::unique_ptr<TFrmRelatorio>(std::move(r));
         }}};
    // In turn: start after end, no start, no end, and an end in the future. The last row counts
    // from the machine's own clock, not from the fixed server date. The March 2024 dates lie after
    // that server date, yet the first three rows expect their own numbers and not 117.
    const struct {
        TDateTime inicio, fim;
        int numero;
    } periodos[] = {{Dia(2024, 3, 2), Dia(2024, 3, 1), 118},
                    {TDateTime(), Dia(2024, 3, 1), 114},
                    {Dia(2024, 3, 1), TDateTime(), 115},
                    {Dia(2024, 3, 1), TDateTime::DeData(QDate::currentDate().addDays(1)), 117}};
    for (const TCaso& c : formularios)
        for (const auto& p : periodos) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(p.numero));
            // NumeroMensagem reads the first message, so those of the case before must be gone.
            TApresentadorGravador::Global().Limpa();
            TQZ_DateEdit *inicio = nullptr, *fim = nullptr;
            auto f = c.cria(inicio, fim);
            // The form is shown before the dates are set because opening it fills in proposed
            // dates, which would replace the ones under test.
            f->show();
            inicio->DefineData(p.inicio);
            fim->DefineData(p.fim);
            EXPECT_TRUE(Gera(*f).isEmpty());
            EXPECT_EQ(NumeroMensagem(), p.numero);
            // A bad period must be refused before the database is asked.
            EXPECT_FALSE(f->ClientDataSet.Ativo());
        }
}

// First checks that the missing maternity is reported ahead of the wrong dates, then that the list
// holds just that unit's valid births of the period.
TEST_F(FrmRelPeriodosTest, MaternidadeExigidaAntesDasDatasEListaSoAUnidade)
{
    // This birth has a live-birth number and a whole registry number, both looked for in the text.
    // Entry 5 has neither and must be listed all the same.
    Nascimento(1, "BEBE DA SANTA CASA", "2024-02-10", {"CODMATERNIDADE=1", "REG_NASC_VIVO='DNV123'",
                                                       "MATRICULA='12345601552024100010100005000012'"});
    Nascimento(2, "BEBE DO REGIONAL", "2024-02-10", {"CODMATERNIDADE=2"});
    // Right unit and right date, so the cancelled status alone keeps it out.
    Nascimento(3, "BEBE CANCELADO", "2024-02-10", {"CODMATERNIDADE=1", "SITUACAOREGISTRO='C'"});
    Nascimento(4, "BEBE DE MARCO", "2024-03-10", {"CODMATERNIDADE=1"});
    Nascimento(5, "BEBE SEGUNDO", "2024-02-11", {"CODMATERNIDADE=1"});
    TFrmRel_MaternidadePeriodo f;
    f.show();
    EXPECT_EQ(f.QZ_DateEdit_Inicio->Data(), Dia(2024, 2, 15));
    // The dates are reversed on purpose: two things are wrong now, and the message must be the one
    // about the maternity.
    f.QZ_DateEdit_Inicio->DefineData(Dia(2024, 3, 2));
    f.QZ_DateEdit_Final->DefineData(Dia(2024, 3, 1));
    EXPECT_TRUE(Gera(f).isEmpty());
    EXPECT_EQ(Mensagens(), "Informe a Maternidade");

    f.PnlPesquisaMaternidade->MostraDados(QStringLiteral("1"));
    f.QZ_DateEdit_Inicio->DefineData(Dia(2024, 2, 1));
    f.QZ_DateEdit_Final->DefineData(Dia(2024, 2, 29));
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QStringLiteral("MATERNIDADE SANTA CASA")));
    // Text drawn in separate places on the page can come out with varying gaps, hence the loose
    // match on white space.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Nascimento por Maternidade/Período\\s+01/02/2024\\s+A\\s+29/02/2024"))));
    EXPECT_TRUE(t.contains(QStringLiteral("BEBE DA SANTA CASA")));
    EXPECT_TRUE(t.contains(QStringLiteral("123456 01 55 2024 1 00010 100 0050000 12")));
    EXPECT_TRUE(t.contains(QStringLiteral("DNV123")));
    EXPECT_TRUE(t.contains(QStringLiteral("BEBE SEGUNDO")));
    // Each word comes from one unwanted entry: the other unit, the cancelled birth and the one
    // from March.
    for (const char* ausente : {"REGIONAL", "CANCELADO", "MARCO"})
        EXPECT_FALSE(t.contains(QLatin1String(ausente))) << ausente;
    EXPECT_FALSE(TemLinhaSombreada(Gera(f, QStringLiteral("maternidade.pdf"))));
}

// Lists births without a father's name from the start date to the proposed final date, and checks
// the count at the end.
TEST_F(FrmRelPeriodosTest, PaternidadeListaOsNascimentosSemPaiComOTotal)
{
    // The father's name can be missing in two ways, null here and empty text in the next entry.
    // Both must be listed.
    Nascimento(1, "SEM PAI UM", "2024-02-05", {"NOMEPAI=NULL"});
    Nascimento(2, "SEM PAI DOIS", "2024-02-06", {"NOMEPAI=''"});
    Nascimento(3, "COM PAI", "2024-02-07");
    // Has no father either, but falls one day before the period starts.
    Nascimento(4, "SEM PAI FORA", "2024-01-31", {"NOMEPAI=NULL"});
    TFrmRel_ConfIndicacaoPaternidade f;
    f.show();
    // The final date is left as proposed, so the period runs from 1 to 15 February.
    EXPECT_EQ(f.QZ_DateEdit_Final->Data(), Dia(2024, 2, 15));
    f.QZ_DateEdit_Inicio->DefineData(Dia(2024, 2, 1));
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QStringLiteral("Listagem para Conferência de Indicação de Paternidade")));
    EXPECT_TRUE(t.contains(QStringLiteral("SEM PAI UM")));
    EXPECT_TRUE(t.contains(QStringLiteral("SEM PAI DOIS")));
    EXPECT_FALSE(t.contains(QStringLiteral("COM PAI")));
    EXPECT_FALSE(t.contains(QStringLiteral("SEM PAI FORA")));
    // Of the four births, one has a father and one lies outside the period, which leaves two.
    EXPECT_TRUE(t.contains(QStringLiteral("Total de registros listados: 2")));
    EXPECT_FALSE(TemLinhaSombreada(Gera(f, QStringLiteral("paternidade.pdf"))));
}

// One form goes through three runs: a month with marriages, a future month that is refused, and a
// past month that is empty.
TEST_F(FrmRelPeriodosTest, CasamentosDoMesAteOUltimoDiaEMesFuturoRecusado)
{
    // The first day of the month, on the back of the page: FRENTEVERSO='V' must show as a V after
    // the page number.
    Casamento(1, "NOIVO PRIMEIRO DIA", "NOIVA UM", {"LIVROCASAMENTO=3", "FOLHACASAMENTO=5", "FRENTEVERSO='V'",
                                                   "ORDEMCASAMENTO=77", "DATAREGISTRO='2024-02-01'"});
    // The last day of the month, with no side given, so its page must print without a letter.
    Casamento(2, "NOIVO ULTIMO DIA", "NOIVA DOIS", {"LIVROCASAMENTO=3", "FOLHACASAMENTO=6", "ORDEMCASAMENTO=78",
                                                   "DATAREGISTRO='2024-02-29'"});
    Casamento(3, "NOIVO DE MARCO", "NOIVA TRES", {"LIVROCASAMENTO=3", "FOLHACASAMENTO=7", "DATAREGISTRO='2024-03-01'"});
    // The date is within the month, but there is no book or page. A marriage not yet entered in a
    // book must not be listed.
    Casamento(4, "NOIVO SEM LIVRO", "NOIVA QUATRO", {"DATAREGISTRO='2024-02-10'"});
    TFrmRelCasamentosLavrados f;
    f.show();
    // This form proposes the current month, whereas the monthly death lists propose the one
    // before.
    EXPECT_EQ(f.QZ_ComboSelecao_Mes->currentText(), QStringLiteral("Fevereiro"));
    EXPECT_EQ(f.SpnEdtAno->value(), 2024);
    EXPECT_EQ(f.SpnEdtAno->maximum(), 2024);
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório - Casamentos Lavrados")));
    EXPECT_TRUE(t.contains(QStringLiteral("Período: 01/02/2024 à 29/02/2024")));
    // Order, book, page and date in one row: book 3 is padded to four digits, page 5 to three,
    // followed by the side, giving 77, 0003, 005V.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("77\\s+0003\\s+005V\\s+01/02/2024"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("78\\s+0003\\s+006\\s+29/02/2024"))));
    EXPECT_TRUE(t.contains(QStringLiteral("NOIVA UM")));
    EXPECT_TRUE(t.contains(QStringLiteral("NOIVO ULTIMO DIA")));
    EXPECT_FALSE(t.contains(QStringLiteral("MARCO")));
    EXPECT_FALSE(t.contains(QStringLiteral("SEM LIVRO")));

    TApresentadorGravador::Global().Limpa();
    // The index counts from 0, so 2 is March, which begins after the server date of 15 February.
    f.QZ_ComboSelecao_Mes->setCurrentIndex(2);
    // The first run left the query open. Closing it here lets the check on Ativo below show that
    // the refused run did not open it again.
    f.ClientDataSet.Fecha();
    EXPECT_TRUE(Gera(f).isEmpty());
    EXPECT_EQ(Mensagens(), "Período inválido.");
    EXPECT_FALSE(f.ClientDataSet.Ativo());

    // A month without marriages shows the base's closing message and no preview.
    TApresentadorGravador::Global().Limpa();
    // January is in the past and therefore accepted, but has no marriages.
    f.QZ_ComboSelecao_Mes->setCurrentIndex(0);
    EXPECT_TRUE(Gera(f).isEmpty());
    ASSERT_EQ(TApresentadorGravador::Global().mensagens.size(), 1);
    EXPECT_TRUE(TApresentadorGravador::Global().mensagens[0].texto.startsWith(QStringLiteral("Relatório concluido.")));
}

// Starts with an empty table, then counts first names and compound names by sex and period,
// including a period with no limits.
TEST_F(FrmRelPeriodosTest, NomesMaisRegistradosSimplesCompostosPorSexoEDataVazia)
{
    TFrmRel_NomesMaisRegistrados f;
    f.show();
    EXPECT_TRUE(Gera(f).isEmpty());
    ASSERT_EQ(TApresentadorGravador::Global().mensagens.size(), 1);
    EXPECT_EQ(TApresentadorGravador::Global().mensagens[0].texto,
              QStringLiteral("Relatório concluido.\r\nNenhuma informação a ser mostrada."));
    // With nothing to show, the form stays on the parameters page instead of going to the preview.
    EXPECT_EQ(f.PgCntrlRelatorio->currentWidget(), f.TbShtParametros);

    Nascimento(1, "MARIA EDUARDA SILVA", "2024-02-01", {"SEXO='F'"});
    Nascimento(2, "MARIA EDUARDA COSTA", "2024-02-02", {"SEXO='F'"});
    // Counts as MARIA among the simple names, but must not bring "MARIA DA" into the compound
    // ones.
    Nascimento(3, "MARIA DA SILVA", "2024-02-03", {"SEXO='F'"});
    Nascimento(4, "JOAO PEDRO SOUZA", "2024-02-04");
    // Four years older than the rest, so it is counted just when the start date is empty.
    Nascimento(5, "MARIA ANTIGA LIMA", "2020-05-05", {"SEXO='F'"});
    // Name type 0 is simple and 1 is compound. From 1 February there are three Marias and one
    // Joao, so "MARIA 3|JOAO 1"; as compound names, two are MARIA EDUARDA and one JOAO PEDRO. With
    // no start date the entry of 2020 joins in and MARIA reaches 4.
    const struct {
        int nome;
        const char* sexo;
        const char* inicio;
        const char* linhas;
    } casos[] = {{0, "T", "01/02/2024", "MARIA 3|JOAO 1"},
                 {1, "T", "01/02/2024", "MARIA EDUARDA 2|JOAO PEDRO 1"},
                 {0, "M", "01/02/2024", "JOAO 1"},
                 {0, "F", "", "MARIA 4"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sexo) + " " + std::to_string(c.nome) + " " + c.inicio);
        f.QZ_ComboSelecao_Nome->setCurrentIndex(c.nome);
        f.QZ_ComboSelecao_Sexo->SetTexto(QLatin1String(c.sexo), -1);
        // The dates go in as typed text so that a field can be emptied. An empty start or end
        // leaves that side of the period open.
        f.QZ_DateEdit_Inicial->setText(QLatin1String(c.inicio));
        f.QZ_DateEdit_Final->setText(QString());
        const QString pdf = Gera(f);
        ASSERT_FALSE(pdf.isEmpty());
        QStringList linhas;
        // Rebuilds the list from the report's own rows, taking the name by its field and the count
        // from the second column. Joining in row order also checks that the most frequent name
        // comes first.
        for (int l = 0; l < f.ClientDataSet.QuantidadeRegistros(); ++l)
            linhas << f.Report.TextoCelula(l, QStringLiteral("NOME")) + QLatin1Char(' ') +
                          f.Report.TextoColuna(l, f.Report.definicao.colunas[1]);
        EXPECT_EQ(linhas.join(QLatin1Char('|')).toStdString(), c.linhas);
        const QString t = Texto(pdf);
        EXPECT_TRUE(t.contains(QStringLiteral("Relatório - Nomes mais Registrados")));
        EXPECT_TRUE(t.contains(f.QZ_ComboSelecao_Nome->currentText()));
    }
}

// With all posts chosen, each post gets its own page and total; with one chosen, the other
// disappears.
TEST_F(FrmRelPeriodosTest, IndigenasTodosOsPostosUmaPaginaETotalPorPosto)
{
    Sql("INSERT INTO POSTOINDIGENA (COD_PIN, DESCRICAO) VALUES (1, 'POSTO ALDEIA AZUL')");
    Sql("INSERT INTO POSTOINDIGENA (COD_PIN, DESCRICAO) VALUES (2, 'POSTO RIO VERDE')");
    Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (1, 'TERENA')");
    // The one entry with ethnicity, birth date and RANI book, whose values are looked for on page
    // 1. The next entry has none of these and must still be listed and counted.
    Nascimento(1, "INDIO AZUL UM", "2024-02-01", {"INDIGENA='S'", "COD_PIN=1", "COD_ETNIA=1", "RANI_LIVRO='7'", "DATANASC='2024-01-01'"});
    Nascimento(2, "INDIO AZUL DOIS", "2024-02-02", {"INDIGENA='S'", "COD_PIN=1"});
    Nascimento(3, "INDIO VERDE UM", "2024-02-03", {"INDIGENA='S'", "COD_PIN=2"});
    // Belongs to a post and to the period, so INDIGENA='N' alone keeps it out. Otherwise the
    // second post's total would be 2.
    Nascimento(4, "NAO INDIGENA", "2024-02-03", {"INDIGENA='N'", "COD_PIN=2"});
    TFrmRel_RelacaoRegistroIndigena f;
    f.show();
    // The choice for all posts plus the two inserted above.
    ASSERT_GE(f.QZComboDinamico_PostoIndigena->count(), 3);
    EXPECT_EQ(f.QZComboDinamico_PostoIndigena->currentText(), QStringLiteral("< Todos >"));
    f.QZ_DateEdit_DataInicial->DefineData(Dia(2024, 2, 1));
    f.QZ_DateEdit_DataFinal->DefineData(Dia(2024, 2, 29));
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(Paginas(pdf), 2);
    const QString p1 = Texto(pdf, 1), p2 = Texto(pdf, 2);
    EXPECT_TRUE(p1.contains(QStringLiteral("Posto Indígena: POSTO ALDEIA AZUL")));
    EXPECT_TRUE(p1.contains(QStringLiteral("INDIO AZUL DOIS")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Data Nascimento: 01/01/2024")));
    EXPECT_TRUE(p1.contains(QStringLiteral("TERENA")));
    // Book '7' is printed with three digits. The word boundaries keep 007 from being found inside
    // a longer number.
    EXPECT_TRUE(p1.contains(QRegularExpression(QStringLiteral("\\b007\\b"))));
    EXPECT_TRUE(p1.contains(QStringLiteral("Total de Registros - Posto Indígena POSTO ALDEIA AZUL: 2")));
    EXPECT_TRUE(p1.contains(QStringLiteral("---- Registro/Nascimento ----")));
    EXPECT_FALSE(p1.contains(QStringLiteral("VERDE")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Posto Indígena: POSTO RIO VERDE")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Total de Registros - Posto Indígena POSTO RIO VERDE: 1")));
    EXPECT_FALSE(Texto(pdf).contains(QStringLiteral("NAO INDIGENA")));

    // The post is chosen by its COD_PIN, 2 being POSTO RIO VERDE.
    f.QZComboDinamico_PostoIndigena->SetTexto(QStringLiteral("2"), -1);
    const QString so = Texto(Gera(f, QStringLiteral("posto.pdf")));
    EXPECT_TRUE(so.contains(QStringLiteral("INDIO VERDE UM")));
    EXPECT_FALSE(so.contains(QStringLiteral("AZUL")));
}

// Ages are counted in full years on the day of registration, and the entries sit on both sides of
// the limits 13 and 60.
TEST_F(FrmRelPeriodosTest, ResumoIndigenaPorFaixaEtariaNaDataDoRegistro)
{
    TFrmRel_ResumoIdadeRegistroIndigena f;
    f.show();
    f.QZ_DateEdit_DataInicial->DefineData(Dia(2024, 2, 1));
    f.QZ_DateEdit_DataFinal->DefineData(Dia(2024, 2, 29));
    // No births exist yet, so the summary must give no report rather than a table of zeros.
    EXPECT_TRUE(Gera(f).isEmpty());

    // Ages on the registration day: 12 (a day short of 13), 13, 59, 60 and a newborn.
    Nascimento(1, "A", "2024-02-10", {"INDIGENA='S'", "SEXO='F'", "DATANASC='2011-02-11'"});
    // Turns 13 on the day of registration and so belongs to the second band, while A, born one day
    // later, is still in the first.
    Nascimento(2, "B", "2024-02-10", {"INDIGENA='S'", "SEXO='M'", "DATANASC='2011-02-10'"});
    Nascimento(3, "C", "2024-02-10", {"INDIGENA='S'", "SEXO='F'", "DATANASC='1964-02-11'"});
    // The same limit at 60: D reaches it on the day and goes to the last band; C, born a day
    // later, stays at 59.
    Nascimento(4, "D", "2024-02-10", {"INDIGENA='S'", "SEXO='M'", "DATANASC='1964-02-10'"});
    Nascimento(5, "E", "2024-02-10", {"INDIGENA='S'", "SEXO='M'", "DATANASC='2024-02-01'"});
    // Not indigenous; if it were counted, the total would be 6 instead of 5.
    Nascimento(6, "F", "2024-02-10", {"INDIGENA='N'", "SEXO='M'", "DATANASC='2024-02-01'"});
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QStringLiteral("Resumo por Idade - Registro Indígena")));
    EXPECT_TRUE(t.contains(QStringLiteral("Período: 01/02/2024 à 29/02/2024")));
    // The numbers follow the heading: male, female, total. Up to 12 holds E and A, 13 to 59 holds
    // B and C, and 60 upwards holds D alone, which gives 3 men, 2 women and 5 in all. The asterisk
    // of the heading is escaped because the texts are used as patterns.
    for (const char* linha : {"Até 12 anos\\s+1\\s+1\\s+2", "De 13 a 59 anos\\s+1\\s+1\\s+2", "De 60 anos acima\\s+1\\s+0\\s+1",
                              "Total\\s+3\\s+2\\s+5", "Faixa Etária \\*\\s+Sexo Masculino\\s+Sexo Feminino\\s+Total"})
        EXPECT_TRUE(t.contains(QRegularExpression(QString::fromUtf8(linha)))) << linha;
    EXPECT_TRUE(t.contains(QStringLiteral("* Idade calculada com base na data de registro")));
}

// The list for the newspaper leaves out stable unions and free marriages and follows the date of
// the process.
TEST_F(FrmRelPeriodosTest, PublicacaoSemUniaoEstavelNemGratuitoNaOrdemDoProcesso)
{
    // Casamento refers to city 1 and nationality 1. They are inserted here because this test reads
    // their names in the printed text.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704')");
    Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
    // The lower code has the later process date, 9 February against 5 February, so sorting by code
    // would put the couples the wrong way round.
    Casamento(1, "NOIVO SEGUNDO", "NOIVA SEGUNDA", {"DATAPROCESSO='2024-02-09'"});
    Casamento(2, "NOIVO PRIMEIRO", "NOIVA PRIMEIRA", {"DATAPROCESSO='2024-02-05'"});
    // This entry and the next lie within the period and differ from the listed ones in a single
    // condition: type 'U' here, GRATUITO='S' there.
    Casamento(3, "NOIVO UNIAO", "NOIVA UNIAO", {"DATAPROCESSO='2024-02-06'", "TIPOCASAMENTO='U'"});
    Casamento(4, "NOIVO GRATUITO", "NOIVA GRATUITA", {"DATAPROCESSO='2024-02-07'", "GRATUITO='S'"});
    Casamento(5, "NOIVO DE MARCO", "NOIVA DE MARCO", {"DATAPROCESSO='2024-03-07'"});
    TFrmRel_PublicacaoJornal f;
    f.show();
    // The final date keeps the proposed server date, which is why the heading ends at 15/02/2024.
    f.QZ_DateEdit_Inicio->DefineData(Dia(2024, 2, 1));
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório para publicação de Proclamas")));
    EXPECT_TRUE(t.contains(QStringLiteral("RELAÇÃO PARA PUBLICAÇÃO DE PROCLAMAS DOS CONTRAENTES ATENDIDOS DE: 01/02/2024 à 15/02/2024")));
    EXPECT_LT(t.indexOf(QStringLiteral("NOIVO PRIMEIRO")), t.indexOf(QStringLiteral("NOIVO SEGUNDO")));
    // "GRATUIT" is cut short to match both the groom's GRATUITO and the bride's GRATUITA.
    for (const char* ausente : {"UNIAO", "GRATUIT", "MARCO"})
        EXPECT_FALSE(t.contains(QLatin1String(ausente))) << ausente;
    // Codes must come out as words that agree with the person, SOLTEIRO for him and VIÚVA for her,
    // and street, number and district must be joined into one address.
    for (const char* presente : {"SOLTEIRO", "VIÚVA", "Nacionalidade: BRASILEIRA", "PEDREIRO", "RUA A, 10 - CENTRO",
                                 "CAMPO GRANDE-MS", "Pai: PAI DELE", "Mãe: MAE DELA"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(presente))) << presente;
}

}  // namespace
