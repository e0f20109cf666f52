#pragma once

#include "Fraction.h"
#include "Page.h"
#include "PageInk.h"

#include <QRect>
#include <QRectF>
#include <QVector>

#include <functional>
#include <optional>

// A comparison answered in its line, on the key: the problem cell keeps the
// first number, the sign (bold, its ink as tall as the digits and level with
// them) takes the place of `dots`, and "<problem>Devam" the second number
// where it stood.
void signInDots(Page& key, const QString& problemName, const QString& dots, const QString& answerName, const QString& sign);

// Where one answer may stand: its cell at a pixel size, or nothing when it
// does not fit there at that size (unless asked for it `anyway`).
using AnswerPlace = std::function<std::optional<Cell>(int size, bool anyway)>;

// One size for all the answers of a key: the largest from `largest` down to
// `smallest` at which every answer fits one of its places (tried in order),
// and their cells at that size. An answer that fits nowhere even at
// `smallest` stands in its first place all the same.
QVector<Cell> answersAlike(const QVector<QVector<AnswerPlace>>& places, int largest, int smallest);

// The ink a cell prints, in content pixels; empty for none. `clipped` tells
// whether its cell cuts any of it off.
QRectF cellInk(const Cell& cell, bool* clipped = nullptr);

// The ink-free band under the ink of `cell` on `page` (whose `ink` is
// given, measured once for a whole key), across `left` to `right`: from its
// lowest ink down to the highest ink below it there (the next problem, a
// ribbon), in content pixels.
struct InkBand {
    qreal top = 0;
    qreal bottom = 0;
};
InkBand inkBandUnder(const QVector<Ink>& ink, const Page& page, const Cell& cell, int left, int right);

// An answer of one line in `font` at a size, its ink starting just under
// `band.top` and ending clear of `band.bottom`, from `left` up to `right`.
AnswerPlace inGap(const QString& name, const CellFont& font, const QString& text, int left, int right, InkBand band);

// An answer of one line beside its problem, on the problem's baseline, from
// `left` up to `right`, in the problem's face.
AnswerPlace onLine(const QString& name, const Cell& problem, const QString& text, int left, int right);

// Words from `left` to `right`, in as few lines as fit from `top` down to
// clear of `bottom`, centred there; one line stands on the problem's
// baseline.
AnswerPlace inBlock(const QString& name, const Cell& problem, const QString& text, int left, int right, int top, qreal bottom,
                    int maxLines);

// The rows a stacked fraction answer stands in, as its problem fraction
// does: numerator (its bottom edge the bar), denominator, and the row of
// whole parts and signs.
struct StackRows {
    QRect numerator;
    QRect denominator;
    QRect middle;
};

// The names of a stacked answer's whole part, numerator and denominator.
struct StackNames {
    QString whole;
    QString numerator;
    QString denominator;
};

// A fraction answer in the fraction face, bold, its left edge at `left`:
// the whole part in the middle row, the fraction stacked, each part as wide
// as its digits and some room. A whole number stands alone in the middle row.
void addStackedAnswer(Page& key, const StackNames& names, int left, const StackRows& rows, const Fraction& answer);
