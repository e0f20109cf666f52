#include "NumberWords.h"

#include <array>

namespace {

const std::array<const char*, 10> Ones{"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
const std::array<const char*, 10> Tens{"", "on ", "yirmi ", "otuz ", "kırk ", "elli ", "altmış ", "yetmiş ", "seksen ", "doksan "};
const std::array<const char*, 4> GroupWords{"", "", " bin ", " milyon "};

// Hundreds, tens and ones words of one group of three digits, each word
// followed by its blank; `ones` false leaves out the ones word ("bin",
// never "bir bin").
QString groupWords(int group, bool ones)
{
    const int c = group / 100, t = group / 10 % 10, u = group % 10;
    QString text;
    if (c == 1)
        text += QStringLiteral("yüz ");
    else if (c > 1)
        text += QString::fromUtf8(Ones[c]) + QStringLiteral(" yüz ");
    text += QString::fromUtf8(Tens[t]);
    if (ones)
        text += QString::fromUtf8(Ones[u]);
    return text;
}

int groupWeight(int group)
{
    int weight = 1;
    for (int g = 1; g < group; ++g)
        weight *= 1000;
    return weight;
}

}

QString turkishWords(int number)
{
    if (number == 0)
        return QStringLiteral("sıfır");
    QString text;
    for (int g = 3, weight = groupWeight(3); g >= 1; --g, weight /= 1000) {
        const int group = number / weight % 1000;
        if (group != 0)
            text += groupWords(group, !(g == 2 && group == 1)) + QString::fromUtf8(GroupWords[g]);
    }
    return text.simplified();
}
