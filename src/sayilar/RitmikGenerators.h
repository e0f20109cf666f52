#pragma once

#include <QString>
#include <QVector>
#include <array>

class RandomSource;

enum class RitmikDirection { Forward, Backward, Mixed };
enum class RitmikFormat { Multiples, Mixed };

struct RitmikOptions {
    std::array<bool, 11> allowed{}; // allowed[m] for the steps 1..10; [0] unused
    int smallest = 0;
    int largest = 100;
    RitmikDirection direction = RitmikDirection::Mixed;
    RitmikFormat format = RitmikFormat::Mixed;

    bool anyStep() const;
    // 0 when no step is allowed.
    int largestStep() const;
};

struct RitmikRow {
    int first = 0;
    int second = 0;
    int third = 0;
};

// The number in box `column` (1..10) of a row, counting on from its three
// printed numbers by the same step.
int ritmikTerm(const RitmikRow& row, int column);

inline const QString RitmikNoStepNotice = QStringLiteral("Ritmik saymalardan en az birini seçmek zorundasınız.");
inline const QString RitmikSmallestNotice = QStringLiteral("Küçük sayınız çok küçük değil mi?");
inline const QString RitmikRangeNotice = QStringLiteral("En büyük sayınız daha büyük olmalı.");

// The notice a range is refused with, in the order the window checks, or an
// empty text when every allowed step fits at least eight times. The window
// gives the missing-step notice itself, before it reads the range.
QString ritmikRangeNotice(int smallest, int largest, int largestStep);

// The 25 rows of a counting sheet. The options must have passed the checks
// above. A row's first number differs from the two rows before it whenever
// the row can start anywhere else; a forward row with only two possible
// starts, both just used, repeats one rather than drawing for ever.
QVector<RitmikRow> generateRitmik(const RitmikOptions& options, RandomSource& random);
