#pragma once

#include "Page.h"
#include "PageGrid.h"
#include "RomenGenerators.h"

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
