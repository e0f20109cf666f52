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
            QTest::addRow("%s / %s", qPrintable(operationName(kinds[i].operation)), qPrintable(kinds[i].kind)) << i;
    }
    void everyReachableSettingGivesAFullSheet()
    {
        QFETCH(int, index);
        const ExerciseKind& kind = DortIslemCatalogue::kinds()[index];
        QVERIFY(kind.rule);
        const QList<Layout> layouts = kind.sideBySideOnly ? QList<Layout>{Layout::SideBySide}
                                                          : QList<Layout>{Layout::Column, Layout::SideBySide};
        for (const auto& [s1, s2] : FourOps::reachablePairs(kind)) {
            for (Layout layout : layouts) {
                for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                    SameAnswer asker(seed % 2 == 0);
                    const RuleRequest request{operationName(kind.operation), kind.kind, s1, s2,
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

    // The first rows after seed 1, one table for the four operations. Rows worked out by hand:
    // "tek 9 E" (velnor-batch --seed 1 draw 10 10 6 10 8 10 10 6 10 10 7 10 10 gives 0 5 3 | 7 1 |
    // 1 5 4 | 1 6 1 | 9 2: a first number of 2 or less is drawn again, the second below a + 1, again
    // when it equals a and again when it is 0); "tablo 5 H" (draw 9 4 9 4 9 4 9 4 9 4 gives
    // 4 3 3 3 2 3 3 0 6 2: the number on top - 2 and the multiplier - 2, printed multiplier first);
    // "temel 5 5 yes" (draw 4 4 4 4 4 5 4 4 5 4 4 4 4 4 4 gives 2 3 3 | 3 1 1 | 3 0 1 | 2 3 3 | 2 2 3:
    // divisor - 2, quotient - 2 and the remainder below the divisor). The other rows are regression
    // pins: what the rules gave once their checks passed, so a change of drawing order shows.
    void exactRowsAfterSeedOne_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<bool>("side");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // Row 1's "first/second" and result where the rule orders them its own way; empty when not checked.
        QTest::addColumn<QString>("operands");
        QTest::addColumn<QString>("result");
        const QString add = QStringLiteral("Toplama"), sub = QStringLiteral("Çıkarma");
        const QString mul = QStringLiteral("Çarpma"), div = QStringLiteral("Bölme");
        QTest::newRow("eldeli 3 2") << add << "Eldeli Toplama" << "3" << "2" << false << QStringList{}
            << QStringList{"230 + 15 =", "279 + 47 =", "209 + 51 =", "195 + 64 =", "751 + 66 ="} << "" << "";
        QTest::newRow("verilmeyenli toplama 2 2 side") << add << "Verilmeyenli Toplama" << "2" << "2" << true
            << QStringList{"no"}
            << QStringList{"30 + 25 = .....", "47 + ..... = 94", "55 + 31 = .....", "..... + 22 = 42", "15 + ..... = 59"}
            << "" << "";
        QTest::newRow("tek 9 E") << sub << "Tek Basamaklı Sayılarla" << "9" << "E" << false << QStringList{}
            << QStringList{"5 - 3 =", "7 - 1 =", "5 - 4 =", "6 - 1 =", "9 - 2 ="} << "" << "";
        QTest::newRow("bol 2 2") << sub << "Bol Sıfırlı Çıkarma" << "2" << "2" << false << QStringList{}
            << QStringList{"40 - 23 =", "80 - 66 =", "30 - 24 =", "80 - 75 =", "50 - 11 ="} << "" << "";
        QTest::newRow("verilmeyenli çıkarma 2 2 side") << sub << "Verilmeyenli Çıkarma" << "2" << "2" << true
            << QStringList{}
            << QStringList{"75 - ..... = 42", "..... - 37 = 9", "38 - ..... = 14", "..... - 75 = 13", "51 - ..... = 40"}
            << "" << "";
        // The times table keeps the 2..10 number on top in the column layout.
        QTest::newRow("tablo 5 H") << mul << "Çarpım Tablosu" << "5" << "H" << false << QStringList{}
            << QStringList{"5 x 6 =", "5 x 5 =", "5 x 4 =", "2 x 5 =", "4 x 8 ="} << "6/5" << "";
        QTest::newRow("kisa 2 E") << mul << "Kısa yoldan çarpma" << "2" << "E" << true << QStringList{}
            << QStringList{"30 x 10 =", "79 x 10 =", "51 x 10 =", "64 x 10 =", "66 x 100 ="} << "" << "";
        QTest::newRow("verilmeyenli çarpma 3 5 side") << mul << "Verilmeyenli çarpma" << "3" << "5" << true
            << QStringList{}
            << QStringList{"230 x 5 = .....", "947 x ..... = 2841", "195 x 2 = .....", "..... x 5 = 3830",
                           "322 x 4 = ....."}
            << "" << "";
        QTest::newRow("temel 5 5 yes") << div << "Temel bölme (2-3. sınıf)" << "5" << "5" << false << QStringList{"yes"}
            << QStringList{"23 ÷ 4 =", "16 ÷ 5 =", "11 ÷ 5 =", "23 ÷ 4 =", "19 ÷ 4 ="} << "" << "5";
        QTest::newRow("ileri 3 2 yes") << div << "İleri seviye bölme (3-4-5. sınıf)" << "3" << "2" << false
            << QStringList{"yes"}
            << QStringList{"809 ÷ 98 =", "185 ÷ 81 =", "267 ÷ 23 =", "687 ÷ 68 =", "645 ÷ 42 ="} << "" << "8";
    }
    void exactRowsAfterSeedOne()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(bool, side);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, lines);
        QFETCH(QString, operands);
        QFETCH(QString, result);
        QueueAsker asker(answers);
        const ProblemTable t = runRule({operation, kind, s1, s2, side ? Layout::SideBySide : Layout::Column}, 1, asker);
        QStringList got;
        for (int i = 1; i <= lines.size(); ++i)
            got << t.row(i).line;
        QCOMPARE(got, lines);
        if (!operands.isEmpty())
            QCOMPARE(t.row(1).first + QLatin1Char('/') + t.row(1).second, operands);
        if (!result.isEmpty())
            QCOMPARE(t.row(1).result, result);
    }
};

QTEST_GUILESS_MAIN(TestDortIslemKinds)
#include "tst_dortislem_kinds.moc"
