/*
 * Declares the seven addition rules. All share one signature: settings and a RandomSource go in, a
 * filled ProblemTable comes out, and an Asker carries any question a rule puts to the teacher.
 */
#pragma once

#include "DortIslemGenerators.h"

// The addition rules of "Toplama", one per exercise kind.
ProblemTable generateTekBasamakliToplama(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateYirmidenKucukToplama(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateEldesizToplama(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateEldeliToplama(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateIkidenFazlaToplama(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateOnunKatlariToplama(const Settings& settings, RandomSource& rng, Asker& asker);
ProblemTable generateVerilmeyenliToplama(const Settings& settings, RandomSource& rng, Asker& asker);

namespace ToplamaTexts {
// The carrying rules ask the first two questions. The many-addend rule asks the third, and only
// when its numbers have one digit.
inline QString threeDigitSum() { return QStringLiteral("İşlem sonucu 3 basamaklı olabilir mi?"); }
inline QString sometimesNoCarry() { return QStringLiteral("Bazen eldesiz olmasını ister misiniz?"); }
inline QString largestDigit() { return QStringLiteral("Tek basamaklı toplama seçtiniz.\n En büyük hangi rakam olsun?"); }
}
