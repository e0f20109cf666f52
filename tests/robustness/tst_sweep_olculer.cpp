/*
 * Sweeps the conversion worksheets in two ways. First, the generator runs over every kind and
 * level, missing and unoffered ones included, in both column modes and over many seeds. Second,
 * the window is driven through every combo choice, pressing its prepare button. Offered choices
 * must give a sheet whose problems pass OlculerCheck and whose draw count matches what the
 * problems' forms take, while unoffered choices must give no sheet and draw nothing. The window
 * sweep also reads each problem's key, requiring an answer for every gap and answers that convert
 * back correctly.
 */
#include "OlculerCheck.h"
#include "OlculerGenerators.h"
#include "OlculerPage.h"
#include "RandomSource.h"
#include "SweepSupport.h"
#include "TFormVelnorOlculer.h"
#include "TestSupport.h"

#include <QTest>

namespace {

// Five draws is the most one problem takes (type, sub-type, three numbers).
constexpr long long MaxSheetDraws = 48 * 5;

// Empty when a sheet from these options is whole: every problem drawn and in
// its form, the right list empty exactly in one-column mode, and the source
// left where the problems' own draws end.
QString sheetFault(const OlculerOptions& o, const OlculerSheet& sheet, long long draws)
{
    // The column rule must be shown exactly on two-column sheets, so a match with one-column mode
    // is a fault.
    const bool one = o.columns == OlculerColumns::Tek;
    if (sheet.columnRule == one)
        return QStringLiteral("column rule %1").arg(sheet.columnRule ? "shown" : "hidden");
    // expected sums the draws declared by the form of each shown problem. In one-column mode the
    // 24 hidden right problems may then take 2 to 5 draws each, so the total must lie between
    // expected + 48 and expected + 120. With two columns it must equal expected.
    long long expected = 0;
    for (const OlculerProblem& p : sheet.left) {
        const QString fault = OlculerCheck::fault(p, olculerText(p));
        if (!fault.isEmpty())
            return QStringLiteral("left: ") + fault;
        expected += OlculerCheck::formOf(p)->draws;
    }
    for (const OlculerProblem& p : sheet.right) {
        // In one-column mode every right problem must be empty and must render as empty text.
        if (one) {
            if (!p.isEmpty() || !olculerText(p).isEmpty())
                return QStringLiteral("right list filled in one-column mode");
            continue;
        }
        const QString fault = OlculerCheck::fault(p, olculerText(p));
        if (!fault.isEmpty())
            return QStringLiteral("right: ") + fault;
        expected += OlculerCheck::formOf(p)->draws;
    }
    // In one-column mode the right half is drawn too; its draws are not visible, only bounded.
    if (one ? draws < expected + 48 || draws > expected + 24 * 5 : draws != expected)
        return QStringLiteral("%1 draws for %2 in the problems").arg(draws).arg(expected);
    return {};
}

}

class TestSweepOlculer : public QObject {
    Q_OBJECT
private slots:
    // Every kind and level, offered or not, missing or not, in both column
    // modes, over many seeds.
    void ruleOverEveryChoice()
    {
        // nullopt stands for a missing kind or level, so the generator is also called with no
        // choice made.
        QList<std::optional<OlculerKind>> kinds{std::nullopt};
        for (OlculerKind k : olculerKinds())
            kinds << k;
        QList<std::optional<OlculerLevel>> levels{std::nullopt};
        // Levels run over every enum value up to ZorIslemler, whether or not the kind offers them.
        for (int l = 0; l <= int(OlculerLevel::ZorIslemler); ++l)
            levels << OlculerLevel(l);
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxSheetDraws);
        int sheets = 0;
        for (const auto& kind : kinds) {
            for (const auto& level : levels) {
                for (OlculerColumns columns : {OlculerColumns::Tek, OlculerColumns::Iki}) {
                    const OlculerOptions o{kind, level, columns};
                    // A choice is offered only when the kind and level are both present and the
                    // kind lists the level.
                    const bool offered = kind && level && olculerLevels(*kind).contains(*level);
                    for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                        rng.seed(Sweep::seedAt(s));
                        // Counters are reset per sheet so that the draws passed to sheetFault
                        // count this sheet alone.
                        rng.resetCounters();
                        std::optional<OlculerSheet> sheet;
                        const QString runaway = Sweep::overBudget([&] { sheet = generateOlculer(o, rng); });
                        const auto where = [&] {
                            return QStringLiteral(": kind %1, level %2, columns %3, seed %4")
                                .arg(kind ? int(*kind) : -1)
                                .arg(level ? int(*level) : -1)
                                .arg(int(columns))
                                .arg(Sweep::seedAt(s));
                        };
                        if (!runaway.isEmpty())
                            QFAIL(qPrintable(runaway + where()));
                        if (!offered) {
                            // An unoffered choice must return no sheet and must not draw at all.
                            if (sheet || rng.draws() != 0)
                                QFAIL(qPrintable(QStringLiteral("a sheet or a draw without a rule") + where()));
                            continue;
                        }
                        if (!sheet)
                            QFAIL(qPrintable(QStringLiteral("no sheet") + where()));
                        if (rng.nonPositiveCalls() != 0)
                            QFAIL(qPrintable(QStringLiteral("RandomBelow(n <= 0)") + where()));
                        const QString fault = sheetFault(o, *sheet, rng.draws());
                        if (!fault.isEmpty())
                            QFAIL(qPrintable(fault + where()));
                        // Only offered sheets are counted, so the final total shows that every
                        // offered pair was reached.
                        ++sheets;
                    }
                }
            }
        }
        // 5 kinds offer 6 + 1 + 2 + 2 + 2 levels.
        QCOMPARE(sheets, 13 * 2 * 20 * Sweep::seedCount());
    }

    // The window, as a teacher uses it: every kind, every level it offers
    // and both column choices, a few sheets each; every cell a problem of the
    // chosen rule, or empty in the right column of a one-column sheet.
    void windowOverEveryChoice()
    {
        ScriptedSeams seams;
        // The process source is seeded once, before the window exists. The sheets are then drawn
        // one after another from that stream, with no reseeding.
        RandomSource::process().seed(15042013);
        TFormVelnorOlculer w;
        Sweep::User user(w);
        const Sweep::DrawBudget budget(RandomSource::process(), MaxSheetDraws);
        int sheets = 0;
        for (const QString& kind : user.items(QStringLiteral("ComboBox1"))) {
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), kind));
            // ComboBox5's items are read after each kind is chosen, so only the levels offered at
            // that point are swept.
            for (const QString& level : user.items(QStringLiteral("ComboBox5"))) {
                QVERIFY(user.choose(QStringLiteral("ComboBox5"), level));
                // The rule the chosen items carry, to check the printed problems against.
                const OlculerRule rule = *olculerRule({chosen<OlculerKind>(user.control<QComboBox>(QStringLiteral("ComboBox1"))),
                                                       chosen<OlculerLevel>(user.control<QComboBox>(QStringLiteral("ComboBox5")))});
                for (const QString& columns : user.items(QStringLiteral("ComboBox2"))) {
                    QVERIFY(user.choose(QStringLiteral("ComboBox2"), columns));
                    const bool one = columns == QStringLiteral("Tek Sütun");
                    for (int s = 0; s < Sweep::seedCount(); ++s) {
                        const auto where = [&] { return QStringLiteral(": %1, %2, %3, sheet %4").arg(kind, level, columns).arg(s); };
                        // Counters are reset before each press so that a non-positive bound is
                        // tied to this press.
                        RandomSource::process().resetCounters();
                        bool pressed = false;
                        const QString runaway = Sweep::overBudget([&] { pressed = user.click(QStringLiteral("ButtonHazirla")); });
                        if (!runaway.isEmpty() || !pressed)
                            QFAIL(qPrintable(runaway + user.refusal() + where()));
                        if (RandomSource::process().nonPositiveCalls() != 0)
                            QFAIL(qPrintable(QStringLiteral("RandomBelow(n <= 0)") + where()));
                        if (!seams.dialogs.log.isEmpty() || !w.previewButton()->isEnabled() || !w.printButton()->isEnabled())
                            QFAIL(qPrintable(seams.dialogs.log.join('|') + QStringLiteral(" no sheet") + where()));
                        // The key is looked up by the sheet's name.
                        const std::optional<Page> key = w.answerKey(w.sheet().name());
                        if (!key)
                            QFAIL(qPrintable(QStringLiteral("no key") + where()));
                        // Cells 1 to 24 form the left column and cells 25 to 48 the right.
                        for (int i = 1; i <= 48; ++i) {
                            const QString text = w.sheet().cell(olculerCellName(i)).text;
                            // Every gap of the key filled, and the answers true when converted back.
                            QStringList answers;
                            // Answer cells are numbered from 1, and the first missing one ends the
                            // list.
                            for (int g = 1; key->has(olculerAnswerCellName(i, g)); ++g)
                                answers << key->cell(olculerAnswerCellName(i, g)).text;
                            // A non-empty problem needs one answer per "........" gap, or a single
                            // answer when it has no gap.
                            if (!text.isEmpty() && answers.size() != std::max<qsizetype>(1, text.count(QStringLiteral("........"))))
                                QFAIL(qPrintable(QStringLiteral("problem %1: %2 answers").arg(i).arg(answers.size()) + where()));
                            // Empty cells skip this check; conversionFault tests the answers
                            // against the problem text.
                            const QString wrong = text.isEmpty() ? QString() : OlculerCheck::conversionFault(text, answers);
                            if (!wrong.isEmpty())
                                QFAIL(qPrintable(QStringLiteral("key of problem %1: ").arg(i) + wrong + where()));
                            // Right-column cells of a one-column sheet must be empty, and every
                            // other cell must be a problem of the chosen rule.
                            const QString fault = i > 24 && one ? (text.isEmpty() ? QString() : QStringLiteral("right column filled"))
                                                                : OlculerCheck::textFault(rule, text);
                            if (!fault.isEmpty())
                                QFAIL(qPrintable(QStringLiteral("problem %1: ").arg(i) + fault + where()));
                        }
                        ++sheets;
                    }
                }
            }
        }
        // The 13 offered kind and level pairs, times two column modes, times the seeds.
        QCOMPARE(sheets, 13 * 2 * Sweep::seedCount());
    }
};

QTEST_MAIN(TestSweepOlculer)
#include "tst_sweep_olculer.moc"
