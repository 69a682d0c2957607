/*
 * Draws one line of text that a timer moves leftward pixel by pixel and that comes in again from
 * the right once it has left the view.
 */
#include "shell/principal/RotuloRolante.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

TRotuloRolante::TRotuloRolante(QWidget* p_Pai)
    : QWidget(p_Pai)
    , m_Timer(new QTimer(this))
{
    setFont(QFont(QStringLiteral("Verdana"), 9));
    setMinimumHeight(QFontMetrics(font()).height() + 4);
    m_Timer->setInterval(80);
    connect(m_Timer, &QTimer::timeout, this, &TRotuloRolante::Avanca);
}

void TRotuloRolante::setText(const QString& p_Texto)
{
    m_Texto = p_Texto;
    m_Deslocamento = 0;
    if (m_Texto.isEmpty())
        m_Timer->stop();
    else
        m_Timer->start();
    update();
}

void TRotuloRolante::Avanca()
{
    const int largura = QFontMetrics(font()).horizontalAdvance(m_Texto);
    // With a 200 px widget and a 100 px text the offset runs from 0, just beyond the right edge,
    // to 300, fully past the left one, and then restarts.
    if (++m_Deslocamento > width() + largura)
        m_Deslocamento = 0;
    update();
}

void TRotuloRolante::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawText(QRect(width() - m_Deslocamento, 0, QFontMetrics(font()).horizontalAdvance(m_Texto) + 4, height()),
               Qt::AlignVCenter | Qt::AlignLeft, m_Texto);
}
