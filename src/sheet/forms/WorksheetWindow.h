#pragma once

#include "BoardProblem.h"
#include "Page.h"
#include "SheetRequest.h"
#include "VelnorForm.h"
#include "WorksheetFrames.h"

#include <initializer_list>
#include <memory>
#include <optional>

// The frame steps every worksheet window shares: creation, activation,
// the footer after generating, "Bak" and "Yazdır".
class WorksheetWindow : public VelnorForm {
    Q_OBJECT
public:
    explicit WorksheetWindow(const WorksheetFrame& frame);

    void FormActivate() override;
    virtual void ButtonHazirlaClick() = 0;
    virtual void ButtonBakClick();
    virtual void ButtonYazdirClick();
    // Preview and print the key of the current sheet.
    virtual void ButtonCevapClick();
    virtual void ButtonCYazdirClick();
    // Opens the class set dialog for the window's current options.
    void ButtonSinifSetiClick();
    // Shows the current sheet on the board, one problem at a time.
    void ButtonTahtaClick();

    // One fresh sheet for a class set, as "Yeni Hazırla" makes it; false
    // when the generation refused it, whatever the buttons showed before.
    bool makeSheetForClassSet();
    // Makes the sheet of a request as "Yeni Hazırla" would: the request's
    // options chosen in the controls, its replies given to what the
    // generation asks, the random source set to its state. False when the
    // window made no sheet or another one.
    bool showRequestedSheet(const SheetRequest& request);
    // The request of the sheet made last; none before the first.
    const std::optional<SheetRequest>& sheetRequest() const { return sheetRequest_; }

    // The current sheet as it goes to the printer.
    virtual Page sheetAsPrinted() { return currentPage(); }
    // Whether sheets made with the current options have answer keys.
    virtual bool offersAnswerKeys() const { return answersButton_ != nullptr; }

    // The page "Bak" and "Yazdır" use.
    virtual Page& currentPage() = 0;
    // The slots of the current page that hold a problem, in the page's
    // order; none where the window has no board.
    virtual QVector<BoardSlot> boardSlots() { return {}; }

    QLineEdit* teacherEdit() const { return teacherEdit_; }
    QLineEdit* dateEdit() const { return dateEdit_; }
    QComboBox* copiesCombo() const { return copiesCombo_; }
    QPushButton* generateButton() const { return generateButton_; }
    QPushButton* previewButton() const { return previewButton_; }
    QPushButton* printButton() const { return printButton_; }
    // Null in the four-operations window, which has its own.
    QPushButton* answersButton() const { return answersButton_; }
    QPushButton* printAnswersButton() const { return printAnswersButton_; }
    // "Sınıf Seti…": usable whenever "Yeni Hazırla" is.
    QPushButton* classSetButton() const { return classSetButton_; }
    // "Tahtaya Yansıt": usable with "Bak" when the sheet has problems.
    QPushButton* boardButton() const { return boardButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The last steps of a generation: the footer of each page from the two
    // edits, then preview and print enabled when the sheet was accepted.
    void finishGeneration(bool accepted, std::initializer_list<Page*> pages);
    void fillFooters(std::initializer_list<Page*> pages);
    void setSheetReady(bool ready);
    // Prints the page with the number chosen in the copies combo.
    void printWithChosenCopies(const Page& page);
    // The generation a class set runs for each pupil.
    virtual void generateForClassSet() { ButtonHazirlaClick(); }
    // Chooses a request's options in the controls, as a teacher would.
    virtual void chooseOptions(const SheetRequest& request) = 0;
    // The generation that makes a request's sheet once its options are chosen.
    virtual void generateRequested(const SheetRequest&) { ButtonHazirlaClick(); }
    void keepRequest(const SheetRequest& request) { sheetRequest_ = request; }

private:
    QLineEdit* teacherEdit_ = nullptr;
    QLineEdit* dateEdit_ = nullptr;
    QComboBox* copiesCombo_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* answersButton_ = nullptr;
    QPushButton* printAnswersButton_ = nullptr;
    QPushButton* classSetButton_ = nullptr;
    QPushButton* boardButton_ = nullptr;
    // Whether the last generation made a sheet.
    bool sheetMade_ = false;
    std::optional<SheetRequest> sheetRequest_;
};

// The 40 items of every copies combo.
QStringList copiesItems();

// "Tek Sütun" / "İki Sütun"; the value is whether the right column is printed.
const Choices<bool>& columnChoices();

// A worksheet window with one framed page, as most of them are.
class SinglePageWindow : public WorksheetWindow {
    Q_OBJECT
public:
    SinglePageWindow(const WorksheetFrame& frame, const Page& page);
    ~SinglePageWindow() override;

    Page& sheet() { return *page_; }
    Page& currentPage() override { return *page_; }
    QVector<Page*> pages() override { return {page_.get()}; }
    // The key of the sheet shown last; none for another page, before a
    // sheet, or once forgotten.
    std::optional<Page> answerKey(const QString& pageName) override;

protected:
    void finishGeneration(bool accepted) { WorksheetWindow::finishGeneration(accepted, {page_.get()}); }
    // Shows a sheet made from a request: its page in place of the last, its
    // key kept, the footer of both from the edits; the random source goes on
    // from where the sheet left it. A sheet not accepted is shown but can be
    // neither previewed nor printed; a sheet without a key offers none.
    void showMadeSheet(const MadeSheet& made, bool accepted = true);
    void forgetKey() { key_.reset(); }

private:
    std::unique_ptr<Page> page_;
    std::optional<Page> key_;
};
