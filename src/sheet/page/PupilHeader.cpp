#include "PupilHeader.h"

#include "AnswerKey.h"

#include <QFontMetricsF>

namespace {

constexpr int Gap = 6;
constexpr int LargestPixels = 13;
constexpr int SmallestPixels = 9;

qreal advance(const CellFont& font, const QString& text)
{
    return QFontMetricsF(qfontFor(font)).horizontalAdvance(text);
}

// The largest size the text fits at, or the floor with the text cut.
Cell fitted(const QString& name, const QRect& room, const CellFont& like, QString text)
{
    Cell cell = labelCell(name, room.left(), room.top(), std::max(0, room.width()), room.height());
    cell.font = like;
    cell.font.bold = false;
    // A pixel to spare for glyphs that reach past their advance.
    const qreal width = room.width() - 2;
    for (cell.font.pixelSize = LargestPixels; cell.font.pixelSize > SmallestPixels; --cell.font.pixelSize)
        if (advance(cell.font, text) <= width)
            break;
    while (!text.isEmpty() && advance(cell.font, text) > width)
        text = text.left(text.size() - 1).trimmed();
    cell.text = text;
    // On the label's baseline, however small the text became.
    const int drop = qRound(QFontMetricsF(qfontFor(like)).ascent() - QFontMetricsF(qfontFor(cell.font)).ascent());
    cell.top += drop;
    cell.height -= drop;
    return cell;
}

// From just right of a header label to `end`, on the label's row.
QRect roomAfter(const Page& page, const QString& label, int end)
{
    const QRect r = layoutRect(page.cell(label));
    const int left = r.right() + 1 + Gap;
    return QRect(left, r.top(), end - Gap - left, r.height());
}

void put(Page& page, const Cell& cell)
{
    if (page.has(cell.name))
        page.cell(cell.name) = cell;
    else
        page.add(cell);
}

}

void writePupilHeader(Page& page, const Pupil& pupil, const QString& className)
{
    // A copy: adding cells may move the page's cells.
    const CellFont like = page.cell(page.nameCellName).font;
    put(page, fitted(PupilNameCell, pupilNameRoom(page), like, pupil.name));
    const int numberLeft = page.cell(page.numberCellName).left;
    put(page, fitted(PupilClassCell, roomAfter(page, page.classCellName, numberLeft), like, className.simplified()));
    const int pageEnd = page.marginRect().right() + 1 - page.contentOrigin().x();
    put(page, fitted(PupilNumberCell, roomAfter(page, page.numberCellName, pageEnd), like, pupil.number));
}
