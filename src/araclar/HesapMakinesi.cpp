/*
 * Works out the contents of the calculator display for one operation, laid out as it would be
 * written on paper. calculate converts both texts and starts from the cleared map of
 * clearedCalculatorCells. It writes a sum or a difference itself, and hands a product to multiply
 * and a quotient to divide, which fill the partial-product rows or the long-division bracket.
 * Every helper writes through write or show into the same ToolCells map. That map is keyed by the
 * label and shape names below, so those names must match the widgets the form creates.
 */
#include "HesapMakinesi.h"

#include "Errors.h"

namespace {

const QString Sayi1 = QStringLiteral("LabelSayi1");
const QString Sayi2 = QStringLiteral("LabelSayi2");
const QString Isaret = QStringLiteral("Labelisaret");
const QString Sonuc = QStringLiteral("LabelSonuc");
const QString Bolen = QStringLiteral("LabelBolen");
const QString Bolum = QStringLiteral("LabelBolum");

// Row 0 of a multiplication is LabelSonuc and row k is LabelS(k+1), so the rows run LabelSonuc,
// LabelS2 … LabelS6.
QString rowCell(int k) { return k == 0 ? Sonuc : QStringLiteral("LabelS%1").arg(k + 1); }
QString rowSign(int k) { return QStringLiteral("Labelis%1").arg(k + 1); }
QString shape(int n) { return QStringLiteral("Shape%1").arg(n); }

// The column form is defined for 0..99999, the numbers five digits hold.
bool inColumnRange(qint64 v) { return v >= 0 && v <= 99999; }

// Counts decimal digits: 0 and every value below 10 give 1, and 4070 gives 4.
int digitCount(qint64 v)
{
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// A row moves one column left for every two trailing spaces.
QString shifted(const QString& text, int columns) { return text + QString(2 * columns, QLatin1Char(' ')); }

void write(ToolCells& cells, const QString& name, const QString& text) { cells[name] = {text, true}; }
void show(ToolCells& cells, const QString& name) { cells[name].visible = true; }

void multiply(ToolCells& cells, qint64 a, qint64 b)
{
    const qint64 p = a * b;
    if (!inColumnRange(a) || !inColumnRange(b)) {
        // No column form for a negative operand: the product alone.
        write(cells, Sonuc, QString::number(p));
        return;
    }
    // A zero partial row is shown as one zero per digit of a, so 120 x 0 shows 000 and keeps the
    // width of the other rows.
    const QString zeroRow(digitCount(a), QLatin1Char('0'));
    const int n = digitCount(b);
    if (n == 1) {
        write(cells, Sonuc, p == 0 ? zeroRow : QString::number(p));
        return;
    }
    qint64 place = 1;
    // Trace of 123 x 45: k=0 takes digit 5 and writes 615 to LabelSonuc. k=1 takes digit 4 and
    // writes 492, shifted one column, to LabelS2. Then Shape2 is shown, Labelis2 gets + and
    // LabelS3 gets 5535.
    for (int k = 0; k < n; ++k, place *= 10) {
        const qint64 partial = a * ((b / place) % 10);
        write(cells, rowCell(k), shifted(partial == 0 ? zeroRow : QString::number(partial), k));
    }
    show(cells, shape(n));
    write(cells, rowSign(n - 1), QStringLiteral("+"));
    // With three or more rows the sum gets one trailing space, which is half of one column's
    // shift.
    write(cells, rowCell(n), n == 2 ? QString::number(p) : QString::number(p) + QLatin1Char(' '));
}

void divide(ToolCells& cells, qint64 a, qint64 b)
{
    // Truncating division: the remainder takes the dividend's sign.
    const qint64 r = a % b;
    // Subtracting the remainder first makes the division exact: 17 / 5 gives r 2 and q 3, and -7 /
    // 2 gives r -1 and q -3.
    const qint64 q = (a - r) / b;
    write(cells, Sonuc, QString::number(r));
    write(cells, Bolum, QString::number(q));
    // A quotient up to 9 is one subtraction step: 17 / 5 writes 15 under the dividend and leaves
    // the remainder 2 in LabelSonuc under Shape1.
    if (q <= 9) {
        write(cells, Sayi2, QString::number(q * b));
        write(cells, Isaret, QStringLiteral("-"));
        show(cells, shape(1));
    } else {
        // Several subtraction steps: the middle ones are left out.
        const QString elided = QStringLiteral("...");
        write(cells, Sayi2, elided);
        // LabelSonuc loses the remainder here, so the remainder is written further down, in
        // LabelS3 below Shape2.
        write(cells, Sonuc, elided);
        write(cells, rowCell(1), elided);
        write(cells, rowSign(1), QStringLiteral("-"));
        show(cells, shape(2));
        write(cells, rowCell(2), QString::number(r));
    }
    // Shape7 and Shape8 draw the bracket around the divisor and the quotient in both branches.
    show(cells, shape(7));
    show(cells, shape(8));
}

}

ToolCells clearedCalculatorCells()
{
    ToolCells cells;
    // LabelS6 (rowCell(5)) is the sum row of a five-digit multiplier, so it is reset as well. The
    // sign cells Labelis2 to Labelis5 and Shapes 1 to 5, 7 and 8 are all hidden.
    for (const QString& label : {Sayi1, Sayi2, Isaret, Bolen, Bolum})
        cells[label] = {};
    for (int k = 0; k <= 4; ++k)
        cells[rowCell(k)] = {};
    cells[rowCell(5)] = {};
    for (int k = 1; k <= 4; ++k)
        cells[rowSign(k)] = {QString(), false};
    for (int n : {1, 2, 3, 4, 5, 7, 8})
        cells[shape(n)] = {QString(), false};
    return cells;
}

CalcResult calculate(CalcOperation op, const QString& first, const QString& second)
{
    const qint64 a = toInt(first);
    const qint64 b = toInt(second);
    CalcResult result{clearedCalculatorCells(), {}};
    ToolCells& cells = result.cells;
    switch (op) {
    case CalcOperation::Add:
        write(cells, Sonuc, QString::number(a + b));
        write(cells, Isaret, QStringLiteral("+"));
        break;
    case CalcOperation::Subtract:
        // A difference below zero is not shown; the fixed CalcCannotSubtract text takes its place.
        write(cells, Sonuc, a >= b ? QString::number(a - b) : CalcCannotSubtract);
        write(cells, Isaret, QStringLiteral("-"));
        break;
    case CalcOperation::Multiply:
        multiply(cells, a, b);
        write(cells, Isaret, QStringLiteral("x"));
        break;
    case CalcOperation::Divide:
        // On a zero divisor the result keeps the cleared cells and carries only the notice.
        if (b == 0) {
            result.notice = CalcDivideByZeroNotice;
            return result;
        }
        // Division writes its operands as typed into Sayi1 and Bolen and returns. It skips the
        // Sayi2 and Shape1 writes that the other three operations share below.
        write(cells, Sayi1, first);
        write(cells, Bolen, second);
        divide(cells, a, b);
        return result;
    }
    write(cells, Sayi1, first);
    write(cells, Sayi2, second);
    show(cells, shape(1));
    return result;
}
