#include "DortIslemPages.h"

#include "AnswerKey.h"
#include "PageFrame.h"
#include "PageGrid.h"
#include "TextFit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

CellFont numberFont() { return {QStringLiteral("Arial"), 21, false, false}; }

Cell numberCell(int left, int top, int width, CellAlign align)
{
    Cell c = richTextCell({}, left, top, width, 20);
    c.font = numberFont();
    c.align = align;
    return c;
}

Cell thickLine(int left, int top, int width, int height, bool vertical)
{
    return lineCell({}, left, top, width, height, vertical, 3);
}

PageGrid::Namer byNumber(QString (*name)(int)) { return [name](const GridSlot& s) { return name(s.number); }; }

// Digits of the 21 px number font take about 12 px, blanks half of that.
int textWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += c == QLatin1Char(' ') ? 6 : 12;
    return width;
}

// What a number's glyphs advance in the page's number font.
qreal numberAdvance(const QString& text) { return textAdvance(numberFont(), text); }

// Room between a sign and its numbers, the same a three-digit sheet has
// with its design line width.
constexpr qreal SignGap = 5;
// A multiplication "x" stands on the baseline, where "+" and "-" float above
// it; it goes up this much to keep the result line's distance.
constexpr int TimesLift = 2;
// A dividend's last digit keeps this far from the bracket's bar.
constexpr int DividendGap = 3;
// A bracket's arm reaches this far past the longest number it covers.
constexpr int ArmOverhang = 4;

// Writes a right-aligned number and widens its cell to the left when the
// design width would cut off its leading digits.
void writeRightAligned(Cell& cell, int right, int designWidth, const QString& text)
{
    cell.text = text;
    cell.width = std::max(designWidth, textWidth(text));
    cell.left = right - cell.width;
}

// The cells of one slot of the column page, in the order they are added.
enum ColumnRole { First, Second, Sign, ResultLine, Answer, Divisor, BracketVertical, BracketHorizontal };

const PageGrid& columnGrid()
{
    using namespace ColumnPage;
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::acrossRows(Columns, int(Y.size())),
                   [](GridPlace p) { return QPoint(X[std::size_t(p.column - 1)], Y[std::size_t(p.row - 1)]); });
        g.addRole(numberCell(0, 0, 50, CellAlign::Right), byNumber(firstName));
        g.addRole(numberCell(0, 20, 50, CellAlign::Right), byNumber(secondName));
        // The sign comes after the operands and the line after the sign, so
        // a cell's white background never covers what stands beside it.
        Cell sign = labelCell({}, 0, 22, 13, 25, QStringLiteral("+"));
        sign.font = numberFont();
        sign.autoWidth = true;
        g.addRole(sign, byNumber(signName));
        g.addRole(thickLine(0, 40, 50, 5, false), byNumber(lineName));
        g.addRole(numberCell(-20, 46, 70, CellAlign::Right), byNumber(answerName));
        g.addRole(numberCell(56, 0, 36, CellAlign::Left), byNumber(divisorName));
        g.addRole(thickLine(50, 0, 3, 40, true), byNumber(bracketVerticalName));
        g.addRole(thickLine(53, 21, 30, 5, false), byNumber(bracketHorizontalName));
        g.setAdjust([](Cell& c, const GridSlot& s, int role) {
            if (role == Sign && s.place.row == 1)
                c.height = 27;
        });
        return g;
    }();
    return grid;
}

// Where the right-aligned numbers of a column-page slot end.
int rightEdge(int slot) { return columnGrid().origin(slot).x() + 50; }

enum DivisionRole { Dividend, Vertical, DivisionDivisor, Horizontal, Quotient };

const PageGrid& divisionGrid()
{
    using namespace DivisionPage;
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::acrossRows(int(X.size()), int(Y.size())),
                   [](GridPlace p) { return QPoint(X[std::size_t(p.column - 1)], Y[std::size_t(p.row - 1)]); });
        // One pixel left of the design, so the last digit keeps the bar's gap.
        g.addRole(numberCell(-1, 0, 70, CellAlign::Right), byNumber(dividendName));
        g.addRole(thickLine(72, 0, 3, 50, true), byNumber(verticalName));
        g.addRole(numberCell(78, 0, 36, CellAlign::Left), byNumber(divisorName));
        g.addRole(thickLine(75, 20, 30, 5, false), byNumber(horizontalName));
        g.addRole(numberCell(78, 26, 70, CellAlign::Left), byNumber(answerName));
        return g;
    }();
    return grid;
}

constexpr std::array<int, 4> SideLefts{12, 191, 372, 552};

// Table rows 1-50 fill the left half of the side-by-side page and 51-100 the
// right half, each half in the order of the four-column design's right half.
const PageGrid& sideBySideGrid()
{
    static const PageGrid grid = [] {
        const QVector<QVector<int>>& design = fourColumnDesign();
        QVector<QVector<int>> columns{design[2], design[3], design[2], design[3]};
        for (int c = 0; c < 2; ++c)
            for (int& row : columns[c])
                row -= 50;
        PageGrid g(GridOrder::fromColumns(columns), [](GridPlace p) {
            return QPoint(SideLefts[std::size_t(p.column - 1)], SideBySidePage::Top + SideBySidePage::Pitch * (p.row - 1));
        });
        Cell problem = richTextCell({}, 0, 0, SideBySidePage::CellWidth, 20);
        problem.font = {QStringLiteral("Arial"), 19, false, false};
        g.addRole(problem, byNumber(SideBySidePage::cellName));
        // Halfway between the widest problem a column prints and the next
        // column, and ending 6 px above the bottom ribbon.
        const int separators[] = {184, 364, 545};
        for (int s = 0; s < 3; ++s)
            g.addRule(lineCell(numberedName("QRShape", s + 1), separators[s], SideBySidePage::Top, 1,
                               1029 - SideBySidePage::Top, true, 1));
        return g;
    }();
    return grid;
}


// Below this a one-line problem could not be read from a desk.
constexpr int SmallestProblemSize = 11;

// The size of every problem on a side-by-side page: the designed one, or
// the largest smaller one at which each row `fits`, one size for the whole
// page so its rows read alike.
int sideBySideSize(int largest, const std::function<bool(const CellFont&, int row)>& fits)
{
    return largestFitting(SmallestProblemSize, largest, [&](int size) {
        CellFont font = sideBySideGrid().designed(1).font;
        font.pixelSize = size;
        for (int i = 1; i <= SideBySidePage::RowCount; ++i)
            if (!fits(font, i))
                return false;
        return true;
    });
}

// A problem in a size, on its designed baseline so its row stays one line across the page.
void setProblemSize(Cell& cell, const Cell& designed, int size)
{
    cell.font = designed.font;
    cell.font.pixelSize = size;
    cell.top = designed.top;
    keepBaseline(cell, designed.font);
}

// What a side-by-side key writes in a row: the words before the answer,
// the answer (the result after "= ", or the hidden number in place of its
// dots) and the rest of the line.
struct KeyRow {
    bool inPlace = false; // of dots
    QString before;
    QString answer;
    QString after;

    explicit KeyRow(const ProblemRow& row)
    {
        const QString placeholder = DortIslem::placeholder(int(row.hidden.size()), Layout::SideBySide);
        const qsizetype dots = row.hidden.isEmpty() ? -1 : row.line.indexOf(placeholder);
        inPlace = dots >= 0;
        before = dots < 0 ? row.line + QLatin1Char(' ') : row.line.left(dots);
        answer = dots < 0 ? row.result : row.hidden;
        after = dots < 0 ? QString() : row.line.mid(dots + placeholder.size());
    }
};

CellFont boldFace(CellFont font)
{
    font.bold = true;
    return font;
}

// Where a right-aligned number's glyphs start; its cell's right edge when empty.
qreal numberStart(const Cell& number) { return number.left + number.width - numberAdvance(number.text); }

// Moves the sign left when the number beside it would come closer than a
// sign's gap, and draws the result line from the sign or from under the
// widest of the slot's numbers, its result included, whichever is further left.
void placeSignAndLine(Page& column, int slot, const QString& result)
{
    const PageGrid& grid = columnGrid();
    Cell& line = grid.cell(column, slot, ResultLine);
    Cell& sign = grid.cell(column, slot, Sign);
    const int right = rightEdge(slot);
    const qreal beside = numberStart(grid.cell(column, slot, Second));
    const qreal widest = std::min({beside, numberStart(grid.cell(column, slot, First)), right - numberAdvance(result)});
    sign.left = std::min(sign.left, int(std::floor(beside - SignGap - numberAdvance(sign.text))));
    line.left = std::min({line.left, sign.left, int(std::floor(widest)) - 2});
    line.width = right - line.left;
}

// Lengthens a bracket's arm to reach past the longest of the numbers
// written beside or under it; a short number keeps the design's arm.
void fitArm(Cell& arm, const Cell& divisor, const QStringList& covered)
{
    qreal longest = 0;
    for (const QString& text : covered)
        longest = std::max(longest, numberAdvance(text));
    const int reach = divisor.left + int(std::ceil(longest)) + ArmOverhang - arm.left;
    arm.width = std::max(30, reach);
}

}

RegionSet regionsFor(PagePart part)
{
    switch (part) {
    case PagePart::WholePage: return RegionSet::all();
    case PagePart::TopLeft: return RegionSet::only(Region::TopLeft);
    case PagePart::TopRight: return RegionSet::only(Region::TopRight);
    case PagePart::BottomLeft: return RegionSet::only(Region::BottomLeft);
    case PagePart::BottomRight: return RegionSet::only(Region::BottomRight);
    }
    return RegionSet::all();
}

namespace ColumnPage {

int rowOf(int slot) { return columnGrid().order().placeOf(slot).row; }
int columnOf(int slot) { return columnGrid().order().placeOf(slot).column; }

Region regionOf(int slot)
{
    const bool top = rowOf(slot) <= 5;
    const int c = columnOf(slot);
    if (top)
        return c <= 3 ? Region::TopLeft : Region::TopRight;
    return c <= 2 ? Region::BottomLeft : Region::BottomRight;
}

QVector<int> slotsOf(Region region)
{
    QVector<int> found;
    for (int k = 1; k <= SlotCount; ++k)
        if (regionOf(k) == region)
            found << k;
    return found;
}

bool inEvenRow(int slot) { return rowOf(slot) % 2 == 0; }

QString firstName(int slot) { return numberedName("QRRichText", 2 * slot - 1); }
QString secondName(int slot) { return numberedName("QRRichText", 2 * slot); }
QString signName(int slot) { return numberedName("QRLabel", slot); }
QString lineName(int slot) { return numberedName("QRShape", slot); }
QString answerName(int slot) { return numberedName("QRRichText", 160 + slot); }

// Rows 6 to 10 were numbered row by row, columns 2 to 5 backwards.
QString divisorName(int slot)
{
    const int r = rowOf(slot), c = columnOf(slot);
    if (r <= 5)
        return numberedName("QRRichText", 355 + slot);
    const int d = 381 + 5 * (r - 6);
    return numberedName("QRRichText", c == 1 ? d : d + 6 - c);
}

QString bracketHorizontalName(int slot)
{
    const int r = rowOf(slot), c = columnOf(slot);
    if (r <= 5)
        return numberedName("QRShape", 123 + 2 * slot);
    return numberedName("QRShape", 174 + 10 * (r - 6) + 2 * (5 - c));
}

QString bracketVerticalName(int slot)
{
    const int r = rowOf(slot), c = columnOf(slot);
    if (r <= 5)
        return numberedName("QRShape", 122 + 2 * slot);
    return numberedName("QRShape", 174 + 10 * (r - 6) + 2 * (5 - c) + 1);
}

}

namespace DivisionPage {

QString dividendName(int slot)
{
    if (slot <= 30)
        return numberedName("QRRichText", 99 + 2 * slot);
    return numberedName("QRRichText", 311 + 2 * (slot - 31));
}

QString divisorName(int slot)
{
    if (slot <= 30)
        return numberedName("QRRichText", 100 + 2 * slot);
    return numberedName("QRRichText", 312 + 2 * (slot - 31));
}

QString answerName(int slot) { return numberedName("QRRichText", 320 + slot); }
// Slot 1's two lines carry each other's numbers.
QString verticalName(int slot) { return numberedName("QRShape", slot == 1 ? 54 : 53 + 2 * slot); }
QString horizontalName(int slot) { return numberedName("QRShape", slot == 1 ? 55 : 52 + 2 * slot); }

}

namespace SideBySidePage {

QString cellName(int tableRow) { return numberedName("QRRichText", 210 + tableRow); }

}

Page makeColumnPage()
{
    return builtOnce([] {
        FrameCellNames names;
        names.teacher = QStringLiteral("QRLabel53");
        names.date = QStringLiteral("QRLabel54");
        names.site = QStringLiteral("QRLabel52");
        Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FourOpsColumn, names);
        columnGrid().addTo(page);
        return page;
    });
}

Page makeDivisionPage()
{
    return builtOnce([] {
        FrameCellNames names;
        names.teacher = QStringLiteral("QRLabel51");
        names.date = QStringLiteral("QRLabel61");
        Page page = framedPage(DivisionPageName, FrameKind::FourOpsDivision, names);
        divisionGrid().addTo(page);
        return page;
    });
}

Page makeSideBySidePage()
{
    return builtOnce([] {
        FrameCellNames names;
        names.ribbonTop = QStringLiteral("QRImage5");
        names.ribbonBottom = QStringLiteral("QRImage6");
        names.teacher = QStringLiteral("QRLabel64");
        names.date = QStringLiteral("QRLabel65");
        names.site = QStringLiteral("QRLabel63");
        Page page = framedPage(SideBySidePageName, FrameKind::FourOpsSideBySide, names);
        sideBySideGrid().addTo(page);
        return page;
    });
}

QVector<BoardSlot> dortIslemSlots(const Page& page)
{
    if (page.name() == DivisionPageName)
        return gridSlots(divisionGrid(), page, {Dividend});
    if (page.name() == SideBySidePageName)
        return gridSlots(sideBySideGrid(), page, {0});
    return gridSlots(columnGrid(), page, {First});
}

void applyLineWidth(Page& column, int width, RegionSet requested)
{
    const PageGrid& grid = columnGrid();
    for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
        if (!requested.contains(ColumnPage::regionOf(k)))
            continue;
        const int x = rightEdge(k) - width;
        Cell& line = grid.cell(column, k, ResultLine);
        line.left = x;
        line.width = width;
        grid.cell(column, k, Sign).left = x;
    }
}

void applyColumnRowSpacing(Page& column, bool bigSpacing)
{
    const PageGrid& grid = columnGrid();
    for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
        if (!ColumnPage::inEvenRow(k))
            continue;
        for (int role : {First, Second, Sign, ResultLine, Answer})
            grid.cell(column, k, role).visible = !bigSpacing;
    }
}

void applyDivisionRowSpacing(Page& division, bool bigSpacing)
{
    const PageGrid& grid = divisionGrid();
    for (int k = 1; k <= DivisionPage::SlotCount; ++k) {
        if (grid.slot(k).place.row % 2 != 0)
            continue;
        for (int role : {Dividend, Vertical, DivisionDivisor, Horizontal, Quotient})
            grid.cell(division, k, role).visible = !bigSpacing;
    }
}

void fillRegion(Page& column, Region region, Operation op, const ProblemTable& table)
{
    const PageGrid& grid = columnGrid();
    const bool division = op == Operation::Bolme;
    for (int k : ColumnPage::slotsOf(region)) {
        const ProblemRow& row = table.row(k);
        grid.cell(column, k, Sign).text = columnSign(op);
        grid.cell(column, k, ResultLine).visible = true;
        grid.cell(column, k, BracketVertical).visible = division;
        grid.cell(column, k, BracketHorizontal).visible = division;
        const int right = rightEdge(k);
        writeRightAligned(grid.cell(column, k, First), right - (division ? DividendGap : 0), 50, row.first);
        writeRightAligned(grid.cell(column, k, Second), right, 50, division ? QString() : row.second);
        grid.cell(column, k, Divisor).text = division ? row.second : QString();
        grid.cell(column, k, Sign).top = grid.designed(k, Sign).top - (op == Operation::Carpma ? TimesLift : 0);
        placeSignAndLine(column, k, row.result);
        if (division)
            fitArm(grid.cell(column, k, BracketHorizontal), grid.cell(column, k, Divisor), {row.second});
    }
}

void blankRegion(Page& column, Region region)
{
    const PageGrid& grid = columnGrid();
    for (int k : ColumnPage::slotsOf(region)) {
        grid.cell(column, k, Sign).text.clear();
        for (int role : {ResultLine, BracketVertical, BracketHorizontal})
            grid.cell(column, k, role).visible = false;
        for (int role : {First, Second, Divisor})
            grid.cell(column, k, role).text.clear();
    }
}

void hideEvenRowResultLines(Page& column)
{
    for (int k = 1; k <= ColumnPage::SlotCount; ++k)
        if (ColumnPage::inEvenRow(k))
            columnGrid().cell(column, k, ResultLine).visible = false;
}

void composeColumnPage(Page& column, RegionStates& states, RegionSet requested, Operation op,
                       const ProblemTable& table, bool bigSpacing)
{
    for (Region r : AllRegions)
        if (!states.wasFilled(r) && !requested.contains(r))
            blankRegion(column, r);
    for (Region r : AllRegions) {
        if (requested.contains(r)) {
            fillRegion(column, r, op, table);
            states.markFilled(r);
        }
    }
    if (bigSpacing)
        hideEvenRowResultLines(column);
}

void fillDivisionPage(Page& division, const ProblemTable& table)
{
    const PageGrid& grid = divisionGrid();
    for (int k = 1; k <= DivisionPage::SlotCount; ++k) {
        grid.cell(division, k, Dividend).text = table.row(k).first;
        grid.cell(division, k, DivisionDivisor).text = table.row(k).second;
        // The arm covers the quotient of the answer key too, so it does not change length between the two.
        fitArm(grid.cell(division, k, Horizontal), grid.cell(division, k, DivisionDivisor),
               {table.row(k).second, table.row(k).result});
    }
}

void fillSideBySidePage(Page& sideBySide, const ProblemTable& table)
{
    const PageGrid& grid = sideBySideGrid();
    const int size = sideBySideSize(grid.designed(1).font.pixelSize, [&](const CellFont& font, int i) {
        const QString& line = table.row(i).line;
        const int width = grid.designed(i).width;
        return textAdvance(font, line.left(line.lastIndexOf(QLatin1Char('=')) + 1)) + SideBySidePage::WritingRoom <= width
            && textAdvance(font, line) <= width;
    });
    for (int i = 1; i <= SideBySidePage::RowCount; ++i) {
        Cell& cell = grid.cell(sideBySide, i);
        cell.text = table.row(i).line;
        setProblemSize(cell, grid.designed(i), size);
    }
}

void showSideBySideAnswers(Page& key, const ProblemTable& table)
{
    const PageGrid& grid = sideBySideGrid();
    // The pieces stand at whole pixels, so each may start up to a pixel later.
    const auto width = [](const CellFont& font, const KeyRow& row) {
        return std::ceil(textAdvance(font, row.before)) + std::ceil(textAdvance(boldFace(font), row.answer))
            + textAdvance(font, row.after) + 1;
    };
    const int size = sideBySideSize(grid.cell(key, 1).font.pixelSize, [&](const CellFont& font, int i) {
        return width(font, KeyRow(table.row(i))) <= grid.designed(i).width;
    });
    for (int i = 1; i <= SideBySidePage::RowCount; ++i) {
        const KeyRow row(table.row(i));
        Cell& problem = grid.cell(key, i);
        setProblemSize(problem, grid.designed(i), size);
        problem.text = row.inPlace ? row.before : table.row(i).line;
        // Adding cells moves the page's cells: what follows works on a copy.
        const Cell written = problem;
        const int right = written.left + written.width;
        const int answerLeft = written.left + int(std::ceil(textAdvance(written.font, row.before)));
        const int afterLeft = answerLeft + int(std::ceil(textAdvance(boldFace(written.font), row.answer)));
        const QString name = SideBySidePage::cellName(i);
        key.add(answerCell(name + QStringLiteral("Cevap"), QRect(answerLeft, written.top, right - answerLeft, written.height),
                           written.font, row.answer));
        if (!row.after.isEmpty()) {
            Cell rest = written;
            rest.name = name + QStringLiteral("Devam");
            rest.text = row.after;
            rest.left = afterLeft;
            rest.width = right - afterLeft;
            key.add(rest);
        }
    }
}

void showColumnAnswers(Page& column, const ProblemTable& table)
{
    for (int k = 1; k <= ColumnPage::SlotCount; ++k)
        writeRightAligned(columnGrid().cell(column, k, Answer), rightEdge(k), 70, table.row(k).result);
}

void clearColumnAnswers(Page& column)
{
    for (int k = 1; k <= ColumnPage::SlotCount; ++k)
        columnGrid().cell(column, k, Answer).text.clear();
}

void showDivisionAnswers(Page& division, const ProblemTable& table)
{
    for (int k = 1; k <= DivisionPage::SlotCount; ++k)
        divisionGrid().cell(division, k, Quotient).text = table.row(k).result;
}

void clearDivisionAnswers(Page& division)
{
    for (int k = 1; k <= DivisionPage::SlotCount; ++k)
        divisionGrid().cell(division, k, Quotient).text.clear();
}

void showHiddenNumbers(Page& column, const ProblemTable& table)
{
    const PageGrid& grid = columnGrid();
    for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
        const ProblemRow& row = table.row(k);
        if (row.hidden.isEmpty())
            continue;
        const QString stars = DortIslem::placeholder(int(row.hidden.size()), Layout::Column);
        for (int role : {First, Second, Answer}) {
            Cell& cell = grid.cell(column, k, role);
            if (cell.text != stars)
                continue;
            writeRightAligned(cell, rightEdge(k), grid.designed(k, role).width, row.hidden);
            markAnswer(cell);
        }
    }
}
