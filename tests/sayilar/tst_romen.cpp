#include "Page.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "RomenGenerators.h"
#include "RomenPage.h"
#include "TFormVelnorRomen.h"
#include "TestSupport.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

const QStringList Numerals = {"I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                              "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

// 0 when the text is not one of the twenty numerals a sheet may use.
int valueOf(const QString& numeral)
{
    return int(Numerals.indexOf(numeral)) + 1;
}

QStringList pageTexts(const Page& page)
{
    QStringList texts;
    for (int k = 1; k <= 100; ++k)
        texts << page.cell(QStringLiteral("QRRichText%1").arg(k)).text;
    return texts;
}

}

class TestRomen : public QObject {
    Q_OBJECT
private slots:
    void numeralsOneToTwenty()
    {
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(romanNumeral(n), Numerals[n - 1]);
    }

    void problemsKeepTheirBounds_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("firstAddendMax");
        QTest::newRow("M=10") << 10 << 7;
        QTest::newRow("M=15") << 15 << 11;
        QTest::newRow("M=20") << 20 << 15;
    }
    void problemsKeepTheirBounds()
    {
        QFETCH(int, largest);
        QFETCH(int, firstAddendMax);
        static const QRegularExpression form(QStringLiteral("^([IVX]+) ([+-]) ([IVX]+) =$"));
        int additions = 0;
        int total = 0;
        QSet<int> firstAddends;
        RandomSource random;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            random.seed(seed);
            random.resetCounters();
            const QStringList problems = generateRomen(largest, random);
            QCOMPARE(problems.size(), 100);
            QCOMPARE(random.nonPositiveCalls(), 0);
            for (const QString& p : problems) {
                const auto m = form.match(p);
                QVERIFY2(m.hasMatch(), qPrintable(p));
                const int a = valueOf(m.captured(1));
                const int b = valueOf(m.captured(3));
                QVERIFY2(a >= 1 && b >= 1, qPrintable(p));
                ++total;
                if (m.captured(2) == QLatin1String("+")) {
                    ++additions;
                    firstAddends.insert(a);
                    QVERIFY2(a <= firstAddendMax && a + b <= largest, qPrintable(p));
                } else {
                    QVERIFY2(a >= 2 && a <= largest && b < a, qPrintable(p));
                }
            }
        }
        QVERIFY(firstAddends.contains(firstAddendMax));
        QVERIFY2(additions > total * 45 / 100 && additions < total * 55 / 100, qPrintable(QString::number(additions)));
    }

    // Worked out by hand from the source's draws (velnor-batch "draw").
    void knownSeedGivesTheHandDrawnProblems_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("largest");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("seed 1, M=10") << 1u << 10 << QStringList{"III + V =", "IV - III ="};
        QTest::newRow("seed 7, M=20") << 7u << 20 << QStringList{"X + VIII =", "XIV + V ="};
    }
    void knownSeedGivesTheHandDrawnProblems()
    {
        QFETCH(uint, seed);
        QFETCH(int, largest);
        QFETCH(QStringList, first);
        RandomSource random;
        random.seed(seed);
        QCOMPARE(generateRomen(largest, random).mid(0, first.size()), first);
    }

    void cellPositions_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("1 top of column 1") << 1 << QRect(12, 58, 160, 20);
        QTest::newRow("6 taller") << 6 << QRect(12, 258, 160, 22);
        QTest::newRow("25 last row, left half") << 25 << QRect(12, 1010, 160, 20);
        QTest::newRow("26 top of column 2") << 26 << QRect(191, 58, 160, 20);
        QTest::newRow("50") << 50 << QRect(191, 1010, 160, 20);
        QTest::newRow("90 top of column 3") << 90 << QRect(372, 58, 160, 20);
        QTest::newRow("95 taller") << 95 << QRect(372, 258, 160, 22);
        QTest::newRow("99") << 99 << QRect(372, 418, 160, 20);
        QTest::newRow("75 after 99") << 75 << QRect(372, 458, 160, 20);
        QTest::newRow("88 two px left") << 88 << QRect(370, 978, 160, 20);
        QTest::newRow("89 last row, right half") << 89 << QRect(372, 1010, 160, 20);
        QTest::newRow("74 top of column 4") << 74 << QRect(552, 58, 160, 20);
        QTest::newRow("61") << 61 << QRect(552, 578, 160, 20);
        QTest::newRow("51 between 61 and 60") << 51 << QRect(552, 618, 160, 20);
        QTest::newRow("60") << 60 << QRect(552, 658, 160, 20);
        QTest::newRow("52") << 52 << QRect(552, 978, 160, 20);
        QTest::newRow("100") << 100 << QRect(552, 1010, 160, 20);
    }
    void cellPositions()
    {
        QFETCH(int, k);
        QFETCH(QRect, rect);
        const Page page = romenPage();
        const Cell& c = page.cell(QStringLiteral("QRRichText%1").arg(k));
        QCOMPARE(QRect(c.left, c.top, c.width, c.height), rect);
        QCOMPARE(c.font.family, QStringLiteral("Times New Roman"));
        QCOMPARE(c.font.pixelSize, 19);
        QVERIFY(c.autoStretch);
        QCOMPARE(c.frame, unsigned(FrameNone));
    }

    void everyProblemHasOneCellAndTheRulesSeparateColumns()
    {
        QSet<int> seen;
        for (const auto& column : fourColumnDesign())
            for (int k : column)
                seen.insert(k);
        QCOMPARE(seen.size(), 100);
        QCOMPARE(*std::min_element(seen.begin(), seen.end()), 1);
        QCOMPARE(*std::max_element(seen.begin(), seen.end()), 100);

        const Page page = romenPage();
        const struct { const char* name; QRect rect; } rules[] = {
            {"QRShape1", {176, 58, 9, 975}}, {"QRShape2", {357, 58, 9, 975}}, {"QRShape3", {536, 58, 10, 975}}};
        for (const auto& rule : rules) {
            const Cell& c = page.cell(QString::fromLatin1(rule.name));
            QCOMPARE(c.kind, CellKind::Line);
            QVERIFY(c.vertical);
            QCOMPARE(c.penWidth, 1);
            QCOMPARE(QRect(c.left, c.top, c.width, c.height), rule.rect);
        }
    }

    void windowWritesTheDrawAndFooter()
    {
        ScriptedSeams seams;
        TFormVelnorRomen window;
        TestUser user(window);
        QVERIFY(window.generateButton()->isEnabled());
        QVERIFY(!window.previewButton()->isEnabled());
        QVERIFY(!window.printButton()->isEnabled());

        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("20")));
        window.teacherEdit()->setText(QStringLiteral("  "));
        window.dateEdit()->setText(QString());
        RandomSource::process().seed(42);
        window.generateButton()->click();

        RandomSource expected;
        expected.seed(42);
        QCOMPARE(pageTexts(window.sheet()), generateRomen(20, expected));
        QVERIFY(window.previewButton()->isEnabled());
        QVERIFY(window.printButton()->isEnabled());
        QCOMPARE(window.sheet().cell(window.sheet().teacherCellName).text, QStringLiteral("Hazırlayan:   "));
        QCOMPARE(window.sheet().cell(window.sheet().dateCellName).text, QString());

        // A new largest number withdraws preview and print until the next sheet.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("15")));
        QVERIFY(!window.previewButton()->isEnabled());
        QVERIFY(!window.printButton()->isEnabled());
        QVERIFY(window.generateButton()->isEnabled());
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    void renderedPageShowsFourColumnsAndThreeRules()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("romen.png");
        const BatchRun run = runBatch({"--seed", "3", "click", "FormVelnorRomen.ButtonHazirla", "export",
                                       "FormVelnorRomen.QuickRepSayilar", png});
        QCOMPARE(run.code, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(794, 1123));
        const QPoint origin(38, 19);
        for (int left : {12, 191, 372, 552}) {
            QVERIFY(inkIn(image, QRect(origin + QPoint(left, 58), QSize(150, 20))) > 20);
            QVERIFY(inkIn(image, QRect(origin + QPoint(left, 1010), QSize(150, 23))) > 20);
        }
        for (int centre : {180, 361, 541})
            QVERIFY(inkIn(image, QRect(origin + QPoint(centre - 1, 500), QSize(3, 100))) >= 100);
        // Between the rows the paper stays blank.
        QCOMPARE(inkIn(image, QRect(origin + QPoint(12, 82), QSize(150, 14))), 0);
    }
};

QTEST_MAIN(TestRomen)
#include "tst_romen.moc"
