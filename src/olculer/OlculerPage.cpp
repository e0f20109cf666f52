#include "OlculerPage.h"

#include "PageFrame.h"
#include "PageGrid.h"

namespace {

const QString TitleCell = QStringLiteral("QRRichText25");
const QString Title = QStringLiteral("Aşağıdaki alıştırmaları yapınız.");
constexpr int TextHeight = 22;

const PageGrid& olculerGrid()
{
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::downColumns(2, 24),
                   [](GridPlace p) { return QPoint(p.column == 1 ? 30 : 380, 82 + 40 * (p.row - 1)); });
        // 22 px high, not 20: the tails of y, ç and ş reach 21 px below a
        // 19 px line's top and would be cut off.
        Cell problem = richTextCell({}, 0, 0, 330, TextHeight);
        problem.font = {QStringLiteral("Arial"), 19, false, false};
        g.addRole(problem, [](const GridSlot& s) { return olculerCellName(s.number); });
        g.addRule(lineCell(QStringLiteral("QRShape1"), 360, 80, 9, 945, true), 2);
        return g;
    }();
    return grid;
}

}

QString olculerCellName(int problem) { return numberedName("QRRichText", problem <= 24 ? problem : problem + 1); }

Page olculerPage()
{
    Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits);
    Cell title = richTextCell(TitleCell, 30, 55, 667, TextHeight);
    title.font = {QStringLiteral("Arial"), 19, false, true};
    title.align = CellAlign::Centre;
    page.add(title);
    olculerGrid().addTo(page);
    return page;
}

void writeOlculer(Page& page, const OlculerSheet& sheet)
{
    QStringList texts;
    for (const auto* list : {&sheet.left, &sheet.right})
        for (const OlculerProblem& p : *list)
            texts << olculerText(p);
    page.cell(TitleCell).text = Title;
    olculerGrid().write(page, texts);
    olculerGrid().showColumn(page, 2, sheet.columnRule);
}
