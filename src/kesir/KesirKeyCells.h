#pragma once

#include "AnswerCells.h"
#include "Fraction.h"
#include "KesirAnswers.h"
#include "Page.h"

#include <QRect>
#include <QString>

// Answer cells of the fraction keys, in the answer look. Each exercise k
// names its cells QRCevapTam<k>, QRCevapPay<k>, QRCevapPayda<k> (a stacked
// answer), QRCevap<k> (words) and QRCevapSekil<k>_<i> (figure parts).

// What exercise k's answer cells are named after, for the board.
QStringList kesirAnswerNames(int exercise);

// The answer to exercise k with its left edge at `left`.
void addStackedAnswer(Page& key, int exercise, int left, const StackRows& rows, const Fraction& answer);

// The words in the answer look, left-aligned in `rect`; a smaller face
// where the answer face would not fit.
void addAnswerText(Page& key, int exercise, const QRect& rect, const QString& text);

// How a key's figures are drawn: every whole `wholeWidth` px wide, cut into
// its parts, rectangles `height` px high, at most `perLine` of them side by
// side, the rest on lines below.
struct FigureLayout {
    int wholeWidth = 0;
    int height = 0;
    int perLine = 1;
};

// The width and height the figure takes.
QSize figureSize(const FractionFigure& figure, const FigureLayout& layout);

// The figure with its top left corner at `at`.
void addFigure(Page& key, int exercise, QPoint at, const FigureLayout& layout, const FractionFigure& figure);
