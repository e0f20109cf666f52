#pragma once

#include "DortIslemGenerators.h"

// The division rules of "Bölme": each problem is built back from divisor
// and quotient so that it comes out even unless remainders are asked for.
ProblemTable generateTemelBolme(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateIleriSeviyeBolme(const Settings& settings, RandomSource& rng, Asker& asker);

namespace BolmeTexts {
inline QString remainder() { return QStringLiteral("Bölmede kalan olsun mu?"); }
inline QString largestDivisor() { return QStringLiteral("Bölen sayının değeri en fazla kaç olsun?"); }
}
