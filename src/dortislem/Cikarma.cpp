/*
 * Fills subtraction worksheets. Multi-digit kinds build minuend and subtrahend as Digits, with
 * index 0 the units and back() the leading digit. The digits are shaped per exercise: no
 * borrowing, forced borrowing, many zeros or a hidden number. Text and result are then written
 * through writeDigitsRow. digitCounts caps the subtrahend's length at the minuend's.
 * fixLeadingDigits keeps equal-length pairs in order for the two generators that can draw a larger
 * subtrahend.
 */
#include "Cikarma.h"

#include "RandomSource.h"

#include <algorithm>

using namespace DortIslem;

namespace {

constexpr Operation Minus = Operation::Cikarma;

void writeDigitsRow(ProblemRow& row, const Digits& minuend, const Digits& subtrahend)
{
    // The result comes from the digit values, so any digit changes made before this call show in
    // both the text and the answer.
    const long long a = digitsValue(minuend), b = digitsValue(subtrahend);
    row.first = digitsText(minuend);
    row.second = digitsText(subtrahend);
    row.result = QString::number(a - b);
    row.line = lineText(row.first, Minus, row.second);
}

// Settings that do not fit: the second digit count never exceeds the first.
std::pair<int, int> digitCounts(const Settings& settings)
{
    const int d1 = settings.first;
    return {d1, std::min(settings.second, d1)};
}

}

namespace DortIslem {

void fixLeadingDigits(Digits& minuend, Digits& subtrahend, RandomSource& rng)
{
    // Pairs of different length need nothing here: the subtrahend is shorter after digitCounts,
    // and both callers keep the minuend's leading digit nonzero, so the minuend is already larger.
    if (minuend.size() != subtrahend.size())
        return;
    int& top = minuend.back();
    int& bottom = subtrahend.back();
    if (top > bottom)
        return;
    // Example: top 3 over bottom 7 redraws bottom as 1..3. Only if it lands on 3 are both leading
    // digits drawn again.
    bottom = rng.below(top) + 1;
    if (top != bottom)
        return;
    // Top 5..9 over bottom 1..5 can tie only at 5.
    top = rng.below(5) + 5;
    bottom = rng.below(5) + 1;
    // Five over five leaves the sign to the lower digits; one less below keeps
    // the difference positive without another draw.
    if (top == bottom && digitsValue(subtrahend) > digitsValue(minuend))
        bottom -= 1;
}

}

ProblemTable generateTekBasamakliCikarma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int n = settings.first;
    const bool zeros = settings.second == Settings::Yes;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a, b;
        // With zeros, a runs 0..n and is redrawn once if it is 2 or less. b runs 0..a and is
        // redrawn once when it equals a and once when it is 0, which makes those answers rarer
        // without ruling them out.
        if (n > 5 && zeros) {
            a = rng.below(n + 1);
            if (a <= 2)
                a = rng.below(n + 1);
            b = 0;
            if (a > 0) {
                b = rng.below(a + 1);
                if (b == a)
                    b = rng.below(a + 1);
                if (b == 0)
                    b = rng.below(a + 1);
            }
        } else if (n > 5) {
            a = rng.below(n) + 1;
            if (a <= 2)
                a = rng.below(n) + 1;
            // b stays in 1..a, so the difference is 0..a-1.
            b = a == 1 ? 1 : rng.below(a) + 1;
        } else {
            // For n up to 5, a runs 2..n and b 1..a.
            a = rng.below(n - 1) + 2;
            b = rng.below(a) + 1;
        }
        writeRow(table.row(i), a, Minus, b, a - b);
    }
    table.lineWidth = 30;
    return table;
}

ProblemTable generateYirmidenKucukCikarma(const Settings&, RandomSource& rng, Asker&)
{
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a;
        // a is redrawn until it is 10..19, and b is 1..9, so the difference stays positive, e.g.
        // 12 − 7 = 5.
        do
            a = rng.below(20);
        while (a < 10);
        const int b = rng.below(9) + 1;
        writeRow(table.row(i), a, Minus, b, a - b);
    }
    table.lineWidth = 40;
    return table;
}

ProblemTable generateOnlukBozmadanCikarma(const Settings& settings, RandomSource& rng, Asker&)
{
    const auto [d1, d2] = digitCounts(settings);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        Digits A(std::size_t(d1), 0), B(std::size_t(d2), 0);
        for (int k = 0; k < d1; ++k) {
            A[k] = rng.below(9) + 1;
            // A units digit of 1 becomes 3, which gives the subtrahend's units more than one
            // choice.
            if (k == 0 && A[0] == 1)
                A[0] = 3;
        }
        // Each subtrahend digit is drawn 1..A[k], so no column needs a borrow. For example, 75
        // allows subtrahend units up to 5 and tens up to 7.
        for (int k = 0; k < d2; ++k)
            B[k] = rng.below(A[k]) + 1;
        writeDigitsRow(table.row(i), A, B);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateOnlukBozarakCikarma(const Settings& settings, RandomSource& rng, Asker&)
{
    const auto [d1, d2] = digitCounts(settings);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        Digits A(std::size_t(d1), 0), B(std::size_t(d2), 0);
        for (int& digit : A)
            digit = rng.below(10);
        if (A.back() == 0)
            A.back() = 1;
        for (int& digit : B)
            digit = rng.below(10);
        if (B.back() == 0)
            B.back() = 1;
        if (d1 == d2) {
            // With equal lengths the leading digits become 3..9 over 1..one less, which makes the
            // minuend the larger number.
            A.back() = rng.below(7) + 3;
            B.back() = rng.below(A.back() - 1) + 1;
        }
        // Units of 0..4 over 5..9 force a borrow from the tens column.
        if (A[0] >= B[0]) {
            A[0] = rng.below(5);
            B[0] = rng.below(5) + 5;
        }
        writeDigitsRow(table.row(i), A, B);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateBolSifirliCikarma(const Settings& settings, RandomSource& rng, Asker&)
{
    const auto [d1, d2] = digitCounts(settings);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        Digits A(std::size_t(d1), 0), B(std::size_t(d2), 0);
        for (int k = 0; k < d1; ++k) {
            // A minuend digit is nonzero only when below(4) returns 1 and is otherwise 0, which
            // leaves zeros to borrow across. A leading 0 is redrawn as 1..9.
            A[k] = rng.below(4) == 1 ? rng.below(9) + 1 : 0;
            if (k == d1 - 1 && A[k] == 0)
                A[k] = rng.below(9) + 1;
        }
        for (int k = 0; k < d2; ++k) {
            B[k] = rng.below(9);
            if (k == d2 - 1 && B[k] == 0)
                B[k] = rng.below(9) + 1;
        }
        // Needed because the zeros can leave the minuend's leading digit no larger than the
        // subtrahend's.
        fixLeadingDigits(A, B, rng);
        writeDigitsRow(table.row(i), A, B);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateOnunKatlariCikarma(const Settings& settings, RandomSource& rng, Asker&)
{
    // The cap matters: a subtrahend with more digits than 30..99 could never
    // be drawn at most the minuend.
    const auto [d1, d2] = digitCounts(settings);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a, b;
        // a lies in 30..10^d1-1, keeps d1 digits and is at most 300. b keeps d2 digits, is at most
        // 300 and is never above a.
        do
            a = rng.below(powerOfTen(d1) - 30) + 30;
        while (a < powerOfTen(d1 - 1) || a > 300);
        do
            b = rng.below(powerOfTen(d2));
        while (b < powerOfTen(d2 - 1) || b > 300 || b > a);
        // Flooring both to tens keeps b ≤ a, e.g. a=247 and b=58 become 240 − 50 = 190.
        a = (a / 10) * 10;
        b = (b / 10) * 10;
        writeRow(table.row(i), a, Minus, b, a - b);
    }
    return table;
}

ProblemTable generateVerilmeyenliCikarma(const Settings& settings, RandomSource& rng, Asker&)
{
    const auto [d1, d2] = digitCounts(settings);
    const Layout layout = settings.layout;
    const QString p1 = placeholder(d1, layout);
    const QString p2 = placeholder(d2, layout);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        Digits A(std::size_t(d1), 0), B(std::size_t(d2), 0);
        // Minuend digits are 1..9. Subtrahend digits are 0..8, except that a leading 0 is redrawn
        // as 1..9.
        for (int& digit : A)
            digit = rng.below(9) + 1;
        for (int k = 0; k < d2; ++k) {
            B[k] = rng.below(9);
            if (k == d2 - 1 && B[k] == 0)
                B[k] = rng.below(9) + 1;
        }
        fixLeadingDigits(A, B, rng);
        ProblemRow& row = table.row(i);
        writeDigitsRow(row, A, B);
        // The hidden difference shows as many stars as it has digits.
        const long long difference = digitsValue(A) - digitsValue(B);
        hideOneNumber(row, Minus, {p1, p2, placeholder(digitCount(difference), layout)}, rng);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}
