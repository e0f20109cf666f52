/*
 * Qt Test cases for the decimal worksheet window (TFormVelnorOndalik) and its page. They check the
 * fixed cell positions and fonts from ondalikPage(), what each kind and column choice leaves
 * printed, and which buttons the choices enable. They also check that the page text matches
 * generateOndalik run from the same seed, inspect pixels of PNGs exported by a batch run, and run
 * an ink check over every combination of the three combos. Window tests drive the controls through
 * TestUser by object name, then read back w.sheet(); cellName and shownOn turn exercise numbers
 * into cell names and summarise what printed.
 */
#include "InkCheck.h"
#include "OndalikGenerators.h"
#include "OndalikPage.h"
#include "Page.h"
#include "RandomSource.h"
#include "TFormVelnorOndalik.h"
#include "TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Kind texts shared by several tests: Zor and Kolay are the two conversion kinds, Toplama the
// addition kind.
const QString Zor = QStringLiteral("Ondalık Sayıya Çevirme (Zor)");
const QString Kolay = QStringLiteral("Ondalık Sayıya Çevirme (Kolay)");
const QString Toplama = QStringLiteral("Ondalık Sayılarla Toplama");

// Puts a Cell's left, top, width and height into a QRect so a whole position compares in one
// QCOMPARE.
QRect rectOf(const Cell& c) { return {c.left, c.top, c.width, c.height}; }

// Names of exercise k's cells: numerator, denominator, whole part, line text.
QString cellName(int k, int role) { return QStringLiteral("QRRichText%1").arg(7 * k - 6 + role); }

// How many exercises of each column print their fraction bar, and whether
// the right column's line texts and the rule print.
struct Shown {
    // leftBars counts odd exercises and rightBars even ones, so each is at most 13 of the 26.
    int leftBars = 0;
    int rightBars = 0;
    // Set when any even exercise prints both its line text and its whole part.
    bool rightCells = false;
    // Whether QRShape1, the column rule, prints.
    bool rule = false;
};

// Odd k sits in the left column and even k in the right; a printed numerator counts as a bar
// because numerator cells carry the bottom frame that draws it.
Shown shownOn(const Page& page)
{
    Shown s;
    for (int k = 1; k <= 26; ++k) {
        // The bool adds as 0 or 1 to whichever counter the column picks.
        const bool bar = page.cell(cellName(k, 0)).printed();
        (k % 2 ? s.leftBars : s.rightBars) += bar;
        // Roles 3 and 2 are the line text and the whole part; one even exercise with both printed
        // is enough.
        if (k % 2 == 0 && page.cell(cellName(k, 3)).printed() && page.cell(cellName(k, 2)).printed())
            s.rightCells = true;
    }
    s.rule = page.cell(QStringLiteral("QRShape1")).printed();
    return s;
}

}

// Registers Shown with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Shown)

class TestOndalikWindow : public QObject {
    Q_OBJECT
private slots:
    // Positions as drawn, with the moves that keep every digit, comma and
    // bar whole and apart: lines a full line high, fractions laid out as on
    // the fraction page (row 2's denominators a pixel lower), the whole part
    // 4 px further left and wider.
    void cellsStandWhereTheyAreDrawn_data()
    {
        // Each row names a cell and gives its expected rectangle and its CellAlign value as an
        // int.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("align");
        // The instruction spans both columns, from x 35 to 753, the right edge of the right
        // column's line texts (473 + 280).
        QTest::newRow("instruction") << "QRRichText5" << QRect(35, 50, 718, 22) << int(CellAlign::Centre);
        // Exercise 1's fraction: numerator from y 81 and denominator from 100, with the whole part
        // to the left at x 26 and the line text from x 100.
        QTest::newRow("1 numerator") << "QRRichText1" << QRect(52, 81, 38, 21) << int(CellAlign::Centre);
        QTest::newRow("1 denominator") << "QRRichText2" << QRect(52, 100, 38, 19) << int(CellAlign::Centre);
        QTest::newRow("1 whole") << "QRRichText3" << QRect(26, 88, 22, 22) << int(CellAlign::Centre);
        QTest::newRow("1 line") << "QRRichText4" << QRect(100, 88, 290, 22) << int(CellAlign::Left);
        QTest::newRow("2 numerator") << "QRRichText8" << QRect(425, 81, 38, 21) << int(CellAlign::Centre);
        QTest::newRow("2 whole") << "QRRichText10" << QRect(399, 88, 22, 22) << int(CellAlign::Centre);
        QTest::newRow("2 line") << "QRRichText11" << QRect(473, 88, 280, 22) << int(CellAlign::Left);
        // Exercises 3 and 4 share row 2, so this is a right-column denominator in the second row.
        QTest::newRow("4 denominator, a pixel lower") << "QRRichText23" << QRect(425, 162, 38, 19) << int(CellAlign::Centre);
        // Exercise 5's whole part sits at 214 while exercise 6's sits at 210, so the two columns
        // differ in row 3.
        QTest::newRow("5 whole, lower") << "QRRichText31" << QRect(26, 214, 22, 22) << int(CellAlign::Centre);
        QTest::newRow("6 whole") << "QRRichText38" << QRect(399, 210, 22, 22) << int(CellAlign::Centre);
        // The last row holds exercises 25 and 26; this numerator's name comes from 7 · 25 − 6 =
        // 169.
        QTest::newRow("25 numerator") << "QRRichText169" << QRect(52, 989, 38, 21) << int(CellAlign::Centre);
        QTest::newRow("26 denominator") << "QRRichText177" << QRect(425, 1008, 38, 19) << int(CellAlign::Centre);
        // Role 3 of exercise 26 gives 182 − 6 + 3 = 179.
        QTest::newRow("26 line") << "QRRichText179" << QRect(473, 996, 280, 22) << int(CellAlign::Left);
    }
    void cellsStandWhereTheyAreDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, align);
        const Page page = ondalikPage();
        const Cell& c = page.cell(name);
        QCOMPARE(rectOf(c), rect);
        QCOMPARE(int(c.align), align);
        QCOMPARE(c.font.family, QStringLiteral("Comic Sans MS"));
        QCOMPARE(c.font.pixelSize, 16);
        // Only the instruction is underlined.
        QCOMPARE(c.font.underline, name == QLatin1String("QRRichText5"));
        // mid(10) drops the ten letters of "QRRichText". (n − 1) mod 7 = 0 marks role 0, the
        // numerator; for example 169 gives 168 = 7 · 24. Only numerators carry the bottom frame.
        const bool numerator = name != QLatin1String("QRRichText5") && (name.mid(10).toInt() - 1) % 7 == 0;
        QCOMPARE(c.frame, numerator ? unsigned(FrameBottom) : unsigned(FrameNone));
    }

    void columnRule()
    {
        const Page page = ondalikPage();
        const Cell& rule = page.cell(QStringLiteral("QRShape1"));
        // A vertical 3 px line at x 392, 945 px down from y 80. It stands between the left line
        // texts, which end at 390 (100 + 290), and the right whole parts, which start at 399.
        QCOMPARE(rule.kind, CellKind::Line);
        QVERIFY(rule.vertical);
        QCOMPARE(rectOf(rule), QRect(392, 80, 3, 945));
        QCOMPARE(rule.penWidth, 3);
    }

    // One window, kinds and columns switched in turn: each generation leaves
    // exactly the bars and cells of its own kind and column choice, whatever
    // the one before left.
    void switchingLeavesTheBarsAndCellsOfTheLastChoice_data()
    {
        // Steps come in pairs: a ComboBox1 kind, then a ComboBox3 column choice, with one
        // generation after each pair.
        QTest::addColumn<QStringList>("steps"); // kind, columns
        QTest::addColumn<Shown>("shown");
        // Two columns print all 13 bars on each side, plus the right-column cells and the rule.
        QTest::newRow("conversion, two columns") << QStringList{Zor, "İki Sütun"} << Shown{13, 13, true, true};
        // One column leaves the right half bare: no right bars, no right cells and no rule.
        QTest::newRow("conversion, one column") << QStringList{Kolay, "Tek Sütun"} << Shown{13, 0, false, false};
        // Addition after a conversion must clear all 26 bars yet keep both columns.
        QTest::newRow("addition after a conversion") << QStringList{Zor, "İki Sütun", Toplama, "İki Sütun"} << Shown{0, 0, true, true};
        // Returning to one column must drop the rule and right cells that the addition sheet
        // printed.
        QTest::newRow("back to a conversion, one column")
            << QStringList{Zor, "İki Sütun", Toplama, "İki Sütun", Kolay, "Tek Sütun"} << Shown{13, 0, false, false};
        // The reverse order: two columns after one must bring back the right bars, cells and rule.
        QTest::newRow("two columns again") << QStringList{Kolay, "Tek Sütun", Zor, "İki Sütun"} << Shown{13, 13, true, true};
        // The reading kind prints no bars and, with one column, nothing on the right.
        QTest::newRow("reading, one column") << QStringList{Zor, "İki Sütun", "Ondalık Sayı Okuma", "Tek Sütun"}
                                             << Shown{0, 0, false, false};
    }
    void switchingLeavesTheBarsAndCellsOfTheLastChoice()
    {
        QFETCH(QStringList, steps);
        QFETCH(Shown, shown);
        // Built before the window and kept for the whole test; buttonsFollowTheChoices reads its
        // dialogs.log.
        ScriptedSeams seams;
        TFormVelnorOndalik w;
        TestUser user(w);
        // Rows must give an even number of steps, since steps[i + 1] is read for every i.
        for (int i = 0; i < steps.size(); i += 2) {
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), steps[i]));
            QVERIFY(user.choose(QStringLiteral("ComboBox3"), steps[i + 1]));
            QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
        }
        const Shown got = shownOn(w.sheet());
        QCOMPARE(got.leftBars, shown.leftBars);
        QCOMPARE(got.rightBars, shown.rightBars);
        QCOMPARE(got.rightCells, shown.rightCells);
        QCOMPARE(got.rule, shown.rule);
        // Whatever the choices, the instruction line prints.
        QVERIFY(w.sheet().cell(QStringLiteral("QRRichText5")).printed());
    }

    void buttonsFollowTheChoices()
    {
        ScriptedSeams seams;
        TFormVelnorOndalik w;
        TestUser user(w);
        // ComboBox1 offers ten kinds and starts with none selected. So the first generate click
        // below fails and leaves preview and print disabled.
        QCOMPARE(user.items(QStringLiteral("ComboBox1")).size(), 10);
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
        // Defaults: two decimal places and two columns.
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), QStringLiteral("2 Basamaklı Ondalık Sayı"));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox3"))->currentText(), QStringLiteral("İki Sütun"));
        QCOMPARE(w.printButton()->toolTip(), QStringLiteral("Yazdırırken yarım kağıt kullanınız."));
        QVERIFY(!user.click(QStringLiteral("ButtonKesirHazirla")));
        QVERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled());

        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Toplama));
        QVERIFY(w.generateButton()->isEnabled());
        QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
        QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());
        // Places and columns are read at the next generation only.
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("3 Basamaklı Ondalık Sayı")));
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("Tek Sütun")));
        // Nothing regenerated after changing places and columns, so preview stays enabled and the
        // old sheet keeps its rule.
        QVERIFY(w.previewButton()->isEnabled());
        QVERIFY(w.sheet().cell(QStringLiteral("QRShape1")).printed());
        // Choosing a kind again, even the same one, disables preview and print until the next
        // generation.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Toplama));
        QVERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled());
        QVERIFY(w.generateButton()->isEnabled());
        // No dialog was raised at any step, including the refused first generate click.
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    // The page shows the rule's sheet for the options chosen, and the footer.
    void pageHoldsTheDrawnSheet()
    {
        ScriptedSeams seams;
        TFormVelnorOndalik w;
        TestUser user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Ondalık Sayılarla Çıkarma")));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("3 Basamaklı Ondalık Sayı")));
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Ali Veli")));
        // The window draws from the process-wide source. Seeding it and a separate RandomSource
        // with 11 lets generateOndalik rebuild the same sheet.
        RandomSource::process().seed(11);
        QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
        RandomSource expected;
        expected.seed(11);
        const OndalikSheet sheet = generateOndalik({OndalikKind::Cikarma, 3}, expected);
        // Equal next draws show that the window took exactly as many numbers as generateOndalik
        // did.
        QCOMPARE(RandomSource::process().below(1000), expected.below(1000));
        // Exercise 1's line text for seed 11 with three places.
        QCOMPARE(w.sheet().cell(QStringLiteral("QRRichText4")).text, QStringLiteral("13 - 2,1 ="));
        // Role 3 of each exercise k holds sheet.cells(k).line.
        for (int k = 1; k <= 26; ++k)
            QCOMPARE(w.sheet().cell(cellName(k, 3)).text, sheet.cells(k).line);
        QCOMPARE(w.sheet().cell(QStringLiteral("QRRichText5")).text, QStringLiteral("Aşağıdaki Çıkarma İşlemlerini Yapınız"));
        // The footer cell, named by teacherCellName, puts "Hazırlayan: " before the typed name.
        QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, QStringLiteral("Hazırlayan: Ali Veli"));
    }

    // What a pupil sees: bars under the numerators of a conversion sheet,
    // none on an addition sheet, and a blank right half with one column.
    void renderedPages()
    {
        // QTemporaryDir removes both PNGs when the test ends.
        QTemporaryDir dir;
        const QString conversion = dir.filePath(QStringLiteral("zor.png"));
        const QString addition = dir.filePath(QStringLiteral("toplama.png"));
        const QString o = QStringLiteral("FormVelnorOndalik.");
        // With seed 9, this generates and exports a one-column conversion sheet, then a two-column
        // addition sheet; each control is addressed as form name plus control name.
        const BatchRun run = runBatch({"--seed", "9", "choose", o + "ComboBox1", Zor, "choose", o + "ComboBox3", "Tek Sütun",
                                       "click", o + "ButtonKesirHazirla", "export", o + "QuickRep1", conversion,
                                       "choose", o + "ComboBox1", Toplama, "choose", o + "ComboBox3", "İki Sütun",
                                       "click", o + "ButtonKesirHazirla",
                                       "export", o + "QuickRep1", addition});
        QCOMPARE(run.code, 0);
        // Page coordinates map to image pixels with this offset; each rectangle below is written
        // in page coordinates and translated.
        const QPoint origin(8, 19);
        const QImage withBars(conversion), withoutBars(addition);
        // The bar of exercise 1: the row at the numerator's bottom edge, under the 38 px of the fraction.
        const QRect bar = QRect(54, 101, 34, 1).translated(origin);
        // At least 30 of the bar's 34 pixels must carry ink on the conversion sheet, and none on
        // the addition sheet.
        QVERIFY(inkIn(withBars, bar) >= 30);
        QCOMPARE(inkIn(withoutBars, bar), 0);
        // The addition sheet still prints exercise 1's line text in its box.
        QVERIFY(inkIn(withoutBars, QRect(100, 88, 200, 22).translated(origin)) > 50);
        // One column: nothing right of the rule's place, down to the ribbon.
        QCOMPARE(inkIn(withBars, QRect(390, 80, 360, 948).translated(origin)), 0);
        // The strip from x 390 to 397 holds the 3 px rule at 392, which has 3 × 945 = 2835 pixels.
        // More than 2000 inked pixels means most of the rule is drawn.
        QVERIFY(inkIn(withoutBars, QRect(390, 80, 8, 945).translated(origin)) > 2000);
    }

    // Every kind, places and columns, many sheets: nothing a pupil reads is
    // cut, touches a bar or the rule, or comes near a ribbon.
    void everySheetPrintsClean()
    {
        ScriptedSeams seams;
        TFormVelnorOndalik w;
        TestUser user(w);
        RandomSource::process().seed(21);
        // Every item of each combo is crossed with every item of the others, eight sheets each,
        // all from seed 21 so that a failure repeats.
        for (const QString& kind : user.items(QStringLiteral("ComboBox1")))
            for (const QString& places : user.items(QStringLiteral("ComboBox2")))
                for (const QString& columns : user.items(QStringLiteral("ComboBox3"))) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox1"), kind));
                    QVERIFY(user.choose(QStringLiteral("ComboBox2"), places));
                    QVERIFY(user.choose(QStringLiteral("ComboBox3"), columns));
                    for (int sheet = 0; sheet < 8; ++sheet) {
                        QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
                        // inkFaults lists each problem found; the failure message names the
                        // combination and joins the problems.
                        const QStringList faults = inkFaults(w.sheet());
                        QVERIFY2(faults.isEmpty(), qPrintable(kind + ", " + places + ", " + columns + ": " + faults.join(QStringLiteral("; "))));
                    }
                }
    }
};

// QTEST_MAIN creates the application object the window and rendering need, and runs the slots in
// declaration order.
QTEST_MAIN(TestOndalikWindow)
#include "tst_ondalik_window.moc"
