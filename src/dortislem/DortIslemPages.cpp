#include "DortIslemPages.h"

#include "PageFrame.h"

#include <algorithm>

namespace {

QString numbered(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

CellFont numberFont() { return {QStringLiteral("Arial"), 21, false, false}; }

Cell numberCell(const QString& name, int left, int top, int width, CellAlign align)
{
    Cell c = richTextCell(name, left, top, width, 20);
    c.font = numberFont();
    c.align = align;
    return c;
}

Cell thickLine(const QString& name, int left, int top, int width, int height, bool vertical)
{
    return lineCell(name, left, top, width, height, vertical, 3);
}

// Digits of the 21 px number font take about 12 px, blanks half of that.
int textWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += c == QLatin1Char(' ') ? 6 : 12;
    return width;
}

// Writes a right-aligned number and widens its cell to the left when the
// design width would cut off its leading digits.
void writeRightAligned(Cell& cell, int right, int designWidth, const QString& text)
{
    cell.text = text;
    cell.width = std::max(designWidth, textWidth(text));
    cell.left = right - cell.width;
}

QString columnSign(Operation op)
{
    switch (op) {
    case Operation::Toplama: return QStringLiteral("+");
    case Operation::Cikarma: return QStringLiteral("-");
    case Operation::Carpma: return QStringLiteral("x");
    case Operation::Bolme: return QStringLiteral("-");
    }
    return {};
}

// Table rows shown in each column of the side-by-side page, top to bottom.
using SideColumns = std::array<std::array<int, 25>, 4>;

SideColumns sideColumns()
{
    SideColumns cols{};
    for (int half = 0; half < 2; ++half) {
        const int base = 50 * half;
        auto& left = cols[std::size_t(2 * half)];
        auto& right = cols[std::size_t(2 * half + 1)];
        for (int p = 0; p < 10; ++p)
            left[std::size_t(p)] = base + 40 + p;
        for (int p = 10; p < 25; ++p)
            left[std::size_t(p)] = base + 25 + (p - 10);
        for (int p = 0; p < 14; ++p)
            right[std::size_t(p)] = base + 24 - p;
        right[14] = base + 1;
        for (int p = 15; p < 24; ++p)
            right[std::size_t(p)] = base + 10 - (p - 15);
        right[24] = base + 50;
    }
    return cols;
}

constexpr std::array<int, 4> SideLefts{12, 191, 372, 552};

int sideTop(int position) { return position == 25 ? 1013 : 58 + 40 * (position - 1); }

}

RegionSet regionsForPagePart(const QString& pagePart)
{
    if (pagePart == QStringLiteral("Sol Üst Köşeye Hazırla"))
        return RegionSet::only(Region::TopLeft);
    if (pagePart == QStringLiteral("Sağ Üst Köşeye Hazırla"))
        return RegionSet::only(Region::TopRight);
    if (pagePart == QStringLiteral("Sol Alt Köşeye Hazırla"))
        return RegionSet::only(Region::BottomLeft);
    if (pagePart == QStringLiteral("Sağ Alt Köşeye Hazırla"))
        return RegionSet::only(Region::BottomRight);
    return RegionSet::all();
}

namespace ColumnPage {

int rowOf(int slot) { return (slot - 1) / Columns + 1; }
int columnOf(int slot) { return (slot - 1) % Columns + 1; }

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

QString firstName(int slot) { return numbered("QRRichText", 2 * slot - 1); }
QString secondName(int slot) { return numbered("QRRichText", 2 * slot); }
QString signName(int slot) { return numbered("QRLabel", slot); }
QString lineName(int slot) { return numbered("QRShape", slot); }
QString answerName(int slot) { return numbered("QRRichText", 160 + slot); }

// Rows 6 to 10 were numbered row by row, columns 2 to 5 backwards.
QString divisorName(int slot)
{
    const int r = rowOf(slot), c = columnOf(slot);
    if (r <= 5)
        return numbered("QRRichText", 355 + slot);
    const int d = 381 + 5 * (r - 6);
    return numbered("QRRichText", c == 1 ? d : d + 6 - c);
}

QString bracketHorizontalName(int slot)
{
    const int r = rowOf(slot), c = columnOf(slot);
    if (r <= 5)
        return numbered("QRShape", 123 + 2 * slot);
    return numbered("QRShape", 174 + 10 * (r - 6) + 2 * (5 - c));
}

QString bracketVerticalName(int slot)
{
    const int r = rowOf(slot), c = columnOf(slot);
    if (r <= 5)
        return numbered("QRShape", 122 + 2 * slot);
    return numbered("QRShape", 174 + 10 * (r - 6) + 2 * (5 - c) + 1);
}

}

namespace DivisionPage {

QString dividendName(int slot)
{
    if (slot <= 30)
        return numbered("QRRichText", 99 + 2 * slot);
    return numbered("QRRichText", 311 + 2 * (slot - 31));
}

QString divisorName(int slot)
{
    if (slot <= 30)
        return numbered("QRRichText", 100 + 2 * slot);
    return numbered("QRRichText", 312 + 2 * (slot - 31));
}

QString answerName(int slot) { return numbered("QRRichText", 320 + slot); }
// Slot 1's two lines carry each other's numbers.
QString verticalName(int slot) { return numbered("QRShape", slot == 1 ? 54 : 53 + 2 * slot); }
QString horizontalName(int slot) { return numbered("QRShape", slot == 1 ? 55 : 52 + 2 * slot); }

}

namespace SideBySidePage {

QString cellName(int tableRow) { return numbered("QRRichText", 210 + tableRow); }

QPoint placeOf(int tableRow)
{
    static const SideColumns cols = sideColumns();
    for (int c = 0; c < 4; ++c)
        for (int p = 0; p < 25; ++p)
            if (cols[std::size_t(c)][std::size_t(p)] == tableRow)
                return {c + 1, p + 1};
    return {};
}

}

Page makeColumnPage()
{
    using namespace ColumnPage;
    FrameCellNames names;
    names.teacher = QStringLiteral("QRLabel53");
    names.date = QStringLiteral("QRLabel54");
    names.site = QStringLiteral("QRLabel52");
    Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FourOpsColumn, names);
    for (int k = 1; k <= SlotCount; ++k) {
        const int x = X[std::size_t(columnOf(k) - 1)];
        const int y = Y[std::size_t(rowOf(k) - 1)];
        page.add(numberCell(firstName(k), x, y, 50, CellAlign::Right));
        page.add(numberCell(secondName(k), x, y + 20, 50, CellAlign::Right));
        // The sign comes after the operands and the line after the sign, so
        // a cell's white background never covers what stands beside it.
        Cell sign = labelCell(signName(k), x, y + 22, 13, rowOf(k) == 1 ? 27 : 25, QStringLiteral("+"));
        sign.font = numberFont();
        sign.autoWidth = true;
        page.add(sign);
        page.add(thickLine(lineName(k), x, y + 40, 50, 5, false));
        page.add(numberCell(answerName(k), x - 20, y + 46, 70, CellAlign::Right));
        page.add(numberCell(divisorName(k), x + 56, y, 36, CellAlign::Left));
        page.add(thickLine(bracketVerticalName(k), x + 50, y, 3, 40, true));
        page.add(thickLine(bracketHorizontalName(k), x + 53, y + 21, 30, 5, false));
    }
    return page;
}

Page makeDivisionPage()
{
    using namespace DivisionPage;
    FrameCellNames names;
    names.teacher = QStringLiteral("QRLabel51");
    names.date = QStringLiteral("QRLabel61");
    Page page = framedPage(QStringLiteral("QuickRep2"), FrameKind::FourOpsDivision, names);
    for (int k = 1; k <= SlotCount; ++k) {
        const int x = X[std::size_t((k - 1) % 5)];
        const int y = Y[std::size_t((k - 1) / 5)];
        page.add(numberCell(dividendName(k), x, y, 70, CellAlign::Right));
        page.add(thickLine(verticalName(k), x + 72, y, 3, 50, true));
        page.add(numberCell(divisorName(k), x + 78, y, 36, CellAlign::Left));
        page.add(thickLine(horizontalName(k), x + 75, y + 20, 30, 5, false));
        page.add(numberCell(answerName(k), x + 78, y + 26, 70, CellAlign::Left));
    }
    return page;
}

Page makeSideBySidePage()
{
    FrameCellNames names;
    names.ribbonTop = QStringLiteral("QRImage5");
    names.ribbonBottom = QStringLiteral("QRImage6");
    names.teacher = QStringLiteral("QRLabel64");
    names.date = QStringLiteral("QRLabel65");
    names.site = QStringLiteral("QRLabel63");
    Page page = framedPage(QStringLiteral("QuickRepYanyana"), FrameKind::FourOpsSideBySide, names);
    for (int i = 1; i <= SideBySidePage::RowCount; ++i) {
        const QPoint place = SideBySidePage::placeOf(i);
        Cell c = richTextCell(SideBySidePage::cellName(i), SideLefts[std::size_t(place.x() - 1)], sideTop(place.y()),
                              160, 20);
        c.font = {QStringLiteral("Arial"), 19, false, false};
        page.add(c);
    }
    const int separators[] = {176, 357, 536};
    for (int s = 0; s < 3; ++s)
        page.add(lineCell(numbered("QRShape", s + 1), separators[s], 58, 1, 982, true, 1));
    return page;
}

void applyLineWidth(Page& column, int width, RegionSet requested)
{
    using namespace ColumnPage;
    for (int k = 1; k <= SlotCount; ++k) {
        if (!requested.contains(regionOf(k)))
            continue;
        const int x = X[std::size_t(columnOf(k) - 1)] + 50 - width;
        Cell& line = column.cell(lineName(k));
        line.left = x;
        line.width = width;
        column.cell(signName(k)).left = x;
    }
}

void applyColumnRowSpacing(Page& column, bool bigSpacing)
{
    using namespace ColumnPage;
    for (int k = 1; k <= SlotCount; ++k) {
        if (!inEvenRow(k))
            continue;
        for (const QString& name : {firstName(k), secondName(k), signName(k), lineName(k), answerName(k)})
            column.cell(name).visible = !bigSpacing;
    }
}

void applyDivisionRowSpacing(Page& division, bool bigSpacing)
{
    using namespace DivisionPage;
    for (int k = 1; k <= SlotCount; ++k) {
        if (((k - 1) / 5 + 1) % 2 != 0)
            continue;
        for (const QString& name : {dividendName(k), divisorName(k), verticalName(k), horizontalName(k), answerName(k)})
            division.cell(name).visible = !bigSpacing;
    }
}

void fillRegion(Page& column, Region region, Operation op, const ProblemTable& table)
{
    using namespace ColumnPage;
    const bool division = op == Operation::Bolme;
    for (int k : slotsOf(region)) {
        const ProblemRow& row = table.row(k);
        column.cell(signName(k)).text = columnSign(op);
        column.cell(lineName(k)).visible = true;
        column.cell(bracketVerticalName(k)).visible = division;
        column.cell(bracketHorizontalName(k)).visible = division;
        const int right = X[std::size_t(columnOf(k) - 1)] + 50;
        writeRightAligned(column.cell(firstName(k)), right, 50, row.first);
        writeRightAligned(column.cell(secondName(k)), right, 50, division ? QString() : row.second);
        column.cell(divisorName(k)).text = division ? row.second : QString();
    }
}

void blankRegion(Page& column, Region region)
{
    using namespace ColumnPage;
    for (int k : slotsOf(region)) {
        column.cell(signName(k)).text.clear();
        for (const QString& name : {lineName(k), bracketVerticalName(k), bracketHorizontalName(k)})
            column.cell(name).visible = false;
        for (const QString& name : {firstName(k), secondName(k), divisorName(k)})
            column.cell(name).text.clear();
    }
}

void hideEvenRowResultLines(Page& column)
{
    for (int k = 1; k <= ColumnPage::SlotCount; ++k)
        if (ColumnPage::inEvenRow(k))
            column.cell(ColumnPage::lineName(k)).visible = false;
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
    for (int k = 1; k <= DivisionPage::SlotCount; ++k) {
        division.cell(DivisionPage::dividendName(k)).text = table.row(k).first;
        division.cell(DivisionPage::divisorName(k)).text = table.row(k).second;
    }
}

void fillSideBySidePage(Page& sideBySide, const ProblemTable& table)
{
    for (int i = 1; i <= SideBySidePage::RowCount; ++i)
        sideBySide.cell(SideBySidePage::cellName(i)).text = table.row(i).line;
}

void showColumnAnswers(Page& column, const ProblemTable& table)
{
    using namespace ColumnPage;
    for (int k = 1; k <= SlotCount; ++k)
        writeRightAligned(column.cell(answerName(k)), X[std::size_t(columnOf(k) - 1)] + 50, 70, table.row(k).result);
}

void clearColumnAnswers(Page& column)
{
    for (int k = 1; k <= ColumnPage::SlotCount; ++k)
        column.cell(ColumnPage::answerName(k)).text.clear();
}

void showDivisionAnswers(Page& division, const ProblemTable& table)
{
    for (int k = 1; k <= DivisionPage::SlotCount; ++k)
        division.cell(DivisionPage::answerName(k)).text = table.row(k).result;
}

void clearDivisionAnswers(Page& division)
{
    for (int k = 1; k <= DivisionPage::SlotCount; ++k)
        division.cell(DivisionPage::answerName(k)).text.clear();
}
