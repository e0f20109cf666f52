/*
 * Works out what the fraction keys print. Operation results are computed through exact ratios.
 * Each row task gives its converted fraction, a reading gives its words, and a figure gets the
 * rectangle counts it is drawn from.
 */
#include "KesirAnswers.h"

Fraction kesirAnswer(const KesirExercise& e)
{
    // Both operands become exact ratios first, so mixed numbers and unlike denominators need no
    // handling of their own.
    const Ratio a = valueOf(e.first), b = valueOf(e.second);
    switch (e.operation) {
    case Operation::Toplama:
        return mixedNumber(a + b);
    case Operation::Cikarma:
        return mixedNumber(a - b);
    case Operation::Carpma:
        return mixedNumber(a * b);
    case Operation::Bolme:
        return mixedNumber(a / b);
    }
    // An operation outside the four cases gives an empty fraction.
    return {};
}

Fraction alistirmaAnswer(const AlistirmaRow& row)
{
    const Fraction& f = row.fraction;
    switch (row.task) {
    case AlistirmaTask::ToImproper:
        // 2 3/4 becomes no wholes and (2·4 + 3)/4 = 11/4.
        return {0, f.whole * f.denominator + f.numerator, f.denominator};
    case AlistirmaTask::ToMixedNumber:
        // 11/4 gives 2 3/4; 8/4 divides evenly and gives the whole 2 over 1 rather than 2 0/4.
        if (f.numerator % f.denominator == 0)
            return {f.whole + f.numerator / f.denominator, 0, 1};
        return {f.whole + f.numerator / f.denominator, f.numerator % f.denominator, f.denominator};
    case AlistirmaTask::Expand:
        return {f.whole, f.numerator * row.factor, f.denominator * row.factor};
    case AlistirmaTask::SimplifyBy:
        return {f.whole, f.numerator / row.factor, f.denominator / row.factor};
    case AlistirmaTask::SimplifyFully: {
        const Ratio lowest = ratio(f.numerator, f.denominator);
        if (lowest.denominator == 1)
            return {f.whole + int(lowest.numerator), 0, 1};
        return {f.whole, int(lowest.numerator), int(lowest.denominator)};
    }
    case AlistirmaTask::DrawFigure:
    case AlistirmaTask::Read:
    case AlistirmaTask::Write:
        break;
    }
    return f;
}

QString alistirmaReading(const AlistirmaRow& row)
{
    return fractionInWords(row.fraction, Wording::Locative);
}

FractionFigure figureOf(const Fraction& f)
{
    FractionFigure figure;
    figure.wholes = f.whole;
    figure.parts = f.denominator;
    figure.shaded = f.numerator;
    // Rounds numerator over denominator up: 7/3 needs 3 cut rectangles, 2/5 one and 0/5 none; a
    // denominator of 0 cuts none.
    figure.cut = f.denominator > 0 ? (f.numerator + f.denominator - 1) / f.denominator : 0;
    return figure;
}
