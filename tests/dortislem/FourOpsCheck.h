/*
 * checkTable walks every row. parseRow turns the row's text columns into Values and checks the
 * line and the arithmetic. kindRule then holds the numbers to the kind's settings and answers,
 * carrying a History of first operands from row to row. Last, the table's line width is compared
 * with expectedLineWidth. Context bundles the kind, the two settings as settingValue reads them,
 * the layout and the Answers a rule received. reachablePairs lists the setting pairs a test can
 * drive the rules with.
 */
#pragma once

// The invariants every four-operations sheet keeps, checked row by row from
// the problem table alone, so the same check serves the rules called
// directly and the sheets the window makes.

#include "Bolme.h"
#include "Carpma.h"
#include "DortIslemCatalogue.h"
#include "DortIslemGenerators.h"
#include "Toplama.h"
#include "Digits.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace FourOps {

// Accepts only 1 to 12 ASCII digits, with no leading zero except "0" itself, so "007", "-3", " 5"
// and placeholder text are rejected; the length cap keeps toLongLong well inside range.
inline bool isNumber(const QString& t)
{
    if (t.isEmpty() || t.size() > 12 || (t.size() > 1 && t.startsWith(QLatin1Char('0'))))
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

inline int digits(long long v) { return DortIslem::digitCount(v); }

// Checks each decimal digit of v against top, starting from the units; 0 and negatives skip the
// loop and pass. Example: 473 with top 7 passes, 483 fails on the 8.
inline bool digitsAllAtMost(long long v, int top)
{
    for (; v > 0; v /= 10)
        if (v % 10 > top)
            return false;
    return true;
}

// What the rule was asked and answered: the question answers by text and the
// number the input box returned (its default when cancelled).
struct Answers {
    // Keyed by question text; through yes(), a question never asked reads as Yes.
    QHash<QString, bool> questions;
    // Empty when no number was returned.
    std::optional<int> typed;
    bool yes(const QString& question) const { return questions.value(question, true); }
    // The digit the rules read from the input box: 5 for a number outside 2..9.
    std::optional<int> inputValue() const
    {
        if (!typed)
            return std::nullopt;
        // Example: typed 12 or 1 gives 5, typed 7 gives 7, so any typed number lands in 2..9 and
        // only a missing one stays empty.
        return *typed < 2 || *typed > 9 ? 5 : *typed;
    }
};

// The settings and answers a sheet was made with.
struct Context {
    // Must be set before key() or any check, since they dereference it.
    const ExerciseKind* kind = nullptr;
    // Numeric setting values as settingValue reads them, so "E" is 1 and "H" is 0.
    int s1 = 0;
    int s2 = 0;
    Layout layout = Layout::Column;
    Answers answers;

    // kindRule picks its rule by matching this operation/kind string.
    QString key() const { return operationName(kind->operation) + QLatin1Char('/') + kind->kind; }
};

// Full values of one row; for a missing-operand row the hidden one is worked
// back from the other two.
struct Values {
    // c is the third addend and is filled only for three-addend rows; it stays -1 everywhere else.
    long long a = 0, b = 0, r = 0, c = -1;
};


// Empty when the row is well formed and its numbers agree with its line.
inline QString parseRow(const Context& ctx, const ProblemRow& row, Values& v)
{
    // An empty line or result fails first, so later steps can rely on both being present.
    if (row.line.isEmpty() || row.result.isEmpty())
        return QStringLiteral("row not filled");
    const Operation op = ctx.kind->operation;
    const QString sign = operationSign(op);
    auto num = [](const QString& t) { return t.toLongLong(); };

    // Three-addend rows keep every number in the line, split on single spaces: "3 + 4 + 2 =" gives
    // six tokens, and the result column holds 9. The first and second columns must stay empty.
    if (ctx.kind->kind == QStringLiteral("İkiden fazla sayı ile")) {
        const QStringList t = row.line.split(QLatin1Char(' '));
        if (!row.first.isEmpty() || !row.second.isEmpty() || t.size() != 6 || t[1] != QLatin1String("+")
            || t[3] != QLatin1String("+") || t[5] != QLatin1String("=") || !isNumber(t[0]) || !isNumber(t[2])
            || !isNumber(t[4]) || !isNumber(row.result))
            return QStringLiteral("malformed three-addend row");
        // The third addend t[4] goes into c, after r, following the field order of Values.
        v = {num(t[0]), num(t[2]), num(row.result), num(t[4])};
        return v.r == v.a + v.b + v.c ? QString() : QStringLiteral("wrong sum");
    }

    // The line must read "first sign second = result" with the placeholder exactly as shown in its
    // column, and exactly one of the three columns must fail isNumber.
    if (ctx.kind->missingOperand) {
        if (row.line != row.first + QLatin1Char(' ') + sign + QLatin1Char(' ') + row.second + QStringLiteral(" = ") + row.result)
            return QStringLiteral("line does not show the columns");
        const QString* cols[3] = {&row.first, &row.second, &row.result};
        // Index of the non-number column: 0 first, 1 second, 2 result.
        int hidden = -1;
        for (int i = 0; i < 3; ++i) {
            if (isNumber(*cols[i]))
                continue;
            if (hidden >= 0)
                return QStringLiteral("more than one number hidden");
            hidden = i;
        }
        if (hidden < 0)
            return QStringLiteral("no number hidden");
        // The hidden column counts as 0 here; it is filled from h further down.
        long long a = hidden == 0 ? 0 : num(row.first), b = hidden == 1 ? 0 : num(row.second),
                  r = hidden == 2 ? 0 : num(row.result);
        long long h = 0;
        switch (op) {
        case Operation::Toplama: h = hidden == 0 ? r - b : hidden == 1 ? r - a : a + b; break;
        // Example for subtraction: with the minuend hidden, subtrahend 25 and result 17, h = 17 +
        // 25 = 42.
        case Operation::Cikarma: h = hidden == 0 ? r + b : hidden == 1 ? a - r : a - b; break;
        case Operation::Carpma:
            // A hidden factor must divide the product exactly, and a visible factor of 0 is
            // refused before r / 0. Example: product 20 with factor 6 fails, because 20 % 6 is not
            // 0.
            if ((hidden == 0 && (b == 0 || r % b)) || (hidden == 1 && (a == 0 || r % a)))
                return QStringLiteral("hidden factor does not divide the product");
            h = hidden == 0 ? r / b : hidden == 1 ? r / a : a * b;
            break;
        case Operation::Bolme: return QStringLiteral("division has no missing-operand kind");
        }
        // Example: addition with the second operand hidden, first 5 and result 3, gives h = 3 - 5
        // = -2, which is refused.
        if (h < 0)
            return QStringLiteral("hidden number is negative");
        (hidden == 0 ? a : hidden == 1 ? b : r) = h;
        // Side-by-side sheets must show five dots whatever the size; column sheets must show
        // DortIslem::stars for the digit count of the hidden number.
        const QString expected = ctx.layout == Layout::SideBySide ? QStringLiteral(".....") : DortIslem::stars(digits(h));
        if (*cols[hidden] != expected)
            return QStringLiteral("placeholder '%1' for %2").arg(*cols[hidden]).arg(h);
        v = {a, b, r};
        return {};
    }

    if (!isNumber(row.first) || !isNumber(row.second) || !isNumber(row.result))
        return QStringLiteral("a column is not a plain number");
    // For the two multiplication-table kinds, the line names the second column before the first,
    // so row.second leads in the expected line text.
    const bool multiplierFirst = ctx.kind->kind == QStringLiteral("Çarpım Tablosu")
        || ctx.kind->kind == QStringLiteral("Rakama Özel Çarpım Tablosu");
    const QString line = multiplierFirst ? DortIslem::lineText(row.second, op, row.first)
                                         : DortIslem::lineText(row.first, op, row.second);
    if (row.line != line)
        return QStringLiteral("line does not show the columns");
    v = {num(row.first), num(row.second), num(row.result)};
    switch (op) {
    case Operation::Toplama: return v.r == v.a + v.b ? QString() : QStringLiteral("wrong sum");
    case Operation::Cikarma: return v.r == v.a - v.b ? QString() : QStringLiteral("wrong difference");
    case Operation::Carpma: return v.r == v.a * v.b ? QString() : QStringLiteral("wrong product");
    case Operation::Bolme:
        // Only the integer quotient is compared, so a remainder passes here and is judged later by
        // kindRule; a divisor of 0 fails as a wrong quotient.
        return v.b > 0 && v.r == v.a / v.b ? QString() : QStringLiteral("wrong quotient");
    }
    return {};
}

inline bool in(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// The first operands of the two rows before, for the rules that avoid repeats.
struct History {
    // Both start at 0; each noRepeat call shifts newer into older and stores the row's first
    // operand as newer.
    long long older = 0, newer = 0;
};

// Empty when row i keeps what its kind promises for these settings.
inline QString kindRule(const Context& ctx, const Values& v, History& h)
{
    const QString k = ctx.key();
    const int s1 = ctx.s1, s2 = ctx.s2;
    // The second number's digit count is capped at the first's. Example: s1 = 2, s2 = 3 gives d2c
    // = 2.
    const int d2c = std::min(s2, s1);
    const bool zeros = s2 == 1; // "E" is read as 1 by the caller
    auto fail = [](const char* what) { return QString::fromUtf8(what); };
    // Updates the history even when it reports a repeat. Only the kinds that call it advance the
    // history. Example: first operands 4, 7, 4 fail on the third row, because 4 equals older.
    auto noRepeat = [&]() {
        const bool repeated = v.a == h.older || v.a == h.newer;
        h.older = h.newer;
        h.newer = v.a;
        return !repeated;
    };

    if (k == QStringLiteral("Toplama/Tek Basamaklı Sayılarla")) {
        // With zeros allowed (s2 of 1), both operands may be 0; otherwise they run 1..s1. Example:
        // s1 = 5, s2 = 0 allows 1..5.
        if (!in(v.a, zeros ? 0 : 1, s1) || !in(v.b, zeros ? 0 : 1, s1))
            return fail("operand outside the chosen digits");
        return noRepeat() ? QString() : fail("first operand repeats one of the two before");
    }
    if (k == QStringLiteral("Toplama/20'den Küçük Sayılarla")) {
        // First operand 1..17, second 1..9, and the sum at most 20.
        if (!in(v.a, 1, 17) || !in(v.b, 1, 9) || v.r > 20)
            return fail("numbers outside 20");
        return noRepeat() ? QString() : fail("first operand repeats one of the two before");
    }
    if (k == QStringLiteral("Toplama/Eldesiz Toplama")) {
        if (digits(v.a) != s1 || digits(v.b) != d2c)
            return fail("digit counts differ from the settings");
        // Walks both numbers from the units at once. A column sum above 9 is a carry, and a 9
        // anywhere in the first number is refused. Example: 34 + 25 passes; 36 + 25 fails at the
        // units, where 6 + 5 = 11.
        for (long long a = v.a, b = v.b; a > 0 || b > 0; a /= 10, b /= 10)
            if (a % 10 + b % 10 > 9 || a % 10 == 9)
                return fail("a column carries");
        return {};
    }
    if (k == QStringLiteral("Toplama/Eldeli Toplama") || k == QStringLiteral("Toplama/Verilmeyenli Toplama")) {
        if (digits(v.a) != s1 || digits(v.b) != d2c)
            return fail("digit counts differ from the settings");
        if (d2c == 1 && !in(v.b, 2, 9))
            return fail("one-digit addend outside 2..9");
        // Applies only when both numbers have two digits and the three-digit-sum question got No.
        // Then the sum must stay at most 99 and the first number at most 80.
        const bool smallSums = s1 == 2 && d2c == 2 && !ctx.answers.yes(ToplamaTexts::threeDigitSum());
        if (smallSums && (v.r > 99 || v.a > 80))
            return fail("three-digit sum after No");
        if (d2c >= 2 && !smallSums && v.b == powerOfTen(d2c - 1))
            return fail("second addend is a power of ten");
        // For Eldeli the carry question counts at every s1; for Verilmeyenli it counts only when
        // s1 is not 1.
        const bool asked = s1 != 1 || k == QStringLiteral("Toplama/Eldeli Toplama");
        // A units digit of 9 would carry with any second digit, so the forced rows never use it.
        if (d2c == 1 && asked && !ctx.answers.yes(ToplamaTexts::sometimesNoCarry())
            && (v.a % 10 + v.b < 10 || v.a % 10 == 9))
            return fail("units do not carry after No, or the first number ends in 9");
        return {};
    }
    if (k == QStringLiteral("Toplama/İkiden fazla sayı ile")) {
        if (s1 == 1) {
            // value_or(-1) makes a missing typed number fail the 2..9 test. Example: typed 6
            // allows first and second addends 1..5 and a third addend 0..6.
            const int m = ctx.answers.inputValue().value_or(-1);
            if (!in(m, 2, 9) || !in(v.a, 1, m - 1) || !in(v.b, 1, m - 1) || !in(v.c, 0, m))
                return fail("addends outside the typed largest digit");
            return {};
        }
        // For s1 above 1, each of the three addends must be at least 1 and at most powerOfTen(s1)
        // - 1.
        const int top = powerOfTen(s1) - 1;
        return in(v.a, 1, top) && in(v.b, 1, top) && in(v.c, 1, top) ? QString() : fail("addend has too many digits");
    }
    if (k == QStringLiteral("Toplama/10'un Katlarıyla Toplama") || k == QStringLiteral("Çıkarma/10'un Katlarıyla Çıkarma")) {
        const bool minus = k.startsWith(QStringLiteral("Ç"));
        // Subtraction keys start with "Ç" and use the capped d2c; addition uses s2 as given.
        const int d2 = minus ? d2c : s2;
        // Size 2 means whole tens 10..90; any other size means 100..300 in steps of ten. Example:
        // 250 fits size 3, and 255 fits neither.
        auto fits = [](long long x, int d) { return x % 10 == 0 && (d == 2 ? in(x, 10, 90) : in(x, 100, 300)); };
        // A two-digit minuend in subtraction must also be at least 30.
        if (!fits(v.a, s1) || !fits(v.b, d2) || (minus && s1 == 2 && v.a < 30))
            return fail("not a whole ten of the chosen size");
        return {};
    }
    if (k == QStringLiteral("Çıkarma/Tek Basamaklı Sayılarla")) {
        // For s1 up to 5, the minuend runs 2..s1 and the subtrahend 1..minuend, so a difference is
        // never negative. Example: with s1 = 4, 3 - 3 passes.
        if (s1 <= 5)
            return in(v.a, 2, s1) && in(v.b, 1, v.a) ? QString() : fail("numbers outside 2..n");
        return in(v.a, zeros ? 0 : 1, s1) && in(v.b, zeros ? 0 : 1, v.a) ? QString() : fail("numbers outside 0..n");
    }
    if (k == QStringLiteral("Çıkarma/20'den Küçük Sayılar İle"))
        return in(v.a, 10, 19) && in(v.b, 1, 9) ? QString() : fail("numbers outside 20");
    if (k.startsWith(QStringLiteral("Çıkarma/"))) {
        if (digits(v.a) != s1 || digits(v.b) != d2c)
            return fail("digit counts differ from the settings");
        if (k == QStringLiteral("Çıkarma/Onluk Bozmadan Çıkarma")) {
            if (v.a % 10 == 1)
                return fail("minuend ends in 1");
            // Walks s1 columns from the units. The minuend may hold no zero, and where the
            // subtrahend has a digit, that digit must be nonzero and no larger than the minuend's.
            // Example: 57 - 23 passes; 52 - 13 fails, since 3 > 2.
            for (long long a = v.a, b = v.b, i = 0; i < s1; a /= 10, b /= 10, ++i)
                if (a % 10 == 0 || (i < d2c && (b % 10 == 0 || b % 10 > a % 10)))
                    return fail("a column borrows or holds a zero");
        }
        if (k == QStringLiteral("Çıkarma/Onluk Bozarak Çıkarma")) {
            // The units must borrow and the difference must be positive. Example: 42 - 17 passes,
            // since 2 < 7 and 25 > 0.
            if (v.a % 10 >= v.b % 10 || v.r <= 0)
                return fail("units column does not borrow");
            // With equal lengths, the leading digit of the minuend must exceed the subtrahend's;
            // in 42 - 17, 4 > 1 passes.
            if (s1 == d2c && v.a / powerOfTen(s1 - 1) <= v.b / powerOfTen(s1 - 1))
                return fail("leading digit of the minuend not larger");
        }
        // The minuend may hold no zero digit.
        if (k == QStringLiteral("Çıkarma/Verilmeyenli Çıkarma"))
            for (long long a = v.a; a > 0; a /= 10)
                if (a % 10 == 0)
                    return fail("minuend holds a zero");
        return {};
    }
    // With zeros allowed, both factors run 0..s1; otherwise the first runs 1..s1 and the second
    // 2..s1.
    if (k == QStringLiteral("Çarpma/Tek Basamaklı Sayılarla"))
        return (zeros ? in(v.a, 0, s1) && in(v.b, 0, s1) : in(v.a, 1, s1) && in(v.b, 2, s1)) ? QString()
                                                                                          : fail("factor outside 0..n");
    if (k == QStringLiteral("Çarpma/Çarpım Tablosu") || k == QStringLiteral("Çarpma/Rakama Özel Çarpım Tablosu")) {
        const bool special = k.contains(QStringLiteral("Özel"));
        // The table number runs 2..10, or 0..10 with zeros. The other number must equal s1 for the
        // special table and lie in 2..s1 for the general one.
        if (!in(v.a, zeros ? 0 : 2, 10) || (special ? v.b != s1 : !in(v.b, 2, s1)))
            return fail("table numbers outside the settings");
        return {};
    }
    if (k == QStringLiteral("Çarpma/Eldesiz çarpma")) {
        if (digits(v.a) != s1 || (s2 == 1 ? !in(v.b, 2, 4) : !in(v.b, 20, 44)))
            return fail("numbers outside the settings");
        // Every pair of digits, one from each factor, must multiply to at most 9. Example: 123 × 3
        // passes, since 3 × 3 = 9; 124 × 3 fails, since 4 × 3 = 12.
        for (long long a = v.a; a > 0; a /= 10)
            for (long long b = v.b; b > 0; b /= 10)
                if ((a % 10) * (b % 10) > 9)
                    return fail("a partial product carries");
        return {};
    }
    if (k == QStringLiteral("Çarpma/Tek basamaklı sayı ile eldeli") || k == QStringLiteral("Çarpma/Verilmeyenli çarpma"))
        return digits(v.a) == s1 && in(v.b, 2, s2) ? QString() : fail("numbers outside the settings");
    if (k == QStringLiteral("Çarpma/Çok basamaklı sayılarla basit")
        || k == QStringLiteral("Çarpma/Çok basamaklı sayılarla eldeli")) {
        // The larger factor comes first. Example: s1 = 2, s2 = 3 needs a three-digit first factor
        // and a two-digit second one.
        const int lo = std::min(s1, s2), hi = std::max(s1, s2);
        if (v.a < v.b || digits(v.b) != lo || digits(v.a) != hi)
            return fail("factors in the wrong order or of the wrong size");
        if (k.endsWith(QStringLiteral("basit"))) {
            // A missing typed number gives -1 and fails; otherwise each digit of both factors must
            // be at most the typed value.
            const int m = ctx.answers.inputValue().value_or(-1);
            if (!in(m, 2, 9) || !digitsAllAtMost(v.a, m) || !digitsAllAtMost(v.b, m))
                return fail("a digit above the typed largest digit");
        }
        return {};
    }
    if (k == QStringLiteral("Çarpma/Kısa yoldan çarpma")) {
        if (digits(v.a) != s1)
            return fail("first number of the wrong size");
        if (s2 == 1)
            return v.b == 10 || v.b == 100 || v.b == 1000 ? QString() : fail("not 10, 100 or 1000");
        long long b = v.b;
        int zerosAtEnd = 0;
        // Strips trailing zeros, then expects a leading digit 1..5 followed by one to three zeros.
        // Example: 3000 gives 3 with three zeros and passes; 600 fails on the 6.
        for (; b % 10 == 0; b /= 10)
            ++zerosAtEnd;
        return in(b, 1, 5) && in(zerosAtEnd, 1, 3) ? QString() : fail("not a digit 1..5 and one to three zeros");
    }
    if (k == QStringLiteral("Bölme/Temel bölme (2-3. sınıf)")) {
        // parseRow made r the integer quotient, so rest is the remainder. Example: 17 ÷ 5 = 3
        // leaves 17 - 15 = 2.
        const long long rest = v.a - v.b * v.r;
        if (!in(v.b, 2, s1) || !in(v.r, 2, s2) || !in(rest, 0, v.b - 1))
            return fail("divisor or quotient outside the settings");
        return ctx.answers.yes(BolmeTexts::remainder()) || rest == 0 ? QString() : fail("remainder after No");
    }
    if (k == QStringLiteral("Bölme/İleri seviye bölme (3-4-5. sınıf)")) {
        // Largest number of dividend digits allowed. Example: s1 = 3, s2 = 3 gives max(3, 4) = 4.
        const int dd = std::max(s1, s2 + 1);
        // Largest divisor: the typed value when s2 is 1, where a missing number gives -1 and
        // fails; otherwise the largest s2-digit number.
        const int p = s2 == 1 ? ctx.answers.inputValue().value_or(-1) : powerOfTen(s2) - 1;
        if (digits(v.b) != s2 || v.b < 2 || v.b > p || digits(v.a) > dd || v.r < 1)
            return fail("divisor or dividend outside the settings");
        return ctx.answers.yes(BolmeTexts::remainder()) || v.a % v.b == 0 ? QString() : fail("remainder after No");
    }
    return QStringLiteral("no rule known for %1").arg(k);
}

// The line width a sheet of these settings must give the column page.
inline std::optional<int> expectedLineWidth(const Context& ctx)
{
    const QString& name = ctx.kind->kind;
    // Kinds shown only side by side expect no width, so any width on their table fails the
    // comparison in checkTable.
    if (ctx.kind->sideBySideOnly)
        return std::nullopt;
    if (name == QStringLiteral("Tek Basamaklı Sayılarla") || name.contains(QStringLiteral("Çarpım Tablosu")))
        return 30;
    if (name.startsWith(QStringLiteral("20'den")))
        return 40;
    if (name.startsWith(QStringLiteral("Temel")))
        return 35;
    // Example: s1 = 2, s2 = 3 gives 10 × 3 + 22 = 52; the default below gives 52 for s1 = 3 as
    // well.
    if (name.startsWith(QStringLiteral("Çok basamaklı")))
        return 10 * std::max(ctx.s1, ctx.s2) + 22;
    if (name.startsWith(QStringLiteral("İleri")))
        return 10 * std::max(ctx.s1, ctx.s2 + 1) + 22;
    return 10 * ctx.s1 + 22;
}

// Every row of a table against the line text and the kind's promises;
// the first fault as "row i: what (line -> result)".
inline QString checkTable(const Context& ctx, const ProblemTable& table)
{
    History history;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const ProblemRow& row = table.row(i);
        Values v;
        QString fault = parseRow(ctx, row, v);
        if (fault.isEmpty())
            fault = kindRule(ctx, v, history);
        if (!fault.isEmpty())
            return QStringLiteral("row %1: %2 (%3 -> %4)").arg(i).arg(fault, row.line, row.result);
    }
    // An optional compare, so a table with no width matches only a nullopt expectation; -1 prints
    // in place of a missing width.
    if (table.lineWidth != expectedLineWidth(ctx))
        return QStringLiteral("line width %1").arg(table.lineWidth.value_or(-1));
    return {};
}

// Every (first, second) setting pair the combos offer: the second setting's
// own list while the first is untouched, then the lists a change of the first refills.
inline QList<QPair<QString, QString>> reachablePairs(const ExerciseKind& kind)
{
    // A kind without a combo contributes one empty text, so each loop still runs once.
    const QStringList none{QString()};
    const QStringList firsts = kind.first.present() ? choiceTexts(kind.first.items) : none;
    const QStringList seconds = kind.second.present() ? choiceTexts(kind.second.items) : none;
    QList<QPair<QString, QString>> pairs;
    QSet<QString> seen;
    auto add = [&](const QString& s1, const QString& s2) {
        // The two texts joined with '|' form the key that drops duplicate pairs while keeping
        // first-seen order.
        if (!seen.contains(s1 + QLatin1Char('|') + s2)) {
            seen.insert(s1 + QLatin1Char('|') + s2);
            pairs << qMakePair(s1, s2);
        }
    };
    // First, the first combo's current selection paired with each second item from the start.
    for (const QString& s2 : seconds)
        add(kind.first.present() ? kind.first.selectedText() : QString(), s2);
    for (const QString& s1 : firsts) {
        // Then each first item paired with the second list it refills; an empty refill keeps the
        // original second list.
        const QStringList refilled = choiceTexts(DortIslemCatalogue::refilledSecondItems(kind, s1.toInt()));
        for (const QString& s2 : refilled.isEmpty() ? seconds : refilled)
            add(s1, s2);
    }
    return pairs;
}

// The number a setting text stands for; "E" as 1 and "H" as 0.
inline int settingValue(const QString& text)
{
    if (text == QStringLiteral("E"))
        return 1;
    if (text == QStringLiteral("H"))
        return 0;
    // Any other text goes through toInt, which yields 0 for text that is not a number.
    return text.toInt();
}

}
