#include "RuleTestSupport.h"

#include <QTest>

namespace {

// Answers every question the same way and every input box with its default.
class SameAnswer : public Asker {
public:
    explicit SameAnswer(bool yes) : yes_(yes) {}
    bool question(const QString&) override { return yes_; }
    QString input(const QString&, const QString& defaultText) override { return defaultText; }

private:
    bool yes_;
};

// Every (first, second) pair the combos can show: the second list as the
// kind fills it while the first is untouched, then the refilled lists.
QList<QPair<QString, QString>> reachablePairs(const ExerciseKind& kind)
{
    const QStringList none{QString()};
    const QStringList firsts = kind.first.present() ? choiceTexts(kind.first.items) : none;
    const QStringList seconds = kind.second.present() ? choiceTexts(kind.second.items) : none;
    QList<QPair<QString, QString>> pairs;
    for (const QString& s2 : seconds)
        pairs << qMakePair(kind.first.present() ? kind.first.selectedText() : QString(), s2);
    for (const QString& s1 : firsts) {
        const QStringList refilled = choiceTexts(DortIslemCatalogue::refilledSecondItems(kind, s1.toInt()));
        for (const QString& s2 : refilled.isEmpty() ? seconds : refilled)
            pairs << qMakePair(s1, s2);
    }
    return pairs;
}

}

class TestDortIslemKinds : public QObject {
    Q_OBJECT
private slots:
    // No setting a teacher can pick makes a rule draw from an empty range,
    // run without end or leave a row unwritten.
    void everyReachableSettingGivesAFullSheet_data()
    {
        QTest::addColumn<int>("index");
        const QVector<ExerciseKind>& kinds = DortIslemCatalogue::kinds();
        QCOMPARE(kinds.size(), 25);
        for (int i = 0; i < kinds.size(); ++i)
            QTest::addRow("%s / %s", qPrintable(DortIslemCatalogue::operationName(kinds[i].operation)), qPrintable(kinds[i].kind)) << i;
    }
    void everyReachableSettingGivesAFullSheet()
    {
        QFETCH(int, index);
        const ExerciseKind& kind = DortIslemCatalogue::kinds()[index];
        QVERIFY(kind.rule);
        const QList<Layout> layouts = kind.sideBySideOnly ? QList<Layout>{Layout::SideBySide}
                                                          : QList<Layout>{Layout::Column, Layout::SideBySide};
        for (const auto& [s1, s2] : reachablePairs(kind)) {
            for (Layout layout : layouts) {
                for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                    SameAnswer asker(seed % 2 == 0);
                    const RuleRequest request{DortIslemCatalogue::operationName(kind.operation), kind.kind, s1, s2,
                                              layout};
                    const ProblemTable t = runRule(request, seed, asker);
                    QCOMPARE(t.lineWidth.has_value(), !kind.sideBySideOnly);
                    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
                        const ProblemRow& r = t.row(i);
                        QVERIFY2(!r.line.isEmpty() && !r.result.isEmpty() && !r.result.startsWith(QLatin1Char('-')),
                                 qPrintable(QStringLiteral("%1 %2 row %3: %4 -> %5").arg(s1, s2).arg(i).arg(r.line,
                                                                                                          r.result)));
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDortIslemKinds)
#include "tst_dortislem_kinds.moc"
