/*
 * Tests the fraction sheet generators, checked against hand-worked draw traces, against draw-count
 * rules, and against how often values show up over many sheets, plus the fixed instruction lines
 * and the spoken-suffix wording. Every test seeds its own RandomSource, so the generators' output
 * follows entirely from the seed and the order of their draws. The hand traces pass only if each
 * row takes its draws in exactly the order shown. The frequency tests also rely on a fixed seed so
 * that a rare row is found at the same sheet on every run.
 */
#include "KesirAlistirmaGenerators.h"
#include "KesirGenerators.h"
#include "KesirRules.h"
#include "RandomSource.h"

#include <QTest>
#include <functional>

using namespace KesirRules;

namespace {

using Texts6 = std::array<QString, 6>;
using Texts4 = std::array<QString, 4>;

// Builds options in the order operation, kind, relation; cases that leave out the relation get
// Equal denominators.
KesirOptions ops(Operation op, KesirKind kind, DenominatorRelation r = DenominatorRelation::Equal)
{
    return {op, kind, r};
}

// The source's next draw is the one a fresh source from the seed gives after exactly `draws` draws.
bool nextDrawIsAfter(RandomSource& random, std::uint32_t seed, int draws)
{
    // Moves a fresh source forward with below(1) once per draw, which assumes each call uses up
    // one draw whatever its bound. Both sources then draw once below a million, so a match shows
    // that the tested source sits at the same place in the stream, not only that its counter
    // agrees.
    RandomSource expected;
    expected.seed(seed);
    for (int i = 0; i < draws; ++i)
        expected.below(1);
    return random.below(1000000) == expected.below(1000000);
}

}

Q_DECLARE_METATYPE(KesirOptions)
Q_DECLARE_METATYPE(AlistirmaKind)
Q_DECLARE_METATYPE(AlistirmaFractions)
Q_DECLARE_METATYPE(Texts6)
Q_DECLARE_METATYPE(Texts4)

class TestKesirGenerators : public QObject {
    Q_OBJECT
private slots:
    // Worked out by hand from the source's draws (velnor-batch "draw").
    void operationRowsFromHandDraws_data()
    {
        // The six texts are first numerator, first denominator, first whole, the operator sign
        // joined with the second whole, second numerator and second denominator; a missing whole
        // part is an empty string.
        QTest::addColumn<uint>("seed");
        QTest::addColumn<KesirOptions>("options");
        QTest::addColumn<int>("row");
        QTest::addColumn<Texts6>("texts");
        const auto add = Operation::Toplama, sub = Operation::Cikarma;
        // draws 6 2 4 | 3 1 3: D = 8, N = 3, 5; D = 5, N = 2, 4.
        QTest::newRow("seed 1 add proper equal, row 1")
            << 1u << ops(add, KesirKind::Proper) << 1 << Texts6{"3", "8", "", "+", "5", "8"};
        // Row 2 uses the draws 3 1 3 only if row 1 took exactly its three; one draw more or less
        // in row 1 shifts row 2's values.
        QTest::newRow("seed 1 add proper equal, row 2")
            << 1u << ops(add, KesirKind::Proper) << 2 << Texts6{"2", "5", "", "+", "4", "5"};
        // W 1, 2; coin 0 (free pair); D 2+2, 1+2; N 1+1, 0+1.
        QTest::newRow("seed 4 add whole different: free pair")
            << 4u << ops(add, KesirKind::WithWhole, DenominatorRelation::Different) << 1
            << Texts6{"2", "4", "1", "+ 2", "1", "3"};
        // W 4, 4; coin 1; c 0, base 3+1, factor 1+2 -> 12 over 4; N2 1+1; t 3 + 2*12/4 + 1 = 10.
        QTest::newRow("seed 7 sub whole different: multiples, larger first")
            << 7u << ops(sub, KesirKind::WithWhole, DenominatorRelation::Different) << 1
            << Texts6{"10", "12", "4", "- 4", "2", "4"};
        // Then W 2, 2; coin 1; c 0, base 4, factor 3; N2 0+1; t 0 + 3 + 1 = 4.
        QTest::newRow("seed 7 sub whole different, row 2")
            << 7u << ops(sub, KesirKind::WithWhole, DenominatorRelation::Different) << 2
            << Texts6{"4", "12", "2", "- 2", "1", "4"};
        // c 0, base 2+2, factor 2+2: 16 over 4; N 13+1, 2+1.
        QTest::newRow("seed 6 add proper multiple: factor 4")
            << 6u << ops(add, KesirKind::Proper, DenominatorRelation::Multiple) << 1
            << Texts6{"14", "16", "", "+", "3", "4"};
        // W 2, 2; D 0+2, 1+2; N 0+1, 0+1.
        QTest::newRow("seed 2 div whole") << 2u << ops(Operation::Bolme, KesirKind::WithWhole) << 1
                                          << Texts6{"1", "2", "2", "÷ 2", "1", "3"};
    }
    void operationRowsFromHandDraws()
    {
        QFETCH(uint, seed);
        QFETCH(KesirOptions, options);
        QFETCH(int, row);
        QFETCH(Texts6, texts);
        RandomSource random;
        random.seed(seed);
        // The row column is 1-based, so a whole sheet is generated and one row is picked out with
        // row - 1.
        QCOMPARE(kesirTexts(generateKesir(options, random).at(row - 1)), texts);
    }

    void exerciseRowsFromHandDraws_data()
    {
        // The four texts are numerator, denominator, whole and the line's words; write rows leave
        // the first three empty and put the spoken form after "= ".
        QTest::addColumn<uint>("seed");
        QTest::addColumn<AlistirmaKind>("kind");
        QTest::addColumn<AlistirmaFractions>("fractions");
        QTest::addColumn<int>("row");
        QTest::addColumn<Texts4>("texts");
        // D 6+2, N 2+1; third 0, coin 1 makes it improper: 1+8; wording 1.
        QTest::newRow("seed 1 write any, improper") << 1u << AlistirmaKind::Write << AlistirmaFractions::Any << 1
                                                    << Texts4{"", "", "", "= 9 bölü 8"};
        // D 3+2, N 0+1; third 0, coin 0 keeps it proper; wording 1.
        QTest::newRow("seed 1 write any, row 2") << 1u << AlistirmaKind::Write << AlistirmaFractions::Any << 2
                                                 << Texts4{"", "", "", "= 1 bölü 5"};
        // D 3+2, N 2+1, W 3+1, wording 0.
        QTest::newRow("seed 3 write mixed: 'te") << 3u << AlistirmaKind::Write << AlistirmaFractions::MixedNumber << 1
                                                 << Texts4{"", "", "", "= 4 tam 5'te 3"};
        // D 4+2, N 0+1, W 4+1, wording 0.
        QTest::newRow("seed 5 write mixed: 'da") << 5u << AlistirmaKind::Write << AlistirmaFractions::MixedNumber << 1
                                                 << Texts4{"", "", "", "= 5 tam 6'da 1"};
        // 3/8 drawn, sub-kind 4+1, redrawn: D 3+2, 4+1 wholes, 1 more: 26/5.
        QTest::newRow("seed 1 assorted: to mixed number")
            << 1u << AlistirmaKind::Assorted << AlistirmaFractions::Proper << 1
            << Texts4{"26", "5", "", " kesrini tam sayılı kesre çeviriniz."};
        // 6/7 drawn, sub-kind 6+1; redrawn with n = 5: D 0+2, N 0+1; a 2, b 3, fifth draw 1: by 6.
        QTest::newRow("seed 9 assorted: simplify fully")
            << 9u << AlistirmaKind::Assorted << AlistirmaFractions::Proper << 1
            << Texts4{"6", "12", "", "kesrini en sade hale getiriniz."};
    }
    void exerciseRowsFromHandDraws()
    {
        QFETCH(uint, seed);
        QFETCH(AlistirmaKind, kind);
        QFETCH(AlistirmaFractions, fractions);
        QFETCH(int, row);
        QFETCH(Texts4, texts);
        RandomSource random;
        random.seed(seed);
        // The sheet is generated from a freshly seeded source, so row 2 of a case reflects every
        // draw row 1 took.
        const AlistirmaSheet sheet = generateAlistirma(kind, fractions, random);
        QCOMPARE(alistirmaTexts(kind, sheet.rows.at(row - 1)), texts);
    }

    // Each row takes exactly the draws its rule names, so the sheet leaves the
    // source where the next sheet expects it.
    void operationSheetsDrawExactlyTheirRule()
    {
        // Covers each option combination with seeds 1 to 60, so a rule that draws a different
        // count only on some seeds still shows up.
        for (const KesirOptions& o : everyKesirOptions()) {
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                RandomSource random;
                random.seed(seed);
                const QVector<KesirExercise> rows = generateKesir(o, random);
                QCOMPARE(rows.size(), 26);
                const DrawSpan span = kesirRowDraws(o);
                const QString where = describe(o) + QStringLiteral(", seed %1").arg(seed);
                // The total must lie in the band that 26 rows allow; for example, a rule of
                // exactly 6 draws a row must give 156.
                QVERIFY2(random.draws() >= 26 * span.least && random.draws() <= 26 * span.most, qPrintable(where));
                // Stream position can only be checked when the count is fixed, because with a
                // range the test cannot know which count a given seed produced.
                if (span.least == span.most)
                    QVERIFY2(nextDrawIsAfter(random, seed, 26 * span.least), qPrintable(where));
            }
        }
    }

    void exerciseSheetsDrawExactlyTheirRule()
    {
        for (const AlistirmaOptions& o : everyAlistirmaOptions()) {
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                RandomSource random;
                random.seed(seed);
                const AlistirmaSheet sheet = generateAlistirma(o.kind, o.fractions, random);
                QCOMPARE(sheet.rows.size(), 26);
                QCOMPARE(sheet.kind, o.kind);
                // The span is summed row by row, because rows of one sheet can carry different
                // tasks with different draw counts.
                DrawSpan span;
                for (const AlistirmaRow& row : sheet.rows) {
                    const DrawSpan s = alistirmaRowDraws(o.kind, o.fractions, row);
                    span.least += s.least;
                    span.most += s.most;
                }
                const QString where = describe(o) + QStringLiteral(", seed %1").arg(seed);
                QVERIFY2(random.draws() >= span.least && random.draws() <= span.most, qPrintable(where));
                if (span.least == span.most)
                    QVERIFY2(nextDrawIsAfter(random, seed, span.least), qPrintable(where));
            }
        }
    }

    // What the rules allow but only some draws produce: each shows up within a few hundred sheets.
    void rareRowsShowUp()
    {
        using Exercise = std::function<bool(const KesirExercise&)>;
        // Each case below pairs options with a predicate for a row that only some draws give.
        const auto sub = Operation::Cikarma, add = Operation::Toplama;
        const struct {
            const char* name;
            KesirOptions options;
            Exercise seen;
        } operationCases[] = {
            {"sub different: first fraction D1/D1", ops(sub, KesirKind::Proper, DenominatorRelation::Different),
             [](const KesirExercise& e) { return e.first.numerator == e.first.denominator; }},
            {"sub multiple: first fraction D1/D1", ops(sub, KesirKind::WithWhole, DenominatorRelation::Multiple),
             [](const KesirExercise& e) { return e.first.numerator == e.first.denominator; }},
            {"sub whole equal: D = 3 gives 3/3", ops(sub, KesirKind::WithWhole),
             [](const KesirExercise& e) { return e.first.denominator == 3 && e.first.numerator == 3; }},
            {"add multiple: first larger", ops(add, KesirKind::Proper, DenominatorRelation::Multiple),
             [](const KesirExercise& e) { return e.first.denominator > e.second.denominator; }},
            {"add multiple: second larger", ops(add, KesirKind::Proper, DenominatorRelation::Multiple),
             [](const KesirExercise& e) { return e.first.denominator < e.second.denominator; }},
            {"add multiple: 5 x 4 = 20", ops(add, KesirKind::Proper, DenominatorRelation::Multiple),
             [](const KesirExercise& e) { return std::max(e.first.denominator, e.second.denominator) == 20; }},
            {"add different: equal pair", ops(add, KesirKind::Proper, DenominatorRelation::Different),
             [](const KesirExercise& e) { return e.first.denominator == e.second.denominator; }},
            {"add different: neither a multiple", ops(add, KesirKind::Proper, DenominatorRelation::Different),
             [](const KesirExercise& e) { return e.first.denominator * e.second.denominator == 15; }},
            {"add whole: no second whole part", ops(add, KesirKind::WithWhole, DenominatorRelation::Multiple),
             [](const KesirExercise& e) { return e.first.whole > 0 && e.second.whole == 0; }},
            {"sub different: t at its top, floor(N2 D1 / D2) + 5",
             ops(sub, KesirKind::Proper, DenominatorRelation::Different), [](const KesirExercise& e) {
                 // Integer division floors the bound; for N2 = 2, D1 = 4, D2 = 3 it gives 8 / 3 =
                 // 2, so the numerator must be 7.
                 return e.first.numerator == e.second.numerator * e.first.denominator / e.second.denominator + 5;
             }},
        };
        // Each case restarts from seed 11 and stops at the first sheet holding a matching row; it
        // fails if 300 sheets go by without one.
        for (const auto& c : operationCases) {
            bool seen = false;
            RandomSource random;
            random.seed(11);
            for (int sheet = 0; sheet < 300 && !seen; ++sheet)
                for (const KesirExercise& e : generateKesir(c.options, random))
                    seen = seen || c.seen(e);
            QVERIFY2(seen, c.name);
        }

        using Row = std::function<bool(const AlistirmaRow&)>;
        const struct {
            const char* name;
            AlistirmaKind kind;
            AlistirmaFractions fractions;
            Row seen;
        } exerciseCases[] = {
            {"improper D/D", AlistirmaKind::DrawFigure, AlistirmaFractions::Improper,
             [](const AlistirmaRow& r) { return r.fraction.numerator == r.fraction.denominator; }},
            {"to mixed: exact multiple", AlistirmaKind::ToMixedNumber, AlistirmaFractions::Proper,
             [](const AlistirmaRow& r) { return r.fraction.numerator % r.fraction.denominator == 0; }},
            {"to mixed: 6D - 1", AlistirmaKind::ToMixedNumber, AlistirmaFractions::Proper,
             [](const AlistirmaRow& r) { return r.fraction.numerator == 6 * r.fraction.denominator - 1; }},
            {"simplify keeps a whole part", AlistirmaKind::Simplify, AlistirmaFractions::MixedNumber,
             [](const AlistirmaRow& r) { return r.task == AlistirmaTask::SimplifyFully && r.fraction.whole > 0; }},
            {"write 'te after 4", AlistirmaKind::Write, AlistirmaFractions::Proper,
             [](const AlistirmaRow& r) { return r.wording == Wording::Locative && r.fraction.denominator == 4; }},
            {"any: mixed number", AlistirmaKind::Read, AlistirmaFractions::Any,
             [](const AlistirmaRow& r) { return r.fraction.whole > 0; }},
            {"any: improper", AlistirmaKind::Read, AlistirmaFractions::Any,
             [](const AlistirmaRow& r) { return r.fraction.numerator >= r.fraction.denominator; }},
            {"any: proper", AlistirmaKind::Read, AlistirmaFractions::Any,
             [](const AlistirmaRow& r) { return r.fraction.whole == 0 && r.fraction.numerator < r.fraction.denominator; }},
        };
        for (const auto& c : exerciseCases) {
            bool seen = false;
            RandomSource random;
            random.seed(11);
            for (int sheet = 0; sheet < 300 && !seen; ++sheet)
                for (const AlistirmaRow& r : generateAlistirma(c.kind, c.fractions, random).rows)
                    seen = seen || c.seen(r);
            QVERIFY2(seen, c.name);
        }

        // All seven sub-kinds of the assorted sheet.
        QSet<AlistirmaTask> tasks;
        // One source runs through ten assorted sheets in a row, collecting the task of every row.
        RandomSource random;
        random.seed(11);
        for (int sheet = 0; sheet < 10; ++sheet)
            for (const AlistirmaRow& r : generateAlistirma(AlistirmaKind::Assorted, AlistirmaFractions::Any, random).rows)
                tasks << r.task;
        QCOMPARE(tasks.size(), 8); // simplifying by a factor and fully are two tasks of one sub-kind
    }

    // Every value of every drawn range turns up: a range cut short by one is a wrong rule.
    void everyValueOfEachRangeShowsUp()
    {
        using Values = std::function<QList<int>(const KesirExercise&)>;
        const auto denominators = [](const KesirExercise& e) { return QList<int>{e.first.denominator, e.second.denominator}; };
        const auto wholes = [](const KesirExercise& e) { return QList<int>{e.first.whole, e.second.whole}; };
        // Returns the inclusive set lo..hi; range(2, 9), for example, holds eight values.
        const auto range = [](int lo, int hi) {
            QSet<int> all;
            for (int v = lo; v <= hi; ++v)
                all << v;
            return all;
        };
        // The two sets differ only in the value 2, which subtraction sheets with different
        // denominators are expected never to draw.
        const QSet<int> multiples2to5{2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 20};
        const QSet<int> multiples3to5{3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 20};
        const auto add = Operation::Toplama, sub = Operation::Cikarma;
        const auto different = DenominatorRelation::Different, multiple = DenominatorRelation::Multiple;
        const struct {
            const char* name;
            KesirOptions options;
            Values values;
            QSet<int> expected;
        } operationCases[] = {
            {"add proper equal D", ops(add, KesirKind::Proper), denominators, range(2, 9)},
            {"add whole equal D", ops(add, KesirKind::WithWhole), denominators, range(2, 11)},
            {"add whole equal W", ops(add, KesirKind::WithWhole), wholes, range(0, 4)},
            {"add proper different D", ops(add, KesirKind::Proper, different), denominators, multiples2to5},
            {"add whole multiple D", ops(add, KesirKind::WithWhole, multiple), denominators, multiples2to5},
            {"add whole multiple W", ops(add, KesirKind::WithWhole, multiple), wholes, range(0, 4)},
            {"sub proper equal D", ops(sub, KesirKind::Proper), denominators, range(3, 9)},
            {"sub whole equal D", ops(sub, KesirKind::WithWhole), denominators, range(3, 10)},
            {"sub whole equal W", ops(sub, KesirKind::WithWhole), wholes, range(0, 4)},
            {"sub proper different D", ops(sub, KesirKind::Proper, different), denominators, multiples3to5},
            {"sub whole multiple D", ops(sub, KesirKind::WithWhole, multiple), denominators, multiples3to5},
            {"mul proper D", ops(Operation::Carpma, KesirKind::Proper), denominators, range(2, 6)},
            {"div whole D", ops(Operation::Bolme, KesirKind::WithWhole), denominators, range(2, 6)},
            {"div whole W", ops(Operation::Bolme, KesirKind::WithWhole), wholes, range(0, 4)},
            {"add proper equal N", ops(add, KesirKind::Proper),
             [](const KesirExercise& e) { return QList<int>{e.first.numerator, e.second.numerator}; }, range(1, 8)},
        };
        // Seed 23 over 100 sheets; the sets must be equal, so a value that never appears fails
        // just as much as a value outside the range.
        for (const auto& c : operationCases) {
            QSet<int> seen;
            RandomSource random;
            random.seed(23);
            for (int sheet = 0; sheet < 100; ++sheet)
                for (const KesirExercise& e : generateKesir(c.options, random))
                    for (int v : c.values(e))
                        seen << v;
            QVERIFY2(seen == c.expected, c.name);
        }

        using RowValues = std::function<QList<int>(const AlistirmaRow&)>;
        // Each extractor returns a list so that one predicate shape serves cases reading one value
        // or none.
        const auto d = [](const AlistirmaRow& r) { return QList<int>{r.fraction.denominator}; };
        const auto w = [](const AlistirmaRow& r) { return QList<int>{r.fraction.whole}; };
        const auto factor = [](const AlistirmaRow& r) { return QList<int>{r.factor}; };
        const struct {
            const char* name;
            AlistirmaKind kind;
            AlistirmaFractions fractions;
            RowValues values;
            QSet<int> expected;
        } exerciseCases[] = {
            {"figure D", AlistirmaKind::DrawFigure, AlistirmaFractions::Proper, d, range(2, 9)},
            {"read improper N - D", AlistirmaKind::Read, AlistirmaFractions::Improper,
             [](const AlistirmaRow& r) { return QList<int>{r.fraction.numerator - r.fraction.denominator}; }, range(0, 8)},
            {"write mixed W", AlistirmaKind::Write, AlistirmaFractions::MixedNumber, w, range(1, 5)},
            {"figure any W", AlistirmaKind::DrawFigure, AlistirmaFractions::Any, w, range(0, 5)},
            {"to improper D", AlistirmaKind::ToImproper, AlistirmaFractions::Proper, d, range(2, 9)},
            {"to improper W", AlistirmaKind::ToImproper, AlistirmaFractions::Proper, w, range(1, 5)},
            {"to mixed N / D", AlistirmaKind::ToMixedNumber, AlistirmaFractions::Proper,
             [](const AlistirmaRow& r) { return QList<int>{r.fraction.numerator / r.fraction.denominator}; }, range(1, 5)},
            {"to mixed N mod D over D 9", AlistirmaKind::ToMixedNumber, AlistirmaFractions::Proper,
             [](const AlistirmaRow& r) {
                 // Only rows with denominator 9 count, and all remainders 0 to 8 must appear,
                 // including the exact multiples that leave 0.
                 return r.fraction.denominator == 9 ? QList<int>{r.fraction.numerator % 9} : QList<int>{};
             },
             range(0, 8)},
            {"expand K", AlistirmaKind::Expand, AlistirmaFractions::Proper, factor, range(2, 6)},
            {"simplify factors", AlistirmaKind::Simplify, AlistirmaFractions::Improper, factor, {2, 3, 4, 6, 8, 9, 12, 16}},
            {"simplify D before enlarging", AlistirmaKind::Simplify, AlistirmaFractions::Proper,
             [](const AlistirmaRow& r) { return QList<int>{r.fraction.denominator / r.factor}; }, range(2, 6)},
        };
        for (const auto& c : exerciseCases) {
            QSet<int> seen;
            RandomSource random;
            random.seed(23);
            for (int sheet = 0; sheet < 100; ++sheet)
                for (const AlistirmaRow& r : generateAlistirma(c.kind, c.fractions, random).rows)
                    for (int v : c.values(r))
                        seen << v;
            QVERIFY2(seen == c.expected, c.name);
        }
    }

    void instructionLines()
    {
        // Each kind has one fixed line, compared after UTF-8 decoding because the literals hold
        // non-ASCII letters.
        const std::pair<AlistirmaKind, const char*> lines[] = {
            {AlistirmaKind::Assorted, "Aşağıdaki alıştırmaları yapınız."},
            {AlistirmaKind::DrawFigure, "Aşağıdaki kesirlerin şekillerini çiziniz."},
            {AlistirmaKind::Read, "Aşağıdaki kesirlerin okunuşunu yazınız."},
            {AlistirmaKind::Write, "Aşağıdaki kesirleri yazınız."},
            {AlistirmaKind::ToImproper, "Aşağıdaki tam sayılı kesirleri bileşik kesre çeviriniz."},
            {AlistirmaKind::ToMixedNumber, "Aşağıdaki bileşik kesirleri tam sayılı kesre çeviriniz."},
            {AlistirmaKind::Expand, "Aşağıdaki kesirleri genişletiniz."},
            {AlistirmaKind::Simplify, "Aşağıdaki kesirleri sadeleştiriniz."},
        };
        for (const auto& [kind, line] : lines)
            QCOMPARE(alistirmaInstruction(kind), QString::fromUtf8(line));
    }

    // The suffix is heard on the last word read aloud: "dörtte", "altıda", "kırkta", "yüzde".
    void locativeSuffixFollowsTheSpokenWord_data()
    {
        // Each row gives a number and the exact suffix text expected from locativeSuffix.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("suffix");
        const std::pair<int, const char*> rows[] = {
            {1, "'de"},   {2, "'de"},   {3, "'te"},   {4, "'te"},   {5, "'te"},   {6, "'da"},     {7, "'de"},
            {8, "'de"},   {9, "'da"},   {10, "'da"},  {11, "'de"},  {14, "'te"},  {16, "'da"},    {20, "'de"},
            {30, "'da"},  {40, "'ta"},  {50, "'de"},  {60, "'ta"},  {70, "'te"},  {80, "'de"},    {90, "'da"},
            {100, "'de"}, {300, "'de"}, {1000, "'de"}, {2000, "'de"}, {1000000, "'da"}, {0, "'da"},
        };
        // The table pairs numbers with the same last digit but different suffixes (4 and 40, 10
        // and 20), so the suffix cannot come from the last digit alone; 0 is included too.
        for (const auto& [n, s] : rows)
            QTest::addRow("%d", n) << n << QString::fromLatin1(s);
    }
    void locativeSuffixFollowsTheSpokenWord()
    {
        QFETCH(int, number);
        QFETCH(QString, suffix);
        QCOMPARE(locativeSuffix(number), suffix);
    }

    void fractionInWordsBothWordings()
    {
        // Fractions are braced as {whole, numerator, denominator}; the locative wording gives the
        // denominator with its suffix before the numerator, the other wording gives the numerator
        // first, and a zero whole drops the whole-part prefix.
        QCOMPARE(fractionInWords({2, 3, 4}, Wording::Locative), QStringLiteral("2 tam 4'te 3"));
        QCOMPARE(fractionInWords({2, 3, 4}, Wording::Bolu), QStringLiteral("2 tam 3 bölü 4"));
        QCOMPARE(fractionInWords({0, 5, 6}, Wording::Locative), QStringLiteral("6'da 5"));
        QCOMPARE(fractionInWords({0, 1, 2}, Wording::Locative), QStringLiteral("2'de 1"));
        QCOMPARE(fractionInWords({0, 11, 9}, Wording::Bolu), QStringLiteral("11 bölü 9"));
    }
};

// QTEST_MAIN supplies main for this test class, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestKesirGenerators)
#include "tst_kesir_generators.moc"
