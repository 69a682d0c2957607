/*
 * Prints the indigenous birth records of a period in landscape, grouped by indigenous post. The
 * constructor sets up columns, column headings and grouping; FormCreate fills the post combo from
 * the database; CarregaConsultaRelatorio passes dates and post to a stored procedure. The column
 * formatters read ClientDataSet row by row, so they need the query opened first. The grouping
 * relies on the rows arriving sorted by post. A failed period check or an empty result makes the
 * load return false.
 */
#include "documents/relatorios/FrmRelRegistroIndigena.h"

#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/ComboDinamico.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFormLayout>
#include <QScrollArea>

TFrmRel_RelacaoRegistroIndigena::TFrmRel_RelacaoRegistroIndigena(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_RelacaoRegistroIndigena"));
    setWindowTitle(QStringLiteral("Relatório - Relação de Registro Indígena"));
    QZComboDinamico_PostoIndigena = new TQZComboDinamico(ScrlBxFundoTela->widget());
    QZComboDinamico_PostoIndigena->setObjectName(QStringLiteral("QZComboDinamico_PostoIndigena"));
    QZ_DateEdit_DataInicial = NovaData("QZ_DateEdit_DataInicial");
    QZ_DateEdit_DataFinal = NovaData("QZ_DateEdit_DataFinal");
    m_Parametros->addRow(QStringLiteral(" Posto Indígena"), QZComboDinamico_PostoIndigena);
    m_Parametros->addRow(QStringLiteral(" Data Inicial"), QZ_DateEdit_DataInicial);
    m_Parametros->addRow(QStringLiteral(" Data Final"), QZ_DateEdit_DataFinal);

    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Relatório - Relação de Registro Indígena");
    d.orientacao = QPageLayout::Landscape;
    // Two lines per record, because the name cell puts the birth date on a second line.
    d.linhasDetalhe = 2;
    TDataSetMemoria* ds = &ClientDataSet;
    // Builds a formatter that pads numeric book numbers to three digits: 7 becomes 007, 1234 stays
    // as it is, and text such as B-2 or an empty value passes unchanged. The inner lambda keeps
    // only the p_Campo pointer, so callers must pass a string literal or other text that lives as
    // long as the report definition.
    auto livro = [ds](const char* p_Campo) {
        return [ds, p_Campo](int l) {
            const QString v = TextoCampo(*ds, l, QLatin1String(p_Campo)).trimmed();
            bool numero = false;
            v.toInt(&numero);
            return numero ? v.rightJustified(3, QLatin1Char('0')) : v;
        };
    };
    // The spans must add up to the columns below, in their order: 4 from registration date to
    // Termo, 5 from Data Exp. to Etnia, and 3 for name, father and mother, 12 in all. Adding or
    // moving a column means adjusting the span it falls under.
    d.gruposColunas = {{QStringLiteral("---- Registro/Nascimento ----"), 4},
                       {QStringLiteral("---------- RANI / ETNIA ----------"), 5},
                       {QString(), 3}};
    d.colunas = {{QStringLiteral("DATAREGISTRO"), QStringLiteral("Data Registro"), 3, Qt::AlignHCenter},
                 {QStringLiteral("LIVRONASCIMENTO"), QStringLiteral("Livro"), 2, Qt::AlignHCenter, livro("LIVRONASCIMENTO")},
                 {QStringLiteral("FOLHANASCIMENTO"), QStringLiteral("Folha"), 2, Qt::AlignHCenter},
                 {QStringLiteral("ORDEMNASCIMENTO"), QStringLiteral("Termo"), 2, Qt::AlignHCenter},
                 {QStringLiteral("DATA_RANI"), QStringLiteral("Data Exp."), 3, Qt::AlignHCenter},
                 {QStringLiteral("RANI_LIVRO"), QStringLiteral("Livro"), 2, Qt::AlignHCenter, livro("RANI_LIVRO")},
                 {QStringLiteral("RANI_FOLHA"), QStringLiteral("Folha"), 2, Qt::AlignHCenter},
                 {QStringLiteral("RANI_TERMO"), QStringLiteral("Termo"), 2, Qt::AlignHCenter},
                 {QStringLiteral("ETNIA"), QStringLiteral("Etnia"), 4},
                 {QStringLiteral("NOME"), QStringLiteral("Nome"), 8, Qt::AlignLeft,
                  [ds](int l) {
                      return TextoCampo(*ds, l, QStringLiteral("NOME")) + QStringLiteral("\nData Nascimento: ") +
                             TextoCampo(*ds, l, QStringLiteral("DATANASC"));
                  }},
                 {QStringLiteral("NOMEPAI"), QStringLiteral("Pai"), 6},
                 {QStringLiteral("NOMEMAE"), QStringLiteral("Mãe"), 6}};
    // Starts a page for each post and closes it with a count. The markers in textoTotal are left
    // unfilled here, as the total is not known until the rows are in.
    d.grupo = TGrupoRelatorio{.campo = QStringLiteral("POSTOINDIGENA"),
                              .titulo = QStringLiteral("Posto Indígena: "),
                              .quebraPagina = true,
                              .rodapeTotal = true,
                              .cabecalho = true,
                              .repeteCabecalho = true,
                              .textoTotal = QStringLiteral("Total de Registros - Posto Indígena %1: %2")};
}

void TFrmRel_RelacaoRegistroIndigena::Registra()
{
    RegistraClasseFormulario<TFrmRel_RelacaoRegistroIndigena>(QStringLiteral("TFrmRel_RelacaoRegistroIndigena"));
}

void TFrmRel_RelacaoRegistroIndigena::FormCreate(QObject* Sender)
{
    TFrmRelatorio::FormCreate(Sender);
    // The posts are read when the form is created, so one added to the table later does not show
    // up in a form that is already open.
    CarregaComboDinamico(*QZComboDinamico_PostoIndigena, 0, nullptr, false,
                         QStringLiteral("SELECT COD_PIN, DESCRICAO FROM POSTOINDIGENA ORDER BY COD_PIN"), true, QString(),
                         QStringLiteral("< Todos >"));
    QZComboDinamico_PostoIndigena->setCurrentIndex(0);
}

bool TFrmRel_RelacaoRegistroIndigena::CarregaConsultaRelatorio()
{
    if (!ValidaPeriodoDatas(QZ_DateEdit_DataInicial, QZ_DateEdit_DataFinal, false))
        return false;
    // "< Todos >" is every post.
    const int posto = qMax(0, QZComboDinamico_PostoIndigena->GetCodigo().toInt());
    // POSTOINDIGENA has to stay first in the ORDER BY, since it is the group field; otherwise the
    // rows of one post would be scattered over several groups. Within a post the order is
    // registration date, then term. The two dates fill %1 and %2 together, which leaves %3 for the
    // post.
    AbreConsulta(QStringLiteral("SELECT NOME, RANI_LIVRO, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, RANI_FOLHA, "
                                "RANI_TERMO, DATA_RANI, DATAREGISTRO, DATANASC, NOMEPAI, NOMEMAE, ETNIA, POSTOINDIGENA "
                                "FROM SP_REL_INDIGENA(%1, %2, %3) ORDER BY POSTOINDIGENA, DATAREGISTRO, ORDEMNASCIMENTO")
                     .arg(DataSQL(QZ_DateEdit_DataInicial), DataSQL(QZ_DateEdit_DataFinal))
                     .arg(posto));
    Report.definicao.subtitulo = QStringLiteral("Período: %1 à %2")
                                     .arg(QZ_DateEdit_DataInicial->Texto(), QZ_DateEdit_DataFinal->Texto());
    return !ClientDataSet.Vazio();
}
