#pragma once

#include <QString>
#include <QVector>

class RandomSource;

// The ten exercise kinds, in the order the kind combo lists them.
enum class OndalikKind {
    Toplama,
    Cikarma,
    Carpma,
    Bolme,
    Okuma,
    CevirmeKolay,
    CevirmeZor,
    KesreCevirme,
    Siralama,
    Karsilastirma,
};

struct OndalikOptions {
    OndalikKind kind = OndalikKind::Toplama;
    int places = 2; // 2 or 3: the most decimal places a number may have
};

// A decimal number kept as integers: whole part, fractional digits as an
// integer and their count, so 12,050 is {12, 50, 3}.
struct Decimal {
    int whole = 0;
    int fraction = 1;
    int places = 1;

    // Decimal comma, the fractional digits zero-padded to `places`, trailing zeros kept.
    QString text() const;
    bool operator==(const Decimal&) const = default;
};

// One exercise as drawn. Which fields a kind fills:
//  - operations: `form` (addition 1..13, others 1..5), `decimals` A, B (and C
//    for addition) and the whole number `number` where the form uses one;
//  - reading, converting to a fraction, ordering, comparing: `decimals` only
//    (one, one, four, two);
//  - the two conversions to a decimal: `numerator`, `denominator`, `whole`.
struct OndalikRow {
    int form = 0;
    QVector<Decimal> decimals;
    int number = 0;
    int numerator = 0;
    int denominator = 0;
    int whole = 0;
};

// The four texts a row puts on the page.
struct OndalikCells {
    QString numerator;
    QString denominator;
    QString whole;
    QString line;
};

inline constexpr int OndalikRowCount = 26;
// Between the two decimals of a comparison, where the pupil writes the sign.
inline const QString OndalikCompareDots = QStringLiteral(" ....... ");

struct OndalikSheet {
    OndalikKind kind = OndalikKind::Toplama;
    int places = 2;
    // Ordering only: 1 asks for largest first, 0 for smallest first.
    int order = 0;
    QVector<OndalikRow> rows; // OndalikRowCount rows, row 1 first

    QString instruction() const;
    OndalikCells cells(int row) const; // row 1..26
};

// Whether a kind's rows are fractions with a bar.
bool ondalikHasFraction(OndalikKind kind);

// The 26 rows of a decimal sheet, drawn in the order the kind's rule gives.
OndalikSheet generateOndalik(const OndalikOptions& options, RandomSource& random);
