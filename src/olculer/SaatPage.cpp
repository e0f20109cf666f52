#include "SaatPage.h"

#include "PageFrame.h"

namespace {

// Picture left and top, and the answer boxes' top, of each clock; the design
// nudged a few faces out of line and the page keeps them where they were.
struct Row {
    int pictureLeft[3];
    int pictureTop;
    int pictureHeight;
    int boxTop;
};
constexpr Row Rows[4] = {
    {{32, 272, 520}, 53, 212, 271},
    {{32, 272, 520}, 297, 210, 513},
    {{32, 279, 520}, 539, 213, 758},
    {{26, 279, 520}, 784, 213, 1003},
};
constexpr int BoxLeft[3] = {40, 292, 532};

}

SaatSlot saatSlot(int clock)
{
    const Row& row = Rows[(clock - 1) / 3];
    const int column = (clock - 1) % 3;
    SaatSlot slot;
    slot.picture = QStringLiteral("QRImage%1").arg(clock + 2);
    slot.pictureRect = QRect(row.pictureLeft[column], row.pictureTop, 188, row.pictureHeight);
    slot.box = QStringLiteral("QRRichText%1").arg(clock);
    slot.boxRect = QRect(BoxLeft[column], row.boxTop, 160, clock == 6 ? 22 : 20);
    return slot;
}

Page saatPage()
{
    Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman);
    for (int clock = 1; clock <= 12; ++clock) {
        const SaatSlot s = saatSlot(clock);
        const QRect& p = s.pictureRect;
        page.add(pictureCell(s.picture, p.left(), p.top(), p.width(), p.height(), PictureId::ClockFace, false));
    }
    for (int clock = 1; clock <= 12; ++clock) {
        const QRect b = saatSlot(clock).boxRect;
        Cell box = richTextCell(saatSlot(clock).box, b.left(), b.top(), b.width(), b.height());
        box.font = {QStringLiteral("Arial"), 19, false, false};
        box.align = CellAlign::Centre;
        box.frame = FrameAll;
        page.add(box);
    }
    page.add(lineCell(QStringLiteral("QRShape1"), 226, 53, 9, 982, true));
    page.add(lineCell(QStringLiteral("QRShape2"), 490, 53, 9, 982, true));
    return page;
}

void writeSaat(Page& page, const QStringList& times)
{
    for (int clock = 1; clock <= 12; ++clock)
        page.cell(saatSlot(clock).box).text = clock <= times.size() ? times[clock - 1] : QString();
}
