#pragma once

#include "Fraction.h"

#include <QString>
#include <QVector>
#include <array>

class RandomSource;

// The eight sheet kinds, in the order the window lists them.
enum class AlistirmaKind { Assorted, DrawFigure, Read, Write, ToImproper, ToMixedNumber, Expand, Simplify };
// "Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık".
enum class AlistirmaFractions { Proper, Improper, MixedNumber, Any };

// The two conversion sheets draw their own fractions and need no fraction kind.
bool needsFractionKind(AlistirmaKind kind);

// What one row asks of the pupil.
enum class AlistirmaTask {
    DrawFigure,    // draw the fraction's figure
    Read,          // write how the fraction is read
    Write,         // write the fraction named in words (its cells stay empty)
    ToImproper,    // mixed number to improper fraction
    ToMixedNumber, // improper fraction to mixed number
    Expand,        // multiply numerator and denominator by factor
    SimplifyBy,    // divide numerator and denominator by factor
    SimplifyFully, // reduce to lowest terms (factor is what the fraction was enlarged by)
};

// "4'te 3" or "3 bölü 4".
enum class Wording { Locative, Bolu };

struct AlistirmaRow {
    AlistirmaTask task = AlistirmaTask::DrawFigure;
    Fraction fraction; // as printed; for Write the fraction the words name
    int factor = 0;    // Expand, SimplifyBy, SimplifyFully
    Wording wording = Wording::Locative; // Write

    friend bool operator==(const AlistirmaRow&, const AlistirmaRow&) = default;
};

struct AlistirmaSheet {
    AlistirmaKind kind = AlistirmaKind::Assorted;
    QVector<AlistirmaRow> rows; // 26
};

constexpr int AlistirmaRowCount = 26;

// The line above the rows that tells the pupil what to do.
QString alistirmaInstruction(AlistirmaKind kind);

// The Turkish locative suffix written after a number in digits, by the sound
// of its last word: "'de" for iki, "'te" for dört, "'da" for altı, "'ta" for kırk.
QString locativeSuffix(int number);

// "2 tam 4'te 3", "3 bölü 4".
QString fractionInWords(const Fraction& fraction, Wording wording);

// The printed texts of a row on a sheet of the given kind: numerator,
// denominator, whole part, line text.
std::array<QString, 4> alistirmaTexts(AlistirmaKind sheet, const AlistirmaRow& row);

// The 26 rows of a fraction-exercises sheet. `fractions` is read only by the
// kinds that need a fraction kind.
AlistirmaSheet generateAlistirma(AlistirmaKind kind, AlistirmaFractions fractions, RandomSource& random);
