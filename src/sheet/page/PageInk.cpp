/*
 * Works out where each printed cell of a page puts ink, as boxes in paper pixels. pageInk walks
 * the printed cells in page order and places each at its layout rectangle, shifted by the content
 * origin. Text cells go through textRuns and glyph outline boxes, lines and hands become pen
 * bands, and pictures use an ink box found by rendering them once. Two per-thread caches, one of
 * picture boxes and one of text outlines, keep repeated cells from being drawn or outlined again.
 */
#include "PageInk.h"

#include "Pictures.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <algorithm>
#include <cmath>

QVector<TextRun> textRuns(const Cell& cell, const QRectF& rect)
{
    // A label is one run over the whole rectangle, newlines and all; only rich text is split into
    // lines one line spacing apart.
    if (cell.kind == CellKind::Label)
        return {{cell.text, rect}};
    QVector<TextRun> runs;
    const qreal step = lineSpacing(cell.font);
    const QStringList lines = cell.text.split(QLatin1Char('\n'));
    qreal y = rect.top();
    if (cell.middle)
        y += std::max(0.0, (rect.height() - step * lines.size()) / 2);
    for (const QString& line : lines) {
        // Lines starting at or below the bottom are dropped and the last one kept is cut to what
        // is left: with top 0, height 50 and step 20, the runs are 20, 20 and 10 high.
        if (y >= rect.bottom())
            break;
        runs.append({line, QRectF(rect.left(), y, rect.width(), std::min(step, rect.bottom() - y))});
        y += step;
    }
    return runs;
}

QPointF pictureOrigin(const Cell& cell, const QRectF& rect)
{
    if (!cell.centred)
        return rect.topLeft();
    const QSize natural = pictureSize(cell.picture);
    return rect.topLeft() + QPointF((rect.width() - natural.width()) / 2.0, (rect.height() - natural.height()) / 2.0);
}

QRectF pictureInk(PictureId id)
{
    // Cached per thread by picture id and never cleared; a picture with no ink is cached as a null
    // rectangle.
    thread_local QHash<int, QRectF> found;
    const auto it = found.constFind(int(id));
    if (it != found.constEnd())
        return *it;
    // Drawn twice as large so thin strokes are not lost to rounding.
    const QSize natural = pictureSize(id);
    QImage image(natural * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(2, 2);
        drawPicture(id, p);
    }
    // Right and bottom stay at -1 when no pixel is opaque, which the box below reads as no ink.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Pixel bounds are halved back to natural units, counting the last pixel: opaque columns 10 to
    // 13 give left 5 and width 2.
    const QRectF box = right < 0 ? QRectF() : QRectF(left / 2.0, top / 2.0, (right - left + 1) / 2.0, (bottom - top + 1) / 2.0);
    found.insert(int(id), box);
    return box;
}

namespace {

qreal alignedLeft(const Cell& cell, const QRectF& rect, qreal advance)
{
    // Centre splits the spare width: in a rect 100 wide, text advancing 40 starts 30 in. The
    // return after the switch covers any other value.
    switch (cell.align) {
    case CellAlign::Left: return rect.left();
    case CellAlign::Centre: return rect.left() + (rect.width() - advance) / 2;
    case CellAlign::Right: return rect.right() - advance;
    }
    return rect.left();
}

// The glyphs' outline box from the baseline origin. Font metrics round
// tight boxes out to whole pixels, which would make a digit set flush
// against its cell's edge look cut and a sign two pixels above a line
// look as if it touched it.
// Kept per thread, and forgotten wholesale once a thread has seen many
// texts, since every generated sheet brings new ones.
QRectF outlineBox(const QFont& font, const QString& text)
{
    thread_local QHash<QString, QRectF> found;
    // Font key and text together name an entry, so one text in two fonts is outlined twice.
    const QString key = font.key() + QLatin1Char('|') + text;
    const auto it = found.constFind(key);
    if (it != found.constEnd())
        return *it;
    if (found.size() >= 8192)
        found.clear();
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    found.insert(key, box);
    return box;
}

void addText(QVector<Ink>& ink, const Cell& cell, const QRectF& rect)
{
    const QFont font = qfontFor(cell.font);
    const QFontMetricsF fm(font);
    for (const TextRun& run : textRuns(cell, rect)) {
        if (run.text.trimmed().isEmpty())
            continue;
        // Alignment uses the advance, as drawing does, while the ink box comes from the outline;
        // the baseline sits one ascent below the run's top.
        const QPointF baseline(alignedLeft(cell, run.rect, fm.horizontalAdvance(run.text)), run.rect.top() + fm.ascent());
        const QRectF glyphs = outlineBox(font, run.text).translated(baseline);
        // The box is cut to the run, and clipped is set when any glyph ink lies outside it.
        const QRectF shown = glyphs.intersected(run.rect);
        if (shown.isEmpty())
            continue;
        ink.append({cell.name, InkKind::Text, shown, PictureId::None, shown != glyphs});
    }
}

void addFrame(QVector<Ink>& ink, const Cell& cell, const QRectF& r)
{
    // Each set frame bit adds a one-pixel band just inside that side, so the right and bottom
    // bands start a pixel before the edge.
    const auto edge = [&](unsigned side, QRectF band) {
        if (cell.frame & side)
            ink.append({cell.name, InkKind::FrameEdge, band, PictureId::None, false});
    };
    edge(FrameLeft, QRectF(r.left(), r.top(), 1, r.height()));
    edge(FrameTop, QRectF(r.left(), r.top(), r.width(), 1));
    edge(FrameRight, QRectF(r.right() - 1, r.top(), 1, r.height()));
    edge(FrameBottom, QRectF(r.left(), r.bottom() - 1, r.width(), 1));
}

}

QPointF handTip(const Cell& cell, const QRectF& rect)
{
    // Degrees run clockwise from straight up, since y grows downward: for a rect 80 wide, 0 puts
    // the tip 40 above the centre and 90 puts it 40 to the right.
    const qreal radians = qDegreesToRadians(cell.angle);
    const qreal length = rect.width() / 2;
    return rect.center() + QPointF(length * std::sin(radians), -length * std::cos(radians));
}

QVector<Ink> pageInk(const Page& page)
{
    QVector<Ink> ink;
    const QPointF origin = page.contentOrigin();
    for (const Cell& cell : page.cells()) {
        if (!cell.printed())
            continue;
        const QRectF r = QRectF(layoutRect(cell)).translated(origin);
        switch (cell.kind) {
        case CellKind::Label:
        case CellKind::RichText:
            addText(ink, cell, r);
            addFrame(ink, cell, r);
            break;
        case CellKind::Line: {
            const qreal w = cell.penWidth;
            const QRectF band = cell.vertical ? QRectF(r.center().x() - w / 2, r.top(), w, r.height())
                                              : QRectF(r.left(), r.center().y() - w / 2, r.width(), w);
            ink.append({cell.name, InkKind::Line, band, PictureId::None, false});
            break;
        }
        case CellKind::Hand: {
            const qreal w = cell.penWidth;
            // The box spanned by centre and tip, grown by half the pen on every side so the
            // stroke's width at both ends falls inside it.
            const QRectF band = QRectF(r.center(), handTip(cell, r)).normalized().adjusted(-w / 2, -w / 2, w / 2, w / 2);
            ink.append({cell.name, InkKind::Line, band, PictureId::None, false});
            break;
        }
        case CellKind::Picture: {
            // The ink box moves with the picture's origin and is then cut to the cell; a picture
            // wholly outside its cell adds nothing.
            const QRectF drawn = pictureInk(cell.picture).translated(pictureOrigin(cell, r));
            const QRectF shown = drawn.intersected(r);
            if (!shown.isEmpty())
                ink.append({cell.name, InkKind::Picture, shown, cell.picture, shown != drawn});
            break;
        }
        }
    }
    return ink;
}
