#include "SudokuPages.h"

#include "PageFrame.h"

#include <QPoint>
#include <QStringList>

#include <array>

namespace {

// One page's geometry. Cells are numbered in column order inside each
// puzzle, puzzle after puzzle, from the first number on.
struct Layout {
    int size;
    int firstCell;
    std::array<QPoint, 6> origins;
    std::array<int, 6> columnX;
    std::array<int, 6> rowY;
    unsigned bottomRows;    // bit r: row r draws its bottom edge
    unsigned rightColumns;  // bit c: column c draws its right edge
    QStringList instructions;
};

constexpr unsigned bits(std::initializer_list<int> positions)
{
    unsigned mask = 0;
    for (int p : positions)
        mask |= 1u << p;
    return mask;
}

const Layout& layoutFor(int size)
{
    // On 4 x 4 the doubled edges at rows 2 and columns 2 draw the box
    // borders twice as thick; on 6 x 6 each 2 x 3 box is closed, 5 px apart.
    static const Layout layouts[] = {
        {4, 1, {{{93, 157}, {93, 456}, {93, 760}, {470, 157}, {470, 456}, {470, 760}}},
         {0, 50, 100, 150, 0, 0}, {0, 50, 100, 150, 0, 0}, bits({2, 4}), bits({2, 4}),
         {QStringLiteral("SUDOKU: 1’den 4’e kadar olan sayıları, her satır ve sütunda sadece bir defa olacak "
                         "şekilde yerleştiriniz.")}},
        {5, 97, {{{93, 157}, {470, 157}, {93, 456}, {470, 456}, {93, 760}, {470, 760}}},
         {0, 50, 100, 150, 200, 0}, {0, 50, 100, 150, 200, 0}, bits({5}), bits({5}),
         {QStringLiteral("SUDOKU: 1’den 5’e kadar olan sayıları, her satır ve sütunda sadece bir defa olacak "
                         "şekilde yerleştiriniz.")}},
        {6, 247, {{{60, 200}, {410, 200}, {60, 600}, {410, 600}, {}, {}}},
         {0, 50, 100, 155, 205, 255}, {0, 50, 105, 155, 210, 260}, bits({2, 4, 6}), bits({3, 6}),
         {QStringLiteral("SUDOKU: 1’den 6’ya kadar olan sayıları, her satır ve sütunda sadece bir defa olacak "
                         "şekilde yerleştiriniz."),
          QStringLiteral("Ayrıca her 6'lı kutu içinde de sayılar 1'den 6'ya kadar yerleştirilmelidir.")}},
    };
    for (const Layout& l : layouts)
        if (l.size == size)
            return l;
    qFatal("no sudoku page of size %d", size);
}

// Where the instruction lines start; the second one is indented under the first.
constexpr QPoint InstructionAt[2] = {{56, 119}, {123, 140}};

}

QString sudokuPageName(int size)
{
    return size == 4 ? QStringLiteral("QuickRepSudoku") : QStringLiteral("QuickRepSudoku%1").arg(size);
}

QString sudokuCellName(int size, int puzzle, int row, int column)
{
    const int first = layoutFor(size).firstCell;
    return QStringLiteral("QRRichText%1").arg(first + size * size * (puzzle - 1) + size * (column - 1) + row - 1);
}

QRect sudokuCellRect(int size, int puzzle, int row, int column)
{
    const Layout& l = layoutFor(size);
    const QPoint origin = l.origins[std::size_t(puzzle - 1)];
    return {origin.x() + l.columnX[std::size_t(column - 1)], origin.y() + l.rowY[std::size_t(row - 1)], 50, 50};
}

unsigned sudokuCellFrame(int size, int row, int column)
{
    const Layout& l = layoutFor(size);
    unsigned frame = FrameTop | FrameLeft;
    if (l.bottomRows & (1u << row))
        frame |= FrameBottom;
    if (l.rightColumns & (1u << column))
        frame |= FrameRight;
    return frame;
}

Page sudokuPage(int size)
{
    const Layout& l = layoutFor(size);
    Page page = framedPage(sudokuPageName(size), FrameKind::Sudoku);
    for (int i = 0; i < l.instructions.size(); ++i) {
        Cell line = labelCell(QStringLiteral("QRLabel%1").arg(i + 1), InstructionAt[i].x(), InstructionAt[i].y(), 0,
                              20, l.instructions[i]);
        line.font = {QStringLiteral("Comic Sans MS"), 13, true, false};
        line.autoWidth = true;
        page.add(line);
    }
    for (int p = 1; p <= sudokuPuzzlesPerPage(size); ++p) {
        for (int c = 1; c <= size; ++c) {
            for (int r = 1; r <= size; ++r) {
                const QRect rect = sudokuCellRect(size, p, r, c);
                Cell cell = richTextCell(sudokuCellName(size, p, r, c), rect.left(), rect.top(), rect.width(),
                                         rect.height());
                cell.font = {QStringLiteral("Comic Sans MS"), 30, false, false};
                cell.align = CellAlign::Centre;
                cell.middle = true;
                cell.frame = sudokuCellFrame(size, r, c);
                page.add(cell);
            }
        }
    }
    return page;
}

void writeSudoku(Page& page, const QVector<SudokuPuzzle>& puzzles)
{
    for (int p = 1; p <= puzzles.size(); ++p) {
        const SudokuGrid& g = puzzles[p - 1].puzzle;
        for (int r = 1; r <= g.size; ++r) {
            for (int c = 1; c <= g.size; ++c) {
                const int v = g.at(r, c);
                page.cell(sudokuCellName(g.size, p, r, c)).text = v == 0 ? QString() : QString::number(v);
            }
        }
    }
}
