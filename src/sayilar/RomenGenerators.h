#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class RandomSource;

// The standard Roman numeral of 1..3999 (subtractive forms IV, IX, XL, ...).
QString romanNumeral(int value);

// One problem of the sheet: first + second or first - second, both from 1.
struct RomenProblem {
    int first = 0;
    bool adds = true;
    int second = 0;
    bool operator==(const RomenProblem&) const = default;
};

// The problem as printed: "XII + III =".
QString romenText(const RomenProblem& problem);
QStringList romenTexts(const QVector<RomenProblem>& problems);

// The value the pupil writes after "=".
int romenResult(const RomenProblem& problem);

// The 100 problems of a Roman-numerals sheet whose numbers stay within
// `largest` (10, 15 or 20): entry k of the list is problem k + 1.
QVector<RomenProblem> generateRomenProblems(int largest, RandomSource& random);
// Their printed texts.
QStringList generateRomen(int largest, RandomSource& random);
