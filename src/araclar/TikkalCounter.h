#pragma once

#include "Choice.h"

#include <QString>

// The pace combo's items, fastest first; each stands for its timer interval in ms.
Choices<int> tikkalPaces();

inline const QString TikkalTooLargeNotice = QStringLiteral("Sayma durdu: sonraki sayı gösterilemeyecek kadar büyük.");
inline const QString TikkalTooSmallNotice = QStringLiteral("Sayma durdu: sonraki sayı gösterilemeyecek kadar küçük.");

// The counting display's state: start S, step D, steps taken k and the
// value shown, D × k + S.
class TikkalCounter {
public:
    // S from the start text, then D from the step text. A text that is not
    // a whole number throws ConversionError; what was read before it stays.
    void read(const QString& startText, const QString& stepText);

    // One step forward (+1) or back (-1). When the next value would leave
    // the whole numbers the edits accept, nothing changes and the notice
    // saying why is returned; otherwise an empty text.
    QString step(int direction);

    // Back to nothing counted: the display reads 0.
    void reset();

    int start() const { return start_; }
    int stepSize() const { return step_; }
    long long steps() const { return steps_; }
    // Empty before the first step.
    QString display() const { return display_; }

private:
    int start_ = 0;
    int step_ = 0;
    // 64 bits, so that a step of 0 counted for years never wraps.
    long long steps_ = 0;
    QString display_;
};
