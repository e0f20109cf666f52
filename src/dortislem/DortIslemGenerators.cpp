/*
 * Provides the helpers the four-operations rules build on: drawing numbers with a given digit
 * count, turning digit vectors into text and values, writing a row's numbers and its one-line
 * form, and hiding one number of a row. ProblemTable rows are used from 1, and clear resets the
 * rows and the line width so a table can be filled again.
 */
#include "DortIslemGenerators.h"

#include "Asker.h"
#include "Errors.h"
#include "RandomSource.h"

#include <QStringList>

ProblemRow& ProblemTable::row(int i)
{
    Q_ASSERT(i >= 1 && i <= RowCount);
    return rows_[std::size_t(i)];
}

const ProblemRow& ProblemTable::row(int i) const
{
    Q_ASSERT(i >= 1 && i <= RowCount);
    return rows_[std::size_t(i)];
}

void ProblemTable::clear()
{
    for (ProblemRow& r : rows_)
        r = ProblemRow();
    lineWidth.reset();
}

namespace DortIslem {

// For 2 digits, low is 10, so draws below 10 are repeated until a value in 10..99 comes up.
int drawNumber(RandomSource& rng, int digits)
{
    const int low = powerOfTen(digits - 1);
    int x;
    do
        x = rng.below(powerOfTen(digits));
    while (x < low);
    return x;
}

// Divides before counting, so 0 and any negative value give 1, and 250 gives 3.
int digitCount(long long value)
{
    int d = 1;
    for (value /= 10; value > 0; value /= 10)
        ++d;
    return d;
}

// Digits are stored units first, so walking them backwards gives the written order: {3,2,1}
// becomes "123".
QString digitsText(const Digits& digits)
{
    QString text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += QChar(u'0' + *it);
    return text;
}

long long digitsValue(const Digits& digits)
{
    long long value = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        value = value * 10 + *it;
    return value;
}

QString lineText(const QString& first, Operation op, const QString& second)
{
    return first + QLatin1Char(' ') + operationSign(op) + QLatin1Char(' ') + second + QStringLiteral(" =");
}

void writeRow(ProblemRow& row, long long first, Operation op, long long second, long long result)
{
    row.first = QString::number(first);
    row.second = QString::number(second);
    row.result = QString::number(result);
    row.line = lineText(row.first, op, row.second);
}

QString stars(int digits)
{
    QStringList parts;
    for (int i = 0; i < digits; ++i)
        parts << QStringLiteral("*");
    return parts.join(QLatin1Char(' '));
}

QString placeholder(int digits, Layout layout)
{
    return layout == Layout::SideBySide ? QStringLiteral(".....") : stars(digits);
}

int askDigit(Asker& asker, const QString& prompt, const QString& defaultText)
{
    const int digit = toInt(asker.input(prompt, defaultText));
    // An answer of "1" or "12" is replaced by 5.
    return digit < 2 || digit > 9 ? 5 : digit;
}

void hideOneNumber(ProblemRow& row, Operation op, const HiddenTexts& hidden, RandomSource& rng)
{
    // A draw of 1 hides the first number, 2 hides the second and 0 hides the result. Unlike
    // lineText's trailing " =", the rebuilt line shows the result.
    const int h = rng.below(3);
    QString& shown = h == 1 ? row.first : h == 2 ? row.second : row.result;
    const QString& placeholder = h == 1 ? hidden.first : h == 2 ? hidden.second : hidden.result;
    row.hidden = shown;
    shown = placeholder;
    row.line = row.first + QLatin1Char(' ') + operationSign(op) + QLatin1Char(' ') + row.second + QStringLiteral(" = ")
        + row.result;
}

}
