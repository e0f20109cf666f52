#pragma once

#include "EskiCatalogue.h"

#include <QString>
#include <QStringList>

class RandomSource;

// The options a kind reads from its window, already converted.
struct EskiOptions {
    int c1 = 0; // first combo's number
    int c2 = 0; // second combo's number
    bool check = false;
    EskiUnit unit = EskiUnit::Gram;
    EskiNumbers numbers = EskiNumbers::Decimal;
};

// More lines than any class needs; a nine-digit count would fill the disk
// and hold the window for an hour.
constexpr int EskiMaxCount = 100000;

// One exercise of kind `code` as its line reads, without the line end.
QString eskiLine(int code, const EskiOptions& options, RandomSource& random);

// `count` exercises, none when count <= 0.
QStringList generateEski(int code, const EskiOptions& options, int count, RandomSource& random);

// Why a kind cannot be made with these options, naming the option to
// change; empty when it can. Checked before anything is drawn or written.
QString eskiRefusal(int code, const EskiOptions& options, int count);
