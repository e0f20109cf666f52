/*
 * Draws the random exercises of a fraction-operations sheet. generateKesir repeats 26 times and
 * sends each exercise to the addition rule, the subtraction rule or the shared
 * product-and-quotient rule for the chosen operation. Each rule takes its denominators, numerators
 * and whole parts from the one RandomSource in a fixed order. A source in the same state therefore
 * yields the same sheet, and moving any draw changes it. kesirTexts turns a finished exercise into
 * the page's six strings.
 */
#include "KesirGenerators.h"

#include "RandomSource.h"

#include <utility>

namespace {

struct Denominators {
    int first = 0;
    int second = 0;
};

int inRange(RandomSource& random, int lo, int hi)
{
    // Both ends are included: 2..5 draws below(4) and adds 2.
    return lo + random.below(hi - lo + 1);
}

int properNumerator(RandomSource& random, int denominator)
{
    // Gives 1 to denominator - 1, so the fraction stays proper; a denominator of 5 gives 1..4.
    return random.below(denominator - 1) + 1;
}

// One denominator 2, 3 or 4 times the other; a coin decides which one is larger.
Denominators multipleScheme(RandomSource& random, int lo, int hi)
{
    const int c = random.below(2);
    const int base = inRange(random, lo, hi);
    const int factor = random.below(3) + 2;
    // A base of 3 and a factor of 4 give {3, 12} or {12, 3}.
    return c != 0 ? Denominators{base, base * factor} : Denominators{base * factor, base};
}

// Half the time the multiple scheme, otherwise two free denominators that may be equal.
Denominators mixedScheme(RandomSource& random, int lo, int hi)
{
    if (random.below(2) != 0)
        return multipleScheme(random, lo, hi);
    const int first = inRange(random, lo, hi);
    return {first, inRange(random, lo, hi)};
}

Denominators schemeFor(RandomSource& random, DenominatorRelation relation, int lo, int hi)
{
    // Every relation but Multiple, Different included, goes to the mixed scheme.
    return relation == DenominatorRelation::Multiple ? multipleScheme(random, lo, hi) : mixedScheme(random, lo, hi);
}

// N1/D1 ends strictly above N2/D2, so the difference stays positive; t past
// D1 is held at D1 (the whole, D1/D1).
std::pair<int, int> subtractionNumerators(RandomSource& random, Denominators d)
{
    // Gives 1..D2 - 2, so D2 must be at least 3; the subtraction rule's lower bound of 3 keeps it
    // so.
    const int second = random.below(d.second - 2) + 1;
    // Lands one to five above the whole part of N2·D1/D2, which puts N1/D1 above N2/D2. For D1 =
    // 6, D2 = 3 and N2 = 1 that whole part is 2, so t runs 3..7 and is held at 6.
    const int t = random.below(5) + second * d.first / d.second + 1;
    return {t > d.first ? d.first : t, second};
}

// Whole parts 0..4 each, on sheets that have them.
void drawWholes(const KesirOptions& o, KesirExercise& e, RandomSource& random)
{
    if (o.kind != KesirKind::WithWhole)
        return;
    e.first.whole = random.below(5);
    e.second.whole = random.below(5);
}

KesirExercise addition(const KesirOptions& o, RandomSource& random)
{
    KesirExercise e;
    Denominators d;
    if (o.relation == DenominatorRelation::Equal) {
        // A proper sheet's common denominator is 2..9; a sheet with wholes gets 2..11.
        const int common = o.kind == KesirKind::Proper ? random.below(8) + 2 : random.below(10) + 2;
        d = {common, common};
        e.first.numerator = properNumerator(random, d.first);
        e.second.numerator = properNumerator(random, d.second);
        drawWholes(o, e, random);
    } else {
        // Here the wholes are drawn before the denominators, while in the equal case they come
        // after the numerators; this order decides which draw feeds which value.
        drawWholes(o, e, random);
        // Gives denominators 2..5, or up to 20 when one is a multiple of the other.
        d = schemeFor(random, o.relation, 2, 5);
        e.first.numerator = properNumerator(random, d.first);
        e.second.numerator = properNumerator(random, d.second);
    }
    e.first.denominator = d.first;
    e.second.denominator = d.second;
    return e;
}

KesirExercise subtraction(const KesirOptions& o, RandomSource& random)
{
    KesirExercise e;
    // The second whole part never exceeds the first, so no borrowing is needed.
    if (o.kind == KesirKind::WithWhole) {
        e.first.whole = random.below(5);
        e.second.whole = random.below(e.first.whole + 1);
    }
    if (o.relation == DenominatorRelation::Equal) {
        int common = 0;
        if (o.kind == KesirKind::Proper) {
            // Gives a denominator of 3..9 with a first numerator of 2..common - 1.
            common = random.below(7) + 3;
            e.first.numerator = random.below(common - 2) + 2;
        } else {
            common = random.below(8) + 3;
            // With wholes the denominator is 3..10 and the first numerator 3..common, so the
            // numerator may equal the denominator.
            e.first.numerator = random.below(common - 2) + 3;
        }
        // Taking 1..first numerator - 1 keeps the difference positive.
        e.second.numerator = random.below(e.first.numerator - 1) + 1;
        e.first.denominator = e.second.denominator = common;
        return e;
    }
    // Bases start at 3, so subtractionNumerators always gets a second denominator of at least 3.
    const Denominators d = schemeFor(random, o.relation, 3, 5);
    std::tie(e.first.numerator, e.second.numerator) = subtractionNumerators(random, d);
    e.first.denominator = d.first;
    e.second.denominator = d.second;
    return e;
}

KesirExercise productOrQuotient(const KesirOptions& o, RandomSource& random)
{
    KesirExercise e;
    drawWholes(o, e, random);
    // Denominators are 2..6; this rule does not read the relation option.
    e.first.denominator = random.below(5) + 2;
    e.second.denominator = random.below(5) + 2;
    e.first.numerator = properNumerator(random, e.first.denominator);
    e.second.numerator = properNumerator(random, e.second.denominator);
    return e;
}

}

std::array<QString, 6> kesirTexts(const KesirExercise& e)
{
    QString op = operationSign(e.operation);
    // A zero second whole adds nothing and leaves the bare sign.
    if (e.second.whole != 0)
        op += QLatin1Char(' ') + QString::number(e.second.whole);
    return {QString::number(e.first.numerator), QString::number(e.first.denominator), wholeText(e.first.whole), op,
            QString::number(e.second.numerator), QString::number(e.second.denominator)};
}

QVector<KesirExercise> generateKesir(const KesirOptions& options, RandomSource& random)
{
    QVector<KesirExercise> exercises;
    exercises.reserve(KesirExerciseCount);
    for (int k = 0; k < KesirExerciseCount; ++k) {
        KesirExercise e;
        switch (options.operation) {
        case Operation::Toplama:
            e = addition(options, random);
            break;
        case Operation::Cikarma:
            e = subtraction(options, random);
            break;
        case Operation::Carpma:
        case Operation::Bolme:
            e = productOrQuotient(options, random);
            break;
        }
        // The rules leave the operation at its default, so it is set here for every exercise.
        e.operation = options.operation;
        exercises.append(e);
    }
    return exercises;
}
