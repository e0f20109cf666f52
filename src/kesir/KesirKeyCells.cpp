#include "KesirKeyCells.h"

#include "AnswerKey.h"
#include "FractionCell.h"
#include "TextFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Room either side of a bold digit, so none touches the bar or its neighbour.
constexpr int WholePadding = 4;
constexpr int FractionPadding = 8;
constexpr int FractionMinimum = 24;
constexpr int WholeGap = 2;
// Between the rectangles of a figure, side by side and one line below another.
constexpr int FigureGap = 4;
// The smallest face a line of answer words shrinks to.
constexpr int SmallestAnswerFace = 11;

CellFont answerFont()
{
    CellFont font = fractionCell({}, {}, CellAlign::Left).font;
    font.bold = true;
    return font;
}

Cell fractionAnswer(const QString& name, const QRect& r, CellAlign align, const QString& text, bool numerator = false)
{
    Cell c = answerCell(name, r, answerFont(), text, align);
    if (numerator)
        c.frame = FrameBottom;
    return c;
}

int boldWidth(const QString& text)
{
    return textWidth(answerFont(), text);
}

QString name(const char* role, int exercise)
{
    return QStringLiteral("QRCevap%1%2").arg(QLatin1String(role)).arg(exercise);
}

int wholeCellWidth(const Fraction& answer)
{
    return boldWidth(QString::number(answer.whole)) + WholePadding;
}

int fractionCellWidth(const Fraction& answer)
{
    const int digits = std::max(boldWidth(QString::number(answer.numerator)), boldWidth(QString::number(answer.denominator)));
    return std::max(FractionMinimum, digits + FractionPadding);
}

}

void addStackedAnswer(Page& key, int exercise, int left, const StackRows& rows, const Fraction& answer)
{
    if (answer.whole != 0 || isWholeNumber(answer)) {
        const int width = wholeCellWidth(answer);
        key.add(fractionAnswer(name("Tam", exercise), {left, rows.middle.top(), width, rows.middle.height()}, CellAlign::Centre,
                           QString::number(answer.whole)));
        left += width + WholeGap;
    }
    if (isWholeNumber(answer))
        return;
    const int width = fractionCellWidth(answer);
    key.add(fractionAnswer(name("Pay", exercise), {left, rows.numerator.top(), width, rows.numerator.height()}, CellAlign::Centre,
                       QString::number(answer.numerator), true));
    key.add(fractionAnswer(name("Payda", exercise), {left, rows.denominator.top(), width, rows.denominator.height()},
                       CellAlign::Centre, QString::number(answer.denominator)));
}

void addAnswerText(Page& key, int exercise, const QRect& rect, const QString& text)
{
    Cell c = fractionAnswer(name("", exercise), rect, CellAlign::Left, text);
    c.font.pixelSize = fittingPixelSize(c.font, text, rect.width(), SmallestAnswerFace);
    // A smaller face sits on the line's baseline, not at its top.
    keepBaseline(c, answerFont());
    key.add(c);
}

QSize figureSize(const FractionFigure& figure, const FigureLayout& layout)
{
    const int n = figure.rectangles();
    if (n == 0)
        return {};
    const int across = std::min(n, layout.perLine), lines = (n + layout.perLine - 1) / layout.perLine;
    return {across * (figure.parts * layout.partWidth + 1) + (across - 1) * FigureGap,
            lines * layout.height + (lines - 1) * FigureGap};
}

void addFigure(Page& key, int exercise, QPoint at, const FigureLayout& layout, const FractionFigure& figure)
{
    const int rectangleWidth = figure.parts * layout.partWidth + 1;
    int cell = 0, rectangle = 0;
    const auto add = [&](int left, int width, bool shaded) {
        const int line = rectangle / layout.perLine;
        Cell c = labelCell(QStringLiteral("QRCevapSekil%1_%2").arg(exercise).arg(++cell), left,
                           at.y() + line * (layout.height + FigureGap), width, layout.height);
        c.frame = FrameAll;
        c.shaded = shaded;
        c.answer = true;
        key.add(c);
    };
    const auto leftOf = [&] { return at.x() + rectangle % layout.perLine * (rectangleWidth + FigureGap); };
    for (int w = 0; w < figure.wholes; ++w, ++rectangle)
        add(leftOf(), rectangleWidth, true);
    // Neighbouring parts share their border: each is a pixel wider than its step.
    int shaded = figure.shaded;
    for (int r = 0; r < figure.cut; ++r, ++rectangle)
        for (int p = 0; p < figure.parts; ++p)
            add(leftOf() + p * layout.partWidth, layout.partWidth + 1, shaded-- > 0);
}
