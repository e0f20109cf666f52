#include "PupilHeader.h"

#include "AnswerKey.h"
#include "TextFit.h"

namespace {

constexpr int Gap = 6;
constexpr int LargestPixels = 13;
// Smaller than this a pupil could not read their own name.
constexpr int SmallestPixels = 10;

// The largest size the text fits at, or the floor with the text cut.
Cell fitted(const QString& name, const QRect& room, const CellFont& like, const QString& text)
{
    Cell cell = labelCell(name, room.left(), room.top(), std::max(0, room.width()), room.height());
    cell.font = like;
    cell.font.bold = false;
    cell.font.pixelSize = LargestPixels;
    const int top = cell.top;
    // A pixel to spare for glyphs that reach past their advance.
    fitTextInto(cell, text, room.width() - 2, SmallestPixels);
    cell.height -= cell.top - top;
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
