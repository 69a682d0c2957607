/*
 * Prints the marriages of one calendar month, two text lines to a record with groom over bride.
 * FormShow sets the month and year to the server's date, and CarregaConsultaRelatorio turns them
 * into a first and last day, refuses a month still to come and runs the query. The column
 * functions set up in the constructor read ClientDataSet row by row, so they show whatever the
 * latest query loaded.
 */
#include "documents/relatorios/FrmRelCasamentosLavrados.h"

#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_ComboSelecao.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QSpinBox>

TFrmRelCasamentosLavrados::TFrmRelCasamentosLavrados(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRelCasamentosLavrados"));
    setWindowTitle(QStringLiteral("Relatório - Casamentos Lavrados"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ComboSelecao_Mes = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Mes->setObjectName(QStringLiteral("QZ_ComboSelecao_Mes"));
    QZ_ComboSelecao_Mes->DefineValues(MesesDoAno());
    SpnEdtAno = new QSpinBox(fundo);
    SpnEdtAno->setObjectName(QStringLiteral("SpnEdtAno"));
    SpnEdtAno->setRange(1900, 9999);
    m_Parametros->addRow(QStringLiteral(" Mês"), QZ_ComboSelecao_Mes);
    m_Parametros->addRow(QStringLiteral(" Ano"), SpnEdtAno);
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Relatório - Casamentos Lavrados");
    // Two lines because the Noivo / Noiva column joins its names with a line break.
    d.linhasDetalhe = 2;
    TDataSetMemoria* ds = &ClientDataSet;
    // Makes a column function that pads a number with zeros and can add a second field after it:
    // folio "7" with side "V" prints as "007V", book "12" as "0012". An empty number prints
    // nothing, not even the side, and a number longer than the width is kept whole. The returned
    // function holds the bare character pointers, so pass string literals, which outlive it.
    auto zeros = [ds](const char* p_Campo, int p_Digitos, const char* p_Lado) {
        return [ds, p_Campo, p_Digitos, p_Lado](int l) {
            const QString v = TextoCampo(*ds, l, QLatin1String(p_Campo));
            const QString lado = p_Lado ? TextoCampo(*ds, l, QLatin1String(p_Lado)).trimmed() : QString();
            return v.isEmpty() ? QString() : v.rightJustified(p_Digitos, QLatin1Char('0')) + lado;
        };
    };
    d.colunas = {{QStringLiteral("ORDEMCASAMENTO"), QStringLiteral("Ordem"), 1, Qt::AlignHCenter},
                 {QStringLiteral("NOMENOIVO"), QStringLiteral("Noivo / Noiva"), 8, Qt::AlignLeft,
                  [ds](int l) {
                      return TextoCampo(*ds, l, QStringLiteral("NOMENOIVO")) + QLatin1Char('\n') +
                             TextoCampo(*ds, l, QStringLiteral("NOMENOIVA"));
                  }},
                 {QStringLiteral("LIVROCASAMENTO"), QStringLiteral("Livro"), 1, Qt::AlignHCenter,
                  zeros("LIVROCASAMENTO", 4, nullptr)},
                 {QStringLiteral("FOLHACASAMENTO"), QStringLiteral("Folha"), 1, Qt::AlignHCenter,
                  zeros("FOLHACASAMENTO", 3, "FRENTEVERSO")},
                 {QStringLiteral("DATAREGISTRO"), QStringLiteral("Registro"), 2, Qt::AlignHCenter}};
}

void TFrmRelCasamentosLavrados::Registra()
{
    RegistraClasseFormulario<TFrmRelCasamentosLavrados>(QStringLiteral("TFrmRelCasamentosLavrados"));
}

// The year's upper limit becomes the server's current year, replacing the 9999 of the constructor.
// Months count from 1 and combo entries from 0, hence the minus one: March, month 3, is entry 2.
void TFrmRelCasamentosLavrados::FormShow(QObject* Sender)
{
    const QDate hoje = TInfoConexao::DataServidor.Data();
    SpnEdtAno->setMaximum(hoje.year());
    SpnEdtAno->setValue(hoje.year());
    QZ_ComboSelecao_Mes->setCurrentIndex(hoje.month() - 1);
    TFrmRelatorio::FormShow(Sender);
}

bool TFrmRelCasamentosLavrados::CarregaConsultaRelatorio()
{
    // With no month selected the index is -1, which gives 0 and is raised to 1, January; QDate
    // would be invalid with month 0.
    const QDate inicio(SpnEdtAno->value(), qBound(1, QZ_ComboSelecao_Mes->currentIndex() + 1, 12), 1);
    // Going to the next month and back one day finds the month's length, leap years included:
    // 01/02/2024 becomes 01/03/2024 and then 29/02/2024.
    const QDate fim = inicio.addMonths(1).addDays(-1);
    // Only the first day is compared, so the current month is accepted although its last day may
    // lie ahead.
    if (TDateTime::DeData(inicio) > TDateTime(TInfoConexao::DataServidor)) {
        ExibeMensagem(0, QStringLiteral("Período inválido."), MSG_INFORMACAO);
        return false;
    }
    // The inner joins leave out a marriage that lacks its NOIVO or NOIVA row.
    if (!AbreConsultaVerificada(
            QStringLiteral("Select C.LivroCasamento, C.FolhaCasamento, C.FrenteVerso, C.DataRegistro, C.OrdemCasamento, "
                           "N.NomeNoivo,  NV.NOMENOIVA From CASAMENTO C INNER JOIN NOIVO N ON (C.CODNOIVO = N.CODNOIVO) "
                           "INNER JOIN NOIVA NV ON (C.CODNOIVA = NV.CODNOIVA) WHERE C.LIVROCASAMENTO IS NOT NULL AND "
                           "C.DATAREGISTRO BETWEEN %1 AND %2 ORDER BY C.DATAREGISTRO, C.FOLHACASAMENTO")
                .arg(QuotedStr(inicio.toString(QStringLiteral("yyyy/MM/dd"))),
                     QuotedStr(fim.toString(QStringLiteral("yyyy/MM/dd"))))))
        return false;
    Report.definicao.subtitulo = QStringLiteral("Período: %1 à %2")
                                     .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy")));
    // Unlike a failed period check, an empty month gives False here without a message from this
    // method.
    return !ClientDataSet.Vazio();
}
