/*
 * Turns a worksheet page into problems for the board. gridSlots picks the slots of a grid page
 * whose filled roles print text. boardProblem copies a slot's printed cells from the sheet and the
 * key onto pages of their own, and takes the union of their ink plus Room as the paper rectangle.
 * BoardProblems makes each problem on its first at(). boardScale and drawBoardProblem then fit
 * that rectangle into a screen area and render the sheet or key copy through it.
 */
#include "BoardProblem.h"

#include "PageGrid.h"
#include "PageInk.h"
#include "PageRenderer.h"

#include <QPainter>

#include <algorithm>

namespace {

// Room around a problem's ink, in paper pixels, so nothing touches the board's edge.
constexpr qreal Room = 8;

// The slot's printed cells of a page, in the page's order, on a page of their own.
Page slotPart(const Page& page, const BoardSlot& slot)
{
    // The part keeps the source page's name and margins; only its cells are filtered.
    Page part(page.name(), page.margins());
    for (const Cell& cell : page.cells())
        if (cell.printed() && belongsTo(cell.name, slot))
            part.add(cell);
    return part;
}

QRectF inkOf(const Page& part)
{
    // Starts null, so the first ink box becomes the whole box; a part with no ink stays null, and
    // boardScale then answers 1.
    QRectF box;
    for (const Ink& ink : pageInk(part))
        box |= ink.box;
    return box;
}

}

bool belongsTo(const QString& cellName, const BoardSlot& slot)
{
    for (const QString& name : slot.cells) {
        // A plain prefix test first; another entry of slot.cells may still match if this one fails
        // on the digit rule.
        if (!cellName.startsWith(name))
            continue;
        // For "QRRichText5": "QRRichText5" is equal in size, so true; "QRRichText5Cevap" is
        // followed by 'C', so true; "QRRichText51" is followed by '1', so it is skipped.
        if (cellName.size() == name.size() || !cellName[name.size()].isDigit())
            return true;
    }
    return false;
}

QVector<BoardSlot> gridSlots(const PageGrid& grid, const Page& page, const QVector<int>& filled,
                             const std::function<QStringList(int slot)>& answers)
{
    QVector<BoardSlot> held;
    // Slots count from 1 to slotCount; an empty `filled` holds no slot.
    for (int k = 1; k <= grid.slotCount(); ++k) {
        const bool holds = std::any_of(filled.begin(), filled.end(), [&](int role) {
            const Cell& cell = page.cell(grid.name(k, role));
            return cell.printed() && !cell.text.trimmed().isEmpty();
        });
        if (!holds)
            continue;
        BoardSlot slot;
        // Every role's name goes in, not only the filled ones, so blank cells of a held slot come
        // along.
        for (int role = 0; role < grid.roleCount(); ++role)
            slot.cells << grid.name(k, role);
        if (answers)
            slot.cells << answers(k);
        held << slot;
    }
    return held;
}

BoardProblem boardProblem(const Page& sheet, const Page* key, const BoardSlot& slot)
{
    BoardProblem problem{slotPart(sheet, slot), std::nullopt, {}};
    problem.paperRect = inkOf(problem.sheet);
    if (key) {
        problem.key = slotPart(*key, slot);
        // The union lets key answers that reach past the problem widen the rectangle, so toggling
        // the answer never shifts the problem.
        problem.paperRect |= inkOf(*problem.key);
    }
    // Room on each side: ink 100×40 becomes 116×56.
    problem.paperRect.adjust(-Room, -Room, Room, Room);
    return problem;
}

BoardProblems::BoardProblems(Page sheet, std::optional<Page> key, QVector<BoardSlot> held)
    : sheet_(std::move(sheet)), key_(std::move(key)), held_(std::move(held)), made_(held_.size())
{
}

const BoardProblem& BoardProblems::at(int index) const
{
    // at() is const but fills made_ through mutable; std::vector::at throws on an index out of
    // range.
    std::optional<BoardProblem>& problem = made_.at(index);
    if (!problem)
        problem = boardProblem(sheet_, key_ ? &*key_ : nullptr, held_.at(index));
    return *problem;
}

qreal boardScale(const BoardProblem& problem, const QRectF& area)
{
    const QRectF& r = problem.paperRect;
    // An inkless problem or a zero-size area gets scale 1 instead of a division by zero.
    if (r.isEmpty() || area.isEmpty())
        return 1;
    // The smaller ratio keeps the shape: 116×56 in 1000×400 gives min(8.62, 7.14) = 7.14.
    return std::min(area.width() / r.width(), area.height() / r.height());
}

void drawBoardProblem(QPainter& painter, const BoardProblem& problem, bool answer, const QRectF& area)
{
    // save/restore keeps the clip, hints and transform from leaking into the caller's painter.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const qreal scale = boardScale(problem, area);
    // Points go through these in reverse: paper centre to origin, then scaled, then moved to the
    // area's centre.
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-problem.paperRect.center());
    // The key shows only when asked for and present; otherwise the sheet copy is drawn.
    renderPage(answer && problem.key ? *problem.key : problem.sheet, painter);
    painter.restore();
}
