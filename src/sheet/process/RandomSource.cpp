/*
 * A seeded 32-bit linear congruential generator whose 64-bit wide step shares the same low word.
 * Seeding, both kinds of step and restore() all move one state, and below() and belowLong() count
 * their draws against an optional budget.
 */
#include "RandomSource.h"

#include <ctime>
#include <cstdlib>
#include <string>

DrawBudgetExceeded::DrawBudgetExceeded(long long budget)
    : std::runtime_error("more than " + std::to_string(budget) + " random draws for one generation")
{
}

void RandomSource::countDraw()
{
    ++draws_;
    // Only a positive budget limits anything: with a budget of 3, the fourth counted draw throws.
    if (budget_ > 0 && draws_ > budget_)
        throw DrawBudgetExceeded(budget_);
}

void RandomSource::seed(std::uint32_t v)
{
    s_ = v;
    h_ = 0;
    baseStep();
}

void RandomSource::randomize()
{
    const auto seconds = static_cast<std::uint64_t>(std::time(nullptr));
    seed(static_cast<std::uint32_t>(seconds + 1));
}

int RandomSource::baseStep()
{
    s_ = s_ * 22695477u + 1u;
    return static_cast<int>((s_ >> 16) & 0x7FFFu);
}

int RandomSource::wideStep()
{
    constexpr std::uint64_t multiplier = (std::uint64_t(346) << 32) + 20021u;
    std::uint64_t x = (std::uint64_t(h_) << 32) | s_;
    x = x * multiplier + 1u;
    // The wide step writes both halves back, so it also moves the state that baseStep() continues
    // from.
    s_ = static_cast<std::uint32_t>(x);
    h_ = static_cast<std::uint32_t>(x >> 32);
    return static_cast<int>(h_ & 0x7FFFFFFFu);
}

int RandomSource::below(int n)
{
    countDraw();
    std::int64_t r[6];
    for (auto& v : r)
        v = baseStep();
    // Five residues below 100 are summed into s, and k gives a power of ten from 100 to 10^9. For
    // example, with s = 12345 and k = 2, m is 100 and s % m is 45, so n = 10 gives 5.
    const std::int64_t s = (r[0] % 100) + (r[1] % 100) * 100 + (r[2] % 100) * 10000
        + (r[3] % 100) * 1000000 + (r[4] % 100) * 10000000;
    const int k = static_cast<int>(r[5] % 8) + 2;
    std::int64_t m = 1;
    for (int i = 0; i < k; ++i)
        m *= 10;
    if (n <= 0) {
        ++nonPositiveCalls_;
        return 0;
    }
    return static_cast<int>((s % m) % n);
}

int RandomSource::belowLong(int n)
{
    if (n == 0)
        return 0;
    countDraw();
    const std::int64_t w = wideStep();
    // llabs makes a negative n act like its magnitude: n = -7 gives a value in 0..6.
    return static_cast<int>(w % std::llabs(static_cast<long long>(n)));
}

RandomSource& RandomSource::process()
{
    static RandomSource source;
    return source;
}
