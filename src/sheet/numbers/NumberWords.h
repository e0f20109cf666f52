#pragma once

#include <QString>

// The number in Turkish words as the writing sheet prints it, group by group
// from the top of `groupCount` groups of three digits: an empty thousands
// group still says " bin ", a thousands group of 1 says " bin " alone, and
// the words keep the blanks of empty words. Zero in a single group is "sıfır".
QString turkishNumberWords(int number, int groupCount);

// The number (0 .. 999 999 999) in correct Turkish words, one blank between
// words: "yüz", "bin", "bir milyon", empty groups left out, 0 is "sıfır".
QString turkishWords(int number);
