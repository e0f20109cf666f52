/*
 * Tests the counting form through velnor-batch scripts, and the TikkalCounter class directly.
 * session turns short step words into a script with a state listing after each step. It returns
 * one "look" per step: the panel text, then the timer's enabled flag and its interval. These tests
 * cover stepping by hand, counting by the timer at a chosen pace, conversion errors that keep the
 * count, overflow that stops on the last value, the starting state, and how the number is drawn in
 * the panel. The displayed value follows S + D x k, where k is the number of steps taken.
 */
#include "SweepSupport.h"
#include "TFormTikkal.h"
#include "TikkalCounter.h"
#include "ToolTestSupport.h"

#include <QLabel>

namespace {

const QString W = QStringLiteral("FormTikkal");

// Steps of a counting session, each followed by a look at the display:
// "S=..", "D=.." type into the edits, "pace N" chooses a pace, "tick N"
// lets the timer fire N times, any other word presses the button with that
// caption. Each look reads "display timer-on interval".
QStringList session(const QStringList& steps, QStringList* boxes = nullptr, int* code = nullptr)
{
    // A step not listed here is used directly as the control name.
    static const QMap<QString, QString> buttons{{"Say", "ButtonBaslat"},     {"Dur", "ButtonBitir"},
                                                {"İleri", "ButtonIleri"},    {"Geri", "ButtonGeri"},
                                                {"Sıfırla", "ButtonSifirla"}, {"Hakkında", "ButtonHakkinda"}};
    QStringList script;
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("S=")))
            script << "type" << W + ".Edit1" << step.mid(2);
        else if (step.startsWith(QLatin1String("D=")))
            script << "type" << W + ".Edit2" << step.mid(2);
        else if (step.startsWith(QLatin1String("pace ")))
            script << "choose" << W + ".ComboBox1" << step.mid(5);
        else if (step.startsWith(QLatin1String("tick")))
            script << "tick" << W + ".Timer1" << (step.size() > 5 ? step.mid(5) : QStringLiteral("1"));
        else
            script << "click" << W + QLatin1Char('.') + buttons.value(step, step);
        script << "state" << W;
    }
    const BatchRun run = runBatch(script);
    if (code)
        *code = run.code;
    if (boxes)
        *boxes = Tools::notices(run.lines);
    QStringList looks;
    for (const QString& line : run.lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // A look is opened from the Panel1 row's text column. The Timer1 row then appends its
        // enabled column and its text column, which is the interval. For example, " 0 100" means
        // an empty panel, timer off, 100 ms. Each Timer1 row must follow a Panel1 row.
        if (f.value(0) == QLatin1String("Panel1"))
            looks << f[4];
        else if (f.value(0) == QLatin1String("Timer1"))
            looks.last() += QLatin1Char(' ') + f[3] + QLatin1Char(' ') + f[4];
    }
    return looks;
}

// Only the looks after the steps named by index.
QStringList displays(const QStringList& looks)
{
    QStringList shown;
    for (const QString& look : looks)
        shown << look.section(QLatin1Char(' '), 0, -3);
    return shown;
}

}

class TestTikkal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFonts(); }

    void countingByHand_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("start 0 step 1: on three, back one")
            << QStringList{"S=0", "D=1", "İleri", "İleri", "İleri", "Geri"} << QStringList{"", "", "1", "2", "3", "2"};
        QTest::newRow("start 10 step 5: reset shows 0, then 15")
            << QStringList{"S=10", "D=5", "İleri", "İleri", "Sıfırla", "İleri"} << QStringList{"", "", "15", "20", "0", "15"};
        QTest::newRow("start 100 step -10 counts down")
            << QStringList{"S=100", "D=-10", "İleri", "İleri", "İleri"} << QStringList{"", "", "90", "80", "70"};
        QTest::newRow("back from a fresh start: S - D") << QStringList{"S=7", "D=3", "Geri"} << QStringList{"", "", "4"};
        // After two presses k is 2, so typing S=50 shows 50 + 2 x 1 = 52. With D=0, Geri brings k
        // to 1 and shows 50 + 0 = 50.
        QTest::newRow("edits read at every press")
            << QStringList{"İleri", "S=50", "İleri", "D=0", "Geri"} << QStringList{"1", "1", "52", "52", "50"};
    }
    void countingByHand()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QCOMPARE(displays(session(steps)), shown);
    }

    // The timer: the design's 100 ms until its first step, then the pace
    // chosen (7 is 300 ms), a new pace from the next step on.
    void countingByItself_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("looks");
        QTest::newRow("say, pace, stop")
            << QStringList{"D=2", "Say", "tick", "tick 2", "pace 1", "tick", "Dur"}
            << QStringList{" 0 100", " 1 100", "2 1 300", "6 1 300", "6 1 300", "8 1 5000", "8 0 5000"};
        QTest::newRow("say again re-reads S and D, keeps k")
            << QStringList{"Say", "tick 3", "D=10", "tick", "Say", "tick"}
            << QStringList{" 1 100", "3 1 300", "3 1 300", "4 1 300", "4 1 300", "50 1 300"};
        QTest::newRow("reset while counting: S + D next")
            << QStringList{"S=5", "D=5", "Say", "tick 2", "Sıfırla", "tick"}
            << QStringList{" 0 100", " 0 100", " 1 100", "15 1 300", "0 1 300", "10 1 300"};
        QTest::newRow("İleri and Geri stop the timer")
            << QStringList{"Say", "tick", "İleri", "Say", "tick", "Geri"}
            << QStringList{" 1 100", "1 1 300", "2 0 300", "2 1 300", "3 1 300", "2 0 300"};
        QTest::newRow("fastest and slowest pace") << QStringList{"pace 10", "Say", "tick", "pace 1", "tick"}
                                                  << QStringList{" 0 100", " 1 100", "1 1 1", "1 1 1", "2 1 5000"};
    }
    void countingByItself()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, looks);
        QCOMPARE(session(steps), looks);
    }

    // A stopped timer cannot be ticked: velnor-batch refuses it.
    void aStoppedTimerDoesNotFire()
    {
        const BatchRun fresh = runBatch({"tick", W + ".Timer1"});
        // velnor-batch refuses an action it cannot perform with code 2 and a reason.
        QCOMPARE(fresh.code, 2);
        QCOMPARE(fresh.reason, QStringLiteral("Timer1 is disabled"));
        QCOMPARE(runBatch({"click", W + ".ButtonBaslat", "click", W + ".ButtonBitir", "tick", W + ".Timer1"}).code, 2);
    }

    // A text that does not convert: the error box, and S only when the
    // start converts; D, k, the timer and the display stay.
    void conversionErrorKeepsTheCount_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("looks");
        QTest::addColumn<int>("errors");
        QTest::newRow("bad start while counting")
            << QStringList{"Say", "tick 2", "S=abc", "İleri", "tick"}
            << QStringList{" 1 100", "2 1 300", "2 1 300", "2 1 300", "3 1 300"} << 1;
        QTest::newRow("good start, bad step: S taken, D kept")
            << QStringList{"Say", "tick 2", "S=5", "D=x", "Geri", "tick"}
            << QStringList{" 1 100", "2 1 300", "2 1 300", "2 1 300", "2 1 300", "8 1 300"} << 1;
        QTest::newRow("bad step on Say leaves the timer stopped")
            << QStringList{"İleri", "D=", "Say", "Geri"} << QStringList{"1 0 100", "1 0 100", "1 0 100", "1 0 100"} << 2;
        // 2147483648 is one more than the largest 32-bit int, so it does not convert.
        QTest::newRow("2^31 does not convert") << QStringList{"S=2147483648", "İleri"} << QStringList{" 0 100", " 0 100"} << 1;
    }
    void conversionErrorKeepsTheCount()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, looks);
        QFETCH(int, errors);
        QStringList boxes;
        QCOMPARE(session(steps, &boxes), looks);
        QCOMPARE(boxes.size(), errors);
        for (const QString& box : boxes)
            QVERIFY2(box.startsWith(QStringLiteral("error: ")), qPrintable(box));
    }

    // The next value would leave 32 bits: counting stops on the last right
    // value with a notice, instead of showing a wrapped number.
    void overflowStopsOnTheLastValue_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("looks");
        QTest::addColumn<QString>("notice");
        QTest::newRow("counting up at the fastest pace")
            << QStringList{"S=2147483000", "D=100", "pace 10", "Say", "tick 10"}
            << QStringList{" 0 100", " 0 100", " 0 100", " 1 100", "2147483600 0 1"} << TikkalTooLargeNotice;
        QTest::newRow("the largest step")
            << QStringList{"D=2147483647", "pace 10", "Say", "tick 3"}
            << QStringList{" 0 100", " 0 100", " 1 100", "2147483647 0 1"} << TikkalTooLargeNotice;
        QTest::newRow("counting down past the smallest")
            << QStringList{"S=-2147483000", "D=-1000", "Say", "tick"}
            << QStringList{" 0 100", " 0 100", " 1 100", " 0 300"} << TikkalTooSmallNotice;
        QTest::newRow("by hand at the top")
            << QStringList{"S=2147483647", "Geri", "İleri", "İleri"}
            << QStringList{" 0 100", "2147483646 0 100", "2147483647 0 100", "2147483647 0 100"}
            << TikkalTooLargeNotice;
        QTest::newRow("by hand at the bottom") << QStringList{"S=-2147483648", "Geri"}
                                               << QStringList{" 0 100", " 0 100"} << TikkalTooSmallNotice;
    }
    void overflowStopsOnTheLastValue()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, looks);
        QFETCH(QString, notice);
        QStringList boxes;
        int code = -1;
        QCOMPARE(session(steps, &boxes, &code), looks);
        // A notice does not make the run fail.
        QCOMPARE(code, 0);
        QCOMPARE(boxes, QStringList{QStringLiteral("notice: ") + notice});
    }

    // Here D x k alone leaves 32 bits half-way while D x k + S still fits:
    // the counter steps on exactly up to the largest value.
    void largeStepsCountExactly()
    {
        TikkalCounter c;
        // S = -2^31 and D = 2^16. D x k reaches 2^31 at k = 32768, yet -2147483648 + 65535 x 65536
        // = 2147418112 still fits.
        c.read(QStringLiteral("-2147483648"), QStringLiteral("65536"));
        for (int i = 0; i < 65535; ++i)
            QVERIFY(c.step(+1).isEmpty());
        QCOMPARE(c.display(), QStringLiteral("2147418112"));
        // One more step of 65536 would reach 2147483648, so the step is refused and the step count
        // stays at 65535.
        QCOMPARE(c.step(+1), TikkalTooLargeNotice);
        QCOMPARE(c.steps(), 65535);
        // With D = 0, a step leaves the value at S, here 0.
        c.read(QStringLiteral("0"), QStringLiteral("0"));
        QVERIFY(c.step(-1).isEmpty());
        QCOMPARE(c.display(), QStringLiteral("0"));
    }

    void startingStateAndAbout()
    {
        QStringList boxes;
        // The about text comes as a notice box, and the form stays in its starting look.
        QCOMPARE(session({"Hakkında"}, &boxes), QStringList{" 0 100"});
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains(QStringLiteral("sayı ve basamak değeri")));

        QStringList texts;
        QList<int> intervals;
        for (const Choice<int>& p : tikkalPaces()) {
            texts << p.text;
            intervals << p.value;
        }
        // The pace captions run from 10 down to 1, and their intervals rise from 1 ms to 5000 ms.
        QCOMPARE(texts, (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        QCOMPARE(intervals, (QList<int>{1, 50, 100, 300, 600, 1000, 1500, 2500, 3500, 5000}));
        const auto state = Tools::stateAfter({"state", W});
        QCOMPARE(state["ComboBox1"].text, QStringLiteral("7"));
        QCOMPARE(state["Edit1"].text, QStringLiteral("0"));
        QCOMPARE(state["Edit2"].text, QStringLiteral("1"));
        QCOMPARE(state["GroupBox1"].text, QStringLiteral("Otomatik"));
        QCOMPARE(state["GroupBox2"].text, QStringLiteral("Elle"));
    }

    // The number fills the panel right-aligned; one too wide for the big
    // font is drawn smaller, never cut off.
    void bigNumberFitsThePanel()
    {
        ScriptedSeams seams;
        TFormTikkal w;
        Sweep::User user(w);
        auto* panel = w.findChild<QLabel*>(QStringLiteral("Panel1"));
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("1234")));
        QVERIFY(user.click(QStringLiteral("ButtonIleri")));
        const QImage small = Tools::screen(w, QStringLiteral("tikkal"));
        // 1234 + 1 = 1235, right-aligned so that its ink reaches x 400 or beyond.
        QVERIFY(Tools::rightmostInk(small, 45, 125, qRgb(0, 0, 255)) >= 400);
        // The digits stand clear of the panel's top and bottom edges.
        for (const QImage& image : {small, Tools::screen(w, QStringLiteral("tikkal"))}) {
            // The two-pixel strips at y 41..42 and 126..127 along the panel must hold no blue.
            QCOMPARE(Tools::rightmostInk(image.copy(22, 41, 396, 2), 0, 1, qRgb(0, 0, 255)), -1);
            QCOMPARE(Tools::rightmostInk(image.copy(22, 126, 396, 2), 0, 1, qRgb(0, 0, 255)), -1);
        }

        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("-2147483647")));
        QVERIFY(user.click(QStringLiteral("ButtonSifirla")));
        // -2147483647 - 1 = -2147483648, eleven characters wide, which must be drawn in a smaller
        // font.
        QVERIFY(user.click(QStringLiteral("ButtonGeri")));
        QCOMPARE(panel->text(), QStringLiteral("-2147483648"));
        const QImage wide = Tools::screen(w, QStringLiteral("tikkal-genis"));
        // Nothing blue against the panel's left border.
        QCOMPARE(Tools::rightmostInk(wide.copy(22, 45, 6, 80), 0, 79, qRgb(0, 0, 255)), -1);
        QVERIFY(Tools::rightmostInk(wide, 45, 125, qRgb(0, 0, 255)) >= 400);
    }
};

QTEST_MAIN(TestTikkal)
#include "tst_tikkal.moc"
