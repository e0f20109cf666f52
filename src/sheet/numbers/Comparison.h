#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// "<", ">" or "=": how the first number stands to the second.
QString relationSign(qint64 first, qint64 second);

// The texts in order of their values (largest first when asked), joined by
// the signs between them: "7 > 5 = 5 > 2". Equal values keep their order.
QString orderedRow(const QVector<qint64>& values, const QStringList& texts, bool largestFirst);
