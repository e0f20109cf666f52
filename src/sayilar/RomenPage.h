#pragma once

#include "Page.h"

#include <QRect>
#include <QStringList>
#include <array>

// The problem numbers of each column of the Roman sheet, top to bottom.
using RomenColumns = std::array<std::array<int, 25>, 4>;
const RomenColumns& romenColumns();

// Where QRRichText<k> sits, in content pixels.
QRect romenCellRect(int k);

// The Roman-numerals page: the frame, 100 problem cells and three column rules.
Page romenPage();

// Problem k + 1 of the list goes into QRRichText<k + 1>.
void writeRomen(Page& page, const QStringList& problems);
