#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Turkish number words read back to digits, apart from the code that writes
// them: a multiplier said alone ("yüz", "bin", "milyon") stands for one of it.
// -1 for a word it does not know.
inline qint64 readTurkishNumber(const QString& words)
{
    static const QHash<QString, int> values{
        {"sıfır", 0}, {"bir", 1},     {"iki", 2},     {"üç", 3},       {"dört", 4},    {"beş", 5},     {"altı", 6},
        {"yedi", 7},  {"sekiz", 8},   {"dokuz", 9},   {"on", 10},      {"yirmi", 20},  {"otuz", 30},   {"kırk", 40},
        {"elli", 50}, {"altmış", 60}, {"yetmiş", 70}, {"seksen", 80},  {"doksan", 90}};
    qint64 total = 0, group = 0;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QStringLiteral("yüz")) {
            group = (group == 0 ? 1 : group) * 100;
        } else if (word == QLatin1String("bin") || word == QLatin1String("milyon")) {
            total += (group == 0 ? 1 : group) * (word == QLatin1String("bin") ? 1000 : 1000000);
            group = 0;
        } else if (values.contains(word)) {
            group += values.value(word);
        } else {
            return -1;
        }
    }
    return total + group;
}
