#pragma once

#include "Page.h"

#include <QRect>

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
