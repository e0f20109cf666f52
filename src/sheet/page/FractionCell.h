#pragma once

#include "Page.h"
#include "PageGrid.h"

#include <QRect>

#include <functional>

// A problem cell of the fraction and decimal pages, in their face; a
// numerator carries the fraction bar as its bottom edge.
inline Cell fractionCell(const QString& name, const QRect& r, CellAlign align, bool numerator = false)
{
    Cell cell = richTextCell(name, r.left(), r.top(), r.width(), r.height());
    cell.font = {QStringLiteral("Comic Sans MS"), 16, false, false};
    cell.align = align;
    if (numerator)
        cell.frame = FrameBottom;
    return cell;
}

// An answer in that face on a key: the same face, bold.
inline CellFont fractionAnswerFont()
{
    CellFont font = fractionCell({}, {}, CellAlign::Left).font;
    font.bold = true;
    return font;
}

// Heights in that face, in content pixels. A digit runs from 4 px below its
// cell's top to 19 px (3, 7 and 9 dip below the line), so digit cells are
// 19 px high and a numerator 21 px, its bottom edge, the fraction bar, a
// pixel clear of the digits.
constexpr int DigitHeight = 19;
constexpr int NumeratorHeight = 21;

// One role of a fraction or decimal page's exercises, QRRichText<7k - 6 + role>
// for exercise k, down the rows at left(column) and the row's top. A
// numerator stands a pixel higher than its drawn top and is NumeratorHeight
// high, so its bar stays where it was drawn.
inline void addFractionRole(PageGrid& grid, int role, std::function<int(int column)> left, const int (&tops)[13],
                            QSize size, CellAlign align, bool numerator)
{
    const int raise = numerator ? 1 : 0;
    grid.addRole(fractionCell({}, {QPoint(), size}, align, numerator),
                 [role](const GridSlot& s) { return numberedName("QRRichText", 7 * s.number - 6 + role); },
                 [left = std::move(left), &tops, raise](GridPlace p) {
                     return QPoint(left(p.column), tops[p.row - 1] - raise);
                 });
}
