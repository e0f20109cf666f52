/*
 * Draws the alarm clock picture in the painter's own coordinates, inside the 184 x 221 box that
 * pictureSize gives ClockFace. It draws the bells and hammer first, then the feet, and then the
 * white case over their inner ends. The tick marks, numerals and centre dot go on last. save and
 * restore leave the caller's painter state unchanged.
 */
#include "Pictures.h"

#include <QPainter>
#include <cmath>

void drawClockFace(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The dial spans x 14..170 and y 44..200 with this centre and radius.
    const QPointF centre(92, 122);
    const qreal radius = 78;

    // Bells, with the hammer between them.
    p.setPen(QPen(Qt::black, 2.0));
    p.setBrush(Qt::white);
    for (const int side : {-1, 1}) {
        p.save();
        // Bells sit at x 40 and 144 on the dial's top edge, tilted outward by ±35 degrees.
        p.translate(centre.x() + side * 52, 44);
        p.rotate(side * 35);
        // Qt angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
        // ellipse as the bell.
        p.drawChord(QRectF(-26, -22, 52, 44), 0, 180 * 16);
        p.drawLine(QPointF(0, 0), QPointF(0, 14));
        p.drawEllipse(QPointF(0, -24), 3, 3);
        p.restore();
    }
    p.drawLine(QPointF(centre.x(), 12), QPointF(centre.x(), 44));
    p.drawRect(QRectF(centre.x() - 10, 8, 20, 5));

    // Feet.
    p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap));
    // Feet start 62 below the centre (y 184) and splay out to the bottom edge at y 217.
    p.drawLine(QPointF(centre.x() - 48, centre.y() + 62), QPointF(centre.x() - 64, 217));
    p.drawLine(QPointF(centre.x() + 48, centre.y() + 62), QPointF(centre.x() + 64, 217));

    // Case and dial.
    p.setPen(QPen(Qt::black, 3.0));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawEllipse(centre, radius - 7, radius - 7);

    for (int minute = 0; minute < 60; ++minute) {
        p.save();
        p.translate(centre);
        p.rotate(minute * 6);
        const bool hour = minute % 5 == 0;
        p.setPen(QPen(Qt::black, hour ? 2.0 : 0.8));
        // Ticks run inward from radius 70, reaching 63 for the twelve hour marks and 66 for the
        // minute marks.
        p.drawLine(QPointF(0, -(radius - 8)), QPointF(0, -(radius - (hour ? 15 : 12))));
        p.restore();
    }

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    const qreal numeralRadius = radius - 27;
    for (int hour = 1; hour <= 12; ++hour) {
        // Each hour is 30 degrees clockwise from twelve. For hour 3, sin is 1 and cos is 0, giving
        // (143, 122); hour 12 lands at (92, 71).
        const qreal angle = hour * 30.0 * 3.14159265358979 / 180.0;
        const QPointF at(centre.x() + numeralRadius * std::sin(angle), centre.y() - numeralRadius * std::cos(angle));
        p.drawText(QRectF(at.x() - 14, at.y() - 11, 28, 22), Qt::AlignCenter, QString::number(hour));
    }

    p.setBrush(Qt::black);
    p.drawEllipse(centre, 4, 4);
    p.restore();
}
