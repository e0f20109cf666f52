/*
 * Tests the answer key of the number-exercise sheets: the Turkish words for numbers, the answer
 * each problem kind yields, the one font size the key's answers share, and where the key places
 * them. answerFault is a separate re-check that judges each string from sayilarAnswer by the rules
 * of its kind and the problem as printed, rather than against a fixed table. Sheets are either
 * built by hand with sheetOf or drawn by generateSayilar from a seeded RandomSource. written lays
 * a sheet out as the window does, and sayilarKey derives the key page from that page and the
 * sheet. The last tests drive the TFormVelnorSayilar window and the batch runner to check that the
 * key follows each new sheet and can be exported.
 */
#include "AnswerCells.h"
#include "InkCheck.h"
#include "PageGrid.h"
#include "RandomSource.h"
#include "SayilarKey.h"
#include "SayilarPage.h"
#include "TFormVelnorSayilar.h"
#include "TestSupport.h"
#include "tst_sayilar_words_reader.h"

#include <QRegularExpression>

#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads Turkish number words back into a value through readTurkishNumber from the tests' own
// reader header, so checks compare against a reader rather than against turkishWords itself.
qint64 parseWords(const QString& words) { return readTurkishNumber(words); }

// Builds a sheet by hand: each row becomes one problem, all sharing the same rounding place; e.g.
// {{345}} fills problem 1 only.
SayilarSheet sheetOf(SayilarKind kind, int digits, int choice, const QVector<QVector<int>>& rows, int place = 0)
{
    SayilarSheet sheet;
    sheet.kind = kind;
    sheet.digits = digits;
    sheet.choice = choice;
    for (const QVector<int>& numbers : rows)
        sheet.problems << SayilarProblem{numbers, place};
    // Pads or cuts the list to exactly SayilarProblemCount entries, so sheet.text and
    // sayilarAnswer can index any k; padded problems are default SayilarProblem values.
    sheet.problems.resize(SayilarProblemCount);
    return sheet;
}

// Numbers of a comma- or sign-separated answer, in order.
QVector<qint64> numbersIn(const QString& text)
{
    // Splits on every run of non-digits and skips empty pieces, so "1000 > 120 > 99" gives {1000,
    // 120, 99}, "8, 10" gives {8, 10} and "yok" gives an empty list.
    QVector<qint64> numbers;
    for (const QString& t : text.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
        numbers << t.toLongLong();
    return numbers;
}

// The independent check of one answer against its problem as printed.
QString answerFault(const SayilarSheet& sheet, int k, const QString& answer)
{
    // Returns an empty string when the answer passes, otherwise a short label naming the failed
    // rule; k is 1-based, hence problems[k - 1].
    const QString printed = sheet.text(k);
    const QVector<int>& n = sheet.problems[k - 1].numbers;
    switch (sheet.kind) {
    // The answer must read back to the number and equal its simplified form, so it has no leading,
    // trailing or doubled spaces; e.g. 1000100 must be "bir milyon yüz".
    case SayilarKind::Okuma:
        // "bir" never leads a hundred, nor a thousand said alone.
        if (parseWords(answer) != n[0] || answer != answer.simplified() || answer.contains(QStringLiteral("bir yüz"))
            || answer.startsWith(QStringLiteral("bir bin")) || answer.contains(QStringLiteral("milyon bir bin")))
            return QStringLiteral("words");
        return {};
    case SayilarKind::Yazma: {
        // The words read the number drawn, and the key gives it.
        const qint64 read = parseWords(printed);
        // E.g. printed "yedi bin" reads as 7000, so the drawn number must be 7000 and the key
        // exactly "7000".
        if (read != n[0] || answer != QString::number(read))
            return QStringLiteral("digits of '%1'").arg(printed);
        return {};
    }
    case SayilarKind::Karsilastirma: {
        // Digit strings of non-negative numbers without leading zeros order like the numbers: 98
        // against 102 has sizes 2 < 3, so order is -1 and the sign "<"; 70 against 70 compares
        // equal and gives "=".
        const QString a = QString::number(n[0]), b = QString::number(n[1]);
        // Compared as digit strings: longer is larger, else the first digit that differs.
        const int order = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : QString::compare(a, b);
        const QString sign = order < 0 ? "<" : order > 0 ? ">" : "=";
        return answer == sign ? QString() : QStringLiteral("sign");
    }
    case SayilarKind::Siralama: {
        // got keeps the answer's order; want is the problem's numbers widened to qint64.
        QVector<qint64> got = numbersIn(answer), want;
        for (int x : n)
            want << x;
        QVector<qint64> a = got, b = want;
        // Sorted copies compare the two as multisets, so a repeated number must appear in the
        // answer as often as in the problem.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b)
            return QStringLiteral("not the five");
        // Splitting on digit runs leaves the separators between numbers; five numbers give four,
        // e.g. "1 < 3 < 8 = 8 < 20" gives " < ", " < ", " = ", " < ".
        const QStringList signs = answer.split(QRegularExpression(QStringLiteral("[0-9]+")), Qt::SkipEmptyParts);
        if (signs.size() != 4)
            return QStringLiteral("signs");
        for (int i = 0; i < 4; ++i) {
            const QString s = signs[i].trimmed();
            // Equal neighbours need "="; otherwise choice 0 needs ">" with a strictly larger left
            // number and any other choice "<" with a strictly smaller one, so "1 < 3 < 8 = 8 < 20"
            // passes with choice 1.
            const bool ok = got[i] == got[i + 1] ? s == "=" : (sheet.choice == 0 ? s == ">" && got[i] > got[i + 1] : s == "<" && got[i] < got[i + 1]);
            if (!ok)
                return QStringLiteral("order");
        }
        return {};
    }
    case SayilarKind::TekCift: {
        // Parity comes from the last decimal digit; choice 1 keeps the odd numbers and any other
        // choice the even ones, in problem order, e.g. {3, 8, 10, 5, 7} with choice 0 gives 8, 10.
        // With none to keep the answer must be exactly "yok", otherwise the numbers must match in
        // count and order.
        QVector<qint64> want;
        for (int x : n)
            if ((QString::number(x).back().digitValue() % 2 == 1) == (sheet.choice == 1))
                want << x;
        return (want.isEmpty() ? answer == "yok" : numbersIn(answer) == want) ? QString() : QStringLiteral("marked");
    }
    case SayilarKind::Yuvarlama: {
        // unit is 10 to the power of the problem's place: place 2 gives 100.
        qint64 unit = 1;
        for (int i = 0; i < sheet.problems[k - 1].place; ++i)
            unit *= 10;
        // toLongLong gives 0 for text that is not a number, so such an answer passes only where 0
        // is a valid rounding.
        const qint64 r = answer.toLongLong(), x = n[0];
        // A multiple of the place, within half a place, halves up.
        if (r % unit != 0 || 2 * std::abs(r - x) > unit || (2 * (r - x) == -unit))
            return QStringLiteral("rounding");
        // E.g. 4550 to hundreds: 4600 is 50 above, 2·50 = 100 is not over the unit and is not
        // -100, so it passes; 4500 is 50 below, 2·(-50) = -100, the exact half taken down, so it
        // fails; 49 to hundreds rounds to 0.
        return {};
    }
    }
    // Reached only for a kind value outside the six handled cases.
    return QStringLiteral("kind");
}

// The six kinds, in the order the window's kind combo lists them; the sweep runs over each one.
const QVector<SayilarKind> Kinds{SayilarKind::Okuma,   SayilarKind::Yazma,   SayilarKind::Karsilastirma,
                                 SayilarKind::Siralama, SayilarKind::TekCift, SayilarKind::Yuvarlama};

// A sheet on the page as the window writes it.
Page written(const SayilarSheet& sheet, bool twoColumns)
{
    // Lays the sheet's problem texts on a fresh page; a wide sheet is always written as one
    // column, whatever twoColumns asks for.
    Page page = sayilarPage();
    QStringList texts;
    for (int k = 1; k <= SayilarProblemCount; ++k)
        texts << sheet.text(k);
    setSayilarWide(page, sheet.wide());
    writeSayilar(page, texts, sheet.instruction(), twoColumns && !sheet.wide());
    return page;
}

// Each column's (answer, problem) cell names, top to bottom.
QVector<QVector<QPair<QString, QString>>> answerColumns()
{
    // For each of the two columns the grid's order gives the problem numbers top to bottom; each
    // pairs the key's Cevap cell with the problem cell it answers, as answerRowFaults expects.
    const PageGrid& grid = sayilarGrid();
    QVector<QVector<QPair<QString, QString>>> columns(2);
    for (int c = 1; c <= 2; ++c)
        for (int k : grid.order().column(c))
            columns[c - 1] << qMakePair(QStringLiteral("Cevap%1").arg(k), grid.name(k));
    return columns;
}

}

// Registers SayilarKind with Qt's meta-type system so it can be a QTest data column read with
// QFETCH.
Q_DECLARE_METATYPE(SayilarKind)

class TestSayilarKey : public QObject {
    Q_OBJECT
private slots:
    // Expected words use "bin" alone for 1000 and 1001 but "bir milyon" for a million, and "yüz"
    // without "bir" for 100.
    void wordsOfNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0 << "sıfır";
        QTest::newRow("7") << 7 << "yedi";
        QTest::newRow("10") << 10 << "on";
        QTest::newRow("100") << 100 << "yüz";
        QTest::newRow("101") << 101 << "yüz bir";
        QTest::newRow("345") << 345 << "üç yüz kırk beş";
        QTest::newRow("1000") << 1000 << "bin";
        QTest::newRow("1001") << 1001 << "bin bir";
        QTest::newRow("1100") << 1100 << "bin yüz";
        QTest::newRow("2000") << 2000 << "iki bin";
        QTest::newRow("11000") << 11000 << "on bir bin";
        QTest::newRow("100000") << 100000 << "yüz bin";
        QTest::newRow("201001") << 201001 << "iki yüz bir bin bir";
        QTest::newRow("1000000") << 1000000 << "bir milyon";
        QTest::newRow("1001000") << 1001000 << "bir milyon bin";
        QTest::newRow("2010300") << 2010300 << "iki milyon on bin üç yüz";
        QTest::newRow("999999999") << 999999999
                                   << "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz";
    }
    void wordsOfNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, words);
        QCOMPARE(turkishWords(number), words);
    }

    // The writing sheet's words read the number drawn, whatever its top
    // digits; the key gives that number.
    void writingWordsReadTheDrawnNumber_data()
    {
        // digits may exceed the number's length; the top digits are then zero and add no words, as
        // with 345 drawn at 4 digits reading "üç yüz kırk beş".
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("printed");
        QTest::newRow("345") << 345 << 3 << "üç yüz kırk beş";
        QTest::newRow("zero") << 0 << 1 << "sıfır";
        QTest::newRow("all four digits zero") << 0 << 4 << "sıfır";
        QTest::newRow("yedi bin") << 7000 << 4 << "yedi bin";
        QTest::newRow("bin alone") << 1345 << 4 << "bin üç yüz kırk beş";
        QTest::newRow("0-led thousands") << 345 << 4 << "üç yüz kırk beş";
        QTest::newRow("0-led, five digits") << 7 << 5 << "yedi";
        QTest::newRow("ten thousand") << 10000 << 5 << "on bin";
        QTest::newRow("hundred thousand") << 100000 << 6 << "yüz bin";
        QTest::newRow("hundred and one thousand") << 101000 << 6 << "yüz bir bin";
        QTest::newRow("empty hundreds inside") << 300015 << 6 << "üç yüz bin on beş";
        QTest::newRow("0-led millions") << 45006 << 7 << "kırk beş bin altı";
        QTest::newRow("bir milyon") << 1000000 << 7 << "bir milyon";
        QTest::newRow("bir milyon bin") << 1001000 << 7 << "bir milyon bin";
        QTest::newRow("empty thousands") << 5000120 << 7 << "beş milyon yüz yirmi";
        QTest::newRow("0-led thousands and millions") << 120 << 8 << "yüz yirmi";
        QTest::newRow("hundred million") << 100000000 << 9 << "yüz milyon";
        QTest::newRow("700000001") << 700000001 << 9 << "yedi yüz milyon bir";
        QTest::newRow("999999999") << 999999999 << 9
                                   << "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz";
    }
    void writingWordsReadTheDrawnNumber()
    {
        QFETCH(int, number);
        QFETCH(int, digits);
        QFETCH(QString, printed);
        // A writing sheet whose only set problem is the number; sayilarAnswer must give it back in
        // digits.
        const SayilarSheet sheet = sheetOf(SayilarKind::Yazma, digits, 0, {{number}});
        QCOMPARE(sheet.text(1), printed);
        QCOMPARE(sayilarAnswer(sheet, 1), QString::number(number));
    }
    void answersOfTheOtherKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QVector<int>>("numbers");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("answer");
        // The kind travels through the table as an int and is cast back in the test.
        const auto k = [](SayilarKind kind) { return int(kind); };
        QTest::newRow("smaller") << k(SayilarKind::Karsilastirma) << 0 << QVector<int>{98, 102} << 0 << "<";
        QTest::newRow("larger") << k(SayilarKind::Karsilastirma) << 0 << QVector<int>{5, 4} << 0 << ">";
        QTest::newRow("equal") << k(SayilarKind::Karsilastirma) << 0 << QVector<int>{70, 70} << 0 << "=";
        QTest::newRow("largest first") << k(SayilarKind::Siralama) << 0 << QVector<int>{5, 120, 7, 1000, 99} << 0
                                       << "1000 > 120 > 99 > 7 > 5";
        QTest::newRow("smallest first, a repeat") << k(SayilarKind::Siralama) << 1 << QVector<int>{8, 3, 8, 1, 20} << 0
                                                  << "1 < 3 < 8 = 8 < 20";
        QTest::newRow("even") << k(SayilarKind::TekCift) << 0 << QVector<int>{3, 8, 10, 5, 7} << 0 << "8, 10";
        QTest::newRow("odd") << k(SayilarKind::TekCift) << 1 << QVector<int>{3, 8, 10, 5, 7} << 0 << "3, 5, 7";
        QTest::newRow("no odd") << k(SayilarKind::TekCift) << 1 << QVector<int>{2, 4, 6, 8, 10} << 0 << "yok";
        QTest::newRow("down to hundreds") << k(SayilarKind::Yuvarlama) << 0 << QVector<int>{4527} << 2 << "4500";
        QTest::newRow("half up") << k(SayilarKind::Yuvarlama) << 0 << QVector<int>{4550} << 2 << "4600";
        QTest::newRow("9999 to tens") << k(SayilarKind::Yuvarlama) << 0 << QVector<int>{9999} << 1 << "10000";
        QTest::newRow("95 to tens") << k(SayilarKind::Yuvarlama) << 0 << QVector<int>{95} << 1 << "100";
        QTest::newRow("to a zero") << k(SayilarKind::Yuvarlama) << 0 << QVector<int>{49} << 2 << "0";
        QTest::newRow("past nine digits") << k(SayilarKind::Yuvarlama) << 0 << QVector<int>{999999999} << 8 << "1000000000";
        QTest::newRow("reading") << k(SayilarKind::Okuma) << 0 << QVector<int>{1000100} << 0 << "bir milyon yüz";
    }
    void answersOfTheOtherKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, choice);
        QFETCH(QVector<int>, numbers);
        QFETCH(int, place);
        QFETCH(QString, answer);
        // Every row uses a 9-digit sheet with its numbers as problem 1; "past nine digits" shows a
        // rounded answer may reach ten digits.
        QCOMPARE(sayilarAnswer(sheetOf(SayilarKind(kind), 9, choice, {numbers}, place), 1), answer);
    }

    // The one size of a key is the largest at which every answer fits one of
    // its places, tried in order; an answer that fits nowhere, even at the
    // smallest size, still stands in its first place.
    void answersTakeOneSize()
    {
        // upTo builds an answer place that gives a 10×10 cell at the given left only for sizes up
        // to most, unless told to place it anyway.
        const auto upTo = [](int most, int left) -> AnswerPlace {
            return [=](int size, bool anyway) -> std::optional<Cell> {
                if (size > most && !anyway)
                    return std::nullopt;
                Cell cell = richTextCell(QStringLiteral("Cevap"), left, 0, 10, 10, QStringLiteral("1"));
                cell.font.pixelSize = size;
                return cell;
            };
        };
        // Answer 1 fits up to 12 at left 0 and up to 14 at left 1, answer 2 up to 16; the largest
        // size both reach is 14, with answer 1 in its second place at left 1.
        QVector<Cell> cells = answersAlike({{upTo(12, 0), upTo(14, 1)}, {upTo(16, 2)}}, 19, 8);
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].font.pixelSize, 14);
        QCOMPARE(cells[0].left, 1);
        QCOMPARE(cells[1].font.pixelSize, 14);
        // Answer 2 fits only up to 6, below 8, so the shared size drops to 8 and answer 2 is
        // placed anyway in its first place, left 3.
        cells = answersAlike({{upTo(12, 0)}, {upTo(4, 3), upTo(6, 5)}}, 19, 8);
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[0].font.pixelSize, 8);
        QCOMPARE(cells[1].font.pixelSize, 8);
        QCOMPARE(cells[1].left, 3);
    }

    // The answers of a key share one size, each on its problem's line or in
    // the gap under it (over the ribbon, the last rows at their line's end),
    // never lower than the size a teacher reads at a glance.
    void answersShareOneSizeInTheirOwnRows_data()
    {
        // smallest is the least font size accepted for Cevap1 in that case.
        QTest::addColumn<SayilarKind>("kind");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<int>("smallest");
        QTest::newRow("reading 3, two columns") << SayilarKind::Okuma << 3 << true << 12;
        QTest::newRow("reading 9, two columns") << SayilarKind::Okuma << 9 << true << 9;
        QTest::newRow("reading 9, one column") << SayilarKind::Okuma << 9 << false << 11;
        QTest::newRow("writing 4, two columns") << SayilarKind::Yazma << 4 << true << 11;
        QTest::newRow("writing 6, two columns") << SayilarKind::Yazma << 6 << true << 11;
        QTest::newRow("writing 9, wide") << SayilarKind::Yazma << 9 << false << 11;
        QTest::newRow("ordering 2, one column") << SayilarKind::Siralama << 2 << false << 12;
        QTest::newRow("ordering 4, two columns") << SayilarKind::Siralama << 4 << true << 9;
        QTest::newRow("ordering 9, two columns") << SayilarKind::Siralama << 9 << true << 9;
        QTest::newRow("rounding 2, two columns") << SayilarKind::Yuvarlama << 2 << true << 12;
        QTest::newRow("rounding 9, two columns") << SayilarKind::Yuvarlama << 9 << true << 9;
    }
    void answersShareOneSizeInTheirOwnRows()
    {
        QFETCH(SayilarKind, kind);
        QFETCH(int, digits);
        QFETCH(bool, twoColumns);
        QFETCH(int, smallest);
        // Three seeded sheets per row; each key must pass answerRowFaults over both columns and
        // keep Cevap1 at the row's smallest size or more.
        for (int seed = 1; seed <= 3; ++seed) {
            RandomSource random;
            random.seed(seed);
            const SayilarSheet sheet = generateSayilar({kind, digits}, random);
            const Page key = sayilarKey(written(sheet, twoColumns), sheet);
            const QStringList faults = answerRowFaults(key, answerColumns());
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + faults.join("; ")));
            QVERIFY(key.has(QStringLiteral("Cevap1")));
            QVERIFY2(key.cell(QStringLiteral("Cevap1")).font.pixelSize >= smallest,
                     qPrintable(QString::number(key.cell(QStringLiteral("Cevap1")).font.pixelSize)));
        }
    }

    // A comparison sign stands in the dots' place between the two numbers,
    // which keep where they stood: bold, as tall as the digits, level with them.
    void signsStandAsTallAsTheDigits()
    {
        // Digit counts 1, 4 and 9 with two seeds each, always in two columns; each problem's sign
        // is checked against its printed problem cell, then the whole key for ink faults.
        for (const int digits : {1, 4, 9})
            for (int seed = 1; seed <= 2; ++seed) {
                RandomSource random;
                random.seed(seed);
                const SayilarSheet sheet = generateSayilar({SayilarKind::Karsilastirma, digits}, random);
                const Page page = written(sheet, true);
                const Page key = sayilarKey(page, sheet);
                for (int k = 1; k <= SayilarProblemCount; ++k) {
                    const QStringList faults = signFaults(key, page.cell(sayilarGrid().name(k)), QStringLiteral("Cevap%1").arg(k), 1);
                    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 digits, seed %2: ").arg(digits).arg(seed) + faults.join("; ")));
                }
                QCOMPARE(inkFaults(key), QStringList());
            }
    }

    // Every kind and digit count over many seeds: each answer passes its
    // independent check, and the key page answers every printed problem,
    // clean on paper, in one and two columns.
    void sweepChecksEveryAnswerAndKeyPage()
    {
        // 6 kinds × 9 digit counts × 12 seeds = 648 sheets have every answer checked; only seeds 1
        // to 3 go on to build key pages, in one column and in two.
        const PageGrid& grid = sayilarGrid();
        for (const SayilarKind kind : Kinds)
            for (int digits = 1; digits <= 9; ++digits)
                for (int seed = 1; seed <= 12; ++seed) {
                    RandomSource random;
                    random.seed(seed);
                    const SayilarSheet sheet = generateSayilar({kind, digits}, random);
                    const QString at = QStringLiteral("kind %1, %2 digits, seed %3").arg(int(kind)).arg(digits).arg(seed);
                    for (int k = 1; k <= SayilarProblemCount; ++k) {
                        const QString answer = sayilarAnswer(sheet, k);
                        const QString fault = answerFault(sheet, k, answer);
                        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1, problem %2 '%3' -> '%4': %5")
                                                                 .arg(at).arg(k).arg(sheet.text(k), answer, fault)));
                    }
                    if (seed > 3)
                        continue;
                    for (const bool two : {false, true}) {
                        Page page = written(sheet, two);
                        const Page key = sayilarKey(page, sheet);
                        QCOMPARE(key.name(), QStringLiteral("QuickRepSayilar.key"));
                        for (int k = 1; k <= SayilarProblemCount; ++k) {
                            const QString name = QStringLiteral("Cevap%1").arg(k);
                            // A problem whose cell is empty on the page, such as the right column
                            // when one column is written, must get no answer cell.
                            const bool shown = !grid.cell(page, k).text.isEmpty();
                            if (kind == SayilarKind::TekCift) {
                                // One underline for each number to mark.
                                const QString answer = sayilarAnswer(sheet, k);
                                // The number of underlines to expect: none for a hidden problem or
                                // a "yok" answer; underline cells 1 to 6 are checked, each present
                                // only up to that count.
                                const int marks = !shown || answer == QLatin1String("yok") ? 0 : int(numbersIn(answer).size());
                                for (int m = 1; m <= 6; ++m)
                                    QCOMPARE(key.has(name + QStringLiteral("Isaret%1").arg(m)), m <= marks);
                                continue;
                            }
                            QCOMPARE(key.has(name), shown);
                            if (shown) {
                                // Answer cells are flagged as answers and bold, and their text
                                // with runs of spaces collapsed equals sayilarAnswer.
                                QVERIFY(key.cell(name).answer && key.cell(name).font.bold);
                                QCOMPARE(key.cell(name).text.simplified(), sayilarAnswer(sheet, k));
                            }
                        }
                        // The problems stay as printed; a comparison's sign stands in the place of its dots.
                        for (const Cell& c : page.cells()) {
                            // A comparison problem is split in the key into its own cell and a
                            // cell named with "Devam"; joined with SayilarCompareDots they must
                            // rebuild the printed text, and every other cell keeps its text
                            // unchanged.
                            const QString devam = c.name + QStringLiteral("Devam");
                            QCOMPARE(key.cell(c.name).text + (key.has(devam) ? SayilarCompareDots + key.cell(devam).text : QString()),
                                     c.text);
                        }
                        const QStringList faults = inkFaults(key);
                        QVERIFY2(faults.isEmpty(), qPrintable(at + (two ? ", two columns: " : ", one column: ") + faults.join("; ")));
                    }
                }
    }

    // The key buttons follow the sheet; each sheet has its own key; none before a sheet.
    void windowKeepsTheKeyOfItsSheet()
    {
        // The answer buttons and answerKey both start off; choosing only the column count still
        // yields a sheet to preview but no key.
        ScriptedSeams seams;
        TFormVelnorSayilar w;
        TestUser user(w);
        const QString page = w.sheet().name();
        QVERIFY(!w.answerKey(page));
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());
        // Columns chosen before any kind: a sheet of nothing, with no key.
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("Tek Sütun")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QVERIFY(w.previewButton()->isEnabled());
        QVERIFY(!w.answersButton()->isEnabled() && !w.answerKey(page));

        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Sayı Yuvarlama")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
        // The rounding sheet's first answer and problem are kept so the reading sheet's key can be
        // told apart from them.
        const QString first = w.answerKey(page)->cell(QStringLiteral("Cevap1")).text;
        const QString firstProblem = w.sheet().cell(QStringLiteral("QRRichText1")).text;
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Sayı Okuma")));
        // Choosing another kind drops the key and disables the answer buttons before any new sheet
        // is made.
        QVERIFY(!w.answersButton()->isEnabled() && !w.answerKey(page));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        const std::optional<Page> second = w.answerKey(page);
        QVERIFY(second);
        const QString number = w.sheet().cell(QStringLiteral("QRRichText1")).text;
        // The reading key's first answer must read back to the number printed in the first problem
        // cell.
        QCOMPARE(parseWords(second->cell(QStringLiteral("Cevap1")).text.simplified()), number.toLongLong());
        // The new answer must differ from the rounding one unless the two first problems happen to
        // print the same text.
        QVERIFY(second->cell(QStringLiteral("Cevap1")).text != first || firstProblem == number);
        // A key exists only for the window's own page name.
        QVERIFY(!w.answerKey(QStringLiteral("QuickRep1")));

        QVERIFY(user.click(QStringLiteral("ButtonCevap")));
        QVERIFY(user.click(QStringLiteral("ButtonCYazdir")));
        // Showing and printing the key each reach the output seams once, with the page
        // "QuickRepSayilar.key" and one copy.
        QCOMPARE(seams.output.previews, QStringList{QStringLiteral("QuickRepSayilar.key")});
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, QStringLiteral("QuickRepSayilar.key"));
        QCOMPARE(seams.output.jobs[0].copies, 1);
    }

    void batchExportsTheKey()
    {
        QTemporaryDir dir;
        const QString s = QStringLiteral("FormVelnorSayilar.");
        const QString tsv = dir.filePath(QStringLiteral("key.tsv"));
        // Exporting the key before any sheet is generated ends with exit code 2.
        QCOMPARE(runBatch({"export", s + "QuickRepSayilar.key", tsv}).code, 2);
        // With seed 5 a comparison sheet is generated first; the export then succeeds and the file
        // holds the last answer cell, Cevap48, and the key's heading.
        const BatchRun run = runBatch({"--seed", "5", "choose", s + "ComboBox1", "Karşılaştırma", "click", s + "ButtonHazirla",
                                       "export", s + "QuickRepSayilar.key", tsv});
        QCOMPARE(run.code, 0);
        const QString text = QString::fromUtf8(readFile(tsv));
        QVERIFY(text.contains(QStringLiteral("Cevap48")));
        QVERIFY(text.contains(QStringLiteral("Cevap Anahtarı")));
    }
};

QTEST_MAIN(TestSayilarKey)
#include "tst_sayilar_key.moc"
