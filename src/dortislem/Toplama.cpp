/*
 * Builds the addition problem tables, one function per exercise kind. Each function fills every
 * row of a ProblemTable with numbers drawn from a RandomSource and their sum. Settings supplies
 * the two numbers the teacher chose and, for the missing-number kind, the layout. The carrying
 * kinds put their yes/no questions through the Asker once in askCarryChoices, before any row is
 * drawn. drawCarryPair then reads those answers for every row.
 */
#include "Toplama.h"

#include "Asker.h"
#include "Errors.h"
#include "RandomSource.h"

#include <algorithm>

using namespace DortIslem;

namespace {

constexpr Operation Plus = Operation::Toplama;

// Answers that shape the carrying rules; a question not asked counts as Yes.
struct CarryChoices {
    bool threeDigitSums = true;
    bool carryNotForced = true;
};

// Asks a question only where it can change the drawing. The three-digit-sum question comes only
// for two digits plus two. The no-carry question comes only for a one-digit second number, and
// only when askNoCarry is set. With d1 = 3 and d2 = 2, nothing is asked and both answers stay Yes.
CarryChoices askCarryChoices(int d1, int d2, bool askNoCarry, Asker& asker)
{
    CarryChoices c;
    if (d1 == 2 && d2 == 2)
        c.threeDigitSums = asker.question(ToplamaTexts::threeDigitSum());
    if (d2 == 1 && askNoCarry)
        c.carryNotForced = asker.question(ToplamaTexts::sometimesNoCarry());
    return c;
}

// The first and second number of a carrying row, shared by "Eldeli" and
// "Verilmeyenli" addition.
std::pair<int, int> drawCarryPair(int d1, int d2, const CarryChoices& choices, RandomSource& rng)
{
    int a = drawNumber(rng, d1);
    int b;
    // Two-digit sums only: an a above 80 is redrawn into 11..80, and b then comes from 10..99-a,
    // so a + b never passes 99. With a = 45, b lies in 10..54. Carrying is left to chance here.
    if (d1 == 2 && d2 == 2 && !choices.threeDigitSums) {
        if (a > 80)
            a = rng.below(70) + 11;
        b = rng.below(90 - a) + 10;
    } else if (d2 == 1 && choices.carryNotForced) {
        b = rng.below(8) + 2;
    } else if (d2 == 1) {
        // Forced carry: the units digit c is 1..8, and b is redrawn until c + b reaches 10. The
        // loop ends because b = 9 always qualifies. With c = 7, b lies in 3..9.
        int c;
        do
            c = rng.below(9);
        while (c == 0);
        do
            b = rng.below(10);
        while (c + b < 10);
        // Only a two-digit number is lowered: lowering 100..109 or 1000..1009
        // would lose the digit count the teacher chose.
        if (a < 100 && a > 90)
            a -= 10;
        // a takes c as its units digit, so the units column always carries. For example, 54 with c
        // = 7 becomes 57, and 57 + 6 = 63. A one-digit a has tens part 0, so it becomes c and the
        // sum is 10..17. After the lowering, a two-digit a is at most 88, so the sum stays at most
        // 97.
        a = (a / 10) * 10 + c;
    } else {
        // Every other case, including two plus two with three-digit sums allowed: b is drawn below
        // 10^d2 until it exceeds 10^(d2-1). For d2 = 3 that gives 101..999. No carry is forced.
        const int low = powerOfTen(d2 - 1);
        do
            b = rng.below(powerOfTen(d2));
        while (b <= low);
    }
    return {a, b};
}

}

ProblemTable generateTekBasamakliToplama(const Settings& settings, RandomSource& rng, Asker&)
{
    const int n = settings.first;
    // n is the largest value; zero may appear in either number only when the second setting is
    // Yes.
    const bool zeros = settings.second == Settings::Yes;
    ProblemTable table;
    NoRepeatMemory memory;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a, b;
        // Only a is redrawn while NoRepeatMemory reports it, and only a is pushed there, so second
        // numbers may repeat.
        do
            a = rng.below(n + 1);
        while ((!zeros && a == 0) || memory.contains(a));
        do
            b = rng.below(n + 1);
        while (!zeros && b == 0);
        memory.push(a);
        writeRow(table.row(i), a, Plus, b, a + b);
    }
    table.lineWidth = 30;
    return table;
}

ProblemTable generateYirmidenKucukToplama(const Settings&, RandomSource& rng, Asker&)
{
    ProblemTable table;
    NoRepeatMemory memory;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a, b;
        // About one row in four is a pair of one-digit numbers, each 1..9. The other rows start
        // from 10..17.
        if (rng.below(4) == 0) {
            do
                a = rng.below(9) + 1;
            while (memory.contains(a));
            b = rng.below(9) + 1;
        } else {
            do
                a = rng.below(8) + 10;
            while (memory.contains(a));
            // b lies in 1..20-a, and a drawn 10 becomes 9, so sums never pass 20. For a = 10, sums
            // stay at most 19.
            b = rng.below(20 - a) + 1;
            if (b == 10)
                b = 9;
        }
        memory.push(a);
        writeRow(table.row(i), a, Plus, b, a + b);
    }
    table.lineWidth = 40;
    return table;
}

ProblemTable generateEldesizToplama(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d1 = settings.first;
    const int d2 = std::min(settings.second, d1);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        Digits A(std::size_t(d1), 0), B(std::size_t(d2), 0);
        for (int k = 0; k < d1; ++k) {
            // Each digit of the first number is 0..8, and the digit at index d1-1 is redrawn until
            // it is nonzero. Capping at 8 leaves room for a nonzero digit of the second number
            // above it.
            do
                A[k] = rng.below(9);
            while (k == d1 - 1 && A[k] == 0);
        }
        for (int k = 0; k < d2; ++k) {
            for (;;) {
                // B[k] comes from 0..9-A[k], so no column sums past 9 and nothing carries. With
                // A[k] = 6, B[k] is 0..3. A zero gets one redraw, which makes zeros rarer. The
                // digit at index d2-1 must end nonzero.
                B[k] = rng.below(10 - A[k]);
                if (B[k] == 0)
                    B[k] = rng.below(10 - A[k]);
                if (k == d2 - 1 && B[k] == 0)
                    continue;
                break;
            }
        }
        const long long a = digitsValue(A), b = digitsValue(B);
        ProblemRow& row = table.row(i);
        row.first = digitsText(A);
        row.second = digitsText(B);
        row.result = QString::number(a + b);
        row.line = lineText(row.first, Plus, row.second);
    }
    // The width grows with the first number's digits: d1 = 3 gives 52.
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateEldeliToplama(const Settings& settings, RandomSource& rng, Asker& asker)
{
    const int d1 = settings.first;
    const int d2 = std::min(settings.second, d1);
    const CarryChoices choices = askCarryChoices(d1, d2, true, asker);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const auto [a, b] = drawCarryPair(d1, d2, choices, rng);
        writeRow(table.row(i), a, Plus, b, a + b);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}

ProblemTable generateIkidenFazlaToplama(const Settings& settings, RandomSource& rng, Asker& asker)
{
    const int d = settings.first;
    // Only the one-digit case asks for a largest digit m, offering 7; for any other digit count m
    // is unused.
    const int m = d == 1 ? askDigit(asker, ToplamaTexts::largestDigit(), QStringLiteral("7")) : 0;
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a, b, c;
        if (d == 1) {
            // With m = 7, the first two addends are 1..6 and the third is 0..7.
            a = rng.below(m - 1) + 1;
            b = rng.below(m - 1) + 1;
            c = rng.below(m + 1);
        } else {
            // Each addend is any nonzero value below 10^d; for d = 2 that is 1..99.
            auto addend = [&] {
                int x;
                do
                    x = rng.below(powerOfTen(d));
                while (x == 0);
                return x;
            };
            a = addend();
            b = addend();
            c = addend();
        }
        ProblemRow& row = table.row(i);
        row.result = QString::number(a + b + c);
        // This rule fills only result and line, and it leaves the line width as the table has it.
        row.line = QStringLiteral("%1 + %2 + %3 =").arg(a).arg(b).arg(c);
    }
    return table;
}

ProblemTable generateOnunKatlariToplama(const Settings& settings, RandomSource& rng, Asker&)
{
    const int d1 = settings.first;
    const int d2 = settings.second;
    // Draws a d-digit number no greater than 300: d = 2 gives 10..99, and d = 3 gives 100..300.
    auto drawUpTo300 = [&rng](int d) {
        int x;
        do
            x = rng.below(powerOfTen(d));
        while (x < powerOfTen(d - 1) || x > 300);
        return x;
    };
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        int a = drawUpTo300(d1);
        int b = drawUpTo300(d2);
        // Both numbers are cut down to a multiple of ten, so 287 becomes 280 and 47 becomes 40;
        // the sum is then a multiple of ten as well.
        a = (a / 10) * 10;
        b = (b / 10) * 10;
        writeRow(table.row(i), a, Plus, b, a + b);
    }
    return table;
}

ProblemTable generateVerilmeyenliToplama(const Settings& settings, RandomSource& rng, Asker& asker)
{
    const int d1 = settings.first;
    const int d2 = std::min(settings.second, d1);
    // For d1 = 1 the no-carry question is skipped and counts as Yes, so b is 2..9 and carrying is
    // not forced.
    const CarryChoices choices = askCarryChoices(d1, d2, d1 != 1, asker);
    const Layout layout = settings.layout;
    const QString p1 = placeholder(d1, layout);
    const QString p2 = placeholder(d2, layout);
    ProblemTable table;
    for (int i = 1; i <= ProblemTable::RowCount; ++i) {
        const auto [a, b] = drawCarryPair(d1, d2, choices, rng);
        ProblemRow& row = table.row(i);
        writeRow(row, a, Plus, b, a + b);
        // A sum that outgrows the first number shows one star more.
        QString hiddenSum = p1;
        // With d1 = 2, 85 + 47 = 132 reaches 100 and gets the extra star, while 57 + 6 = 63 does
        // not.
        if (layout == Layout::Column && a + b >= powerOfTen(d1))
            hiddenSum += QStringLiteral(" *");
        // hideOneNumber receives the placeholders for the first number, the second number and the
        // sum, in that order, together with the rng.
        hideOneNumber(row, Plus, {p1, p2, hiddenSum}, rng);
    }
    table.lineWidth = 10 * d1 + 22;
    return table;
}
