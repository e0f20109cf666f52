#pragma once

#include "Fraction.h"
#include "KesirAlistirmaGenerators.h"
#include "KesirGenerators.h"
#include "Ratio.h"

#include <QString>
#include <QtGlobal>

// The result of an operation exercise, in lowest terms, mixed when
// improper; the sheets never divide by 0 or take away more than there is.
Fraction kesirAnswer(const KesirExercise& exercise);

// The fraction a row asks for, for every task but reading and drawing: the
// fraction the words name, the converted, expanded or simplified fraction.
// Conversions keep the denominator; "en sade" reduces to lowest terms, and
// a fraction that reduces to n/1 is the whole number n.
Fraction alistirmaAnswer(const AlistirmaRow& row);

// How the printed fraction of a reading row is read: "2 tam 4'te 3".
QString alistirmaReading(const AlistirmaRow& row);

// The figure of a fraction: rectangles of equal size side by side. Whole
// parts of a mixed number are whole shaded rectangles; an improper
// fraction is as many rectangles cut into denominator parts as it needs,
// numerator parts shaded; a proper remainder is one rectangle so cut.
struct FractionFigure {
    int wholes = 0;    // uncut shaded rectangles
    int parts = 0;     // parts each cut rectangle has
    int shaded = 0;    // shaded parts over the cut rectangles, in order
    int cut = 0;       // cut rectangles after the wholes

    int rectangles() const { return wholes + cut; }
    friend bool operator==(const FractionFigure&, const FractionFigure&) = default;
};

FractionFigure figureOf(const Fraction& fraction);
