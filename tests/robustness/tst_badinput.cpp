/*
 * Feeds each text of Sweep::nastyTexts into the edits and input boxes of the worksheet, rhythm,
 * four-operations, calculator, quiz, counting and classic windows through Sweep::User, then
 * presses their buttons. The outcome each press must have is worked out independently by
 * Sweep::frameworkInt on what the edit kept: a text that converts must be used, and one that does
 * not must raise exactly one error box and leave pages, buttons, files and counters as they were.
 * Each test builds ScriptedSeams before its window and reads seams.dialogs.log, whose entries
 * start with "error: " or "notice: ", as the record of dialog boxes shown. The four-operations
 * test installs SweepDialogs instead, to answer input boxes itself. The batch tests run
 * velnor-batch with a fixed seed and compare exports taken before and after the bad step.
 */
#include "Bolme.h"
#include "Carpma.h"
#include "DortIslemPages.h"
#include "FourOpsCheck.h"
#include "PageRenderer.h"
#include "RitmikGenerators.h"
#include "RitmikPage.h"
#include "SweepDialogs.h"
#include "SweepSupport.h"
#include "TFormHesapMakinesi.h"
#include "TFormTikkal.h"
#include "TFormVelnorAltAltaTamSayfa.h"
#include "TFormVelnorEski.h"
#include "TFormVelnorKesir.h"
#include "TFormVelnorKesirAlistirma.h"
#include "TFormVelnorOlculer.h"
#include "TFormVelnorOndalik.h"
#include "TFormVelnorRitmik.h"
#include "TFormVelnorRomen.h"
#include "TFormVelnorSaat.h"
#include "TFormVelnorSayilar.h"
#include "TSudoku.h"
#include "TZundra.h"
#include "TestSupport.h"
#include "TikkalCounter.h"
#include "Toplama.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

// Prefix of the teacher cell; the footer checks compare the whole or ellipsis-cut cell against
// Prepared + the held text.
const QString Prepared = QStringLiteral("Hazırlayan: ");

// A worksheet window made ready to generate, as a teacher would leave it,
// and its generate buttons where it has more than its frame's one.
struct Worksheet {
    // Owned through the base type, so makeWorksheet can return any of the windows and the test can
    // reach pages and buttons uniformly.
    std::unique_ptr<WorksheetWindow> window;
    // Run once before typing, so the window's combos and checks name a kind it can generate.
    std::function<void(Sweep::User&)> prepare;
    // Empty means the window's single generateButton is pressed; only Sudoku lists its three
    // buttons.
    QStringList generate{};
};

// Matches the name against the windows of the footer test; any name not matched, including
// "FormVelnorSaat", falls through to TFormVelnorSaat.
Worksheet makeWorksheet(const QString& name)
{
    if (name == QStringLiteral("FormVelnorAltAltaTamSayfa"))
        return {std::make_unique<TFormVelnorAltAltaTamSayfa>(), [](Sweep::User& u) {
                    QVERIFY(u.choose(QStringLiteral("ComboBox1"), QStringLiteral("Toplama")));
                    QVERIFY(u.choose(QStringLiteral("ComboBox2"), QStringLiteral("Eldesiz Toplama")));
                }};
    if (name == QStringLiteral("FormVelnorRomen"))
        return {std::make_unique<TFormVelnorRomen>(), [](Sweep::User&) {}};
    if (name == QStringLiteral("FormVelnorKesir"))
        return {std::make_unique<TFormVelnorKesir>(), [](Sweep::User& u) {
                    QVERIFY(u.choose(QStringLiteral("ComboBox1"), QStringLiteral("Çıkarma")));
                    QVERIFY(u.choose(QStringLiteral("ComboBox2"), QStringLiteral("Tam Sayılı Kesir")));
                    QVERIFY(u.choose(QStringLiteral("ComboBox3"), QStringLiteral("Paydaları Farklı")));
                }};
    if (name == QStringLiteral("FormVelnorKesirAlistirma"))
        return {std::make_unique<TFormVelnorKesirAlistirma>(), [](Sweep::User& u) {
                    QVERIFY(u.choose(QStringLiteral("ComboBox1"), QStringLiteral("Kesir Yazma")));
                    QVERIFY(u.choose(QStringLiteral("ComboBox2"), QStringLiteral("Karışık")));
                }};
    if (name == QStringLiteral("FormVelnorRitmik"))
        return {std::make_unique<TFormVelnorRitmik>(),
                [](Sweep::User& u) { QVERIFY(u.check(QStringLiteral("CheckBox5"), true)); }};
    if (name == QStringLiteral("FormVelnorOlculer"))
        return {std::make_unique<TFormVelnorOlculer>(), [](Sweep::User& u) {
                    QVERIFY(u.choose(QStringLiteral("ComboBox1"), QStringLiteral("Kütle Ölçüleri")));
                    QVERIFY(u.choose(QStringLiteral("ComboBox5"), QStringLiteral("Zor İşlemler")));
                }};
    if (name == QStringLiteral("FormVelnorOndalik"))
        return {std::make_unique<TFormVelnorOndalik>(), [](Sweep::User& u) {
                    QVERIFY(u.choose(QStringLiteral("ComboBox1"), QStringLiteral("Ondalık Sayıya Çevirme (Zor)")));
                }};
    if (name == QStringLiteral("FormVelnorSayilar"))
        return {std::make_unique<TFormVelnorSayilar>(),
                [](Sweep::User& u) { QVERIFY(u.choose(QStringLiteral("ComboBox1"), QStringLiteral("Sayı Yazma"))); }};
    // The third initializer fills generate, so the footer test presses all three buttons instead
    // of generateButton.
    if (name == QStringLiteral("Sudoku"))
        return {std::make_unique<TSudoku>(), [](Sweep::User&) {},
                {QStringLiteral("ButtonHazirla"), QStringLiteral("ButtonHazirla5"), QStringLiteral("ButtonHazirla6")}};
    return {std::make_unique<TFormVelnorSaat>(), [](Sweep::User&) {}};
}

// The notice a rhythm range gets with the largest step S, worked out here in
// the order the window checks; empty when the range is accepted.
QString expectedRangeNotice(int smallest, int largest, int S)
{
    // The smallest number is checked before the range width, so smallest -1 with largest 3 expects
    // the smallest notice, not the range notice.
    if (smallest < 0)
        return RitmikSmallestNotice;
    // Widened to long long before subtracting so no int overflow occurs; truncating division means
    // smallest 0, largest 79, S 10 gives 7 < 8 and the range notice, while largest 80 gives 8 and
    // is accepted.
    if ((static_cast<long long>(largest) - smallest) / S < 8)
        return RitmikRangeNotice;
    return {};
}

// Box texts of rows 1 to 25, columns 1 to 3, row by row (75 entries), used to prove a refused
// range left the boxes untouched.
QStringList firstThreeColumns(const Page& page)
{
    QStringList texts;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 3; ++column)
            texts << page.cell(ritmikBoxName(row, column)).text;
    return texts;
}

// An unopenable file reads as an empty string, the same as an empty file; the batch test rules
// this out by requiring the before export to be non-empty.
QString readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The three input boxes of the four-operations rules and the options that open them.
struct InputBox {
    // operation, kind, first and second are the texts chosen in ComboBox1 to ComboBox4, an empty
    // second leaving ComboBox4 untouched; prompt is the one input box text the press must ask.
    QString operation, kind, first, second, prompt, defaultText;
};

// One row per input box; the prompts come from each rule's own text function, so a changed prompt
// breaks no literal here.
QList<InputBox> inputBoxes()
{
    return {{"Toplama", "İkiden fazla sayı ile", "1", "", ToplamaTexts::largestDigit(), "7"},
            {"Çarpma", "Çok basamaklı sayılarla basit", "3", "2", CarpmaTexts::largestDigit(), "5"},
            {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", "4", "1", BolmeTexts::largestDivisor(), "5"}};
}

}

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    // The footer prints the teacher and date edits exactly as typed, whatever they hold.
    void teacherAndDateEditsTakeAnyText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("edit");
        // Ten windows times two edits gives twenty rows, named as "window edit".
        for (const char* w : {"FormVelnorAltAltaTamSayfa", "FormVelnorRomen", "FormVelnorRitmik", "FormVelnorSaat",
                              "FormVelnorKesir", "FormVelnorKesirAlistirma", "FormVelnorOlculer", "FormVelnorOndalik",
                              "FormVelnorSayilar", "Sudoku"})
            for (const char* e : {"Edit1", "Edit2"})
                QTest::addRow("%s %s", w, e) << QString::fromLatin1(w) << QString::fromLatin1(e);
    }
    void teacherAndDateEditsTakeAnyText()
    {
        QFETCH(QString, window);
        QFETCH(QString, edit);
        // Built before the window so every dialog the window raises lands in seams.dialogs.log.
        ScriptedSeams seams;
        Worksheet sheet = makeWorksheet(window);
        WorksheetWindow& w = *sheet.window;
        Sweep::User user(w);
        sheet.prepare(user);
        for (const QString& text : Sweep::nastyTexts()) {
            QVERIFY(user.type(edit, text));
            // The whole text must be kept, including the 300-character one, so these edits hold no
            // length limit shorter than any nasty text.
            const QString held = user.control<QLineEdit>(edit)->text();
            QCOMPARE(held, text);
            // Recomputed for each text although it does not change; a window with one generate
            // button gets that button by object name.
            const QStringList buttons = sheet.generate.isEmpty() ? QStringList{w.generateButton()->objectName()} : sheet.generate;
            for (const QString& button : buttons) {
                QVERIFY(user.click(button));
                // No dialog box for any text: footer edits are never converted or validated.
                QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|')));
                QVERIFY(w.previewButton()->isEnabled());
                // A window of several generate buttons writes the page it made.
                const QVector<Page*> written = sheet.generate.size() > 1 ? QVector<Page*>{&w.currentPage()} : w.pages();
                for (Page* p : written) {
                    if (edit == QStringLiteral("Edit1")) {
                        // Whole, or cut with "…" where even the smallest size is too wide.
                        const QString shown = p->cell(p->teacherCellName).text;
                        // An empty teacher prints an empty cell, not the bare prefix; otherwise
                        // the cell is whole or cut, e.g. "Hazırlayan: ŞŞ…" passes when
                        // "Hazırlayan: ŞŞ" begins Prepared + held.
                        if (held.isEmpty())
                            QCOMPARE(shown, QString());
                        else if (shown != Prepared + held)
                            QVERIFY(shown.endsWith(QChar(0x2026)) && (Prepared + held).startsWith(shown.chopped(1)));
                    }
                    else
                        QCOMPARE(p->cell(p->dateCellName).text, held);
                }
            }
        }
        // The longest text still renders, clipped or not, without harm.
        const QImage image = renderPageImage(w.currentPage());
        // The last text tried is the 300-character one, so this renders the widest footer on the
        // paper size.
        QCOMPARE(image.size(), QSize(Page::PaperWidth, Page::PaperHeight));
    }

    // The smallest and largest numbers of the rhythm window: what the edit
    // keeps of a typed text either converts and meets the checks, or ends
    // the press with the error box and leaves page, buttons and footer alone.
    void rhythmRangeEditsKeepTheSheetOnBadText_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("Edit3, smallest") << "Edit3" << 2;
        QTest::newRow("Edit4, largest") << "Edit4" << 4;
    }
    void rhythmRangeEditsKeepTheSheetOnBadText()
    {
        QFETCH(QString, edit);
        QFETCH(int, maxLength);
        ScriptedSeams seams;
        // A fixed seed makes each run draw the same sheets, so a failure repeats.
        RandomSource::process().seed(21);
        TFormVelnorRitmik w;
        Sweep::User user(w);
        QVERIFY(user.check(QStringLiteral("CheckBox10"), true));
        // The edit's limit is asserted so the prefix rule below holds for a known length: 2 for
        // Edit3, 4 for Edit4.
        QCOMPARE(user.control<QLineEdit>(edit)->maxLength(), maxLength);
        int pressed = 0;
        for (const QString& text : Sweep::nastyTexts()) {
            // A good sheet first, with a teacher the failed press must not print.
            QVERIFY(user.type(QStringLiteral("Edit3"), QStringLiteral("0")));
            QVERIFY(user.type(QStringLiteral("Edit4"), QStringLiteral("100")));
            QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Ayşe")));
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            QVERIFY(w.previewButton()->isEnabled());
            const QStringList page = Sweep::snapshot(w.sheet());
            // Captured after a good press, to compare with the sheet after the bad one.
            const QStringList boxes = firstThreeColumns(w.sheet());

            QVERIFY(user.type(edit, text));
            const QString held = user.control<QLineEdit>(edit)->text();
            // The edit may keep only a prefix, e.g. "1234567890" in Edit4 is held as "1234", which
            // converts and is then checked as a range.
            QVERIFY2(held.size() <= maxLength && text.left(held.size()) == held,
                     qPrintable(QStringLiteral("'%1' held as '%2'").arg(text, held)));
            // A new teacher name, so a failed press that still rewrote the footer would show as a
            // changed snapshot.
            QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Fatma")));
            seams.dialogs.log.clear();
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            ++pressed;

            const QString where = QStringLiteral(" for '%1' held as '%2'").arg(text, held);
            // Converts the held text, not the typed one: "7 " fits Edit4 whole but the trailing
            // blank fails the anchored pattern, so it expects the error path.
            const std::optional<int> value = Sweep::frameworkInt(held);
            if (!value) {
                // Exactly one entry and it is the error box; a notice before or after it fails the
                // test.
                QVERIFY2(seams.dialogs.log.size() == 1 && seams.dialogs.log[0].startsWith(QStringLiteral("error: ")),
                         qPrintable(seams.dialogs.log.join('|') + where));
                QVERIFY2(Sweep::snapshot(w.sheet()) == page, qPrintable(QStringLiteral("page changed") + where));
                QVERIFY2(w.previewButton()->isEnabled() && w.printButton()->isEnabled(), qPrintable(where));
                // The enabled preview and print buttons show the earlier sheet is still offered.
                continue;
            }
            // The edit not under test keeps its baseline, 0 for Edit3 and 100 for Edit4.
            const int smallest = edit == QStringLiteral("Edit3") ? *value : 0;
            const int largest = edit == QStringLiteral("Edit4") ? *value : 100;
            // Edit3 "7" gives (100 - 7) / 10 = 9, accepted; Edit3 "-5" gives the smallest notice
            // before any width check.
            const QString notice = expectedRangeNotice(smallest, largest, 10);
            // The footer is written with the new name whether the range is then accepted or
            // refused with a notice.
            QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, Prepared + QStringLiteral("Fatma"));
            if (notice.isEmpty()) {
                QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|') + where));
                QVERIFY(w.previewButton()->isEnabled());
            } else {
                QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("notice: ") + notice});
                // A refused range leaves the boxes of the previous sheet but disables preview and
                // print.
                QCOMPARE(firstThreeColumns(w.sheet()), boxes);
                QVERIFY(!w.previewButton()->isEnabled() && !w.printButton()->isEnabled());
            }
        }
        // The counter is incremented before the error branch continues, so every text must have
        // been pressed once.
        QCOMPARE(pressed, Sweep::nastyTexts().size());
    }

    // No step checked and a range that does not convert: the step notice,
    // then the error box; the sheet before stays whole.
    void rhythmNoStepThenBadRange()
    {
        ScriptedSeams seams;
        TFormVelnorRitmik w;
        Sweep::User user(w);
        // A baseline sheet with CheckBox2 on; unticking it afterwards leaves no step checked.
        QVERIFY(user.check(QStringLiteral("CheckBox2"), true));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        const QStringList page = Sweep::snapshot(w.sheet());
        QVERIFY(user.check(QStringLiteral("CheckBox2"), false));
        // "yüz" fits Edit4's four characters and does not convert.
        QVERIFY(user.type(QStringLiteral("Edit4"), QStringLiteral("yüz")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        // Two entries in order: the step notice first, then the error box, and the press still
        // changes nothing.
        QCOMPARE(seams.dialogs.log.size(), 2);
        QCOMPARE(seams.dialogs.log[0], QStringLiteral("notice: ") + RitmikNoStepNotice);
        QVERIFY(seams.dialogs.log[1].startsWith(QStringLiteral("error: ")));
        QCOMPARE(Sweep::snapshot(w.sheet()), page);
        QVERIFY(w.previewButton()->isEnabled());
    }

    // Every input box of the four-operations rules: a text that converts is
    // used (5 outside 2..9), one that does not ends the press with the error
    // box before any draw, and no page loses the sheet before.
    void fourOperationInputBoxes_data()
    {
        QTest::addColumn<int>("box");
        const QList<InputBox> boxes = inputBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            QTest::addRow("%s", qPrintable(boxes[i].kind)) << i;
    }
    void fourOperationInputBoxes()
    {
        QFETCH(int, box);
        const InputBox b = inputBoxes()[box];
        ScriptedSeams seams;
        // Installed so each question is answered with yes and the input box returns typed, or its
        // default when typed is empty.
        SweepDialogs dialogs;
        Dialogs::install(&dialogs);
        RandomSource::process().seed(31);
        TFormVelnorAltAltaTamSayfa w;
        Sweep::User user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), b.operation));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), b.kind));
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), b.first));
        if (!b.second.isEmpty())
            QVERIFY(user.choose(QStringLiteral("ComboBox4"), b.second));
        // Kept for the table check below, which needs the rule the window chose.
        const ExerciseKind* kind = w.chosenKind();
        QVERIFY(kind);

        for (const QString& text : Sweep::nastyTexts()) {
            // With typed empty the box returns its default, giving a good baseline sheet before
            // each bad text.
            dialogs.typed.reset();
            dialogs.reset();
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            QCOMPARE(dialogs.inputs, QStringList{b.prompt});
            QVERIFY(dialogs.errors.isEmpty());
            QVERIFY(w.previewButton()->isEnabled());
            QStringList pages;
            for (Page* p : w.pages())
                pages << Sweep::snapshot(*p);
            // Copied so the filled regions after a failed press can be compared with the baseline.
            const RegionStates regions = w.regionStates;

            dialogs.reset();
            dialogs.typed = text;
            // Zeroes the counters so draws and nonPositiveCalls cover only the next press.
            RandomSource::process().resetCounters();
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            const QString where = QStringLiteral(" for '%1'").arg(text);
            QCOMPARE(dialogs.inputs, QStringList{b.prompt});
            // Must stay 0 for every text, converting or not.
            QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
            // "9999999999" has ten digits but exceeds the int range, so frameworkInt refuses it
            // and the error path is expected.
            if (!Sweep::frameworkInt(text)) {
                QVERIFY2(dialogs.errors.size() == 1, qPrintable(where));
                // No question may follow the error box; SweepDialogs records every question asked.
                QVERIFY2(dialogs.questions.isEmpty(), qPrintable(QStringLiteral("asked on after the error") + where));
                // No draw at all: the conversion must fail before generation starts.
                QCOMPARE(RandomSource::process().draws(), 0LL);
                QStringList after;
                for (Page* p : w.pages())
                    after << Sweep::snapshot(*p);
                QVERIFY2(after == pages, qPrintable(QStringLiteral("a page changed") + where));
                QCOMPARE(w.regionStates.filled, regions.filled);
                // Every table row's line and result must be empty after a failed press.
                for (int i = 1; i <= ProblemTable::RowCount; ++i)
                    QVERIFY(w.table.row(i).line.isEmpty() && w.table.row(i).result.isEmpty());
                QVERIFY(w.generateButton()->isEnabled());
                continue;
            }
            QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('|') + where));
            FourOps::Context ctx;
            ctx.kind = kind;
            // The context is rebuilt from the window's current combos and layout, so the check
            // judges the table against the settings it was made with.
            ctx.s1 = FourOps::settingValue(w.ComboBox3->currentText());
            ctx.s2 = FourOps::settingValue(w.ComboBox4->currentText());
            ctx.layout = w.currentSettings().layout;
            ctx.answers.questions = dialogs.questions;
            // Reconverts the same text the box returned, e.g. "+5" and "007" give 5 and 7, which
            // checkTable must find used.
            ctx.answers.typed = dialogs.typedNumber();
            // Returns an empty string when every row meets the rules; otherwise its text names the
            // fault.
            const QString fault = FourOps::checkTable(ctx, w.table);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
        }
    }

    // velnor-batch prints the error box and keeps every earlier sheet: a
    // rhythm range and a four-operations input box that do not convert.
    void batchPrintsTheErrorAndKeepsTheSheet_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QString>("page");
        const QString r = QStringLiteral("FormVelnorRitmik.");
        const QString d = QStringLiteral("FormVelnorAltAltaTamSayfa.");
        // setup ends with a press whose page is exported as before; bad adds the unconverting text
        // and a second press.
        QTest::newRow("rhythm smallest letters")
            << QStringList{"check", r + "CheckBox4", "on", "click", r + "ButtonHazirla"}
            << QStringList{"type", r + "Edit3", "ab", "type", r + "Edit1", "Veli", "click", r + "ButtonHazirla"}
            << r + "QuickRepSayilar";
        QTest::newRow("rhythm largest a lone plus")
            << QStringList{"check", r + "CheckBox4", "on", "click", r + "ButtonHazirla"}
            << QStringList{"type", r + "Edit4", "+", "click", r + "ButtonHazirla"} << r + "QuickRepSayilar";
        QTest::newRow("input box Turkish letters")
            << QStringList{"choose", d + "ComboBox1", "Toplama", "choose", d + "ComboBox2", "İkiden fazla sayı ile",
                           "choose", d + "ComboBox3", "1", "answer", "text:12", "click", d + "ButtonHazirla"}
            << QStringList{"answer", "text:dokuz ğ", "click", d + "ButtonHazirla"} << d + "QuickRepYanyana";
        // 2147483648 is one past the int maximum, so it converts in no form and must give the
        // error box.
        QTest::newRow("input box 2^31")
            << QStringList{"choose", d + "ComboBox1", "Bölme", "choose", d + "ComboBox2",
                           "İleri seviye bölme (3-4-5. sınıf)", "choose", d + "ComboBox4", "1", "answer", "text:9",
                           "answer", "no", "click", d + "ButtonHazirla"}
            << QStringList{"answer", "text:2147483648", "click", d + "ButtonHazirla"} << d + "QuickRep2";
    }
    void batchPrintsTheErrorAndKeepsTheSheet()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, bad);
        QFETCH(QString, page);
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("before.tsv"));
        const QString after = dir.filePath(QStringLiteral("after.tsv"));
        // One run: seed 3, setup, export, bad steps, export again, all in this order.
        const BatchRun run = runBatch(QStringList{"--seed", "3"} + setup + QStringList{"export", page, before} + bad
                                      + QStringList{"export", page, after});
        // An error box is not a failure of the run; velnor-batch still exits with 0.
        QCOMPARE(run.code, 0);
        const QStringList errors = run.lines.filter(QRegularExpression(QStringLiteral("^error: ")));
        // Exactly one error line, from the bad press alone.
        QCOMPARE(errors.size(), 1);
        QVERIFY(!readAll(before).isEmpty());
        // Byte-equal exports show the failed press left the sheet as it was.
        QCOMPARE(readAll(after), readAll(before));
    }

    // The calculator's operands: what an edit keeps of a typed text is
    // written as typed when it converts, and otherwise ends the operation
    // with the error box on a cleared display.
    void calculatorEditsTakeAnyText_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("EditSayi1") << "EditSayi1";
        QTest::newRow("EditSayi2") << "EditSayi2";
    }
    void calculatorEditsTakeAnyText()
    {
        QFETCH(QString, edit);
        ScriptedSeams seams;
        TFormHesapMakinesi w;
        Sweep::User user(w);
        const bool first = edit == QStringLiteral("EditSayi1");
        // The other operand is fixed at 12 so the result depends only on the edit under test.
        QVERIFY(user.type(first ? QStringLiteral("EditSayi2") : QStringLiteral("EditSayi1"), QStringLiteral("12")));
        auto shown = [&](const char* name) { return user.control<QLabel>(QString::fromLatin1(name))->text(); };
        for (const QString& text : Sweep::nastyTexts()) {
            QVERIFY(user.type(edit, text));
            const QString held = user.control<QLineEdit>(edit)->text();
            const QString where = QStringLiteral(" for '%1' held as '%2'").arg(text, held);
            // These edits keep at most five characters, always as a prefix of what was typed.
            QVERIFY2(held.size() <= 5 && text.left(held.size()) == held, qPrintable(where));
            const std::optional<int> value = Sweep::frameworkInt(held);
            for (const char* button : {"ButtonTopla", "ButtonCikar", "ButtonCarp", "ButtonBol"}) {
                seams.dialogs.log.clear();
                const bool pressed = user.click(QString::fromLatin1(button));
                // The click is reported as not taken exactly when the held text is empty, and then
                // nothing is checked for that button.
                QVERIFY2(pressed == !held.isEmpty(), qPrintable(where));
                if (!pressed)
                    continue;
                // A division by a second operand converting to 0, such as "0", gives a notice
                // rather than an error; "007" converts to 7 and divides normally.
                const bool byZero = !first && value == 0 && QLatin1String(button) == QLatin1String("ButtonBol");
                if (!value || byZero) {
                    QCOMPARE(seams.dialogs.log.size(), 1);
                    QVERIFY2(seams.dialogs.log[0].startsWith(byZero ? "notice: " : "error: "), qPrintable(where));
                    // Both failure paths clear every operand and result label.
                    for (const char* cell : {"LabelSayi1", "LabelSayi2", "LabelSonuc", "LabelBolen", "LabelBolum"})
                        QVERIFY2(shown(cell).isEmpty(), qPrintable(cell + where));
                } else {
                    QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|') + where));
                    // The operand is shown as held, not renumbered: "+5" stays "+5" and "007"
                    // stays "007".
                    QCOMPARE(shown("LabelSayi1"), first ? held : QStringLiteral("12"));
                    QVERIFY2(!shown("LabelSonuc").isEmpty(), qPrintable(where));
                }
            }
        }
    }

    // The quiz answer: any text is judged by exact comparison and the game goes on.
    void quizAnswerTakesAnyText()
    {
        ScriptedSeams seams;
        RandomSource::process().seed(5);
        TZundra w;
        Sweep::User user(w);
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Çıkarma")));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("Tek Basamaklı Sayılarla")));
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("50 Soru")));
        QVERIFY(user.choose(QStringLiteral("ComboBox4"), QStringLiteral("Zor")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        for (const QString& text : Sweep::nastyTexts()) {
            // Copied, so the later counts compare against the state before this answer.
            const ZundraGame before = w.game();
            // questionNumber counts from 1, hence the -1 index into questions.
            const QString expected = before.questions()[before.questionNumber() - 1].answerText();
            QVERIFY(user.type(QStringLiteral("EditSonuc"), text));
            QVERIFY(user.click(QStringLiteral("ButtonTamam")));
            const ZundraGame& after = w.game();
            const QString where = QStringLiteral(" for '%1', answer %2").arg(text, expected);
            // Comparison is exact: "7 " or " 7" counts as wrong when the answer text is "7",
            // costing 3 points.
            if (text.isEmpty())
                QVERIFY2(after.empty() == before.empty() + 1 && after.score() == before.score(), qPrintable(where));
            else if (text == expected)
                QVERIFY2(after.correct() == before.correct() + 1 && after.score() > before.score(), qPrintable(where));
            else
                QVERIFY2(after.wrong() == before.wrong() + 1 && after.score() == before.score() - 3, qPrintable(where));
            // Every answer, even an empty one, moves to the next question and clears the edit.
            QCOMPARE(after.questionNumber(), before.questionNumber() + 1);
            QCOMPARE(user.control<QLineEdit>(QStringLiteral("EditSonuc"))->text(), QString());
        }
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    // The counting edits: a start or step that converts gives S + D on
    // "İleri" (or the notice when that leaves 32 bits); one that does not
    // gives the error box and counts nothing.
    void countingEditsTakeAnyText_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("Edit1, start") << "Edit1";
        QTest::newRow("Edit2, step") << "Edit2";
    }
    void countingEditsTakeAnyText()
    {
        QFETCH(QString, edit);
        ScriptedSeams seams;
        for (const QString& text : Sweep::nastyTexts()) {
            seams.dialogs.log.clear();
            // A fresh window per text so the counter's steps start at 0 and one text's result
            // cannot carry into the next.
            TFormTikkal w;
            Sweep::User user(w);
            // A start 647 below the int maximum, so a large step or start overflows 32 bits.
            QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("2147483000")));
            QVERIFY(user.type(QStringLiteral("Edit2"), QStringLiteral("7")));
            QVERIFY(user.type(edit, text));
            QVERIFY(user.click(QStringLiteral("ButtonIleri")));
            const QString where = QStringLiteral(" for '%1'").arg(text);
            const QString shown = user.control<QLabel>(QStringLiteral("Panel1"))->text();
            const std::optional<int> value = Sweep::frameworkInt(user.control<QLineEdit>(edit)->text());
            if (!value) {
                QVERIFY2(seams.dialogs.log.size() == 1 && seams.dialogs.log[0].startsWith("error: "), qPrintable(where));
                QCOMPARE(w.counter().steps(), 0LL);
                QCOMPARE(shown, QString());
                continue;
            }
            const long long start = edit == QStringLiteral("Edit1") ? *value : 2147483000LL;
            const long long step = edit == QStringLiteral("Edit2") ? *value : 7LL;
            // Summed in long long so the expected value itself cannot overflow: 2147483000 +
            // 1234567890 exceeds the int maximum and expects the too-large notice.
            const long long next = start + step;
            if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min()) {
                QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("notice: ")
                                                        + (next > 0 ? TikkalTooLargeNotice : TikkalTooSmallNotice)});
                QCOMPARE(shown, QString());
            } else {
                QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|') + where));
                // An accepted step shows the sum, e.g. start "-2147483648" with step 7 shows
                // -2147483641.
                QCOMPARE(shown, QString::number(next));
            }
        }
    }

    // The largest-number edit keeps four characters of a long number and
    // makes a sheet from them.
    void batchKeepsFourDigitsOfALongLargestNumber()
    {
        const QString r = QStringLiteral("FormVelnorRitmik.");
        // "state" lists the window's controls after the press, one tab-separated line each.
        const BatchRun run = runBatch({"--seed", "9", "check", r + "CheckBox7", "on", "type", r + "Edit4",
                                       "1234567890", "click", r + "ButtonHazirla", "state", "FormVelnorRitmik"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.lines.filter(QRegularExpression(QStringLiteral("^(error|notice): "))).isEmpty());
        // The line for Edit4 must carry 1234, the four characters kept of the typed number.
        QVERIFY(!run.lines.filter(QRegularExpression(QStringLiteral("^Edit4\tedit\t1\t1\t1234\t"))).isEmpty());
        // A ButtonBak line in the same form must be present in the listing.
        QVERIFY(!run.lines.filter(QRegularExpression(QStringLiteral("^ButtonBak\tbutton\t1\t1\t"))).isEmpty());
    }

    // The classic window's count edit keeps nine characters. What does not
    // convert ends the press with the error box, more than a class needs is
    // refused with a notice, and either way the last file stays byte for
    // byte; a count of 0 or below writes an empty file.
    void classicCountEdit()
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        // The window's Velnor.txt is read from the temporary directory made current here; the old
        // directory is restored at the end.
        QDir::setCurrent(dir.path());
        const QString file = dir.filePath(QStringLiteral("Velnor.txt"));
        ScriptedSeams seams;
        TFormVelnorEski w;
        Sweep::User user(w);
        // Pressed once before the loop, ahead of any use of Button1.
        QVERIFY(user.click(QStringLiteral("N20denkksaylarilekarma1")));
        QCOMPARE(user.control<QLineEdit>(QStringLiteral("Edit1"))->maxLength(), 9);
        for (const QString& text : Sweep::nastyTexts()) {
            QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("3")));
            QVERIFY(user.click(QStringLiteral("Button1")));
            const QByteArray earlier = readAll(file).toUtf8();
            // The baseline count 3 writes three CRLF-ended lines, which the bad press must leave
            // byte for byte.
            QCOMPARE(earlier.count("\r\n"), 3);

            QVERIFY(user.type(QStringLiteral("Edit1"), text));
            const QString held = user.control<QLineEdit>(QStringLiteral("Edit1"))->text();
            // Only nine characters are kept: "1234567890" becomes "123456789", which converts but
            // exceeds 100000 and expects the notice.
            QCOMPARE(held, text.left(9));
            seams.dialogs.log.clear();
            // Zeroed so a refused count is shown to draw nothing.
            RandomSource::process().resetCounters();
            QVERIFY(user.click(QStringLiteral("Button1")));
            const QString where = QStringLiteral(" for '%1' held as '%2'").arg(text, held);
            const std::optional<int> value = Sweep::frameworkInt(held);
            const QByteArray now = readAll(file).toUtf8();
            // Counts above 100000 are refused with a notice, texts that do not convert with the
            // error box; both leave the file as it was.
            if (!value || *value > 100000) {
                QVERIFY2(seams.dialogs.log.size() == 1
                             && seams.dialogs.log[0].startsWith(value ? QStringLiteral("notice: ") : QStringLiteral("error: ")),
                         qPrintable(seams.dialogs.log.join('|') + where));
                QVERIFY2(now == earlier, qPrintable(QStringLiteral("file changed") + where));
                QCOMPARE(RandomSource::process().draws(), 0LL);
                continue;
            }
            QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|') + where));
            // A negative count such as "-21474836", the nine-character prefix of "-2147483649",
            // writes an empty file, so zero lines are expected.
            QVERIFY2(now.count("\r\n") == std::max(0, *value), qPrintable(where));
        }
        QDir::setCurrent(old);
    }
};

// Creates the application the widget windows need and runs every private slot as a test.
QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
