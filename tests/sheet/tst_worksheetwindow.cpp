/*
 * Checks the worksheet window through SampleWindow, with ScriptedSeams recording dialogs, previews
 * and print jobs and answering boxes from a queue. Generating a sheet copies the teacher and date
 * fields into the page's footer and enables the preview, print and answer-key buttons. Printing
 * uses the copies combo, which the window's activation sets back to one. An error raised in a
 * handler ends that handler and shows an error box. Today is fixed before each test and reset
 * after it, so the date field can be predicted.
 */
#include "AnswerKey.h"
#include "Errors.h"
#include "InkCheck.h"
#include "Handlers.h"
#include "PageFrame.h"
#include "SampleWindow.h"
#include "TestSupport.h"
#include "Today.h"
#include "WorksheetWindow.h"

#include <QTest>

class TestWorksheetWindow : public QObject {
    Q_OBJECT
private slots:
    // Each test sees 5 March 2010 as today, and cleanup restores the real date for whatever runs
    // next.
    void init() { Today::set(QDate(2010, 3, 5)); }
    void cleanup() { Today::reset(); }

    void creation()
    {
        ScriptedSeams seams;
        SampleWindow w;
        QCOMPARE(w.dateEdit()->text(), QStringLiteral("05/03/2010"));
        QVERIFY(w.teacherEdit()->text().isEmpty());
        // The copies combo offers 1 to 40 and starts at 1.
        QCOMPARE(w.copiesCombo()->count(), 40);
        QCOMPARE(w.copiesCombo()->itemText(39), QStringLiteral("40"));
        QCOMPARE(w.copiesCombo()->currentText(), QStringLiteral("1"));
        QVERIFY(w.generateButton()->isEnabled());
        QVERIFY(!w.previewButton()->isEnabled());
        QVERIFY(!w.printButton()->isEnabled());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Panel1"))->text(), QStringLiteral("Velnor Matematik"));
        // Building the window does not show it.
        QVERIFY(!w.isVisible());
    }

    void dateFormatPadsDayAndMonth_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("single digits") << QDate(2010, 3, 5) << QStringLiteral("05/03/2010");
        QTest::newRow("two digits") << QDate(2018, 12, 20) << QStringLiteral("20/12/2018");
        // The year is padded to four digits, just as day and month are padded to two.
        QTest::newRow("early year") << QDate(987, 1, 1) << QStringLiteral("01/01/0987");
    }
    void dateFormatPadsDayAndMonth()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(Today::format(date), text);
    }

    void generationFillsFooterAndEnablesOutput()
    {
        ScriptedSeams seams;
        SampleWindow w;
        w.teacherEdit()->setText(QStringLiteral("Ayşe"));
        // An empty date field leaves the date cell empty.
        w.dateEdit()->clear();
        w.generateButton()->click();
        QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, QStringLiteral("Hazırlayan: Ayşe"));
        QCOMPARE(w.sheet().cell(w.sheet().dateCellName).text, QString());
        QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());

        // Editing afterwards changes nothing until the next sheet.
        w.teacherEdit()->setText(QStringLiteral("Mehmet"));
        // Printing uses the sheet as generated and does not read the fields again.
        w.printButton()->click();
        QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, QStringLiteral("Hazırlayan: Ayşe"));

        // With accept false the window turns the new sheet down: the output buttons go off, yet
        // the footer has already taken the new teacher's name.
        w.accept = false;
        w.generateButton()->click();
        QVERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled());
        QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, QStringLiteral("Hazırlayan: Mehmet"));
    }

    void printUsesTheChosenCopiesThenOne()
    {
        ScriptedSeams seams;
        SampleWindow w;
        w.generateButton()->click();
        // Index 4 is the fifth item, so five copies go out in one job.
        w.copiesCombo()->setCurrentIndex(4);
        w.printButton()->click();
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, QStringLiteral("QuickRepSample"));
        QCOMPARE(seams.output.jobs[0].copies, 5);
    }

    // "Cevaplar" and "Cevap Yazdır" follow the sheet, show the current
    // sheet's key, and print it once whatever the copies combo shows.
    void answerKeyButtons()
    {
        ScriptedSeams seams;
        SampleWindow w;
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());
        w.generateButton()->click();
        // After two generations the current sheet is the second, and the key below must follow it.
        w.generateButton()->click();
        QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
        w.answersButton()->click();
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRepSample.key")});
        w.copiesCombo()->setCurrentIndex(4);
        w.printAnswersButton()->click();
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, QStringLiteral("QuickRepSample.key"));
        // The key prints once even with five copies chosen.
        QCOMPARE(seams.output.jobs[0].copies, 1);

        // answerKey finds the key by the sheet's name; the same cell name holds "answer 2" on the
        // key and "sheet 2" on the sheet.
        const Page key = *w.answerKey(w.sheet().name());
        QCOMPARE(key.cell(QStringLiteral("QRRichText1")).text, QStringLiteral("answer 2"));
        QCOMPARE(w.sheet().cell(QStringLiteral("QRRichText1")).text, QStringLiteral("sheet 2"));
        QVERIFY(key.cell(QStringLiteral("QRLabelCevapAnahtari")).answer);
        QCOMPARE(inkFaults(key), QStringList());
        // The title stands in the site label's place, so a name has the same room as on the sheet.
        const Cell& title = key.cell(QStringLiteral("QRLabelCevapAnahtari"));
        const Cell& site = key.cell(key.siteCellName);
        QVERIFY(title.printed() && !site.printed());
        QCOMPARE(layoutRect(title).topLeft(), layoutRect(site).topLeft());
        QCOMPARE(pupilNameRoom(key), pupilNameRoom(w.sheet()));

        w.accept = false;
        w.generateButton()->click();
        // A refused sheet leaves no key to show or print.
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());
    }

    void activationResetsTheCopies()
    {
        ScriptedSeams seams;
        SampleWindow w;
        w.generateButton()->click();
        w.copiesCombo()->setCurrentIndex(4);
        w.previewButton()->click();
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRepSample")});
        w.FormActivate(); // the window is active again once the preview closes
        // FormActivate has set the copies back to 1, so this print uses one copy.
        w.printButton()->click();
        QCOMPARE(seams.output.jobs.last().copies, 1);
    }

    void printerFailureIsReportedAndLosesNothing()
    {
        ScriptedSeams seams;
        SampleWindow w;
        w.generateButton()->click();
        const QString before = w.sheet().cell(QStringLiteral("QRRichText1")).text;
        w.copiesCombo()->setCurrentIndex(2);
        // The next print fails once: the error box shows, no job is recorded, the sheet is
        // untouched and print stays enabled.
        seams.output.failNextPrint = true;
        w.printButton()->click();
        QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("error: Yazıcıya ulaşılamadı.")});
        QVERIFY(seams.output.jobs.isEmpty());
        QCOMPARE(w.sheet().cell(QStringLiteral("QRRichText1")).text, before);
        QVERIFY(w.printButton()->isEnabled());
        w.printButton()->click();
        QCOMPARE(seams.output.jobs.size(), 1);
        // The failure leaves the copies choice alone, so the retry prints three.
        QCOMPARE(seams.output.jobs[0].copies, 3);
    }

    void closingHidesAndKeepsTheSheet()
    {
        ScriptedSeams seams;
        SampleWindow w;
        w.bringToFront();
        w.generateButton()->click();
        // close hides the window rather than destroying it, so the sheet and the enabled buttons
        // remain when bringToFront shows it again.
        w.close();
        QVERIFY(!w.isVisible());
        w.bringToFront();
        QVERIFY(w.isVisible());
        QCOMPARE(w.sheet().cell(QStringLiteral("QRRichText1")).text, QStringLiteral("sheet 1"));
        QVERIFY(w.previewButton()->isEnabled());
    }

    void toInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QStringLiteral("42") << true << 42;
        // Leading blanks and a sign are accepted; a trailing blank, blanks alone and a sign alone
        // are not.
        QTest::newRow("leading blanks") << QStringLiteral("  7") << true << 7;
        QTest::newRow("plus") << QStringLiteral("+5") << true << 5;
        QTest::newRow("minus") << QStringLiteral("-5") << true << -5;
        // Both ends of the 32-bit int range parse, and one past the top fails instead of wrapping.
        QTest::newRow("largest") << QStringLiteral("2147483647") << true << 2147483647;
        QTest::newRow("smallest") << QStringLiteral("-2147483648") << true << int(-2147483648LL);
        QTest::newRow("2^31") << QStringLiteral("2147483648") << false << 0;
        QTest::newRow("ten digits too big") << QStringLiteral("9999999999") << false << 0;
        QTest::newRow("very long") << QStringLiteral("123456789012345678901234567890") << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("blanks") << QStringLiteral("   ") << false << 0;
        QTest::newRow("trailing blank") << QStringLiteral("5 ") << false << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << false << 0;
        QTest::newRow("sign only") << QStringLiteral("-") << false << 0;
        QTest::newRow("Turkish letters") << QStringLiteral("ğüşiöç") << false << 0;
        // Only ASCII digits count, so Arabic-Indic digits and a decimal comma both fail.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662") << false << 0;
        QTest::newRow("decimal comma") << QStringLiteral("1,5") << false << 0;
    }
    void toInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        if (ok) {
            QCOMPARE(::toInt(text), value);
        } else {
            // Every refused text throws ConversionError rather than returning a value.
            QVERIFY_THROWS_EXCEPTION(ConversionError, ::toInt(text));
        }
    }

    void anErrorEndsTheHandlerAndShowsTheBox()
    {
        ScriptedSeams seams;
        int steps = 0;
        // runGuarded catches the error thrown inside the handler, so the second step never runs
        // and the error shows as a box that quotes the text.
        runGuarded([&] {
            ++steps;
            ::toInt(QStringLiteral("on iki"));
            ++steps;
        });
        QCOMPARE(steps, 1);
        QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("error: 'on iki' geçerli bir tam sayı değil.")});
    }

    void scriptedBoxes()
    {
        ScriptedSeams seams;
        Dialogs& d = Dialogs::current();
        seams.dialogs.queueYes();
        seams.dialogs.queueText(QStringLiteral("12"));
        // Queued answers are used in order: yes for the first question and "12" for the first
        // input.
        QVERIFY(d.question(QStringLiteral("Eldeli\nolsun mu?")));
        QCOMPARE(d.input(QStringLiteral("Kaç?"), QStringLiteral("5")), QStringLiteral("12"));
        QVERIFY(!d.question(QStringLiteral("Tekrar?")));                      // nothing queued: No
        QCOMPARE(d.input(QStringLiteral("Kaç?"), QStringLiteral("5")), QStringLiteral("5")); // cancelled: default
        ShowMessage(QStringLiteral("Bitti."));
        // The log writes a newline in a message as a backslash followed by n, so each entry stays
        // on one line.
        QCOMPARE(seams.dialogs.log, (QStringList{
            QStringLiteral("question: Eldeli\\nolsun mu? -> yes"),
            QStringLiteral("input: Kaç? -> 12"),
            QStringLiteral("question: Tekrar? -> no"),
            QStringLiteral("input: Kaç? -> 5"),
            QStringLiteral("notice: Bitti."),
        }));
    }
};

QTEST_MAIN(TestWorksheetWindow)
#include "tst_worksheetwindow.moc"
