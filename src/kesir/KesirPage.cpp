/*
 * Lays out, fills and answers the fraction-operations sheet. One grid of 2 columns by 13 rows
 * places seven cells per exercise from the pixel tables below. It is built on first use and shared
 * by every function here. Names, rectangles, writing, the key and the board's slots all read it,
 * so changing a table moves each of them. kesirRequest packs the window's options into a request,
 * and makeKesirSheet rebuilds the options, exercises, page and key from it.
 */
#include "KesirPage.h"

#include "AnswerKey.h"
#include "FractionCells.h"
#include "KesirKeyCells.h"
#include "PageFrame.h"
#include "PageGrid.h"

namespace {

// Tops of the numerators, denominators and the cells between them, rows 1..13.
constexpr int NumeratorTop[13] = {58, 120, 188, 268, 350, 428, 508, 590, 668, 758, 836, 916, 990};
// Row 2's denominators sit a pixel lower than drawn: a 6 would touch the bar.
constexpr int DenominatorTop[13] = {76, 138, 208, 290, 368, 448, 530, 608, 688, 776, 856, 938, 1008};
// The whole part, operator and "=" share these tops, which lie between their row's numerator and
// denominator tops.
constexpr int MiddleTop[13] = {64, 126, 194, 278, 356, 436, 518, 596, 676, 764, 844, 926, 996};

// Left edges per column. The operator is 28 px wide for a sign with a whole
// part ("x 4"), with the second fraction and "=" moved right to make room.
struct Column {
    int whole;
    int firstFraction;
    int op;
    int secondFraction;
    int equals;
};
// Each fraction is FractionWidth wide and the operator OperatorWidth. In the left column the sign
// starts at 60 + 24 = 84, the second fraction at 84 + 28 + 2 = 114 and "=" at 114 + 24 + 2 = 140.
constexpr Column Columns[2] = {{44, 60, 84, 114, 140}, {412, 428, 454, 483, 508}};
constexpr int FractionWidth = 24;
constexpr int OperatorWidth = 28;

const PageGrid& kesirGrid()
{
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::acrossRows(2, 13));
        // Columns arrive 1-based, hence column - 1; only the two numerator roles pass bar as true.
        const auto addRole = [&g](KesirRole role, int Column::*left, const int(&tops)[13], QSize size, CellAlign align) {
            const bool bar = role == KesirRole::FirstNumerator || role == KesirRole::SecondNumerator;
            addFractionRole(g, int(role), [left](int column) { return Columns[column - 1].*left; }, tops, size, align, bar);
        };
        const QSize numerator(FractionWidth, NumeratorHeight), denominator(FractionWidth, DigitHeight);
        addRole(KesirRole::FirstNumerator, &Column::firstFraction, NumeratorTop, numerator, CellAlign::Centre);
        addRole(KesirRole::FirstDenominator, &Column::firstFraction, DenominatorTop, denominator, CellAlign::Centre);
        addRole(KesirRole::FirstWhole, &Column::whole, MiddleTop, {WholeWidth, DigitHeight}, WholeAlign);
        addRole(KesirRole::Operator, &Column::op, MiddleTop, {OperatorWidth, DigitHeight}, CellAlign::Centre);
        addRole(KesirRole::SecondNumerator, &Column::secondFraction, NumeratorTop, numerator, CellAlign::Centre);
        addRole(KesirRole::SecondDenominator, &Column::secondFraction, DenominatorTop, denominator, CellAlign::Centre);
        // "=" is 10 px wide; kesirKey places answers from its right edge.
        addRole(KesirRole::Equals, &Column::equals, MiddleTop, {10, DigitHeight}, CellAlign::Centre);
        // The right column's first two operators stand a pixel further left,
        // its first second numerator two pixels higher, as designed.
        g.setAdjust([](Cell& c, const GridSlot& s, int role) {
            // Left-column cells keep their table positions.
            if (s.place.column != 2)
                return;
            if (role == int(KesirRole::Operator) && s.place.row <= 2)
                c.left -= 1;
            if (role == int(KesirRole::SecondNumerator) && s.place.row == 1)
                c.top -= 2;
        });
        g.addRule(lineCell(QStringLiteral("QRShape1"), 400, 56, 3, 969, true, 3));
        return g;
    }();
    return grid;
}

}

QString kesirCellName(int exercise, KesirRole role)
{
    return kesirGrid().name(exercise, int(role));
}

QRect kesirCellRect(int exercise, KesirRole role)
{
    const Cell c = kesirGrid().designed(exercise, int(role));
    return {c.left, c.top, c.width, c.height};
}

Page kesirPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals);
        kesirGrid().addTo(page);
        // Every exercise gets its "=" when the page is built, whether or not any exercise is
        // written later.
        kesirGrid().write(page, QStringList(KesirExerciseCount, QStringLiteral("=")), int(KesirRole::Equals));
        return page;
    });
}

void writeKesir(Page& page, const QVector<KesirExercise>& exercises)
{
    // Turns the exercises into one list per role, the form grid writes take. Only roles 0..5 are
    // filled, so the printed "=" is never overwritten.
    std::array<QStringList, 6> texts;
    for (const KesirExercise& e : exercises) {
        const auto row = kesirTexts(e);
        for (int role = 0; role < 6; ++role)
            texts[role] << row[role];
    }
    for (int role = 0; role < 6; ++role)
        kesirGrid().write(page, texts[role], role);
}

Page kesirKey(const Page& sheet, const QVector<KesirExercise>& exercises)
{
    // Where a pupil would start writing: a little right of the "=".
    constexpr int AfterEquals = 4;
    Page key = answerKeyPage(sheet);
    // Exercises past 26 have no cells and are skipped.
    for (int k = 1; k <= std::min<int>(exercises.size(), KesirExerciseCount); ++k) {
        const StackRows rows{kesirCellRect(k, KesirRole::FirstNumerator), kesirCellRect(k, KesirRole::FirstDenominator),
                             kesirCellRect(k, KesirRole::Equals)};
        // For an exercise in the left column, "=" starts at 140 and is 10 wide, so it ends at 149.
        // The stacked answer then starts at 149 + 1 + 4 = 154.
        addStackedAnswer(key, k, rows.middle.right() + 1 + AfterEquals, rows, kesirAnswer(exercises[k - 1]));
    }
    return key;
}

QVector<BoardSlot> kesirSlots(const Page& sheet)
{
    // Every exercise's "=" is printed from the start: only the numbers tell a written one.
    const QVector<int> numbers{int(KesirRole::FirstNumerator), int(KesirRole::FirstDenominator), int(KesirRole::FirstWhole),
                               int(KesirRole::Operator),       int(KesirRole::SecondNumerator), int(KesirRole::SecondDenominator)};
    return gridSlots(kesirGrid(), sheet, numbers, kesirAnswerNames);
}

// Each size is one past its enum's last value; the last entry is 2 for the flag that tells a
// complete choice from none.
OptionSizes kesirOptionSizes() { return {int(Operation::Bolme) + 1, int(KesirKind::WithWhole) + 1, int(DenominatorRelation::Multiple) + 1, 2}; }

SheetRequest kesirRequest(const std::optional<KesirOptions>& options, RandomSource::State state)
{
    // A missing choice still fills the first three options with defaults; the fourth option, 0, is
    // what marks the sheet empty.
    const KesirOptions o = options.value_or(KesirOptions{});
    const OptionSizes sizes = kesirOptionSizes();
    return {SheetWindow::Kesir,
            {requestOption(int(o.operation), sizes[0]), requestOption(int(o.kind), sizes[1]),
             requestOption(int(o.relation), sizes[2]), requestOption(options ? 1 : 0, 2)},
            {},
            state};
}

MadeSheet makeKesirSheet(const SheetRequest& request, RandomSource& random)
{
    // Restoring the saved state first makes the same request draw the same exercises again.
    random.restore(request.state);
    const KesirOptions options{Operation(request.options[0].value), KesirKind(request.options[1].value),
                               DenominatorRelation(request.options[2].value)};
    const QVector<KesirExercise> exercises =
        request.options[3].value == 1 ? generateKesir(options, random) : QVector<KesirExercise>();
    Page page = kesirPage();
    writeKesir(page, exercises);
    return madeSheet(request, page, kesirKey(page, exercises), random);
}
