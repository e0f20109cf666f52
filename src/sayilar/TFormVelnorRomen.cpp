#include "TFormVelnorRomen.h"

#include "Errors.h"
#include "Handlers.h"
#include "RandomSource.h"
#include "RomenGenerators.h"
#include "RomenPage.h"

TFormVelnorRomen::TFormVelnorRomen()
    : SinglePageWindow(frameRow(FrameRow::Romen), romenPage())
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
