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
// The answer line sits in the gap under its problem: below the tails of its
// commas and above the next problem's tallest letters.
constexpr int UnderLineDrop = 22;
constexpr int UnderLineHeight = 22;
constexpr int UnderLineFont = 16;
// The words of a number fill the band beside it, up to the bands of its
// neighbours; the band sits high so the last row keeps clear of the ribbon.
constexpr int BesideRise = 10;
constexpr int BesideDrop = 27;
// The first row's band stops short of the underlined title.
constexpr int FirstRowRise = 3;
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

int columnRight(const Page& key, const GridSlot& slot)
{
    return slot.place.column == 1 && key.cell(SayilarRuleCell).printed() ? LeftColumnRight : ContentRight;
}

Cell answerCell(int problem, int left, int top, int width, int height, const CellFont& font, const QString& text)
{
    return ::answerCell(QStringLiteral("Cevap%1").arg(problem), {left, top, width, height}, font, text);
}

}

qint64 roundedNumber(qint64 number, int place)
{
    qint64 unit = 1;
    for (int i = 0; i < place; ++i)
        unit *= 10;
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
    for (int k = 1; k <= grid.slotCount() && k <= table.problems.size(); ++k) {
        const Cell problem = grid.cell(key, k);
        if (!problem.printed() || problem.text.isEmpty())
            continue;
        const int right = columnRight(key, grid.slot(k));
        const int row = grid.slot(k).place.row;
        const QString answer = sayilarAnswer(table, k);
        const CellFont& font = problem.font;
        const int besideLeft = problem.left + int(std::ceil(textAdvance(font, problem.text))) + NumberGap;
        // Words on one line stand on the problem's own line.
        const auto addBeside = [&](int rise, int lines) {
            Cell beside = answerCell(k, besideLeft, problem.top - rise, right - besideLeft, rise + BesideDrop, font, answer);
            beside.middle = true;
            if (fitAnswerText(beside, font.pixelSize, SmallestAnswerFont, lines) && !beside.text.contains(QLatin1Char('\n'))) {
                beside.top = problem.top;
                beside.height = problem.height;
                beside.middle = false;
            }
            key.add(beside);
        };
        switch (table.kind) {
        case SayilarKind::Karsilastirma: {
            const QString first = QString::number(table.problems[k - 1].numbers[0]) + QLatin1Char(' ');
            const qreal centre = problem.left + textAdvance(font, first) + textAdvance(font, QStringLiteral(".....")) / 2;
            const QFontMetricsF fm = fontMetrics(font);
            const qreal problemInkTop = problem.top + fm.ascent() - fm.capHeight();
            const qreal ceiling = row == 1 ? key.cell(SayilarTitleCell).top + key.cell(SayilarTitleCell).height : problem.top - BesideRise;
            key.add(signOver(QStringLiteral("Cevap%1").arg(k), font, answer, centre, ceiling, problemInkTop));
            break;
        }
        case SayilarKind::Okuma:
            addBeside(row == 1 ? FirstRowRise : BesideRise, BesideLines);
            break;
        case SayilarKind::TekCift: {
            // The numbers to mark are underlined, under the tails of the commas.
            const QFontMetricsF fm = fontMetrics(font);
            const int y = problem.top + int(std::ceil(fm.ascent() + fm.descent())) + MarkDrop;
            QString before;
            int mark = 0;
            for (const int n : table.problems[k - 1].numbers) {
                const QString digits = QString::number(n);
                if (n % 2 == table.choice) {
                    const int from = problem.left + int(std::round(textAdvance(font, before)));
                    const int length = int(std::round(textAdvance(font, before + digits))) - (from - problem.left);
                    Cell stroke = lineCell(QStringLiteral("Cevap%1Isaret%2").arg(k).arg(++mark), from, y - MarkPen / 2, length,
                                           MarkPen, false, MarkPen);
                    markAnswer(stroke);
                    key.add(stroke);
                }
                before += digits + QStringLiteral(", ");
            }
            break;
        }
        default:
            // The last row has the ribbon under it: its answer stands beside it.
            if (row == SayilarColumnLength) {
                addBeside(1, BesideLines);
            } else {
                Cell line = answerCell(k, problem.left, problem.top + UnderLineDrop, right - problem.left, UnderLineHeight, font, answer);
                fitAnswerText(line, UnderLineFont, SmallestAnswerFont, 1);
                key.add(line);
            }
            break;
        }
    }
    return key;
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

OptionSizes sayilarOptionSizes() { return {int(sayilarKinds().size()) + 1, LargestDigits, 2}; }

SheetRequest sayilarRequest(int kindIndex, int digits, bool twoColumns, RandomSource::State state)
{
    const OptionSizes sizes = sayilarOptionSizes();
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
    if (!kind) {
        writeSayilar(page, {}, {}, request.options[2].value != 0);
        return madeSheet(request, page, std::nullopt, random);
    }
    const SayilarSheet drawn = generateSayilar({*kind, request.options[1].value + 1}, random);
    QStringList problems;
    for (int i = 1; i <= SayilarProblemCount; ++i)
        problems << drawn.text(i);
    setSayilarWide(page, drawn.wide());
    writeSayilar(page, problems, drawn.instruction(), request.options[2].value != 0 && !drawn.wide());
    return madeSheet(request, page, sayilarKey(page, drawn), random);
}
