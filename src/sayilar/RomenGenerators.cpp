#include "RomenGenerators.h"

#include "RandomSource.h"

QString romanNumeral(int value)
{
    static const struct {
        int value;
        const char* text;
    } parts[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},  {1, "I"}};
    QString text;
    for (const auto& part : parts) {
        while (value >= part.value) {
            text += QLatin1String(part.text);
            value -= part.value;
        }
    }
    return text;
}

QStringList generateRomen(int largest, RandomSource& random)
{
    QStringList problems;
    problems.reserve(100);
    for (int k = 1; k <= 100; ++k) {
        int a = 0;
        int b = 0;
        QString sign;
        if (random.below(2) == 0) {
            // The first term stops at three quarters of the largest number so the second always has room.
            a = random.below(3 * largest / 4) + 1;
            b = random.below(largest - a) + 1;
            sign = QStringLiteral(" + ");
        } else {
            a = random.below(largest - 1) + 2;
            b = random.below(a - 1) + 1;
            sign = QStringLiteral(" - ");
        }
        problems << romanNumeral(a) + sign + romanNumeral(b) + QStringLiteral(" =");
    }
    return problems;
}
