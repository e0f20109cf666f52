/*
 * Draws the 26 rows of a decimal-number sheet and turns each row into the texts its cells print.
 * generateOndalik picks one draw function per kind and appends its result row by row. Rows hold
 * only integers (Decimal parts, numerator, denominator, form, number), and cells() and
 * instruction() build strings from them later. The draw and the printing therefore agree only
 * through the row fields each kind fills, and every draw takes its numbers from the one
 * RandomSource in a fixed order per kind.
 */
#include "OndalikGenerators.h"

#include "RandomSource.h"
#include "Digits.h"

#include <array>

namespace {

// The whole part of the standard draw: 0, 1..9 or 10..20, each a third of the time.
int drawWhole(RandomSource& random)
{
    switch (random.below(3)) {
    case 0:
        return 0;
    case 1:
        return random.below(9) + 1;
    default:
        return random.below(11) + 10;
    }
}

// Fractional digits for `places` places; a zero would print ",0", so it becomes 1.
Decimal withFraction(int whole, int places, RandomSource& random)
{
    int value = 0;
    if (places == 1) {
        value = random.below(10);
    } else {
        // Two places use 1 or 2 digits, and three places use 1 to 3. With three places and one
        // digit, 5 becomes {w, 5, 3} and prints as "w,005".
        const int digits = random.below(places == 2 ? 2 : 3) + 1;
        value = random.below(powerOfTen(digits));
    }
    return {whole, value == 0 ? 1 : value, places};
}

// The whole part is drawn first, then a place count of 1..places.
Decimal drawDecimal(int places, RandomSource& random)
{
    const int whole = drawWhole(random);
    return withFraction(whole, random.below(places) + 1, random);
}

OndalikRow drawAddition(int places, RandomSource& random)
{
    OndalikRow row;
    for (int i = 0; i < 3; ++i)
        row.decimals << drawDecimal(places, random);
    // N is 1..9 half the time and 1..19 otherwise, and the form picks one of 13 layouts in
    // additionLine. C is always drawn, but additionLine prints it only in forms 6 to 8.
    row.number = random.below(2) == 1 ? random.below(9) + 1 : random.below(19) + 1;
    row.form = random.below(13) + 1;
    return row;
}

// Operands A and B of subtraction (shift 0) and of multiplication and
// division (shift 1). The shift moves every bound one up: A has at least two
// places there, B a whole part of at least 1 and N is at least 2. A's whole
// part is never 0, so B's can be drawn below it.
OndalikRow drawOperands(int places, int shift, RandomSource& random)
{
    OndalikRow row;
    int w1 = 1;
    // A's whole part is 1, 1..9 or 1..(19 + shift), each a third of the time.
    switch (random.below(3)) {
    case 0:
        break;
    case 1:
        w1 = random.below(9) + 1;
        break;
    default:
        w1 = random.below(19 + shift) + 1;
        break;
    }
    // With shift 1 and two places, below(1) is 0, so A always has 2 places and B always has 1.
    const Decimal a = withFraction(w1, random.below(places - shift) + 1 + shift, random);
    // With shift 0, B's whole part is 0..w1-1, below A's. With shift 1 it is 1..w1.
    const int w2 = random.below(w1) + shift;
    const Decimal b = withFraction(w2, random.below(places - shift) + 1, random);
    row.decimals = {a, b};
    row.form = random.below(5) + 1;
    // Form 1 (N sign B) takes N from w2+1+shift upward, and form 2 (A sign N) takes N from 1+shift
    // to w1+shift. With shift 0 this keeps N above B and below A, and B's whole part is below A's,
    // so no subtraction goes negative. Forms 3 to 5 leave number at 0 and print A sign B.
    if (row.form == 1)
        row.number = random.below(20) + w2 + 1 + shift;
    else if (row.form == 2)
        row.number = random.below(w1) + 1 + shift;
    return row;
}

OndalikRow drawEasyConversion(int places, RandomSource& random)
{
    OndalikRow row;
    // With three places, k = 3 and m = 2 give a numerator of 1..99 over 1000, such as 47/1000.
    const int k = random.below(places) + 1;
    const int m = random.below(k) + 1;
    row.numerator = random.below(powerOfTen(m));
    if (row.numerator == 0)
        row.numerator = 1;
    row.denominator = powerOfTen(k);
    row.whole = drawWhole(random);
    return row;
}

OndalikRow drawHardConversion(int places, RandomSource& random)
{
    static constexpr std::array<int, 7> denominators{2, 4, 5, 25, 50, 125, 250};
    OndalikRow row;
    row.whole = drawWhole(random);
    // Two places take their denominator from the first four of the list only.
    row.denominator = denominators[random.below(places == 2 ? 4 : 7)];
    // The numerator is 1..d-1, so the fraction is proper; for denominator 2 it is always 1.
    row.numerator = random.below(row.denominator - 1) + 1;
    return row;
}

OndalikRow drawDecimals(int count, int places, RandomSource& random)
{
    OndalikRow row;
    for (int i = 0; i < count; ++i)
        row.decimals << drawDecimal(places, random);
    return row;
}

QString operationLine(const OndalikRow& row, const QString& sign)
{
    const QString a = row.decimals[0].text();
    const QString b = row.decimals[1].text();
    const QString n = QString::number(row.number);
    // Form 1 prints N sign B, form 2 prints A sign N, and any other form prints A sign B.
    switch (row.form) {
    case 1:
        return n + sign + b + QStringLiteral(" =");
    case 2:
        return a + sign + n + QStringLiteral(" =");
    default:
        return a + sign + b + QStringLiteral(" =");
    }
}

QString additionLine(const OndalikRow& row)
{
    const QString a = row.decimals[0].text();
    const QString b = row.decimals[1].text();
    const QString c = row.decimals[2].text();
    const QString n = QString::number(row.number);
    const QString plus = QStringLiteral(" + ");
    QStringList terms;
    // Forms 1 to 5 place N among the decimals, forms 6 to 8 print A + B + C, and forms 9 to 13
    // print A + B.
    switch (row.form) {
    case 1:
        terms = {n, a};
        break;
    case 2:
        terms = {a, n};
        break;
    case 3:
        terms = {n, a, b};
        break;
    case 4:
        terms = {a, n, b};
        break;
    case 5:
        terms = {a, b, n};
        break;
    case 6:
    case 7:
    case 8:
        terms = {a, b, c};
        break;
    default:
        terms = {a, b};
        break;
    }
    return terms.join(plus) + QStringLiteral(" =");
}

QStringList decimalTexts(const OndalikRow& row)
{
    QStringList texts;
    for (const Decimal& d : row.decimals)
        texts << d.text();
    return texts;
}

}

QString Decimal::text() const
{
    // {12, 50, 3} prints "12,050" and {3, 1, 2} prints "3,01".
    return QStringLiteral("%1,%2").arg(whole).arg(fraction, places, 10, QLatin1Char('0'));
}

bool ondalikHasFraction(OndalikKind kind)
{
    return kind == OndalikKind::CevirmeKolay || kind == OndalikKind::CevirmeZor;
}

QString OndalikSheet::instruction() const
{
    switch (kind) {
    case OndalikKind::Toplama:
        return QStringLiteral("Aşağıdaki Toplama İşlemlerini Yapınız");
    case OndalikKind::Cikarma:
        return QStringLiteral("Aşağıdaki Çıkarma İşlemlerini Yapınız");
    case OndalikKind::Carpma:
        return QStringLiteral("Aşağıdaki Çarpma İşlemlerini Yapınız");
    case OndalikKind::Bolme:
        return QStringLiteral("Aşağıdaki Bölme İşlemlerini Yapınız");
    case OndalikKind::Okuma:
        return QStringLiteral("Aşağıdaki Ondalık Sayıların Okunuşunu Yazınız");
    case OndalikKind::CevirmeKolay:
        return QStringLiteral("Aşağıdaki Ondalık Kesirleri Ondalık Sayıya Çeviriniz.");
    case OndalikKind::CevirmeZor:
        return QStringLiteral("Aşağıdaki Kesirleri Ondalık Sayıya Çeviriniz.");
    case OndalikKind::KesreCevirme:
        return QStringLiteral("Aşağıdaki Ondalık Sayıları Kesre Çeviriniz.");
    case OndalikKind::Siralama:
        return order == 1 ? QStringLiteral("Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız.")
                          : QStringLiteral("Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız.");
    case OndalikKind::Karsilastirma:
        return QStringLiteral("Ondalık Sayıları Karşılaştırınız.");
    }
    return {};
}

OndalikCells OndalikSheet::cells(int rowNumber) const
{
    const OndalikRow& row = rows[rowNumber - 1];
    OndalikCells cells;
    switch (kind) {
    case OndalikKind::Toplama:
        cells.line = additionLine(row);
        break;
    case OndalikKind::Cikarma:
        cells.line = operationLine(row, QStringLiteral(" - "));
        break;
    case OndalikKind::Carpma:
        cells.line = operationLine(row, QStringLiteral(" x "));
        break;
    case OndalikKind::Bolme:
        cells.line = operationLine(row, QStringLiteral(" ÷ "));
        break;
    case OndalikKind::Okuma:
    case OndalikKind::KesreCevirme:
        cells.line = row.decimals[0].text();
        break;
    case OndalikKind::CevirmeKolay:
    case OndalikKind::CevirmeZor:
        cells.numerator = QString::number(row.numerator);
        cells.denominator = QString::number(row.denominator);
        // A zero whole part leaves the whole cell empty, so only the fraction shows.
        if (row.whole != 0)
            cells.whole = QString::number(row.whole);
        cells.line = QStringLiteral(" ");
        break;
    case OndalikKind::Siralama:
        cells.line = decimalTexts(row).join(QStringLiteral("     "));
        break;
    case OndalikKind::Karsilastirma:
        cells.line = decimalTexts(row).join(OndalikCompareDots);
        break;
    }
    return cells;
}

OndalikSheet generateOndalik(const OndalikOptions& options, RandomSource& random)
{
    OndalikSheet sheet;
    sheet.kind = options.kind;
    sheet.places = options.places;
    // The ordering direction holds for the whole sheet, so it is drawn before the rows.
    if (options.kind == OndalikKind::Siralama)
        sheet.order = random.below(2);
    // Each pass appends one row, and cells(n) reads rows[n - 1], so rows[i] is row i + 1.
    sheet.rows.reserve(OndalikRowCount);
    const int p = options.places;
    for (int i = 0; i < OndalikRowCount; ++i) {
        switch (options.kind) {
        case OndalikKind::Toplama:
            sheet.rows << drawAddition(p, random);
            break;
        case OndalikKind::Cikarma:
            sheet.rows << drawOperands(p, 0, random);
            break;
        case OndalikKind::Carpma:
        case OndalikKind::Bolme:
            sheet.rows << drawOperands(p, 1, random);
            break;
        case OndalikKind::Okuma:
        case OndalikKind::KesreCevirme:
            sheet.rows << drawDecimals(1, p, random);
            break;
        case OndalikKind::CevirmeKolay:
            sheet.rows << drawEasyConversion(p, random);
            break;
        case OndalikKind::CevirmeZor:
            sheet.rows << drawHardConversion(p, random);
            break;
        case OndalikKind::Siralama:
            sheet.rows << drawDecimals(4, p, random);
            break;
        case OndalikKind::Karsilastirma:
            sheet.rows << drawDecimals(2, p, random);
            break;
        }
    }
    return sheet;
}
