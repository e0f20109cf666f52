#pragma once

#include "Page.h"
#include "SayilarGenerators.h"

#include <QStringList>
#include <QVector>

// "<", ">" or "=": how the first number stands to the second.
QString relationSign(qint64 first, qint64 second);

// The texts in order of their values (largest first when asked), joined by
// the signs between them: "7 > 5 = 5 > 2". Equal values keep their order.
QString orderedRow(const QVector<qint64>& values, const QStringList& texts, bool largestFirst);

// The number the writing sheet's words read: a group word said alone
// (" bin ", " milyon ") stands for one of that group.
int writtenNumberValue(int number, int groupCount);

// The number rounded to the place (1 tens, 2 hundreds, ...), half up.
qint64 roundedNumber(qint64 number, int place);

// The answer of problem 1..48 as the key writes it: the words of a number,
// the digits of words, the comparison sign, the sorted five, the odd or even
// numbers of a row ("yok" when there is none), the rounded number.
QString sayilarAnswer(const SayilarSheet& sheet, int problem);

// Sets the largest font size from `largest` down to `smallest` at which the
// cell's text fits its width in at most `maxLines` lines (breaking at
// blanks) and its height; wraps the text there. False when nothing fits,
// leaving the smallest size.
bool fitAnswerText(Cell& cell, int largest, int smallest, int maxLines);

// A comparison sign in the answer look, centred on `centre` over a problem
// whose tallest ink starts at `floor`: as large as `font` while it stays clear
// of `ceiling` above it, smaller where the room is short.
Cell signOver(const QString& name, CellFont font, const QString& sign, qreal centre, qreal ceiling, qreal floor);

// The key of a number sheet: every printed problem's answer, in the answer
// look, where the pupil writes it: the sign over the dots of a comparison,
// the words right of a number to read, the numbers to mark underlined
// ("Cevap<k>Isaret<n>"), every other answer on the line under its problem
// (beside it on a column's last line, over the ribbon). Answer texts are
// named "Cevap<k>" for problem k.
Page sayilarKey(const Page& sheet, const SayilarSheet& table);
