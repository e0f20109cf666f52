#include "TFormVelnorRomen.h"

#include "Errors.h"
#include "Handlers.h"
#include "RandomSource.h"
#include "RomenGenerators.h"
#include "RomenPage.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 16/01/2010");
    f.teacherLabel = QStringLiteral("Öğrtm.");
    f.generateEnabledAtStart = true;
    f.teacherLabelAt = {5, 71};
    f.teacherEditAt = {47, 66};
    f.dateLabelAt = {5, 95};
    f.dateEditAt = {47, 90};
    f.editWidth = 150;
    f.copiesLabelAt = {7, 122};
    f.copiesComboAt = {137, 117};
    f.copiesWidth = 55;
    f.generate = QRect{9, 141, 75, 25};
    f.preview = QRect{86, 141, 55, 25};
    f.print = QRect{145, 141, 55, 25};
    f.panel2 = QRect{9, 173, 187, 17};
    return f;
}
}

TFormVelnorRomen::TFormVelnorRomen()
    : SinglePageWindow(QStringLiteral("FormVelnorRomen"), QStringLiteral("Romen Rakamları"), 205, 199, windowFrame(),
                       romenPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("En büyük sayı kaç olsun :"), {7, 40});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {137, 39}, 55,
                         {QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")}, 0);
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
}

void TFormVelnorRomen::ComboBox1Change()
{
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorRomen::ButtonHazirlaClick()
{
    const int largest = toInt(ComboBox1->currentText());
    writeRomen(sheet(), generateRomen(largest, RandomSource::process()));
    finishGeneration(true);
}
