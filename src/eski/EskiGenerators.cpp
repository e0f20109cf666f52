/*
 * Builds random exercise lines from a kind code and EskiOptions. Rules holds the options and a
 * RandomSource and dispatches each code to a builder that draws numbers and writes text such as
 * "12+7=". generateEski uses one Rules for all lines, so every draw comes from the caller's source
 * in turn. eskiRefusal checks the kind, the combo values, the per-code minimums and the count, so
 * callers should run it before generating: several builders draw below c1 - 1 or loop on
 * conditions that small values cannot meet.
 */
#include "EskiGenerators.h"

#include "RandomSource.h"
#include "Digits.h"

#include <QVarLengthArray>
#include <algorithm>

namespace {

// 10^k for k = 0..9, exact in 32 bits.
QString num(int v) { return QString::number(v); }

// Digits kept from the units upwards, written most significant first.
using Digits = QVarLengthArray<int, 16>;

// The vector is walked from its end, so index 0, the units digit, is written last; {3,0,2} gives
// "203".
QString writeDigits(const Digits& fromUnits)
{
    QString text;
    for (auto d = fromUnits.rbegin(); d != fromUnits.rend(); ++d)
        text += QChar(u'0' + *d);
    return text;
}

class Rules {
public:
    Rules(const EskiOptions& o, RandomSource& random)
        : o_(o), random_(random)
    {
    }

    // Every draw passes through here, so the order of draws in each builder decides which numbers
    // a given random sequence yields.
    int rb(int n) { return random_.below(n); }

    // RB(10^(RB(k) + 1)): a number of up to k digits whose length is drawn first.
    int upToDigits(int k) { return rb(powerOfTen(rb(k) + 1)); }

    QString line(int code)
    {
        switch (code) {
        case 101: return add101();
        case 102: return noCarryAddition();
        case 103: return add103();
        case 104: return add104();
        case 105: return add105();
        case 106: return decimalPair(QStringLiteral("+"));
        case 201: return sub201();
        case 202: return sub202();
        case 203: return noBorrowSubtraction();
        case 204: return sub204();
        case 205: return sub205();
        case 301: {
            // Factor 2..c1 times 1..10; with c1 = 5 the first factor is 2..5.
            const int a = rb(o_.c1 - 1) + 2;
            return times(a, rb(10) + 1);
        }
        case 302: {
            const int a = rb(o_.c1 - 1) + 2;
            return times(a, rb(o_.c1 - 1) + 2);
        }
        case 303: return noCarryMultiplication();
        case 304: {
            // First factor 1..10^c1, second 2..c2.
            const int a = rb(powerOfTen(o_.c1)) + 1;
            return times(a, rb(o_.c2 - 1) + 2);
        }
        case 305: {
            // Both factors are at least 10; with c1 = 2 the first is 10..99.
            const int a = rb(powerOfTen(o_.c1) - 10) + 10;
            return times(a, rb(powerOfTen(o_.c2) - 10) + 10);
        }
        case 306: return decimalPair(QStringLiteral("X"));
        case 307: return decimalByPower(QStringLiteral("X"));
        case 308: {
            // The second factor is 10, 100 or 1000.
            const int a = rb(powerOfTen(o_.c1));
            return times(a, powerOfTen(rb(3) + 1));
        }
        case 401: return div401();
        case 402: return longDivision();
        case 403: return decimalPair(QStringLiteral("÷"), true);
        case 404: return decimalByPower(QStringLiteral("÷"));
        case 501: return naturalToRead();
        case 502: return decimalToRead();
        case 601: return measure601();
        case 602: return measure602();
        case 603: return time603();
        default: return {};
        }
    }

private:
    static QString times(int a, int b) { return num(a) + QLatin1Char('X') + num(b) + QLatin1Char('='); }

    // Zero only when the box allows it.
    int upTo(int largest)
    {
        // The draw is 0..largest; with the box unchecked zeros are redrawn, giving 1..largest.
        int v = rb(largest + 1);
        while (v == 0 && !o_.check)
            v = rb(largest + 1);
        return v;
    }

    QString add101()
    {
        const int a = upTo(o_.c1);
        const int b = upTo(o_.c1);
        return num(a) + QLatin1Char('+') + num(b) + QLatin1Char('=');
    }

    QString noCarryAddition()
    {
        // a and b count digits: a is 1..c1, and b is capped at a, so the second number never has
        // more digits than the first.
        const int a = rb(o_.c1) + 1;
        int b = rb(std::min(o_.c2, o_.c1)) + 1;
        b = std::min(b, a);
        Digits first(a), second(b);
        for (int i = 0; i < a; ++i) {
            // First-number digits are 0..8, so room is at least 2 and each second digit stays
            // below room; a 7 leaves room 3, second digit 0..2, column sum at most 9, so no carry.
            first[i] = rb(9);
            while (i == a - 1 && first[i] == 0)
                first[i] = rb(9);
        }
        for (int i = 0; i < b; ++i) {
            const int room = 10 - first[i];
            // A zero gets one second chance; the leading digit must end non-zero.
            do {
                second[i] = rb(room);
                if (second[i] == 0)
                    second[i] = rb(room);
            } while (i == b - 1 && second[i] == 0);
        }
        return writeDigits(first) + QLatin1Char('+') + writeDigits(second) + QLatin1Char('=');
    }

    QString add103()
    {
        int u = 0, t = 0, b = 0;
        // Units and tens are 1..9, and b is redrawn until u + b reaches 10, so the units column
        // always carries; u = 4 accepts only b = 6..9.
        while (u == 0)
            u = rb(10);
        while (t == 0)
            t = rb(10);
        do
            b = rb(10);
        while (u + b < 10);
        return num(t) + num(u) + QLatin1Char('+') + num(b) + QLatin1Char('=');
    }

    QString add104()
    {
        int a = 0, b = 0;
        // a is non-zero below 10^c1; b is non-zero and never exceeds a.
        while (a == 0)
            a = rb(powerOfTen(o_.c1));
        do
            b = rb(powerOfTen(o_.c2));
        while (b == 0 || b > a);
        return num(a) + QLatin1Char('+') + num(b) + QLatin1Char('=');
    }

    QString add105()
    {
        // Two to c1 terms, each drawn below 10^(2..c2).
        const int terms = rb(o_.c1 - 1) + 2;
        QString text;
        for (int i = 0; i < terms; ++i) {
            const int digits = rb(o_.c2 - 1) + 2;
            if (i > 0)
                text += QLatin1Char('+');
            text += num(rb(powerOfTen(digits)));
        }
        return text + QLatin1Char('=');
    }

    QString decimalPair(const QString& sign, bool divisor = false)
    {
        // Whole and fraction parts are drawn separately and written without padding, so i1 = 12
        // and f1 = 5 give "12,5".
        const int i1 = upToDigits(o_.c1);
        const int f1 = upToDigits(o_.c2);
        int i2 = 0, f2 = 0;
        // A divisor of 0,0 would put an impossible division on the sheet.
        do {
            i2 = upToDigits(o_.c1);
            f2 = upToDigits(o_.c2);
        } while (divisor && i2 == 0 && f2 == 0);
        return num(i1) + QLatin1Char(',') + num(f1) + sign + num(i2) + QLatin1Char(',') + num(f2) + QLatin1Char('=');
    }

    QString decimalByPower(const QString& sign)
    {
        const int whole = upToDigits(o_.c1);
        const int fraction = upToDigits(o_.c2);
        const int power = powerOfTen(rb(3) + 1);
        return num(whole) + QLatin1Char(',') + num(fraction) + sign + num(power) + QLatin1Char('=');
    }

    QString sub201()
    {
        // z is 0 when the box is checked, which lets b be 0; a runs z+1..c1 and b z..c1-1, redrawn
        // until a is at least b.
        const int z = o_.check ? 0 : 1;
        int a = 0, b = 0;
        // The first number reaches c1 itself, so the largest number chosen can appear.
        do {
            a = rb(o_.c1 - z) + z + 1;
            b = rb(o_.c1 - z) + z;
        } while (a < b);
        return num(a) + QLatin1Char('-') + num(b) + QLatin1Char('=');
    }

    QString sub202()
    {
        int a = 0;
        // a is redrawn until it lies in 10..19, and b is 1..9.
        do
            a = rb(20);
        while (a < 10);
        const int b = rb(9) + 1;
        return num(a) + QLatin1Char('-') + num(b) + QLatin1Char('=');
    }

    QString noBorrowSubtraction()
    {
        // a and b count digits: a is 2..c1 and b 2..a. First digits are 1..9 and each second digit
        // is 1..the digit above it, so no column borrows; a 4 above allows 1..4 below.
        const int a = rb(o_.c1 - 1) + 2;
        const int b = rb(a - 1) + 2;
        Digits first(a), second(b);
        for (int& d : first)
            d = rb(9) + 1;
        for (int i = 0; i < b; ++i)
            second[i] = rb(first[i]) + 1;
        return writeDigits(first) + QLatin1Char('-') + writeDigits(second) + QLatin1Char('=');
    }

    QString sub204()
    {
        // a is 1..10^c1 - 1 and b 1..a, so the difference is never negative.
        const int a = rb(powerOfTen(o_.c1) - 1) + 1;
        const int b = rb(a) + 1;
        return num(a) + QLatin1Char('-') + num(b) + QLatin1Char('=');
    }

    QString sub205()
    {
        // The +1 makes i1 at least 1, so i2 drawn below it keeps the first whole part larger; the
        // fractions are drawn independently.
        const int i1 = upToDigits(o_.c1) + 1;
        const int f1 = upToDigits(o_.c2);
        const int i2 = rb(i1);
        const int f2 = upToDigits(o_.c2);
        return num(i1) + QLatin1Char(',') + num(f1) + QLatin1Char('-') + num(i2) + QLatin1Char(',') + num(f2)
            + QLatin1Char('=');
    }

    QString noCarryMultiplication()
    {
        int multiplier = 0, limit = 0;
        // With c2 = 2 the multiplier has tens 2..4 and units 0..4, and limit is the larger digit.
        // Each multiplicand digit d keeps d * limit at most 9, so no digit product carries; for
        // 42, limit 4 allows digits 0..2.
        if (o_.c2 == 2) {
            int units = rb(5);
            int tens = rb(3) + 2;
            // One more pair when the digits match; the second pair stands.
            if (units == tens) {
                units = rb(5);
                tens = rb(3) + 2;
            }
            multiplier = 10 * tens + units;
            limit = std::max(units, tens);
        } else {
            multiplier = rb(3) + 2;
            limit = multiplier;
        }
        // Two to c1 multiplicand digits; the first is redrawn until it is non-zero.
        const int count = rb(o_.c1 - 1) + 2;
        QString text;
        for (int i = 0; i < count; ++i) {
            int d = 0;
            do
                d = rb(10);
            while (d * limit > 9 || (i == 0 && d == 0));
            text += QChar(u'0' + d);
        }
        return text + QLatin1Char('X') + num(multiplier) + QLatin1Char('=');
    }

    QString division(int dividend, int divisor)
    {
        return num(dividend) + QStringLiteral("÷") + num(divisor) + QLatin1Char('=');
    }

    QString div401()
    {
        // Divisor 2..c1, quotient 2..c2, remainder only when checked; d = 3, q = 4, r = 2 gives
        // "14÷3=".
        const int d = rb(o_.c1 - 1) + 2;
        const int q = rb(o_.c2 - 1) + 2;
        const int r = o_.check ? rb(d) : 0;
        return division(d * q + r, d);
    }

    QString longDivision()
    {
        // The divisor gets k = c2 mod c1 digits, or 1 when that is 0; c1 = 4 and c2 = 2 give k = 2
        // and a divisor of 2..99. The quotient is non-zero below 10^c1 / d.
        int k = o_.c2 % o_.c1;
        if (k == 0)
            k = 1;
        const int d = rb(powerOfTen(k) - 2) + 2;
        int q = 0;
        while (q == 0)
            q = rb(powerOfTen(o_.c1) / d);
        const int r = o_.check ? random_.belowLong(d) : 0;
        return division(d * q + r, d);
    }

    // 0 when any of up to three draws is 0, else the third.
    int digitToRead()
    {
        if (rb(10) == 0)
            return 0;
        if (rb(10) == 0)
            return 0;
        return rb(10);
    }

    QString digitsToRead(int count, bool firstNonZero, bool lastNonZero)
    {
        QString text;
        for (int i = 0; i < count; ++i) {
            int d = digitToRead();
            // A zero is raised to 1 in the leading whole digit or the last fraction digit, so the
            // written number has no leading or trailing zero.
            if (d == 0 && ((firstNonZero && i == 0) || (lastNonZero && i == count - 1)))
                d = 1;
            text += QChar(u'0' + d);
        }
        return text;
    }

    QString naturalToRead()
    {
        // Between half + 1 and c1 digits; c1 = 7 gives half 3 and 4..7 digits.
        const int half = o_.c1 / 2;
        const int count = rb(o_.c1 - half) + half + 1;
        return digitsToRead(count, true, false);
    }

    QString decimalToRead()
    {
        // One to c1 whole digits and one to c2 fraction digits.
        const int whole = rb(o_.c1) + 1;
        const int fraction = rb(o_.c2) + 1;
        const QString wholeDigits = digitsToRead(whole, true, false);
        return wholeDigits + QLatin1Char(',') + digitsToRead(fraction, false, true);
    }

    // A value to convert to a smaller unit: in one case of three a multiple
    // of ten. The basic kind's multiples may reach the power of ten itself.
    int smallerUnitValue(int extra, int inclusive)
    {
        // In two draws of three the value is below 10^(extra..extra+2); otherwise the multiple of
        // ten may reach that power when inclusive is 1.
        if (rb(3) != 0)
            return rb(powerOfTen(rb(3) + extra));
        return rb(powerOfTen(rb(3) + extra) + inclusive) * 10;
    }

    QString measure601()
    {
        // Entries 1..7 run from the smallest prefix to the largest, with entry 4 the base unit
        // itself; e and f index them and always differ.
        static const char* const prefixes[] = {"", "m", "c", "d", "", "da", "h", "k"};
        const QString base = o_.unit == EskiUnit::Metre ? QStringLiteral("m")
                             : o_.unit == EskiUnit::Litre ? QStringLiteral("l")
                                                           : QStringLiteral("g");
        const int e = rb(7) + 1;
        int f = 0;
        do
            f = rb(7) + 1;
        while (f == e);
        int value = 0;
        QString fraction;
        // When converting upward, the value is y * 10^z with z at least f - e, so dividing by
        // 10^(f - e) leaves a whole number; e = 2 and f = 5 give z in 3..5.
        if (o_.numbers == EskiNumbers::Natural && e < f) {
            // At most three steps up, and a value that converts to a whole number.
            if (f - e > 3)
                f = rb(3) + e + 1;
            const int x = rb(3) + 2;
            const int y = rb(powerOfTen(x));
            const int z = rb(3) + (f - e);
            value = y * powerOfTen(z);
        } else {
            value = smallerUnitValue(2, 0);
            // In decimal mode, one line in two gets a one- or two-digit fraction.
            if (o_.numbers == EskiNumbers::Decimal && rb(2) != 0)
                fraction = QLatin1Char(',') + num(rb(powerOfTen(rb(2) + 1)));
        }
        return num(value) + fraction + QLatin1Char(' ') + QLatin1String(prefixes[e]) + base
            + QStringLiteral("=..........") + QLatin1String(prefixes[f]) + base;
    }

    QString measure602()
    {
        const bool metre = o_.unit == EskiUnit::Metre;
        const QString units[] = {metre ? QStringLiteral("cm") : QStringLiteral("g"),
                                 metre ? QStringLiteral("m") : QStringLiteral("kg"),
                                 metre ? QStringLiteral("km") : QStringLiteral("t")};
        // q picks cm/m/km or g/kg/t; r is a neighbour, redrawn when it would fall outside 1..3.
        const int q = rb(3) + 1;
        int r = 0;
        do
            r = rb(2) == 1 ? q + 1 : q - 1;
        while (r < 1 || r > 3);
        int value = 0;
        if (r < q) {
            value = smallerUnitValue(1, 1);
        } else {
            const int a = rb(powerOfTen(rb(3) + 1) + 1);
            value = a * powerOfTen(rb(2) + 3);
        }
        return num(value) + QLatin1Char(' ') + units[q - 1] + QStringLiteral("=..........") + units[r - 1];
    }

    QString time603()
    {
        struct Case {
            const char16_t *bothFrom, *bothTo, *firstFrom, *firstTo, *otherFrom, *otherTo;
            int bothFactor, firstFactor, otherFactor; // 0: a value of 2..21 to a smaller unit
        };
        // Each row gives three conversions; with a non-zero factor the value is 2..10 times it,
        // such as 5 * 60 = 300 for sn to dk, so the answer is whole.
        static const Case cases[8] = {
            {u"sa", u"dk", u"sa", u"sn", u"dk", u"sn", 0, 0, 0},
            {u"sn", u"dk", u"sn", u"sa", u"dk", u"sa", 60, 3600, 60},
            {u"yıl", u"ay", u"yıl", u"gün", u"ay", u"gün", 0, 0, 0},
            {u"gün", u"ay", u"gün", u"yıl", u"ay", u"yıl", 30, 365, 12},
            {u"ay", u"gün", u"ay", u"sa", u"gün", u"sa", 0, 0, 0},
            {u"sa", u"gün", u"sa", u"ay", u"gün", u"ay", 24, 720, 30},
            {u"gün", u"sa", u"gün", u"dk", u"sa", u"dk", 0, 0, 0},
            {u"dk", u"sa", u"dk", u"gün", u"sa", u"gün", 60, 1440, 24},
        };
        const Case& c = cases[rb(8)];
        const char16_t* from = c.otherFrom;
        const char16_t* to = c.otherTo;
        int factor = c.otherFactor;
        // The second choice is drawn only when the first one is 1.
        if (rb(2) == 1) {
            const bool both = rb(2) == 1;
            from = both ? c.bothFrom : c.firstFrom;
            to = both ? c.bothTo : c.firstTo;
            factor = both ? c.bothFactor : c.firstFactor;
        }
        // A zero factor means a value of 2..21 going to a smaller unit.
        const int value = factor == 0 ? rb(20) + 2 : (rb(9) + 2) * factor;
        return num(value) + QLatin1Char(' ') + QString::fromUtf16(from) + QStringLiteral("=.....")
            + QString::fromUtf16(to);
    }

    const EskiOptions& o_;
    RandomSource& random_;
};

// simplified collapses line breaks and runs of spaces, so a caption fits on one line of the
// message.
QString plainCaption(const QString& caption) { return caption.simplified(); }

QString atLeastTwo(const EskiCombo& combo)
{
    return QStringLiteral("\"%1\" kutusunda en az 2 seçiniz.").arg(plainCaption(combo.caption));
}

bool offered(const EskiCombo& combo, int value)
{
    return std::any_of(combo.items.begin(), combo.items.end(), [value](const Choice<int>& c) { return c.value == value; });
}

}

QString eskiLine(int code, const EskiOptions& options, RandomSource& random)
{
    // A fresh Rules per call; the draws continue from the caller's RandomSource.
    return Rules(options, random).line(code);
}

QStringList generateEski(int code, const EskiOptions& options, int count, RandomSource& random)
{
    QStringList lines;
    // A zero or negative count yields an empty list, with no draws.
    if (count <= 0)
        return lines;
    lines.reserve(count);
    Rules rules(options, random);
    for (int i = 0; i < count; ++i)
        lines << rules.line(code);
    return lines;
}

QString eskiRefusal(int code, const EskiOptions& o, int count)
{
    // Returns the first failing check's message in the order kind, combo values, minimums, count,
    // or an empty string when generation may go ahead.
    const EskiKind* kind = eskiKind(code);
    if (!kind)
        return QStringLiteral("Önce \"İşlemler\" menüsünden bir alıştırma seçiniz.");
    // Values no combo offers would overflow the powers of ten.
    for (const auto& [combo, value] : {std::pair{&kind->first, o.c1}, std::pair{&kind->second, o.c2}})
        if (combo->shown() && combo->numeric && !offered(*combo, value))
            return QStringLiteral("\"%1\" kutusundan bir değer seçiniz.").arg(plainCaption(combo->caption));

    // Below 2 these rules would ask for a random number below 0 or 1, or never end.
    const bool firstTooSmall = o.c1 < 2;
    const bool secondTooSmall = o.c2 < 2;
    // Below 2, rb(c1 - 1) or rb(c2 - 1) in these builders would draw below 0.
    switch (code) {
    case 105:
    case 305:
    case 401:
        if (firstTooSmall)
            return atLeastTwo(kind->first);
        if (secondTooSmall)
            return atLeastTwo(kind->second);
        break;
    case 201:
        // A checked box makes z = 0 in sub201, so it draws below c1 and c1 = 1 is allowed.
        if (firstTooSmall && !o.check)
            return QStringLiteral("\"%1\" kutusunda en az 2 seçiniz ya da \"%2\" kutusunu işaretleyiniz.")
                .arg(plainCaption(kind->first.caption), plainCaption(kind->checkCaption));
        break;
    case 203:
    case 301:
    case 302:
    case 303:
    case 402:
        if (firstTooSmall)
            return atLeastTwo(kind->first);
        break;
    case 304:
        if (secondTooSmall)
            return atLeastTwo(kind->second);
        break;
    default: break;
    }
    // The count is checked last, so a value or minimum problem is reported first.
    if (count > EskiMaxCount)
        return QStringLiteral("\"%1\" en fazla %2 olabilir. Daha küçük bir sayı yazınız.")
            .arg(EskiTexts::countCaption())
            .arg(EskiMaxCount);
    return {};
}
