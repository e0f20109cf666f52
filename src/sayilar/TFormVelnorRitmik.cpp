/*
 * Builds the Ritmik worksheet window: ten step check boxes, a smallest/largest number pair and
 * direction and format combos. ButtonHazirlaClick turns these into RitmikOptions. It refuses the
 * press with a message when no step is ticked or the range notice is non-empty, and otherwise
 * makes and shows a sheet from the process-wide random source. chooseOptions runs the other way,
 * writing a stored request's options back into the same controls in a fixed slot order.
 */
#include "TFormVelnorRitmik.h"

#include "ChoiceCombo.h"
#include "Dialogs.h"
#include "Errors.h"
#include "RandomSource.h"
#include "RitmikPage.h"

namespace {
// Index 0 is an unused blank, so a step count m reads its caption and place at [m] directly.
const char* const StepCaptions[11] = {"",       "1'er",  "2'şer", "3'er", "4'er", "5'er",
                                      "6'şar", "7'şer", "8'er",  "9'ar", "10'ar"};
// Two columns of five: steps 1–5 at x 32, steps 6–10 at x 135, each row 23 pixels below the last
// (39, 62, … 131).
const QPoint StepPlaces[11] = {{},        {32, 39},  {32, 62},  {32, 85},  {32, 108}, {32, 131},
                               {135, 39}, {135, 62}, {135, 85}, {135, 108}, {135, 131}};

}

TFormVelnorRitmik::TFormVelnorRitmik()
    : SinglePageWindow(frameRow(FrameRow::Ritmik), ritmikPage())
{
    const QFont optionFont = windowFont(QStringLiteral("Comic Sans MS"), 13, true);
    // Every option label gets the same bold Comic Sans font as the check boxes.
    auto label = [&](const QString& name, const QString& text, QPoint at) { addLabel(name, text, at)->setFont(optionFont); };
    for (int m = 1; m <= 10; ++m) {
        CheckBoxes[m] = addCheckBox(QStringLiteral("CheckBox%1").arg(m), QString::fromUtf8(StepCaptions[m]), StepPlaces[m]);
        CheckBoxes[m]->setFont(optionFont);
    }
    label(QStringLiteral("Label2"), QStringLiteral("En Küçük Sayı"), {15, 159});
    Edit3 = addEdit(QStringLiteral("Edit3"), {111, 160}, 88, 2);
    Edit3->setText(QStringLiteral("0"));
    label(QStringLiteral("Label5"), QStringLiteral("En Büyük Sayı"), {15, 184});
    Edit4 = addEdit(QStringLiteral("Edit4"), {111, 185}, 88, 4);
    Edit4->setText(QStringLiteral("100"));
    label(QStringLiteral("Label1"), QStringLiteral("Yön:"), {15, 211});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {60, 212}, 140, ritmikDirections(), 2);
    label(QStringLiteral("Label7"), QStringLiteral("Biçim:"), {15, 238});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {60, 239}, 140, ritmikFormats(), 1);
}

void TFormVelnorRitmik::ButtonHazirlaClick()
{
    RitmikOptions options;
    for (int m = 1; m <= 10; ++m)
        options.allowed[m] = CheckBoxes[m]->isChecked();
    // No choice in either combo falls back to Mixed rather than failing.
    options.direction = chosen<RitmikDirection>(ComboBox1).value_or(RitmikDirection::Mixed);
    options.format = chosen<RitmikFormat>(ComboBox2).value_or(RitmikFormat::Mixed);

    bool valid = true;
    if (!options.anyStep()) {
        ShowMessage(RitmikNoStepNotice);
        valid = false;
    }
    // A text that is not a number ends the press here, before the page, buttons or footer change.
    options.smallest = toInt(Edit3->text());
    // Both edits are read even after a missing-step refusal, so a non-number still ends the press
    // before finishGeneration runs.
    options.largest = toInt(Edit4->text());
    if (valid) {
        // Checked only when steps exist, because largestStep() depends on which steps are ticked;
        // a non-empty notice means refusal.
        const QString notice = ritmikRangeNotice(options.smallest, options.largest, options.largestStep());
        if (!notice.isEmpty()) {
            ShowMessage(notice);
            valid = false;
        }
    }
    // A refused press keeps the last sheet on the page, which can no longer be printed.
    if (!valid) {
        finishGeneration(false);
        return;
    }
    // random.state() is taken as an argument before makeRitmikSheet draws, so the request records
    // the state the sheet was drawn from.
    RandomSource& random = RandomSource::process();
    showMadeSheet(*makeRitmikSheet(ritmikRequest(options, random.state()), random));
}

void TFormVelnorRitmik::chooseOptions(const SheetRequest& request)
{
    // Request slots follow the order ButtonHazirlaClick fills: [0..9] are steps 1..10, [10]
    // direction, [11] format, [12] smallest, [13] largest.
    for (int m = 1; m <= 10; ++m)
        CheckBoxes[m]->setChecked(request.options[m - 1].value != 0);
    chooseValue(ComboBox1, RitmikDirection(request.options[10].value));
    chooseValue(ComboBox2, RitmikFormat(request.options[11].value));
    Edit3->setText(QString::number(request.options[12].value));
    Edit4->setText(QString::number(request.options[13].value));
}

QVector<BoardSlot> TFormVelnorRitmik::boardSlots() { return ritmikSlots(sheet()); }
