#pragma once

#include "NumberWords.h"

#include <QString>
#include <QVector>

class RandomSource;

// The six exercise kinds, in the order the kind combo lists them.
enum class SayilarKind {
    Okuma,
    Yazma,
    Karsilastirma,
    Siralama,
    TekCift,
    Yuvarlama,
};

struct SayilarOptions {
    SayilarKind kind = SayilarKind::Okuma;
    int digits = 3; // 1..9
};

// One problem as drawn: the number to read; the number the words spell
// (words dropped by the rule count as zero digits); the two to compare; the
// five to order or to sort into odd and even; the number to round and its
// place (1 tens, 2 hundreds, ... 8 hundred millions).
struct SayilarProblem {
    QVector<int> numbers;
    int place = 0;
};

inline constexpr int SayilarProblemCount = 48;
// Between the two numbers of a comparison, where the pupil writes the sign.
inline const QString SayilarCompareDots = QStringLiteral(" ..... ");
inline constexpr int SayilarColumnLength = 24;

struct SayilarSheet {
    SayilarKind kind = SayilarKind::Okuma;
    int digits = 3; // the count the sheet was drawn with
    // Ordering: 0 largest first, 1 smallest first. Odd and even: 0 mark the even, 1 the odd.
    int choice = 0;
    QVector<SayilarProblem> problems; // problem 1 first; 1..24 the left column, 25..48 the right

    QString instruction() const;
    QString text(int problem) const; // problem 1..48
    // Words of 7 to 9 digits run across the page in one column.
    bool wide() const;
};

// Groups of three digits a number of `digits` digits is spelled in.
int wordGroupCount(int digits);

// The notice shown before a sheet whose digit count the kind cannot use, or
// an empty text. Rounding needs two digits at least.
QString sayilarDigitNotice(const SayilarOptions& options);

// The 48 problems of a number sheet, drawn in the order the kind's rule gives.
// Rounding with one digit is drawn with two, as its notice says.
SayilarSheet generateSayilar(const SayilarOptions& options, RandomSource& random);
