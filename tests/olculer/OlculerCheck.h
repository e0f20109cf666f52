#pragma once

// The measurement rules written out a second time, independently of the
// generator: every problem form with the ranges of its numbers and the
// number of draws it takes, for checking sheets by what is printed.

#include "OlculerGenerators.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <map>

namespace OlculerCheck {

// A printed number v is allowed when v = k * step for lo <= k <= hi; with
// powers, when v = k * 10^e for some e in 1..3.
struct Range {
    int lo;
    int hi;
    int step = 1;
    bool powers = false;

    bool allows(long long v) const
    {
        if (!powers)
            return v % step == 0 && v / step >= lo && v / step <= hi;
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
    int firstType;
    int lastType;
    int sub;
    QString pattern;
    QList<Range> numbers;
    int draws;

    mutable QRegularExpression compiled = {};

    const QRegularExpression& regex() const
    {
        if (!compiled.pattern().isEmpty())
            return compiled;
        QString re;
        const QStringList pieces = pattern.split(QLatin1Char('#'));
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                re += QStringLiteral("(0|[1-9][0-9]*)");
            re += QRegularExpression::escape(pieces[i]);
        }
        compiled = QRegularExpression(QRegularExpression::anchoredPattern(re));
        return compiled;
    }
};

inline Form one(int t, const char* pattern, Range r) { return {t, t, 0, QString::fromUtf8(pattern), {r}, 2}; }
inline Form two(int t, const char* pattern, Range r1, Range r2, int draws = 3)
{
    return {t, t, 0, QString::fromUtf8(pattern), {r1, r2}, draws};
}
inline Form sub(int first, int last, int s, const char* pattern, QList<Range> rs)
{
    // type, sub-type, then one draw per number; a decimal is two numbers and two draws.
    return {first, last, s, QString::fromUtf8(pattern), rs, 2 + int(rs.size())};
}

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

inline const QList<OlculerRule>& rules()
{
    static const QList<OlculerRule> all{OlculerRule::LengthBasic, OlculerRule::LengthMiddle, OlculerRule::LengthHard,
                                        OlculerRule::HoursMinutes, OlculerRule::TimeBasic,   OlculerRule::TimeHard,
                                        OlculerRule::MassBasic,    OlculerRule::MassHard,    OlculerRule::LiquidBasic,
                                        OlculerRule::LiquidHard};
    return all;
}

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
    for (const Form& f : forms(p.rule))
        if (p.type >= f.firstType && p.type <= f.lastType && p.subType == f.sub)
            return &f;
    return nullptr;
}

// Empty when the text is in the form with every number in range; the
// numbers read from the text go to `numbers`.
inline QString formFault(const Form& form, const QString& text, QList<long long>* numbers = nullptr)
{
    const QRegularExpressionMatch m = form.regex().match(text);
    if (!m.hasMatch())
        return QStringLiteral("'%1' is not in the form '%2'").arg(text, form.pattern);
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
    const Form* form = formOf(p);
    if (!form)
        return QStringLiteral("type %1 sub-type %2 outside the rule: '%3'").arg(p.type).arg(p.subType).arg(text);
    return formFault(*form, text, numbers);
}

// Empty when a printed text is one of the rule's problems, whichever type.
inline QString textFault(OlculerRule rule, const QString& text)
{
    for (const Form& form : forms(rule))
        if (formFault(form, text).isEmpty())
            return {};
    return QStringLiteral("'%1' is no problem of the %2 rule").arg(text, QString::fromLatin1(name(rule)));
}

}
