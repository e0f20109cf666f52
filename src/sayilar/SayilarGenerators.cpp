/*
 * Draws the 48 problems of a number sheet and renders each as the text and instruction the page
 * prints. generateSayilar picks one helper per kind, each consuming `random` in a fixed order, and
 * stores the numbers in a SayilarSheet. text() and instruction() then read that sheet, with
 * `digits` and `choice` deciding labels and wording. The digit helpers set how often zeros appear,
 * and buildNumber assembles digits into a number of exact length.
 */
#include "SayilarGenerators.h"

#include "RandomSource.h"
#include "Digits.h"

#include <algorithm>
#include <array>

namespace {

// 0 about one time in five: zeros inside a number, but not too many.
int lightZeroDigit(RandomSource& random)
{
    int d = random.below(10);
    // With a tenth chance of 0 per draw, a nonzero first draw gets one redraw: 1/10 + 9/10 · 1/10
    // = 19/100 zeros.
    if (d != 0)
        d = random.below(10);
    return d;
}

// 0 more than one time in four, so the numbers to read have many inner zeros.
int heavyZeroDigit(RandomSource& random)
{
    int d = random.below(10);
    if (d != 0)
        d = random.below(10);
    // A second redraw raises the chance of 0 to 1/10 + 9/100 + 81/1000 = 271/1000.
    if (d != 0)
        d = random.below(10);
    return d;
}

int plainDigit(RandomSource& random) { return random.below(10); }

// Ones first; a leading 0 becomes 2..9 so the number keeps its length.
template <typename DigitDraw>
int buildNumber(int length, RandomSource& random, DigitDraw drawDigit)
{
    int value = 0;
    int weight = 1;
    for (int k = 1; k <= length; ++k) {
        int d = drawDigit(random);
        // Only the last, leading digit is forced nonzero; inner zeros stay. Length 3 with draws 4,
        // 0, 0 gets a leading 2..9, say 5, giving 504.
        if (k == length && d == 0)
            d = random.below(8) + 2;
        value += d * weight;
        weight *= 10;
    }
    return value;
}

int drawReadingNumber(int digits, RandomSource& random)
{
    const int half = digits / 2;
    for (;;) {
        // Length starts at half + digits % 2: for 4 digits half is 2 and lengths start at 2; for 5
        // they start at 3.
        const int length = random.below(half + 1) + half + digits % 2;
        const int number = buildNumber(length, random, heavyZeroDigit);
        // Numbers under 10^half are redrawn. For 4 digits a two-digit number is always below 100,
        // so only lengths 3 and 4 survive.
        if (number >= powerOfTen(half))
            return number;
    }
}

// Words the rule drops count as zero digits, so the number is what the words say.
int drawWrittenNumber(int digits, int problem, RandomSource& random)
{
    const int groups = wordGroupCount(digits);
    // For 5 or 6 digits, the last problem of each column (24 and 48) keeps only a ones digit in
    // its lowest group.
    const bool shortLowGroup = (digits == 5 || digits == 6) && (problem == 24 || problem == 48);
    int number = 0;
    for (int g = groups; g >= 1; --g) {
        const int u = lightZeroDigit(random);
        int t = lightZeroDigit(random);
        int c = lightZeroDigit(random);
        // The top group holds only the digits left over. 7 digits give 3 groups and digits % 3 ==
        // 1, so the top group is a lone units digit.
        if (g == groups && digits % 3 == 1)
            t = c = 0;
        if (g == groups && digits % 3 == 2)
            c = 0;
        if (g == 1 && shortLowGroup)
            t = c = 0;
        // Groups are appended from the highest, each shifting the earlier ones up by three places.
        number = number * 1000 + c * 100 + t * 10 + u;
    }
    return number;
}

// A small number drawn when p >= 4 gets two more chances to reach half the digits.
int drawComparedNumber(int digits, RandomSource& random)
{
    const int range = powerOfTen(digits);
    int x = random.below(range) + 1;
    if (digits >= 4) {
        const int bound = powerOfTen(digits / 2);
        // For 6 digits the bound is 1000, so an x under 1000 is drawn again at most twice and may
        // still stay small.
        for (int chance = 0; chance < 2; ++chance)
            if (x < bound)
                x = random.below(range) + 1;
    }
    return x;
}

QVector<int> drawOrderedNumbers(int digits, int problem, RandomSource& random)
{
    const int range = powerOfTen(digits) - 1;
    QVector<int> a(5);
    for (int& n : a)
        n = random.below(range) + 1;
    // The first and last problem of each column stay short, to start and end a column gently.
    if (digits > 4 && (problem == 1 || problem == 24 || problem == 25 || problem == 48))
        for (int& n : a)
            n = random.below(9999) + 1;
    // A number equal to an earlier one of the row is drawn once more from the full range.
    for (int j = 1; j < 5; ++j)
        if (std::find(a.begin(), a.begin() + j, a[j]) != a.begin() + j)
            a[j] = random.below(range) + 1;
    return a;
}

SayilarProblem drawRounding(int digits, RandomSource& random)
{
    int length = 2;
    int place = 1;
    if (digits > 2) {
        length = random.below(2) + digits - 1;
        // The number has digits - 1 or digits digits, and place stays below its length, so the
        // rounded place lies inside the number. For example, 5 digits and length 4 give places 1
        // to 3.
        place = random.below(length - 1) + 1;
    }
    return {{buildNumber(length, random, plainDigit)}, place};
}

QString roundingLabel(int place)
{
    static const std::array<const char*, 8> labels{"(onlar)",      "(yüzler)",    "(binler)",        "(on binler)",
                                                   "(yüz binler)", "(milyonlar)", "(on milyonlar)", "(yüz milyonlar)"};
    // Place is 1-based; with at most 9 digits it stays within 1..8, the label count.
    return QString::fromUtf8(labels[place - 1]);
}

QString joined(const QVector<int>& numbers, const QString& separator)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(separator);
}

}

// 1 to 3 digits give one group, 4 to 6 two, and 7 to 9 three; for example, 7 gives 6 / 3 + 1 = 3.
int wordGroupCount(int digits) { return digits <= 3 ? 1 : (digits - 1) / 3 + 1; }

QString sayilarDigitNotice(const SayilarOptions& options)
{
    if (options.kind == SayilarKind::Yuvarlama && options.digits < 2)
        return QStringLiteral("Bu alıştırmalarda 2 sayısından daha küçük değer kabul edilemeyeceğinden \n"
                              "dolayı basamak sayısı 2 olarak işleme konmuştur");
    return {};
}

QString SayilarSheet::instruction() const
{
    switch (kind) {
    case SayilarKind::Okuma:
        return QStringLiteral("Aşağıdaki sayıların okunuşunu yazınız.");
    case SayilarKind::Yazma:
        return QStringLiteral("Aşağıdaki sayıları rakamla yazınız.");
    case SayilarKind::Karsilastirma:
        return QStringLiteral("Aşağıdaki sayıları karşılaştırınız.");
    case SayilarKind::Siralama:
        return choice == 0 ? QStringLiteral("Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.")
                           : QStringLiteral("Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.");
    case SayilarKind::TekCift:
        return choice == 0 ? QStringLiteral("Aşağıdaki sayılardan çift olanları işaretleyiniz.")
                           : QStringLiteral("Aşağıdaki sayılardan tek olanları işaretleyiniz.");
    case SayilarKind::Yuvarlama:
        return QStringLiteral("Aşağıdaki sayıları yuvarlayınız.");
    }
    return {};
}

QString SayilarSheet::text(int problem) const
{
    const SayilarProblem& p = problems[problem - 1];
    switch (kind) {
    case SayilarKind::Okuma:
        return QString::number(p.numbers[0]);
    case SayilarKind::Yazma:
        return turkishWords(p.numbers[0]);
    case SayilarKind::Karsilastirma:
        return joined(p.numbers, SayilarCompareDots);
    case SayilarKind::Siralama:
    case SayilarKind::TekCift:
        return joined(p.numbers, QStringLiteral(", "));
    case SayilarKind::Yuvarlama:
        // Two-digit numbers can only be rounded to the tens, so they carry no label.
        return QString::number(p.numbers[0]) + QStringLiteral("   ") + (digits == 2 ? QString() : roundingLabel(p.place));
    }
    return {};
}

bool SayilarSheet::wide() const { return kind == SayilarKind::Yazma && wordGroupCount(digits) == 3; }

SayilarSheet generateSayilar(const SayilarOptions& options, RandomSource& random)
{
    SayilarSheet sheet;
    sheet.kind = options.kind;
    // Rounding needs two digits, so one digit is raised to two here, matching sayilarDigitNotice.
    sheet.digits = options.kind == SayilarKind::Yuvarlama ? std::max(options.digits, 2) : options.digits;
    sheet.problems.resize(SayilarProblemCount);
    const int p = sheet.digits;
    switch (options.kind) {
    case SayilarKind::Okuma:
        // Left and right problem of each line are drawn together.
        for (int i = 1; i <= SayilarColumnLength; ++i) {
            // Problem i and problem i + 24 share a line, so the draws alternate between the
            // columns.
            sheet.problems[i - 1].numbers = {drawReadingNumber(p, random)};
            sheet.problems[i + SayilarColumnLength - 1].numbers = {drawReadingNumber(p, random)};
        }
        break;
    case SayilarKind::Yazma:
        for (int i = 1; i <= SayilarProblemCount; ++i)
            sheet.problems[i - 1].numbers = {drawWrittenNumber(p, i, random)};
        break;
    case SayilarKind::Karsilastirma:
        for (SayilarProblem& problem : sheet.problems) {
            const int x = drawComparedNumber(p, random);
            problem.numbers = {x, drawComparedNumber(p, random)};
        }
        break;
    case SayilarKind::Siralama:
        for (int i = 1; i <= SayilarProblemCount; ++i)
            sheet.problems[i - 1].numbers = drawOrderedNumbers(p, i, random);
        // The choice is drawn after all the problems; moving it would change every sheet drawn
        // from a given state.
        sheet.choice = random.below(2);
        break;
    case SayilarKind::TekCift:
        for (SayilarProblem& problem : sheet.problems)
            for (int j = 0; j < 5; ++j)
                problem.numbers << random.below(powerOfTen(p)) + 1;
        sheet.choice = random.below(2);
        break;
    case SayilarKind::Yuvarlama:
        for (SayilarProblem& problem : sheet.problems)
            problem = drawRounding(p, random);
        break;
    }
    return sheet;
}
