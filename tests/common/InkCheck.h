#pragma once

#include <QStringList>

class Page;

// What a reader would see as wrong on a printed page, one line a fault:
// text that overlaps or touches other text or any line, picture or frame
// (its own cell's frame included), text cut off by its cell, a line that
// meets a picture or crosses a cell's frame, a problem closer than 6 px to
// a ribbon, and anything within 5 mm of the paper's edge. Lines may meet
// lines, and frames frames: that is how grids and brackets are drawn.
QStringList inkFaults(const Page& page);
