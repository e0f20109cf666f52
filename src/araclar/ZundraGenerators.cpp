/*
 * Draws quiz questions. Each feature has a generator that shapes a pair of operands through redraw
 * loops and level-dependent limits, and drawPair() picks the generator. answerOf() computes the
 * answer from the feature's operation, and generateZundra() always makes ZundraQuestionCount
 * questions from one random source. The list functions give the combo items in display order. All
 * draws go through that one source in a fixed order, so a given seed always yields the same
 * questions.
 */
#include "ZundraGenerators.h"

#include "RandomSource.h"
#include "Digits.h"

#include <algorithm>

namespace {

using Level = ZundraLevel;

// The parameter of a level: pick(level, easy, medium, hard).
template <class T>
T pick(Level level, T easy, T medium, T hard)
{
    return level == Level::Easy ? easy : level == Level::Medium ? medium : hard;
}

// Digits units first to a number.
int fromDigits(const QVector<int>& units)
{
    // Units come first, so the loop starts at the last entry: {3, 2, 1} gives 1, then 12, then
    // 123.
    int v = 0;
    for (int i = int(units.size()) - 1; i >= 0; --i)
        v = v * 10 + units[i];
    return v;
}

struct Pair {
    int a;
    int b;
};

// The larger of the two first.
Pair larger(int x, int y) { return x > y ? Pair{x, y} : Pair{y, x}; }

Pair addOneDigit(Level level, RandomSource& r)
{
    const int m = pick(level, 5, 9, 9);
    // Only Hard keeps a drawn 0; the other levels redraw it.
    const bool noZero = level != Level::Hard;
    auto draw = [&] {
        int v = r.below(m + 1);
        while (noZero && v == 0)
            v = r.below(m + 1);
        return v;
    };
    const int a = draw();
    return {a, draw()};
}

Pair addNoCarry(Level level, RandomSource& r)
{
    const int s = pick(level, 2, 3, 4);
    int da = r.below(s) + 1;
    // With s = 4, da is redrawn while it is 2 or less and db while it is below 2; db is then
    // capped at da, so B never has more digits than A.
    while (da <= s / 2)
        da = r.below(s) + 1;
    int db = r.below(s) + 1;
    while (db < s / 2)
        db = r.below(s) + 1;
    db = std::min(db, da);

    QVector<int> a(da);
    for (int i = 0; i < da; ++i) {
        a[i] = r.below(9);
        // Only A's leading digit, its last entry, is redrawn while 0.
        while (i == da - 1 && a[i] == 0)
            a[i] = r.below(9);
    }
    // Each digit of B keeps its column's sum at most 9; a first 0 gets one redraw.
    QVector<int> b(db);
    for (int i = 0; i < db; ++i) {
        // Example: a column of A holding 7 gives a limit of 3 for B's digit there.
        const int limit = 10 - a[i];
        do {
            b[i] = r.below(limit);
            if (b[i] == 0)
                b[i] = r.below(limit);
        } while (i == db - 1 && b[i] == 0);
    }
    return {fromDigits(a), fromDigits(b)};
}

Pair addSimpleCarry(RandomSource& r)
{
    // Both digits of A are nonzero, and b is redrawn until u + b reaches 10, so the units column
    // always carries: u = 6 needs b of at least 4.
    int u = r.below(10);
    while (u == 0)
        u = r.below(10);
    int t = r.below(10);
    while (t == 0)
        t = r.below(10);
    int b = r.below(10);
    while (u + b < 10)
        b = r.below(10);
    return {10 * t + u, b};
}

Pair addMixed(Level level, RandomSource& r)
{
    const int n = powerOfTen(pick(level, 2, 3, 5));
    int a = r.below(n);
    while (a == 0)
        a = r.below(n);
    int b = r.below(n);
    // B is nonzero and at most A, so the larger operand stands on top.
    while (b == 0 || b > a)
        b = r.below(n);
    return {a, b};
}

Pair subtractOneDigit(Level level, RandomSource& r)
{
    switch (level) {
    // Easy and Medium make b one more than a draw below a; at Medium, a = 1 gives 1 − 1 directly.
    case Level::Easy: {
        const int a = r.below(4) + 2;
        return {a, r.below(a) + 1};
    }
    case Level::Medium: {
        const int a = r.below(9) + 1;
        return {a, a == 1 ? 1 : r.below(a) + 1};
    }
    case Level::Hard:
        break;
    }
    // At Hard, a drawn 0 gets a second draw only when below(2) gives 0, and a 0 that remains gives
    // 0 − 0. b gets one redraw if it equals a and one more if it is 0, without looping.
    int a = r.below(10);
    if (a == 0 && r.below(2) == 0)
        a = r.below(10);
    if (a == 0)
        return {0, 0};
    int b = r.below(a + 1);
    if (b == a)
        b = r.below(a + 1);
    if (b == 0)
        b = r.below(a + 1);
    return {a, b};
}

Pair subtractBelowTwenty(RandomSource& r)
{
    int a = r.below(20);
    // a is redrawn until it is at least 10, so the minuend has two digits.
    while (a < 10)
        a = r.below(20);
    return {a, r.below(9) + 1};
}

Pair subtractNoBorrow(Level level, RandomSource& r)
{
    const int s = pick(level, 2, 3, 4);
    // A's digit count is 2 plus a draw below s − 1, and B's is 2 plus a draw below A's count less
    // one. Every digit is 1 plus its draw, and B's digit in each column is drawn below A's digit
    // there.
    const int da = r.below(s - 1) + 2;
    const int db = r.below(da - 1) + 2;
    QVector<int> a(da);
    for (int& digit : a)
        digit = r.below(9) + 1;
    QVector<int> b(db);
    for (int i = 0; i < db; ++i)
        b[i] = r.below(a[i]) + 1;
    return {fromDigits(a), fromDigits(b)};
}

Pair subtractBorrow(Level level, RandomSource& r)
{
    // b is one more than a draw below a, so it is at least 1.
    const int a = r.below(powerOfTen(pick(level, 2, 3, 4)) - 1) + 1;
    return {a, r.below(a) + 1};
}

Pair multiplyOneDigit(Level level, RandomSource& r)
{
    const int m = pick(level, 4, 6, 9);
    const int a = r.below(m - 1) + 2;
    return {a, r.below(m - 1) + 2};
}

Pair multiplyTable(Level level, RandomSource& r)
{
    const int m = pick(level, 4, 6, 9);
    const int b = r.below(m - 1) + 2;
    // b follows the level but a does not: a is always 2 plus a draw below 8, and b is drawn first.
    return {r.below(8) + 2, b};
}

Pair multiplyNoCarry(Level level, RandomSource& r)
{
    const int b = r.below(3) + 2;
    const int count = r.below(pick(level, 2, 3, 4) - 1) + 2;
    int a = 0;
    // Digits are built from the leading one down. Each is redrawn while its product with b exceeds
    // 9, so no column carries: with b = 3 each digit is at most 3. The leading digit is never 0.
    for (int i = count - 1; i >= 0; --i) {
        int digit = r.below(10);
        while (digit * b > 9 || (i == count - 1 && digit == 0))
            digit = r.below(10);
        a = a * 10 + digit;
    }
    return {a, b};
}

Pair multiplyByOneDigit(Level level, RandomSource& r)
{
    const int a = r.below(powerOfTen(pick(level, 2, 3, 4))) + 1;
    return {a, r.below(pick(level, 4, 6, 9) - 1) + 2};
}

Pair multiplyManySimple(Level level, RandomSource& r)
{
    const int largest = pick(level, 4, 6, 9);
    auto number = [&](int digits) {
        QVector<int> units(digits);
        for (int& d : units)
            d = r.below(largest + 1);
        const int v = fromDigits(units);
        // A value under 10, such as digits {0, 0}, is raised by 10, so neither operand has a
        // single digit.
        return v < 10 ? v + 10 : v;
    };
    const int x = number(pick(level, 3, 4, 5));
    return larger(x, number(pick(level, 2, 2, 3)));
}

Pair multiplyManyCarry(Level level, RandomSource& r)
{
    const int x = r.below(powerOfTen(pick(level, 3, 4, 5)) - 10) + 10;
    return larger(x, r.below(powerOfTen(pick(level, 2, 2, 3)) - 10) + 10);
}

Pair divideBasic(Level level, RandomSource& r)
{
    const int d = r.below(pick(level, 3, 5, 9) - 1) + 2;
    const int q = r.below(pick(level, 5, 7, 9) - 1) + 2;
    // Only Hard adds a remainder, drawn below d, and the answer is still q by integer division: d
    // = 4, q = 6, rest = 3 gives 27, and 27 / 4 is 6.
    const int rest = level == Level::Hard ? r.below(d) : 0;
    return {d * q + rest, d};
}

Pair divideAdvanced(Level level, RandomSource& r)
{
    const int d = r.below(powerOfTen(level == Level::Hard ? 2 : 1) - 2) + 2;
    const int n = pick(level, 100, 1000, 10000);
    // q is a nonzero draw below n / d; with d = 7 and n = 100 it is drawn below 14.
    int q = r.below(n / d);
    while (q == 0)
        q = r.below(n / d);
    // Easy gives an exact division; the other levels add a remainder drawn with belowLong.
    const int rest = level == Level::Easy ? 0 : r.belowLong(d);
    return {d * q + rest, d};
}

Pair drawPair(ZundraFeature feature, Level level, RandomSource& r)
{
    switch (feature) {
    case ZundraFeature::AddOneDigit: return addOneDigit(level, r);
    case ZundraFeature::AddNoCarry: return addNoCarry(level, r);
    case ZundraFeature::AddSimpleCarry: return addSimpleCarry(r);
    case ZundraFeature::AddMixed: return addMixed(level, r);
    case ZundraFeature::SubtractOneDigit: return subtractOneDigit(level, r);
    case ZundraFeature::SubtractBelowTwenty: return subtractBelowTwenty(r);
    case ZundraFeature::SubtractNoBorrow: return subtractNoBorrow(level, r);
    case ZundraFeature::SubtractBorrow: return subtractBorrow(level, r);
    case ZundraFeature::MultiplyOneDigit: return multiplyOneDigit(level, r);
    case ZundraFeature::MultiplyTable: return multiplyTable(level, r);
    case ZundraFeature::MultiplyNoCarry: return multiplyNoCarry(level, r);
    case ZundraFeature::MultiplyByOneDigit: return multiplyByOneDigit(level, r);
    case ZundraFeature::MultiplyManySimple: return multiplyManySimple(level, r);
    case ZundraFeature::MultiplyManyCarry: return multiplyManyCarry(level, r);
    case ZundraFeature::DivideBasic: return divideBasic(level, r);
    case ZundraFeature::DivideAdvanced: return divideAdvanced(level, r);
    }
    return {};
}

int answerOf(Operation operation, Pair p)
{
    switch (operation) {
    case Operation::Toplama: return p.a + p.b;
    case Operation::Cikarma: return p.a - p.b;
    case Operation::Carpma: return p.a * p.b;
    // Integer division drops any remainder a division question carries.
    case Operation::Bolme: return p.a / p.b;
    }
    return 0;
}

}

Choices<ZundraFeature> zundraFeatures(Operation operation)
{
    using F = ZundraFeature;
    const QString oneDigit = QStringLiteral("Tek Basamaklı Sayılarla");
    switch (operation) {
    case Operation::Toplama:
        return {{oneDigit, F::AddOneDigit},
                {QStringLiteral("Eldesiz Toplama"), F::AddNoCarry},
                {QStringLiteral("Eldeli Toplama (Basit)"), F::AddSimpleCarry},
                {QStringLiteral("Eldeli sayılarla karışık"), F::AddMixed}};
    case Operation::Cikarma:
        return {{oneDigit, F::SubtractOneDigit},
                {QStringLiteral("20'den küçük sayılar ile"), F::SubtractBelowTwenty},
                {QStringLiteral("Onluk bozmadan çıkarma"), F::SubtractNoBorrow},
                {QStringLiteral("Onluk bozarak çıkarma"), F::SubtractBorrow}};
    case Operation::Carpma:
        return {{oneDigit, F::MultiplyOneDigit},
                {QStringLiteral("Çarpım tablosu"), F::MultiplyTable},
                {QStringLiteral("Eldesiz çarpma"), F::MultiplyNoCarry},
                {QStringLiteral("Tek basamaklı sayı ile eldeli"), F::MultiplyByOneDigit},
                {QStringLiteral("Çok basamaklı sayılarla basit"), F::MultiplyManySimple},
                {QStringLiteral("Çok basamaklı sayılarla eldeli"), F::MultiplyManyCarry}};
    case Operation::Bolme:
        return {{QStringLiteral("Temel bölme (2-3. sınıf)"), F::DivideBasic},
                {QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"), F::DivideAdvanced}};
    }
    return {};
}

Choices<int> zundraQuestionCounts()
{
    Choices<int> counts;
    // Five items, "10 Soru" up to "50 Soru", each standing for its number.
    for (int n = 10; n <= 50; n += 10)
        counts.append({QStringLiteral("%1 Soru").arg(n), n});
    return counts;
}

Choices<ZundraLevel> zundraLevels()
{
    return {{QStringLiteral("Kolay"), ZundraLevel::Easy},
            {QStringLiteral("Orta"), ZundraLevel::Medium},
            {QStringLiteral("Zor"), ZundraLevel::Hard}};
}

Operation operationOf(ZundraFeature feature)
{
    // The comparisons follow the enum's declared order, so each operation's features must stay in
    // one block, addition first and division last.
    if (feature <= ZundraFeature::AddMixed)
        return Operation::Toplama;
    if (feature <= ZundraFeature::SubtractBorrow)
        return Operation::Cikarma;
    if (feature <= ZundraFeature::MultiplyManyCarry)
        return Operation::Carpma;
    return Operation::Bolme;
}

QVector<ZundraQuestion> generateZundra(ZundraFeature feature, ZundraLevel level, RandomSource& random)
{
    const Operation operation = operationOf(feature);
    QVector<ZundraQuestion> questions;
    // All 50 questions are drawn whatever count is chosen; answer() stops at the smaller of the
    // chosen count and the list's size.
    questions.reserve(ZundraQuestionCount);
    for (int i = 0; i < ZundraQuestionCount; ++i) {
        const Pair p = drawPair(feature, level, random);
        questions.append({p.a, p.b, answerOf(operation, p)});
    }
    return questions;
}
