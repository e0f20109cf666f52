#include "RomenPage.h"

#include "PageFrame.h"

namespace {

constexpr int ColumnLeft[4] = {12, 191, 372, 552};

// The last row sits a little apart, level across the four columns.
QPoint problemOrigin(GridPlace p)
{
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
    Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman);
    romenGrid().addTo(page);
    return page;
}

void writeRomen(Page& page, const QStringList& problems) { romenGrid().write(page, problems); }
