#pragma once

#include "OndalikGenerators.h"
#include "Page.h"

class PageGrid;

// The four cells of an exercise, in the order of their numbers.
enum class OndalikRole { Numerator, Denominator, Whole, Line };

// Exercise k (1..26): left column when k is odd, right when even, row (k + 1) / 2;
// its cells are QRRichText<7k - 6 + role>.
const PageGrid& ondalikGrid();

inline const QString OndalikInstructionCell = QStringLiteral("QRRichText5");
inline const QString OndalikRuleCell = QStringLiteral("QRShape1");

// The decimals page: the frame, the instruction line, 26 exercises in two columns and the rule between them.
Page ondalikPage();

// The instruction and every exercise's texts. One column hides the right
// exercises and the rule; only the kinds with a fraction show the fraction
// bars, and only in the columns that are shown.
void writeOndalik(Page& page, const OndalikSheet& sheet, bool twoColumns);
