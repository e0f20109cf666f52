/*
 * Builds division worksheets by first choosing a divisor, a quotient and an optional remainder,
 * then multiplying back to get the dividend. This way each row's written result is the whole
 * quotient. Both generators ask the Asker whether remainders are wanted. The advanced one may
 * first ask for a cap on one-digit divisors.
 */
#include "Bolme.h"

#include "Asker.h"
#include "RandomSource.h"

#include <algorithm>

using namespace DortIslem;

namespace {

constexpr Operation Divided = Operation::Bolme;

void writeDivisionRow(ProblemRow& row, long long dividend, long long divisor)
{
    // Integer division drops any remainder, so the result is the quotient alone: 31 divided by 4
    // writes 7.
    writeRow(row, dividend, Divided, divisor, dividend / divisor);
}

}

ProblemTable generateTemelBolme(const Settings& settings, RandomSource& rng, Asker& asker)
{
    const int maxDivisor = settings.first;
    const int maxQuotient = settings.second;
    const bool remainders = asker.question(BolmeTexts::remainder());
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        // The divisor runs 2..maxDivisor and the quotient 2..maxQuotient. With remainders, r stays
        // below v, so v=4, q=7, r=3 gives 31 ÷ 4.
        const int v = rng.below(maxDivisor - 1) + 2;
        const int q = rng.below(maxQuotient - 1) + 2;
        const int r = remainders ? rng.below(v) : 0;
        writeDivisionRow(table.row(i), v * q + r, v);
    }
    table.lineWidth = 35;
    return table;
}

ProblemTable generateIleriSeviyeBolme(const Settings& settings, RandomSource& rng, Asker& asker)
{
    const int divisorDigits = settings.second;
    // The dividend needs more digits than the divisor, or every quotient is 0.
    const int dividendDigits = std::max(settings.first, divisorDigits + 1);
    const int maxOneDigit =
        divisorDigits == 1 ? askDigit(asker, BolmeTexts::largestDivisor(), QStringLiteral("5")) : 9;
    const bool remainders = asker.question(BolmeTexts::remainder());
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int v;
        do
            v = rng.below(powerOfTen(divisorDigits) - 2) + 2;
        while (v < powerOfTen(divisorDigits - 1));
        // For one-digit divisors only, the value from the loop above is replaced by a draw of
        // 2..maxOneDigit.
        if (divisorDigits == 1)
            v = rng.below(maxOneDigit - 1) + 2;
        const int n = drawNumber(rng, dividendDigits);
        const int q = n / v;
        const int r = remainders ? rng.below(v) : 0;
        long long dividend = static_cast<long long>(v) * q + r;
        // A remainder on a number just below 10^dd would add a digit the
        // teacher did not ask for; one divisor less keeps the remainder.
        if (dividend >= powerOfTen(dividendDigits))
            dividend -= v;
        writeDivisionRow(table.row(i), dividend, v);
    }
    // Three dividend digits give a width of 52.
    table.lineWidth = 10 * dividendDigits + 22;
    return table;
}
