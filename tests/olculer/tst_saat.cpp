/*
 * Tests the clock-reading sheet: the time generator, the page layout, the clock-face picture, and
 * the window and batch paths that build and export the sheet and its answer key. Generator tests
 * seed a RandomSource, call generateSaat, and check both the twelve "hh:mm" strings and the number
 * of draws taken, so any change in draw order shows up. Layout tests look up cells of saatPage by
 * name and compare their rectangles and style. Window tests drive TFormVelnorSaat through its
 * check boxes and buttons with ScriptedSeams in place. They compare the twelve box texts with a
 * second RandomSource given the same seed. Batch tests call runBatch with a command list and
 * inspect the exported TSV or PNG.
 */
#include "Page.h"
#include "Pictures.h"
#include "RandomSource.h"
#include "SaatGenerators.h"
#include "SaatPage.h"
#include "TFormVelnorSaat.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTime>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTime>
#include <QTest>

namespace {

// Arguments fill SaatOptions by aggregate order, so they must follow its member order: whole hour,
// half hour, quarter hour, five minutes, then the flag that lets hours run up to 24.
SaatOptions kinds(bool whole, bool half, bool quarter, bool five, bool upTo24 = false)
{
    return {whole, half, quarter, five, upTo24};
}

// Collects the boxes QRRichText1 to QRRichText12 in clock order, so index 0 holds clock 1's time.
QStringList boxTexts(const Page& page)
{
    QStringList texts;
    for (int clock = 1; clock <= 12; ++clock)
        texts << page.cell(QStringLiteral("QRRichText%1").arg(clock)).text;
    return texts;
}

// findChild returns null when no child has that object name, so a renamed box makes the calling
// test crash rather than fail cleanly.
QCheckBox* box(QWidget& window, const char* name)
{
    return window.findChild<QCheckBox*>(QString::fromLatin1(name));
}

}

// Needed so QTest data columns and QFETCH can carry SaatOptions.
Q_DECLARE_METATYPE(SaatOptions)

class TestSaat : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the options, every minute value they may print, and the highest hour allowed.
    // Half alone still expects minute 0, and five minutes covers every multiple of 5 whatever else
    // is ticked.
    void timesFollowTheRule_data()
    {
        QTest::addColumn<SaatOptions>("options");
        QTest::addColumn<QList<int>>("minutes");
        QTest::addColumn<int>("dial");
        const QList<int> quarters{0, 15, 30, 45};
        QList<int> fives;
        for (int m = 0; m < 60; m += 5)
            fives << m;
        QTest::newRow("whole") << kinds(true, false, false, false) << QList<int>{0} << 12;
        QTest::newRow("whole+half") << kinds(true, true, false, false) << QList<int>{0, 30} << 12;
        QTest::newRow("whole+half+quarter") << kinds(true, true, true, false) << quarters << 12;
        QTest::newRow("half alone, 24") << kinds(false, true, false, false, true) << QList<int>{0, 30} << 24;
        QTest::newRow("quarter+whole, 24") << kinds(true, false, true, false, true) << quarters << 24;
        QTest::newRow("five alone") << kinds(false, false, false, true) << fives << 12;
        QTest::newRow("all four, 24") << kinds(true, true, true, true, true) << fives << 24;
    }
    void timesFollowTheRule()
    {
        QFETCH(SaatOptions, options);
        QFETCH(QList<int>, minutes);
        QFETCH(int, dial);
        static const QRegularExpression form(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
        // Each ticked half, quarter or five-minute kind costs one draw per clock. For
        // whole+half+quarter that is 2 per clock, so a sheet takes 2 + 12 × 2 = 26 draws.
        const int minuteDraws = int(options.halfHour) + int(options.quarterHour) + int(options.fiveMinutes);
        QSet<int> seenMinutes, seenHours;
        RandomSource random;
        // 150 seeds are enough for every allowed minute and every hour of the dial to appear; this
        // is checked after the loop.
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            random.seed(seed);
            random.resetCounters();
            const QStringList times = generateSaat(options, random);
            QCOMPARE(times.size(), 12);
            // The two fixed draws are the start hour and the step, the same below(12) and below(3)
            // that noMinuteKindStillDrawsHourAndStep replays.
            QCOMPARE(random.draws(), 2 + 12 * minuteDraws);
            QList<int> hours;
            for (const QString& t : times) {
                const auto m = form.match(t);
                QVERIFY2(m.hasMatch(), qPrintable(t));
                const int hour = m.captured(1).toInt();
                QVERIFY2(hour >= 1 && hour <= dial, qPrintable(t));
                QVERIFY2(minutes.contains(m.captured(2).toInt()), qPrintable(t));
                hours << hour;
                seenHours << hour;
                seenMinutes << m.captured(2).toInt();
            }
            // One step for the whole sheet: each clock is step + 1 hours on from the last.
            const int step = ((hours[1] - hours[0] - 1) % dial + dial) % dial;
            // With the seed 1 times, 04 then 09 gives ((9 − 4 − 1) % 12 + 12) % 12 = 4. The second
            // modulo keeps a wrap at 4 as well, for example 12 then 05 gives (−8 + 12) % 12 = 4.
            QVERIFY2(step == 4 || step == 6 || step == 8, qPrintable(times.join(' ')));
            for (int i = 1; i < 12; ++i)
                QCOMPARE(hours[i], (hours[i - 1] + step) % dial + 1);
            const int distinct = int(QSet<int>(hours.begin(), hours.end()).size());
            // Each clock moves step + 1 hours. Moves of 5 and 7 share no factor with 12 or 24, so
            // all twelve hours differ. A move of 9 shares 3 with both dials: it repeats after 4
            // clocks on 12 and after 8 on 24.
            QCOMPARE(distinct, step == 8 ? (dial == 12 ? 4 : 8) : 12);
        }
        QCOMPARE(seenMinutes, QSet<int>(minutes.begin(), minutes.end()));
        // Over all seeds, every hour from 1 to the dial size must turn up.
        QCOMPARE(seenHours.size(), dial);
    }

    // Worked out by hand from the source's draws (velnor-batch "draw").
    void knownSeedGivesTheHandDrawnTimes_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<SaatOptions>("options");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("seed 1, whole+half")
            << 1u << kinds(true, true, false, false)
            << QStringList{"04:30", "09:30", "02:30", "07:30", "12:30", "05:00"};
        QTest::newRow("seed 5, five, 24") << 5u << kinds(false, false, false, true, true)
                                          << QStringList{"12:45", "19:10", "02:00"};
    }
    // Only the first few times of the sheet are compared, so each row can stay short.
    void knownSeedGivesTheHandDrawnTimes()
    {
        QFETCH(uint, seed);
        QFETCH(SaatOptions, options);
        QFETCH(QStringList, first);
        RandomSource random;
        random.seed(seed);
        QCOMPARE(generateSaat(options, random).mid(0, first.size()), first);
    }

    // With no minute kind ticked, the twelve boxes are empty strings. The generator still takes
    // its hour and step draws, so its stream position must match a source that made just those two
    // draws.
    void noMinuteKindStillDrawsHourAndStep()
    {
        RandomSource random, expected;
        random.seed(9);
        expected.seed(9);
        const QStringList times = generateSaat(kinds(false, false, false, false, true), random);
        QCOMPARE(times, QStringList(12));
        expected.below(12);
        expected.below(3);
        QCOMPARE(random.low(), expected.low());
    }

    // The rows sample slots whose geometry differs from the regular grid: clock 6's box is 22 px
    // high, and the faces of 8 and 10 sit off their column. Picture names run two ahead of the
    // clock number.
    void clockCells_data()
    {
        QTest::addColumn<int>("clock");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("pictureRect");
        QTest::addColumn<QRect>("boxRect");
        QTest::newRow("1") << 1 << "QRImage3" << QRect(32, 53, 188, 212) << QRect(40, 271, 160, 20);
        QTest::newRow("3") << 3 << "QRImage5" << QRect(520, 53, 188, 212) << QRect(532, 271, 160, 20);
        QTest::newRow("5") << 5 << "QRImage7" << QRect(272, 297, 188, 210) << QRect(292, 513, 160, 20);
        QTest::newRow("6 taller box") << 6 << "QRImage8" << QRect(520, 297, 188, 210) << QRect(532, 513, 160, 22);
        QTest::newRow("8 nudged right") << 8 << "QRImage10" << QRect(279, 539, 188, 213) << QRect(292, 758, 160, 20);
        QTest::newRow("10 nudged left") << 10 << "QRImage12" << QRect(26, 784, 188, 213) << QRect(40, 1003, 160, 20);
        QTest::newRow("11") << 11 << "QRImage13" << QRect(279, 784, 188, 213) << QRect(292, 1003, 160, 20);
        QTest::newRow("12") << 12 << "QRImage14" << QRect(520, 784, 188, 213) << QRect(532, 1003, 160, 20);
    }
    void clockCells()
    {
        QFETCH(int, clock);
        QFETCH(QString, picture);
        QFETCH(QRect, pictureRect);
        QFETCH(QRect, boxRect);
        // Every slot must hold an uncentred clock-face picture and a fully framed, centred Arial
        // box of 19 px type.
        const Page page = saatPage();
        const Cell& p = page.cell(picture);
        QCOMPARE(p.kind, CellKind::Picture);
        QCOMPARE(p.picture, PictureId::ClockFace);
        QVERIFY(!p.centred);
        QCOMPARE(QRect(p.left, p.top, p.width, p.height), pictureRect);
        const Cell& b = page.cell(QStringLiteral("QRRichText%1").arg(clock));
        QCOMPARE(QRect(b.left, b.top, b.width, b.height), boxRect);
        QCOMPARE(b.frame, unsigned(FrameAll));
        QCOMPARE(b.align, CellAlign::Centre);
        QCOMPARE(b.font.family, QStringLiteral("Arial"));
        QCOMPARE(b.font.pixelSize, 19);
    }

    // The two vertical rules between the three columns are each 9 px wide and 982 px high,
    // starting at top 53.
    void columnRules()
    {
        const Page page = saatPage();
        for (const auto& [name, left] : {std::pair{"QRShape1", 226}, std::pair{"QRShape2", 490}}) {
            const Cell& c = page.cell(QString::fromLatin1(name));
            QCOMPARE(c.kind, CellKind::Line);
            QVERIFY(c.vertical);
            QCOMPARE(QRect(c.left, c.top, c.width, c.height), QRect(left, 53, 9, 982));
        }
    }

    // The shortest clock cell is 210 px high: a face drawn lower would lose its feet on paper.
    void clockFaceFitsTheShortestCell()
    {
        // The face is 184 × 221, taller than the shortest 210 px cell, so the bottom strip of the
        // image must stay blank.
        QCOMPARE(pictureSize(PictureId::ClockFace), QSize(184, 221));
        QImage image(184, 221, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            drawClockFace(p);
        }
        // Rows 0 to 207 must carry ink, and the last 13 rows (208 to 220) must have none.
        QVERIFY(inkIn(image, QRect(0, 0, 184, 208)) > 2000);
        QCOMPARE(inkIn(image, QRect(0, 208, 184, 13)), 0);
        // No hands: from the centre dot to the numerals the dial is blank.
        QCOMPARE(inkIn(image, QRect(100, 108, 18, 20)), 0);
        QCOMPARE(inkIn(image, QRect(82, 80, 20, 30)), 0);
    }

    // A new window ticks only CheckBox1 and leaves preview disabled until a sheet exists.
    void windowNoticeEmptiesBoxesAndWithdrawsPreview()
    {
        ScriptedSeams seams;
        TFormVelnorSaat window;
        QVERIFY(box(window, "CheckBox1")->isChecked());
        for (const char* name : {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            QVERIFY(!box(window, name)->isChecked());
        QVERIFY(window.generateButton()->isEnabled());
        QVERIFY(!window.previewButton()->isEnabled());

        // With CheckBox1 already ticked, ticking CheckBox3 must match whole+quarter options drawn
        // from the same seed.
        box(window, "CheckBox3")->click();
        RandomSource::process().seed(21);
        window.generateButton()->click();
        RandomSource expected;
        expected.seed(21);
        QCOMPARE(boxTexts(window.sheet()), generateSaat(kinds(true, false, true, false), expected));
        QVERIFY(window.previewButton()->isEnabled());
        QVERIFY(window.printButton()->isEnabled());

        // Unticking both boxes leaves no kind. Generating then logs the notice, empties all twelve
        // boxes, still advances the stream by the two hour and step draws, and disables preview
        // and print.
        for (const char* name : {"CheckBox1", "CheckBox3"})
            box(window, name)->click();
        window.teacherEdit()->setText(QStringLiteral("Ali"));
        const auto drawsBefore = RandomSource::process().draws();
        window.generateButton()->click();
        QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("notice: En az birini seçmek zorundasınız.")});
        QCOMPARE(boxTexts(window.sheet()), QStringList(12));
        QCOMPARE(RandomSource::process().draws() - drawsBefore, 2);
        QVERIFY(!window.previewButton()->isEnabled());
        QVERIFY(!window.printButton()->isEnabled());
        // The teacher line is still refreshed on a refused sheet, with the "Hazırlayan: " prefix
        // before the entered name.
        QCOMPARE(window.sheet().cell(window.sheet().teacherCellName).text, QStringLiteral("Hazırlayan: Ali"));
    }

    // The key is the current sheet's: none before the first sheet or after
    // a refused one, and the hands of the new times after each new sheet.
    void keyFollowsTheSheet()
    {
        ScriptedSeams seams;
        TFormVelnorSaat window;
        const QString page = window.sheet().name();
        QVERIFY(!window.answerKey(page));
        // CheckBox4 is added to the default CheckBox1. Two seeds in a row show that the key is
        // rebuilt for each new sheet.
        box(window, "CheckBox4")->click();
        for (std::uint32_t seed : {3u, 4u}) {
            RandomSource::process().seed(seed);
            window.generateButton()->click();
            const std::optional<Page> key = window.answerKey(page);
            QVERIFY(key);
            QVERIFY(window.answersButton()->isEnabled() && window.printAnswersButton()->isEnabled());
            // The reference key is built by saatKey from the current sheet and its box texts. Only
            // hand angles and box texts are compared with it.
            const Page expected = saatKey(window.sheet(), boxTexts(window.sheet()));
            for (int clock = 1; clock <= 12; ++clock)
                for (const QString& hand : {saatHourHandName(clock), saatMinuteHandName(clock)})
                    QCOMPARE(key->cell(hand).angle, expected.cell(hand).angle);
            QCOMPARE(boxTexts(*key), boxTexts(window.sheet()));
        }
        // Unticking both boxes makes the next generate refuse, which must drop the key and disable
        // both answer buttons.
        for (const char* name : {"CheckBox1", "CheckBox4"})
            box(window, name)->click();
        window.generateButton()->click();
        QVERIFY(!window.answerKey(page));
        QVERIFY(!window.answersButton()->isEnabled() && !window.printAnswersButton()->isEnabled());
    }

    // Seed 2 with the default boxes, one generate click, then the key page exported as
    // tab-separated rows keyed by cell name in the first field.
    void batchExportsTheKeyWithTwoHandsAFace()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath("k.tsv");
        const BatchRun run = runBatch({"--seed", "2", "click", "FormVelnorSaat.ButtonHazirla", "export",
                                       "FormVelnorSaat.QuickRepSayilar.key", tsv});
        QCOMPARE(run.code, 0);
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QStringList> rows;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
            rows.insert(f[0], f);
        }
        int hands = 0;
        for (const QStringList& f : std::as_const(rows)) {
            // Hand rows are the ones with at least 11 fields and "hand" in the second field. Other
            // rows only serve as lookups for box texts.
            if (f.size() < 11 || f[1] != QLatin1String("hand"))
                continue;
            ++hands;
            // Centred on the dial of its own clock.
            const bool hour = f[0].startsWith(QLatin1String("QRAkrep"));
            // Hour hands carry the 7-character QRAkrep prefix before the clock number; other hands
            // are read past a 10-character prefix.
            const int clock = f[0].mid(hour ? 7 : 10).toInt();
            const QRect picture = saatSlot(clock).pictureRect;
            // Fields 2 and 4 are left and width, so left × 2 + width = 2 × centre. The hand's
            // centre must be 92 px into the picture horizontally and 118 px down, avoiding halves
            // from odd widths.
            QCOMPARE(f[2].toInt() * 2 + f[4].toInt(), 2 * (picture.left() + 92));
            QCOMPARE(f[3].toInt() * 2 + f[5].toInt(), 2 * (picture.top() + 118));
            // The angle and length columns read back as the time in the clock's box.
            const QTime time = QTime::fromString(rows.value(saatSlot(clock).box).value(7), QStringLiteral("hh:mm"));
            QVERIFY(time.isValid());
            // An hour hand turns 30° per hour plus 0.5° per minute, so 04:30 gives 4 × 30 + 15 =
            // 135. A minute hand turns 6° per minute, so 30 minutes gives 180.
            const double angle = hour ? (time.hour() % 12) * 30 + time.minute() / 2.0 : time.minute() * 6;
            QCOMPARE(f[8].toDouble(), angle);
            // Field 9 must be exactly half of the width field, and field 10 must read "0".
            QCOMPARE(f[9].toInt() * 2, f[4].toInt());
            QCOMPARE(f[10], QStringLiteral("0"));
        }
        // Twelve clocks with two hands each give 24 hand rows.
        QCOMPARE(hands, 24);
    }

    // Seed 1 with CheckBox2 ticked; the rendered page is exported as a PNG and inspected for ink.
    void renderedPageShowsTwelveClocksWithTimes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("saat.png");
        const BatchRun run = runBatch({"--seed", "1", "check", "FormVelnorSaat.CheckBox2", "on", "click",
                                       "FormVelnorSaat.ButtonHazirla", "export", "FormVelnorSaat.QuickRepSayilar", png});
        QCOMPARE(run.code, 0);
        const QImage image(png);
        // The page's layout coordinates sit 38 px right and 19 px down in the image, so every
        // layout rectangle is shifted by this origin.
        const QPoint origin(38, 19);
        for (int clock = 1; clock <= 12; ++clock) {
            const SaatSlot s = saatSlot(clock);
            QVERIFY(inkIn(image, s.pictureRect.translated(origin)) > 2000);
            // Shrinking the box by 2 px on each side keeps frame ink out of the count, so only the
            // printed time is measured.
            const QRect inside = s.boxRect.translated(origin).adjusted(2, 2, -2, -2);
            QVERIFY2(inkIn(image, inside) > 30, qPrintable(QString::number(clock)));
            // The frame: a closed box around the time.
            const QRect frame = s.boxRect.translated(origin);
            QVERIFY(inkIn(image, QRect(frame.left(), frame.top(), frame.width(), 1)) > 150);
            QVERIFY(inkIn(image, QRect(frame.left(), frame.bottom(), frame.width(), 1)) > 150);
        }
        // The rules are 9 px wide from x 226 and 490, so x + 4 samples their middle column. At
        // least 900 of its 982 pixels must be inked.
        for (int x : {226 + 4, 490 + 4})
            QVERIFY(inkIn(image, QRect(origin + QPoint(x, 53), QSize(1, 982))) > 900);
    }
};

// QTEST_MAIN supplies main() and runs every private slot of TestSaat.
QTEST_MAIN(TestSaat)
#include "tst_saat.moc"
