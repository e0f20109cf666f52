/*
 * Reads each generated exercise line back from its text alone and returns an empty string when the
 * line keeps its kind's rules, or a message naming the first condition it breaks. fault dispatches
 * on the kind code, matches the whole line against an anchored pattern through matches, then
 * checks the captured numbers against the options c1, c2, check, unit and numbers. Every check is
 * an ESKI_EXPECT guard, so the first failure returns at once and later guards may assume the
 * earlier ones held. The decimal and power-of-ten kinds share decimalPairFault and byPowerFault,
 * while p10, digitAt and plain supply the digit arithmetic.
 */
#pragma once

// What every line of each classic kind must be, read back from its text
// alone: forms, ranges, and the carries, borrows, remainders and units each
// kind promises. Shared by the kind tests and the sweep.

#include "EskiGenerators.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace EskiCheck {

// Computes 10 to the k by repeated multiplication, so p10(3) is 1000 and any k of 0 or below gives
// 1. Callers use it as an exclusive bound: a number of at most k digits is below p10(k).
inline long long p10(int k)
{
    long long v = 1;
    while (k-- > 0)
        v *= 10;
    return v;
}

// Reads the digit fromUnits places left of the units digit, so digitAt("4052", 0) is 2 and
// digitAt("4052", 3) is 4. fromUnits must stay below digits.size(); kinds 102 and 203 check that
// the second number is no longer than the first before walking both by the second's length.
inline int digitAt(const QString& digits, int fromUnits)
{
    return digits[digits.size() - 1 - fromUnits].digitValue();
}

// Gives captured groups as text (s) or as a number (n); n of an empty group, such as the missing
// decimal part in kind 601, is 0.
struct Match {
    QRegularExpressionMatch m;
    long long n(int i) const { return m.captured(i).toLongLong(); }
    QString s(int i) const { return m.captured(i); }
};

// anchoredPattern makes the pattern cover the whole line, so no leading or trailing text is
// accepted.
inline bool matches(const QString& pattern, const QString& line, Match& out)
{
    // Compiled expressions are kept by pattern text for the life of the process, because the sweep
    // checks thousands of lines against the same few patterns.
    static QHash<QString, QRegularExpression> compiled;
    auto re = compiled.find(pattern);
    if (re == compiled.end())
        re = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    // The match is stored even when it fails, so out always holds the latest attempt and never one
    // from an earlier line.
    out.m = re->match(line);
    return out.m.hasMatch();
}

// No leading zero, unless the number is 0 itself.
inline bool plain(const QString& digits) { return digits == QStringLiteral("0") || !digits.startsWith(QLatin1Char('0')); }

// Returns from the enclosing function with the line and the condition's source text, for example
// "'5-6=' breaks x.n(2) <= x.n(1)". It needs a variable named line in scope, and the do/while lets
// it stand as one statement under an unbraced if or for.
#define ESKI_EXPECT(cond)                                                                                        \
    do {                                                                                                         \
        if (!(cond))                                                                                             \
            return QStringLiteral("'%1' breaks %2").arg(line, QStringLiteral(#cond));                           \
    } while (false)

// Checks "a,b<sign>c,d=" lines for kinds 106, 306 and 403: no part with a leading zero, whole
// parts below p10(o.c1), decimal parts below p10(o.c2), and with divisor set the second number may
// not be 0,0. With c1 2 and c2 1, "12,5+3,0=" passes but "12,05+3,0=" fails on plain.
inline QString decimalPairFault(const QString& line, const QString& sign, const EskiOptions& o, bool divisor)
{
    Match x;
    // The sign is escaped so "+" is matched literally rather than as a repeat.
    ESKI_EXPECT(matches(QStringLiteral("(\\d+),(\\d+)%1(\\d+),(\\d+)=").arg(QRegularExpression::escape(sign)), line, x));
    for (int i = 1; i <= 4; ++i)
        ESKI_EXPECT(plain(x.s(i)));
    ESKI_EXPECT(x.n(1) < p10(o.c1) && x.n(3) < p10(o.c1));
    ESKI_EXPECT(x.n(2) < p10(o.c2) && x.n(4) < p10(o.c2));
    if (divisor)
        ESKI_EXPECT(x.n(3) != 0 || x.n(4) != 0);
    return {};
}

// Kinds 307 and 404: a decimal times or divided by exactly 10, 100 or 1000, with the same digit
// limits as decimalPairFault.
inline QString byPowerFault(const QString& line, const QString& sign, const EskiOptions& o)
{
    Match x;
    ESKI_EXPECT(matches(QStringLiteral("(\\d+),(\\d+)%1(10|100|1000)=").arg(QRegularExpression::escape(sign)), line, x));
    ESKI_EXPECT(plain(x.s(1)) && plain(x.s(2)));
    ESKI_EXPECT(x.n(1) < p10(o.c1) && x.n(2) < p10(o.c2));
    return {};
}

// Returns an empty string when line keeps the rules of kind code under options o; an unrecognised
// code gives "unknown kind N" rather than passing.
inline QString fault(int code, const EskiOptions& o, const QString& line)
{
    Match x;
    // Smallest operand the single-digit kinds allow: 0 when the check box is on, otherwise 1.
    const int z = o.check ? 0 : 1;
    switch (code) {
    // Both addends are single digits from z to c1.
    case 101:
        ESKI_EXPECT(matches(QStringLiteral("(\\d)\\+(\\d)="), line, x));
        ESKI_EXPECT(x.n(1) >= z && x.n(1) <= o.c1 && x.n(2) >= z && x.n(2) <= o.c1);
        return {};
    // Addition without a carry: every digit of the first is at most 8 and every column sums to at
    // most 9, so "53+36=" passes (3+6 and 5+3) while "58+36=" fails.
    case 102: {
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)\\+([1-9]\\d*)="), line, x));
        const QString a = x.s(1), b = x.s(2);
        ESKI_EXPECT(a.size() <= o.c1 && b.size() <= std::min(o.c1, o.c2) && b.size() <= a.size());
        for (int i = 0; i < a.size(); ++i)
            ESKI_EXPECT(digitAt(a, i) <= 8);
        for (int i = 0; i < b.size(); ++i)
            ESKI_EXPECT(digitAt(a, i) + digitAt(b, i) <= 9);
        return {};
    }
    // A two-digit number plus one digit whose units reach 10, so there is exactly one carry, as in
    // "45+5=".
    case 103:
        ESKI_EXPECT(matches(QStringLiteral("([1-9])([1-9])\\+(\\d)="), line, x));
        ESKI_EXPECT(x.n(2) + x.n(3) >= 10);
        return {};
    // Both below their digit limits, and the second never above the first.
    case 104:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)\\+([1-9]\\d*)="), line, x));
        ESKI_EXPECT(x.n(1) < p10(o.c1) && x.n(2) < p10(o.c2) && x.n(2) <= x.n(1));
        return {};
    // At least two terms and at most c1 of them, each with at most c2 digits and no leading zero.
    case 105: {
        ESKI_EXPECT(matches(QStringLiteral("(\\d+(?:\\+\\d+)+)="), line, x));
        const QStringList terms = x.s(1).split(QLatin1Char('+'));
        ESKI_EXPECT(terms.size() >= 2 && terms.size() <= o.c1);
        for (const QString& t : terms)
            ESKI_EXPECT(plain(t) && t.size() <= o.c2);
        return {};
    }
    case 106: return decimalPairFault(line, QStringLiteral("+"), o, false);
    // First from z+1 to c1, second from z to c1-1 and never above the first, so no difference is
    // negative; with c1 9 and check off the first runs 2..9 and the second 1..8.
    case 201:
        ESKI_EXPECT(matches(QStringLiteral("(\\d)-(\\d)="), line, x));
        ESKI_EXPECT(x.n(1) >= z + 1 && x.n(1) <= o.c1);
        ESKI_EXPECT(x.n(2) >= z && x.n(2) <= o.c1 - 1 && x.n(2) <= x.n(1));
        return {};
    // Only the form is checked: a number from 10 to 19 minus a digit from 1 to 9.
    case 202:
        ESKI_EXPECT(matches(QStringLiteral("(1\\d)-([1-9])="), line, x));
        return {};
    // Digits 1..9 only, both numbers at least two digits, and each column of the second no larger
    // than the first's, so no borrow is ever needed.
    case 203: {
        ESKI_EXPECT(matches(QStringLiteral("([1-9]+)-([1-9]+)="), line, x));
        const QString a = x.s(1), b = x.s(2);
        ESKI_EXPECT(a.size() >= 2 && a.size() <= o.c1 && b.size() >= 2 && b.size() <= a.size());
        for (int i = 0; i < b.size(); ++i)
            ESKI_EXPECT(digitAt(b, i) <= digitAt(a, i));
        return {};
    }
    case 204:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)-([1-9]\\d*)="), line, x));
        ESKI_EXPECT(x.n(1) < p10(o.c1) && x.n(2) <= x.n(1));
        return {};
    // The second whole part is strictly below the first, so the difference stays positive whatever
    // the decimal parts are.
    case 205:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*),(\\d+)-(\\d+),(\\d+)="), line, x));
        ESKI_EXPECT(plain(x.s(2)) && plain(x.s(3)) && plain(x.s(4)));
        ESKI_EXPECT(x.n(1) <= p10(o.c1) && x.n(3) < x.n(1));
        ESKI_EXPECT(x.n(2) < p10(o.c2) && x.n(4) < p10(o.c2));
        return {};
    // Multiplication table: first factor 2..c1, second 1..10 without a leading zero.
    case 301:
        ESKI_EXPECT(matches(QStringLiteral("(\\d)X(\\d+)="), line, x));
        ESKI_EXPECT(x.n(1) >= 2 && x.n(1) <= o.c1 && x.n(2) >= 1 && x.n(2) <= 10 && plain(x.s(2)));
        return {};
    case 302:
        ESKI_EXPECT(matches(QStringLiteral("(\\d)X(\\d)="), line, x));
        ESKI_EXPECT(x.n(1) >= 2 && x.n(1) <= o.c1 && x.n(2) >= 2 && x.n(2) <= o.c1);
        return {};
    // The first factor has 2 to c1 digits. With c2 2 the multiplier is two digits, tens 2..4 and
    // units at most 4, and limit is the larger of its digits; otherwise it is one digit 2..4.
    // "2100X34=" gives limit 4, and 2 times 4 is 8.
    case 303: {
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)X(\\d+)="), line, x));
        const QString a = x.s(1);
        const long long b = x.n(2);
        ESKI_EXPECT(a.size() >= 2 && a.size() <= o.c1);
        int limit = 0;
        if (o.c2 == 2) {
            ESKI_EXPECT(b / 10 >= 2 && b / 10 <= 4 && b % 10 <= 4);
            limit = int(std::max(b / 10, b % 10));
        } else {
            ESKI_EXPECT(b >= 2 && b <= 4);
            limit = int(b);
        }
        // Every partial product without a carry.
        for (const QChar d : a)
            ESKI_EXPECT(d.digitValue() * limit <= 9);
        return {};
    }
    case 304:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)X(\\d)="), line, x));
        ESKI_EXPECT(x.n(1) <= p10(o.c1) && x.n(2) >= 2 && x.n(2) <= o.c2);
        return {};
    // Both factors have at least two digits, each below its own digit limit.
    case 305:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d+)X([1-9]\\d+)="), line, x));
        ESKI_EXPECT(x.n(1) < p10(o.c1) && x.n(2) < p10(o.c2));
        return {};
    case 306: return decimalPairFault(line, QStringLiteral("X"), o, false);
    case 307: return byPowerFault(line, QStringLiteral("X"), o);
    // A whole number of at most c1 digits times 10, 100 or 1000.
    case 308:
        ESKI_EXPECT(matches(QStringLiteral("(\\d+)X(10|100|1000)="), line, x));
        ESKI_EXPECT(plain(x.s(1)) && x.n(1) < p10(o.c1));
        return {};
    // Quotient and remainder come from the line's own numbers: "17÷5=" gives q 3 and r 2, allowed
    // only with check on, since without it the division must be exact.
    case 401: {
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)÷(\\d)="), line, x));
        const long long dividend = x.n(1), d = x.n(2);
        ESKI_EXPECT(d >= 2 && d <= o.c1);
        const long long q = dividend / d, r = dividend % d;
        ESKI_EXPECT(q >= 2 && q <= o.c2);
        ESKI_EXPECT(o.check || r == 0);
        return {};
    }
    case 402: {
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)÷([1-9]\\d*)="), line, x));
        const long long dividend = x.n(1), d = x.n(2);
        // Divisor digit limit k is c2 % c1, or 1 when c1 divides c2; c1 4 and c2 3 give k 3, so
        // "4052÷187=" passes. o.c1 must not be 0 here.
        const int k = o.c2 % o.c1 == 0 ? 1 : o.c2 % o.c1;
        ESKI_EXPECT(d >= 2 && d < p10(k));
        ESKI_EXPECT(dividend < p10(o.c1) && dividend / d >= 1);
        ESKI_EXPECT(o.check || dividend % d == 0);
        return {};
    }
    case 403: return decimalPairFault(line, QStringLiteral("÷"), o, true);
    case 404: return byPowerFault(line, QStringLiteral("÷"), o);
    // A whole number with between c1/2+1 and c1 digits; c1 12 allows 7 to 12.
    case 501:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*)"), line, x));
        ESKI_EXPECT(x.s(1).size() >= o.c1 / 2 + 1 && x.s(1).size() <= o.c1);
        return {};
    // A decimal with no leading zero in the whole part and no trailing zero in the decimal part,
    // each within its digit limit.
    case 502:
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*),(\\d*[1-9])"), line, x));
        ESKI_EXPECT(x.s(1).size() <= o.c1 && x.s(2).size() <= o.c2);
        return {};
    // Prefixes run from smallest to largest with the base unit as the empty string at index 3, so
    // an index difference counts steps of ten.
    case 601: {
        const QString base = o.unit == EskiUnit::Metre ? QStringLiteral("m")
                             : o.unit == EskiUnit::Litre ? QStringLiteral("l")
                                                          : QStringLiteral("g");
        const QStringList prefixes{QStringLiteral("m"), QStringLiteral("c"), QStringLiteral("d"), QString(),
                                   QStringLiteral("da"), QStringLiteral("h"), QStringLiteral("k")};
        // Both sides use the same base unit; the ten dots are the blank the pupil fills.
        ESKI_EXPECT(matches(QStringLiteral("(\\d+)(?:,(\\d+))? (da|[mcdhk]?)%1=\\.{10}(da|[mcdhk]?)%1").arg(base), line, x));
        ESKI_EXPECT(plain(x.s(1)) && (x.s(2).isEmpty() || plain(x.s(2))));
        // "486700 dm=..........dam" gives from 2 and to 4, two steps up, and 486700 is a multiple
        // of 100.
        const int from = int(prefixes.indexOf(x.s(3))), to = int(prefixes.indexOf(x.s(4)));
        ESKI_EXPECT(from != to);
        if (o.numbers == EskiNumbers::Natural) {
            ESKI_EXPECT(x.s(2).isEmpty());
            // Up at most three steps, always to a whole number.
            if (to > from)
                ESKI_EXPECT(to - from <= 3 && x.n(1) % p10(to - from) == 0);
        }
        return {};
    }
    // Only one step either way along the list, and going up needs a multiple of 1000.
    case 602: {
        const QStringList units = o.unit == EskiUnit::Metre
            ? QStringList{QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("km")}
            : QStringList{QStringLiteral("g"), QStringLiteral("kg"), QStringLiteral("t")};
        ESKI_EXPECT(matches(QStringLiteral("(\\d+) (%1)=\\.{10}(%1)").arg(units.join(QLatin1Char('|'))), line, x));
        const int from = int(units.indexOf(x.s(2))), to = int(units.indexOf(x.s(3)));
        ESKI_EXPECT(plain(x.s(1)) && (to == from + 1 || to == from - 1));
        if (to > from)
            ESKI_EXPECT(x.n(1) % 1000 == 0);
        return {};
    }
    case 603: {
        // One conversion: from unit, to unit, and the factor that divides the value when
        // converting upward.
        struct Pair {
            const char* from;
            const char* to;
            int factor;
        };
        // Every conversion the time kind makes; 0 marks those to a smaller unit.
        static const Pair pairs[] = {
            {"sa", "dk", 0},   {"sa", "sn", 0},   {"dk", "sn", 0},      {"yıl", "ay", 0},   {"yıl", "gün", 0},
            {"ay", "gün", 0},  {"ay", "sa", 0},   {"gün", "sa", 0},     {"gün", "dk", 0},   {"sn", "dk", 60},
            {"sn", "sa", 3600}, {"dk", "sa", 60}, {"gün", "ay", 30},    {"gün", "yıl", 365}, {"ay", "yıl", 12},
            {"sa", "gün", 24}, {"sa", "ay", 720}, {"dk", "gün", 1440},
        };
        // Five dots for the blank; the units are any non-space text, and the pairs table decides
        // which are known.
        ESKI_EXPECT(matches(QStringLiteral("([1-9]\\d*) (\\S+)=\\.{5}(\\S+)"), line, x));
        const long long v = x.n(1);
        bool known = false;
        // Every matching pair is checked; "84 ay=.....yıl" has factor 12 and 84/12 is 7, inside
        // 2..10.
        for (const Pair& p : pairs) {
            if (x.s(2) != QString::fromUtf8(p.from) || x.s(3) != QString::fromUtf8(p.to))
                continue;
            known = true;
            // To a smaller unit 2..21; to a larger one 2 to 10 whole units.
            if (p.factor == 0)
                ESKI_EXPECT(v >= 2 && v <= 21);
            else
                ESKI_EXPECT(v % p.factor == 0 && v / p.factor >= 2 && v / p.factor <= 10);
        }
        // A unit pair absent from the table fails here even though the form matched.
        ESKI_EXPECT(known);
        return {};
    }
    // Unknown codes are reported instead of passing silently.
    default: return QStringLiteral("unknown kind %1").arg(code);
    }
}

#undef ESKI_EXPECT

}
