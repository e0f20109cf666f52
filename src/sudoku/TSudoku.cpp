/*
 * Makes sudoku worksheets in three grid sizes (4, 5 and 6), each on its own page, and keeps one
 * answer key per size. Each size's button calls generate. generate builds a request from the level
 * combo and the process random source, makes the sheet, then stores its page and its key under
 * that size. currentSize_ stays 0 until the first sheet. Until then preview and print do nothing,
 * there are no board slots, and currentPage falls back to the 4 x 4 page.
 */
#include "TSudoku.h"

#include "Handlers.h"
#include "RandomSource.h"
#include "SudokuPages.h"

TSudoku::TSudoku()
    : WorksheetWindow(frameRow(FrameRow::Sudoku))
    , QuickRepSudoku(sudokuPage(4))
    , QuickRepSudoku5(sudokuPage(5))
    , QuickRepSudoku6(sudokuPage(6))
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("Zorluk"), {113, 124});
    // The combo's index is the level's place in sudokuLevels(). generate reads it, and
    // chooseOptions sets it back from a kept request.
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {150, 120}, 61, sudokuLevels(), 0);
    onClick(addButton(QStringLiteral("ButtonHazirla5"), QStringLiteral("5X5 Hazırla"), {8, 147, 98, 24}),
            [this] { ButtonHazirla5Click(); });
    onClick(addButton(QStringLiteral("ButtonHazirla6"), QStringLiteral("6X6 Hazırla"), {8, 174, 98, 24}),
            [this] { ButtonHazirla6Click(); });
}

void TSudoku::ButtonHazirlaClick()
{
    generate(4);
}

void TSudoku::ButtonHazirla5Click()
{
    generate(5);
}

void TSudoku::ButtonHazirla6Click()
{
    generate(6);
}

void TSudoku::ButtonBakClick()
{
    // Before the first sheet, every page is still the empty frame that sudokuPage built.
    if (currentSize_ != 0)
        WorksheetWindow::ButtonBakClick();
}

void TSudoku::ButtonYazdirClick()
{
    if (currentSize_ != 0)
        WorksheetWindow::ButtonYazdirClick();
}

Page& TSudoku::currentPage()
{
    return pageOf(currentSize_ == 0 ? 4 : currentSize_);
}

std::optional<Page> TSudoku::answerKey(const QString& pageName)
{
    // Page names of sizes 4, 5 and 6 map to keys_[0], [1] and [2]. A name that matches none of
    // them gives nullopt.
    for (int size = 4; size <= 6; ++size)
        if (pageName == sudokuPageName(size))
            return keys_[std::size_t(size - 4)];
    return std::nullopt;
}

Page& TSudoku::pageOf(int size)
{
    // Any size other than 5 or 6 gives the 4 x 4 page.
    return size == 6 ? QuickRepSudoku6 : size == 5 ? QuickRepSudoku5 : QuickRepSudoku;
}

void TSudoku::generate(int size)
{
    RandomSource& random = RandomSource::process();
    // std::max turns a combo with no selection (-1) into the first level.
    const SheetRequest request = sudokuRequest(size, std::max(0, ComboBox2->currentIndex()), random.state());
    MadeSheet made = makeSudokuSheet(request, random);
    // The process source continues from where this sheet's draws ended.
    random.restore(made.after);
    keepRequest(made.request);
    Page& page = pageOf(size);
    page = made.page;
    std::optional<Page>& key = keys_[std::size_t(size - 4)];
    key = made.key;
    fillFooters({&*key});
    currentSize_ = size;
    // Every new sheet resets the copies combo to its first entry.
    copiesCombo()->setCurrentIndex(0);
    finishGeneration(true, {&page});
}

void TSudoku::chooseOptions(const SheetRequest& request)
{
    // Only the level is restored here; the size reaches generate through generateRequested.
    ComboBox2->setCurrentIndex(request.options[1].value);
}

void TSudoku::generateRequested(const SheetRequest& request)
{
    generate(sudokuRequestSize(request));
}

QVector<BoardSlot> TSudoku::boardSlots() { return currentSize_ == 0 ? QVector<BoardSlot>() : sudokuSlots(currentPage(), currentSize_); }
