#pragma once

#include "Page.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

class PageGrid;
class QPainter;

// One problem of a sheet as its window names it: the names of the cells of
// the page slot that holds it. A key's cell belongs to the slot as well when
// it is named after one of them, the name followed by anything but a digit:
// "QRRichText5Cevap" after "QRRichText5", "Cevap5Isaret1" after "Cevap5",
// never "QRRichText51".
struct BoardSlot {
    QStringList cells;
};

bool belongsTo(const QString& cellName, const BoardSlot& slot);

// The slots of a grid page that hold a problem, in slot order: slot k with
// the cells of every role and the names `answers(k)` its key's answers are
// named after, kept where a cell of one of the `filled` roles prints text.
QVector<BoardSlot> gridSlots(const PageGrid& grid, const Page& page, const QVector<int>& filled,
                             const std::function<QStringList(int slot)>& answers = {});

// One problem as the board shows it: the printed cells of its slot alone,
// copied from the sheet and from its key, and the rectangle of paper they
// take with some room around.
struct BoardProblem {
    Page sheet;
    std::optional<Page> key;
    // The ink of both, so the answer shows in place without moving the problem.
    QRectF paperRect;
};

BoardProblem boardProblem(const Page& sheet, const Page* key, const BoardSlot& slot);

// A sheet's problems for the board, each made the first time it is asked
// for: the board shows one at a time, and making one measures the ink of
// every cell it holds. It keeps its own copies of the sheet and the key.
class BoardProblems {
public:
    BoardProblems() = default;
    BoardProblems(Page sheet, std::optional<Page> key, QVector<BoardSlot> held);

    int size() const { return int(held_.size()); }
    bool isEmpty() const { return held_.isEmpty(); }
    // Problem `index`, from 0 and below size().
    const BoardProblem& at(int index) const;

private:
    Page sheet_;
    std::optional<Page> key_;
    QVector<BoardSlot> held_;
    // Not a shared vector: a problem handed out stays where it is.
    mutable std::vector<std::optional<BoardProblem>> made_;
};

// How much larger than on paper the problem stands in `area`: as large as
// fits, its shape kept.
qreal boardScale(const BoardProblem& problem, const QRectF& area);

// The problem (with its key's answer when `answer`) drawn as vectors at
// that scale, centred in `area` on white; nothing outside the area.
void drawBoardProblem(QPainter& painter, const BoardProblem& problem, bool answer, const QRectF& area);
