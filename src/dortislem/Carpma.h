/*
 * Declares the multiplication generators. All of them take Settings, a RandomSource and an Asker
 * and return a filled ProblemTable, so any of them can be called the same way. In Carpma.cpp only
 * generateCokBasamakliBasitCarpma uses the Asker, through the question below.
 */
#pragma once

#include "DortIslemGenerators.h"

// The multiplication rules of "Çarpma", one per exercise kind.
ProblemTable generateTekBasamakliCarpma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateCarpimTablosu(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateRakamaOzelCarpimTablosu(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateEldesizCarpma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateTekBasamakliEldeliCarpma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateCokBasamakliBasitCarpma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateCokBasamakliEldeliCarpma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateKisaYoldanCarpma(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateVerilmeyenliCarpma(const Settings& settings, RandomSource& rng, Asker& asker);

namespace CarpmaTexts {
// The question whose answer caps every digit drawn for both factors; askDigit is given "5"
// alongside it.
inline QString largestDigit() { return QStringLiteral("Çarpma işleminde en büyük rakam kaç olsun?"); }
}
