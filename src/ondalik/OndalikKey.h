#pragma once

#include "BoardProblem.h"
#include "Fraction.h"
#include "OndalikGenerators.h"
#include "SheetRequest.h"
#include "Page.h"

// A decimal as a fraction not reduced: whole part and numerator over a power
// of ten, as the decimal is read (3,45 is 3 45/100).
Fraction decimalAsFraction(const Decimal& d);

// The decimal of numerator / denominator (positive denominator): exact when
// it ends, else rounded half up to `places` places and led by "≈ ". Exact
// results drop trailing zeros (4,50 is 4,5; 4,00 is 4); rounded ones keep
// all their places (9,999 to two places is "≈ 10,00").
QString decimalQuotient(qint64 numerator, qint64 denominator, int places);

// How the decimal is read: "üç tam yüzde kırk beş", "sıfır tam onda bir".
QString decimalWords(const Decimal& d);

// The answer of row 1..26 as a line of text: the exact result (or "≈" and
// the sheet's places for a division that does not end), the words, the
// decimal of a fraction, the fraction of a decimal ("3 45/100"), the sorted
// row with its signs, the comparison sign.
QString ondalikAnswer(const OndalikSheet& sheet, int row);

// The key of a decimals sheet: each printed row's answer in the answer look
// where the pupil writes it: after "=", beside the number to read or to turn
// into a fraction (the fraction stacked like the sheet's), right of a
// fraction, under a row to sort, over the dots of a comparison; the answer
// texts of a key all in one size. Answer cells
// are "Cevap<k>" for exercise k, and "Cevap<k>Tam", "Cevap<k>Pay",
// "Cevap<k>Payda" for the parts of a fraction.
Page ondalikKey(const Page& sheet, const OndalikSheet& table);

// The exercises of a decimals sheet for the board: each one's cells and its answers.
QVector<BoardSlot> ondalikSlots(const Page& sheet);

// A decimals sheet's request: the kind, the decimal places (2 or 3) and
// whether the right column is printed.
SheetRequest ondalikRequest(const OndalikOptions& options, bool twoColumns, RandomSource::State state);
OptionSizes ondalikOptionSizes();
MadeSheet makeOndalikSheet(const SheetRequest& request, RandomSource& random);
