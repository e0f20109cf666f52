/*
 * Tests the answer key of the decimal worksheets: the printed form of quotients, the answer text
 * ondalikAnswer gives for hand-built rows, and the key page ondalikKey builds over a written page.
 * Every answer is also checked by answerFault. It parses the printed problem line into exact
 * numerator-over-denominator values in 128-bit integers, then checks the answer by the inverse
 * operation or a cross-multiplied comparison instead of recomputing it. The helpers row,
 * fractionRow and sheetOf build sheets whose rows all copy one row, and written renders a sheet
 * onto a fresh page before ondalikKey sees it. Later tests sweep generated sheets over seeds and
 * check row layout, fonts, sign placement, the window's key buttons and the batch export.
 */
#include "AnswerCells.h"
#include "InkCheck.h"
#include "OndalikKey.h"
#include "OndalikPage.h"
#include "PageGrid.h"
#include "RandomSource.h"
#include "TFormVelnorOndalik.h"
#include "TestSupport.h"
#include "../sayilar/tst_sayilar_words_reader.h"

#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

using Big = __int128;

// A printed number ("12", "0,05", "0,09775390625") as numerator over a power of ten.
struct Value {
    // Power of ten when parsed, but sum and product multiply denominators unreduced, and the
    // fraction cases use the printed denominator (25, 125, …), so only compare should read a
    // Value's worth.
    Big numerator = 0;
    Big denominator = 1;
    // Digits after the comma as printed, trailing zeros included; only parseValue sets it, so sum
    // and product leave 0.
    int places = 0;
};

// Fraction digits are folded into the numerator one by one: "3,45" goes 3 → 34 → 345 over 100 with
// places 2, and "3,50" stays 350/100 with places 2. Signs, dots and the "≈ " prefix do not match,
// so callers strip that prefix first.
std::optional<Value> parseValue(const QString& text)
{
    // Anchored, so text with anything before or after the digits, such as "3,5x", gives nullopt
    // rather than a partial value.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("([0-9]+)(?:,([0-9]+))?")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Value v;
    v.numerator = m.captured(1).toLongLong();
    for (const QChar digit : m.captured(2)) {
        v.numerator = v.numerator * 10 + digit.digitValue();
        v.denominator *= 10;
        ++v.places;
    }
    return v;
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Value& a, const Value& b)
{
    // Cross-multiplies, which orders correctly because every denominator here is positive; 0,9
    // against 0,10 gives 9·100 = 900 against 10·10 = 100, so 1.
    const Big l = a.numerator * b.denominator, r = b.numerator * a.denominator;
    return l < r ? -1 : l > r ? 1 : 0;
}

Value sum(const Value& a, const Value& b)
{
    // No reduction is done; compare does not need it. A negative numerator in either value makes
    // this a difference, which the addition check relies on.
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator, 0};
}

// Exact because both values are exact; for 20,999 x 20,99 it gives 20999·2099 over 100000.
Value product(const Value& a, const Value& b) { return {a.numerator * b.numerator, a.denominator * b.denominator, 0}; }

// The operands of a printed operation line: "20,5 + 3 + 0,25 =".
QVector<Value> operandsOf(const QString& line)
{
    QVector<Value> values;
    // The separator is an operator with a space either side or the closing " =", so "20,5 + 3 +
    // 0,25 =" yields 20,5, 3 and 0,25; every token is taken to parse.
    for (const QString& t : line.split(QRegularExpression(QStringLiteral(" [-+x÷] | =$")), Qt::SkipEmptyParts))
        values << *parseValue(t);
    return values;
}

// Empty when the answer passes an independent check against the row as printed.
QString answerFault(const OndalikSheet& sheet, int k, const QString& answer)
{
    // Returns a short tag naming the check that failed, which the sweep prints beside the row.
    const OndalikCells cells = sheet.cells(k);
    // Only division accepts a "≈ " answer; every other case rejects it.
    const bool approximate = answer.startsWith(QStringLiteral("≈ "));
    const std::optional<Value> result = parseValue(approximate ? answer.mid(2) : answer);
    switch (sheet.kind) {
    case OndalikKind::Toplama: {
        // The result less every term but the first leaves the first.
        const QVector<Value> terms = operandsOf(cells.line);
        // Assumes at least two terms. Adds every term after the first, then subtracts that from
        // the answer. For "3,45 + 1,2 + 0,05 =" with 4,7: rest is 1250/1000, and 4,7 less that is
        // 34500/10000, equal to 3,45.
        Value rest = terms[1];
        for (int i = 2; i < terms.size(); ++i)
            rest = sum(rest, terms[i]);
        return result && !approximate && compare(sum(*result, {-rest.numerator, rest.denominator, 0}), terms[0]) == 0
            ? QString() : QStringLiteral("sum");
    }
    case OndalikKind::Cikarma: {
        const QVector<Value> t = operandsOf(cells.line);
        // Answer plus subtrahend must give the minuend: for "13 - 2,1 =", 10,9 + 2,1 is 1300/100,
        // equal to 13.
        return result && !approximate && compare(sum(*result, t[1]), t[0]) == 0 ? QString() : QStringLiteral("difference");
    }
    case OndalikKind::Carpma: {
        const QVector<Value> t = operandsOf(cells.line);
        // The one case checked forward, against the exact product of the two operands.
        return result && !approximate && compare(*result, product(t[0], t[1])) == 0 ? QString() : QStringLiteral("product");
    }
    case OndalikKind::Bolme: {
        const QVector<Value> t = operandsOf(cells.line);
        if (!result)
            return QStringLiteral("quotient");
        // An exact quotient must multiply back to the dividend; 3 × 2,5 = 7,50.
        const Value back = product(*result, t[1]);
        if (!approximate)
            return compare(back, t[0]) == 0 ? QString() : QStringLiteral("quotient");
        // Never exact, to the sheet's places, within half of the last place.
        const Big qn = t[0].numerator * t[1].denominator, qd = t[0].denominator * t[1].numerator;
        const Big error = result->numerator * qd - qn * result->denominator;
        const bool within = 2 * result->denominator * (error < 0 ? -error : error) <= result->denominator * qd;
        // Worked: "10,01 ÷ 3" with ≈ 3,34 gives qn 1001, qd 300, error 334·300 − 1001·100 = 100,
        // and 2·100·100 = 20000 ≤ 100·300, so it passes. error must also be non-zero, since an
        // exact quotient must not carry "≈".
        return result->places == sheet.places && error != 0 && within ? QString() : QStringLiteral("rounded quotient");
    }
    case OndalikKind::Okuma: {
        // The answer's shape is "<whole> tam <place word> <fraction>", and the place word's
        // position plus one gives places 1 to 3. A word not in the list gives 0.
        static const QStringList placeWords{"onda", "yüzde", "binde"};
        const QStringList parts = answer.split(QStringLiteral(" tam "));
        const std::optional<Value> shown = parseValue(cells.line);
        if (parts.size() != 2 || !shown)
            return QStringLiteral("words");
        const int places = int(placeWords.indexOf(parts[1].section(QLatin1Char(' '), 0, 0))) + 1;
        // Both halves must read as non-negative numbers. Then whole·10^places + fraction must
        // equal the printed numerator: "on iki tam binde elli" gives 12·1000 + 50 = 12050,
        // matching "12,050".
        const qint64 whole = readTurkishNumber(parts[0]), fraction = readTurkishNumber(parts[1].section(QLatin1Char(' '), 1));
        return places == shown->places && whole >= 0 && fraction >= 0
                && Big(whole) * shown->denominator + fraction == shown->numerator
            ? QString() : QStringLiteral("words");
    }
    case OndalikKind::CevirmeKolay:
    case OndalikKind::CevirmeZor: {
        // The value is rebuilt from the row's whole, numerator and denominator cells, so 3 7/25
        // becomes 82/25.
        const Value fraction{Big(cells.whole.toInt()) * cells.denominator.toInt() + cells.numerator.toInt(), cells.denominator.toInt(), 0};
        // A decimal fraction keeps its places, 30/100 is 0,30.
        return result && !approximate && compare(*result, fraction) == 0
                && (sheet.kind == OndalikKind::CevirmeZor || result->denominator == fraction.denominator)
            ? QString() : QStringLiteral("decimal");
    }
    case OndalikKind::KesreCevirme: {
        // An optional whole without a leading zero, then numerator over 10, 100 or 1000; for
        // "5/100" the whole group is empty and counts as 0.
        static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(?:([1-9][0-9]*) )?([0-9]+)/(10|100|1000)")));
        const QRegularExpressionMatch m = form.match(answer);
        const std::optional<Value> shown = parseValue(cells.line);
        // "12 50/1000" becomes 12·1000 + 50 over 1000 and is compared by value with the printed
        // "12,050".
        return m.hasMatch() && shown
                && compare({Big(m.captured(1).toInt()) * m.captured(3).toInt() + m.captured(2).toInt(), m.captured(3).toInt(), 0}, *shown) == 0
            ? QString() : QStringLiteral("fraction");
    }
    case OndalikKind::Siralama: {
        // The answer alternates four numbers with three signs, seven tokens in all. The even
        // tokens, sorted as text, must be exactly the four printed texts, so "3,5" and "3,50" stay
        // distinct.
        QStringList shown = cells.line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList tokens = answer.split(QLatin1Char(' '));
        QStringList numbers;
        for (int i = 0; i < tokens.size(); i += 2)
            numbers << tokens[i];
        QStringList a = numbers;
        std::sort(a.begin(), a.end());
        std::sort(shown.begin(), shown.end());
        if (a != shown || tokens.size() != 7)
            return QStringLiteral("not the four");
        // Each sign is checked against its two neighbours. Equal values need "=", and others need
        // ">" when order is 1 or "<" otherwise. The values must also run the way order asks: "0,1
        // < 1,25 < 3,5 = 3,50" for order 0.
        for (int i = 1; i < tokens.size(); i += 2) {
            const int c = compare(*parseValue(tokens[i - 1]), *parseValue(tokens[i + 1]));
            const QString want = c == 0 ? "=" : sheet.order == 1 ? ">" : "<";
            if (tokens[i] != want || (c != 0 && (c > 0) != (sheet.order == 1)))
                return QStringLiteral("order");
        }
        return {};
    }
    case OndalikKind::Karsilastirma: {
        // The line holds the two decimals either side of the dots; "0,9 ....... 0,10" compares
        // 9/10 with 10/100 and wants ">".
        const QStringList two = cells.line.split(QStringLiteral(" ....... "));
        const int c = compare(*parseValue(two[0]), *parseValue(two[1]));
        return answer == (c < 0 ? "<" : c > 0 ? ">" : "=") ? QString() : QStringLiteral("sign");
    }
    }
    // Reached only for a kind value outside the cases above.
    return QStringLiteral("kind");
}

// Builds a row from the given fields, leaving the others at their defaults; number defaults to 0.
OndalikRow row(int form, QVector<Decimal> decimals, int number = 0)
{
    OndalikRow r;
    r.form = form;
    r.decimals = std::move(decimals);
    r.number = number;
    return r;
}

OndalikRow fractionRow(int whole, int numerator, int denominator)
{
    OndalikRow r;
    r.whole = whole;
    r.numerator = numerator;
    r.denominator = denominator;
    return r;
}

// Every one of the OndalikRowCount rows is a copy of first, so tests that read row 1 see exactly
// the row they built.
OndalikSheet sheetOf(OndalikKind kind, int places, const OndalikRow& first, int order = 0)
{
    OndalikSheet sheet;
    sheet.kind = kind;
    sheet.places = places;
    sheet.order = order;
    sheet.rows = QVector<OndalikRow>(OndalikRowCount, first);
    return sheet;
}

// Starts from a blank ondalikPage and writes the sheet in one or two columns, giving the page
// ondalikKey is laid over.
Page written(const OndalikSheet& sheet, bool twoColumns)
{
    Page page = ondalikPage();
    writeOndalik(page, sheet, twoColumns);
    return page;
}

// The ten kinds the sweep runs through.
const QVector<OndalikKind> Kinds{OndalikKind::Toplama,      OndalikKind::Cikarma,     OndalikKind::Carpma,
                                 OndalikKind::Bolme,        OndalikKind::Okuma,       OndalikKind::CevirmeKolay,
                                 OndalikKind::CevirmeZor,   OndalikKind::KesreCevirme, OndalikKind::Siralama,
                                 OndalikKind::Karsilastirma};

// Each column's (answer, line) cell names, top to bottom.
QVector<QVector<QPair<QString, QString>>> answerColumns()
{
    // Pairs each row's Cevap cell with that row's line cell, column by column in the grid's own
    // order, as answerRowFaults expects.
    const PageGrid& grid = ondalikGrid();
    QVector<QVector<QPair<QString, QString>>> columns(2);
    for (int c = 1; c <= 2; ++c)
        for (int k : grid.order().column(c))
            columns[c - 1] << qMakePair(QStringLiteral("Cevap%1").arg(k), grid.name(k, int(OndalikRole::Line)));
    return columns;
}

}

// Lets these types serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(OndalikSheet)
Q_DECLARE_METATYPE(OndalikKind)

class TestOndalikKey : public QObject {
    Q_OBJECT
private slots:
    // Terminating quotients are printed in full, even past the places (1001/10240 gives eleven
    // digits), and whole ones without a comma. Others are rounded to the places with "≈" and keep
    // trailing zeros: 2999/300 = 9,9966… rounds up to 10,00.
    void quotients_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        QTest::newRow("ends short") << qint64(45) << qint64(10) << 2 << "4,5";
        QTest::newRow("whole") << qint64(400) << qint64(100) << 2 << "4";
        QTest::newRow("ends past the places") << qint64(1) << qint64(8) << 2 << "0,125";
        QTest::newRow("ends far out") << qint64(1001) << qint64(10240) << 2 << "0,09775390625";
        QTest::newRow("thirds") << qint64(1) << qint64(3) << 2 << "≈ 0,33";
        QTest::newRow("rounded up") << qint64(2) << qint64(3) << 3 << "≈ 0,667";
        QTest::newRow("sixth") << qint64(1) << qint64(6) << 2 << "≈ 0,17";
        QTest::newRow("carry into the whole") << qint64(2999) << qint64(300) << 2 << "≈ 10,00";
        QTest::newRow("carry through a place") << qint64(2099) << qint64(2100) << 2 << "≈ 1,00";
    }
    void quotients()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(int, places);
        QFETCH(QString, text);
        QCOMPARE(decimalQuotient(numerator, denominator, places), text);
    }

    // Hand-built rows: a, b and c print as 3,45, 1,2 and 0,05 in the lines below, and each row
    // name shows which operands that form prints.
    void answers_data()
    {
        QTest::addColumn<OndalikSheet>("sheet");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("answer");
        using K = OndalikKind;
        const Decimal a{3, 45, 2}, b{1, 2, 1}, c{0, 5, 2};
        QTest::newRow("N + A") << sheetOf(K::Toplama, 2, row(1, {a, b, c}, 7)) << "7 + 3,45 =" << "10,45";
        QTest::newRow("A + B + N") << sheetOf(K::Toplama, 2, row(5, {a, b, c}, 7)) << "3,45 + 1,2 + 7 =" << "11,65";
        QTest::newRow("A + B + C") << sheetOf(K::Toplama, 2, row(7, {a, b, c}, 7)) << "3,45 + 1,2 + 0,05 =" << "4,7";
        QTest::newRow("to a whole") << sheetOf(K::Toplama, 2, row(10, {{1, 25, 2}, {2, 75, 2}, c}, 7)) << "1,25 + 2,75 =" << "4";
        QTest::newRow("N - B") << sheetOf(K::Cikarma, 3, row(1, {{3, 5, 1}, {2, 1, 1}}, 13)) << "13 - 2,1 =" << "10,9";
        QTest::newRow("A - N") << sheetOf(K::Cikarma, 2, row(2, {{3, 5, 1}, {2, 1, 1}}, 3)) << "3,5 - 3 =" << "0,5";
        QTest::newRow("A - B, trailing zero") << sheetOf(K::Cikarma, 3, row(3, {{7, 200, 3}, {2, 1, 1}})) << "7,200 - 2,1 =" << "5,1";
        QTest::newRow("A x N") << sheetOf(K::Carpma, 2, row(2, {{1, 25, 2}, {1, 1, 1}}, 4)) << "1,25 x 4 =" << "5";
        // The exact product keeps all five of its places, more than the sheet's three, and carries
        // no "≈".
        QTest::newRow("A x B") << sheetOf(K::Carpma, 3, row(4, {{20, 999, 3}, {20, 99, 2}})) << "20,999 x 20,99 =" << "440,76901";
        QTest::newRow("A ÷ B exact") << sheetOf(K::Bolme, 2, row(3, {{7, 50, 2}, {2, 5, 1}})) << "7,50 ÷ 2,5 =" << "3";
        QTest::newRow("N ÷ B long") << sheetOf(K::Bolme, 2, row(1, {{7, 50, 2}, {1, 6, 1}}, 2)) << "2 ÷ 1,6 =" << "1,25";
        QTest::newRow("A ÷ N rounds") << sheetOf(K::Bolme, 2, row(2, {{10, 1, 2}, {1, 1, 1}}, 3)) << "10,01 ÷ 3 =" << "≈ 3,34";
        // 20,99 ÷ 21 is 0,99952…, which rounds through both places into the whole: ≈ 1,00.
        QTest::newRow("A ÷ N carries") << sheetOf(K::Bolme, 2, row(2, {{20, 99, 2}, {1, 1, 1}}, 21)) << "20,99 ÷ 21 =" << "≈ 1,00";
        QTest::newRow("reading") << sheetOf(K::Okuma, 2, row(0, {a})) << "3,45" << "üç tam yüzde kırk beş";
        QTest::newRow("reading 0,05") << sheetOf(K::Okuma, 2, row(0, {c})) << "0,05" << "sıfır tam yüzde beş";
        QTest::newRow("reading 12,050") << sheetOf(K::Okuma, 3, row(0, {{12, 50, 3}})) << "12,050" << "on iki tam binde elli";
        QTest::newRow("reading 1,100") << sheetOf(K::Okuma, 3, row(0, {{1, 100, 3}})) << "1,100" << "bir tam binde yüz";
        QTest::newRow("reading 20,1") << sheetOf(K::Okuma, 3, row(0, {{20, 1, 1}})) << "20,1" << "yirmi tam onda bir";
        // Fraction rows print a blank line; the fraction itself sits in the row's whole, numerator
        // and denominator cells.
        QTest::newRow("1/1000") << sheetOf(K::CevirmeKolay, 3, fractionRow(0, 1, 1000)) << " " << "0,001";
        QTest::newRow("3 30/100") << sheetOf(K::CevirmeKolay, 2, fractionRow(3, 30, 100)) << " " << "3,30";
        QTest::newRow("1/2") << sheetOf(K::CevirmeZor, 2, fractionRow(0, 1, 2)) << " " << "0,5";
        QTest::newRow("3 7/25") << sheetOf(K::CevirmeZor, 2, fractionRow(3, 7, 25)) << " " << "3,28";
        QTest::newRow("20 249/250") << sheetOf(K::CevirmeZor, 3, fractionRow(20, 249, 250)) << " " << "20,996";
        QTest::newRow("1/125") << sheetOf(K::CevirmeZor, 3, fractionRow(0, 1, 125)) << " " << "0,008";
        QTest::newRow("fraction 3,45") << sheetOf(K::KesreCevirme, 2, row(0, {a})) << "3,45" << "3 45/100";
        QTest::newRow("fraction 0,05") << sheetOf(K::KesreCevirme, 2, row(0, {c})) << "0,05" << "5/100";
        QTest::newRow("fraction 12,050") << sheetOf(K::KesreCevirme, 3, row(0, {{12, 50, 3}})) << "12,050" << "12 50/1000";
        const QVector<Decimal> four{{3, 5, 1}, {1, 25, 2}, {3, 50, 2}, {0, 1, 1}};
        QTest::newRow("smallest first") << sheetOf(K::Siralama, 2, row(0, four)) << "3,5     1,25     3,50     0,1"
                                        << "0,1 < 1,25 < 3,5 = 3,50";
        QTest::newRow("largest first") << sheetOf(K::Siralama, 2, row(0, four), 1) << "3,5     1,25     3,50     0,1"
                                       << "3,5 = 3,50 > 1,25 > 0,1";
        QTest::newRow("equal") << sheetOf(K::Karsilastirma, 2, row(0, {{3, 5, 1}, {3, 50, 2}})) << "3,5 ....... 3,50" << "=";
        QTest::newRow("tenths beat hundredths") << sheetOf(K::Karsilastirma, 2, row(0, {{0, 9, 1}, {0, 10, 2}}))
                                                << "0,9 ....... 0,10" << ">";
        QTest::newRow("smaller") << sheetOf(K::Karsilastirma, 2, row(0, {{2, 5, 2}, {2, 5, 1}})) << "2,05 ....... 2,5" << "<";
    }
    // Checks three things for row 1: the printed line, the exact answer text, and that answerFault
    // accepts that text.
    void answers()
    {
        QFETCH(OndalikSheet, sheet);
        QFETCH(QString, line);
        QFETCH(QString, answer);
        QCOMPARE(sheet.cells(1).line, line);
        QCOMPARE(ondalikAnswer(sheet, 1), answer);
        QCOMPARE(answerFault(sheet, 1, answer), QString());
    }

    // The answers of a key share one size, each on its row's line or in the
    // gap under it, never in the gap of another row (row 13, over the
    // ribbon, included); every sign of an answer comes from its own face.
    void answersShareOneSizeInTheirOwnRows_data()
    {
        // smallest is the least pixel size the first answer may shrink to for that kind.
        QTest::addColumn<OndalikKind>("kind");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("smallest");
        QTest::newRow("addition") << OndalikKind::Toplama << 3 << 12;
        QTest::newRow("division") << OndalikKind::Bolme << 3 << 12;
        QTest::newRow("reading") << OndalikKind::Okuma << 3 << 10;
        QTest::newRow("ordering 2") << OndalikKind::Siralama << 2 << 12;
        QTest::newRow("ordering 3") << OndalikKind::Siralama << 3 << 12;
    }
    void answersShareOneSizeInTheirOwnRows()
    {
        QFETCH(OndalikKind, kind);
        QFETCH(int, places);
        QFETCH(int, smallest);
        for (int seed = 1; seed <= 3; ++seed)
            for (const bool two : {false, true}) {
                // A fresh source per seed makes each sheet reproducible, so a failure message's
                // seed is enough to rebuild it.
                RandomSource random;
                random.seed(seed);
                const OndalikSheet sheet = generateOndalik({kind, places}, random);
                const Page key = ondalikKey(written(sheet, two), sheet);
                const QString at = QStringLiteral("seed %1%2: ").arg(seed).arg(two ? ", two columns" : "");
                // Checks each answer against its row's line and the gap under it, in both columns.
                const QStringList faults = answerRowFaults(key, answerColumns());
                QVERIFY2(faults.isEmpty(), qPrintable(at + faults.join("; ")));
                QVERIFY2(key.cell(QStringLiteral("Cevap1")).font.pixelSize >= smallest,
                         qPrintable(at + QString::number(key.cell(QStringLiteral("Cevap1")).font.pixelSize)));
                for (const Cell& c : key.cells()) {
                    if (!c.answer || c.text.isEmpty())
                        continue;
                    // Every sign from the answer's face or the fallback face, never the machine's.
                    const QRawFont face = QRawFont::fromFont(qfontFor(c.font));
                    // The fallback is the same font with only the family changed to Arial. A
                    // character passes if either face has it; spaces always pass.
                    CellFont fallback = c.font;
                    fallback.family = QStringLiteral("Arial");
                    const QRawFont liberation = QRawFont::fromFont(qfontFor(fallback));
                    for (const QChar ch : c.text)
                        QVERIFY2(ch.isSpace() || face.supportsCharacter(ch) || liberation.supportsCharacter(ch),
                                 qPrintable(at + c.name + QStringLiteral(": ") + face.familyName() + QStringLiteral(" lacks ") + ch));
                }
            }
    }

    // A comparison sign stands in the dots' place between the two decimals,
    // which keep where they stood: bold, as tall as the digits, level with them.
    void signsStandAsTallAsTheDigits()
    {
        // Both places counts over three seeds, always in the two-column layout.
        for (const int places : {2, 3})
            for (int seed = 1; seed <= 3; ++seed) {
                RandomSource random;
                random.seed(seed);
                const OndalikSheet sheet = generateOndalik({OndalikKind::Karsilastirma, places}, random);
                const Page page = written(sheet, true);
                const Page key = ondalikKey(page, sheet);
                for (int k = 1; k <= OndalikRowCount; ++k) {
                    const Cell& line = page.cell(ondalikGrid().name(k, int(OndalikRole::Line)));
                    // Checks each row's sign in the key against that row's line cell on the page.
                    const QStringList faults = signFaults(key, line, QStringLiteral("Cevap%1").arg(k), 1.5);
                    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 places, seed %2: ").arg(places).arg(seed) + faults.join("; ")));
                }
                // Checks the whole key page, not just the signs.
                QCOMPARE(inkFaults(key), QStringList());
            }
    }

    // Every kind and places over many seeds: each answer passes its
    // independent check, and the key answers every printed row, clean on
    // paper, leaving the problems as printed.
    void sweepChecksEveryAnswerAndKeyPage()
    {
        // 10 kinds × 2 places × 40 seeds is 800 sheets whose rows are all checked by answerFault.
        const PageGrid& grid = ondalikGrid();
        for (const OndalikKind kind : Kinds)
            for (const int places : {2, 3})
                for (int seed = 1; seed <= 40; ++seed) {
                    RandomSource random;
                    random.seed(seed);
                    const OndalikSheet sheet = generateOndalik({kind, places}, random);
                    const QString at = QStringLiteral("kind %1, %2 places, seed %3").arg(int(kind)).arg(places).arg(seed);
                    for (int k = 1; k <= OndalikRowCount; ++k) {
                        const QString answer = ondalikAnswer(sheet, k);
                        const QString fault = answerFault(sheet, k, answer);
                        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1, row %2 '%3': '%4' %5")
                                                                 .arg(at).arg(k).arg(sheet.cells(k).line, answer, fault)));
                    }
                    // Only the first four seeds go on to render pages, in both layouts.
                    if (seed > 4)
                        continue;
                    for (const bool two : {false, true}) {
                        const Page page = written(sheet, two);
                        const Page key = ondalikKey(page, sheet);
                        for (int k = 1; k <= OndalikRowCount; ++k)
                            QCOMPARE(key.has(QStringLiteral("Cevap%1").arg(k)), two || grid.slot(k).place.column == 1);
                        for (const Cell& c : page.cells()) {
                            // "Cevap Anahtarı" stands in the site label's place.
                            if (c.name == page.siteCellName)
                                continue;
                            // A comparison's sign stands in the place of its dots.
                            const QString devam = c.name + QStringLiteral("Devam");
                            // When a comparison line was split into a cell and its Devam cell, the
                            // two are joined back with OndalikCompareDots. The result must match
                            // the page cell's text, position and printed flag.
                            const Cell& kept = key.cell(c.name);
                            const QString text = kept.text + (key.has(devam) ? OndalikCompareDots + key.cell(devam).text : QString());
                            QVERIFY(text == c.text && kept.left == c.left && kept.top == c.top && kept.printed() == c.printed());
                        }
                        const QStringList faults = inkFaults(key);
                        QVERIFY2(faults.isEmpty(), qPrintable(at + (two ? ", two columns: " : ", one column: ") + faults.join("; ")));
                    }
                }
    }

    // The stacked fraction of a decimal: its parts in their own cells, the
    // bar under the numerator, all in the answer look.
    void fractionIsStacked()
    {
        // 12,050 as a fraction: a whole of 12 over the stacked 50/1000.
        const OndalikSheet sheet = sheetOf(OndalikKind::KesreCevirme, 3, row(0, {{12, 50, 3}}));
        const Page key = ondalikKey(written(sheet, true), sheet);
        QCOMPARE(key.cell("Cevap1").text, QStringLiteral("="));
        QCOMPARE(key.cell("Cevap1Tam").text, QStringLiteral("12"));
        QCOMPARE(key.cell("Cevap1Pay").text, QStringLiteral("50"));
        QCOMPARE(key.cell("Cevap1Payda").text, QStringLiteral("1000"));
        // The numerator's bottom frame draws the fraction bar, so the numerator must sit above the
        // denominator.
        QCOMPARE(key.cell("Cevap1Pay").frame, unsigned(FrameBottom));
        QVERIFY(key.cell("Cevap1Pay").top < key.cell("Cevap1Payda").top);
        for (const char* part : {"Cevap1", "Cevap1Tam", "Cevap1Pay", "Cevap1Payda"})
            QVERIFY(key.cell(part).answer && key.cell(part).font.bold && key.cell(part).printed());
    }

    // The key buttons follow the sheet; each sheet has its own key; none before a sheet.
    void windowKeepsTheKeyOfItsSheet()
    {
        // ScriptedSeams records output such as previews, so the preview name can be checked.
        ScriptedSeams seams;
        TFormVelnorOndalik w;
        TestUser user(w);
        const QString page = w.sheet().name();
        // Before any sheet is made there is no key and the answers button is off.
        QVERIFY(!w.answerKey(page));
        QVERIFY(!w.answersButton()->isEnabled());
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Ondalık Sayılarla Toplama")));
        QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
        QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
        // Choosing another kind disables the buttons and drops the old key until a new sheet is
        // made.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Ondalık Sayı Karşılaştırma")));
        QVERIFY(!w.answersButton()->isEnabled() && !w.answerKey(page));
        QVERIFY(user.click(QStringLiteral("ButtonKesirHazirla")));
        const std::optional<Page> key = w.answerKey(page);
        QVERIFY(key);
        // The key answers the comparison now on the page.
        const QStringList two = w.sheet().cell(QStringLiteral("QRRichText4")).text.split(QStringLiteral(" ....... "));
        const int c = compare(*parseValue(two[0]), *parseValue(two[1]));
        QCOMPARE(key->cell(QStringLiteral("Cevap1")).text, QString(c < 0 ? "<" : c > 0 ? ">" : "="));
        QVERIFY(user.click(QStringLiteral("ButtonCevap")));
        // The answers button previews the key report, named QuickRep1.key.
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRep1.key")});
    }

    void batchExportsTheKey()
    {
        QTemporaryDir dir;
        const QString o = QStringLiteral("FormVelnorOndalik.");
        const QString tsv = dir.filePath(QStringLiteral("key.tsv"));
        // Exporting the key before any sheet is made exits with code 2.
        QCOMPARE(runBatch({"export", o + "QuickRep1.key", tsv}).code, 2);
        // With a fixed seed, choosing division and making a sheet lets the key export succeed. The
        // TSV then holds answer cells as far as Cevap26 and the "Cevap Anahtarı" label.
        const BatchRun run = runBatch({"--seed", "3", "choose", o + "ComboBox1", "Ondalık Sayılarla Bölme", "click",
                                       o + "ButtonKesirHazirla", "export", o + "QuickRep1.key", tsv});
        QCOMPARE(run.code, 0);
        const QString text = QString::fromUtf8(readFile(tsv));
        QVERIFY(text.contains(QStringLiteral("Cevap26")));
        QVERIFY(text.contains(QStringLiteral("Cevap Anahtarı")));
    }
};

// Expands to the main function that runs every private slot of TestOndalikKey.
QTEST_MAIN(TestOndalikKey)
#include "tst_ondalik_key.moc"
