/*
 * Sweeps the decimal and number sheet generators over every kind, every place or digit count and
 * many seeds. It first calls the rules directly with a local RandomSource, then drives the two
 * windows through Sweep::User with the process-wide source. Each case resets the counters before
 * generating, so draws and nonPositiveCalls describe that one sheet, and overBudget turns a run
 * past the DrawBudget into a message. The direct sweeps check the sheet's shape and cell contents.
 * The window sweeps also check which buttons enable, which cells print and what the answer key
 * holds, and the largest number-sheet draw count is logged at cleanup.
 */
#include "OndalikGenerators.h"
#include "SayilarGenerators.h"
#include "SweepSupport.h"
#include "TFormVelnorOndalik.h"
#include "TFormVelnorSayilar.h"

#include <optional>

namespace {

// The longest decimal sheet (ordering: four decimals of at most five draws
// on 26 rows, and the direction) takes 521 draws. A number sheet takes at
// most 1392 before reading redraws a number that came out short (48 numbers
// of nine digits, three draws a digit); one past these ceilings means a loop
// that only luck ends.
constexpr long long MaxOndalikDraws = 521;
// The ceiling every number-sheet sweep hands to DrawBudget; the peak actually used is printed by
// cleanupTestCase.
constexpr long long MaxSayilarDraws = 4000;

// Fraction kinds need the line cell to be exactly one space, with numerator and denominator both
// set. Every other kind needs more than two characters on the line after trimming, with the
// numerator, denominator and whole cells all empty.
bool ondalikRowFilled(OndalikKind kind, const OndalikCells& c)
{
    if (ondalikHasFraction(kind))
        return c.line == QLatin1String(" ") && !c.numerator.isEmpty() && !c.denominator.isEmpty();
    return c.line.trimmed().size() > 2 && c.numerator.isEmpty() && c.denominator.isEmpty() && c.whole.isEmpty();
}

}

class TestSweepOndalikSayilar : public QObject {
    Q_OBJECT
private:
    // Largest draw count any single number sheet took in the direct sweep; it stays 0 if that slot
    // does not run.
    long long maxSayilarDraws_ = 0;

private slots:
    // Runs generateOndalik for each kind from 0 through Karsilastirma, with 2 and 3 places, over
    // 20 times the sweep's seed count.
    void ondalikRuleOverEveryKindAndPlaces()
    {
        RandomSource rng;
        // Built once for the whole slot; the counters reset before each sheet make the draw count
        // start again from zero.
        const Sweep::DrawBudget budget(rng, MaxOndalikDraws);
        for (int kind = 0; kind <= int(OndalikKind::Karsilastirma); ++kind) {
            for (int places : {2, 3}) {
                const OndalikOptions o{OndalikKind(kind), places};
                for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                    // Reseeding before each sheet makes every case reproducible from the seed that
                    // where() prints.
                    rng.seed(Sweep::seedAt(s));
                    rng.resetCounters();
                    const auto where = [&] { return QStringLiteral(": kind %1, %2 places, seed %3").arg(kind).arg(places).arg(Sweep::seedAt(s)); };
                    OndalikSheet sheet;
                    // An empty result means generation finished within MaxOndalikDraws; otherwise
                    // it holds the overrun message.
                    const QString over = Sweep::overBudget([&] { sheet = generateOndalik(o, rng); });
                    QVERIFY2(over.isEmpty(), qPrintable(over + where()));
                    // Zero nonPositiveCalls means no draw asked for a bound of zero or less.
                    QVERIFY2(rng.nonPositiveCalls() == 0, qPrintable(QStringLiteral("RandomBelow(n <= 0)") + where()));
                    QVERIFY(!sheet.instruction().isEmpty());
                    QCOMPARE(sheet.rows.size(), OndalikRowCount);
                    for (int r = 1; r <= OndalikRowCount; ++r)
                        QVERIFY2(ondalikRowFilled(o.kind, sheet.cells(r)), qPrintable(QStringLiteral("row %1").arg(r) + where()));
                }
            }
        }
    }

    // The same pattern for number sheets: each kind up to Yuvarlama with 1 to 9 digits, where
    // every problem's text must be non-blank after trimming.
    void sayilarRuleOverEveryKindAndDigitCount()
    {
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxSayilarDraws);
        for (int kind = 0; kind <= int(SayilarKind::Yuvarlama); ++kind) {
            for (int digits = 1; digits <= 9; ++digits) {
                const SayilarOptions o{SayilarKind(kind), digits};
                for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                    rng.seed(Sweep::seedAt(s));
                    rng.resetCounters();
                    const auto where = [&] { return QStringLiteral(": kind %1, %2 digits, seed %3").arg(kind).arg(digits).arg(Sweep::seedAt(s)); };
                    SayilarSheet sheet;
                    const QString over = Sweep::overBudget([&] { sheet = generateSayilar(o, rng); });
                    QVERIFY2(over.isEmpty(), qPrintable(over + where()));
                    // Read right after a sheet passes its budget check, so the peak covers every
                    // sheet that finished.
                    maxSayilarDraws_ = std::max(maxSayilarDraws_, rng.draws());
                    QVERIFY2(rng.nonPositiveCalls() == 0, qPrintable(QStringLiteral("RandomBelow(n <= 0)") + where()));
                    QVERIFY(!sheet.instruction().isEmpty());
                    QCOMPARE(sheet.problems.size(), SayilarProblemCount);
                    for (int i = 1; i <= SayilarProblemCount; ++i)
                        QVERIFY2(!sheet.text(i).trimmed().isEmpty(), qPrintable(QStringLiteral("problem %1 empty").arg(i) + where()));
                }
            }
        }
    }

    // Every item of the three option combos, chosen and generated as a user would.
    void ondalikWindowOverEveryChoice()
    {
        // seams.dialogs.log collects the dialogs the window raises, and the checks below read it.
        ScriptedSeams seams;
        // The window draws from the process-wide source, so this one seed fixes the whole run, and
        // later clicks continue the same stream.
        RandomSource::process().seed(4);
        // An overrun ends the handler with an error box, which the log check reports.
        const Sweep::DrawBudget budget(RandomSource::process(), MaxOndalikDraws);
        TFormVelnorOndalik w;
        Sweep::User user(w);
        const QStringList kinds = user.items(QStringLiteral("ComboBox1"));
        // The kind is used as an index, so its position in the combo must match the OndalikKind
        // value handed to ondalikRowFilled.
        QCOMPARE(kinds.size(), 10);
        for (int kind = 0; kind < kinds.size(); ++kind)
            for (const QString& places : user.items(QStringLiteral("ComboBox2")))
                for (const QString& columns : user.items(QStringLiteral("ComboBox3"))) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox1"), kinds[kind]));
                    QVERIFY(user.choose(QStringLiteral("ComboBox2"), places));
                    QVERIFY(user.choose(QStringLiteral("ComboBox3"), columns));
                    // With "İki Sütun" every exercise appears; otherwise only odd-numbered ones
                    // do, which the key and print checks below expect.
                    const bool two = columns == QStringLiteral("İki Sütun");
                    // Each pass clicks again without reseeding, so seedCount successive sheets
                    // come from one stream. The log is not cleared between passes, so it must stay
                    // empty for the whole run.
                    for (int s = 0; s < Sweep::seedCount(); ++s) {
                        RandomSource::process().resetCounters();
                        QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
                        const QString where = QStringLiteral(": %1, %2, %3").arg(kinds[kind], places, columns);
                        QVERIFY2(seams.dialogs.log.isEmpty(), qPrintable(seams.dialogs.log.join('|') + where));
                        QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
                        QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());
                        // The sheet's key answers each exercise printed.
                        QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
                        // The key is looked up by the sheet's name, and the optional is empty when
                        // no key exists.
                        const std::optional<Page> key = w.answerKey(w.sheet().name());
                        QVERIFY2(key, qPrintable(QStringLiteral("no key") + where));
                        // Cevap k must exist exactly for the shown exercises: every row with two
                        // columns, or rows 1, 3, 5 and so on with one.
                        for (int k = 1; k <= OndalikRowCount; ++k)
                            QCOMPARE(key->has(QStringLiteral("Cevap%1").arg(k)), two || k % 2 == 1);
                        for (int k = 1; k <= OndalikRowCount; ++k) {
                            // Each exercise takes seven consecutive QRRichText cells, and the
                            // first four, 7k-6 through 7k-3, fill the OndalikCells fields in
                            // order. For k = 2 these are QRRichText8 to QRRichText11.
                            const OndalikCells c{w.sheet().cell(QStringLiteral("QRRichText%1").arg(7 * k - 6)).text,
                                                 w.sheet().cell(QStringLiteral("QRRichText%1").arg(7 * k - 5)).text,
                                                 w.sheet().cell(QStringLiteral("QRRichText%1").arg(7 * k - 4)).text,
                                                 w.sheet().cell(QStringLiteral("QRRichText%1").arg(7 * k - 3)).text};
                            QVERIFY2(ondalikRowFilled(OndalikKind(kind), c), qPrintable(QStringLiteral("exercise %1").arg(k) + where));
                            const bool shown = two || k % 2 == 1;
                            // Cell 7k-3 is printed only for shown exercises; for example, with one
                            // column, QRRichText11 of exercise 2 must not print.
                            QVERIFY2(w.sheet().cell(QStringLiteral("QRRichText%1").arg(7 * k - 3)).printed() == shown,
                                     qPrintable(QStringLiteral("exercise %1 shown").arg(k) + where));
                        }
                    }
                }
    }

    // The same sweep for the number window, where digits sit on ComboBox3 and columns on
    // ComboBox2.
    void sayilarWindowOverEveryChoice()
    {
        ScriptedSeams seams;
        RandomSource::process().seed(6);
        const Sweep::DrawBudget budget(RandomSource::process(), MaxSayilarDraws);
        TFormVelnorSayilar w;
        Sweep::User user(w);
        const QStringList kinds = user.items(QStringLiteral("ComboBox1"));
        QCOMPARE(kinds.size(), 6);
        for (const QString& kind : kinds)
            for (const QString& digits : user.items(QStringLiteral("ComboBox3")))
                for (const QString& columns : user.items(QStringLiteral("ComboBox2"))) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox1"), kind));
                    QVERIFY(user.choose(QStringLiteral("ComboBox3"), digits));
                    // For "Sayı Yazma" with more than six digits, choose must fail on the column
                    // combo. The sheet is then expected in one column whatever the columns item
                    // says.
                    const bool longWords = kind == QStringLiteral("Sayı Yazma") && digits.toInt() > 6;
                    QCOMPARE(user.choose(QStringLiteral("ComboBox2"), columns), !longWords);
                    const bool two = !longWords && columns == QStringLiteral("İki Sütun");
                    for (int s = 0; s < Sweep::seedCount(); ++s) {
                        // The log is cleared before every click because one combination is
                        // expected to raise a notice.
                        seams.dialogs.log.clear();
                        RandomSource::process().resetCounters();
                        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
                        const QString where = QStringLiteral(": %1, %2 digits, %3").arg(kind, digits, columns);
                        // Only "Sayı Yuvarlama" with one digit should raise a dialog; int(notice)
                        // turns that into an expected log size of 1 or 0.
                        const bool notice = kind == QStringLiteral("Sayı Yuvarlama") && digits == QLatin1String("1");
                        QVERIFY2(seams.dialogs.log.size() == int(notice), qPrintable(seams.dialogs.log.join('|') + where));
                        QCOMPARE(RandomSource::process().nonPositiveCalls(), 0);
                        QVERIFY(w.previewButton()->isEnabled() && w.printButton()->isEnabled());
                        for (int k = 1; k <= 48; ++k) {
                            // Problems 1 to 24 are QRRichText1 to 24 and problems 25 to 48 are
                            // QRRichText26 to 49, skipping 25; for k = 25 the cell read is
                            // QRRichText26. The second half must be blank exactly when the sheet
                            // has one column.
                            const QString text = w.sheet().cell(QStringLiteral("QRRichText%1").arg(k <= 24 ? k : k + 1)).text;
                            QVERIFY2(text.trimmed().isEmpty() == (k > 24 && !two), qPrintable(QStringLiteral("problem %1").arg(k) + where));
                        }
                        // QRShape1 prints only with two columns.
                        QCOMPARE(w.sheet().cell(QStringLiteral("QRShape1")).printed(), two);
                        QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
                        QVERIFY2(w.answerKey(w.sheet().name()), qPrintable(QStringLiteral("no key") + where));
                    }
                }
    }

    // Prints the measured peak so MaxSayilarDraws can be compared against it.
    void cleanupTestCase() { qInfo("at most %lld draws for one number sheet", maxSayilarDraws_); }
};

QTEST_MAIN(TestSweepOndalikSayilar)
#include "tst_sweep_ondalik_sayilar.moc"
