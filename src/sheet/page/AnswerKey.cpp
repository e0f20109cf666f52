/*
 * Builds an answer key from a finished worksheet page and shapes the cells written into it.
 * answerKeyPage copies every cell and every frame cell name, then hides the site label and puts a
 * title label in its place. answerCell and markAnswer give answer cells their bold answer look.
 * pupilNameRoom measures the free span between the name header and the class header.
 */
#include "AnswerKey.h"

#include "TextFit.h"

namespace {
const QString TitleCell = QStringLiteral("QRLabelCevapAnahtari");
constexpr int NameGap = 6;
}

void markAnswer(Cell& cell)
{
    cell.answer = true;
    cell.font.bold = true;
}

Cell answerCell(const QString& name, const QRect& r, CellFont font, const QString& text, CellAlign align)
{
    // The font comes in by value, so clearing its underline leaves the caller's copy alone.
    // markAnswer runs after the font is assigned, since that assignment would otherwise overwrite
    // the bold it sets.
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
    key.siteCellName = sheet.siteCellName;
    key.nameCellName = sheet.nameCellName;
    key.classCellName = sheet.classCellName;
    key.numberCellName = sheet.numberCellName;
    key.codeRoomRight = sheet.codeRoomRight;

    // In the site label's place, where it takes no room from a pupil's name.
    Cell& site = key.cell(sheet.siteCellName);
    // Width 0 is fine because autoWidth makes layoutRect take the text's width. The site cell is
    // hidden rather than removed, so key.cell(siteCellName) still resolves. `site` is only used
    // before key.add, since appending may move the cells that the reference points into.
    Cell title = labelCell(TitleCell, site.left, site.top, 0, site.height, AnswerKeyTitle);
    title.font = site.font;
    markAnswer(title);
    title.autoWidth = true;
    site.visible = false;
    key.add(title);
    return key;
}

QRect pupilNameRoom(const Page& page)
{
    const QRect name = layoutRect(page.cell(page.nameCellName));
    // QRect::right() is left + width - 1, so the +1 gives the first free pixel. For example, a
    // name label at 40 that is 80 wide ends at 119, so the room starts at 126; with the class cell
    // at 425 the room is 425 - 6 - 126 = 293 wide.
    const int left = name.right() + 1 + NameGap;
    return QRect(left, name.top(), page.cell(page.classCellName).left - NameGap - left, name.height());
}
