/*
 * Clocks window: five check boxes are read into SaatOptions, turned into a request with the
 * process random state, made into a sheet and shown. A saved request sets the boxes back.
 */
#include "TFormVelnorSaat.h"

#include "Dialogs.h"
#include "RandomSource.h"
#include "SaatPage.h"

TFormVelnorSaat::TFormVelnorSaat()
    : SinglePageWindow(frameRow(FrameRow::Saat), saatPage())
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
    CheckBox5 = option(QStringLiteral("CheckBox5"), QStringLiteral("24'lük olabilir"), {8, 135});
    // The caption stands to the left of this box.
    CheckBox5->setLayoutDirection(Qt::RightToLeft);
    // This matches the SaatOptions default of whole hours only.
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
    // With no kind checked the message is shown, but the sheet is still made and shown. Its boxes
    // are empty, and makeSaatSheet gives it no key.
    if (!chosen.anyMinuteKind())
        ShowMessage(QStringLiteral("En az birini seçmek zorundasınız."));
    RandomSource& random = RandomSource::process();
    showMadeSheet(makeSaatSheet(saatRequest(chosen, random.state()), random), chosen.anyMinuteKind());
}

void TFormVelnorSaat::chooseOptions(const SheetRequest& request)
{
    QCheckBox* const boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    // Option i belongs to box i + 1, the order in which saatRequest writes them.
    for (int i = 0; i < 5; ++i)
        boxes[i]->setChecked(request.options[i].value != 0);
}

QVector<BoardSlot> TFormVelnorSaat::boardSlots() { return saatSlots(sheet()); }
