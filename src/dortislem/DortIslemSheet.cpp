/*
 * Carries a four-operations choice through its life: packs it into a request's options and reads
 * it back with checks, draws its problems, writes them onto the pages and builds its key.
 * makeDortIslemSheet takes that path in order on fresh pages: check the choice, restore the random
 * state, draw with the recorded replies, compose, then take the target page and its key.
 * composeDortIslem and dortIslemKey each rebuild the plan from the choice, so both agree on the
 * page and regions.
 */
#include "DortIslemSheet.h"

#include "AnswerKey.h"
#include "DortIslemCatalogue.h"

namespace Plan = DortIslemPlan;

namespace {

// Setting values run from 0 (none, or "H") to 9.
constexpr int SettingValues = 10;

// A kind without this setting accepts only 0; otherwise the value must be one of its items, so a
// setting listing 2, 3 and 5 rejects 4.
bool offers(const KindSetting& setting, int value)
{
    if (!setting.present())
        return value == 0;
    for (const Choice<int>& item : setting.items)
        if (item.value == value)
            return true;
    return false;
}

}

const ExerciseKind& DortIslemChoice::exerciseKind() const { return DortIslemCatalogue::kinds()[kind]; }

Plan::Options DortIslemChoice::options() const
{
    return {exerciseKind().operation, exerciseKind().missingOperand, layout, spacing, part};
}

OptionSizes dortIslemOptionSizes()
{
    // One size per option, in request order: the kind count, ten values for each setting, two for
    // layout, two for spacing and five page parts.
    return {int(DortIslemCatalogue::kinds().size()), SettingValues, SettingValues, 2, 2, int(PagePart::BottomRight) + 1};
}

SheetRequest dortIslemRequest(const DortIslemChoice& choice, RandomSource::State state)
{
    const OptionSizes sizes = dortIslemOptionSizes();
    // Same order as the sizes above and as the indices dortIslemChoice reads back.
    const int values[] = {choice.kind, choice.first, choice.second, int(choice.layout), int(choice.spacing), int(choice.part)};
    SheetRequest request{SheetWindow::DortIslem, {}, {}, state};
    for (int i = 0; i < sizes.size(); ++i)
        request.options << requestOption(values[i], sizes[i]);
    return request;
}

std::optional<DortIslemChoice> dortIslemChoice(const SheetRequest& request)
{
    const QVector<SheetRequest::Option>& o = request.options;
    const DortIslemChoice choice{o[0].value, o[1].value, o[2].value, Layout(o[3].value), Spacing(o[4].value),
                                 PagePart(o[5].value)};
    const ExerciseKind& kind = choice.exerciseKind();
    const bool side = choice.layout == Layout::SideBySide;
    // Beyond the header's cases, a side-by-side sheet with anything but normal spacing is also
    // refused.
    if (!offers(kind.first, choice.first) || !offers(kind.second, choice.second)
        || (kind.sideBySideOnly && !side) || (side && choice.spacing != Spacing::Normal)
        || (Plan::wholePageOnly(choice.options()) && choice.part != PagePart::WholePage))
        return std::nullopt;
    return choice;
}

Page& DortIslemPageSet::page(Plan::TargetPage target) const
{
    switch (target) {
    case Plan::TargetPage::Division: return division;
    case Plan::TargetPage::SideBySide: return sideBySide;
    case Plan::TargetPage::Column: break;
    }
    return column;
}

ProblemTable drawDortIslem(const DortIslemChoice& choice, RandomSource& random, Asker& asker)
{
    Settings settings;
    settings.first = choice.first;
    settings.second = choice.second;
    settings.layout = choice.layout;
    return choice.exerciseKind().rule(settings, random, asker);
}

bool composeDortIslem(const DortIslemPageSet& pages, const DortIslemChoice& choice, const ProblemTable& table)
{
    const Plan::Options options = choice.options();
    // An empty date: the greeting is the window's, and nothing else in the plan reads the date.
    const Plan::SheetPlan plan = Plan::planSheet(options, {});
    // Stays true unless a corner this sheet leaves was filled before; with TopLeft filled earlier,
    // a BottomRight sheet gives false. Division and side-by-side sheets always give true.
    bool alone = true;
    if (plan.page == Plan::TargetPage::Column)
        for (Region r : AllRegions)
            alone = alone && (plan.regions.contains(r) || !pages.regions.wasFilled(r));
    // Corners made earlier keep their lines when a sheet goes to another page.
    if (table.lineWidth && plan.page == Plan::TargetPage::Column)
        applyLineWidth(pages.column, *table.lineWidth, plan.regions);
    // Spacing goes to the page the sheet fills; the side-by-side page gets none.
    if (plan.rowSpacing) {
        if (plan.page == Plan::TargetPage::Division)
            applyDivisionRowSpacing(pages.division, plan.bigSpacing);
        else
            applyColumnRowSpacing(pages.column, plan.bigSpacing);
    }
    switch (plan.page) {
    case Plan::TargetPage::SideBySide:
        fillSideBySidePage(pages.sideBySide, table);
        break;
    case Plan::TargetPage::Division:
        fillDivisionPage(pages.division, table);
        break;
    case Plan::TargetPage::Column:
        composeColumnPage(pages.column, pages.regions, plan.regions, options.operation, table, plan.bigSpacing);
        break;
    }
    if (plan.answersOnSheet)
        showColumnAnswers(pages.column, table);
    return alone;
}

std::optional<Page> dortIslemKey(const Page& sheet, const DortIslemChoice& choice, const ProblemTable& table)
{
    const Plan::SheetPlan plan = Plan::planSheet(choice.options(), {});
    if (!plan.answerKey)
        return std::nullopt;
    Page key = answerKeyPage(sheet);
    switch (plan.page) {
    case Plan::TargetPage::SideBySide:
        showSideBySideAnswers(key, table);
        return key;
    case Plan::TargetPage::Division:
        showDivisionAnswers(key, table);
        // Every one of the 35 division answer cells is marked, as below for the 50 column ones.
        for (int k = 1; k <= DivisionPage::SlotCount; ++k)
            markAnswer(key.cell(DivisionPage::answerName(k)));
        return key;
    case Plan::TargetPage::Column:
        break;
    }
    // A missing-operand sheet already prints its results, so its key shows the hidden numbers
    // instead.
    if (plan.answersOnSheet) {
        showHiddenNumbers(key, table);
        return key;
    }
    showColumnAnswers(key, table);
    for (int k = 1; k <= ColumnPage::SlotCount; ++k)
        markAnswer(key.cell(ColumnPage::answerName(k)));
    return key;
}

std::optional<MadeSheet> makeDortIslemSheet(const SheetRequest& request, RandomSource& random)
{
    const std::optional<DortIslemChoice> choice = dortIslemChoice(request);
    if (!choice)
        return std::nullopt;
    // Restoring the request's state before drawing makes the same request draw the same problems.
    random.restore(request.state);
    ReplyingAsker asker(request.replies);
    const ProblemTable table = drawDortIslem(*choice, random, asker);
    // Refused unless the asker reports the recorded replies were used exactly.
    if (!asker.answeredExactly())
        return std::nullopt;
    // Fresh pages and empty region states, so the page holds this sheet alone.
    Page column = makeColumnPage(), division = makeDivisionPage(), side = makeSideBySidePage();
    RegionStates regions;
    const DortIslemPageSet pages{column, division, side, regions};
    composeDortIslem(pages, *choice, table);
    const Plan::SheetPlan plan = Plan::planSheet(choice->options(), {});
    Page page = pages.page(plan.page);
    return madeSheet(request, page, dortIslemKey(page, *choice, table), random);
}
