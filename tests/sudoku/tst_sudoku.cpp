/*
 * Checks the sudoku sheets from several sides. Hand-worked seeds pin the generator's puzzles and
 * how far each page advances the random sequence. An independent counting solver confirms that
 * every puzzle and key has exactly one completion. Rendered page images are scanned pixel by pixel
 * for unbroken grid lines and centred digits, and the window and velnor-batch are driven through
 * TestUser and runBatch. Seeding RandomSource::process() before a click, and a private
 * RandomSource with the same seed, lets a test rebuild the exact page the window made and compare
 * them draw by draw.
 */
#include "Fonts.h"
#include "InkCheck.h"
#include "Page.h"
#include "PageFrame.h"
#include "PageOutput.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "SudokuGenerators.h"
#include "SudokuPages.h"
#include "SudokuText.h"
#include "TSudoku.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

// Registers SudokuLevel with Qt's meta-type system, which QTest::addColumn<SudokuLevel> and QFETCH
// need in order to carry a level in a data row.
Q_DECLARE_METATYPE(SudokuLevel)

namespace {

// One page layout's geometry, written out as fixed numbers rather than computed, so
// gridLinesAreContinuous checks the renderer against values it did not produce.
struct PageShape {
    // Grid size, the value passed to sudokuPage.
    int size;
    // Top-left pixel of each puzzle on the page: six puzzles for 4 x 4 and 5 x 5, four for 6 x 6.
    QVector<QPoint> origins;
    // Pixel columns and rows (from a puzzle's origin) where a grid line lies,
    // the puzzle's extent, and the 5 px gaps between boxes.
    QVector<int> xLines;
    QVector<int> yLines;
    // Width scanned from each origin; for 4 x 4 that is four 50 px cells plus one 5 px box gap,
    // 205.
    int extentX;
    // 6 x 6 is taller than wide, 6 x 50 + 2 x 5 = 310, because its 2-row boxes leave two gaps down
    // while its 3-column boxes leave one across.
    int extentY;
    // Columns left blank between boxes; empty for 5 x 5, which has no boxes.
    QVector<int> gapsX;
    QVector<int> gapsY;
};

// Written from the page's description: cells 50 px, the lines each cell's
// own top and left edges plus the bottom and right edges it draws.
const QVector<PageShape>& shapes()
{
    // Each entry holds size, origins, xLines, yLines, extentX, extentY, gapsX and gapsY in that
    // order. In the 4 x 4 lines, 99 is the right edge drawn by a box's last cell and 105 is the
    // next box's left edge, with 100..104 between them. A grid's last line always sits at extent -
    // 1.
    static const QVector<PageShape> all{
        {4, {{93, 157}, {93, 456}, {93, 760}, {470, 157}, {470, 456}, {470, 760}},
         {0, 50, 99, 105, 155, 204}, {0, 50, 99, 105, 155, 204}, 205, 205, {100, 101, 102, 103, 104},
         {100, 101, 102, 103, 104}},
        {5, {{93, 157}, {470, 157}, {93, 456}, {470, 456}, {93, 760}, {470, 760}},
         {0, 50, 100, 150, 200, 249}, {0, 50, 100, 150, 200, 249}, 250, 250, {}, {}},
        {6, {{60, 200}, {410, 200}, {60, 600}, {410, 600}},
         {0, 50, 100, 149, 155, 205, 255, 304}, {0, 50, 99, 105, 155, 204, 210, 260, 309}, 305, 310,
         {150, 151, 152, 153, 154}, {100, 101, 102, 103, 104, 205, 206, 207, 208, 209}},
    };
    return all;
}

// A pixel counts as ink when its grey level is below 128 out of 255.
bool dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Every cell's text by name, as a page holds it.
QHash<QString, QString> cellTexts(const Page& page)
{
    // Keyed by cell name; a later cell with a repeated name replaces the earlier one, so
    // comparisons see only each name's last text.
    QHash<QString, QString> texts;
    for (const Cell& c : page.cells())
        texts.insert(c.name, c.text);
    return texts;
}

// "1..4 .4.. 2..3 ..2." back into a grid.
SudokuGrid gridOf(const QString& text)
{
    // The size comes from the number of rows, so each row must hold exactly that many characters;
    // '.' becomes 0, the blank value gridText prints back as '.'.
    const QStringList rows = text.split(QLatin1Char(' '));
    SudokuGrid g;
    g.size = int(rows.size());
    for (int r = 1; r <= g.size; ++r)
        for (int c = 1; c <= g.size; ++c)
            g.at(r, c) = rows[r - 1][c - 1] == QLatin1Char('.') ? 0 : rows[r - 1][c - 1].digitValue();
    return g;
}

// The groups that must each hold 1..N once, as cell indices: rows, columns,
// and the 2 x 2 (4 x 4) or 2-row, 3-column (6 x 6) boxes.
QVector<QVector<int>> groupsOf(int n)
{
    QVector<QVector<int>> groups;
    // Indices are row-major with stride n, i * n + j, which is the layout countCompletions and
    // complete read from a grid's cells array.
    for (int i = 0; i < n; ++i) {
        QVector<int> row, column;
        for (int j = 0; j < n; ++j) {
            row << i * n + j;
            column << j * n + i;
        }
        groups << row << column;
    }
    // 5 x 5 gets boxColumns 0, which skips the box loop, so its only groups are 5 rows and 5
    // columns. 4 x 4 yields 12 groups and 6 x 6 yields 18.
    const int boxRows = 2, boxColumns = n == 4 ? 2 : n == 6 ? 3 : 0;
    for (int top = 0; boxColumns && top < n; top += boxRows) {
        for (int left = 0; left < n; left += boxColumns) {
            QVector<int> box;
            // For 6 x 6, top steps through 0, 2 and 4 and left through 0 and 3, giving six boxes
            // of 2 x 3 cells.
            for (int r = top; r < top + boxRows; ++r)
                for (int c = left; c < left + boxColumns; ++c)
                    box << r * n + c;
            groups << box;
        }
    }
    return groups;
}

// A solver apart from the one the sheets use: it fills the blank with the
// fewest candidates first and counts the completions up to `limit`.
int countCompletions(std::array<int, 36> cells, int n, int limit, std::array<int, 36>* found = nullptr)
{
    // Groups depend only on n, so they are built once per size and reused across every recursive
    // call.
    static QHash<int, QVector<QVector<int>>> groupsBySize;
    if (!groupsBySize.contains(n))
        groupsBySize.insert(n, groupsOf(n));
    const auto& groups = groupsBySize[n];
    // best is the blank to branch on; -1 means no blank has been found.
    int best = -1;
    unsigned bestFree = 0;
    for (int i = 0; i < n * n; ++i) {
        if (cells[std::size_t(i)] != 0)
            continue;
        unsigned used = 0;
        // used gathers one bit per value seen in any row, column or box through cell i. Blanks set
        // bit 0, which the mask below discards.
        for (const auto& g : groups)
            if (g.contains(i))
                for (int j : g)
                    used |= 1u << cells[std::size_t(j)];
        // Keeps only bits 1..n that no group uses. For n = 4 the mask is 0b11110; if the row holds
        // 1 and 3 and the column holds 2, used is 0b01111 (bit 0 from blanks), so free is 0b10000
        // and 4 is the only candidate.
        const unsigned free = ~used & (((1u << n) - 1) << 1);
        // Strict < keeps the first blank among equals. A blank with no candidates has a count of 0
        // and wins over any blank that has candidates, so the loop below tries nothing and the
        // dead end returns 0 at once.
        if (best < 0 || qPopulationCount(free) < qPopulationCount(bestFree)) {
            best = i;
            bestFree = free;
        }
    }
    // Every cell is filled, which counts as one completion. found receives this grid, so after a
    // total count of 1 it holds the only completion.
    if (best < 0) {
        if (found)
            *found = cells;
        return 1;
    }
    int count = 0;
    // Stops trying values once count reaches limit and passes only the remaining allowance down,
    // so for a limit of 1 or more the result never exceeds limit. With limit 2, a puzzle with many
    // completions returns 2 right after finding the second. cells is a by-value copy, so a placed
    // value is undone simply by returning.
    for (int v = 1; v <= n && count < limit; ++v) {
        if (!(bestFree & (1u << v)))
            continue;
        cells[std::size_t(best)] = v;
        count += countCompletions(cells, n, limit - count, found);
    }
    return count;
}

// Whether every row, column and box holds 1..N once.
bool complete(const SudokuGrid& g)
{
    // For 5 x 5, groupsOf gives no boxes, so only rows and columns are checked.
    for (const auto& group : groupsOf(g.size)) {
        unsigned seen = 0;
        for (int i : group)
            seen |= 1u << g.cells[std::size_t(i)];
        // A group of n cells can set all of bits 1..n only if its values are distinct and in
        // range. A blank sets bit 0 and a value above n sets a bit outside the mask, so either one
        // fails. For n = 6 the target is 0b1111110.
        if (seen != (((1u << g.size) - 1) << 1))
            return false;
    }
    return true;
}

}

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows, and its
// namesake runs once for each row.
class TestSudoku : public QObject {
    Q_OBJECT
private slots:
    // installFonts runs once, before the first test, so every page rendered below uses the same
    // fonts.
    void initTestCase() { installFonts(); }

    // The grids of the first puzzle of every row were worked out by hand from
    // velnor-batch "draw" output, and so were the first blankings (the next
    // test); the rest by replaying the same raw draws through the rules.
    // Seed 13's first 4 x 4 attempt fills a valid grid (3421 1234 4312 2143)
    // but its cell (4, 3) took all ten draws, the tenth fitting: the attempt
    // counts as failed and is drawn again.
    void knownSeedsGiveTheWorkedOutPages_data()
    {
        // Each expected entry is "solution | puzzle" in gridText form, one entry per puzzle on the
        // page. nextDraw is what random.below(1000000) returns right after the page is generated.
        QTest::addColumn<int>("size");
        QTest::addColumn<SudokuLevel>("level");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("nextDraw");
        // 4 x 4 Kolay leaves 8 blanks in each puzzle; ".32. ..43 .234 3..." counts 2 + 2 + 1 + 3.
        QTest::newRow("4 Kolay seed 13, spoilt first attempt")
            << 4 << SudokuLevel::Kolay << 13u
            << QStringList{"4321 2143 1234 3412 | .32. ..43 .234 3...", "3421 2134 4213 1342 | .421 ...4 4.13 1...",
                           "1423 2341 4132 3214 | 1... .3.. .132 321.", "4312 2134 1243 3421 | .31. 21.4 1... 3.2.",
                           "2431 1342 3124 4213 | 2..1 13.. ..24 ..13", "4123 2314 1432 3241 | ..2. ...4 1..2 3241"}
            << 67181;
        // 4 x 4 Zor leaves 9 blanks per puzzle, one more than Kolay.
        QTest::newRow("4 Zor seed 3, second grid after many attempts")
            << 4 << SudokuLevel::Zor << 3u
            << QStringList{"4123 3214 1342 2431 | .12. .2.4 .3.. 2..1", "3214 4132 2341 1423 | ..14 .1.2 2..1 1...",
                           "1234 3412 2341 4123 | 1.34 34.. 2... .1..", "4321 2134 3412 1243 | .... .134 .41. 1..3",
                           "4132 3241 1423 2314 | .13. .24. ..23 2...", "3214 1423 2341 4132 | .2.4 .423 ..4. 4..."}
            << 614;
        // Its first puzzle is the kept blanking of the matching row in
        // blankingWithTwoWaysIsDrawnAgain_data, and its nextDraw, 865782, is the value
        // batchExportsTheWorkedOutPage expects from velnor-batch.
        QTest::newRow("5 Kolay seed 7, step 4 rising, transposed")
            << 5 << SudokuLevel::Kolay << 7u
            << QStringList{"32145 53214 45321 14532 21453 | 3..45 ..214 4.3.1 ...3. ...5.",
                           "45231 14523 31452 23145 52314 | 45..1 1.5.. ...5. 2.1.5 .23..",
                           "54321 32154 15432 43215 21543 | 543.1 .21.4 .5.3. ..2.. ....3",
                           "45321 21453 53214 14532 32145 | .5.2. 2..5. .3214 1.... 3.1..",
                           "24351 51243 43512 12435 35124 | .4... 51.43 .3... .24.5 3.1..",
                           "23541 54123 12354 35412 41235 | 23.4. 5.123 1..5. ...12 ....."}
            << 865782;
        // The first puzzle here took three blankings of its grid, as the blanking test's matching
        // row records.
        QTest::newRow("5 Zor seed 24, step 3 falling, in place")
            << 5 << SudokuLevel::Zor << 24u
            << QStringList{"53214 14532 32145 45321 21453 | ....4 .4... .21.5 .532. 2....",
                           "42513 13425 25134 34251 51342 | .2... .342. .5.3. ....1 5.3..",
                           "23451 51234 34512 12345 45123 | 2...1 .1..4 3.... .2..5 .51..",
                           "12453 45312 31245 24531 53124 | .2.53 ..... ...4. .4..1 5.1.4",
                           "31542 54231 23154 15423 42315 | 3.5.. ..2.1 .3..4 ..... 42..5",
                           "12453 45312 31245 24531 53124 | ..45. 4..12 ..2.5 2...1 ....."}
            << 23229;
        // 6 x 6 pages hold four puzzles, matching the four origins in shapes().
        QTest::newRow("6 Kolay seed 7") << 6 << SudokuLevel::Kolay << 7u
                                        << QStringList{"214563 563142 142635 635421 421356 356214 | ..4.6. .6.1.2 .....5 6354.. .213.6 .562.4",
                                                       "423561 156423 342156 615342 234615 561234 | 42..6. 15...3 .....6 61...2 2.4.15 56.2.4",
                                                       "146352 235614 461523 352146 614235 523461 | 1...5. 2.56.. 4..5.3 352.4. .1.2.5 52..6.",
                                                       "542613 613254 254361 361425 425136 136542 | 5426.3 61...4 ...36. 3...2. ..51.. 1365.."}
                                        << 787186;
        QTest::newRow("6 Zor seed 11, identity relabelling")
            << 6 << SudokuLevel::Zor << 11u
            << QStringList{"315264 426315 531426 642531 153642 264153 | .15... ...3.. .31.26 642531 ....4. .6.1..",
                           "513642 264351 135426 642513 351264 426135 | 5.3..2 26.351 ....26 .42.1. 3..2.. 4.....",
                           "561342 234561 156234 423156 615423 342615 | 56.3.. 2.45.. .56.3. .23..6 6...2. .42...",
                           "142356 356214 214635 635421 421563 563142 | 1..356 .5.2.4 21..3. .3.... 4..5.3 ..31.."}
            << 991842;
    }
    // The first blankings worked out by hand from the draws leave a pupil
    // more than one way to fill the grid, so the blanking is drawn again
    // from the next draws: the puzzles above.
    void blankingWithTwoWaysIsDrawnAgain_data()
    {
        // blanks is how many cells each blanking clears: 14, 16, 18 and 20, the dot counts of the
        // kept puzzles. blankings includes the first blanking.
        QTest::addColumn<int>("size");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<QString>("firstBlanking");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("blankings");
        QTest::newRow("5 Kolay seed 7") << 5 << 7u << 14 << ".2... .3.14 .53.1 .4532 ....." << "3..45 ..214 4.3.1 ...3. ...5." << 2;
        QTest::newRow("5 Zor seed 24") << 5 << 24u << 16 << "5..14 1.5.2 ..... 45.2. ....." << "....4 .4... .21.5 .532. 2...." << 3;
        QTest::newRow("6 Kolay seed 7") << 6 << 7u << 18 << "214563 ...142 1.2.35 ..5.2. .2..5. ....1."
                                        << "..4.6. .6.1.2 .....5 6354.. .213.6 .562.4" << 2;
        QTest::newRow("6 Zor seed 11") << 6 << 11u << 20 << "3...6. .....5 5...26 ...5.1 15.6.. 2.4153"
                                       << ".15... ...3.. .31.26 642531 ....4. .6.1.." << 2;
    }
    void blankingWithTwoWaysIsDrawnAgain()
    {
        QFETCH(int, size);
        QFETCH(uint, seed);
        QFETCH(int, blanks);
        QFETCH(QString, firstBlanking);
        QFETCH(QString, kept);
        QFETCH(int, blankings);
        RandomSource random;
        random.seed(seed);
        // The grid takes its draws first, and each blanking then draws from where the grid left
        // the sequence.
        const SudokuGrid grid = sudokuGrid(size, random);
        SudokuGrid drawn = blankSudokuCells(grid, blanks, random);
        QCOMPARE(gridText(drawn), firstBlanking);
        // count starts at 1 for the first blanking and rises by one per redraw. countCompletions
        // with limit 2 stops at a second completion, which is enough to tell a unique puzzle from
        // one that is not.
        int count = 1;
        for (; countCompletions(drawn.cells, size, 2) > 1; ++count)
            drawn = blankSudokuCells(grid, blanks, random);
        QCOMPARE(gridText(drawn), kept);
        QCOMPARE(count, blankings);
        // Reseeding replays the same sequence, so blankSudokuUniquely can reach the same puzzle
        // only by drawing the grid and its repeated blankings in the same order as this loop.
        random.seed(seed);
        QCOMPARE(gridText(blankSudokuUniquely(sudokuGrid(size, random), blanks, random)), kept);
    }
    void knownSeedsGiveTheWorkedOutPages()
    {
        QFETCH(int, size);
        QFETCH(SudokuLevel, level);
        QFETCH(uint, seed);
        QFETCH(QStringList, expected);
        QFETCH(int, nextDraw);
        RandomSource random;
        random.seed(seed);
        QStringList got;
        // All puzzles of a page are drawn from one RandomSource in turn, so any change in how many
        // draws one puzzle uses shifts every later entry and nextDraw.
        for (const SudokuPuzzle& p : generateSudoku({size, level}, random))
            got << gridText(p.solution) + QStringLiteral(" | ") + gridText(p.puzzle);
        QCOMPARE(got, expected);
        // Where the page leaves the sequence: RandomBelow(1000000) drawn next.
        QCOMPARE(random.below(1000000), nextDraw);
    }

    // The window and velnor-batch make the same page as the rule: the
    // exported cells hold seed 7's worked-out 5 x 5 puzzles, every cell
    // printed, and the draw after the page is where the rule leaves it.
    void batchExportsTheWorkedOutPage()
    {
        // The batch types the name, generates the 5 x 5 page from seed 7, exports that page's
        // cells as TSV, and finally outputs one draw, which is the last line of its output.
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("s5.tsv"));
        const BatchRun run = runBatch({"--seed", "7", "type", "Sudoku.Edit1", "Ayşe", "click", "Sudoku.ButtonHazirla5",
                                       "export", "Sudoku.QuickRepSudoku5", tsv, "draw", "1000000"});
        QCOMPARE(run.code, 0);
        // 865782 is the nextDraw of the 5 Kolay seed 7 data row, so the batch, starting on the
        // default Kolay level, used exactly the draws generateSudoku uses.
        QCOMPARE(run.lines.last(), QStringLiteral("865782"));
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Rows are keyed by their first field, the cell name. Field 7 is the cell's text, and
        // fields 2 to 5 are its left, top, width and height.
        QHash<QString, QStringList> rows;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            rows.insert(fields[0], fields);
        }
        // The typed name appears in the footer after the "Hazırlayan: " prefix.
        QCOMPARE(rows.value(QStringLiteral("QRLabelHazirlayan")).value(7), QStringLiteral("Hazırlayan: Ayşe"));
        const QStringList puzzles{"32145 53214 45321 14532 21453 | 3..45 ..214 4.3.1 ...3. ...5.",
                                  "45231 14523 31452 23145 52314 | 45..1 1.5.. ...5. 2.1.5 .23..",
                                  "54321 32154 15432 43215 21543 | 543.1 .21.4 .5.3. ..2.. ....3",
                                  "45321 21453 53214 14532 32145 | .5.2. 2..5. .3214 1.... 3.1..",
                                  "24351 51243 43512 12435 35124 | .4... 51.43 .3... .24.5 3.1..",
                                  "23541 54123 12354 35412 41235 | 23.4. 5.123 1..5. ...12 ....."};
        for (int p = 1; p <= 6; ++p) {
            // section(" | ", 1) keeps the puzzle half of the entry, which is then split into its
            // rows.
            const QStringList puzzleRows = puzzles[p - 1].section(QStringLiteral(" | "), 1).split(QLatin1Char(' '));
            for (int r = 1; r <= 5; ++r) {
                for (int c = 1; c <= 5; ++c) {
                    const QStringList fields = rows.value(sudokuCellName(5, p, r, c));
                    // Every cell exports 11 fields, blank cells included, so a missing or short
                    // row fails here instead of at field 7.
                    QCOMPARE(fields.size(), 11);
                    const QRect at = sudokuCellRect(5, p, r, c);
                    QCOMPARE(fields.mid(2, 5), (QStringList{QString::number(at.left()), QString::number(at.top()),
                                                            "50", "50", "1"}));
                    const QChar digit = puzzleRows[r - 1][c - 1];
                    // A blank cell exports empty text, not '0' or '.'.
                    QCOMPARE(fields[7], digit == QLatin1Char('.') ? QString() : QString(digit));
                }
            }
        }
    }

    // The window's own controls as created: the three generate buttons
    // ready, the difficulty on "Kolay", and every control inside the window
    // without covering another.
    void windowControlsAtStart()
    {
        // The window is not shown until later, so the checks before w.show() see the controls as
        // they were created.
        TSudoku w;
        TestUser user(w);
        QCOMPARE(w.size(), QSize(219, 312));
        const QList<QPair<QString, QString>> buttons{{"ButtonHazirla", "4X4 Hazırla"}, {"ButtonHazirla5", "5X5 Hazırla"},
                                                     {"ButtonHazirla6", "6X6 Hazırla"}, {"ButtonBak", "Bak"},
                                                     {"ButtonYazdir", "Yazdır"}};
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(user.control<QPushButton>(name)->text(), caption);
            // Only the three Hazirla buttons start enabled; Bak and Yazdır wait for a generated
            // page.
            QCOMPARE(user.enabled(name), name.contains(QLatin1String("Hazirla")));
        }
        QCOMPARE(user.items(QStringLiteral("ComboBox2")), (QStringList{"Kolay", "Zor"}));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), QStringLiteral("Kolay"));
        QCOMPARE(user.control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Zorluk"));
        QCOMPARE(user.control<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("Hazırlayan"));
        // ComboBox1 holds the copies count, which starts at 1.
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("1"));
        // Labels take their text's width when the window is first shown.
        w.show();
        QList<QWidget*> placed;
        // Only direct, named, visible children are checked, because a nested widget's geometry is
        // relative to its own parent.
        for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->objectName().isEmpty() && c->isVisibleTo(&w))
                placed << c;
        // Each pair is compared once, with j above i. Rects that only touch edge to edge pass,
        // because QRect::intersects needs a shared pixel.
        for (int i = 0; i < placed.size(); ++i) {
            QVERIFY2(w.rect().contains(placed[i]->geometry()), qPrintable(placed[i]->objectName()));
            for (int j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                         qPrintable(placed[i]->objectName() + QLatin1Char(' ') + placed[j]->objectName()));
        }
    }

    // "Bak" and "Yazdır" act on the size generated last; each generation
    // writes only its own page, footer included, and sets the copies back
    // to 1; the difficulty counts only at the next press.
    void windowFollowsTheSizeGeneratedLast()
    {
        // Declared before the window, so it is destroyed after it. Its output and dialog logs
        // record the previews, print jobs and dialogs read below.
        ScriptedSeams seams;
        TSudoku w;
        TestUser user(w);
        // currentSize 0 means nothing has been generated yet: both buttons are disabled and a
        // click on Bak is refused.
        QCOMPARE(w.currentSize(), 0);
        QVERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled());
        QVERIFY(!user.click(QStringLiteral("ButtonBak")));
        // Snapshot of the 6 x 6 page before any generation, used later to show that the other
        // presses leave it alone.
        const QHash<QString, QString> untouched6 = cellTexts(w.QuickRepSudoku6);

        // Seeding the process-wide source lets the private "expected" source below, seeded the
        // same way, replay the window's generation.
        RandomSource::process().seed(24);
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("Zor")));
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Ali")));
        // Copies are set to 5 before the press, and the press resets them to 1.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("5")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla5")));
        QCOMPARE(w.currentSize(), 5);
        QCOMPARE(w.copiesCombo()->currentText(), QStringLiteral("1"));
        RandomSource expected;
        expected.seed(24);
        // The expected page is written from the same Zor puzzles. Only the QRRichText cells are
        // compared, because this page's footer carries no name.
        Page made = sudokuPage(5);
        writeSudoku(made, generateSudoku({5, SudokuLevel::Zor}, expected));
        for (const Cell& c : made.cells())
            if (c.name.startsWith(QLatin1String("QRRichText")))
                QCOMPARE(w.QuickRepSudoku5.cell(c.name).text, c.text);
        // Equal next draws show that the window took exactly the draws generateSudoku takes, no
        // more and no fewer.
        QCOMPARE(RandomSource::process().below(1000000), expected.below(1000000));
        const QHash<QString, QString> page5 = cellTexts(w.QuickRepSudoku5);

        // Switching to Kolay after generating leaves the 5 x 5 page unchanged.
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("Kolay")));
        QCOMPARE(cellTexts(w.QuickRepSudoku5), page5);
        QVERIFY(w.previewButton()->isEnabled());
        QVERIFY(user.click(QStringLiteral("ButtonBak")));
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRepSudoku5")});

        // An empty name leaves the 4 x 4 teacher cell empty, with no bare prefix, and the date
        // comes from Edit2.
        QVERIFY(user.type(QStringLiteral("Edit1"), QString()));
        QVERIFY(user.type(QStringLiteral("Edit2"), QStringLiteral("bugün")));
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("9")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QCOMPARE(w.currentSize(), 4);
        QCOMPARE(w.copiesCombo()->currentText(), QStringLiteral("1"));
        // The new 4 x 4 page leaves the 5 x 5 page, with its "Ali" footer, and the untouched 6 x 6
        // page exactly as they were.
        QCOMPARE(cellTexts(w.QuickRepSudoku5), page5);
        QCOMPARE(cellTexts(w.QuickRepSudoku6), untouched6);
        const Page& p4 = w.QuickRepSudoku;
        QCOMPARE(p4.cell(p4.teacherCellName).text, QString());
        QCOMPARE(p4.cell(p4.dateCellName).text, QStringLiteral("bugün"));
        const Page& p5 = w.QuickRepSudoku5;
        QCOMPARE(p5.cell(p5.teacherCellName).text, QStringLiteral("Hazırlayan: Ali"));
        // 8 blanks in puzzle 1 is the 4 x 4 Kolay count, as in the seed 13 row, so the press used
        // the difficulty chosen after the 5 x 5 page was made.
        int blanks = 0;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                blanks += p4.cell(sudokuCellName(4, 1, r, c)).text.isEmpty();
        QCOMPARE(blanks, 8);

        // Bak now previews the 4 x 4 page, and Yazdır prints it with the copies chosen just before
        // the click, 7.
        QVERIFY(user.click(QStringLiteral("ButtonBak")));
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("7")));
        QVERIFY(user.click(QStringLiteral("ButtonYazdir")));
        QCOMPARE(seams.output.previews, (QStringList{QStringLiteral("QuickRepSudoku5"), QStringLiteral("QuickRepSudoku")}));
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, QStringLiteral("QuickRepSudoku"));
        QCOMPARE(seams.output.jobs[0].copies, 7);
        // FormActivate resets the copies to 1, so the 6 x 6 print below goes out as a single copy.
        w.FormActivate();
        QCOMPARE(w.copiesCombo()->currentText(), QStringLiteral("1"));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla6")));
        QVERIFY(user.click(QStringLiteral("ButtonYazdir")));
        QCOMPARE(seams.output.jobs.size(), 2);
        QCOMPARE(seams.output.jobs[1].page, QStringLiteral("QuickRepSudoku6"));
        QCOMPARE(seams.output.jobs[1].copies, 1);
        // No dialog was raised at any point in the sequence.
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    // A reader sees no text touching a line or another text on any of the
    // three pages, whatever the puzzles and footer hold.
    void pagesHaveNoInkFaults()
    {
        // One source, reseeded for every sheet, so each size and seed gives the same page
        // regardless of the loops before it.
        RandomSource random;
        for (int size : {4, 5, 6}) {
            for (std::uint32_t seed = 1; seed <= 30; ++seed) {
                random.seed(seed);
                Page page = sudokuPage(size);
                // Odd seeds make Kolay sheets and even seeds make Zor sheets, so both levels'
                // blank counts are rendered.
                writeSudoku(page, generateSudoku({size, seed % 2 ? SudokuLevel::Kolay : SudokuLevel::Zor}, random));
                // The footer is filled with a name containing Turkish letters and a full date.
                fillFooter(page, QStringLiteral("Ayşe Öğretmen"), QStringLiteral("13/12/2026"));
                const QStringList faults = inkFaults(page);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 x %1 seed %2: ").arg(size).arg(seed) + faults.join(QLatin1Char('\n'))));
            }
        }
    }

    void cellPlaces_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<unsigned>("frame");
        // tl is the frame of an ordinary cell, which draws only its top and left lines. A cell in
        // a box's or grid's last row or column adds the bottom or right line.
        const unsigned tl = FrameTop | FrameLeft;
        QTest::newRow("4: first") << 4 << 1 << 1 << 1 << "QRRichText1" << QPoint(93, 157) << tl;
        // Puzzle 2's origin is (93, 456); row 2, column 2 adds 50 px each way to reach (143, 506).
        // As the cell that closes a 2 x 2 box, it draws all four lines.
        QTest::newRow("4: box corner") << 4 << 2 << 2 << 2 << "QRRichText22" << QPoint(143, 506) << unsigned(FrameAll);
        QTest::newRow("4: puzzle 4 lower left") << 4 << 4 << 3 << 1 << "QRRichText51" << QPoint(470, 262) << tl;
        // Puzzle 6 is at (470, 760). Column 4 lies three cells plus one 5 px gap across, 470 + 150
        // + 5 = 625, and row 4 lies the same distance down, at 915.
        QTest::newRow("4: last") << 4 << 6 << 4 << 4 << "QRRichText96" << QPoint(625, 915) << unsigned(FrameAll);
        QTest::newRow("5: first") << 5 << 1 << 1 << 1 << "QRRichText97" << QPoint(93, 157) << tl;
        // 5 x 5 has no boxes, so an inner cell keeps tl; only the grid's last row or column adds
        // lines, as the next two rows show.
        QTest::newRow("5: puzzle 3 inside") << 5 << 3 << 2 << 4 << "QRRichText163" << QPoint(243, 506) << tl;
        QTest::newRow("5: bottom row") << 5 << 4 << 5 << 2 << "QRRichText181" << QPoint(520, 656) << (tl | FrameBottom);
        QTest::newRow("5: last") << 5 << 6 << 5 << 5 << "QRRichText246" << QPoint(670, 960) << unsigned(FrameAll);
        QTest::newRow("6: first") << 6 << 1 << 1 << 1 << "QRRichText247" << QPoint(60, 200) << tl;
        QTest::newRow("6: box corner") << 6 << 1 << 2 << 3 << "QRRichText260" << QPoint(160, 250) << unsigned(FrameAll);
        // Puzzle 2 is at (410, 200). Column 4 follows the gap after the 3-column box, 410 + 150 +
        // 5 = 565, and row 3 follows the first 2-row box gap, 200 + 100 + 5 = 305.
        QTest::newRow("6: after both gaps") << 6 << 2 << 3 << 4 << "QRRichText303" << QPoint(565, 305) << tl;
        // Row 4 closes the second 2-row box, so the cell adds its bottom line; column 5 is not a
        // box's last column, so it gets no right line.
        QTest::newRow("6: box bottom") << 6 << 3 << 4 << 5 << "QRRichText346" << QPoint(265, 755) << (tl | FrameBottom);
        QTest::newRow("6: last") << 6 << 4 << 6 << 6 << "QRRichText390" << QPoint(665, 860) << unsigned(FrameAll);
    }
    void cellPlaces()
    {
        QFETCH(int, size);
        QFETCH(int, puzzle);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(unsigned, frame);
        QCOMPARE(sudokuCellName(size, puzzle, row, column), name);
        const Page page = sudokuPage(size);
        const Cell& cell = page.cell(name);
        // Every puzzle cell is 50 x 50 px at the listed place.
        QCOMPARE(QRect(cell.left, cell.top, cell.width, cell.height), QRect(at, QSize(50, 50)));
        QCOMPARE(cell.frame, frame);
    }

    // One cell per place and name, all alike, in the names' own ranges; no
    // two cells of a page cover the same pixel, and the puzzles keep clear of
    // the ribbons.
    void everyPageHoldsItsPuzzleCells_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("cells");
        // cells is puzzles per page times size squared: 6 x 16, 6 x 25 and 4 x 36. The 6 x 6 name
        // range, 247 to 396, is wider than its 144 cells.
        QTest::newRow("4") << 4 << 1 << 96 << 96;
        QTest::newRow("5") << 5 << 97 << 246 << 150;
        QTest::newRow("6") << 6 << 247 << 396 << 144;
    }
    void everyPageHoldsItsPuzzleCells()
    {
        QFETCH(int, size);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, cells);
        const Page page = sudokuPage(size);
        QCOMPARE(page.margins(), Margins::Sudoku);
        QSet<QString> names;
        QRect puzzles;
        for (int p = 1; p <= sudokuPuzzlesPerPage(size); ++p) {
            for (int r = 1; r <= size; ++r) {
                for (int c = 1; c <= size; ++c) {
                    const QString name = sudokuCellName(size, p, r, c);
                    // mid(10) drops the 10-letter "QRRichText" prefix, leaving the number.
                    const int number = name.mid(10).toInt();
                    QVERIFY2(name.startsWith(QLatin1String("QRRichText")) && number >= first && number <= last,
                             qPrintable(name));
                    // The 4 x 4 page's numbering is fixed: down the columns, puzzle by puzzle.
                    if (size == 4)
                        QCOMPARE(number, 16 * (p - 1) + 4 * (c - 1) + r);
                    names << name;
                    const Cell& cell = page.cell(name);
                    QCOMPARE(cell.kind, CellKind::RichText);
                    QCOMPARE(cell.font.family, QStringLiteral("Comic Sans MS"));
                    QCOMPARE(cell.font.pixelSize, 30);
                    QVERIFY(!cell.font.bold);
                    QCOMPARE(cell.align, CellAlign::Centre);
                    puzzles |= QRect(cell.left, cell.top, cell.width, cell.height);
                }
            }
        }
        // The set grows only on new names, so an equal count shows that every place has its own
        // name.
        QCOMPARE(names.size(), cells);
        // Every cell on the page is checked here, not only the puzzle cells: no two layout
        // rectangles may share a pixel.
        for (int i = 0; i < page.cells().size(); ++i) {
            const Cell& a = page.cells()[i];
            for (int j = i + 1; j < page.cells().size(); ++j)
                QVERIFY2(!layoutRect(a).intersects(layoutRect(page.cells()[j])),
                         qPrintable(a.name + QLatin1Char(' ') + page.cells()[j].name));
            if (a.kind == CellKind::Picture)
                QVERIFY2(!layoutRect(a).adjusted(-6, -6, 6, 6).intersects(puzzles), qPrintable(a.name));
            // Every other cell must fit inside QRect(38, 38, 718, 1047), whose last column is x
            // 755 and last row is y 1084.
            QVERIFY2(QRect(38, 38, 718, 1047).contains(layoutRect(a)) || a.kind == CellKind::Picture, qPrintable(a.name));
        }
    }

    void instructionLines_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QPoint>>("places");
        // Typographic apostrophes in the first line, plain ones in the second.
        QTest::newRow("4") << 4
                           << QStringList{QStringLiteral("SUDOKU: 1\u2019den 4\u2019e kadar olan say\u0131lar\u0131, her sat\u0131r ve "
                                                         "s\u00fctunda sadece bir defa olacak \u015fekilde yerle\u015ftiriniz.")}
                           << QList<QPoint>{{56, 119}};
        QTest::newRow("5") << 5
                           << QStringList{QStringLiteral("SUDOKU: 1\u2019den 5\u2019e kadar olan say\u0131lar\u0131, her sat\u0131r ve "
                                                         "s\u00fctunda sadece bir defa olacak \u015fekilde yerle\u015ftiriniz.")}
                           << QList<QPoint>{{56, 119}};
        // Only 6 x 6 adds a second line, about its boxes, placed at (123, 140).
        QTest::newRow("6") << 6
                           << QStringList{QStringLiteral("SUDOKU: 1\u2019den 6\u2019ya kadar olan say\u0131lar\u0131, her sat\u0131r ve "
                                                         "s\u00fctunda sadece bir defa olacak \u015fekilde yerle\u015ftiriniz."),
                                          QStringLiteral("Ayr\u0131ca her 6'l\u0131 kutu i\u00e7inde de say\u0131lar 1'den 6'ya "
                                                         "kadar yerle\u015ftirilmelidir.")}
                           << QList<QPoint>{{56, 119}, {123, 140}};
    }
    void instructionLines()
    {
        QFETCH(int, size);
        QFETCH(QStringList, texts);
        QFETCH(QList<QPoint>, places);
        const Page page = sudokuPage(size);
        QStringList found;
        QList<QPoint> at;
        // Labels are read as QRLabel1, QRLabel2 and so on, stopping at the first number the page
        // lacks.
        for (int i = 1; page.has(QStringLiteral("QRLabel%1").arg(i)); ++i) {
            const Cell& c = page.cell(QStringLiteral("QRLabel%1").arg(i));
            found << c.text;
            at << QPoint(c.left, c.top);
            QCOMPARE(c.font.family, QStringLiteral("Comic Sans MS"));
            QVERIFY(c.font.bold);
            QCOMPARE(c.font.pixelSize, 13);
        }
        QCOMPARE(found, texts);
        QCOMPARE(at, places);
    }

    // What a reader sees: every grid line drawn without a break, the 4 x 4
    // and 6 x 6 boxes apart, and nothing else inside the grid when the cells
    // are empty.
    void gridLinesAreContinuous()
    {
        // Pages are rendered with empty cells, so every dark pixel inside a grid must belong to a
        // line.
        for (const PageShape& s : shapes()) {
            const QImage image = renderPageImage(sudokuPage(s.size));
            // A full horizontal line is dark everywhere except in the gap columns; for 4 x 4 that
            // is 205 - 5 = 200 pixels.
            const int spanX = s.extentX - int(s.gapsX.size()), spanY = s.extentY - int(s.gapsY.size());
            for (const QPoint& o : s.origins) {
                for (int y = 0; y < s.extentY; ++y) {
                    int ink = 0;
                    for (int x = 0; x < s.extentX; ++x)
                        ink += dark(image, o.x() + x, o.y() + y);
                    // Per row: 0 in a gap, the full span on a horizontal line, and otherwise one
                    // dark pixel per vertical line. For 4 x 4, y = 0 expects 200, y = 20 expects 6
                    // and y = 102 expects 0.
                    const int expected = s.gapsY.contains(y) ? 0 : s.yLines.contains(y) ? spanX : int(s.xLines.size());
                    QVERIFY2(ink == expected, qPrintable(QStringLiteral("%1 x %1 at (%2, %3), row %4: %5 dark, not %6")
                                                             .arg(s.size).arg(o.x()).arg(o.y()).arg(y).arg(ink).arg(expected)));
                }
                for (int x = 0; x < s.extentX; ++x) {
                    int ink = 0;
                    for (int y = 0; y < s.extentY; ++y)
                        ink += dark(image, o.x() + x, o.y() + y);
                    // Columns mirror the rows, using the y lines and the y gaps.
                    const int expected = s.gapsX.contains(x) ? 0 : s.xLines.contains(x) ? spanY : int(s.yLines.size());
                    QVERIFY2(ink == expected, qPrintable(QStringLiteral("%1 x %1 at (%2, %3), column %4: %5 dark, not %6")
                                                             .arg(s.size).arg(o.x()).arg(o.y()).arg(x).arg(ink).arg(expected)));
                }
            }
        }
    }

    // Every digit written where its puzzle has it, centred in its cell and
    // clear of the cell's lines; blanks stay empty.
    void digitsAreWrittenAndCentred()
    {
        RandomSource random;
        // Seeded only once, so the 5 x 5 and 6 x 6 sheets continue the sequence left by the
        // earlier sizes.
        random.seed(5);
        for (int size : {4, 5, 6}) {
            Page page = sudokuPage(size);
            const QVector<SudokuPuzzle> puzzles = generateSudoku({size, SudokuLevel::Kolay}, random);
            writeSudoku(page, puzzles);
            const QImage image = renderPageImage(page);
            for (int p = 1; p <= puzzles.size(); ++p) {
                for (int r = 1; r <= size; ++r) {
                    for (int c = 1; c <= size; ++c) {
                        const int v = puzzles[p - 1].puzzle.at(r, c);
                        const QString name = sudokuCellName(size, p, r, c);
                        QCOMPARE(page.cell(name).text, v == 0 ? QString() : QString::number(v));
                        // The 2 px inset keeps the cell's own lines out of the ink search, leaving
                        // inner at 46 x 46.
                        const QRect inner = sudokuCellRect(size, p, r, c).adjusted(2, 2, -2, -2);
                        QRect ink;
                        for (int y = inner.top(); y <= inner.bottom(); ++y)
                            for (int x = inner.left(); x <= inner.right(); ++x)
                                if (dark(image, x, y))
                                    ink |= QRect(x, y, 1, 1);
                        QCOMPARE(ink.isEmpty(), v == 0);
                        if (v == 0)
                            continue;
                        const QString where = name + QStringLiteral(" ink ") + QString::number(ink.left()) + QLatin1Char(',') + QString::number(ink.top());
                        // Centring allows 2 px of error sideways and 3 px up or down.
                        QVERIFY2(qAbs(ink.center().x() - inner.center().x()) <= 2, qPrintable(where));
                        QVERIFY2(qAbs(ink.center().y() - inner.center().y()) <= 3, qPrintable(where));
                        // Shrinking inner by another 4 px means the ink must start at least 6 px
                        // in from the cell's edge on every side.
                        QVERIFY2(inner.adjusted(4, 4, -4, -4).contains(ink), qPrintable(where));
                    }
                }
            }
        }
    }

    // Worked out by hand; the last two leave a pupil two ways to fill them
    // (1 and 2 swapped in rows 1 and 3; rows 1 and 2 swapped).
    void solverFindsTheOnlyGrid_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("solved");
        QTest::addColumn<int>("solutions");
        QTest::newRow("4 x 4, six givens") << "1..4 .4.. 2..3 ..2." << "1234 3412 2143 4321" << 1;
        QTest::newRow("5 x 5, one blank a row") << "1.345 23.51 3451. .5123 5123." << "12345 23451 34512 45123 51234" << 1;
        QTest::newRow("6 x 6, a whole box blank")
            << "...456 ...123 231564 564231 312645 645312" << "123456 456123 231564 564231 312645 645312" << 1;
        QTest::newRow("4 x 4, two ways") << "..34 3412 ..43 4321" << "1234 3412 2143 4321" << 2;
        QTest::newRow("5 x 5, two rows blank") << "..... ..... 34512 45123 51234" << "12345 23451 34512 45123 51234" << 2;
    }
    void solverFindsTheOnlyGrid()
    {
        QFETCH(QString, printed);
        QFETCH(QString, solved);
        QFETCH(int, solutions);
        const SudokuGrid puzzle = gridOf(printed);
        // The library count and the independent solver must agree. Limit 3 leaves room to tell
        // exactly two completions from more.
        QCOMPARE(sudokuSolutionCount(puzzle), solutions);
        QCOMPARE(countCompletions(puzzle.cells, puzzle.size, 3), solutions);
        // solveSudoku is checked only where the grid has a single completion.
        if (solutions == 1)
            QCOMPARE(gridText(solveSudoku(puzzle)), solved);
    }

    // Over many sheets of every size and level: the key keeps every printed
    // digit as printed, fills every blank in the answer look, and its grid
    // is complete and the only completion an independent solver finds.
    void keysHoldTheOnlySolution()
    {
        RandomSource random;
        // 40 seeds for each of 3 sizes and 2 levels, 240 sheets in all.
        for (int size : {4, 5, 6}) {
            for (SudokuLevel level : {SudokuLevel::Kolay, SudokuLevel::Zor}) {
                for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                    random.seed(seed);
                    Page sheet = sudokuPage(size);
                    const QVector<SudokuPuzzle> puzzles = generateSudoku({size, level}, random);
                    writeSudoku(sheet, puzzles);
                    const Page key = sudokuKey(sheet, puzzles);
                    QCOMPARE(key.name(), sheet.name() + QStringLiteral(".key"));
                    for (int p = 1; p <= puzzles.size(); ++p) {
                        const QString at = QStringLiteral("%1 x %1 seed %2 puzzle %3").arg(size).arg(seed).arg(p);
                        SudokuGrid shown;
                        shown.size = size;
                        for (int r = 1; r <= size; ++r) {
                            for (int c = 1; c <= size; ++c) {
                                const Cell& printed = sheet.cell(sudokuCellName(size, p, r, c));
                                const Cell& answered = key.cell(sudokuCellName(size, p, r, c));
                                // A key cell is marked as an answer, and set bold, exactly when
                                // the sheet left that cell blank.
                                QCOMPARE(answered.answer, printed.text.isEmpty());
                                QCOMPARE(answered.font.bold, printed.text.isEmpty());
                                if (!printed.text.isEmpty())
                                    QCOMPARE(answered.text, printed.text);
                                // An empty key cell reads as 0 through toInt, which complete
                                // rejects.
                                shown.at(r, c) = answered.text.toInt();
                            }
                        }
                        QVERIFY2(complete(shown), qPrintable(at + QLatin1Char(' ') + gridText(shown)));
                        std::array<int, 36> only{};
                        // countCompletions writes the completion it finds into only. With limit 2,
                        // a second completion makes the count 2 and fails.
                        QVERIFY2(countCompletions(puzzles[p - 1].puzzle.cells, size, 2, &only) == 1, qPrintable(at));
                        // The key's digits must be that completion exactly.
                        QVERIFY2(only == shown.cells, qPrintable(at));
                        QCOMPARE(shown, puzzles[p - 1].solution);
                    }
                    // Rendering the key for ink faults is done only for the first 5 seeds of each
                    // size and level.
                    if (seed <= 5)
                        QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));
                }
            }
        }
    }

    // Each page has the key of its own last puzzles, none before its first
    // sheet; the key buttons follow "Bak"; velnor-batch exports a key.
    void windowKeepsAKeyPerPage()
    {
        ScriptedSeams seams;
        TSudoku w;
        TestUser user(w);
        // No size has a key before its first sheet is generated.
        for (int size : {4, 5, 6})
            QVERIFY(!w.answerKey(sudokuPageName(size)));
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());

        // Digits of puzzle 1 on that size's key, read row by row into one string.
        auto keyDigits = [&](int size) {
            const Page key = *w.answerKey(sudokuPageName(size));
            QString digits;
            for (int r = 1; r <= size; ++r)
                for (int c = 1; c <= size; ++c)
                    digits += key.cell(sudokuCellName(size, 1, r, c)).text;
            return digits;
        };
        // Rebuilds the first puzzle's solution from a seed at the default Kolay level, with spaces
        // removed to match keyDigits.
        auto sheetSolution = [&](int size, std::uint32_t seed) {
            RandomSource random;
            random.seed(seed);
            return gridText(generateSudoku({size, SudokuLevel::Kolay}, random).front().solution).remove(QLatin1Char(' '));
        };
        RandomSource::process().seed(3);
        QVERIFY(user.click(QStringLiteral("ButtonHazirla5")));
        QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
        QVERIFY(!w.answerKey(sudokuPageName(4)));
        QCOMPARE(keyDigits(5), sheetSolution(5, 3));
        RandomSource::process().seed(4);
        // A second 5 x 5 press replaces the 5 x 5 key.
        QVERIFY(user.click(QStringLiteral("ButtonHazirla5")));
        QCOMPARE(keyDigits(5), sheetSolution(5, 4));
        RandomSource::process().seed(5);
        // Generating 4 x 4 adds a 4 x 4 key and keeps the 5 x 5 key from seed 4.
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QCOMPARE(keyDigits(4), sheetSolution(4, 5));
        QCOMPARE(keyDigits(5), sheetSolution(5, 4));
        // The key buttons act on the size generated last, here 4 x 4: one preview and one print
        // job, both of QuickRepSudoku.key.
        QVERIFY(user.click(QStringLiteral("ButtonCevap")));
        QVERIFY(user.click(QStringLiteral("ButtonCYazdir")));
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRepSudoku.key")});
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, QStringLiteral("QuickRepSudoku.key"));

        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("k.tsv"));
        // A fresh batch that exports a key before any sheet is made exits with code 2.
        QCOMPARE(runBatch({"export", "Sudoku.QuickRepSudoku6.key", tsv}).code, 2);
        // With seed 7 the batch generates a 6 x 6 page first, then exports its key.
        const BatchRun run = runBatch({"--seed", "7", "click", "Sudoku.ButtonHazirla6", "export", "Sudoku.QuickRepSudoku6.key", tsv});
        QVERIFY2(run.code == 0, qPrintable(run.reason));
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The exported key contains the "Cevap Anahtarı" text.
        QVERIFY(text.contains(QStringLiteral("Cevap Anahtarı")));
        RandomSource seven;
        seven.seed(7);
        const SudokuGrid first = generateSudoku({6, SudokuLevel::Kolay}, seven).front().solution;
        // The exported digit at puzzle 1, row 2, column 3 must match the solution rebuilt from
        // seed 7.
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.value(0) == sudokuCellName(6, 1, 2, 3))
                QCOMPARE(fields.value(7), QString::number(first.at(2, 3)));
        }
    }
};

// Expands to main, which creates the application object and runs every test slot of TestSudoku.
QTEST_MAIN(TestSudoku)
#include "tst_sudoku.moc"
