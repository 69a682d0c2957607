// The monthly lists of deaths for the federal police, the military board and
// other institutions, over entries of a real database.
#include "core/state/DataServidor.h"
#include "documents/relatorios/FrmPreviewExportaRelJuntaMilitar.h"
#include "documents/relatorios/FrmRelOutrasInstituicoes.h"
#include "documents/relatorios/FrmRelPoliciaFederal.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <QFile>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Has 32 digits, the full length at which the reports print the number in groups: 123456 01 55
// 2024 1 00010 100 0050000 12.
const char* const MATRICULA_32 = "12345601552024100010100005000012";

// Fixture for the three monthly forms. It fixes the server date and the home nationality, and
// seeds the nationalities and cities that the death entries refer to by code.
class FrmRelListasMensaisTest : public TTesteRelatorios {
protected:
    void SetUp() override
    {
        // The base is set up before the inserts below and torn down after this class has undone
        // its own global state.
        TTesteRelatorios::SetUp();
        // January is chosen because the month before it falls in another year: the forms must
        // propose December 2024, while the year field still goes up to 2025.
        DataServidor::Define(TDateTime::DeData(QDate(2025, 1, 15)));
        // Makes code 1 the home nationality, so a death with CODNACAO=2 counts as a foreigner's in
        // the federal police list.
        TCartorio::CodNacao = 1;
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'ITALIANA')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704')");
        // The state '**' marks a place outside the country. The military board test uses this city
        // as a birthplace and expects that man to be left out.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (2, 'EXTERIOR', '**', '989999999')");
    }
    void TearDown() override
    {
        // These values are static and would carry over into the next test, so both are put back
        // here.
        TCartorio::CodNacao = 0;
        DataServidor::Limpa();
        TTesteRelatorios::TearDown();
    }
    // A death entry of February 2024 unless told otherwise; p_Extra holds "COLUMN=value" pairs.
    void Obito(int p_Cod, const char* p_Nome, const QStringList& p_Extra = {})
    {
        // Columns and values are paired by position, so a column added here needs its value at the
        // same place in the list below.
        QStringList colunas{"CODOBITO", "CODLOCALIDADE", "LIVROOBITO", "FOLHAOBITO", "ORDEMOBITO", "DATAREGISTRO",
                            "DATAOBITO", "NOME", "NOMEPAI", "NOMEMAE", "SITUACAOREGISTRO", "SEXO", "UDVIDA", "IDADE",
                            "CODNACAO", "CODCIDADE_1", "CODCIDADE_2"};
        // The values go in as SQL literals: text and dates bring their own quotes, numbers stand
        // bare. Page and order repeat the code, so two entries of one test differ in them.
        QStringList valores{QString::number(p_Cod), "1", "4", QString::number(p_Cod), QString::number(p_Cod),
                            "'2024-02-10'", "'2024-02-09'", QStringLiteral("'%1'").arg(QLatin1String(p_Nome)),
                            "'PAI'", "'MAE'", "'A'", "'M'", "'A'", "'30'", "1", "1", "1"};
        // The tests pass extras both for columns that already have a default above, such as
        // CODNACAO, and for ones that don't, such as MATRICULA.
        InsereLinha(QStringLiteral("OBITO"), colunas, valores, p_Extra);
    }
    // February 2024 chosen on the form.
    static void Fevereiro2024(TFrmRel_ListaMensal& f)
    {
        // The month is picked by its two-digit code and not by the name shown, just as GetSigla
        // gives "12" for Dezembro.
        f.QZ_ComboSelecao_Mes->SetTexto(QStringLiteral("02"), -1);
        // The maximum is set before the value because QSpinBox cuts a value down to its current
        // maximum.
        f.cxSpinEditAno->setMaximum(2025);
        f.cxSpinEditAno->setValue(2024);
    }
};

// With the server date at 15 January 2025, the three forms must propose the month before, which
// means stepping back a year as well as a month.
TEST_F(FrmRelListasMensaisTest, AbertasEmJaneiroPropoemDezembroDoAnoAnterior)
{
    // The forms are held through their common base, so one loop checks the month, the year and the
    // values derived from them.
    std::unique_ptr<TFrmRel_ListaMensal> formularios[] = {std::make_unique<TfrmFRPreviewRelPoliciaFederal>(),
                                                         std::make_unique<TFrmPreviewExportaRelJuntaMilitar>(),
                                                         std::make_unique<TfrmFRPreviewRelOutrasInstituicoes>()};
    for (auto& f : formularios) {
        SCOPED_TRACE(f->objectName().toStdString());
        f->show();
        EXPECT_EQ(f->QZ_ComboSelecao_Mes->currentText(), QStringLiteral("Dezembro"));
        EXPECT_EQ(f->QZ_ComboSelecao_Mes->GetSigla(), QStringLiteral("12"));
        EXPECT_EQ(f->cxSpinEditAno->value(), 2024);
        // The proposed year is 2024, yet the limit stays at the server's year, so that months of
        // 2025 can still be chosen.
        EXPECT_EQ(f->cxSpinEditAno->maximum(), 2025);
        EXPECT_EQ(f->MmMesAno(), QStringLiteral("Dezembro/2024"));
        EXPECT_EQ(f->UltimoDia(), QDate(2024, 12, 31));
    }
}

// The list takes uncancelled deaths of foreigners registered from the first to the last day of the
// month. Entries 1 and 2 must appear; each of the other four breaks one condition.
TEST_F(FrmRelListasMensaisTest, PoliciaFederalListaOsEstrangeirosDoMesInteiro)
{
    // CODCIDADE_2 is null here, and the entry must still be listed: a missing city must not drop
    // the row.
    Obito(1, "GIUSEPPE SEM LOCAL", {"CODNACAO=2", "CODCIDADE_2=NULL", QStringLiteral("MATRICULA='%1'").arg(MATRICULA_32),
                                    "CAUSAMORTE='INFARTO'"});
    // Registered on 29 February, the last day of a leap year's month. Its number has 31 digits,
    // one short of whole, and the cause repeats a 33-character phrase eight times, 264 characters
    // before the closing words.
    Obito(2, "LUIGI ULTIMO DIA", {"CODNACAO=2", "DATAREGISTRO='2024-02-29'", "MATRICULA='1234560155202410001010000500001'",
                                  QStringLiteral("CAUSAMORTE='%1 CHOQUE TERMINAL'").arg(QStringLiteral("INSUFICIENCIA RESPIRATORIA AGUDA ").repeated(8))});
    Obito(3, "JOAO BRASILEIRO");
    // The first day after the period, to check that the upper limit stops at 29 February.
    Obito(4, "MARIO MARCO", {"CODNACAO=2", "DATAREGISTRO='2024-03-01'"});
    Obito(5, "PIETRO CANCELADO", {"CODNACAO=2", "SITUACAOREGISTRO='C'"});
    // An unknown nationality is not taken as foreign, although it is not the home one either.
    Obito(6, "SEM NACIONALIDADE", {"CODNACAO=NULL"});
    TfrmFRPreviewRelPoliciaFederal f;
    f.show();
    Fevereiro2024(f);
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty());
    // BETWEEN includes both ends, so the command must carry the true last day of the month, 29 for
    // February 2024.
    EXPECT_TRUE(f.ClientDataSet.TextoComando().contains(QStringLiteral("BETWEEN '2024/02/01' AND '2024/02/29'")));
    const QString t = Texto(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Polícia Federal - Óbito - Relação de Pessoas Estrangeiras")));
    EXPECT_TRUE(t.contains(QStringLiteral("Óbitos Registrados em: Fevereiro/2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("GIUSEPPE SEM LOCAL")));
    EXPECT_TRUE(t.contains(QStringLiteral("LUIGI ULTIMO DIA")));
    for (const char* ausente : {"JOAO BRASILEIRO", "MARIO MARCO", "PIETRO CANCELADO", "SEM NACIONALIDADE"})
        EXPECT_FALSE(t.contains(QLatin1String(ausente))) << ausente;
    EXPECT_TRUE(t.contains(QStringLiteral("ITALIANA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Causa da Morte: INFARTO")));
    // A long cause runs on over the lines it needs.
    EXPECT_TRUE(t.contains(QStringLiteral("CHOQUE TERMINAL")));
    EXPECT_TRUE(t.contains(QStringLiteral("PAI e MAE")));
    // Only a whole registry number is shown in its groups.
    EXPECT_TRUE(t.contains(QStringLiteral("123456 01 55 2024 1 00010 100 0050000 12")));
    // The 31-digit number is printed as it was stored, without spaces.
    EXPECT_TRUE(t.contains(QStringLiteral("1234560155202410001010000500001")));
    EXPECT_TRUE(t.contains(QStringLiteral("Página: 1 de 1")));
}

// Each row of the table changes one or two columns of the default entry, a man of 30 born in city
// 1, and says whether the military board must be told of him.
TEST_F(FrmRelListasMensaisTest, JuntaMilitarSoHomensDe17A45NascidosNoPaisDaLocalidade)
{
    // The ages lie on both sides of the limits 17 and 45. The single digits check that ages are
    // compared as numbers: as text, '4' would sort between '17' and '45' and be listed. In the
    // last row UDVIDA='M' turns the default 30 into something other than years.
    const struct {
        const char* nome;
        QStringList extra;
        bool listado;
    } casos[] = {{"IDADE QUATRO", {"IDADE='4'"}, false},
                 {"IDADE NOVE", {"IDADE='9'"}, false},
                 {"IDADE QUARENTA E SEIS", {"IDADE='46'"}, false},
                 {"IDADE DEZESSETE", {"IDADE='17'"}, true},
                 {"IDADE QUARENTA E CINCO", {"IDADE='45'"}, true},
                 {"NASCIDO FORA", {"IDADE='30'", "CODCIDADE_1=2"}, false},
                 {"OUTRA LOCALIDADE", {"CODLOCALIDADE=2"}, false},
                 {"MULHER TRINTA", {"SEXO='F'"}, false},
                 {"MESES TRINTA", {"UDVIDA='M'"}, false}};
    int cod = 0;
    // The counter is raised before use, so the entries get codes from 1 upwards in table order.
    for (const auto& c : casos)
        Obito(++cod, c.nome, c.extra);
    TFrmPreviewExportaRelJuntaMilitar f;
    f.show();
    Fevereiro2024(f);
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = Texto(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Junta Militar - Pessoas do sexo Masculino entre 17 e 45 anos")));
    EXPECT_TRUE(t.contains(QStringLiteral("ÓBITOS REGISTRADOS EM: Fevereiro/2024")));
    // One comparison covers both outcomes: a name must be found when listado is true and be
    // missing when it is false. The word boundaries keep part of a longer word from counting as a
    // match.
    for (const auto& c : casos)
        EXPECT_EQ(t.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(c.nome)))), c.listado) << c.nome;
    // The two rows marked true, ages 17 and 45.
    EXPECT_EQ(f.ClientDataSet.QuantidadeRegistros(), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("CAMPO GRANDE")));

    // An office whose own locality is another lists that locality's deaths only.
    TCartorio::CodLocalidade = 2;
    // The same form runs again with February still chosen, so the change of locality alone
    // explains the different list. The second file name keeps it apart from the first PDF.
    const QString outra = Texto(Gera(f, QStringLiteral("outra.pdf")));
    EXPECT_TRUE(outra.contains(QStringLiteral("OUTRA LOCALIDADE")));
    EXPECT_FALSE(outra.contains(QStringLiteral("IDADE DEZESSETE")));
    EXPECT_EQ(f.ClientDataSet.QuantidadeRegistros(), 1);
}

// Goes through the form in the order a user would: no institution, institution without a name,
// then both given.
TEST_F(FrmRelListasMensaisTest, OutrasInstituicoesPedeAInstituicaoEImprimeONomeDigitado)
{
    Obito(1, "FALECIDO UM");
    TfrmFRPreviewRelOutrasInstituicoes f;
    f.show();
    Fevereiro2024(f);
    // "Z" is the state with no institution chosen, and generating from it must be refused.
    EXPECT_EQ(f.QZ_ComboSelecao_Instituicao->GetSigla(), QStringLiteral("Z"));
    EXPECT_TRUE(Gera(f).isEmpty());
    // "I" is the choice that opens the text field for a typed name; the attempt below still fails
    // because that field is empty.
    f.QZ_ComboSelecao_Instituicao->SetTexto(QStringLiteral("I"), -1);
    EXPECT_TRUE(f.QZ_TextEdit_Instituicao->isEnabled());
    EXPECT_TRUE(Gera(f).isEmpty());
    // The two messages stand in the order of the two refused attempts, one for each.
    EXPECT_EQ(Mensagens(), "Selecione a Instituição | Informe o nome da Instituição");

    f.QZ_TextEdit_Instituicao->setText(QStringLiteral("CONSELHO TUTELAR"));
    const QString t = Texto(Gera(f));
    EXPECT_TRUE(t.contains(QStringLiteral("RELATÓRIO MENSAL - CONSELHO TUTELAR")));
    EXPECT_TRUE(t.contains(QStringLiteral("Relação de Óbitos Registrados no Mês de: Fevereiro/2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("FALECIDO UM")));
    EXPECT_TRUE(t.contains(QStringLiteral("Página: 1")));
    // This report prints the page number without the total, unlike the federal police list.
    EXPECT_FALSE(t.contains(QStringLiteral("Página: 1 de")));

    // Another institution or month clears the typed name.
    f.QZ_ComboSelecao_Mes->SetTexto(QStringLiteral("03"), -1);
    // The institution is still "I" here, so the change of month alone has emptied the field.
    EXPECT_TRUE(f.QZ_TextEdit_Instituicao->text().isEmpty());
    f.QZ_ComboSelecao_Instituicao->SetTexto(QStringLiteral("A"), -1);
    EXPECT_FALSE(f.QZ_TextEdit_Instituicao->isEnabled());
}

// Three deaths from two issuing states must give two pages when grouped and a single run when not.
TEST_F(FrmRelListasMensaisTest, ReceitaFederalComecaUmaPaginaPorEstadoDoRG)
{
    // Supplies what page 1 is checked for: number, issuer and state join as "111 SSP/MG", and
    // marital status '3' prints as VIÚVO(A).
    Obito(1, "ANA DE MINAS", {"RG_NUMERO='111'", "RG_SIGLAORGAO='SSP'", "RG_UF='MG'", "ESTADOCIVILFALECIDO='3'"});
    // São Paulo stands between the two Minas entries, so grouping must bring Ana and Carla
    // together instead of following the order of insertion.
    Obito(2, "BETO DE SAO PAULO", {"RG_NUMERO='222'", "RG_UF='SP'"});
    Obito(3, "CARLA DE MINAS", {"RG_NUMERO='333'", "RG_UF='MG'"});
    TfrmFRPreviewRelOutrasInstituicoes f;
    f.show();
    Fevereiro2024(f);
    // Choosing the institution sets the grouping box itself: "G" and "H" tick it, "A" and "I"
    // clear it. The order checks both changes, since the box is ticked when "A" is chosen.
    const struct {
        const char* sigla;
        bool agrupa;
    } casos[] = {{"G", true}, {"H", true}, {"A", false}, {"I", false}};
    for (const auto& c : casos) {
        f.QZ_ComboSelecao_Instituicao->SetTexto(QLatin1String(c.sigla), -1);
        EXPECT_EQ(f.QZ_CheckBox_AgruparEstado->isChecked(), c.agrupa) << c.sigla;
    }
    // The loop ended on "I", which cleared the box; going back to "G" ticks it again before the
    // report is generated.
    f.QZ_ComboSelecao_Instituicao->SetTexto(QStringLiteral("G"), -1);
    const QString pdf = Gera(f);
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(Paginas(pdf), 2);
    const QString p1 = Texto(pdf, 1), p2 = Texto(pdf, 2);
    EXPECT_TRUE(p1.contains(QStringLiteral("RELATÓRIO MENSAL - Receita Federal")));
    EXPECT_TRUE(p1.contains(QStringLiteral("ANA DE MINAS")));
    EXPECT_TRUE(p1.contains(QStringLiteral("CARLA DE MINAS")));
    EXPECT_TRUE(p1.contains(QStringLiteral("111 SSP/MG")));
    EXPECT_TRUE(p1.contains(QStringLiteral("VIÚVO(A)")));
    EXPECT_FALSE(p1.contains(QStringLiteral("BETO")));
    EXPECT_TRUE(p2.contains(QStringLiteral("BETO DE SAO PAULO")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Estado emissor do RG: SP")));

    // Without the grouping the whole list is one run.
    f.QZ_CheckBox_AgruparEstado->setChecked(false);
    const QString junto = Gera(f, QStringLiteral("junto.pdf"));
    EXPECT_EQ(Paginas(junto), 1);
    EXPECT_FALSE(Texto(junto).contains(QStringLiteral("Estado emissor")));
    // The HTML comes from the report just generated without grouping, so it must have no state
    // heading either.
    const QString html = m_Pasta.filePath(QStringLiteral("junto.html"));
    ASSERT_TRUE(f.Report.ExportaHTML(html));
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString exportado = QString::fromUtf8(h.readAll());
    // Counting the whole cell shows that the row was exported once, neither lost nor repeated.
    EXPECT_EQ(exportado.count(QStringLiteral("<td>BETO DE SAO PAULO</td>")), 1);
    EXPECT_FALSE(exportado.contains(QStringLiteral("Estado emissor")));
}

// Exports one generated list in two formats, turns both back into rows of cells joined by '|', and
// compares them.
TEST_F(FrmRelListasMensaisTest, ListaExportadaParaPlanilhaEHtmlTemAsMesmasLinhas)
{
    Obito(1, "GIUSEPPE VERDI", {"CODNACAO=2", QStringLiteral("MATRICULA='%1'").arg(MATRICULA_32)});
    // The null city leaves a gap in the row, so the comparison also covers how both formats treat
    // a missing value.
    Obito(2, "ANTONIO VIVALDI", {"CODNACAO=2", "CODCIDADE_2=NULL"});
    TfrmFRPreviewRelPoliciaFederal f;
    f.show();
    Fevereiro2024(f);
    ASSERT_FALSE(Gera(f).isEmpty());
    const QString xlsx = m_Pasta.filePath(QStringLiteral("lista.xlsx"));
    const QString html = m_Pasta.filePath(QStringLiteral("lista.html"));
    ASSERT_TRUE(f.Report.ExportaExcel(xlsx));
    ASSERT_TRUE(f.Report.ExportaHTML(html));
    // Python's openpyxl reads the active sheet and prints a line per row, with empty cells as
    // empty text. Trimming removes the final line break, which would otherwise split off as an
    // extra empty row.
    const QStringList planilha =
        ExecutaFerramenta(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"),
                           QStringLiteral("import openpyxl,sys\n"
                                          "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                          "for row in ws.iter_rows(values_only=True):\n"
                                          "    print('|'.join('' if v is None else str(v) for v in row))\n"),
                           xlsx})
            .trimmed()
            .split(QLatin1Char('\n'));
    QFile f2(html);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    QStringList tabela;
    const QString texto = QString::fromUtf8(f2.readAll());
    // The lazy match stops at the first closing tag, so two rows are not taken as one. A dot does
    // not match a line break here, so a row has to lie on one line of the HTML.
    for (auto it = QRegularExpression(QStringLiteral("<tr>(.*?)</tr>")).globalMatch(texto); it.hasNext();) {
        QStringList celulas;
        const QString linha = it.next().captured(1);
        // Accepts th as well as td, so that the header row takes part in the comparison.
        for (auto c = QRegularExpression(QStringLiteral("<t[hd]>(.*?)</t[hd]>")).globalMatch(linha); c.hasNext();)
            celulas << c.next().captured(1);
        tabela << celulas.join(QLatin1Char('|'));
    }
    // A header and two deaths make three rows. The size is asserted first because the checks below
    // index into the list.
    ASSERT_EQ(planilha.size(), 3);
    EXPECT_EQ(planilha, tabela);
    EXPECT_TRUE(planilha[0].startsWith(QStringLiteral("Nome|Nacionalidade|Data Nasc.")));
    EXPECT_TRUE(planilha.filter(QStringLiteral("GIUSEPPE VERDI|ITALIANA")).size() == 1);
    // The export carries the grouped form of the number, as the printed list does, and not the 32
    // bare digits.
    EXPECT_TRUE(planilha.filter(QStringLiteral("123456 01 55 2024 1 00010 100 0050000 12")).size() == 1);
}

}  // namespace
