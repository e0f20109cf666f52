/*
 * Works out and places the answers of a decimals sheet. makeOndalikSheet restores the random
 * state, generates the rows, writes the page and builds the key with ondalikKey. For each printed
 * row, ondalikKey gets its answer text from ondalikAnswer and puts it where that exercise kind
 * expects it. Answers with several candidate places from all rows are gathered and sized together
 * by answersAlike at the end. Requests store three options: the kind, whether there are three
 * places, and whether there are two columns.
 */
#include "OndalikKey.h"

#include "AnswerCells.h"
#include "AnswerKey.h"
#include "Comparison.h"
#include "Digits.h"
#include "NumberWords.h"
#include "OndalikPage.h"
#include "PageGrid.h"
#include "TextFit.h"
#include "Ratio.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Worked example: 3,45 with two places gives 3*100 + 45 = 345 over 100.
Ratio ratioOf(const Decimal& d) { return ratio(qint64(d.whole) * powerOfTen(d.places) + d.fraction, powerOfTen(d.places)); }
Ratio ratioOf(int whole) { return ratio(whole); }

// Thousandths, the finest the sheets draw, so values of any places compare.
qint64 thousandths(const Decimal& d) { return qint64(d.whole) * 1000 + qint64(d.fraction) * powerOfTen(3 - d.places); }

// The two operands of a subtraction, multiplication or division row as its form prints them.
std::pair<Ratio, Ratio> operands(const OndalikRow& row)
{
    const Ratio a = ratioOf(row.decimals[0]), b = ratioOf(row.decimals[1]), n = ratioOf(row.number);
    // Form 1 puts row.number in place of the first decimal and form 2 in place of the second.
    // Every other form uses the two decimals as they are.
    switch (row.form) {
    case 1:
        return {n, b};
    case 2:
        return {a, n};
    default:
        return {a, b};
    }
}

Ratio additionSum(const OndalikRow& row)
{
    const Ratio a = ratioOf(row.decimals[0]), b = ratioOf(row.decimals[1]), c = ratioOf(row.decimals[2]);
    const Ratio n = ratioOf(row.number);
    // Forms 1–2 add the number to one decimal, 3–5 add it to two decimals, and 6–8 add three
    // decimals. Any other form adds two decimals.
    switch (row.form) {
    case 1:
    case 2:
        return a + n;
    case 3:
    case 4:
    case 5:
        return a + b + n;
    case 6:
    case 7:
    case 8:
        return a + b + c;
    default:
        return a + b;
    }
}

// The ratio's numerator and denominator go to decimalQuotient as they are, so the sheet's places
// only matter when the result does not end.
QString quotientOf(Ratio r, int places) { return decimalQuotient(r.numerator, r.denominator, places); }

QStringList decimalTexts(const OndalikRow& row)
{
    QStringList texts;
    for (const Decimal& d : row.decimals)
        texts << d.text();
    return texts;
}

// Answer geometry, from the cells of the row it answers.
constexpr int AfterGap = 6;
// BesideGap separates words or a sorted row from the exercise text. BesideLines caps the lines the
// words may wrap to. SmallestFont is the floor that answersAlike may shrink answer text to.
constexpr int BesideGap = 10;
constexpr int BesideLines = 2;
constexpr int SmallestFont = 9;

// Gives the x where the drawn text of a cell ends, not where the cell ends. Answers that follow
// the text start a gap past this point.
int endOfText(const Cell& cell) { return cell.left + textWidth(cell.font, cell.text); }

Cell answerCell(const QString& name, const Cell& like, int left, int top, int width, int height, const QString& text)
{
    return ::answerCell(name, {left, top, width, height}, like.font, text);
}

// Example: answerName(3) is "Cevap3" and answerName(3, "Pay") is "Cevap3Pay".
QString answerName(int k, const char* part = "") { return QStringLiteral("Cevap%1").arg(k) + QString::fromLatin1(part); }

// "= whole numerator/denominator" after the decimal, the fraction stacked on
// the row's own fraction places.
void addFraction(Page& key, int k, const Cell& line, const Fraction& f)
{
    const PageGrid& grid = ondalikGrid();
    // The "=" starts AfterGap pixels past the row's text with zero width. The next line widens it
    // to its text plus 4 px, so the fraction can start after it.
    Cell equals = answerCell(answerName(k), line, endOfText(line) + AfterGap, line.top, 0, line.height, QStringLiteral("="));
    equals.width = textWidth(equals.font, equals.text) + 4;
    key.add(equals);
    // The numerator and denominator rows come from this exercise's own fraction cells, and the
    // whole part from its line. The key's fraction therefore stacks at the same heights as the
    // sheet's.
    const StackRows rows{layoutRect(grid.cell(key, k, int(OndalikRole::Numerator))),
                         layoutRect(grid.cell(key, k, int(OndalikRole::Denominator))), layoutRect(line)};
    addStackedAnswer(key, {answerName(k, "Tam"), answerName(k, "Pay"), answerName(k, "Payda")},
                     equals.left + equals.width + AfterGap, rows, f);
}

}

Fraction decimalAsFraction(const Decimal& d) { return {d.whole, d.fraction, powerOfTen(d.places)}; }

QString decimalQuotient(qint64 numerator, qint64 denominator, int places)
{
    // Reducing first makes the denominator's primes decide whether the decimal ends. Only 2s and
    // 5s leave rest at 1. Zero reduces to 0/1 and prints "0".
    const qint64 common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    qint64 rest = denominator;
    for (const int prime : {2, 5})
        while (rest % prime == 0)
            rest /= prime;
    const bool ends = rest == 1;

    qint64 whole = numerator / denominator;
    qint64 remainder = numerator % denominator;
    QString digits;
    // An ending quotient runs until the remainder is 0. Others stop after `places` digits and keep
    // the remainder for rounding. Example: 3/8 gives digits 3, 7, 5 with remainder 0, so "0,375".
    // For 2/3 with places 2, the digits are "66" and the remainder is 2.
    while (remainder != 0 && (ends || digits.size() < places)) {
        remainder *= 10;
        digits += QChar(u'0' + int(remainder / denominator));
        remainder %= denominator;
    }
    if (ends)
        return digits.isEmpty() ? QString::number(whole) : QString::number(whole) + QLatin1Char(',') + digits;
    // Half up, carried leftwards through nines and into the whole part.
    if (2 * remainder >= denominator) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[i] == u'9')
            digits[i--] = u'0';
        if (i >= 0)
            digits[i] = QChar(digits[i].unicode() + 1);
        else
            ++whole;
    }
    return QStringLiteral("≈ ") + QString::number(whole) + QLatin1Char(',') + digits;
}

QString decimalWords(const Decimal& d)
{
    static const std::array<const char*, 3> placeWords{"onda", "yüzde", "binde"};
    return turkishWords(d.whole) + QStringLiteral(" tam ") + QString::fromUtf8(placeWords[d.places - 1]) + QLatin1Char(' ')
        + turkishWords(d.fraction);
}

QString ondalikAnswer(const OndalikSheet& sheet, int rowNumber)
{
    // rowNumber is 1-based.
    const OndalikRow& row = sheet.rows[rowNumber - 1];
    switch (sheet.kind) {
    case OndalikKind::Toplama:
        return quotientOf(additionSum(row), sheet.places);
    case OndalikKind::Cikarma: {
        const auto [x, y] = operands(row);
        return quotientOf(x - y, sheet.places);
    }
    case OndalikKind::Carpma: {
        const auto [x, y] = operands(row);
        return quotientOf(x * y, sheet.places);
    }
    case OndalikKind::Bolme: {
        const auto [x, y] = operands(row);
        return quotientOf(x / y, sheet.places);
    }
    case OndalikKind::Okuma:
        return decimalWords(row.decimals[0]);
    case OndalikKind::CevirmeKolay: {
        // Read off the decimal fraction: as many places as the denominator has zeros.
        int places = 0;
        // Counts the factors of ten. Denominator 100 goes 100 → 10 → 1, giving 2 places.
        for (int d = row.denominator; d > 1; d /= 10)
            ++places;
        return Decimal{row.whole, row.numerator, places}.text();
    }
    case OndalikKind::CevirmeZor:
        // A mixed number becomes an improper fraction. Example: 2 3/8 gives 2*8 + 3 = 19 over 8,
        // which is "2,375".
        return quotientOf({qint64(row.whole) * row.denominator + row.numerator, row.denominator}, sheet.places);
    case OndalikKind::KesreCevirme: {
        const Fraction f = decimalAsFraction(row.decimals[0]);
        const QString fraction = QStringLiteral("%1/%2").arg(f.numerator).arg(f.denominator);
        // The fraction is not reduced, and a zero whole part is left out: 0,45 gives "45/100" and
        // 3,45 gives "3 45/100".
        return f.whole == 0 ? fraction : QString::number(f.whole) + QLatin1Char(' ') + fraction;
    }
    case OndalikKind::Siralama: {
        QVector<qint64> values;
        for (const Decimal& d : row.decimals)
            values << thousandths(d);
        // Values are compared in thousandths so decimals with different places line up. The
        // printed texts stay as written. Whether sheet.order is 1 is passed on as a flag.
        return orderedRow(values, decimalTexts(row), sheet.order == 1);
    }
    case OndalikKind::Karsilastirma:
        return relationSign(thousandths(row.decimals[0]), thousandths(row.decimals[1]));
    }
    return {};
}

Page ondalikKey(const Page& sheet, const OndalikSheet& table)
{
    Page key = answerKeyPage(sheet);
    const PageGrid& grid = ondalikGrid();
    QVector<QVector<AnswerPlace>> places;
    // The sheet's ink is read once and shared by each row's search for the gap beneath it.
    const QVector<Ink> sheetInk = pageInk(sheet);
    int largest = 0;
    // Stops at whichever is smaller, the slot count or the rows generated. Unprinted lines, such
    // as a hidden right column, get no answer.
    for (int k = 1; k <= grid.slotCount() && k <= table.rows.size(); ++k) {
        const Cell line = grid.cell(key, k, int(OndalikRole::Line));
        if (!line.printed())
            continue;
        const int right = line.left + line.width;
        const QString answer = ondalikAnswer(table, k);
        // Overwritten for every printed row, so answersAlike gets the font size of the last
        // printed line.
        largest = line.font.pixelSize;
        switch (table.kind) {
        case OndalikKind::Toplama:
        case OndalikKind::Cikarma:
        case OndalikKind::Carpma:
        case OndalikKind::Bolme:
            places << QVector<AnswerPlace>{onLine(answerName(k), line, answer, endOfText(line) + AfterGap, right)};
            break;
        case OndalikKind::Okuma: {
            // Beside the number, down into the gap under it when the words take two lines.
            const InkBand band = inkBandUnder(sheetInk, sheet, line, line.left, right);
            places << QVector<AnswerPlace>{
                inBlock(answerName(k), line, answer, endOfText(line) + BesideGap, right, line.top, band.bottom, BesideLines)};
            break;
        }
        case OndalikKind::CevirmeKolay:
        case OndalikKind::CevirmeZor:
            // These cells, the fraction and the comparison sign are added straight to the key, so
            // they do not pass through answersAlike.
            key.add(answerCell(answerName(k), line, line.left, line.top, line.width, line.height, QStringLiteral("= ") + answer));
            break;
        case OndalikKind::KesreCevirme:
            addFraction(key, k, line, decimalAsFraction(table.rows[k - 1].decimals[0]));
            break;
        case OndalikKind::Siralama: {
            // In the gap under its own row; over the ribbon, if that gap is too low, at the line's end.
            const InkBand band = inkBandUnder(sheetInk, sheet, line, line.left, right);
            // Two candidates in order of preference: first the band under the row, then the end of
            // the line.
            places << QVector<AnswerPlace>{inGap(answerName(k), line.font, answer, line.left, right, band),
                                           onLine(answerName(k), line, answer, endOfText(line) + BesideGap, right)};
            break;
        }
        case OndalikKind::Karsilastirma:
            signInDots(key, line.name, OndalikCompareDots, answerName(k), answer);
            break;
        }
    }
    for (const Cell& cell : answersAlike(places, largest, SmallestFont))
        key.add(cell);
    return key;
}

QVector<BoardSlot> ondalikSlots(const Page& sheet)
{
    // Each slot holds all four of an exercise's cells (roles 0 to 3) and its Cevap<k> answer.
    return gridSlots(ondalikGrid(), sheet, {0, 1, 2, 3}, [](int k) { return QStringList{answerName(k)}; });
}

// Ten kinds (the last enumerator plus one), then two choices each for places and columns.
OptionSizes ondalikOptionSizes() { return {int(OndalikKind::Karsilastirma) + 1, 2, 2}; }

SheetRequest ondalikRequest(const OndalikOptions& options, bool twoColumns, RandomSource::State state)
{
    const OptionSizes sizes = ondalikOptionSizes();
    return {SheetWindow::Ondalik,
            {requestOption(int(options.kind), sizes[0]), requestOption(options.places == 3 ? 1 : 0, sizes[1]),
             requestOption(twoColumns ? 1 : 0, sizes[2])},
            {},
            state};
}

MadeSheet makeOndalikSheet(const SheetRequest& request, RandomSource& random)
{
    // Restoring the saved state first makes the same request generate the same rows again.
    random.restore(request.state);
    const OndalikSheet table =
        generateOndalik({OndalikKind(request.options[0].value), request.options[1].value == 1 ? 3 : 2}, random);
    Page page = ondalikPage();
    writeOndalik(page, table, request.options[2].value == 1);
    return madeSheet(request, page, ondalikKey(page, table), random);
}
