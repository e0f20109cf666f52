/*
 * Builds the frame shared by every worksheet page and fills its footer. framePlacement gives the
 * coordinates for each page kind. framedPage adds the header labels, both ribbon pictures, the
 * footer labels and the code cell, and records their names on the Page. fillFooter, run after each
 * generation, writes the teacher and date and places the code between the date and the site label.
 * writeCodeCell and codeOnPage agree on the "Kod:" prefix, so the code lives on as cell text from
 * one call to the next.
 */
#include "PageFrame.h"

#include "AppTexts.h"
#include "TextFit.h"

FramePlacement framePlacement(FrameKind kind)
{
    switch (kind) {
    case FrameKind::ClocksRoman:
        // The fields run in this order: margins, header top, header x of name/class/number, top
        // and bottom ribbon rectangles, footer top, then footer x of teacher/date/site.
        return {Margins::Standard, 0, {40, 425, 565}, {8, 22, 713, 25}, {0, 1036, 714, 32}, 1065, {55, 408, 592}};
    // The footer stands 2 px below the design on these two, where the
    // ribbon's ink reaches down to the footer's top.
    case FrameKind::Rhythmic:
        return {Margins::Standard, 0, {40, 425, 565}, {8, 22, 713, 25}, {0, 1032, 714, 32}, 1062, {55, 408, 592}};
    case FrameKind::NumbersUnits:
        return {Margins::Standard, 0, {40, 424, 568}, {8, 22, 713, 25}, {0, 1032, 713, 33}, 1064, {56, 408, 592}};
    case FrameKind::FourOpsColumn:
        return {Margins::Standard, 0, {50, 424, 568}, {8, 22, 713, 25}, {0, 1025, 713, 33}, 1060, {56, 408, 592}};
    case FrameKind::FourOpsDivision:
        return {Margins::Standard, 0, {40, 424, 568}, {0, 20, 721, 25}, {0, 1020, 713, 33}, 1055, {56, 408, 592}};
    case FrameKind::FourOpsSideBySide:
        return {Margins::Standard, 0, {40, 425, 565}, {8, 22, 713, 25}, {0, 1032, 714, 32}, 1062, {55, 408, 592}};
    case FrameKind::FractionsDecimals:
        return {Margins::NarrowLeft, 0, {50, 434, 578}, {30, 22, 721, 25}, {24, 1032, 713, 33}, 1064, {80, 432, 616}};
    case FrameKind::Sudoku:
        return {Margins::Sudoku, 48, {70, 455, 595}, {43, 74, 713, 25}, {43, 1019, 714, 32}, 1057, {97, 450, 634}};
    }
    // Only reached for a value outside the enum.
    return {};
}

namespace {

const QString CodeWord = QStringLiteral("Kod:");
// Clear of the date and the site label on either side.
constexpr int CodeGap = 8;
constexpr int CodeLargest = 9;
// Smaller than this a teacher could not read the code back.
constexpr int CodeSmallest = 7;
constexpr int FrameLabelPixels = 13;
// A long teacher's name is set smaller down to this, then cut.
constexpr int TeacherSmallest = 10;
constexpr int TeacherGap = 8;

Cell frameLabel(const QString& name, int left, int top, const QString& text)
{
    // Width 0 because autoWidth takes the width from the text.
    Cell c = labelCell(name, left, top, 0, 20, text);
    c.font = {QStringLiteral("Comic Sans MS"), FrameLabelPixels, true, false};
    c.autoWidth = true;
    return c;
}

Cell ribbon(const QString& name, const QRect& box, PictureId picture)
{
    return pictureCell(name, box.left(), box.top(), box.width(), box.height(), picture, true);
}

}

Page framedPage(const QString& pageName, FrameKind kind, const FrameCellNames& names)
{
    const FramePlacement g = framePlacement(kind);
    Page page(pageName, g.margins);
    page.add(frameLabel(names.nameHeader, g.headerX[0], g.headerTop, QStringLiteral("Adı Soyadı:")));
    page.add(frameLabel(names.classHeader, g.headerX[1], g.headerTop, QStringLiteral("Sınıfı:")));
    page.add(frameLabel(names.numberHeader, g.headerX[2], g.headerTop, QStringLiteral("Nu.:")));
    page.add(ribbon(names.ribbonTop, g.ribbonTop, PictureId::RibbonTop));
    page.add(ribbon(names.ribbonBottom, g.ribbonBottom, PictureId::RibbonBottom));
    // The dots hold the teacher and date places until fillFooter writes them.
    const QString dots(15, QLatin1Char('.'));
    page.add(frameLabel(names.teacher, g.footerX[0], g.footerTop, dots));
    page.add(frameLabel(names.date, g.footerX[1], g.footerTop, dots));
    page.add(frameLabel(names.site, g.footerX[2], g.footerTop, AppTexts::siteLabel()));
    // The code cell starts empty and 0 wide at the date's x; fillFooter moves and sizes it.
    Cell code = richTextCell(SheetCodeCell, g.footerX[1], g.footerTop, 0, 20, QString());
    code.font = {QStringLiteral("Comic Sans MS"), CodeLargest, false, false};
    code.quiet = true;
    page.add(code);
    // For example, footerX[2] = 565 gives codeRoomRight = 557.
    page.codeRoomRight = g.footerX[2] - CodeGap;
    page.nameCellName = names.nameHeader;
    page.classCellName = names.classHeader;
    page.numberCellName = names.numberHeader;
    page.teacherCellName = names.teacher;
    page.dateCellName = names.date;
    page.siteCellName = names.site;
    return page;
}

void fillFooter(Page& page, const QString& teacherText, const QString& dateText)
{
    Cell& date = page.cell(page.dateCellName);
    date.text = dateText;
    Cell& teacher = page.cell(page.teacherCellName);
    // Cleared first, so an empty teacherText leaves the cell empty.
    teacher.text.clear();
    // From its own size and row each time, however small the last name was set.
    teacher.font.pixelSize = FrameLabelPixels;
    teacher.font.bold = true;
    teacher.top = date.top;
    if (!teacherText.isEmpty()) {
        const QString text = QStringLiteral("Hazırlayan: ") + teacherText;
        // For footerX {55, 408, 592} this gives 408 - 8 - 55 - 2 = 343 px.
        const int room = date.left - TeacherGap - teacher.left - 2;
        // Regular letters are narrower: a long name stays whole a little longer.
        if (textWidth({teacher.font.family, TeacherSmallest, true}, text) > room)
            teacher.font.bold = false;
        fitTextInto(teacher, text, room, TeacherSmallest);
    }
    // Pages without a code cell stop once the teacher and date are written.
    if (!page.has(SheetCodeCell))
        return;
    Cell& code = page.cell(SheetCodeCell);
    code.font.pixelSize = CodeLargest;
    code.top = date.top;
    // The code starts one gap past the end of the date text as written in the date's face.
    code.left = date.left + textWidth(date.font, dateText) + CodeGap;
    // A glyph's ink may stand a pixel past its advance.
    const int room = page.codeRoomRight - code.left - 2;
    // The extra 2 px keep the ink that runs past the advance inside the cell.
    code.width = room + 2;
    // Read back from the cell itself, so writeCodeCell must run first. Both the one-line and
    // two-line forms start with the word, and trimmed drops the newline, so running fillFooter
    // again reads the same code.
    const QString written = codeOnPage(page);
    const QString oneLine = CodeWord + QLatin1Char(' ') + written;
    const CellFont smallest{code.font.family, CodeSmallest};
    // Hidden when there is no code, or when the bare code at the smallest size is already too
    // wide.
    code.visible = !written.isEmpty() && textWidth(smallest, written) <= room;
    if (!code.visible)
        return;
    // One line when word and code fit at the smallest size; otherwise the word goes above the
    // code, both at the smallest size.
    if (textWidth(smallest, oneLine) <= room) {
        code.text = oneLine;
        code.font.pixelSize = fittingPixelSize(code.font, oneLine, room, CodeSmallest);
        keepBaseline(code, date.font);
    } else {
        // A long code goes under its word, both lines in the footer's band.
        code.text = CodeWord + QLatin1Char('\n') + written;
        code.font.pixelSize = CodeSmallest;
    }
}

void writeCodeCell(Page& page, const QString& code)
{
    if (page.has(SheetCodeCell))
        page.cell(SheetCodeCell).text = code.isEmpty() ? QString() : CodeWord + QLatin1Char(' ') + code;
}

QString codeOnPage(const Page& page)
{
    if (!page.has(SheetCodeCell))
        return {};
    const QString text = page.cell(SheetCodeCell).text;
    // Text without the prefix gives an empty code.
    return text.startsWith(CodeWord) ? text.mid(CodeWord.size()).trimmed() : QString();
}
