#pragma once

#include "Choice.h"
#include "Operation.h"

#include <QString>
#include <QVector>

class RandomSource;

enum class ZundraFeature {
    AddOneDigit,           // "Tek Basamaklı Sayılarla"
    AddNoCarry,            // "Eldesiz Toplama"
    AddSimpleCarry,        // "Eldeli Toplama (Basit)"
    AddMixed,              // "Eldeli sayılarla karışık"
    SubtractOneDigit,      // "Tek Basamaklı Sayılarla"
    SubtractBelowTwenty,   // "20'den küçük sayılar ile"
    SubtractNoBorrow,      // "Onluk bozmadan çıkarma"
    SubtractBorrow,        // "Onluk bozarak çıkarma"
    MultiplyOneDigit,      // "Tek Basamaklı Sayılarla"
    MultiplyTable,         // "Çarpım tablosu"
    MultiplyNoCarry,       // "Eldesiz çarpma"
    MultiplyByOneDigit,    // "Tek basamaklı sayı ile eldeli"
    MultiplyManySimple,    // "Çok basamaklı sayılarla basit"
    MultiplyManyCarry,     // "Çok basamaklı sayılarla eldeli"
    DivideBasic,           // "Temel bölme (2-3. sınıf)"
    DivideAdvanced,        // "İleri seviye bölme (3-4-5. sınıf)"
};

enum class ZundraLevel { Easy, Medium, Hard };

// Each operation's features, the question counts and the levels, in the
// combos' order.
Choices<ZundraFeature> zundraFeatures(Operation operation);
Choices<int> zundraQuestionCounts();
Choices<ZundraLevel> zundraLevels();
Operation operationOf(ZundraFeature feature);

// One question: first operand (dividend), second operand (divisor) and the
// answer the pupil must type (sum, difference, product or quotient).
struct ZundraQuestion {
    int first = 0;
    int second = 0;
    int answer = 0;

    QString firstText() const { return QString::number(first); }
    QString secondText() const { return QString::number(second); }
    QString answerText() const { return QString::number(answer); }
};

inline constexpr int ZundraQuestionCount = 50;

// All 50 questions of a game, drawn in order.
QVector<ZundraQuestion> generateZundra(ZundraFeature feature, ZundraLevel level, RandomSource& random);
