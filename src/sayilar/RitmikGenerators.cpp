#include "RitmikGenerators.h"

#include "RandomSource.h"

int ritmikTerm(const RitmikRow& row, int column)
{
    return row.first + (column - 1) * (row.second - row.first);
}

bool RitmikOptions::anyStep() const
{
    return largestStep() > 0;
}

int RitmikOptions::largestStep() const
{
    for (int m = 10; m >= 1; --m)
        if (allowed[m])
            return m;
    return 0;
}

QString ritmikRangeNotice(int smallest, int largest, int largestStep)
{
    if (largestStep <= 0)
        return RitmikNoStepNotice;
    if (smallest < 0)
        return RitmikSmallestNotice;
    if ((largest - smallest) / largestStep < 8)
        return RitmikRangeNotice;
    return {};
}

namespace {

// Where one row may start: multiples j * m + base for j in [lowest, highest],
// each shifted by 1..m in mixed format.
struct FirstNumbers {
    bool forward;
    bool mixed;
    int m;
    int K;
    int base;

    int lowest() const { return forward ? 1 : K / 2 + 1; }
    int highest() const { return forward ? K / 3 : 2 * (K / 2); }

    int draw(RandomSource& random) const
    {
        const int j = forward ? random.below(K / 3) + 1 : random.below(K / 2) + K / 2 + 1;
        int first = j * m + base;
        if (mixed)
            first += random.below(m) + 1;
        return first;
    }

    // True when every possible start is one of the two excluded numbers.
    bool allTaken(int previous, int beforePrevious) const
    {
        const long long count = (long long)(highest() - lowest() + 1) * (mixed ? m : 1);
        if (count > 2)
            return false;
        for (int j = lowest(); j <= highest(); ++j) {
            for (int shift = mixed ? 1 : 0; shift <= (mixed ? m : 0); ++shift) {
                const int first = j * m + base + shift;
                if (first != previous && first != beforePrevious)
                    return false;
            }
        }
        return true;
    }
};

}

QVector<RitmikRow> generateRitmik(const RitmikOptions& options, RandomSource& random)
{
    QVector<RitmikRow> rows;
    // Without an allowed step the step draw below could never stop.
    if (!options.anyStep())
        return rows;
    rows.reserve(25);
    int previous = 0;
    int beforePrevious = 0;
    for (int r = 1; r <= 25; ++r) {
        int m = 0;
        do
            m = random.below(10) + 1;
        while (!options.allowed[m]);

        FirstNumbers starts;
        starts.m = m;
        starts.K = (options.largest - options.smallest) / m;
        starts.base = (options.smallest / m) * m;
        starts.forward = options.direction == RitmikDirection::Forward
            || (options.direction == RitmikDirection::Mixed && random.below(2) == 1);
        starts.mixed = options.format == RitmikFormat::Mixed && random.below(2) == 0;

        int first = starts.draw(random);
        // Only a row that can start nowhere else keeps a repeated start; redrawing would never end.
        if (!starts.allTaken(previous, beforePrevious)) {
            while (first == previous || first == beforePrevious)
                first = starts.draw(random);
        }

        const int delta = starts.forward ? m : -m;
        rows.append({first, first + delta, first + 2 * delta});
        beforePrevious = previous;
        previous = first;
    }
    return rows;
}
