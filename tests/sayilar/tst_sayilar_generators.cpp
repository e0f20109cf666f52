/*
 * Tests generateSayilar for each SayilarKind and digit count: single problems and whole sheets
 * from fixed seeds, then a rule checker, problemFault, applied to 60 seeded sheets for every kind
 * with 1 to 9 digits. readTurkish turns number words back into a value, so written problems can be
 * compared with the number drawn. wholeSheetLeavesTheNextDraw counts the draws a sheet consumes by
 * advancing a twin source with below(1) and comparing low(). The last test checks that Yuvarlama
 * treats one digit as two and shows a notice for it.
 */
#include "RandomSource.h"
#include "SayilarGenerators.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// All six kinds; problemsKeepTheirRule builds one row per kind for each digit count 1 to 9, 54
// rows.
const QList<SayilarKind> AllKinds{SayilarKind::Okuma,    SayilarKind::Yazma,   SayilarKind::Karsilastirma,
                                  SayilarKind::Siralama, SayilarKind::TekCift, SayilarKind::Yuvarlama};

// Ten to the power n for n ≥ 0; at most 9 digits are used, giving 1000000000, which still fits in
// int.
int power10(int n)
{
    int v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

// Counts the characters of the decimal text, so 0 has one digit and 9999 has four.
int digitCount(long long n) { return int(QString::number(n).size()); }

// What a pupil writes in digits for Turkish number words: "bin" and
// "milyon" with no number before them count one thousand and one million.
std::optional<long long> readTurkish(const QString& text)
{
    static const QHash<QString, int> units{
        {u"bir"_s, 1},     {u"iki"_s, 2},    {u"üç"_s, 3},     {u"dört"_s, 4},   {u"beş"_s, 5},    {u"altı"_s, 6},
        {u"yedi"_s, 7},    {u"sekiz"_s, 8},  {u"dokuz"_s, 9},  {u"on"_s, 10},    {u"yirmi"_s, 20}, {u"otuz"_s, 30},
        {u"kırk"_s, 40},   {u"elli"_s, 50},  {u"altmış"_s, 60}, {u"yetmiş"_s, 70}, {u"seksen"_s, 80}, {u"doksan"_s, 90}};
    // "sıfır" is accepted only as the whole text.
    if (text == u"sıfır"_s)
        return 0;
    long long total = 0;
    int group = 0;
    // Worked through, "iki yüz kırk altı": iki makes group 2, yüz turns it into 200, kırk gives
    // 240 and altı gives 246.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (units.contains(word)) {
            group += units[word];
        } else if (word == u"yüz"_s) {
            // A bare "yüz" stands for 100; otherwise it multiplies the units collected so far, so
            // "iki yüz" is 200.
            group = (group == 0 ? 1 : group) * 100;
        } else if (word == u"bin"_s || word == u"milyon"_s) {
            // Closes a three-digit group: "yirmi dokuz bin" adds 29 * 1000 to the total and clears
            // the group for the next words.
            total += (group == 0 ? 1 : group) * (word == u"bin"_s ? 1000LL : 1000000LL);
            group = 0;
        } else {
            // Any unknown word makes the whole text unreadable.
            return std::nullopt;
        }
    }
    // Whatever is left in the group is the last three digits, e.g. "doksan üç" after "bin" adds
    // 93.
    return total + group;
}

QStringList sheetTexts(const SayilarSheet& sheet)
{
    QStringList texts;
    // Problem numbers start at 1.
    for (int i = 1; i <= SayilarProblemCount; ++i)
        texts << sheet.text(i);
    return texts;
}

QList<long long> numbersIn(const QString& text, const QString& separator)
{
    QList<long long> numbers;
    // A part that is not a number becomes 0, which the checks reject because every number must be
    // at least 1.
    for (const QString& part : text.split(separator))
        numbers << part.toLongLong();
    return numbers;
}

// Empty when problem i of a sheet keeps the rule of its kind.
QString problemFault(SayilarKind kind, int digits, int i, const QString& text)
{
    // Every fault message names the problem's index and its text.
    const auto fault = [&](const QString& why) { return QStringLiteral("problem %1 '%2': %3").arg(i).arg(text, why); };
    // Upper bound from the digit count, e.g. 4 digits gives 10000.
    const long long top = power10(digits);
    switch (kind) {
    case SayilarKind::Okuma: {
        const int length = digitCount(text.toLongLong());
        // The text must equal its own value reformatted, which rules out leading zeros and blanks,
        // and its length runs from half the digits plus one up to all of them: for 4 digits, 3 or
        // 4.
        if (text != QString::number(text.toLongLong()) || length < digits / 2 + 1 || length > digits)
            return fault(QStringLiteral("length"));
        return {};
    }
    case SayilarKind::Yazma: {
        const auto value = readTurkish(text);
        if (!value)
            return fault(QStringLiteral("not Turkish number words"));
        // simplified() rejects doubled or edge blanks; the pattern rejects "bir bin" at the start
        // or right after "milyon".
        if (text != text.simplified() || text.contains(QRegularExpression(QStringLiteral("(^|milyon )bir bin"))))
            return fault(QStringLiteral("blanks, or one thousand read as bir bin"));
        if (*value >= top)
            return fault(QStringLiteral("digits"));
        // Problems 24 and 48 of five or six digits end in a ones word at most.
        if ((digits == 5 || digits == 6) && (i == 24 || i == 48) && *value % 1000 > 9)
            return fault(QStringLiteral("last group"));
        return {};
    }
    case SayilarKind::Karsilastirma: {
        // Two numbers joined by " ..... ", each from 1 up to and including top.
        const QList<long long> n = numbersIn(text, QStringLiteral(" ..... "));
        if (n.size() != 2 || n[0] < 1 || n[0] > top || n[1] < 1 || n[1] > top)
            return fault(QStringLiteral("bounds"));
        return {};
    }
    case SayilarKind::Siralama:
    case SayilarKind::TekCift: {
        const QList<long long> n = numbersIn(text, QStringLiteral(", "));
        // Siralama numbers stay below top, while TekCift numbers may reach top itself.
        const long long largest = kind == SayilarKind::Siralama ? top - 1 : top;
        if (n.size() != 5 || *std::min_element(n.begin(), n.end()) < 1 || *std::max_element(n.begin(), n.end()) > largest)
            return fault(QStringLiteral("bounds"));
        // The first number of a column's first and last problem is never redrawn, so it stays short.
        if (kind == SayilarKind::Siralama && digits > 4 && (i == 1 || i == 24 || i == 25 || i == 48) && n[0] > 9999)
            return fault(QStringLiteral("short problem"));
        return {};
    }
    case SayilarKind::Yuvarlama: {
        static const QStringList labels{"(onlar)",      "(yüzler)",    "(binler)",        "(on binler)",
                                        "(yüz binler)", "(milyonlar)", "(on milyonlar)", "(yüz milyonlar)"};
        // The number and its place label are separated by three blanks; the label may be empty, as
        // in "41   ".
        const int gap = int(text.indexOf(QStringLiteral("   ")));
        const QString number = text.left(gap), label = text.mid(gap + 3);
        const int length = int(number.size());
        if (gap < 0 || number != QString::number(number.toLongLong()))
            return fault(QStringLiteral("form"));
        if (digits <= 2)
            return length == 2 && label.isEmpty() ? QString() : fault(QStringLiteral("two digits, no label"));
        // "(onlar)" is place 1; the place must be below the length, so 9-digit "323265047
        // (milyonlar)" has place 6 ≤ 8, and the length may be one digit short of the setting.
        const int place = int(labels.indexOf(label)) + 1;
        if (length < digits - 1 || length > digits || place < 1 || place > length - 1)
            return fault(QStringLiteral("length or place"));
        return {};
    }
    }
    // Reached only for a kind value the switch does not list.
    return fault(QStringLiteral("kind"));
}

}

// Lets SayilarKind travel through addColumn and QFETCH.
Q_DECLARE_METATYPE(SayilarKind)

class TestSayilarGenerators : public QObject {
    Q_OBJECT
private slots:
    // Worked out by hand from the raw draws (velnor-batch --seed N draw ...).
    void handWorkedProblems_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<SayilarKind>("kind");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("text");
        // b=2 -> 4 digits, heavy-zero ones 9,7,2 tens 8,4,5 hundreds 3,7,9 thousands 7,0 -> 3+2
        QTest::newRow("reading, left 1") << 7u << SayilarKind::Okuma << 4 << 1 << "5952";
        // b=1 -> 3 digits: ones 4,0 tens 8,9,9 hundreds 2,3,1
        QTest::newRow("reading, right 1 drawn next") << 7u << SayilarKind::Okuma << 4 << 25 << "190";
        // thousands group: u 4,9 t 7,2 c 8,4 (dropped); ones group: u 5,3 t 7,9 c 7,0
        QTest::newRow("writing, 5 digits") << 7u << SayilarKind::Yazma << 5 << 1 << "yirmi dokuz bin doksan üç";
        // x 1185+1 y 3786+1
        QTest::newRow("comparing") << 21u << SayilarKind::Karsilastirma << 4 << 1 << "1186 ..... 3787";
        // x 3859+1, y 54+1 below 100 is drawn again: 984+1
        QTest::newRow("comparing, one redraw") << 21u << SayilarKind::Karsilastirma << 4 << 5 << "3860 ..... 985";
        // five drawn to 99999, then again to 9999: 763 906 93 5543 38 (+1 each)
        QTest::newRow("ordering, short first problem") << 4u << SayilarKind::Siralama << 5 << 1 << "764, 907, 94, 5544, 39";
        QTest::newRow("ordering, problem 2") << 4u << SayilarKind::Siralama << 5 << 2 << "231, 55461, 46938, 53, 49333";
        // L=1+8 r=5+1; digits 7,4,0,5,6,2,3,2,3
        QTest::newRow("rounding, millions") << 10u << SayilarKind::Yuvarlama << 9 << 1 << "323265047   (milyonlar)";
        // L=0+8 r=6+1; digits 5,2,0,4,0,6,8,7
        QTest::newRow("rounding, ten millions") << 12u << SayilarKind::Yuvarlama << 9 << 1 << "78604025   (on milyonlar)";
        // L=1+8 r=7+1; digits 5,9,7,1,4,3,0,5,1
        QTest::newRow("rounding, hundred millions") << 33u << SayilarKind::Yuvarlama << 9 << 1 << "150341795   (yüz milyonlar)";
        // one digit is drawn as two: ones 1, tens 0 -> 2+2
        QTest::newRow("rounding, 1 as 2") << 50u << SayilarKind::Yuvarlama << 1 << 1 << "41   ";
        QTest::newRow("rounding, 1 as 2, problem 2") << 50u << SayilarKind::Yuvarlama << 1 << 2 << "58   ";
    }
    void handWorkedProblems()
    {
        QFETCH(uint, seed);
        QFETCH(SayilarKind, kind);
        QFETCH(int, digits);
        QFETCH(int, problem);
        QFETCH(QString, text);
        RandomSource random;
        random.seed(seed);
        // Each row checks only the problem at the given 1-based index.
        QCOMPARE(generateSayilar({kind, digits}, random).text(problem), text);
    }

    // Whole sheets followed through the raw draw output: the draws a sheet
    // takes (so the next draw is where the rule leaves it), the instruction
    // and problems 24 and 48.
    void wholeSheetLeavesTheNextDraw_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<SayilarKind>("kind");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("problem24");
        QTest::addColumn<QString>("problem48");
        QTest::newRow("reading 4") << 7u << SayilarKind::Okuma << 4 << 634 << "Aşağıdaki sayıların okunuşunu yazınız." << "1987"
                                   << "7676";
        QTest::newRow("reading 1") << 3u << SayilarKind::Okuma << 1 << 191 << "Aşağıdaki sayıların okunuşunu yazınız." << "1" << "7";
        QTest::newRow("writing 5") << 7u << SayilarKind::Yazma << 5 << 548 << "Aşağıdaki sayıları rakamla yazınız." << "yedi bin"
                                   << "kırk beş bin altı";
        QTest::newRow("writing 9") << 2u << SayilarKind::Yazma << 9 << 826 << "Aşağıdaki sayıları rakamla yazınız."
                                   << "otuz bir milyon beş yüz altmış iki bin iki yüz kırk altı"
                                   << "altı yüz seksen milyon yedi yüz doksan bin yedi yüz doksan altı";
        QTest::newRow("comparing 4") << 21u << SayilarKind::Karsilastirma << 4 << 118 << "Aşağıdaki sayıları karşılaştırınız."
                                     << "1914 ..... 2455" << "4657 ..... 7271";
        QTest::newRow("ordering 5") << 4u << SayilarKind::Siralama << 5 << 261
                                    << "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız." << "22, 5933, 7834, 4118, 3751"
                                    << "7488, 39, 7417, 9630, 2128";
        QTest::newRow("odd and even 3") << 8u << SayilarKind::TekCift << 3 << 241
                                        << "Aşağıdaki sayılardan çift olanları işaretleyiniz." << "875, 50, 780, 933, 465"
                                        << "72, 73, 943, 593, 725";
        QTest::newRow("rounding 9") << 10u << SayilarKind::Yuvarlama << 9 << 511 << "Aşağıdaki sayıları yuvarlayınız."
                                    << "803061886   (yüz milyonlar)" << "511682971   (on binler)";
        QTest::newRow("rounding 1") << 50u << SayilarKind::Yuvarlama << 1 << 102 << "Aşağıdaki sayıları yuvarlayınız." << "86   "
                                    << "40   ";
    }
    void wholeSheetLeavesTheNextDraw()
    {
        QFETCH(uint, seed);
        QFETCH(SayilarKind, kind);
        QFETCH(int, digits);
        QFETCH(int, draws);
        QFETCH(QString, instruction);
        QFETCH(QString, problem24);
        QFETCH(QString, problem48);
        RandomSource random, expected;
        random.seed(seed);
        expected.seed(seed);
        const SayilarSheet sheet = generateSayilar({kind, digits}, random);
        QCOMPARE(sheet.instruction(), instruction);
        QCOMPARE(sheet.text(24), problem24);
        QCOMPARE(sheet.text(48), problem48);
        // Advancing a twin source by exactly this many draws must bring it to the same low() as
        // the source the sheet used, so the sheet took precisely that many draws.
        for (int i = 0; i < draws; ++i)
            expected.below(1);
        QCOMPARE(random.low(), expected.low());
    }

    void problemsKeepTheirRule_data()
    {
        QTest::addColumn<SayilarKind>("kind");
        QTest::addColumn<int>("digits");
        for (SayilarKind kind : AllKinds)
            for (int digits = 1; digits <= 9; ++digits)
                QTest::addRow("kind %d, %d digits", int(kind), digits) << kind << digits;
    }
    void problemsKeepTheirRule()
    {
        QFETCH(SayilarKind, kind);
        QFETCH(int, digits);
        QSet<int> lengths;
        QSet<QString> instructions;
        RandomSource random;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            // Multiplying by 104729 spreads the seeds apart.
            random.seed(seed * 104729u);
            random.resetCounters();
            const SayilarSheet sheet = generateSayilar({kind, digits}, random);
            // No draw may be asked for with a non-positive bound.
            QCOMPARE(random.nonPositiveCalls(), 0);
            QCOMPARE(sheet.problems.size(), SayilarProblemCount);
            instructions << sheet.instruction();
            // Only Yazma sheets of 7 or more digits are wide.
            QCOMPARE(sheet.wide(), kind == SayilarKind::Yazma && digits >= 7);
            const QStringList texts = sheetTexts(sheet);
            for (int i = 1; i <= SayilarProblemCount; ++i) {
                const QString fault = problemFault(kind, digits, i, texts[i - 1]);
                QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" (seed %1)").arg(seed)));
                if (kind == SayilarKind::Okuma)
                    lengths << int(texts[i - 1].size());
                if (kind == SayilarKind::Yazma) // the words read back as the number drawn
                    QCOMPARE(*readTurkish(texts[i - 1]), (long long)sheet.problems[i - 1].numbers[0]);
            }
        }
        if (kind == SayilarKind::Okuma) { // every length from half the digits plus one up to all of them
            QSet<int> expected;
            for (int n = digits / 2 + 1; n <= digits; ++n)
                expected << n;
            QCOMPARE(lengths, expected);
        }
        // Over 60 sheets, Siralama and TekCift must show exactly two different instructions and
        // every other kind exactly one.
        QCOMPARE(instructions.size(), kind == SayilarKind::Siralama || kind == SayilarKind::TekCift ? 2 : 1);
    }

    void roundingNeedsTwoDigits()
    {
        const QString notice = QStringLiteral("Bu alıştırmalarda 2 sayısından daha küçük değer kabul edilemeyeceğinden \n"
                                              "dolayı basamak sayısı 2 olarak işleme konmuştur");
        // The notice, with its line break, appears only for Yuvarlama with one digit.
        QCOMPARE(sayilarDigitNotice({SayilarKind::Yuvarlama, 1}), notice);
        QCOMPARE(sayilarDigitNotice({SayilarKind::Yuvarlama, 2}), QString());
        for (SayilarKind kind : AllKinds)
            if (kind != SayilarKind::Yuvarlama)
                QCOMPARE(sayilarDigitNotice({kind, 1}), QString());
        RandomSource one, two;
        one.seed(77);
        two.seed(77);
        // With the same seed, a one-digit Yuvarlama sheet must equal the two-digit sheet problem
        // for problem.
        QCOMPARE(sheetTexts(generateSayilar({SayilarKind::Yuvarlama, 1}, one)),
                 sheetTexts(generateSayilar({SayilarKind::Yuvarlama, 2}, two)));
    }
};

// QTEST_MAIN runs every private slot; the moc include is needed because this file itself declares
// a Q_OBJECT class.
QTEST_MAIN(TestSayilarGenerators)
#include "tst_sayilar_generators.moc"
