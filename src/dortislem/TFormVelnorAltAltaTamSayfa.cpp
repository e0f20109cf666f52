/*
 * Runs the four-operations window: a chain of combos (operation, kind, two settings, layout,
 * spacing, page part) whose change handlers refill the later combos and set the buttons from
 * DortIslemPlan, over three pages the sheets are written on. ButtonHazirlaClick draws a table from
 * the chosen options, composes it onto the pages, writes the sheet code when the page holds that
 * sheet alone and keeps the choice and table for the answer key. regionStates survives between
 * sheets so corners accumulate, until generateRequested rebuilds all pages. Preview and print
 * clear stale column answers first.
 */
#include "TFormVelnorAltAltaTamSayfa.h"

#include "AnswerKey.h"
#include "DortIslemCatalogue.h"
#include "DortIslemSheet.h"
#include "PageFrame.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Handlers.h"
#include "PageOutput.h"
#include "RandomSource.h"
#include "Today.h"

namespace Cat = DortIslemCatalogue;
namespace Plan = DortIslemPlan;

namespace {

// The 25 March greeting on the column page's site label.
const char* const Greeting = "Merhaba";

// A kind without this setting leaves label and combo hidden; otherwise the label takes the
// setting's text and the combo its items with the kind's preselected value.
void showSetting(QLabel* label, QComboBox* combo, const KindSetting& setting)
{
    if (!setting.present())
        return;
    label->setText(setting.label);
    label->adjustSize();
    fillChoices(combo, setting.items, choiceIndex(setting.items, setting.selected));
    label->show();
    combo->show();
}

void empty(std::initializer_list<QComboBox*> combos)
{
    for (QComboBox* combo : combos)
        combo->clear();
}

}

TFormVelnorAltAltaTamSayfa::TFormVelnorAltAltaTamSayfa()
    : WorksheetWindow(frameRow(FrameRow::DortIslem))
    , QuickRep1(makeColumnPage())
    , QuickRep2(makeDivisionPage())
    , QuickRepYanyana(makeSideBySidePage())
{
    // Each section label gets the same bold 11-point font and is resized to its text.
    auto boldLabel = [this](const char* name, const char* text, QPoint at) {
        QLabel* label = addLabel(QString::fromLatin1(name), QString::fromUtf8(text), at);
        label->setFont(windowFont(QStringLiteral("MS Sans Serif"), 11, true));
        label->adjustSize();
    };
    boldLabel("Label1", "İşlem", {8, 43});
    boldLabel("Label2", "Özellik", {8, 67});
    boldLabel("Label8", "Düzen", {8, 91});
    boldLabel("Label9", "Boşluk", {8, 115});
    boldLabel("Label10", "Sayfa", {8, 139});

    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {64, 39}, 176, operationChoices(), -1);
    // Wide enough for "İleri seviye bölme (3-4-5. sınıf)".
    // One width down the column, wide enough for the longest kind.
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {64, 63}, 176, {}, -1);
    ComboBox2->setMaxVisibleItems(10);
    ComboBox6 = addCombo(QStringLiteral("ComboBox6"), {64, 87}, 176, Cat::layouts(), 0);
    ComboBox7 = addCombo(QStringLiteral("ComboBox7"), {64, 111}, 176, Cat::spacings(), 0);
    ComboBox7->setToolTip(QStringLiteral("Alıştırmalar arası boşluk bırakmak için."));
    ComboBox8 = addCombo(QStringLiteral("ComboBox8"), {64, 135}, 176, Cat::pageParts(), 0);
    ComboBox8->setToolTip(QStringLiteral("Bir sayfada birden fazla alıştırma hazırlayabilirsiniz."));
    addBevel(QStringLiteral("Bevel1"), {245, 39, 219, 91});
    Label5 = addLabel(QStringLiteral("Label5"), QStringLiteral("Soru 1:"), {252, 50});
    Label6 = addLabel(QStringLiteral("Label6"), QStringLiteral("Soru 2:"), {252, 80});
    ComboBox3 = addCombo(QStringLiteral("ComboBox3"), {416, 44}, 42, {}, -1);
    ComboBox4 = addCombo(QStringLiteral("ComboBox4"), {416, 71}, 42, {}, -1);
    // Label7 is found among the window's existing children rather than added.
    Label7 = findChild<QLabel*>(QStringLiteral("Label7"));
    ButtonCevap = addButton(QStringLiteral("ButtonCevap"), QStringLiteral("Cevaplar"), {267, 184, 80, 25});
    ButtonCYazdir = addButton(QStringLiteral("ButtonCYazdir"), QStringLiteral("Cevap Yazdır"), {356, 184, 80, 25});

    onChoose(ComboBox1, [this] { ComboBox1Change(); });
    onChoose(ComboBox2, [this] { ComboBox2Change(); });
    onChoose(ComboBox3, [this] { ComboBox3Change(); });
    onChoose(ComboBox6, [this] { ComboBox6Change(); });
    onChoose(ComboBox7, [this] { ComboBox7Change(); });
    onChoose(ComboBox8, [this] { ComboBox8Change(); });
    onClick(ButtonCevap, [this] { ButtonCevapClick(); });
    onClick(ButtonCYazdir, [this] { ButtonCYazdirClick(); });

    // Called last, once every widget and handler exists, since it hides widgets and sets the
    // buttons.
    FormCreate();
}

void TFormVelnorAltAltaTamSayfa::FormCreate()
{
    applyButtons(Plan::buttonsAfter(Plan::Change::Created));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox3, ComboBox4, copiesCombo(), Label5, Label6, Label7})
        w->hide();
    // No corner counts as filled, so the first corner sheet blanks the other three.
    regionStates = RegionStates();
}

void TFormVelnorAltAltaTamSayfa::applyButtons(const Plan::Buttons& buttons)
{
    // Only the fields set change; after a layout change, generate keeps its state while sheet and
    // answer buttons turn off.
    if (buttons.generate)
        generateButton()->setEnabled(*buttons.generate);
    if (buttons.sheet)
        setSheetReady(*buttons.sheet);
    if (buttons.answers)
        setAnswerButtons(*buttons.answers);
}

void TFormVelnorAltAltaTamSayfa::setAnswerButtons(bool enabled)
{
    ButtonCevap->setEnabled(enabled);
    ButtonCYazdir->setEnabled(enabled);
    // What withdraws the buttons withdraws the key too.
    if (!enabled)
        keyReady_ = false;
}

const ExerciseKind* TFormVelnorAltAltaTamSayfa::chosenKind() const
{
    const std::optional<int> kind = chosen<int>(ComboBox2);
    // Null while no kind is chosen, which makes missingOperandChosen false.
    return kind ? &Cat::kinds()[*kind] : nullptr;
}

bool TFormVelnorAltAltaTamSayfa::missingOperandChosen() const
{
    const ExerciseKind* kind = chosenKind();
    return kind && kind->missingOperand;
}

Plan::Options TFormVelnorAltAltaTamSayfa::chosenOptions() const
{
    Plan::Options options;
    // Each unchosen combo falls back to the Options default, so the plan always gets a full set.
    options.operation = chosen<Operation>(ComboBox1).value_or(Operation::Toplama);
    options.missingOperand = missingOperandChosen();
    options.layout = chosen<Layout>(ComboBox6).value_or(Layout::Column);
    options.spacing = chosen<Spacing>(ComboBox7).value_or(Spacing::Normal);
    options.part = chosen<PagePart>(ComboBox8).value_or(PagePart::WholePage);
    return options;
}

// Only "Tüm Sayfaya Hazırla", disabled; or all five parts, enabled.
void TFormVelnorAltAltaTamSayfa::refillPagePart(bool singleItem)
{
    fillChoices(ComboBox8, Cat::pageParts(singleItem));
    ComboBox8->setEnabled(!singleItem);
}

void TFormVelnorAltAltaTamSayfa::ComboBox1Change()
{
    // A new operation clears and hides the kind and both settings; layout, spacing and part keep
    // their lists until a kind is chosen.
    empty({ComboBox2, ComboBox3, ComboBox4});
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox3, ComboBox4, Label5, Label6})
        w->hide();
    if (const std::optional<Operation> operation = chosen<Operation>(ComboBox1))
        fillChoices(ComboBox2, Cat::kindsOf(*operation), -1);
    applyButtons(Plan::buttonsAfter(Plan::Change::Operation));
}

void TFormVelnorAltAltaTamSayfa::ComboBox2Change()
{
    const ExerciseKind* kind = chosenKind();
    if (!kind)
        return;
    empty({ComboBox3, ComboBox4, ComboBox6});
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox3, ComboBox4, copiesCombo(), Label5, Label6, Label7})
        w->hide();

    fillChoices(ComboBox6, Cat::layouts(kind->sideBySideOnly));
    // The spacing combo keeps the enabled state the last layout change gave it.
    fillChoices(ComboBox7, Cat::spacings());
    // Runs after the layout and spacing lists are refilled, so wholePageOnly reads the new kind's
    // values.
    refillPagePart(Plan::wholePageOnly(chosenOptions()));
    showSetting(Label5, ComboBox3, kind->first);
    showSetting(Label6, ComboBox4, kind->second);
    applyButtons(Plan::buttonsAfter(Plan::Change::Kind));
}

void TFormVelnorAltAltaTamSayfa::ComboBox3Change()
{
    const ExerciseKind* kind = chosenKind();
    const std::optional<int> first = chosen<int>(ComboBox3);
    // Only kinds whose second list follows the first refill it; otherwise the list showSetting
    // filled stays.
    if (!kind || kind->refill == SecondRefill::None || !first)
        return;
    fillChoices(ComboBox4, Cat::refilledSecondItems(*kind, *first));
}

void TFormVelnorAltAltaTamSayfa::ComboBox6Change()
{
    const Plan::SpacingList spacing = Plan::spacingListFor(chosenOptions().layout);
    fillChoices(ComboBox7, Cat::spacings(spacing.normalOnly));
    // Side by side allows only normal spacing and locks the combo; any other layout reopens it.
    ComboBox7->setEnabled(spacing.enabled);
    // The spacing is refilled first so wholePageOnly sees the spacing that layout allows.
    refillPagePart(Plan::wholePageOnly(chosenOptions()));
    applyButtons(Plan::buttonsAfter(Plan::Change::Layout));
}

void TFormVelnorAltAltaTamSayfa::ComboBox7Change()
{
    refillPagePart(Plan::wholePageOnly(chosenOptions()));
    applyButtons(Plan::buttonsAfter(Plan::Change::Spacing));
}

void TFormVelnorAltAltaTamSayfa::ComboBox8Change() { applyButtons(Plan::buttonsAfter(Plan::Change::PagePart)); }

Settings TFormVelnorAltAltaTamSayfa::currentSettings() const
{
    Settings s;
    // Zero for a hidden setting, the value offers() expects from a kind without it.
    s.first = chosen<int>(ComboBox3).value_or(0);
    s.second = chosen<int>(ComboBox4).value_or(0);
    s.layout = chosenOptions().layout;
    return s;
}

Page& TFormVelnorAltAltaTamSayfa::page(Plan::TargetPage target)
{
    switch (target) {
    case Plan::TargetPage::Division:
        return QuickRep2;
    case Plan::TargetPage::SideBySide:
        return QuickRepYanyana;
    case Plan::TargetPage::Column:
        break;
    }
    return QuickRep1;
}

// Follows the combos as they are now, not the last sheet made.
Page& TFormVelnorAltAltaTamSayfa::currentPage() { return page(Plan::targetPage(chosenOptions())); }

std::optional<DortIslemChoice> TFormVelnorAltAltaTamSayfa::chosenChoice() const
{
    const std::optional<int> kind = chosen<int>(ComboBox2);
    if (!kind)
        return std::nullopt;
    const Plan::Options options = chosenOptions();
    const Settings settings = currentSettings();
    return DortIslemChoice{*kind, settings.first, settings.second, options.layout, options.spacing, options.part};
}

void TFormVelnorAltAltaTamSayfa::ButtonHazirlaClick()
{
    const std::optional<DortIslemChoice> choice = chosenChoice();
    if (!choice)
        return;
    // Today's date only decides the greeting.
    const Plan::SheetPlan plan = Plan::planSheet(choice->options(), Today::date());
    RandomSource& random = RandomSource::process();
    // The state is taken before the draw, so replaying the request restores it and draws the same
    // table.
    SheetRequest request = dortIslemRequest(*choice, random.state());
    RecordingAsker asker(Dialogs::current());
    table.clear();
    try {
        table = drawDortIslem(*choice, random, asker);
    } catch (const ConversionError&) {
        // The pages still hold the last sheet, so it may be previewed and
        // printed; its answer key may not, as the emptied table lost its results.
        setAnswerButtons(false);
        throw;
    }
    // The dialogs' replies go into the request, so a replay answers them without asking.
    request.replies = asker.replies;
    const bool alone = composeDortIslem({QuickRep1, QuickRep2, QuickRepYanyana, regionStates}, *choice, table);
    // A page that still holds earlier corners gets an empty code, since the code rebuilds only
    // this sheet.
    writeCodeCell(page(plan.page), alone ? sheetCode(request) : QString());
    keepRequest(request);
    madeChoice_ = *choice;

    setSheetReady(true);
    setAnswerButtons(plan.answerButtons);
    // Set after setAnswerButtons, which clears it when turning the buttons off; a whole-page
    // side-by-side sheet thus has a key but no answer buttons.
    keyReady_ = plan.answerKey;
    if (plan.lockWholePage)
        refillPagePart(true);
    // Copies reset to the first entry and shown with their label once a sheet exists.
    copiesCombo()->setCurrentIndex(0);
    copiesCombo()->show();
    Label7->show();

    // All three pages get footers, whichever one the sheet used.
    fillFooters({&QuickRep1, &QuickRep2, &QuickRepYanyana});
    if (plan.greeting)
        QuickRep1.cell(QStringLiteral("QRLabel52")).text = QString::fromLatin1(Greeting);
}

void TFormVelnorAltAltaTamSayfa::chooseOptions(const SheetRequest& request)
{
    const std::optional<DortIslemChoice> choice = dortIslemChoice(request);
    if (!choice)
        return;
    const ExerciseKind& kind = choice->exerciseKind();
    chooseValue(ComboBox1, kind.operation);
    // Each value is set and its handler run in combo order, since each handler refills the combos
    // after it.
    ComboBox1Change();
    chooseValue(ComboBox2, choice->kind);
    ComboBox2Change();
    if (kind.first.present())
        chooseValue(ComboBox3, choice->first);
    // The second list is refilled only when the first changed; a second
    // value the refill leaves out was chosen before it.
    if (kind.second.present() && !chooseValue(ComboBox4, choice->second)) {
        ComboBox3Change();
        chooseValue(ComboBox4, choice->second);
    }
    chooseValue(ComboBox6, choice->layout);
    ComboBox6Change();
    chooseValue(ComboBox7, choice->spacing);
    ComboBox7Change();
    chooseValue(ComboBox8, choice->part);
    ComboBox8Change();
}

void TFormVelnorAltAltaTamSayfa::generateRequested(const SheetRequest&)
{
    // A code stands for its sheet alone: no corner of an earlier sheet stays.
    QuickRep1 = makeColumnPage();
    QuickRep2 = makeDivisionPage();
    QuickRepYanyana = makeSideBySidePage();
    regionStates = RegionStates();
    ButtonHazirlaClick();
}

void TFormVelnorAltAltaTamSayfa::clearAnswersForTheSheet()
{
    // A missing-operand sheet's answer cells carry its results and stars.
    if (!missingOperandChosen())
        clearColumnAnswers(QuickRep1);
}

std::optional<Page> TFormVelnorAltAltaTamSayfa::answerKey(const QString& pageName)
{
    // Only the page of the current options has a key, and only while keyReady_ holds; changing
    // operation, kind, layout, spacing or part clears it, so madeChoice_ and table still match the
    // page.
    if (!keyReady_ || pageName != currentPage().name())
        return std::nullopt;
    return dortIslemKey(currentPage(), madeChoice_, table);
}

Page TFormVelnorAltAltaTamSayfa::sheetAsPrinted()
{
    // What "Yazdır" prints: without the results an earlier missing-operand
    // sheet left in the corners this sheet did not fill.
    Page sheet = currentPage();
    // Only the copy is cleared; QuickRep1 itself keeps its cells.
    if (&currentPage() == &QuickRep1 && !missingOperandChosen())
        clearColumnAnswers(sheet);
    return sheet;
}

bool TFormVelnorAltAltaTamSayfa::offersAnswerKeys() const
{
    // Whole-page sheets offer keys, judged from the combos now rather than the last sheet.
    return Plan::planSheet(chosenOptions(), Today::date()).answerKey;
}

void TFormVelnorAltAltaTamSayfa::ButtonBakClick()
{
    // Stale results are cleared on the page itself before it is shown.
    clearAnswersForTheSheet();
    PageOutput::current().preview(currentPage());
}

void TFormVelnorAltAltaTamSayfa::ButtonYazdirClick()
{
    clearAnswersForTheSheet();
    printWithChosenCopies(currentPage());
}

// Board slots come from the page the current options point to.
QVector<BoardSlot> TFormVelnorAltAltaTamSayfa::boardSlots() { return dortIslemSlots(currentPage()); }
