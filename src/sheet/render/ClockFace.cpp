#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr qreal Pi = 3.14159265358979;

// A point on a circle; angle in degrees clockwise from twelve o'clock.
QPointF onCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = degrees * Pi / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

// One bell: a dome with a flared rim and a knob, its rim towards the case.
void drawBell(QPainter& p, QPointF at, qreal tilt)
{
    p.save();
    p.translate(at);
    p.rotate(tilt);
    QPainterPath dome;
    dome.moveTo(-22, 8);
    dome.cubicTo(-19, 6, -17, 3, -17, -2);
    dome.cubicTo(-17, -24, 17, -24, 17, -2);
    dome.cubicTo(17, 3, 19, 6, 22, 8);
    dome.closeSubpath();
    p.drawPath(dome);
    p.drawEllipse(QPointF(0, -22), 3.5, 3.5);
    p.restore();
}

}

void drawClockFace(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The cells that hold this picture are 210 px high at least, so everything
    // is kept above that line although the picture is 221 px tall.
    const QPointF centre(92, 118);
    const qreal radius = 74;

    // Feet, behind the case.
    p.setPen(QPen(Qt::black, 4.0, Qt::SolidLine, Qt::RoundCap));
    for (const int side : {-1, 1}) {
        const QPointF top = onCircle(centre, radius - 4, 180 - side * 38);
        p.drawLine(top, QPointF(centre.x() + side * 62, 204));
    }

    // Bells on their stems, and the hammer between them.
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    for (const int side : {-1, 1}) {
        const QPointF foot = onCircle(centre, radius, side * 36);
        const QPointF bell = onCircle(centre, radius + 21, side * 40);
        p.drawLine(foot, bell);
        drawBell(p, bell, side * 40);
    }
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), 14));
    p.drawRoundedRect(QRectF(centre.x() - 11, 8, 22, 6), 2, 2);

    // Case and dial.
    p.setPen(QPen(Qt::black, 3.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawEllipse(centre, radius - 6, radius - 6);

    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        p.setPen(QPen(Qt::black, hour ? 2.0 : 0.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(onCircle(centre, radius - 7, minute * 6), onCircle(centre, radius - (hour ? 15 : 11), minute * 6));
    }

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int hour = 1; hour <= 12; ++hour) {
        const QPointF at = onCircle(centre, radius - 27, hour * 30.0);
        p.drawText(QRectF(at.x() - 14, at.y() - 11, 28, 22), Qt::AlignCenter, QString::number(hour));
    }

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 4, 4);
    p.restore();
}
