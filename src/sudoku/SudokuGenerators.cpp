/*
 * Builds complete Sudoku grids of size 4, 5 or 6 from a RandomSource, blanks cells until the
 * puzzle has at most one solution, and solves puzzles for the answer key. 4 x 4 grids are drawn
 * cell by cell and redrawn on failure, while 5 x 5 and 6 x 6 come from a cyclic formula followed
 * by a random relabelling of the values. One backtracking filler, checking rows, columns and the 4
 * x 4 and 6 x 6 boxes, serves both the solution counter and the solver. Sheets are made from a
 * restored random state, so the number and order of draws here decide the page.
 */
#include "SudokuGenerators.h"

#include "RandomSource.h"

#include <QSize>
#include <QtGlobal>

namespace {

// Per size: the puzzles on one page and the blank cells for each level.
struct SizeRule {
    int size;
    int puzzles;
    int blanksKolay;
    int blanksZor;
};

// For example, a 5 x 5 Zor puzzle blanks 16 of its 25 cells.
constexpr SizeRule Rules[] = {
    {4, 6, 8, 9},
    {5, 6, 14, 16},
    {6, 4, 18, 20},
};

const SizeRule& ruleFor(int size)
{
    for (const SizeRule& rule : Rules)
        if (rule.size == size)
            return rule;
    // Any size other than 4, 5 or 6 aborts the program.
    qFatal("no sudoku of size %d", size);
}

// The box of a size, columns wide and rows high; empty when the size has none.
QSize boxOf(int size)
{
    // 5 x 5 has no boxes, so only its rows and columns are checked.
    return size == 4 ? QSize(2, 2) : size == 6 ? QSize(3, 2) : QSize();
}

// Whether v may go into (row, column) beside the cells already filled: none
// in its row, its column or its box holds v.
bool fits(const SudokuGrid& g, int row, int column, int v)
{
    // The cell itself is read too, so it must hold 0 or a value other than v when asked.
    for (int i = 1; i <= g.size; ++i)
        if (g.at(row, i) == v || g.at(i, column) == v)
            return false;
    const QSize box = boxOf(g.size);
    if (box.isEmpty())
        return true;
    // Example for 6 x 6 (boxes 3 wide, 2 high) at row 4, column 5: top = 3/2*2+1 = 3 and left =
    // 4/3*3+1 = 4, so the box is rows 3-4, columns 4-6.
    const int top = (row - 1) / box.height() * box.height() + 1;
    const int left = (column - 1) / box.width() * box.width() + 1;
    for (int r = top; r < top + box.height(); ++r)
        for (int c = left; c < left + box.width(); ++c)
            if (g.at(r, c) == v)
                return false;
    return true;
}

// Value s of 1..N gets label s from a random permutation drawn one label
// at a time; then every cell takes its value's label at once.
void relabel(SudokuGrid& g, RandomSource& random)
{
    const int n = g.size;
    // Index 0 stays 0, so blank cells remain blank after relabelling.
    std::array<int, 7> label{};
    for (int s = 1; s <= n; ++s) {
        // t in 1..n+1-s picks the t-th value still unlabelled. For n = 4 and t = 3 at s = 1, value
        // 3 gets label 1; s = 2 then draws among values 1, 2 and 4.
        int t = random.below(n + 1 - s) + 1;
        for (int v = 1; v <= n; ++v) {
            if (label[std::size_t(v)] == 0 && --t == 0) {
                label[std::size_t(v)] = s;
                break;
            }
        }
    }
    // Every value gets a distinct label, so rows, columns and boxes keep each value once.
    for (int i = 0; i < n * n; ++i)
        g.cells[std::size_t(i)] = label[std::size_t(g.cells[std::size_t(i)])];
}

}

int sudokuPuzzlesPerPage(int size)
{
    return ruleFor(size).puzzles;
}

int sudokuBlankCount(int size, SudokuLevel level)
{
    const SizeRule& rule = ruleFor(size);
    return level == SudokuLevel::Zor ? rule.blanksZor : rule.blanksKolay;
}

// Fills column by column, each column top to bottom, and retries the whole grid until an attempt
// has no failure.
SudokuGrid sudokuGrid4(RandomSource& random)
{
    SudokuGrid g;
    g.size = 4;
    for (;;) {
        g.cells.fill(0);
        int failures = 0;
        for (int column = 1; column <= 4; ++column) {
            for (int row = 1; row <= 4; ++row) {
                // The first two columns always have a fitting value; the last
                // two give up on the tenth draw and the attempt is spoilt.
                const bool limited = column > 2;
                for (int drawn = 1;; ++drawn) {
                    const int v = random.below(4) + 1;
                    // In the last two columns the tenth draw is written without the fits check and
                    // counted as a failure. The attempt still runs to its last cell before being
                    // thrown away.
                    if (limited && drawn == 10) {
                        ++failures;
                        g.at(row, column) = v;
                        break;
                    }
                    if (fits(g, row, column, v)) {
                        g.at(row, column) = v;
                        break;
                    }
                }
            }
        }
        if (failures == 0)
            return g;
    }
}

SudokuGrid sudokuGrid5(RandomSource& random)
{
    // step is 2..4, which is coprime to 5, so each row and each column holds 1..5 once. offset is
    // 101..105, keeping the falling case (down to 101+1-16 = 86) positive for %. Example: step 2,
    // offset 101, rising, row 1 gives 3, 5, 2, 4, 1.
    const int step = random.below(3) + 2;
    const int offset = random.below(5) + 101;
    const bool rising = random.below(2) == 1;
    const bool transposed = random.below(2) == 1;
    SudokuGrid g;
    g.size = 5;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const int w = (rising ? offset + r + (c - 1) * step : offset + r - (c - 1) * step) % 5 + 1;
            (transposed ? g.at(r, c) : g.at(c, r)) = w;
        }
    }
    relabel(g, random);
    return g;
}

SudokuGrid sudokuGrid6(RandomSource& random)
{
    // offset is 101..105, step is 2 or 4, and shift is 1, 3 or 5, added in columns 4-6. Example:
    // offset 101, step 2, shift 1 gives row 1 = 1, 5, 3, 2, 6, 4. Each next row adds 1 to every
    // value.
    const int offset = random.below(5) + 101;
    const int step = 2 * random.below(2) + 2;
    const int shift = 2 * random.below(3) + 1;
    SudokuGrid g;
    g.size = 6;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c)
            g.at(r, c) = (offset + r + (c > 3 ? shift : 0) - (c - 1) * step) % 6 + 1;
    relabel(g, random);
    return g;
}

SudokuGrid sudokuGrid(int size, RandomSource& random)
{
    switch (size) {
    case 4: return sudokuGrid4(random);
    case 5: return sudokuGrid5(random);
    case 6: return sudokuGrid6(random);
    }
    qFatal("no sudoku of size %d", size);
}

// Only cells drawn while still non-zero count, so exactly `count` new blanks are made. A count of
// 0 returns the grid unchanged.
SudokuGrid blankSudokuCells(SudokuGrid grid, int count, RandomSource& random)
{
    Q_ASSERT(count <= grid.size * grid.size);
    for (int blanked = 0; blanked < count;) {
        const int row = random.below(grid.size) + 1;
        const int column = random.below(grid.size) + 1;
        if (grid.at(row, column) != 0) {
            grid.at(row, column) = 0;
            ++blanked;
        }
    }
    return grid;
}

namespace {

// Fills the blanks from `from` on (cell index) by backtracking; counts the
// complete grids up to `limit` and keeps the first in `first`.
void fill(SudokuGrid& g, int from, int limit, int& count, SudokuGrid& first)
{
    // Skips the filled cells. Reaching the end means a complete grid has been found.
    const int cells = g.size * g.size;
    while (from < cells && g.cells[std::size_t(from)] != 0)
        ++from;
    if (from == cells) {
        // Only the first complete grid is copied into `first`.
        if (count++ == 0)
            first = g;
        return;
    }
    const int row = from / g.size + 1, column = from % g.size + 1;
    // Trying stops once `count` reaches `limit`, so a limit of 2 ends the search at the second
    // solution.
    for (int v = 1; v <= g.size && count < limit; ++v) {
        if (fits(g, row, column, v)) {
            g.at(row, column) = v;
            fill(g, from + 1, limit, count, first);
            g.at(row, column) = 0;
        }
    }
}

}

// The default limit of 2 is enough to tell one solution from more. A puzzle with no solution gives
// 0.
int sudokuSolutionCount(const SudokuGrid& puzzle, int limit)
{
    SudokuGrid work = puzzle;
    SudokuGrid first = puzzle;
    int count = 0;
    fill(work, 0, limit, count, first);
    return count;
}

SudokuGrid solveSudoku(const SudokuGrid& puzzle)
{
    SudokuGrid work = puzzle;
    // `first` starts as the puzzle itself, so it comes back unchanged when nothing fills it.
    SudokuGrid first = puzzle;
    int count = 0;
    fill(work, 0, 1, count, first);
    return first;
}

SudokuGrid blankSudokuUniquely(const SudokuGrid& solution, int count, RandomSource& random)
{
    SudokuGrid puzzle = blankSudokuCells(solution, count, random);
    // Each retry blanks afresh from the complete grid, not from the rejected puzzle.
    while (sudokuSolutionCount(puzzle) > 1)
        puzzle = blankSudokuCells(solution, count, random);
    return puzzle;
}

QVector<SudokuPuzzle> generateSudoku(const SudokuOptions& options, RandomSource& random)
{
    const int blanks = sudokuBlankCount(options.size, options.level);
    QVector<SudokuPuzzle> puzzles;
    // Six grids for 4 x 4 and 5 x 5, four for 6 x 6. Draws for building and blanking interleave
    // puzzle by puzzle.
    for (int p = 0; p < sudokuPuzzlesPerPage(options.size); ++p) {
        const SudokuGrid solution = sudokuGrid(options.size, random);
        puzzles.append({solution, blankSudokuUniquely(solution, blanks, random)});
    }
    return puzzles;
}
