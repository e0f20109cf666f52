/*
 * Tests the Roman-numeral addition and subtraction sheet: the numeral table, the generator's
 * bounds and seeded output, the fixed layout of the hundred problem cells and three column rules,
 * the window's buttons and footer, the rendered page, the answer key's placement and arithmetic,
 * and the sheet code that rebuilds a sheet. Most checks seed one RandomSource and compare against
 * a second source given the same seed, so a sheet depends only on its seed. Placement is judged
 * from ink boxes and counts (pageInk, inkIn, inkFaults). Two tests call runBatch with --seed,
 * click and export arguments and read back the PNG or TSV file it writes.
 */
#include "InkCheck.h"
#include "Page.h"
#include "PageInk.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "RomenGenerators.h"
#include "RomenPage.h"
#include "TFormVelnorRomen.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Listed in order from one to twenty, so a numeral's index plus one is its value; romanNumeral and
// the parsing of generated problems are both checked against this list.
const QStringList Numerals = {"I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                              "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

// 0 when the text is not one of the twenty numerals a sheet may use.
int valueOf(const QString& numeral)
{
    // indexOf returns -1 for unknown text, so the sum is 0; "IV" sits at index 3 and gives 4.
    return int(Numerals.indexOf(numeral)) + 1;
}

// Every cell of a page as a line, for comparing two pages whole.
QStringList cellLines(const Page& page)
{
    // Each cell's name, position, size, text, printed flag and answer flag go into one string, so
    // comparing two lists compares all of these fields for every cell, in order.
    QStringList lines;
    for (const Cell& c : page.cells())
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8")
                     .arg(c.name)
                     .arg(c.left)
                     .arg(c.top)
                     .arg(c.width)
                     .arg(c.height)
                     .arg(c.text)
                     .arg(c.printed())
                     .arg(c.answer);
    return lines;
}

// The texts of cells QRRichText1 to QRRichText100 in that order, which is the order of
// generateRomen's list that windowWritesTheDrawAndFooter compares against.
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
    // The subtractive forms IV, IX, XIV and XIX must match the table as well as the additive ones.
    void numeralsOneToTwenty()
    {
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(romanNumeral(n), Numerals[n - 1]);
    }

    // Each largest number M comes with the largest first addend a sum may have; for M=10 that is
    // 7, so "VII + III =" (7 + 3 = 10) is the biggest sum starting with it.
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
        // Accepts only numerals made of I, V and X, one blank on each side of the sign and a
        // trailing " ="; valueOf then rejects any numeral outside the table.
        static const QRegularExpression form(QStringLiteral("^([IVX]+) ([+-]) ([IVX]+) =$"));
        int additions = 0;
        int total = 0;
        QSet<int> firstAddends;
        RandomSource random;
        // Sixty seeds per range, 6000 problems; counters are reset for each seed, so
        // nonPositiveCalls covers only that sheet's draws and must stay 0.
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
                    // With M=15, "XI + IV =" passes: 11 ≤ 11 and 11 + 4 = 15 ≤ 15.
                    QVERIFY2(a <= firstAddendMax && a + b <= largest, qPrintable(p));
                } else {
                    // The minuend is between 2 and M and the subtrahend smaller, so every
                    // difference is at least 1.
                    QVERIFY2(a >= 2 && a <= largest && b < a, qPrintable(p));
                }
            }
        }
        // The bound must actually be reached by some sum, so a generator that never drew
        // firstAddendMax would fail here.
        QVERIFY(firstAddends.contains(firstAddendMax));
        // Sums must be strictly between 2700 and 3300 of the 6000 problems: 6000 * 45 / 100 = 2700
        // and 6000 * 55 / 100 = 3300.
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
        // Only the leading problems are compared, so the rest of the sheet does not affect this
        // check.
        QCOMPARE(generateRomen(largest, random).mid(0, first.size()), first);
    }

    void cellPositions_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QRect>("rect");
        // Cell numbers are not laid out in order within columns 3 and 4 (99 lies above 75, 51
        // between 61 and 60), so each row pins which name occupies which slot; rows 6 and 95 are
        // 22 high and 88 sits two pixels further left.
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
        // Apart from the rectangle, every listed cell must also share one font, Times New Roman at
        // 19 pixels, with auto stretch on and no frame.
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
        // A set of 100 values with minimum 1 and maximum 100 is exactly 1 to 100, so every problem
        // number appears in some column.
        QCOMPARE(seen.size(), 100);
        QCOMPARE(*std::min_element(seen.begin(), seen.end()), 1);
        QCOMPARE(*std::max_element(seen.begin(), seen.end()), 100);

        const Page page = romenPage();
        // Three vertical one-pixel rules split the four columns; the third is 10 wide where the
        // other two are 9.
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
        // Before any sheet exists, only the generate button is enabled.
        QVERIFY(window.generateButton()->isEnabled());
        QVERIFY(!window.previewButton()->isEnabled());
        QVERIFY(!window.printButton()->isEnabled());

        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("20")));
        // A blank teacher name must be kept as typed after "Hazırlayan:", and an empty date must
        // leave the date cell empty.
        window.teacherEdit()->setText(QStringLiteral("  "));
        window.dateEdit()->setText(QString());
        // The window draws from the process-wide source, so seeding it with 42 and a fresh source
        // with 42 must produce the same hundred problems.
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
        // Nothing in this flow may open a dialog.
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    void renderedPageShowsFourColumnsAndThreeRules()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("romen.png");
        // Seed 3, a click on the generate button, then the report exported as an image.
        const BatchRun run = runBatch({"--seed", "3", "click", "FormVelnorRomen.ButtonHazirla", "export",
                                       "FormVelnorRomen.QuickRepSayilar", png});
        QCOMPARE(run.code, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(794, 1123));
        // Cell positions are shifted by this origin to become image pixels on the 794 by 1123
        // page.
        const QPoint origin(38, 19);
        for (int left : {12, 191, 372, 552}) {
            // Both the first row (top 58) and the last row (top 1010) of each of the four columns
            // must carry ink.
            QVERIFY(inkIn(image, QRect(origin + QPoint(left, 58), QSize(150, 20))) > 20);
            QVERIFY(inkIn(image, QRect(origin + QPoint(left, 1010), QSize(150, 23))) > 20);
        }
        // Strips three pixels wide around each rule's middle: 176 + 4 = 180, 357 + 4 = 361 and 536
        // + 5 = 541, each needing at least 100 of ink over 100 rows.
        for (int centre : {180, 361, 541})
            QVERIFY(inkIn(image, QRect(origin + QPoint(centre - 1, 500), QSize(3, 100))) >= 100);
        // Between the rows the paper stays blank.
        QCOMPARE(inkIn(image, QRect(origin + QPoint(12, 82), QSize(150, 14))), 0);
    }

    // Worked out by hand, with the sheets' edges: the smallest result, the
    // largest sum of each range, and the numerals with subtractive forms.
    void resultsInRomanNumerals_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("adds");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("II - I") << 2 << false << 1 << "II - I =" << "I";
        QTest::newRow("XX - XIX") << 20 << false << 19 << "XX - XIX =" << "I";
        QTest::newRow("VII + III, largest 10") << 7 << true << 3 << "VII + III =" << "X";
        QTest::newRow("XI + IV, largest 15") << 11 << true << 4 << "XI + IV =" << "XV";
        QTest::newRow("XV + V, largest 20") << 15 << true << 5 << "XV + V =" << "XX";
        QTest::newRow("V + IV") << 5 << true << 4 << "V + IV =" << "IX";
        QTest::newRow("XVIII - IV") << 18 << false << 4 << "XVIII - IV =" << "XIV";
        QTest::newRow("IX + IX") << 9 << true << 9 << "IX + IX =" << "XVIII";
        QTest::newRow("XX - VI") << 20 << false << 6 << "XX - VI =" << "XIV";
    }
    void resultsInRomanNumerals()
    {
        QFETCH(int, first);
        QFETCH(bool, adds);
        QFETCH(int, second);
        QFETCH(QString, printed);
        QFETCH(QString, answer);
        // Fields in order: first number, true for a sum, second number.
        const RomenProblem problem{first, adds, second};
        QCOMPARE(romenText(problem), printed);
        QCOMPARE(romanNumeral(romenResult(problem)), answer);

        Page sheet = romenPage();
        // writeRomen writes the printed text into a fresh page and romenKey adds an answer cell
        // for each problem given; with one problem only answer 1 may exist, as the last key check
        // confirms.
        writeRomen(sheet, {printed});
        const Page key = romenKey(sheet, {problem});
        const Cell& shown = key.cell(romenAnswerName(1));
        QCOMPARE(shown.text, answer);
        QVERIFY(shown.answer && shown.font.bold);
        QCOMPARE(key.cell(QStringLiteral("QRRichText1")).text, printed);
        QVERIFY(!key.has(romenAnswerName(2)));
        // On the problem's line, after its "=" and before the column rule.
        QRectF problemInk, answerInk;
        for (const Ink& ink : pageInk(key)) {
            if (ink.cell == QLatin1String("QRRichText1"))
                problemInk = ink.box;
            if (ink.cell == shown.name)
                answerInk = ink.box;
        }
        // The answer ink starts more than 3 pixels right of the problem's ink and overlaps it
        // vertically; 38 + 176 is the first rule's left edge in image pixels, so the answer must
        // end before the rule.
        QVERIFY(answerInk.left() > problemInk.right() + 3);
        QVERIFY(answerInk.top() < problemInk.bottom() && answerInk.bottom() > problemInk.top());
        QVERIFY(answerInk.right() < 38 + 176);
        QVERIFY(inkFaults(key).isEmpty());
    }

    // Every key over many sheets of each range: the numerals of the problem
    // as printed and of its answer read back, and the sum or difference redone.
    void keysRedoTheArithmetic()
    {
        static const QRegularExpression form(QStringLiteral("^([IVX]+) ([+-]) ([IVX]+) =$"));
        RandomSource random;
        // 3 ranges times 40 seeds, 120 keys; each answer is parsed back from its numeral and the
        // operation is redone.
        for (int largest : {10, 15, 20}) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                random.seed(seed);
                const QVector<RomenProblem> problems = generateRomenProblems(largest, random);
                Page sheet = romenPage();
                writeRomen(sheet, romenTexts(problems));
                const Page key = romenKey(sheet, problems);
                for (int k = 1; k <= 100; ++k) {
                    const QString printed = key.cell(QStringLiteral("QRRichText%1").arg(k)).text;
                    const auto m = form.match(printed);
                    QVERIFY2(m.hasMatch(), qPrintable(printed));
                    const int a = valueOf(m.captured(1)), b = valueOf(m.captured(3));
                    // An answer that is not one of the twenty numerals reads as 0 and fails the
                    // range check.
                    const int answer = valueOf(key.cell(romenAnswerName(k)).text);
                    QVERIFY2(answer >= 1 && answer <= largest, qPrintable(printed));
                    QCOMPARE(answer, m.captured(2) == QLatin1String("+") ? a + b : a - b);
                }
                // The ink check runs only for seeds 1 to 8 of each range.
                if (seed <= 8)
                    QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));
            }
        }
    }

    // Every problem a sheet of 20 can print, with its answer, in every
    // column in turn: no answer touches its problem, a rule or the next column.
    void everyPossibleAnswerFits()
    {
        QVector<RomenProblem> all;
        // For M=20: 190 differences (b from 1 to a - 1) and 180 sums (first addend 1 to 15, sum at
        // most 20), 370 problems in all.
        for (int a = 1; a <= 20; ++a) {
            for (int b = 1; b < a; ++b)
                all.append({a, false, b});
            for (int b = 1; a <= 15 && a + b <= 20; ++b)
                all.append({a, true, b});
        }
        for (int shift = 0; shift < 4; ++shift) {
            for (int from = 0; from < all.size(); from += 100) {
                // Pages of 100, so the fourth page holds only 70 problems.
                QVector<RomenProblem> page = all.mid(from, 100);
                // min caps the rotation at the page size; on the 70-problem page, shift 3 rotates
                // by 70, which leaves that page unchanged.
                std::rotate(page.begin(), page.begin() + std::min<qsizetype>(25 * shift, page.size()), page.end());
                Page sheet = romenPage();
                writeRomen(sheet, romenTexts(page));
                const QStringList faults = inkFaults(romenKey(sheet, page));
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            }
        }
    }

    // No key before the first sheet; then always the key of the sheet on
    // the page; velnor-batch exports it.
    void windowKeyFollowsTheSheet()
    {
        ScriptedSeams seams;
        TFormVelnorRomen window;
        TestUser user(window);
        // No key is offered before the first sheet is made.
        QVERIFY(!window.answerKey(QStringLiteral("QuickRepSayilar")));
        QVERIFY(!window.answersButton()->isEnabled());
        // Two sheets in a row; after each, the key must match the sheet now on the page, not the
        // earlier one.
        for (std::uint32_t seed : {5u, 6u}) {
            RandomSource::process().seed(seed);
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            RandomSource expected;
            expected.seed(seed);
            const QVector<RomenProblem> problems = generateRomenProblems(10, expected);
            const std::optional<Page> key = window.answerKey(QStringLiteral("QuickRepSayilar"));
            QVERIFY(key);
            // The key is named after the report with ".key" appended.
            QCOMPARE(key->name(), QStringLiteral("QuickRepSayilar.key"));
            for (int k = 1; k <= 100; ++k)
                QCOMPARE(key->cell(romenAnswerName(k)).text, romanNumeral(romenResult(problems[k - 1])));
        }
        QVERIFY(window.answersButton()->isEnabled());
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("15")));
        // Changing the largest number disables both answer buttons.
        QVERIFY(!window.answersButton()->isEnabled() && !window.printAnswersButton()->isEnabled());

        QTemporaryDir dir;
        const QString tsv = dir.filePath("romen.key.tsv");
        // Seed 5, the generate button clicked, the key exported as tab-separated text.
        const BatchRun run = runBatch({"--seed", "5", "click", "FormVelnorRomen.ButtonHazirla", "export",
                                       "FormVelnorRomen.QuickRepSayilar.key", tsv});
        QVERIFY2(run.code == 0, qPrintable(run.reason));
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        RandomSource expected;
        expected.seed(5);
        const QString first = romanNumeral(romenResult(generateRomenProblems(10, expected).front()));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("Cevap Anahtarı")));
        bool found = false;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // The row whose first field names answer cell 1 must hold, in field 7, the numeral of
            // the first problem's result.
            if (fields.value(0) == romenAnswerName(1)) {
                QCOMPARE(fields.value(7), first);
                found = true;
            }
        }
        QVERIFY(found);
    }

    // A sheet's code, read back in a source that stands elsewhere, makes the
    // same page and key, and leaves the source where the sheet left it.
    void aCodeMakesTheSameSheetAgain()
    {
        // largest runs over 0 to 2 here, not the values 10 to 20 used elsewhere; seeds are 1, 8,
        // 15, 22 and 29.
        for (int largest = 0; largest < 3; ++largest) {
            for (std::uint32_t seed = 1; seed <= 30; seed += 7) {
                RandomSource random;
                random.seed(seed);
                // The request takes the source's state before any draw, so the code can restart
                // the draws from there.
                const SheetRequest request = romenRequest(largest, random.state());
                const MadeSheet made = makeRomenSheet(request, random);
                // readSheetRequest parses the code using the option sizes returned by
                // romenOptionSizes; on failure, english() gives the reason.
                const RequestReading read = readSheetRequest(sheetCode(request), [](SheetWindow) { return romenOptionSizes(); });
                QVERIFY2(read, qPrintable(read.english()));
                RandomSource elsewhere;
                // A source seeded differently, so matching output can come only from the state
                // stored in the request.
                elsewhere.seed(seed + 1000);
                const MadeSheet again = makeRomenSheet(read.request, elsewhere);
                QCOMPARE(cellLines(again.page), cellLines(made.page));
                QCOMPARE(cellLines(*again.key), cellLines(*made.key));
                // Both sheets report the same state after drawing, and it equals where the first
                // sheet left random.
                QVERIFY(again.after == made.after && made.after == random.state());
            }
        }
    }
};

// QTEST_MAIN runs every private slot; the moc include is needed because this file itself declares
// a Q_OBJECT class.
QTEST_MAIN(TestRomen)
#include "tst_romen.moc"
