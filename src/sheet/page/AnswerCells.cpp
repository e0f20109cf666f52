#include "AnswerCells.h"

#include "AnswerKey.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

constexpr int SmallestSignFont = 8;
constexpr int SignClearance = 2;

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
    for (int size = largest; size >= smallest; --size) {
        cell.font.pixelSize = size;
        // Bold glyphs reach a little past their advance.
        const std::optional<QStringList> lines = wrapped(cell.font, words, cell.width - 2, maxLines);
        if (lines && lines->size() * fontMetrics(cell.font).lineSpacing() <= cell.height) {
            cell.text = lines->join(QLatin1Char('\n'));
            return true;
        }
    }
    cell.text = words;
    return false;
}

Cell signOver(const QString& name, CellFont font, const QString& sign, qreal centre, qreal ceiling, qreal floor)
{
    font.bold = true;
    font.underline = false;
    const int largest = font.pixelSize;
    for (int size = largest; size >= SmallestSignFont; --size) {
        font.pixelSize = size;
        const QFontMetricsF fm = fontMetrics(font);
        const QRectF ink = fm.tightBoundingRect(sign);
        const qreal baseline = floor - SignClearance - ink.bottom();
        if (baseline + ink.top() < ceiling + SignClearance && size > SmallestSignFont)
            continue;
        // Rounded up the page, so the sign keeps at least its clearance from the problem.
        Cell cell = richTextCell(name, int(std::round(centre)) - size, int(std::floor(baseline - fm.ascent())), 2 * size,
                                 int(std::ceil(fm.lineSpacing())) + 1, sign);
        cell.font = font;
        cell.align = CellAlign::Centre;
        markAnswer(cell);
        return cell;
    }
    return {};
}
