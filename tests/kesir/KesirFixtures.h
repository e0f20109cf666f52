#pragma once

// Small builders the fraction page and key tests share.

#include "KesirAlistirmaGenerators.h"
#include "Page.h"

#include <QRect>
#include <QRegularExpression>
#include <QStringList>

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

// The cells a key adds to its sheet, by name.
inline QStringList addedCells(const Page& sheet, const Page& key)
{
    QStringList added;
    for (const Cell& c : key.cells())
        if (!sheet.has(c.name))
            added << c.name;
    return added;
}

// The exercise an answer cell belongs to; 0 for the key's title.
inline int exerciseOf(const QString& answerCell)
{
    static const QRegularExpression form(QStringLiteral("^QRCevap[A-Za-z]*([0-9]+)"));
    return form.match(answerCell).captured(1).toInt();
}
