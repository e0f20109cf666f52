/*
 * Works out each number-sheet answer and places it on a key page copied from the printed sheet.
 * sayilarAnswer turns a drawn problem into the answer text. sayilarKey walks the grid's printed
 * cells and, by kind, writes a comparison sign straight into the dots, underlines the numbers to
 * mark, or collects candidate places that answersAlike later sizes together. The request helpers
 * pack the kind, digit count and columns into SheetRequest options, and makeSayilarSheet unpacks
 * them to draw, print and key one sheet.
 */
#include "SayilarKey.h"

#include "AnswerCells.h"
#include "AnswerKey.h"
#include "Comparison.h"
#include "SayilarPage.h"
#include "PageGrid.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// The right edge of the content area, where a lone column's answers may run.
constexpr int ContentRight = 718;
// Left of the column rule in two columns.
constexpr int LeftColumnRight = 360;
constexpr int NumberGap = 10;
// Answers under their problems stay a little smaller than the problems.
constexpr int UnderLineFont = 16;
constexpr int BesideLines = 3;
constexpr int SmallestAnswerFont = 8;
// A number to mark is underlined this far below its text's lowest ink.
constexpr int MarkDrop = 2;
constexpr int MarkPen = 2;

QString joinedNumbers(const QVector<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

QString answerName(int problem) { return QStringLiteral("Cevap%1").arg(problem); }

int columnRight(const Page& key, const GridSlot& slot)
{
    // The left column stops at the rule only when the rule is printed; otherwise answers may run
    // to the content edge.
    return slot.place.column == 1 && key.cell(SayilarRuleCell).printed() ? LeftColumnRight : ContentRight;
}

}

qint64 roundedNumber(qint64 number, int place)
{
    qint64 unit = 1;
    for (int i = 0; i < place; ++i)
        unit *= 10;
    // Adds half a unit before truncating: 1250 to place 2 is (1250 + 50) / 100 · 100 = 1300, while
    // 1249 gives 1200.
    return (number + unit / 2) / unit * unit;
}

QString sayilarAnswer(const SayilarSheet& sheet, int problem)
{
    const SayilarProblem& p = sheet.problems[problem - 1];
    switch (sheet.kind) {
    case SayilarKind::Okuma:
        return turkishWords(p.numbers[0]);
    case SayilarKind::Yazma:
        return QString::number(p.numbers[0]);
    case SayilarKind::Karsilastirma:
        return relationSign(p.numbers[0], p.numbers[1]);
    case SayilarKind::Siralama: {
        QVector<qint64> values;
        QStringList texts;
        for (int n : p.numbers) {
            values << n;
            texts << QString::number(n);
        }
        return orderedRow(values, texts, sheet.choice == 0);
    }
    case SayilarKind::TekCift: {
        // Choice 0 asks for the even numbers, 1 for the odd.
        QVector<int> marked;
        // A number is kept when its parity equals the choice: with choice 0 and 3, 8, 12, 5, 7 the
        // answer is "8, 12".
        for (int n : p.numbers)
            if (n % 2 == sheet.choice)
                marked << n;
        return marked.isEmpty() ? QStringLiteral("yok") : joinedNumbers(marked);
    }
    case SayilarKind::Yuvarlama:
        return QString::number(roundedNumber(p.numbers[0], p.place));
    }
    return {};
}

Page sayilarKey(const Page& sheet, const SayilarSheet& table)
{
    Page key = answerKeyPage(sheet);
    const PageGrid& grid = sayilarGrid();
    QVector<QVector<AnswerPlace>> places;
    const QVector<Ink> sheetInk = pageInk(sheet);
    for (int k = 1; k <= grid.slotCount() && k <= table.problems.size(); ++k) {
        const Cell problem = grid.cell(key, k);
        // Empty or hidden cells, such as the right column of a one-column sheet, get no answer.
        if (!problem.printed() || problem.text.isEmpty())
            continue;
        const int right = columnRight(key, grid.slot(k));
        const QString name = answerName(k);
        const QString answer = sayilarAnswer(table, k);
        const CellFont& font = problem.font;
        // Starts NumberGap px after the problem's measured text, rounded up so it never overlaps
        // the text.
        const int besideLeft = problem.left + int(std::ceil(textAdvance(font, problem.text))) + NumberGap;
        switch (table.kind) {
        case SayilarKind::Karsilastirma:
            signInDots(key, problem.name, SayilarCompareDots, name, answer);
            break;
        case SayilarKind::Okuma: {
            // The words beside the number, down into the gap under it when they take more lines.
            const InkBand band = inkBandUnder(sheetInk, sheet, problem, problem.left, right);
            places << QVector<AnswerPlace>{inBlock(name, problem, answer, besideLeft, right, problem.top, band.bottom, BesideLines)};
            break;
        }
        case SayilarKind::TekCift: {
            // The numbers to mark are underlined, under the tails of the commas.
            const QFontMetricsF fm = fontMetrics(font);
            // The line sits MarkDrop below the font's ascent plus descent; subtracting half the
            // pen centres the stroke on that y.
            const int y = problem.top + int(std::ceil(fm.ascent() + fm.descent())) + MarkDrop;
            QString before;
            int mark = 0;
            for (const int n : table.problems[k - 1].numbers) {
                const QString digits = QString::number(n);
                if (n % 2 == table.choice) {
                    // Offsets are measured on the same ", "-joined text the cell prints, so each
                    // stroke starts under its number's first digit.
                    const int from = problem.left + int(std::round(textAdvance(font, before)));
                    // The length is the advance to the number's end minus the start, both rounded,
                    // so strokes also meet the digits' right edge.
                    const int length = int(std::round(textAdvance(font, before + digits))) - (from - problem.left);
                    Cell stroke = lineCell(answerName(k) + QStringLiteral("Isaret%1").arg(++mark), from, y - MarkPen / 2, length,
                                           MarkPen, false, MarkPen);
                    markAnswer(stroke);
                    key.add(stroke);
                }
                // Every number, marked or not, advances the prefix.
                before += digits + QStringLiteral(", ");
            }
            break;
        }
        default: {
            // In the gap under the problem; where the gap is too low (over the ribbon), at the line's end.
            const InkBand band = inkBandUnder(sheetInk, sheet, problem, problem.left, right);
            places << QVector<AnswerPlace>{inGap(name, font, answer, problem.left, right, band),
                                           onLine(name, problem, answer, besideLeft, right)};
            break;
        }
        }
    }
    // Words to read may be as large as the problems themselves; the other kinds are capped at 16.
    const int largest = table.kind == SayilarKind::Okuma ? sayilarGrid().cell(key, 1).font.pixelSize : UnderLineFont;
    // The collected places are handed over with the size bounds; comparison signs and underlines
    // were added directly and are not among them.
    for (const Cell& cell : answersAlike(places, largest, SmallestAnswerFont))
        key.add(cell);
    return key;
}

QVector<BoardSlot> sayilarSlots(const Page& sheet)
{
    return gridSlots(sayilarGrid(), sheet, {0}, [](int k) { return QStringList{answerName(k)}; });
}

const Choices<SayilarKind>& sayilarKinds()
{
    static const Choices<SayilarKind> items{
        {QStringLiteral("Sayı Okuma"), SayilarKind::Okuma},
        {QStringLiteral("Sayı Yazma"), SayilarKind::Yazma},
        {QStringLiteral("Karşılaştırma"), SayilarKind::Karsilastirma},
        {QStringLiteral("Sıralama"), SayilarKind::Siralama},
        {QStringLiteral("Tek ve Çift Sayılar"), SayilarKind::TekCift},
        {QStringLiteral("Sayı Yuvarlama"), SayilarKind::Yuvarlama},
    };
    return items;
}

namespace {
constexpr int LargestDigits = 9;
}

// Kind gets one extra value so that 0 can stand for no kind; digits have 9 values and columns 2.
OptionSizes sayilarOptionSizes() { return {int(sayilarKinds().size()) + 1, LargestDigits, 2}; }

SheetRequest sayilarRequest(int kindIndex, int digits, bool twoColumns, RandomSource::State state)
{
    const OptionSizes sizes = sayilarOptionSizes();
    // Stored shifted: kindIndex -1 becomes 0 and digits 1..9 become 0..8. sayilarRequestKind and
    // makeSayilarSheet undo these shifts.
    return {SheetWindow::Sayilar,
            {requestOption(kindIndex + 1, sizes[0]), requestOption(digits - 1, sizes[1]),
             requestOption(twoColumns ? 1 : 0, sizes[2])},
            {},
            state};
}

std::optional<SayilarKind> sayilarRequestKind(const SheetRequest& request)
{
    const int kind = request.options[0].value - 1;
    if (kind < 0)
        return std::nullopt;
    return sayilarKinds()[kind].value;
}

MadeSheet makeSayilarSheet(const SheetRequest& request, RandomSource& random)
{
    random.restore(request.state);
    Page page = sayilarPage();
    const std::optional<SayilarKind> kind = sayilarRequestKind(request);
    // With no kind nothing is drawn: the page is written empty and made without a key.
    if (!kind) {
        writeSayilar(page, {}, {}, request.options[2].value != 0);
        return madeSheet(request, page, std::nullopt, random);
    }
    const SayilarSheet drawn = generateSayilar({*kind, request.options[1].value + 1}, random);
    QStringList problems;
    for (int i = 1; i <= SayilarProblemCount; ++i)
        problems << drawn.text(i);
    // Width is set first because writeSayilar reads the wide state back from the page; a wide
    // sheet is always written in one column.
    setSayilarWide(page, drawn.wide());
    writeSayilar(page, problems, drawn.instruction(), request.options[2].value != 0 && !drawn.wide());
    return madeSheet(request, page, sayilarKey(page, drawn), random);
}
