#pragma once

#include <QString>
#include <QStringList>

class RandomSource;

// The standard Roman numeral of 1..3999 (subtractive forms IV, IX, XL, ...).
QString romanNumeral(int value);

// The 100 problems of a Roman-numerals sheet whose numbers stay within
// `largest` (10, 15 or 20): entry k of the list is problem k + 1.
QStringList generateRomen(int largest, RandomSource& random);
