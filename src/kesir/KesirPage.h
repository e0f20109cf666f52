#pragma once

#include "BoardProblem.h"
#include "SheetRequest.h"
#include "KesirGenerators.h"
#include "Page.h"

#include <QRect>
#include <QVector>

// The seven cells of an exercise, in the order of their numbers.
enum class KesirRole { FirstNumerator, FirstDenominator, FirstWhole, Operator, SecondNumerator, SecondDenominator, Equals };

// QRRichText<7k - 6 + role> for exercise k (1..26).
QString kesirCellName(int exercise, KesirRole role);

// Where that cell sits, in content pixels.
QRect kesirCellRect(int exercise, KesirRole role);

// The fraction-operations page: the frame, 26 exercises in two columns, the column rule.
Page kesirPage();

// Exercise k + 1 of the list into the cells of exercise k + 1; missing exercises leave their cells empty.
void writeKesir(Page& page, const QVector<KesirExercise>& exercises);

// The key of a sheet written from these exercises: each result stacked after its "=".
Page kesirKey(const Page& sheet, const QVector<KesirExercise>& exercises);

// The exercises of a fraction operations sheet for the board: each one's cells and its answer.
QVector<BoardSlot> kesirSlots(const Page& sheet);

// A fraction operations sheet's request: the operation, the fraction kind,
// the denominators' relation, and whether the options were complete (an
// incomplete choice makes an empty sheet).
SheetRequest kesirRequest(const std::optional<KesirOptions>& options, RandomSource::State state);
OptionSizes kesirOptionSizes();
MadeSheet makeKesirSheet(const SheetRequest& request, RandomSource& random);
