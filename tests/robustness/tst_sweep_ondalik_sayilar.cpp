#include "OndalikGenerators.h"
#include "SayilarGenerators.h"
#include "SweepSupport.h"

namespace {

// The longest decimal sheet (ordering: four decimals of at most five draws
// on 26 rows, and the direction) takes 521 draws. A number sheet takes at
// most 1392 before reading redraws a number that came out short (48 numbers
// of nine digits, three draws a digit); one past these ceilings means a loop
// that only luck ends.
constexpr long long MaxOndalikDraws = 521;
constexpr long long MaxSayilarDraws = 4000;

}

class TestSweepOndalikSayilar : public QObject {
    Q_OBJECT
private:
    long long maxSayilarDraws_ = 0;

private slots:
    void ondalikRuleOverEveryKindAndPlaces()
    {
        RandomSource rng;
        for (int kind = 0; kind <= int(OndalikKind::Karsilastirma); ++kind) {
            for (int places : {2, 3}) {
                const OndalikOptions o{OndalikKind(kind), places};
                for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                    rng.seed(Sweep::seedAt(s));
                    rng.resetCounters();
                    const OndalikSheet sheet = generateOndalik(o, rng);
                    const auto where = [&] { return QStringLiteral(": kind %1, %2 places, seed %3").arg(kind).arg(places).arg(Sweep::seedAt(s)); };
                    QVERIFY2(rng.nonPositiveCalls() == 0, qPrintable(QStringLiteral("RandomBelow(n <= 0)") + where()));
                    QVERIFY2(rng.draws() <= MaxOndalikDraws, qPrintable(QStringLiteral("%1 draws").arg(rng.draws()) + where()));
                    QVERIFY(!sheet.instruction().isEmpty());
                    QCOMPARE(sheet.rows.size(), OndalikRowCount);
                    for (int r = 1; r <= OndalikRowCount; ++r) {
                        const OndalikCells c = sheet.cells(r);
                        const bool filled = ondalikHasFraction(o.kind) ? c.line == QLatin1String(" ") && !c.numerator.isEmpty() && !c.denominator.isEmpty()
                                                                      : c.line.trimmed().size() > 2;
                        QVERIFY2(filled, qPrintable(QStringLiteral("row %1 empty").arg(r) + where()));
                    }
                }
            }
        }
    }

    void sayilarRuleOverEveryKindAndDigitCount()
    {
        RandomSource rng;
        for (int kind = 0; kind <= int(SayilarKind::Yuvarlama); ++kind) {
            for (int digits = 1; digits <= 9; ++digits) {
                const SayilarOptions o{SayilarKind(kind), digits};
                for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                    rng.seed(Sweep::seedAt(s));
                    rng.resetCounters();
                    const SayilarSheet sheet = generateSayilar(o, rng);
                    maxSayilarDraws_ = std::max(maxSayilarDraws_, rng.draws());
                    const auto where = [&] { return QStringLiteral(": kind %1, %2 digits, seed %3").arg(kind).arg(digits).arg(Sweep::seedAt(s)); };
                    QVERIFY2(rng.nonPositiveCalls() == 0, qPrintable(QStringLiteral("RandomBelow(n <= 0)") + where()));
                    QVERIFY2(rng.draws() <= MaxSayilarDraws, qPrintable(QStringLiteral("%1 draws").arg(rng.draws()) + where()));
                    QVERIFY(!sheet.instruction().isEmpty());
                    QCOMPARE(sheet.problems.size(), SayilarProblemCount);
                    for (int i = 1; i <= SayilarProblemCount; ++i)
                        QVERIFY2(!sheet.text(i).trimmed().isEmpty(), qPrintable(QStringLiteral("problem %1 empty").arg(i) + where()));
                }
            }
        }
    }

    void cleanupTestCase() { qInfo("at most %lld draws for one number sheet", maxSayilarDraws_); }
};

QTEST_MAIN(TestSweepOndalikSayilar)
#include "tst_sweep_ondalik_sayilar.moc"
