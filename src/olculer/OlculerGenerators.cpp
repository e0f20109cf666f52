/*
 * Turns a kind and level into a drawing rule, then draws measurement-conversion problems from that
 * rule's table. Each table row lists which problem fields to draw and how, plus a function that
 * writes the text and one that computes exact answers. Some rows point at a shared sub-table
 * instead, picked by a second draw. A problem stores only its rule, type, sub-type and drawn
 * numbers, so rowOf finds its row again to recompute both text and answers. generateOlculer draws
 * all 48 problems and then empties the right column in one-column mode.
 */
#include "OlculerGenerators.h"

#include "Digits.h"
#include "RandomSource.h"

#include <vector>

// The order matches the kind combo, so an index into this list is an OlculerKind value.
const QList<OlculerKind>& olculerKinds()
{
    static const QList<OlculerKind> kinds{OlculerKind::Uzunluk, OlculerKind::Saat, OlculerKind::Zaman,
                                          OlculerKind::Kutle, OlculerKind::Sivi};
    return kinds;
}

// Length offers all six levels, Saat only basic operations, and the other three kinds basic and
// hard operations.
const QList<OlculerLevel>& olculerLevels(OlculerKind kind)
{
    using L = OlculerLevel;
    static const QList<L> length{L::BasitCeviriler, L::BasitIslemler, L::OrtaCeviriler,
                                 L::OrtaIslemler,   L::ZorCeviriler,  L::ZorIslemler};
    static const QList<L> hours{L::BasitIslemler};
    static const QList<L> basicAndHard{L::BasitIslemler, L::ZorIslemler};
    switch (kind) {
    case OlculerKind::Uzunluk: return length;
    case OlculerKind::Saat: return hours;
    default: return basicAndHard;
    }
}

// A level that the kind does not offer gives no rule; for example, Saat with ZorIslemler.
std::optional<OlculerRule> olculerRule(const OlculerOptions& options)
{
    if (!options.kind || !options.level || !olculerLevels(*options.kind).contains(*options.level))
        return std::nullopt;
    const bool hard = *options.level == OlculerLevel::ZorIslemler || *options.level == OlculerLevel::ZorCeviriler;
    switch (*options.kind) {
    case OlculerKind::Uzunluk:
        // A conversion level draws with the rule of the operations level beside it.
        if (hard)
            return OlculerRule::LengthHard;
        // Both middle levels draw from the middle table, and both basic levels fall through to the
        // basic one.
        if (*options.level == OlculerLevel::OrtaIslemler || *options.level == OlculerLevel::OrtaCeviriler)
            return OlculerRule::LengthMiddle;
        return OlculerRule::LengthBasic;
    case OlculerKind::Saat: return OlculerRule::HoursMinutes;
    case OlculerKind::Zaman: return hard ? OlculerRule::TimeHard : OlculerRule::TimeBasic;
    case OlculerKind::Kutle: return hard ? OlculerRule::MassHard : OlculerRule::MassBasic;
    case OlculerKind::Sivi: return hard ? OlculerRule::LiquidHard : OlculerRule::LiquidBasic;
    }
    // Reached only for a kind value outside the enum.
    return std::nullopt;
}

// Whole 3 and fraction 45 give "3,45"; the fraction is printed as a plain number, so 0 and 5 give
// "0,5".
QString decimalText(int whole, int fraction)
{
    return QString::number(whole) + QLatin1Char(',') + QString::number(fraction);
}

namespace {

using P = OlculerProblem;

// field := (RandomBelow(bound) + plus) * times
struct Draw {
    // A pointer to the problem member the draw fills, so one Draw type can target n, a, b, w, f or
    // e.
    int P::*field;
    int bound;
    int plus;
    int times;
};

// Each helper returns a draw whose value is the random result plus 1, times the factor, so n(100,
// 100) gives 100, 200 … 10000. The FromZero helpers add 0 instead and can yield 0.
Draw n(int bound, int times = 1) { return {&P::n, bound, 1, times}; }
Draw a(int bound, int times = 1) { return {&P::a, bound, 1, times}; }
Draw b(int bound, int times = 1) { return {&P::b, bound, 1, times}; }
Draw bFromZero(int bound, int times) { return {&P::b, bound, 0, times}; }
Draw wFromZero(int bound) { return {&P::w, bound, 0, 1}; }
Draw w(int bound) { return {&P::w, bound, 1, 1}; }
Draw f(int bound) { return {&P::f, bound, 1, 1}; }
Draw e(int bound) { return {&P::e, bound, 1, 1}; }

using V = OlculerValue;
using Answers = QList<OlculerValue>;

// Answers stay exact ratios; times and plus scale and shift them without rounding.
V exact(qint64 num, qint64 den = 1) { return ratio(num, den); }
V times(V v, qint64 k) { return v * ratio(k); }
V plus(V v, qint64 k) { return v + ratio(k); }

// The decimal number as printed: its fractional part has as many places as digits.
V decimal(const P& p) { return exact(qint64(p.w) * powerOfTen(QString::number(p.f).size()) + p.f, powerOfTen(QString::number(p.f).size())); }

// "total small = ........ big + ........ small": the printed total split, so
// a total of a whole number of big units leaves 0 small ones.
Answers split(qint64 total, qint64 ratio) { return {exact(total / ratio), exact(total % ratio)}; }

// Declared ahead so that TypeRules, used by the shared member, can name it.
struct TypeRule;
using TypeRules = std::vector<TypeRule>;

// One row of a rule table. A row that points at a shared sub-rule draws its
// sub-type first and then takes that sub-rule's row instead.
struct TypeRule {
    // Applied in order by drawProblem; fields a row does not list stay 0.
    std::vector<Draw> draws;
    QString (*text)(const P&) = nullptr;
    Answers (*answer)(const P&) = nullptr;
    // When set, this row's draws, text and answer go unused and a sub-row of the shared table
    // stands in.
    const TypeRules* shared = nullptr;
};

// Overloads that let cat take numbers, UTF-8 literals and QStrings in one call.
void put(QString& s, int value) { s += QString::number(value); }
void put(QString& s, const char* utf8) { s += QString::fromUtf8(utf8); }
void put(QString& s, const QString& text) { s += text; }

// A fold expression appends the parts left to right: cat(3, " m = ") gives "3 m = ".
template <class... Parts>
QString cat(const Parts&... parts)
{
    QString s;
    (put(s, parts), ...);
    return s;
}

QString dec(const P& p) { return decimalText(p.w, p.f); }

// Gives count identical rows pointing at one shared table. In lengthMiddle, 5 of its 12 types lead
// there, so a shared sub-row comes up 5 times in 12 and each of its five rows then 1 time in 5.
TypeRules sharedRows(const TypeRules& shared, int count)
{
    return TypeRules(count, TypeRule{{}, nullptr, nullptr, &shared});
}

// Appends more after rows and returns the combined table by value.
TypeRules joined(TypeRules rows, const TypeRules& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Five types. The second draws 100 to 10000 cm, so the metre answer exact(n, 100) is whole or has
// up to two decimals; for example, 250 cm gives 2,5.
const TypeRules lengthBasic{
    {{n(100)}, [](const P& p) { return cat(p.n, " m = ........ cm "); }, [](const P& p) { return Answers{exact(p.n * 100)}; }},
    {{n(100, 100)}, [](const P& p) { return cat(p.n, " cm = ........ m "); }, [](const P& p) { return Answers{exact(p.n, 100)}; }},
    {{a(10), b(100)}, [](const P& p) { return cat(p.a, " m + ", p.b, " cm = ........ cm "); },
     [](const P& p) { return Answers{exact(p.a * 100 + p.b)}; }},
    {{a(10), b(100)}, [](const P& p) { return cat(p.a * 100 + p.b, " cm = ........ m + ........ cm "); },
     [](const P& p) { return split(p.a * 100 + p.b, 100); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " m'nin yarısı kaç cm'dir?"); }, [](const P& p) { return Answers{exact(p.n * 50)}; }},
};

// In the fourth row, a and b are 1 to 9 and the centimetres printed are b × 100, so the sum is
// always whole metres.
const TypeRules lengthMiddleShared{
    {{a(10), b(100)}, [](const P& p) { return cat(p.a, " m + ", p.b, " cm = ........ cm "); },
     [](const P& p) { return Answers{exact(p.a * 100 + p.b)}; }},
    {{a(10), b(1000)}, [](const P& p) { return cat(p.a, " km + ", p.b, " m = ........ m "); },
     [](const P& p) { return Answers{exact(p.a * 1000 + p.b)}; }},
    {{a(10), b(100)}, [](const P& p) { return cat(p.a, " cm + ", p.b, " mm = ........ mm "); },
     [](const P& p) { return Answers{exact(p.a * 10 + p.b)}; }},
    {{a(9), b(9)}, [](const P& p) { return cat(p.a, " m + ", p.b * 100, " cm = ........ m "); },
     [](const P& p) { return Answers{exact(p.a + p.b)}; }},
    {{a(10), b(1000)}, [](const P& p) { return cat(p.a, " km - ", p.b, " m = ........ m "); },
     [](const P& p) { return Answers{exact(p.a * 1000 - p.b)}; }},
};

// Seven conversion types of its own followed by five rows that lead to the shared sums, for 12
// types.
const TypeRules lengthMiddle = joined(
    {
        {{n(100)}, [](const P& p) { return cat(p.n, " m = ........ cm "); }, [](const P& p) { return Answers{exact(p.n * 100)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n, " m = ........ mm "); }, [](const P& p) { return Answers{exact(p.n * 1000)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n * 1000, " m = ........ km "); }, [](const P& p) { return Answers{exact(p.n)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n, " km = ........ m "); }, [](const P& p) { return Answers{exact(p.n * 1000)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n, " cm = ........ mm "); }, [](const P& p) { return Answers{exact(p.n * 10)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n * 100, " mm = ........ cm "); }, [](const P& p) { return Answers{exact(p.n * 10)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n * 1000, " mm = ........ m "); }, [](const P& p) { return Answers{exact(p.n)}; }},
    },
    sharedRows(lengthMiddleShared, 5));

// Sums on a decimal number: w 2, f 5 and b 30 print "2,5 m + 30 cm" with the answer 2,5 × 100 + 30
// = 280.
const TypeRules lengthHardShared{
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " m + ", p.b, " cm = ........ cm "); },
     [](const P& p) { return Answers{plus(times(decimal(p), 100), p.b)}; }},
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " km + ", p.b, " m = ........ m "); },
     [](const P& p) { return Answers{plus(times(decimal(p), 1000), p.b)}; }},
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " cm + ", p.b, " mm = ........ mm "); },
     [](const P& p) { return Answers{plus(times(decimal(p), 10), p.b)}; }},
    {{a(9), b(9)}, [](const P& p) { return cat(p.a, " m + ", p.b * 100, " cm = ........ m "); },
     [](const P& p) { return Answers{exact(p.a + p.b)}; }},
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " km - ", p.b, " m = ........ m "); },
     [](const P& p) { return Answers{plus(times(decimal(p), 1000), -p.b)}; }},
};

// Eight conversions plus four rows leading to the shared sums, for 12 types. e draws 1 to 3, so n
// × 10^e mm divided by 1000 can end in up to three decimals.
const TypeRules lengthHard = joined(
    {
        {{wFromZero(10), f(100)}, [](const P& p) { return cat(dec(p), " m = ........ cm "); },
         [](const P& p) { return Answers{times(decimal(p), 100)}; }},
        {{wFromZero(10), f(100)}, [](const P& p) { return cat(dec(p), " m = ........ mm "); },
         [](const P& p) { return Answers{times(decimal(p), 1000)}; }},
        {{n(100), e(3)}, [](const P& p) { return cat(p.n * powerOfTen(p.e), " m = ........ km "); },
         [](const P& p) { return Answers{exact(p.n * powerOfTen(p.e), 1000)}; }},
        {{wFromZero(10), f(99)}, [](const P& p) { return cat(dec(p), " km = ........ m "); },
         [](const P& p) { return Answers{times(decimal(p), 1000)}; }},
        {{wFromZero(10), f(999)}, [](const P& p) { return cat(dec(p), " km = ........ m "); },
         [](const P& p) { return Answers{times(decimal(p), 1000)}; }},
        {{wFromZero(10), f(100)}, [](const P& p) { return cat(dec(p), " cm = ........ mm "); },
         [](const P& p) { return Answers{times(decimal(p), 10)}; }},
        {{n(100)}, [](const P& p) { return cat(p.n, " mm = ........ cm "); }, [](const P& p) { return Answers{exact(p.n, 10)}; }},
        {{n(100), e(3)}, [](const P& p) { return cat(p.n * powerOfTen(p.e), " mm = ........ m "); },
         [](const P& p) { return Answers{exact(p.n * powerOfTen(p.e), 1000)}; }},
    },
    sharedRows(lengthHardShared, 4));

// b(11, 5) gives 5 to 55 minutes. bFromZero(12, 5) gives 0 to 55, so a total such as 120 minutes
// splits into 2 hours and 0 minutes.
const TypeRules hoursMinutes{
    {{n(5)}, [](const P& p) { return cat(p.n, " saat = ........ dakika "); }, [](const P& p) { return Answers{exact(p.n * 60)}; }},
    {{n(5, 60)}, [](const P& p) { return cat(p.n, " dakika = ........ saat "); }, [](const P& p) { return Answers{exact(p.n, 60)}; }},
    {{a(5), b(11, 5)}, [](const P& p) { return cat(p.a, " saat + ", p.b, " dakika = ........ dakika "); },
     [](const P& p) { return Answers{exact(p.a * 60 + p.b)}; }},
    {{a(5), bFromZero(12, 5)},
     [](const P& p) { return cat(p.a * 60 + p.b, " dakika = ........ saat + ........ dakika "); },
     [](const P& p) { return split(p.a * 60 + p.b, 60); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " yarım saat = ........ dakika"); }, [](const P& p) { return Answers{exact(p.n * 30)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " çeyrek saat = ........ dakika"); }, [](const P& p) { return Answers{exact(p.n * 15)}; }},
};

// The reverse rows draw multiples of the divisor; n(10, 24) gives 24 to 240 hours, so 48 hours
// gives exactly 2 days.
const TypeRules timeBasic{
    {{n(10)}, [](const P& p) { return cat(p.n, " gün = ........ saat "); }, [](const P& p) { return Answers{exact(p.n * 24)}; }},
    {{n(10, 24)}, [](const P& p) { return cat(p.n, " saat = ........ gün "); }, [](const P& p) { return Answers{exact(p.n, 24)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " saat = ........ dakika "); }, [](const P& p) { return Answers{exact(p.n * 60)}; }},
    {{n(10, 60)}, [](const P& p) { return cat(p.n, " dakika = ........ saat "); }, [](const P& p) { return Answers{exact(p.n, 60)}; }},
    {{a(9), b(59)}, [](const P& p) { return cat(p.a, " saat + ", p.b, " dakika = ........ dakika "); },
     [](const P& p) { return Answers{exact(p.a * 60 + p.b)}; }},
    {{a(9), b(59)}, [](const P& p) { return cat(p.a * 60 + p.b, " dakika = ........ saat + ........ dakika "); },
     [](const P& p) { return split(p.a * 60 + p.b, 60); }},
    {{n(9)}, [](const P& p) { return cat(p.n, " saatin yarısı kaç dakikadır?"); }, [](const P& p) { return Answers{exact(p.n * 30)}; }},
    {{n(9)}, [](const P& p) { return cat(p.n, " günün yarısı kaç saattir?"); }, [](const P& p) { return Answers{exact(p.n * 12)}; }},
};

// Eighteen types. Every reverse conversion draws a multiple of its ratio, so those answers are
// whole.
const TypeRules timeHard{
    {{n(10)}, [](const P& p) { return cat(p.n, " gün = ........ sa "); }, [](const P& p) { return Answers{exact(p.n * 24)}; }},
    {{n(10, 24)}, [](const P& p) { return cat(p.n, " sa = ........ gün "); }, [](const P& p) { return Answers{exact(p.n, 24)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " sa = ........ dk "); }, [](const P& p) { return Answers{exact(p.n * 60)}; }},
    {{n(10, 60)}, [](const P& p) { return cat(p.n, " dk = ........ sa "); }, [](const P& p) { return Answers{exact(p.n, 60)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " dk = ........ sn "); }, [](const P& p) { return Answers{exact(p.n * 60)}; }},
    {{n(10, 60)}, [](const P& p) { return cat(p.n, " sn = ........ dk "); }, [](const P& p) { return Answers{exact(p.n, 60)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " sa = ........ sn "); }, [](const P& p) { return Answers{exact(p.n * 3600)}; }},
    {{n(10, 3600)}, [](const P& p) { return cat(p.n, " sn = ........ sa "); }, [](const P& p) { return Answers{exact(p.n, 3600)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " yıl = ........ ay "); }, [](const P& p) { return Answers{exact(p.n * 12)}; }},
    {{n(10, 12)}, [](const P& p) { return cat(p.n, " ay = ........ yıl "); }, [](const P& p) { return Answers{exact(p.n, 12)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " ay = ........ gün "); }, [](const P& p) { return Answers{exact(p.n * 30)}; }},
    {{n(10, 30)}, [](const P& p) { return cat(p.n, " gün = ........ ay "); }, [](const P& p) { return Answers{exact(p.n, 30)}; }},
    {{n(10)}, [](const P& p) { return cat(p.n, " hafta = ........ gün "); }, [](const P& p) { return Answers{exact(p.n * 7)}; }},
    {{n(10, 7)}, [](const P& p) { return cat(p.n, " gün = ........ hafta "); }, [](const P& p) { return Answers{exact(p.n, 7)}; }},
    {{a(9), b(23)}, [](const P& p) { return cat(p.a, " gün + ", p.b, " sa = ........ sa "); },
     [](const P& p) { return Answers{exact(p.a * 24 + p.b)}; }},
    {{a(9), b(29)}, [](const P& p) { return cat(p.a * 30 + p.b, " gün = ........ ay + ........ gün "); },
     [](const P& p) { return split(p.a * 30 + p.b, 30); }},
    {{n(9)}, [](const P& p) { return cat(p.n, " ayın yarısı kaç gündür?"); }, [](const P& p) { return Answers{exact(p.n * 15)}; }},
    // A year is 365 days, so half of an odd number of years ends in ,5.
    {{n(9)}, [](const P& p) { return cat(p.n, " yılın yarısı kaç gündür?"); }, [](const P& p) { return Answers{exact(p.n * 365, 2)}; }},
};

// Mass and liquid share one shape: big unit, small unit at a thousand to one.
TypeRules thousandsRule(QString (*convert)(const P&), QString (*back)(const P&), QString (*sum)(const P&),
                        QString (*splitText)(const P&), QString (*half)(const P&))
{
    // The five answers fit any pair of units at 1000 to 1; only the printed texts differ between
    // mass and liquid.
    return {
        {{n(100)}, convert, [](const P& p) { return Answers{exact(p.n * 1000)}; }},
        {{n(100, 1000)}, back, [](const P& p) { return Answers{exact(p.n, 1000)}; }},
        {{a(10), b(1000)}, sum, [](const P& p) { return Answers{exact(p.a * 1000 + p.b)}; }},
        {{a(10), b(1000)}, splitText, [](const P& p) { return split(p.a * 1000 + p.b, 1000); }},
        {{n(10)}, half, [](const P& p) { return Answers{exact(p.n * 500)}; }},
    };
}

const TypeRules massBasic = thousandsRule(
    [](const P& p) { return cat(p.n, " kg = ........ g "); }, [](const P& p) { return cat(p.n, " g = ........ kg "); },
    [](const P& p) { return cat(p.a, " kg + ", p.b, " g = ........ g "); },
    [](const P& p) { return cat(p.a * 1000 + p.b, " g = ........ kg + ........ g "); },
    [](const P& p) { return cat(p.n, " kg'ın yarısı kaç g'dır?"); });

// The five thousand-to-one rows followed by a sixth type asking for half a tonne in kilograms.
const TypeRules massHard = joined(
    thousandsRule(
        [](const P& p) { return cat(p.n, " t = ........ kg "); }, [](const P& p) { return cat(p.n, " kg = ........ t "); },
        [](const P& p) { return cat(p.a, " t + ", p.b, " kg = ........ kg "); },
        [](const P& p) { return cat(p.a * 1000 + p.b, " kg = ........ t + ........ kg "); },
        [](const P& p) { return cat(p.n, " kg'ın yarısı kaç g'dır?"); }),
    {{{n(10)}, [](const P& p) { return cat(p.n, " t'un yarısı kaç kg'dır?"); },
      [](const P& p) { return Answers{exact(p.n * 500)}; }}});

// n(10, 4) draws multiples of 4 quarters, so both the half-litre and litre answers come out whole.
const TypeRules liquidBasic{
    {{n(20)}, [](const P& p) { return cat(p.n, " litre = ........ yarım litre "); }, [](const P& p) { return Answers{exact(p.n * 2)}; }},
    {{n(20, 2)}, [](const P& p) { return cat(p.n, " yarım litre = ........ litre "); }, [](const P& p) { return Answers{exact(p.n, 2)}; }},
    {{n(10, 2)}, [](const P& p) { return cat(p.n, " yarım litre = ........ çeyrek litre "); },
     [](const P& p) { return Answers{exact(p.n * 2)}; }},
    {{n(10, 4)}, [](const P& p) { return cat(p.n, " çeyrek litre = ........ yarım litre "); },
     [](const P& p) { return Answers{exact(p.n, 2)}; }},
    {{n(10, 4)}, [](const P& p) { return cat(p.n, " çeyrek litre = ........ litre "); }, [](const P& p) { return Answers{exact(p.n, 4)}; }},
};

const TypeRules liquidHard = thousandsRule(
    [](const P& p) { return cat(p.n, " L = ........ mL "); }, [](const P& p) { return cat(p.n, " mL = ........ L "); },
    [](const P& p) { return cat(p.a, " L + ", p.b, " mL = ........ mL "); },
    [](const P& p) { return cat(p.a * 1000 + p.b, " mL = ........ L + ........ mL "); },
    [](const P& p) { return cat(p.n, " L'nin yarısı kaç mL'dir?"); });

// The fallback covers only a rule value outside the enum.
const TypeRules& typesOf(OlculerRule rule)
{
    switch (rule) {
    case OlculerRule::LengthBasic: return lengthBasic;
    case OlculerRule::LengthMiddle: return lengthMiddle;
    case OlculerRule::LengthHard: return lengthHard;
    case OlculerRule::HoursMinutes: return hoursMinutes;
    case OlculerRule::TimeBasic: return timeBasic;
    case OlculerRule::TimeHard: return timeHard;
    case OlculerRule::MassBasic: return massBasic;
    case OlculerRule::MassHard: return massHard;
    case OlculerRule::LiquidBasic: return liquidBasic;
    case OlculerRule::LiquidHard: return liquidHard;
    }
    return lengthBasic;
}

// The row that writes a problem: its type's, or its sub-type's in a shared sub-rule.
const TypeRule* rowOf(const P& p)
{
    const TypeRules& types = typesOf(p.rule);
    // An out-of-range type, including 0 for an empty entry, has no row, so its text and answers
    // come out empty.
    if (p.type < 1 || p.type > int(types.size()))
        return nullptr;
    const TypeRule* row = &types[p.type - 1];
    if (row->shared) {
        if (p.subType < 1 || p.subType > int(row->shared->size()))
            return nullptr;
        // Sub-types count from 1, as types do.
        row = &(*row->shared)[p.subType - 1];
    }
    return row;
}

// Picks a type uniformly from 1 to the table size, then a sub-type when that row is shared, then
// fills the fields the chosen row lists. For example, lengthBasic type 3 draws a from 1 to 10 and
// b from 1 to 100.
OlculerProblem drawProblem(OlculerRule rule, RandomSource& random)
{
    P p;
    p.rule = rule;
    const TypeRules& types = typesOf(rule);
    p.type = random.below(int(types.size())) + 1;
    const TypeRule* row = &types[p.type - 1];
    if (row->shared) {
        p.subType = random.below(int(row->shared->size())) + 1;
        row = &(*row->shared)[p.subType - 1];
    }
    for (const Draw& d : row->draws)
        p.*d.field = (random.below(d.bound) + d.plus) * d.times;
    return p;
}

}

// Counts every row, shared-pointer rows included, so it is the T of OlculerProblem::type.
int olculerTypeCount(OlculerRule rule)
{
    return int(typesOf(rule).size());
}

QString olculerText(const OlculerProblem& problem)
{
    const TypeRule* row = rowOf(problem);
    return row ? row->text(problem) : QString();
}

QList<OlculerValue> olculerAnswers(const OlculerProblem& problem)
{
    const TypeRule* row = rowOf(problem);
    return row ? row->answer(problem) : QList<OlculerValue>();
}

// 93/2 gives "46", leaves remainder 1 and appends ",5". 1/20 gives "0", then digits 0 and 5,
// making "0,05".
QString olculerValueText(const OlculerValue& value)
{
    const bool negative = value.numerator < 0;
    qint64 rest = negative ? -value.numerator : value.numerator;
    QString text = (negative ? QStringLiteral("-") : QString()) + QString::number(rest / value.denominator);
    rest %= value.denominator;
    if (rest != 0)
        text += QLatin1Char(',');
    // Long division; the rules' denominators divide a power of ten, so it ends.
    for (int places = 0; rest != 0 && places < 9; ++places) {
        rest *= 10;
        text += QString::number(rest / value.denominator);
        rest %= value.denominator;
    }
    return text;
}

// Left is drawn before right in both column modes, so the random sequence used does not depend on
// the mode. One-column mode then resets right to empty entries and turns off the column rule.
std::optional<OlculerSheet> generateOlculer(const OlculerOptions& options, RandomSource& random)
{
    const std::optional<OlculerRule> rule = olculerRule(options);
    if (!rule)
        return std::nullopt;
    OlculerSheet sheet;
    for (OlculerProblem& p : sheet.left)
        p = drawProblem(*rule, random);
    for (OlculerProblem& p : sheet.right)
        p = drawProblem(*rule, random);
    if (options.columns == OlculerColumns::Tek) {
        sheet.right = {};
        sheet.columnRule = false;
    }
    return sheet;
}
