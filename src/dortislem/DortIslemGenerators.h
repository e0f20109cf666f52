#pragma once

#include "Operation.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>
#include "Digits.h"

class Asker;
class RandomSource;

enum class Layout { Column, SideBySide };


struct ProblemRow {
    QString first;
    QString second;
    QString result;
    QString line;
    // The number a placeholder stands for on a missing-operand row, for its key.
    QString hidden;
};

// The window's 100 problems, rows 1..100 (row 0 is never used).
class ProblemTable {
public:
    static constexpr int RowCount = 100;

    ProblemRow& row(int i);
    const ProblemRow& row(int i) const;
    void clear();

    // The width of the result lines for a sheet laid out in columns; empty
    // for the kinds that only go side by side.
    std::optional<int> lineWidth;

private:
    std::array<ProblemRow, RowCount + 1> rows_;
};

// What a rule reads from the window: the values of the kind's two settings
// (ComboBox3, ComboBox4) and the layout.
struct Settings {
    // A yes/no setting's values.
    static constexpr int Yes = 1; // "E"
    static constexpr int No = 0;  // "H"

    // A number, or Yes or No; 0 where the kind has no such setting.
    int first = 0;
    int second = 0;
    Layout layout = Layout::Column;

    bool sideBySide() const { return layout == Layout::SideBySide; }
};

using Rule = ProblemTable (*)(const Settings&, RandomSource&, Asker&);

// Conventions every four-operations rule shares.
namespace DortIslem {

// Uniform over 10^(d-1) .. 10^d - 1 by redrawing below the lower bound.
int drawNumber(RandomSource& rng, int digits);
int digitCount(long long value);

// Digits with index 0 for the units.
using Digits = std::vector<int>;
QString digitsText(const Digits& digits);
long long digitsValue(const Digits& digits);

QString lineText(const QString& first, Operation op, const QString& second);
// Fills the three number columns and the line of one row.
void writeRow(ProblemRow& row, long long first, Operation op, long long second, long long result);

// One star per hidden digit, "* *"; "....." on one line.
QString stars(int digits);
QString placeholder(int digits, Layout layout);

// Asks for a digit with the input box; an answer outside 2..9 becomes 5,
// one that is no whole number throws ConversionError.
int askDigit(Asker& asker, const QString& prompt, const QString& defaultText);

// The first operands of the two rows before, so no first operand repeats soon.
struct NoRepeatMemory {
    int older = 0;
    int newer = 0;
    bool contains(int v) const { return v == older || v == newer; }
    void push(int v)
    {
        older = newer;
        newer = v;
    }
};

// Placeholders a missing-operand row may show in place of its numbers.
struct HiddenTexts {
    QString first;
    QString second;
    QString result;
};

// Hides one of the three numbers of a full row (one draw) and rewrites its
// line as "first op second = result" with the placeholder in place.
void hideOneNumber(ProblemRow& row, Operation op, const HiddenTexts& hidden, RandomSource& rng);

}
