/*
 * Sweeps the four-operation worksheet window and its catalogue of 25 exercise kinds, checking
 * tables, pages and buttons. One test calls each kind's rule directly with a local RandomSource
 * over every reachable setting pair, layout, yes/no reply and typed answer. Two tests drive the
 * window through Sweep::User, one option by option and one at random. Each of their sheets goes
 * through generateAndCheck, which runs checkTable, then pageFault for the cells of the shown page,
 * then buttonFault for the button states. A batch test runs the command-line driver, and
 * cleanupTestCase reports the counts that the other tests add to the class's three members.
 */
#include "DortIslemPages.h"
#include "Errors.h"
#include "FourOpsCheck.h"
#include "SweepDialogs.h"
#include "SweepSupport.h"
#include "TFormVelnorAltAltaTamSayfa.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QSet>

using namespace FourOps;

namespace {

// Far above what any rule needs (the slowest, whole tens to 300 drawn from
// 0..999, stays under a tenth of it); a sheet past it is a loop that only
// luck ends.
constexpr long long MaxDrawsPerSheet = 100000;

// Object-name prefix for the controls named in the batch commands.
const QString Window = QStringLiteral("FormVelnorAltAltaTamSayfa");
// The ComboBox6 layout text that selects the side-by-side page.
const QString SideBySide = QStringLiteral("Yan yana işlem");
// The ComboBox7 spacing text that leaves only one page part.
const QString BigSpacing = QStringLiteral("Büyük satır boşluğu");
// The ComboBox8 page-part text that selects the whole page.
const QString WholePage = QStringLiteral("Tüm Sayfaya Hazırla");

// Input-box answers: cancelled, every digit, and numbers the rules must
// correct to 5 without a word.
QList<std::optional<QString>> typedAnswers()
{
    // The cancelled answer comes first, so a rule that never opens an input box is run only with
    // it; everyRuleKeepsItsInvariants stops the typed loop after the first answer that asked
    // nothing.
    QList<std::optional<QString>> answers{std::nullopt};
    for (const char* t : {"2", "3", "4", "5", "6", "7", "8", "9", "1", "0", "10", "-4", "+7", " 8", "2147483647"})
        answers << QString::fromLatin1(t);
    return answers;
}

// Builds the checker's view of one sheet: a pointer to kind, which must outlive the Context, both
// settings, the layout, and the questions and typed number the rule actually met.
Context contextFor(const ExerciseKind& kind, const Settings& s, const SweepDialogs& answers)
{
    Context ctx;
    ctx.kind = &kind;
    ctx.s1 = s.first;
    ctx.s2 = s.second;
    ctx.layout = s.layout;
    ctx.answers.questions = answers.questions;
    ctx.answers.typed = answers.typedNumber();
    return ctx;
}

QString layoutName(Layout l) { return l == Layout::Column ? QStringLiteral("column") : QStringLiteral("side by side"); }

// The pages show what the table holds, where the options put it.
QString pageFault(TFormVelnorAltAltaTamSayfa& w, const ExerciseKind& kind)
{
    // Picks the page that should be current: side-by-side layout, then whole-page division,
    // otherwise the column page limited to the chosen regions.
    const ProblemTable& t = w.table;
    const QString layout = w.ComboBox6->currentText();
    const QString part = w.ComboBox8->currentText();
    if (layout == SideBySide) {
        if (&w.currentPage() != &w.QuickRepYanyana)
            return QStringLiteral("not on the side-by-side page");
        // Each side-by-side cell 1..RowCount must show its table row's whole line.
        for (int k = 1; k <= SideBySidePage::RowCount; ++k)
            if (w.QuickRepYanyana.cell(SideBySidePage::cellName(k)).text != t.row(k).line)
                return QStringLiteral("side-by-side cell %1").arg(k);
        return {};
    }
    const bool division = kind.operation == Operation::Bolme;
    // Only a whole-page division uses the dividend/divisor page; a division part of a page stays
    // on the column page.
    if (division && part == WholePage) {
        if (&w.currentPage() != &w.QuickRep2)
            return QStringLiteral("not on the division page");
        for (int k = 1; k <= DivisionPage::SlotCount; ++k)
            if (w.QuickRep2.cell(DivisionPage::dividendName(k)).text != t.row(k).first
                || w.QuickRep2.cell(DivisionPage::divisorName(k)).text != t.row(k).second)
                return QStringLiteral("division slot %1").arg(k);
        return {};
    }
    if (&w.currentPage() != &w.QuickRep1)
        return QStringLiteral("not on the column page");
    // The ComboBox8 text is mapped to its page part and then to regions; slots outside them are
    // not compared. The dereference expects the text to be in the catalogue.
    const RegionSet requested = regionsFor(*choiceValue(DortIslemCatalogue::pageParts(), part));
    const Page& p = w.QuickRep1;
    for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
        if (!requested.contains(ColumnPage::regionOf(k)))
            continue;
        // On the column page a division puts its second operand in the divisor cell instead of the
        // second-number cell.
        const QString second = division ? p.cell(ColumnPage::divisorName(k)).text : p.cell(ColumnPage::secondName(k)).text;
        if (p.cell(ColumnPage::firstName(k)).text != t.row(k).first || second != t.row(k).second)
            return QStringLiteral("column slot %1").arg(k);
        // Missing-operand kinds also print the result under each slot, so it must match too.
        if (kind.missingOperand && p.cell(ColumnPage::answerName(k)).text != t.row(k).result)
            return QStringLiteral("answer under slot %1").arg(k);
    }
    return {};
}

// "Bak"+"Yazdır" and "Cevaplar"+"Cevap Yazdır" as the state table wants them
// after a sheet; a key for every whole-page sheet.
QString buttonFault(TFormVelnorAltAltaTamSayfa& w, const ExerciseKind& kind)
{
    // Answers exist only for a whole-page sheet of a kind with no missing operand and not side by
    // side; for example, column layout and whole page for an ordinary kind enables both answer
    // buttons.
    const bool wholePage = w.ComboBox8->currentText() == WholePage;
    const bool answers = wholePage && !kind.missingOperand && w.ComboBox6->currentText() != SideBySide;
    // An answer key for the current page must exist exactly when the whole page was prepared.
    if (w.answerKey(w.currentPage().name()).has_value() != wholePage)
        return QStringLiteral("a key where there should be none, or none where there should be one");
    if (!w.previewButton()->isEnabled() || !w.printButton()->isEnabled())
        return QStringLiteral("preview or print disabled after a sheet");
    if (w.ButtonCevap->isEnabled() != answers || w.ButtonCYazdir->isEnabled() != answers)
        return QStringLiteral("answer buttons %1").arg(answers ? "disabled" : "enabled");
    // After each sheet the copies combo must be visible and back at its first item.
    if (!w.copiesCombo()->isVisibleTo(&w) || w.copiesCombo()->currentIndex() != 0)
        return QStringLiteral("copies combo not shown at 1");
    return {};
}

// One "Yeni Hazırla" through the window, then everything a sheet promises.
QString generateAndCheck(TFormVelnorAltAltaTamSayfa& w, Sweep::User& user, SweepDialogs& dialogs,
                         const ExerciseKind& kind)
{
    // Dialog records and draw counters are cleared before the click, so every check below sees
    // only this sheet.
    dialogs.reset();
    RandomSource::process().resetCounters();
    // Past the budget the draw throws; the handler ends there and the
    // error box below names it.
    const Sweep::DrawBudget budget(RandomSource::process(), MaxDrawsPerSheet);
    if (!user.click(QStringLiteral("ButtonHazirla")))
        return QStringLiteral("Yeni Hazırla not usable");
    const RandomSource& rng = RandomSource::process();
    // Any error or notice box counts as a fault, including one raised by the budget.
    if (!dialogs.errors.isEmpty() || !dialogs.notices.isEmpty())
        return QStringLiteral("box shown: %1").arg((dialogs.errors + dialogs.notices).join(QLatin1Char('|')));
    if (rng.nonPositiveCalls() != 0)
        return QStringLiteral("RandomBelow asked for a bound <= 0");
    // Checks run in order (table, page, buttons), and the first fault found is returned.
    QString fault = checkTable(contextFor(kind, w.currentSettings(), dialogs), w.table);
    if (fault.isEmpty())
        fault = pageFault(w, kind);
    if (fault.isEmpty())
        fault = buttonFault(w, kind);
    return fault;
}

// The failure context: all seven combo texts plus the dialog replies given.
QString optionsText(TFormVelnorAltAltaTamSayfa& w, const SweepDialogs& d)
{
    return QStringLiteral("%1 / %2, settings '%3' '%4', %5, %6, %7, %8")
        .arg(w.ComboBox1->currentText(), w.ComboBox2->currentText(), w.ComboBox3->currentText(),
             w.ComboBox4->currentText(), w.ComboBox6->currentText(), w.ComboBox7->currentText(),
             w.ComboBox8->currentText(), d.describe());
}

}

// The three counters add up over all test functions for the cleanupTestCase report.
class TestSweepDortIslem : public QObject {
    Q_OBJECT
private:
    // Updated only by the rule test: the most draws any single sheet needed.
    long long maxDraws_ = 0;
    long long ruleSheets_ = 0;
    // Added to by both window tests.
    long long windowSheets_ = 0;

    // One data row per catalogue kind, passing its index; the QCOMPARE fails the row set-up if the
    // catalogue does not hold 25 kinds.
    static void addKindRows()
    {
        QTest::addColumn<int>("index");
        const QVector<ExerciseKind>& kinds = DortIslemCatalogue::kinds();
        QCOMPARE(kinds.size(), 25);
        for (int i = 0; i < kinds.size(); ++i)
            QTest::addRow("%s / %s", qPrintable(operationName(kinds[i].operation)),
                          qPrintable(kinds[i].kind))
                << i;
    }

private slots:
    // Every rule, called as the window calls it, over every setting pair,
    // layout, answer and many seeds.
    void everyRuleKeepsItsInvariants_data() { addKindRows(); }
    void everyRuleKeepsItsInvariants()
    {
        QFETCH(int, index);
        const ExerciseKind& kind = DortIslemCatalogue::kinds()[index];
        // Side-by-side-only kinds are tried only in that layout.
        const QList<Layout> layouts = kind.sideBySideOnly ? QList<Layout>{Layout::SideBySide}
                                                          : QList<Layout>{Layout::Column, Layout::SideBySide};
        SweepDialogs dialogs;
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxDrawsPerSheet);
        long long sheets = 0;
        for (const auto& [s1, s2] : reachablePairs(kind)) {
            for (Layout layout : layouts) {
                // reachablePairs gives setting texts, and settingValue turns them into the values
                // the rule takes.
                const Settings settings{settingValue(s1), settingValue(s2), layout};
                for (bool yes : {true, false}) {
                    bool askedQuestion = false;
                    for (const std::optional<QString>& typed : typedAnswers()) {
                        dialogs.yes = yes;
                        dialogs.typed = typed;
                        bool askedInput = false;
                        for (int s = 0; s < Sweep::seedCount(); ++s) {
                            const std::uint32_t seed = Sweep::seedAt(s);
                            // Dialog records are cleared per seed; askedQuestion and askedInput
                            // gather over seeds through ||.
                            dialogs.reset();
                            rng.seed(seed);
                            rng.resetCounters();
                            auto where = [&] {
                                return QStringLiteral("settings '%1' '%2', %3, %4, seed %5")
                                    .arg(s1, s2, layoutName(layout), dialogs.describe())
                                    .arg(seed);
                            };
                            ProblemTable table;
                            // A non-empty result means the rule ran past the draw budget; the
                            // partial table is then not checked.
                            const QString over = Sweep::overBudget([&] { table = kind.rule(settings, rng, dialogs); });
                            SWEEP_VERIFY(over.isEmpty(), over + QStringLiteral(": ") + where());
                            ++sheets;
                            // draws() was zeroed just before this sheet, so this is the per-sheet
                            // maximum.
                            maxDraws_ = std::max(maxDraws_, rng.draws());
                            SWEEP_VERIFY(rng.nonPositiveCalls() == 0,
                                     QStringLiteral("RandomBelow(n <= 0): ") + where());
                            const QString fault = checkTable(contextFor(kind, settings, dialogs), table);
                            SWEEP_VERIFY(fault.isEmpty(), fault + QStringLiteral(": ") + where());
                            askedQuestion = askedQuestion || !dialogs.questions.isEmpty();
                            askedInput = askedInput || !dialogs.inputs.isEmpty();
                        }
                        // If no seed opened an input box, the remaining typed answers would give
                        // the same sheets, so the loop stops.
                        if (!askedInput)
                            break;
                    }
                    // Likewise, if no seed asked a yes/no question, the "no" pass would repeat the
                    // "yes" one.
                    if (!askedQuestion)
                        break;
                }
            }
        }
        ruleSheets_ += sheets;
        QVERIFY(sheets > 0);
    }

    // Through the window as a teacher picks: every setting item the combos
    // show (the second setting's own items before the first is touched,
    // then each refill), both layouts, both spacings, every page part.
    void everyOptionThroughTheWindow_data() { addKindRows(); }
    void everyOptionThroughTheWindow()
    {
        QFETCH(int, index);
        const ExerciseKind& kind = DortIslemCatalogue::kinds()[index];
        ScriptedSeams seams;
        SweepDialogs dialogs;
        Dialogs::install(&dialogs);
        // Each kind gets its own seed, chosen by its row index.
        RandomSource::process().seed(Sweep::seedAt(index));
        TFormVelnorAltAltaTamSayfa w;
        Sweep::User user(w);
        // Operation first, then kind, because the operation choice refills the kind list.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), operationName(kind.operation)));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), kind.kind));

        int sheets = 0;
        QSet<QString> pairsSeen;
        auto sweepOptions = [&]() -> QString {
            for (const QString& layout : user.items(QStringLiteral("ComboBox6"))) {
                if (!user.choose(QStringLiteral("ComboBox6"), layout))
                    return QStringLiteral("layout %1 not usable").arg(layout);
                const QStringList spacings = user.items(QStringLiteral("ComboBox7"));
                for (const QString& spacing : spacings) {
                    // A side-by-side layout leaves the one spacing disabled.
                    if (w.ComboBox7->isEnabled() && !user.choose(QStringLiteral("ComboBox7"), spacing))
                        return QStringLiteral("spacing %1 not usable").arg(spacing);
                    // With spacing disabled, only its current item is swept; skipping the others
                    // avoids making the same sheet again.
                    if (!w.ComboBox7->isEnabled() && spacing != w.ComboBox7->currentText())
                        continue;
                    for (const QString& part : user.items(QStringLiteral("ComboBox8"))) {
                        if (w.ComboBox8->isEnabled() && !user.choose(QStringLiteral("ComboBox8"), part))
                            return QStringLiteral("page part %1 not usable").arg(part);
                        // Replies change with the sheet count: sheet 13 answers no and types "2".
                        dialogs.yes = sheets % 2 == 0;
                        dialogs.typed = QString::number(sheets % 11);
                        const QString fault = generateAndCheck(w, user, dialogs, kind);
                        if (!fault.isEmpty())
                            return fault + QStringLiteral(": ") + optionsText(w, dialogs);
                        ++sheets;
                        // Records the setting pair actually in effect, so it can be compared with
                        // the catalogue.
                        pairsSeen.insert(w.ComboBox3->currentText() + QLatin1Char('|') + w.ComboBox4->currentText());
                    }
                }
            }
            return {};
        };
        auto sweepSeconds = [&]() -> QString {
            // A kind with no second setting sweeps the options once, with whatever is current.
            if (!kind.second.present())
                return sweepOptions();
            for (const QString& s2 : user.items(QStringLiteral("ComboBox4"))) {
                if (!user.choose(QStringLiteral("ComboBox4"), s2))
                    return QStringLiteral("second setting %1 not usable").arg(s2);
                if (QString fault = sweepOptions(); !fault.isEmpty())
                    return fault;
            }
            return {};
        };

        // Before the first setting is touched: the second's own list.
        QString fault = sweepSeconds();
        SWEEP_VERIFY(fault.isEmpty(), fault);
        // Each first-setting choice refills ComboBox4, so the second list is swept again after
        // every one.
        if (kind.first.present()) {
            for (const QString& s1 : user.items(QStringLiteral("ComboBox3"))) {
                QVERIFY(user.choose(QStringLiteral("ComboBox3"), s1));
                fault = sweepSeconds();
                SWEEP_VERIFY(fault.isEmpty(), fault);
            }
        }
        // The window offers exactly the pairs the catalogue promises.
        QSet<QString> expected;
        for (const auto& [s1, s2] : reachablePairs(kind))
            expected.insert(s1 + QLatin1Char('|') + s2);
        // Set equality: the window may neither miss nor add a pair.
        QCOMPARE(pairsSeen, expected);
        windowSheets_ += sheets;
    }

    // Random choices, clicks and answers in any order: the buttons follow
    // the state table at every step and every sheet keeps its invariants.
    void randomUseKeepsTheStateTable()
    {
        ScriptedSeams seams;
        SweepDialogs dialogs;
        Dialogs::install(&dialogs);
        RandomSource::process().seed(99);
        TFormVelnorAltAltaTamSayfa w;
        Sweep::User user(w);
        // A separate fixed-seed generator picks the actions, so they do not use up the window's
        // RandomSource draws.
        QRandomGenerator pick(2024);
        const QStringList combos{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                                 "ComboBox6", "ComboBox7", "ComboBox8"};
        const QStringList buttons{"ButtonHazirla", "ButtonBak", "ButtonYazdir", "ButtonCevap", "ButtonCYazdir"};
        // The state table as a model: a sheet is withdrawn by any choice but the settings and copies.
        bool sheet = false, answers = false;
        QStringList trail;
        const int steps = 250 * Sweep::seedCount();
        for (int step = 0; step < steps; ++step) {
            QString action;
            // One step in three clicks a button; the rest choose a combo item.
            if (pick.bounded(3) == 0) {
                const QString name = buttons[int(pick.bounded(qsizetype(buttons.size())))];
                // An unusable control is skipped without being logged or checked, though the step
                // still counts.
                if (!user.usable(user.control<QWidget>(name)))
                    continue;
                action = QStringLiteral("click %1").arg(name);
                if (name == QStringLiteral("ButtonHazirla")) {
                    const ExerciseKind* kind = w.chosenKind();
                    QVERIFY(kind);
                    dialogs.yes = pick.bounded(2) == 0;
                    // bounded(-2, 13) excludes 13, giving -2 to 12, so some typed numbers fall
                    // outside the digit range.
                    dialogs.typed = QString::number(pick.bounded(-2, 13));
                    trail << action + QStringLiteral(" (%1)").arg(dialogs.describe());
                    const QString fault = generateAndCheck(w, user, dialogs, *kind);
                    SWEEP_VERIFY(fault.isEmpty(), fault + QStringLiteral(" after ") + trail.join(", "));
                    sheet = true;
                    // The answer-button state is taken from the window, because buttonFault has
                    // just checked it against the kind.
                    answers = w.ButtonCevap->isEnabled();
                    ++windowSheets_;
                } else {
                    trail << action;
                    // Preview, print and the answer buttons do not change the model.
                    QVERIFY(user.click(name));
                }
            } else {
                const QString name = combos[int(pick.bounded(qsizetype(combos.size())))];
                auto* combo = user.control<QComboBox>(name);
                if (!user.usable(combo) || combo->count() == 0)
                    continue;
                const QString item = combo->itemText(int(pick.bounded(combo->count())));
                action = QStringLiteral("choose %1 '%2'").arg(name, item);
                trail << action;
                QVERIFY(user.choose(name, item));
                if (name != QStringLiteral("ComboBox3") && name != QStringLiteral("ComboBox4")
                    && name != QStringLiteral("ComboBox5"))
                    sheet = answers = false;
            }
            // Only the last 12 actions are kept for failure messages.
            if (trail.size() > 12)
                trail.removeFirst();
            auto where = [&] { return QStringLiteral(" after ") + trail.join(QStringLiteral(", ")); };
            SWEEP_VERIFY(dialogs.errors.isEmpty(), dialogs.errors.join("|") + where());
            SWEEP_VERIFY(w.previewButton()->isEnabled() == sheet && w.printButton()->isEnabled() == sheet,
                     QStringLiteral("preview/print") + where());
            SWEEP_VERIFY(w.ButtonCevap->isEnabled() == answers && w.ButtonCYazdir->isEnabled() == answers,
                     QStringLiteral("answer buttons") + where());
            const ExerciseKind* kind = w.chosenKind();
            // Yeni Hazırla is usable exactly when a kind is chosen.
            SWEEP_VERIFY(w.generateButton()->isEnabled() == (kind != nullptr), QStringLiteral("Yeni Hazırla") + where());
            // The page-part combo is enabled exactly when it offers all 5 parts.
            SWEEP_VERIFY(w.ComboBox8->isEnabled() == (w.ComboBox8->count() == 5),
                     QStringLiteral("page part list") + where());
            if (kind) {
                // Side-by-side layout, a missing-operand kind or big spacing leaves a single page
                // part.
                const bool single = w.ComboBox6->currentText() == SideBySide || kind->missingOperand
                    || w.ComboBox7->currentText() == BigSpacing;
                SWEEP_VERIFY(!single || w.ComboBox8->count() == 1, QStringLiteral("corner offered") + where());
                // Each setting combo is shown exactly when the kind has that setting, and its text
                // must be one of the kind's items.
                SWEEP_VERIFY(w.ComboBox3->isVisibleTo(&w) == kind->first.present()
                             && w.ComboBox4->isVisibleTo(&w) == kind->second.present(),
                         QStringLiteral("settings shown") + where());
                SWEEP_VERIFY(!kind->first.present() || choiceTexts(kind->first.items).contains(w.ComboBox3->currentText()),
                         QStringLiteral("first setting") + where());
                SWEEP_VERIFY(!kind->second.present() || choiceTexts(kind->second.items).contains(w.ComboBox4->currentText()),
                         QStringLiteral("second setting") + where());
            }
        }
    }

    // velnor-batch reaches the pair only open before the first setting
    // changes, answers the boxes and makes the sheet without a word.
    void batchMakesTheSheetOnlyReachableBeforeTheFirstSettingChanges()
    {
        // Seed 11: an advanced division with second setting 3 and a "yes" reply, then Eldesiz
        // Toplama with 4, then first setting 2, and finally a state dump of the window.
        const BatchRun run = runBatch({"--seed", "11", "choose", Window + ".ComboBox1", "Bölme", "choose",
                                       Window + ".ComboBox2", "İleri seviye bölme (3-4-5. sınıf)", "choose",
                                       Window + ".ComboBox4", "3", "answer", "yes", "click", Window + ".ButtonHazirla",
                                       "choose", Window + ".ComboBox1", "Toplama", "choose", Window + ".ComboBox2",
                                       "Eldesiz Toplama", "choose", Window + ".ComboBox4", "4", "click",
                                       Window + ".ButtonHazirla", "choose", Window + ".ComboBox3", "2",
                                       "state", Window});
        QCOMPARE(run.code, 0);
        // The first output line must be the remainder question, answered yes.
        QCOMPARE(run.lines.first(), QStringLiteral("question: Bölmede kalan olsun mu? -> yes"));
        QVERIFY(!run.lines.join('\n').contains(QStringLiteral("error:")));
        // The refill then offers only "2" against a first setting of 2.
        QVERIFY(run.lines.contains(QStringLiteral("ComboBox4\tcombo\t1\t1\t2\t2\t2")));
    }

    void cleanupTestCase()
    {
        // Printed once, after all the test functions have run.
        qInfo("%lld sheets from the rules (at most %lld draws for one), %lld through the window", ruleSheets_,
              maxDraws_, windowSheets_);
    }
};

QTEST_MAIN(TestSweepDortIslem)
#include "tst_sweep_dortislem.moc"
