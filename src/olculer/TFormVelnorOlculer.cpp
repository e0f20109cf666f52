/*
 * Window for measurement sheets, with a kind combo, a level combo refilled from the chosen kind,
 * and a column combo. Changing the kind empties the level choice and disables making a sheet until
 * a level is picked. Picking a level enables it, and a column change only enables it. Making a
 * sheet builds a request from the combos and the process random state and shows the result, or
 * shows a message when the kind or level is missing. A saved request is put back by setting the
 * combos in the order the level list needs.
 */
#include "TFormVelnorOlculer.h"

#include "ChoiceCombo.h"
#include "Dialogs.h"
#include "Handlers.h"
#include "OlculerPage.h"
#include "RandomSource.h"

namespace {

const Choices<OlculerKind>& kinds()
{
    static const Choices<OlculerKind> items{{QStringLiteral("Uzunluk Ölçüleri"), OlculerKind::Uzunluk},
                                            {QStringLiteral("Saat Ölçüleri"), OlculerKind::Saat},
                                            {QStringLiteral("Zaman Ölçüleri"), OlculerKind::Zaman},
                                            {QStringLiteral("Kütle Ölçüleri"), OlculerKind::Kutle},
                                            {QStringLiteral("Sıvı Ölçüleri"), OlculerKind::Sivi}};
    return items;
}

QString levelText(OlculerLevel level)
{
    switch (level) {
    case OlculerLevel::BasitCeviriler: return QStringLiteral("Basit Çeviriler");
    case OlculerLevel::BasitIslemler: return QStringLiteral("Basit İşlemler");
    case OlculerLevel::OrtaCeviriler: return QStringLiteral("Orta Çeviriler");
    case OlculerLevel::OrtaIslemler: return QStringLiteral("Orta İşlemler");
    case OlculerLevel::ZorCeviriler: return QStringLiteral("Zor Çeviriler");
    case OlculerLevel::ZorIslemler: return QStringLiteral("Zor İşlemler");
    }
    // A value outside the six levels gets an empty caption.
    return {};
}

Choices<OlculerLevel> levels(std::optional<OlculerKind> kind)
{
    Choices<OlculerLevel> items;
    // With no kind the level list is empty, as it is at start-up.
    if (kind)
        for (OlculerLevel level : olculerLevels(*kind))
            items.append({levelText(level), level});
    return items;
}

const QString ChooseFirst = QStringLiteral("Lütfen önce bir işlem ve bir seviye seçiniz.");

}

TFormVelnorOlculer::TFormVelnorOlculer()
    : SinglePageWindow(frameRow(FrameRow::Olculer), olculerPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 52});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {56, 48}, 140, kinds(), -1);
    addLabel(QStringLiteral("Label7"), QStringLiteral("Seviye"), {8, 76});
    ComboBox5 = addCombo(QStringLiteral("ComboBox5"), {56, 72}, 140, levels(std::nullopt), -1);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Sütun"), {8, 100});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {56, 96}, 140, columnChoices(), choiceIndex(columnChoices(), true));
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox5, [this] { ComboBox5Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
}

OlculerOptions TFormVelnorOlculer::options() const
{
    OlculerOptions o;
    o.kind = chosen<OlculerKind>(ComboBox1);
    o.level = chosen<OlculerLevel>(ComboBox5);
    // When nothing is chosen in the column combo, two columns are used.
    o.columns = chosen<bool>(ComboBox2).value_or(true) ? OlculerColumns::Iki : OlculerColumns::Tek;
    return o;
}

void TFormVelnorOlculer::refillLevels()
{
    // Index -1 leaves no level chosen, so no level of the previous kind stays selected.
    fillChoices(ComboBox5, levels(chosen<OlculerKind>(ComboBox1)), -1);
}

void TFormVelnorOlculer::optionsChanged(bool generate)
{
    generateButton()->setEnabled(generate);
    setSheetReady(false);
}

void TFormVelnorOlculer::ComboBox1Change()
{
    refillLevels();
    // The new level list has nothing chosen, so the button stays off until ComboBox5Change.
    optionsChanged(false);
}

void TFormVelnorOlculer::ComboBox5Change()
{
    optionsChanged(true);
}

void TFormVelnorOlculer::ComboBox2Change()
{
    // The sheet on the page is still the last one made, so it may still be
    // previewed and printed; only a new one takes the new column choice.
    generateButton()->setEnabled(true);
}

void TFormVelnorOlculer::ButtonHazirlaClick()
{
    RandomSource& random = RandomSource::process();
    // The state is read before makeOlculerSheet draws anything, so the request records where this
    // sheet's draws begin.
    const std::optional<SheetRequest> request = olculerRequest(options(), random.state());
    const std::optional<MadeSheet> made = request ? makeOlculerSheet(*request, random) : std::nullopt;
    // A column change enables the button before a kind and a level are
    // chosen: say what is missing rather than print an empty sheet.
    if (!made) {
        ShowMessage(ChooseFirst);
        return;
    }
    showMadeSheet(*made);
}

void TFormVelnorOlculer::chooseOptions(const SheetRequest& request)
{
    // Option 0 is the kind, 1 the level and 2 the columns. Calling ComboBox1Change after setting
    // the kind fills the level list, so the level chosen next can be found in it; these calls must
    // stay in this order.
    chooseValue(ComboBox1, OlculerKind(request.options[0].value));
    ComboBox1Change();
    chooseValue(ComboBox5, OlculerLevel(request.options[1].value));
    ComboBox5Change();
    chooseValue(ComboBox2, request.options[2].value != 0);
}

QVector<BoardSlot> TFormVelnorOlculer::boardSlots() { return olculerSlots(sheet()); }
