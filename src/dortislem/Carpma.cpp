/*
 * Fills multiplication worksheets, one generator per exercise kind. Each generator draws
 * ProblemTable::RowCount rows from the RandomSource and writes them through writeRow or
 * writeTableRow. The meaning of the two Settings fields changes with the kind. The first holds a
 * range or a digit count. The second holds a digit count, a largest multiplier or a Yes flag for
 * zeros or powers of ten. Several generators set lineWidth from a digit count. The times-table
 * ones reverse the printed order of the factors.
 */
#include "Carpma.h"

#include "RandomSource.h"

#include <algorithm>

using namespace DortIslem;

namespace {

constexpr Operation Times = Operation::Carpma;

// 0..10 with zeros, else 2..10: the times-table number written on top.
int drawTableNumber(const Settings& settings, RandomSource& rng)
{
    return settings.second == Settings::Yes ? rng.below(11) : rng.below(9) + 2;
}

// A times-table row reads the multiplier first but keeps the 2..10 number on
// top in the column layout.
void writeTableRow(ProblemRow& row, int onTop, int multiplier)
{
    writeRow(row, onTop, Times, multiplier, onTop * multiplier);
    // The line text is rebuilt from second then first, reversing the order writeRow used, while
    // the 2..10 number stays first in the row's column fields.
    row.line = lineText(row.second, Times, row.first);
}

// A number of the given digits, none above maxDigit, drawn from the units up.
long long drawSmallDigits(RandomSource& rng, int digits, int maxDigit)
{
    long long value = 0;
    long long place = 1;
    for (int k = 0; k < digits; ++k, place *= 10) {
        // The leading digit is drawn 1..maxDigit so the number keeps its length, and the lower
        // ones 0..maxDigit. Three digits with maxDigit 5 give a value between 100 and 555 that
        // uses no digit above 5.
        const int digit = k == digits - 1 ? rng.below(maxDigit) + 1 : rng.below(maxDigit + 1);
        value += digit * place;
    }
    return value;
}

}

ProblemTable generateTekBasamakliCarpma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int n = settings.first;
    const bool zeros = settings.second == Settings::Yes;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a, b;
        // With zeros both factors run 0..n. Without zeros, a runs 1..n and b 2..n, so b is never 0
        // or 1.
        if (zeros) {
            a = rng.below(n + 1);
            b = rng.below(n + 1);
        } else {
            a = rng.below(n) + 1;
            b = rng.below(n - 1) + 2;
        }
        writeRow(table.row(i), a, Times, b, a * b);
    }
    table.lineWidth = 30;
    return table;
}

ProblemTable generateCarpimTablosu(const Settings& settings, RandomSource& rng, Asker&)
{
    const int n = settings.first;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const int a = drawTableNumber(settings, rng);
        // The multiplier runs 2..n, while the number on top comes from drawTableNumber.
        const int b = rng.below(n - 1) + 2;
        writeTableRow(table.row(i), a, b);
    }
    table.lineWidth = 30;
    return table;
}

ProblemTable generateRakamaOzelCarpimTablosu(const Settings& settings, RandomSource& rng, Asker&)
{
    const int n = settings.first;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i)
        writeTableRow(table.row(i), drawTableNumber(settings, rng), n);
    table.lineWidth = 30;
    return table;
}

ProblemTable generateEldesizCarpma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d1 = settings.first;
    const int d2 = settings.second;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int multiplier, m;
        // A two-digit multiplier has units 0..4 and tens 2..4, drawn again once if they match. m
        // is its larger digit, so t=3, u=2 gives 32 and m=3.
        if (d2 == 2) {
            int u = rng.below(5);
            int t = rng.below(3) + 2;
            if (u == t) {
                u = rng.below(5);
                t = rng.below(3) + 2;
            }
            multiplier = 10 * t + u;
            m = std::max(u, t);
        } else {
            m = rng.below(3) + 2;
            multiplier = m;
        }
        long long multiplicand = 0;
        for (int k = d1 - 1; k >= 0; --k) {
            int digit;
            do
                digit = rng.below(10);
            while (digit * m > 9 || (k == d1 - 1 && digit == 0));
            multiplicand = multiplicand * 10 + digit;
        }
        writeRow(table.row(i), multiplicand, Times, multiplier, multiplicand * multiplier);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateTekBasamakliEldeliCarpma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d1 = settings.first;
    const int m = settings.second;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const long long a = drawNumber(rng, d1);
        const int b = rng.below(m - 1) + 2;
        writeRow(table.row(i), a, Times, b, a * b);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateCokBasamakliBasitCarpma(const Settings& settings, RandomSource& rng, Asker& asker)
{
    const int d1 = settings.first;
    const int d2 = settings.second;
    const int maxDigit = askDigit(asker, CarpmaTexts::largestDigit(), QStringLiteral("5"));
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const long long a = drawSmallDigits(rng, d1, maxDigit);
        const long long b = drawSmallDigits(rng, d2, maxDigit);
        // The larger factor is written first and the smaller second; the product does not depend
        // on the order.
        writeRow(table.row(i), std::max(a, b), Times, std::min(a, b), a * b);
    }
    table.lineWidth = 10 * std::max(d1, d2) + 22;
    return table;
}

ProblemTable generateCokBasamakliEldeliCarpma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d1 = settings.first;
    const int d2 = settings.second;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const long long a = drawNumber(rng, d1);
        const long long b = drawNumber(rng, d2);
        writeRow(table.row(i), std::max(a, b), Times, std::min(a, b), a * b);
    }
    table.lineWidth = 10 * std::max(d1, d2) + 22;
    return table;
}

ProblemTable generateKisaYoldanCarpma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d = settings.first;
    const bool onlyPowers = settings.second == Settings::Yes;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const long long a = drawNumber(rng, d);
        long long b;
        // With only powers, b is 10, 100 or 1000. Otherwise b is 1..5 times one of those, so e=1,
        // f=2 gives 300.
        if (onlyPowers) {
            b = powerOfTen(rng.below(3) + 1);
        } else {
            const int e = rng.below(3);
            const int f = rng.below(5);
            b = (f + 1) * powerOfTen(e + 1);
        }
        writeRow(table.row(i), a, Times, b, a * b);
    }
    return table;
}

ProblemTable generateVerilmeyenliCarpma(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d1 = settings.first;
    const int m = settings.second;
    const Layout layout = settings.layout;
    const QString p1 = placeholder(d1, layout);
    // The multiplier has one digit, whatever the first number has.
    const QString p2 = placeholder(1, layout);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const long long a = drawNumber(rng, d1);
        const int b = rng.below(m - 1) + 2;
        ProblemRow& row = table.row(i);
        writeRow(row, a, Times, b, a * b);
        // A product that outgrows the first number shows one star more.
        QString hiddenProduct = p1;
        // Example: d1=2, a=57, b=3 gives 171, which reaches 100, so in column layout the hidden
        // product gets one extra star.
        if (layout == Layout::Column && a * b >= powerOfTen(d1))
            hiddenProduct += QStringLiteral(" *");
        // The three placeholders are passed in the order first, second, result, so whichever
        // number is hidden shows the matching star width.
        hideOneNumber(row, Times, {p1, p2, hiddenProduct}, rng);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}
