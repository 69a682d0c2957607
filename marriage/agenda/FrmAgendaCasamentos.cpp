/*
 * Loads the civil and religious marriages dated after the server's current day and shows them as
 * read-only events in a scheduler. The first show fills one list of events, hands it to the
 * scheduler and then points the date navigator at the current month. The navigator's selection
 * signal is what leads to MostraDias, which sets the visible days and picks the scroll position
 * from that same list. The list must therefore be filled before the selection moves.
 */
#include "marriage/agenda/FrmAgendaCasamentos.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/NavegadorDatas.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace {
// The comparison is strict, so a row whose date equals %1 is not returned. The IN list keeps other
// marriage types out, so the CASE never falls through to null. The ORDER BY alone puts the event
// list in date and hour order, since nothing here sorts it later.
const QString CONSULTA = QStringLiteral(
    "SELECT O.NOMENOIVO, A.NOMENOIVA, C.PROCESSO, C.DATACASAMENTO, C.HORACASAMENTO, CASE WHEN C.TIPOCASAMENTO = 'C' "
    "THEN 'Civil' WHEN C.TIPOCASAMENTO = 'R' THEN 'Religioso' END AS TIPOCASAMENTO FROM CASAMENTO C JOIN NOIVO O ON "
    "(C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA) WHERE C.DATACASAMENTO > %1 AND "
    "C.TIPOCASAMENTO IN ('C', 'R') ORDER BY C.DATACASAMENTO, C.HORACASAMENTO ");
}  // namespace

const QString TFrmAgendaCasamentos::RECURSO = QStringLiteral("Agenda de Casamentos a realizar");

TFrmAgendaCasamentos::TFrmAgendaCasamentos(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmAgendaCasamentos"));
    setWindowTitle(QStringLiteral("Agenda de Casamentos"));
    cxDateNavigator = new TNavegadorDatas(4, this);
    cxDateNavigator->setObjectName(QStringLiteral("cxDateNavigator"));
    // Created without a parent because QScrollArea::setWidget takes ownership of it below.
    cxSchedulerAgenda = new TVisaoAgenda;
    cxSchedulerAgenda->setObjectName(QStringLiteral("cxSchedulerAgenda"));
    cxSchedulerAgenda->DefineSomenteLeitura(true);
    cxSchedulerAgenda->DefineRecurso(RECURSO);
    // The scroll area resizes its widget to the viewport, so without this minimum the day could be
    // squeezed to fit, with nothing left to scroll.
    cxSchedulerAgenda->setMinimumHeight(cxSchedulerAgenda->AlturaDia());
    ScrlBxAgenda = new QScrollArea(this);
    ScrlBxAgenda->setObjectName(QStringLiteral("ScrlBxAgenda"));
    ScrlBxAgenda->setWidgetResizable(true);
    ScrlBxAgenda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrlBxAgenda->setWidget(cxSchedulerAgenda);
    // Room for a week of columns and a working day of rows.
    ScrlBxAgenda->setMinimumSize(640, 480);
    auto* l = new QHBoxLayout(this);
    l->addWidget(ScrlBxAgenda, 1);
    l->addWidget(cxDateNavigator, 0, Qt::AlignTop);
    resize(1000, 640);
    connect(cxDateNavigator, &TNavegadorDatas::SelecaoAlterada, this, &TFrmAgendaCasamentos::MostraDias);
    // The days' header is drawn at the top of the part on screen.
    connect(ScrlBxAgenda->verticalScrollBar(), &QScrollBar::valueChanged, cxSchedulerAgenda,
            qOverload<>(&QWidget::update));
}

void TFrmAgendaCasamentos::Registra()
{
    RegistraClasseFormulario<TFrmAgendaCasamentos>(QStringLiteral("TFrmAgendaCasamentos"));
}

void TFrmAgendaCasamentos::Abre()
{
    std::unique_ptr<QWidget> form(
        CriaFormularioJanela(QStringLiteral("TFrmAgendaCasamentos"), -1, 0, true, false, false));
}

QString TFrmAgendaCasamentos::LegendaEvento(const QString& p_Processo, const QString& p_Tipo, const QString& p_Noivo,
                                            const QString& p_Noiva)
{
    return QStringLiteral("Processo: ") + p_Processo + QStringLiteral(" (") + p_Tipo.trimmed() + QStringLiteral(") ") +
           p_Noivo.trimmed() + QStringLiteral(" e ") + p_Noiva.trimmed();
}

void TFrmAgendaCasamentos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event again after a hide or a restore, so the flag keeps the load to the
    // first one.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

void TFrmAgendaCasamentos::FormShow()
{
    // Held only for its lifetime: the progress window is destroyed when the load returns or
    // throws.
    const std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(this, QStringLiteral("Processando...")));
    CarregaAgenda();
}

void TFrmAgendaCasamentos::CarregaAgenda()
{
    const QDate hoje = DataServidor::Valor().Data();
    // Without a client or a result the list stays empty, and the scheduler and navigator are still
    // set up below.
    cxSchedulerStorageAgenda.clear();
    if (DMClient())
        if (auto d = DMClient()->GetClientDataSet(
                CONSULTA.arg(QuotedStr(hoje.toString(QStringLiteral("yyyy/MM/dd")))), QStringLiteral("TDMServer"),
                QStringLiteral("DSPConsulta"))) {
            for (d->Primeiro(); !d->Fim(); d->Proximo()) {
                TEventoAgenda e;
                e.ID = int(cxSchedulerStorageAgenda.size()) + 1;
                e.RESOURCEID = ID_RECURSO;
                e.CAPTION = LegendaEvento(d->CampoPorNome(QStringLiteral("PROCESSO")).ComoTexto(),
                                          d->CampoPorNome(QStringLiteral("TIPOCASAMENTO")).ComoTexto(),
                                          d->CampoPorNome(QStringLiteral("NOMENOIVO")).ComoTexto(),
                                          d->CampoPorNome(QStringLiteral("NOMENOIVA")).ComoTexto());
                const QTime hora = d->CampoPorNome(QStringLiteral("HORACASAMENTO")).ComoDataHora().Hora();
                // On screen the hour and the couple come first, down to the first names.
                const QString noivo = Apara(d->CampoPorNome(QStringLiteral("NOMENOIVO")).ComoTexto());
                const QString noiva = Apara(d->CampoPorNome(QStringLiteral("NOMENOIVA")).ComoTexto());
                const QString h = hora.toString(QStringLiteral("HH:mm"));
                // From longest to shortest, for example "14:30 JOAO LIMA e MARIA SOUZA", "14:30
                // JOAO e MARIA" and "14:30".
                e.RESUMOS = {h + QStringLiteral(" ") + noivo + QStringLiteral(" e ") + noiva,
                             h + QStringLiteral(" ") + noivo.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" e ") +
                                 noiva.section(QLatin1Char(' '), 0, 0),
                             h};
                // Rebuilt from hour and minute only, which drops any seconds. The query brings no
                // closing time, so the event ends where it starts.
                e.START_AGE = TDateTime::DeDataEHora(d->CampoPorNome(QStringLiteral("DATACASAMENTO")).ComoDataHora().Data(),
                                                     QTime(hora.hour(), hora.minute()));
                e.FINISH = e.START_AGE;
                cxSchedulerStorageAgenda << e;
            }
        }
    cxSchedulerAgenda->DefineEventos(cxSchedulerStorageAgenda);
    cxDateNavigator->DefinePrimeiroMes(hoje);
    cxDateNavigator->SelecionaMes(hoje);
}

void TFrmAgendaCasamentos::MostraDias(const QDate& p_Inicio, int p_Dias)
{
    cxSchedulerAgenda->DefineDias(p_Inicio, p_Dias);
    // From eight o'clock, or from the earliest ceremony of these days.
    int hora = 8;
    // Only a ceremony before eight moves the start: hours 7 and 10 give 7, while 10 alone leaves
    // 8. The end day is excluded, so seven days from the 10th cover the 10th to the 16th.
    for (const TEventoAgenda& e : cxSchedulerStorageAgenda) {
        const QDate dia = e.START_AGE.Data();
        if (dia >= p_Inicio && dia < p_Inicio.addDays(p_Dias))
            hora = qMin(hora, e.START_AGE.Hora().hour());
    }
    // Subtracting the top of hour 0 leaves that much room above the chosen hour, where the days'
    // header is painted.
    ScrlBxAgenda->verticalScrollBar()->setValue(cxSchedulerAgenda->TopoHora(hora) - cxSchedulerAgenda->TopoHora(0));
}
