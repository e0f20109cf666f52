#include "PageRenderer.h"

#include "Page.h"
#include "PageInk.h"
#include "Pictures.h"
#include "SafeFile.h"

#include <QBuffer>
#include <QHash>
#include <QPaintEngine>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace {

Qt::Alignment horizontal(CellAlign align)
{
    switch (align) {
    case CellAlign::Left: return Qt::AlignLeft;
    case CellAlign::Centre: return Qt::AlignHCenter;
    case CellAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void drawFrameLines(QPainter& p, const QRectF& r, unsigned sides)
{
    if (sides == FrameNone)
        return;
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    // Half a pixel inwards so a 1 px line stays inside the cell.
    const QRectF e = r.adjusted(0.5, 0.5, -0.5, -0.5);
    if (sides & FrameLeft)
        p.drawLine(e.topLeft(), e.bottomLeft());
    if (sides & FrameTop)
        p.drawLine(e.topLeft(), e.topRight());
    if (sides & FrameRight)
        p.drawLine(e.topRight(), e.bottomRight());
    if (sides & FrameBottom)
        p.drawLine(e.bottomLeft(), e.bottomRight());
}

// Dark red: stands out on screen and still prints as a dark grey in black and white.
QColor inkOf(const Cell& cell)
{
    if (cell.answer)
        return QColor(0x8B, 0, 0);
    return cell.quiet ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black);
}

// Text drawn into a rectangle is clipped to it by drawText itself, so no
// clip region is set; the font is changed only when a cell needs another.
void drawTextCell(QPainter& p, const Cell& cell, const QRectF& r, std::optional<CellFont>& current)
{
    if (cell.kind == CellKind::Label)
        p.fillRect(r, cell.shaded ? QColor(0xB4, 0xB4, 0xB4) : QColor(Qt::white));
    if (!current || *current != cell.font) {
        p.setFont(qfontFor(cell.font));
        current = cell.font;
    }
    p.setPen(inkOf(cell));
    const int flags = int(horizontal(cell.align) | Qt::AlignTop | Qt::TextSingleLine);
    // A label is one run over its whole rectangle (see textRuns).
    if (cell.kind == CellKind::Label)
        p.drawText(r, flags, cell.text);
    else
        for (const TextRun& run : textRuns(cell, r))
            p.drawText(run.rect, flags, run.text);
    drawFrameLines(p, r, cell.frame);
}

void drawLineCell(QPainter& p, const Cell& cell, const QRectF& r)
{
    p.setPen(QPen(inkOf(cell), cell.penWidth, Qt::SolidLine, Qt::FlatCap));
    if (cell.vertical)
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    else
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void drawHandCell(QPainter& p, const Cell& cell, const QRectF& r)
{
    p.setPen(QPen(inkOf(cell), cell.penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.center(), handTip(cell, r));
}

// On a pixel device a picture is drawn once per scale and then copied: a
// page of twelve clock faces would otherwise draw the same face twelve
// times. Printers and PDF always get the vector drawing, and so does one
// face drawn large (the board), where a copy would cost megabytes a scale.
// Each thread keeps its own images, and one that has met many scales starts afresh.
constexpr qreal LargestCachedScale = 2;

const QImage& rasterPicture(PictureId id, qreal scale)
{
    thread_local QHash<QPair<int, int>, QImage> cache;
    const QPair<int, int> key(int(id), qRound(scale * 1000));
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= 16)
            cache.clear();
        const QSize natural = pictureSize(id);
        QImage image((QSizeF(natural) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        drawPicture(id, painter);
        it = cache.insert(key, image);
    }
    return *it;
}

void drawPictureCell(QPainter& p, const Cell& cell, const QRectF& r)
{
    const QSize natural = pictureSize(cell.picture);
    const QPointF at = pictureOrigin(cell, r);
    p.save();
    p.setClipRect(r);
    const QTransform& t = p.worldTransform();
    if (p.paintEngine()->type() == QPaintEngine::Raster && t.type() <= QTransform::TxScale && t.m11() == t.m22()
        && t.m11() <= LargestCachedScale) {
        p.drawImage(QRectF(at, QSizeF(natural)), rasterPicture(cell.picture, t.m11()));
    } else {
        p.translate(at);
        drawPicture(cell.picture, p);
    }
    p.restore();
}

}

void renderPage(const Page& page, QPainter& p)
{
    p.save();
    p.fillRect(QRectF(0, 0, Page::PaperWidth, Page::PaperHeight), Qt::white);
    p.translate(page.contentOrigin());
    std::optional<CellFont> font;
    for (const Cell& cell : page.cells()) {
        if (!cell.printed())
            continue;
        const QRectF r = layoutRect(cell);
        switch (cell.kind) {
        case CellKind::Label:
        case CellKind::RichText: drawTextCell(p, cell, r, font); break;
        case CellKind::Line: drawLineCell(p, cell, r); break;
        case CellKind::Picture: drawPictureCell(p, cell, r); break;
        case CellKind::Hand: drawHandCell(p, cell, r); break;
        }
    }
    p.restore();
}

void scaleToPagePixels(QPainter& painter, const QPaintDevice& device)
{
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
}

QImage renderPageImage(const Page& page)
{
    QImage image(Page::PaperWidth, Page::PaperHeight, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    scaleToPagePixels(painter, image);
    renderPage(page, painter);
    return image;
}

QByteArray pagePdf(const Page& page, int copies)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Velnor"));
        writer.setTitle(page.name());
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        scaleToPagePixels(painter, writer);
        for (int i = 0; i < copies; ++i) {
            if (i > 0 && !writer.newPage())
                return {};
            renderPage(page, painter);
        }
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

QByteArray pagePng(const Page& page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!renderPageImage(page).save(&buffer, "PNG"))
        return {};
    return buffer.data();
}

namespace {
// Nothing made is reported as a full disk would not be: the drawing failed.
SaveResult saveMade(const QString& fileName, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {SaveResult::Other, fileName, QStringLiteral("the page could not be drawn")};
    return saveFile(fileName, bytes);
}
}

SaveResult writePagePdf(const Page& page, const QString& fileName, int copies)
{
    return saveMade(fileName, pagePdf(page, copies));
}

SaveResult writePagePng(const Page& page, const QString& fileName)
{
    return saveMade(fileName, pagePng(page));
}
