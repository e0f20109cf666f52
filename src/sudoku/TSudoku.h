#pragma once

#include "Page.h"
#include "WorksheetWindow.h"

#include <array>
#include <optional>

class TSudoku : public WorksheetWindow {
    Q_OBJECT
public:
    TSudoku();

    void ButtonHazirlaClick() override;
    void ButtonHazirla5Click();
    void ButtonHazirla6Click();
    void ButtonBakClick() override;
    void ButtonYazdirClick() override;
    // A class set makes the size made last, 4 x 4 before any.
    void generateForClassSet() override { generate(currentSize_ == 0 ? 4 : currentSize_); }

    // The page of the size generated last; the 4 x 4 page before the first.
    Page& currentPage() override;
    QVector<BoardSlot> boardSlots() override;
    QVector<Page*> pages() override { return {&QuickRepSudoku, &QuickRepSudoku5, &QuickRepSudoku6}; }
    // The key of the puzzles last printed on that page; none before its first sheet.
    std::optional<Page> answerKey(const QString& pageName) override;
    // 0 before the first generation, then 4, 5 or 6.
    int currentSize() const { return currentSize_; }

    Page QuickRepSudoku;
    Page QuickRepSudoku5;
    Page QuickRepSudoku6;

protected:
    void chooseOptions(const SheetRequest& request) override;
    void generateRequested(const SheetRequest& request) override;

private:
    void generate(int size);
    Page& pageOf(int size);

    QComboBox* ComboBox2 = nullptr;
    int currentSize_ = 0;
    // The key of each page (4, 5, 6 at [0], [1], [2]) as last generated.
    std::array<std::optional<Page>, 3> keys_;
};
