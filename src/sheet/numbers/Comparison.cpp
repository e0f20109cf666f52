/*
 * Writes comparisons of whole numbers: a sign between two values, or a row of texts ordered by
 * their values.
 */
#include "Comparison.h"

#include <algorithm>
#include <numeric>

QString relationSign(qint64 first, qint64 second)
{
    return first < second ? QStringLiteral("<") : first > second ? QStringLiteral(">") : QStringLiteral("=");
}

QString orderedRow(const QVector<qint64>& values, const QStringList& texts, bool largestFirst)
{
    QVector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting positions rather than values keeps each text beside its value. With values {5, 7, 5}
    // largest first, the order is {1, 0, 2} and the row reads "7 > 5 = 5".
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return largestFirst ? values[a] > values[b] : values[a] < values[b];
    });
    QString row = texts[order[0]];
    for (int i = 1; i < order.size(); ++i)
        row += QLatin1Char(' ') + relationSign(values[order[i - 1]], values[order[i]]) + QLatin1Char(' ') + texts[order[i]];
    return row;
}
