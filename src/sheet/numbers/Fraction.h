#pragma once

#include "Ratio.h"

#include <QString>

// A fraction as a pupil sees it: whole part (0 for none), numerator, denominator.
struct Fraction {
    int whole = 0;
    int numerator = 0;
    int denominator = 0;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// A whole part prints only when there is one: "" for 0.
inline QString wholeText(int whole)
{
    return whole == 0 ? QString() : QString::number(whole);
}

// Whether a fraction is a whole number alone, with no fraction to stack.
inline bool isWholeNumber(const Fraction& f)
{
    return f.numerator == 0;
}

// The value of a printed fraction: whole part plus numerator over denominator.
Ratio valueOf(const Fraction& fraction);

// A non-negative value as a pupil writes a result: a proper fraction in
// lowest terms after the whole part. A whole number (0 included) has
// numerator 0 and denominator 1.
Fraction mixedNumber(Ratio value);
