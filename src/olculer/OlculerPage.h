#pragma once

#include "OlculerGenerators.h"
#include "Page.h"

// The cell of problem i (1..48): QRRichText1..24 down the left column,
// QRRichText26..49 down the right one (25 is the title).
QString olculerCellName(int problem);

// The measurement page: the frame, the title, 48 problem cells in two
// columns of 24 and the rule between them.
Page olculerPage();

// The title, every list entry in its cell, and the right column with its
// rule shown only in two-column mode.
void writeOlculer(Page& page, const OlculerSheet& sheet);
