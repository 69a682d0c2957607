/*
 * Summarises indigenous birth registrations by age band and sex. The stored procedure gives its
 * counts side by side in one row, and CarregaConsultaRelatorio turns that row into four rows of
 * the in-memory Tabela: three bands and a total. The report is then pointed at Tabela instead of
 * ClientDataSet, which serves only as the source. The constructor must define Tabela's fields
 * before a load can create and fill it.
 */
#include "documents/relatorios/FrmRelResumoIdadeIndigena.h"

#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFormLayout>

TFrmRel_ResumoIdadeRegistroIndigena::TFrmRel_ResumoIdadeRegistroIndigena(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_ResumoIdadeRegistroIndigena"));
    setWindowTitle(QStringLiteral("Resumo por Idade - Registro Indígena"));
    QZ_DateEdit_DataInicial = NovaData("QZ_DateEdit_DataInicial");
    QZ_DateEdit_DataFinal = NovaData("QZ_DateEdit_DataFinal");
    m_Parametros->addRow(QStringLiteral(" Data Inicial"), QZ_DateEdit_DataInicial);
    m_Parametros->addRow(QStringLiteral(" Data Final"), QZ_DateEdit_DataFinal);
    // These names are used again by the report columns and by the loop that fills the table, so
    // all three places have to agree.
    Tabela.DefineCampos({{QStringLiteral("FAIXA"), TTipoColuna::Texto, 30},
                         {QStringLiteral("MASCULINO"), TTipoColuna::Inteiro},
                         {QStringLiteral("FEMININO"), TTipoColuna::Inteiro},
                         {QStringLiteral("TOTAL"), TTipoColuna::Inteiro}});
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Resumo por Idade - Registro Indígena");
    // Shading is off and each row gets a frame on all four sides, so the few rows read as a grid.
    d.sombreamentoAlternado = false;
    d.molduraLinha = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
    d.colunas = {{QStringLiteral("FAIXA"), QStringLiteral("Faixa Etária *"), 4},
                 {QStringLiteral("MASCULINO"), QStringLiteral("Sexo Masculino"), 2, Qt::AlignRight},
                 {QStringLiteral("FEMININO"), QStringLiteral("Sexo Feminino"), 2, Qt::AlignRight},
                 {QStringLiteral("TOTAL"), QStringLiteral("Total"), 2, Qt::AlignRight}};
    // Explains the asterisk in the heading of the age column.
    d.resumo = QStringLiteral("* Idade calculada com base na data de registro");
}

void TFrmRel_ResumoIdadeRegistroIndigena::Registra()
{
    RegistraClasseFormulario<TFrmRel_ResumoIdadeRegistroIndigena>(QStringLiteral("TFrmRel_ResumoIdadeRegistroIndigena"));
}

bool TFrmRel_ResumoIdadeRegistroIndigena::CarregaConsultaRelatorio()
{
    if (!ValidaPeriodoDatas(QZ_DateEdit_DataInicial, QZ_DateEdit_DataFinal, false))
        return false;
    // All sums are made in SQL. With counts of 3 and 2 up to 12 years, 10 and 8 from 13 to 59, and
    // 1 and 4 from 60 on, male first, the bands give 5, 18 and 5, the sexes 14 and 14, and
    // SOMA_TOTAL 28.
    AbreConsulta(QStringLiteral("SELECT MASC_12, FEM_12, MASC_13_59, FEM_13_59, MASC_60, FEM_60, (MASC_12 + FEM_12) AS "
                                "SOMA_12, (MASC_13_59 + FEM_13_59) AS SOMA_13_59, (MASC_60 + FEM_60) AS SOMA_60, "
                                "(MASC_12 + MASC_13_59 + MASC_60) AS SOMA_MASC, (FEM_12 + FEM_13_59 + FEM_60) AS "
                                "SOMA_FEM, (MASC_12 + FEM_12 + MASC_13_59 + FEM_13_59 + MASC_60 + FEM_60) AS SOMA_TOTAL "
                                "FROM SP_RESUMO_IDADE_INDIGENA(%1,%2)")
                     .arg(DataSQL(QZ_DateEdit_DataInicial), DataSQL(QZ_DateEdit_DataFinal)));
    // Leaves before Tabela and ReportDataSet are touched.
    if (ClientDataSet.Vazio())
        return false;
    // Only the first row is read, as the procedure's result is taken to be a single row of counts.
    ClientDataSet.Primeiro();
    auto valor = [this](const char* p_Campo) { return ClientDataSet.CampoPorNome(QLatin1String(p_Campo)).ComoInteiro(); };
    // Each entry is one output row: its label, then the query columns for male, female and sum.
    // The last entry takes the sums by sex, so the total row needs no code of its own. The labels
    // only describe the bands; the limits themselves are applied in the procedure.
    const struct {
        const char *faixa, *masc, *fem, *soma;
    } linhas[] = {{"Até 12 anos", "MASC_12", "FEM_12", "SOMA_12"},
                  {"De 13 a 59 anos", "MASC_13_59", "FEM_13_59", "SOMA_13_59"},
                  {"De 60 anos acima", "MASC_60", "FEM_60", "SOMA_60"},
                  {"Total", "SOMA_MASC", "SOMA_FEM", "SOMA_TOTAL"}};
    Tabela.CriaDataSet();
    for (const auto& l : linhas) {
        Tabela.Adiciona();
        Tabela.CampoPorNome(QStringLiteral("FAIXA")).DefineValor(QString::fromUtf8(l.faixa));
        Tabela.CampoPorNome(QStringLiteral("MASCULINO")).DefineValor(valor(l.masc));
        Tabela.CampoPorNome(QStringLiteral("FEMININO")).DefineValor(valor(l.fem));
        Tabela.CampoPorNome(QStringLiteral("TOTAL")).DefineValor(valor(l.soma));
        Tabela.Grava();
    }
    // Has to be set for the report to print the four rows built here and not the single wide row
    // of the query.
    ReportDataSet = &Tabela;
    Report.definicao.subtitulo = QStringLiteral("Período: %1 à %2")
                                     .arg(QZ_DateEdit_DataInicial->Texto(), QZ_DateEdit_DataFinal->Texto());
    return true;
}
