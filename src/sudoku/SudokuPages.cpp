/*
 * Lays out the Sudoku worksheet page, fills it, makes its answer key, and builds and makes Sudoku
 * sheet requests. A per-size Layout holds the cell-number table, each puzzle's origin on the page,
 * the column and row offsets inside a puzzle, and which rows and columns close a box. sudokuPage
 * creates the empty framed cells, and writeSudoku puts the pupil's digits in them. sudokuKey fills
 * every blank with the solver's digit and marks it. makeSudokuSheet runs the whole chain from a
 * request after restoring its random state, and sudokuSlots lists the puzzles that hold any digit.
 */
#include "SudokuPages.h"

#include "AnswerKey.h"
#include "PageFrame.h"

#include <QPoint>
#include <QStringList>

#include <array>

namespace {

// The QRRichText number of every puzzle cell, puzzle after puzzle, each
// puzzle as it stands on the paper. The 5 x 5 and 6 x 6 pages number their
// cells down each puzzle's columns as the 4 x 4 page does; 6 x 6 leaves
// 391 to 396 unused.
constexpr int Names4[6 * 4 * 4] = {
      1,   5,   9,  13,
      2,   6,  10,  14,
      3,   7,  11,  15,
      4,   8,  12,  16,

     17,  21,  25,  29,
     18,  22,  26,  30,
     19,  23,  27,  31,
     20,  24,  28,  32,

     33,  37,  41,  45,
     34,  38,  42,  46,
     35,  39,  43,  47,
     36,  40,  44,  48,

     49,  53,  57,  61,
     50,  54,  58,  62,
     51,  55,  59,  63,
     52,  56,  60,  64,

     65,  69,  73,  77,
     66,  70,  74,  78,
     67,  71,  75,  79,
     68,  72,  76,  80,

     81,  85,  89,  93,
     82,  86,  90,  94,
     83,  87,  91,  95,
     84,  88,  92,  96,
};
// Indexed by puzzle, then row, then column. For example, puzzle 1, row 1, column 2 is 102, five
// past 97, because numbering runs down each column.
constexpr int Names5[6 * 5 * 5] = {
     97, 102, 107, 112, 117,
     98, 103, 108, 113, 118,
     99, 104, 109, 114, 119,
    100, 105, 110, 115, 120,
    101, 106, 111, 116, 121,

    122, 127, 132, 137, 142,
    123, 128, 133, 138, 143,
    124, 129, 134, 139, 144,
    125, 130, 135, 140, 145,
    126, 131, 136, 141, 146,

    147, 152, 157, 162, 167,
    148, 153, 158, 163, 168,
    149, 154, 159, 164, 169,
    150, 155, 160, 165, 170,
    151, 156, 161, 166, 171,

    172, 177, 182, 187, 192,
    173, 178, 183, 188, 193,
    174, 179, 184, 189, 194,
    175, 180, 185, 190, 195,
    176, 181, 186, 191, 196,

    197, 202, 207, 212, 217,
    198, 203, 208, 213, 218,
    199, 204, 209, 214, 219,
    200, 205, 210, 215, 220,
    201, 206, 211, 216, 221,

    222, 227, 232, 237, 242,
    223, 228, 233, 238, 243,
    224, 229, 234, 239, 244,
    225, 230, 235, 240, 245,
    226, 231, 236, 241, 246,
};
constexpr int Names6[4 * 6 * 6] = {
    247, 253, 259, 265, 271, 277,
    248, 254, 260, 266, 272, 278,
    249, 255, 261, 267, 273, 279,
    250, 256, 262, 268, 274, 280,
    251, 257, 263, 269, 275, 281,
    252, 258, 264, 270, 276, 282,

    283, 289, 295, 301, 307, 313,
    284, 290, 296, 302, 308, 314,
    285, 291, 297, 303, 309, 315,
    286, 292, 298, 304, 310, 316,
    287, 293, 299, 305, 311, 317,
    288, 294, 300, 306, 312, 318,

    319, 325, 331, 337, 343, 349,
    320, 326, 332, 338, 344, 350,
    321, 327, 333, 339, 345, 351,
    322, 328, 334, 340, 346, 352,
    323, 329, 335, 341, 347, 353,
    324, 330, 336, 342, 348, 354,

    355, 361, 367, 373, 379, 385,
    356, 362, 368, 374, 380, 386,
    357, 363, 369, 375, 381, 387,
    358, 364, 370, 376, 382, 388,
    359, 365, 371, 377, 383, 389,
    360, 366, 372, 378, 384, 390,
};

// One page's geometry and names.
struct Layout {
    // Only 4, 5 or 6.
    int size;
    // One of the Names tables, indexed as in sudokuCellName.
    const int* names;
    // Top-left of each puzzle on the page, in puzzle order. 6 x 6 uses only the first four.
    std::array<QPoint, 6> origins;
    // Offset of each column inside a puzzle. A 55 px step instead of 50 leaves the gap after a
    // box.
    std::array<int, 6> columnX;
    std::array<int, 6> rowY;
    // Rows and columns are counted from 1, so bit 0 is never set.
    unsigned bottomRows;    // bit r: row r draws its bottom edge
    unsigned rightColumns;  // bit c: column c draws its right edge
    QStringList instructions;
};

// For example, bits({2, 4}) is binary 10100, which is 20.
constexpr unsigned bits(std::initializer_list<int> positions)
{
    unsigned mask = 0;
    for (int p : positions)
        mask |= 1u << p;
    return mask;
}

// Any size without a layout aborts the program.
const Layout& layoutFor(int size)
{
    // Each box is closed and 5 px from the next, on 4 x 4 (2 x 2 boxes) as
    // on 6 x 6 (2 x 3 boxes): a doubled cell edge alone barely shows.
    static const Layout layouts[] = {
        {4, Names4, {{{93, 157}, {93, 456}, {93, 760}, {470, 157}, {470, 456}, {470, 760}}},
         {0, 50, 105, 155, 0, 0}, {0, 50, 105, 155, 0, 0}, bits({2, 4}), bits({2, 4}),
         {QStringLiteral("SUDOKU: 1’den 4’e kadar olan sayıları, her satır ve sütunda sadece bir defa olacak "
                         "şekilde yerleştiriniz.")}},
        {5, Names5, {{{93, 157}, {470, 157}, {93, 456}, {470, 456}, {93, 760}, {470, 760}}},
         {0, 50, 100, 150, 200, 0}, {0, 50, 100, 150, 200, 0}, bits({5}), bits({5}),
         {QStringLiteral("SUDOKU: 1’den 5’e kadar olan sayıları, her satır ve sütunda sadece bir defa olacak "
                         "şekilde yerleştiriniz.")}},
        {6, Names6, {{{60, 200}, {410, 200}, {60, 600}, {410, 600}, {}, {}}},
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
    // Size 4 keeps the unsuffixed name; size 6, for example, gives "QuickRepSudoku6".
    return size == 4 ? QStringLiteral("QuickRepSudoku") : QStringLiteral("QuickRepSudoku%1").arg(size);
}

QString sudokuCellName(int size, int puzzle, int row, int column)
{
    // Example: size 5, puzzle 2, row 1, column 3 gives ((1*5)+0)*5+2 = 27, and Names5[27] is 132.
    const int at = ((puzzle - 1) * size + row - 1) * size + column - 1;
    return QStringLiteral("QRRichText%1").arg(layoutFor(size).names[at]);
}

QRect sudokuCellRect(int size, int puzzle, int row, int column)
{
    const Layout& l = layoutFor(size);
    const QPoint origin = l.origins[std::size_t(puzzle - 1)];
    // Example: 4 x 4, puzzle 4, row 3, column 2 gives origin (470, 157) plus (50, 105), which is
    // (520, 262).
    return {origin.x() + l.columnX[std::size_t(column - 1)], origin.y() + l.rowY[std::size_t(row - 1)], 50, 50};
}

unsigned sudokuCellFrame(int size, int row, int column)
{
    const Layout& l = layoutFor(size);
    // Every cell draws its top and left edges. Bottom and right are added only on the rows and
    // columns the layout marks, so a 6 x 6 cell at row 2, column 3 gets all four.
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
    // One label per instruction line, named QRLabel1 and QRLabel2, given width 0 with autoWidth
    // set.
    for (int i = 0; i < l.instructions.size(); ++i) {
        Cell line = labelCell(QStringLiteral("QRLabel%1").arg(i + 1), InstructionAt[i].x(), InstructionAt[i].y(), 0,
                              20, l.instructions[i]);
        line.font = {QStringLiteral("Comic Sans MS"), 13, true, false};
        line.autoWidth = true;
        page.add(line);
    }
    for (int p = 1; p <= sudokuPuzzlesPerPage(size); ++p) {
        // Columns outer and rows inner, so cells are added in the same down-the-column order as
        // their numbers.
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
                // A blank cell gets empty text.
                page.cell(sudokuCellName(g.size, p, r, c)).text = v == 0 ? QString() : QString::number(v);
            }
        }
    }
}

Page sudokuKey(const Page& sheet, const QVector<SudokuPuzzle>& puzzles)
{
    Page key = answerKeyPage(sheet);
    for (int p = 1; p <= puzzles.size(); ++p) {
        const SudokuGrid& printed = puzzles[p - 1].puzzle;
        // Solved again from the printed digits; the stored solution is not read here.
        const SudokuGrid solved = solveSudoku(printed);
        for (int r = 1; r <= printed.size; ++r) {
            for (int c = 1; c <= printed.size; ++c) {
                // Only blanks get an answer, and each one is marked.
                if (printed.at(r, c) != 0)
                    continue;
                Cell& cell = key.cell(sudokuCellName(printed.size, p, r, c));
                cell.text = QString::number(solved.at(r, c));
                markAnswer(cell);
            }
        }
    }
    return key;
}

// A puzzle is kept only if any of its cells has text. Its cell names are listed row by row.
QVector<BoardSlot> sudokuSlots(const Page& sheet, int size)
{
    QVector<BoardSlot> held;
    for (int p = 1; p <= sudokuPuzzlesPerPage(size); ++p) {
        BoardSlot slot;
        bool digits = false;
        for (int r = 1; r <= size; ++r) {
            for (int c = 1; c <= size; ++c) {
                slot.cells << sudokuCellName(size, p, r, c);
                digits = digits || !sheet.cell(slot.cells.last()).text.isEmpty();
            }
        }
        if (digits)
            held << slot;
    }
    return held;
}

const Choices<SudokuLevel>& sudokuLevels()
{
    // The order fixes the indexes: Kolay is 0 and Zor is 1, as read back from request.options[1].
    static const Choices<SudokuLevel> items{{QStringLiteral("Kolay"), SudokuLevel::Kolay},
                                            {QStringLiteral("Zor"), SudokuLevel::Zor}};
    return items;
}

namespace {
constexpr int SmallestSize = 4;
constexpr int Sizes = 3;
}

// Three sizes by two levels.
OptionSizes sudokuOptionSizes() { return {Sizes, int(sudokuLevels().size())}; }

SheetRequest sudokuRequest(int size, int levelIndex, RandomSource::State state)
{
    // The size is stored as its offset from 4, so size 6 is option 2 of 3.
    return {SheetWindow::Sudoku,
            {requestOption(size - SmallestSize, Sizes), requestOption(levelIndex, int(sudokuLevels().size()))},
            {},
            state};
}

int sudokuRequestSize(const SheetRequest& request) { return SmallestSize + request.options[0].value; }

MadeSheet makeSudokuSheet(const SheetRequest& request, RandomSource& random)
{
    // Restoring first makes every draw start from the request's state. madeSheet then receives
    // `random` in the state these draws leave it.
    random.restore(request.state);
    const int size = sudokuRequestSize(request);
    const QVector<SudokuPuzzle> puzzles =
        generateSudoku({size, sudokuLevels()[request.options[1].value].value}, random);
    Page page = sudokuPage(size);
    writeSudoku(page, puzzles);
    return madeSheet(request, page, sudokuKey(page, puzzles), random);
}
