#include "TFormVelnorOlculer.h"

#include "Dialogs.h"
#include "Handlers.h"
#include "OlculerGenerators.h"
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
    return {};
}

Choices<OlculerLevel> levels(OlculerKind kind)
{
    Choices<OlculerLevel> items;
    for (OlculerLevel level : olculerLevels(kind))
        items.append({levelText(level), level});
    return items;
}

const Choices<OlculerColumns>& columns()
{
    static const Choices<OlculerColumns> items{{QStringLiteral("Tek Sütun"), OlculerColumns::Tek},
                                               {QStringLiteral("İki Sütun"), OlculerColumns::Iki}};
    return items;
}

}

TFormVelnorOlculer::TFormVelnorOlculer()
    : SinglePageWindow(frameRow(FrameRow::Olculer), olculerPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 52});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {56, 48}, 140, kinds(), -1);
    addLabel(QStringLiteral("Label7"), QStringLiteral("Seviye"), {8, 76});
    ComboBox5 = addCombo(QStringLiteral("ComboBox5"), {56, 72}, 140, QStringList());
    addLabel(QStringLiteral("Label2"), QStringLiteral("Sütun"), {8, 100});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {56, 96}, 140, columns(), 1);
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox5, [this] { ComboBox5Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
}

void TFormVelnorOlculer::ComboBox1Change()
{
    const std::optional<OlculerKind> kind = chosen<OlculerKind>(ComboBox1);
    fillChoices(ComboBox5, kind ? levels(*kind) : Choices<OlculerLevel>(), -1);
    setSheetReady(false);
    generateButton()->setEnabled(false);
}

void TFormVelnorOlculer::ComboBox5Change()
{
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorOlculer::ComboBox2Change()
{
    generateButton()->setEnabled(true);
}

void TFormVelnorOlculer::ButtonHazirlaClick()
{
    OlculerOptions options;
    options.kind = chosen<OlculerKind>(ComboBox1);
    options.level = chosen<OlculerLevel>(ComboBox5);
    options.columns = chosen<OlculerColumns>(ComboBox2).value_or(OlculerColumns::Iki);
    const std::optional<OlculerSheet> drawn = generateOlculer(options, RandomSource::process());
    // A column change enables the button before any kind or level is chosen:
    // say so rather than print an empty sheet, and keep the last one.
    if (!drawn) {
        ShowMessage(OlculerChoiceNotice);
        return;
    }
    writeOlculer(sheet(), *drawn);
    finishGeneration(true);
}
