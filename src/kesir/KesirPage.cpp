#include "KesirPage.h"

#include "FractionCells.h"
#include "PageFrame.h"

namespace {

// Tops of the numerators, denominators and the cells between them, rows 1..13.
constexpr int NumeratorTop[13] = {58, 120, 188, 268, 350, 428, 508, 590, 668, 758, 836, 916, 990};
// Row 2's denominators sit a pixel lower than drawn: a 6 would touch the bar.
constexpr int DenominatorTop[13] = {76, 138, 208, 290, 368, 448, 530, 608, 688, 776, 856, 938, 1008};
constexpr int MiddleTop[13] = {64, 126, 194, 278, 356, 436, 518, 596, 676, 764, 844, 926, 996};

// Left edges per column. The whole part sits 2 px left of the bar's end so
// its digit does not touch it; the operator is 28 px wide for a sign with a
// whole part ("x 4"), with the second fraction and "=" moved right to make room.
struct Column {
    int whole;
    int firstFraction;
    int op;
    int secondFraction;
    int equals;
};
constexpr Column Columns[2] = {{42, 60, 84, 114, 140}, {410, 428, 454, 483, 508}};
constexpr int OperatorWidth = 28;
constexpr int FractionWidth = 24;

}

QString kesirCellName(int exercise, KesirRole role)
{
    return QStringLiteral("QRRichText%1").arg(7 * exercise - 6 + int(role));
}

QRect kesirCellRect(int exercise, KesirRole role)
{
    const int row = (exercise + 1) / 2 - 1;
    const bool right = exercise % 2 == 0;
    const Column& c = Columns[right ? 1 : 0];
    const int numeratorTop = NumeratorTop[row] - 1;
    switch (role) {
    case KesirRole::FirstNumerator:
        return {c.firstFraction, numeratorTop, FractionWidth, NumeratorHeight};
    case KesirRole::FirstDenominator:
        return {c.firstFraction, DenominatorTop[row], FractionWidth, DigitHeight};
    case KesirRole::FirstWhole:
        return {c.whole, MiddleTop[row], WholeWidth, DigitHeight};
    case KesirRole::Operator:
        // The right column's first two operators stand a pixel further left, as designed.
        return {right && row < 2 ? c.op - 1 : c.op, MiddleTop[row], OperatorWidth, DigitHeight};
    case KesirRole::SecondNumerator:
        // So does the right column's first second numerator, two pixels higher.
        return {c.secondFraction, right && row == 0 ? numeratorTop - 2 : numeratorTop, FractionWidth, NumeratorHeight};
    case KesirRole::SecondDenominator:
        return {c.secondFraction, DenominatorTop[row], FractionWidth, DigitHeight};
    case KesirRole::Equals:
        return {c.equals, MiddleTop[row], 10, DigitHeight};
    }
    return {};
}

Page kesirPage()
{
    Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals);
    for (int k = 1; k <= KesirExerciseCount; ++k) {
        for (int role = 0; role < 7; ++role) {
            const auto r = KesirRole(role);
            const bool numerator = r == KesirRole::FirstNumerator || r == KesirRole::SecondNumerator;
            const CellAlign align = r == KesirRole::FirstWhole ? CellAlign::Right : CellAlign::Centre;
            Cell cell = fractionCell(kesirCellName(k, r), kesirCellRect(k, r), align, numerator);
            if (r == KesirRole::Equals)
                cell.text = QStringLiteral("=");
            page.add(cell);
        }
    }
    page.add(lineCell(QStringLiteral("QRShape1"), 400, 56, 3, 969, true, 3));
    return page;
}

void writeKesir(Page& page, const QVector<KesirExercise>& exercises)
{
    for (int k = 1; k <= KesirExerciseCount; ++k) {
        std::array<QString, 6> texts;
        if (k <= exercises.size())
            texts = kesirTexts(exercises[k - 1]);
        for (int role = 0; role < 6; ++role)
            page.cell(kesirCellName(k, KesirRole(role))).text = texts[role];
    }
}
