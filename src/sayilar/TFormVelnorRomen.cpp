/*
 * Builds the Roman-numeral worksheet window, which has a single combo for the largest number.
 * Changing that combo makes the shown sheet unprintable until the next press. Pressing generate
 * passes the combo index and the random state to the Roman generator. Restoring a request sets the
 * index and then runs the same change handler.
 */
#include "TFormVelnorRomen.h"

#include "Handlers.h"
#include "RandomSource.h"
#include "RomenGenerators.h"
#include "RomenPage.h"

TFormVelnorRomen::TFormVelnorRomen()
    : SinglePageWindow(frameRow(FrameRow::Romen), romenPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("En büyük sayı kaç olsun :"), {7, 40});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {137, 39}, 55, romenLargestChoices(), 0);
    // Each pick invalidates the current sheet and re-enables generate.
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
}

void TFormVelnorRomen::ComboBox1Change()
{
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorRomen::ButtonHazirlaClick()
{
    RandomSource& random = RandomSource::process();
    // currentIndex() is -1 with no selection; std::max clamps that to the first choice.
    showMadeSheet(makeRomenSheet(romenRequest(std::max(0, ComboBox1->currentIndex()), random.state()), random));
}

void TFormVelnorRomen::chooseOptions(const SheetRequest& request)
{
    ComboBox1->setCurrentIndex(request.options[0].value);
    // Called directly so a restored choice leaves the buttons as a user's pick would.
    ComboBox1Change();
}

QVector<BoardSlot> TFormVelnorRomen::boardSlots() { return romenSlots(sheet()); }
