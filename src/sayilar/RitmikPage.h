#pragma once

#include "Page.h"

#include <QRect>
#include <QVector>

struct RitmikRow;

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
