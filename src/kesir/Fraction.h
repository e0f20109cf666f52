#pragma once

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
