// Every classic kind with every value its combos offer, the check box both
// ways and the measure combos also unchosen, over many seeds: a refusal
// exactly where a rule cannot draw, and otherwise every line well-formed,
// no random number asked below 1, and a bounded number of draws.

#include "EskiCheck.h"
#include "EskiGenerators.h"
#include "RandomSource.h"
#include "SweepSupport.h"

#include <QTest>

namespace {

constexpr int Lines = 20;
// The slowest rule (104 with one-digit first numbers and nine-digit second
// ones) needs some hundreds of draws per line; a stuck loop needs millions.
constexpr long long DrawsPerLine = 20000;

// The values for which a rule would draw RandomBelow(0) or never end,
// written from the rules, not read from the refusal code.
bool cannotDraw(int code, const EskiOptions& o)
{
    switch (code) {
    case 105:
    case 305:
    case 401: return o.c1 == 1 || o.c2 == 1;
    case 201: return o.c1 == 1 && !o.check;
    case 203:
    case 301:
    case 302:
    case 303:
    case 402: return o.c1 == 1;
    case 304: return o.c2 == 1;
    default: return false;
    }
}

QList<int> valuesOf(const EskiCombo& combo)
{
    if (!combo.shown())
        return {0};
    QList<int> values;
    for (const Choice<int>& c : combo.items)
        values << c.value;
    // A measure combo may be left unchosen; it then reads as its fallback.
    if (!combo.numeric)
        values << -1;
    return values;
}

}

class TestSweepEski : public QObject {
    Q_OBJECT
private slots:
    void everyOptionOfEveryKind_data()
    {
        QTest::addColumn<int>("code");
        for (const EskiKind& kind : eskiKinds())
            QTest::addRow("%d", kind.code) << kind.code;
    }
    void everyOptionOfEveryKind()
    {
        QFETCH(int, code);
        const EskiKind& kind = *eskiKind(code);
        const int seeds = Sweep::seedCount();
        RandomSource random;
        const Sweep::DrawBudget budget(random, Lines * DrawsPerLine);
        int combinations = 0, refused = 0;
        for (int c1 : valuesOf(kind.first))
            for (int c2 : valuesOf(kind.second))
                for (bool check : {false, true}) {
                    if (check && kind.checkCaption.isEmpty())
                        continue;
                    EskiOptions o;
                    o.check = check;
                    if (kind.first.numeric) {
                        o.c1 = c1;
                        o.c2 = c2;
                    } else {
                        o.unit = c1 < 0 ? EskiUnit::Gram : EskiUnit(c1);
                        o.numbers = c2 < 0 ? EskiNumbers::Decimal : EskiNumbers(c2);
                    }
                    ++combinations;
                    const QString refusal = eskiRefusal(code, o, Lines);
                    if (cannotDraw(code, o) != !refusal.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("c1=%1 c2=%2 check=%3: refusal '%4'")
                                             .arg(c1)
                                             .arg(c2)
                                             .arg(check)
                                             .arg(refusal)));
                    if (!refusal.isEmpty()) {
                        ++refused;
                        continue;
                    }
                    for (int s = 0; s < seeds; ++s) {
                        random.seed(Sweep::seedAt(s + combinations * 131));
                        random.resetCounters();
                        QStringList lines;
                        const QString over = Sweep::overBudget([&] { lines = generateEski(code, o, Lines, random); });
                        if (!over.isEmpty() || random.nonPositiveCalls() != 0 || lines.size() != Lines)
                            QFAIL(qPrintable(QStringLiteral("c1=%1 c2=%2 check=%3 seed %4: %5 lines, %6 below 1 %7")
                                                 .arg(c1)
                                                 .arg(c2)
                                                 .arg(check)
                                                 .arg(s)
                                                 .arg(lines.size())
                                                 .arg(random.nonPositiveCalls())
                                                 .arg(over)));
                        for (const QString& line : lines) {
                            const QString fault = EskiCheck::fault(code, o, line);
                            if (!fault.isEmpty())
                                QFAIL(qPrintable(QStringLiteral("c1=%1 c2=%2 check=%3: %4").arg(c1).arg(c2).arg(check).arg(fault)));
                        }
                    }
                }
        QVERIFY(combinations > refused);
    }
};

QTEST_MAIN(TestSweepEski)
#include "tst_sweep_eski.moc"
