#include "RitmikPage.h"

#include "AnswerKey.h"
#include "PageFrame.h"
#include "PageGrid.h"
#include "RitmikGenerators.h"

namespace {

// The first four columns keep the numbering of the four-column design; the
// other six were added after it, column by column.
QString boxName(const GridSlot& s)
{
    const auto [column, row] = s.place;
    if (column <= 4)
        return numberedName("QRRichText", fourColumnDesign()[column - 1][row - 1]);
    return numberedName("QRRichText", 100 + 25 * (column - 5) + row);
}

// The last row stands 4 px above the design, so its boxes end 6 px clear of the ribbon.
QPoint boxOrigin(GridPlace p)
{
    const int top = p.row == 1 ? 53 : p.row == 25 ? 1009 : 98 + 40 * (p.row - 2);
    return {10 + 70 * (p.column - 1), top};
}

const PageGrid& ritmikGrid()
{
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::downColumns(10, 25), boxOrigin);
        Cell box = richTextCell({}, 0, 0, 60, 20);
        box.font = {QStringLiteral("Arial"), 19, false, false};
        box.frame = FrameLeft | FrameRight | FrameBottom;
        g.addRole(box, boxName);
        // The three boxes the sheet fills centre their numbers.
        g.setAdjust([](Cell& c, const GridSlot& s, int) {
            if (s.place.column <= 3)
                c.align = CellAlign::Centre;
        });
        return g;
    }();
    return grid;
}

int slotAt(int row, int column) { return ritmikGrid().order().slotAt({column, row}); }

}

QString ritmikBoxName(int row, int column) { return ritmikGrid().name(slotAt(row, column)); }

QRect ritmikBoxRect(int row, int column)
{
    const Cell box = ritmikGrid().designed(slotAt(row, column));
    return {box.left, box.top, box.width, box.height};
}

Page ritmikPage()
{
    Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::Rhythmic);
    ritmikGrid().addTo(page);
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

Page ritmikKey(const Page& sheet, const QVector<RitmikRow>& rows)
{
    Page key = answerKeyPage(sheet);
    for (int row = 1; row <= 25 && row <= rows.size(); ++row) {
        for (int column = 4; column <= 10; ++column) {
            Cell& box = key.cell(ritmikBoxName(row, column));
            box.text = QString::number(ritmikTerm(rows[row - 1], column));
            box.align = CellAlign::Centre;
            markAnswer(box);
        }
    }
    return key;
}
