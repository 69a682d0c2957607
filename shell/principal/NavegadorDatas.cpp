/*
 * Paints a grid of month blocks and finds what was clicked with the same rectangle methods, so
 * drawing and clicks agree. All sizes come from the font's cell: BlocoDoMes finds a month's block,
 * TopoBloco its top, and RetanguloDia the row and column inside it. Each choice ends in Seleciona,
 * which keeps a first day and a count, repaints and emits the signal. The arrows move the months
 * shown and leave the choice alone.
 */
#include "shell/principal/NavegadorDatas.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QLocale LOCAL(QLocale::Portuguese, QLocale::Brazil);
constexpr int COLUNAS = 8;  // the week's number and its seven days
constexpr int LINHAS = 8;   // title, week days, six weeks
constexpr int ESPACO = 6;   // between two months
}  // namespace

TNavegadorDatas::TNavegadorDatas(int p_Meses, QWidget* p_Pai)
    : QWidget(p_Pai)
    , m_Meses(qMax(1, p_Meses))
{
    const QDate hoje = QDate::currentDate();
    m_PrimeiroMes = QDate(hoje.year(), hoje.month(), 1);
    // With m_Dias at 1, today starts as the chosen day, and no signal is sent for it.
    m_Inicio = hoje;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int TNavegadorDatas::LarguraCelula() const { return fontMetrics().horizontalAdvance(QStringLiteral("000")) + 6; }

int TNavegadorDatas::AlturaCelula() const { return fontMetrics().height() + 4; }

QSize TNavegadorDatas::sizeHint() const
{
    return QSize(COLUNAS * LarguraCelula() + 2, m_Meses * (LINHAS * AlturaCelula() + ESPACO));
}

// With cells 20 pixels high, block 1 starts at 8 * 20 + 6 = 166.
int TNavegadorDatas::TopoBloco(int p_Bloco) const { return p_Bloco * (LINHAS * AlturaCelula() + ESPACO); }

void TNavegadorDatas::DefinePrimeiroMes(const QDate& p_Data)
{
    m_PrimeiroMes = QDate(p_Data.year(), p_Data.month(), 1);
    update();
}

// Sunday gives 7 % 7 = 0 and stays where it is; a Wednesday is day 3 and goes back three days.
QDate TNavegadorDatas::InicioSemana(const QDate& p_Dia) const
{
    // Weeks run from Sunday (day 7) to Saturday.
    return p_Dia.addDays(-(p_Dia.dayOfWeek() % 7));
}

// The months shown do not follow the choice, so it may lie out of view. The signal goes out even
// when the same days are chosen again.
void TNavegadorDatas::Seleciona(const QDate& p_Inicio, int p_Dias)
{
    m_Inicio = p_Inicio;
    m_Dias = p_Dias;
    update();
    emit SelecaoAlterada(m_Inicio, m_Dias);
}

void TNavegadorDatas::SelecionaDia(const QDate& p_Dia) { Seleciona(p_Dia, 1); }

void TNavegadorDatas::SelecionaSemana(const QDate& p_Dia) { Seleciona(InicioSemana(p_Dia), 7); }

void TNavegadorDatas::SelecionaMes(const QDate& p_Dia)
{
    Seleciona(QDate(p_Dia.year(), p_Dia.month(), 1), p_Dia.daysInMonth());
}

int TNavegadorDatas::BlocoDoMes(const QDate& p_Dia) const
{
    // With November 2024 first, February 2025 gives 12 + 2 - 11 = 3, the last of four blocks;
    // March gives 4 and so -1.
    const int bloco = (p_Dia.year() - m_PrimeiroMes.year()) * 12 + p_Dia.month() - m_PrimeiroMes.month();
    return bloco >= 0 && bloco < m_Meses ? bloco : -1;
}

QRect TNavegadorDatas::RetanguloMes(const QDate& p_Dia) const
{
    const int bloco = BlocoDoMes(p_Dia);
    if (bloco < 0)
        return QRect();
    // One cell is left free at each side, where the first block has its arrows.
    return QRect(LarguraCelula(), TopoBloco(bloco), (COLUNAS - 2) * LarguraCelula(), AlturaCelula());
}

QRect TNavegadorDatas::SetaAnterior() const { return QRect(0, 0, LarguraCelula(), AlturaCelula()); }

QRect TNavegadorDatas::SetaSeguinte() const
{
    return QRect((COLUNAS - 1) * LarguraCelula(), 0, LarguraCelula(), AlturaCelula());
}

QRect TNavegadorDatas::RetanguloDia(const QDate& p_Dia) const
{
    const int bloco = BlocoDoMes(p_Dia);
    if (bloco < 0)
        return QRect();
    const QDate primeiro(p_Dia.year(), p_Dia.month(), 1);
    // Rows count from the week that holds the 1st, even if it begins in the month before. For 15
    // May 2024, a Wednesday, the Sundays are 28 April and 12 May: 14 days, so week 2, grid row 4
    // and column 4.
    const int semana = int(InicioSemana(primeiro).daysTo(InicioSemana(p_Dia))) / 7;
    const int coluna = 1 + p_Dia.dayOfWeek() % 7;
    return QRect(coluna * LarguraCelula(), TopoBloco(bloco) + (2 + semana) * AlturaCelula(), LarguraCelula(),
                 AlturaCelula());
}

QRect TNavegadorDatas::RetanguloSemana(const QDate& p_Dia) const
{
    const QRect dia = RetanguloDia(p_Dia);
    return dia.isNull() ? QRect() : QRect(0, dia.top(), LarguraCelula(), AlturaCelula());
}

void TNavegadorDatas::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (SetaAnterior().contains(p)) {
        DefinePrimeiroMes(m_PrimeiroMes.addMonths(-1));
        return;
    }
    if (SetaSeguinte().contains(p)) {
        DefinePrimeiroMes(m_PrimeiroMes.addMonths(1));
        return;
    }
    for (int b = 0; b < m_Meses; ++b) {
        const QDate mes = m_PrimeiroMes.addMonths(b);
        if (RetanguloMes(mes).contains(p)) {
            SelecionaMes(mes);
            return;
        }
        for (int d = 0; d < mes.daysInMonth(); ++d) {
            const QDate dia = mes.addDays(d);
            if (RetanguloDia(dia).contains(p)) {
                SelecionaDia(dia);
                return;
            }
            // The days of a row share this rectangle, so the first of them in the month answers.
            // SelecionaSemana then goes back to Sunday: the first row of May 2024 chooses seven
            // days from 28 April.
            if (RetanguloSemana(dia).contains(p)) {
                SelecionaSemana(dia);
                return;
            }
        }
    }
    QWidget::mousePressEvent(e);
}

void TNavegadorDatas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const int lc = LarguraCelula(), ac = AlturaCelula();
    // The last day is included: seven days from a Sunday end on the Saturday, six days later.
    const QDate fimSelecao = m_Inicio.addDays(m_Dias - 1);
    for (int b = 0; b < m_Meses; ++b) {
        const QDate mes = m_PrimeiroMes.addMonths(b);
        const int topo = TopoBloco(b);
        p.fillRect(QRect(0, topo, COLUNAS * lc, ac), palette().button());
        p.setPen(palette().buttonText().color());
        QString titulo = LOCAL.standaloneMonthName(mes.month()) + QStringLiteral(" ") + QString::number(mes.year());
        // Portuguese month names come in lower case. The title holds at least the space and the
        // year, so it has a first character.
        titulo[0] = titulo[0].toUpper();
        p.drawText(RetanguloMes(mes), Qt::AlignCenter, titulo);
        if (b == 0) {
            p.drawText(SetaAnterior(), Qt::AlignCenter, QStringLiteral("◀"));
            p.drawText(SetaSeguinte(), Qt::AlignCenter, QStringLiteral("▶"));
        }
        p.setPen(palette().text().color());
        for (int c = 0; c < 7; ++c) {
            // Qt numbers Monday 1 to Sunday 7, while the first day column here is Sunday.
            const int diaSemana = c == 0 ? 7 : c;
            p.drawText(QRect((c + 1) * lc, topo + ac, lc, ac), Qt::AlignCenter,
                       LOCAL.dayName(diaSemana, QLocale::NarrowFormat).toUpper());
        }
        p.setPen(Qt::lightGray);
        p.drawLine(lc, topo + 2 * ac - 1, COLUNAS * lc, topo + 2 * ac - 1);
        p.drawLine(lc - 1, topo + 2 * ac, lc - 1, topo + LINHAS * ac);
        for (int d = 0; d < mes.daysInMonth(); ++d) {
            const QDate dia = mes.addDays(d);
            const QRect r = RetanguloDia(dia);
            const bool escolhido = dia >= m_Inicio && dia <= fimSelecao;
            if (escolhido)
                p.fillRect(r, palette().highlight());
            p.setPen(escolhido ? palette().highlightedText().color() : palette().text().color());
            p.drawText(r, Qt::AlignCenter, QString::number(dia.day()));
            // Each row's number is drawn once, at its first day in this month: the 1st or a
            // Sunday.
            if (d == 0 || dia.dayOfWeek() == 7) {
                p.setPen(Qt::gray);
                // ISO weeks start on Monday, so a Sunday still belongs to the week before. One day
                // more gives the number of the row's other days: 28 April 2024 is in week 17, but
                // its row shows 18, as does 1 May.
                p.drawText(RetanguloSemana(dia), Qt::AlignCenter, QString::number(dia.addDays(1).weekNumber()));
            }
        }
    }
}
