#pragma once

#include "DortIslemPlan.h"
#include "SheetRequest.h"

#include <optional>

// What a four-operations sheet is made of: the kind (its place in the
// catalogue), the values of its two settings (0 where it has none) and the
// three layout choices.
struct DortIslemChoice {
    int kind = 0;
    int first = 0;
    int second = 0;
    Layout layout = Layout::Column;
    Spacing spacing = Spacing::Normal;
    PagePart part = PagePart::WholePage;

    const ExerciseKind& exerciseKind() const;
    DortIslemPlan::Options options() const;
};

SheetRequest dortIslemRequest(const DortIslemChoice& choice, RandomSource::State state);
OptionSizes dortIslemOptionSizes();
// The choice a request names; none when the window could not have offered
// it (a setting value the kind does not list, a layout the kind does not
// allow, a corner for a sheet that takes the whole page).
std::optional<DortIslemChoice> dortIslemChoice(const SheetRequest& request);

// The window's three pages and the corners its column page has had filled.
struct DortIslemPageSet {
    Page& column;
    Page& division;
    Page& sideBySide;
    RegionStates& regions;

    Page& page(DortIslemPlan::TargetPage target) const;
};

// Draws a sheet's problems from `random`, asking `asker` what the kind asks.
ProblemTable drawDortIslem(const DortIslemChoice& choice, RandomSource& random, Asker& asker);

// Writes a drawn sheet onto its page as "Yeni Hazırla" does. Corners made
// earlier keep their problems and lines; true when the page holds this
// sheet alone, so that its code makes it again. The greeting and footer are
// the window's.
bool composeDortIslem(const DortIslemPageSet& pages, const DortIslemChoice& choice, const ProblemTable& table);


// The key of a sheet: a copy of the sheet's page with, in the answer look,
// the results under the lines (the quotients under the divisors, the
// results after "=" side by side) or, for missing operands, the hidden
// numbers in place of their placeholders; none for a corner sheet.
std::optional<Page> dortIslemKey(const Page& sheet, const DortIslemChoice& choice, const ProblemTable& table);

// The sheet on fresh pages, answered from the request's replies; none for a
// request the window could not have made.
std::optional<MadeSheet> makeDortIslemSheet(const SheetRequest& request, RandomSource& random);
