#pragma once

#include "Choice.h"

#include <QString>
#include <QVector>

class RandomSource;

enum class ZundraOperation { Addition, Subtraction, Multiplication, Division };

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

// The operation combo's items in order, each operation's features, the
// question counts and the levels.
Choices<ZundraOperation> zundraOperations();
Choices<ZundraFeature> zundraFeatures(ZundraOperation operation);
Choices<int> zundraQuestionCounts();
Choices<ZundraLevel> zundraLevels();
ZundraOperation operationOf(ZundraFeature feature);
// "+", "-", "x"; division shows "-" for the subtraction under the dividend.
QString zundraSign(ZundraOperation operation);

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
