#pragma once

#include "AnswerCells.h"
#include "BoardProblem.h"
#include "Comparison.h"
#include "Page.h"
#include "SayilarGenerators.h"
#include "SheetRequest.h"
#include "Choice.h"

#include <QStringList>
#include <QVector>

// The number rounded to the place (1 tens, 2 hundreds, ...), half up.
qint64 roundedNumber(qint64 number, int place);

// The answer of problem 1..48 as the key writes it: the words of a number,
// the digits of words, the comparison sign, the sorted five, the odd or even
// numbers of a row ("yok" when there is none), the rounded number.
QString sayilarAnswer(const SayilarSheet& sheet, int problem);

// The key of a number sheet: every printed problem's answer, in the answer
// look, where the pupil writes it: the sign over the dots of a comparison,
// the words right of a number to read (down into the gap under it when they
// take more lines), the numbers to mark underlined ("Cevap<k>Isaret<n>"),
// every other answer in the gap under its problem (at the line's end where
// that gap is too low, over the ribbon). All answer texts of a key share one
// size; they are named "Cevap<k>" for problem k.
Page sayilarKey(const Page& sheet, const SayilarSheet& table);

// The problems of a number sheet for the board: each problem's cell and its answers.
QVector<BoardSlot> sayilarSlots(const Page& sheet);

// The kinds as the window's combo lists them.
const Choices<SayilarKind>& sayilarKinds();

// A number sheet's request: the kind's place in that list (-1 for none), the
// digit count (1..9) and whether two columns were chosen. A sheet without a
// kind is an empty page with no key.
SheetRequest sayilarRequest(int kindIndex, int digits, bool twoColumns, RandomSource::State state);
OptionSizes sayilarOptionSizes();
// The kind a request names, if any.
std::optional<SayilarKind> sayilarRequestKind(const SheetRequest& request);
// Draws from `random`, first set to the request's state, and leaves it after
// the sheet. Words too long for two columns take the whole width.
MadeSheet makeSayilarSheet(const SheetRequest& request, RandomSource& random);
