/*
 * Implements the page model. A Page keeps its cells in insertion order and a name-to-position hash
 * for lookup, with a fixed content origin and margin rectangle for each margin kind. The builder
 * functions fill a Cell of each kind from plain coordinates. Text measurements for layout pass
 * through per-thread caches keyed by face, or by face and text, so repeated layout reuses earlier
 * figures instead of shaping the text again.
 */
#include "Page.h"

#include "Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

Page::Page(QString name, Margins margins)
    : name_(std::move(name)), margins_(margins)
{
}

QPoint Page::contentOrigin() const
{
    switch (margins_) {
    case Margins::Standard: return {38, 19};
    case Margins::NarrowLeft: return {8, 19};
    case Margins::Sudoku: return {0, 0};
    }
    return {};
}

QRect Page::marginRect() const
{
    switch (margins_) {
    case Margins::Standard: return QRect(38, 19, 718, 1085);
    case Margins::NarrowLeft: return QRect(8, 19, 768, 1085);
    case Margins::Sudoku: return QRect(38, 38, 718, 1047);
    }
    return {};
}

Cell& Page::add(const Cell& cell)
{
    // Names must be unique on a page. The index is recorded before the append, so it equals the
    // new cell's position. A later add may move the cells, so the returned reference should not be
    // held across one.
    Q_ASSERT(!index_.contains(cell.name));
    index_.insert(cell.name, int(cells_.size()));
    cells_.append(cell);
    return cells_.last();
}

Cell& Page::cell(const QString& name)
{
    const auto it = index_.constFind(name);
    // Cell names are fixed by the page layouts, so a miss is a fault in the code, never the teacher's.
    if (it == index_.constEnd())
        qFatal("page %s has no cell %s", qPrintable(name_), qPrintable(name));
    return cells_[*it];
}

const Cell& Page::cell(const QString& name) const
{
    // The non-const lookup only reads, so this const page is not modified through the cast.
    return const_cast<Page*>(this)->cell(name);
}

QRect layoutRect(const Cell& cell)
{
    QRect r(cell.left, cell.top, cell.width, cell.height);
    // Auto-stretch height counts lines as newlines + 1 and never shrinks below the set height. For
    // example, 3 lines at a spacing of 15.2 need ceil(45.6) = 46, so a 40 px cell grows to 46
    // while a 60 px cell stays 60.
    if (cell.kind == CellKind::Label && cell.autoWidth) {
        r.setWidth(int(std::ceil(textAdvance(cell.font, cell.text))));
    } else if (cell.kind == CellKind::RichText && cell.autoStretch) {
        const int needed = int(std::ceil(lineSpacing(cell.font) * (cell.text.count(QLatin1Char('\n')) + 1)));
        r.setHeight(std::max(cell.height, needed));
    }
    return r;
}

QFont qfontFor(const CellFont& f)
{
    return velnorFont(f.family, f.pixelSize, f.bold, f.underline);
}

QFontMetricsF fontMetrics(const CellFont& font) { return QFontMetricsF(qfontFor(font)); }

// Hashes the same four fields that operator== compares, so equal fonts land on equal keys in the
// measurement caches.
size_t qHash(const CellFont& font, size_t seed)
{
    return qHashMulti(seed, font.family, font.pixelSize, font.bold, font.underline);
}

namespace {
// Laying out and fitting a page measures the same few texts in the same few
// faces over and over, and every measurement shapes the text anew. The
// figures are kept per thread, as font engines are, and forgotten wholesale
// when a thread has gathered more than a few pages' worth.
constexpr qsizetype KeptFigures = 8192;

template <class Key>
qreal remembered(QHash<Key, qreal>& kept, const Key& key, auto measure)
{
    // A hit returns the stored figure without measuring. When the cache is full it is emptied
    // before the new insert, so it never holds more than KeptFigures entries.
    if (const auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    if (kept.size() >= KeptFigures)
        kept.clear();
    const qreal figure = measure();
    kept.insert(key, figure);
    return figure;
}
}

qreal textAdvance(const CellFont& font, const QString& text)
{
    // thread_local gives each thread its own cache, so no locking is needed.
    thread_local QHash<std::pair<CellFont, QString>, qreal> kept;
    return remembered(kept, std::pair(font, text), [&] { return fontMetrics(font).horizontalAdvance(text); });
}

qreal lineSpacing(const CellFont& font)
{
    thread_local QHash<CellFont, qreal> kept;
    return remembered(kept, font, [&] { return fontMetrics(font).lineSpacing(); });
}

Cell labelCell(const QString& name, int left, int top, int width, int height, const QString& text)
{
    Cell c;
    c.name = name;
    c.kind = CellKind::Label;
    // The base of every builder below: the fields not set here keep Cell's defaults.
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.text = text;
    return c;
}

Cell richTextCell(const QString& name, int left, int top, int width, int height, const QString& text)
{
    Cell c = labelCell(name, left, top, width, height, text);
    c.kind = CellKind::RichText;
    return c;
}

Cell lineCell(const QString& name, int left, int top, int width, int height, bool vertical, int penWidth)
{
    Cell c = labelCell(name, left, top, width, height);
    c.kind = CellKind::Line;
    c.vertical = vertical;
    c.penWidth = penWidth;
    return c;
}

Cell pictureCell(const QString& name, int left, int top, int width, int height, PictureId picture, bool centred)
{
    Cell c = labelCell(name, left, top, width, height);
    c.kind = CellKind::Picture;
    c.picture = picture;
    c.centred = centred;
    return c;
}

Cell handCell(const QString& name, int centreX, int centreY, int length, qreal angle, int penWidth)
{
    // A square cell of side 2 × length centred on the given point, so half its width equals the
    // hand's length. For example, centre (100, 100) with length 40 gives the cell (60, 60, 80,
    // 80).
    Cell c = labelCell(name, centreX - length, centreY - length, 2 * length, 2 * length);
    c.kind = CellKind::Hand;
    c.angle = angle;
    c.penWidth = penWidth;
    return c;
}
