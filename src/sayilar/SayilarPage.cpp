#include "SayilarPage.h"

#include "PageFrame.h"
#include "PageGrid.h"
#include "TextFit.h"

#include <algorithm>

namespace {

constexpr int ProblemWidth = 330;
constexpr int WideWidth = 1000;
// From the left cells' edge to the right edge of the content area.
constexpr int RunOnWidth = 718 - 30;
constexpr int ProblemFont = 19;
// Drawn 20 px high (22 for QRRichText6), the cells would cut off the tails of
// commas and of ş, ç and y below the line; they reach 4 px further down.
constexpr int ProblemHeight = 24;
// The smallest size a long problem is drawn in before it would be hard to read.
constexpr int SmallestFont = 10;

PageGrid makeGrid()
{
    PageGrid grid(GridOrder::downColumns(2, 24),
                  [](GridPlace p) { return QPoint(p.column == 1 ? 30 : 370, 82 + 40 * (p.row - 1)); });
    Cell problem = richTextCell({}, 0, 0, ProblemWidth, ProblemHeight);
    problem.font = {QStringLiteral("Arial"), ProblemFont, false, false};
    // The title cell takes number 25 between the columns.
    grid.addRole(problem, [](const GridSlot& s) { return numberedName("QRRichText", s.number <= 24 ? s.number : s.number + 1); });
    grid.addRule(lineCell(SayilarRuleCell, 364, 81, 3, 945, true), 2);
    return grid;
}

// The largest size up to the problem size at which every text fits its cell
// and the content area: a wide cell reaches past the right margin.
int fittingSize(const PageGrid& grid, Page& page)
{
    return largestFitting(SmallestFont, ProblemFont, [&](int size) {
        for (int k = 1; k <= grid.slotCount(); ++k) {
            const Cell& cell = grid.cell(page, k);
            CellFont font = cell.font;
            font.pixelSize = size;
            if (textAdvance(font, cell.text) > std::min(cell.width, RunOnWidth))
                return false;
        }
        return true;
    });
}

}

const PageGrid& sayilarGrid()
{
    static const PageGrid grid = makeGrid();
    return grid;
}

Page sayilarPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits);
        Cell title = richTextCell(SayilarTitleCell, 30, 55, 667, ProblemHeight);
        title.font = {QStringLiteral("Arial"), ProblemFont, false, true};
        title.align = CellAlign::Centre;
        page.add(title);
        sayilarGrid().addTo(page);
        return page;
    });
}

void setSayilarWide(Page& page, bool wide)
{
    for (int k : sayilarGrid().order().column(1))
        sayilarGrid().cell(page, k).width = wide ? WideWidth : ProblemWidth;
}

bool sayilarWide(const Page& page) { return page.cell(sayilarGrid().name(1)).width == WideWidth; }

void writeSayilar(Page& page, const QStringList& problems, const QString& instruction, bool twoColumns)
{
    const PageGrid& grid = sayilarGrid();
    const bool wide = sayilarWide(page);
    setSayilarWide(page, wide);
    QStringList shown = problems.mid(0, twoColumns ? 48 : 24);
    grid.write(page, shown);
    page.cell(SayilarRuleCell).visible = twoColumns;
    if (!instruction.isEmpty())
        page.cell(SayilarTitleCell).text = instruction;
    for (int k = 1; k <= grid.slotCount(); ++k)
        grid.cell(page, k).font.pixelSize = ProblemFont;
    if (twoColumns || wide) {
        // Side by side a long problem cannot run on, nor past the margin in
        // wide mode, so the sheet is drawn a little smaller, all of it alike.
        const int size = fittingSize(grid, page);
        for (int k = 1; k <= grid.slotCount(); ++k)
            grid.cell(page, k).font.pixelSize = size;
    } else {
        // Alone in its column a long problem runs on across the empty right half.
        for (int k : grid.order().column(1)) {
            Cell& c = grid.cell(page, k);
            if (textAdvance(c.font, c.text) > c.width)
                c.width = RunOnWidth;
        }
    }
}
