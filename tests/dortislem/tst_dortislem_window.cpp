/*
 * Drives the TFormVelnorAltAltaTamSayfa window as a user would, through TestUser choices and
 * clicks under ScriptedSeams. It checks the combo-box state table, which buttons a generated sheet
 * turns on and what withdraws them, the page each sheet lands on, the footers, the answer-key
 * copies, and the previews and print jobs recorded by the seams. init reseeds the process
 * RandomSource with 1 before each test, and each test builds its own window, so sheets repeat from
 * run to run. The batch tests run velnor-batch with --seed and the same control names, then
 * compare its exported TSV with the rule run directly from the same seed.
 */
#include "DortIslemCatalogue.h"
#include "DortIslemPages.h"
#include "RandomSource.h"
#include "TFormVelnorAltAltaTamSayfa.h"
#include "TestSupport.h"
#include "Today.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Object-name prefix for addressing controls in velnor-batch arguments, as in Window +
// ".ComboBox1".
const QString Window = QStringLiteral("FormVelnorAltAltaTamSayfa");

// Collects every item text in order, so whole item lists can be compared at once.
QStringList items(const QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

// A user's choice and click: only enabled, visible controls, and the handlers run.
void choose(TFormVelnorAltAltaTamSayfa& w, QComboBox* combo, const QString& text)
{
    // TestUser refuses a disabled or hidden control and explains why; that refusal text becomes
    // the failure message.
    TestUser user(w);
    QVERIFY2(user.choose(combo->objectName(), text), qPrintable(user.refusal()));
}

void click(QPushButton* button)
{
    // The TestUser is built on the button's top-level window, so callers need to pass only the
    // button.
    TestUser user(*button->window());
    QVERIFY2(user.click(button->objectName()), qPrintable(user.refusal()));
}

// "Yeni Hazırla", "Bak"+"Yazdır", "Cevaplar"+"Cevap Yazdır", copies combo shown.
QString buttons(TFormVelnorAltAltaTamSayfa& w)
{
    // The result is one digit per flag. For example, "1101" means generate on, preview and print
    // on, the answer pair off and the copies combo shown. A pair counts as 1 only when both of its
    // buttons are enabled.
    return QStringLiteral("%1%2%3%4")
        .arg(int(w.generateButton()->isEnabled()))
        .arg(int(w.previewButton()->isEnabled() && w.printButton()->isEnabled()))
        .arg(int(w.ButtonCevap->isEnabled() && w.ButtonCYazdir->isEnabled()))
        .arg(int(w.copiesCombo()->isVisibleTo(&w)));
}

}

class TestDortIslemWindow : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from seed 1, so each generated sheet is the same on every run.
    void init() { RandomSource::process().seed(1); }

    void choicesFollowTheStateTable()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        // A fresh window has nothing chosen, so every flag is 0 and ComboBox1 has no current
        // index.
        QCOMPARE(buttons(w), QStringLiteral("0000"));
        QCOMPARE(w.ComboBox1->currentIndex(), -1);
        QVERIFY(!w.ComboBox3->isVisibleTo(&w) && !w.Label5->isVisibleTo(&w) && !w.Label7->isVisibleTo(&w));

        // Choosing "Çarpma" fills ComboBox2 with nine kinds but selects none, so generate stays
        // off.
        choose(w, w.ComboBox1, QStringLiteral("Çarpma"));
        QCOMPARE(w.ComboBox2->count(), 9);
        QCOMPARE(w.ComboBox2->currentIndex(), -1);
        QCOMPARE(buttons(w), QStringLiteral("0000"));

        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        // This kind allows only one layout and one part, so ComboBox8 is disabled, ComboBox3
        // defaults to 2, ComboBox4 and Label6 are hidden, and generate alone turns on.
        choose(w, w.ComboBox2, QStringLiteral("İkiden fazla sayı ile"));
        QCOMPARE(items(w.ComboBox6), QStringList{QStringLiteral("Yan yana işlem")});
        QCOMPARE(items(w.ComboBox8), QStringList{QStringLiteral("Tüm Sayfaya Hazırla")});
        QVERIFY(!w.ComboBox8->isEnabled());
        QCOMPARE(w.Label5->text(), QStringLiteral("En fazla kaç basamaklı olsun?"));
        QCOMPARE(w.ComboBox3->currentText(), QStringLiteral("2"));
        QVERIFY(!w.ComboBox4->isVisibleTo(&w) && !w.Label6->isVisibleTo(&w));
        QCOMPARE(buttons(w), QStringLiteral("1000"));

        // Switching to "Eldeli Toplama" enables the part combo again.
        choose(w, w.ComboBox2, QStringLiteral("Eldeli Toplama"));
        QVERIFY(w.ComboBox8->isEnabled());
        // Big spacing cuts the part combo to one disabled item. Normal spacing brings back its
        // five.
        choose(w, w.ComboBox7, QStringLiteral("Büyük satır boşluğu"));
        QCOMPARE(w.ComboBox8->count(), 1);
        QVERIFY(!w.ComboBox8->isEnabled());
        choose(w, w.ComboBox7, QStringLiteral("Normal satır boşluğu"));
        QCOMPARE(w.ComboBox8->count(), 5);
        QVERIFY(w.ComboBox8->isEnabled());

        // Picking 2 in ComboBox3 limits ComboBox4 to 1 and 2 and preselects 1.
        choose(w, w.ComboBox3, QStringLiteral("2"));
        QCOMPARE(items(w.ComboBox4), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(w.ComboBox4->currentText(), QStringLiteral("1"));

        // Side-by-side leaves a single spacing item and disables both the spacing and the part
        // combos.
        choose(w, w.ComboBox6, QStringLiteral("Yan yana işlem"));
        QCOMPARE(items(w.ComboBox7), QStringList{QStringLiteral("Normal satır boşluğu")});
        QVERIFY(!w.ComboBox7->isEnabled() && !w.ComboBox8->isEnabled());
        // A new kind resets the layout but leaves the spacing combo as the layout change left it.
        choose(w, w.ComboBox2, QStringLiteral("Eldesiz Toplama"));
        // The layout returns to "Alt alta işlem", yet the spacing combo keeps its two items and
        // stays disabled.
        QCOMPARE(w.ComboBox6->currentText(), QStringLiteral("Alt alta işlem"));
        QCOMPARE(w.ComboBox7->count(), 2);
        QVERIFY(!w.ComboBox7->isEnabled());
    }

    // A setCurrentIndex call made from code, not through TestUser, must not run the handler that
    // fills ComboBox2, so ComboBox2 stays empty and generate stays off.
    void programFillsRunNoHandler()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        w.ComboBox1->setCurrentIndex(0);
        QCOMPARE(w.ComboBox2->count(), 0);
        QVERIFY(!w.generateButton()->isEnabled());
    }

    // ready is the buttons() string expected after generating. Only the whole-page column row
    // turns on the answer pair.
    void sheetReadyAndWhatWithdrawsIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("ready");
        QTest::newRow("whole page column") << "Eldeli Toplama" << "Alt alta işlem" << "Tüm Sayfaya Hazırla" << "1111";
        QTest::newRow("corner") << "Eldeli Toplama" << "Alt alta işlem" << "Sol Üst Köşeye Hazırla" << "1101";
        QTest::newRow("side by side") << "Eldeli Toplama" << "Yan yana işlem" << "Tüm Sayfaya Hazırla" << "1101";
        QTest::newRow("missing operand") << "Verilmeyenli Toplama" << "Alt alta işlem" << "Tüm Sayfaya Hazırla"
                                         << "1101";
    }
    void sheetReadyAndWhatWithdrawsIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, layout);
        QFETCH(QString, part);
        QFETCH(QString, ready);
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, kind);
        // The layout and part are chosen only when they differ from what the kind already set.
        if (layout != w.ComboBox6->currentText())
            choose(w, w.ComboBox6, layout);
        if (part != w.ComboBox8->currentText())
            choose(w, w.ComboBox8, part);
        click(w.generateButton());
        QCOMPARE(buttons(w), ready);
        // After generating, the copies combo reads 1.
        QCOMPARE(w.copiesCombo()->currentText(), QStringLiteral("1"));
        // The side-by-side layout shows QuickRepYanyana. Every other row shows QuickRep1.
        QCOMPARE(&w.currentPage(), layout == QStringLiteral("Yan yana işlem") ? &w.QuickRepYanyana : &w.QuickRep1);

        // Choosing in ComboBox3 leaves the ready state as it was. Changing the part, or the layout
        // when the part combo is disabled, withdraws everything except generate and the copies
        // combo, giving "1001".
        choose(w, w.ComboBox3, w.ComboBox3->itemText(0));
        QCOMPARE(buttons(w), ready);
        if (w.ComboBox8->isEnabled())
            choose(w, w.ComboBox8, w.ComboBox8->itemText(1));
        else
            choose(w, w.ComboBox6, w.ComboBox6->itemText(0));
        QCOMPARE(buttons(w), QStringLiteral("1001"));
    }

    void missingOperandSheetShowsResultsUnderTheLines()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("Verilmeyenli Toplama"));
        click(w.generateButton());
        // This kind puts each row's result into the column page's answer cells, and the part combo
        // stays disabled.
        for (int k = 1; k <= ColumnPage::SlotCount; ++k)
            QCOMPARE(w.QuickRep1.cell(ColumnPage::answerName(k)).text, w.table.row(k).result);
        QVERIFY(!w.ComboBox8->isEnabled());
    }

    // Each row pairs a date with the site footer that QuickRep1 must show for it.
    void footersAndTheGreeting_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("site");
        QTest::newRow("25 March") << QDate(2026, 3, 25) << "Merhaba";
        QTest::newRow("24 March") << QDate(2026, 3, 24) << "Velnor Matematik";
    }
    void footersAndTheGreeting()
    {
        QFETCH(QDate, today);
        QFETCH(QString, site);
        ScriptedSeams seams;
        // The teacher text is typed while a different date is set. The date cell must still show
        // the date in force when the window was built and the sheet generated.
        Today::set(today);
        TFormVelnorAltAltaTamSayfa w;
        Today::set(QDate(2026, 5, 1));
        // A blank teacher name must give the same "Hazırlayan:" cell text on every page.
        w.teacherEdit()->setText(QStringLiteral("  "));
        Today::set(today);
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("20'den Küçük Sayılarla"));
        click(w.generateButton());
        // Today is reset before any check, because a failing QCOMPARE returns at once and would
        // otherwise leave the set date in place for later tests.
        Today::reset();
        // Only QuickRep1's footer changes with the date. QuickRepYanyana's footer stays fixed.
        QCOMPARE(w.QuickRep1.cell(QStringLiteral("QRLabel52")).text, site);
        QCOMPARE(w.QuickRepYanyana.cell(QStringLiteral("QRLabel63")).text, QStringLiteral("Velnor Matematik"));
        for (Page* p : w.pages()) {
            QCOMPARE(p->cell(p->teacherCellName).text, QStringLiteral("Hazırlayan:   "));
            QCOMPARE(p->cell(p->dateCellName).text, today.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }

    // A typed answer that is no number: error box, empty table, pages and
    // the previous sheet's preview kept.
    void typedAnswerThatIsNoNumberKeepsThePreviousSheet()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("İkiden fazla sayı ile"));
        click(w.generateButton());
        // Cell 1 of the first side-by-side sheet is kept so it can be compared after the failed
        // click.
        const QString before = w.QuickRepYanyana.cell(SideBySidePage::cellName(1)).text;
        QVERIFY(!before.isEmpty());

        // With ComboBox3 at 1 the rule asks for a typed value, and "beş" is queued as that text.
        choose(w, w.ComboBox3, QStringLiteral("1"));
        seams.dialogs.queueText(QStringLiteral("beş"));
        // The draw count taken before the click must not move, which shows the error comes before
        // any random draw.
        const long long draws = RandomSource::process().draws();
        click(w.generateButton());
        QCOMPARE(seams.dialogs.log.last().left(7), QStringLiteral("error: "));
        QCOMPARE(RandomSource::process().draws(), draws);
        QCOMPARE(w.QuickRepYanyana.cell(SideBySidePage::cellName(1)).text, before);
        // The table is emptied while the page keeps the old text, and the buttons stay at the
        // first sheet's "1101".
        for (int i = 1; i <= ProblemTable::RowCount; ++i)
            QVERIFY(w.table.row(i).line.isEmpty() && w.table.row(i).result.isEmpty());
        QCOMPARE(buttons(w), QStringLiteral("1101"));
    }

    // Whole-page division goes to the division page, a corner to the column page with brackets.
    void divisionGoesToItsPage_data()
    {
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("shown");
        // shown is the expected count. On QuickRep2 it counts slots whose dividend and vertical
        // are both visible. On QuickRep1 it counts top-right slots whose first cell holds the
        // row's first value.
        QTest::newRow("whole page") << "Normal satır boşluğu" << "Tüm Sayfaya Hazırla" << 35;
        QTest::newRow("whole page, big spacing") << "Büyük satır boşluğu" << "Tüm Sayfaya Hazırla" << 20;
        QTest::newRow("top-right corner") << "Normal satır boşluğu" << "Sağ Üst Köşeye Hazırla" << 10;
    }
    void divisionGoesToItsPage()
    {
        QFETCH(QString, spacing);
        QFETCH(QString, part);
        QFETCH(int, shown);
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Bölme"));
        choose(w, w.ComboBox2, QStringLiteral("Temel bölme (2-3. sınıf)"));
        if (spacing != w.ComboBox7->currentText())
            choose(w, w.ComboBox7, spacing);
        if (part != w.ComboBox8->currentText())
            choose(w, w.ComboBox8, part);
        // The remainder question is answered yes in advance, and the log must show it was asked
        // exactly once.
        seams.dialogs.queueYes();
        click(w.generateButton());
        QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("question: Bölmede kalan olsun mu? -> yes")});
        int count = 0;
        if (part == QStringLiteral("Tüm Sayfaya Hazırla")) {
            QCOMPARE(&w.currentPage(), &w.QuickRep2);
            for (int k = 1; k <= DivisionPage::SlotCount; ++k) {
                const Cell& dividend = w.QuickRep2.cell(DivisionPage::dividendName(k));
                QCOMPARE(dividend.text, w.table.row(k).first);
                QCOMPARE(w.QuickRep2.cell(DivisionPage::divisorName(k)).text, w.table.row(k).second);
                // Division answers stay empty on the page itself; only the answer key carries
                // them.
                QVERIFY(w.QuickRep2.cell(DivisionPage::answerName(k)).text.isEmpty());
                // Each bool adds 0 or 1, so count is the number of visible slots: 35 with normal
                // spacing and 20 with big spacing.
                count += dividend.visible && w.QuickRep2.cell(DivisionPage::verticalName(k)).visible;
            }
            // The column page never saw this sheet.
            QCOMPARE(w.QuickRep1.cell(ColumnPage::firstName(1)).text, QString());
        } else {
            QCOMPARE(&w.currentPage(), &w.QuickRep1);
            for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
                const bool mine = ColumnPage::regionOf(k) == Region::TopRight;
                const Page& p = w.QuickRep1;
                QCOMPARE(p.cell(ColumnPage::signName(k)).text, mine ? QStringLiteral("-") : QString());
                QCOMPARE(p.cell(ColumnPage::bracketVerticalName(k)).visible, mine);
                QCOMPARE(p.cell(ColumnPage::divisorName(k)).text, mine ? w.table.row(k).second : QString());
                QCOMPARE(p.cell(ColumnPage::secondName(k)).text, QString());
                QCOMPARE(p.cell(ColumnPage::lineName(k)).width, mine ? 35 : 50);
                // All 10 top-right slots must carry the row's first value.
                count += mine && p.cell(ColumnPage::firstName(k)).text == w.table.row(k).first;
            }
        }
        QCOMPARE(count, shown);
    }

    // The boxes of a rule come in the rule's order; a typed text that is no number ends the click.
    void ruleBoxesThroughTheWindow_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("log");
        // The typed answer is appended after "-> " in the expected log line.
        const QString input = QStringLiteral("input: Bölen sayının değeri en fazla kaç olsun? -> ");
        const QString question = QStringLiteral("question: Bölmede kalan olsun mu? -> no");
        QTest::newRow("typed 7") << "7" << QStringList{input + "7", question};
        QTest::newRow("typed 12") << "12" << QStringList{input + "12", question};
        // Letters end the click with an error, so the remainder question never appears in the log.
        QTest::newRow("typed letters") << "yedi"
                                       << QStringList{input + "yedi",
                                                      QStringLiteral("error: 'yedi' geçerli bir tam sayı değil.")};
    }
    void ruleBoxesThroughTheWindow()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, log);
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Bölme"));
        choose(w, w.ComboBox2, QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"));
        choose(w, w.ComboBox4, QStringLiteral("1"));
        seams.dialogs.queueText(answer);
        seams.dialogs.queueNo();
        click(w.generateButton());
        QCOMPARE(seams.dialogs.log, log);
        const bool failed = log.last().startsWith(QStringLiteral("error: "));
        QCOMPARE(w.previewButton()->isEnabled(), !failed);
        // Each divisor must lie in 2..top. A typed 7 gives a top of 7, but a typed 12 still allows
        // at most 5, so a value above the cap does not lift it. After an error every divisor cell
        // is empty and preview stays off.
        const int top = answer == QStringLiteral("7") ? 7 : 5;
        for (int k = 1; k <= ProblemTable::RowCount; ++k) {
            const int v = w.table.row(k).second.toInt();
            QVERIFY(failed ? w.table.row(k).second.isEmpty() : v >= 2 && v <= top);
        }
    }

    // velnor-batch with a seed gives the very rows the rule draws from that seed.
    void batchSheetsFollowTheRuleToTheDraw_data()
    {
        QTest::addColumn<int>("index");
        // One data row per catalogue kind, named by its operation and kind.
        const QVector<ExerciseKind>& kinds = DortIslemCatalogue::kinds();
        for (int i = 0; i < kinds.size(); ++i)
            QTest::addRow("%s / %s", qPrintable(operationName(kinds[i].operation)),
                          qPrintable(kinds[i].kind))
                << i;
    }
    void batchSheetsFollowTheRuleToTheDraw()
    {
        QFETCH(int, index);
        const ExerciseKind& kind = DortIslemCatalogue::kinds()[index];
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("yanyana.tsv"));
        QStringList args{"--seed", "7", "choose", Window + ".ComboBox1", operationName(kind.operation),
                         "choose", Window + ".ComboBox2", kind.kind};
        // Kinds not limited to side-by-side need the layout switched, so that QuickRepYanyana
        // holds the sheet being exported.
        if (!kind.sideBySideOnly)
            args << "choose" << Window + ".ComboBox6" << "Yan yana işlem";
        // ButtonHazirla is the generate button's object name, and export writes the named page's
        // cells to the TSV file.
        args << "click" << Window + ".ButtonHazirla" << "export" << Window + ".QuickRepYanyana" << file;
        const BatchRun run = runBatch(args);
        // Exit code 0 means the batch run accepted every step.
        QCOMPARE(run.code, 0);

        RandomSource rng;
        rng.seed(7);
        // The direct run gets no queued answers, just as the batch arguments supply none, so both
        // runs draw from seed 7 the same way.
        ScriptedDialogs unanswered;
        const Settings settings{kind.first.selected, kind.second.selected, Layout::SideBySide};
        const ProblemTable expected = kind.rule(settings, rng, unanswered);
        QFile tsv(file);
        QVERIFY(tsv.open(QIODevice::ReadOnly));
        QHash<QString, QString> texts;
        // Column 0 is read as the cell name and column 7 as its text. Each slot's text must equal
        // the rule's line.
        for (const QString& line : QString::fromUtf8(tsv.readAll()).split(QLatin1Char('\n')))
            texts.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 7, 7));
        for (int i = 1; i <= ProblemTable::RowCount; ++i)
            QCOMPARE(texts.value(SideBySidePage::cellName(i)), expected.row(i).line);
    }

    // "Cevaplar" and "Cevap Yazdır" show and print the key, the results in the
    // answer colour on a copy; the window's own pages never carry them. A
    // side-by-side or missing-operand sheet has its key too, for class sets
    // and velnor-batch, while the two buttons stay off for it.
    void answerKeyAroundEachButton_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("page");
        QTest::newRow("addition") << "Toplama" << "Eldeli Toplama" << "QuickRep1";
        QTest::newRow("multiplication") << "Çarpma" << "Çok basamaklı sayılarla eldeli" << "QuickRep1";
        QTest::newRow("division") << "Bölme" << "Temel bölme (2-3. sınıf)" << "QuickRep2";
        QTest::newRow("side by side") << "Toplama" << "İkiden fazla sayı ile" << "QuickRepYanyana";
        QTest::newRow("missing operand") << "Çıkarma" << "Verilmeyenli Çıkarma" << "QuickRep1";
    }
    void answerKeyAroundEachButton()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(QString, page);
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, operation);
        choose(w, w.ComboBox2, kind);
        seams.dialogs.queueYes();
        click(w.generateButton());
        const bool division = page == QStringLiteral("QuickRep2");
        const bool missing = w.chosenKind()->missingOperand;
        // Only a missing-operand sheet carries results (and stars) of its own.
        auto pagesWithoutKey = [&] {
            for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
                QCOMPARE(w.QuickRep1.cell(ColumnPage::answerName(k)).text, missing ? w.table.row(k).result : QString());
                if (k <= DivisionPage::SlotCount)
                    QCOMPARE(w.QuickRep2.cell(DivisionPage::answerName(k)).text, QString());
            }
        };
        pagesWithoutKey();
        // Index 4 selects five copies. The sheet print later uses that number, while the key
        // prints once.
        w.copiesCombo()->setCurrentIndex(4);

        // The answer buttons are on only when the sheet is neither side-by-side nor
        // missing-operand.
        const bool buttons = page != QStringLiteral("QuickRepYanyana") && !missing;
        QCOMPARE(w.ButtonCevap->isEnabled(), buttons);
        QCOMPARE(w.ButtonCYazdir->isEnabled(), buttons);
        if (buttons) {
            click(w.ButtonCevap);
            // The key preview goes to the page name plus ".key" and must leave the window's pages
            // without results.
            QCOMPARE(seams.output.previews, QStringList{page + ".key"});
            pagesWithoutKey();
        }
        // Every row has a key, including those whose buttons stay off.
        QVERIFY(w.answerKey(page));
        const Page key = *w.answerKey(page);
        // The first answer cell's name depends on the page. On the side-by-side page it is the
        // first cell name plus "Cevap".
        QString first = division ? DivisionPage::answerName(1) : ColumnPage::answerName(1);
        if (page == QStringLiteral("QuickRepYanyana"))
            first = SideBySidePage::cellName(1) + QStringLiteral("Cevap");
        // On a missing-operand sheet the key's answer sits in whichever operand cell carries the
        // star, and it holds the row's hidden value.
        for (const QString& hidden : {ColumnPage::firstName(1), ColumnPage::secondName(1)})
            if (missing && w.QuickRep1.cell(hidden).text.contains(QLatin1Char('*')))
                first = hidden;
        QVERIFY(key.cell(first).answer);
        if (division) // the quotient alone, never the remainder
            QCOMPARE(key.cell(first).text, QString::number(w.table.row(1).first.toInt() / w.table.row(1).second.toInt()));
        else
            QCOMPARE(key.cell(first).text, missing ? w.table.row(1).hidden : w.table.row(1).result);
        if (!buttons)
            return;

        // The key prints one copy whatever the copies combo says; the sheet print then takes the
        // five chosen copies.
        click(w.ButtonCYazdir);
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, page + ".key");
        QCOMPARE(seams.output.jobs[0].copies, 1);

        click(w.printButton());
        QCOMPARE(seams.output.jobs.size(), 2);
        QCOMPARE(seams.output.jobs[1].page, page);
        QCOMPARE(seams.output.jobs[1].copies, 5);
        pagesWithoutKey();
    }

    // A failed print leaves nothing behind: the next sheet print takes the
    // chosen number again and the answer key still goes out once.
    void aFailedPrintLeavesTheCopyNumbersAlone()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Çıkarma"));
        choose(w, w.ComboBox2, QStringLiteral("Onluk Bozarak Çıkarma"));
        click(w.generateButton());
        // Index 2 selects the three copies that the final sheet job must carry.
        w.copiesCombo()->setCurrentIndex(2);
        // The seams fail only the next print. The error is logged and no job is recorded.
        seams.output.failNextPrint = true;
        click(w.printButton());
        QVERIFY(seams.dialogs.log.last().startsWith(QStringLiteral("error: ")));
        QVERIFY(seams.output.jobs.isEmpty());
        // The key still prints once and the sheet three times, so the failure changed neither
        // count.
        click(w.ButtonCYazdir);
        click(w.printButton());
        QCOMPARE(seams.output.jobs.size(), 2);
        QCOMPARE(seams.output.jobs[0].copies, 1);
        QCOMPARE(seams.output.jobs[1].copies, 3);
    }

    // "Bak" and "Yazdır" use the page of the last sheet; the answer buttons
    // serve a whole-page column or division sheet; every whole-page sheet has a key, a corner none.
    void thePageEachButtonUses_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("key");
        QTest::newRow("column whole page") << "Çıkarma" << "Bol Sıfırlı Çıkarma" << "Alt alta işlem"
                                           << "Tüm Sayfaya Hazırla" << "QuickRep1" << true;
        QTest::newRow("column corner") << "Çarpma" << "Eldesiz çarpma" << "Alt alta işlem" << "Sol Alt Köşeye Hazırla"
                                       << "QuickRep1" << false;
        QTest::newRow("division whole page") << "Bölme" << "İleri seviye bölme (3-4-5. sınıf)" << "Alt alta işlem"
                                             << "Tüm Sayfaya Hazırla" << "QuickRep2" << true;
        QTest::newRow("division corner") << "Bölme" << "Temel bölme (2-3. sınıf)" << "Alt alta işlem"
                                         << "Sağ Alt Köşeye Hazırla" << "QuickRep1" << false;
        QTest::newRow("division side by side") << "Bölme" << "Temel bölme (2-3. sınıf)" << "Yan yana işlem"
                                               << "Tüm Sayfaya Hazırla" << "QuickRepYanyana" << false;
        QTest::newRow("side by side only") << "Çarpma" << "Kısa yoldan çarpma" << "Yan yana işlem"
                                           << "Tüm Sayfaya Hazırla" << "QuickRepYanyana" << false;
        QTest::newRow("missing operand column") << "Çıkarma" << "Verilmeyenli Çıkarma" << "Alt alta işlem"
                                                << "Tüm Sayfaya Hazırla" << "QuickRep1" << false;
    }
    void thePageEachButtonUses()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(QString, layout);
        QFETCH(QString, part);
        QFETCH(QString, page);
        QFETCH(bool, key);
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, operation);
        choose(w, w.ComboBox2, kind);
        if (layout != w.ComboBox6->currentText())
            choose(w, w.ComboBox6, layout);
        if (part != w.ComboBox8->currentText())
            choose(w, w.ComboBox8, part);
        click(w.generateButton());
        QCOMPARE(w.ButtonCevap->isEnabled(), key);
        QCOMPARE(w.ButtonCYazdir->isEnabled(), key);
        // A key exists only for whole-page sheets; corners have none.
        QCOMPARE(w.answerKey(page).has_value(), part == QStringLiteral("Tüm Sayfaya Hazırla"));
        click(w.previewButton());
        click(w.printButton());
        // Preview and print both go to the page of the last sheet.
        QCOMPARE(seams.output.previews, QStringList{page});
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, page);
    }

    // A missing-operand sheet's results and stars stay under its lines for preview and print.
    void missingOperandAnswersSurviveBakAndYazdir()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Bölme"));
        choose(w, w.ComboBox2, QStringLiteral("Temel bölme (2-3. sınıf)"));
        click(w.generateButton());
        // A key preview from an earlier division sheet must not disturb the later missing-operand
        // sheet. Its results, with at least one star, must stay in QuickRep1 through preview and
        // print.
        click(w.ButtonCevap);

        choose(w, w.ComboBox1, QStringLiteral("Çarpma"));
        choose(w, w.ComboBox2, QStringLiteral("Verilmeyenli çarpma"));
        click(w.generateButton());
        click(w.previewButton());
        click(w.printButton());
        bool stars = false;
        for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
            const QString answer = w.QuickRep1.cell(ColumnPage::answerName(k)).text;
            QCOMPARE(answer, w.table.row(k).result);
            stars = stars || answer.contains(QLatin1Char('*'));
        }
        QVERIFY(stars);
    }

    // Through velnor-batch, by control names, as scripts drive it.
    void batchDrivesTheWindowByName()
    {
        const BatchRun run = runBatch({"--seed", "1", "choose", Window + ".ComboBox1", "Toplama", "choose",
                                       Window + ".ComboBox2", "Eldeli Toplama", "choose", Window + ".ComboBox3", "2",
                                       "answer", "no", "click", Window + ".ButtonHazirla", "click",
                                       Window + ".ButtonBak", "state", Window});
        QCOMPARE(run.code, 0);
        QVERIFY(run.lines.contains(QStringLiteral("question: %1 -> no").arg(QStringLiteral("Bazen eldesiz olmasını ister misiniz?"))));
        QVERIFY(run.lines.contains(QStringLiteral("ComboBox4\tcombo\t1\t1\t1\t1|2\t1")));
        // A fresh batch run has no kind chosen, so clicking generate is refused with exit code 2.
        const BatchRun refused = runBatch({"click", Window + ".ButtonHazirla"});
        QCOMPARE(refused.code, 2);
    }

    // velnor-batch exports a side-by-side sheet's key; before any sheet it refuses.
    void batchExportsTheSideBySideKey()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("key.tsv"));
        const QString key = Window + ".QuickRepYanyana.key";
        // Before any sheet exists, the key export is refused with code 2.
        QCOMPARE(runBatch({"export", key, tsv}).code, 2);
        const BatchRun run = runBatch({"--seed", "1", "choose", Window + ".ComboBox1", "Toplama", "choose",
                                       Window + ".ComboBox2", "İkiden fazla sayı ile", "click",
                                       Window + ".ButtonHazirla", "export", key, tsv});
        QCOMPARE(run.code, 0);
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        // The written TSV must hold the key's title cell and the first cell's answer, each
        // starting a line.
        QVERIFY(written.contains(QStringLiteral("\nQRLabelCevapAnahtari\t")));
        QVERIFY(written.contains(QStringLiteral("\nQRRichText211Cevap\t")));
    }
};

QTEST_MAIN(TestDortIslemWindow)
#include "tst_dortislem_window.moc"
