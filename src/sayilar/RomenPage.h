#pragma once

#include "Page.h"
#include "PageGrid.h"

#include <QStringList>

// The Roman sheet's 100 problem cells in four columns of 25 and its three column rules.
const PageGrid& romenGrid();

// The Roman-numerals page: the frame, 100 problem cells and three column rules.
Page romenPage();

// Problem k + 1 of the list goes into QRRichText<k + 1>.
void writeRomen(Page& page, const QStringList& problems);
