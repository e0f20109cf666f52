#pragma once

#include "BoardProblem.h"
#include "Choice.h"
#include "Page.h"
#include "PageGrid.h"
#include "RomenGenerators.h"
#include "SheetRequest.h"

#include <QStringList>

// The Roman sheet's 100 problem cells in four columns of 25 and its three column rules.
const PageGrid& romenGrid();

// The Roman-numerals page: the frame, 100 problem cells and three column rules.
Page romenPage();

// Problem k + 1 of the list goes into QRRichText<k + 1>.
void writeRomen(Page& page, const QStringList& problems);

// The answer of problem k in the key: the cell QRRichText<k>Cevap, a space
// after the problem's "=", in the answer look.
QString romenAnswerName(int k);

// The answer key of a sheet printed from `problems`: each result in Roman numerals after its "=".
Page romenKey(const Page& sheet, const QVector<RomenProblem>& problems);

// The problems of a Roman sheet for the board; each answer is named after its problem.
QVector<BoardSlot> romenSlots(const Page& sheet);

// The largest number a Roman sheet may use, as its combo lists them: 10, 15, 20.
const Choices<int>& romenLargestChoices();

// A Roman sheet's request: the index of its largest number in that list.
SheetRequest romenRequest(int largestIndex, RandomSource::State state);
OptionSizes romenOptionSizes();
// Draws from `random`, first set to the request's state, and leaves it after the sheet.
MadeSheet makeRomenSheet(const SheetRequest& request, RandomSource& random);
