/*
 * Tests the number-exercise window and the page it fills: where each sheet cell stands, how the
 * kind, digit and column combos enable one another and the buttons, wide one-column mode for long
 * written numbers, the notice for one-digit rounding, the footer, batch driving with TSV export,
 * and clean printing for every sheet. Tests act through TestUser, which chooses combo items, types
 * and clicks by control name, while ScriptedSeams collects dialogs and output for inspection.
 * Seeding RandomSource::process() before a click, and a separate RandomSource with the same seed,
 * lets a test redraw the expected sheet with generateSayilar and compare it cell by cell.
 */
#include "InkCheck.h"
#include "Page.h"
#include "RandomSource.h"
#include "SayilarGenerators.h"
#include "SayilarPage.h"
#include "TFormVelnorSayilar.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Item texts of the kind combo (ComboBox1) and the column combo (ComboBox2) used throughout.
const QString Yazma = QStringLiteral("Sayı Yazma");
const QString Okuma = QStringLiteral("Sayı Okuma");
const QString Tek = QStringLiteral("Tek Sütun");
const QString Iki = QStringLiteral("İki Sütun");

// Problem cell k (1..48): the left column is QRRichText1..24, the right QRRichText26..49.
QString problemCell(int k) { return QStringLiteral("QRRichText%1").arg(k <= 24 ? k : k + 1); }

// Turns a cell's left, top, width and height into a QRect so a placement compares in one QCOMPARE.
QRect rectOf(const Cell& c) { return {c.left, c.top, c.width, c.height}; }

QStringList problemTexts(const Page& page)
{
    // Texts of all 48 problem cells in problem order, left column first.
    QStringList texts;
    for (int k = 1; k <= 48; ++k)
        texts << page.cell(problemCell(k)).text;
    return texts;
}

}

class TestSayilarWindow : public QObject {
    Q_OBJECT
private slots:
    // Cells a line of Arial 19 px high and the rule between the columns; the
    // title cell sits between the columns' numbers.
    void cellsStandWhereTheyAreDrawn_data()
    {
        // Rows step 40 px: left 1 at top 82, left 6 at 82 + 5·40 = 282, left 24 at 82 + 23·40 =
        // 1002. The rule runs from 81 for 945 px to 1026, the bottom of row 24, and lies at x 364
        // to 366, between the left column's end at 360 and the right column's start at 370.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("title") << "QRRichText25" << QRect(30, 55, 667, 24);
        QTest::newRow("left 1") << "QRRichText1" << QRect(30, 82, 330, 24);
        QTest::newRow("left 6") << "QRRichText6" << QRect(30, 282, 330, 24);
        QTest::newRow("left 24") << "QRRichText24" << QRect(30, 1002, 330, 24);
        QTest::newRow("right 1") << "QRRichText26" << QRect(370, 82, 330, 24);
        QTest::newRow("right 24") << "QRRichText49" << QRect(370, 1002, 330, 24);
        QTest::newRow("rule") << "QRShape1" << QRect(364, 81, 3, 945);
    }
    void cellsStandWhereTheyAreDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        const Page page = sayilarPage();
        const Cell& c = page.cell(name);
        QCOMPARE(rectOf(c), rect);
        // Only rich-text cells carry a font; only the title cell is underlined and centred.
        if (c.kind == CellKind::RichText) {
            QCOMPARE(c.font.family, QStringLiteral("Arial"));
            QCOMPARE(c.font.pixelSize, 19);
            QCOMPARE(c.font.underline, name == QLatin1String("QRRichText25"));
            QCOMPARE(c.align, name == QLatin1String("QRRichText25") ? CellAlign::Centre : CellAlign::Left);
        }
    }

    // At start no kind is chosen, digits are 3, two columns are chosen, and generate, preview and
    // print are all disabled.
    void buttonsAndTheColumnCombo()
    {
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        QCOMPARE(user.items(QStringLiteral("ComboBox1")),
                 (QStringList{Okuma, Yazma, "Karşılaştırma", "Sıralama", "Tek ve Çift Sayılar", "Sayı Yuvarlama"}));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox3"))->currentText(), QStringLiteral("3"));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), Iki);
        QVERIFY(!w.generateButton()->isEnabled() && !w.previewButton()->isEnabled() && !w.printButton()->isEnabled());

        // Long words force one column and lock the combo; the lock lifts at 6 digits or fewer, the choice stays.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Yazma));
        // Choosing a kind alone enables generating.
        QVERIFY(w.generateButton()->isEnabled());
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("7")));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), Tek);
        // choose returns false while the column combo is locked.
        QVERIFY(!user.choose(QStringLiteral("ComboBox2"), Iki));
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("6")));
        QVERIFY(user.enabled(QStringLiteral("ComboBox2")));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), Tek);
        // Other kinds keep both columns at any digit count.
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), Iki));
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Okuma));
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("9")));
        QVERIFY(user.enabled(QStringLiteral("ComboBox2")));
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), Iki);

        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());
        // Changing the digit count after a sheet keeps preview enabled, while choosing a kind,
        // even the one already chosen, disables preview and print.
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("4")));
        QVERIFY(w.previewButton()->isEnabled());
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Okuma));
        QVERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled());
        // None of these steps raises a dialog.
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    // Choosing the columns alone enables generating; with no kind the sheet is empty.
    void noKindGivesAnEmptySheet()
    {
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), Iki));
        // Counters are reset so draws() counts only the click's draws; zero means the empty sheet
        // takes no random numbers.
        RandomSource::process().resetCounters();
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QCOMPARE(RandomSource::process().draws(), 0LL);
        QCOMPARE(problemTexts(w.sheet()), QStringList(48));
        QVERIFY(w.previewButton()->isEnabled());
    }

    // Words of 8 digits: 24 problems in one wide column without the rule,
    // "Tek Sütun" selected; a new kind or 6-digit words end wide mode.
    void wideModeForLongWords()
    {
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("8")));
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Yazma));
        // Two columns stay shown until the click, which applies wide mode.
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), Iki);
        RandomSource::process().seed(8);
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        const Page& page = w.sheet();
        QCOMPARE(user.control<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), Tek);
        QVERIFY(!page.cell(QStringLiteral("QRShape1")).printed());
        RandomSource expected;
        expected.seed(8);
        const SayilarSheet drawn = generateSayilar({SayilarKind::Yazma, 8}, expected);
        for (int k = 1; k <= 48; ++k) {
            QCOMPARE(page.cell(problemCell(k)).text, k <= 24 ? drawn.text(k) : QString());
            // Wide cells are 1000 px wide against 330 for a normal column; the right column's
            // cells stay empty at normal width.
            QCOMPARE(page.cell(problemCell(k)).width, k <= 24 ? 1000 : 330);
        }
        QVERIFY(page.cell(problemCell(1)).text.contains(QStringLiteral(" milyon ")));

        // A new digit count leaves the drawn sheet as it is; only the next generation, here with
        // two columns chosen again, returns to 330 px, the rule and all 48 problems.
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("6")));
        QCOMPARE(w.sheet().cell(problemCell(1)).width, 1000); // until the next sheet
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), Iki));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QCOMPARE(w.sheet().cell(problemCell(1)).width, 330);
        QVERIFY(w.sheet().cell(QStringLiteral("QRShape1")).printed());
        QVERIFY(!w.sheet().cell(problemCell(48)).text.isEmpty());

        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("9")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QCOMPARE(w.sheet().cell(problemCell(1)).width, 1000);
        // A new kind ends wide mode at once, without generating.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Okuma));
        QCOMPARE(w.sheet().cell(problemCell(1)).width, 330);
    }

    // The widest nine-digit words stay inside the right margin, drawn a size smaller if they must.
    void widestWordsStayOnThePaper()
    {
        Page page = sayilarPage();
        setSayilarWide(page, true);
        // 48 copies of the longest words, for 999999999, written wide in one column.
        QStringList problems(48, turkishWords(999999999));
        writeSayilar(page, problems, QStringLiteral("Aşağıdaki sayıları rakamla yazınız."), false);
        const Cell& c = page.cell(problemCell(1));
        // The font may shrink from 19 px but not below 16, and the text's measured advance from
        // the cell's left must end at or before x 718.
        QVERIFY(c.font.pixelSize >= 16);
        QVERIFY(c.left + QFontMetricsF(qfontFor(c.font)).horizontalAdvance(c.text) <= 718);
        QCOMPARE(inkFaults(page), QStringList());
    }

    void roundingWithOneDigitTellsTheCountItUses()
    {
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Sayı Yuvarlama")));
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("1")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        // One digit is raised to 2, and the window says so in a single notice.
        QCOMPARE(seams.dialogs.log,
                 QStringList{QStringLiteral("notice: Bu alıştırmalarda 2 sayısından daha küçük değer kabul edilemeyeceğinden \\n"
                                            "dolayı basamak sayısı 2 olarak işleme konmuştur")});
        // Each problem is a two-digit number with a non-zero first digit, followed by three
        // spaces.
        for (const QString& text : problemTexts(w.sheet()))
            QVERIFY2(QRegularExpression(QStringLiteral("^[1-9][0-9]   $")).match(text).hasMatch(), qPrintable(text));
        QVERIFY(w.previewButton()->isEnabled());
    }

    // One column keeps the 24 left problems (for reading, the left numbers of
    // each drawn pair) and the footer shows the edits as they were.
    void pageHoldsTheDrawnSheet()
    {
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), Okuma));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), Tek));
        // Edit1 holds two spaces and Edit2 nothing; the footer must show them untrimmed.
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("  ")));
        QVERIFY(user.type(QStringLiteral("Edit2"), QString()));
        RandomSource::process().seed(7);
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        RandomSource expected;
        expected.seed(7);
        // Digits stay at the default 3.
        const SayilarSheet drawn = generateSayilar({SayilarKind::Okuma, 3}, expected);
        // The next draws match only if the click drew exactly as many values as generateSayilar
        // did, so the page came from that one draw sequence.
        QCOMPARE(RandomSource::process().below(1000), expected.below(1000));
        const Page& page = w.sheet();
        for (int k = 1; k <= 48; ++k)
            QCOMPARE(page.cell(problemCell(k)).text, k <= 24 ? drawn.text(k) : QString());
        QVERIFY(!page.cell(QStringLiteral("QRShape1")).printed());
        QCOMPARE(page.cell(QStringLiteral("QRRichText25")).text, QStringLiteral("Aşağıdaki sayıların okunuşunu yazınız."));
        QCOMPARE(page.cell(page.teacherCellName).text, QStringLiteral("Hazırlayan:   "));
        QCOMPARE(page.cell(page.dateCellName).text, QString());
    }

    // velnor-batch drives the window as a user would; the exported page
    // carries the title cell, the problems and what is hidden.
    void batchDrivesTheWindow()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("sayilar.tsv"));
        const QString s = QStringLiteral("FormVelnorSayilar.");
        // Steps as a user would take them: seed 7, writing at 8 digits, generate, export the
        // sheet, then print the window's state.
        const BatchRun run = runBatch({"--seed", "7", "choose", s + "ComboBox1", Yazma, "choose", s + "ComboBox3", "8",
                                       "click", s + "ButtonHazirla", "export", s + "QuickRepSayilar", tsv,
                                       "state", "FormVelnorSayilar"});
        QCOMPARE(run.code, 0);
        // The state line for ComboBox2 shows "Tek Sütun" chosen, forced by 8-digit words.
        QVERIFY(run.lines.contains(QStringLiteral("ComboBox2\tcombo\t1\t0\tTek Sütun\tTek Sütun|İki Sütun\tTek Sütun")));
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each TSV line is the name then its fields; with the name dropped, index 3 is width, 5
        // visibility and 6 text, and value() yields an empty string for a missing field.
        QHash<QString, QStringList> rows; // name -> kind, left, top, width, height, visible, text
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            rows.insert(f[0], f.mid(1));
        }
        QCOMPARE(rows[QStringLiteral("QRRichText25")].value(6), QStringLiteral("Aşağıdaki sayıları rakamla yazınız."));
        // Wide problem cells export at 1000 px; the right column is empty and the rule hidden.
        QCOMPARE(rows[QStringLiteral("QRRichText1")][3], QStringLiteral("1000"));
        QVERIFY(rows[QStringLiteral("QRRichText1")].value(6).contains(QStringLiteral(" milyon ")));
        QCOMPARE(rows[QStringLiteral("QRRichText26")].value(6), QString());
        QCOMPARE(rows[QStringLiteral("QRShape1")][5], QStringLiteral("0"));
    }

    // Every kind, digit count and column choice over many sheets: nothing
    // cut off, touching or near a ribbon.
    void everySheetPrintsClean()
    {
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        // The process source is seeded once, so every sheet below gets fresh draws from one
        // reproducible sequence.
        RandomSource::process().seed(13);
        // Each kind in the combo × 9 digit counts × 2 column choices × 6 sheets, every sheet
        // checked with inkFaults.
        for (const QString& kind : user.items(QStringLiteral("ComboBox1")))
            for (int digits = 1; digits <= 9; ++digits)
                for (const QString& columns : {Tek, Iki}) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox1"), kind));
                    QVERIFY(user.choose(QStringLiteral("ComboBox3"), QString::number(digits)));
                    // The column combo is chosen only when enabled; while locked, the forced
                    // single column stays.
                    if (user.enabled(QStringLiteral("ComboBox2")))
                        QVERIFY(user.choose(QStringLiteral("ComboBox2"), columns));
                    for (int sheet = 0; sheet < 6; ++sheet) {
                        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
                        const QStringList faults = inkFaults(w.sheet());
                        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1, %2 digits, %3: ").arg(kind).arg(digits).arg(columns)
                                                              + faults.join(QStringLiteral("; "))));
                    }
                }
    }
};

QTEST_MAIN(TestSayilarWindow)
#include "tst_sayilar_window.moc"
