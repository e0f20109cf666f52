#pragma once

#include "ToolCells.h"

enum class CalcOperation { Add, Subtract, Multiply, Divide };

inline const QString CalcCannotSubtract = QStringLiteral("Çıkmaz!");
inline const QString CalcDivideByZeroNotice = QStringLiteral("Bir sayı sıfıra bölünemez.");

struct CalcResult {
    ToolCells cells;
    // A notice to show over the display, empty when there is none.
    QString notice;
};

// The whole display cleared: every label empty, every rule and the row
// signs of a multiplication hidden.
ToolCells clearedCalculatorCells();

// The written form of `first op second` from the two edits' texts. The
// operands convert first, then second; a text that is not a whole number
// throws ConversionError before any cell is written.
CalcResult calculate(CalcOperation op, const QString& first, const QString& second);
