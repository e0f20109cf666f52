#include "AnswerCells.h"

#include "AnswerKey.h"
#include "FractionCell.h"
#include "PageInk.h"
#include "TextFit.h"

#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int SmallestSignFont = 8;
constexpr int HugRoom = 2;
// Signs may be drawn larger than the digits' face: some faces draw them small.
constexpr int SignGrowth = 3;
// Ink of an answer keeps this far from other ink; the page check wants 1 px.
constexpr qreal InkClearance = 3;
// Everything between the ribbons keeps 6 px from them, so the page reads as framed.
constexpr qreal RibbonRoom = 6.25;
// An answer in the gap under its problem hangs this far under the problem's
// ink, closer where the gap is low (over a ribbon).
constexpr qreal GapDrop = 4;
constexpr qreal LeastGapDrop = 1.5;
// Room either side of a bold digit of a stacked answer, so none touches the
// bar or its neighbour.
constexpr int WholePadding = 4;
constexpr int FractionPadding = 8;
constexpr int FractionMinimum = 24;
constexpr int WholeGap = 2;

// Where a text's glyphs put ink around its baseline origin, drawn as the page draws them.
QRectF outline(const CellFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, qfontFor(font), text);
    return path.boundingRect();
}

// A cell just as wide as its widest line and centred on it, so the text
// still starts at `left` while a glyph reaching left of its start is not cut off.
void hugText(Cell& cell, int left)
{
    qreal widest = 0;
    for (const QString& line : cell.text.split(QLatin1Char('\n')))
        widest = std::max(widest, textAdvance(cell.font, line));
    cell.left = left - HugRoom;
    cell.width = int(std::ceil(widest)) + 2 * HugRoom;
    cell.align = CellAlign::Centre;
}

// Greedy breaking at blanks into lines no wider than `width`, or none.
std::optional<QStringList> wrapped(const CellFont& font, const QString& text, qreal width, int maxLines)
{
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && textAdvance(font, lines.last() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else if (textAdvance(font, word) <= width && lines.size() < maxLines)
            lines << word;
        else
            return std::nullopt;
    }
    return lines;
}

}

void signInDots(Page& key, const QString& problemName, const QString& dots, const QString& answerName, const QString& sign)
{
    Cell& problem = key.cell(problemName);
    const QString text = problem.text;
    const qsizetype gap = text.indexOf(dots);
    const QString first = text.left(gap), second = text.mid(gap + dots.size());
    const QFontMetricsF digits = fontMetrics(problem.font);
    const qreal baseline = problem.top + digits.ascent();
    const QRectF digitInk = outline(problem.font, QStringLiteral("0123456789"));
    const qreal centre = problem.left + digits.horizontalAdvance(first) + digits.horizontalAdvance(dots) / 2;
    const int secondLeft = qRound(problem.left + digits.horizontalAdvance(first + dots));

    // The second number where it stood in the whole line.
    Cell rest = problem;
    rest.name = problemName + QStringLiteral("Devam");
    rest.text = second;
    rest.left = secondLeft;
    rest.width = problem.left + problem.width - secondLeft;
    problem.text = first;

    CellFont font = problem.font;
    font.bold = true;
    font.underline = false;
    font.pixelSize = largestFitting(SmallestSignFont, SignGrowth * problem.font.pixelSize, [&](int size) {
        font.pixelSize = size;
        return outline(font, sign).height() <= digitInk.height();
    });
    const QFontMetricsF fm = fontMetrics(font);
    const QRectF signInk = outline(font, sign);
    // Its ink centred on the digits' ink, so it reads as one of them.
    const qreal signBaseline = baseline + digitInk.center().y() - signInk.center().y();
    Cell cell = richTextCell(answerName, int(std::round(centre)) - font.pixelSize, int(std::round(signBaseline - fm.ascent())),
                             2 * font.pixelSize, int(std::ceil(fm.lineSpacing())) + 1, sign);
    cell.font = font;
    cell.align = CellAlign::Centre;
    markAnswer(cell);
    key.add(cell);
    key.add(rest);
}

QVector<Cell> answersAlike(const QVector<QVector<AnswerPlace>>& places, int largest, int smallest)
{
    const auto cellsAt = [&](int size, bool anyway) -> std::optional<QVector<Cell>> {
        QVector<Cell> cells;
        for (const QVector<AnswerPlace>& answer : places) {
            std::optional<Cell> cell;
            for (const AnswerPlace& place : answer)
                if ((cell = place(size, false)))
                    break;
            if (!cell && anyway)
                cell = answer.first()(size, true);
            if (!cell)
                return std::nullopt;
            cells << *cell;
        }
        return cells;
    };
    // The size found was the last one tried that fitted, unless none did: its cells are kept, not made again.
    std::optional<QVector<Cell>> fitted;
    int fittedSize = 0;
    const int size = largestFitting(smallest, largest, [&](int s) {
        std::optional<QVector<Cell>> cells = cellsAt(s, false);
        if (!cells)
            return false;
        fitted = std::move(cells);
        fittedSize = s;
        return true;
    });
    if (fitted && fittedSize == size)
        return *fitted;
    // An answer with no room even at the smallest size is still printed, in its first place.
    return *cellsAt(size, true);
}

QRectF cellInk(const Cell& cell, bool* clipped)
{
    Page alone;
    alone.add(cell);
    QRectF box;
    bool cut = false;
    for (const Ink& ink : pageInk(alone)) {
        box |= ink.box;
        cut = cut || ink.clipped;
    }
    if (clipped)
        *clipped = cut;
    return box.translated(-QPointF(alone.contentOrigin()));
}

InkBand inkBandUnder(const QVector<Ink>& ink, const Page& page, const Cell& cell, int left, int right)
{
    const QPointF origin = page.contentOrigin();
    InkBand band{qreal(cell.top), qreal(page.marginRect().height())};
    for (const Ink& i : ink)
        if (i.cell == cell.name)
            band.top = std::max(band.top, i.box.bottom() - origin.y());
    for (const Ink& i : ink) {
        const QRectF box = i.box.translated(-origin);
        if (i.cell != cell.name && box.top() >= band.top && box.right() > left && box.left() < right)
            band.bottom = std::min(band.bottom, box.top() - (i.kind == InkKind::Picture ? RibbonRoom - InkClearance : 0));
    }
    return band;
}

namespace {

Cell answerText(const QString& name, const CellFont& like, int size, const QString& text, int left, int top, int width, int height)
{
    CellFont font = like;
    font.pixelSize = size;
    return answerCell(name, {left, top, width, height}, font, text);
}

// The cell's ink sits clear of everything outside `left`..`right` and `top`..`bottom`, none cut off.
bool inkWithin(const Cell& cell, int left, int right, qreal top, qreal bottom)
{
    bool clipped = false;
    const QRectF ink = cellInk(cell, &clipped);
    return !clipped && ink.left() >= left - InkClearance && ink.right() <= right - InkClearance && ink.top() >= top + InkClearance
        && ink.bottom() <= bottom - InkClearance;
}

}

AnswerPlace inGap(const QString& name, const CellFont& font, const QString& text, int left, int right, InkBand band)
{
    return [=](int size, bool anyway) -> std::optional<Cell> {
        Cell cell = answerText(name, font, size, text, left, 0, right - left, 0);
        const QFontMetricsF fm = fontMetrics(cell.font);
        const QRectF ink = outline(cell.font, text);
        // Snug under its own problem, so it reads with that row.
        const qreal drop = std::clamp(band.bottom - InkClearance - band.top - ink.height() - 1, LeastGapDrop, GapDrop);
        cell.top = int(std::round(band.top + drop - fm.ascent() - ink.top()));
        cell.height = int(std::ceil(fm.lineSpacing())) + 1;
        hugText(cell, left);
        if (!anyway && !inkWithin(cell, left, right, band.top - InkClearance + 1, band.bottom))
            return std::nullopt;
        return cell;
    };
}

AnswerPlace onLine(const QString& name, const Cell& problem, const QString& text, int left, int right)
{
    return [=](int size, bool anyway) -> std::optional<Cell> {
        if (size > problem.font.pixelSize && !anyway)
            return std::nullopt;
        Cell cell = answerText(name, problem.font, size, text, left, problem.top, right - left, problem.height);
        keepBaseline(cell, problem.font);
        if (textAdvance(cell.font, text) > right - left - 2 && !anyway)
            return std::nullopt;
        hugText(cell, left);
        bool clipped = false;
        const QRectF ink = cellInk(cell, &clipped);
        if ((clipped || ink.right() > right - InkClearance) && !anyway)
            return std::nullopt;
        return cell;
    };
}

AnswerPlace inBlock(const QString& name, const Cell& problem, const QString& text, int left, int right, int top, qreal bottom,
                    int maxLines)
{
    const AnswerPlace alone = onLine(name, problem, text, left, right);
    return [=](int size, bool anyway) -> std::optional<Cell> {
        if (std::optional<Cell> one = alone(size, false))
            return one;
        Cell cell = answerText(name, problem.font, size, text, left, top, right - left, int(bottom - InkClearance) - top);
        cell.middle = true;
        // Bold glyphs reach a little past their advance.
        const std::optional<QStringList> lines = wrapped(cell.font, text, cell.width - 2 - InkClearance, maxLines);
        if (!lines || lines->size() * fontMetrics(cell.font).lineSpacing() > cell.height)
            return anyway ? alone(size, true) : std::nullopt;
        cell.text = lines->join(QLatin1Char('\n'));
        hugText(cell, left);
        if (!anyway && !inkWithin(cell, left, right, top - InkClearance, bottom))
            return std::nullopt;
        return cell;
    };
}

void addStackedAnswer(Page& key, const StackNames& names, int left, const StackRows& rows, const Fraction& answer)
{
    const CellFont font = fractionAnswerFont();
    if (answer.whole != 0 || isWholeNumber(answer)) {
        const QString whole = QString::number(answer.whole);
        const int width = textWidth(font, whole) + WholePadding;
        key.add(answerCell(names.whole, {left, rows.middle.top(), width, rows.middle.height()}, font, whole, CellAlign::Centre));
        left += width + WholeGap;
    }
    if (isWholeNumber(answer))
        return;
    const QString numerator = QString::number(answer.numerator), denominator = QString::number(answer.denominator);
    const int width = std::max(FractionMinimum, std::max(textWidth(font, numerator), textWidth(font, denominator)) + FractionPadding);
    Cell top = answerCell(names.numerator, {left, rows.numerator.top(), width, rows.numerator.height()}, font, numerator,
                          CellAlign::Centre);
    top.frame = FrameBottom;
    key.add(top);
    key.add(answerCell(names.denominator, {left, rows.denominator.top(), width, rows.denominator.height()}, font,
                       denominator, CellAlign::Centre));
}
