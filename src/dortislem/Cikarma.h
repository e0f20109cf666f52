#pragma once

#include "DortIslemGenerators.h"

// The subtraction rules of "Çıkarma", one per exercise kind.
ProblemTable generateTekBasamakliCikarma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateYirmidenKucukCikarma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateOnlukBozmadanCikarma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateOnlukBozarakCikarma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateBolSifirliCikarma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateOnunKatlariCikarma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateVerilmeyenliCikarma(const Settings& settings, RandomSource& rng, Asker& asker);

namespace DortIslem {
// With equal digit counts, makes the minuend's leading digit win over the
// subtrahend's so that no difference is negative.
void fixLeadingDigits(Digits& minuend, Digits& subtrahend, RandomSource& rng);
}
