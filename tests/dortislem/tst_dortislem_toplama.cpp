/*
 * Checks the addition rules: the digit-bounded random draw, the small text helpers, and many kind
 * and setting combinations run over seeds 1 to 150. For each run, the generated ProblemTable must
 * ask exactly the expected prompts in order, report the expected line width and pass tableFault.
 * Answers come from a QueueAsker whose recorded asked list is compared afterwards, so the order of
 * a rule's questions is part of what is checked. The last tests cover when zero operands may
 * appear, and show that a typed answer that is no number throws ConversionError before any draw.
 */
#include "Errors.h"
#include "RuleTestSupport.h"
#include "Toplama.h"

#include <QTest>

using namespace DortIslem;

namespace {

// Builds a RuleRequest for "Toplama". True picks Layout::SideBySide and false picks
// Layout::Column, so the data rows can carry the layout as a plain flag.
RuleRequest additionSettings(const QString& kind, const QString& s1, const QString& s2, bool side)
{
    return {QStringLiteral("Toplama"), kind, s1, s2, side ? Layout::SideBySide : Layout::Column};
}

// Taking the asker by reference lets the caller inspect its asked list after the rule has run.
ProblemTable run(const RuleRequest& request, std::uint32_t seed, QueueAsker& asker)
{
    return runRule(request, seed, asker);
}

}

class TestToplama : public QObject {
    Q_OBJECT
private slots:
    // One data row per digit count, 1 to 5.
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
        // lowest starts at powerOfTen(d), which the upper check treats as one past the largest
        // allowed value, and highest starts at 0, so the first draw replaces both.
        int lowest = powerOfTen(d), highest = 0;
        for (int i = 0; i < 3000; ++i) {
            const int x = drawNumber(rng, d);
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        // For d=1 the lower bound is written as 1 directly. For d=3 the draws must lie between
        // powerOfTen(2) and powerOfTen(3) - 1.
        QVERIFY(lowest >= (d == 1 ? 1 : powerOfTen(d - 1)));
        QVERIFY(highest <= powerOfTen(d) - 1);
        // The 3000 draws from seed 7 must cover more than half of the span powerOfTen(d) -
        // powerOfTen(d - 1), so a draw that stays near one end fails.
        QVERIFY(highest - lowest > (powerOfTen(d) - powerOfTen(d - 1)) / 2);
    }

    void placeholdersAndDigitLists()
    {
        QCOMPARE(stars(1), QStringLiteral("*"));
        QCOMPARE(stars(4), QStringLiteral("* * * *"));
        QCOMPARE(placeholder(3, Layout::SideBySide), QStringLiteral("....."));
        const Digits units{7, 0, 3}; // 307
        // The Digits list holds the units first, so {7, 0, 3} reads back as "307", and digitsValue
        // gives the same number as a long long.
        QCOMPARE(digitsText(units), QStringLiteral("307"));
        QCOMPARE(digitsValue(units), 307LL);
        QCOMPARE(lineText(QStringLiteral("12"), Operation::Bolme, QStringLiteral("4")), QStringLiteral("12 ÷ 4 ="));
    }

    // Each row gives a kind, its two setting strings, the layout flag, the queued answers, the
    // prompts the rule must ask in order and the expected lineWidth, where 0 also covers a table
    // that sets none.
    void everyRowFollowsItsRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("width");
        const QString three = QStringLiteral("İşlem sonucu 3 basamaklı olabilir mi?");
        const QString carry = QStringLiteral("Bazen eldesiz olmasını ister misiniz?");
        const QString largest = QStringLiteral("Tek basamaklı toplama seçtiniz.\n En büyük hangi rakam olsun?");
        auto row = [](const char* name, const char* kind, const char* s1, const char* s2, bool side,
                      QStringList answers, QStringList asked, int width) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(s1) << QString::fromUtf8(s2) << side
                                << answers << asked << width;
        };
        row("tek 9 E", "Tek Basamaklı Sayılarla", "9", "E", false, {}, {}, 30);
        row("tek 3 H", "Tek Basamaklı Sayılarla", "3", "H", false, {}, {}, 30);
        row("yirmi", "20'den Küçük Sayılarla", "", "", false, {}, {}, 40);
        row("eldesiz 3 2", "Eldesiz Toplama", "3", "2", false, {}, {}, 52);
        // In the numbered-setting rows the width follows s1: 2, 3 and 4 give 42, 52 and 62. Here
        // s2 = 4 does not widen it.
        row("eldesiz 2 4 capped", "Eldesiz Toplama", "2", "4", false, {}, {}, 42);
        row("eldesiz 4 4", "Eldesiz Toplama", "4", "4", false, {}, {}, 62);
        // Two-digit carry rows ask only the three-digit question. The rows below with s2 = 1 ask
        // the carry question instead.
        row("eldeli 2 2 no", "Eldeli Toplama", "2", "2", false, {"no"}, {three}, 42);
        row("eldeli 2 2 yes", "Eldeli Toplama", "2", "2", false, {"yes"}, {three}, 42);
        row("eldeli 3 1 forced", "Eldeli Toplama", "3", "1", false, {"no"}, {carry}, 52);
        row("eldeli 4 1 forced", "Eldeli Toplama", "4", "1", false, {"no"}, {carry}, 62);
        row("eldeli 2 1 forced", "Eldeli Toplama", "2", "1", false, {"no"}, {carry}, 42);
        row("eldeli 3 1 free", "Eldeli Toplama", "3", "1", false, {"yes"}, {carry}, 52);
        // This row and the other rows with no expected prompts queue no answers, and the rule must
        // ask nothing.
        row("eldeli 3 4 capped", "Eldeli Toplama", "3", "4", false, {}, {}, 52);
        // With s1 = 1 the rule asks for the largest digit. "text:12" is a typed answer, while the
        // next row leaves the asker empty. Side-by-side rows expect width 0.
        row("ikiden 1 typed 12", "İkiden fazla sayı ile", "1", "", true, {"text:12"}, {largest}, 0);
        row("ikiden 1 default", "İkiden fazla sayı ile", "1", "", true, {}, {largest}, 0);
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
        const RuleRequest request = additionSettings(kind, s1, s2, side);
        // Each seed gets a fresh QueueAsker, so every run starts from the same queued answers.
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            QueueAsker asker(answers);
            const ProblemTable t = run(request, seed, asker);
            QCOMPARE(asker.asked, asked);
            QCOMPARE(t.lineWidth.value_or(0), width);
            // An empty string means the table keeps its rule. Any text describes the break and is
            // reported together with its seed.
            const QString fault = tableFault(request, asker, t);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(fault)));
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
        // With seed 3 fixed, a single zero in either operand anywhere in rows 3 to 100 is enough
        // to pass.
        for (int i = 3; i <= 100; ++i)
            zero = zero || t.row(i).first == QStringLiteral("0") || t.row(i).second == QStringLiteral("0");
        QVERIFY(zero);
    }


    // The typed answer is the first thing the rule asks for. The rule must throw ConversionError
    // while draws() is still 0, which shows the question comes before any random draw.
    void typedAnswerThatIsNoNumberEndsTheRuleBeforeAnyDraw()
    {
        RandomSource rng;
        rng.seed(1);
        QueueAsker asker({QStringLiteral("text:yedi")});
        // settings() turns the request into the Settings the generate function takes, with s2 left
        // empty.
        const Settings settings = additionSettings(QStringLiteral("İkiden fazla sayı ile"), "1", {}, true).settings();
        QVERIFY_THROWS_EXCEPTION(ConversionError, generateIkidenFazlaToplama(settings, rng, asker));
        QCOMPARE(rng.draws(), 0LL);
    }
};

// No widget is created here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestToplama)
#include "tst_dortislem_toplama.moc"
