#include "KesirAlistirmaGenerators.h"
#include "KesirAlistirmaPage.h"
#include "KesirGenerators.h"
#include "KesirPage.h"
#include "KesirRules.h"
#include "SweepSupport.h"
#include "TFormVelnorKesir.h"
#include "TFormVelnorKesirAlistirma.h"
#include "TestSupport.h"

#include <QTest>

using namespace KesirRules;

namespace {

// The longest rows: an assorted "Karışık" row drawing twice before simplifying
// takes 14 draws; the draw past this ceiling stops a loop that only luck ends.
constexpr long long MaxSheetDraws = 26 * 14;

// What the items name, written out here apart from the windows' own lists.
KesirOptions kesirOptionsNamed(const QString& operation, const QString& kind, const QString& relation)
{
    static const QHash<QString, KesirOperation> operations{{"Toplama", KesirOperation::Addition},
                                                           {"Çıkarma", KesirOperation::Subtraction},
                                                           {"Çarpma", KesirOperation::Multiplication},
                                                           {"Bölme", KesirOperation::Division}};
    static const QHash<QString, DenominatorRelation> relations{{"Paydaları Eşit", DenominatorRelation::Equal},
                                                               {"Paydaları Farklı", DenominatorRelation::Different},
                                                               {"Paydaları Birbirinin Katı", DenominatorRelation::Multiple}};
    return {operations.value(operation), kind == QStringLiteral("Basit Kesir") ? KesirKind::Proper : KesirKind::WithWhole,
            relations.value(relation, DenominatorRelation::Equal)};
}

AlistirmaOptions alistirmaOptionsNamed(const QString& kind, const QString& fractions)
{
    static const QStringList kinds{"Karışık Alıştırmalar", "Şekil Çizme",      "Kesir Okuma", "Kesir Yazma",
                                   "Bileşik Kesre Çevirme", "Tam Kesre Çevirme", "Genişletme",  "Sadeleştirme"};
    static const QStringList fractionKinds{"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık"};
    return {AlistirmaKind(kinds.indexOf(kind)), AlistirmaFractions(std::max(0, int(fractionKinds.indexOf(fractions))))};
}

QStringList cellTexts(const Page& page, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << page.cell(name).text;
    return texts;
}

// Presses "Yeni Hazırla" under a draw budget from a known seed; empty when
// the press drew exactly the sheet `expected` draws from the same seed, with
// no box, no bound below 1, and preview and print on.
QString pressFault(WorksheetWindow& w, Sweep::User& user, std::uint32_t seed, const std::function<void(RandomSource&)>& expected)
{
    RandomSource& process = RandomSource::process();
    process.seed(seed);
    process.resetCounters();
    RandomSource rule = process;
    expected(rule);
    ScriptedSeams seams;
    const Sweep::DrawBudget budget(process, MaxSheetDraws);
    if (!user.click(QStringLiteral("ButtonKesirHazirla")))
        return QStringLiteral("Yeni Hazırla refused: ") + user.refusal();
    if (!seams.dialogs.log.isEmpty())
        return QStringLiteral("box shown: ") + seams.dialogs.log.join(QLatin1Char('|'));
    if (process.nonPositiveCalls() != 0)
        return QStringLiteral("a bound below 1");
    if (process.draws() != rule.draws() || process.below(1000000) != rule.below(1000000))
        return QStringLiteral("%1 draws where the rule takes %2").arg(process.draws()).arg(rule.draws());
    if (!w.previewButton()->isEnabled() || !w.printButton()->isEnabled())
        return QStringLiteral("Bak or Yazdır left off");
    return {};
}

}

class TestSweepKesir : public QObject {
    Q_OBJECT
private slots:
    void operationSheetsOverEveryOptionSet()
    {
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxSheetDraws);
        for (const KesirOptions& o : everyKesirOptions()) {
            for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                rng.resetCounters();
                QVector<KesirExercise> rows;
                const QString over = Sweep::overBudget([&] { rows = generateKesir(o, rng); });
                if (!over.isEmpty() || rng.nonPositiveCalls() != 0 || rows.size() != 26)
                    QFAIL(qPrintable(QStringLiteral("%1, seed %2: %3 rows, %4 draws, %5 below n <= 0 %6")
                                         .arg(describe(o))
                                         .arg(Sweep::seedAt(s))
                                         .arg(rows.size())
                                         .arg(rng.draws())
                                         .arg(rng.nonPositiveCalls())
                                         .arg(over)));
                for (const KesirExercise& e : rows) {
                    const QString fault = kesirFault(o, e);
                    if (!fault.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1, seed %2: ").arg(describe(o)).arg(Sweep::seedAt(s)) + fault));
                }
            }
        }
    }

    void exerciseSheetsOverEveryOptionSet()
    {
        RandomSource rng;
        const Sweep::DrawBudget budget(rng, MaxSheetDraws);
        for (const AlistirmaOptions& o : everyAlistirmaOptions()) {
            for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                rng.resetCounters();
                AlistirmaSheet sheet;
                const QString over = Sweep::overBudget([&] { sheet = generateAlistirma(o.kind, o.fractions, rng); });
                if (!over.isEmpty() || rng.nonPositiveCalls() != 0 || sheet.rows.size() != 26)
                    QFAIL(qPrintable(QStringLiteral("%1, seed %2: %3 rows, %4 draws, %5 below n <= 0 %6")
                                         .arg(describe(o))
                                         .arg(Sweep::seedAt(s))
                                         .arg(sheet.rows.size())
                                         .arg(rng.draws())
                                         .arg(rng.nonPositiveCalls())
                                         .arg(over)));
                for (const AlistirmaRow& row : sheet.rows) {
                    const QString fault = alistirmaFault(o.kind, o.fractions, row);
                    if (!fault.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1, seed %2: ").arg(describe(o)).arg(Sweep::seedAt(s)) + fault));
                    // A filled row: the line always, the fraction except where the pupil writes it.
                    const auto texts = alistirmaTexts(o.kind, row);
                    if (texts[3].isEmpty() || (row.task != AlistirmaTask::Write && (texts[0].isEmpty() || texts[1].isEmpty())))
                        QFAIL(qPrintable(describe(o) + QStringLiteral(": empty row")));
                }
            }
        }
    }

    // The window as a user drives it: every chain of items its combos offer,
    // each sheet the rule's for the options the items name, every cell filled.
    void operationWindowOverEveryItemChain()
    {
        ScriptedSeams seams;
        TFormVelnorKesir w;
        Sweep::User user(w);
        int chains = 0;
        for (const QString& operation : user.items(QStringLiteral("ComboBox1"))) {
            QVERIFY(user.choose(QStringLiteral("ComboBox1"), operation));
            for (const QString& kind : user.items(QStringLiteral("ComboBox2"))) {
                QVERIFY(user.choose(QStringLiteral("ComboBox2"), kind));
                QStringList relations = user.items(QStringLiteral("ComboBox3"));
                if (relations.isEmpty())
                    relations << QString();
                for (const QString& relation : relations) {
                    if (!relation.isEmpty())
                        QVERIFY(user.choose(QStringLiteral("ComboBox3"), relation));
                    const KesirOptions o = kesirOptionsNamed(operation, kind, relation);
                    ++chains;
                    for (int s = 0; s < Sweep::seedCount(); ++s) {
                        QVector<KesirExercise> rule;
                        const QString where = describe(o) + QStringLiteral(", seed %1: ").arg(Sweep::seedAt(s));
                        const QString fault = pressFault(w, user, Sweep::seedAt(s), [&](RandomSource& r) { rule = generateKesir(o, r); });
                        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
                        for (int k = 1; k <= KesirExerciseCount; ++k) {
                            QStringList names;
                            for (int role = 0; role < 7; ++role)
                                names << kesirCellName(k, KesirRole(role));
                            const auto texts = kesirTexts(rule[k - 1]);
                            const QStringList shown = cellTexts(w.sheet(), names);
                            QVERIFY2(shown == QStringList(texts.begin(), texts.end()) + QStringList{QStringLiteral("=")},
                                     qPrintable(where + shown.join(QLatin1Char(' '))));
                            for (int role : {0, 1, 3, 4, 5})
                                QVERIFY2(!shown[role].isEmpty(), qPrintable(where + QStringLiteral("empty cell ") + names[role]));
                        }
                    }
                }
            }
        }
        QCOMPARE(chains, 16);
    }

    void exerciseWindowOverEveryItemChain()
    {
        ScriptedSeams seams;
        TFormVelnorKesirAlistirma w;
        Sweep::User user(w);
        int chains = 0;
        for (const QString& columns : user.items(QStringLiteral("ComboBox3"))) {
            QVERIFY(user.choose(QStringLiteral("ComboBox3"), columns));
            const bool two = columns == QStringLiteral("İki Sütun");
            for (const QString& kind : user.items(QStringLiteral("ComboBox1"))) {
                QVERIFY(user.choose(QStringLiteral("ComboBox1"), kind));
                QStringList fractionKinds = user.items(QStringLiteral("ComboBox2"));
                if (fractionKinds.isEmpty())
                    fractionKinds << QString();
                for (const QString& fractions : fractionKinds) {
                    if (!fractions.isEmpty())
                        QVERIFY(user.choose(QStringLiteral("ComboBox2"), fractions));
                    const AlistirmaOptions o = alistirmaOptionsNamed(kind, fractions);
                    ++chains;
                    for (int s = 0; s < Sweep::seedCount(); ++s) {
                        AlistirmaSheet rule;
                        const QString where = describe(o) + QStringLiteral(" %1, seed %2: ").arg(columns).arg(Sweep::seedAt(s));
                        const QString fault = pressFault(w, user, Sweep::seedAt(s), [&](RandomSource& r) {
                            rule = generateAlistirma(o.kind, o.fractions, r);
                        });
                        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
                        const Page& page = w.sheet();
                        QCOMPARE(page.cell(AlistirmaInstructionCell).text, alistirmaInstruction(o.kind));
                        QCOMPARE(page.cell(QStringLiteral("QRShape1")).visible, two);
                        for (int k = 1; k <= AlistirmaRowCount; ++k) {
                            QStringList names;
                            for (int role = 0; role < 4; ++role)
                                names << alistirmaCellName(k, AlistirmaRole(role));
                            const auto texts = alistirmaTexts(o.kind, rule.rows[k - 1]);
                            const QStringList shown = cellTexts(page, names);
                            QVERIFY2(shown == QStringList(texts.begin(), texts.end()), qPrintable(where + shown.join(QLatin1Char(' '))));
                            QVERIFY2(!shown[3].isEmpty(), qPrintable(where + QStringLiteral("empty line ") + names[3]));
                            for (const QString& name : names)
                                QVERIFY2(page.cell(name).visible == (two || k % 2 == 1), qPrintable(where + name));
                        }
                    }
                }
            }
        }
        QCOMPARE(chains, 2 * 26);
    }
};

QTEST_MAIN(TestSweepKesir)
#include "tst_sweep_kesir.moc"
