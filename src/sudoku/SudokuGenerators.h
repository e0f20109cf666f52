#pragma once

#include <QVector>

#include <array>

class RandomSource;

enum class SudokuLevel { Kolay, Zor };

// One N x N grid (N = 4, 5 or 6), rows and columns counted from 1; a value
// 1..N, or 0 for a blank cell.
struct SudokuGrid {
    int size = 0;
    std::array<int, 36> cells{};

    int& at(int row, int column) { return cells[std::size_t((row - 1) * size + column - 1)]; }
    int at(int row, int column) const { return cells[std::size_t((row - 1) * size + column - 1)]; }
    bool operator==(const SudokuGrid&) const = default;
};

// The complete grid and the same grid with its blanks: the pupil gets the
// second, the answer key prints the first.
struct SudokuPuzzle {
    SudokuGrid solution;
    SudokuGrid puzzle;
};

struct SudokuOptions {
    int size = 4;
    SudokuLevel level = SudokuLevel::Kolay;
};

int sudokuPuzzlesPerPage(int size);
int sudokuBlankCount(int size, SudokuLevel level);

// The complete grids, each by its size's own rule.
SudokuGrid sudokuGrid4(RandomSource& random);
SudokuGrid sudokuGrid5(RandomSource& random);
SudokuGrid sudokuGrid6(RandomSource& random);
SudokuGrid sudokuGrid(int size, RandomSource& random);

// Draws row and column until `count` distinct cells are blank.
SudokuGrid blankSudokuCells(SudokuGrid grid, int count, RandomSource& random);

// How many complete grids (rows, columns and, on 4 x 4 and 6 x 6, boxes
// holding 1..N once) keep every digit of `puzzle`, counting no further than `limit`.
int sudokuSolutionCount(const SudokuGrid& puzzle, int limit = 2);

// The first complete grid that keeps every digit of `puzzle`, in the order
// the blanks are tried; the grid itself with 0s left when none does.
SudokuGrid solveSudoku(const SudokuGrid& puzzle);

// Blanks `count` cells as above, drawing the blanking again from the
// complete grid while it leaves more than one way to fill the puzzle, so the
// answer key's grid is the only right answer.
SudokuGrid blankSudokuUniquely(const SudokuGrid& solution, int count, RandomSource& random);

// Every puzzle of one page, in page order: each grid is built and blanked
// before the next one is drawn.
QVector<SudokuPuzzle> generateSudoku(const SudokuOptions& options, RandomSource& random);
