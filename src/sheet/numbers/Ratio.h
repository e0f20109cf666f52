#pragma once

#include <QtGlobal>

// An exact value: numerator over a positive denominator, in lowest terms.
// The fraction, decimal and measure keys all compute their answers in it.
struct Ratio {
    qint64 numerator = 0;
    qint64 denominator = 1;

    friend bool operator==(const Ratio&, const Ratio&) = default;
};

// numerator / denominator in lowest terms; denominator must not be 0.
Ratio ratio(qint64 numerator, qint64 denominator = 1);

Ratio operator+(Ratio a, Ratio b);
Ratio operator-(Ratio a, Ratio b);
Ratio operator*(Ratio a, Ratio b);
// b must not be 0.
Ratio operator/(Ratio a, Ratio b);
