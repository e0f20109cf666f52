/*
 * Tests the number-pattern worksheet: range and step notices, the row generator's rules over many
 * seeds, the page's box names and geometry, the answer key, and the window and batch runner that
 * drive them. Rows come from generateRitmik with a seeded RandomSource. Window and batch output is
 * therefore checked against a second draw made with the same seed and options. Window tests create
 * ScriptedSeams first and read back its dialog log and preview list. The helpers at the top
 * flatten rows and pages into text lists in the same row-major order, so the lists compare
 * position for position.
 */
#include "InkCheck.h"
#include "Page.h"
#include "RandomSource.h"
#include "RitmikGenerators.h"
#include "RitmikPage.h"
#include "TFormVelnorRitmik.h"
#include "TestSupport.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds generator options from test parameters; only the listed steps are switched on here, each
// through its own slot in allowed.
RitmikOptions optionsFor(const QList<int>& steps, int smallest, int largest, RitmikDirection direction,
                         RitmikFormat format)
{
    RitmikOptions o;
    for (int m : steps)
        o.allowed[m] = true;
    o.smallest = smallest;
    o.largest = largest;
    o.direction = direction;
    o.format = format;
    return o;
}

// Reads the 75 printed boxes row by row, columns 1 to 3 of each row, which is the order asTexts
// uses, so the two lists line up entry for entry.
QStringList firstThreeColumns(const Page& page)
{
    QStringList texts;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 3; ++column)
            texts << page.cell(ritmikBoxName(row, column)).text;
    return texts;
}

// Flattens rows to first, second, third of row 1, then of row 2, and so on; 25 rows give 75 texts.
QStringList asTexts(const QVector<RitmikRow>& rows)
{
    QStringList texts;
    for (const RitmikRow& r : rows)
        texts << QString::number(r.first) << QString::number(r.second) << QString::number(r.third);
    return texts;
}

// Each cell's text by name, from a velnor-batch TSV export.
QHash<QString, QString> tsvTexts(const QString& path)
{
    QFile file(path);
    QHash<QString, QString> texts;
    // An unreadable file yields an empty hash, so later lookups return empty strings and the
    // comparisons fail rather than crash.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Field 0 is the box name and field 7 its text. value() gives an empty string for a line
        // with fewer than eight fields, and a repeated name keeps the last line's text.
        texts.insert(fields[0], fields.value(7));
    }
    return texts;
}

// First terms only, for checking where each row starts.
QList<int> firsts(const QVector<RitmikRow>& rows)
{
    QList<int> f;
    for (const RitmikRow& r : rows)
        f << r.first;
    return f;
}

}

// Registers the enums so they can serve as table columns for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(RitmikDirection)
Q_DECLARE_METATYPE(RitmikFormat)

class TestRitmik : public QObject {
    Q_OBJECT
private slots:
    // ritmikRangeNotice asks for at least eight whole steps between smallest and largest: 0..80 by
    // 10 gives (80-0)/10 = 8 and passes, while 0..70 gives 7 and is refused. The rows also fix
    // precedence: a zero step gives the no-step notice even with a negative smallest, and a
    // negative smallest outranks a range that is too short.
    void rangeNotices_data()
    {
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("notice");
        QTest::newRow("0..100 by 10") << 0 << 100 << 10 << QString();
        QTest::newRow("0..80 by 10, exactly eight") << 0 << 80 << 10 << QString();
        QTest::newRow("0..70 by 10") << 0 << 70 << 10 << RitmikRangeNotice;
        QTest::newRow("10..90 by 10") << 10 << 90 << 10 << QString();
        QTest::newRow("0..7 by 1") << 0 << 7 << 1 << RitmikRangeNotice;
        QTest::newRow("-5..100") << -5 << 100 << 1 << RitmikSmallestNotice;
        QTest::newRow("negative smallest wins over a short range") << -1 << 5 << 10 << RitmikSmallestNotice;
        // A largest below smallest gives a negative step count, which also draws the range notice.
        QTest::newRow("largest below smallest") << 99 << 5 << 1 << RitmikRangeNotice;
        QTest::newRow("negative largest") << 0 << -999 << 1 << RitmikRangeNotice;
        QTest::newRow("no step") << -5 << 100 << 0 << RitmikNoStepNotice;
    }
    void rangeNotices()
    {
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QFETCH(int, step);
        QFETCH(QString, notice);
        QCOMPARE(ritmikRangeNotice(smallest, largest, step), notice);
    }

    // Several sets use a smallest that is not a multiple of the step (13, 5, 99), which exercises
    // the base rounding in the bounds check.
    void rowsFollowTheRule_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        QTest::addColumn<RitmikDirection>("direction");
        QTest::addColumn<RitmikFormat>("format");
        const auto fwd = RitmikDirection::Forward, back = RitmikDirection::Backward, mix = RitmikDirection::Mixed;
        const auto multiples = RitmikFormat::Multiples, mixed = RitmikFormat::Mixed;
        QTest::newRow("10, 0..100, forward, multiples") << QList<int>{10} << 0 << 100 << fwd << multiples;
        QTest::newRow("all steps, 0..100, mixed, mixed")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 0 << 100 << mix << mixed;
        QTest::newRow("2 and 7, 13..99, backward, mixed") << QList<int>{2, 7} << 13 << 99 << back << mixed;
        QTest::newRow("3, 5..9999, forward, mixed") << QList<int>{3} << 5 << 9999 << fwd << mixed;
        QTest::newRow("4 and 9, 99..171, backward, multiples") << QList<int>{4, 9} << 99 << 171 << back << multiples;
        QTest::newRow("1 and 6, 0..60, mixed, multiples") << QList<int>{1, 6} << 0 << 60 << mix << multiples;
    }
    void rowsFollowTheRule()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QFETCH(RitmikDirection, direction);
        QFETCH(RitmikFormat, format);
        const RitmikOptions options = optionsFor(steps, smallest, largest, direction, format);
        // Guards the table itself: each set must pass the range check with its largest allowed
        // step, or the bounds checked below would not apply.
        QVERIFY(ritmikRangeNotice(smallest, largest, options.largestStep()).isEmpty());
        QSet<int> stepsSeen;
        RandomSource random;
        for (std::uint32_t seed = 1; seed <= 80; ++seed) {
            random.seed(seed);
            // Counters are cleared for each seed, so nonPositiveCalls counts only this draw; it
            // must stay zero for every option set.
            random.resetCounters();
            const QVector<RitmikRow> rows = generateRitmik(options, random);
            QCOMPARE(rows.size(), 25);
            QCOMPARE(random.nonPositiveCalls(), 0);
            for (int r = 0; r < 25; ++r) {
                const RitmikRow& row = rows[r];
                const QString where = QStringLiteral("seed %1 row %2: %3 %4 %5")
                                          .arg(seed).arg(r + 1).arg(row.first).arg(row.second).arg(row.third);
                // The step is read from the first two terms, and the next check requires the third
                // to continue with the same difference.
                const int m = std::abs(row.second - row.first);
                QVERIFY2(steps.contains(m), qPrintable(where));
                QCOMPARE(row.third - row.second, row.second - row.first);
                stepsSeen << m;
                const bool forward = row.second > row.first;
                if (direction != RitmikDirection::Mixed)
                    QCOMPARE(forward, direction == RitmikDirection::Forward);
                // K is how many whole steps fit in the range, and base is smallest rounded down to
                // a multiple of m. For 13..99 by 7, K = 86/7 = 12 and base = 7. A backward row
                // must then start between 7 + 7*7 = 56 and 7 + 12*7 = 91, or 98 in mixed format.
                const int K = (largest - smallest) / m;
                const int base = (smallest / m) * m;
                // Mixed format lets the start sit off the multiples of m, so the upper bound gains
                // one more step.
                const int shift = format == RitmikFormat::Mixed ? m : 0;
                // Forward rows start in the lower third, backward rows in the upper half.
                const int low = base + (forward ? 1 : K / 2 + 1) * m;
                // For 0..100 by 10 forward, K = 10, so starts run from 10 to 0 + (10/3)*10 = 30,
                // or to 40 in mixed format.
                const int high = base + (forward ? K / 3 : 2 * (K / 2)) * m + shift;
                QVERIFY2(row.first >= low && row.first <= high, qPrintable(where));
                if (format == RitmikFormat::Multiples)
                    QVERIFY2((row.first - base) % m == 0, qPrintable(where));
                // Backward rows must not run below zero within the three printed terms.
                QVERIFY2(row.third >= 0, qPrintable(where));
                // A row's start may not repeat either of the two rows before it; the first two
                // rows have fewer neighbours to check.
                for (int back = 1; back <= 2 && r - back >= 0; ++back)
                    QVERIFY2(row.first != rows[r - back].first, qPrintable(where));
            }
        }
        // Over 80 seeds each allowed step must appear at least once, and no other step may appear.
        QCOMPARE(stepsSeen, QSet<int>(steps.begin(), steps.end()));
    }

    // Worked out by hand from the source's draws (velnor-batch "draw").
    void knownSeedGivesTheHandDrawnRow()
    {
        // With seed 1 and steps 2 and 5, the first row steps by 2 forward. K = 50, so starts run
        // from 2 to 16*2 + 2 = 34. The odd start 33 is allowed only because the format is mixed.
        RandomSource random;
        random.seed(1);
        const auto rows = generateRitmik(optionsFor({2, 5}, 0, 100, RitmikDirection::Mixed, RitmikFormat::Mixed), random);
        QCOMPARE(asTexts(rows).mid(0, 3), (QStringList{"33", "35", "37"}));
    }

    // Forward by 10 from 0 to 80 can only start at 10 or 20: once the two
    // rows before have taken both, the row repeats one instead of redrawing for ever.
    void twoPossibleStartsBothTakenStillFinishes()
    {
        // K = 80/10 = 8, so forward starts run from 10 to (8/3)*10 = 20, and multiples format
        // leaves just 10 and 20.
        const RitmikOptions options =
            optionsFor({10}, 0, 80, RitmikDirection::Forward, RitmikFormat::Multiples);
        RandomSource random;
        random.seed(1);
        // Row 3 draws once, 10, and keeps it; row 4 must then move away from 10 again.
        QCOMPARE(firsts(generateRitmik(options, random)).mid(0, 4), (QList<int>{20, 10, 10, 20}));

        // Over 200 seeds every start is 10 or 20, and a row must differ from its two predecessors
        // unless those have already used both values.
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            random.seed(seed);
            const QList<int> f = firsts(generateRitmik(options, random));
            QCOMPARE(f.size(), 25);
            for (int r = 0; r < 25; ++r) {
                QVERIFY(f[r] == 10 || f[r] == 20);
                // Where no earlier row exists the set holds 0, which is never a start here, so
                // rows 1 and 2 are checked only against the rows before them.
                const QSet<int> before{r >= 1 ? f[r - 1] : 0, r >= 2 ? f[r - 2] : 0};
                if (!before.contains(10) || !before.contains(20))
                    QVERIFY(!before.contains(f[r]));
            }
        }
    }

    // Step 1 over 0..8 forward gives K = 8 and base 0, so starts run from 1 to (8/3)*1 + 1 = 3,
    // the last 1 coming from mixed format. Every seed must stay inside that range and still return
    // a sheet.
    void stepOneMixedFormatWithTwoStartsFinishes()
    {
        const RitmikOptions options = optionsFor({1}, 0, 8, RitmikDirection::Forward, RitmikFormat::Mixed);
        RandomSource random;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            random.seed(seed);
            for (const RitmikRow& row : generateRitmik(options, random))
                QVERIFY(row.first >= 1 && row.first <= 3);
        }
    }

    // Left edges are 10 + 70*(column - 1), so column 10 sits at 640. Row tops step by 40 from row
    // 2 (98) to row 24 (978), but the first gap is 45 and the last is 31, so no single stride
    // gives them. Names follow no single formula: column 3 starts at 90 for rows 1 to 10 and
    // resumes at 75 from row 11, and column 4 jumps between rows 15 and 16.
    void boxes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("r1 c1") << 1 << 1 << "QRRichText1" << QRect(10, 53, 60, 20);
        QTest::newRow("r2 c1") << 2 << 1 << "QRRichText2" << QRect(10, 98, 60, 20);
        QTest::newRow("r24 c1") << 24 << 1 << "QRRichText24" << QRect(10, 978, 60, 20);
        QTest::newRow("r25 c1") << 25 << 1 << "QRRichText25" << QRect(10, 1009, 60, 20);
        QTest::newRow("r1 c2") << 1 << 2 << "QRRichText26" << QRect(80, 53, 60, 20);
        QTest::newRow("r25 c2") << 25 << 2 << "QRRichText50" << QRect(80, 1009, 60, 20);
        QTest::newRow("r1 c3") << 1 << 3 << "QRRichText90" << QRect(150, 53, 60, 20);
        QTest::newRow("r10 c3") << 10 << 3 << "QRRichText99" << QRect(150, 418, 60, 20);
        QTest::newRow("r11 c3") << 11 << 3 << "QRRichText75" << QRect(150, 458, 60, 20);
        QTest::newRow("r25 c3") << 25 << 3 << "QRRichText89" << QRect(150, 1009, 60, 20);
        QTest::newRow("r1 c4") << 1 << 4 << "QRRichText74" << QRect(220, 53, 60, 20);
        QTest::newRow("r15 c4") << 15 << 4 << "QRRichText51" << QRect(220, 618, 60, 20);
        QTest::newRow("r16 c4") << 16 << 4 << "QRRichText60" << QRect(220, 658, 60, 20);
        QTest::newRow("r25 c4") << 25 << 4 << "QRRichText100" << QRect(220, 1009, 60, 20);
        QTest::newRow("r1 c10") << 1 << 10 << "QRRichText226" << QRect(640, 53, 60, 20);
    }
    void boxes()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QCOMPARE(ritmikBoxName(row, column), name);
        // Geometry is read from a freshly built page, so these values belong to the page template,
        // not to a generated sheet.
        const Page page = ritmikPage();
        const Cell& c = page.cell(name);
        QCOMPARE(QRect(c.left, c.top, c.width, c.height), rect);
        // Every box is framed on left, right and bottom only, and uses 19-pixel Arial; printed
        // columns 1 to 3 are centred and the answer columns are left-aligned.
        QCOMPARE(c.frame, unsigned(FrameLeft | FrameRight | FrameBottom));
        QCOMPARE(c.align, column <= 3 ? CellAlign::Centre : CellAlign::Left);
        QCOMPARE(c.font.family, QStringLiteral("Arial"));
        QCOMPARE(c.font.pixelSize, 19);
    }

    void everyBoxHasItsOwnName()
    {
        QSet<QString> names;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 10; ++column)
                names << ritmikBoxName(row, column);
        // 250 distinct names, all found within QRRichText1..250, means the 25 by 10 grid uses each
        // number exactly once.
        QCOMPARE(names.size(), 250);
        for (int k = 1; k <= 250; ++k)
            QVERIFY(names.contains(QStringLiteral("QRRichText%1").arg(k)));
    }

    // After a good sheet, a refused press: notices in order, at most one of
    // the range notices; a conversion error leaves buttons and footer as they were.
    void refusedPressKeepsTheSheet_data()
    {
        // Each row lists the expected dialog log in order. A notice is logged as "notice: " plus
        // its text, and an edit that does not parse as an "error: " line quoting that text. The
        // last row shows the step notice is logged before the edits are parsed.
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QString>("smallest");
        QTest::addColumn<QString>("largest");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("conversion");
        const QString noStep = "notice: " + RitmikNoStepNotice;
        QTest::newRow("no step") << QList<int>{} << "0" << "100" << QStringList{noStep} << false;
        QTest::newRow("min -5") << QList<int>{10} << "-5" << "100" << QStringList{"notice: " + RitmikSmallestNotice}
                                << false;
        QTest::newRow("min -5 and max 70: one notice")
            << QList<int>{10} << "-5" << "70" << QStringList{"notice: " + RitmikSmallestNotice} << false;
        QTest::newRow("max 70 by 10") << QList<int>{10} << "0" << "70" << QStringList{"notice: " + RitmikRangeNotice}
                                      << false;
        QTest::newRow("max below min") << QList<int>{1} << "50" << "-999"
                                       << QStringList{"notice: " + RitmikRangeNotice} << false;
        // An empty edit is refused as a conversion error rather than read as zero.
        QTest::newRow("min empty") << QList<int>{10} << "" << "100" << QStringList{"error: '' geçerli bir tam sayı değil."}
                                   << true;
        QTest::newRow("max letters") << QList<int>{10} << "0" << "yüz"
                                     << QStringList{"error: 'yüz' geçerli bir tam sayı değil."} << true;
        // Whitespace alone is refused as not an integer.
        QTest::newRow("max blanks") << QList<int>{10} << "0" << "    "
                                    << QStringList{"error: '    ' geçerli bir tam sayı değil."} << true;
        QTest::newRow("no step, then letters")
            << QList<int>{} << "a" << "100" << QStringList{noStep, "error: 'a' geçerli bir tam sayı değil."} << true;
    }
    void refusedPressKeepsTheSheet()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QString, smallest);
        QFETCH(QString, largest);
        QFETCH(QStringList, boxes);
        QFETCH(bool, conversion);
        ScriptedSeams seams;
        TFormVelnorRitmik window;
        // Check boxes are found by object name, CheckBox1 to CheckBox10, one per step; click()
        // toggles the box.
        auto check = [&](int m) { return window.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(m)); };
        auto edit = [&](const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name)); };

        // A valid first sheet: step 10 over the default range, with no dialogs and every printed
        // box filled.
        check(10)->click();
        window.teacherEdit()->setText(QStringLiteral("Ayşe"));
        window.generateButton()->click();
        QVERIFY(seams.dialogs.log.isEmpty());
        const QStringList sheet = firstThreeColumns(window.sheet());
        QVERIFY(!sheet.contains(QString()));
        QVERIFY(window.previewButton()->isEnabled());

        // Clicking 10 again turns it off, so only the row's own steps are checked for the second
        // press.
        check(10)->click();
        for (int m : steps)
            check(m)->click();
        edit("Edit3")->setText(smallest);
        edit("Edit4")->setText(largest);
        window.teacherEdit()->setText(QStringLiteral("Fatma"));
        window.generateButton()->click();

        QCOMPARE(seams.dialogs.log, boxes);
        QCOMPARE(firstThreeColumns(window.sheet()), sheet);
        // After a notice the printed numbers stay, but preview and print are disabled and the
        // footer takes the second teacher name; both buttons stay enabled only after a conversion
        // error.
        QCOMPARE(window.previewButton()->isEnabled(), conversion);
        QCOMPARE(window.printButton()->isEnabled(), conversion);
        QCOMPARE(window.sheet().cell(window.sheet().teacherCellName).text,
                 conversion ? QStringLiteral("Hazırlayan: Ayşe") : QStringLiteral("Hazırlayan: Fatma"));
    }

    void windowStartsAsDesigned()
    {
        ScriptedSeams seams;
        TFormVelnorRitmik window;
        // Edit3 holds smallest and Edit4 largest, as the other tests type into them. Their
        // defaults give 0..100, and their length limits are two and four characters. The combo
        // defaults are the entries the key batch test pairs with Mixed direction and Mixed format.
        QCOMPARE(window.findChild<QLineEdit*>("Edit3")->text(), QStringLiteral("0"));
        QCOMPARE(window.findChild<QLineEdit*>("Edit3")->maxLength(), 2);
        QCOMPARE(window.findChild<QLineEdit*>("Edit4")->text(), QStringLiteral("100"));
        QCOMPARE(window.findChild<QLineEdit*>("Edit4")->maxLength(), 4);
        QCOMPARE(window.findChild<QComboBox*>("ComboBox1")->currentText(), QStringLiteral("Karışık say"));
        QCOMPARE(window.findChild<QComboBox*>("ComboBox2")->currentText(), QStringLiteral("Karışık olsun"));
        for (int m = 1; m <= 10; ++m)
            QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(m))->isChecked());
        QVERIFY(window.generateButton()->isEnabled());
        // Preview stays off until a sheet exists.
        QVERIFY(!window.previewButton()->isEnabled());
    }

    void batchSheetIsTheRulesDrawAndRendersAsBoxes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("ritmik.png");
        const QString tsv = dir.filePath("ritmik.tsv");
        // Drives the batch runner step by step: it checks steps 3 and 7, picks the ComboBox1 entry
        // the expected draw treats as Backward, and sets largest to 250. It then makes one press
        // and exports the same report twice; the run must exit 0 and print nothing.
        const BatchRun run = runBatch({"--seed", "4", "check", "FormVelnorRitmik.CheckBox3", "on", "check",
                                       "FormVelnorRitmik.CheckBox7", "on", "choose", "FormVelnorRitmik.ComboBox1",
                                       "Sadece geri say", "type", "FormVelnorRitmik.Edit4", "250", "click",
                                       "FormVelnorRitmik.ButtonHazirla", "export", "FormVelnorRitmik.QuickRepSayilar", png,
                                       "export", "FormVelnorRitmik.QuickRepSayilar", tsv});
        QCOMPARE(run.code, 0);
        QVERIFY(run.lines.isEmpty());

        const QHash<QString, QString> texts = tsvTexts(tsv);
        RandomSource expected;
        expected.seed(4);
        // The batch's printed boxes must equal a direct draw with seed 4 and the same options, box
        // for box in row-major order.
        const QStringList drawn = asTexts(
            generateRitmik(optionsFor({3, 7}, 0, 250, RitmikDirection::Backward, RitmikFormat::Mixed), expected));
        QStringList written;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 3; ++column)
                written << texts.value(ritmikBoxName(row, column));
        QCOMPARE(written, drawn);

        const QImage image(png);
        // The page's box rectangles are shifted by origin to land on the PNG's pixels.
        const QPoint origin(38, 19);
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 10; ++column) {
                const QRect box = ritmikBoxRect(row, column).translated(origin);
                // The inside is inset by 2 pixels at the sides, 1 at the top and 2 at the bottom,
                // so frame lines are not counted. Printed columns need more than 20 inked pixels
                // of digits, and answer columns none.
                const QRect inside = box.adjusted(2, 1, -2, -2);
                if (column <= 3)
                    QVERIFY(inkIn(image, inside) > 20);
                else
                    QCOMPARE(inkIn(image, inside), 0);
                // Open at the top, closed on the other three sides.
                QCOMPARE(inkIn(image, QRect(box.left() + 2, box.top(), box.width() - 4, 1)), 0);
                // A 60-pixel box leaves 56 pixels along the bottom edge after skipping two at each
                // corner, and more than 50 must be inked. The left edge, 16 pixels high after the
                // same skip, needs more than 10.
                QVERIFY(inkIn(image, QRect(box.left() + 2, box.bottom(), box.width() - 4, 1)) > 50);
                QVERIFY(inkIn(image, QRect(box.left(), box.top() + 2, 1, box.height() - 4)) > 10);
            }
        }
    }

    // Worked out by hand: forward and backward, a mixed-format start, the
    // widest range, and a backward row that counts on below zero.
    void keyContinuesEachRow_data()
    {
        // Each answer is first + (column - 1) * (second - first). For 60 50 40, column 10 is 60 +
        // 9 * -10 = -30, so the key prints negative terms rather than stopping at zero.
        QTest::addColumn<QList<int>>("printed");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("35 40 45") << QList<int>{35, 40, 45} << QList<int>{50, 55, 60, 65, 70, 75, 80};
        QTest::newRow("72 66 60") << QList<int>{72, 66, 60} << QList<int>{54, 48, 42, 36, 30, 24, 18};
        QTest::newRow("13 20 27") << QList<int>{13, 20, 27} << QList<int>{34, 41, 48, 55, 62, 69, 76};
        QTest::newRow("3330 3340 3350") << QList<int>{3330, 3340, 3350} << QList<int>{3360, 3370, 3380, 3390, 3400, 3410, 3420};
        QTest::newRow("10009 10000 9991") << QList<int>{10009, 10000, 9991} << QList<int>{9982, 9973, 9964, 9955, 9946, 9937, 9928};
        QTest::newRow("60 50 40") << QList<int>{60, 50, 40} << QList<int>{30, 20, 10, 0, -10, -20, -30};
    }
    void keyContinuesEachRow()
    {
        QFETCH(QList<int>, printed);
        QFETCH(QList<int>, answers);
        const RitmikRow row{printed[0], printed[1], printed[2]};
        Page sheet = ritmikPage();
        // Only one row is written, so row 2 of the key stays empty, as checked after the loop.
        writeRitmik(sheet, {row});
        // ritmikKey copies the sheet's printed boxes and fills columns 4 to 10 as bold answer
        // boxes.
        const Page key = ritmikKey(sheet, {row});
        for (int column = 1; column <= 10; ++column) {
            const Cell& box = key.cell(ritmikBoxName(1, column));
            const int expected = column <= 3 ? printed[column - 1] : answers[column - 4];
            QCOMPARE(ritmikTerm(row, column), expected);
            QCOMPARE(box.text, QString::number(expected));
            QCOMPARE(box.answer, column > 3);
            QCOMPARE(box.font.bold, column > 3);
        }
        QCOMPARE(key.cell(ritmikBoxName(2, 4)).text, QString());
        // The key must also get an empty list from inkFaults; when it does not, the list is
        // printed.
        QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));
    }

    // Every option set over many seeds: each key row read back is a
    // progression whose step is an allowed one going the row's way, and
    // the printed boxes are as the sheet has them.
    void keysAreProgressionsWithTheSheetsStep_data() { rowsFollowTheRule_data(); }
    void keysAreProgressionsWithTheSheetsStep()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QFETCH(RitmikDirection, direction);
        QFETCH(RitmikFormat, format);
        const RitmikOptions options = optionsFor(steps, smallest, largest, direction, format);
        RandomSource random;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            random.seed(seed);
            const QVector<RitmikRow> rows = generateRitmik(options, random);
            Page sheet = ritmikPage();
            writeRitmik(sheet, rows);
            const Page key = ritmikKey(sheet, rows);
            for (int row = 1; row <= 25; ++row) {
                QList<int> terms;
                for (int column = 1; column <= 10; ++column) {
                    const QString name = ritmikBoxName(row, column);
                    if (column <= 3)
                        QCOMPARE(key.cell(name).text, sheet.cell(name).text);
                    bool number = false;
                    terms << key.cell(name).text.toInt(&number);
                    QVERIFY(number);
                }
                // The step comes from the first two key boxes, so a key with the wrong sign fails
                // the direction check before the progression loop runs.
                const int step = terms[1] - terms[0];
                QVERIFY(steps.contains(std::abs(step)));
                if (direction != RitmikDirection::Mixed)
                    QCOMPARE(step > 0, direction == RitmikDirection::Forward);
                for (int i = 1; i < 10; ++i)
                    QVERIFY2(terms[i] - terms[i - 1] == step, qPrintable(QStringLiteral("seed %1 row %2").arg(seed).arg(row)));
            }
            // Ink faults are checked only for seeds 1 to 3, while the arithmetic is checked for
            // all 40.
            if (seed <= 3)
                QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));
        }
    }

    // No key before the first sheet; a refused press keeps the key of the
    // sheet still on the page; velnor-batch exports the key.
    void windowKeyFollowsTheSheet()
    {
        ScriptedSeams seams;
        TFormVelnorRitmik window;
        TestUser user(window);
        QVERIFY(!window.answerKey(window.sheet().name()));
        // The key button refuses a click before any sheet exists. A press with no step checked is
        // accepted but leaves no key, because the no-step notice refuses the draw.
        QVERIFY(!user.click(QStringLiteral("ButtonCevap")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QVERIFY(!window.answerKey(window.sheet().name()));
        QVERIFY(user.check(QStringLiteral("CheckBox5"), true));
        // The process-wide random source is seeded just before the press, so the window's draw is
        // fixed.
        RandomSource::process().seed(9);
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        const std::optional<Page> first = window.answerKey(window.sheet().name());
        QVERIFY(first);
        QCOMPARE(first->cell(ritmikBoxName(1, 1)).text, window.sheet().cell(ritmikBoxName(1, 1)).text);
        const QString tenth = first->cell(ritmikBoxName(1, 10)).text;
        // ritmikTerm gets 0 as the third term and must still match the key's tenth box, so it uses
        // only the first two terms.
        QCOMPARE(tenth.toInt(), ritmikTerm({window.sheet().cell(ritmikBoxName(1, 1)).text.toInt(),
                                            window.sheet().cell(ritmikBoxName(1, 2)).text.toInt(), 0}, 10));
        // 0..20 by 5 gives 20/5 = 4 steps, fewer than eight, so this press is refused and the key
        // of the sheet still on the page keeps its tenth box.
        QVERIFY(user.type(QStringLiteral("Edit4"), QStringLiteral("20")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QCOMPARE(window.answerKey(window.sheet().name())->cell(ritmikBoxName(1, 10)).text, tenth);
        // A wide range with a new seed gives a fresh sheet, and the new key must copy its third
        // column row by row.
        QVERIFY(user.type(QStringLiteral("Edit4"), QStringLiteral("9999")));
        RandomSource::process().seed(10);
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        const Page second = *window.answerKey(window.sheet().name());
        for (int row = 1; row <= 25; ++row)
            QCOMPARE(second.cell(ritmikBoxName(row, 3)).text, window.sheet().cell(ritmikBoxName(row, 3)).text);
        // The key button now previews exactly one report: the sheet's report name with .key
        // appended.
        QVERIFY(user.click(QStringLiteral("ButtonCevap")));
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRepSayilar.key")});

        QTemporaryDir dir;
        const QString tsv = dir.filePath("ritmik.key.tsv");
        // The batch runner exports the key under the same suffixed name. With only CheckBox3
        // checked and the defaults untouched, the expected draw uses step 3, 0..100, Mixed
        // direction and Mixed format.
        const BatchRun run = runBatch({"--seed", "4", "check", "FormVelnorRitmik.CheckBox3", "on", "click",
                                       "FormVelnorRitmik.ButtonHazirla", "export", "FormVelnorRitmik.QuickRepSayilar.key", tsv});
        QVERIFY2(run.code == 0, qPrintable(run.reason));
        const QHash<QString, QString> texts = tsvTexts(tsv);
        RandomSource expected;
        expected.seed(4);
        const QVector<RitmikRow> rows =
            generateRitmik(optionsFor({3}, 0, 100, RitmikDirection::Mixed, RitmikFormat::Mixed), expected);
        for (int row = 1; row <= 25; ++row)
            for (int column = 4; column <= 10; ++column)
                QCOMPARE(texts.value(ritmikBoxName(row, column)), QString::number(ritmikTerm(rows[row - 1], column)));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestRitmik)
#include "tst_ritmik.moc"
