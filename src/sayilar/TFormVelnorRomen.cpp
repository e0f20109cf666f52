#include "TFormVelnorRomen.h"

#include "Handlers.h"
#include "RandomSource.h"
#include "RomenGenerators.h"
#include "RomenPage.h"

TFormVelnorRomen::TFormVelnorRomen()
    : SinglePageWindow(frameRow(FrameRow::Romen), romenPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("En büyük sayı kaç olsun :"), {7, 40});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {137, 39}, 55, numberChoices(10, 20, 5), 0);
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
}

void TFormVelnorRomen::ComboBox1Change()
{
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorRomen::ButtonHazirlaClick()
{
    const int largest = chosen<int>(ComboBox1).value_or(10);
    problems_ = generateRomenProblems(largest, RandomSource::process());
    writeRomen(sheet(), romenTexts(*problems_));
    finishGeneration(true);
}

std::optional<Page> TFormVelnorRomen::answerKey(const QString& pageName)
{
    return keyFor(pageName, problems_, romenKey);
}
