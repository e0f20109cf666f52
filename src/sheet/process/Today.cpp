/*
 * Keeps one process-wide date that replaces the system date while it is valid. An invalid QDate
 * means none is set, so reset() returns to the clock.
 */
#include "Today.h"

namespace {
QDate& fixedDate()
{
    static QDate date;
    return date;
}
}

QDate Today::date()
{
    return fixedDate().isValid() ? fixedDate() : QDate::currentDate();
}

void Today::set(const QDate& date) { fixedDate() = date; }
void Today::reset() { fixedDate() = QDate(); }

QString Today::format(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
