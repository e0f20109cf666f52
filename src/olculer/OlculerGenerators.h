#pragma once

#include "Ratio.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

class RandomSource;

// The kind combo's items, in the order it lists them.
enum class OlculerKind { Uzunluk, Saat, Zaman, Kutle, Sivi };
// Every level any kind offers; each kind offers some of them (olculerLevels).
enum class OlculerLevel { BasitCeviriler, BasitIslemler, OrtaCeviriler, OrtaIslemler, ZorCeviriler, ZorIslemler };
enum class OlculerColumns { Tek, Iki };

struct OlculerOptions {
    std::optional<OlculerKind> kind;
    std::optional<OlculerLevel> level;
    OlculerColumns columns = OlculerColumns::Iki;
};

const QList<OlculerKind>& olculerKinds();
// The level items a kind offers, in their order.
const QList<OlculerLevel>& olculerLevels(OlculerKind kind);

enum class OlculerRule {
    LengthBasic,
    LengthMiddle,
    LengthHard,
    HoursMinutes,
    TimeBasic,
    TimeHard,
    MassBasic,
    MassHard,
    LiquidBasic,
    LiquidHard,
};

// The rule a kind and level draw with; none when either is missing or the
// level is not one the kind offers.
std::optional<OlculerRule> olculerRule(const OlculerOptions& options);
// T: how many problem types the rule draws among.
int olculerTypeCount(OlculerRule rule);

// One problem as drawn: its type, the sub-type of a shared sub-rule, and the
// numbers under the names the rule gives them (those it does not draw stay 0).
// The printed text is derived from these, so an answer can be too.
struct OlculerProblem {
    OlculerRule rule = OlculerRule::LengthBasic;
    int type = 0;    // 1..T; 0 for an empty entry
    int subType = 0; // 1..5 in a shared sub-rule, else 0
    int n = 0;
    int a = 0;
    int b = 0;
    int w = 0; // whole part of a decimal number
    int f = 0; // fractional part, written after the comma as a plain number
    int e = 0; // power of ten

    bool isEmpty() const { return type == 0; }
};

// "3,45": whole part, comma, fractional part, both without leading zeros.
QString decimalText(int whole, int fraction);
// The problem as printed; empty for an empty entry.
QString olculerText(const OlculerProblem& problem);

// Problem i (1..48) is left[i - 1] for i <= 24 and right[i - 25] after.
struct OlculerSheet {
    std::array<OlculerProblem, 24> left;
    std::array<OlculerProblem, 24> right; // all empty in one-column mode
    bool columnRule = true;
};

// An exact value of a gap.
using OlculerValue = Ratio;

// The value of every dotted gap of the problem, left to right, or the one
// answer of a question; computed from the numbers as printed. Empty for an
// empty entry.
QList<OlculerValue> olculerAnswers(const OlculerProblem& problem);
// "46,5" or "0,05": every rule's answers end after a few decimals.
QString olculerValueText(const OlculerValue& value);

// All 48 problems are drawn in either column mode. Without a rule for the
// options nothing is drawn and there is no sheet.
std::optional<OlculerSheet> generateOlculer(const OlculerOptions& options, RandomSource& random);
