/*
 * Checks a page's laid-out ink for faults a reader would see, returning one message per fault.
 * inkFaults takes every ink box from pageInk and compares each unordered pair once. Within a pair,
 * mayMeet decides which joins are allowed, gap measures the distance, and the ribbon pictures set
 * the vertical band inside which problems are held to a clearance. answerRowFaults and signFaults
 * check where a key's answers stand. signFaults measures each cell on its own through inkOfCell,
 * so its boxes do not depend on the rest of the page.
 */
#include "InkCheck.h"

#include "PageInk.h"

#include <QHash>
#include <QSet>
#include <QtMath>

namespace {

constexpr qreal RibbonClearance = 6;
// 5 mm at 96 px an inch: printers that cannot print nearer the edge cut what is there.
constexpr qreal EdgeClearance = 5 / 25.4 * 96;
// EdgeClearance is 5 / 25.4 * 96 ≈ 18.9 px, so this rectangle is inset by about 18.9 px on every
// side.
const QRectF Printable = QRectF(0, 0, 794, 1123).adjusted(EdgeClearance, EdgeClearance, -EdgeClearance, -EdgeClearance);

// Distance between two boxes; 0 when they overlap.
qreal gap(const QRectF& a, const QRectF& b)
{
    const qreal dx = std::max<qreal>(0, std::max(a.left() - b.right(), b.left() - a.right()));
    const qreal dy = std::max<qreal>(0, std::max(a.top() - b.bottom(), b.top() - a.bottom()));
    // A box apart on both axes is measured corner to corner: dx 3 and dy 4 give 5. A box apart on
    // one axis only gives that axis's distance. Boxes that share an edge also give 0.
    return dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy);
}

bool isRibbon(const Ink& ink)
{
    return ink.kind == InkKind::Picture
        && (ink.picture == PictureId::RibbonTop || ink.picture == PictureId::RibbonBottom);
}

QString kindName(InkKind kind)
{
    switch (kind) {
    case InkKind::Text: return QStringLiteral("text");
    case InkKind::Line: return QStringLiteral("line");
    case InkKind::FrameEdge: return QStringLiteral("frame");
    case InkKind::Picture: return QStringLiteral("picture");
    }
    return {};
}

QString describe(const Ink& ink)
{
    const QRectF& b = ink.box;
    return QStringLiteral("%1 %2 [%3,%4 %5x%6]")
        .arg(ink.cell, kindName(ink.kind))
        .arg(b.left(), 0, 'f', 1)
        .arg(b.top(), 0, 'f', 1)
        .arg(b.width(), 0, 'f', 1)
        .arg(b.height(), 0, 'f', 1);
}

// Whether two elements may meet at all: lines join lines (brackets, rules)
// and frames join frames (grids); a cell's own frame edges meet at corners.
bool mayMeet(const Ink& a, const Ink& b)
{
    // Text may meet nothing, not even its own cell's frame.
    if (a.kind == InkKind::Text || b.kind == InkKind::Text)
        return false;
    if (a.cell == b.cell && a.kind == InkKind::FrameEdge && b.kind == InkKind::FrameEdge)
        return true;
    // Otherwise only same-kind lines or frames may meet, even across cells, and pictures never
    // may.
    return a.kind == b.kind && (a.kind == InkKind::Line || a.kind == InkKind::FrameEdge);
}

}

QStringList inkFaults(const Page& page)
{
    const QVector<Ink> ink = pageInk(page);
    QStringList faults;
    // With no ribbons the band stays effectively unbounded. If there are several ribbons of one
    // kind, the last one in the ink list sets the bound.
    qreal problemsTop = -1e9, problemsBottom = 1e9;
    for (const Ink& i : ink) {
        if (i.kind == InkKind::Picture && i.picture == PictureId::RibbonTop)
            problemsTop = i.box.bottom();
        if (i.kind == InkKind::Picture && i.picture == PictureId::RibbonBottom)
            problemsBottom = i.box.top();
    }
    for (int m = 0; m < ink.size(); ++m) {
        const Ink& a = ink[m];
        if (a.clipped && a.kind == InkKind::Text)
            faults << QStringLiteral("%1 is cut off by its cell").arg(describe(a));
        // Empty boxes are left out of the paper-edge check.
        if (!a.box.isEmpty() && !Printable.contains(a.box))
            faults << QStringLiteral("%1 is within 5 mm of the paper's edge").arg(describe(a));
        // Starting at m + 1 visits each pair once.
        for (int n = m + 1; n < ink.size(); ++n) {
            const Ink& b = ink[n];
            if (mayMeet(a, b))
                continue;
            const qreal d = gap(a.box, b.box);
            // A distance under 1 px counts as touching, and 0 is reported as overlapping.
            if (d < 1)
                faults << QStringLiteral("%1 %2 %3").arg(describe(a), d <= 0 ? QStringLiteral("overlaps") : QStringLiteral("touches"), describe(b));
            else if ((isRibbon(a) || isRibbon(b)) && d < RibbonClearance) {
                // When both elements are ribbons, other is b.
                const Ink& other = isRibbon(a) ? b : a;
                // Only non-line ink lying wholly between the ribbons counts. With the top ribbon
                // ending at 150 and the bottom one starting at 1000, a box spanning 200..220
                // qualifies.
                const bool problem = other.kind != InkKind::Line && other.box.top() >= problemsTop
                    && other.box.bottom() <= problemsBottom;
                if (problem)
                    faults << QStringLiteral("%1 is %2 px from %3").arg(describe(other)).arg(d, 0, 'f', 1)
                                  .arg(describe(isRibbon(a) ? a : b));
            }
        }
    }
    return faults;
}

QStringList answerRowFaults(const Page& key, const QVector<QVector<QPair<QString, QString>>>& columns)
{
    QHash<QString, QRectF> inkOf;
    // All text boxes of one cell are united into a single box per cell name.
    for (const Ink& i : pageInk(key))
        if (i.kind == InkKind::Text)
            inkOf[i.cell] |= i.box;
    QStringList faults;
    QSet<int> sizes;
    for (const auto& column : columns)
        for (int r = 0; r < column.size(); ++r) {
            const auto& [answerName, problemName] = column[r];
            // Answers the key lacks, or that have no text ink, are skipped and add no size.
            if (!key.has(answerName) || !inkOf.contains(answerName))
                continue;
            sizes << key.cell(answerName).font.pixelSize;
            const QRectF answer = inkOf[answerName], problem = inkOf[problemName];
            // The next row's problem top bounds the answer from below. On the last row, or when
            // that problem has no ink, 1e9 leaves it unbounded.
            const qreal below = r + 1 < column.size() && inkOf.contains(column[r + 1].second) ? inkOf[column[r + 1].second].top() : 1e9;
            // The problem's line starts at its cell's top; above it lies the gap of the row before.
            const qreal lineTop = layoutRect(key.cell(problemName)).top() + key.contentOrigin().y();
            // With lineTop 100, below 200 and problem bottom 130: an answer at 95..120 leaves its
            // rows. One at 150..170 is fine, being 20 under its problem and 30 above the next. One
            // at 170..190 is 40 under and only 10 above, so it is reported.
            if (answer.top() < lineTop || answer.bottom() >= below)
                faults << QStringLiteral("%1 leaves the rows of %2").arg(answerName, problemName);
            else if (answer.top() > problem.bottom() && answer.top() - problem.bottom() > below - answer.bottom())
                faults << QStringLiteral("%1 stands nearer the next problem than %2").arg(answerName, problemName);
        }
    // Sizes come only from answers that were checked.
    if (sizes.size() > 1)
        faults << QStringLiteral("answers in %1 sizes").arg(sizes.size());
    return faults;
}

namespace {

// Lays the cell out alone on an empty page and unites its ink.
QRectF inkOfCell(const Cell& cell)
{
    Page alone;
    alone.add(cell);
    QRectF box;
    for (const Ink& i : pageInk(alone))
        box |= i.box;
    // Shifting by the content origin gives boxes relative to the content, so cells can be compared
    // without page margins.
    return box.translated(-QPointF(alone.contentOrigin()));
}

}

QStringList signFaults(const Page& key, const Cell& printed, const QString& answerName, qreal slack)
{
    const Cell& answer = key.cell(answerName);
    // The sign is the answer's ink, and first and second are the key's two number cells.
    const QRectF sign = inkOfCell(answer), first = inkOfCell(key.cell(printed.name));
    const QRectF second = inkOfCell(key.cell(printed.name + QStringLiteral("Devam")));
    Cell digits = printed;
    digits.text.remove(QLatin1Char(','));
    // The digits without commas set the level. The whole printed problem is compared with the
    // key's two parts united.
    const QRectF level = inkOfCell(digits), was = inkOfCell(printed), now = first.united(second);
    QStringList faults;
    if (!answer.font.bold)
        faults << answerName + QStringLiteral(" not bold");
    // The sign's top and bottom must each be within slack of the digits'.
    if (std::abs(sign.top() - level.top()) > slack || std::abs(sign.bottom() - level.bottom()) > slack)
        faults << QStringLiteral("%1 at %2..%3, the digits at %4..%5").arg(answerName).arg(sign.top()).arg(sign.bottom())
                      .arg(level.top()).arg(level.bottom());
    // The sign must lie strictly between the numbers, with no overlap on either side.
    if (!(first.right() < sign.left() && sign.right() < second.left()))
        faults << answerName + QStringLiteral(" not between the numbers");
    // Within the half pixel a cell's edge is rounded to.
    if (std::abs(now.left() - was.left()) > 0.5 || std::abs(now.right() - was.right()) > 0.5 || std::abs(now.top() - was.top()) > 0.5
        || std::abs(now.bottom() - was.bottom()) > 0.5)
        faults << printed.name + QStringLiteral(" moved");
    return faults;
}
