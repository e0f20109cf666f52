#pragma once

#include "Page.h"

#include <QRect>

// Sizes shared by the two fraction pages, in content pixels. A digit of the
// problem face runs from 4 px below its cell's top to 19 px (3, 7 and 9 dip
// below the line), so digit cells are 19 px high and a numerator 21 px, its
// bottom edge, the fraction bar, a pixel clear of the digits.
constexpr int DigitHeight = 19;
constexpr int NumeratorHeight = 21;
constexpr int WholeWidth = 16;

// A problem cell in the pages' face; a numerator carries the fraction bar as its bottom edge.
inline Cell fractionCell(const QString& name, const QRect& r, CellAlign align, bool numerator = false)
{
    Cell cell = richTextCell(name, r.left(), r.top(), r.width(), r.height());
    cell.font = {QStringLiteral("Comic Sans MS"), 16, false, false};
    cell.align = align;
    if (numerator)
        cell.frame = FrameBottom;
    return cell;
}
