/*
 * Runs the decimals worksheet window, with three combo boxes for kind, places and columns.
 * Choosing a kind drops the old key, marks the sheet not ready and enables the generate button.
 * Generating reads the three choices and captures the process random state in a request. It then
 * passes the request to makeOndalikSheet and shows the result. chooseOptions works the other way,
 * putting a stored request back into the combos.
 */
#include "TFormVelnorOndalik.h"

#include "ChoiceCombo.h"
#include "Handlers.h"
#include "OndalikKey.h"
#include "OndalikPage.h"
#include "RandomSource.h"

namespace {

const Choices<OndalikKind>& kinds()
{
    static const Choices<OndalikKind> items{
        {QStringLiteral("Ondalık Sayılarla Toplama"), OndalikKind::Toplama},
        {QStringLiteral("Ondalık Sayılarla Çıkarma"), OndalikKind::Cikarma},
        {QStringLiteral("Ondalık Sayılarla Çarpma"), OndalikKind::Carpma},
        {QStringLiteral("Ondalık Sayılarla Bölme"), OndalikKind::Bolme},
        {QStringLiteral("Ondalık Sayı Okuma"), OndalikKind::Okuma},
        {QStringLiteral("Ondalık Sayıya Çevirme (Kolay)"), OndalikKind::CevirmeKolay},
        {QStringLiteral("Ondalık Sayıya Çevirme (Zor)"), OndalikKind::CevirmeZor},
        {QStringLiteral("Ondalık Sayıyı Kesre Çevirme"), OndalikKind::KesreCevirme},
        {QStringLiteral("Ondalık Sayı Sıralama"), OndalikKind::Siralama},
        {QStringLiteral("Ondalık Sayı Karşılaştırma"), OndalikKind::Karsilastirma},
    };
    return items;
}

const Choices<int>& places()
{
    static const Choices<int> items{{QStringLiteral("2 Basamaklı Ondalık Sayı"), 2},
                                    {QStringLiteral("3 Basamaklı Ondalık Sayı"), 3}};
    return items;
}


}

TFormVelnorOndalik::TFormVelnorOndalik()
    : SinglePageWindow(frameRow(FrameRow::Ondalik), ondalikPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 40});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {56, 36}, 184, kinds(), -1);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Ondalık:"), {8, 64});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {56, 60}, 184, places(), 0);
    addLabel(QStringLiteral("Label5"), QStringLiteral("Sütun :"), {8, 88});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {56, 84}, 134, columnChoices(), 1);
    addBevel(QStringLiteral("Bevel1"), {196, 84, 44, 96});
    // Only the kind combo is wired to a handler. Changing places or columns does not reset the
    // key.
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
}

void TFormVelnorOndalik::ComboBox1Change()
{
    forgetKey();
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorOndalik::ButtonHazirlaClick()
{
    const std::optional<OndalikKind> kind = chosen<OndalikKind>(ComboBox1);
    // Nothing is generated until a kind is chosen. Places default to 2 and columns to two when
    // their combos give no value.
    if (!kind)
        return;
    RandomSource& random = RandomSource::process();
    const SheetRequest request =
        ondalikRequest({*kind, chosen<int>(ComboBox2).value_or(2)}, chosen<bool>(ComboBox3).value_or(true), random.state());
    showMadeSheet(makeOndalikSheet(request, random));
}

void TFormVelnorOndalik::chooseOptions(const SheetRequest& request)
{
    chooseValue(ComboBox1, OndalikKind(request.options[0].value));
    // Called by hand after setting the kind, so a restored request resets the key and button as a
    // manual pick would.
    ComboBox1Change();
    // Maps the stored option back the same way makeOndalikSheet does: 1 means three places.
    chooseValue(ComboBox2, request.options[1].value == 1 ? 3 : 2);
    chooseValue(ComboBox3, request.options[2].value != 0);
}

QVector<BoardSlot> TFormVelnorOndalik::boardSlots() { return ondalikSlots(sheet()); }
