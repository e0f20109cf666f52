#include "AnswerKey.h"

#include <QFontMetricsF>

#include <cmath>

namespace {
const QString TitleCell = QStringLiteral("QRLabelCevapAnahtari");
constexpr int TitleGap = 12;
constexpr int NameGap = 6;
}

void markAnswer(Cell& cell)
{
    cell.answer = true;
    cell.font.bold = true;
}

Page answerKeyPage(const Page& sheet)
{
    Page key(sheet.name() + QStringLiteral(".key"), sheet.margins());
    for (const Cell& cell : sheet.cells())
        key.add(cell);
    key.teacherCellName = sheet.teacherCellName;
    key.dateCellName = sheet.dateCellName;
    key.nameCellName = sheet.nameCellName;
    key.classCellName = sheet.classCellName;
    key.numberCellName = sheet.numberCellName;

    const Cell& classCell = sheet.cell(sheet.classCellName);
    Cell title = labelCell(TitleCell, 0, classCell.top, 0, classCell.height, AnswerKeyTitle);
    title.font = classCell.font;
    markAnswer(title);
    title.width = int(std::ceil(QFontMetricsF(qfontFor(title.font)).horizontalAdvance(AnswerKeyTitle)));
    title.left = classCell.left - TitleGap - title.width;
    key.add(title);
    return key;
}

QRect pupilNameRoom(const Page& page)
{
    const QRect name = layoutRect(page.cell(page.nameCellName));
    const int end = page.has(TitleCell) ? page.cell(TitleCell).left : page.cell(page.classCellName).left;
    return QRect(name.right() + 1 + NameGap, name.top(), end - NameGap - (name.right() + 1 + NameGap), name.height());
}
