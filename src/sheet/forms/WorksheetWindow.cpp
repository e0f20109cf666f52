/*
 * Builds a worksheet window from its frame row and runs the button actions shared by all worksheet
 * windows. The constructor places the frame's named controls and wires every click. It makes the
 * answer, class-set and board buttons only where the frame gives them a non-null rect. The window
 * starts with no sheet, so only generate (when the frame allows it) and the class-set button,
 * which mirrors it, can be pressed. Subclasses make sheets and report through finishGeneration or
 * setSheetReady. These set sheetMade_ and the output buttons' state together. SinglePageWindow
 * keeps one page and its optional key.
 */
#include "WorksheetWindow.h"

#include "ClassSetDialog.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Handlers.h"
#include "Page.h"
#include "PageFrame.h"
#include "PageOutput.h"
#include "RandomSource.h"
#include "Remembered.h"
#include "TFormTahta.h"
#include "Today.h"

#include <QEvent>

QStringList copiesItems()
{
    QStringList items;
    // Item i holds the text of i + 1; printing reads the number back from the chosen text.
    for (int i = 1; i <= 40; ++i)
        items.append(QString::number(i));
    return items;
}

const Choices<bool>& columnChoices()
{
    // "Tek Sütun" (false) is at index 0 and "İki Sütun" (true) at index 1.
    static const Choices<bool> items{{QStringLiteral("Tek Sütun"), false}, {QStringLiteral("İki Sütun"), true}};
    return items;
}

namespace {
// Keeps one button enabled exactly when another is.
class EnabledMirror : public QObject {
public:
    // Parented to the target, so the mirror is deleted along with the button it drives.
    EnabledMirror(QWidget* source, QWidget* target) : QObject(target), source_(source), target_(target)
    {
        source->installEventFilter(this);
        // Copies the source's state at once, because the filter only sees later changes.
        target->setEnabled(source->isEnabled());
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == source_ && event->type() == QEvent::EnabledChange)
            target_->setEnabled(source_->isEnabled());
        // Returning false lets the source's event go on to the source as usual.
        return false;
    }

private:
    QWidget* source_;
    QWidget* target_;
};

// "Yazdır" and "Cevap Yazdır" stay unpressable until the job is sent.
SendingHold holdPrintButtons(WorksheetWindow& window)
{
    // The answer-print button is looked up by name because only some windows have one.
    return SendingHold(&window, {window.printButton(), window.findChild<QPushButton*>(QStringLiteral("ButtonCYazdir"))});
}
}

WorksheetWindow::WorksheetWindow(const WorksheetFrame& frame)
    : VelnorForm(frame.instanceName, frame.caption, frame.client.width(), frame.client.height())
{
    const int width = frame.client.width();
    // The default banner spans the window 8 px from each side; for a client width of 205 that is
    // QRect(8, 8, 189, 25).
    addBanner(QStringLiteral("Panel1"), frame.panel1.isNull() ? QRect(8, 8, width - 16, 25) : frame.panel1);
    QLabel* teacherLabel = addLabel(QStringLiteral("Label3"), frame.teacherLabel, frame.teacherAt.label);
    teacherEdit_ = addEdit(QStringLiteral("Edit1"), frame.teacherAt.control, frame.editWidth);
    QLabel* dateLabel = addLabel(QStringLiteral("Label4"), QStringLiteral("Tarih"), frame.dateAt.label);
    dateEdit_ = addEdit(QStringLiteral("Edit2"), frame.dateAt.control, frame.editWidth);
    if (const std::optional<CellFont>& font = frame.editLabelFont)
        for (QLabel* label : {teacherLabel, dateLabel})
            label->setFont(windowFont(font->family, font->pixelSize, font->bold));
    addLabel(frame.copiesLabelName, frame.copiesLabel, frame.copiesAt.label);
    // Index 0 starts the copies combo at "1".
    copiesCombo_ = addCombo(frame.copiesCombo, frame.copiesAt.control, frame.copiesWidth, copiesItems(), 0);
    generateButton_ = addButton(frame.buttons.generate, frame.generateCaption, frame.generate);
    previewButton_ = addButton(frame.buttons.preview, QStringLiteral("Bak"), frame.preview);
    printButton_ = addButton(frame.buttons.print, QStringLiteral("Yazdır"), frame.print);
    if (!frame.answers.isNull()) {
        answersButton_ = addButton(QStringLiteral("ButtonCevap"), QStringLiteral("Cevaplar"), frame.answers);
        printAnswersButton_ = addButton(QStringLiteral("ButtonCYazdir"), QStringLiteral("Cevap Yazdır"), frame.printAnswers);
        onClick(answersButton_, [this] { ButtonCevapClick(); });
        onClick(printAnswersButton_, [this] { ButtonCYazdirClick(); });
    }
    if (!frame.classSet.isNull()) {
        classSetButton_ = addButton(QStringLiteral("ButtonSinifSeti"), QStringLiteral("Sınıf Seti…"), frame.classSet);
        onClick(classSetButton_, [this] { ButtonSinifSetiClick(); });
    }
    if (!frame.board.isNull()) {
        boardButton_ = addButton(QStringLiteral("ButtonTahta"), QStringLiteral("Tahtaya Yansıt"), frame.board);
        onClick(boardButton_, [this] { ButtonTahtaClick(); });
    }
    if (!frame.printTooltip.isEmpty())
        printButton_->setToolTip(frame.printTooltip);
    // The default panel is 17 px high and its top is 22 px above the client's bottom edge.
    addPanel(QStringLiteral("Panel2"), frame.panel2Caption,
             frame.panel2.isNull() ? QRect(8, frame.client.height() - 22, width - 16, 17) : frame.panel2);

    onClick(generateButton_, [this] { ButtonHazirlaClick(); });
    onClick(previewButton_, [this] { ButtonBakClick(); });
    onClick(printButton_, [this] { ButtonYazdirClick(); });

    // Creation steps shared by every worksheet window.
    setSheetReady(false);
    // The mirror below copies generate's state when it is made, so generate's start state must be
    // set first.
    generateButton_->setEnabled(frame.generateEnabledAtStart);
    // A class set makes its own sheets, so it can start whenever a sheet can.
    if (classSetButton_)
        new EnabledMirror(generateButton_, classSetButton_);
    dateEdit_->setText(Today::format(Today::date()));
    // textEdited fires only when a user types, not on setText, so filling the box in showEvent
    // does not store the name again.
    QObject::connect(teacherEdit_, &QLineEdit::textEdited, this, [](const QString& name) { RememberedTeacher::keep(name); });
}

void WorksheetWindow::showEvent(QShowEvent* event)
{
    // This runs on every show, not just the first, so a teacher box the user cleared is refilled
    // when the window is shown again.
    VelnorForm::showEvent(event);
    // A window that opens with an empty teacher box takes the name typed last.
    if (teacherEdit_->text().isEmpty())
        teacherEdit_->setText(RememberedTeacher::name());
}

void WorksheetWindow::FormActivate()
{
    // Each time the window becomes active, the copies combo goes back to one copy.
    copiesCombo_->setCurrentIndex(0);
}

void WorksheetWindow::ButtonBakClick()
{
    PageOutput::current().preview(currentPage());
}

void WorksheetWindow::ButtonYazdirClick()
{
    printWithChosenCopies(currentPage());
}

void WorksheetWindow::ButtonCevapClick()
{
    // When the current page has no key, the click does nothing.
    if (const std::optional<Page> key = answerKey(currentPage().name()))
        PageOutput::current().preview(*key);
}

void WorksheetWindow::ButtonCYazdirClick()
{
    // The key goes out once, whatever the copies combo shows.
    if (const std::optional<Page> key = answerKey(currentPage().name())) {
        const SendingHold hold = holdPrintButtons(*this);
        // The hold lives until the end of this block, so the print buttons stay unpressable while
        // print runs.
        PageOutput::current().print(*key, 1);
    }
}

void WorksheetWindow::ButtonSinifSetiClick()
{
    askForClassSet(*this);
}

void WorksheetWindow::ButtonTahtaClick()
{
    // The board takes copies of the sheet's slots: a new sheet here leaves it as it is.
    const Page sheet = sheetAsPrinted();
    TFormTahta::open(*this, BoardProblems(sheet, answerKey(currentPage().name()), boardSlots()));
}

void WorksheetWindow::printWithChosenCopies(const Page& page)
{
    const SendingHold hold = holdPrintButtons(*this);
    // The combo holds only "1" to "40", so the number is 1 to 40 when an item is chosen.
    PageOutput::current().print(page, toInt(copiesCombo_->currentText()));
}

void WorksheetWindow::fillFooters(std::initializer_list<Page*> pages)
{
    for (Page* page : pages)
        fillFooter(*page, teacherEdit_->text(), dateEdit_->text());
}

void WorksheetWindow::finishGeneration(bool accepted, std::initializer_list<Page*> pages)
{
    // Footers are filled before the output buttons are enabled, so a preview never shows a page
    // without its teacher and date.
    fillFooters(pages);
    setSheetReady(accepted);
}

bool WorksheetWindow::makeSheetForClassSet()
{
    // Reset first, so a generation that never reaches setSheetReady(true) returns false.
    sheetMade_ = false;
    generateForClassSet();
    return sheetMade_;
}

bool WorksheetWindow::showRequestedSheet(const SheetRequest& request)
{
    // The steps run in order: options from the request, then the kept request is cleared, the
    // random state is restored and dialogs answer with the request's replies. Only then does
    // generation run. Success needs both a made sheet and a kept request equal to this one.
    chooseOptions(request);
    sheetRequest_.reset();
    sheetMade_ = false;
    RandomSource::process().restore(request.state);
    ReplyingDialogs replies(Dialogs::current(), request.replies);
    const ScopedDialogs replying(replies);
    generateRequested(request);
    return sheetMade_ && sheetRequest_ == request;
}

void WorksheetWindow::setSheetReady(bool ready)
{
    // sheetMade_ is the flag that makeSheetForClassSet and showRequestedSheet read back.
    sheetMade_ = ready;
    for (QPushButton* button : {previewButton_, printButton_, answersButton_, printAnswersButton_})
        if (button)
            button->setEnabled(ready);
    if (boardButton_)
        boardButton_->setEnabled(ready && !boardSlots().isEmpty());
}

SinglePageWindow::SinglePageWindow(const WorksheetFrame& frame, const Page& page)
    : WorksheetWindow(frame), page_(std::make_unique<Page>(page))
{
}

SinglePageWindow::~SinglePageWindow() = default;

void SinglePageWindow::showMadeSheet(const MadeSheet& made, bool accepted)
{
    // The random state is set to what followed the sheet's making, so later sheets continue from
    // there.
    RandomSource::process().restore(made.after);
    keepRequest(made.request);
    *page_ = made.page;
    key_ = made.key;
    // The key's teacher and date footer is filled here when there is a key.
    if (key_)
        fillFooters({&*key_});
    finishGeneration(accepted);
    // finishGeneration has just enabled these buttons whenever the sheet was accepted; this leaves
    // them enabled only when there is also a key.
    for (QPushButton* button : {answersButton(), printAnswersButton()})
        if (button)
            button->setEnabled(accepted && key_.has_value());
}

std::optional<Page> SinglePageWindow::answerKey(const QString& pageName)
{
    // The key belongs only to this window's one page; any other page name gets none.
    if (!key_ || pageName != page_->name())
        return std::nullopt;
    return key_;
}
