#pragma once

#include "Fraction.h"
#include "Page.h"

#include <QRect>

// Sets the largest font size from `largest` down to `smallest` at which the
// cell's text fits its width in at most `maxLines` lines (breaking at
// blanks) and its height; wraps the text there. False when nothing fits,
// leaving the smallest size.
bool fitAnswerText(Cell& cell, int largest, int smallest, int maxLines);

// A comparison sign in the answer look, centred on `centre` over a problem
// whose tallest ink starts at `floor`: as large as `font` while it stays clear
// of `ceiling` above it, smaller where the room is short.
Cell signOver(const QString& name, CellFont font, const QString& sign, qreal centre, qreal ceiling, qreal floor);

// The rows a stacked fraction answer stands in, as its problem fraction
// does: numerator (its bottom edge the bar), denominator, and the row of
// whole parts and signs.
struct StackRows {
    QRect numerator;
    QRect denominator;
    QRect middle;
};

// The names of a stacked answer's whole part, numerator and denominator.
struct StackNames {
    QString whole;
    QString numerator;
    QString denominator;
};

// A fraction answer in the fraction face, bold, its left edge at `left`:
// the whole part in the middle row, the fraction stacked, each part as wide
// as its digits and some room. A whole number stands alone in the middle row.
void addStackedAnswer(Page& key, const StackNames& names, int left, const StackRows& rows, const Fraction& answer);
