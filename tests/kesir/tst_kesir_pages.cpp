/*
 * Qt Test cases for the two fraction worksheet pages and what their writers put on them.
 * Data-driven tests check the names that kesirCellName and alistirmaCellName return, then the
 * geometry, font, frame and alignment of the matching template cells from kesirPage and
 * alistirmaPage. Other tests fill a page with writeKesir or writeAlistirma and read back cell
 * texts and visibility. The rendering tests draw a page with renderPageImage and count ink inside
 * cell rectangles shifted by Origin. The last test runs every option set over twelve seeds and
 * requires inkFaults to find nothing on each sheet and its key.
 */
#include "InkCheck.h"
#include "KesirAlistirmaPage.h"
#include "KesirFixtures.h"
#include "KesirPage.h"
#include "KesirRules.h"
#include "ModelSupport.h"
#include "PageRenderer.h"
#include "RandomSource.h"

#include <QImage>
#include <QTest>

// Registers the role enums so QTest data columns can hold them and QFETCH can read them back.
Q_DECLARE_METATYPE(KesirRole)
Q_DECLARE_METATYPE(AlistirmaRole)

namespace {

// The rendering tests shift every page-coordinate cell rectangle by this point before counting ink
// in the image.
const QPoint Origin(8, 19); // narrow-left margins

}

class TestKesirPages : public QObject {
    Q_OBJECT
private slots:
    // Positions as designed, except where a digit would touch the bar or be
    // cut off: numerators a pixel higher and 21 px high (the bar stays put),
    // digit cells 19 px high, row 2's denominators a pixel lower, whole parts
    // centred, operators 28 px wide with the second fraction and "=" after them.
    void operationCells_data()
    {
        // Each row gives an exercise number, a role, the expected object name and rectangle, so
        // kesirCellName's numbering is pinned as well as the layout.
        QTest::addColumn<int>("exercise");
        QTest::addColumn<KesirRole>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        using R = KesirRole;
        // Exercise 1 takes QRRichText1 to 7 in KesirRole order, so exercise k takes 7k-6 to 7k;
        // for exercise 26 that ends at 182, the "26 equals" row.
        QTest::newRow("1 first numerator") << 1 << R::FirstNumerator << "QRRichText1" << QRect(60, 57, 24, 21);
        QTest::newRow("1 first denominator") << 1 << R::FirstDenominator << "QRRichText2" << QRect(60, 76, 24, 19);
        QTest::newRow("1 whole") << 1 << R::FirstWhole << "QRRichText3" << QRect(44, 64, 16, 19);
        // The operator starts where the first numerator ends (60 + 24 = 84), and the second
        // numerator starts two pixels after the operator ends (84 + 28 + 2 = 114).
        QTest::newRow("1 operator") << 1 << R::Operator << "QRRichText4" << QRect(84, 64, 28, 19);
        QTest::newRow("1 second numerator") << 1 << R::SecondNumerator << "QRRichText5" << QRect(114, 57, 24, 21);
        QTest::newRow("1 second denominator") << 1 << R::SecondDenominator << "QRRichText6" << QRect(114, 76, 24, 19);
        QTest::newRow("1 equals") << 1 << R::Equals << "QRRichText7" << QRect(140, 64, 10, 19);
        // Even exercises form the right column: exercise 2's names run from 8 to 14, and its whole
        // part sits at x 412 instead of 44.
        QTest::newRow("2 whole") << 2 << R::FirstWhole << "QRRichText10" << QRect(412, 64, 16, 19);
        QTest::newRow("2 operator, a pixel left") << 2 << R::Operator << "QRRichText11" << QRect(453, 64, 28, 19);
        QTest::newRow("2 second numerator, higher") << 2 << R::SecondNumerator << "QRRichText12" << QRect(483, 55, 24, 21);
        QTest::newRow("2 first numerator") << 2 << R::FirstNumerator << "QRRichText8" << QRect(428, 57, 24, 21);
        QTest::newRow("2 equals") << 2 << R::Equals << "QRRichText14" << QRect(508, 64, 10, 19);
        // Exercises 3 and 4 form row 2, 62 px below row 1: the first denominator moves from y 76
        // to 138.
        QTest::newRow("3 first denominator, row 2") << 3 << R::FirstDenominator << "QRRichText16" << QRect(60, 138, 24, 19);
        QTest::newRow("4 operator, row 2") << 4 << R::Operator << "QRRichText25" << QRect(453, 126, 28, 19);
        QTest::newRow("6 operator, row 3") << 6 << R::Operator << "QRRichText39" << QRect(454, 194, 28, 19);
        QTest::newRow("6 second numerator") << 6 << R::SecondNumerator << "QRRichText40" << QRect(483, 187, 24, 21);
        QTest::newRow("25 first numerator") << 25 << R::FirstNumerator << "QRRichText169" << QRect(60, 989, 24, 21);
        QTest::newRow("26 second denominator") << 26 << R::SecondDenominator << "QRRichText181" << QRect(483, 1008, 24, 19);
        QTest::newRow("26 equals") << 26 << R::Equals << "QRRichText182" << QRect(508, 996, 10, 19);
    }
    void operationCells()
    {
        QFETCH(int, exercise);
        QFETCH(KesirRole, role);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // The name is checked first, so a numbering change fails here before any lookup by that
        // name.
        QCOMPARE(kesirCellName(exercise, role), name);
        const Page page = kesirPage();
        const Cell& c = page.cell(name);
        QCOMPARE(rectOf(c), rect);
        QCOMPARE(c.kind, CellKind::RichText);
        QCOMPARE(c.font.family, QStringLiteral("Comic Sans MS"));
        QCOMPARE(c.font.pixelSize, 16);
        QVERIFY(!c.font.bold && !c.autoStretch);
        const bool numerator = role == KesirRole::FirstNumerator || role == KesirRole::SecondNumerator;
        // Only numerator cells carry a bottom frame; the rendering tests find the fraction bar in
        // the bottom pixel row of the numerator.
        QCOMPARE(c.frame, numerator ? unsigned(FrameBottom) : unsigned(FrameNone));
        QCOMPARE(c.align, CellAlign::Centre);
    }

    void operationPageWritesEveryExercise()
    {
        Page page = kesirPage();
        // 26 exercises at seven names each end at QRRichText182, so the page must not contain 183.
        QVERIFY(!page.has(QStringLiteral("QRRichText183")));
        const Cell& rule = page.cell(QStringLiteral("QRShape1"));
        QCOMPARE(rule.kind, CellKind::Line);
        QVERIFY(rule.vertical);
        QCOMPARE(rule.penWidth, 3);
        // The vertical column rule is 3 px wide at x 400 and runs from y 56 for 969 px.
        QCOMPARE(rectOf(rule), QRect(400, 56, 3, 969));

        QVector<KesirExercise> exercises(26);
        for (int k = 0; k < 26; ++k)
            exercises[k] = {{k % 5, 1, 2 + k}, {0, 3, 4}, Operation::Cikarma};
        exercises[25].second.whole = 2;
        writeKesir(page, exercises);
        // Reads exercise k's seven cells in KesirRole order.
        const auto texts = [&](int k) {
            QStringList t;
            for (int role = 0; role < 7; ++role)
                t << page.cell(kesirCellName(k, KesirRole(role))).text;
            return t;
        };
        // Exercise 1 is k = 0: the whole part is 0 and prints as an empty cell, the denominator is
        // 2 + 0 = 2, and Cikarma prints as "-".
        QCOMPARE(texts(1), (QStringList{"1", "2", "", "-", "3", "4", "="}));
        // Exercise 13 is k = 12: the whole part is 12 % 5 = 2 and the denominator is 14.
        QCOMPARE(texts(13), (QStringList{"1", "14", "2", "-", "3", "4", "="}));
        // Exercise 26 is k = 25: its first whole part is 0, and the second fraction's whole part 2
        // goes into the operator cell as "- 2".
        QCOMPARE(texts(26), (QStringList{"1", "27", "", "- 2", "3", "4", "="}));

        // An empty table (no generator for the options) empties the cells, "=" stays.
        writeKesir(page, {});
        QCOMPARE(texts(26), (QStringList{"", "", "", "", "", "", "="}));
    }

    void exerciseCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<AlistirmaRole>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        using R = AlistirmaRole;
        // Exercise pages also step seven names per exercise but use only the first four
        // (Numerator, Denominator, Whole, Line); exercise 26's run from 176 to 179.
        QTest::newRow("1 numerator") << 1 << R::Numerator << "QRRichText1" << QRect(58, 81, 28, 21);
        QTest::newRow("1 denominator") << 1 << R::Denominator << "QRRichText2" << QRect(58, 100, 28, 19);
        QTest::newRow("1 whole") << 1 << R::Whole << "QRRichText3" << QRect(43, 88, 16, 19);
        QTest::newRow("1 line") << 1 << R::Line << "QRRichText4" << QRect(90, 88, 295, 22);
        QTest::newRow("2 numerator") << 2 << R::Numerator << "QRRichText8" << QRect(415, 81, 28, 21);
        QTest::newRow("2 whole") << 2 << R::Whole << "QRRichText10" << QRect(400, 88, 16, 19);
        QTest::newRow("2 line") << 2 << R::Line << "QRRichText11" << QRect(447, 88, 295, 22);
        QTest::newRow("3 denominator, row 2") << 3 << R::Denominator << "QRRichText16" << QRect(58, 162, 28, 19);
        QTest::newRow("5 whole, row 3 lower") << 5 << R::Whole << "QRRichText31" << QRect(43, 214, 16, 19);
        QTest::newRow("6 whole, row 3") << 6 << R::Whole << "QRRichText38" << QRect(400, 210, 16, 19);
        QTest::newRow("5 line, row 3") << 5 << R::Line << "QRRichText32" << QRect(90, 210, 295, 22);
        QTest::newRow("26 denominator") << 26 << R::Denominator << "QRRichText177" << QRect(415, 1008, 28, 19);
        QTest::newRow("26 line") << 26 << R::Line << "QRRichText179" << QRect(447, 996, 295, 22);
    }
    void exerciseCells()
    {
        QFETCH(int, row);
        QFETCH(AlistirmaRole, role);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // The name is checked first, so a numbering change fails before the cell lookup.
        QCOMPARE(alistirmaCellName(row, role), name);
        const Page page = alistirmaPage();
        const Cell& c = page.cell(name);
        QCOMPARE(rectOf(c), rect);
        QCOMPARE(c.font.family, QStringLiteral("Comic Sans MS"));
        QCOMPARE(c.font.pixelSize, 16);
        QCOMPARE(c.frame, role == AlistirmaRole::Numerator ? unsigned(FrameBottom) : unsigned(FrameNone));
        // The array is indexed by the role's number, so its order must follow AlistirmaRole: only
        // the Line cell is left-aligned.
        const CellAlign align[] = {CellAlign::Centre, CellAlign::Centre, CellAlign::Centre, CellAlign::Left};
        QCOMPARE(c.align, align[int(role)]);
    }

    void exercisePageInstructionAndRule()
    {
        const Page page = alistirmaPage();
        const Cell& instruction = page.cell(QStringLiteral("QRRichText5"));
        // Two pixels lower and a full line high, for the ribbon's clearance and the underline.
        QCOMPARE(rectOf(instruction), QRect(35, 50, 718, 22));
        QVERIFY(instruction.font.underline);
        QCOMPARE(instruction.align, CellAlign::Centre);
        // The rule on this page starts lower and is shorter than on the operation page: x 392, y
        // 80, 945 px.
        QCOMPARE(rectOf(page.cell(QStringLiteral("QRShape1"))), QRect(392, 80, 3, 945));
        QCOMPARE(page.cell(QStringLiteral("QRShape1")).penWidth, 3);
        // These names fall in the unused gaps of the seven-name blocks, for example 180 after
        // exercise 26's last name, 179.
        for (const char* absent : {"QRRichText6", "QRRichText7", "QRRichText12", "QRRichText180"})
            QVERIFY2(!page.has(QString::fromLatin1(absent)), absent);
    }

    // One column hides the right half and the rule; two columns show them again.
    void columnSwitch()
    {
        Page page = alistirmaPage();
        // All 26 rows are identical Read rows with the fraction {1, 2, 3}, so exercise 2's
        // numerator cell, QRRichText8, holds "2".
        const QVector<AlistirmaRow> rows(26, AlistirmaRow{AlistirmaTask::Read, {1, 2, 3}});
        const auto shown = [&](int k) {
            int n = 0;
            for (int role = 0; role < 4; ++role)
                n += page.cell(alistirmaCellName(k, AlistirmaRole(role))).visible;
            return n;
        };
        writeAlistirma(page, sheetOf(AlistirmaKind::Read, rows), false);
        for (int k = 1; k <= 26; ++k)
            QCOMPARE(shown(k), k % 2 == 1 ? 4 : 0);
        QVERIFY(!page.cell(QStringLiteral("QRShape1")).visible);
        QVERIFY(page.cell(QStringLiteral("QRRichText5")).visible);
        QCOMPARE(page.cell(QStringLiteral("QRRichText8")).text, QStringLiteral("2")); // written, not shown
        writeAlistirma(page, sheetOf(AlistirmaKind::Read, rows), true);
        for (int k = 1; k <= 26; ++k)
            QCOMPARE(shown(k), 4);
        QVERIFY(page.cell(QStringLiteral("QRShape1")).visible);
    }

    void exercisePageTexts()
    {
        Page page = alistirmaPage();
        QVector<AlistirmaRow> rows(26, AlistirmaRow{AlistirmaTask::Write, {2, 3, 4}, 0, Wording::Locative});
        // Row 2 simplifies 6/8 with whole part 1 by 2; the other rows are Write tasks on 2 3/4
        // with the Locative wording.
        rows[1] = {AlistirmaTask::SimplifyBy, {1, 6, 8}, 2};
        writeAlistirma(page, sheetOf(AlistirmaKind::Assorted, rows), true);
        const auto texts = [&](int k) {
            QStringList t;
            for (int role = 0; role < 4; ++role)
                t << page.cell(alistirmaCellName(k, AlistirmaRole(role))).text;
            return t;
        };
        QCOMPARE(page.cell(QStringLiteral("QRRichText5")).text, QStringLiteral("Aşağıdaki alıştırmaları yapınız."));
        // A Write row leaves the three fraction cells empty and puts the whole task sentence in
        // the Line cell.
        QCOMPARE(texts(1), (QStringList{"", "", "", "\"2 tam 4'te 3\" kesrini yazınız."}));
        // A SimplifyBy row shows the fraction in its cells and writes the divisor 2 into the line
        // text.
        QCOMPARE(texts(2), (QStringList{"6", "8", "1", "kesrini 2 ile sadeleştiriniz."}));
    }

    // On paper: the bar on every row (also an empty one, to write on), whole
    // parts left of it, nothing right of the middle with one column.
    void renderedExercisePage()
    {
        Page page = alistirmaPage();
        QVector<AlistirmaRow> rows(26, AlistirmaRow{AlistirmaTask::Write, {0, 3, 4}, 0, Wording::Bolu});
        // The first row's three-digit numerator 176 tests that a wide number still clears the bar
        // and the cell edges.
        rows[0] = {AlistirmaTask::Read, {5, 176, 9}};
        writeAlistirma(page, sheetOf(AlistirmaKind::Assorted, rows), false);
        QImage image = renderPageImage(page);
        const auto at = [&](int k, AlistirmaRole role) { return alistirmaCellRect(k, role).translated(Origin); };
        // Odd exercises only, since with one column the even ones are hidden; the bar row must be
        // inked over all but at most one pixel of its width.
        for (int k = 1; k <= 25; k += 2) {
            const QRect n = at(k, AlistirmaRole::Numerator);
            QVERIFY2(inkIn(image, QRect(n.left(), n.bottom(), n.width(), 1)) >= n.width() - 1, qPrintable(QString::number(k)));
        }
        const QRect whole = at(1, AlistirmaRole::Whole), numerator = at(1, AlistirmaRole::Numerator);
        QVERIFY(inkIn(image, whole) > 20);
        // The two bottom pixel rows are cut off, so the bar's ink does not count towards the
        // digits.
        QVERIFY(inkIn(image, numerator.adjusted(0, 0, 0, -2)) > 40);
        QVERIFY(inkIn(image, at(1, AlistirmaRole::Denominator)) > 20);
        // With one column, nothing is inked right of x 390 over the 940 px from y 80, so neither
        // the rule nor any right-column text is drawn.
        QCOMPARE(inkIn(image, QRect(Origin.x() + 390, Origin.y() + 80, 768 - 390, 940)), 0);

        writeAlistirma(page, sheetOf(AlistirmaKind::Assorted, rows), true);
        image = renderPageImage(page);
        // The 3 × 945 = 2835 px rule must be mostly inked once two columns are shown again.
        QVERIFY(inkIn(image, QRect(Origin + QPoint(392, 80), QSize(3, 945))) > 2500);
        QVERIFY(inkIn(image, at(26, AlistirmaRole::Line)) > 100);
    }

    void renderedOperationPage()
    {
        Page page = kesirPage();
        // Every exercise has nonzero whole parts, so all seven role cells, wholes included, have
        // text to ink.
        writeKesir(page, QVector<KesirExercise>(26, KesirExercise{{3, 12, 16}, {4, 7, 9}, Operation::Carpma}));
        const QImage image = renderPageImage(page);
        // Checks the first and last rows of both columns.
        for (int k : {1, 2, 25, 26}) {
            for (int role = 0; role < 7; ++role) {
                const QRect r = kesirCellRect(k, KesirRole(role)).translated(Origin);
                QVERIFY2(inkIn(image, r) > 5, qPrintable(QStringLiteral("%1/%2").arg(k).arg(role)));
            }
            for (KesirRole bar : {KesirRole::FirstNumerator, KesirRole::SecondNumerator}) {
                const QRect n = kesirCellRect(k, bar).translated(Origin);
                QVERIFY(inkIn(image, QRect(n.left(), n.bottom(), n.width(), 1)) >= n.width() - 1);
            }
        }
        // The rule covers 3 × 969 = 2907 px; more than 2800 must be inked.
        QVERIFY(inkIn(image, QRect(Origin + QPoint(400, 56), QSize(3, 969))) > 2800);
    }

    // No digit, sign or word touches a bar, the rule, another text or a
    // ribbon, and none is cut off, on sheets of every option set and their
    // keys, whose answers keep within the room their rows leave.
    void generatedSheetsAndKeysPrintClear()
    {
        // One source is reseeded for each option set and seed, so a failure named by the "where"
        // text can be reproduced.
        RandomSource random;
        const auto faults = [](const Page& page) { return page.name() + QStringLiteral(": ") + inkFaults(page).join(QStringLiteral("; ")); };
        const auto clear = [](const Page& page) { return inkFaults(page).isEmpty(); };
        Page operations = kesirPage();
        for (const KesirOptions& o : KesirRules::everyKesirOptions()) {
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                random.seed(seed);
                const QVector<KesirExercise> exercises = generateKesir(o, random);
                // The same operations page is rewritten on every pass, so each write must fully
                // replace the previous sheet's texts.
                writeKesir(operations, exercises);
                const QString where = KesirRules::describe(o) + QStringLiteral(", seed %1, ").arg(seed);
                const Page key = kesirKey(operations, exercises);
                QVERIFY2(clear(operations), qPrintable(where + faults(operations)));
                QVERIFY2(clear(key), qPrintable(where + faults(key)));
            }
        }
        Page exercises = alistirmaPage();
        for (const KesirRules::AlistirmaOptions& o : KesirRules::everyAlistirmaOptions()) {
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                random.seed(seed);
                const AlistirmaSheet rows = generateAlistirma(o.kind, o.fractions, random);
                // Even seeds use two columns and odd seeds one, so both layouts are checked for
                // every option set.
                writeAlistirma(exercises, rows, seed % 2 == 0);
                const Page key = alistirmaKey(exercises, rows);
                const QString where = KesirRules::describe(o) + QStringLiteral(", seed %1, ").arg(seed);
                QVERIFY2(clear(exercises), qPrintable(where + faults(exercises)));
                QVERIFY2(clear(key), qPrintable(where + faults(key)));
                for (const QString& name : addedCells(exercises, key)) {
                    const int k = exerciseOf(name);
                    const Cell& c = key.cell(name);
                    // For a name in exercise k, the key's added cell must lie horizontally within
                    // that exercise's Line cell; names with exerciseOf 0 are not checked.
                    const QRect line = k > 0 ? alistirmaCellRect(k, AlistirmaRole::Line) : QRect();
                    QVERIFY2(k == 0 || (c.left >= line.left() && c.left + c.width <= line.left() + line.width()),
                             qPrintable(where + name + QStringLiteral(" %1+%2 in %3+%4").arg(c.left).arg(c.width).arg(line.left()).arg(line.width())));
                }
            }
        }
    }
};

QTEST_MAIN(TestKesirPages)
#include "tst_kesir_pages.moc"
