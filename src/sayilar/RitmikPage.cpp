#include "RitmikPage.h"

#include "PageFrame.h"
#include "RitmikGenerators.h"

namespace {

int boxNumber(int row, int column)
{
    switch (column) {
    case 1: return row;
    case 2: return 25 + row;
    case 3: return row <= 10 ? 89 + row : 64 + row;
    case 4:
        // The same irregular order as the Roman sheet's last column, from the same design.
        if (row <= 14)
            return 75 - row;
        if (row == 15)
            return 51;
        if (row <= 24)
            return 76 - row;
        return 100;
    default: return 100 + 25 * (column - 5) + row;
    }
}

}

QString ritmikBoxName(int row, int column)
{
    return QStringLiteral("QRRichText%1").arg(boxNumber(row, column));
}

QRect ritmikBoxRect(int row, int column)
{
    const int top = row == 1 ? 53 : row == 25 ? 1013 : 98 + 40 * (row - 2);
    return {10 + 70 * (column - 1), top, 60, 20};
}

Page ritmikPage()
{
    Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::Rhythmic);
    for (int column = 1; column <= 10; ++column) {
        for (int row = 1; row <= 25; ++row) {
            const QRect r = ritmikBoxRect(row, column);
            Cell box = richTextCell(ritmikBoxName(row, column), r.left(), r.top(), r.width(), r.height());
            box.font = {QStringLiteral("Arial"), 19, false, false};
            box.align = column <= 3 ? CellAlign::Centre : CellAlign::Left;
            box.frame = FrameLeft | FrameRight | FrameBottom;
            page.add(box);
        }
    }
    return page;
}

void writeRitmik(Page& page, const QVector<RitmikRow>& rows)
{
    for (int row = 1; row <= 25; ++row) {
        QString texts[3];
        if (row <= rows.size()) {
            const RitmikRow& numbers = rows[row - 1];
            texts[0] = QString::number(numbers.first);
            texts[1] = QString::number(numbers.second);
            texts[2] = QString::number(numbers.third);
        }
        for (int column = 1; column <= 3; ++column)
            page.cell(ritmikBoxName(row, column)).text = texts[column - 1];
    }
}
