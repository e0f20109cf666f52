/*
 * Checks the subtraction rules by running each kind over 200 seeds through runRule. Every run must
 * ask nothing, report the expected line width and pass tableFault. Further tests pool several
 * seeds to show that rare problems still appear. They also measure the share of zeros in the "Bol
 * Sıfırlı Çıkarma" minuend. Finally they call fixLeadingDigits directly on a digit pair that would
 * otherwise give a negative difference.
 */
#include "Cikarma.h"
#include "RuleTestSupport.h"

#include <QTest>

using namespace DortIslem;

namespace {

// Builds a request for the operation named "Çıkarma"; side defaults to false, giving
// Layout::Column.
RuleRequest subtraction(const QString& kind, const QString& s1, const QString& s2, bool side = false)
{
    return {QStringLiteral("Çıkarma"), kind, s1, s2, side ? Layout::SideBySide : Layout::Column};
}

}

class TestCikarma : public QObject {
    Q_OBJECT
private slots:
    // Every difference of every sheet is 0 or more, also with equal digit counts.
    void everyRowFollowsItsRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        // The expected lineWidth follows s1 even when s2 is larger, so the "capped" rows with a
        // two-digit s1 still expect 42; side-by-side rows expect 0.
        QTest::addColumn<int>("width");
        auto row = [](const char* name, const char* kind, const char* s1, const char* s2, bool side, int width) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(s1) << QString::fromUtf8(s2) << side
                                << width;
        };
        row("tek 9 E", "Tek Basamaklı Sayılarla", "9", "E", false, 30);
        row("tek 9 H", "Tek Basamaklı Sayılarla", "9", "H", false, 30);
        row("tek 6 E", "Tek Basamaklı Sayılarla", "6", "E", false, 30);
        row("tek 4 E", "Tek Basamaklı Sayılarla", "4", "E", false, 30);
        row("tek 3 H", "Tek Basamaklı Sayılarla", "3", "H", false, 30);
        // This kind takes no digit settings, so both are empty strings.
        row("yirmi", "20'den Küçük Sayılar İle", "", "", false, 40);
        row("bozmadan 4 4", "Onluk Bozmadan Çıkarma", "4", "4", false, 62);
        row("bozmadan 2 4 capped", "Onluk Bozmadan Çıkarma", "2", "4", false, 42);
        row("bozmadan 3 1", "Onluk Bozmadan Çıkarma", "3", "1", false, 52);
        row("bozarak 2 2", "Onluk Bozarak Çıkarma", "2", "2", false, 42);
        row("bozarak 4 4", "Onluk Bozarak Çıkarma", "4", "4", false, 62);
        row("bozarak 4 1", "Onluk Bozarak Çıkarma", "4", "1", false, 62);
        row("bozarak 2 3 capped", "Onluk Bozarak Çıkarma", "2", "3", false, 42);
        row("bol 2 2", "Bol Sıfırlı Çıkarma", "2", "2", false, 42);
        row("bol 3 3", "Bol Sıfırlı Çıkarma", "3", "3", false, 52);
        row("bol 4 4", "Bol Sıfırlı Çıkarma", "4", "4", false, 62);
        row("bol 4 1", "Bol Sıfırlı Çıkarma", "4", "1", false, 62);
        row("katlar 2 3 capped", "10'un Katlarıyla Çıkarma", "2", "3", true, 0);
        row("katlar 3 2", "10'un Katlarıyla Çıkarma", "3", "2", true, 0);
        row("katlar 3 3", "10'un Katlarıyla Çıkarma", "3", "3", true, 0);
        row("verilmeyenli 2 2", "Verilmeyenli Çıkarma", "2", "2", false, 42);
        row("verilmeyenli 3 2", "Verilmeyenli Çıkarma", "3", "2", false, 52);
        row("verilmeyenli 4 4", "Verilmeyenli Çıkarma", "4", "4", false, 62);
        row("verilmeyenli 3 3 side", "Verilmeyenli Çıkarma", "3", "3", true, 52);
        row("verilmeyenli 2 4 capped", "Verilmeyenli Çıkarma", "2", "4", false, 42);
    }
    void everyRowFollowsItsRule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(bool, side);
        QFETCH(int, width);
        const RuleRequest request = subtraction(kind, s1, s2, side);
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            QueueAsker asker({});
            const ProblemTable t = runRule(request, seed, asker);
            // No subtraction kind asks a question, so the empty queue is never read.
            QVERIFY(asker.asked.isEmpty());
            QCOMPARE(t.lineWidth.value_or(0), width);
            const QString fault = tableFault(request, asker, t);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(fault)));
        }
    }

    // The redraws make some problems rarer without excluding them.
    void rareProblemsStillOccur_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<QString>("line");
        QTest::newRow("1 - 1 without zeros") << "Tek Basamaklı Sayılarla" << "9" << "H" << "1 - 1 =";
        QTest::newRow("0 - 0 with zeros") << "Tek Basamaklı Sayılarla" << "9" << "E" << "0 - 0 =";
        QTest::newRow("difference 0 of tens") << "10'un Katlarıyla Çıkarma" << "2" << "2" << "40 - 40 =";
    }
    void rareProblemsStillOccur()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(QString, line);
        bool seen = false;
        // The search stops at the first seed that shows the line; the bound of 60 makes a line
        // that the redraws exclude fail the test instead of looping on.
        for (std::uint32_t seed = 1; seed <= 60 && !seen; ++seed) {
            QueueAsker asker({});
            const ProblemTable t = runRule(subtraction(kind, s1, s2), seed, asker);
            for (int i = 1; i <= ProblemTable::RowCount; ++i)
                seen = seen || t.row(i).line == line;
        }
        QVERIFY(seen);
    }

    void manyZerosInTheMinuend()
    {
        int zeros = 0, digits = 0;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            QueueAsker asker({});
            const ProblemTable t = runRule(subtraction(QStringLiteral("Bol Sıfırlı Çıkarma"), "4", "1"), seed, asker);
            for (int i = 1; i <= ProblemTable::RowCount; ++i) {
                // mid(1) drops the minuend's first character, so only the lower digits count; a
                // four-digit minuend adds three digits per row.
                const QString lower = t.row(i).first.mid(1);
                zeros += int(lower.count(QLatin1Char('0')));
                digits += int(lower.size());
            }
        }
        // The zero share must lie strictly between 2/3 and 5/6 by integer division: with 300
        // digits counted, zeros must be above 200 and below 250.
        QVERIFY2(zeros > digits * 2 / 3 && zeros < digits * 5 / 6, qPrintable(QStringLiteral("%1 of %2").arg(zeros).arg(digits)));
    }

    // Equal leading digits five over five with the larger rest below would go negative.
    void fiveOverFiveStaysNonNegative()
    {
        int fixed = 0;
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            RandomSource rng;
            rng.seed(seed);
            // Digits are stored lowest first, so {0, 0, 5} has 5 as its leading digit, and back()
            // below reads that leading digit.
            Digits A{0, 0, 5}, B{9, 0, 5}; // 500 - 509
            fixLeadingDigits(A, B, rng);
            // Whatever fix the seed picks, the minuend must not end below the subtrahend.
            QVERIFY(digitsValue(A) >= digitsValue(B));
            // Counts seeds where the fix lowered B's leading digit to 4 and kept A's 5; at least
            // one seed must take this path.
            fixed += A.back() == 5 && B.back() == 4;
        }
        QVERIFY(fixed > 0);
    }
};

QTEST_GUILESS_MAIN(TestCikarma)
#include "tst_dortislem_cikarma.moc"
