#include "TFormVelnorSaat.h"

#include "Dialogs.h"
#include "RandomSource.h"
#include "SaatGenerators.h"
#include "SaatPage.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 23/01/2010");
    f.teacherLabel = QStringLiteral("Öğrtm.");
    f.generateEnabledAtStart = true;
    f.teacherLabelAt = {8, 160};
    f.teacherEditAt = {60, 162};
    f.dateLabelAt = {8, 185};
    f.dateEditAt = {60, 186};
    f.editWidth = 135;
    f.copiesLabelAt = {8, 212};
    f.copiesComboAt = {160, 213};
    f.copiesWidth = 35;
    f.generate = QRect{15, 237, 75, 25};
    f.preview = QRect{100, 237, 45, 25};
    f.print = QRect{151, 237, 45, 25};
    f.panel2 = QRect{10, 268, 185, 17};
    return f;
}
}

TFormVelnorSaat::TFormVelnorSaat()
    : SinglePageWindow(QStringLiteral("FormVelnorSaat"), QStringLiteral("Saat"), 203, 290, windowFrame(), saatPage())
{
    const QFont optionFont = windowFont(QStringLiteral("Comic Sans MS"), 13, true);
    auto option = [&](const QString& name, const QString& caption, QPoint at) {
        QCheckBox* box = addCheckBox(name, caption, at);
        box->setFont(optionFont);
        return box;
    };
    CheckBox1 = option(QStringLiteral("CheckBox1"), QStringLiteral("Tam saat"), {30, 39});
    CheckBox2 = option(QStringLiteral("CheckBox2"), QStringLiteral("Yarım saat"), {30, 62});
    CheckBox3 = option(QStringLiteral("CheckBox3"), QStringLiteral("Çeyrek saat"), {30, 85});
    CheckBox4 = option(QStringLiteral("CheckBox4"), QStringLiteral("5'er dakika"), {30, 108});
    CheckBox5 = option(QStringLiteral("CheckBox5"), QStringLiteral("24'lük olabilir"), {8, 139});
    // The caption stands to the left of this box.
    CheckBox5->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->setChecked(true);
}

SaatOptions TFormVelnorSaat::options() const
{
    SaatOptions o;
    o.wholeHour = CheckBox1->isChecked();
    o.halfHour = CheckBox2->isChecked();
    o.quarterHour = CheckBox3->isChecked();
    o.fiveMinutes = CheckBox4->isChecked();
    o.upTo24 = CheckBox5->isChecked();
    return o;
}

void TFormVelnorSaat::ButtonHazirlaClick()
{
    const SaatOptions chosen = options();
    if (!chosen.anyMinuteKind())
        ShowMessage(QStringLiteral("En az birini seçmek zorundasınız."));
    writeSaat(sheet(), generateSaat(chosen, RandomSource::process()));
    finishGeneration(chosen.anyMinuteKind());
}
