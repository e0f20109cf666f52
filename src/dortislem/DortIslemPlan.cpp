/*
 * Turns the combos' options into the window's decisions: which of the three pages a sheet goes to,
 * whether corners are barred, what the spacing list allows, how the buttons change after each
 * choice, and everything one sheet needs. Each function reads only its arguments, so the window
 * and the request replay apply the same rules.
 */
#include "DortIslemPlan.h"

namespace DortIslemPlan {

TargetPage targetPage(const Options& options)
{
    if (options.layout == Layout::SideBySide)
        return TargetPage::SideBySide;
    // Division has its own page only for a whole page; a division corner goes onto the column
    // page.
    if (options.operation == Operation::Bolme && options.part == PagePart::WholePage)
        return TargetPage::Division;
    return TargetPage::Column;
}

bool wholePageOnly(const Options& options)
{
    return options.spacing == Spacing::Big || options.layout == Layout::SideBySide || options.missingOperand;
}

SpacingList spacingListFor(Layout layout)
{
    const bool side = layout == Layout::SideBySide;
    // Side by side gives a normal-only list, disabled; any other layout gives the full list,
    // enabled.
    return {side, !side};
}

Buttons buttonsAfter(Change change)
{
    switch (change) {
    case Change::Created:
    case Change::Operation:
        return {false, false, false};
    case Change::Kind:
        return {true, false, false};
    case Change::FirstSetting:
        return {};
    case Change::Layout:
    case Change::Spacing:
    case Change::PagePart:
        return {std::nullopt, false, false};
    }
    return {};
}

SheetPlan planSheet(const Options& options, const QDate& today)
{
    SheetPlan plan;
    plan.page = targetPage(options);
    plan.regions = regionsFor(options.part);
    plan.rowSpacing = plan.page != TargetPage::SideBySide;
    plan.bigSpacing = options.spacing == Spacing::Big;
    // A corner's page holds problems of earlier sheets too, whose results are gone.
    plan.answerKey = options.part == PagePart::WholePage;
    plan.answerButtons = plan.answerKey && !options.missingOperand && options.layout == Layout::Column;
    plan.answersOnSheet = options.missingOperand;
    plan.lockWholePage = options.missingOperand;
    plan.greeting = today.day() == 25 && today.month() == 3;
    return plan;
}

}
