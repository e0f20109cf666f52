/*
 * Checks RandomSource, a seeded generator with two kinds of draw: base draws step the low word,
 * while wide draws step the low and high words together as one 64-bit value. below builds its
 * result from six base draws, and belowLong builds its result from one wide draw, so mixing the
 * two kinds changes every later value. The same object counts draws and counts calls with a bound
 * of zero or less. It also stops at a draw budget by throwing, and can save and restore its whole
 * state.
 */
#include "RandomSource.h"

#include <QTest>
#include <ctime>
#include <limits>

class TestRandomSource : public QObject {
    Q_OBJECT
private slots:
    void seedTakesOneStep()
    {
        RandomSource r;
        r.seed(1);
        // seed runs one step before any draw: seeding with 1 leaves 22695478 in the low word, and
        // the high word stays 0 until a wide draw.
        QCOMPARE(r.low(), 22695478u);
        QCOMPARE(r.high(), 0u);
    }

    void baseDrawsAfterSeedOne()
    {
        RandomSource r;
        r.seed(1);
        // These values are pinned, so any change to the base step shows here.
        const int expected[] = {130, 10982, 1090, 11656, 7117, 17595};
        for (int e : expected)
            QCOMPARE(r.baseStep(), e);
    }

    void firstComposite_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("n=100") << 100 << 30;
        QTest::newRow("n=10000") << 10000 << 8230;
        QTest::newRow("n=7") << 7 << 5;
        QTest::newRow("n=1") << 1 << 0;
        // With seed 1, bounds of 10000 and of the largest int both give 8230, so a large bound
        // leaves the composed value whole.
        QTest::newRow("n=maxint keeps all five digits") << 2147483647 << 8230;
    }
    void firstComposite()
    {
        QFETCH(int, n);
        QFETCH(int, expected);
        RandomSource r;
        r.seed(1);
        QCOMPARE(r.below(n), expected);
    }

    void everyCallTakesSixBaseDraws_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("1") << 1;
        QTest::newRow("37") << 37;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }
    void everyCallTakesSixBaseDraws()
    {
        QFETCH(int, n);
        RandomSource a, b;
        a.seed(99);
        b.seed(99);
        // below advances the state by exactly six base steps whatever the bound is, zero and
        // negative included, so the later sequence does not depend on the bound.
        a.below(n);
        for (int i = 0; i < 6; ++i)
            b.baseStep();
        QCOMPARE(a.low(), b.low());
    }

    void nonPositiveBoundGivesZeroAndIsCounted()
    {
        RandomSource r;
        r.seed(5);
        QCOMPARE(r.below(0), 0);
        QCOMPARE(r.below(-3), 0);
        // Every bound of zero or less yields 0 and is counted, the smallest int included; a normal
        // call leaves the count alone.
        QCOMPARE(r.below(std::numeric_limits<int>::min()), 0);
        QCOMPARE(r.nonPositiveCalls(), 3);
        r.below(10);
        QCOMPARE(r.nonPositiveCalls(), 3);
    }

    void resultsStayInRange()
    {
        RandomSource r;
        r.seed(12345);
        // The bounds include powers of two, odd numbers and values near the int range; each is
        // drawn 2000 times and every value must fall in [0, n).
        for (int n : {1, 2, 3, 7, 10, 99, 100, 101, 1000, 65536, 1000000007}) {
            for (int i = 0; i < 2000; ++i) {
                const int v = r.below(n);
                QVERIFY2(v >= 0 && v < n, qPrintable(QString::number(n)));
            }
        }
    }

    void wideStepUsesBothWords()
    {
        RandomSource r;
        r.seed(1);
        // X = 22695478; X * 1486058704437 + 1 mod 2^64, output is the high word's low 31 bits.
        const unsigned __int128 x = (unsigned __int128)22695478u * 1486058704437ull + 1;
        const std::uint64_t next = std::uint64_t(x);
        QCOMPARE(r.wideStep(), int((next >> 32) & 0x7FFFFFFF));
        // Both words of the state must hold the 64-bit result afterwards, not only the output
        // bits.
        QCOMPARE(r.low(), std::uint32_t(next));
        QCOMPARE(r.high(), std::uint32_t(next >> 32));
    }

    void belowLong()
    {
        RandomSource r;
        r.seed(7);
        const auto low = r.low();
        // belowLong(0) returns 0 without drawing, unlike below, which draws for every bound.
        QCOMPARE(r.belowLong(0), 0);
        QCOMPARE(r.low(), low); // no draw for 0

        RandomSource a, b;
        a.seed(7);
        b.seed(7);
        const int w = b.wideStep();
        // belowLong is one wide draw reduced by the bound. A negative bound acts as its magnitude,
        // so -1000 gives the same result as 1000.
        QCOMPARE(a.belowLong(1000), w % 1000);
        a.seed(7);
        QCOMPARE(a.belowLong(-1000), w % 1000);
        a.seed(7);
        // The smallest int has no positive magnitude in an int, yet the result must still not be
        // negative.
        const int v = a.belowLong(std::numeric_limits<int>::min());
        QVERIFY(v >= 0);
    }

    void mixingWideAndBaseChangesTheSequence()
    {
        RandomSource a, b;
        a.seed(3);
        b.seed(3);
        a.belowLong(10);
        b.baseStep();
        // A wide draw moves the low word differently from a base draw, so swapping one kind for
        // the other changes what follows.
        QVERIFY(a.low() != b.low());
    }

    // A state taken between draws, wide ones included, gives the same draws again.
    void aRestoredStateDrawsTheSameAgain()
    {
        RandomSource r;
        r.seed(308);
        r.belowLong(1000);
        // The state is taken after a wide draw, so its high word is non-zero; a restore that
        // dropped the high word would show in the later wide draws.
        const RandomSource::State at = r.state();
        QVector<int> first;
        for (int i = 0; i < 20; ++i)
            first << (i % 3 ? r.below(100) : r.belowLong(100000));
        // Reseeding first shows that restore replaces the whole state.
        r.seed(1);
        r.restore(at);
        QVector<int> again;
        for (int i = 0; i < 20; ++i)
            again << (i % 3 ? r.below(100) : r.belowLong(100000));
        QCOMPARE(again, first);
        QVERIFY(at.high != 0);
    }

    void randomizeSeedsFromTheClockPlusOne()
    {
        RandomSource r, expected;
        const auto before = static_cast<std::uint32_t>(std::time(nullptr));
        r.randomize();
        const auto after = static_cast<std::uint32_t>(std::time(nullptr));
        bool matched = false;
        // randomize seeds with the clock's seconds plus one. The second may turn between the two
        // clock reads, so each second in that span is tried.
        for (std::uint32_t t = before; t <= after && !matched; ++t) {
            expected.seed(t + 1);
            matched = expected.low() == r.low();
        }
        QVERIFY(matched);
    }

    // A loop that would never end is stopped at the draw past the budget.
    void drawBudgetStopsARunawayLoopWhereItIs()
    {
        RandomSource r;
        r.seed(1);
        // Both below and belowLong count toward the budget, and the draw past the budget throws
        // DrawBudgetExceeded before the loop can count it.
        r.setDrawBudget(1000);
        long long draws = 0;
        auto runaway = [&] {
            for (;;) {
                r.below(draws % 2 ? 5 : 0);
                r.belowLong(7);
                draws += 2;
            }
        };
        QVERIFY_THROWS_EXCEPTION(DrawBudgetExceeded, runaway());
        // 500 rounds of two draws pass. The first draw of round 501 is draw 1001; it throws and is
        // itself counted, while the loop's own count stays at 1000.
        QCOMPARE(draws, 1000);
        QCOMPARE(r.draws(), 1001);
        r.resetCounters();
        r.below(5);
        // After resetCounters and one draw the count is 1, and a budget of 0 sets no limit, so
        // 2000 more draws pass.
        r.setDrawBudget(0);
        for (int i = 0; i < 2000; ++i)
            r.below(5);
        QCOMPARE(r.draws(), 2001);
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
