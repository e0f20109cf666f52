#include "RandomSource.h"
#include "SudokuGenerators.h"
#include "SudokuPages.h"
#include "SudokuText.h"
#include "SweepSupport.h"
#include "TSudoku.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>

Q_DECLARE_METATYPE(SudokuLevel)

namespace {

// RandomBelow(4) reads only bits 16 and 17 of one base step, and the low 18
// bits of the generator never depend on the higher ones: a 4 x 4 grid and
// its blanking are decided by the state modulo 2^18, and seeding with
// 0..2^18-1 reaches every such state once.
constexpr std::uint32_t LowStates = 1u << 18;

// The most draws one puzzle takes, grid and blanks together (a blanking
// drawn again while the puzzle has more than one solution), so a page is
// bounded too. 4 x 4: from any state of the generator, either level, as
// every4x4GridEndsWithinBoundedDraws finds it (seed 59901). 5 x 5 and 6 x 6:
// nine draws for the grid, then blankings each no longer than the longest
// that everyBlankingEnds finds, in pairs of draws; of 20000 grids none took
// more than 38 blankings on 5 x 5 "Zor" (a quarter of them have one
// solution) or 17 on 6 x 6, and the bounds leave room above that.
constexpr long long MaxDrawsPerGrid4 = 994;
constexpr int MostBlankingPairs5 = 72;
constexpr int MostBlankingPairs6 = 72;
constexpr int MostBlankings5 = 60;
constexpr int MostBlankings6 = 30;

long long maxDrawsPerPuzzle(int size)
{
    if (size == 4)
        return MaxDrawsPerGrid4;
    return 9 + 2 * (size == 5 ? MostBlankings5 * MostBlankingPairs5 : MostBlankings6 * MostBlankingPairs6);
}

// Empty when the cells of every listed group hold 1..N once.
QString groupFault(const SudokuGrid& g, const QVector<QVector<QPoint>>& groups)
{
    for (const QVector<QPoint>& group : groups) {
        QSet<int> seen;
        for (const QPoint& cell : group) {
            const int v = g.at(cell.y(), cell.x());
            if (v < 1 || v > g.size || seen.contains(v))
                return QStringLiteral("group at row %1, column %2 repeats or misses a value").arg(group[0].y()).arg(group[0].x());
            seen.insert(v);
        }
    }
    return {};
}

// Rows and columns always; 2 x 2 boxes on 4 x 4, 2 x 3 boxes on 6 x 6.
QVector<QVector<QPoint>> groupsOf(int n)
{
    QVector<QVector<QPoint>> groups;
    for (int i = 1; i <= n; ++i) {
        QVector<QPoint> row, column;
        for (int j = 1; j <= n; ++j) {
            row << QPoint(j, i);
            column << QPoint(i, j);
        }
        groups << row << column;
    }
    const int boxRows = 2, boxColumns = n == 4 ? 2 : n == 6 ? 3 : 0;
    for (int top = 1; boxColumns > 0 && top <= n; top += boxRows) {
        for (int left = 1; left <= n; left += boxColumns) {
            QVector<QPoint> box;
            for (int r = top; r < top + boxRows; ++r)
                for (int c = left; c < left + boxColumns; ++c)
                    box << QPoint(c, r);
            groups << box;
        }
    }
    return groups;
}

// The shift s (1..4) when every row of the 5 x 5 grid (or every column,
// when `byColumns`) is the one before it moved s places on; 0 when none is.
int cyclicShift(const SudokuGrid& g, bool byColumns)
{
    auto at = [&](int line, int k) { return byColumns ? g.at(k, line) : g.at(line, k); };
    for (int s = 1; s < 5; ++s) {
        bool all = true;
        for (int line = 2; line <= 5 && all; ++line)
            for (int k = 1; k <= 5 && all; ++k)
                all = at(line, (k - 1 + s) % 5 + 1) == at(line - 1, k);
        if (all)
            return s;
    }
    return 0;
}

}

class TestSweepSudoku : public QObject {
    Q_OBJECT
private slots:
    void everySizeAndLevelOverManySeeds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<SudokuLevel>("level");
        QTest::addColumn<int>("puzzles");
        QTest::addColumn<int>("blanks");
        QTest::newRow("4 Kolay") << 4 << SudokuLevel::Kolay << 6 << 8;
        QTest::newRow("4 Zor") << 4 << SudokuLevel::Zor << 6 << 9;
        QTest::newRow("5 Kolay") << 5 << SudokuLevel::Kolay << 6 << 14;
        QTest::newRow("5 Zor") << 5 << SudokuLevel::Zor << 6 << 16;
        QTest::newRow("6 Kolay") << 6 << SudokuLevel::Kolay << 4 << 18;
        QTest::newRow("6 Zor") << 6 << SudokuLevel::Zor << 4 << 20;
    }
    void everySizeAndLevelOverManySeeds()
    {
        QFETCH(int, size);
        QFETCH(SudokuLevel, level);
        QFETCH(int, puzzles);
        QFETCH(int, blanks);
        const QVector<QVector<QPoint>> groups = groupsOf(size);
        QSet<QString> solutions;
        QSet<int> shifts;
        RandomSource random;
        const Sweep::DrawBudget budget(random, puzzles * maxDrawsPerPuzzle(size));
        for (int s = 0; s < 40 * Sweep::seedCount(); ++s) {
            random.seed(Sweep::seedAt(s));
            random.resetCounters();
            QVector<SudokuPuzzle> page;
            const QString runaway = Sweep::overBudget([&] { page = generateSudoku({size, level}, random); });
            if (!runaway.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(Sweep::seedAt(s)).arg(runaway)));
            QCOMPARE(page.size(), puzzles);
            QCOMPARE(random.nonPositiveCalls(), 0);
            for (const SudokuPuzzle& p : page) {
                const QString fault = groupFault(p.solution, groups);
                if (!fault.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("seed %1: %2 in %3").arg(Sweep::seedAt(s)).arg(fault, gridText(p.solution))));
                int blanked = 0;
                for (int r = 1; r <= size; ++r) {
                    for (int c = 1; c <= size; ++c) {
                        const int v = p.puzzle.at(r, c);
                        if (v == 0)
                            ++blanked;
                        else if (v != p.solution.at(r, c))
                            QFAIL(qPrintable(QStringLiteral("seed %1: puzzle differs from its grid at %2,%3").arg(Sweep::seedAt(s)).arg(r).arg(c)));
                    }
                }
                if (blanked != blanks)
                    QFAIL(qPrintable(QStringLiteral("seed %1: %2 blanks in %3").arg(Sweep::seedAt(s)).arg(blanked).arg(gridText(p.puzzle))));
                if (size == 5) {
                    const int byRows = cyclicShift(p.solution, false), byColumns = cyclicShift(p.solution, true);
                    if (byRows == 0 || byColumns == 0)
                        QFAIL(qPrintable(QStringLiteral("seed %1: not a cyclic square: %2").arg(Sweep::seedAt(s)).arg(gridText(p.solution))));
                    shifts << 10 * byRows + byColumns;
                }
                solutions << gridText(p.solution);
            }
        }
        // The drawn parameters and relabelling all take effect: many grids, and
        // on 5 x 5 every step. A step of x between columns moves each row by
        // the inverse of -x modulo 5 and each column by -x, so the pairs are
        // (1, 1), (2, 3), (3, 2), (4, 4); a transposed square is another
        // square of the same kind.
        QVERIFY2(solutions.size() > 40, qPrintable(QString::number(solutions.size())));
        if (size == 5)
            QCOMPARE(shifts, (QSet<int>{11, 23, 32, 44}));
    }

    // The window as a user drives it, both levels and the three buttons over
    // many rounds: each press writes its own page, every puzzle with its
    // blanks and no digit twice in a row, column or box.
    void windowOverEveryLevelAndSize()
    {
        ScriptedSeams seams;
        RandomSource::process().seed(12);
        TSudoku w;
        Sweep::User user(w);
        const QStringList levels = user.items(QStringLiteral("ComboBox2"));
        QCOMPARE(levels, (QStringList{"Kolay", "Zor"}));
        const QStringList buttons{"ButtonHazirla", "ButtonHazirla5", "ButtonHazirla6"};
        for (int round = 0; round < Sweep::seedCount(); ++round) {
            for (const QString& levelText : levels) {
                const SudokuLevel level = levelText == QLatin1String("Zor") ? SudokuLevel::Zor : SudokuLevel::Kolay;
                QVERIFY(user.choose(QStringLiteral("ComboBox2"), levelText));
                for (int size = 4; size <= 6; ++size) {
                    const QString where = QStringLiteral("round %1, %2, %3 x %3").arg(round).arg(levelText).arg(size);
                    const int puzzles = sudokuPuzzlesPerPage(size);
                    RandomSource::process().resetCounters();
                    const Sweep::DrawBudget budget(RandomSource::process(), puzzles * maxDrawsPerPuzzle(size));
                    QVERIFY(user.click(buttons[size - 4]));
                    QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|') + QLatin1Char(' ') + where));
                    QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
                    QCOMPARE(w.currentSize(), size);
                    const QVector<QVector<QPoint>> groups = groupsOf(size);
                    for (int p = 1; p <= puzzles; ++p) {
                        int blanks = 0;
                        for (const QVector<QPoint>& group : groups) {
                            QSet<QString> digits;
                            for (const QPoint& at : group) {
                                const QString text = w.currentPage().cell(sudokuCellName(size, p, at.y(), at.x())).text;
                                if (text.isEmpty())
                                    continue;
                                QVERIFY2(text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QChar(u'0' + size)
                                             && !digits.contains(text),
                                         qPrintable(QStringLiteral("puzzle %1: '%2' at row %3, column %4, ").arg(p).arg(text).arg(at.y()).arg(at.x()) + where));
                                digits << text;
                            }
                        }
                        for (int r = 1; r <= size; ++r)
                            for (int c = 1; c <= size; ++c)
                                blanks += w.currentPage().cell(sudokuCellName(size, p, r, c)).text.isEmpty();
                        QVERIFY2(blanks == sudokuBlankCount(size, level), qPrintable(QStringLiteral("puzzle %1: %2 blanks, ").arg(p).arg(blanks) + where));
                    }
                }
            }
        }
    }

    // Every state the 4 x 4 rule can start from ends, and within a bound.
    void every4x4GridEndsWithinBoundedDraws()
    {
#ifdef VELNOR_SWEEP_SANITIZED
        const std::uint32_t stride = 61;
#else
        const std::uint32_t stride = 1;
#endif
        RandomSource random;
        long long most = 0;
        std::uint32_t worst = 0;
        for (std::uint32_t v = 0; v < LowStates; v += stride) {
            for (SudokuLevel level : {SudokuLevel::Kolay, SudokuLevel::Zor}) {
                random.seed(v);
                random.resetCounters();
                blankSudokuUniquely(sudokuGrid4(random), sudokuBlankCount(4, level), random);
                if (random.draws() > most) {
                    most = random.draws();
                    worst = v;
                }
            }
        }
        qInfo("most draws for one 4 x 4 puzzle: %lld (seed %u)", most, worst);
        QVERIFY(most <= MaxDrawsPerGrid4);
    }

    // Blanking draws cells until enough distinct ones are blank; this shows
    // it ends from every state. Every draw reads only the low 31 bits of the
    // generator, which pass through all 2^31 values in one cycle; a pair of
    // draws takes 12 steps, so pairs start on four cycles of 2^29 states.
    // Along each, the shortest run of pairs from every start that covers
    // the blanks is found with two cursors. Half an hour of work, so opt-in.
    void everyBlankingEnds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("mostPairs");
        QTest::newRow("5 x 5 Zor") << 5 << sudokuBlankCount(5, SudokuLevel::Zor) << MostBlankingPairs5;
        QTest::newRow("6 x 6 Zor") << 6 << sudokuBlankCount(6, SudokuLevel::Zor) << MostBlankingPairs6;
    }
    void everyBlankingEnds()
    {
        if (!qEnvironmentVariableIsSet("VELNOR_SWEEP_EXHAUSTIVE"))
            QSKIP("every generator state: set VELNOR_SWEEP_EXHAUSTIVE=1");
        QFETCH(int, size);
        QFETCH(int, blanks);
        QFETCH(int, mostPairs);
        constexpr long long Starts = 1ll << 29;
        long long most = 0;
        for (int phase = 0; phase < 4; ++phase) {
            RandomSource head, tail;
            head.seed(0);
            for (int i = 0; i < phase; ++i)
                head.baseStep();
            tail = head;
            auto cell = [size](RandomSource& r) {
                const int row = r.below(size);
                return row * size + r.below(size);
            };
            std::array<int, 36> seen{};
            int distinct = 0;
            long long end = 0;
            for (long long start = 0; start < Starts; ++start) {
                while (distinct < blanks) {
                    distinct += seen[std::size_t(cell(head))]++ == 0;
                    if (++end - start > Starts)
                        QFAIL(qPrintable(QStringLiteral("never ends from state %1").arg(tail.low())));
                }
                most = std::max(most, end - start);
                distinct -= --seen[std::size_t(cell(tail))] == 0;
            }
        }
        qInfo("most pairs drawn to blank %d cells of %d x %d: %lld", blanks, size, size, most);
        QCOMPARE(most, mostPairs);
    }
};

QTEST_MAIN(TestSweepSudoku)
#include "tst_sweep_sudoku.moc"
