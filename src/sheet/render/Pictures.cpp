#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

QSize pictureSize(PictureId id)
{
    switch (id) {
    case PictureId::None: return {};
    case PictureId::RibbonTop: return {704, 30};
    case PictureId::RibbonBottom: return {700, 31};
    case PictureId::ClockFace: return {184, 221};
    }
    return {};
}

void drawPicture(PictureId id, QPainter& painter)
{
    switch (id) {
    case PictureId::None: break;
    case PictureId::RibbonTop:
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
    for (qreal x = 12 + notch; x < bandLeft + 4; x += 5)
        p.drawLine(QPointF(x, tailTop + 2.5), QPointF(x + 3, tailBottom - 2.5));
    p.restore();

    QPainterPath fold;
    fold.moveTo(bandLeft, bandBottom);
    fold.lineTo(bandLeft + 14, tailBottom);
    fold.lineTo(bandLeft + 14, bandBottom);
    fold.closeSubpath();
    p.setBrush(QColor(160, 160, 160));
    p.drawPath(fold);

    // The rolled end: a curl a little taller than the band.
    p.setBrush(Qt::white);
    const QRectF roll(bandLeft - 4, bandTop - 1, 9, bandBottom - bandTop + 2);
    p.drawEllipse(roll);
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
    p.translate(w, 0);
    p.scale(-1, 1);
    drawRibbonEnd(p, bandLeft, bandTop, bandBottom, tailBottom);
    p.restore();

    const QRectF band(bandLeft, bandTop, w - 2 * bandLeft, bandBottom - bandTop);
    p.setBrush(Qt::white);
    p.drawRect(band);
    p.setPen(QPen(Qt::black, 0.5));
    p.drawLine(QPointF(band.left() + 6, bandTop + 2.5), QPointF(band.right() - 6, bandTop + 2.5));
    p.drawLine(QPointF(band.left() + 6, bandBottom - 2.5), QPointF(band.right() - 6, bandBottom - 2.5));

    // Redraw the rolls over the band's ends.
    p.setPen(QPen(Qt::black, 1.0));
    for (const qreal x : {bandLeft - 4, w - bandLeft - 5}) {
        const QRectF roll(x, bandTop - 1, 9, bandBottom - bandTop + 2);
        p.drawEllipse(roll);
        p.drawArc(roll.adjusted(2.5, 3, -2.5, -3), 90 * 16, 180 * 16);
    }
    p.restore();
}
