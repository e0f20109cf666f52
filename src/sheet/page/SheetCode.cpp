/*
 * Turns a sequence of bits into a printed code and back. writeSheetCode cuts the bits into 5-bit
 * symbols, appends a check symbol computed over GF(32), and spells them with a 32-character
 * alphabet in dashed groups. readSheetCode drops what a teacher may add, maps characters back to
 * symbols, verifies the check and rebuilds the bits. The caller then takes them in the order they
 * were put, with atEnd telling whether only padding remains.
 */
#include "SheetCode.h"

namespace {

const char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int GroupSize = 4;

// Multiplication by x in GF(32) modulo x^5 + x^2 + 1.
int timesX(int v)
{
    v <<= 1;
    // Bit 5 set means the degree reached 5, and the XOR clears it while adding back the reduction:
    // 16 becomes 32, then 5.
    return v & 32 ? v ^ 0b100101 : v;
}

// The symbol that makes the whole code, check included, sum to 0 when each
// symbol is weighted by a power of x: a change to one symbol, or a swap of two
// different neighbours, always leaves a non-zero sum.
int checkSymbol(const std::vector<int>& symbols)
{
    // Each step multiplies the sum so far by x and adds the next symbol; the final multiply leaves
    // weight 1 for the check.
    int sum = 0;
    for (int s : symbols)
        sum = timesX(sum) ^ s;
    return timesX(sum);
}

int valueOf(QChar c)
{
    switch (c.toUpper().unicode()) {
    case 'O': return 0;
    case 'I':
    case 'L': return 1;
    default: break;
    }
    const char upper = c.toUpper().toLatin1();
    // toLatin1 gives 0 outside Latin-1, which the guard keeps from matching; lower case reads as
    // its capital.
    for (int v = 0; v < 32; ++v)
        if (upper != 0 && Alphabet[v] == upper)
            return v;
    return -1;
}

}

void CodeBits::put(quint64 value, int width)
{
    for (int b = width - 1; b >= 0; --b)
        bits_.push_back((value >> b) & 1u);
}

bool CodeBits::take(int width, quint64& value)
{
    if (next_ + std::size_t(width) > bits_.size())
        return false;
    quint64 v = 0;
    for (int b = 0; b < width; ++b)
        v = (v << 1) | (bits_[next_++] ? 1u : 0u);
    value = v;
    return true;
}

bool CodeBits::atEnd() const
{
    for (std::size_t i = next_; i < bits_.size(); ++i)
        if (bits_[i])
            return false;
    // Zeros alone, fewer than five, can only be the last symbol's padding: 47 bits written come
    // back as 50, leaving 3.
    return bits_.size() - next_ < 5;
}

QString writeSheetCode(const CodeBits& bits)
{
    std::vector<int> symbols;
    for (int at = 0; at < bits.size(); at += 5) {
        int s = 0;
        for (int b = at; b < at + 5; ++b)
            s = (s << 1) | (b < bits.size() && bits.at(b) ? 1 : 0);
        symbols.push_back(s);
    }
    symbols.push_back(checkSymbol(symbols));
    QString code;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // A dash goes before every fourth symbol after the first, so ten symbols read as groups of
        // 4, 4 and 2.
        if (i > 0 && i % GroupSize == 0)
            code += QLatin1Char('-');
        code += QLatin1Char(Alphabet[symbols[i]]);
    }
    return code;
}

CodeReading readSheetCode(const QString& text)
{
    CodeReading reading;
    QString typed = text.trimmed();
    if (typed.startsWith(QStringLiteral("kod:"), Qt::CaseInsensitive))
        typed = typed.mid(4);
    std::vector<int> symbols;
    for (QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        const int v = valueOf(c);
        if (v < 0) {
            reading.failure = CodeReading::BadCharacter;
            reading.character = c;
            return reading;
        }
        symbols.push_back(v);
    }
    // One data symbol and the check are the fewest a code can have.
    if (symbols.size() < 2) {
        reading.failure = CodeReading::Empty;
        return reading;
    }
    const int check = symbols.back();
    symbols.pop_back();
    if (checkSymbol(symbols) != check) {
        reading.failure = CodeReading::BadCheck;
        return reading;
    }
    for (int s : symbols)
        reading.bits.put(quint64(s), 5);
    return reading;
}

QString CodeReading::turkish() const
{
    switch (failure) {
    case Read: return {};
    case Empty: return QStringLiteral("Kod boş ya da çok kısa. Sayfanın altındaki kodu tam olarak yazınız.");
    case BadCharacter:
        return QStringLiteral("Kodda \"%1\" karakteri bulunamaz. Kodu sayfadaki gibi yazınız.").arg(character);
    case BadCheck:
        return QStringLiteral("Kod yanlış yazılmış: bir karakteri değişmiş ya da yer değiştirmiş olabilir. "
                              "Kodu sayfadaki gibi yazınız.");
    }
    return {};
}

QString CodeReading::english() const
{
    switch (failure) {
    case Read: return {};
    case Empty: return QStringLiteral("the code is empty or too short");
    case BadCharacter: return QStringLiteral("the code has a character outside its alphabet: %1").arg(character);
    case BadCheck: return QStringLiteral("the code's check character does not match");
    }
    return {};
}
