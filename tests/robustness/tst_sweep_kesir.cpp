/*
 * Sweeps the fraction worksheets over every option set and many seeds at three levels: the
 * generators alone, the answer keys, and the two windows driven through their combo boxes as a
 * user would drive them. Each generator run is bounded by a draw budget and must make no call with
 * a bound below 1. The rows are then checked by the rule functions, while the keys are rechecked
 * with separate arithmetic on unreduced fractions instead of the key code. The window tests seed
 * the process-wide source and replay the same seed on a copy through the generator to get the
 * expected sheet. They require each press to draw exactly as many times as that run and to leave
 * every cell equal to that sheet's texts.
 */
#include "KesirAlistirmaGenerators.h"
#include "KesirAlistirmaPage.h"
#include "KesirAnswers.h"
#include "KesirGenerators.h"
#include "KesirPage.h"
#include "KesirRules.h"
#include "SweepSupport.h"
#include "TFormVelnorKesir.h"
#include "TFormVelnorKesirAlistirma.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

#include <numeric>

using namespace KesirRules;

namespace {

// The longest rows: an assorted "Karışık" row drawing twice before simplifying
// takes 14 draws; the draw past this ceiling stops a loop that only luck ends.
constexpr long long MaxSheetDraws = 26 * 14;

// What the items name, written out here apart from the windows' own lists.
KesirOptions kesirOptionsNamed(const QString& operation, const QString& kind, const QString& relation)
{
    // QHash::value gives the enum's value-initialised default for an operation text not listed
    // here, since no fallback is passed.
    static const QHash<QString, Operation> operations{{"Toplama", Operation::Toplama},
                                                           {"Çıkarma", Operation::Cikarma},
                                                           {"Çarpma", Operation::Carpma},
                                                           {"Bölme", Operation::Bolme}};
    // Relations fall back to Equal, which is what the empty relation gets when ComboBox3 offers no
    // items for a chain.
    static const QHash<QString, DenominatorRelation> relations{{"Paydaları Eşit", DenominatorRelation::Equal},
                                                               {"Paydaları Farklı", DenominatorRelation::Different},
                                                               {"Paydaları Birbirinin Katı", DenominatorRelation::Multiple}};
    // Any kind text other than "Basit Kesir", the empty one included, maps to WithWhole.
    return {operations.value(operation), kind == QStringLiteral("Basit Kesir") ? KesirKind::Proper : KesirKind::WithWhole,
            relations.value(relation, DenominatorRelation::Equal)};
}

AlistirmaOptions alistirmaOptionsNamed(const QString& kind, const QString& fractions)
{
    // The index of a kind in this list is cast straight to AlistirmaKind, so the list's order
    // stands for the enum's order.
    static const QStringList kinds{"Karışık Alıştırmalar", "Şekil Çizme",      "Kesir Okuma", "Kesir Yazma",
                                   "Bileşik Kesre Çevirme", "Tam Kesre Çevirme", "Genişletme",  "Sadeleştirme"};
    static const QStringList fractionKinds{"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık"};
    // An empty or unlisted fractions text gives index -1, which is clamped to 0, so chains whose
    // ComboBox2 offers nothing get the first AlistirmaFractions value.
    return {AlistirmaKind(kinds.indexOf(kind)), AlistirmaFractions(std::max(0, int(fractionKinds.indexOf(fractions))))};
}

QStringList cellTexts(const Page& page, const QStringList& names)
{
    QStringList texts;
    // Texts come back in the order of names, so callers can compare them position by position with
    // the generator's texts.
    for (const QString& name : names)
        texts << page.cell(name).text;
    return texts;
}

// Presses "Yeni Hazırla" under a draw budget from a known seed; empty when
// the press drew exactly the sheet `expected` draws from the same seed, with
// no box, no bound below 1, and preview and print on.
QString pressFault(WorksheetWindow& w, Sweep::User& user, std::uint32_t seed, const std::function<void(RandomSource&)>& expected)
{
    // The press draws from the process-wide source, so it is seeded and its counters are zeroed
    // here, before anything else draws.
    RandomSource& process = RandomSource::process();
    process.seed(seed);
    process.resetCounters();
    // Copying after seeding gives the rule an identical stream. Running expected on the copy first
    // yields the sheet and draw count the press must reproduce, without moving the process source.
    RandomSource rule = process;
    expected(rule);
    ScriptedSeams seams;
    // The budget guards the process source from here until return, which covers the press.
    const Sweep::DrawBudget budget(process, MaxSheetDraws);
    if (!user.click(QStringLiteral("ButtonKesirHazirla")))
        return QStringLiteral("Yeni Hazırla refused: ") + user.refusal();
    // Any dialog the seams logged during the press counts as a fault, and the entries are joined
    // with '|' for the message.
    if (!seams.dialogs.log.isEmpty())
        return QStringLiteral("box shown: ") + seams.dialogs.log.join(QLatin1Char('|'));
    if (process.nonPositiveCalls() != 0)
        return QStringLiteral("a bound below 1");
    // Equal counts alone are not enough: the next draw below 1000000 must also agree, so that both
    // sources end in the same state. This second test runs only when the counts match.
    if (process.draws() != rule.draws() || process.below(1000000) != rule.below(1000000))
        return QStringLiteral("%1 draws where the rule takes %2").arg(process.draws()).arg(rule.draws());
    if (!w.previewButton()->isEnabled() || !w.printButton()->isEnabled())
        return QStringLiteral("Bak or Yazdır left off");
    return {};
}

// A value kept as an unreduced fraction, for checks that share no code with the keys.
struct Q {
    long long n = 0;
    // d defaults to 1 so that a default Q is the value zero.
    long long d = 1;
};
// No operation reduces its result: 1/2 + 1/2 gives 4/4. This is still correct, because equality is
// tested by cross-multiplication.
Q operator+(Q a, Q b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
Q operator*(Q a, Q b) { return {a.n * b.n, a.d * b.d}; }
Q operator/(Q a, Q b) { return {a.n * b.d, a.d * b.n}; }
// Cross-multiplication makes 2/4 == 1/2, since 2*2 == 1*4.
bool operator==(Q a, Q b) { return a.n * b.d == b.n * a.d; }
// Turns a mixed fraction into an improper one over the same denominator: whole 2 with 1/3 gives
// 7/3.
Q valueQ(const Fraction& f) { return {(long long)f.whole * f.denominator + f.numerator, f.denominator}; }

// A stacked answer read back from a key page: QRCevapTam / Pay / Payda of exercise k.
struct KeyFraction {
    // wholePart and fraction record which of the key's cells exist for the exercise. A missing
    // part keeps f's defaults of whole 0 and 0/1.
    bool wholePart = false;
    bool fraction = false;
    Fraction f{0, 0, 1};
};
KeyFraction stackedAnswer(const Page& key, int k)
{
    KeyFraction a;
    const QString tam = QStringLiteral("QRCevapTam%1").arg(k), pay = QStringLiteral("QRCevapPay%1").arg(k);
    // Example: a key with only QRCevapTam4 holding "3" gives wholePart true, fraction false, and
    // the value 3/1.
    if ((a.wholePart = key.has(tam)))
        a.f.whole = key.cell(tam).text.toInt();
    if ((a.fraction = key.has(pay))) {
        a.f.numerator = key.cell(pay).text.toInt();
        // The denominator is read only when a numerator cell exists.
        a.f.denominator = key.cell(QStringLiteral("QRCevapPayda%1").arg(k)).text.toInt();
    }
    return a;
}

// Empty when the stacked result is an exact, lowest, mixed answer: result
// and the second fraction give back the first, by the inverse operation.
QString operationKeyFault(const KesirExercise& e, const KeyFraction& a)
{
    // Neither part present means the key left the exercise blank.
    if (!a.wholePart && !a.fraction)
        return QStringLiteral("no answer");
    const Fraction& f = a.f;
    // A printed fraction part must be proper and reduced: 2/4 or 5/3 is rejected, while 1/2
    // passes.
    if (a.fraction && (f.numerator < 1 || f.numerator >= f.denominator || std::gcd(f.numerator, f.denominator) != 1))
        return QStringLiteral("fraction %1/%2 not proper in lowest terms").arg(f.numerator).arg(f.denominator);
    if (a.wholePart && a.fraction && f.whole == 0)
        return QStringLiteral("a printed whole part 0");
    // All three values are in improper form, so the inverse step works on plain fractions.
    const Q result = valueQ(f), first = valueQ(e.first), second = valueQ(e.second);
    Q back;
    // Each operation is undone by its inverse. For Toplama, 1/2 + 1/3 keyed as 5/6 gives 5/6 +
    // (-1/3) = 9/18, which equals the first fraction, 1/2.
    switch (e.operation) {
    case Operation::Toplama: back = result + Q{-second.n, second.d}; break;
    case Operation::Cikarma: back = result + second; break;
    // Carpma divides the result by the second fraction, and Bolme multiplies it back.
    case Operation::Carpma: back = result / second; break;
    case Operation::Bolme: back = result * second; break;
    }
    return back == first ? QString() : QStringLiteral("result %1 %2/%3 does not give the first fraction back").arg(f.whole).arg(f.numerator).arg(f.denominator);
}

// The words a writing row's line names: "= 2 tam 4'te 3" or "\"3 bölü 4\" kesrini yazınız.".
QString wordsOfLine(const QString& line)
{
    // The quoted form yields the words between the quotes. Any other line is taken to begin with
    // "= " and loses its first two characters, so "= 2 tam 4'te 3" gives "2 tam 4'te 3".
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" kesrini yazınız\\.$"));
    const QRegularExpressionMatch m = quoted.match(line);
    return m.hasMatch() ? m.captured(1) : line.mid(2);
}

// The factor a line names: "kesrini 3 ile genişletiniz." gives 3.
int factorOfLine(const QString& line)
{
    static const QRegularExpression factor(QStringLiteral("kesrini ([0-9]+) ile "));
    // With no match the capture is empty and the factor comes out as 0.
    return factor.match(line).captured(1).toInt();
}

// Empty when a figure's shaded area, counted in its rectangles, is the
// printed fraction, each rectangle's parts being equal.
QString figureFault(const Page& key, int k, const Fraction& printed)
{
    // Figure cells are numbered from 1, and the first missing index ends the figure.
    QVector<const Cell*> cells;
    for (int i = 1; key.has(QStringLiteral("QRCevapSekil%1_%2").arg(k).arg(i)); ++i)
        cells << &key.cell(QStringLiteral("QRCevapSekil%1_%2").arg(k).arg(i));
    if (cells.isEmpty())
        return QStringLiteral("no figure");
    // Rectangles are runs of cells on one line sharing borders; a gap or a
    // line below starts the next.
    QVector<QVector<const Cell*>> rectangles{{cells[0]}};
    // Each cell is compared only with the one before it, so a figure passes only when its cells
    // are listed left to right and line by line.
    for (int i = 1; i < cells.size(); ++i) {
        const Cell* before = cells[i - 1];
        // A top below the previous cell's bottom starts a new line, and any other different top is
        // rejected. On the same line, a left edge exactly one pixel inside the previous right edge
        // shares that border and joins the rectangle. A left edge strictly past the previous right
        // edge starts another rectangle, and anything else is rejected.
        if (cells[i]->top > before->top + before->height)
            rectangles.append({cells[i]});
        else if (cells[i]->top != before->top)
            return QStringLiteral("lines of the figure overlap");
        else if (cells[i]->left == before->left + before->width - 1)
            rectangles.back() << cells[i];
        else if (cells[i]->left > before->left + before->width)
            rectangles.append({cells[i]});
        else
            return QStringLiteral("figure cells overlap");
    }
    // Every rectangle as wide as the others; its parts as equal as whole
    // pixels allow; the shaded parts over the parts of each rectangle add
    // up to the printed fraction.
    long long unit = -1;
    Q shaded{0, 1};
    for (const auto& r : rectangles) {
        // Width runs from the first cell's left to the last cell's right edge, less one pixel. For
        // example, parts at 0 and 9, each 10 wide, give 9 + 10 - 0 - 1 = 18.
        const long long width = r.back()->left + r.back()->width - r.front()->left - 1;
        if (unit >= 0 && width != unit)
            return QStringLiteral("rectangles of different sizes");
        unit = width;
        int narrowest = r.front()->width, widest = r.front()->width, shadedParts = 0;
        for (const Cell* c : r) {
            // Every part must share the first cell's height and its own rectangle's top.
            if (c->height != cells[0]->height || c->top != r.front()->top)
                return QStringLiteral("parts of different heights");
            narrowest = std::min(narrowest, c->width);
            widest = std::max(widest, c->width);
            shadedParts += c->shaded ? 1 : 0;
        }
        // Parts may differ by one pixel of rounding, no more.
        if (widest - narrowest > 1)
            return QStringLiteral("unequal parts");
        // Each rectangle adds its shaded parts over its parts. Two rectangles of 4 parts with 3
        // and 1 shaded sum to 3/4 + 1/4, which equals a printed 1.
        shaded = shaded + Q{shadedParts, r.size()};
    }
    return shaded == valueQ(printed) ? QString() : QStringLiteral("shaded area is not the fraction");
}

// Empty when the key's answer to row k is right, checked from the printed row alone.
QString exerciseKeyFault(const Page& sheet, const Page& key, int k, const AlistirmaRow& row)
{
    // Every value comes from the printed sheet's cells; row is used only to choose the task.
    const QString line = sheet.cell(alistirmaCellName(k, AlistirmaRole::Line)).text;
    const auto cellOf = [&](AlistirmaRole role) { return sheet.cell(alistirmaCellName(k, role)).text.toInt(); };
    const Fraction printed{cellOf(AlistirmaRole::Whole), cellOf(AlistirmaRole::Numerator), cellOf(AlistirmaRole::Denominator)};
    const KeyFraction a = stackedAnswer(key, k);
    const Fraction& f = a.f;
    // same says whether the key's stacked answer has the printed value, and most tasks below
    // require it.
    const bool same = valueQ(f) == valueQ(printed);
    switch (row.task) {
    // Write takes its answer from the key's Whole, Numerator and Denominator cells for the row,
    // not from the stacked cells. It checks that answer against the words the line names.
    case AlistirmaTask::Write: {
        const auto keyOf = [&](AlistirmaRole role) { return key.cell(alistirmaCellName(k, role)).text.toInt(); };
        const Fraction written{keyOf(AlistirmaRole::Whole), keyOf(AlistirmaRole::Numerator), keyOf(AlistirmaRole::Denominator)};
        return KesirRules::wordsFault(wordsOfLine(line), written);
    }
    case AlistirmaTask::Read: {
        const QString words = key.cell(QStringLiteral("QRCevap%1").arg(k)).text;
        // Any answer containing 'bölü' fails before the words are compared with the printed
        // fraction.
        return words.contains(QStringLiteral("bölü")) ? QStringLiteral("read as 'bölü'") : KesirRules::wordsFault(words, printed);
    }
    case AlistirmaTask::DrawFigure:
        return figureFault(key, k, printed);
    case AlistirmaTask::ToImproper:
        // ToImproper needs the same value, no whole part and the printed denominator: printed 2
        // 1/3 must key as 7/3.
        return same && !a.wholePart && f.denominator == printed.denominator && f.numerator >= f.denominator ? QString()
                                                                                                             : QStringLiteral("not the improper fraction");
    case AlistirmaTask::ToMixedNumber:
        // ToMixedNumber needs a whole part of at least 1. The fraction may be absent, as for 6/3
        // keyed as 2, but when present it must be proper and over the printed denominator.
        return same && f.whole >= 1 && (!a.fraction || (f.numerator < f.denominator && f.denominator == printed.denominator))
            ? QString()
            : QStringLiteral("not the mixed number");
    case AlistirmaTask::Expand:
        // Expand keeps the whole part and multiplies the denominator by the line's factor: 2/3
        // with factor 3 must key as 6/9.
        return same && f.whole == printed.whole && f.denominator == printed.denominator * factorOfLine(line)
            ? QString()
            : QStringLiteral("not expanded by the line's factor");
    case AlistirmaTask::SimplifyBy:
        // SimplifyBy goes the other way: 6/9 with factor 3 must key as 2/3.
        return same && f.whole == printed.whole && f.denominator * factorOfLine(line) == printed.denominator
            ? QString()
            : QStringLiteral("not simplified by the line's factor");
    case AlistirmaTask::SimplifyFully:
        // SimplifyFully accepts any equal value whose fraction is in lowest terms, or a whole
        // number alone.
        return same && (!a.fraction || std::gcd(f.numerator, f.denominator) == 1) ? QString() : QStringLiteral("not in lowest terms");
    }
    return {};
}

}

class TestSweepKesir : public QObject {
    Q_OBJECT
private slots:
    void operationSheetsOverEveryOptionSet()
    {
        RandomSource rng;
        // One budget guards rng for the whole slot. The counters are reset before each sheet, so
        // the reported draws belong to that sheet alone.
        const Sweep::DrawBudget budget(rng, MaxSheetDraws);
        for (const KesirOptions& o : everyKesirOptions()) {
            for (int s = 0; s < 20 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                rng.resetCounters();
                QVector<KesirExercise> rows;
                // A non-empty over reports that the run reached the draw ceiling.
                const QString over = Sweep::overBudget([&] { rows = generateKesir(o, rng); });
                // Every sheet must hold exactly 26 rows and make no call with a bound of 0 or
                // less.
                if (!over.isEmpty() || rng.nonPositiveCalls() != 0 || rows.size() != 26)
                    QFAIL(qPrintable(QStringLiteral("%1, seed %2: %3 rows, %4 draws, %5 below n <= 0 %6")
                                         .arg(describe(o))
                                         .arg(Sweep::seedAt(s))
                                         .arg(rows.size())
                                         .arg(rng.draws())
                                         .arg(rng.nonPositiveCalls())
                                         .arg(over)));
                for (const KesirExercise& e : rows) {
                    // kesirFault checks each row against the option set it was drawn for.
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
        // The same per-sheet budget and counter reset apply here to the exercise generator.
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
                    // Index 3 of the row texts is the line. Texts 0 and 1 may be empty only for
                    // Write rows, where the pupil supplies the fraction.
                    if (texts[3].isEmpty() || (row.task != AlistirmaTask::Write && (texts[0].isEmpty() || texts[1].isEmpty())))
                        QFAIL(qPrintable(describe(o) + QStringLiteral(": empty row")));
                }
            }
        }
    }

    // Every key of every option set, checked from the printed problem by
    // substitution and inverses, never by the code that wrote it.
    void keysOverEveryOptionSet()
    {
        RandomSource rng;
        // One page is reused for all sheets: writeKesir overwrites it for each sheet before the
        // key is built from it.
        Page operations = kesirPage();
        for (const KesirOptions& o : everyKesirOptions()) {
            for (int s = 0; s < 5 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                // No budget is set in this slot; only the keys are checked.
                const QVector<KesirExercise> rows = generateKesir(o, rng);
                writeKesir(operations, rows);
                const Page key = kesirKey(operations, rows);
                for (int k = 1; k <= KesirExerciseCount; ++k) {
                    // k is 1-based to match the cell names, while rows is 0-based.
                    const QString fault = operationKeyFault(rows[k - 1], stackedAnswer(key, k));
                    if (!fault.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1, seed %2, exercise %3: ").arg(describe(o)).arg(Sweep::seedAt(s)).arg(k) + fault));
                }
            }
        }
        // The exercise page is likewise reused and rewritten for every sheet.
        Page exercises = alistirmaPage();
        for (const AlistirmaOptions& o : everyAlistirmaOptions()) {
            for (int s = 0; s < 5 * Sweep::seedCount(); ++s) {
                rng.seed(Sweep::seedAt(s));
                const AlistirmaSheet sheet = generateAlistirma(o.kind, o.fractions, rng);
                writeAlistirma(exercises, sheet, true);
                const Page key = alistirmaKey(exercises, sheet);
                for (int k = 1; k <= AlistirmaRowCount; ++k) {
                    const QString fault = exerciseKeyFault(exercises, key, k, sheet.rows[k - 1]);
                    if (!fault.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1, seed %2, row %3: ").arg(describe(o)).arg(Sweep::seedAt(s)).arg(k) + fault));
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
                // A kind that offers no relations still makes one chain, with an empty relation
                // that maps to Equal.
                QStringList relations = user.items(QStringLiteral("ComboBox3"));
                if (relations.isEmpty())
                    relations << QString();
                for (const QString& relation : relations) {
                    if (!relation.isEmpty())
                        QVERIFY(user.choose(QStringLiteral("ComboBox3"), relation));
                    const KesirOptions o = kesirOptionsNamed(operation, kind, relation);
                    ++chains;
                    // Each seed is one press, and the lambda regenerates the expected sheet from
                    // that same seed.
                    for (int s = 0; s < Sweep::seedCount(); ++s) {
                        QVector<KesirExercise> rule;
                        const QString where = describe(o) + QStringLiteral(", seed %1: ").arg(Sweep::seedAt(s));
                        const QString fault = pressFault(w, user, Sweep::seedAt(s), [&](RandomSource& r) { rule = generateKesir(o, r); });
                        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
                        for (int k = 1; k <= KesirExerciseCount; ++k) {
                            QStringList names;
                            // There are seven cells per exercise: the rule's exercise texts, then
                            // one cell that must read "=".
                            for (int role = 0; role < 7; ++role)
                                names << kesirCellName(k, KesirRole(role));
                            const auto texts = kesirTexts(rule[k - 1]);
                            const QStringList shown = cellTexts(w.sheet(), names);
                            QVERIFY2(shown == QStringList(texts.begin(), texts.end()) + QStringList{QStringLiteral("=")},
                                     qPrintable(where + shown.join(QLatin1Char(' '))));
                            // Roles 0, 1, 3, 4 and 5 must never be empty, while role 2 only has to
                            // match the rule's text.
                            for (int role : {0, 1, 3, 4, 5})
                                QVERIFY2(!shown[role].isEmpty(), qPrintable(where + QStringLiteral("empty cell ") + names[role]));
                        }
                    }
                }
            }
        }
        // The count of operation, kind and relation chains the combos offer must be exactly 16.
        QCOMPARE(chains, 16);
    }

    void exerciseWindowOverEveryItemChain()
    {
        ScriptedSeams seams;
        TFormVelnorKesirAlistirma w;
        Sweep::User user(w);
        int chains = 0;
        // The column choice is outermost, so every kind and fraction chain is pressed once in each
        // column mode.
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
                        // QRShape1 is visible exactly when two columns are chosen.
                        QCOMPARE(page.cell(QStringLiteral("QRShape1")).visible, two);
                        for (int k = 1; k <= AlistirmaRowCount; ++k) {
                            QStringList names;
                            // There are four cells per row, compared with the generator's texts;
                            // index 3 is the line and must never be empty.
                            for (int role = 0; role < 4; ++role)
                                names << alistirmaCellName(k, AlistirmaRole(role));
                            const auto texts = alistirmaTexts(o.kind, rule.rows[k - 1]);
                            const QStringList shown = cellTexts(page, names);
                            QVERIFY2(shown == QStringList(texts.begin(), texts.end()), qPrintable(where + shown.join(QLatin1Char(' '))));
                            QVERIFY2(!shown[3].isEmpty(), qPrintable(where + QStringLiteral("empty line ") + names[3]));
                            // In one-column mode only the odd rows are visible, while with two
                            // columns every row is.
                            for (const QString& name : names)
                                QVERIFY2(page.cell(name).visible == (two || k % 2 == 1), qPrintable(where + name));
                        }
                    }
                }
            }
        }
        // Two column choices times 26 kind and fraction chains.
        QCOMPARE(chains, 2 * 26);
    }
};

QTEST_MAIN(TestSweepKesir)
#include "tst_sweep_kesir.moc"
