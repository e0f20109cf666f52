/*
 * Fits a text into a width, first by shrinking its font down to a floor, then by cutting it and
 * adding an ellipsis, with the baseline kept where it was. Every search goes through
 * largestFitting.
 */
#include "TextFit.h"

#include <cmath>

int largestFitting(int smallest, int largest, const std::function<bool(int)>& fits)
{
    // Most texts fit at once: one measurement for them.
    if (largest <= smallest || fits(largest))
        return std::max(smallest, largest);
    // Fits must hold up to some value and fail above it; the midpoint rounds up so low always
    // moves. From 10 to 13 with only 10 and 11 fitting: 13 fails, 11 fits, 12 fails, giving 11. If
    // none fit, smallest still comes back.
    int low = smallest, high = largest - 1;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int fittingPixelSize(CellFont font, const QString& text, qreal width, int smallest)
{
    return largestFitting(smallest, font.pixelSize, [&](int size) {
        font.pixelSize = size;
        return textAdvance(font, text) <= width;
    });
}

QString fittingStart(const CellFont& font, const QString& text, qreal width)
{
    const QFontMetricsF metrics = fontMetrics(font);
    const auto start = [&text](int length) {
        QString s = text.left(length);
        // Never half of a character outside the basic plane.
        if (!s.isEmpty() && s.back().isHighSurrogate())
            s.chop(1);
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    };
    return start(largestFitting(0, int(text.size()), [&](int length) {
        return metrics.horizontalAdvance(start(length)) <= width;
    }));
}

QString fittingText(const CellFont& font, const QString& text, qreal width)
{
    if (textAdvance(font, text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    // The ellipsis's width is kept free before the longest start is sought.
    return fittingStart(font, text, width - textAdvance(font, ellipsis)) + ellipsis;
}

void fitTextInto(Cell& cell, const QString& text, qreal width, int smallest)
{
    const CellFont own = cell.font;
    cell.font.pixelSize = fittingPixelSize(cell.font, text, width, smallest);
    cell.text = fittingText(cell.font, text, width);
    keepBaseline(cell, own);
}

int textWidth(const CellFont& font, const QString& text) { return int(std::ceil(textAdvance(font, text))); }

void keepBaseline(Cell& cell, const CellFont& like)
{
    // Moves the top by the change in ascent: 12 at the old size and 9 at the new moves it down 3.
    cell.top += qRound(fontMetrics(like).ascent() - fontMetrics(cell.font).ascent());
}
