#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// The bits of a sheet code, written and read in order, most significant first.
class CodeBits {
public:
    void put(quint64 value, int width);
    // The next `width` bits; false, leaving `value` alone, past the end.
    bool take(int width, quint64& value);
    // Whether only the zero bits that pad the last character are left.
    bool atEnd() const;
    int size() const { return int(bits_.size()); }
    bool at(int i) const { return bits_[std::size_t(i)]; }

private:
    std::vector<bool> bits_;
    std::size_t next_ = 0;
};

// A code as printed: Crockford base32 (no I, L, O, U), a check character
// last, in groups of four joined by dashes: "7KQ2-M4XD-9PTA".
QString writeSheetCode(const CodeBits& bits);

// How reading a typed code ended, kept as a value.
struct CodeReading {
    enum Failure { Read, Empty, BadCharacter, BadCheck };

    Failure failure = Read;
    CodeBits bits;
    // The character that is not in the alphabet, as typed.
    QString character;

    explicit operator bool() const { return failure == Read; }
    QString turkish() const;
    QString english() const;
};

// Reads a code as a teacher may type it: case, blanks, dashes and a leading
// "Kod:" are ignored, O reads as 0 and I and L as 1. A changed character or
// two neighbours swapped fail the check.
CodeReading readSheetCode(const QString& text);
