/*
 * Sweeps the arithmetic quiz window through every operation, feature and difficulty it offers, and
 * judges each generated question against rules written separately in ruleBreak. The small helpers
 * give digit-level views of a number, least significant digit first, which ruleBreak uses for the
 * carry and borrow features. The first test seeds the process RandomSource before each game,
 * clicks ButtonHazirla, then reads the dialog log, the bound counter and the game's 50 questions,
 * with a DrawBudget on the draws. The second test plays one game per feature through the labels,
 * typing the answer worked out from the shown operands, and expects every answer to be judged
 * right.
 */
#include "SweepSupport.h"
#include "TZundra.h"
#include "TestSupport.h"
#include "ZundraGenerators.h"

#include <QLabel>

namespace {

// The do-while yields at least one digit, so 0 gives {0}; 305 gives {5, 0, 3}, so index i is the
// 10^i place.
QVector<int> digitsOf(int v)
{
    QVector<int> units;
    do {
        units << v % 10;
        v /= 10;
    } while (v > 0);
    return units;
}

// Counts 0 as one digit, because digitsOf always returns an element.
int digitCount(int v) { return int(digitsOf(v).size()); }
// digitsOf never returns an empty vector, so dereferencing max_element is valid.
int maxDigit(int v)
{
    const QVector<int> digits = digitsOf(v);
    return *std::max_element(digits.begin(), digits.end());
}

// Both bounds are inclusive.
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// pow10(3) is 1000; "a < pow10(k)" is used below to mean "a has at most k digits".
int pow10(int k) { return k == 0 ? 1 : 10 * pow10(k - 1); }

// What the feature promises of one question, written from the game's rules
// and independently of the generator; an empty text when it holds.
QString ruleBreak(const QString& feature, Operation operation, int level, int a, int b, int answer)
{
    // Level 0 picks easy and level 1 medium; any other level, here 2, picks hard.
    auto by = [level](int easy, int medium, int hard) { return level == 0 ? easy : level == 1 ? medium : hard; };
    // The arithmetic is checked first and named specifically; only a correct answer goes on to the
    // feature's ranges.
    switch (operation) {
    case Operation::Toplama:
        if (answer != a + b)
            return QStringLiteral("not the sum");
        break;
    case Operation::Cikarma:
        if (answer != a - b || answer < 0)
            return QStringLiteral("negative or wrong difference");
        break;
    case Operation::Carpma:
        if (answer != a * b)
            return QStringLiteral("not the product");
        break;
    case Operation::Bolme:
        // The quotient is integer division; the remainder is rebuilt and bounded further down.
        if (b < 2 || answer != a / b)
            return QStringLiteral("not the quotient");
        break;
    }
    // An immediately run lambda, so each feature can return early; a feature text that matches
    // none falls to the last return of its operation's branch, the general rule.
    const bool ok = [&] {
        if (operation == Operation::Toplama) {
            if (feature == QStringLiteral("Tek Basamaklı Sayılarla"))
                return in(a, level == 2 ? 0 : 1, by(5, 9, 9)) && in(b, level == 2 ? 0 : 1, by(5, 9, 9));
            if (feature == QStringLiteral("Eldesiz Toplama")) {
                const QVector<int> da = digitsOf(a), db = digitsOf(b);
                // Each digit of b is paired with a's digit of the same place: 34+25 passes (4+5=9,
                // 3+2=5), 36+25 fails (6+5=11 carries), and a b longer than a fails.
                for (int i = 0; i < db.size(); ++i)
                    if (i >= da.size() || da[i] + db[i] > 9)
                        return false;
                // a needs 2..2, 2..3 or 3..4 digits by level; b needs at least one digit fewer on
                // hard, at most a's count, and must be at least 1.
                return maxDigit(a) <= 8 && in(int(da.size()), by(2, 2, 3), by(2, 3, 4))
                    && in(int(db.size()), by(1, 1, 2), int(da.size())) && b >= 1;
            }
            if (feature == QStringLiteral("Eldeli Toplama (Basit)"))
                return in(a, 11, 99) && a % 10 != 0 && in(b, 0, 9) && in(a % 10 + b, 10, 18);
            // The general addition rule: b between 1 and a, and a below 100, 1000 or 100000.
            return in(b, 1, a) && a < pow10(by(2, 3, 5));
        }
        if (operation == Operation::Cikarma) {
            if (feature == QStringLiteral("Tek Basamaklı Sayılarla"))
                return level == 0 ? in(a, 2, 5) && in(b, 1, a) : level == 1 ? in(a, 1, 9) && in(b, 1, a) : in(a, 0, 9) && in(b, 0, a);
            if (feature == QStringLiteral("20'den küçük sayılar ile"))
                return in(a, 10, 19) && in(b, 1, 9);
            if (feature == QStringLiteral("Onluk bozmadan çıkarma")) {
                const QVector<int> da = digitsOf(a), db = digitsOf(b);
                for (int i = 0; i < db.size(); ++i)
                    if (db[i] == 0 || db[i] > da[i])
                        return false;
                // a has no 0 digit and 2 to 2, 3 or 4 digits; b has at least two digits.
                return !da.contains(0) && in(int(da.size()), 2, by(2, 3, 4)) && in(int(db.size()), 2, int(da.size()));
            }
            return in(b, 1, a) && a < pow10(by(2, 3, 4));
        }
        if (operation == Operation::Carpma) {
            if (feature == QStringLiteral("Tek Basamaklı Sayılarla"))
                return in(a, 2, by(4, 6, 9)) && in(b, 2, by(4, 6, 9));
            if (feature == QStringLiteral("Çarpım tablosu"))
                return in(a, 2, 9) && in(b, 2, by(4, 6, 9));
            if (feature == QStringLiteral("Eldesiz çarpma"))
                return in(b, 2, 4) && in(digitCount(a), 2, by(2, 3, 4)) && maxDigit(a) * b <= 9;
            if (feature == QStringLiteral("Tek basamaklı sayı ile eldeli"))
                return in(a, 1, pow10(by(2, 3, 4))) && in(b, 2, by(4, 6, 9));
            // Digit limits for the multi-digit features: the larger factor stays below 10^d1.
            const int d1 = by(3, 4, 5), d2 = by(2, 2, 3);
            // The smaller number is at most Y, which has d2 digits.
            const bool sizes = in(b, 10, a) && a < pow10(d1) && b < pow10(d2);
            if (feature == QStringLiteral("Çok basamaklı sayılarla basit"))
                return sizes && maxDigit(a) <= by(4, 6, 9) && maxDigit(b) <= by(4, 6, 9);
            return sizes;
        }
        // The remainder is rebuilt from the shown numbers: a=17, b=5, q=3 gives r=2.
        const int d = b, q = answer, r = a - b * answer;
        if (feature == QStringLiteral("Temel bölme (2-3. sınıf)"))
            return in(d, 2, by(3, 5, 9)) && in(q, 2, by(5, 7, 9)) && (level == 2 ? in(r, 0, d - 1) : r == 0);
        // Hard allows divisors up to 99, others up to 9; the dividend stays below 100, 1000 or
        // 10000, and only easy needs r == 0.
        return in(d, 2, level == 2 ? 99 : 9) && q >= 1 && a < by(100, 1000, 10000)
            && (level == 0 ? r == 0 : in(r, 0, d - 1));
    }();
    return ok ? QString() : QStringLiteral("breaks its feature");
}

// Draws of one whole game; far above what any rule needs, so a rule that
// redraws without end shows as a failure, not a hang.
constexpr long long DrawLimit = 200000;

}

// A Qt Test class run by QTEST_MAIN; each private slot is one test.
class TestSweepAraclar : public QObject {
    Q_OBJECT
private slots:
    // Every operation, feature and difficulty the quiz offers, chosen as a
    // pupil would, over many seeds: 50 questions, each within its feature,
    // no draw below 1, a bounded number of draws.
    void everyQuizOptionGivesQuestionsOfItsFeature()
    {
        // Its dialog log is read after each game to find error boxes.
        ScriptedSeams seams;
        // Past the budget the draw throws; the handler ends there with an error box.
        const Sweep::DrawBudget budget(RandomSource::process(), DrawLimit - 1);
        TZundra w;
        Sweep::User user(w);
        int games = 0;
        for (const QString& operation : user.items(QStringLiteral("ComboBox1"))) {
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), operation));
            // Maps the item text to an Operation by its position, so the combo must list
            // operations in the order of operationChoices().
            const Operation op = operationChoices()[user.items(QStringLiteral("ComboBox1")).indexOf(operation)].value;
            // Features are read after the operation is chosen, because choosing it refills
            // ComboBox2.
            for (const QString& feature : user.items(QStringLiteral("ComboBox2"))) {
                QVERIFY(user.choose(QStringLiteral("ComboBox2"), feature));
                const QStringList levels = user.items(QStringLiteral("ComboBox4"));
                for (int level = 0; level < levels.size(); ++level) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox4"), levels[level]));
                    for (int s = 0; s < Sweep::seedCount() * 4; ++s) {
                        RandomSource& random = RandomSource::process();
                        random.seed(Sweep::seedAt(s));
                        // Counters are zeroed per game, so nonPositiveCalls covers only this one.
                        random.resetCounters();
                        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
                        ++games;
                        SWEEP_VERIFY(seams.dialogs.log.filter(QStringLiteral("error: ")).isEmpty(),
                                 QStringLiteral("%1 / %2 / %3, seed %4: %5")
                                                .arg(operation, feature, levels[level])
                                                .arg(Sweep::seedAt(s))
                                                .arg(seams.dialogs.log.join(QLatin1Char('|'))));
                        // No random draw was asked for with a bound of zero or below.
                        QCOMPARE(random.nonPositiveCalls(), 0);
                        const QVector<ZundraQuestion>& questions = w.game().questions();
                        QCOMPARE(questions.size(), 50);
                        for (int i = 0; i < questions.size(); ++i) {
                            const ZundraQuestion& q = questions[i];
                            const QString fault = ruleBreak(feature, op, level, q.first, q.second, q.answer);
                            if (!fault.isEmpty())
                                QFAIL(qPrintable(QStringLiteral("%1 / %2 / %3, seed %4, question %5: %6 %7 = %8: %9")
                                                     .arg(operation, feature, levels[level])
                                                     .arg(Sweep::seedAt(s))
                                                     .arg(i + 1)
                                                     .arg(q.first)
                                                     .arg(q.second)
                                                     .arg(q.answer)
                                                     .arg(fault)));
                        }
                    }
                }
            }
        }
        // Proves the combos offered 16 features in all, each with 3 levels; with seedCount() 10,
        // that is 1920 games.
        QCOMPARE(games, 16 * 3 * Sweep::seedCount() * 4);
    }

    // A 50-question game of every feature played through the window: the
    // pupil's answer, worked out from the operands shown, is always right.
    void theShownQuestionIsTheJudgedOne()
    {
        ScriptedSeams seams;
        TZundra w;
        Sweep::User user(w);
        // Question count and hard level are set once and are expected to stay as operation and
        // feature change.
        QVERIFY(user.choose(QStringLiteral("ComboBox3"), QStringLiteral("50 Soru")));
        QVERIFY(user.choose(QStringLiteral("ComboBox4"), QStringLiteral("Zor")));
        auto shown = [&](const char* name) { return user.control<QLabel>(QString::fromLatin1(name))->text(); };
        for (const QString& operation : user.items(QStringLiteral("ComboBox1"))) {
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), operation));
            for (const QString& feature : user.items(QStringLiteral("ComboBox2"))) {
                QVERIFY(user.choose(QStringLiteral("ComboBox2"), feature));
                RandomSource::process().seed(97);
                QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
                for (int n = 1; n <= 50; ++n) {
                    // A division shows its divisor in LabelBolen and asks in LabelBolum; the other
                    // operations use LabelOrta and LabelAlt, so a non-empty LabelBolen marks a
                    // division.
                    const bool division = !shown("LabelBolen").isEmpty();
                    const long long a = shown("LabelUst").toLongLong();
                    const long long b = shown(division ? "LabelBolen" : "LabelOrta").toLongLong();
                    const QString sign = shown("Labelis");
                    QCOMPARE(shown(division ? "LabelBolum" : "LabelAlt"), QStringLiteral("?"));
                    // long long keeps products of large operands from overflowing; any sign other
                    // than "+" or "-" is taken as multiplication, e.g. 17 and divisor 5 give 3.
                    const long long result = division ? a / b : sign == QLatin1String("+") ? a + b : sign == QLatin1String("-") ? a - b : a * b;
                    QVERIFY(user.type(QStringLiteral("EditSonuc"), QString::number(result)));
                    QVERIFY(user.click(QStringLiteral("ButtonTamam")));
                }
                // After the fiftieth answer the game must have ended with every answer counted
                // correct.
                QCOMPARE(w.game().correct(), 50);
                QCOMPARE(w.game().phase(), ZundraGame::Phase::Ended);
            }
        }
        // The log must hold 16 entries after all the games.
        QCOMPARE(seams.dialogs.log.size(), 16);
    }
};

QTEST_MAIN(TestSweepAraclar)
#include "tst_sweep_araclar.moc"
