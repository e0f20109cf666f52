#pragma once

#include <QDate>
#include <QString>

// What the application takes as today; tests and velnor-batch set it.
namespace Today {
QDate date();
void set(const QDate& date);
void reset();
// dd/MM/yyyy, as the date edits and the last-update line show dates.
QString format(const QDate& date);
}
