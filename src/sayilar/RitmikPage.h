#pragma once

#include "BoardProblem.h"
#include "Choice.h"
#include "Page.h"
#include "RitmikGenerators.h"
#include "SheetRequest.h"

#include <QRect>
#include <QVector>

// The box in row r (1..25), column c (1..10): its cell name and place.
QString ritmikBoxName(int row, int column);
QRect ritmikBoxRect(int row, int column);

// The counting page: the frame and 25 rows of ten open-topped boxes.
Page ritmikPage();

// Row r's three numbers go into the first three boxes of row r; rows the
// list does not have are left empty.
void writeRitmik(Page& page, const QVector<RitmikRow>& rows);

// The answer key of a sheet printed from `rows`: boxes 4 to 10 of each row
// carry the row's next numbers, centred, in the answer look.
Page ritmikKey(const Page& sheet, const QVector<RitmikRow>& rows);

// The rows of a counting sheet for the board, each its ten boxes; a row
// holds a problem when its first box has a number.
QVector<BoardSlot> ritmikSlots(const Page& sheet);

// The direction and format lists as the window's combos show them.
const Choices<RitmikDirection>& ritmikDirections();
const Choices<RitmikFormat>& ritmikFormats();

// A counting sheet's request: each step's box, the direction and format, the
// smallest and the largest number. Only options that passed the window's
// checks make a request: the smallest number 0 to 99, the largest at most 9999.
SheetRequest ritmikRequest(const RitmikOptions& options, RandomSource::State state);
OptionSizes ritmikOptionSizes();
// Draws from `random`, first set to the request's state, and leaves it after
// the sheet; none for options the window would have refused.
std::optional<MadeSheet> makeRitmikSheet(const SheetRequest& request, RandomSource& random);
