#include "TSudoku.h"

#include "Handlers.h"
#include "RandomSource.h"
#include "SudokuGenerators.h"
#include "SudokuPages.h"

namespace {
const Choices<SudokuLevel>& levels()
{
    static const Choices<SudokuLevel> items{{QStringLiteral("Kolay"), SudokuLevel::Kolay},
                                            {QStringLiteral("Zor"), SudokuLevel::Zor}};
    return items;
}
}

TSudoku::TSudoku()
    : WorksheetWindow(frameRow(FrameRow::Sudoku))
    , QuickRepSudoku(sudokuPage(4))
    , QuickRepSudoku5(sudokuPage(5))
    , QuickRepSudoku6(sudokuPage(6))
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("Zorluk"), {113, 124});
    ComboBox2 = addCombo(QStringLiteral("ComboBox2"), {150, 120}, 61, levels(), 0);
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
    for (int size = 4; size <= 6; ++size) {
        const auto& puzzles = puzzles_[std::size_t(size - 4)];
        if (pageName == sudokuPageName(size) && puzzles)
            return sudokuKey(pageOf(size), *puzzles);
    }
    return std::nullopt;
}

Page& TSudoku::pageOf(int size)
{
    return size == 6 ? QuickRepSudoku6 : size == 5 ? QuickRepSudoku5 : QuickRepSudoku;
}

void TSudoku::generate(int size)
{
    const SudokuLevel level = chosen<SudokuLevel>(ComboBox2).value_or(SudokuLevel::Kolay);
    Page& page = pageOf(size);
    auto& puzzles = puzzles_[std::size_t(size - 4)];
    puzzles = generateSudoku({size, level}, RandomSource::process());
    writeSudoku(page, *puzzles);
    currentSize_ = size;
    copiesCombo()->setCurrentIndex(0);
    finishGeneration(true, {&page});
}
