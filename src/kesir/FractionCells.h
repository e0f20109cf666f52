#pragma once

#include "FractionCell.h"

// A whole part of the fraction pages is one digit; centred, it keeps clear of
// the bar on its right, where a right-aligned 4 or 5 would run to the cell's edge.
constexpr int WholeWidth = 16;
constexpr CellAlign WholeAlign = CellAlign::Centre;
