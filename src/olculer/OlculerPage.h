#pragma once

#include "BoardProblem.h"
#include "SheetRequest.h"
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

// The key of a sheet made by writeOlculer: each dotted gap replaced by its
// answer, the words around it left where they were printed, and a question's
// answer after its question mark. The cells of problem i's answers are
// olculerAnswerCellName(i, 1) and (i, 2).
Page olculerKey(const Page& sheet, const OlculerSheet& table);
QString olculerAnswerCellName(int problem, int gap);

// The problems of a measures sheet for the board; the answers and the words
// after a gap are named after their problem's cell.
QVector<BoardSlot> olculerSlots(const Page& sheet);

// A measures sheet's request: the kind, the level and whether the right
// column is printed. None where no kind or level is chosen.
std::optional<SheetRequest> olculerRequest(const OlculerOptions& options, RandomSource::State state);
OptionSizes olculerOptionSizes();
// None where the request names a level its kind does not have.
std::optional<MadeSheet> makeOlculerSheet(const SheetRequest& request, RandomSource& random);
