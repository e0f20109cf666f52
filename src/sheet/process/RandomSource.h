#pragma once

#include <cstdint>
#include <stdexcept>

// Thrown by the draw past a budget set with RandomSource::setDrawBudget.
class DrawBudgetExceeded : public std::runtime_error {
public:
    explicit DrawBudgetExceeded(long long budget);
};

// The one random sequence every window draws from, reproduced to the bit so
// that a seed gives the same sheet everywhere.
class RandomSource {
public:
    RandomSource() = default;

    // Seed with v: S := v, H := 0, then one base step is taken and discarded.
    void seed(std::uint32_t v);
    // Seed from the clock: whole seconds since 1970 plus one.
    void randomize();

    // 0..n-1 from six base draws. For n <= 0 the six draws are still taken
    // (so the sequence stays in step) and the answer is 0.
    int below(int n);
    // 0 for n == 0 without a draw, else one wide draw reduced modulo |n|.
    int belowLong(int n);

    // One base step: the 15-bit output (bits 16..30 of the new S).
    int baseStep();
    // One wide step of the 64-bit generator: the 31-bit output.
    int wideStep();

    std::uint32_t low() const { return s_; }
    std::uint32_t high() const { return h_; }

    // The whole state: a sheet drawn from a restored state is drawn again.
    struct State {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        friend bool operator==(const State&, const State&) = default;
    };
    State state() const { return {s_, h_}; }
    void restore(State state) { s_ = state.low, h_ = state.high; }

    // How many times below() was asked for n <= 0 since the last reset; the
    // sweep tests use it to prove that no rule ever does.
    int nonPositiveCalls() const { return nonPositiveCalls_; }
    long long draws() const { return draws_; }
    void resetCounters() { nonPositiveCalls_ = 0; draws_ = 0; }
    // For the sweep tests: the draw that takes draws() past `budget` throws
    // DrawBudgetExceeded, so a generation that would loop on is stopped
    // where it loops. 0, the default, sets no limit.
    void setDrawBudget(long long budget) { budget_ = budget; }

    // The process-wide source.
    static RandomSource& process();

private:
    std::uint32_t s_ = 0;
    std::uint32_t h_ = 0;
    int nonPositiveCalls_ = 0;
    long long draws_ = 0;
    long long budget_ = 0;

    void countDraw();
};
