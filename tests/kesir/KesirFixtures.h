#pragma once

// Small builders the fraction page and key tests share.

#include "KesirAlistirmaGenerators.h"
#include "Page.h"

#include <QRect>

inline QRect rectOf(const Cell& c)
{
    return {c.left, c.top, c.width, c.height};
}

inline AlistirmaSheet sheetOf(AlistirmaKind kind, const QVector<AlistirmaRow>& rows)
{
    AlistirmaSheet sheet;
    sheet.kind = kind;
    sheet.rows = rows;
    return sheet;
}
