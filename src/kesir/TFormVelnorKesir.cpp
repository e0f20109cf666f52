/*
 * Collects a fraction-operations sheet's options through three chained combo boxes and shows the
 * sheet made from them. Choosing an operation fills the kind box. Choosing a kind fills the
 * relation box, but only for addition and subtraction. The generate button is enabled once every
 * needed box has a choice. options() reads the boxes back, the prepare handler turns them into a
 * request, and chooseOptions replays a saved request through the same change handlers.
 */
#include "TFormVelnorKesir.h"

#include "ChoiceCombo.h"
#include "Handlers.h"
#include "KesirPage.h"
#include "RandomSource.h"

namespace {

const Choices<KesirKind>& kinds()
{
    static const Choices<KesirKind> items{{QStringLiteral("Basit Kesir"), KesirKind::Proper},
                                         {QStringLiteral("Tam Sayılı Kesir"), KesirKind::WithWhole}};
    return items;
}

const Choices<DenominatorRelation>& relations()
{
    static const Choices<DenominatorRelation> items{
        {QStringLiteral("Paydaları Eşit"), DenominatorRelation::Equal},
        {QStringLiteral("Paydaları Farklı"), DenominatorRelation::Different},
        {QStringLiteral("Paydaları Birbirinin Katı"), DenominatorRelation::Multiple}};
    return items;
}

bool needsRelation(Operation op)
{
    return op == Operation::Toplama || op == Operation::Cikarma;
}

}

TFormVelnorKesir::TFormVelnorKesir()
    : SinglePageWindow(frameRow(FrameRow::Kesir), kesirPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 42});
    // Every box starts with no choice; the second and third stay empty and disabled until the box
    // before them is chosen.
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {66, 38}, 124, operationChoices(), -1);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Tam/Basit"), {8, 65});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {66, 61}, 124, QStringList(), -1);
    addLabel(QStringLiteral("Label5"), QStringLiteral("Payda :"), {8, 88});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {66, 84}, 124, QStringList(), -1);
    ComboBox2->setEnabled(false);
    ComboBox3->setEnabled(false);
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
    onChoose(ComboBox3, [this] { ComboBox3Change(); });
}

void TFormVelnorKesir::ComboBox1Change()
{
    // A new operation clears the later choices and marks the shown sheet as not ready.
    ComboBox3->clear();
    fillChoices(ComboBox2, kinds(), -1);
    setSheetReady(false);
    generateButton()->setEnabled(false);
    ComboBox2->setEnabled(true);
    ComboBox3->setEnabled(false);
}

void TFormVelnorKesir::ComboBox2Change()
{
    ComboBox3->clear();
    setSheetReady(false);
    // With no operation chosen this counts as multiplication, which needs no relation.
    if (needsRelation(chosen<Operation>(ComboBox1).value_or(Operation::Carpma))) {
        fillChoices(ComboBox3, relations(), -1);
        generateButton()->setEnabled(false);
        ComboBox3->setEnabled(true);
    } else {
        generateButton()->setEnabled(true);
        ComboBox3->setEnabled(false);
    }
}

void TFormVelnorKesir::ComboBox3Change()
{
    // Any relation completes the options.
    generateButton()->setEnabled(true);
}

std::optional<KesirOptions> TFormVelnorKesir::options() const
{
    const auto op = chosen<Operation>(ComboBox1);
    const auto kind = chosen<KesirKind>(ComboBox2);
    if (!op || !kind)
        return std::nullopt;
    if (!needsRelation(*op))
        return KesirOptions{*op, *kind};
    const auto relation = chosen<DenominatorRelation>(ComboBox3);
    if (!relation)
        return std::nullopt;
    return KesirOptions{*op, *kind, *relation};
}

void TFormVelnorKesir::ButtonHazirlaClick()
{
    // An incomplete set runs no rule and leaves the table empty.
    RandomSource& random = RandomSource::process();
    // The state is read before the sheet is made, so the request holds the state its exercises are
    // drawn from.
    showMadeSheet(makeKesirSheet(kesirRequest(options(), random.state()), random));
}

void TFormVelnorKesir::chooseOptions(const SheetRequest& request)
{
    // A sheet made before the options were complete is made from none.
    if (request.options[3].value == 0) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox2->clear();
        ComboBox3->clear();
        ComboBox2->setEnabled(false);
        ComboBox3->setEnabled(false);
        return;
    }
    chooseValue(ComboBox1, Operation(request.options[0].value));
    // Each change handler runs right after its value is set, so the next box is filled before its
    // own value is chosen.
    ComboBox1Change();
    chooseValue(ComboBox2, KesirKind(request.options[1].value));
    ComboBox2Change();
    // The relation box is enabled only when the chosen operation needs a relation.
    if (ComboBox3->isEnabled()) {
        chooseValue(ComboBox3, DenominatorRelation(request.options[2].value));
        ComboBox3Change();
    }
}

// Reads the slots from the sheet currently shown.
QVector<BoardSlot> TFormVelnorKesir::boardSlots() { return kesirSlots(sheet()); }
