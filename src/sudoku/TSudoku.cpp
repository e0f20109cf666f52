#include "TSudoku.h"

#include "SudokuPages.h"

TSudoku::TSudoku()
    : WorksheetWindow(frameRow(FrameRow::Sudoku))
    , QuickRepSudoku(sudokuPage(4))
    , QuickRepSudoku5(sudokuPage(5))
    , QuickRepSudoku6(sudokuPage(6))
{
}

void TSudoku::ButtonHazirlaClick()
{
}
