/*
 * Shows the logged user's calendar entries in a painted day or week view and edits the selected
 * one. TFrmAgenda keeps the entries it read in m_Eventos and hands the view a copy after a load,
 * save or deletion, so a change of that list must be followed by DefineEventos. A click in the
 * view comes back as an entry id, which fills the editor; Gravar and Excluir then write through
 * TAgenda_cxCTR and TModel. A timer looks for due reminders and wakes the main window's
 * notifications. TVisaoAgenda works out its blocks, hit test, tips and headings from the same
 * column and header helpers.
 */
#include "shell/principal/FrmAgenda.h"

#include "core/data/DMClient.h"
#include "core/data/Model.h"
#include "core/state/DataServidor.h"
#include "shell/principal/Agenda_cxCTR.h"
#include "shell/principal/FrmPrincipal.h"

#include <algorithm>

#include <QApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// %1 takes the logged user's id in Carrega, so the rows of one owner are read. The fields are
// fetched by name there: the order of the columns is free, but a name dropped here must also go
// from that loop.
const QString CONSULTA = QStringLiteral(
    "SELECT ID, RESOURCEID, PARENTID, CAPTION, START_AGE, FINISH, STATE, ACTUALFINISH, ACTUALSTART, EVENTTYPE, "
    "LABELCOLOR, LOCATION, MENSAGEM, OPTIONS, RECURRENCEINDEX, RECURRENCEINFO, REMINDERDATE, "
    "REMINDERMINUTESBEFORESTART, REMINDERRESOURCESDATA, TASKCOMPLETEFIELD, TASKINDEXFIELD, TASKLINKSFIELD, "
    "TASKSTATUSFIELD FROM AGENDA_CX WHERE (RESOURCEID = %1)");
// Pixels per hour, so the dotted half-hour line falls 20 below the hour.
constexpr int ALTURA_HORA = 40;
// Width of the strip of hours on the left; the day columns share what remains of the view.
constexpr int LARGURA_REGUA = 50;
// Height of one header line: the days take one, and a resource name takes a second above it.
constexpr int ALTURA_TITULO = 20;

// The server's date joined to this station's time of day, so a wrong local date does not move the
// agenda to another day. With the server on 10/03 and the station on 11/03 at 14:20 the result is
// 10/03 14:20. Without a server date the local clock gives both parts.
TDateTime Agora()
{
    const TDateTime servidor = DataServidor::Valor();
    return servidor.Vazia() ? TDateTime::Agora() : servidor.ParteData() + TDateTime::Agora().ParteHora().Valor();
}
}  // namespace

TFrmAgenda::TFrmAgenda(QWidget* p_Dono)
    : QWidget(p_Dono, Qt::Window)
    , m_Lembretes(new QTimer(this))
{
    setObjectName(QStringLiteral("FrmAgenda"));
    setWindowTitle(QStringLiteral("Agenda"));
    resize(900, 600);
    SchdlrAgenda = new TVisaoAgenda(this);
    SchdlrAgenda->setObjectName(QStringLiteral("SchdlrAgenda"));
    auto botao = [this](const char* p_Nome, const QString& p_Texto) {
        auto* b = new QPushButton(p_Texto, this);
        b->setObjectName(QString::fromLatin1(p_Nome));
        return b;
    };
    BtnDia = botao("BtnDia", QStringLiteral("Dia"));
    BtnSemanalGrid = botao("BtnSemanalGrid", QStringLiteral("Semanal - Grid"));
    BtnSemanalColuna = botao("BtnSemanalColuna", QStringLiteral("Semanal - Coluna"));
    BtnSemanalDetalhado = botao("BtnSemanalDetalhado", QStringLiteral("Semanal - Detalhado"));
    BtnNovo = botao("BtnNovo", QStringLiteral("Novo"));
    BtnGravar = botao("BtnGravar", QStringLiteral("Gravar"));
    BtnExcluir = botao("BtnExcluir", QStringLiteral("Excluir"));
    EdtAssunto = new QLineEdit(this);
    EdtAssunto->setObjectName(QStringLiteral("EdtAssunto"));
    EdtAssunto->setMaxLength(255);
    EdtInicio = new QDateTimeEdit(this);
    EdtInicio->setObjectName(QStringLiteral("EdtInicio"));
    EdtInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    EdtFim = new QDateTimeEdit(this);
    EdtFim->setObjectName(QStringLiteral("EdtFim"));
    EdtFim->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));

    auto* visualizacao = new QHBoxLayout;
    for (QPushButton* b : {BtnDia, BtnSemanalGrid, BtnSemanalColuna, BtnSemanalDetalhado})
        visualizacao->addWidget(b);
    visualizacao->addStretch(1);
    auto* editor = new QFormLayout;
    editor->addRow(QStringLiteral("Assunto"), EdtAssunto);
    editor->addRow(QStringLiteral("Início"), EdtInicio);
    editor->addRow(QStringLiteral("Fim"), EdtFim);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtnNovo, BtnGravar, BtnExcluir})
        botoes->addWidget(b);
    editor->addRow(botoes);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(SchdlrAgenda, 1);
    corpo->addLayout(editor);
    auto* l = new QVBoxLayout(this);
    l->addLayout(visualizacao);
    l->addLayout(corpo, 1);

    connect(BtnDia, &QPushButton::clicked, this, [this] { SchdlrAgenda->DefineModo(TVisaoAgenda::Dia); });
    connect(BtnSemanalGrid, &QPushButton::clicked, this, [this] { SchdlrAgenda->DefineModo(TVisaoAgenda::Semana); });
    connect(BtnSemanalColuna, &QPushButton::clicked, this,
            [this] { SchdlrAgenda->DefineModo(TVisaoAgenda::Semana); });
    connect(BtnSemanalDetalhado, &QPushButton::clicked, this, [this] {
        SchdlrAgenda->DefineModo(TVisaoAgenda::Semana);
        SchdlrAgenda->DefineModo(TVisaoAgenda::Dia);
    });
    // The view reports an id and no entry; Seleciona looks it up again in m_Eventos, so the editor
    // holds no reference into a list that a reload replaces.
    connect(SchdlrAgenda, &TVisaoAgenda::EventoClicado, this, &TFrmAgenda::Seleciona);
    connect(BtnNovo, &QPushButton::clicked, this, [this] {
        // Id 0 marks a new entry. Nothing is stored until Gravar, which finds no entry with this
        // id and saves a fresh one.
        m_Selecionado = 0;
        EdtAssunto->clear();
        const QDateTime inicio = Agora().DataHora();
        EdtInicio->setDateTime(inicio);
        // One hour is proposed: a start at 14:20 gives an end at 15:20.
        EdtFim->setDateTime(inicio.addSecs(3600));
    });
    connect(BtnGravar, &QPushButton::clicked, this, [this] {
        // Starts from a copy of the selected entry, so that fields the editor does not show, such
        // as LOCATION and the reminder, survive the save. With no match the copy stays blank with
        // ID 0, and GravaEvento inserts it.
        TEventoAgenda e;
        for (const TEventoAgenda& x : m_Eventos)
            if (x.ID == m_Selecionado)
                e = x;
        e.CAPTION = EdtAssunto->text();
        e.START_AGE = TDateTime::DeDataHora(EdtInicio->dateTime());
        e.FINISH = TDateTime::DeDataHora(EdtFim->dateTime());
        // GravaEvento fills in the id of a new entry, so selecting it makes the next Gravar update
        // that entry instead of inserting a second one. After a failure the editor returns to the
        // stored values; for a new entry nothing matches id 0 and the typed text stays.
        if (GravaEvento(e))
            Seleciona(e.ID);
        else
            MostraSelecionado();
    });
    connect(BtnExcluir, &QPushButton::clicked, this, [this] {
        for (const TEventoAgenda& x : m_Eventos)
            if (x.ID == m_Selecionado) {
                ExcluiEvento(x);
                break;
            }
    });
    // A reminder makes the main window's notifications tick a second later.
    m_Lembretes->setInterval(30000);
    // LembretesVencidos marks what it returns, so one entry raises the signal once and not at each
    // 30-second check.
    connect(m_Lembretes, &QTimer::timeout, this, [this] {
        if (LembretesVencidos(Agora()).isEmpty())
            return;
        emit LembreteVencido();
        // start(1000) also replaces the timer's interval, so it goes on ticking each second until
        // it is stopped or given another one.
        if (TFrmPrincipal* p = FrmPrincipal())
            p->TmrNotificacoes->start(1000);
    });
    m_Lembretes->start();
    // Replaces the view's default, which is the local date, by the server's day when there is one.
    SchdlrAgenda->DefineData(Agora().Data());
    Carrega();
}

void TFrmAgenda::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A show event also comes when a minimized window is restored, so the list is read again then
    // too and picks up changes made elsewhere.
    Carrega();
}

void TFrmAgenda::Carrega()
{
    // Override cursors stack, so this one must be matched by the restoreOverrideCursor at the end
    // of the method.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied first: without a data module or a result the view is left with no entries rather
    // than with the old ones.
    m_Eventos.clear();
    if (DMClient())
        if (auto d = DMClient()->GetClientDataSet(CONSULTA.arg(TAgenda_cxCTR::RetornaIDUserLogado()),
                                                  QStringLiteral("TDMServer"), QStringLiteral("DSPConsulta"))) {
            for (d->Primeiro(); !d->Fim(); d->Proximo()) {
                TEventoAgenda e;
                e.ID = d->CampoPorNome(QStringLiteral("ID")).ComoInteiro();
                e.RESOURCEID = d->CampoPorNome(QStringLiteral("RESOURCEID")).ComoInteiro();
                e.PARENTID = d->CampoPorNome(QStringLiteral("PARENTID")).ComoInteiro();
                e.CAPTION = d->CampoPorNome(QStringLiteral("CAPTION")).ComoTexto();
                e.LOCATION = d->CampoPorNome(QStringLiteral("LOCATION")).ComoTexto();
                e.MENSAGEM = d->CampoPorNome(QStringLiteral("MENSAGEM")).ComoTexto();
                e.START_AGE = d->CampoPorNome(QStringLiteral("START_AGE")).ComoDataHora();
                e.FINISH = d->CampoPorNome(QStringLiteral("FINISH")).ComoDataHora();
                e.REMINDERDATE = d->CampoPorNome(QStringLiteral("REMINDERDATE")).ComoDataHora();
                e.STATE = d->CampoPorNome(QStringLiteral("STATE")).ComoInteiro();
                e.EVENTTYPE = d->CampoPorNome(QStringLiteral("EVENTTYPE")).ComoInteiro();
                e.LABELCOLOR = d->CampoPorNome(QStringLiteral("LABELCOLOR")).ComoInteiro();
                e.OPTIONS = d->CampoPorNome(QStringLiteral("OPTIONS")).ComoInteiro();
                e.RECURRENCEINDEX = d->CampoPorNome(QStringLiteral("RECURRENCEINDEX")).ComoInteiro();
                e.REMINDERMINUTESBEFORESTART =
                    d->CampoPorNome(QStringLiteral("REMINDERMINUTESBEFORESTART")).ComoInteiro();
                // RESUMOS stays empty for entries read here, so their blocks show the caption.
                m_Eventos << e;
            }
        }
    SchdlrAgenda->DefineEventos(m_Eventos);
    QApplication::restoreOverrideCursor();
}

// Copies the entry into a business object, has TModel build the script for an update or an insert,
// and runs it. The caller's entry and m_Eventos are touched after the database has accepted the
// script, not before.
bool TFrmAgenda::GravaEvento(TEventoAgenda& p_Evento)
{
    TAgenda_cxCTR o;
    const bool alteracao = p_Evento.ID != 0;
    if (alteracao) {
        // An update keeps the owner the entry came with. The logged user goes separately in
        // UCIDUSER_LOGADO, so the business object knows both.
        o.ID = p_Evento.ID;
        o.RESOURCEID = p_Evento.RESOURCEID;
        o.PARENTID = p_Evento.PARENTID;
    } else {
        // The id is drawn before the insert, so the entry can join the list without being read
        // back.
        o.ID = int(TModel::RetornaGenerator(o, 1));
        o.RESOURCEID = TAgenda_cxCTR::RetornaIDUserLogado();
    }
    o.CAPTION = p_Evento.CAPTION;
    o.STATE = p_Evento.STATE;
    o.EVENTTYPE = p_Evento.EVENTTYPE;
    o.LOCATION = p_Evento.LOCATION;
    o.MENSAGEM = p_Evento.MENSAGEM;
    o.REMINDERMINUTESBEFORESTART = p_Evento.REMINDERMINUTESBEFORESTART;
    o.START_AGE = p_Evento.START_AGE;
    o.FINISH = p_Evento.FINISH;
    o.LABELCOLOR = p_Evento.LABELCOLOR;
    o.OPTIONS = p_Evento.OPTIONS;
    o.RECURRENCEINDEX = p_Evento.RECURRENCEINDEX;
    o.REMINDERDATE = p_Evento.REMINDERDATE;
    o.UCIDUSER_LOGADO = TAgenda_cxCTR::RetornaIDUserLogado();
    // The script belongs to TModel and not to this object, so it is started afresh before this
    // entry's commands go in.
    TModel::InicializaScript();
    const bool montado = alteracao ? TModel::Atualizar(o, nullptr) : TModel::Inserir(o);
    // Building can already refuse the entry, and then nothing is sent. After either failure the
    // script is started afresh, so that the next operation does not carry these commands along.
    if (!montado || !TModel::GravaScriptNoBanco()) {
        TModel::InicializaScript();
        return false;
    }
    // Takes back what the object holds after the save: the id and owner given to a new entry, and
    // the caption as the object kept it.
    p_Evento.ID = o.ID;
    p_Evento.RESOURCEID = o.RESOURCEID;
    p_Evento.CAPTION = o.CAPTION;
    bool substituido = false;
    // A known entry is replaced in its place, which keeps the order of the list; a new one goes to
    // the end.
    for (TEventoAgenda& e : m_Eventos)
        if (e.ID == p_Evento.ID) {
            e = p_Evento;
            substituido = true;
        }
    if (!substituido)
        m_Eventos << p_Evento;
    SchdlrAgenda->DefineEventos(m_Eventos);
    return true;
}

bool TFrmAgenda::ExcluiEvento(const TEventoAgenda& p_Evento)
{
    TAgenda_cxCTR o;
    // A deletion needs no texts or times: the entry's id, parent and owner and the logged user are
    // all the object gets.
    o.ID = p_Evento.ID;
    o.PARENTID = p_Evento.PARENTID;
    o.RESOURCEID = p_Evento.RESOURCEID;
    o.UCIDUSER_LOGADO = TAgenda_cxCTR::RetornaIDUserLogado();
    TModel::InicializaScript();
    // When Excluir refuses, the right side is not evaluated and nothing is sent. Either failure
    // returns before the list is touched.
    if (!TModel::Excluir(o) || !TModel::GravaScriptNoBanco()) {
        TModel::InicializaScript();
        return false;
    }
    m_Eventos.removeIf([&](const TEventoAgenda& e) { return e.ID == p_Evento.ID; });
    SchdlrAgenda->DefineEventos(m_Eventos);
    if (m_Selecionado == p_Evento.ID)
        m_Selecionado = 0;
    return true;
}

// Works out the reminder moment of each entry and marks those it returns, so a second call at the
// same time gives an empty list. The marks are kept by id while the window lives; a reload does
// not clear them.
QList<TEventoAgenda> TFrmAgenda::LembretesVencidos(TDateTime p_Agora)
{
    QList<TEventoAgenda> vencidos;
    for (const TEventoAgenda& e : m_Eventos) {
        TDateTime momento = e.REMINDERDATE;
        // A reminder date of its own wins. Otherwise the minutes count back from the start, in
        // days: 15 minutes are 15 / 1440.0, about 0.0104, and a start at 09:00 gives 08:45. The
        // decimal divisor matters, since whole numbers would give 0.
        if (momento.Vazia() && e.REMINDERMINUTESBEFORESTART > 0 && !e.START_AGE.Vazia())
            momento = e.START_AGE - e.REMINDERMINUTESBEFORESTART / 1440.0;
        if (!momento.Vazia() && momento <= p_Agora && !m_LembretesMostrados.contains(e.ID)) {
            m_LembretesMostrados << e.ID;
            vencidos << e;
        }
    }
    return vencidos;
}

void TFrmAgenda::Seleciona(int p_Id)
{
    m_Selecionado = p_Id;
    MostraSelecionado();
}

// An id that is not in the list leaves the editor as it is, which is what keeps the text of a new
// entry after a failed save.
void TFrmAgenda::MostraSelecionado()
{
    for (const TEventoAgenda& e : m_Eventos)
        if (e.ID == m_Selecionado) {
            EdtAssunto->setText(e.CAPTION);
            EdtInicio->setDateTime(e.START_AGE.DataHora());
            EdtFim->setDateTime(e.FINISH.DataHora());
            return;
        }
}

TVisaoAgenda::TVisaoAgenda(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setMinimumSize(400, 300);
}

void TVisaoAgenda::DefineModo(TModo p_Modo)
{
    // Nothing of the layout is cached: the setters store their value and ask for a repaint, and
    // columns and blocks are worked out anew.
    m_Modo = p_Modo;
    update();
}

void TVisaoAgenda::DefineData(const QDate& p_Data)
{
    m_Data = p_Data;
    update();
}

void TVisaoAgenda::DefineDias(const QDate& p_Primeiro, int p_Numero)
{
    m_Modo = Dias;
    m_Data = p_Primeiro;
    // At least one day, because LarguraColuna divides by this number.
    m_NumeroDias = qMax(1, p_Numero);
    update();
}

void TVisaoAgenda::DefineRecurso(const QString& p_Nome)
{
    m_Recurso = p_Nome;
    update();
}

QDate TVisaoAgenda::PrimeiroDia() const
{
    // A week starts on its Monday: dayOfWeek() counts Monday as 1, so a Wednesday (3) goes back 2
    // days and a Sunday (7) goes back 6. The other modes start on m_Data itself.
    return m_Modo == Semana ? m_Data.addDays(1 - m_Data.dayOfWeek()) : m_Data;
}

int TVisaoAgenda::NumeroDias() const
{
    switch (m_Modo) {
    case Dia:
        return 1;
    case Semana:
        return 7;
    case Dias:
        break;
    }
    // Reached in mode Dias; the number is 1 until DefineDias stores another.
    return m_NumeroDias;
}

void TVisaoAgenda::DefineEventos(const QList<TEventoAgenda>& p_Eventos)
{
    m_Eventos = p_Eventos;
    update();
}

int TVisaoAgenda::Topo() const
{
    // The header's height: 20 for the days alone, 40 with a resource name over them.
    return m_Recurso.isEmpty() ? ALTURA_TITULO : 2 * ALTURA_TITULO;
}

int TVisaoAgenda::LarguraColuna() const
{
    // Kept above 0, since DiaEm divides by it. In a view 900 wide a week gets 850 / 7 = 121 pixels
    // a day, and the 3 left over lie outside the columns.
    return qMax(1, (width() - LARGURA_REGUA) / NumeroDias());
}

int TVisaoAgenda::AlturaDia() const
{
    // With a one-line header this is 20 + 24 * 40 + 1 = 981 pixels.
    return Topo() + 24 * ALTURA_HORA + 1;
}

int TVisaoAgenda::TopoHora(int p_Hora) const
{
    return Topo() + p_Hora * ALTURA_HORA;
}

// The block lies in the column of the day the entry starts on. When that day is not on view the
// rectangle is null, which paintEvent skips and the hit test cannot match.
QRect TVisaoAgenda::RetanguloEvento(const TEventoAgenda& p_Evento) const
{
    const QDate dia = p_Evento.START_AGE.Data();
    const int coluna = int(PrimeiroDia().daysTo(dia));
    if (coluna < 0 || coluna >= NumeroDias())
        return QRect();
    const int largura = LarguraColuna();
    const QTime inicio = p_Evento.START_AGE.Hora();
    // An entry that runs past its first day is cut at 23:59; the days after it show nothing of it.
    QTime fim = p_Evento.FINISH.Data() == dia ? p_Evento.FINISH.Hora() : QTime(23, 59);
    // With no end, or one not after the start, half an hour is assumed: 10:00 gives 10:30. QTime
    // wraps at midnight, so 23:45 would give 00:15, which is earlier than the start, and 23:59 is
    // taken instead.
    if (p_Evento.FINISH.Vazia() || fim <= inicio)
        fim = inicio.addSecs(1800) > inicio ? inicio.addSecs(1800) : QTime(23, 59);
    const int y0 = Topo() + inicio.msecsSinceStartOfDay() * ALTURA_HORA / 3600000;
    const int y1 = Topo() + fim.msecsSinceStartOfDay() * ALTURA_HORA / 3600000;
    // An entry with texts of its own keeps two lines for them.
    const int minima = p_Evento.RESUMOS.isEmpty() ? 12 : 2 * QFontMetrics(font()).height() + 2;
    // Two pixels stay free on each side of the column. Width and height have lower limits so that
    // a short entry can still be seen and clicked.
    return QRect(LARGURA_REGUA + coluna * largura + 2, y0, qMax(largura - 4, 2), qMax(y1 - y0, minima));
}

// The header is painted at the top of the visible part, so the strip it covers moves with the
// scrolling. Scrolled by 300 under a header of 20, points above 320 give 0 even where a block lies
// beneath.
int TVisaoAgenda::EventoEm(const QPoint& p_Ponto) const
{
    // Under the header nothing is hit.
    if (p_Ponto.y() < qMax(0, visibleRegion().boundingRect().top()) + Topo())
        return 0;
    for (const TEventoAgenda& e : m_Eventos)
        if (RetanguloEvento(e).contains(p_Ponto))
            return e.ID;
    return 0;
}

QDate TVisaoAgenda::DiaEm(const QPoint& p_Ponto) const
{
    // Needed before the division, which rounds towards zero and would put a point just left of the
    // columns in the first one. With columns of 121 pixels, x = 300 gives (300 - 50) / 121 = 2,
    // the third day.
    if (p_Ponto.x() < LARGURA_REGUA)
        return QDate();
    const int coluna = (p_Ponto.x() - LARGURA_REGUA) / LarguraColuna();
    return coluna < NumeroDias() ? PrimeiroDia().addDays(coluna) : QDate();
}

bool TVisaoAgenda::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* dica = static_cast<QHelpEvent*>(e);
        const int id = EventoEm(dica->pos());
        for (const TEventoAgenda& x : m_Eventos)
            if (id != 0 && x.ID == id) {
                QToolTip::showText(dica->globalPos(), x.CAPTION, this);
                return true;
            }
        // Away from the blocks the last tip is taken down, or it would stay beside an empty place.
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

QString TVisaoAgenda::TextoNoBloco(const TEventoAgenda& p_Evento) const
{
    const QStringList opcoes = p_Evento.RESUMOS.isEmpty() ? QStringList{p_Evento.CAPTION} : p_Evento.RESUMOS;
    // Measured with the width and the word wrap that paintEvent draws with, so a text that fits
    // here also fits there.
    const QRect texto = RetanguloEvento(p_Evento).adjusted(2, 0, -2, 0);
    const QFontMetrics fm(font());
    for (const QString& t : opcoes) {
        const QRect cabe = fm.boundingRect(QRect(0, 0, texto.width(), 10000), Qt::TextWordWrap, t);
        if (cabe.width() <= texto.width() && cabe.height() <= texto.height())
            return t;
    }
    // Too narrow for any of them (a month's columns): how many the day holds,
    // listed by a click.
    if (p_Evento.RESUMOS.isEmpty())
        return opcoes.last();
    const QDate dia = p_Evento.START_AGE.Data();
    return QString::number(std::count_if(m_Eventos.cbegin(), m_Eventos.cend(),
                                         [&dia](const TEventoAgenda& e) { return e.START_AGE.Data() == dia; }));
}

QString TVisaoAgenda::ListaDoDia(const QDate& p_Dia) const
{
    QStringList linhas;
    for (const TEventoAgenda& x : m_Eventos)
        if (x.START_AGE.Data() == p_Dia)
            linhas << x.START_AGE.Hora().toString(QStringLiteral("HH:mm")) + QStringLiteral(" ") + x.CAPTION;
    return linhas.join(QLatin1Char('\n'));
}

void TVisaoAgenda::mousePressEvent(QMouseEvent* e)
{
    const int id = EventoEm(e->position().toPoint());
    if (id && !m_SomenteLeitura)
        emit EventoClicado(id);
    // In a read-only view the whole column answers, header included, because DiaEm looks at the x
    // position alone.
    if (m_SomenteLeitura) {
        const QString lista = ListaDoDia(DiaEm(e->position().toPoint()));
        if (!lista.isEmpty())
            QToolTip::showText(e->globalPosition().toPoint(), lista, this);
    }
    // The base class ignores the press, which lets it go on to the parent widget.
    QWidget::mousePressEvent(e);
}

// Paints in layers: the hour grid, the column lines, the blocks and last the header, which must
// cover the blocks scrolled beneath it.
void TVisaoAgenda::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int largura = LarguraColuna();
    const int topo = Topo();
    // Day names come in Brazilian Portuguese whatever the station's own locale.
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    for (int h = 0; h < 24; ++h) {
        const int y = topo + h * ALTURA_HORA;
        p.setPen(Qt::lightGray);
        p.drawLine(0, y, width(), y);
        p.setPen(QPen(QColor(225, 225, 225), 1, Qt::DotLine));
        p.drawLine(LARGURA_REGUA, y + ALTURA_HORA / 2, width(), y + ALTURA_HORA / 2);
        p.setPen(Qt::darkGray);
        p.drawText(QRect(0, y, LARGURA_REGUA - 4, ALTURA_HORA), Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
    }
    p.setPen(Qt::lightGray);
    // One line more than there are days, to close the last column.
    for (int d = 0; d <= NumeroDias(); ++d)
        p.drawLine(LARGURA_REGUA + d * largura, 0, LARGURA_REGUA + d * largura, height());
    const QFontMetrics fm(font());
    for (const TEventoAgenda& e : m_Eventos) {
        const QRect r = RetanguloEvento(e);
        if (r.isNull())
            continue;
        p.fillRect(r, QColor(200, 220, 255));
        p.setPen(Qt::darkBlue);
        p.drawRect(r);
        const QRect texto = r.adjusted(2, 0, -2, 0);
        // A block of one line cuts its text with an ellipsis (the whole caption is its tip).
        const QString t = TextoNoBloco(e);
        if (r.height() < 2 * fm.height())
            p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(t, Qt::ElideRight, texto.width()));
        else
            p.drawText(texto, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    }
    // The resource and the days stay at the top of the part on screen when
    // the view scrolls in an area.
    const int visivel = qMax(0, visibleRegion().boundingRect().top());
    p.fillRect(QRect(0, visivel, width(), topo), Qt::white);
    p.setPen(Qt::black);
    if (!m_Recurso.isEmpty()) {
        const QRect r(LARGURA_REGUA, visivel, largura * NumeroDias(), ALTURA_TITULO);
        p.fillRect(r, QColor(235, 235, 235));
        p.drawText(r, Qt::AlignCenter, m_Recurso);
    }
    // A narrow column names its day by the number alone.
    const bool estreita = fm.horizontalAdvance(local.toString(PrimeiroDia(), QStringLiteral("ddd dd/MM"))) + 4 > largura;
    // The days take the last 20 pixels of the header, so a resource name keeps the 20 above them.
    for (int d = 0; d < NumeroDias(); ++d)
        p.drawText(QRect(LARGURA_REGUA + d * largura, visivel + topo - ALTURA_TITULO, largura, ALTURA_TITULO),
                   Qt::AlignCenter,
                   local.toString(PrimeiroDia().addDays(d), estreita ? QStringLiteral("dd") : QStringLiteral("ddd dd/MM")));
    p.setPen(Qt::lightGray);
    p.drawLine(0, visivel + topo, width(), visivel + topo);
    for (int d = 0; d <= NumeroDias(); ++d)
        p.drawLine(LARGURA_REGUA + d * largura, visivel + topo - ALTURA_TITULO, LARGURA_REGUA + d * largura,
                   visivel + topo);
}
