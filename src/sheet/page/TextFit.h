#pragma once

#include "Page.h"

#include <functional>

// The largest n from `smallest` to `largest` for which `fits(n)` holds, where
// what fits at n fits at every smaller n; `smallest` when nothing does. A
// binary search: a long text is measured a handful of times, not once a step.
int largestFitting(int smallest, int largest, const std::function<bool(int)>& fits);

// The largest pixel size from the font's own down to `smallest` at which
// `text` advances no further than `width`.
int fittingPixelSize(CellFont font, const QString& text, qreal width, int smallest);

// The longest start of `text` (blanks at its end dropped) that advances no
// further than `width`: a text cut to its room.
QString fittingStart(const CellFont& font, const QString& text, qreal width);

// `text` when it advances no further than `width`, else its longest start
// that does with "…" after it: a text that shows it was cut.
QString fittingText(const CellFont& font, const QString& text, qreal width);

// Writes `text` into `cell` at the largest size from the cell's own down to
// `smallest` at which it fits `width`, cut with "…" where even `smallest` is
// too large, on the baseline it had at its own size.
void fitTextInto(Cell& cell, const QString& text, qreal width, int smallest);

// How many whole pixels a text takes across in a face.
int textWidth(const CellFont& font, const QString& text);

// Lowers a cell whose face was made smaller than `like` so its text stands on
// the baseline it would have had in `like`.
void keepBaseline(Cell& cell, const CellFont& like);
