#include "OndalikPage.h"

#include "FractionCell.h"
#include "PageFrame.h"
#include "PageGrid.h"

namespace {

constexpr int NumeratorTop[13] = {82, 144, 204, 276, 358, 428, 508, 590, 668, 758, 836, 916, 990};
// Row 2's denominators sit a pixel lower than drawn: a 6 would touch the bar.
constexpr int DenominatorTop[13] = {100, 162, 224, 298, 376, 448, 530, 608, 688, 776, 856, 938, 1008};
constexpr int MiddleTop[13] = {88, 150, 210, 286, 364, 436, 518, 596, 676, 764, 844, 926, 996};

// The right column stands this far right of the left one.
constexpr int ColumnShift = 373;
constexpr int FractionLeft = 52;
constexpr int FractionWidth = 38;
// A comma or the tail of ş and ç reaches 3 px below a digit: lines of text
// drawn 17 or 18 px high would cut them off.
constexpr int LineHeight = 22;
// The whole part ends 4 px short of the fraction so its digits do not touch
// the bar, and is wide enough for 10 to 20. It is centred: a right-aligned
// 0, 4, 5 or 7 puts its last pixel just past the cell's edge, where it is cut off.
constexpr int WholeLeft = 26;
constexpr int WholeWidth = 22;

QPoint exerciseOrigin(GridPlace p) { return {ColumnShift * (p.column - 1), MiddleTop[p.row - 1]}; }

Cell face(int left, int width, int height, CellAlign align) { return fractionCell({}, {left, 0, width, height}, align); }

PageGrid makeGrid()
{
    PageGrid grid(GridOrder::acrossRows(2, 13), exerciseOrigin);
    const auto name = [](int role) {
        return [role](const GridSlot& s) { return numberedName("QRRichText", 7 * s.number - 6 + role); };
    };
    const auto fractionLeft = [](int column) { return FractionLeft + ColumnShift * (column - 1); };
    addFractionRole(grid, int(OndalikRole::Numerator), fractionLeft, NumeratorTop, {FractionWidth, NumeratorHeight},
                    CellAlign::Centre, true);
    addFractionRole(grid, int(OndalikRole::Denominator), fractionLeft, DenominatorTop, {FractionWidth, DigitHeight},
                    CellAlign::Centre, false);
    grid.addRole(face(WholeLeft, WholeWidth, LineHeight, CellAlign::Centre), name(2));
    grid.addRole(face(100, 290, LineHeight, CellAlign::Left), name(3));
    grid.setAdjust([](Cell& c, const GridSlot& s, int role) {
        const auto r = OndalikRole(role);
        if (r == OndalikRole::Whole && s.place == GridPlace{1, 3})
            c.top = 214;
        if (r == OndalikRole::Line && s.place.column == 2)
            c.width = 280;
    });
    grid.addRule(lineCell(OndalikRuleCell, 392, 80, 3, 945, true, 3), 2);
    return grid;
}

}

const PageGrid& ondalikGrid()
{
    static const PageGrid grid = makeGrid();
    return grid;
}

Page ondalikPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals);
        // Two pixels lower than drawn, to stay 6 px clear of the ribbon.
        Cell instruction = face(35, 718, LineHeight, CellAlign::Centre);
        instruction.name = OndalikInstructionCell;
        instruction.top = 50;
        instruction.font.underline = true;
        page.add(instruction);
        ondalikGrid().addTo(page);
        return page;
    });
}

void writeOndalik(Page& page, const OndalikSheet& sheet, bool twoColumns)
{
    const PageGrid& grid = ondalikGrid();
    page.cell(OndalikInstructionCell).text = sheet.instruction();
    for (int k = 1; k <= grid.slotCount(); ++k) {
        const OndalikCells texts = k <= sheet.rows.size() ? sheet.cells(k) : OndalikCells{};
        grid.cell(page, k, int(OndalikRole::Numerator)).text = texts.numerator;
        grid.cell(page, k, int(OndalikRole::Denominator)).text = texts.denominator;
        grid.cell(page, k, int(OndalikRole::Whole)).text = texts.whole;
        grid.cell(page, k, int(OndalikRole::Line)).text = texts.line;
    }
    grid.showColumn(page, 2, twoColumns);
    // A fraction's bar is its numerator's bottom edge, so rows without a fraction hide the numerator.
    const bool bars = ondalikHasFraction(sheet.kind);
    for (int k = 1; k <= grid.slotCount(); ++k)
        grid.cell(page, k, int(OndalikRole::Numerator)).visible = bars && (twoColumns || grid.slot(k).place.column == 1);
}
