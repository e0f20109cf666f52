#include "AnswerCells.h"

#include "AnswerKey.h"
#include "FractionCell.h"
#include "TextFit.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

constexpr int SmallestSignFont = 8;
constexpr int SignClearance = 2;
// Room either side of a bold digit of a stacked answer, so none touches the
// bar or its neighbour.
constexpr int WholePadding = 4;
constexpr int FractionPadding = 8;
constexpr int FractionMinimum = 24;
constexpr int WholeGap = 2;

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

bool fitAnswerText(Cell& cell, int largest, int smallest, int maxLines)
{
    const QString words = QString(cell.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Bold glyphs reach a little past their advance.
    const auto lines = [&](int size) {
        cell.font.pixelSize = size;
        std::optional<QStringList> l = wrapped(cell.font, words, cell.width - 2, maxLines);
        if (l && l->size() * fontMetrics(cell.font).lineSpacing() > cell.height)
            l.reset();
        return l;
    };
    const std::optional<QStringList> fitting = lines(largestFitting(smallest, largest, [&](int size) { return lines(size).has_value(); }));
    cell.text = fitting ? fitting->join(QLatin1Char('\n')) : words;
    return fitting.has_value();
}

Cell signOver(const QString& name, CellFont font, const QString& sign, qreal centre, qreal ceiling, qreal floor)
{
    font.bold = true;
    font.underline = false;
    const auto baselineAt = [&](int size) {
        font.pixelSize = size;
        return floor - SignClearance - fontMetrics(font).tightBoundingRect(sign).bottom();
    };
    font.pixelSize = largestFitting(SmallestSignFont, font.pixelSize, [&](int size) {
        return baselineAt(size) + fontMetrics(font).tightBoundingRect(sign).top() >= ceiling + SignClearance;
    });
    const int size = font.pixelSize;
    const QFontMetricsF fm = fontMetrics(font);
    const qreal baseline = baselineAt(size);
    // Rounded up the page, so the sign keeps at least its clearance from the problem.
    Cell cell = richTextCell(name, int(std::round(centre)) - size, int(std::floor(baseline - fm.ascent())), 2 * size,
                             int(std::ceil(fm.lineSpacing())) + 1, sign);
    cell.font = font;
    cell.align = CellAlign::Centre;
    markAnswer(cell);
    return cell;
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
