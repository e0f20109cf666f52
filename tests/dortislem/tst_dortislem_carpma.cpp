/*
 * Checks the multiplication rules by running each kind through runRule over many seeds. A
 * QueueAsker feeds scripted answers to each run. Each run is checked for the question asked, the
 * reported line width and whatever tableFault reports for the table. A second test pools the lines
 * of a few seeds to show that the ends of a rule's range really appear. A third shows that a typed
 * answer that is not a number stops the multi-digit rule with a ConversionError before the random
 * source is used.
 */
#include "Carpma.h"
#include "Errors.h"
#include "RuleTestSupport.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace DortIslem;

namespace {

// Builds a request for the operation named "Çarpma"; side picks Layout::SideBySide, so callers
// that leave it out get Layout::Column.
RuleRequest multiplication(const QString& kind, const QString& s1, const QString& s2, bool side = false)
{
    return {QStringLiteral("Çarpma"), kind, s1, s2, side ? Layout::SideBySide : Layout::Column};
}

}

class TestCarpma : public QObject {
    Q_OBJECT
private slots:
    void everyRowFollowsItsRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        // The queued replies the asker hands out in order, written as "text:<value>"; an empty
        // list queues nothing.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("typed"); // the largest digit the rule should use
        // The lineWidth the table must report, 0 meaning none: side-by-side rows expect 0, and the
        // column rows follow s1 (2 → 42, 3 → 52, 4 → 62) or are 30 for the single-digit kinds.
        QTest::addColumn<int>("width");
        auto row = [](const char* name, const char* kind, const char* s1, const char* s2, bool side,
                      QStringList answers, int typed, int width) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(s1) << QString::fromUtf8(s2) << side
                                << answers << typed << width;
        };
        row("tek 2 H", "Tek Basamaklı Sayılarla", "2", "H", false, {}, 0, 30);
        row("tek 9 E", "Tek Basamaklı Sayılarla", "9", "E", false, {}, 0, 30);
        row("tablo 5 H", "Çarpım Tablosu", "5", "H", false, {}, 0, 30);
        row("tablo 2 E", "Çarpım Tablosu", "2", "E", true, {}, 0, 30);
        row("rakama 7 E", "Rakama Özel Çarpım Tablosu", "7", "E", false, {}, 0, 30);
        row("rakama 2 H", "Rakama Özel Çarpım Tablosu", "2", "H", false, {}, 0, 30);
        row("eldesiz 3 2", "Eldesiz çarpma", "3", "2", false, {}, 0, 52);
        row("eldesiz 4 1", "Eldesiz çarpma", "4", "1", false, {}, 0, 62);
        row("tek eldeli 4 9", "Tek basamaklı sayı ile eldeli", "4", "9", false, {}, 0, 62);
        row("tek eldeli 2 2", "Tek basamaklı sayı ile eldeli", "2", "2", false, {}, 0, 42);
        row("basit 3 2 typed 3", "Çok basamaklı sayılarla basit", "3", "2", false, {"text:3"}, 3, 52);
        // These rows pin how the typed digit is taken: nothing queued gives 5, "12" and "1" also
        // end as 5, while "3" and "9" are kept as typed.
        row("basit 2 4 default", "Çok basamaklı sayılarla basit", "2", "4", false, {}, 5, 62);
        row("basit 4 4 typed 12", "Çok basamaklı sayılarla basit", "4", "4", false, {"text:12"}, 5, 62);
        row("basit 3 3 typed 1", "Çok basamaklı sayılarla basit", "3", "3", false, {"text:1"}, 5, 52);
        row("basit 2 2 typed 9", "Çok basamaklı sayılarla basit", "2", "2", false, {"text:9"}, 9, 42);
        row("eldeli 3 2", "Çok basamaklı sayılarla eldeli", "3", "2", false, {}, 0, 52);
        row("eldeli 2 4", "Çok basamaklı sayılarla eldeli", "2", "4", false, {}, 0, 62);
        row("kisa 2 E", "Kısa yoldan çarpma", "2", "E", true, {}, 0, 0);
        row("kisa 4 H", "Kısa yoldan çarpma", "4", "H", true, {}, 0, 0);
        row("verilmeyenli 4 9", "Verilmeyenli çarpma", "4", "9", false, {}, 0, 62);
        row("verilmeyenli 2 2", "Verilmeyenli çarpma", "2", "2", false, {}, 0, 42);
        row("verilmeyenli 3 5 side", "Verilmeyenli çarpma", "3", "5", true, {}, 0, 52);
    }
    void everyRowFollowsItsRule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(bool, side);
        QFETCH(QStringList, answers);
        QFETCH(int, typed);
        QFETCH(int, width);
        // Only this kind asks for its largest digit; for every other kind asker.asked must stay
        // empty.
        const bool asks = kind == QStringLiteral("Çok basamaklı sayılarla basit");
        const RuleRequest request = multiplication(kind, s1, s2, side);
        // 150 seeds per row make it likely that a rule which only sometimes breaks its constraints
        // is caught.
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            // A fresh asker per seed restarts the answer queue and clears the record of questions
            // and answers.
            QueueAsker asker(answers);
            const ProblemTable t = runRule(request, seed, asker);
            QCOMPARE(asker.asked, asks ? QStringList{QStringLiteral("Çarpma işleminde en büyük rakam kaç olsun?")} : QStringList{});
            QCOMPARE(t.lineWidth.value_or(0), width);
            if (asks)
                QCOMPARE(asker.given.inputValue(), std::optional<int>(typed));
            // tableFault returns an empty string when every row follows the rule of the request;
            // the seed goes into the message so a failing run can be repeated.
            const QString fault = tableFault(request, asker, t);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(fault)));
        }
    }

    // What the ranges promise at their ends actually turns up.
    void rangeEndsOccur_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<QStringList>("lines");
        // For this kind the two listed lines are the only ones allowed, which the size comparison
        // below enforces.
        QTest::newRow("tek 2 H: only 1 x 2 and 2 x 2")
            << "Tek Basamaklı Sayılarla" << "2" << "H" << QStringList{"1 x 2 =", "2 x 2 ="};
        QTest::newRow("rakama 7 E: 0 and 10") << "Rakama Özel Çarpım Tablosu" << "7" << "E"
                                              << QStringList{"7 x 0 =", "7 x 10 ="};
    }
    void rangeEndsOccur()
    {
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(QStringList, lines);
        QSet<QString> seen;
        // Lines are pooled over five seeds because one table need not contain both ends of a
        // range.
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            QueueAsker asker({});
            const ProblemTable t = runRule(multiplication(kind, s1, s2), seed, asker);
            for (int i = 1; i <= ProblemTable::RowCount; ++i)
                seen.insert(t.row(i).line);
        }
        for (const QString& line : lines)
            QVERIFY2(seen.contains(line), qPrintable(line));
        // Only here is the set of lines closed: seeing exactly the listed lines proves that
        // nothing outside them turned up.
        if (kind == QStringLiteral("Tek Basamaklı Sayılarla"))
            QCOMPARE(seen.size(), lines.size());
    }

    void typedAnswerThatIsNoNumberEndsTheRuleBeforeAnyDraw()
    {
        RandomSource rng;
        rng.seed(1);
        QueueAsker asker({QStringLiteral("text:beş")});
        // The generator is called directly with the request's settings so that the ConversionError
        // it throws reaches the test.
        const Settings settings = multiplication(QStringLiteral("Çok basamaklı sayılarla basit"), "3", "2").settings();
        QVERIFY_THROWS_EXCEPTION(ConversionError, generateCokBasamakliBasitCarpma(settings, rng, asker));
        // A draw count of 0 shows the typed text is parsed before any random number is drawn.
        QCOMPARE(rng.draws(), 0LL);
    }
};

QTEST_GUILESS_MAIN(TestCarpma)
#include "tst_dortislem_carpma.moc"
