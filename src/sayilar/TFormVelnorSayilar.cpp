#include "TFormVelnorSayilar.h"

#include "Dialogs.h"
#include "Handlers.h"
#include "RandomSource.h"
#include "SayilarKey.h"
#include "SayilarPage.h"

namespace {

const Choices<SayilarKind>& kinds()
{
    static const Choices<SayilarKind> items{
        {QStringLiteral("Sayı Okuma"), SayilarKind::Okuma},
        {QStringLiteral("Sayı Yazma"), SayilarKind::Yazma},
        {QStringLiteral("Karşılaştırma"), SayilarKind::Karsilastirma},
        {QStringLiteral("Sıralama"), SayilarKind::Siralama},
        {QStringLiteral("Tek ve Çift Sayılar"), SayilarKind::TekCift},
        {QStringLiteral("Sayı Yuvarlama"), SayilarKind::Yuvarlama},
    };
    return items;
}

constexpr int SingleColumn = 0;
// The option combos line up with the teacher and date edits of the frame.
constexpr int OptionWidth = 132;

}

TFormVelnorSayilar::TFormVelnorSayilar()
    : SinglePageWindow(frameRow(FrameRow::Sayilar), sayilarPage())
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), {8, 52});
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {64, 48}, OptionWidth, kinds(), -1);
    addLabel(QStringLiteral("Label5"), QStringLiteral("Basamak :"), {8, 76});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {64, 72}, OptionWidth, numberChoices(1, 9), 2);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Sütun"), {8, 100});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {64, 96}, OptionWidth, columnChoices(), 1);
    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
    onChoose(ComboBox3, [this] { ComboBox3Change(); });
}

void TFormVelnorSayilar::ComboBox1Change()
{
    setSayilarWide(sheet(), false);
    table_.reset();
    setSheetReady(false);
    generateButton()->setEnabled(true);
}

void TFormVelnorSayilar::ComboBox2Change() { generateButton()->setEnabled(true); }

void TFormVelnorSayilar::ComboBox3Change()
{
    // Seven to nine digits in words need the whole width of the page.
    const bool longWords = chosen<SayilarKind>(ComboBox1) == SayilarKind::Yazma && chosen<int>(ComboBox3).value_or(0) > 6;
    if (longWords)
        ComboBox2->setCurrentIndex(SingleColumn);
    ComboBox2->setEnabled(!longWords);
}

void TFormVelnorSayilar::ButtonHazirlaClick()
{
    QStringList problems;
    QString instruction;
    table_.reset();
    if (const std::optional<SayilarKind> kind = chosen<SayilarKind>(ComboBox1)) {
        const SayilarOptions options{*kind, chosen<int>(ComboBox3).value_or(3)};
        if (const QString notice = sayilarDigitNotice(options); !notice.isEmpty())
            ShowMessage(notice);
        const SayilarSheet drawn = generateSayilar(options, RandomSource::process());
        for (int i = 1; i <= SayilarProblemCount; ++i)
            problems << drawn.text(i);
        instruction = drawn.instruction();
        table_ = drawn;
        if (*kind == SayilarKind::Yazma) {
            setSayilarWide(sheet(), drawn.wide());
            if (drawn.wide())
                ComboBox2->setCurrentIndex(SingleColumn);
        }
    }
    writeSayilar(sheet(), problems, instruction, chosen<bool>(ComboBox2).value_or(true));
    finishGeneration(true);
    // A sheet without a kind has nothing to answer.
    answersButton()->setEnabled(table_.has_value());
    printAnswersButton()->setEnabled(table_.has_value());
}

std::optional<Page> TFormVelnorSayilar::answerKey(const QString& pageName)
{
    return keyFor(pageName, table_, sayilarKey);
}
