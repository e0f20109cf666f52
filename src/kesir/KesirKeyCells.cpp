#include "KesirKeyCells.h"

#include "AnswerKey.h"
#include "FractionCell.h"
#include "TextFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Between the rectangles of a figure, side by side and one line below another.
constexpr int FigureGap = 4;
// The smallest face a line of answer words shrinks to.
constexpr int SmallestAnswerFace = 11;

QString name(const char* role, int exercise)
{
    return QStringLiteral("QRCevap%1%2").arg(QLatin1String(role)).arg(exercise);
}

// A figure's parts follow their exercise's number after a "_".
QString figureName(int exercise) { return QStringLiteral("QRCevapSekil%1").arg(exercise); }

}

QStringList kesirAnswerNames(int exercise)
{
    return {name("Tam", exercise), name("Pay", exercise), name("Payda", exercise), name("", exercise), figureName(exercise)};
}

void addStackedAnswer(Page& key, int exercise, int left, const StackRows& rows, const Fraction& answer)
{
    addStackedAnswer(key, {name("Tam", exercise), name("Pay", exercise), name("Payda", exercise)}, left, rows, answer);
}

void addAnswerText(Page& key, int exercise, const QRect& rect, const QString& text)
{
    Cell c = answerCell(name("", exercise), rect, fractionAnswerFont(), text);
    c.font.pixelSize = fittingPixelSize(c.font, text, rect.width(), SmallestAnswerFace);
    // A smaller face sits on the line's baseline, not at its top.
    keepBaseline(c, fractionAnswerFont());
    key.add(c);
}

QSize figureSize(const FractionFigure& figure, const FigureLayout& layout)
{
    const int n = figure.rectangles();
    if (n == 0)
        return {};
    const int across = std::min(n, layout.perLine), lines = (n + layout.perLine - 1) / layout.perLine;
    return {across * (layout.wholeWidth + 1) + (across - 1) * FigureGap, lines * layout.height + (lines - 1) * FigureGap};
}

void addFigure(Page& key, int exercise, QPoint at, const FigureLayout& layout, const FractionFigure& figure)
{
    int cell = 0, rectangle = 0;
    const auto add = [&](int left, int width, bool shaded) {
        const int line = rectangle / layout.perLine;
        Cell c = labelCell(figureName(exercise) + QStringLiteral("_%1").arg(++cell), left,
                           at.y() + line * (layout.height + FigureGap), width, layout.height);
        c.frame = FrameAll;
        c.shaded = shaded;
        c.answer = true;
        key.add(c);
    };
    const auto leftOf = [&] { return at.x() + rectangle % layout.perLine * (layout.wholeWidth + 1 + FigureGap); };
    for (int w = 0; w < figure.wholes; ++w, ++rectangle)
        add(leftOf(), layout.wholeWidth + 1, true);
    // Parts as equal as whole pixels allow; neighbours share their border,
    // so each is a pixel wider than its step.
    const auto edge = [&](int p) { return (p * layout.wholeWidth * 2 + figure.parts) / (2 * figure.parts); };
    int shaded = figure.shaded;
    for (int r = 0; r < figure.cut; ++r, ++rectangle)
        for (int p = 0; p < figure.parts; ++p)
            add(leftOf() + edge(p), edge(p + 1) - edge(p) + 1, shaded-- > 0);
}
