/*
 * Builds a window of three combos (exercise kind, fraction kind, columns) and makes a
 * fraction-exercise sheet from them. The fraction-kind combo is chained to the first: choosing a
 * kind clears it and fills and enables it only when that kind needs a fraction kind. The generate
 * button is enabled once the chain is complete. Generating packs the choices and the process
 * random state into a request, makes the sheet and shows it. chooseOptions replays a stored
 * request through the same change handlers, so the combos reach the same filled and enabled states
 * as a user's clicks would.
 */
#include "TFormVelnorKesirAlistirma.h"

#include "ChoiceCombo.h"
#include "Handlers.h"
#include "KesirAlistirmaPage.h"
#include "RandomSource.h"

namespace {

// Label and value pairs in the order the kind combo lists them; built on first use and shared
// afterwards.
const Choices<AlistirmaKind>& sheetKinds()
{
    static const Choices<AlistirmaKind> items{
        {QStringLiteral("Karışık Alıştırmalar"), AlistirmaKind::Assorted},
        {QStringLiteral("Şekil Çizme"), AlistirmaKind::DrawFigure},
        {QStringLiteral("Kesir Okuma"), AlistirmaKind::Read},
        {QStringLiteral("Kesir Yazma"), AlistirmaKind::Write},
        {QStringLiteral("Bileşik Kesre Çevirme"), AlistirmaKind::ToImproper},
        {QStringLiteral("Tam Kesre Çevirme"), AlistirmaKind::ToMixedNumber},
        {QStringLiteral("Genişletme"), AlistirmaKind::Expand},
        {QStringLiteral("Sadeleştirme"), AlistirmaKind::Simplify}};
    return items;
}

// Fraction kinds offered in ComboBox2, and only for exercise kinds that need one.
const Choices<AlistirmaFractions>& fractionKinds()
{
    static const Choices<AlistirmaFractions> items{{QStringLiteral("Basit Kesir"), AlistirmaFractions::Proper},
                                                   {QStringLiteral("Bileşik Kesir"), AlistirmaFractions::Improper},
                                                   {QStringLiteral("Tam Sayılı Kesir"), AlistirmaFractions::MixedNumber},
                                                   {QStringLiteral("Karışık"), AlistirmaFractions::Any}};
    return items;
}


}

TFormVelnorKesirAlistirma::TFormVelnorKesirAlistirma()
    : SinglePageWindow(frameRow(FrameRow::KesirAlistirma), alistirmaPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 42});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {60, 38}, 132, sheetKinds(), -1);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Tam/Basit"), {8, 65});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {60, 61}, 132, QStringList(), -1);
    addLabel(QStringLiteral("Label5"), QStringLiteral("Sütun :"), {8, 88});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {60, 84}, 132, columnChoices(), 1);
    // Stays disabled until a kind that needs a fraction kind is chosen.
    ComboBox2->setEnabled(false);
    // ComboBox3 has no handler, so changing the column count leaves the button and sheet state as
    // they are.
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
}

void TFormVelnorKesirAlistirma::ComboBox1Change()
{
    ComboBox2->clear();
    // With nothing chosen, Assorted decides whether a fraction kind is needed.
    const bool needsKind = needsFractionKind(chosen<AlistirmaKind>(ComboBox1).value_or(AlistirmaKind::Assorted));
    if (needsKind)
        fillChoices(ComboBox2, fractionKinds(), -1);
    // A kind that needs no fraction kind completes the chain at once; otherwise the button waits
    // for ComboBox2Change.
    generateButton()->setEnabled(!needsKind);
    ComboBox2->setEnabled(needsKind);
    // Any new kind makes the shown sheet stale.
    setSheetReady(false);
}

void TFormVelnorKesirAlistirma::ComboBox2Change()
{
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorKesirAlistirma::ButtonHazirlaClick()
{
    // The window reaches here only with a kind, and a fraction kind where the kind needs one.
    const AlistirmaKind kind = chosen<AlistirmaKind>(ComboBox1).value_or(AlistirmaKind::Assorted);
    // Proper stands in when ComboBox2 holds no choice, as it does for kinds that need no fraction
    // kind.
    const AlistirmaFractions fractions = chosen<AlistirmaFractions>(ComboBox2).value_or(AlistirmaFractions::Proper);
    // With no column choice, two columns are assumed.
    const bool twoColumns = chosen<bool>(ComboBox3).value_or(true);
    RandomSource& random = RandomSource::process();
    // The request records the random state before anything is drawn from it.
    showMadeSheet(makeAlistirmaSheet(alistirmaRequest(kind, fractions, twoColumns, random.state()), random));
}

void TFormVelnorKesirAlistirma::chooseOptions(const SheetRequest& request)
{
    // Option 0 is the kind, 1 the fraction kind, 2 the columns, where nonzero means two columns.
    chooseValue(ComboBox1, AlistirmaKind(request.options[0].value));
    // Running the handler refills ComboBox2 and sets its enabled state before it is tested below.
    ComboBox1Change();
    // A stored fraction kind is applied only when the chosen kind uses one.
    if (ComboBox2->isEnabled()) {
        chooseValue(ComboBox2, AlistirmaFractions(request.options[1].value));
        ComboBox2Change();
    }
    chooseValue(ComboBox3, request.options[2].value != 0);
}

// The board slots are derived from whatever sheet the window currently holds.
QVector<BoardSlot> TFormVelnorKesirAlistirma::boardSlots() { return alistirmaSlots(sheet()); }
