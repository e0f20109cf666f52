/*
 * Lays out the measurement worksheet, writes a drawn sheet onto it and builds an answer key that
 * places each answer inside its dotted gap. The grid numbers problems down two columns of 24;
 * writeOlculer fills all 48 text cells and shows or hides the second column. In the key, each
 * printed line is cut at its gaps into a leading cell, answer cells and continuation cells, all
 * placed by measured text widths. makeOlculerSheet restores the request's random state before
 * drawing, so a request reproduces its sheet and key.
 */
#include "OlculerPage.h"

#include "AnswerKey.h"
#include "PageFrame.h"
#include "PageGrid.h"
#include "TextFit.h"

#include <cmath>

namespace {

const QString TitleCell = QStringLiteral("QRRichText25");
const QString Title = QStringLiteral("Aşağıdaki alıştırmaları yapınız.");
constexpr int TextHeight = 22;

// The gap string the generator texts print; the key finds answer positions by searching for it.
const QString Gap = QStringLiteral("........");
// Between an answer's ink and the words either side of it.
constexpr int AnswerClearance = 3;
// A six-digit answer is shrunk to fit its gap, but never below this.
constexpr int SmallestAnswerFont = 11;

// Column 1 sits at x 30 and column 2 at x 380; row r is at y 82 + 40 × (r − 1), so row 24 is at
// 1002.
const PageGrid& olculerGrid()
{
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::downColumns(2, 24),
                   [](GridPlace p) { return QPoint(p.column == 1 ? 30 : 380, 82 + 40 * (p.row - 1)); });
        // 22 px high, not 20: the tails of y, ç and ş reach 21 px below a
        // 19 px line's top and would be cut off.
        Cell problem = richTextCell({}, 0, 0, 330, TextHeight);
        problem.font = {QStringLiteral("Arial"), 19, false, false};
        g.addRole(problem, [](const GridSlot& s) { return olculerCellName(s.number); });
        // A vertical line at x 360, between the two columns.
        g.addRule(lineCell(QStringLiteral("QRShape1"), 360, 80, 9, 945, true), 2);
        return g;
    }();
    return grid;
}

}

// Numbers past 24 move up by one to skip QRRichText25, the title cell, so problem 25 is named
// QRRichText26.
QString olculerCellName(int problem) { return numberedName("QRRichText", problem <= 24 ? problem : problem + 1); }

Page olculerPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits);
        Cell title = richTextCell(TitleCell, 30, 55, 667, TextHeight);
        title.font = {QStringLiteral("Arial"), 19, false, true};
        title.align = CellAlign::Centre;
        page.add(title);
        olculerGrid().addTo(page);
        return page;
    });
}

void writeOlculer(Page& page, const OlculerSheet& sheet)
{
    // Left then right, matching the grid's down-columns numbering from 1 to 48; empty entries
    // write empty text.
    QStringList texts;
    for (const auto* list : {&sheet.left, &sheet.right})
        for (const OlculerProblem& p : *list)
            texts << olculerText(p);
    page.cell(TitleCell).text = Title;
    olculerGrid().write(page, texts);
    // A one-column sheet, whose columnRule is false, hides column 2.
    olculerGrid().showColumn(page, 2, sheet.columnRule);
}

// Problem 3, gap 2 gives "QRRichText3Cevap2".
QString olculerAnswerCellName(int problem, int gap)
{
    return olculerCellName(problem) + QStringLiteral("Cevap%1").arg(gap);
}

namespace {

// An answer centred in the room between two x positions, on the problem's
// baseline, as large as the problem's text when it fits.
Cell olculerAnswer(const QString& name, const Cell& problem, qreal from, qreal to, const QString& answer)
{
    // Rounding the left edge up and the right edge down keeps the cell inside the room.
    const int left = int(std::ceil(from));
    Cell cell = answerCell(name, {left, problem.top, int(std::floor(to)) - left, 0}, problem.font, answer, CellAlign::Centre);
    const qreal room = cell.width - 2;
    // Tries sizes from 11 up to the problem's size and keeps the largest whose advance and tight
    // ink width both fit the room.
    cell.font.pixelSize = largestFitting(SmallestAnswerFont, cell.font.pixelSize, [&](int size) {
        cell.font.pixelSize = size;
        const QFontMetricsF fm = fontMetrics(cell.font);
        return fm.horizontalAdvance(answer) <= room && fm.tightBoundingRect(answer).width() <= room;
    });
    // Shifts the cell so the smaller text shares the problem's baseline.
    keepBaseline(cell, problem.font);
    cell.height = int(std::ceil(fontMetrics(cell.font).lineSpacing())) + 1;
    return cell;
}

// Works on the key's copy of the printed cell: the x of any character index is measured in the
// printed font, and each gap's answer is placed between the end of the ink before it and the next
// word.
void writeAnswers(Page& key, int problem, const QStringList& answers)
{
    const Cell printed = key.cell(olculerCellName(problem));
    const QString& text = printed.text;
    const QFontMetricsF fm(qfontFor(printed.font));
    const auto at = [&](qsizetype index) { return printed.left + fm.horizontalAdvance(text.left(index)); };
    // Backs over trailing spaces so a gap's room starts at the last inked character.
    const auto inkEnd = [&](qsizetype index) {
        while (index > 0 && text[index - 1].isSpace())
            --index;
        return at(index);
    };
    const qreal cellEnd = printed.left + printed.width;

    QList<qsizetype> gaps;
    // Finds every gap, searching past each one so matches never overlap.
    for (qsizetype g = text.indexOf(Gap); g >= 0; g = text.indexOf(Gap, g + Gap.size()))
        gaps << g;
    if (gaps.isEmpty()) {
        // A question: the answer a space after its question mark.
        const qreal from = inkEnd(text.size()) + fm.horizontalAdvance(QLatin1Char(' '));
        if (!answers.isEmpty())
            key.add(olculerAnswer(olculerAnswerCellName(problem, 1), printed, from, cellEnd, answers[0]));
        return;
    }

    // The printed cell keeps only the text before the first gap; the rest is re-added piece by
    // piece, so the dots are not printed under the answers.
    key.cell(printed.name).text = text.left(gaps[0]);
    for (int k = 0; k < gaps.size(); ++k) {
        const qsizetype end = gaps[k] + Gap.size();
        const qsizetype next = k + 1 < gaps.size() ? gaps[k + 1] : text.size();
        const QString words = text.mid(end, next - end);
        qsizetype wordsStart = end;
        while (wordsStart < next && text[wordsStart].isSpace())
            ++wordsStart;
        // When only spaces follow a gap, its room runs to the cell's right edge.
        const qreal roomEnd = wordsStart < next ? at(wordsStart) : cellEnd;
        if (k < answers.size())
            key.add(olculerAnswer(olculerAnswerCellName(problem, k + 1), printed, inkEnd(gaps[k]) + AnswerClearance,
                               roomEnd - AnswerClearance, answers[k]));
        // Trailing spaces after the last gap produce no continuation cell.
        if (words.trimmed().isEmpty())
            continue;
        // The words after the gap, starting where they stood in the whole line.
        const int left = qRound(at(end));
        Cell rest = richTextCell(olculerCellName(problem) + QStringLiteral("Devam%1").arg(k + 1), left, printed.top,
                                 printed.left + printed.width - left, printed.height, words);
        rest.font = printed.font;
        key.add(rest);
    }
}

}

// The counter follows the same left-then-right order as writeOlculer, so it matches cell names.
// Empty entries and cells that are not printed get no answers.
Page olculerKey(const Page& sheet, const OlculerSheet& table)
{
    Page key = answerKeyPage(sheet);
    int problem = 0;
    for (const auto* list : {&table.left, &table.right}) {
        for (const OlculerProblem& p : *list) {
            ++problem;
            if (p.isEmpty() || !key.cell(olculerCellName(problem)).printed())
                continue;
            QStringList answers;
            for (const OlculerValue& v : olculerAnswers(p))
                answers << olculerValueText(v);
            writeAnswers(key, problem, answers);
        }
    }
    return key;
}

QVector<BoardSlot> olculerSlots(const Page& sheet) { return gridSlots(olculerGrid(), sheet, {0}); }

// Sizes 5, 6 and 2: the kinds, levels and column modes.
OptionSizes olculerOptionSizes() { return {int(OlculerKind::Sivi) + 1, int(OlculerLevel::ZorIslemler) + 1, 2}; }

std::optional<SheetRequest> olculerRequest(const OlculerOptions& options, RandomSource::State state)
{
    // Only missing choices are rejected here; a level that the kind does not offer passes and is
    // rejected by makeOlculerSheet.
    if (!options.kind || !options.level)
        return std::nullopt;
    const OptionSizes sizes = olculerOptionSizes();
    return SheetRequest{SheetWindow::Olculer,
                        {requestOption(int(*options.kind), sizes[0]), requestOption(int(*options.level), sizes[1]),
                         requestOption(options.columns == OlculerColumns::Iki ? 1 : 0, 2)},
                        {},
                        state};
}

std::optional<MadeSheet> makeOlculerSheet(const SheetRequest& request, RandomSource& random)
{
    // Option 2 equal to 1 means two columns, as olculerRequest encodes it.
    const OlculerOptions options{OlculerKind(request.options[0].value), OlculerLevel(request.options[1].value),
                                 request.options[2].value == 1 ? OlculerColumns::Iki : OlculerColumns::Tek};
    if (!olculerRule(options))
        return std::nullopt;
    // Restored only after the options are known to be valid, so the draws start from the state the
    // request recorded.
    random.restore(request.state);
    const std::optional<OlculerSheet> table = generateOlculer(options, random);
    Page page = olculerPage();
    // The rule was checked above, and generateOlculer returns no sheet only when there is no rule.
    writeOlculer(page, *table);
    return madeSheet(request, page, olculerKey(page, *table), random);
}
