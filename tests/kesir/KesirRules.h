/*
 * Checks generated fraction exercises against rules written independently of the generators. It
 * lists every option set of the two windows and gives each a readable label. For each set or row
 * it gives the inclusive span of random draws one exercise consumes. It also returns a fault text,
 * empty when the row passes. The fault check first tests the numeric ranges and only then compares
 * the printed texts from kesirTexts or alistirmaTexts with the texts the numbers should produce.
 */
#pragma once

// The fraction rules as a reader of the worksheets states them, written apart
// from the generators: what a row may look like, and how many draws it takes.

#include "KesirAlistirmaGenerators.h"
#include "KesirGenerators.h"

#include <QRegularExpression>
#include <QString>
#include <QVector>

namespace KesirRules {

// Every option set the fraction-operations window offers: 16.
inline QVector<KesirOptions> everyKesirOptions()
{
    QVector<KesirOptions> all;
    for (Operation op : {Operation::Toplama, Operation::Cikarma, Operation::Carpma,
                              Operation::Bolme})
        for (KesirKind kind : {KesirKind::Proper, KesirKind::WithWhole}) {
            // Multiplication and division take only the Equal relation, giving 2 kinds × 2 ops × 1
            // = 4 sets; addition and subtraction take all three relations, giving 2 × 2 × 3 = 12,
            // so the total is 16.
            if (op == Operation::Carpma || op == Operation::Bolme) {
                all.append({op, kind, DenominatorRelation::Equal});
                continue;
            }
            for (DenominatorRelation r :
                 {DenominatorRelation::Equal, DenominatorRelation::Different, DenominatorRelation::Multiple})
                all.append({op, kind, r});
        }
    return all;
}

// The arrays are indexed by the enums' integer values, so their order has to follow the enum
// declarations; for example, Toplama, WithWhole, Different gives "add whole different".
inline QString describe(const KesirOptions& o)
{
    static const char* const ops[] = {"add", "sub", "mul", "div"};
    static const char* const relations[] = {"equal", "different", "multiple"};
    QString s = QStringLiteral("%1 %2").arg(QLatin1String(ops[int(o.operation)]),
                                           o.kind == KesirKind::Proper ? QStringLiteral("proper") : QStringLiteral("whole"));
    // The relation is part of the label only for addition and subtraction, matching the sets built
    // above.
    if (o.operation == Operation::Toplama || o.operation == Operation::Cikarma)
        s += QLatin1Char(' ') + QLatin1String(relations[int(o.relation)]);
    return s;
}

// An inclusive range of draw counts: least equals most when the count is fixed.
struct DrawSpan {
    int least = 0;
    int most = 0;
};

// Draws one exercise takes: the mixed scheme takes one more when its coin chooses multiples.
inline DrawSpan kesirRowDraws(const KesirOptions& o)
{
    // Each whole part adds one draw per operand, so a WithWhole exercise takes 2 more draws; for
    // example, Toplama, WithWhole, Different takes 7 to 8 draws.
    const int wholes = o.kind == KesirKind::WithWhole ? 2 : 0;
    switch (o.operation) {
    case Operation::Carpma:
    case Operation::Bolme:
        return {4 + wholes, 4 + wholes};
    default:
        break;
    }
    switch (o.relation) {
    case DenominatorRelation::Equal:
        return {3 + wholes, 3 + wholes};
    case DenominatorRelation::Multiple:
        return {5 + wholes, 5 + wholes};
    case DenominatorRelation::Different:
        return {5 + wholes, 6 + wholes};
    }
    return {};
}

// Empty when an exercise keeps its rule and its printed texts show its numbers.
inline QString kesirFault(const KesirOptions& o, const KesirExercise& e)
{
    const int w1 = e.first.whole, w2 = e.second.whole;
    const int n1 = e.first.numerator, d1 = e.first.denominator;
    const int n2 = e.second.numerator, d2 = e.second.denominator;
    // Prefixes every fault with the exercise, e.g. "1 3/4 op 0 1/2: ".
    const QString at = QStringLiteral("%1 %2/%3 op %4 %5/%6: ").arg(w1).arg(n1).arg(d1).arg(w2).arg(n2).arg(d2);
    if (e.operation != o.operation)
        return at + QStringLiteral("wrong operation");
    const bool subtraction = o.operation == Operation::Cikarma;
    const bool additive = subtraction || o.operation == Operation::Toplama;
    if (o.kind == KesirKind::Proper && (w1 != 0 || w2 != 0))
        return at + QStringLiteral("whole part on a proper-fraction sheet");
    // Both whole parts are checked against 0..4 on every sheet, so a Proper sheet fails earlier
    // when either is nonzero.
    if (w1 < 0 || w1 > 4 || w2 < 0 || w2 > 4)
        return at + QStringLiteral("whole part outside 0..4");

    // Denominators.
    const int small = std::min(d1, d2), large = std::max(d1, d2);
    // Subtraction starts denominators at 3 rather than 2.
    const int lo = subtraction ? 3 : 2, hi = 5;
    // A multiple pair has its smaller denominator in lo..5 and its larger one 2, 3 or 4 times
    // that; for example, 3 and 9 pass for subtraction, while 2 and 4 pass only for addition.
    const bool multiple = small >= lo && small <= hi && (large == 2 * small || large == 3 * small || large == 4 * small);
    // Multiplication and division take each denominator freely from 2..6.
    if (!additive) {
        if (d1 < 2 || d1 > 6 || d2 < 2 || d2 > 6)
            return at + QStringLiteral("denominator outside 2..6");
    } else if (o.relation == DenominatorRelation::Equal) {
        // The highest shared denominator is 9 on proper sheets and 10 or 11 with whole parts,
        // depending on the operation.
        const int top = o.kind == KesirKind::Proper ? 9 : (subtraction ? 10 : 11);
        if (d1 != d2 || d1 < lo || d1 > top)
            return at + QStringLiteral("not one denominator in %1..%2").arg(lo).arg(top);
    } else if (o.relation == DenominatorRelation::Multiple) {
        if (!multiple)
            return at + QStringLiteral("denominators not 2, 3 or 4 times one in %1..5").arg(lo);
    } else if (!multiple && (d1 < lo || d1 > hi || d2 < lo || d2 > hi)) {
        return at + QStringLiteral("denominators neither multiples nor both in %1..5").arg(lo);
    }

    // Numerators.
    if (!subtraction) {
        if (n1 < 1 || n1 >= d1 || n2 < 1 || n2 >= d2)
            return at + QStringLiteral("numerator not proper");
    } else {
        if (w2 > w1)
            return at + QStringLiteral("second whole part above the first");
        // The first numerator may equal its denominator, as in 4/4; the fractional parts are
        // compared by cross-multiplication, so 2/3 against 1/2 gives 8 > 3 and passes.
        if (n1 > d1 || n2 < 1 || n1 * d2 <= n2 * d1)
            return at + QStringLiteral("first fraction not above the second");
        // Outside the Equal relation, the second numerator stays at least 2 below its denominator,
        // so D2 = 5 allows at most 3.
        if (o.relation != DenominatorRelation::Equal && n2 > d2 - 2)
            return at + QStringLiteral("second numerator above D2 - 2");
        if (o.relation == DenominatorRelation::Equal && o.kind == KesirKind::Proper && n1 == d1)
            return at + QStringLiteral("first fraction whole on a proper sheet");
        if (o.relation == DenominatorRelation::Equal && o.kind == KesirKind::WithWhole && n1 < 3)
            return at + QStringLiteral("first numerator below 3");
    }

    // What the page prints.
    static const char* const signs[] = {"+", "-", "x", "÷"};
    // Indexed by the operation's integer value, in the order add, subtract, multiply, divide.
    const QString sign = QString::fromUtf8(signs[int(o.operation)]);
    const auto texts = kesirTexts(e);
    // The six printed texts are the first numerator and denominator, then the first whole part or
    // an empty text, then the sign with the second whole part, then the second numerator and
    // denominator; for example, 1 2/3 − 2 1/3 prints "2", "3", "1", "- 2", "1", "3".
    const std::array<QString, 6> expected{QString::number(n1), QString::number(d1),
                                          w1 ? QString::number(w1) : QString(),
                                          w2 ? sign + QLatin1Char(' ') + QString::number(w2) : sign,
                                          QString::number(n2), QString::number(d2)};
    // On a mismatch, the fault shows the actual texts joined by '|'.
    if (texts != expected)
        return at + QStringLiteral("printed as %1").arg(QStringList(texts.begin(), texts.end()).join(QLatin1Char('|')));
    return {};
}

// Every option set the fraction-exercises window offers: the two conversion
// sheets once, the other six with each fraction kind.
struct AlistirmaOptions {
    // Which worksheet kind the window builds.
    AlistirmaKind kind;
    // Which kind of fraction the rows are drawn with.
    AlistirmaFractions fractions;
};
// Yields 2 conversion sets plus 6 kinds × 4 fraction kinds, 26 in all; the loops cast the integers
// 0..7 and 0..3 straight to the enums.
inline QVector<AlistirmaOptions> everyAlistirmaOptions()
{
    QVector<AlistirmaOptions> all;
    for (int k = 0; k < 8; ++k) {
        const auto kind = AlistirmaKind(k);
        // The conversion sheets fix their own fractions, so the fraction kind chosen here only
        // fills the field.
        if (kind == AlistirmaKind::ToImproper || kind == AlistirmaKind::ToMixedNumber) {
            all.append({kind, AlistirmaFractions::Proper});
            continue;
        }
        for (int f = 0; f < 4; ++f)
            all.append({kind, AlistirmaFractions(f)});
    }
    return all;
}

inline QString describe(const AlistirmaOptions& o)
{
    // As with the other describe, the array order has to follow the enum order.
    static const char* const kinds[] = {"assorted", "figure", "read", "write", "to-improper", "to-mixed", "expand", "simplify"};
    static const char* const fractions[] = {"proper", "improper", "mixed", "any"};
    return QStringLiteral("%1 %2").arg(QLatin1String(kinds[int(o.kind)]), QLatin1String(fractions[int(o.fractions)]));
}

// The suffix after a denominator 2..9, by ear: "iki'de", "üç'te", "altı'da".
inline QString suffixAfter(int denominator)
{
    // The first two entries are empty because callers pass denominators 2..9; for example, 4 gives
    // "'te".
    static const char* const byDigit[] = {"", "", "'de", "'te", "'te", "'te", "'da", "'de", "'de", "'da"};
    return QLatin1String(byDigit[denominator]);
}

// Draws of a fraction drawn by kind: an improper fraction on a "Karışık" sheet took one more.
inline DrawSpan byKindDraws(AlistirmaFractions f, const Fraction* seen)
{
    // Proper and improper fractions take 2 draws and mixed numbers 3; Any takes 4, or 5 when the
    // drawn fraction is improper.
    switch (f) {
    case AlistirmaFractions::Proper:
    case AlistirmaFractions::Improper:
        return {2, 2};
    case AlistirmaFractions::MixedNumber:
        return {3, 3};
    case AlistirmaFractions::Any:
        break;
    }
    // When the fraction is not known, either outcome is possible, so the span is 4..5.
    if (!seen)
        return {4, 5};
    const int n = seen->whole == 0 && seen->numerator >= seen->denominator ? 5 : 4;
    return {n, n};
}

inline DrawSpan alistirmaRowDraws(AlistirmaKind kind, AlistirmaFractions f, const AlistirmaRow& row)
{
    // Shifts both bounds of a span by the same count.
    const auto plus = [](DrawSpan s, int n) { return DrawSpan{s.least + n, s.most + n}; };
    switch (kind) {
    case AlistirmaKind::DrawFigure:
    case AlistirmaKind::Read:
        return byKindDraws(f, &row.fraction);
    case AlistirmaKind::Write:
    case AlistirmaKind::Expand:
        return plus(byKindDraws(f, &row.fraction), 1);
    case AlistirmaKind::ToImproper:
    case AlistirmaKind::ToMixedNumber:
        // The conversion sheets draw a fixed 3 regardless of the fraction kind.
        return {3, 3};
    case AlistirmaKind::Simplify:
        return plus(byKindDraws(f, &row.fraction), 3);
    case AlistirmaKind::Assorted:
        break;
    }
    // The fraction drawn first, the sub-kind, then what the sub-kind draws.
    switch (row.task) {
    case AlistirmaTask::DrawFigure:
    case AlistirmaTask::Read:
        return plus(byKindDraws(f, &row.fraction), 1);
    case AlistirmaTask::Write:
    case AlistirmaTask::Expand:
        return plus(byKindDraws(f, &row.fraction), 2);
    case AlistirmaTask::ToImproper:
    case AlistirmaTask::ToMixedNumber:
        // The fraction drawn first is not the one the row shows, so its kind is unknown and Any
        // keeps the 4..5 span; with the 4 further draws, the total is 8..9.
        return plus(byKindDraws(f, nullptr), 4);
    case AlistirmaTask::SimplifyBy:
    case AlistirmaTask::SimplifyFully: {
        // The first fraction is unknown and the second is the one the row shows; for Proper this
        // gives 2 + 2 + 4 = 8.
        const DrawSpan first = byKindDraws(f, nullptr), second = byKindDraws(f, &row.fraction);
        return {first.least + second.least + 4, first.most + second.most + 4};
    }
    }
    return {};
}

// Empty when a fraction drawn by kind from denominators 2..top fits the fraction kind.
inline QString byKindFault(AlistirmaFractions f, const Fraction& x, int top)
{
    const int w = x.whole, n = x.numerator, d = x.denominator;
    if (d < 2 || d > top)
        return QStringLiteral("denominator outside 2..%1").arg(top);
    // Over denominator 4, proper numerators run 1..3 and improper ones 4..7.
    const bool proper = n >= 1 && n < d, improper = n >= d && n < 2 * d;
    switch (f) {
    case AlistirmaFractions::Proper:
        return w == 0 && proper ? QString() : QStringLiteral("not a proper fraction");
    case AlistirmaFractions::Improper:
        return w == 0 && improper ? QString() : QStringLiteral("not an improper fraction D..2D-1");
    case AlistirmaFractions::MixedNumber:
        return w >= 1 && w <= 5 && proper ? QString() : QStringLiteral("not a mixed number");
    case AlistirmaFractions::Any:
        // Any accepts a mixed number with whole 1..5, or a proper or improper fraction with no
        // whole part.
        return (w >= 1 && w <= 5 && proper) || (w == 0 && (proper || improper)) ? QString()
                                                                                 : QStringLiteral("not a fraction of any kind");
    }
    return {};
}

// Empty when a line text names the fraction: "3 bölü 4", "2 tam 4'te 3".
inline QString wordsFault(const QString& words, const Fraction& x)
{
    // Accepts either "N bölü D" or the denominator-first "D'te N", each with an optional leading
    // whole 1..9; captures 2 and 3 hold N and D in the first form, captures 4, 5 and 6 hold D, the
    // suffix and N in the second.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:([1-9]) tam )?(?:([0-9]+) bölü ([0-9]+)|([0-9]+)('d[ae]|'t[ae]) ([0-9]+))")));
    const QRegularExpressionMatch m = form.match(words);
    if (!m.hasMatch())
        return QStringLiteral("words '%1' malformed").arg(words);
    // An absent whole capture is empty and converts to 0, which is what a fraction without a whole
    // part stores.
    const int whole = m.captured(1).toInt();
    const bool bolu = !m.captured(2).isEmpty();
    const int n = (bolu ? m.captured(2) : m.captured(6)).toInt();
    const int d = (bolu ? m.captured(3) : m.captured(4)).toInt();
    if (whole != x.whole || n != x.numerator || d != x.denominator)
        return QStringLiteral("words '%1' name another fraction").arg(words);
    // Only the denominator-first form carries a suffix; "2 tam 4'te 3" needs "'te" after 4.
    if (!bolu && m.captured(5) != suffixAfter(d))
        return QStringLiteral("words '%1': wrong suffix").arg(words);
    return {};
}

// Empty when a row keeps its rule on a sheet of the given kind and the page shows it.
inline QString alistirmaFault(AlistirmaKind kind, AlistirmaFractions f, const AlistirmaRow& row)
{
    const Fraction& x = row.fraction;
    // Prefixes every fault with the task number, the fraction and the factor.
    const QString at = QStringLiteral("task %1, %2 %3/%4 factor %5: ")
                           .arg(int(row.task))
                           .arg(x.whole)
                           .arg(x.numerator)
                           .arg(x.denominator)
                           .arg(row.factor);
    // The four texts are the numerator, the denominator, the whole part and the instruction line.
    const auto texts = alistirmaTexts(kind, row);
    const bool assorted = kind == AlistirmaKind::Assorted;
    QString line;
    QString fault;
    switch (row.task) {
    case AlistirmaTask::DrawFigure:
    case AlistirmaTask::Read:
        // Off the assorted sheet, a row's task has to match the sheet kind.
        if (!assorted && kind != (row.task == AlistirmaTask::DrawFigure ? AlistirmaKind::DrawFigure : AlistirmaKind::Read))
            return at + QStringLiteral("task of another sheet");
        fault = byKindFault(f, x, 9);
        // A plain draw or read sheet prints a single space as its line.
        line = !assorted ? QStringLiteral(" ")
            : row.task == AlistirmaTask::DrawFigure ? QStringLiteral("Kesrinin şeklini çiziniz.")
                                                    : QStringLiteral("Kesrinin okunuşunu yazınız.");
        break;
    case AlistirmaTask::Write: {
        if (!assorted && kind != AlistirmaKind::Write)
            return at + QStringLiteral("task of another sheet");
        fault = byKindFault(f, x, 9);
        const QString prefix = assorted ? QStringLiteral("\"") : QStringLiteral("= ");
        const QString suffix = assorted ? QStringLiteral("\" kesrini yazınız.") : QString();
        // The words sit between a prefix and a suffix; for example, "\"3 bölü 4\" kesrini
        // yazınız." on the assorted sheet leaves "3 bölü 4".
        if (!texts[3].startsWith(prefix) || !texts[3].endsWith(suffix))
            return at + QStringLiteral("line '%1'").arg(texts[3]);
        // Words are checked only after byKindFault has passed, so the denominator is within 2..9
        // and suffixAfter stays in its table.
        if (fault.isEmpty())
            fault = wordsFault(texts[3].mid(prefix.size(), texts[3].size() - prefix.size() - suffix.size()), x);
        line = texts[3];
        break;
    }
    case AlistirmaTask::ToImproper:
        if (!assorted && kind != AlistirmaKind::ToImproper)
            return at + QStringLiteral("task of another sheet");
        // Conversion to an improper fraction always starts from a mixed number, whatever fraction
        // kind the options name.
        fault = byKindFault(AlistirmaFractions::MixedNumber, x, 9);
        line = assorted ? QStringLiteral(" kesrini bileşik kesre çeviriniz.") : QStringLiteral("= ");
        break;
    case AlistirmaTask::ToMixedNumber:
        if (!assorted && kind != AlistirmaKind::ToMixedNumber)
            return at + QStringLiteral("task of another sheet");
        // With D = 4, the numerator has to lie in 4..23.
        if (x.whole != 0 || x.denominator < 2 || x.denominator > 9 || x.numerator < x.denominator
            || x.numerator > 6 * x.denominator - 1)
            fault = QStringLiteral("not D..6D-1 over D in 2..9");
        line = assorted ? QStringLiteral(" kesrini tam sayılı kesre çeviriniz.") : QStringLiteral("= ");
        break;
    case AlistirmaTask::Expand:
        if (!assorted && kind != AlistirmaKind::Expand)
            return at + QStringLiteral("task of another sheet");
        fault = byKindFault(f, x, 9);
        // A factor outside 2..6 replaces any fault byKindFault found.
        if (row.factor < 2 || row.factor > 6)
            fault = QStringLiteral("factor outside 2..6");
        line = QStringLiteral("kesrini %1 ile genişletiniz.").arg(row.factor);
        break;
    case AlistirmaTask::SimplifyBy:
    case AlistirmaTask::SimplifyFully: {
        if (!assorted && kind != AlistirmaKind::Simplify)
            return at + QStringLiteral("task of another sheet");
        const bool fully = row.task == AlistirmaTask::SimplifyFully;
        // The shown fraction is the enlarged one; dividing it back must give a fraction of the
        // sheet's kind with a denominator up to 6; for example, 6/8 with factor 2 gives 3/4.
        const QList<int> factors = fully ? QList<int>{4, 6, 8, 9, 12, 16} : QList<int>{2, 3, 4};
        if (!factors.contains(row.factor) || x.numerator % row.factor != 0 || x.denominator % row.factor != 0)
            return at + QStringLiteral("not enlarged by a factor of its kind");
        fault = byKindFault(f, {x.whole, x.numerator / row.factor, x.denominator / row.factor}, 6);
        line = fully ? QStringLiteral("kesrini en sade hale getiriniz.")
                     : QStringLiteral("kesrini %1 ile sadeleştiriniz.").arg(row.factor);
        break;
    }
    }
    if (!fault.isEmpty())
        return at + fault;
    // Write rows print no numbers because the fraction appears only in words; a whole part of 0
    // prints as an empty text.
    const bool shown = row.task != AlistirmaTask::Write;
    const std::array<QString, 4> expected{shown ? QString::number(x.numerator) : QString(),
                                          shown ? QString::number(x.denominator) : QString(),
                                          shown && x.whole ? QString::number(x.whole) : QString(), line};
    if (texts != expected)
        return at + QStringLiteral("printed as %1").arg(QStringList(texts.begin(), texts.end()).join(QLatin1Char('|')));
    return {};
}

}
