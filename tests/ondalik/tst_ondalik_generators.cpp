/*
 * Tests the decimal worksheet generator generateOndalik across its ten kinds, checking both exact
 * hand-worked output and general rules. Small parsers read printed decimals such as "12,050" and
 * positive whole numbers back into integers. decimalFault and operationFault then check a printed
 * row against the bounds of its kind, returning an empty string when it passes and a message when
 * it does not. The slots combine hand-worked rows for fixed seeds, exact draw counts for whole
 * sheets, and a 150-seed sweep per kind and place count that checks every row and rough
 * frequencies.
 */
#include "OndalikGenerators.h"
#include "RandomSource.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <optional>

namespace {

// A decimal as printed: "12,050" is whole 12, three places, 50 thousandths.
struct Printed {
    int whole = 0;
    int places = 0;
    int thousandths = 0; // the fractional part scaled to three places
    // Integer thousandths make comparisons free of floating point: "12,050" gives 12 × 1000 + 50 =
    // 12050, held in long long.
    long long scaled() const { return whole * 1000LL + thousandths; }
};

// Matches only comma decimals with no leading zero on a nonzero whole part and 1 to 3 fractional
// digits. "05,1", "3," and "3.5" give nullopt.
std::optional<Printed> parseDecimal(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(0|[1-9][0-9]*),([0-9]{1,3})")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString digits = m.captured(2);
    int scaled = digits.toInt();
    // Pads the fraction to three places: "0,05" reads digits "05" as 5, and one loop turn makes 50
    // thousandths while places stays 2.
    for (int i = int(digits.size()); i < 3; ++i)
        scaled *= 10;
    return Printed{m.captured(1).toInt(), int(digits.size()), scaled};
}

// Only positive whole numbers without leading zeros match, so "0" and any text with a comma give
// nullopt.
std::optional<int> parseWholeNumber(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[1-9][0-9]*")));
    return form.match(text).hasMatch() ? std::optional<int>(text.toInt()) : std::nullopt;
}

// Empty when a decimal keeps the bounds every kind shares: whole part 0..20,
// 1..maxPlaces places, fractional digits never all zero.
QString decimalFault(const QString& text, int maxPlaces)
{
    const auto d = parseDecimal(text);
    if (!d)
        return QStringLiteral("'%1' is not a decimal").arg(text);
    // A zero fraction fails, so "3,0" and "3,000" are out of bounds even though they parse.
    if (d->whole > 20 || d->places > maxPlaces || d->thousandths == 0)
        return QStringLiteral("'%1' out of bounds").arg(text);
    return {};
}

// Empty when one row of the operation kinds keeps its rule: the line is
// "X sign Y =" (addition may have three terms), operands as the kind draws
// them, and every subtraction leaves a positive result.
QString operationFault(OndalikKind kind, int places, const QString& line)
{
    // Any kind other than addition, subtraction or multiplication gets the division sign. The
    // sweep only calls this for those four operation kinds.
    const QString sign = kind == OndalikKind::Toplama ? QStringLiteral(" + ")
        : kind == OndalikKind::Cikarma                ? QStringLiteral(" - ")
        : kind == OndalikKind::Carpma                 ? QStringLiteral(" x ")
                                                      : QStringLiteral(" ÷ ");
    if (!line.endsWith(QStringLiteral(" =")))
        return QStringLiteral("no ' =' in '%1'").arg(line);
    // chopped(2) drops the trailing " =" before splitting on the spaced sign, so "19,08 + 5,79 +
    // 11 =" gives three terms.
    const QStringList terms = line.chopped(2).split(sign);
    // At most one term per line may be a plain whole number, whatever the kind.
    const int wholeNumbers = int(std::count_if(terms.begin(), terms.end(), [](const QString& t) { return parseWholeNumber(t).has_value(); }));
    if (kind == OndalikKind::Toplama) {
        if (terms.size() < 2 || terms.size() > 3 || wholeNumbers > 1)
            return QStringLiteral("addition shape '%1'").arg(line);
        for (const QString& t : terms) {
            // Whole-number addends may be at most 19; decimal addends go through the shared
            // decimal bounds instead.
            if (const auto n = parseWholeNumber(t)) {
                if (*n > 19)
                    return QStringLiteral("whole number above 19 in '%1'").arg(line);
            } else if (const QString f = decimalFault(t, places); !f.isEmpty()) {
                return f;
            }
        }
        return {};
    }
    if (terms.size() != 2 || wholeNumbers > 1)
        return QStringLiteral("shape of '%1'").arg(line);
    const auto a = parseDecimal(terms[0]);
    const auto b = parseDecimal(terms[1]);
    const auto na = parseWholeNumber(terms[0]);
    const auto nb = parseWholeNumber(terms[1]);
    if (!(a || na) || !(b || nb))
        return QStringLiteral("operand of '%1'").arg(line);
    // A whole operand is scaled to thousandths so it compares with decimals: "13 - 2,1" gives
    // 13000 against 2100.
    const long long left = a ? a->scaled() : *na * 1000LL;
    const long long right = b ? b->scaled() : *nb * 1000LL;
    if (kind == OndalikKind::Cikarma) {
        // A decimal first operand of a subtraction needs a whole part of 1 to 19. For either
        // operand, only the decimal form is limited to the chosen places.
        if ((a && (a->whole < 1 || a->whole > 19 || a->places > places)) || (b && b->places > places))
            return QStringLiteral("operand bounds in '%1'").arg(line);
        // Equal or larger subtrahends fail; "2 - 1,2" passes with 2000 against 1200.
        if (left <= right)
            return QStringLiteral("result not positive in '%1'").arg(line);
        return {};
    }
    // Multiplication and division: the first decimal has two places or more, the second fewer than the places chosen.
    if ((a && (a->places < 2 || a->places > places || a->whole < 1 || a->whole > 20))
        || (b && (b->places > places - 1 || b->whole < 1 || b->whole > 20)) || (na && *na < 2) || (nb && *nb < 2))
        return QStringLiteral("operand bounds in '%1'").arg(line);
    // Whole parts are compared only when both operands are decimals: "1,58 ÷ 1,1" passes because 1
    // is not above 1.
    if (a && b && b->whole > a->whole)
        return QStringLiteral("second whole part above the first in '%1'").arg(line);
    return {};
}

// Covers all ten kinds, so the sweep's data rows reach every branch of the generator.
const QList<OndalikKind> AllKinds{OndalikKind::Toplama,      OndalikKind::Cikarma,    OndalikKind::Carpma,
                                  OndalikKind::Bolme,        OndalikKind::Okuma,      OndalikKind::CevirmeKolay,
                                  OndalikKind::CevirmeZor,   OndalikKind::KesreCevirme, OndalikKind::Siralama,
                                  OndalikKind::Karsilastirma};

// Order matches the "cells" data column: numerator, denominator, whole part, line.
QStringList cellTexts(const OndalikCells& c) { return {c.numerator, c.denominator, c.whole, c.line}; }

}

Q_DECLARE_METATYPE(OndalikKind)

class TestOndalikGenerators : public QObject {
    Q_OBJECT
private slots:
    // The fraction is a count of the last place, so text() pads it with leading zeros to the given
    // places and keeps trailing zeros: (12, 5, 3) gives "12,005" and (7, 200, 3) gives "7,200".
    void decimalText_data()
    {
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("fraction");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        QTest::newRow("one place") << 3 << 7 << 1 << "3,7";
        QTest::newRow("trailing zero kept") << 3 << 10 << 2 << "3,10";
        QTest::newRow("two trailing zeros kept") << 7 << 200 << 3 << "7,200";
        QTest::newRow("leading zero") << 0 << 5 << 2 << "0,05";
        QTest::newRow("two leading zeros") << 12 << 5 << 3 << "12,005";
        QTest::newRow("one leading zero of three") << 20 << 34 << 3 << "20,034";
    }
    void decimalText()
    {
        QFETCH(int, whole);
        QFETCH(int, fraction);
        QFETCH(int, places);
        QFETCH(QString, text);
        QCOMPARE((Decimal{whole, fraction, places}.text()), text);
    }

    // Worked out by hand from the raw draws (velnor-batch --seed N draw ...),
    // one bound at a time as the rule asks for it.
    void handWorkedRows_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<OndalikKind>("kind");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells"); // numerator, denominator, whole part, line
        // 2 10+9 2->k2 2->m1 8 | 1 4+1 1->k2 1->m2 79 | 2 10+4 1->k2 1->m2 74 | 0 ->N=10+1 | f=4+1
        QTest::newRow("addition, form 5") << 7u << OndalikKind::Toplama << 2 << 1
                                          << QStringList{"", "", "", "19,08 + 5,79 + 11 ="};
        // t1 W1=6 k3 m1 v5 | W2=2 k1 v0->1 | g1 N=10+2+1
        QTest::newRow("subtraction, form 1, zero becomes 1") << 11u << OndalikKind::Cikarma << 3 << 1
                                                             << QStringList{"", "", "", "13 - 2,1 ="};
        // t2 W1=6+1 k1 v6 | W2=1 k1 v2 | g1 N=0+1+1
        QTest::newRow("subtraction, row 2") << 11u << OndalikKind::Cikarma << 3 << 2 << QStringList{"", "", "", "2 - 1,2 ="};
        // t0 W1=1 k=0+2 m1 v4 | W2=0+1 k=0+1 v8 | g=3+1
        QTest::newRow("multiplication") << 3u << OndalikKind::Carpma << 3 << 1 << QStringList{"", "", "", "1,04 x 1,8 ="};
        // Division takes the same draws as multiplication for the same seed and places; only the
        // sign in the line differs.
        QTest::newRow("division, same draws") << 3u << OndalikKind::Bolme << 3 << 1 << QStringList{"", "", "", "1,04 ÷ 1,8 ="};
        // k=1+1 m=0+1 n9 | t2 W=3+10
        QTest::newRow("easy conversion") << 5u << OndalikKind::CevirmeKolay << 3 << 1 << QStringList{"9", "100", "13", " "};
        // k=2+1 m=0+1 n9 | t1 W=7+1
        QTest::newRow("easy conversion, row 2") << 5u << OndalikKind::CevirmeKolay << 3 << 2 << QStringList{"9", "1000", "8", " "};
        // t2 W=1+10 | position 2+1 -> 5 | n=2+1
        QTest::newRow("hard conversion") << 9u << OndalikKind::CevirmeZor << 2 << 1 << QStringList{"3", "5", "11", " "};
        // t1 W=6+1 | position 0+1 -> 2 | n=0+1
        QTest::newRow("hard conversion, row 2") << 9u << OndalikKind::CevirmeZor << 2 << 2 << QStringList{"1", "2", "7", " "};
        // order 0 | t2 14 k1 5 | t0 k2 m1 0->1 | t1 2 k1 5 | t2 19 k1 3
        QTest::newRow("ordering") << 13u << OndalikKind::Siralama << 2 << 1
                                  << QStringList{"", "", "", "14,5     0,01     2,5     19,3"};
    }
    // Builds a whole sheet and compares only the requested 1-based row.
    void handWorkedRows()
    {
        QFETCH(uint, seed);
        QFETCH(OndalikKind, kind);
        QFETCH(int, places);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        RandomSource random;
        random.seed(seed);
        const OndalikSheet sheet = generateOndalik({kind, places}, random);
        QCOMPARE(cellTexts(sheet.cells(row)), cells);
    }

    // The first draw alone chooses which of the two instruction texts the ordering sheet carries,
    // whatever the number of places.
    void orderingInstructionIsDrawnFirst()
    {
        RandomSource random;
        random.seed(13); // first draw RB(2) = 0
        QCOMPARE(generateOndalik({OndalikKind::Siralama, 2}, random).instruction(),
                 QStringLiteral("Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız."));
        random.seed(3); // first draw RB(2) = 1
        QCOMPARE(generateOndalik({OndalikKind::Siralama, 3}, random).instruction(),
                 QStringLiteral("Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız."));
    }

    // Whole sheets followed through the raw draw output: how many draws the
    // sheet takes, so the next draw is where the rule leaves it, and its last row.
    void wholeSheetLeavesTheNextDraw_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<OndalikKind>("kind");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("addition") << 7u << OndalikKind::Toplama << 2 << 409 << QStringList{"", "", "", "11,1 + 0,05 ="};
        QTest::newRow("subtraction") << 11u << OndalikKind::Cikarma << 3 << 246 << QStringList{"", "", "", "5,001 - 2 ="};
        QTest::newRow("multiplication") << 3u << OndalikKind::Carpma << 3 << 238 << QStringList{"", "", "", "20,05 x 1,03 ="};
        QTest::newRow("division") << 3u << OndalikKind::Bolme << 2 << 235 << QStringList{"", "", "", "1,58 ÷ 1,1 ="};
        QTest::newRow("reading") << 5u << OndalikKind::Okuma << 3 << 112 << QStringList{"", "", "", "0,8"};
        QTest::newRow("easy conversion") << 5u << OndalikKind::CevirmeKolay << 3 << 124 << QStringList{"4", "10", "5", " "};
        QTest::newRow("hard conversion") << 9u << OndalikKind::CevirmeZor << 2 << 97 << QStringList{"4", "5", "7", " "};
        QTest::newRow("to a fraction") << 17u << OndalikKind::KesreCevirme << 2 << 113 << QStringList{"", "", "", "0,7"};
        QTest::newRow("ordering") << 13u << OndalikKind::Siralama << 2 << 447
                                  << QStringList{"", "", "", "4,6     8,1     0,1     12,9"};
        QTest::newRow("comparing") << 19u << OndalikKind::Karsilastirma << 3 << 222
                                   << QStringList{"", "", "", "7,51 ....... 2,1"};
    }
    // expected makes the stated number of below(1) calls. When low() then matches, the sheet
    // consumed exactly that many draws, and the next draw lands where the rule leaves it.
    void wholeSheetLeavesTheNextDraw()
    {
        QFETCH(uint, seed);
        QFETCH(OndalikKind, kind);
        QFETCH(int, places);
        QFETCH(int, draws);
        QFETCH(QStringList, lastRow);
        RandomSource random, expected;
        random.seed(seed);
        expected.seed(seed);
        const OndalikSheet sheet = generateOndalik({kind, places}, random);
        QCOMPARE(sheet.rows.size(), OndalikRowCount);
        QCOMPARE(cellTexts(sheet.cells(OndalikRowCount)), lastRow);
        for (int i = 0; i < draws; ++i)
            expected.below(1);
        QCOMPARE(random.low(), expected.low());
    }

    // Twenty rows: each of the ten kinds with 2 and with 3 places, named by the kind's integer
    // value.
    void rowsKeepTheirRule_data()
    {
        QTest::addColumn<OndalikKind>("kind");
        QTest::addColumn<int>("places");
        for (OndalikKind kind : AllKinds)
            for (int places : {2, 3})
                QTest::addRow("kind %d, %d places", int(kind), places) << kind << places;
    }
    void rowsKeepTheirRule()
    {
        QFETCH(OndalikKind, kind);
        QFETCH(int, places);
        // Only the two conversion kinds fill numerator, denominator and whole part; every other
        // kind prints its row in the line cell alone.
        const bool fraction = kind == OndalikKind::CevirmeKolay || kind == OndalikKind::CevirmeZor;
        QCOMPARE(ondalikHasFraction(kind), fraction);
        QSet<int> denominators, placesSeen;
        int rows = 0, emptyWholes = 0, oneOverThousand = 0;
        int twoDecimalTerms = 0, threeDecimalTerms = 0;
        RandomSource random;
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            // Seeds step by 7919, so the sweep runs from 7919 to 150 × 7919 = 1187850.
            random.seed(seed * 7919u);
            random.resetCounters();
            const OndalikSheet sheet = generateOndalik({kind, places}, random);
            // The nonPositiveCalls counter, reset with the other counters, must stay zero across
            // the whole sheet.
            QCOMPARE(random.nonPositiveCalls(), 0);
            QCOMPARE(sheet.rows.size(), OndalikRowCount);
            for (int r = 1; r <= OndalikRowCount; ++r) {
                const OndalikCells c = sheet.cells(r);
                const QString where = QStringLiteral(" (seed %1, row %2)").arg(seed).arg(r);
                ++rows;
                if (fraction) {
                    QCOMPARE(c.line, QStringLiteral(" "));
                    const int n = c.numerator.toInt(), d = c.denominator.toInt();
                    // The fraction must be proper with a positive numerator. toInt gives 0 for
                    // empty or non-numeric text, so such a cell fails here.
                    QVERIFY2(n >= 1 && n < d, qPrintable(c.numerator + "/" + c.denominator + where));
                    // The whole part is either empty or between 1 and 20.
                    QVERIFY2(c.whole.isEmpty() || (c.whole.toInt() >= 1 && c.whole.toInt() <= 20), qPrintable(c.whole + where));
                    denominators << d;
                    emptyWholes += c.whole.isEmpty();
                    oneOverThousand += n == 1 && d == 1000;
                    continue;
                }
                QVERIFY2(c.numerator.isEmpty() && c.denominator.isEmpty() && c.whole.isEmpty(), qPrintable(where));
                QStringList decimals;
                switch (kind) {
                case OndalikKind::Okuma:
                case OndalikKind::KesreCevirme:
                    decimals = {c.line};
                    break;
                case OndalikKind::Siralama:
                    // Ordering rows separate four decimals with five spaces, and comparing rows
                    // put " ....... " between two.
                    decimals = c.line.split(QStringLiteral("     "));
                    QCOMPARE(decimals.size(), 4);
                    break;
                case OndalikKind::Karsilastirma:
                    decimals = c.line.split(QStringLiteral(" ....... "));
                    QCOMPARE(decimals.size(), 2);
                    break;
                default: {
                    const QString fault = operationFault(kind, places, c.line);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
                    // Splitting on " + " only matters for addition. A row counts as two or three
                    // decimal terms when every term contains a comma.
                    const QStringList terms = c.line.chopped(2).split(QStringLiteral(" + "));
                    if (kind == OndalikKind::Toplama && terms.filter(QStringLiteral(",")).size() == terms.size())
                        (terms.size() == 2 ? twoDecimalTerms : threeDecimalTerms)++;
                }
                }
                for (const QString& d : decimals) {
                    const QString fault = decimalFault(d, places);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
                    // decimalFault has just passed, so parseDecimal is known to match and can be
                    // dereferenced.
                    placesSeen << parseDecimal(d)->places;
                }
            }
        }
        if (kind == OndalikKind::CevirmeZor)
            QCOMPARE(denominators, places == 2 ? (QSet<int>{2, 4, 5, 25}) : (QSet<int>{2, 4, 5, 25, 50, 125, 250}));
        if (kind == OndalikKind::CevirmeKolay) {
            QCOMPARE(denominators, places == 2 ? (QSet<int>{10, 100}) : (QSet<int>{10, 100, 1000}));
            // 1/1000 must appear in the easy conversion only when three places are allowed.
            QCOMPARE(oneOverThousand > 0, places == 3);
        }
        if (fraction) // about one row in three has no whole part
            QVERIFY2(emptyWholes > rows / 4 && emptyWholes < rows * 5 / 12, qPrintable(QString::number(emptyWholes)));
        if (kind == OndalikKind::Okuma || kind == OndalikKind::Siralama)
            QCOMPARE(placesSeen, places == 2 ? (QSet<int>{1, 2}) : (QSet<int>{1, 2, 3}));
        if (kind == OndalikKind::Toplama) {
            // Forms 9..13 of 13 add two decimals, 6..8 three.
            QVERIFY2(qAbs(twoDecimalTerms - rows * 5 / 13) < rows / 30, qPrintable(QString::number(twoDecimalTerms)));
            QVERIFY2(qAbs(threeDecimalTerms - rows * 3 / 13) < rows / 30, qPrintable(QString::number(threeDecimalTerms)));
        }
    }
};

// QTEST_MAIN supplies main() and runs every private slot of TestOndalikGenerators.
QTEST_MAIN(TestOndalikGenerators)
#include "tst_ondalik_generators.moc"
