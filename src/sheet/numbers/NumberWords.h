#pragma once

#include <QString>

// The number (0 .. 999 999 999) in correct Turkish words, one blank between
// words: "yüz", "bin", "bir milyon", empty groups left out, 0 is "sıfır".
QString turkishWords(int number);
