/*
 * Sets up and runs a printed report of marriages that have no registry book yet, grouped by
 * ceremony day. The constructor builds the type and period inputs and the fixed landscape layout,
 * and FormShow gives the inputs their starting values. CarregaConsultaRelatorio turns the inputs
 * into a query, attaches the phone formatting to the opened dataset and writes a title that
 * matches what was asked.
 */
#include "marriage/agenda/FrmRelAgendaCasamentos.h"

#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QScrollArea>

namespace {
// The two letters fill the two type places of the query's IN list; a single type repeats its
// letter so that one SQL text serves all three choices.
struct TTipoEscolhido {
    const char* primeira;
    const char* segunda;
    const char* rotulo;
};
// Indexed by the option group, so the order must follow its options 0, 1 and 2.
constexpr TTipoEscolhido TIPOS[] = {{"C", "C", "Civil"}, {"R", "R", "Religioso"}, {"C", "R", "Civil/Religioso"}};
}  // namespace

TfrmRel_AgendaCasamentos::TfrmRel_AgendaCasamentos(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("frmRel_AgendaCasamentos"));
    setWindowTitle(QStringLiteral("Relatório - Agenda de Casamentos"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    RdGrpTipoCasamento = new TGrupoOpcoes(QStringLiteral("Tipo do Casamento"),
                                          {QStringLiteral("0 | Civil"), QStringLiteral("1 | Religioso"),
                                           QStringLiteral("2 | Todos")},
                                          fundo);
    RdGrpTipoCasamento->setObjectName(QStringLiteral("RdGrpTipoCasamento"));
    QZ_DateEdit_Inicio = NovaData("QZ_DateEdit_Inicio");
    QZ_DateEdit_Final = NovaData("QZ_DateEdit_Final");
    auto* periodo = new QGroupBox(QStringLiteral("Período dos Casamentos"), fundo);
    periodo->setObjectName(QStringLiteral("GrpBxPeriodo"));
    auto* datas = new QFormLayout(periodo);
    datas->addRow(QStringLiteral("De"), QZ_DateEdit_Inicio);
    datas->addRow(QStringLiteral(" a"), QZ_DateEdit_Final);
    m_Parametros->addRow(RdGrpTipoCasamento);
    m_Parametros->addRow(periodo);

    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Relatório - Agenda de Casamentos");
    d.sombreamentoAlternado = false;
    d.molduraLinha = Qt::BottomEdge;
    d.orientacao = QPageLayout::Landscape;
    TGrupoRelatorio g;
    g.campo = QStringLiteral("DATACASAMENTO");
    g.titulo = QStringLiteral("Casamentos agendados no dia: ");
    g.rodapeTotal = false;
    g.repeteCabecalho = true;
    g.mantemJunto = true;
    // Copies the group, so a setting made on g after this assignment would not reach the report.
    d.grupo = g;
    TDataSetMemoria* ds = &ClientDataSet;
    // The column is looked up on each call, as the dataset is closed and reopened between runs. A
    // missing column or an invalid value prints as a blank cell.
    auto hora = [ds](int l) {
        const TCampoMemoria* c = ds->ProcuraCampo(QStringLiteral("HORACASAMENTO"));
        const QVariant v = c ? ds->ValorEm(l, c->Indice()) : QVariant();
        return v.isValid() ? v.toTime().toString(QStringLiteral("HH:mm")) : QString();
    };
    d.colunas = {{QStringLiteral("HORACASAMENTO"), QStringLiteral("Hora"), 2, Qt::AlignHCenter, hora},
                 {QStringLiteral("NOMENOIVO"), QStringLiteral("Noivo"), 8},
                 {QStringLiteral("NOMENOIVA"), QStringLiteral("Noiva"), 8},
                 {QStringLiteral("FONE"), QStringLiteral("Fone"), 3, Qt::AlignRight},
                 {QStringLiteral("OUTROFONE"), QStringLiteral("Outro Fone"), 3, Qt::AlignRight},
                 {QStringLiteral("NOMELOCALCASAMENTO"), QStringLiteral("Local do Casamento"), 9},
                 {QStringLiteral("TIPOCASAMENTO"), QStringLiteral("Tipo"), 3}};
}

void TfrmRel_AgendaCasamentos::Registra()
{
    RegistraClasseFormulario<TfrmRel_AgendaCasamentos>(QStringLiteral("TfrmRel_AgendaCasamentos"));
}

QString TfrmRel_AgendaCasamentos::ClientDataSetFONEGetText(const QString& p_Valor, bool p_Exibicao)
{
    if (!p_Exibicao)
        return p_Valor;
    // The length is measured without outer spaces, so "12345678 " is shown as "1234-5678". A value
    // of another length is returned untrimmed.
    const QString fone = p_Valor.trimmed();
    if (fone.size() == 8)
        return AplicaMascaraEdicao(QStringLiteral("9999\\-9999;0; "), fone);
    if (fone.size() == 9)
        return AplicaMascaraEdicao(QStringLiteral("99999\\-9999;0; "), fone);
    return p_Valor;
}

void TfrmRel_AgendaCasamentos::FormShow(QObject* Sender)
{
    const TDateTime hoje = DataServidor::Valor().ParteData();
    RdGrpTipoCasamento->DefineItemIndex(2);
    QZ_DateEdit_Inicio->DefineData(hoje);
    // The query includes both ends, so today plus seven covers eight dates, such as the 10th to
    // the 17th.
    QZ_DateEdit_Final->DefineData(hoje + 7.0);
    QZ_DateEdit_Inicio->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

bool TfrmRel_AgendaCasamentos::CarregaConsultaRelatorio()
{
    // Closed before the check, so a rejected period doesn't leave an earlier run's rows behind.
    ClientDataSet.Fecha();
    if (!ValidaPeriodoDatas(QZ_DateEdit_Inicio, QZ_DateEdit_Final, true, true))
        return false;
    // An index below 0 is raised to 0 and reads as Civil; one above 2 is lowered to 2 and reads as
    // both types.
    const TTipoEscolhido& tipo = TIPOS[qBound(0, RdGrpTipoCasamento->ItemIndex(), 2)];
    const QString inicio = QZ_DateEdit_Inicio->Data().Data().toString(QStringLiteral("yyyy/MM/dd"));
    const QString fim = QZ_DateEdit_Final->Data().Data().toString(QStringLiteral("yyyy/MM/dd"));
    // The multi-argument arg call fills its places in one pass, so a value put in is not itself
    // searched for place marks.
    if (!AbreConsultaVerificada(
            QStringLiteral("SELECT O.NOMENOIVO, A.NOMENOIVA, C.DATACASAMENTO, C.HORACASAMENTO, C.FONE, C.OUTROFONE, "
                           "C.NOMELOCALCASAMENTO, CASE WHEN C.TIPOCASAMENTO = 'C' THEN 'Civil' WHEN C.TIPOCASAMENTO = "
                           "'R' THEN 'Religioso' END AS TIPOCASAMENTO FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = "
                           "O.CODNOIVO) JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA) WHERE (C.LIVROCASAMENTO IS NULL) AND "
                           "(C.DATACASAMENTO BETWEEN %1 AND %2) AND (C.TIPOCASAMENTO IN (%3, %4)) "
                           "ORDER BY C.DATACASAMENTO,C.HORACASAMENTO")
                .arg(QuotedStr(inicio), QuotedStr(fim), QuotedStr(QLatin1String(tipo.primeira)),
                     QuotedStr(QLatin1String(tipo.segunda)))))
        return false;
    // Done after each opening, on the fields of the result just loaded; a column that isn't found
    // is skipped.
    for (const char* campo : {"FONE", "OUTROFONE"})
        if (TCampoMemoria* c = ClientDataSet.ProcuraCampo(QLatin1String(campo)))
            c->DefineAoObterTexto([](const TCampoMemoria& p_Campo, const QVariant& p_Valor) {
                return ClientDataSetFONEGetText(p_Campo.TextoDe(p_Valor), true);
            });
    Report.definicao.titulo = QStringLiteral("Relatório Agenda de Casamentos - Tipo: ") + QLatin1String(tipo.rotulo) +
                              QStringLiteral("  no període de: ") + QZ_DateEdit_Inicio->Data().TextoData() +
                              QStringLiteral(" à ") + QZ_DateEdit_Final->Data().TextoData();
    // An empty result also returns false, the same answer as a rejected period or a failed query.
    return !ClientDataSet.Vazio();
}
