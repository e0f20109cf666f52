#include "KesirAlistirmaPage.h"

#include "FractionCells.h"
#include "PageFrame.h"

namespace {

constexpr int NumeratorTop[13] = {82, 144, 204, 276, 358, 428, 508, 590, 668, 758, 836, 916, 990};
// Row 2's denominators sit a pixel lower than drawn: a 6 would touch the bar.
constexpr int DenominatorTop[13] = {100, 162, 224, 298, 376, 448, 530, 608, 688, 776, 856, 938, 1008};
constexpr int MiddleTop[13] = {88, 150, 210, 286, 364, 436, 518, 596, 676, 764, 844, 926, 996};

// Left edges per column. The fraction is 28 px wide about its drawn centre,
// for the three-digit numerators an enlarged fraction can have; the whole
// part sits 4 px left of where it was drawn so its digit does not touch the bar.
struct Column {
    int whole;
    int fraction;
    int line;
};
constexpr Column Columns[2] = {{40, 58, 90}, {397, 415, 447}};
constexpr int FractionWidth = 28;
constexpr int LineWidth = 295;
// Tall enough for the cedillas of ş and ç below the line.
constexpr int LineHeight = 22;

const QString Rule = QStringLiteral("QRShape1");

}

QString alistirmaCellName(int row, AlistirmaRole role)
{
    return QStringLiteral("QRRichText%1").arg(7 * row - 6 + int(role));
}

QRect alistirmaCellRect(int k, AlistirmaRole role)
{
    const int row = (k + 1) / 2 - 1;
    const bool right = k % 2 == 0;
    const Column& c = Columns[right ? 1 : 0];
    switch (role) {
    case AlistirmaRole::Numerator:
        return {c.fraction, NumeratorTop[row] - 1, FractionWidth, NumeratorHeight};
    case AlistirmaRole::Denominator:
        return {c.fraction, DenominatorTop[row], FractionWidth, DigitHeight};
    case AlistirmaRole::Whole:
        // The left whole part of row 3 stands lower, as designed.
        return {c.whole, !right && row == 2 ? 214 : MiddleTop[row], WholeWidth, DigitHeight};
    case AlistirmaRole::Line:
        return {c.line, MiddleTop[row], LineWidth, LineHeight};
    }
    return {};
}

Page alistirmaPage()
{
    Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals);
    // Two pixels lower than drawn and a full line high, to stay 6 px clear of the
    // ribbon and keep the underline and the letters' tails.
    Cell instruction = fractionCell(AlistirmaInstructionCell, {35, 50, 718, LineHeight}, CellAlign::Centre);
    instruction.font.underline = true;
    page.add(instruction);
    constexpr CellAlign Align[4] = {CellAlign::Centre, CellAlign::Centre, CellAlign::Right, CellAlign::Left};
    for (int k = 1; k <= AlistirmaRowCount; ++k) {
        for (int role = 0; role < 4; ++role) {
            const auto r = AlistirmaRole(role);
            page.add(fractionCell(alistirmaCellName(k, r), alistirmaCellRect(k, r), Align[role], r == AlistirmaRole::Numerator));
        }
    }
    page.add(lineCell(Rule, 392, 80, 3, 945, true, 3));
    return page;
}

void writeAlistirma(Page& page, const AlistirmaSheet& sheet, bool twoColumns)
{
    page.cell(AlistirmaInstructionCell).text = alistirmaInstruction(sheet.kind);
    for (int k = 1; k <= AlistirmaRowCount; ++k) {
        std::array<QString, 4> texts;
        if (k <= sheet.rows.size())
            texts = alistirmaTexts(sheet.kind, sheet.rows[k - 1]);
        for (int role = 0; role < 4; ++role) {
            Cell& cell = page.cell(alistirmaCellName(k, AlistirmaRole(role)));
            cell.text = texts[role];
            cell.visible = twoColumns || k % 2 == 1;
        }
    }
    page.cell(Rule).visible = twoColumns;
}
