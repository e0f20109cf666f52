#pragma once

#include "Page.h"

// Sets the largest font size from `largest` down to `smallest` at which the
// cell's text fits its width in at most `maxLines` lines (breaking at
// blanks) and its height; wraps the text there. False when nothing fits,
// leaving the smallest size.
bool fitAnswerText(Cell& cell, int largest, int smallest, int maxLines);

// A comparison sign in the answer look, centred on `centre` over a problem
// whose tallest ink starts at `floor`: as large as `font` while it stays clear
// of `ceiling` above it, smaller where the room is short.
Cell signOver(const QString& name, CellFont font, const QString& sign, qreal centre, qreal ceiling, qreal floor);
