#pragma once

#include "BoardProblem.h"
#include "SheetRequest.h"
#include "KesirAlistirmaGenerators.h"
#include "Page.h"

#include <QRect>

// The four cells of a row, in the order of their numbers.
enum class AlistirmaRole { Numerator, Denominator, Whole, Line };

// QRRichText<7k - 6 + role> for row k (1..26).
QString alistirmaCellName(int row, AlistirmaRole role);

// Where that cell sits, in content pixels.
QRect alistirmaCellRect(int row, AlistirmaRole role);

// The instruction line above the rows.
inline const QString AlistirmaInstructionCell = QStringLiteral("QRRichText5");

// The fraction-exercises page: the frame, the instruction line, 26 rows in two columns, the column rule.
Page alistirmaPage();

// The instruction line and every row's texts; one column shows only rows
// 1, 3, ..., 25 and hides the rule.
void writeAlistirma(Page& page, const AlistirmaSheet& sheet, bool twoColumns);

// The key of a sheet written from these rows: a writing row's fraction in
// its empty cells, every other answer right of the row's line text; rows
// the sheet does not show get none.
Page alistirmaKey(const Page& sheet, const AlistirmaSheet& rows);

// The rows of a fraction exercises sheet for the board: each row's cells and its answer.
QVector<BoardSlot> alistirmaSlots(const Page& sheet);

// A fraction exercises sheet's request: the kind, the fraction kind and
// whether the right column is printed.
SheetRequest alistirmaRequest(AlistirmaKind kind, AlistirmaFractions fractions, bool twoColumns,
                              RandomSource::State state);
OptionSizes alistirmaOptionSizes();
MadeSheet makeAlistirmaSheet(const SheetRequest& request, RandomSource& random);
