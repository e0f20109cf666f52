/*
 * Builds the number-exercise worksheet window with kind, digit-count and column combos. A kind
 * change resets wide mode, forgets the key and makes the shown sheet unprintable. A digit change
 * can lock the columns to one for long written numbers. Generate passes the raw kind index, digits
 * and column choice to makeSayilarSheet. If that page comes out wide, the column combo is set to
 * one column to match it. chooseOptions replays a request through the same handlers in kind,
 * digits, columns order.
 */
#include "TFormVelnorSayilar.h"

#include "ChoiceCombo.h"
#include "Dialogs.h"
#include "Handlers.h"
#include "RandomSource.h"
#include "SayilarKey.h"
#include "SayilarPage.h"

namespace {

// Index of the one-column entry in the column combo.
constexpr int SingleColumn = 0;
// The option combos line up with the teacher and date edits of the frame.
constexpr int OptionWidth = 132;

}

TFormVelnorSayilar::TFormVelnorSayilar()
    : SinglePageWindow(frameRow(FrameRow::Sayilar), sayilarPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 52});
    // Starting index -1 leaves no kind chosen until the user picks one.
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {64, 48}, OptionWidth, sayilarKinds(), -1);
    addLabel(QStringLiteral("Label5"), QStringLiteral("Basamak :"), {8, 76});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {64, 72}, OptionWidth, numberChoices(1, 9), 2);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Sütun"), {8, 100});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {64, 96}, OptionWidth, columnChoices(), 1);
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
    onChoose(ComboBox3, [this] { ComboBox3Change(); });
}

void TFormVelnorSayilar::ComboBox1Change()
{
    // A new kind starts from normal width; only a later generation can turn wide mode back on.
    setSayilarWide(sheet(), false);
    forgetKey();
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

// Only re-enables generate; the current sheet stays previewable and printable.
void TFormVelnorSayilar::ComboBox2Change() { generateButton()->setEnabled(true); }

void TFormVelnorSayilar::ComboBox3Change()
{
    // Seven to nine digits in words need the whole width of the page.
    const bool longWords = chosen<SayilarKind>(ComboBox1) == SayilarKind::Yazma && chosen<int>(ComboBox3).value_or(0) > 6;
    if (longWords)
        ComboBox2->setCurrentIndex(SingleColumn);
    ComboBox2->setEnabled(!longWords);
}

void TFormVelnorSayilar::ButtonHazirlaClick()
{
    const int digits = chosen<int>(ComboBox3).value_or(3);
    // The digit notice is only shown; generation goes ahead either way.
    if (const std::optional<SayilarKind> kind = chosen<SayilarKind>(ComboBox1))
        if (const QString notice = sayilarDigitNotice({*kind, digits}); !notice.isEmpty())
            ShowMessage(notice);
    RandomSource& random = RandomSource::process();
    const SheetRequest request =
        sayilarRequest(ComboBox1->currentIndex(), digits, chosen<bool>(ComboBox2).value_or(true), random.state());
    const MadeSheet made = makeSayilarSheet(request, random);
    // Keeps the column combo consistent with a page the generator widened.
    if (sayilarWide(made.page))
        ComboBox2->setCurrentIndex(SingleColumn);
    showMadeSheet(made);
}

void TFormVelnorSayilar::chooseOptions(const SheetRequest& request)
{
    // Stored kinds are one above the combo index, so a stored 0 restores "no kind" (index -1).
    ComboBox1->setCurrentIndex(request.options[0].value - 1);
    ComboBox1Change();
    // The stored digit value is one below the digit count chosen: a stored 2 selects 3 digits.
    chooseValue(ComboBox3, request.options[1].value + 1);
    ComboBox3Change();
    // Chosen after the digits, which may have locked the columns since.
    chooseValue(ComboBox2, request.options[2].value != 0);
}

QVector<BoardSlot> TFormVelnorSayilar::boardSlots() { return sayilarSlots(sheet()); }
