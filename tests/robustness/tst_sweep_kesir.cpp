#include "KesirAlistirmaGenerators.h"
#include "KesirGenerators.h"
#include "KesirRules.h"
#include "SweepSupport.h"

#include <QTest>

using namespace KesirRules;

namespace {

// The longest rows: an assorted "Karışık" row drawing twice before simplifying
// takes 14 draws; the draw past this ceiling stops a loop that only luck ends.
constexpr long long MaxSheetDraws = 26 * 14;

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
};

QTEST_MAIN(TestSweepKesir)
#include "tst_sweep_kesir.moc"
