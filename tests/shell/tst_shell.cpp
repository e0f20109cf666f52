/*
 * Checks the program's window set and main window. The set must have a fixed window order, make
 * windows lazily without touching the random source, and make a late window the same as an early
 * one. Further tests cover the caption clock moving into its window, start-up seeding from the
 * clock, and the main window's button layout and frame. The rest cover opening a sheet by its
 * code, bringing windows forward, the message buttons, quitting, and the history text. Most tests
 * build ScriptedSeams before the WindowSet; dialogs then land in seams.dialogs.log, and queueText
 * supplies what an input box returns. One test drives everything through BatchDriver runs and
 * compares their output lines.
 */
#include "BatchDriver.h"
#include "Page.h"
#include "RandomSource.h"
#include "Startup.h"
#include "TFormVelnorAna.h"
#include "TFormVelnorEski.h"
#include "TFormYenilik.h"
#include "Today.h"
#include "ModelSupport.h"
#include "PageFrame.h"
#include "TestSupport.h"
#include "WorksheetWindow.h"
#include "VelnorForm.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// Every test builds its own seams and window set, so no state carries over from one test to the
// next.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Lists every window with its class, object name and title, in the order the set gives.
    void windowsAreCreatedOnceInTheFixedOrder()
    {
        ScriptedSeams seams;
        WindowSet set;
        // Each entry is class, object name and title, split on colons; an empty title is not
        // checked.
        const QStringList expected{
            "TFormVelnorAna:FormVelnorAna:Velnor 3.3.2", "TFormVelnorOlculer:FormVelnorOlculer:Ölçüler",
            "TFormVelnorOndalik:FormVelnorOndalik:Ondalık Sayılar",
            "TFormVelnorAltAltaTamSayfa:FormVelnorAltAltaTamSayfa:Dört İşlemler", "TSudoku:Sudoku:Sudoku",
            "TFormVelnorSayilar:FormVelnorSayilar:Sayı Alıştırmaları",
            "TFormVelnorKesirAlistirma:FormVelnorKesirAlistirma:Kesir Alıştırmaları",
            "TFormVelnorKesir:FormVelnorKesir:Velnor Kesir", "TFormVelnorRitmik:FormVelnorRitmik:Ritmik Sayılar",
            "TFormVelnorEski:FormVelnorEski:", "TFormVelnorSaat:FormVelnorSaat:Saat", "TForm1:Form1:Form1",
            "TZundra:Zundra:Zundra", "TFormTikkal:FormTikkal:Sayılar",
            "TFormHesapMakinesi:FormHesapMakinesi:Hesap Makinesi", "TFormYenilik:FormYenilik:Son Yenilikler",
            "TFormVelnorRomen:FormVelnorRomen:Romen Rakamları"};
        // all() yields the 17 windows in the set's fixed order, none of them shown yet.
        const std::vector<VelnorForm*> all = set.all();
        QCOMPARE(int(all.size()), 17);
        for (int i = 0; i < 17; ++i) {
            const VelnorForm* w = all[std::size_t(i)];
            const QStringList want = expected[i].split(QLatin1Char(':'));
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), want[0]);
            QCOMPARE(w->objectName(), want[1]);
            if (!want[2].isEmpty()) // the classic window sets its own caption
                QCOMPARE(w->windowTitle(), want[2]);
            QVERIFY(!w->isVisible());
        }
        // The main window is the first entry, FormVelnorAna.
        QCOMPARE(set.mainWindow()->objectName(), QStringLiteral("FormVelnorAna"));
    }

    // Start-up makes the main window alone; any other is made the first time
    // it is asked for, once, and making one neither draws from the random
    // source nor seeds it again.
    void windowsAreMadeWhenFirstAskedFor()
    {
        ScriptedSeams seams;
        WindowSet set;
        // Right after construction, made() finds only the main window.
        for (const QString& name : WindowSet::names())
            QCOMPARE(set.made(name) != nullptr, name == QLatin1String("FormVelnorAna"));
        int forms = 0;
        // Counts top-level VelnorForm widgets, so no other window can have been built behind
        // made().
        for (QWidget* w : QApplication::topLevelWidgets())
            forms += qobject_cast<VelnorForm*>(w) != nullptr;
        QCOMPARE(forms, 1);

        // The seed is set after start-up, so any later draw or reseed would change this state.
        RandomSource::process().seed(3);
        const RandomSource::State seeded = RandomSource::process().state();
        VelnorForm* kesir = set.find(QStringLiteral("FormVelnorKesir"));
        QVERIFY(kesir);
        QCOMPARE(set.made(QStringLiteral("FormVelnorKesir")), kesir);
        QCOMPARE(set.find(QStringLiteral("FormVelnorKesir")), kesir);
        QVERIFY(!set.find(QStringLiteral("FormVelnorYok")));
        // Making every remaining window must leave the source where the seed put it.
        set.all();
        QVERIFY(RandomSource::process().state() == seeded);
        // One forgotten is made afresh when next asked for.
        kesir->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        set.forget(QStringLiteral("FormVelnorKesir"));
        QVERIFY(!set.made(QStringLiteral("FormVelnorKesir")));
        QCOMPARE(set.find(QStringLiteral("FormVelnorKesir"))->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
    }

    // A window made late is the window start-up would have made: every
    // window's state (date edits at the day of start-up, the classic
    // window's caption) and the sheets a fixed seed makes are the same
    // whether all were made at start or each when first named.
    void windowsMadeLateAreAsIfMadeAtStart()
    {
        // Object-name prefixes for the four-operations and decimal windows' controls.
        const QString w4 = QStringLiteral("FormVelnorAltAltaTamSayfa.");
        const QString decimal = QStringLiteral("FormVelnorOndalik.");
        // A later date and a fixed seed. It makes a four-operations sheet and a decimal division
        // sheet and ticks the classic window's timer with 2. Then it asks for every window's
        // state.
        QStringList script{"--date", "2026-03-26", "--seed", "11",
                           "choose", w4 + "ComboBox1", "Toplama", "choose", w4 + "ComboBox2", "Eldeli Toplama",
                           "click", w4 + "ButtonHazirla",
                           "choose", decimal + "ComboBox1", "Ondalık Sayılarla Bölme",
                           "click", decimal + "ButtonKesirHazirla", "tick", "FormVelnorEski.Timer1", "2"};
        for (const QString& name : WindowSet::names())
            script << QStringLiteral("state") << name;
        // With early true all windows are made before the script runs; with false, each is made
        // when the script first names it.
        auto run = [&](bool early) {
            QStringList lines;
            {
                // The driver's sink collects every output line, and the cell dump below is added
                // after the script.
                BatchDriver driver([&lines](const QString& line) { lines << line; });
                // Started the day before the script runs.
                if (driver.run({"--date", "2026-03-25"}) != 0)
                    return QStringList{driver.reason};
                if (early)
                    driver.windows()->all();
                if (driver.run(script) != 0)
                    return QStringList{driver.reason};
                // Adds every cell text of every page, so the sheets are compared too, not only the
                // states.
                for (VelnorForm* form : driver.windows()->all())
                    for (const Page* page : form->pages())
                        for (const Cell& cell : page->cells())
                            lines << page->name() + QLatin1Char('.') + cell.name + QLatin1Char('=') + cell.text;
            }
            // Resetting Today after each run keeps one run's date from reaching the next.
            Today::reset();
            return lines;
        };
        const QStringList late = run(false);
        // The four-operations window's date edit shows the start-up day, not the date given to the
        // script.
        QVERIFY(late.contains(QStringLiteral("Edit2\tedit\t1\t1\t25/03/2026\t\t")));
        // The late run's lines must equal the early run's line for line.
        QCOMPARE(late, run(true));
    }

    // The caption clock ticks, and draws, before the classic window is made;
    // the window then shows the last caption and keeps the same timer.
    void theClassicWindowTakesOverTheCaptionClock()
    {
        ScriptedSeams seams;
        // The clock is made and drawn before any classic window exists, with the window set not
        // built.
        auto clock = std::make_unique<EskiCaptionClock>();
        EskiCaptionClock* timer = clock.get();
        RandomSource::process().seed(3);
        // Seed 3 draws 0, then 1.
        clock->drawCaption();
        clock->drawCaption();
        // The window takes ownership of the clock through the unique_ptr.
        TFormVelnorEski eski(std::move(clock));
        QCOMPARE(eski.windowTitle(), QStringLiteral("Velnor Matematik"));
        // It keeps the very same timer object, now found by the name Timer1 and still running.
        QCOMPARE(eski.findChild<QTimer*>(QStringLiteral("Timer1")), timer);
        QVERIFY(timer->isActive());
        // One more tick changes the caption.
        eski.Timer1Timer();
        QCOMPARE(eski.windowTitle(), QStringLiteral("Velnor 2.02"));
    }

    void startUpSeedsFromTheClock()
    {
        ScriptedSeams seams;
        // The time is taken before start-up, and the seed is sought within the next two seconds.
        const auto before = static_cast<std::uint32_t>(std::time(nullptr));
        WindowSet set;
        RandomSource expected;
        bool matched = false;
        // The process source must match a seed of t + 1 for some t from before to before + 2; e.g.
        // before 1000 tries seeds 1001, 1002 and 1003.
        for (std::uint32_t t = before; t <= before + 2 && !matched; ++t) {
            expected.seed(t + 1);
            matched = expected.low() == RandomSource::process().low();
        }
        QVERIFY(matched);
    }

    // The two button columns of the main window's design: every button 110 x 25,
    // rows of the right column level with the left one's.
    void mainWindowButtons_data()
    {
        // One data row per button of the main window's two columns.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("rightColumn");
        QTest::addColumn<int>("row"); // 1 = top 39
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window"); // empty: the button shows a message
        // Adds a row for a left-column button; right does the same with rightColumn true.
        auto left = [](const char* button, int row, const char* caption, const char* window) {
            QTest::newRow(button) << QString::fromLatin1(button) << false << row << QString::fromUtf8(caption)
                                  << QString::fromLatin1(window);
        };
        auto right = [](const char* button, int row, const char* caption, const char* window) {
            QTest::newRow(button) << QString::fromLatin1(button) << true << row << QString::fromUtf8(caption)
                                  << QString::fromLatin1(window);
        };
        left("ButtonDort", 1, "Dört İşlem", "FormVelnorAltAltaTamSayfa");
        left("ButtonSayilar", 2, "Sayı Alıştırmaları", "FormVelnorSayilar");
        left("ButtonKesir", 3, "Kesirlerle İşlemler", "FormVelnorKesir");
        left("ButtonKAlistirma", 4, "Kesir Alıştırmaları", "FormVelnorKesirAlistirma");
        left("ButtonOndalik", 5, "Ondalık Sayılar", "FormVelnorOndalik");
        left("ButtonOlculer", 6, "Ölçüler", "FormVelnorOlculer");
        left("ButtonRitmik", 7, "Ritmik Saymalar", "FormVelnorRitmik");
        left("ButtonRomen", 8, "Romen Rakamları", "FormVelnorRomen");
        left("ButtonSaat", 9, "Saatler", "FormVelnorSaat");
        left("ButtonSudoku", 10, "Sudoku", "Sudoku");
        right("ButtonYenilik", 4, "Yenilikler", "FormYenilik");
        right("ButtonZundra", 5, "Zundra", "Zundra");
        right("ButtonHesapMakinesi", 6, "Hesap Makinesi", "FormHesapMakinesi");
        right("ButtonEski", 7, "Nostalji", "FormVelnorEski");
        right("ButtonTikkal", 8, "Tikkal", "FormTikkal");
        // The two buttons with no window only show a message.
        right("ButtonHakkinda", 9, "Hakkında", "");
        right("Tikla", 10, "Tıkla!", "");
    }
    // Checks each button's caption, place, size and font, and what its click does.
    void mainWindowButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, rightColumn);
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        ScriptedSeams seams;
        WindowSet set;
        VelnorForm* main = set.mainWindow();
        auto* b = main->findChild<QPushButton*>(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // The design's rows: 39, 70, 101, 132, 163, 194, then one pixel lower from the seventh on.
        const int tops[] = {39, 70, 101, 132, 163, 194, 226, 257, 288, 319};
        // The left column stands at 8, its first button one pixel further in.
        const int x = rightColumn ? 124 : row == 1 ? 9 : 8;
        // Every button is 110 x 25; e.g. the right column's row 4 stands at 124, 132.
        QCOMPARE(b->geometry(), QRect(x, tops[row - 1], 110, 25));
        // Only the two message buttons are regular.
        QCOMPARE(b->font().bold(), !window.isEmpty());
        // A message button adds exactly one dialog log entry; a window button logs none and makes
        // and shows its window.
        b->click();
        if (window.isEmpty()) {
            QCOMPARE(seams.dialogs.log.size(), 1);
        } else {
            QVERIFY(seams.dialogs.log.isEmpty());
            QVERIFY(set.made(window) && set.made(window)->isVisible());
        }
    }

    void mainWindowFrame()
    {
        ScriptedSeams seams;
        WindowSet set;
        VelnorForm* main = set.mainWindow();
        QCOMPARE(main->size(), QSize(244, 404));
        // 18 buttons: the 17 in the two columns plus ButtonKod.
        QCOMPARE(main->findChildren<QPushButton*>().size(), 18);
        // ButtonKod spans both columns, 227 wide, below them.
        QCOMPARE(main->findChild<QPushButton*>(QStringLiteral("ButtonKod"))->geometry(), QRect(8, 350, 227, 25));
        QCOMPARE(main->findChild<QPushButton*>(QStringLiteral("ButtonDort"))->toolTip(),
                 QStringLiteral("Dört işlemle ilgili ödevler."));
        QCOMPARE(main->findChild<QLabel*>(QStringLiteral("Panel2"))->text(),
                 QStringLiteral("Son güncelleme tarihi: 20/01/2018"));
        QCOMPARE(main->findChild<QFrame*>(QStringLiteral("Bevel1"))->geometry(), QRect(125, 39, 110, 87));
    }

    // "Kodla Hazırla" opens the code's window with that very sheet, its
    // options in the controls and the source after the sheet; a code with a
    // slip, or none, changes nothing.
    void aCodeOpensItsSheet()
    {
        ScriptedSeams seams;
        WindowSet set;
        // Cell texts in page order, to compare sheets by content.
        const auto texts = [](const Page& page) {
            QStringList all;
            for (const Cell& cell : page.cells())
                all << cell.text;
            return all;
        };
        VelnorForm* romen = set.find(QStringLiteral("FormVelnorRomen"));
        auto* largest = romen->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* generate = romen->findChild<QPushButton*>(QStringLiteral("ButtonHazirla"));
        // With seed 91 and option 2, this click makes the sheet whose code is brought back below.
        RandomSource::process().seed(91);
        largest->setCurrentIndex(2);
        generate->click();
        auto* window = qobject_cast<WorksheetWindow*>(romen);
        const Page sheet = window->currentPage();
        const std::optional<Page> key = window->answerKey(sheet.name());
        // The source's state right after this sheet, which the code must restore.
        const RandomSource::State after = RandomSource::process().state();
        const QString code = codeOnPage(sheet);
        QVERIFY(!code.isEmpty());
        // A sheet made with another option replaces it, so only the code can bring the first back.
        largest->setCurrentIndex(0);
        generate->click();
        QVERIFY(codeOnPage(window->currentPage()) != code);

        QPushButton* byCode = set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonKod"));
        // The first slip of the code and an empty string are typed in turn; neither changes the
        // page.
        const QString slipped = codeSlips(code).first();
        for (const QString& typed : {slipped, QString()}) {
            const Page before = window->currentPage();
            seams.dialogs.queueText(typed);
            byCode->click();
            QCOMPARE(texts(window->currentPage()), texts(before));
        }
        // The last log entry is the empty code's input prompt; the one before it is the slip's
        // notice.
        QVERIFY(seams.dialogs.log.last().startsWith(QStringLiteral("input: ")));
        QVERIFY(seams.dialogs.log[seams.dialogs.log.size() - 2].startsWith(QStringLiteral("notice: Kod yanlış yazılmış")));

        // Reseeding to 5 first shows that the code restores its own state rather than drawing from
        // the current one.
        RandomSource::process().seed(5);
        // The code is accepted in lower case, with spaces for dashes.
        seams.dialogs.queueText(code.toLower().replace(QLatin1Char('-'), QLatin1Char(' ')));
        byCode->click();
        QVERIFY(romen->isVisible());
        QCOMPARE(largest->currentIndex(), 2);
        QCOMPARE(texts(window->currentPage()), texts(sheet));
        QCOMPARE(texts(*window->answerKey(sheet.name())), texts(*key));
        // After the sheet is made again, the source stands where it stood after the first one.
        QVERIFY(RandomSource::process().state() == after);
    }

    // Closing a window hides it without losing its contents, and its button shows it again.
    void buttonsBringTheirWindowForwardUnchanged()
    {
        ScriptedSeams seams;
        WindowSet set;
        VelnorForm* saat = set.find(QStringLiteral("FormVelnorSaat"));
        auto* teacher = saat->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonSaat"))->click();
        QVERIFY(saat->isVisible());
        // Text typed in the window before closing must still be there after the button shows it
        // again.
        teacher->setText(QStringLiteral("Ayşe"));
        saat->close();
        QVERIFY(!saat->isVisible());
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonSaat"))->click();
        QVERIFY(saat->isVisible());
        QCOMPARE(teacher->text(), QStringLiteral("Ayşe"));
        // Showing the clock window leaves other windows hidden.
        QVERIFY(!set.find(QStringLiteral("Form1"))->isVisible());
    }

    // The two message buttons each log one plain notice.
    void messages()
    {
        ScriptedSeams seams;
        WindowSet set;
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonHakkinda"))->click();
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("Tikla"))->click();
        QCOMPARE(seams.dialogs.log.size(), 2);
        // Three dedication lines and a signature; a three-line note. Both are plain notices.
        const QStringList dedication = seams.dialogs.log[0].split(QStringLiteral("\\n"));
        // Log entries carry line breaks as the two characters backslash and n, so they are split
        // on that.
        const QStringList promotion = seams.dialogs.log[1].split(QStringLiteral("\\n"));
        QCOMPARE(dedication.size(), 4);
        QCOMPARE(promotion.size(), 3);
        QVERIFY(dedication[0].startsWith(QStringLiteral("notice: ")) && promotion[0].startsWith(QStringLiteral("notice: ")));
        // Neither message has an empty line.
        QVERIFY(!dedication.contains(QString()) && !promotion.contains(QString()));
    }

    void closingTheMainWindowEndsTheProgram()
    {
        ScriptedSeams seams;
        WindowSet set;
        set.mainWindow()->show();
        set.find(QStringLiteral("FormYenilik"))->show();
        // Closing the main window from inside the event loop must end exec with 0 while another
        // window is still shown.
        QTimer::singleShot(0, set.mainWindow(), [&] { set.mainWindow()->close(); });
        // A five-second timer fails the test if the loop never ends.
        QTimer::singleShot(5000, qApp, [] { QFAIL("the event loop did not end"); qApp->exit(1); });
        QCOMPARE(qApp->exec(), 0);
    }

    void whatsNewHistory()
    {
        // Reads the history text and checks the layout of each block.
        const QStringList lines = TFormYenilik::historyText().split(QLatin1Char('\n'));
        const QString stars(46, QLatin1Char('*'));
        // The headings of the five blocks, in the order they appear.
        const QStringList headings{"3.3.0 (12.03.2012)", "3.2.0 (08.03.2011)", "3.1.3 (01.09.2010)",
                                   "3.1.2 (18.02.2010)", "3.1.1 (22.11.2009)"};
        int block = 0;
        // Each block: a line of 46 stars, the heading indented by ten spaces, stars again, an
        // empty line, then numbered items 1-, 2-, ... ending at an empty line.
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i] != stars)
                continue;
            QCOMPARE(lines[i + 1], QStringLiteral("          Sürüm: ") + headings[block]);
            QCOMPARE(lines[i + 2], stars);
            QCOMPARE(lines[i + 3], QString());
            QVERIFY(lines[i + 4].startsWith(QStringLiteral("1- ")));
            int n = 1;
            int j = i + 4;
            // Counts consecutive numbered items, so a number skipped ends the list early and the
            // empty-line check below fails.
            while (j < lines.size() && lines[j].startsWith(QString::number(n) + QStringLiteral("- ")))
                ++j, ++n;
            QCOMPARE(lines[j], QString());
            ++block;
            // Moving past the closing star line keeps it from being taken as the next block's
            // start.
            i += 2;
        }
        // Exactly five blocks are found.
        QCOMPARE(block, 5);
    }
};

// QTEST_MAIN provides main(), which builds the application object and runs every private slot of
// TestShell.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
