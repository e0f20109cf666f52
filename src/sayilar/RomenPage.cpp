/*
 * Lays out the Roman-numerals sheet on one shared PageGrid of 100 problem cells in four columns
 * with three vertical rules, and builds its answer key. The grid is made once and used by the
 * page, the writer, the key and the board slots, so cell k means the same problem everywhere.
 * makeRomenSheet restores the request's random state, draws the problems, writes their texts into
 * the page and hands the same problem list to romenKey.
 */
#include "RomenPage.h"

#include "AnswerKey.h"
#include "PageFrame.h"
#include "TextFit.h"


#include <cmath>

namespace {

constexpr int ColumnLeft[4] = {12, 191, 372, 552};

// The last row sits a little apart, level across the four columns.
QPoint problemOrigin(GridPlace p)
{
    // Rows 1 to 24 step 40 px from 58, so row 24 is at 978; row 25 sits at 1010 instead of 1018.
    const int top = p.row < 25 ? 58 + 40 * (p.row - 1) : 1010;
    return {ColumnLeft[p.column - 1], top};
}

PageGrid makeGrid()
{
    PageGrid grid(GridOrder::fromColumns(fourColumnDesign()), problemOrigin);
    Cell problem = richTextCell({}, 0, 0, 160, 20);
    problem.font = {QStringLiteral("Times New Roman"), 19, false, false};
    problem.autoStretch = true;
    grid.addRole(problem, [](const GridSlot& s) { return numberedName("QRRichText", s.number); });
    grid.setAdjust([](Cell& c, const GridSlot& s, int) {
        if (s.number == 88)
            c.left = 370;
        if (s.number == 6 || s.number == 95)
            c.height = 22;
    });
    // The separators end 6 px above the bottom ribbon.
    grid.addRule(lineCell(QStringLiteral("QRShape1"), 176, 58, 9, 975, true));
    grid.addRule(lineCell(QStringLiteral("QRShape2"), 357, 58, 9, 975, true));
    grid.addRule(lineCell(QStringLiteral("QRShape3"), 536, 58, 10, 975, true));
    return grid;
}

}

const PageGrid& romenGrid()
{
    static const PageGrid grid = makeGrid();
    return grid;
}

Page romenPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman);
        romenGrid().addTo(page);
        return page;
    });
}

void writeRomen(Page& page, const QStringList& problems) { romenGrid().write(page, problems); }

QString romenAnswerName(int k) { return numberedName("QRRichText", k) + QStringLiteral("Cevap"); }

Page romenKey(const Page& sheet, const QVector<RomenProblem>& problems)
{
    Page key = answerKeyPage(sheet);
    const PageGrid& grid = romenGrid();
    // Bounded by both the problem list and the grid, so a list of any length never indexes past
    // either.
    for (int k = 1; k <= problems.size() && k <= grid.slotCount(); ++k) {
        const Cell& problem = grid.cell(key, k);
        Cell answer = problem;
        answer.name = romenAnswerName(k);
        answer.text = romanNumeral(romenResult(problems[k - 1]));
        markAnswer(answer);
        // The answer starts one space after the problem's printed text.
        const qreal start = textAdvance(problem.font, problem.text + QLatin1Char(' '));
        // Rounded up so the answer starts no sooner than the measured text ends; the width then
        // gets 2 px over the measured answer.
        answer.left = problem.left + int(std::ceil(start));
        answer.width = textWidth(answer.font, answer.text) + 2;
        key.add(answer);
    }
    return key;
}

QVector<BoardSlot> romenSlots(const Page& sheet) { return gridSlots(romenGrid(), sheet, {0}); }

const Choices<int>& romenLargestChoices()
{
    static const Choices<int> choices = numberChoices(10, 20, 5);
    return choices;
}

OptionSizes romenOptionSizes() { return {int(romenLargestChoices().size())}; }

SheetRequest romenRequest(int largestIndex, RandomSource::State state)
{
    // The stored option is an index into romenLargestChoices, read back by makeRomenSheet.
    return {SheetWindow::Romen, {requestOption(largestIndex, romenOptionSizes()[0])}, {}, state};
}

MadeSheet makeRomenSheet(const SheetRequest& request, RandomSource& random)
{
    // Restored before any draw so the problems depend only on the request's state.
    random.restore(request.state);
    const QVector<RomenProblem> problems =
        generateRomenProblems(romenLargestChoices()[request.options[0].value].value, random);
    Page page = romenPage();
    writeRomen(page, romenTexts(problems));
    return madeSheet(request, page, romenKey(page, problems), random);
}
