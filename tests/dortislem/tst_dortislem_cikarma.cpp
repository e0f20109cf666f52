#include "Cikarma.h"
#include "RuleTestSupport.h"

#include <QTest>

using namespace DortIslem;

namespace {

RuleRequest subtraction(const QString& kind, const QString& s1, const QString& s2, bool side = false)
{
    return {QStringLiteral("Çıkarma"), kind, s1, s2, side ? Layout::SideBySide : Layout::Column};
}

int len(long long v) { return int(QString::number(v).size()); }

// The digit of v at place k (0 = units).
int digitAt(long long v, int k)
{
    for (int i = 0; i < k; ++i)
        v /= 10;
    return int(v % 10);
}

// Minuend, subtrahend and difference of a row, the hidden one worked out
// from the other two; false when the row is not readable as a subtraction.
struct Numbers {
    long long a = 0, b = 0, v = 0;
    int hidden = 0;
};

bool readRow(const ProblemRow& r, Numbers& n)
{
    const bool fa = isNumber(r.first), fb = isNumber(r.second), fv = isNumber(r.result);
    n.hidden = !fa + !fb + !fv;
    if (n.hidden > 1)
        return false;
    n.a = fa ? r.first.toLongLong() : r.second.toLongLong() + r.result.toLongLong();
    n.b = fb ? r.second.toLongLong() : n.a - r.result.toLongLong();
    n.v = fv ? r.result.toLongLong() : n.a - n.b;
    return n.a - n.b == n.v;
}

QString ruleBreak(const QString& kind, const QString& s1, const QString& s2, bool side, const ProblemRow& r)
{
    auto fail = [&](const char* why) { return QStringLiteral("(%1): %2").arg(r.line, why); };
    Numbers n;
    if (!readRow(r, n))
        return fail("not a subtraction");
    if (n.v < 0)
        return fail("negative difference");
    const long long a = n.a, b = n.b;
    const bool missing = kind == QStringLiteral("Verilmeyenli Çıkarma");
    if (!missing && (n.hidden != 0 || r.line != QStringLiteral("%1 - %2 =").arg(r.first, r.second)))
        return fail("line form");
    const int d1 = s1.toInt(), d2 = std::min(s2.toInt(), d1);
    const bool digitKind = kind != QStringLiteral("Tek Basamaklı Sayılarla")
        && kind != QStringLiteral("20'den Küçük Sayılar İle") && kind != QStringLiteral("10'un Katlarıyla Çıkarma");
    if (digitKind && (len(a) != d1 || len(b) != d2))
        return fail("digit counts");

    if (kind == QStringLiteral("Tek Basamaklı Sayılarla")) {
        const int top = s1.toInt();
        const bool zeros = s2 == QStringLiteral("E");
        if (a > top || b > a)
            return fail("outside 0..n or b above a");
        if (top <= 5 && (a < 2 || b < 1))
            return fail("small n: a is 2..n and b 1..a");
        if (top > 5 && !zeros && (a == 0 || b == 0))
            return fail("zero although zeros are off");
    } else if (kind == QStringLiteral("20'den Küçük Sayılar İle")) {
        if (a < 10 || a > 19 || b < 1 || b > 9)
            return fail("out of range");
    } else if (kind == QStringLiteral("Onluk Bozmadan Çıkarma")) {
        if (digitAt(a, 0) < 2)
            return fail("units digit of the minuend below 2");
        for (int k = 0; k < d1; ++k)
            if (digitAt(a, k) == 0 || (k < d2 && (digitAt(b, k) == 0 || digitAt(b, k) > digitAt(a, k))))
                return fail("a zero digit or a column that borrows");
    } else if (kind == QStringLiteral("Onluk Bozarak Çıkarma")) {
        if (digitAt(a, 0) >= digitAt(b, 0))
            return fail("units column does not borrow");
        if (d1 == d2 && digitAt(a, d1 - 1) <= digitAt(b, d1 - 1))
            return fail("leading digit of the minuend not larger");
    } else if (kind == QStringLiteral("10'un Katlarıyla Çıkarma")) {
        auto fits = [](long long v, int d, int low) {
            return v % 10 == 0 && (d == 2 ? v >= low && v <= 90 : v >= 100 && v <= 300);
        };
        if (!fits(a, d1, 30) || !fits(b, d2, 10))
            return fail("not a multiple of ten in range");
    } else if (missing) {
        if (n.hidden != 1)
            return fail("not exactly one number hidden");
        for (int k = 0; k < d1; ++k)
            if (digitAt(a, k) == 0)
                return fail("zero digit in the minuend");
        const QString p1 = side ? QStringLiteral(".....") : stars(d1);
        const QString p2 = side ? QStringLiteral(".....") : stars(d2);
        const QString pv = side ? QStringLiteral(".....") : stars(len(n.v));
        if (!isNumber(r.first) && r.first != p1)
            return fail("first placeholder");
        if (!isNumber(r.second) && r.second != p2)
            return fail("second placeholder");
        if (!isNumber(r.result) && r.result != pv)
            return fail("difference placeholder");
        if (r.line != r.first + QStringLiteral(" - ") + r.second + QStringLiteral(" = ") + r.result)
            return fail("line form");
    }
    return {};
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
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            QueueAsker asker({});
            const ProblemTable t = runRule(subtraction(kind, s1, s2, side), seed, asker);
            QVERIFY(asker.asked.isEmpty());
            QCOMPARE(t.lineWidth.value_or(0), width);
            for (int i = 1; i <= ProblemTable::RowCount; ++i) {
                const QString why = ruleBreak(kind, s1, s2, side, t.row(i));
                if (!why.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("seed %1 row %2 %3").arg(seed).arg(i).arg(why)));
            }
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
                const QString lower = t.row(i).first.mid(1);
                zeros += int(lower.count(QLatin1Char('0')));
                digits += int(lower.size());
            }
        }
        QVERIFY2(zeros > digits * 2 / 3 && zeros < digits * 5 / 6, qPrintable(QStringLiteral("%1 of %2").arg(zeros).arg(digits)));
    }

    // Equal leading digits five over five with the larger rest below would go negative.
    void fiveOverFiveStaysNonNegative()
    {
        int fixed = 0;
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            RandomSource rng;
            rng.seed(seed);
            Digits A{0, 0, 5}, B{9, 0, 5}; // 500 - 509
            fixLeadingDigits(A, B, rng);
            QVERIFY(digitsValue(A) >= digitsValue(B));
            fixed += A.back() == 5 && B.back() == 4;
        }
        QVERIFY(fixed > 0);
    }

    void exactRowsAfterSeedOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("tek 9 E") << "Tek Basamaklı Sayılarla" << "9" << "E" << false
                                 << QStringList{"5 - 3 =", "7 - 1 =", "5 - 4 =", "6 - 1 =", "9 - 2 ="};
        QTest::newRow("bol 2 2") << "Bol Sıfırlı Çıkarma" << "2" << "2" << false
                                 << QStringList{"40 - 23 =", "80 - 66 =", "30 - 24 =", "80 - 75 =", "50 - 11 ="};
        QTest::newRow("verilmeyenli 2 2 side")
            << "Verilmeyenli Çıkarma" << "2" << "2" << true
            << QStringList{"75 - ..... = 42", "..... - 37 = 9", "38 - ..... = 14", "..... - 75 = 13", "51 - ..... = 40"};
    }
    void exactRowsAfterSeedOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(bool, side);
        QFETCH(QStringList, lines);
        QueueAsker asker({});
        const ProblemTable t = runRule(subtraction(kind, s1, s2, side), 1, asker);
        QStringList got;
        for (int i = 1; i <= lines.size(); ++i)
            got << t.row(i).line;
        QCOMPARE(got, lines);
    }
};

QTEST_GUILESS_MAIN(TestCikarma)
#include "tst_dortislem_cikarma.moc"
