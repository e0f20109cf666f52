/*
 * Drives both division rules through runRule with scripted answers over 150 seeds per data row.
 * Each row is checked directly for shape, divisor range, quotient, remainder and dividend length,
 * alongside the questions asked and the line width. A second test feeds a non-numeric typed answer
 * and expects ConversionError before any random draw and before the remainder question.
 */
#include "Bolme.h"
#include "Errors.h"
#include "RuleTestSupport.h"

#include <QTest>

using namespace DortIslem;

namespace {

// These texts must match the catalogue and the rules exactly, because kinds are looked up by name
// and the asked lists are compared.
const QString Temel = QStringLiteral("Temel bölme (2-3. sınıf)");
const QString Ileri = QStringLiteral("İleri seviye bölme (3-4-5. sınıf)");
const QString RemainderQuestion = QStringLiteral("Bölmede kalan olsun mu?");
const QString LargestDivisorQuestion = QStringLiteral("Bölen sayının değeri en fazla kaç olsun?");

RuleRequest division(const QString& kind, const QString& s1, const QString& s2)
{
    // The layout is always Column, so every expected width is the column page's.
    return {QStringLiteral("Bölme"), kind, s1, s2, Layout::Column};
}

// Decimal digit count taken from the text form; a negative value would count its sign.
int len(long long v) { return int(QString::number(v).size()); }

}

class TestBolme : public QObject {
    Q_OBJECT
private slots:
    void everyRowFollowsItsRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("minDivisor");
        QTest::addColumn<int>("maxDivisor");
        QTest::addColumn<int>("maxQuotient"); // 0: no bound beyond the digit count
        // Most digits a dividend may have; rows may also have one fewer.
        QTest::addColumn<int>("dividendDigits");
        QTest::addColumn<int>("width");
        const QString rest = RemainderQuestion, largest = LargestDivisorQuestion;
        // Divisor 2..9 with quotient up to 9 keeps the dividend below 100, so two digits at most.
        QTest::newRow("temel 9 9 no") << Temel << "9" << "9" << QStringList{"no"} << QStringList{rest} << 2 << 9 << 9
                                      << 2 << 35;
        QTest::newRow("temel 9 9 yes") << Temel << "9" << "9" << QStringList{"yes"} << QStringList{rest} << 2 << 9 << 9
                                       << 2 << 35;
        // Divisor and quotient are both fixed at 2, and No allows no remainder, so every dividend
        // is 4: one digit.
        QTest::newRow("temel 2 2 no") << Temel << "2" << "2" << QStringList{"no"} << QStringList{rest} << 2 << 2 << 2
                                      << 1 << 35;
        // With no answers left, the input box returns its default and the remainder question gets
        // No; divisors are expected in 2..5.
        QTest::newRow("ileri 3 1 default") << Ileri << "3" << "1" << QStringList{} << QStringList{largest, rest} << 2
                                           << 5 << 0 << 3 << 52;
        // Typed 1 lies outside 2..9, and divisors are expected in 2..5. The width is 10 × max(2,
        // 2) + 22 = 42.
        QTest::newRow("ileri 2 1 typed 1") << Ileri << "2" << "1" << QStringList{"text:1", "yes"}
                                           << QStringList{largest, rest} << 2 << 5 << 0 << 2 << 42;
        QTest::newRow("ileri 4 1 typed 9") << Ileri << "4" << "1" << QStringList{"text:9", "no"}
                                           << QStringList{largest, rest} << 2 << 9 << 0 << 4 << 62;
        QTest::newRow("ileri 3 2 yes") << Ileri << "3" << "2" << QStringList{"yes"} << QStringList{rest} << 10 << 99
                                       << 0 << 3 << 52;
        // Equal settings let the dividend reach max(3, 4) = 4 digits, giving width 10 × 4 + 22 =
        // 62.
        QTest::newRow("ileri 3 3 equal") << Ileri << "3" << "3" << QStringList{"no"} << QStringList{rest} << 100 << 999
                                         << 0 << 4 << 62;
        QTest::newRow("ileri 5 3 yes") << Ileri << "5" << "3" << QStringList{"yes"} << QStringList{rest} << 100 << 999
                                       << 0 << 5 << 72;
    }
    void everyRowFollowsItsRule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, minDivisor);
        QFETCH(int, maxDivisor);
        QFETCH(int, maxQuotient);
        QFETCH(int, dividendDigits);
        QFETCH(int, width);
        // In these rows only the remainder question is answered "yes", so remainders are expected
        // exactly when it was.
        const bool remainders = answers.contains(QStringLiteral("yes"));
        bool sawRemainder = false;
        int longest = 0;
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            // A fresh asker per seed, because QueueAsker uses up its answers as it goes.
            QueueAsker asker(answers);
            const ProblemTable t = runRule(division(kind, s1, s2), seed, asker);
            QCOMPARE(asker.asked, asked);
            QCOMPARE(t.lineWidth.value_or(0), width);
            for (int i = 1; i <= ProblemTable::RowCount; ++i) {
                const ProblemRow& r = t.row(i);
                const QString where = QStringLiteral("seed %1 row %2 (%3)").arg(seed).arg(i).arg(r.line);
                QVERIFY2(FourOps::isNumber(r.first) && FourOps::isNumber(r.second) && FourOps::isNumber(r.result),
                         qPrintable(where));
                const long long a = r.first.toLongLong(), v = r.second.toLongLong(), q = r.result.toLongLong();
                QVERIFY2(r.line == QStringLiteral("%1 ÷ %2 =").arg(r.first, r.second), qPrintable(where));
                QVERIFY2(v >= minDivisor && v <= maxDivisor, qPrintable(where));
                // Temel quotients start at 2, İleri quotients at 1.
                QVERIFY2(q == a / v && q >= (kind == Temel ? 2 : 1), qPrintable(where));
                QVERIFY2(maxQuotient == 0 || q <= maxQuotient, qPrintable(where));
                QVERIFY2(remainders || a % v == 0, qPrintable(where));
                QVERIFY2(len(a) <= dividendDigits && len(a) >= dividendDigits - 1, qPrintable(where));
                sawRemainder = sawRemainder || a % v != 0;
                longest = std::max(longest, len(a));
            }
        }
        // Across all seeds, remainders must appear exactly when they were allowed, and some
        // dividend must reach the full digit count.
        QCOMPARE(sawRemainder, remainders);
        QCOMPARE(longest, dividendDigits);
    }

    void typedAnswerThatIsNoNumberEndsTheRuleBeforeAnyDraw()
    {
        RandomSource rng;
        rng.seed(1);
        QueueAsker asker({QStringLiteral("text:dört"), QStringLiteral("yes")});
        // "dört" does not parse as a number, and the rule is expected to throw ConversionError.
        QVERIFY_THROWS_EXCEPTION(ConversionError, generateIleriSeviyeBolme(division(Ileri, "3", "1").settings(), rng, asker));
        // No draws means the failure comes before any random number is taken; only the first
        // question was asked.
        QCOMPARE(rng.draws(), 0LL);
        QCOMPARE(asker.asked, QStringList{LargestDivisorQuestion});
    }
};

QTEST_GUILESS_MAIN(TestBolme)
#include "tst_dortislem_bolme.moc"
