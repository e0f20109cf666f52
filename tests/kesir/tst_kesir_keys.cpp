/*
 * Tests the answer keys, from the computed answers through to the laid-out key pages, the window
 * buttons and the batch export. The first group checks single answers, readings and figure shapes
 * for hand-worked inputs. The page tests build a sheet, write exercises to it and derive a key
 * page from it. They then check that every sheet cell is carried over unchanged and that the added
 * answer cells land in the right place with the right text. The window test drives the forms
 * through TestUser and rebuilds the expected key from a RandomSource taken just before each click.
 */
#include "AnswerKey.h"
#include "InkCheck.h"
#include "KesirAlistirmaPage.h"
#include "KesirFixtures.h"
#include "KesirAnswers.h"
#include "KesirPage.h"
#include "KesirRules.h"
#include "RandomSource.h"
#include "TFormVelnorKesir.h"
#include "TFormVelnorKesirAlistirma.h"
#include "TestSupport.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(KesirExercise)
Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(AlistirmaRow)

namespace {

using Op = Operation;
using Task = AlistirmaTask;

// Prints all three fields so that a mismatch in any one shows up, and so that {1, 0, 1} and {0, 4,
// 4} count as different answers.
QString text(const Fraction& f)
{
    return QStringLiteral("%1 %2/%3").arg(f.whole).arg(f.numerator).arg(f.denominator);
}

QString fileText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty string, so later content checks fail rather
    // than crash.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}

class TestKesirKeys : public QObject {
    Q_OBJECT
private slots:
    // Worked out by hand; whole numbers come back as {n, 0, 1}.
    void operationAnswers_data()
    {
        QTest::addColumn<KesirExercise>("exercise");
        QTest::addColumn<Fraction>("answer");
        // Builds the exercise as {first fraction, second fraction, operation} and adds it as one
        // data row.
        const auto row = [](const char* name, Fraction a, Op op, Fraction b, Fraction answer) {
            QTest::newRow(name) << KesirExercise{a, b, op} << answer;
        };
        row("1/4 + 1/4 reduces", {0, 1, 4}, Op::Toplama, {0, 1, 4}, {0, 1, 2});
        row("1/2 + 1/3", {0, 1, 2}, Op::Toplama, {0, 1, 3}, {0, 5, 6});
        row("3/4 + 1/4 is 1, not 4/4 or 1/1", {0, 3, 4}, Op::Toplama, {0, 1, 4}, {1, 0, 1});
        row("2/3 + 2/3 improper to mixed", {0, 2, 3}, Op::Toplama, {0, 2, 3}, {1, 1, 3});
        row("2 1/2 + 3 1/2 is a whole number", {2, 1, 2}, Op::Toplama, {3, 1, 2}, {6, 0, 1});
        row("4 5/6 + 4 5/6 carries", {4, 5, 6}, Op::Toplama, {4, 5, 6}, {9, 2, 3});
        row("3/4 - 3/4 is 0", {0, 3, 4}, Op::Cikarma, {0, 3, 4}, {0, 0, 1});
        row("5/6 - 1/3", {0, 5, 6}, Op::Cikarma, {0, 1, 3}, {0, 1, 2});
        row("3 1/4 - 1 3/4 borrows", {3, 1, 4}, Op::Cikarma, {1, 3, 4}, {1, 1, 2});
        row("4/4 - 1/2, the whole as a fraction", {0, 4, 4}, Op::Cikarma, {0, 1, 2}, {0, 1, 2});
        row("2/3 x 3/4", {0, 2, 3}, Op::Carpma, {0, 3, 4}, {0, 1, 2});
        // 4 5/6 is 29/6, and 29/6 times 29/6 is 841/36, which is 23 13/36 written as a mixed
        // number.
        row("4 5/6 x 4 5/6", {4, 5, 6}, Op::Carpma, {4, 5, 6}, {23, 13, 36});
        row("4/4 x 3/3 is 1", {0, 4, 4}, Op::Carpma, {0, 3, 3}, {1, 0, 1});
        // 1/5 times the reciprocal 6/29 gives 6/145, already in lowest terms.
        row("1/5 ÷ 4 5/6, a three-digit denominator", {0, 1, 5}, Op::Bolme, {4, 5, 6}, {0, 6, 145});
        row("4 5/6 ÷ 1/6", {4, 5, 6}, Op::Bolme, {0, 1, 6}, {29, 0, 1});
        row("3/4 ÷ 3/4", {0, 3, 4}, Op::Bolme, {0, 3, 4}, {1, 0, 1});
        row("1/2 ÷ 2/3", {0, 1, 2}, Op::Bolme, {0, 2, 3}, {0, 3, 4});
        // 7/3 times 2/3 is 14/9, which is 1 5/9.
        row("2 1/3 ÷ 1 1/2", {2, 1, 3}, Op::Bolme, {1, 1, 2}, {1, 5, 9});
    }
    void operationAnswers()
    {
        QFETCH(KesirExercise, exercise);
        QFETCH(Fraction, answer);
        QCOMPARE(text(kesirAnswer(exercise)), text(answer));
    }

    void exerciseAnswers_data()
    {
        QTest::addColumn<AlistirmaRow>("row");
        QTest::addColumn<Fraction>("answer");
        const auto row = [](const char* name, Task task, Fraction f, int factor, Fraction answer) {
            // Rows are {task, fraction, factor}; factor 0 is given where the task uses none.
            QTest::newRow(name) << AlistirmaRow{task, f, factor} << answer;
        };
        row("write: the named fraction", Task::Write, {2, 3, 4}, 0, {2, 3, 4});
        row("to improper 2 3/4", Task::ToImproper, {2, 3, 4}, 0, {0, 11, 4});
        row("to improper 5 8/9", Task::ToImproper, {5, 8, 9}, 0, {0, 53, 9});
        row("to mixed 9/2", Task::ToMixedNumber, {0, 9, 2}, 0, {4, 1, 2});
        // Converting to a mixed number does not reduce, so 14/4 becomes 3 2/4 and not 3 1/2.
        row("to mixed keeps the denominator: 14/4", Task::ToMixedNumber, {0, 14, 4}, 0, {3, 2, 4});
        row("to mixed 12/4 is 3", Task::ToMixedNumber, {0, 12, 4}, 0, {3, 0, 1});
        row("to mixed 5/5 is 1", Task::ToMixedNumber, {0, 5, 5}, 0, {1, 0, 1});
        row("expand 3/4 by 2", Task::Expand, {0, 3, 4}, 2, {0, 6, 8});
        row("expand keeps the whole part", Task::Expand, {2, 5, 9}, 6, {2, 30, 54});
        row("expand 5/5 by 3", Task::Expand, {0, 5, 5}, 3, {0, 15, 15});
        row("simplify 1 6/8 by 2", Task::SimplifyBy, {1, 6, 8}, 2, {1, 3, 4});
        // Simplifying by a factor divides only by that factor: 8/16 by 4 gives 2/4, even though it
        // could go further.
        row("simplify 8/16 by 4 may stay reducible", Task::SimplifyBy, {0, 8, 16}, 4, {0, 2, 4});
        // Full simplification reduces by the greatest common divisor whatever the given factor:
        // dividing 12/24 by 6 would give 2/4, but the answer is 1/2. An improper result stays
        // improper unless it is a whole number.
        row("en sade 12/24", Task::SimplifyFully, {0, 12, 24}, 6, {0, 1, 2});
        row("en sade 18/12 stays improper", Task::SimplifyFully, {0, 18, 12}, 6, {0, 3, 2});
        row("en sade 12/12 is 1", Task::SimplifyFully, {0, 12, 12}, 4, {1, 0, 1});
        row("en sade keeps the whole part", Task::SimplifyFully, {3, 8, 12}, 4, {3, 2, 3});
    }
    void exerciseAnswers()
    {
        QFETCH(AlistirmaRow, row);
        QFETCH(Fraction, answer);
        QCOMPARE(text(alistirmaAnswer(row)), text(answer));
    }

    void readings()
    {
        // A row built from a task and a fraction, with the remaining fields left at their
        // defaults.
        const auto read = [](Fraction f) { return alistirmaReading({Task::Read, f}); };
        QCOMPARE(read({0, 3, 4}), QStringLiteral("4'te 3"));
        QCOMPARE(read({2, 5, 6}), QStringLiteral("2 tam 6'da 5"));
        // An improper fraction is read as it stands, not turned into a mixed number.
        QCOMPARE(read({0, 7, 4}), QStringLiteral("4'te 7"));
        QCOMPARE(read({0, 1, 9}), QStringLiteral("9'da 1"));
        QCOMPARE(read({5, 1, 2}), QStringLiteral("5 tam 2'de 1"));
    }

    void figures_data()
    {
        QTest::addColumn<Fraction>("fraction");
        QTest::addColumn<QVector<int>>("expected"); // wholes, parts, shaded, cut rectangles
        QTest::newRow("3/4") << Fraction{0, 3, 4} << QVector<int>{0, 4, 3, 1};
        QTest::newRow("2 1/3: two whole rectangles") << Fraction{2, 1, 3} << QVector<int>{2, 3, 1, 1};
        // 7/4 is not split into whole rectangles: its seven shaded fourths are spread over two cut
        // rectangles.
        QTest::newRow("7/4: two rectangles cut in fourths") << Fraction{0, 7, 4} << QVector<int>{0, 4, 7, 2};
        QTest::newRow("5/5: one rectangle, every part shaded") << Fraction{0, 5, 5} << QVector<int>{0, 5, 5, 1};
    }
    void figures()
    {
        QFETCH(Fraction, fraction);
        QFETCH(QVector<int>, expected);
        const FractionFigure f = figureOf(fraction);
        QCOMPARE((QVector<int>{f.wholes, f.parts, f.shaded, f.cut}), expected);
    }

    // The key is the sheet with "Cevap Anahtarı" and the results after each
    // "=": whole part in the signs' row, the fraction stacked on the rows of
    // the problem's own fractions.
    void operationKeyPage()
    {
        Page sheet = kesirPage();
        // Every row defaults to 1/4 + 1/4, whose answer 1/2 needs only a numerator cell and a
        // denominator cell.
        QVector<KesirExercise> exercises(26, KesirExercise{{0, 1, 4}, {0, 1, 4}, Op::Toplama});
        exercises[1] = {{4, 5, 6}, {4, 5, 6}, Op::Carpma}; // 23 13/36, right column
        exercises[2] = {{0, 3, 4}, {0, 1, 4}, Op::Toplama};       // 1
        exercises[25] = {{0, 1, 5}, {4, 5, 6}, Op::Bolme};      // 6/145
        writeKesir(sheet, exercises);
        const Page key = kesirKey(sheet, exercises);
        QCOMPARE(key.name(), QStringLiteral("QuickRep1.key"));
        QCOMPARE(key.cell(QStringLiteral("QRLabelCevapAnahtari")).text, AnswerKeyTitle);
        // Every sheet cell must appear on the key with the same name, text and rectangle, and must
        // not be marked as an answer.
        for (const Cell& c : sheet.cells()) {
            const Cell& same = key.cell(c.name);
            QVERIFY2(same.text == c.text && rectOf(same) == rectOf(c) && !same.answer, qPrintable(c.name));
        }

        const auto answer = [&](const char* role, int k) -> const Cell& {
            return key.cell(QStringLiteral("QRCevap%1%2").arg(QLatin1String(role)).arg(k));
        };
        // Row 1's answer 1/2 has no whole part, so no whole-part cell is created for it.
        QVERIFY(!key.has(QStringLiteral("QRCevapTam1")));
        QCOMPARE(answer("Pay", 1).text, QStringLiteral("1"));
        QCOMPARE(answer("Payda", 1).text, QStringLiteral("2"));
        const Cell& equals = sheet.cell(kesirCellName(1, KesirRole::Equals));
        // The numerator must start to the right of the equals cell and share its top with the
        // row's first numerator, so the answer lines up with the problem.
        QVERIFY(answer("Pay", 1).left > equals.left + equals.width);
        QCOMPARE(answer("Pay", 1).top, kesirCellRect(1, KesirRole::FirstNumerator).top());
        QCOMPARE(answer("Payda", 1).top, kesirCellRect(1, KesirRole::FirstDenominator).top());
        QCOMPARE(answer("Pay", 1).frame, unsigned(FrameBottom));
        QVERIFY(answer("Pay", 1).answer && answer("Pay", 1).font.bold);

        QCOMPARE((QStringList{answer("Tam", 2).text, answer("Pay", 2).text, answer("Payda", 2).text}),
                 (QStringList{"23", "13", "36"}));
        // The whole part sits right of the equals cell, clear of the numerator, on the operator's
        // row.
        QVERIFY(answer("Tam", 2).left > sheet.cell(kesirCellName(2, KesirRole::Equals)).left);
        QVERIFY(answer("Tam", 2).left + answer("Tam", 2).width < answer("Pay", 2).left);
        QCOMPARE(answer("Tam", 2).top, kesirCellRect(2, KesirRole::Operator).top());
        QCOMPARE(answer("Tam", 3).text, QStringLiteral("1"));
        QVERIFY(!key.has(QStringLiteral("QRCevapPay3")) && !key.has(QStringLiteral("QRCevapPayda3")));
        QCOMPARE(answer("Payda", 26).text, QStringLiteral("145"));
        // The title, two cells an answer, a whole part more for 2 and a fraction fewer for 3.
        QCOMPARE(addedCells(sheet, key).size(), 1 + 2 * 26 + 1 - 1);
        // All fault messages are joined into the failure text, so one run reports every overlap at
        // once.
        QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));
    }

    // Each task's answer where the pupil writes it: a written fraction in the
    // row's own empty cells, everything else right of the line's words.
    void exerciseKeyPage()
    {
        Page sheet = alistirmaPage();
        // Rows default to reading 3/4; the first five are overridden with one task each to check
        // each layout.
        QVector<AlistirmaRow> rows(26, AlistirmaRow{Task::Read, {0, 3, 4}});
        rows[0] = {Task::Write, {2, 3, 4}, 0, Wording::Bolu};
        rows[1] = {Task::ToImproper, {2, 3, 4}};
        rows[2] = {Task::DrawFigure, {2, 1, 3}};
        rows[3] = {Task::SimplifyFully, {0, 12, 12}, 4};
        rows[4] = {Task::Expand, {5, 8, 9}, 6};
        // The true flag writes both columns; the key is then built from the same rows.
        writeAlistirma(sheet, sheetOf(AlistirmaKind::Assorted, rows), true);
        const Page key = alistirmaKey(sheet, sheetOf(AlistirmaKind::Assorted, rows));

        const auto cellText = [&](int k, AlistirmaRole role) { return key.cell(alistirmaCellName(k, role)).text; };
        // A written fraction's answer fills the row's own whole, numerator and denominator cells.
        QCOMPARE((QStringList{cellText(1, AlistirmaRole::Whole), cellText(1, AlistirmaRole::Numerator),
                              cellText(1, AlistirmaRole::Denominator)}),
                 (QStringList{"2", "3", "4"}));
        QVERIFY(key.cell(alistirmaCellName(1, AlistirmaRole::Numerator)).answer);
        QCOMPARE(key.cell(alistirmaCellName(1, AlistirmaRole::Numerator)).frame, unsigned(FrameBottom));

        const Cell& line2 = key.cell(alistirmaCellName(2, AlistirmaRole::Line));
        const Cell& pay2 = key.cell(QStringLiteral("QRCevapPay2"));
        QCOMPARE(pay2.text, QStringLiteral("11"));
        QCOMPARE(key.cell(QStringLiteral("QRCevapPayda2")).text, QStringLiteral("4"));
        // The 11/4 answer lies more than 200 units right of the line's left edge and ends within
        // the line.
        QVERIFY(pay2.left > line2.left + 200 && pay2.left + pay2.width <= line2.left + line2.width);

        // 2 1/3: two whole shaded rectangles, then three parts with one shaded.
        QStringList figure;
        // Figure cells are numbered from 1 until a name is missing; each is recorded as '#' or '.'
        // for shaded or not, followed by its width.
        for (int i = 1; key.has(QStringLiteral("QRCevapSekil3_%1").arg(i)); ++i) {
            const Cell& c = key.cell(QStringLiteral("QRCevapSekil3_%1").arg(i));
            QCOMPARE(c.frame, unsigned(FrameAll));
            figure << QStringLiteral("%1%2").arg(c.shaded ? '#' : '.').arg(c.width);
        }
        QCOMPARE(figure.size(), 5);
        QCOMPARE(figure.mid(2).join(QString()).count(QLatin1Char('#')), 1);
        QVERIFY(figure[0].startsWith(QLatin1Char('#')) && figure[1].startsWith(QLatin1Char('#')));

        // 12/12 simplified fully is 1, so only the whole-part cell appears.
        QCOMPARE(key.cell(QStringLiteral("QRCevapTam4")).text, QStringLiteral("1"));
        QVERIFY(!key.has(QStringLiteral("QRCevapPay4")));
        // 5 8/9 expanded by 6 keeps its whole part: 5 48/54.
        QCOMPARE((QStringList{key.cell(QStringLiteral("QRCevapTam5")).text, key.cell(QStringLiteral("QRCevapPay5")).text,
                              key.cell(QStringLiteral("QRCevapPayda5")).text}),
                 (QStringList{"5", "48", "54"}));
        // The reading answer goes into one cell of text rather than whole, numerator and
        // denominator cells.
        QCOMPARE(key.cell(QStringLiteral("QRCevap6")).text, QStringLiteral("4'te 3"));
        QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));

        // One column: no answers for the rows the sheet does not show.
        writeAlistirma(sheet, sheetOf(AlistirmaKind::Assorted, rows), false);
        const Page half = alistirmaKey(sheet, sheetOf(AlistirmaKind::Assorted, rows));
        QVERIFY(!half.has(QStringLiteral("QRCevapPay2")) && !half.has(QStringLiteral("QRCevap6")));
        QVERIFY(half.has(QStringLiteral("QRCevapPay5")));
        // The one-column layout also hides the shape cell on the key.
        QVERIFY(!half.cell(QStringLiteral("QRShape1")).visible);
    }

    // The wholes of every figure on a key are as wide as each other, so that
    // 1/2 and 1 2/6 can be compared; each is cut into parts a pixel apart at most.
    void figuresShareOneWholeWidth()
    {
        Page sheet = alistirmaPage();
        QVector<AlistirmaRow> rows(26, AlistirmaRow{Task::DrawFigure, {0, 1, 2}});
        rows[1].fraction = {1, 2, 6};
        rows[2].fraction = {2, 5, 9};
        rows[15].fraction = {4, 3, 7};
        writeAlistirma(sheet, sheetOf(AlistirmaKind::DrawFigure, rows), true);
        const Page key = alistirmaKey(sheet, sheetOf(AlistirmaKind::DrawFigure, rows));
        QSet<int> wholes;
        for (int k = 1; k <= 26; ++k) {
            // narrowest starts at 1000, which is taken to be wider than any part, so the first
            // cell sets it.
            int rectangleLeft = 0, parts = 0, narrowest = 1000, widest = 0;
            for (int i = 1; key.has(QStringLiteral("QRCevapSekil%1_%2").arg(k).arg(i)); ++i) {
                const Cell& c = key.cell(QStringLiteral("QRCevapSekil%1_%2").arg(k).arg(i));
                const Cell* next = key.has(QStringLiteral("QRCevapSekil%1_%2").arg(k).arg(i + 1))
                    ? &key.cell(QStringLiteral("QRCevapSekil%1_%2").arg(k).arg(i + 1)) : nullptr;
                if (parts == 0)
                    rectangleLeft = c.left;
                ++parts;
                narrowest = std::min(narrowest, c.width);
                widest = std::max(widest, c.width);
                // A rectangle ends where the next cell does not share its border.
                if (!next || next->left != c.left + c.width - 1 || next->top != c.top) {
                    // The whole's width is the rectangle's right edge minus its left edge.
                    wholes << c.left + c.width - rectangleLeft;
                    QVERIFY(widest - narrowest <= 1);
                    parts = 0, narrowest = 1000, widest = 0;
                }
            }
        }
        // 1/2, 1 2/6, 2 5/9 and 4 3/7 must all yield one single whole width.
        QCOMPARE(wholes.size(), 1);
        QVERIFY(*wholes.begin() >= 20);
        QCOMPARE(inkFaults(key), QStringList());
    }

    // The key buttons follow "Bak"; each sheet has its own key, and none
    // is shown before the first.
    void windowsKeepTheirSheetsKey()
    {
        // The seams record previews and print jobs, so printing can be checked without a printer.
        ScriptedSeams seams;
        TFormVelnorKesir w;
        TestUser user(w);
        // No key exists before the first sheet has been prepared.
        QVERIFY(!w.answerKey(QStringLiteral("QuickRep1")));
        QVERIFY(user.choose("ComboBox1", "Bölme"));
        QVERIFY(user.choose("ComboBox2", "Tam Sayılı Kesir"));
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());
        for (int sheet = 1; sheet <= 2; ++sheet) {
            // Taken before the click, so generating from it with the window's options must give
            // the rows the window drew.
            RandomSource expected = RandomSource::process();
            QVERIFY(user.click("ButtonKesirHazirla"));
            const QVector<KesirExercise> rule = generateKesir({Op::Bolme, KesirKind::WithWhole}, expected);
            const std::optional<Page> key = w.answerKey(QStringLiteral("QuickRep1"));
            QVERIFY(key);
            const Page expectedKey = kesirKey(w.sheet(), rule);
            // Cell counts and every expected cell's text must match, once for each of two sheets
            // in a row.
            QCOMPARE(key->cells().size(), expectedKey.cells().size());
            for (const Cell& c : expectedKey.cells())
                QCOMPARE(key->cell(c.name).text, c.text);
            QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
        }
        QVERIFY(user.click("ButtonCevap"));
        QVERIFY(user.click("ButtonCYazdir"));
        // Only the key was previewed, and one print job with one copy was recorded.
        QCOMPARE(seams.output.previews, QStringList{"QuickRep1.key"});
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].copies, 1);
        QVERIFY(!w.answerKey(QStringLiteral("QuickRep2")));
        // Changing an option disables both key buttons, because the shown key no longer matches
        // the options.
        QVERIFY(user.choose("ComboBox2", "Basit Kesir"));
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());

        TFormVelnorKesirAlistirma a;
        TestUser exercises(a);
        QVERIFY(!a.answerKey(QStringLiteral("QuickRep1")));
        QVERIFY(exercises.choose("ComboBox1", "Tam Kesre Çevirme"));
        RandomSource expected = RandomSource::process();
        QVERIFY(exercises.click("ButtonKesirHazirla"));
        // Regenerates the to-mixed sheet the window drew, from the state taken before the click.
        const AlistirmaSheet rule = generateAlistirma(AlistirmaKind::ToMixedNumber, AlistirmaFractions::Proper, expected);
        const std::optional<Page> key = a.answerKey(QStringLiteral("QuickRep1"));
        QVERIFY(key);
        // Row 26's whole part in the key is numerator / denominator of the drawn improper
        // fraction.
        QCOMPARE(key->cell(QStringLiteral("QRCevapTam26")).text, QString::number(rule.rows[25].fraction.numerator / rule.rows[25].fraction.denominator));
        QVERIFY(a.answersButton()->isEnabled());
        QVERIFY(exercises.choose("ComboBox1", "Genişletme"));
        QVERIFY(!a.answersButton()->isEnabled());
    }

    // velnor-batch exports a key like a page; before a sheet there is none.
    void batchExportsTheKey()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("k.tsv"));
        const QString w = QStringLiteral("FormVelnorKesir.");
        // Exporting a key before any sheet exists ends with code 2.
        QCOMPARE(runBatch({"export", w + "QuickRep1.key", tsv}).code, 2);
        // Seeds the source, sets the three option boxes, prepares a sheet and exports its key, all
        // in one run.
        const BatchRun run = runBatch({"--seed", "1", "choose", w + "ComboBox1", "Toplama", "choose", w + "ComboBox2",
                                       "Basit Kesir", "choose", w + "ComboBox3", "Paydaları Eşit", "click",
                                       w + "ButtonKesirHazirla", "export", w + "QuickRep1.key", tsv});
        QCOMPARE(run.code, 0);
        const QString all = fileText(tsv);
        // Seed 1's first two exercises, by hand: 3/8 + 5/8 = 1 and 2/5 + 4/5 = 1 1/5.
        QVERIFY(all.contains(QStringLiteral("QRCevapTam1\t")));
        QVERIFY(all.contains(QStringLiteral("QRLabelCevapAnahtari\t")));
        const QStringList lines = all.split(QLatin1Char('\n'));
        // Finds a cell's line by its name and tab, and returns the eighth tab-separated field,
        // which these checks treat as the cell's text.
        const auto textOf = [&](const QString& name) {
            for (const QString& line : lines)
                if (line.startsWith(name + QLatin1Char('\t')))
                    return line.section(QLatin1Char('\t'), 7, 7);
            return QStringLiteral("(none)");
        };
        QCOMPARE(textOf(QStringLiteral("QRCevapTam1")), QStringLiteral("1"));
        // Row 1's answer is exactly 1, so only a whole-part cell is exported.
        QCOMPARE(textOf(QStringLiteral("QRCevapPay1")), QStringLiteral("(none)"));
        QCOMPARE((QStringList{textOf("QRCevapTam2"), textOf("QRCevapPay2"), textOf("QRCevapPayda2")}),
                 (QStringList{"1", "1", "5"}));
    }
};

QTEST_MAIN(TestKesirKeys)
#include "tst_kesir_keys.moc"
