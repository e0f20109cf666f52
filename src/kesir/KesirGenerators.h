#pragma once

#include "Fraction.h"
#include "Operation.h"

#include <QString>
#include <QVector>
#include <array>

class RandomSource;

// "Basit Kesir": proper fractions; "Tam Sayılı Kesir": with a whole part.
enum class KesirKind { Proper, WithWhole };
// How the two denominators of an addition or subtraction relate.
enum class DenominatorRelation { Equal, Different, Multiple };

struct KesirOptions {
    Operation operation = Operation::Toplama;
    KesirKind kind = KesirKind::Proper;
    // Read only for addition and subtraction.
    DenominatorRelation relation = DenominatorRelation::Equal;
};

// One exercise: first fraction, sign, second fraction, "=".
struct KesirExercise {
    Fraction first;
    Fraction second;
    Operation operation = Operation::Toplama;

    friend bool operator==(const KesirExercise&, const KesirExercise&) = default;
};

constexpr int KesirExerciseCount = 26;

// The six printed texts of an exercise, in the page's cell order: first
// numerator, first denominator, first whole part, operator, second numerator,
// second denominator. The second whole part travels in the operator text
// ("+ 3"), since the page has no cell of its own for it.
std::array<QString, 6> kesirTexts(const KesirExercise& exercise);

// The 26 exercises of a fraction-operations sheet, each drawn independently;
// fractions are not reduced and exercises may repeat.
QVector<KesirExercise> generateKesir(const KesirOptions& options, RandomSource& random);
