#include "OlculerGenerators.h"

#include "RandomSource.h"

#include <vector>

const QList<OlculerKind>& olculerKinds()
{
    static const QList<OlculerKind> kinds{OlculerKind::Uzunluk, OlculerKind::Saat, OlculerKind::Zaman,
                                          OlculerKind::Kutle, OlculerKind::Sivi};
    return kinds;
}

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
        if (*options.level == OlculerLevel::OrtaIslemler || *options.level == OlculerLevel::OrtaCeviriler)
            return OlculerRule::LengthMiddle;
        return OlculerRule::LengthBasic;
    case OlculerKind::Saat: return OlculerRule::HoursMinutes;
    case OlculerKind::Zaman: return hard ? OlculerRule::TimeHard : OlculerRule::TimeBasic;
    case OlculerKind::Kutle: return hard ? OlculerRule::MassHard : OlculerRule::MassBasic;
    case OlculerKind::Sivi: return hard ? OlculerRule::LiquidHard : OlculerRule::LiquidBasic;
    }
    return std::nullopt;
}

QString decimalText(int whole, int fraction)
{
    return QString::number(whole) + QLatin1Char(',') + QString::number(fraction);
}

namespace {

using P = OlculerProblem;

// field := (RandomBelow(bound) + plus) * times
struct Draw {
    int P::*field;
    int bound;
    int plus;
    int times;
};

Draw n(int bound, int times = 1) { return {&P::n, bound, 1, times}; }
Draw a(int bound, int times = 1) { return {&P::a, bound, 1, times}; }
Draw b(int bound, int times = 1) { return {&P::b, bound, 1, times}; }
Draw bFromZero(int bound, int times) { return {&P::b, bound, 0, times}; }
Draw wFromZero(int bound) { return {&P::w, bound, 0, 1}; }
Draw w(int bound) { return {&P::w, bound, 1, 1}; }
Draw f(int bound) { return {&P::f, bound, 1, 1}; }
Draw e(int bound) { return {&P::e, bound, 1, 1}; }

struct TypeRule;
using TypeRules = std::vector<TypeRule>;

// One row of a rule table. A row that points at a shared sub-rule draws its
// sub-type first and then takes that sub-rule's row instead.
struct TypeRule {
    std::vector<Draw> draws;
    QString (*text)(const P&) = nullptr;
    const TypeRules* shared = nullptr;
};

void put(QString& s, int value) { s += QString::number(value); }
void put(QString& s, const char* utf8) { s += QString::fromUtf8(utf8); }
void put(QString& s, const QString& text) { s += text; }

template <class... Parts>
QString cat(const Parts&... parts)
{
    QString s;
    (put(s, parts), ...);
    return s;
}

int tenTo(int e)
{
    int power = 1;
    while (e-- > 0)
        power *= 10;
    return power;
}

QString dec(const P& p) { return decimalText(p.w, p.f); }

TypeRules sharedRows(const TypeRules& shared, int count)
{
    return TypeRules(count, TypeRule{{}, nullptr, &shared});
}

TypeRules joined(TypeRules rows, const TypeRules& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

const TypeRules lengthBasic{
    {{n(100)}, [](const P& p) { return cat(p.n, " m = ........ cm "); }},
    {{n(100, 100)}, [](const P& p) { return cat(p.n, " cm = ........ m "); }},
    {{a(10), b(100)}, [](const P& p) { return cat(p.a, " m + ", p.b, " cm = ........ cm "); }},
    {{a(10), b(100)}, [](const P& p) { return cat(p.a * 100 + p.b, " cm = ........ m + ........ cm "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " m'nin yarısı kaç cm'dir?"); }},
};

const TypeRules lengthMiddleShared{
    {{a(10), b(100)}, [](const P& p) { return cat(p.a, " m + ", p.b, " cm = ........ cm "); }},
    {{a(10), b(1000)}, [](const P& p) { return cat(p.a, " km + ", p.b, " m = ........ m "); }},
    {{a(10), b(100)}, [](const P& p) { return cat(p.a, " cm + ", p.b, " mm = ........ mm "); }},
    {{a(9), b(9)}, [](const P& p) { return cat(p.a, " m + ", p.b * 100, " cm = ........ m "); }},
    {{a(10), b(1000)}, [](const P& p) { return cat(p.a, " km - ", p.b, " m = ........ m "); }},
};

const TypeRules lengthMiddle = joined(
    {
        {{n(100)}, [](const P& p) { return cat(p.n, " m = ........ cm "); }},
        {{n(100)}, [](const P& p) { return cat(p.n, " m = ........ mm "); }},
        {{n(100)}, [](const P& p) { return cat(p.n * 1000, " m = ........ km "); }},
        {{n(100)}, [](const P& p) { return cat(p.n, " km = ........ m "); }},
        {{n(100)}, [](const P& p) { return cat(p.n, " cm = ........ mm "); }},
        {{n(100)}, [](const P& p) { return cat(p.n * 100, " mm = ........ cm "); }},
        {{n(100)}, [](const P& p) { return cat(p.n * 1000, " mm = ........ m "); }},
    },
    sharedRows(lengthMiddleShared, 5));

const TypeRules lengthHardShared{
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " m + ", p.b, " cm = ........ cm "); }},
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " km + ", p.b, " m = ........ m "); }},
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " cm + ", p.b, " mm = ........ mm "); }},
    {{a(9), b(9)}, [](const P& p) { return cat(p.a, " m + ", p.b * 100, " cm = ........ m "); }},
    {{w(10), f(99), b(99)}, [](const P& p) { return cat(dec(p), " km - ", p.b, " m = ........ m "); }},
};

const TypeRules lengthHard = joined(
    {
        {{wFromZero(10), f(100)}, [](const P& p) { return cat(dec(p), " m = ........ cm "); }},
        {{wFromZero(10), f(100)}, [](const P& p) { return cat(dec(p), " m = ........ mm "); }},
        {{n(100), e(3)}, [](const P& p) { return cat(p.n * tenTo(p.e), " m = ........ km "); }},
        {{wFromZero(10), f(99)}, [](const P& p) { return cat(dec(p), " km = ........ m "); }},
        {{wFromZero(10), f(999)}, [](const P& p) { return cat(dec(p), " km = ........ m "); }},
        {{wFromZero(10), f(100)}, [](const P& p) { return cat(dec(p), " cm = ........ mm "); }},
        {{n(100)}, [](const P& p) { return cat(p.n, " mm = ........ cm "); }},
        {{n(100), e(3)}, [](const P& p) { return cat(p.n * tenTo(p.e), " mm = ........ m "); }},
    },
    sharedRows(lengthHardShared, 4));

const TypeRules hoursMinutes{
    {{n(5)}, [](const P& p) { return cat(p.n, " saat = ........ dakika "); }},
    {{n(5, 60)}, [](const P& p) { return cat(p.n, " dakika = ........ saat "); }},
    {{a(5), b(11, 5)}, [](const P& p) { return cat(p.a, " saat + ", p.b, " dakika = ........ dakika "); }},
    {{a(5), bFromZero(12, 5)},
     [](const P& p) { return cat(p.a * 60 + p.b, " dakika = ........ saat + ........ dakika "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " yarım saat = ........ dakika"); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " çeyrek saat = ........ dakika"); }},
};

const TypeRules timeBasic{
    {{n(10)}, [](const P& p) { return cat(p.n, " gün = ........ saat "); }},
    {{n(10, 24)}, [](const P& p) { return cat(p.n, " saat = ........ gün "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " saat = ........ dakika "); }},
    {{n(10, 60)}, [](const P& p) { return cat(p.n, " dakika = ........ saat "); }},
    {{a(9), b(59)}, [](const P& p) { return cat(p.a, " saat + ", p.b, " dakika = ........ dakika "); }},
    {{a(9), b(59)}, [](const P& p) { return cat(p.a * 60 + p.b, " dakika = ........ saat + ........ dakika "); }},
    {{n(9)}, [](const P& p) { return cat(p.n, " saatin yarısı kaç dakikadır?"); }},
    {{n(9)}, [](const P& p) { return cat(p.n, " günün yarısı kaç saattir?"); }},
};

const TypeRules timeHard{
    {{n(10)}, [](const P& p) { return cat(p.n, " gün = ........ sa "); }},
    {{n(10, 24)}, [](const P& p) { return cat(p.n, " sa = ........ gün "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " sa = ........ dk "); }},
    {{n(10, 60)}, [](const P& p) { return cat(p.n, " dk = ........ sa "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " dk = ........ sn "); }},
    {{n(10, 60)}, [](const P& p) { return cat(p.n, " sn = ........ dk "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " sa = ........ sn "); }},
    {{n(10, 3600)}, [](const P& p) { return cat(p.n, " sn = ........ sa "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " yıl = ........ ay "); }},
    {{n(10, 12)}, [](const P& p) { return cat(p.n, " ay = ........ yıl "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " ay = ........ gün "); }},
    {{n(10, 30)}, [](const P& p) { return cat(p.n, " gün = ........ ay "); }},
    {{n(10)}, [](const P& p) { return cat(p.n, " hafta = ........ gün "); }},
    {{n(10, 7)}, [](const P& p) { return cat(p.n, " gün = ........ hafta "); }},
    {{a(9), b(23)}, [](const P& p) { return cat(p.a, " gün + ", p.b, " sa = ........ sa "); }},
    {{a(9), b(29)}, [](const P& p) { return cat(p.a * 30 + p.b, " gün = ........ ay + ........ gün "); }},
    {{n(9)}, [](const P& p) { return cat(p.n, " ayın yarısı kaç gündür?"); }},
    {{n(9)}, [](const P& p) { return cat(p.n, " yılın yarısı kaç gündür?"); }},
};

// Mass and liquid share one shape: big unit, small unit at a thousand to one.
TypeRules thousandsRule(QString (*convert)(const P&), QString (*back)(const P&), QString (*sum)(const P&),
                        QString (*split)(const P&), QString (*half)(const P&))
{
    return {
        {{n(100)}, convert},
        {{n(100, 1000)}, back},
        {{a(10), b(1000)}, sum},
        {{a(10), b(1000)}, split},
        {{n(10)}, half},
    };
}

const TypeRules massBasic = thousandsRule(
    [](const P& p) { return cat(p.n, " kg = ........ g "); }, [](const P& p) { return cat(p.n, " g = ........ kg "); },
    [](const P& p) { return cat(p.a, " kg + ", p.b, " g = ........ g "); },
    [](const P& p) { return cat(p.a * 1000 + p.b, " g = ........ kg + ........ g "); },
    [](const P& p) { return cat(p.n, " kg'ın yarısı kaç g'dır?"); });

const TypeRules massHard = joined(
    thousandsRule(
        [](const P& p) { return cat(p.n, " t = ........ kg "); }, [](const P& p) { return cat(p.n, " kg = ........ t "); },
        [](const P& p) { return cat(p.a, " t + ", p.b, " kg = ........ kg "); },
        [](const P& p) { return cat(p.a * 1000 + p.b, " kg = ........ t + ........ kg "); },
        [](const P& p) { return cat(p.n, " kg'ın yarısı kaç g'dır?"); }),
    {{{n(10)}, [](const P& p) { return cat(p.n, " t'un yarısı kaç kg'dır?"); }}});

const TypeRules liquidBasic{
    {{n(20)}, [](const P& p) { return cat(p.n, " litre = ........ yarım litre "); }},
    {{n(20, 2)}, [](const P& p) { return cat(p.n, " yarım litre = ........ litre "); }},
    {{n(10, 2)}, [](const P& p) { return cat(p.n, " yarım litre = ........ çeyrek litre "); }},
    {{n(10, 4)}, [](const P& p) { return cat(p.n, " çeyrek litre = ........ yarım litre "); }},
    {{n(10, 4)}, [](const P& p) { return cat(p.n, " çeyrek litre = ........ litre "); }},
};

const TypeRules liquidHard = thousandsRule(
    [](const P& p) { return cat(p.n, " L = ........ mL "); }, [](const P& p) { return cat(p.n, " mL = ........ L "); },
    [](const P& p) { return cat(p.a, " L + ", p.b, " mL = ........ mL "); },
    [](const P& p) { return cat(p.a * 1000 + p.b, " mL = ........ L + ........ mL "); },
    [](const P& p) { return cat(p.n, " L'nin yarısı kaç mL'dir?"); });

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
    if (p.type < 1 || p.type > int(types.size()))
        return nullptr;
    const TypeRule* row = &types[p.type - 1];
    if (row->shared) {
        if (p.subType < 1 || p.subType > int(row->shared->size()))
            return nullptr;
        row = &(*row->shared)[p.subType - 1];
    }
    return row;
}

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

int olculerTypeCount(OlculerRule rule)
{
    return int(typesOf(rule).size());
}

QString olculerText(const OlculerProblem& problem)
{
    const TypeRule* row = rowOf(problem);
    return row ? row->text(problem) : QString();
}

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
