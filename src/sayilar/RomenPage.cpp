#include "RomenPage.h"

#include "PageFrame.h"

namespace {

constexpr int ColumnLeft[4] = {12, 191, 372, 552};

QString problemCell(int k)
{
    return QStringLiteral("QRRichText%1").arg(k);
}

int rowTop(int column, int row)
{
    if (row < 25)
        return 58 + 40 * (row - 1);
    return column < 2 ? 1010 : 1013;
}

}

const RomenColumns& romenColumns()
{
    static const RomenColumns columns = [] {
        RomenColumns c{};
        for (int r = 0; r < 25; ++r) {
            c[0][r] = 1 + r;
            c[1][r] = 26 + r;
            // The designer refilled the right half out of order; the cells keep those names.
            c[2][r] = r < 10 ? 90 + r : 75 + (r - 10);
            if (r < 14)
                c[3][r] = 74 - r;
            else if (r == 14)
                c[3][r] = 51;
            else if (r < 24)
                c[3][r] = 60 - (r - 15);
            else
                c[3][r] = 100;
        }
        return c;
    }();
    return columns;
}

QRect romenCellRect(int k)
{
    const RomenColumns& columns = romenColumns();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 25; ++r) {
            if (columns[c][r] != k)
                continue;
            const int left = k == 88 ? 370 : ColumnLeft[c];
            const int height = (k == 6 || k == 95) ? 22 : 20;
            return {left, rowTop(c, r + 1), 160, height};
        }
    }
    return {};
}

Page romenPage()
{
    Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman);
    for (int k = 1; k <= 100; ++k) {
        const QRect r = romenCellRect(k);
        Cell cell = richTextCell(problemCell(k), r.left(), r.top(), r.width(), r.height());
        cell.font = {QStringLiteral("Times New Roman"), 19, false, false};
        cell.autoStretch = true;
        page.add(cell);
    }
    page.add(lineCell(QStringLiteral("QRShape1"), 176, 58, 9, 982, true));
    page.add(lineCell(QStringLiteral("QRShape2"), 357, 58, 9, 982, true));
    page.add(lineCell(QStringLiteral("QRShape3"), 536, 58, 10, 982, true));
    return page;
}

void writeRomen(Page& page, const QStringList& problems)
{
    for (int k = 1; k <= 100; ++k)
        page.cell(problemCell(k)).text = k <= problems.size() ? problems[k - 1] : QString();
}
