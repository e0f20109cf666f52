#pragma once

#include "SheetRequest.h"

#include <optional>

// How many values each option of a window's requests may take.
OptionSizes sheetOptionSizes(SheetWindow window);

// The sheet a request names, made by its window's maker from `random` set to
// the request's state; none for a request its window cannot make.
std::optional<MadeSheet> makeSheet(const SheetRequest& request, RandomSource& random);

// The instance name of the window that makes a request's sheets.
QString sheetWindowName(SheetWindow window);
