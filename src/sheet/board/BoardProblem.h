#pragma once

#include "Page.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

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
QVector<BoardProblem> boardProblems(const Page& sheet, const std::optional<Page>& key, const QVector<BoardSlot>& held);

// How much larger than on paper the problem stands in `area`: as large as
// fits, its shape kept.
qreal boardScale(const BoardProblem& problem, const QRectF& area);

// The problem (with its key's answer when `answer`) drawn as vectors at
// that scale, centred in `area` on white; nothing outside the area.
void drawBoardProblem(QPainter& painter, const BoardProblem& problem, bool answer, const QRectF& area);
