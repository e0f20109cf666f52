/*
 * Draws the 26 rows of a fraction-exercise sheet and turns each row into the texts printed in its
 * cells. generateAlistirma calls rowOf once per row with one random source. rowOf chooses by sheet
 * kind which drawing helpers run, and the Assorted kind picks a task for each row, so each row's
 * draws follow from the kind and the draws before it. alistirmaTexts gives a row's numerator,
 * denominator, whole part and line text. lineText words the line by task and sheet, and
 * fractionInWords and locativeSuffix name a fraction in Turkish.
 */
#include "KesirAlistirmaGenerators.h"

#include "RandomSource.h"

namespace {

// Denominators 2..n+1; the whole part and an improper numerator as the fraction kind asks.
Fraction drawByKind(RandomSource& random, int n, AlistirmaFractions fractions)
{
    Fraction f;
    // With n = 8 the denominator is 2..9; with n = 5 it is 2..6.
    f.denominator = random.below(n) + 2;
    const int d = f.denominator;
    // An improper numerator is d..2d-1 and a proper one 1..d-1: with d = 4, that is 4..7 or 1..3.
    // For d = 2 the proper range is just 1.
    f.numerator = fractions == AlistirmaFractions::Improper ? random.below(d) + d : random.below(d - 1) + 1;
    if (fractions == AlistirmaFractions::MixedNumber) {
        f.whole = random.below(5) + 1;
    } else if (fractions == AlistirmaFractions::Any) {
        // Under Any, below(3) == 1 adds a whole part to the proper numerator already drawn.
        // Otherwise below(2) == 1 redraws the numerator as improper, and the rest stay proper.
        if (random.below(3) == 1)
            f.whole = random.below(5) + 1;
        else if (random.below(2) == 1)
            f.numerator = random.below(d) + d;
    }
    return f;
}

// Always a mixed number, whatever the fraction kind.
Fraction mixedNumberToConvert(RandomSource& random)
{
    Fraction f;
    // The denominator is always 2..9, whatever the fraction kind. With d = 3 the numerator is 1 or
    // 2.
    f.denominator = random.below(8) + 2;
    f.numerator = random.below(f.denominator - 1) + 1;
    f.whole = random.below(5) + 1;
    return f;
}

// D..6D-1 over D: an improper fraction, sometimes a whole number.
Fraction improperToConvert(RandomSource& random)
{
    Fraction f;
    f.denominator = random.below(8) + 2;
    const int wholes = random.below(5) + 1;
    // With D = 4 and wholes 3, a remainder of 0 gives 12/4, a whole number, and 3 gives 15/4; in
    // all, D..6D-1.
    f.numerator = wholes * f.denominator + random.below(f.denominator);
    return f;
}

AlistirmaRow expandRow(RandomSource& random, const Fraction& drawn)
{
    // The factor is 2..6 and the fraction stays as drawn.
    return {AlistirmaTask::Expand, drawn, random.below(5) + 2};
}

// The drawn fraction is printed enlarged, by a alone or by a x b for "en sade".
AlistirmaRow simplifyRow(RandomSource& random, Fraction drawn)
{
    // Both a and b are drawn on every call, even when b goes unused.
    const int a = random.below(3) + 2;
    const int b = random.below(3) + 2;
    // One draw in five asks for lowest terms.
    const bool fully = random.below(5) == 1;
    const int factor = fully ? a * b : a;
    // The whole part is untouched. At the largest, an improper 11/6 from drawByKind(5) times 4·4 =
    // 16 prints 176/96.
    drawn.numerator *= factor;
    drawn.denominator *= factor;
    // For SimplifyFully the factor is only the enlargement: a drawn 2/4 times 6 prints 12/24,
    // whose lowest terms 1/2 take a division by 12.
    return {fully ? AlistirmaTask::SimplifyFully : AlistirmaTask::SimplifyBy, drawn, factor};
}

AlistirmaRow writeRow(RandomSource& random, const Fraction& drawn)
{
    AlistirmaRow row{AlistirmaTask::Write, drawn};
    // Bolu wording for one draw in two, else the locative.
    row.wording = random.below(2) == 1 ? Wording::Bolu : Wording::Locative;
    return row;
}

AlistirmaRow assortedRow(RandomSource& random, AlistirmaFractions fractions)
{
    // The fraction is drawn before the task, even for tasks 4, 5 and 7, which use other fractions.
    const Fraction drawn = drawByKind(random, 8, fractions);
    // Tasks 1..7; 7 falls to default and simplifies a fraction with a denominator of at most 6.
    switch (random.below(7) + 1) {
    case 1:
        return {AlistirmaTask::DrawFigure, drawn};
    case 2:
        return {AlistirmaTask::Read, drawn};
    case 3:
        return writeRow(random, drawn);
    case 4:
        return {AlistirmaTask::ToImproper, mixedNumberToConvert(random)};
    case 5:
        return {AlistirmaTask::ToMixedNumber, improperToConvert(random)};
    case 6:
        return expandRow(random, drawn);
    default:
        return simplifyRow(random, drawByKind(random, 5, fractions));
    }
}

AlistirmaRow rowOf(AlistirmaKind kind, AlistirmaFractions fractions, RandomSource& random)
{
    switch (kind) {
    case AlistirmaKind::Assorted:
        return assortedRow(random, fractions);
    case AlistirmaKind::DrawFigure:
        return {AlistirmaTask::DrawFigure, drawByKind(random, 8, fractions)};
    case AlistirmaKind::Read:
        return {AlistirmaTask::Read, drawByKind(random, 8, fractions)};
    case AlistirmaKind::Write:
        return writeRow(random, drawByKind(random, 8, fractions));
    case AlistirmaKind::ToImproper:
        return {AlistirmaTask::ToImproper, mixedNumberToConvert(random)};
    case AlistirmaKind::ToMixedNumber:
        return {AlistirmaTask::ToMixedNumber, improperToConvert(random)};
    case AlistirmaKind::Expand:
        return expandRow(random, drawByKind(random, 8, fractions));
    case AlistirmaKind::Simplify:
        return simplifyRow(random, drawByKind(random, 5, fractions));
    }
    // Reached only for a value outside the enumeration, and yields a default row.
    return {};
}

}

bool needsFractionKind(AlistirmaKind kind)
{
    // The conversion kinds draw through mixedNumberToConvert and improperToConvert, which take no
    // fraction kind.
    return kind != AlistirmaKind::ToImproper && kind != AlistirmaKind::ToMixedNumber;
}

QString alistirmaInstruction(AlistirmaKind kind)
{
    switch (kind) {
    case AlistirmaKind::Assorted:
        return QStringLiteral("Aşağıdaki alıştırmaları yapınız.");
    case AlistirmaKind::DrawFigure:
        return QStringLiteral("Aşağıdaki kesirlerin şekillerini çiziniz.");
    case AlistirmaKind::Read:
        return QStringLiteral("Aşağıdaki kesirlerin okunuşunu yazınız.");
    case AlistirmaKind::Write:
        return QStringLiteral("Aşağıdaki kesirleri yazınız.");
    case AlistirmaKind::ToImproper:
        return QStringLiteral("Aşağıdaki tam sayılı kesirleri bileşik kesre çeviriniz.");
    case AlistirmaKind::ToMixedNumber:
        return QStringLiteral("Aşağıdaki bileşik kesirleri tam sayılı kesre çeviriniz.");
    case AlistirmaKind::Expand:
        return QStringLiteral("Aşağıdaki kesirleri genişletiniz.");
    case AlistirmaKind::Simplify:
        return QStringLiteral("Aşağıdaki kesirleri sadeleştiriniz.");
    }
    return {};
}

QString locativeSuffix(int number)
{
    // The suffix follows the last vowel of the last word read (back a/ı/o/u
    // take -da, front e/i/ö/ü -de) and turns to -t after ç, ş, t, k.
    static const char* const units[10] = {"'da", "'de", "'de", "'te", "'te", "'te", "'da", "'de", "'de", "'da"};
    // on, yirmi, otuz, kırk, elli, altmış, yetmiş, seksen, doksan
    static const char* const tens[10] = {"", "'da", "'de", "'da", "'ta", "'de", "'ta", "'te", "'de", "'da"};
    // Negating in unsigned arithmetic gives the magnitude of any int, the smallest included,
    // without overflow.
    const unsigned n = number < 0 ? 0u - unsigned(number) : unsigned(number);
    // Zero and every number not ending in 0 take the suffix of the last digit; zero takes
    // units[0].
    if (n % 10 != 0 || n == 0)
        return QLatin1String(units[n % 10]);
    // Tens by their tens digit: 40 gives tens[4], 'ta, and 20 gives 'de.
    if (n % 100 != 0)
        return QLatin1String(tens[n / 10 % 10]);
    // yüz and bin end in a front vowel; milyon and milyar in a back one.
    if (n % 1000000 != 0)
        return QStringLiteral("'de");
    // 300 and 2000 stop above with 'de; 3000000 reaches here.
    return QStringLiteral("'da");
}

QString fractionInWords(const Fraction& f, Wording wording)
{
    QString words;
    // A whole part of 0 adds nothing; any other value is written.
    if (f.whole != 0)
        words = QString::number(f.whole) + QStringLiteral(" tam ");
    if (wording == Wording::Bolu)
        return words + QString::number(f.numerator) + QStringLiteral(" bölü ") + QString::number(f.denominator);
    // The locative form reads the denominator first: {2, 3, 4} gives 2 tam 4'te 3.
    return words + QString::number(f.denominator) + locativeSuffix(f.denominator) + QLatin1Char(' ')
        + QString::number(f.numerator);
}

namespace {

QString lineText(AlistirmaKind sheet, const AlistirmaRow& row)
{
    // The assorted sheet names each row's task in its line; one-task sheets leave that to the
    // instruction.
    const bool assorted = sheet == AlistirmaKind::Assorted;
    switch (row.task) {
    case AlistirmaTask::DrawFigure:
        // A line holding only a space counts as having no words in answerLeft, so the key puts the
        // answer just right of the fraction.
        return assorted ? QStringLiteral("Kesrinin şeklini çiziniz.") : QStringLiteral(" ");
    case AlistirmaTask::Read:
        return assorted ? QStringLiteral("Kesrinin okunuşunu yazınız.") : QStringLiteral(" ");
    case AlistirmaTask::Write:
        // Write lines give the fraction only in words; alistirmaTexts leaves its digit cells
        // empty.
        return assorted ? QLatin1Char('"') + fractionInWords(row.fraction, row.wording) + QStringLiteral("\" kesrini yazınız.")
                        : QStringLiteral("= ") + fractionInWords(row.fraction, row.wording);
    case AlistirmaTask::ToImproper:
        return assorted ? QStringLiteral(" kesrini bileşik kesre çeviriniz.") : QStringLiteral("= ");
    case AlistirmaTask::ToMixedNumber:
        return assorted ? QStringLiteral(" kesrini tam sayılı kesre çeviriniz.") : QStringLiteral("= ");
    case AlistirmaTask::Expand:
        // Expand and simplify lines read the same on every sheet kind.
        return QStringLiteral("kesrini %1 ile genişletiniz.").arg(row.factor);
    case AlistirmaTask::SimplifyBy:
        return QStringLiteral("kesrini %1 ile sadeleştiriniz.").arg(row.factor);
    case AlistirmaTask::SimplifyFully:
        return QStringLiteral("kesrini en sade hale getiriniz.");
    }
    return {};
}

}

std::array<QString, 4> alistirmaTexts(AlistirmaKind sheet, const AlistirmaRow& row)
{
    const QString line = lineText(sheet, row);
    // For Write the numerator, denominator and whole-part texts are empty, so only the words
    // print.
    if (row.task == AlistirmaTask::Write)
        return {QString(), QString(), QString(), line};
    const Fraction& f = row.fraction;
    // The order is numerator, denominator, whole part, line; writeAlistirma indexes the four cells
    // by it.
    return {QString::number(f.numerator), QString::number(f.denominator), wholeText(f.whole), line};
}

AlistirmaSheet generateAlistirma(AlistirmaKind kind, AlistirmaFractions fractions, RandomSource& random)
{
    AlistirmaSheet sheet;
    sheet.kind = kind;
    // Rows are drawn in order from the same source, each taking its draws before the next row.
    sheet.rows.reserve(AlistirmaRowCount);
    for (int k = 0; k < AlistirmaRowCount; ++k)
        sheet.rows.append(rowOf(kind, fractions, random));
    return sheet;
}
