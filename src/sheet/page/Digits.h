#pragma once

// 10^exponent for the digit counts the rules draw (exponent 0..9).
constexpr int powerOfTen(int exponent)
{
    int value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}
