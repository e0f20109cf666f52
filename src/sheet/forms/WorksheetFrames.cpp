/*
 * Holds the design of the ten worksheet windows' frames as one table, built on first use. makeRows
 * gives each row only what differs from WorksheetFrame's defaults. addKeyRows then grows every row
 * so the answer, class-set and board buttons fit above its bottom panel. frameRow returns a
 * reference into a function-local static, so all rows are built in one call and live for the rest
 * of the process.
 */
#include "WorksheetFrames.h"

#include <array>

// Each row names only what differs from the defaults; g++ 12 warns about
// every field a designated initialiser leaves at its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The fraction and decimal windows name their three buttons after the fraction window.
const FrameButtons& fractionButtons()
{
    // A single static object, so the fraction, fraction-exercise and decimal rows copy the same
    // three names.
    static const FrameButtons names{QStringLiteral("ButtonKesirHazirla"), QStringLiteral("ButtonKesirBak"),
                                    QStringLiteral("ButtonKesirYazdir")};
    return names;
}

// Several rows replace the default copies label with this one, which ends in " :".
const QString LongCopiesLabel = QStringLiteral("Yazdırma sayısı (Kopya) :");
const QString FractionTooltip = QStringLiteral("Yazdırırken yarım kağıt kullanınız.");

// The distance from one added button row's top to the next. With the 25 px buttons most rows use,
// this leaves a 4 px gap.
constexpr int RowPitch = 29;

// The rows for the answer-key, class-set and board buttons go where the
// bottom panel was; the panel and the window's bottom edge move down below
// them. A window with its own key buttons gets the class-set button under
// them. The board's button takes a row of its own under the class set.
void addKeyRows(WorksheetFrame& row, bool ownKeyButtons)
{
    // A copy of the panel as the design places it; every added row starts at its top, and only the
    // panel itself is moved afterwards.
    const QRect panel = row.panel2;
    const int height = row.generate.height();
    int rows = 0;
    if (ownKeyButtons) {
        // QRect::right() is left + width - 1, hence the + 1. For the four-operations row, preview
        // starts at 329 and print ends at 395 + 65 - 1 = 459, so the class-set button is 131 px
        // wide at the panel's old top, 216.
        row.classSet = QRect(row.preview.left(), panel.top(), row.print.right() - row.preview.left() + 1, height);
        rows = 1;
    } else {
        // Two buttons with a gap of at least 4 px. For the clock row's panel {10, 268, 185, 17}:
        // half = 90, answers spans x 10–99, and print-answers starts at 194 + 1 - 90 = 105.
        const int half = (panel.width() - 4) / 2;
        row.answers = QRect(panel.left(), panel.top(), half, height);
        row.printAnswers = QRect(panel.right() + 1 - half, panel.top(), half, height);
        row.classSet = QRect(panel.left(), panel.top() + RowPitch, panel.width(), height);
        rows = 2;
    }
    // The board button sits one pitch under the class-set button, at the same x and width.
    row.board = row.classSet.translated(0, RowPitch);
    // One more row than the key rows, for the board. The clock row moves its panel by 3 × 29 = 87
    // px, to top 355, and its client height grows from 290 to 377. The four-operations row moves
    // by 58 px.
    row.panel2.translate(0, (rows + 1) * RowPitch);
    row.client.rheight() += (rows + 1) * RowPitch;
}

std::array<WorksheetFrame, FrameRowCount> makeRows()
{
    // Value-initialised, so any row left unassigned would have empty strings and null rects.
    std::array<WorksheetFrame, FrameRowCount> rows{};
    // No row sets panel1, so each window's banner takes WorksheetWindow's default rect. Every row
    // gives panel2, and addKeyRows moves it down.
    rows[std::size_t(FrameRow::Saat)] = {
        .instanceName = QStringLiteral("FormVelnorSaat"), .caption = QStringLiteral("Saat"), .client = {203, 290},
        .panel2Caption = QStringLiteral("Yayın tarihi: 23/01/2010"), .copiesLabel = LongCopiesLabel,
        .generateEnabledAtStart = true,
        .teacherAt = {{8, 160}, {60, 162}}, .dateAt = {{8, 185}, {60, 186}}, .editWidth = 135,
        .copiesAt = {{8, 212}, {150, 213}}, .copiesWidth = 45,
        .generate = {15, 237, 75, 25}, .preview = {100, 237, 45, 25}, .print = {151, 237, 45, 25},
        .panel2 = {10, 268, 185, 17}};
    rows[std::size_t(FrameRow::Romen)] = {
        .instanceName = QStringLiteral("FormVelnorRomen"), .caption = QStringLiteral("Romen Rakamları"),
        .client = {205, 199}, .panel2Caption = QStringLiteral("Yayın tarihi: 16/01/2010"),
        .copiesLabel = LongCopiesLabel, .generateEnabledAtStart = true,
        .teacherAt = {{5, 71}, {47, 66}}, .dateAt = {{5, 95}, {47, 90}}, .editWidth = 150,
        .copiesAt = {{7, 122}, {137, 117}}, .copiesWidth = 55,
        .generate = {9, 141, 75, 25}, .preview = {86, 141, 55, 25}, .print = {145, 141, 55, 25},
        .panel2 = {9, 173, 187, 17}};
    rows[std::size_t(FrameRow::Ritmik)] = {
        .instanceName = QStringLiteral("FormVelnorRitmik"), .caption = QStringLiteral("Ritmik Sayılar"),
        .client = {209, 395}, .panel2Caption = QStringLiteral("Yayın tarihi: 22/01/2010"),
        .copiesLabel = LongCopiesLabel, .generateEnabledAtStart = true,
        .editLabelFont = CellFont{QStringLiteral("Comic Sans MS"), 13, true, false},
        .teacherAt = {{15, 265}, {64, 266}}, .dateAt = {{15, 289}, {64, 290}}, .editWidth = 136,
        .copiesAt = {{13, 322}, {142, 317}}, .copiesWidth = 60,
        // The buttons end where the rows below them do, clear of the window's edge.
        .generate = {15, 341, 75, 25}, .preview = {95, 341, 47, 25}, .print = {147, 341, 47, 25},
        .panel2 = {15, 373, 179, 17}};
    rows[std::size_t(FrameRow::Sayilar)] = {
        .instanceName = QStringLiteral("FormVelnorSayilar"), .caption = QStringLiteral("Sayı Alıştırmaları"),
        .client = {205, 248}, .panel2Caption = QStringLiteral("Yayın tarihi: 02/06/2009"),
        .teacherLabel = QStringLiteral("Öğretmen"), .copiesLabel = LongCopiesLabel,
        // Fields 8 px right of where they were drawn, so "Öğretmen", "Basamak :"
        // and the copies label are not covered; their right edges stay.
        .teacherAt = {{8, 124}, {64, 120}}, .dateAt = {{8, 148}, {64, 144}}, .editWidth = 132,
        .copiesAt = {{8, 172}, {138, 168}}, .copiesWidth = 58,
        .generate = {8, 192, 75, 25}, .preview = {85, 192, 55, 25}, .print = {144, 192, 55, 25},
        .panel2 = {8, 224, 189, 17}};
    rows[std::size_t(FrameRow::Olculer)] = {
        .instanceName = QStringLiteral("FormVelnorOlculer"), .caption = QStringLiteral("Ölçüler"),
        .client = {205, 249}, .panel2Caption = QStringLiteral("Yayın tarihi: 15/04/2013"),
        .teacherLabel = QStringLiteral("Öğretmen"), .copiesLabel = LongCopiesLabel,
        // The fields right of "Öğretmen" with room to spare, as on the number sheets.
        .teacherAt = {{8, 124}, {64, 120}}, .dateAt = {{8, 148}, {64, 144}}, .editWidth = 132,
        .copiesAt = {{8, 172}, {137, 168}}, .copiesWidth = 60,
        .generate = {8, 192, 75, 25}, .preview = {85, 192, 55, 25}, .print = {144, 192, 55, 25},
        .panel2 = {8, 224, 189, 17}};
    rows[std::size_t(FrameRow::Kesir)] = {
        .instanceName = QStringLiteral("FormVelnorKesir"), .caption = QStringLiteral("Velnor Kesir"),
        .client = {198, 249}, .panel2Caption = QStringLiteral("Yapım tarihi: 08/04/2008"),
        .buttons = fractionButtons(), .printTooltip = FractionTooltip,
        .teacherAt = {{8, 112}, {56, 108}}, .dateAt = {{8, 136}, {56, 132}}, .editWidth = 134,
        .copiesAt = {{8, 160}, {140, 156}}, .copiesWidth = 50,
        .generate = {8, 190, 75, 25}, .preview = {88, 190, 50, 25}, .print = {142, 190, 50, 25},
        .panel2 = {8, 226, 182, 17}};
    rows[std::size_t(FrameRow::KesirAlistirma)] = {
        .instanceName = QStringLiteral("FormVelnorKesirAlistirma"), .caption = QStringLiteral("Kesir Alıştırmaları"),
        .client = {200, 247}, .panel2Caption = QStringLiteral("Yapım tarihi: 29/02/2012"),
        .buttons = fractionButtons(), .printTooltip = FractionTooltip,
        .teacherAt = {{8, 112}, {56, 108}}, .dateAt = {{8, 136}, {56, 132}}, .editWidth = 136,
        .copiesAt = {{8, 160}, {142, 156}}, .copiesWidth = 50,
        .generate = {8, 190, 75, 25}, .preview = {88, 190, 50, 25}, .print = {142, 190, 50, 25},
        .panel2 = {8, 224, 184, 17}};
    rows[std::size_t(FrameRow::Ondalik)] = {
        .instanceName = QStringLiteral("FormVelnorOndalik"), .caption = QStringLiteral("Ondalık Sayılar"),
        .client = {248, 254}, .panel2Caption = QStringLiteral("Yapım tarihi: 24/04/2013"),
        .buttons = fractionButtons(), .printTooltip = FractionTooltip,
        .teacherAt = {{8, 112}, {56, 108}}, .dateAt = {{8, 136}, {56, 132}}, .editWidth = 134,
        .copiesAt = {{8, 160}, {140, 156}}, .copiesWidth = 50,
        // Across the window, as the answer and class-set rows below are.
        .generate = {8, 190, 80, 25}, .preview = {94, 190, 70, 25}, .print = {170, 190, 70, 25},
        .panel2 = {8, 231, 232, 17}};
    rows[std::size_t(FrameRow::DortIslem)] = {
        .instanceName = QStringLiteral("FormVelnorAltAltaTamSayfa"), .caption = QStringLiteral("Dört İşlemler"),
        .client = {471, 241}, .panel2Caption = QStringLiteral("Yayın tarihi: 11/03/2012  "),
        .teacherLabel = QStringLiteral("Öğretmen"), .copiesCombo = QStringLiteral("ComboBox5"),
        .copiesLabelName = QStringLiteral("Label7"),
        .editLabelFont = CellFont{QStringLiteral("MS Sans Serif"), 11, true, false},
        .teacherAt = {{8, 187}, {64, 183}}, .dateAt = {{8, 163}, {64, 159}}, .editWidth = 160,
        .copiesAt = {{252, 136}, {416, 132}}, .copiesWidth = 42,
        .generate = {243, 155, 80, 25}, .preview = {329, 155, 60, 25}, .print = {395, 155, 65, 25},
        .panel2 = {8, 216, 455, 17}};
    rows[std::size_t(FrameRow::Sudoku)] = {
        .instanceName = QStringLiteral("Sudoku"), .caption = QStringLiteral("Sudoku"), .client = {219, 225},
        .panel2Caption = QStringLiteral("Yayın tarihi: 04/03/2012  "), .teacherLabel = QStringLiteral("Hazırlayan"),
        .copiesCombo = QStringLiteral("ComboBox1"), .generateCaption = QStringLiteral("4X4 Hazırla"),
        .generateEnabledAtStart = true,
        .teacherAt = {{8, 70}, {76, 66}}, .dateAt = {{8, 44}, {76, 40}}, .editWidth = 135,
        .copiesAt = {{8, 96}, {160, 92}}, .copiesWidth = 51,
        // The three generate buttons stand in one column, "Zorluk" above "Bak".
        .generate = {8, 120, 98, 24}, .preview = {113, 147, 98, 24}, .print = {113, 174, 98, 24},
        .panel2 = {8, 200, 203, 17}};
    // Only the four-operations window places its own answer buttons. Its answers and printAnswers
    // stay null, so WorksheetWindow makes no "Cevaplar" buttons there. Every row gets class-set
    // and board rects.
    for (WorksheetFrame& row : rows)
        addKeyRows(row, &row == &rows[std::size_t(FrameRow::DortIslem)]);
    return rows;
}

}

const WorksheetFrame& frameRow(FrameRow row)
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at once.
    static const std::array<WorksheetFrame, FrameRowCount> rows = makeRows();
    return rows[std::size_t(row)];
}
