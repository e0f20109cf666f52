/*
 * Checks the Zundra arithmetic quiz at three depths. It compares generateZundra against rows
 * worked out by hand for fixed seeds. It drives the ZundraGame model directly for scoring, the
 * clock, judging and the end of a game. It drives the whole window either as velnor-batch scripts
 * or as a TZundra widget fed keys and rendered to an image. The anonymous-namespace helpers turn
 * combo texts back into enum values and build the action lists that scripts join, startGame before
 * any answer; each run that draws questions seeds its source first, by --seed or by
 * RandomSource::process().seed before the window is made.
 */
#include "RandomSource.h"
#include "SweepSupport.h"
#include "TZundra.h"
#include "ToolTestSupport.h"
#include "ZundraGame.h"
#include "ZundraGenerators.h"

#include <QLabel>
#include <QTimer>

// Registers ZundraLevel with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// column of that type.
Q_DECLARE_METATYPE(ZundraLevel)

namespace {

// The window's object name: it prefixes every control path and is the argument of the "state"
// action.
const QString W = QStringLiteral("Zundra");

// Builds the "Window.Control" form the batch actions take, e.g. control("Timer1") gives
// "Zundra.Timer1".
QString control(const char* name) { return W + QLatin1Char('.') + QString::fromLatin1(name); }

// Looks a feature up by the text its combo shows, among the features of one operation only. A text
// that is not there ends the whole run through qFatal, so a misspelt data row cannot quietly test
// another feature.
ZundraFeature featureNamed(Operation operation, const QString& text)
{
    for (const Choice<ZundraFeature>& c : zundraFeatures(operation))
        if (c.text == text)
            return c.value;
    qFatal("no feature %s", qPrintable(text));
}

// The same lookup for the operation combo, over the name and value pairs operationChoices()
// returns.
Operation operationNamed(const QString& text)
{
    for (const auto& [name, operation] : operationChoices())
        if (name == text)
            return operation;
    qFatal("no operation %s", qPrintable(text));
}

// "first second answer" per question.
QStringList asRows(const QVector<ZundraQuestion>& questions, int count)
{
    // Only the first count questions become rows, so a data row listing two rows checks the first
    // two of the fifty. count must not exceed questions.size().
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("%1 %2 %3").arg(questions[i].first).arg(questions[i].second).arg(questions[i].answer);
    return rows;
}

// The steps a pupil takes to start a game: operation, feature, level and question count, then
// ButtonHazirla. The operation comes first because choosing it clears the feature combo, as
// optionsEnableTheStart checks; count defaults to the combo's own default of ten.
QStringList startGame(const char* operation, const char* feature, const char* level, const char* count = "10 Soru")
{
    return {"choose", control("ComboBox1"), QString::fromUtf8(operation), "choose", control("ComboBox2"),
            QString::fromUtf8(feature),   "choose", control("ComboBox4"), QString::fromUtf8(level),
            "choose", control("ComboBox3"), QString::fromUtf8(count), "click", control("ButtonHazirla")};
}

// With ticks above zero, Timer1 is ticked that many times before the text is typed and ButtonTamam
// clicked. For example, answer("91", 7) gives tick Zundra.Timer1 7, type Zundra.EditSonuc 91,
// click Zundra.ButtonTamam. With zero ticks no tick action is sent at all.
QStringList answer(const QString& text, int ticks = 0)
{
    QStringList a;
    if (ticks > 0)
        a << "tick" << control("Timer1") << QString::number(ticks);
    return a + QStringList{"type", control("EditSonuc"), text, "click", control("ButtonTamam")};
}

}

// Qt Test runs these private slots in declaration order, each name_data slot filling the rows of
// the slot with the same name.
class TestZundra : public QObject {
    Q_OBJECT
private slots:
    // The application's font substitutions, before any window is made.
    void initTestCase() { installFonts(); }

    // Rows worked out by hand from velnor-batch's raw draws, e.g.
    // `--seed 41 draw 10 3 3 10 2 10 6` gives 2 2 1 0 0 5 4.
    void handWorkedQuestions_data()
    {
        // Operation and feature are the combo texts, resolved through operationNamed and
        // featureNamed; rows holds the expected leading questions as "first second answer".
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("feature");
        QTest::addColumn<ZundraLevel>("level");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QStringList>("rows");
        // u 4, t 9, B 7 | u 2, t 8, B 4 5 3 7 redrawn to 9 | u 7, t 0 redrawn to 3, B 5
        QTest::newRow("simple carry, seed 7") << "Toplama" << "Eldeli Toplama (Basit)" << ZundraLevel::Easy << 7u
                                              << QStringList{"94 7 101", "82 9 91", "37 5 42"};
        // A 2, B 2 = A drawn again: 1 | A 0, coin 0, A drawn again: 5, B 4
        QTest::newRow("one digit, Zor, seed 41") << "Çıkarma" << "Tek Basamaklı Sayılarla" << ZundraLevel::Hard << 41u
                                                 << QStringList{"2 1 1", "5 4 1"};
        // A 6, B 6 = A: again 0, then 0 once more | A 9, B 5
        QTest::newRow("one digit, Zor, seed 42") << "Çıkarma" << "Tek Basamaklı Sayılarla" << ZundraLevel::Hard << 42u
                                                 << QStringList{"6 0 6", "9 5 4"};
        // da 2 2 3, db 3; A units up 1 6 1; B units up 2 (of 9), 1 (of 4), 8 (of 9)
        QTest::newRow("no carry, Zor, seed 9") << "Toplama" << "Eldesiz Toplama" << ZundraLevel::Hard << 9u
                                               << QStringList{"161 812 973"};
        // X units up 1 1 0 = 11, Y 4 0 = 4 + 10 = 14, so Y first
        QTest::newRow("many digits simple, Kolay, seed 110")
            << "Çarpma" << "Çok basamaklı sayılarla basit" << ZundraLevel::Easy << 110u << QStringList{"14 11 154"};
        // d 4+2, q of 166: 62, r of 6 (wide): 5 | d 6+2, q of 125: 93, r of 8: 6
        QTest::newRow("advanced division, Orta, seed 5") << "Bölme" << "İleri seviye bölme (3-4-5. sınıf)"
                                                         << ZundraLevel::Medium << 5u << QStringList{"377 6 62", "750 8 93"};
    }
    void handWorkedQuestions()
    {
        QFETCH(QString, operation);
        QFETCH(QString, feature);
        QFETCH(ZundraLevel, level);
        QFETCH(uint, seed);
        QFETCH(QStringList, rows);
        // A fresh source seeded here, so the expected rows depend only on the seed and on the
        // order in which the generator draws.
        RandomSource random;
        random.seed(seed);
        const auto questions = generateZundra(featureNamed(operationNamed(operation), feature), level, random);
        // Fifty questions are made for each feature and level shown, whatever count the game later
        // uses.
        QCOMPARE(questions.size(), 50);
        QCOMPARE(asRows(questions, int(rows.size())), rows);
    }

    // Rules with a fixed number of draws per question leave the source
    // exactly that many draws further on.
    void aGameTakesItsDrawsAndNoMore_data()
    {
        // draws is the total for the fifty questions a game makes. For example, two draws each
        // give 2 × 50 = 100, and the no-borrow rule's 2 + 2 + 2 gives 6 × 50 = 300.
        QTest::addColumn<QStringList>("game");
        QTest::addColumn<int>("draws");
        QTest::newRow("multiplication one digit: 2 each") << startGame("Çarpma", "Tek Basamaklı Sayılarla", "Zor") << 100;
        QTest::newRow("basic division Zor: 3 each") << startGame("Bölme", "Temel bölme (2-3. sınıf)", "Zor") << 150;
        QTest::newRow("no borrow Kolay: 2 + 2 + 2 digits each") << startGame("Çıkarma", "Onluk bozmadan çıkarma", "Kolay")
                                                                 << 300;
    }
    void aGameTakesItsDrawsAndNoMore()
    {
        QFETCH(QStringList, game);
        QFETCH(int, draws);
        // The game starts after seed 77 and is followed by one draw below 1000000, whose value is
        // the run's last line.
        const BatchRun played = runBatch(QStringList{"--seed", "77"} + game + QStringList{"draw", "1000000"});
        // The same seed then takes draws bounds of 1 in one draw action, one draw per bound as
        // drawsFollowTheSeed's line counts show, before the same wide draw. Equal last lines mean
        // the game moved the source exactly draws steps, and the wide bound makes a chance match
        // unlikely.
        QStringList raw{"--seed", "77", "draw"};
        for (int i = 0; i < draws; ++i)
            raw << "1";
        const BatchRun drawn = runBatch(raw + QStringList{"1000000"});
        QCOMPARE(played.code, 0);
        // Only the last lines are compared, so whatever the game or the bounds of 1 print plays no
        // part.
        QCOMPARE(played.lines.last(), drawn.lines.last());
    }

    // Points for a right answer after k clock ticks, as the game promises them.
    void pointsShrinkWithTime_data()
    {
        // Each pair of rows gives the first and last tick of one score band; for example, 7 and 13
        // ticks both give 9, so moving a band edge by one tick breaks a row. From 61 ticks on the
        // score stays at 1, 500 included.
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("points");
        const QList<QPair<int, int>> table{{0, 11}, {1, 10},  {6, 10},  {7, 9},  {13, 9},  {14, 8}, {20, 8},
                                           {21, 7}, {26, 7},  {27, 6},  {33, 6}, {34, 5},  {40, 5}, {41, 4},
                                           {46, 4}, {47, 3},  {53, 3},  {54, 2}, {60, 2},  {61, 1}, {73, 1},
                                           {74, 1}, {500, 1}};
        for (const auto& [k, p] : table)
            QTest::addRow("%d ticks", k) << k << p;
    }
    void pointsShrinkWithTime()
    {
        QFETCH(int, ticks);
        QFETCH(int, points);
        ZundraGame game;
        // Every question is 2 + 3 = 5, so "5" is right whichever question is showing.
        game.start(Operation::Toplama, QVector<ZundraQuestion>(50, {2, 3, 5}));
        for (int i = 0; i < ticks; ++i)
            game.tick();
        // answer returns false while the game goes on; the 10 is the chosen question count, far
        // above the two answers given here.
        QVERIFY(!game.answer(QStringLiteral("5"), 10));
        QCOMPARE(game.score(), points);
        QCOMPARE(game.correct(), 1);
        // The next question starts with the full budget again.
        QVERIFY(!game.answer(QStringLiteral("5"), 10));
        // No tick comes between the two answers, so the second earns the full 11; for example, 4
        // ticks give 10 + 11 = 21.
        QCOMPARE(game.score(), points + 11);
    }

    // Wrong answers cost 3 below zero too; empty ones nothing; text is compared exactly.
    void judgingIsAnExactTextComparison()
    {
        ZundraGame game;
        // 3 + 4 = 7 for every question, with a count of 50, so no answer here ends the game.
        game.start(Operation::Toplama, QVector<ZundraQuestion>(50, {3, 4, 7}));
        // A leading zero, a trailing or leading space, a plus sign, a digit from another script
        // and a decimal form are each wrong. That gives 6 × -3 = -18, with no floor at zero.
        for (const char* typed : {"07", "7 ", " 7", "+7", "٧", "7.0"})
            game.answer(QString::fromUtf8(typed), 50);
        QCOMPARE(game.wrong(), 6);
        QCOMPARE(game.score(), -18);
        // An empty answer is counted as empty and leaves the score at -18.
        game.answer(QString(), 50);
        QCOMPARE(game.empty(), 1);
        QCOMPARE(game.score(), -18);
        // Given with no ticks, it earns 11: -18 + 11 = -7.
        game.answer(QStringLiteral("7"), 50);
        QCOMPARE(game.correct(), 1);
        QCOMPARE(game.score(), -7);
        // Eight answers so far, six wrong, one empty and one right, so the ninth question is
        // showing.
        QCOMPARE(game.questionNumber(), 9);
    }

    // The clock: 60 on the tick after a question appears, down to 0 and no further.
    void clockCountsDownAndStopsAtZero()
    {
        ZundraGame game;
        // Before start, a tick leaves the clock at 0.
        game.tick();
        QCOMPARE(game.cells()[QStringLiteral("LabelZaman")].text, QStringLiteral("0"));
        game.start(Operation::Bolme, QVector<ZundraQuestion>(50, {12, 3, 4}));
        QStringList shown;
        // shown[i] is the label after tick i + 1, so shown[0] is 60 and shown[60] is 0.
        for (int i = 0; i < 63; ++i) {
            game.tick();
            shown << game.cells()[QStringLiteral("LabelZaman")].text;
        }
        QCOMPARE(shown.mid(0, 3), (QStringList{"60", "59", "58"}));
        // Indices 59 to 62 give 1 and then 0 three times: the clock holds at 0.
        QCOMPARE(shown.mid(59), (QStringList{"1", "0", "0", "0"}));
        // After an answer the label keeps its old value until a tick; the first tick of the new
        // question shows 60 again.
        game.answer(QString(), 50);
        game.tick();
        QCOMPARE(game.cells()[QStringLiteral("LabelZaman")].text, QStringLiteral("60"));
    }

    // Choosing fewer questions than already asked ends the game at the next answer.
    void fewerQuestionsChosenEndsAtTheNextAnswer()
    {
        ZundraGame game;
        game.start(Operation::Toplama, QVector<ZundraQuestion>(50, {1, 1, 2}));
        // With a count of 20, eleven right answers keep the game going and bring up question 12.
        for (int i = 0; i < 11; ++i)
            QVERIFY(!game.answer(QStringLiteral("2"), 20));
        QCOMPARE(game.questionNumber(), 12);
        // The count is now 10 and eleven questions are already answered, so this twelfth answer
        // ends the game and returns true.
        QVERIFY(game.answer(QStringLiteral("2"), 10));
        QCOMPARE(game.phase(), ZundraGame::Phase::Ended);
        // After the end the question number shows the chosen count, 10, while the twelfth right
        // answer is still counted.
        QCOMPARE(game.questionNumber(), 10);
        QCOMPARE(game.correct(), 12);
        // Once the game has ended, answers return false and change no count.
        QVERIFY(!game.answer(QStringLiteral("2"), 10));
        QCOMPARE(game.correct(), 12);
    }

    // A whole game of ten as a pupil plays it through velnor-batch; the
    // questions after seed 7 are worked out by hand from 40 draws of 10:
    // 94+7, 82+9, 37+5, 84+9, 29+3, 91+9, 77+8, 35+9, 54+6, 53+7.
    void scriptedGameScoresAndEnds()
    {
        // Seed 7 and the simple-carry feature give the ten questions listed above, here at Orta.
        QStringList script = QStringList{"--seed", "7"} + startGame("Toplama", "Eldeli Toplama (Basit)", "Orta");
        // A state right after the start, then after two answers, after nine and after the tenth:
        // four in all.
        script << "state" << W;
        script << answer("101");         // right at once: 11
        script << answer("91", 7);       // right after 7 ticks: 9
        script << "state" << W;
        script << answer("042");         // wrong: -3
        script << answer("");            // empty
        script << answer("32", 61);      // right after 61 ticks: 1
        script << answer("100", 6);      // right after 6 ticks: 10
        script << answer("85", 80);      // the budget stops at 50: still 1
        script << answer("44 ");         // wrong: -3
        script << answer("60", 13);      // 9
        script << "state" << W;
        script << answer("60", 14);      // 8, and the game ends
        script << "state" << W;
        const BatchRun run = runBatch(script);
        QCOMPARE(run.code, 0);

        // Splitting the joined output on the state header row gives the text before the first
        // state plus one part per state: 1 + 4 = 5.
        const auto states = run.lines.join(QLatin1Char('\n')).split(QStringLiteral("name\tkind\tvisible\tenabled\ttext\titems\tselected"));
        QCOMPARE(states.size(), 5);
        // split drops the header, so at() puts it back before Tools::lastState parses part i.
        auto at = [&](int i) { return Tools::lastState((QStringLiteral("name\tkind\tvisible\tenabled\ttext\titems\tselected") + states[i]).split('\n')); };

        const auto first = at(1);
        // The window is never shown here: the game and its clock run while it is hidden.
        QVERIFY(!first["Zundra"].visible);
        // LabelUst and LabelOrta hold the operands, LabelAlt the "?" for the answer and Labelis
        // the sign. LabelBolum stays empty outside division.
        QCOMPARE(first["LabelUst"].text, QStringLiteral("94"));
        QCOMPARE(first["LabelOrta"].text, QStringLiteral("7"));
        QCOMPARE(first["LabelAlt"].text, QStringLiteral("?"));
        QCOMPARE(first["Labelis"].text, QStringLiteral("+"));
        QCOMPARE(first["LabelBolum"].text, QString());
        QVERIFY(first["Shape1"].visible && !first["Shape2"].visible && !first["Shape3"].visible);
        QCOMPARE(first["LabelSoruNo"].text, QStringLiteral("1"));
        QVERIFY(first["ButtonTamam"].enabled && first["EditSonuc"].enabled && first["Label10"].enabled);
        // Timer1 runs from the first question on and reports 1000 as its text.
        QVERIFY(first["Timer1"].enabled);
        QCOMPARE(first["Timer1"].text, QStringLiteral("1000"));

        const auto third = at(2);
        QCOMPARE(third["LabelUst"].text, QStringLiteral("37"));
        QCOMPARE(third["LabelOrta"].text, QStringLiteral("5"));
        // Answers worth 11 + 9 = 20 come before this state, both right.
        QCOMPARE(third["LabelPuan"].text, QStringLiteral("20"));
        QCOMPARE(third["LabelDogru"].text, QStringLiteral("2"));
        // 54 is still the second question's clock: 60 on its first tick down to 54 on its seventh,
        // since no tick has come after that answer.
        QCOMPARE(third["LabelZaman"].text, QStringLiteral("54"));
        QCOMPARE(third["LabelSoruNo"].text, QStringLiteral("3"));

        const auto tenth = at(3);
        QCOMPARE(tenth["LabelUst"].text, QStringLiteral("53"));
        // 11 + 9 - 3 + 0 + 1 + 10 + 1 - 3 + 9 = 35 after nine answers. 48 is the ninth question's
        // clock after 13 ticks, 60 - 12.
        QCOMPARE(tenth["LabelPuan"].text, QStringLiteral("35"));
        QCOMPARE(tenth["LabelZaman"].text, QStringLiteral("48"));

        // The one notice is the end of the game, with 35 + 8 = 43 points.
        QCOMPARE(Tools::notices(run.lines), QStringList{QStringLiteral("notice: Oyun bitti. Toplam 43 puan aldınız.")});
        const auto end = at(4);
        QCOMPARE(end["LabelSoruNo"].text, QStringLiteral("10"));
        // Right answers: 101, 91, 32, 100, 85, 60 and 60. Wrong: "042" and "44 ". Empty: the
        // fourth.
        QCOMPARE(end["LabelDogru"].text, QStringLiteral("7"));
        QCOMPARE(end["LabelYanlis"].text, QStringLiteral("2"));
        QCOMPARE(end["LabelBos"].text, QStringLiteral("1"));
        QCOMPARE(end["LabelPuan"].text, QStringLiteral("43"));
        for (const char* cell : {"LabelUst", "LabelOrta", "LabelAlt", "Labelis", "LabelBolen", "LabelBolum"})
            QCOMPARE(end[cell].text, QString());
        for (const char* hidden : {"Shape1", "Shape2", "Shape3", "LabelZaman"})
            QVERIFY2(!end[hidden].visible, hidden);
        // Answering is closed, yet EditSonuc stays enabled and emptied and Timer1 keeps running;
        // ButtonHazirla is open for a new game.
        QVERIFY(!end["ButtonTamam"].enabled && !end["Label10"].enabled);
        QVERIFY(end["EditSonuc"].enabled);
        QCOMPARE(end["EditSonuc"].text, QString());
        QVERIFY(end["Timer1"].enabled);
        QVERIFY(end["ButtonHazirla"].enabled);
    }

    // The options as a pupil meets them: nothing to start until a feature
    // is chosen, and a new operation takes the feature away again.
    void optionsEnableTheStart()
    {
        // A window fresh from the batch program: no operation chosen, ten questions and Kolay by
        // default, and nothing enabled that starts or answers a game.
        const auto fresh = Tools::stateAfter({"state", W});
        QCOMPARE(fresh["ComboBox1"].text, QString());
        QCOMPARE(fresh["ComboBox3"].text, QStringLiteral("10 Soru"));
        QCOMPARE(fresh["ComboBox4"].text, QStringLiteral("Kolay"));
        QVERIFY(!fresh["ButtonHazirla"].enabled && !fresh["ButtonTamam"].enabled && !fresh["EditSonuc"].enabled);
        QVERIFY(!fresh["Label10"].enabled && fresh["LabelZaman"].visible);
        for (const char* zero : {"LabelSoruNo", "LabelDogru", "LabelYanlis", "LabelBos", "LabelPuan", "LabelZaman"})
            QCOMPARE(fresh[zero].text, QStringLiteral("0"));
        for (const char* hidden : {"Shape1", "Shape2", "Shape3"})
            QVERIFY(!fresh[hidden].visible);

        QStringList lines;
        // lines receives the raw output. After Bölme is chosen, the feature combo lists its two
        // features, with empty text and nothing selected.
        Tools::stateAfter({"choose", control("ComboBox1"), "Bölme", "state", W}, &lines);
        QVERIFY(lines.contains(QStringLiteral("ComboBox2\tcombo\t1\t1\t\tTemel bölme (2-3. sınıf)|İleri seviye bölme "
                                              "(3-4-5. sınıf)\t")));
        const auto chosen = Tools::stateAfter(
            {"choose", control("ComboBox1"), "Bölme", "choose", control("ComboBox2"), "Temel bölme (2-3. sınıf)", "state", W});
        QVERIFY(chosen["ButtonHazirla"].enabled);
        // Choosing Çarpma after a feature clears the feature and closes the start button again;
        // the first ComboBox2 row in lines then lists Çarpma's features.
        const auto changed = Tools::stateAfter({"choose", control("ComboBox1"), "Bölme", "choose", control("ComboBox2"),
                                                "Temel bölme (2-3. sınıf)", "choose", control("ComboBox1"), "Çarpma", "state", W},
                                               &lines);
        QVERIFY(!changed["ButtonHazirla"].enabled);
        QCOMPARE(changed["ComboBox2"].text, QString());
        QVERIFY(lines.filter(QStringLiteral("ComboBox2\tcombo")).first().contains(QStringLiteral("Çarpım tablosu")));
    }

    // A division game keeps its bracket layout when the operation is changed mid-game.
    void divisionLayoutStaysWhenTheOperationChanges()
    {
        // Seed 5 and this feature at Orta give 377 ÷ 6 = 62 and then 750 ÷ 8 = 93, as in
        // handWorkedQuestions; twenty questions keep the game going.
        QStringList script = QStringList{"--seed", "5"}
            + startGame("Bölme", "İleri seviye bölme (3-4-5. sınıf)", "Orta", "20 Soru");
        // The operation combo changes mid-game, before the first answer.
        script << "choose" << control("ComboBox1") << "Toplama";
        script << answer("62") << "state" << W;
        const auto s = Tools::stateAfter(script);
        // The second question still shows in the division layout, with the divisor in LabelBolen
        // and the "?" in LabelBolum, and the first answer, 62, was counted right.
        QCOMPARE(s["LabelUst"].text, QStringLiteral("750"));
        QCOMPARE(s["LabelBolen"].text, QStringLiteral("8"));
        QCOMPARE(s["LabelBolum"].text, QStringLiteral("?"));
        QCOMPARE(s["LabelOrta"].text, QString());
        QCOMPARE(s["LabelAlt"].text, QString());
        QCOMPARE(s["Labelis"].text, QStringLiteral("-"));
        QVERIFY(s["Shape1"].visible && s["Shape2"].visible && s["Shape3"].visible);
        QCOMPARE(s["LabelDogru"].text, QStringLiteral("1"));
        QVERIFY(s["ButtonTamam"].enabled);
    }

    // Enter in the answer edit answers; after the game it does nothing.
    void enterSubmitsTheAnswer()
    {
        ScriptedSeams seams;
        // Seeded before the window is made, so the first question is 94 + 7, as in the scripted
        // game.
        RandomSource::process().seed(7);
        TZundra w;
        // Only the keys count here: the clock must not tick by wall time.
        w.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        Sweep::User user(w);
        // Level and count stay at their defaults, Kolay and ten questions.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Toplama")));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("Eldeli Toplama (Basit)")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        auto* edit = user.control<QLineEdit>(QStringLiteral("EditSonuc"));
        QTest::keyClicks(edit, QStringLiteral("101"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.game().correct(), 1);
        QCOMPARE(edit->text(), QString());
        // Nine more Returns on the empty edit, for questions 2 to 10, answer empty and end the
        // game with the 11 points from the first.
        for (int i = 2; i <= 10; ++i)
            QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.game().empty(), 9);
        QCOMPARE(seams.dialogs.log, QStringList{QStringLiteral("notice: Oyun bitti. Toplam 11 puan aldınız.")});
        // A Return after the end changes no count and opens no second dialog.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.game().empty(), 9);
        QCOMPARE(seams.dialogs.log.size(), 1);
    }

    // The question as the pupil sees it: operands in one column over the
    // rule, the division bracket beside the dividend.
    void questionOnScreen()
    {
        ScriptedSeams seams;
        for (const auto& [operation, feature, name] :
             {std::tuple{"Toplama", "Eldeli sayılarla karışık", "zundra-toplama"},
              std::tuple{"Bölme", "İleri seviye bölme (3-4-5. sınıf)", "zundra-bolme"}}) {
            // Each pass makes its own window from seed 12 at Zor and types 1234 without answering,
            // so the screen shows a question with text in the edit.
            RandomSource::process().seed(12);
            TZundra w;
            Sweep::User user(w);
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), QString::fromUtf8(operation)));
            QVERIFY(user.choose(QStringLiteral("ComboBox2"), QString::fromUtf8(feature)));
            QVERIFY(user.choose(QStringLiteral("ComboBox4"), QStringLiteral("Zor")));
            QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
            QTest::keyClicks(user.control<QLineEdit>(QStringLiteral("EditSonuc")), QStringLiteral("1234"));
            // One tick so the clock shows a value before the capture.
            QVERIFY(user.tick(QStringLiteral("Timer1")));
            const QImage image = Tools::screen(w, QString::fromLatin1(name));
            const QRgb blue = qRgb(0, 0, 255);
            // Both operands end at the same column, left of the rule's end.
            const int top = Tools::rightmostInk(image.copy(0, 0, 90, image.height()), 160, 175, blue);
            QVERIFY2(top >= 80 && top <= 88, qPrintable(QString::number(top)));
            if (QString::fromUtf8(operation) == QLatin1String("Toplama"))
                QVERIFY(qAbs(Tools::rightmostInk(image.copy(0, 0, 90, image.height()), 180, 194, blue) - top) <= 2);
            else // a gap between the dividend and the bracket
                QVERIFY(Tools::rightmostInk(image.copy(0, 0, 92, image.height()), 160, 175, blue) <= 88);
        }
    }
};

// Makes the application object and runs the slots above.
QTEST_MAIN(TestZundra)
#include "tst_zundra.moc"
