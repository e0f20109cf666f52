/*
 * Checks the Roman numeral, counting and clock sheet generators against rules written out in this
 * file. Each rule is called with a seeded local RandomSource, and each window is driven through
 * Sweep::User with the process-wide source. The fault helpers return an empty string for a
 * well-formed result; otherwise they name the first broken rule, and SWEEP_VERIFY appends that
 * message to the case description. Each case resets the counters first, so draws and
 * nonPositiveCalls describe one sheet. Counting sheets run under a DrawBudget, and their count and
 * draw peak are logged at cleanup.
 */
#include "RitmikGenerators.h"
#include "RitmikPage.h"
#include "RomenGenerators.h"
#include "SaatGenerators.h"
#include "SweepDialogs.h"
#include "SweepSupport.h"
#include "TFormVelnorRitmik.h"
#include "TFormVelnorRomen.h"
#include "TFormVelnorSaat.h"
#include "TestSupport.h"

namespace {

// A counting sheet needs about 25 * 12 draws; one past this ceiling means a
// loop that only luck ends.
constexpr long long MaxRitmikDraws = 20000;

// The standard numerals 1..20, written out so the check does not lean on the
// code under test.
const QStringList Numerals{"I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                           "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

// Empty when a Roman problem is well formed for the largest number M.
QString romenFault(const QString& problem, int largest)
{
    // The problem must split on single spaces into exactly four tokens: numeral, + or -, numeral,
    // then "=". "XII - IV =" passes this step, while "XII-IV =" gives two tokens and is malformed.
    const QStringList t = problem.split(QLatin1Char(' '));
    if (t.size() != 4 || t[3] != QLatin1String("=") || (t[1] != QLatin1String("+") && t[1] != QLatin1String("-")))
        return QStringLiteral("malformed '%1'").arg(problem);
    // indexOf gives -1 for text missing from Numerals, which becomes 0 and fails the a < 1 and b <
    // 1 tests. Numerals stops at XX, so any numeral above 20 fails.
    const int a = int(Numerals.indexOf(t[0])) + 1, b = int(Numerals.indexOf(t[2])) + 1;
    if (a < 1 || b < 1 || a > largest || b > largest)
        return QStringLiteral("numeral outside 1..%1 in '%2'").arg(largest).arg(problem);
    // For a sum, the first term may be at most three quarters of largest under integer division,
    // and the total at most largest. With largest 15 the first limit is 11, so "XII + II =" fails
    // even though 14 is in range.
    if (t[1] == QLatin1String("+") && (a > 3 * largest / 4 || a + b > largest))
        return QStringLiteral("sum above %1 in '%2'").arg(largest).arg(problem);
    // A difference must be at least 1, so equal terms fail.
    if (t[1] == QLatin1String("-") && a - b < 1)
        return QStringLiteral("difference below 1 in '%1'").arg(problem);
    return {};
}

// Empty when 25 counting rows keep what the options promise.
QString ritmikFault(const RitmikOptions& o, const QVector<std::array<int, 3>>& rows)
{
    if (rows.size() != 25)
        return QStringLiteral("%1 rows").arg(rows.size());
    // The starts of the two preceding rows, both 0 before the first row.
    int previous = 0, beforePrevious = 0;
    for (int r = 0; r < 25; ++r) {
        const auto [first, second, third] = rows[r];
        const int delta = second - first;
        const int m = std::abs(delta);
        auto at = [&] { return QStringLiteral("row %1 (%2, %3, %4): ").arg(r + 1).arg(first).arg(second).arg(third); };
        // The step is the size of the first difference. It must lie in 1..10 and be allowed, and
        // the third number must continue with the same difference: (6, 9, 12) has step 3, while
        // (6, 9, 11) fails.
        if (m < 1 || m > 10 || !o.allowed[m] || third - second != delta)
            return at() + QStringLiteral("not a sequence of an allowed step");
        const bool forward = delta > 0;
        if ((o.direction == RitmikDirection::Forward && !forward) || (o.direction == RitmikDirection::Backward && forward))
            return at() + QStringLiteral("wrong direction");
        // K is how many steps of m fit in the range, and base is smallest rounded down to a
        // multiple of m. With range 37..91 and m = 6, K is 9 and base is 36.
        const int K = (o.largest - o.smallest) / m;
        const int base = (o.smallest / m) * m;
        // True when first lies on the grid base, base+m, and so on; in that example, 36, 42, 48
        // and onward.
        const bool multiple = (first - base) % m == 0;
        if (o.format == RitmikFormat::Multiples && !multiple)
            return at() + QStringLiteral("not a multiple");
        // Forward rows start at j from 1 to K/3 steps above base, and backward rows at j from
        // K/2+1 to 2*(K/2); the mixed format allows one step more at the top. With K = 9 and m =
        // 6, forward starts run 42..54, or up to 60 when mixed, and backward starts run 66..84.
        const int lowJ = forward ? 1 : K / 2 + 1;
        const int highJ = forward ? K / 3 : 2 * (K / 2);
        const int shift = o.format == RitmikFormat::Mixed ? m : 0;
        if (first < base + lowJ * m || first > base + highJ * m + shift)
            return at() + QStringLiteral("first number outside its part of the range");
        // Rules out rows that step below zero.
        if (std::min({first, second, third}) < 0)
            return at() + QStringLiteral("negative term");
        // Only a forward row with two possible starts, both just used, may repeat.
        if ((first == previous || first == beforePrevious) && !(forward && K / 3 == 2 && previous != beforePrevious))
            return at() + QStringLiteral("first number repeats one of the two rows before");
        beforePrevious = previous;
        previous = first;
    }
    return {};
}

// Copies each RitmikRow into an array, so generated rows and numbers read back from the window go
// through the same ritmikFault.
QVector<std::array<int, 3>> asTriples(const QVector<RitmikRow>& rows)
{
    QVector<std::array<int, 3>> t;
    for (const RitmikRow& r : rows)
        t.append({r.first, r.second, r.third});
    return t;
}

// Builds the failure text, such as "steps {3,7}, 0..56, direction 0, format 1", with both enums
// shown as integers.
QString ritmikText(const RitmikOptions& o)
{
    QStringList steps;
    for (int m = 1; m <= 10; ++m)
        if (o.allowed[m])
            steps << QString::number(m);
    return QStringLiteral("steps {%1}, %2..%3, direction %4, format %5")
        .arg(steps.join(','))
        .arg(o.smallest)
        .arg(o.largest)
        .arg(int(o.direction))
        .arg(int(o.format));
}

// Empty when twelve clock times keep the options: the minute of the last
// checked kind, hours on the dial, one advance for the whole sheet.
QString saatFault(const SaatOptions& o, const QStringList& times)
{
    if (times.size() != 12)
        return QStringLiteral("%1 times").arg(times.size());
    // With no minute kind checked, all twelve times must be empty strings, and only then is their
    // join empty.
    if (!o.anyMinuteKind())
        return times.join(QString()).isEmpty() ? QString() : QStringLiteral("times without a minute kind");
    const int dial = o.upTo24 ? 24 : 12;
    int advance = -1;
    int before = -1;
    for (const QString& t : times) {
        // Exactly two digits, a colon and two digits: "07:30" matches and "7:30" does not.
        static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{2}):([0-9]{2})")));
        const QRegularExpressionMatch m = form.match(t);
        if (!m.hasMatch())
            return QStringLiteral("malformed '%1'").arg(t);
        const int hour = m.captured(1).toInt(), minute = m.captured(2).toInt();
        if (hour < 1 || hour > dial)
            return QStringLiteral("hour off the dial in '%1'").arg(t);
        // The finest checked kind alone decides which minutes fit. Five minutes wins over quarter
        // hour, quarter hour over half hour, and with none of these only :00 fits.
        const bool fits = o.fiveMinutes    ? minute % 5 == 0 && minute <= 55
            : o.quarterHour                ? minute % 15 == 0 && minute <= 45
            : o.halfHour                   ? minute == 0 || minute == 30
                                           : minute == 0;
        if (!fits)
            return QStringLiteral("minute of the wrong kind in '%1'").arg(t);
        if (before > 0) {
            // The advance minus one, taken modulo the dial and kept non-negative. From 11 to 04 on
            // a 12-hour dial, (4-1-11) % 12 is -8, which becomes 4, an advance of 5. The first
            // time sets no step because before starts at -1, and every later step must equal the
            // first and be 4, 6 or 8.
            const int step = ((hour - 1 - before) % dial + dial) % dial;
            if (advance >= 0 && step != advance)
                return QStringLiteral("hours do not advance evenly at '%1'").arg(t);
            if (step != 4 && step != 6 && step != 8)
                return QStringLiteral("advance %1 at '%2'").arg(step + 1).arg(t);
            advance = step;
        }
        before = hour;
    }
    return {};
}

// Bits 1, 2, 4, 8 and 16 map, in that order, to whole hour, half hour, quarter hour, five minutes
// and the 24-hour dial. The values 0..31 therefore cover every combination.
SaatOptions saatOptions(int bits)
{
    SaatOptions o;
    o.wholeHour = bits & 1;
    o.halfHour = bits & 2;
    o.quarterHour = bits & 4;
    o.fiveMinutes = bits & 8;
    o.upTo24 = bits & 16;
    return o;
}

// Counts the checked minute kinds other than whole hour. The sweeps expect 2 draws per sheet plus
// this count for each of the 12 times; half and quarter hour checked gives 2 + 12 * 2 = 26.
int minuteDraws(const SaatOptions& o) { return int(o.halfHour) + int(o.quarterHour) + int(o.fiveMinutes); }

}

class TestSweepSheets : public QObject {
    Q_OBJECT
private:
    // Counting sheets generated by the rule sweep, logged at cleanup.
    long long ritmikSheets_ = 0;
    // Largest draw count among those sheets.
    long long maxRitmikDraws_ = 0;

private slots:
    // The 100 problems must take exactly 300 draws, which is three per problem.
    void romenRuleOverEveryLargestNumber()
    {
        RandomSource rng;
        for (int largest : {10, 15, 20}) {
            for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                rng.resetCounters();
                const QStringList problems = generateRomen(largest, rng);
                auto where = [&] { return QStringLiteral(": M %1, seed %2").arg(largest).arg(Sweep::seedAt(s)); };
                QCOMPARE(problems.size(), 100);
                SWEEP_VERIFY(rng.nonPositiveCalls() == 0 && rng.draws() == 300, QStringLiteral("draws") + where());
                for (const QString& p : problems) {
                    const QString fault = romenFault(p, largest);
                    SWEEP_VERIFY(fault.isEmpty(), fault + where());
                }
            }
        }
    }

    // Choosing an item must leave preview disabled until Hazırla is pressed. Each press is checked
    // through QRRichText1..100, with the limit read from the item text.
    void romenWindowOverEveryItem()
    {
        ScriptedSeams seams;
        RandomSource::process().seed(5);
        TFormVelnorRomen w;
        Sweep::User user(w);
        const QStringList items = user.items(QStringLiteral("ComboBox1"));
        QCOMPARE(items, (QStringList{"10", "15", "20"}));
        for (const QString& item : items) {
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), item));
            QVERIFY(!w.previewButton()->isEnabled());
            RandomSource::process().resetCounters();
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            QCOMPARE(RandomSource::process().draws(), 300LL);
            QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
            QVERIFY(seams.dialogs.log.isEmpty());
            QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());
            for (int k = 1; k <= 100; ++k) {
                const QString fault = romenFault(w.sheet().cell(QStringLiteral("QRRichText%1").arg(k)).text, item.toInt());
                SWEEP_VERIFY(fault.isEmpty(), QStringLiteral("cell %1: ").arg(k) + fault);
            }
        }
    }

    // Every set of allowed steps, direction and format, on ranges at the
    // edge of what the checks accept and far beyond it.
    void ritmikRuleOverEveryOption()
    {
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxRitmikDraws);
        const int seeds = Sweep::seedCountForWideSweeps();
        // Bit m-1 of set allows step m, so 1..1023 tries every non-empty set of steps 1..10.
        for (int set = 1; set < 1024; ++set) {
            RitmikOptions o;
            for (int m = 1; m <= 10; ++m)
                o.allowed[m] = set & (1 << (m - 1));
            const int S = o.largestStep();
            // Two ranges sit at the narrowest width ritmikRangeNotice accepts, one of 9S-1 sits
            // just under nine steps, and one is very wide. The two checks after it show that one
            // step less than 8S, or a negative smallest, gets a notice.
            const QList<QPair<int, int>> ranges{{0, 8 * S}, {99, 99 + 8 * S}, {37, 37 + 9 * S - 1}, {0, 9999}};
            QCOMPARE(ritmikRangeNotice(0, 8 * S - 1, S), RitmikRangeNotice);
            QCOMPARE(ritmikRangeNotice(-1, 9999, S), RitmikSmallestNotice);
            for (const auto& [smallest, largest] : ranges) {
                o.smallest = smallest;
                o.largest = largest;
                QVERIFY(ritmikRangeNotice(smallest, largest, S).isEmpty());
                for (RitmikDirection d : {RitmikDirection::Forward, RitmikDirection::Backward, RitmikDirection::Mixed}) {
                    for (RitmikFormat f : {RitmikFormat::Multiples, RitmikFormat::Mixed}) {
                        o.direction = d;
                        o.format = f;
                        for (int s = 0; s < seeds; ++s) {
                            // The offset by set gives each step set its own seeds.
                            rng.seed(Sweep::seedAt(s + set));
                            rng.resetCounters();
                            auto where = [&] { return QStringLiteral(": %1, seed %2").arg(ritmikText(o)).arg(Sweep::seedAt(s + set)); };
                            QVector<RitmikRow> rows;
                            const QString over = Sweep::overBudget([&] { rows = generateRitmik(o, rng); });
                            SWEEP_VERIFY(over.isEmpty(), over + where());
                            ++ritmikSheets_;
                            maxRitmikDraws_ = std::max(maxRitmikDraws_, rng.draws());
                            SWEEP_VERIFY(rng.nonPositiveCalls() == 0, QStringLiteral("RandomBelow(n <= 0)") + where());
                            const QString fault = ritmikFault(o, asTriples(rows));
                            SWEEP_VERIFY(fault.isEmpty(), fault + where());
                        }
                    }
                }
            }
        }
    }

    // The forward rows with only two possible starts, many seeds: the sheet
    // always ends, repeating a start only when both were just used.
    void ritmikTwoStartRowsAlwaysEnd()
    {
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxRitmikDraws);
        // A single step m forward on 0..8m makes K/3 equal 2, so the only starts are m and 2m, and
        // rows must alternate between them or repeat under the exception.
        for (int m = 1; m <= 10; ++m) {
            RitmikOptions o;
            o.allowed[m] = true;
            o.smallest = 0;
            o.largest = 8 * m;
            o.direction = RitmikDirection::Forward;
            o.format = RitmikFormat::Multiples;
            for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                rng.resetCounters();
                QVector<RitmikRow> rows;
                const QString over = Sweep::overBudget([&] { rows = generateRitmik(o, rng); });
                SWEEP_VERIFY(over.isEmpty(), over + QStringLiteral(": step %1, seed %2").arg(m).arg(Sweep::seedAt(s)));
                const QString fault = ritmikFault(o, asTriples(rows));
                SWEEP_VERIFY(fault.isEmpty(), fault);
            }
        }
    }

    // The window: step boxes, both combos, ranges that pass and fail the
    // checks; a refused press keeps the boxes and withdraws the sheet.
    void ritmikWindowOverStepsDirectionsFormatsAndRanges()
    {
        ScriptedSeams seams;
        RandomSource::process().seed(3);
        // An overrun ends the handler with an error box, which the log checks below report.
        const Sweep::DrawBudget budget(RandomSource::process(), MaxRitmikDraws);
        TFormVelnorRitmik w;
        Sweep::User user(w);
        QList<QList<int>> sets;
        for (int m = 1; m <= 10; ++m)
            sets << QList<int>{m};
        // Each single step, two pairs, then all ten.
        sets << QList<int>{1, 10} << QList<int>{3, 7} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Reads all 250 boxes, 25 rows by 10 columns, in row order.
        auto columns = [&] {
            QStringList texts;
            for (int row = 1; row <= 25; ++row)
                for (int column = 1; column <= 10; ++column)
                    texts << w.sheet().cell(ritmikBoxName(row, column)).text;
            return texts;
        };
        int sheets = 0;
        for (const QList<int>& set : sets) {
            RitmikOptions o;
            for (int m = 1; m <= 10; ++m) {
                o.allowed[m] = set.contains(m);
                QVERIFY(user.check(QStringLiteral("CheckBox%1").arg(m), o.allowed[m]));
            }
            const int S = o.largestStep();
            // Two ranges are accepted, and two are refused by ritmikRangeNotice: one a step short
            // of 8S and one with a negative smallest.
            const QList<QPair<int, int>> ranges{{0, 8 * S}, {99, 99 + 8 * S}, {0, 8 * S - 1}, {-9, 9999}};
            for (int d = 0; d < 3; ++d) {
                const QString direction = user.items(QStringLiteral("ComboBox1"))[d];
                QVERIFY(user.choose(QStringLiteral("ComboBox1"), direction));
                o.direction = d == 0 ? RitmikDirection::Forward : d == 1 ? RitmikDirection::Backward : RitmikDirection::Mixed;
                for (int f = 0; f < 2; ++f) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox2"), user.items(QStringLiteral("ComboBox2"))[f]));
                    o.format = f == 0 ? RitmikFormat::Multiples : RitmikFormat::Mixed;
                    for (const auto& [smallest, largest] : ranges) {
                        QVERIFY(user.type(QStringLiteral("Edit3"), QString::number(smallest)));
                        QVERIFY(user.type(QStringLiteral("Edit4"), QString::number(largest)));
                        o.smallest = smallest;
                        o.largest = largest;
                        // Taken before the press, so a refused press can be shown to leave every
                        // box unchanged.
                        const QStringList before = columns();
                        const QString notice = ritmikRangeNotice(smallest, largest, S);
                        seams.dialogs.log.clear();
                        RandomSource::process().resetCounters();
                        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
                        auto where = [&] { return QStringLiteral(": ") + ritmikText(o); };
                        QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
                        // A refusal must log exactly one notice with the expected text, leave the
                        // boxes as they were and disable preview and print.
                        if (!notice.isEmpty()) {
                            QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("notice: ") + notice});
                            QCOMPARE(columns(), before);
                            SWEEP_VERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled(), where());
                            continue;
                        }
                        SWEEP_VERIFY(seams.dialogs.log.isEmpty(), seams.dialogs.log.join('|') + where());
                        QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());
                        const QStringList texts = columns();
                        QVector<std::array<int, 3>> rows;
                        for (int r = 0; r < 25; ++r) {
                            bool ok[3] = {};
                            // Row r's numbers are at indices r*10 to r*10+2, and the toInt flags
                            // catch blank or non-numeric boxes; the remaining seven boxes must be
                            // empty.
                            rows.append({texts[r * 10].toInt(&ok[0]), texts[r * 10 + 1].toInt(&ok[1]),
                                         texts[r * 10 + 2].toInt(&ok[2])});
                            SWEEP_VERIFY(ok[0] && ok[1] && ok[2], QStringLiteral("row %1").arg(r + 1) + where());
                            for (int c = 3; c < 10; ++c)
                                QVERIFY(texts[r * 10 + c].isEmpty());
                        }
                        const QString fault = ritmikFault(o, rows);
                        SWEEP_VERIFY(fault.isEmpty(), fault + where());
                        ++sheets;
                    }
                }
            }
        }
        // Shows that at least one accepted range produced a sheet, so the checks after the notice
        // branch ran.
        QVERIFY(sheets > 0);
    }

    void saatRuleOverEveryOption()
    {
        RandomSource rng;
        for (int bits = 0; bits < 32; ++bits) {
            const SaatOptions o = saatOptions(bits);
            for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                rng.resetCounters();
                const QStringList times = generateSaat(o, rng);
                auto where = [&] { return QStringLiteral(": options %1, seed %2").arg(bits).arg(Sweep::seedAt(s)); };
                SWEEP_VERIFY(rng.nonPositiveCalls() == 0, QStringLiteral("RandomBelow(n <= 0)") + where());
                // Exactly 2 draws, plus 12 times minuteDraws when a minute kind is checked.
                SWEEP_VERIFY(rng.draws() == 2 + (o.anyMinuteKind() ? 12 * minuteDraws(o) : 0),
                         QStringLiteral("%1 draws").arg(rng.draws()) + where());
                const QString fault = saatFault(o, times);
                SWEEP_VERIFY(fault.isEmpty(), fault + where());
            }
        }
    }

    // Every combination of the five check boxes, clicked as a user would.
    void saatWindowOverEveryCheckBox()
    {
        ScriptedSeams seams;
        RandomSource::process().seed(8);
        TFormVelnorSaat w;
        Sweep::User user(w);
        for (int bits = 0; bits < 32; ++bits) {
            const SaatOptions o = saatOptions(bits);
            // CheckBox k is ticked when bit k-1 is set, matching saatOptions.
            for (int box = 1; box <= 5; ++box)
                QVERIFY(user.check(QStringLiteral("CheckBox%1").arg(box), bits & (1 << (box - 1))));
            seams.dialogs.log.clear();
            RandomSource::process().resetCounters();
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
            QCOMPARE(RandomSource::process().draws(), 2LL + (o.anyMinuteKind() ? 12 * minuteDraws(o) : 0));
            QStringList times;
            for (int k = 1; k <= 12; ++k)
                times << w.sheet().cell(QStringLiteral("QRRichText%1").arg(k)).text;
            const QString fault = saatFault(o, times);
            SWEEP_VERIFY(fault.isEmpty(), fault + QStringLiteral(": options %1").arg(bits));
            // With no minute kind, the press must log a dialog and leave preview and print
            // disabled; otherwise it logs nothing and enables both.
            QCOMPARE(seams.dialogs.log.isEmpty(), o.anyMinuteKind());
            QCOMPARE(w.previewButton()->isEnabled(), o.anyMinuteKind());
            QCOMPARE(w.printButton()->isEnabled(), o.anyMinuteKind());
        }
    }

    void cleanupTestCase()
    {
        // Prints the number of counting sheets and the largest draw count, for comparison with
        // MaxRitmikDraws.
        qInfo("%lld counting sheets from the rule, at most %lld draws for one", ritmikSheets_, maxRitmikDraws_);
    }
};

QTEST_MAIN(TestSweepSheets)
#include "tst_sweep_sheets.moc"
