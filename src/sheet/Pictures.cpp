/*
 * Sizes and draws the page pictures. pictureSize gives each picture's box, and drawPicture
 * dispatches to the drawing function for that id. drawRibbon draws a scroll by drawing one end,
 * mirroring it for the other, laying the band over both and then redrawing the rolls on top.
 * drawClockFace draws the alarm clock in its own coordinates. Each drawing function saves and
 * restores the painter.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QSize pictureSize(PictureId id)
{
    switch (id) {
    case PictureId::None: return {};
    case PictureId::RibbonTop: return {704, 30};
    case PictureId::RibbonBottom: return {700, 31};
    case PictureId::ClockFace: return {184, 221};
    }
    // Reached only for values outside the enum, giving an empty size.
    return {};
}

void drawPicture(PictureId id, QPainter& painter)
{
    switch (id) {
    case PictureId::None: break;
    case PictureId::RibbonTop:
    // Both ribbons share one drawing and differ only in their sizes.
    case PictureId::RibbonBottom: drawRibbon(painter, pictureSize(id)); break;
    case PictureId::ClockFace: drawClockFace(painter); break;
    }
}

namespace {

// One end of the scroll: the forked tail behind the band, the fold where the
// band turns under, and the roll at the band's end. Drawn for the left end;
// the right end is the same mirrored.
void drawRibbonEnd(QPainter& p, qreal bandLeft, qreal bandTop, qreal bandBottom, qreal tailBottom)
{
    // For RibbonTop (h 30): tailTop 11 and tailBottom 26, so the tail spans x 2..50 with its notch
    // point at (15, 18.5).
    const qreal tailTop = bandTop + 7;
    const qreal notch = 13;
    QPainterPath tail;
    tail.moveTo(bandLeft + 14, tailTop);
    tail.lineTo(2, tailTop);
    tail.lineTo(2 + notch, (tailTop + tailBottom) / 2);
    tail.lineTo(2, tailBottom);
    tail.lineTo(bandLeft + 14, tailBottom);
    tail.closeSubpath();
    p.setBrush(QColor(225, 225, 225));
    p.drawPath(tail);

    // A few shading strokes along the tail.
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    // Strokes start at x 25 and stop before bandLeft + 4. With bandLeft 36 that gives x 25, 30 and
    // 35.
    for (qreal x = 12 + notch; x < bandLeft + 4; x += 5)
        p.drawLine(QPointF(x, tailTop + 2.5), QPointF(x + 3, tailBottom - 2.5));
    p.restore();

    QPainterPath fold;
    fold.moveTo(bandLeft, bandBottom);
    // With bandLeft 36 on RibbonTop, the fold is the triangle (36, 20), (50, 26), (50, 20) beneath
    // the band's end.
    fold.lineTo(bandLeft + 14, tailBottom);
    fold.lineTo(bandLeft + 14, bandBottom);
    fold.closeSubpath();
    p.setBrush(QColor(160, 160, 160));
    p.drawPath(fold);

    // The rolled end: a curl a little taller than the band.
    p.setBrush(Qt::white);
    const QRectF roll(bandLeft - 4, bandTop - 1, 9, bandBottom - bandTop + 2);
    p.drawEllipse(roll);
    // The inner arc covers 90 to 270 degrees, the left half of a smaller ellipse inset in the
    // roll.
    p.drawArc(roll.adjusted(2.5, 3, -2.5, -3), 90 * 16, 180 * 16);
}

}

void drawRibbon(QPainter& p, QSize size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.0));
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal bandTop = 4;
    const qreal bandBottom = h - 10;
    const qreal tailBottom = h - 4;
    const qreal bandLeft = 36;

    drawRibbonEnd(p, bandLeft, bandTop, bandBottom, tailBottom);
    p.save();
    // Maps x to w − x, so the same end drawing lands on the right.
    p.translate(w, 0);
    p.scale(-1, 1);
    drawRibbonEnd(p, bandLeft, bandTop, bandBottom, tailBottom);
    p.restore();

    // The band covers the inner part of both tails; for RibbonTop it spans x 36..668.
    const QRectF band(bandLeft, bandTop, w - 2 * bandLeft, bandBottom - bandTop);
    p.setBrush(Qt::white);
    p.drawRect(band);
    p.setPen(QPen(Qt::black, 0.5));
    p.drawLine(QPointF(band.left() + 6, bandTop + 2.5), QPointF(band.right() - 6, bandTop + 2.5));
    p.drawLine(QPointF(band.left() + 6, bandBottom - 2.5), QPointF(band.right() - 6, bandBottom - 2.5));

    // Redraw the rolls over the band's ends.
    p.setPen(QPen(Qt::black, 1.0));
    // The band hid the rolls' inner halves. w − bandLeft − 5 is the mirror of the left roll's span
    // (32..41), e.g. 663 for w 704.
    for (const qreal x : {bandLeft - 4, w - bandLeft - 5}) {
        const QRectF roll(x, bandTop - 1, 9, bandBottom - bandTop + 2);
        p.drawEllipse(roll);
        p.drawArc(roll.adjusted(2.5, 3, -2.5, -3), 90 * 16, 180 * 16);
    }
    p.restore();
}

void drawClockFace(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The dial spans x 14..170 and y 44..200 inside the 184 x 221 box.
    const QPointF centre(92, 122);
    const qreal radius = 78;

    // Bells, with the hammer between them.
    p.setPen(QPen(Qt::black, 2.0));
    p.setBrush(Qt::white);
    for (const int side : {-1, 1}) {
        p.save();
        p.translate(centre.x() + side * 52, 44);
        p.rotate(side * 35);
        // Angles are in sixteenths of a degree; the chord is the ellipse's upper half, tilted ±35
        // degrees at x 40 and 144.
        p.drawChord(QRectF(-26, -22, 52, 44), 0, 180 * 16);
        p.drawLine(QPointF(0, 0), QPointF(0, 14));
        p.drawEllipse(QPointF(0, -24), 3, 3);
        p.restore();
    }
    p.drawLine(QPointF(centre.x(), 12), QPointF(centre.x(), 44));
    p.drawRect(QRectF(centre.x() - 10, 8, 20, 5));

    // Feet.
    p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap));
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
        // Ticks run inward from radius 70, to 63 for hour marks and 66 for minute marks.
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
        // 30 degrees per hour, clockwise from twelve: hour 3 lands at (143, 122) and hour 12 at
        // (92, 71).
        const qreal angle = hour * 30.0 * 3.14159265358979 / 180.0;
        const QPointF at(centre.x() + numeralRadius * std::sin(angle), centre.y() - numeralRadius * std::cos(angle));
        p.drawText(QRectF(at.x() - 14, at.y() - 11, 28, 22), Qt::AlignCenter, QString::number(hour));
    }

    p.setBrush(Qt::black);
    p.drawEllipse(centre, 4, 4);
    p.restore();
}
