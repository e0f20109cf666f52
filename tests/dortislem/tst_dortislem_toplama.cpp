#include "Errors.h"
#include "RuleTestSupport.h"
#include "Toplama.h"

#include <QTest>

using namespace DortIslem;

namespace {

RuleRequest additionSettings(const QString& kind, const QString& s1, const QString& s2, bool side)
{
    return {QStringLiteral("Toplama"), kind, s1, s2, side ? Layout::SideBySide : Layout::Column};
}

ProblemTable run(const RuleRequest& request, std::uint32_t seed, QueueAsker& asker)
{
    return runRule(request, seed, asker);
}

int digits(const QString& t) { return int(t.size()); }

// Checks one row against its kind's rule; returns an empty text when it holds.
QString ruleBreak(const QString& kind, int d1, int d2, const QStringList& answers, bool side, const ProblemTable& t,
                  int i)
{
    const ProblemRow& r = t.row(i);
    const int a = r.first.toInt(), b = r.second.toInt(), sum = r.result.toInt();
    auto fail = [&](const char* why) { return QStringLiteral("row %1 (%2): %3").arg(i).arg(r.line, why); };
    const bool plain = kind != QStringLiteral("İkiden fazla sayı ile") && kind != QStringLiteral("Verilmeyenli Toplama");
    if (plain) {
        if (!isNumber(r.first) || !isNumber(r.second) || a + b != sum)
            return fail("sum or texts wrong");
        if (r.line != QStringLiteral("%1 + %2 =").arg(r.first, r.second))
            return fail("line form");
    }
    auto firstOperandRepeats = [&] {
        return (i > 1 && t.row(i - 1).first == r.first) || (i > 2 && t.row(i - 2).first == r.first);
    };
    if (kind == QStringLiteral("Tek Basamaklı Sayılarla")) {
        if (a > d1 || b > d1)
            return fail("operand above the largest number");
        if (i <= 2 && a == 0)
            return fail("rows 1 and 2 start with 0");
        if (d2 == 0 && (a == 0 || b == 0))
            return fail("zero although zeros are off");
        if (firstOperandRepeats())
            return fail("first operand repeats");
    } else if (kind == QStringLiteral("20'den Küçük Sayılarla")) {
        if (b < 1 || b > 9 || sum > 20 || a < 1 || a > 17)
            return fail("out of range");
        if (firstOperandRepeats())
            return fail("first operand repeats");
    } else if (kind == QStringLiteral("Eldesiz Toplama")) {
        if (digits(r.first) != d1 || digits(r.second) != std::min(d1, d2) || r.first.contains(QLatin1Char('9')))
            return fail("digit counts or a 9 on top");
        for (int k = 0; k < digits(r.second); ++k)
            if (r.first[digits(r.first) - 1 - k].digitValue() + r.second[digits(r.second) - 1 - k].digitValue() > 9)
                return fail("a column carries");
    } else if (kind == QStringLiteral("Eldeli Toplama")) {
        const int e2 = std::min(d1, d2);
        if (digits(r.first) != d1)
            return fail("first number lost or gained a digit");
        if (e2 == 1 && (b < 2 || b > 9))
            return fail("one-digit second number outside 2..9");
        const bool noThree = d1 == 2 && e2 == 2 && answers.value(0) == QStringLiteral("no");
        if (noThree && (sum > 99 || a > 80 || b < 10))
            return fail("three-digit sum although refused");
        if (!noThree && e2 >= 2 && (digits(r.second) != e2 || b == pow10(e2 - 1)))
            return fail("second number digit count");
        const bool forced = e2 == 1 && answers.value(0) == QStringLiteral("no");
        if (forced && (a % 10 == 0 || a % 10 == 9 || a % 10 + b < 10))
            return fail("units column does not carry");
    } else if (kind == QStringLiteral("İkiden fazla sayı ile")) {
        const auto m = QRegularExpression(QStringLiteral("^(\\d+) \\+ (\\d+) \\+ (\\d+) =$")).match(r.line);
        if (!m.hasMatch() || !r.first.isEmpty() || !r.second.isEmpty())
            return fail("line form");
        const int x = m.captured(1).toInt(), y = m.captured(2).toInt(), z = m.captured(3).toInt();
        if (x + y + z != sum)
            return fail("sum");
        if (d1 == 1) {
            int top = answers.isEmpty() ? 7 : answers.value(0).mid(5).toInt();
            if (top < 2 || top > 9)
                top = 5;
            if (x < 1 || x > top - 1 || y < 1 || y > top - 1 || z < 0 || z > top)
                return fail("addend outside the chosen digit");
        } else if (std::min({x, y, z}) < 1 || std::max({x, y, z}) >= pow10(d1)) {
            return fail("addend outside 1..10^d-1");
        }
    } else if (kind == QStringLiteral("10'un Katlarıyla Toplama")) {
        auto fits = [](int v, int d) { return v % 10 == 0 && (d == 2 ? v >= 10 && v <= 90 : v >= 100 && v <= 300); };
        if (!fits(a, d1) || !fits(b, d2))
            return fail("not a multiple of ten in range");
    } else if (kind == QStringLiteral("Verilmeyenli Toplama")) {
        const int e2 = std::min(d1, d2);
        const QString p1 = side ? QStringLiteral(".....") : stars(d1);
        const QString p2 = side ? QStringLiteral(".....") : stars(e2);
        const int hidden = (r.first == p1) + (r.second == p2) + (r.result.startsWith(p1));
        if (hidden != 1)
            return fail("not exactly one number hidden");
        if (r.line != r.first + QStringLiteral(" + ") + r.second + QStringLiteral(" = ") + r.result)
            return fail("line form");
        if (r.first == p1 && digits(QString::number(sum - b)) != d1)
            return fail("hidden first number has the wrong digit count");
        if (r.second == p2 && digits(QString::number(sum - a)) != e2)
            return fail("hidden second number has the wrong digit count");
        if (r.result.startsWith(p1)) {
            const bool longer = a + b >= pow10(d1);
            if (digits(r.first) != d1 || r.result != (longer && !side ? p1 + QStringLiteral(" *") : p1))
                return fail("hidden sum placeholder");
        }
    }
    return {};
}

}

class TestToplama : public QObject {
    Q_OBJECT
private slots:
    void dNumberStaysWithinItsDigits_data()
    {
        QTest::addColumn<int>("d");
        for (int d = 1; d <= 5; ++d)
            QTest::addRow("d=%d", d) << d;
    }
    void dNumberStaysWithinItsDigits()
    {
        QFETCH(int, d);
        RandomSource rng;
        rng.seed(7);
        int lowest = pow10(d), highest = 0;
        for (int i = 0; i < 3000; ++i) {
            const int x = drawNumber(rng, d);
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        QVERIFY(lowest >= (d == 1 ? 1 : pow10(d - 1)));
        QVERIFY(highest <= pow10(d) - 1);
        QVERIFY(highest - lowest > (pow10(d) - pow10(d - 1)) / 2);
    }

    void placeholdersAndDigitLists()
    {
        QCOMPARE(stars(1), QStringLiteral("*"));
        QCOMPARE(stars(4), QStringLiteral("* * * *"));
        QCOMPARE(placeholder(3, Layout::SideBySide), QStringLiteral("....."));
        const Digits units{7, 0, 3}; // 307
        QCOMPARE(digitsText(units), QStringLiteral("307"));
        QCOMPARE(digitsValue(units), 307LL);
        QCOMPARE(lineText(QStringLiteral("12"), Operation::Bolme, QStringLiteral("4")), QStringLiteral("12 ÷ 4 ="));
    }

    void everyRowFollowsItsRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("width");
        const QString three = ToplamaTexts::threeDigitSum(), carry = ToplamaTexts::sometimesNoCarry();
        auto row = [](const char* name, const char* kind, const char* s1, const char* s2, bool side,
                      QStringList answers, QStringList asked, int width) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(s1) << QString::fromUtf8(s2) << side
                                << answers << asked << width;
        };
        row("tek 9 E", "Tek Basamaklı Sayılarla", "9", "E", false, {}, {}, 30);
        row("tek 3 H", "Tek Basamaklı Sayılarla", "3", "H", false, {}, {}, 30);
        row("yirmi", "20'den Küçük Sayılarla", "", "", false, {}, {}, 40);
        row("eldesiz 3 2", "Eldesiz Toplama", "3", "2", false, {}, {}, 52);
        row("eldesiz 2 4 capped", "Eldesiz Toplama", "2", "4", false, {}, {}, 42);
        row("eldesiz 4 4", "Eldesiz Toplama", "4", "4", false, {}, {}, 62);
        row("eldeli 2 2 no", "Eldeli Toplama", "2", "2", false, {"no"}, {three}, 42);
        row("eldeli 2 2 yes", "Eldeli Toplama", "2", "2", false, {"yes"}, {three}, 42);
        row("eldeli 3 1 forced", "Eldeli Toplama", "3", "1", false, {"no"}, {carry}, 52);
        row("eldeli 4 1 forced", "Eldeli Toplama", "4", "1", false, {"no"}, {carry}, 62);
        row("eldeli 2 1 forced", "Eldeli Toplama", "2", "1", false, {"no"}, {carry}, 42);
        row("eldeli 3 1 free", "Eldeli Toplama", "3", "1", false, {"yes"}, {carry}, 52);
        row("eldeli 3 4 capped", "Eldeli Toplama", "3", "4", false, {}, {}, 52);
        row("ikiden 1 typed 12", "İkiden fazla sayı ile", "1", "", true, {"text:12"}, {ToplamaTexts::largestDigit()}, 0);
        row("ikiden 1 default", "İkiden fazla sayı ile", "1", "", true, {}, {ToplamaTexts::largestDigit()}, 0);
        row("ikiden 3", "İkiden fazla sayı ile", "3", "", true, {}, {}, 0);
        row("katlar 3 2", "10'un Katlarıyla Toplama", "3", "2", true, {}, {}, 0);
        row("katlar 2 3", "10'un Katlarıyla Toplama", "2", "3", true, {}, {}, 0);
        row("verilmeyenli 2 2 side", "Verilmeyenli Toplama", "2", "2", true, {"no"}, {three}, 42);
        row("verilmeyenli 2 2 column", "Verilmeyenli Toplama", "2", "2", false, {"yes"}, {three}, 42);
        row("verilmeyenli 1 1 asks nothing", "Verilmeyenli Toplama", "1", "1", false, {}, {}, 32);
        row("verilmeyenli 4 1 forced", "Verilmeyenli Toplama", "4", "1", false, {"no"}, {carry}, 62);
        row("verilmeyenli 3 3", "Verilmeyenli Toplama", "3", "3", false, {}, {}, 52);
    }
    void everyRowFollowsItsRule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(bool, side);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, width);
        const int d1 = s1.toInt();
        // "Tek Basamaklı" passes its zero setting as 1 for "E" and 0 for "H".
        const int d2 = s2 == QStringLiteral("E") ? 1 : s2.toInt();
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            QueueAsker asker(answers);
            const ProblemTable t = run(additionSettings(kind, s1, s2, side), seed, asker);
            QCOMPARE(asker.asked, asked);
            QCOMPARE(t.lineWidth.value_or(0), width);
            for (int i = 1; i <= ProblemTable::RowCount; ++i) {
                const QString why = ruleBreak(kind, d1, d2, answers, side, t, i);
                if (!why.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(why)));
            }
        }
    }

    // Zero first operands can appear after rows 1 and 2 when zeros are on.
    void zerosAppearOnlyWhenAllowed()
    {
        QueueAsker asker({});
        const ProblemTable t = run(additionSettings(QStringLiteral("Tek Basamaklı Sayılarla"), QStringLiteral("9"),
                                                    QStringLiteral("E"), false),
                                   3, asker);
        bool zero = false;
        for (int i = 3; i <= 100; ++i)
            zero = zero || t.row(i).first == QStringLiteral("0") || t.row(i).second == QStringLiteral("0");
        QVERIFY(zero);
    }

    // The same seed and answers give the same problems, in the drawing order.
    void exactRowsAfterSeedOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("eldeli 3 2") << QStringLiteral("Eldeli Toplama") << "3" << "2" << false << QStringList{}
                                    << QStringList{"230 + 15 =", "279 + 47 =", "209 + 51 =", "195 + 64 =", "751 + 66 ="};
        QTest::newRow("verilmeyenli 2 2 side")
            << QStringLiteral("Verilmeyenli Toplama") << "2" << "2" << true << QStringList{"no"}
            << QStringList{"30 + 25 = .....", "47 + ..... = 94", "55 + 31 = .....", "..... + 22 = 42", "15 + ..... = 59"};
    }
    void exactRowsAfterSeedOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(bool, side);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, lines);
        QueueAsker asker(answers);
        const ProblemTable t = run(additionSettings(kind, s1, s2, side), 1, asker);
        QStringList got;
        for (int i = 1; i <= lines.size(); ++i)
            got << t.row(i).line;
        QCOMPARE(got, lines);
    }

    void typedAnswerThatIsNoNumberEndsTheRuleBeforeAnyDraw()
    {
        RandomSource rng;
        rng.seed(1);
        QueueAsker asker({QStringLiteral("text:yedi")});
        const Settings settings = additionSettings(QStringLiteral("İkiden fazla sayı ile"), "1", {}, true).settings();
        QVERIFY_THROWS_EXCEPTION(ConversionError, generateIkidenFazlaToplama(settings, rng, asker));
        QCOMPARE(rng.draws(), 0LL);
    }
};

QTEST_GUILESS_MAIN(TestToplama)
#include "tst_dortislem_toplama.moc"
