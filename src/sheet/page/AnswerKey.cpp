#include "AnswerKey.h"

#include "TextFit.h"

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

Cell answerCell(const QString& name, const QRect& r, CellFont font, const QString& text, CellAlign align)
{
    Cell cell = richTextCell(name, r.left(), r.top(), r.width(), r.height(), text);
    font.underline = false;
    cell.font = font;
    cell.align = align;
    markAnswer(cell);
    return cell;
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
    key.codeRoomRight = sheet.codeRoomRight;

    const Cell& classCell = sheet.cell(sheet.classCellName);
    Cell title = labelCell(TitleCell, 0, classCell.top, 0, classCell.height, AnswerKeyTitle);
    title.font = classCell.font;
    markAnswer(title);
    title.width = textWidth(title.font, AnswerKeyTitle);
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
