#pragma once

#include "DortIslemGenerators.h"
#include "DortIslemPages.h"
#include "DortIslemPlan.h"
#include "DortIslemSheet.h"
#include "Page.h"
#include "WorksheetWindow.h"

struct ExerciseKind;

// "Dört İşlemler": addition, subtraction, multiplication and division
// sheets on the column, division and side-by-side pages.
class TFormVelnorAltAltaTamSayfa : public WorksheetWindow {
    Q_OBJECT
public:
    TFormVelnorAltAltaTamSayfa();

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox7Change();
    void ComboBox8Change();
    void ButtonHazirlaClick() override;
    void ButtonBakClick() override;
    void ButtonYazdirClick() override;

    // The page of the last sheet, which "Bak" and "Yazdır" use.
    Page& currentPage() override;
    QVector<BoardSlot> boardSlots() override;
    QVector<Page*> pages() override { return {&QuickRep1, &QuickRep2, &QuickRepYanyana}; }
    // The key of the current sheet, which "Cevaplar" shows, "Cevap Yazdır"
    // prints and class sets and velnor-batch use: a copy of its page with
    // the answers in the answer look.
    std::optional<Page> answerKey(const QString& pageName) override;
    Page sheetAsPrinted() override;
    bool offersAnswerKeys() const override;

    // The sheet the controls now choose; none before a kind.
    std::optional<DortIslemChoice> chosenChoice() const;
    // The exercise kind now chosen, or nullptr.
    const ExerciseKind* chosenKind() const;
    // The options as the rules read them.
    Settings currentSettings() const;

    Page QuickRep1;
    Page QuickRep2;
    Page QuickRepYanyana;
    ProblemTable table;
    RegionStates regionStates;

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* ButtonCevap = nullptr;
    QPushButton* ButtonCYazdir = nullptr;

protected:
    void chooseOptions(const SheetRequest& request) override;
    void generateRequested(const SheetRequest& request) override;

private:
    void FormCreate();
    void applyButtons(const DortIslemPlan::Buttons& buttons);
    void setAnswerButtons(bool enabled);
    void refillPagePart(bool singleItem);
    bool missingOperandChosen() const;
    DortIslemPlan::Options chosenOptions() const;
    Page& page(DortIslemPlan::TargetPage target);
    // Empties the results an earlier missing-operand sheet left in the
    // corners of the column page that this sheet did not fill.
    void clearAnswersForTheSheet();

    // What the sheet on the page was made from, for its key.
    DortIslemChoice madeChoice_;
    // Whether the sheet on the page has a key: a whole-page sheet, until an
    // option change or a failed generation withdraws it.
    bool keyReady_ = false;
};
