/*
 * Parses a decimal integer by hand: leading spaces, at most one sign, then digits up to the very
 * end. Anything else throws ConversionError.
 */
#include "Errors.h"

#include <limits>

int toInt(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    const int firstDigit = i;
    long long value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // Stopping once the value passes 2147483648 keeps it from overflowing. The loop then ends
        // before n, so the check below throws.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            break;
    }
    const long long limit = negative ? static_cast<long long>(std::numeric_limits<int>::max()) + 1
                                     : std::numeric_limits<int>::max();
    // Trailing blanks, an empty text, a lone "-" and values past the sign's limit all throw.
    // "-2147483648" passes, since a negative number's limit is one higher.
    if (i != n || i == firstDigit || value > limit)
        throw ConversionError(QStringLiteral("'%1' geçerli bir tam sayı değil.").arg(text));
    return static_cast<int>(negative ? -value : value);
}
