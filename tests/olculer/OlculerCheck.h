/*
 * Describes, for each measurement rule, every printed problem form with the range of each number
 * and its draw count, then checks sheet texts and key answers against that description. A Form
 * lazily turns its '#' pattern into an anchored regex and checks each captured number with its
 * Range. formOf, fault and textFault pick the form by the drawn type or try them all. The second
 * half converts answers back: readDecimal reads comma decimals into exact Q rationals, factor
 * finds unit ratios by breadth-first search over Facts, and conversionFault expresses both sides
 * of a printed problem in one unit and compares them exactly.
 */
#pragma once

// The measurement rules written out a second time, independently of the
// generator: every problem form with the ranges of its numbers and the
// number of draws it takes, for checking sheets by what is printed.

#include "OlculerGenerators.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <numeric>
#include <optional>

namespace OlculerCheck {

// A printed number v is allowed when v = k * step for lo <= k <= hi; with
// powers, when v = k * 10^e for some e in 1..3.
struct Range {
    // Bounds on the multiplier k, inclusive at both ends.
    int lo;
    int hi;
    // The unit a printed number must be a whole multiple of; {1, 100, 100} allows 100 through
    // 10000 in hundreds.
    int step = 1;
    // When set, step is ignored and the multiplier is tried against 10, 100 and 1000 in turn.
    bool powers = false;

    bool allows(long long v) const
    {
        // Divisibility is tested first, so v / step is exact: for {1, 100, 100}, 700 gives k = 7
        // and passes, while 750 fails on the remainder.
        if (!powers)
            return v % step == 0 && v / step >= lo && v / step <= hi;
        // One power that divides v and leaves a multiplier in range is enough: 50 with {1, 100}
        // passes at 10 with k = 5. A value with no factor of 10, such as 7, fails every power.
        for (long long p : {10, 100, 1000})
            if (v % p == 0 && v / p >= lo && v / p <= hi)
                return true;
        return false;
    }
    // Whether a few thousand problems should reach both ends.
    bool small() const { return !powers && hi - lo <= 100; }
};

// '#' in a pattern stands for one number; draws counts the type (and
// sub-type) draw as well as the numbers'.
struct Form {
    // Inclusive range of drawn types this form serves; only the sub forms span several types.
    int firstType;
    int lastType;
    // The sub-type a problem must carry; 0 for forms without sub-types.
    int sub;
    QString pattern;
    // One Range per '#' in the pattern, in printed order; formFault checks capture i + 1 against
    // numbers[i].
    QList<Range> numbers;
    // The number of draws one problem of this form takes, as the tables record it.
    int draws;

    // Cache for regex(); an empty pattern marks it as not yet built, and mutable lets the const
    // accessor fill it.
    mutable QRegularExpression compiled = {};

    const QRegularExpression& regex() const
    {
        if (!compiled.pattern().isEmpty())
            return compiled;
        QString re;
        // Splitting on '#' gives one more piece than there are numbers, so a capture goes before
        // every piece but the first: "#,# m = ........ cm " becomes capture, escaped comma,
        // capture, escaped rest.
        const QStringList pieces = pattern.split(QLatin1Char('#'));
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                re += QStringLiteral("(0|[1-9][0-9]*)");
            // Escaping makes the gap's dots and characters such as '?' match literally.
            re += QRegularExpression::escape(pieces[i]);
        }
        // Anchoring forces the whole text to match, including the trailing space most patterns end
        // with.
        compiled = QRegularExpression(QRegularExpression::anchoredPattern(re));
        return compiled;
    }
};

// A single-number form: one draw for the type and one for the number.
inline Form one(int t, const char* pattern, Range r) { return {t, t, 0, QString::fromUtf8(pattern), {r}, 2}; }
// Two numbers; draws defaults to 3, the type plus one per number.
inline Form two(int t, const char* pattern, Range r1, Range r2, int draws = 3)
{
    return {t, t, 0, QString::fromUtf8(pattern), {r1, r2}, draws};
}
inline Form sub(int first, int last, int s, const char* pattern, QList<Range> rs)
{
    // type, sub-type, then one draw per number; a decimal is two numbers and two draws.
    return {first, last, s, QString::fromUtf8(pattern), rs, 2 + int(rs.size())};
}

// Built once on the first call; at() throws std::out_of_range for a rule missing from the map.
// Entries written out in full instead of through one() or two() set their own draw count, such as
// the split forms with one number and three draws.
inline const QList<Form>& forms(OlculerRule rule)
{
    static const std::map<OlculerRule, QList<Form>> all{
        {OlculerRule::LengthBasic,
         {one(1, "# m = ........ cm ", {1, 100}), one(2, "# cm = ........ m ", {1, 100, 100}),
          two(3, "# m + # cm = ........ cm ", {1, 10}, {1, 100}),
          {4, 4, 0, QStringLiteral("# cm = ........ m + ........ cm "), {{101, 1100}}, 3},
          one(5, "# m'nin yarısı kaç cm'dir?", {1, 10})}},
        {OlculerRule::LengthMiddle,
         {one(1, "# m = ........ cm ", {1, 100}), one(2, "# m = ........ mm ", {1, 100}),
          one(3, "# m = ........ km ", {1, 100, 1000}), one(4, "# km = ........ m ", {1, 100}),
          one(5, "# cm = ........ mm ", {1, 100}), one(6, "# mm = ........ cm ", {1, 100, 100}),
          one(7, "# mm = ........ m ", {1, 100, 1000}),
          sub(8, 12, 1, "# m + # cm = ........ cm ", {{1, 10}, {1, 100}}),
          sub(8, 12, 2, "# km + # m = ........ m ", {{1, 10}, {1, 1000}}),
          sub(8, 12, 3, "# cm + # mm = ........ mm ", {{1, 10}, {1, 100}}),
          sub(8, 12, 4, "# m + # cm = ........ m ", {{1, 9}, {1, 9, 100}}),
          sub(8, 12, 5, "# km - # m = ........ m ", {{1, 10}, {1, 1000}})}},
        {OlculerRule::LengthHard,
         {two(1, "#,# m = ........ cm ", {0, 9}, {1, 100}), two(2, "#,# m = ........ mm ", {0, 9}, {1, 100}),
          {3, 3, 0, QStringLiteral("# m = ........ km "), {{1, 100, 1, true}}, 3},
          two(4, "#,# km = ........ m ", {0, 9}, {1, 99}), two(5, "#,# km = ........ m ", {0, 9}, {1, 999}),
          two(6, "#,# cm = ........ mm ", {0, 9}, {1, 100}), one(7, "# mm = ........ cm ", {1, 100}),
          {8, 8, 0, QStringLiteral("# mm = ........ m "), {{1, 100, 1, true}}, 3},
          sub(9, 12, 1, "#,# m + # cm = ........ cm ", {{1, 10}, {1, 99}, {1, 99}}),
          sub(9, 12, 2, "#,# km + # m = ........ m ", {{1, 10}, {1, 99}, {1, 99}}),
          sub(9, 12, 3, "#,# cm + # mm = ........ mm ", {{1, 10}, {1, 99}, {1, 99}}),
          sub(9, 12, 4, "# m + # cm = ........ m ", {{1, 9}, {1, 9, 100}}),
          sub(9, 12, 5, "#,# km - # m = ........ m ", {{1, 10}, {1, 99}, {1, 99}})}},
        {OlculerRule::HoursMinutes,
         {one(1, "# saat = ........ dakika ", {1, 5}), one(2, "# dakika = ........ saat ", {1, 5, 60}),
          two(3, "# saat + # dakika = ........ dakika ", {1, 5}, {1, 11, 5}),
          {4, 4, 0, QStringLiteral("# dakika = ........ saat + ........ dakika "), {{12, 71, 5}}, 3},
          one(5, "# yarım saat = ........ dakika", {1, 10}), one(6, "# çeyrek saat = ........ dakika", {1, 10})}},
        {OlculerRule::TimeBasic,
         {one(1, "# gün = ........ saat ", {1, 10}), one(2, "# saat = ........ gün ", {1, 10, 24}),
          one(3, "# saat = ........ dakika ", {1, 10}), one(4, "# dakika = ........ saat ", {1, 10, 60}),
          two(5, "# saat + # dakika = ........ dakika ", {1, 9}, {1, 59}),
          {6, 6, 0, QStringLiteral("# dakika = ........ saat + ........ dakika "), {{61, 599}}, 3},
          one(7, "# saatin yarısı kaç dakikadır?", {1, 9}), one(8, "# günün yarısı kaç saattir?", {1, 9})}},
        {OlculerRule::TimeHard,
         {one(1, "# gün = ........ sa ", {1, 10}), one(2, "# sa = ........ gün ", {1, 10, 24}),
          one(3, "# sa = ........ dk ", {1, 10}), one(4, "# dk = ........ sa ", {1, 10, 60}),
          one(5, "# dk = ........ sn ", {1, 10}), one(6, "# sn = ........ dk ", {1, 10, 60}),
          one(7, "# sa = ........ sn ", {1, 10}), one(8, "# sn = ........ sa ", {1, 10, 3600}),
          one(9, "# yıl = ........ ay ", {1, 10}), one(10, "# ay = ........ yıl ", {1, 10, 12}),
          one(11, "# ay = ........ gün ", {1, 10}), one(12, "# gün = ........ ay ", {1, 10, 30}),
          one(13, "# hafta = ........ gün ", {1, 10}), one(14, "# gün = ........ hafta ", {1, 10, 7}),
          two(15, "# gün + # sa = ........ sa ", {1, 9}, {1, 23}),
          {16, 16, 0, QStringLiteral("# gün = ........ ay + ........ gün "), {{31, 299}}, 3},
          one(17, "# ayın yarısı kaç gündür?", {1, 9}), one(18, "# yılın yarısı kaç gündür?", {1, 9})}},
        {OlculerRule::MassBasic,
         {one(1, "# kg = ........ g ", {1, 100}), one(2, "# g = ........ kg ", {1, 100, 1000}),
          two(3, "# kg + # g = ........ g ", {1, 10}, {1, 1000}),
          {4, 4, 0, QStringLiteral("# g = ........ kg + ........ g "), {{1001, 11000}}, 3},
          one(5, "# kg'ın yarısı kaç g'dır?", {1, 10})}},
        {OlculerRule::MassHard,
         {one(1, "# t = ........ kg ", {1, 100}), one(2, "# kg = ........ t ", {1, 100, 1000}),
          two(3, "# t + # kg = ........ kg ", {1, 10}, {1, 1000}),
          {4, 4, 0, QStringLiteral("# kg = ........ t + ........ kg "), {{1001, 11000}}, 3},
          one(5, "# kg'ın yarısı kaç g'dır?", {1, 10}), one(6, "# t'un yarısı kaç kg'dır?", {1, 10})}},
        {OlculerRule::LiquidBasic,
         {one(1, "# litre = ........ yarım litre ", {1, 20}), one(2, "# yarım litre = ........ litre ", {1, 20, 2}),
          one(3, "# yarım litre = ........ çeyrek litre ", {1, 10, 2}),
          one(4, "# çeyrek litre = ........ yarım litre ", {1, 10, 4}),
          one(5, "# çeyrek litre = ........ litre ", {1, 10, 4})}},
        {OlculerRule::LiquidHard,
         {one(1, "# L = ........ mL ", {1, 100}), one(2, "# mL = ........ L ", {1, 100, 1000}),
          two(3, "# L + # mL = ........ mL ", {1, 10}, {1, 1000}),
          {4, 4, 0, QStringLiteral("# mL = ........ L + ........ mL "), {{1001, 11000}}, 3},
          one(5, "# L'nin yarısı kaç mL'dir?", {1, 10})}},
    };
    return all.at(rule);
}

// All ten rules in a fixed order, for sweeps over every table.
inline const QList<OlculerRule>& rules()
{
    static const QList<OlculerRule> all{OlculerRule::LengthBasic, OlculerRule::LengthMiddle, OlculerRule::LengthHard,
                                        OlculerRule::HoursMinutes, OlculerRule::TimeBasic,   OlculerRule::TimeHard,
                                        OlculerRule::MassBasic,    OlculerRule::MassHard,    OlculerRule::LiquidBasic,
                                        OlculerRule::LiquidHard};
    return all;
}

// Indexed by the enum's integer value, so the array must follow the enum's order and rule must lie
// in 0..9.
inline const char* name(OlculerRule rule)
{
    static const char* const names[] = {"length basic", "length middle", "length hard", "hours and minutes",
                                        "time basic",   "time hard",     "mass basic",  "mass hard",
                                        "liquid basic", "liquid hard"};
    return names[int(rule)];
}

// How many types the rule draws among: the last type of its table.
inline int typeCount(OlculerRule rule) { return forms(rule).last().lastType; }

// The form a drawn problem must be printed in, or null for a type or
// sub-type the rule does not have.
inline const Form* formOf(const OlculerProblem& p)
{
    // The first form whose type range holds p.type and whose sub equals p.subType wins. A
    // sub-typed type with subType 0, or a plain type with a non-zero sub-type, finds nothing. For
    // LengthMiddle, type 10 with sub-type 3 picks the cm + mm form.
    for (const Form& f : forms(p.rule))
        if (p.type >= f.firstType && p.type <= f.lastType && p.subType == f.sub)
            return &f;
    return nullptr;
}

// Empty when the text is in the form with every number in range; the
// numbers read from the text go to `numbers`.
inline QString formFault(const Form& form, const QString& text, QList<long long>* numbers = nullptr)
{
    // The regex fixes only the shape; ranges are checked afterwards, number by number.
    const QRegularExpressionMatch m = form.regex().match(text);
    if (!m.hasMatch())
        return QStringLiteral("'%1' is not in the form '%2'").arg(text, form.pattern);
    // Captures are 1-based, hence i + 1. Numbers read before a failing one stay appended to
    // `numbers`.
    for (int i = 0; i < form.numbers.size(); ++i) {
        const long long v = m.captured(i + 1).toLongLong();
        if (!form.numbers[i].allows(v))
            return QStringLiteral("number %1 out of range in '%2'").arg(i + 1).arg(text);
        if (numbers)
            numbers->append(v);
    }
    return {};
}

// Empty when the text is the drawn problem's form with its numbers in range.
inline QString fault(const OlculerProblem& p, const QString& text, QList<long long>* numbers = nullptr)
{
    // A drawn type or sub-type outside the table is reported with the text, before any matching.
    const Form* form = formOf(p);
    if (!form)
        return QStringLiteral("type %1 sub-type %2 outside the rule: '%3'").arg(p.type).arg(p.subType).arg(text);
    return formFault(*form, text, numbers);
}

// Empty when a printed text is one of the rule's problems, whichever type.
inline QString textFault(OlculerRule rule, const QString& text)
{
    // The first form that accepts the text ends the search, so forms that share a pattern, like
    // the two "#,# km = ........ m " forms of LengthHard, accept a text when either range fits.
    for (const Form& form : forms(rule))
        if (formFault(form, text).isEmpty())
            return {};
    return QStringLiteral("'%1' is no problem of the %2 rule").arg(text, QString::fromLatin1(name(rule)));
}

// Answers checked by putting them back into the printed problem.

// An exact rational, kept apart from the code under test.
struct Q {
    // of() keeps num/den in lowest terms with a positive denominator.
    qint64 num = 0;
    qint64 den = 1;

    static Q of(qint64 n, qint64 d = 1)
    {
        // Dividing by the gcd, negated when d is negative, normalises: of(6, -4) has g = -2 and
        // gives -3/2, and of(0, 5) has gcd 5 and gives 0/1.
        const qint64 g = std::gcd(n, d) * (d < 0 ? -1 : 1);
        return {n / g, d / g};
    }
    // Cross-multiplies, then normalises: 1/2 + 1/3 is of(5, 6).
    Q operator+(Q o) const { return of(num * o.den + o.num * den, den * o.den); }
    Q operator*(Q o) const { return of(num * o.num, den * o.den); }
    // Swaps the parts; of() moves any sign to the numerator.
    Q inverse() const { return of(den, num); }
    // Comparing field by field is comparing values only because every Q from of(), and the default
    // 0/1, is already in lowest terms.
    bool operator==(const Q&) const = default;
    bool whole() const { return den == 1; }
    // Prints num/den even when whole, as "4/1", for fault messages.
    QString text() const { return QStringLiteral("%1/%2").arg(num).arg(den); }
};

// "46,5" -> 93/2; none for anything that is not a decimal as a teacher writes it.
inline std::optional<Q> readDecimal(const QString& text)
{
    // The whole part is 0 or has no leading zero. The fraction after the comma may start with
    // zeros but must not be empty, so "46," and "0.7" are refused.
    static const QRegularExpression form(QStringLiteral("^(0|[1-9][0-9]*)(?:,([0-9]+))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Q value = Q::of(m.captured(1).toLongLong());
    // Only a non-empty fraction adds anything, and scale is 10 to the power of its length: "0,05"
    // gives 0 + 5/100 = 1/20.
    if (m.capturedLength(2) > 0) {
        qint64 scale = 1;
        for (int i = 0; i < m.capturedLength(2); ++i)
            scale *= 10;
        value = value + Q::of(m.captured(2).toLongLong(), scale);
    }
    return value;
}

// The conversions a pupil learns, one fact a pair; a year is both 12 months
// and 365 days, so a direct fact wins over a chain through months.
struct Fact {
    // One big unit equals ratio small units, both spelled as the problems print them.
    const char* big;
    const char* small;
    int ratio;
};
// factor walks these in array order and in both directions; two spellings of one unit meet only if
// unitName maps them together.
inline constexpr Fact Facts[] = {
    {"km", "m", 1000},   {"m", "cm", 100},        {"cm", "mm", 10},       {"hafta", "gün", 7},
    {"gün", "sa", 24},   {"sa", "dk", 60},        {"dk", "sn", 60},       {"ay", "gün", 30},
    {"yıl", "ay", 12},   {"yıl", "gün", 365},     {"t", "kg", 1000},      {"kg", "g", 1000},
    {"L", "mL", 1000},   {"litre", "yarım litre", 2}, {"yarım litre", "çeyrek litre", 2},
    {"sa", "yarım saat", 2}, {"yarım saat", "çeyrek saat", 2},
};

inline QString unitName(const QString& word)
{
    // Maps "saat" and "dakika" onto "sa" and "dk", the spellings the facts use; any other word,
    // "yarım saat" included, passes through unchanged.
    if (word == QLatin1String("saat"))
        return QStringLiteral("sa");
    if (word == QLatin1String("dakika"))
        return QStringLiteral("dk");
    return word;
}

// How many `to` make one `from`, along the shortest chain of facts.
inline std::optional<Q> factor(const QString& fromWord, const QString& toWord)
{
    // Both ends go through unitName, so factor("saat", "dk") is 60.
    const QString from = unitName(fromWord), to = unitName(toWord);
    // For each unit met, reached holds how many of it make one `from`; `from` itself is 1.
    QHash<QString, Q> reached{{from, Q::of(1)}};
    QQueue<QString> queue;
    queue.enqueue(from);
    // Breadth-first, so each unit is first reached by the chain of fewest facts and is never
    // overwritten. From yıl, gün is reached directly at 365 in the first round, before the chain
    // through ay (12 × 30 = 360) is tried.
    while (!queue.isEmpty()) {
        const QString at = queue.dequeue();
        // The target is tested when dequeued, so from == to returns 1 without any search.
        if (at == to)
            return reached[at];
        for (const Fact& f : Facts) {
            const QString big = QString::fromUtf8(f.big), small = QString::fromUtf8(f.small);
            const auto step = [&](const QString& next, Q by) {
                if (!reached.contains(next)) {
                    // Going from big to small multiplies by the ratio, and small to big by its
                    // inverse: km to cm is 1000 × 100 = 100000, and cm to m is 1/100.
                    reached.insert(next, reached[at] * by);
                    queue.enqueue(next);
                }
            };
            if (at == big)
                step(small, Q::of(f.ratio));
            if (at == small)
                step(big, Q::of(1, f.ratio));
        }
    }
    // Units that no chain of facts joins, such as a length and a mass, give none.
    return std::nullopt;
}

// Empty when the answers, put back into the printed problem and converted
// back to its units, make it true; else what is wrong.
inline QString conversionFault(const QString& problem, const QStringList& answerTexts)
{
    // Every answer must read as a decimal before the problem is looked at.
    QList<Q> answers;
    for (const QString& a : answerTexts) {
        const std::optional<Q> v = readDecimal(a);
        if (!v)
            return QStringLiteral("'%1' is not a number").arg(a);
        answers << *v;
    }
    // Half-of questions; the second and third words are looked up in the two tables below.
    static const QRegularExpression question(QStringLiteral("^(\\d+) (\\S+) yarısı kaç (\\S+)\\?$"));
    // Words naming the given amount's unit, mapped to that unit.
    static const QHash<QString, QString> owners{{"m'nin", "m"},   {"saatin", "saat"}, {"günün", "gün"},
                                                {"ayın", "ay"},   {"yılın", "yıl"},   {"kg'ın", "kg"},
                                                {"t'un", "t"},    {"L'nin", "L"}};
    // Words naming the asked unit, mapped to a unit that factor understands.
    static const QHash<QString, QString> asked{{"cm'dir", "cm"}, {"dakikadır", "dakika"}, {"saattir", "saat"},
                                               {"gündür", "gün"}, {"g'dır", "g"},          {"kg'dır", "kg"},
                                               {"mL'dir", "mL"}};
    if (const QRegularExpressionMatch m = question.match(problem); m.hasMatch()) {
        // Exactly one answer, and both words must be known.
        if (answers.size() != 1 || !owners.contains(m.captured(2)) || !asked.contains(m.captured(3)))
            return QStringLiteral("cannot read '%1'").arg(problem);
        // back is how many given units make one asked unit, so answer × back is the answer in the
        // given unit, and twice it must equal the amount. For 3 m asked in cm, 150 × 1/100 = 3/2,
        // twice 3/2 is 3. Half of 3 years in days needs 547,5, because 1095/2 × 1/365 = 3/2.
        const auto back = factor(asked[m.captured(3)], owners[m.captured(2)]);
        if (!back || answers[0] * *back + answers[0] * *back != Q::of(m.captured(1).toLongLong()))
            return QStringLiteral("twice %1 is not %2").arg(answerTexts[0], m.captured(1));
        return {};
    }

    // Trimming drops the trailing space most patterns end with, so the last gap reads as "........
    // cm".
    const QStringList sides = problem.trimmed().split(QStringLiteral(" = "));
    if (sides.size() != 2)
        return QStringLiteral("cannot read '%1'").arg(problem);
    static const QRegularExpression gapTerm(QStringLiteral("^\\.{8} (.+)$"));
    QStringList gapUnits;
    // Each term on the gap side must be eight dots and a unit, and there must be one answer per
    // gap; two terms mean a split answer.
    for (const QString& term : sides[1].split(QStringLiteral(" + "))) {
        const QRegularExpressionMatch m = gapTerm.match(term);
        if (!m.hasMatch())
            return QStringLiteral("cannot read the gaps of '%1'").arg(problem);
        gapUnits << m.captured(1);
    }
    if (gapUnits.size() != answers.size())
        return QStringLiteral("%1 answers for %2 gaps").arg(answers.size()).arg(gapUnits.size());
    // All quantities are compared in the first gap's unit.
    const QString base = gapUnits[0];

    // A given term is a number, with an optional comma part, and a unit that may contain spaces,
    // such as "çeyrek saat".
    static const QRegularExpression givenTerm(QStringLiteral("^(\\d+(?:,\\d+)?) (.+)$"));
    Q given;
    QStringList terms = sides[0].split(QLatin1Char(' '));
    // Rejoin "3 m + 20 cm" / "5 km - 300 m" into signed terms.
    QList<QPair<int, QString>> signedTerms{{1, QString()}};
    // Words are joined with single spaces until a lone + or - starts a new term carrying that
    // sign; the first term is positive. "1,5 km - 99 m" becomes +"1,5 km" and -"99 m".
    for (const QString& word : terms) {
        if (word == QLatin1String("+") || word == QLatin1String("-"))
            signedTerms.append({word == QLatin1String("+") ? 1 : -1, QString()});
        else
            signedTerms.last().second += (signedTerms.last().second.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    for (const auto& [sign, term] : signedTerms) {
        const QRegularExpressionMatch m = givenTerm.match(term);
        const std::optional<Q> value = m.hasMatch() ? readDecimal(m.captured(1)) : std::nullopt;
        const std::optional<Q> f = m.hasMatch() ? factor(m.captured(2), base) : std::nullopt;
        // A term that fails the shape, the decimal or the unit search is reported in full.
        if (!value || !f)
            return QStringLiteral("cannot read '%1' in '%2'").arg(term, problem);
        // Each term adds sign × value × factor to base: 3/2 × 1000 - 99 × 1 = 1401 m.
        given = given + Q::of(sign) * *value * *f;
    }
    Q written;
    // The answers are converted to base the same way, so 400 cm answered 4 and 0 gives 4 × 1 + 0 ×
    // 1/100 = 4 m, which equals the given 400 × 1/100.
    for (int g = 0; g < answers.size(); ++g) {
        const std::optional<Q> f = factor(gapUnits[g], base);
        if (!f)
            return QStringLiteral("no conversion from %1 to %2").arg(gapUnits[g], base);
        written = written + answers[g] * *f;
    }
    // Exact rational equality: 0,7 and 7/10 agree, and no rounding can hide a wrong digit.
    if (!(written == given))
        return QStringLiteral("'%1' with %2 gives %3, not %4").arg(problem, answerTexts.join(QLatin1Char('|')),
                                                                     written.text(), given.text());
    // Split into a big and a small unit: whole numbers, fewer small units than make a big one.
    if (answers.size() == 2) {
        // The loop above found a factor from the second gap's unit to base, which is the first
        // gap's unit, and facts work both ways, so this factor exists. For m and cm, perBig is
        // 100.
        const Q perBig = *factor(gapUnits[0], gapUnits[1]);
        // A split must be whole with 0 <= small < perBig: 3 m and 100 cm do total 400 cm, but the
        // split is refused because 100 - 100 = 0 is not negative.
        if (!answers[0].whole() || !answers[1].whole() || answers[1].num < 0 || (answers[1] + Q::of(-1) * perBig).num >= 0)
            return QStringLiteral("'%1' split as %2").arg(problem, answerTexts.join(QLatin1Char('|')));
    }
    return {};
}

}
