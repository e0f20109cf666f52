#include "RandomSource.h"
#include "SudokuGenerators.h"
#include "SudokuText.h"
#include "SweepSupport.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(SudokuLevel)

namespace {

// RandomBelow(4) reads only bits 16 and 17 of one base step, and the low 18
// bits of the generator never depend on the higher ones: a 4 x 4 grid and
// its blanking are decided by the state modulo 2^18, and seeding with
// 0..2^18-1 reaches every such state once.
constexpr std::uint32_t LowStates = 1u << 18;

// The most any state needs for one grid and nine blanks, as the exhaustive
// run below finds it (seed 7200); with this a page of six is bounded too.
constexpr long long MaxDrawsPerGrid4 = 921;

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
        for (int s = 0; s < 40 * Sweep::seedCount(); ++s) {
            random.seed(Sweep::seedAt(s));
            random.resetCounters();
            const QVector<SudokuPuzzle> page = generateSudoku({size, level}, random);
            QCOMPARE(page.size(), puzzles);
            QCOMPARE(random.nonPositiveCalls(), 0);
            QVERIFY(random.draws() <= puzzles * MaxDrawsPerGrid4);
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
            random.seed(v);
            random.resetCounters();
            blankSudokuCells(sudokuGrid4(random), 9, random);
            if (random.draws() > most) {
                most = random.draws();
                worst = v;
            }
        }
        qInfo("most draws for one 4 x 4 puzzle: %lld (seed %u)", most, worst);
        QVERIFY(most <= MaxDrawsPerGrid4);
    }
};

QTEST_MAIN(TestSweepSudoku)
#include "tst_sweep_sudoku.moc"
