#include "TSudoku.h"

#include "PageFrame.h"

TSudoku::TSudoku()
    : WorksheetWindow(frameRow(FrameRow::Sudoku))
    , QuickRepSudoku(framedPage(QStringLiteral("QuickRepSudoku"), FrameKind::Sudoku))
    , QuickRepSudoku5(framedPage(QStringLiteral("QuickRepSudoku5"), FrameKind::Sudoku))
    , QuickRepSudoku6(framedPage(QStringLiteral("QuickRepSudoku6"), FrameKind::Sudoku))
{
}

void TSudoku::ButtonHazirlaClick()
{
}
