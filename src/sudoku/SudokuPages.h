#pragma once

#include "BoardProblem.h"
#include "Choice.h"
#include "Page.h"
#include "SheetRequest.h"
#include "SudokuGenerators.h"

#include <QRect>
#include <QString>

// The page of one grid size: QuickRepSudoku, QuickRepSudoku5, QuickRepSudoku6.
QString sudokuPageName(int size);

// Cell (row, column) of puzzle p (all from 1): its name on the page, its
// rectangle from the paper's corner and the frame edges it draws.
QString sudokuCellName(int size, int puzzle, int row, int column);
QRect sudokuCellRect(int size, int puzzle, int row, int column);
unsigned sudokuCellFrame(int size, int row, int column);

// The frame, the instruction lines and every puzzle cell, empty.
Page sudokuPage(int size);

// Every puzzle cell: its digit, or empty for a blank.
void writeSudoku(Page& page, const QVector<SudokuPuzzle>& puzzles);

// The answer key of a sheet showing `puzzles`: every blank cell gets its
// digit of the puzzle's only solution in the answer look; the printed digits stay as they are.
Page sudokuKey(const Page& sheet, const QVector<SudokuPuzzle>& puzzles);

// The puzzles of a sheet of that size for the board, each all its cells.
QVector<BoardSlot> sudokuSlots(const Page& sheet, int size);

// The levels as the window's combo lists them.
const Choices<SudokuLevel>& sudokuLevels();

// A sudoku sheet's request: the grid size (4, 5 or 6) and the level's place in that list.
SheetRequest sudokuRequest(int size, int levelIndex, RandomSource::State state);
OptionSizes sudokuOptionSizes();
// The grid size a request names.
int sudokuRequestSize(const SheetRequest& request);
// Draws from `random`, first set to the request's state, and leaves it after the sheet.
MadeSheet makeSudokuSheet(const SheetRequest& request, RandomSource& random);
