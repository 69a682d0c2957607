/*
 * Paints the program's icon in code and applies it, with an adjusted palette, to the whole
 * application. Both functions need the QApplication to exist already, because pixmaps and the
 * palette depend on it.
 */
#include "programa/AparenciaPrograma.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

const QIcon& IconePrograma()
{
    static const QIcon icone = [] {
        QIcon i;
        for (int lado : {16, 24, 32, 48, 64, 128}) {
            QPixmap p(lado, lado);
            // A new pixmap has undefined pixels; without this the corners outside the rounded
            // square could show rubbish.
            p.fill(Qt::transparent);
            QPainter g(&p);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0x00, 0x4B, 0x8B));
            g.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 6.0, lado / 6.0);
            // An open book: the office's registers.
            const qreal m = lado * 0.18;
            // For side 64, m is 11.52 and the book 40.96 wide; each page is 19.2 wide, leaving a
            // gap of 2.56 at the centre.
            const QRectF livro(m, lado * 0.28, lado - 2 * m, lado * 0.5);
            g.setBrush(Qt::white);
            g.drawRect(QRectF(livro.left(), livro.top(), livro.width() / 2 - lado * 0.02, livro.height()));
            g.drawRect(QRectF(livro.center().x() + lado * 0.02, livro.top(), livro.width() / 2 - lado * 0.02,
                              livro.height()));
            g.end();
            i.addPixmap(p);
        }
        return i;
    }();
    return icone;
}

void AplicaAparenciaPrograma()
{
    QApplication::setWindowIcon(IconePrograma());
    // Starting from the current palette keeps the roles not set below.
    QPalette p = QApplication::palette();
    for (QPalette::ColorRole papel : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, papel, QColor(0x4A, 0x4A, 0x4A));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEE, 0xF0, 0xF3));
    // Highlighted bands and selections in a blue that white text reads on.
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
        p.setColor(grupo, QPalette::Highlight, QColor(0x1F, 0x5F, 0x99));
    QApplication::setPalette(p);
}
