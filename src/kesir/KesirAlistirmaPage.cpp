#include "KesirAlistirmaPage.h"

#include "AnswerKey.h"
#include "FractionCells.h"
#include "KesirAnswers.h"
#include "KesirKeyCells.h"
#include "PageFrame.h"
#include "PageGrid.h"
#include "TextFit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int NumeratorTop[13] = {82, 144, 204, 276, 358, 428, 508, 590, 668, 758, 836, 916, 990};
// Row 2's denominators sit a pixel lower than drawn: a 6 would touch the bar.
constexpr int DenominatorTop[13] = {100, 162, 224, 298, 376, 448, 530, 608, 688, 776, 856, 938, 1008};
constexpr int MiddleTop[13] = {88, 150, 210, 286, 364, 436, 518, 596, 676, 764, 844, 926, 996};

// Left edges per column. The fraction is 28 px wide about its drawn centre,
// for the three-digit numerators an enlarged fraction can have; the whole
// part a pixel left of where it was drawn, clear of that longer bar.
struct Column {
    int whole;
    int fraction;
    int line;
};
constexpr Column Columns[2] = {{43, 58, 90}, {400, 415, 447}};
constexpr int FractionWidth = 28;
constexpr int LineWidth = 295;
// Tall enough for the cedillas of ş and ç below the line.
constexpr int LineHeight = 22;
// What a row's words leave after them for the pupil to write a mixed
// number by hand; longer words are set smaller, down to a legible size.
constexpr int WritingRoom = 72;
constexpr int SmallestWords = 12;

const PageGrid& alistirmaGrid()
{
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::acrossRows(2, 13));
        const auto addRole = [&g](AlistirmaRole role, int Column::*left, const int(&tops)[13], QSize size, CellAlign align) {
            addFractionRole(g, int(role), [left](int column) { return Columns[column - 1].*left; }, tops, size, align,
                            role == AlistirmaRole::Numerator);
        };
        addRole(AlistirmaRole::Numerator, &Column::fraction, NumeratorTop, {FractionWidth, NumeratorHeight}, CellAlign::Centre);
        addRole(AlistirmaRole::Denominator, &Column::fraction, DenominatorTop, {FractionWidth, DigitHeight}, CellAlign::Centre);
        addRole(AlistirmaRole::Whole, &Column::whole, MiddleTop, {WholeWidth, DigitHeight}, WholeAlign);
        addRole(AlistirmaRole::Line, &Column::line, MiddleTop, {LineWidth, LineHeight}, CellAlign::Left);
        // The left whole part of row 3 stands lower, as designed.
        g.setAdjust([](Cell& c, const GridSlot& s, int role) {
            if (role == int(AlistirmaRole::Whole) && s.place == GridPlace{1, 3})
                c.top = 214;
        });
        g.addRule(lineCell(QStringLiteral("QRShape1"), 392, 80, 3, 945, true, 3), 2);
        return g;
    }();
    return grid;
}

}

QString alistirmaCellName(int row, AlistirmaRole role)
{
    return alistirmaGrid().name(row, int(role));
}

QRect alistirmaCellRect(int row, AlistirmaRole role)
{
    const Cell c = alistirmaGrid().designed(row, int(role));
    return {c.left, c.top, c.width, c.height};
}

Page alistirmaPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals);
        // Two pixels lower than drawn and a full line high, to stay 6 px clear of the
        // ribbon and keep the underline and the letters' tails.
        Cell instruction = fractionCell(AlistirmaInstructionCell, {35, 50, 718, LineHeight}, CellAlign::Centre);
        instruction.font.underline = true;
        page.add(instruction);
        alistirmaGrid().addTo(page);
        return page;
    });
}

void writeAlistirma(Page& page, const AlistirmaSheet& sheet, bool twoColumns)
{
    page.cell(AlistirmaInstructionCell).text = alistirmaInstruction(sheet.kind);
    std::array<QStringList, 4> texts;
    for (const AlistirmaRow& row : sheet.rows) {
        const auto cells = alistirmaTexts(sheet.kind, row);
        for (int role = 0; role < 4; ++role)
            texts[role] << cells[role];
    }
    for (int role = 0; role < 4; ++role)
        alistirmaGrid().write(page, texts[role], role);
    for (int k = 1; k <= AlistirmaRowCount; ++k) {
        Cell& line = page.cell(alistirmaCellName(k, AlistirmaRole::Line));
        const Cell designed = alistirmaGrid().designed(k, int(AlistirmaRole::Line));
        line.font = designed.font;
        line.top = designed.top;
        line.font.pixelSize = fittingPixelSize(line.font, line.text, LineWidth - WritingRoom, SmallestWords);
        keepBaseline(line, designed.font);
    }
    alistirmaGrid().showColumn(page, 2, twoColumns);
}

namespace {

// Between the end of a line's words, or the fraction, and the answer after them.
constexpr int AnswerGap = 8;
constexpr int AfterFraction = 6;
// A figure centred on the row's bar: one line of rectangles as high as a
// digit, or two lines within the fraction's height where one is too long.
constexpr FigureLayout Widest{60, 20, 1};
constexpr int TwoLineHeight = 16;
// A part narrower than this could not be told shaded from empty.
constexpr int NarrowestPart = 3;

// Where the answer of a row starts: right of the line's words, or just
// right of the fraction when the line has none.
int answerLeft(const Cell& line)
{
    QString words = line.text;
    while (!words.isEmpty() && words.back().isSpace())
        words.chop(1);
    if (words.trimmed().isEmpty())
        return line.left + AfterFraction;
    return line.left + textWidth(line.font, words) + AnswerGap;
}

struct FigureRow {
    FractionFigure figure;
    int room = 0;
};

// One line where the figure fits it at this whole's width, else two.
FigureLayout figureLayout(const FractionFigure& figure, int room, int wholeWidth)
{
    if (const FigureLayout one{wholeWidth, Widest.height, figure.rectangles()}; figureSize(figure, one).width() <= room)
        return one;
    return {wholeWidth, TwoLineHeight, (figure.rectangles() + 1) / 2};
}

// One whole's width for every figure of a key, so that the wholes can be
// compared: the widest at which each figure fits its room on one or two
// lines, but never so narrow that a part could not be shaded.
int keyWholeWidth(const QVector<FigureRow>& rows)
{
    int narrowest = NarrowestPart;
    for (const FigureRow& row : rows)
        narrowest = std::max(narrowest, row.figure.parts * NarrowestPart);
    return largestFitting(narrowest, std::max(narrowest, Widest.wholeWidth), [&](int width) {
        return std::all_of(rows.begin(), rows.end(), [&](const FigureRow& row) {
            return figureSize(row.figure, figureLayout(row.figure, row.room, width)).width() <= row.room;
        });
    });
}

void fillWrittenFraction(Page& key, int k, const Fraction& f)
{
    const std::pair<AlistirmaRole, QString> cells[] = {{AlistirmaRole::Numerator, QString::number(f.numerator)},
                                                      {AlistirmaRole::Denominator, QString::number(f.denominator)},
                                                      {AlistirmaRole::Whole, wholeText(f.whole)}};
    for (const auto& [role, text] : cells) {
        Cell& c = key.cell(alistirmaCellName(k, role));
        c.text = text;
        markAnswer(c);
    }
}

void addFigureAnswer(Page& key, int k, int left, int right, int wholeWidth, const Fraction& f)
{
    const FractionFigure figure = figureOf(f);
    const FigureLayout layout = figureLayout(figure, right - left, wholeWidth);
    const int bar = alistirmaCellRect(k, AlistirmaRole::Numerator).bottom();
    addFigure(key, k, {left, bar - figureSize(figure, layout).height() / 2}, layout, figure);
}

}

Page alistirmaKey(const Page& sheet, const AlistirmaSheet& table)
{
    Page key = answerKeyPage(sheet);
    const int rowCount = std::min<int>(table.rows.size(), AlistirmaRowCount);
    const auto printedLine = [&](int k) -> const Cell* {
        const Cell& line = sheet.cell(alistirmaCellName(k, AlistirmaRole::Line));
        return line.printed() ? &line : nullptr;
    };
    QVector<FigureRow> figures;
    for (int k = 1; k <= rowCount; ++k)
        if (const Cell* line = printedLine(k); line && table.rows[k - 1].task == AlistirmaTask::DrawFigure)
            figures.append({figureOf(table.rows[k - 1].fraction), line->left + line->width - answerLeft(*line)});
    const int wholeWidth = keyWholeWidth(figures);
    for (int k = 1; k <= rowCount; ++k) {
        const AlistirmaRow& row = table.rows[k - 1];
        const Cell* printed = printedLine(k);
        if (!printed)
            continue;
        const Cell& line = *printed;
        const int left = answerLeft(line);
        const int right = line.left + line.width;
        switch (row.task) {
        case AlistirmaTask::Write:
            fillWrittenFraction(key, k, row.fraction);
            break;
        case AlistirmaTask::Read:
            addAnswerText(key, k, {left, line.top, right - left, line.height}, alistirmaReading(row));
            break;
        case AlistirmaTask::DrawFigure:
            addFigureAnswer(key, k, left, right, wholeWidth, row.fraction);
            break;
        default:
            addStackedAnswer(key, k, left,
                             {alistirmaCellRect(k, AlistirmaRole::Numerator), alistirmaCellRect(k, AlistirmaRole::Denominator),
                              QRect(line.left, line.top, line.width, DigitHeight)},
                             alistirmaAnswer(row));
            break;
        }
    }
    return key;
}

QVector<BoardSlot> alistirmaSlots(const Page& sheet)
{
    return gridSlots(alistirmaGrid(), sheet, {0, 1, 2, 3}, kesirAnswerNames);
}

OptionSizes alistirmaOptionSizes() { return {int(AlistirmaKind::Simplify) + 1, int(AlistirmaFractions::Any) + 1, 2}; }

SheetRequest alistirmaRequest(AlistirmaKind kind, AlistirmaFractions fractions, bool twoColumns, RandomSource::State state)
{
    const OptionSizes sizes = alistirmaOptionSizes();
    return {SheetWindow::KesirAlistirma,
            {requestOption(int(kind), sizes[0]), requestOption(int(fractions), sizes[1]), requestOption(twoColumns ? 1 : 0, 2)},
            {},
            state};
}

MadeSheet makeAlistirmaSheet(const SheetRequest& request, RandomSource& random)
{
    random.restore(request.state);
    const AlistirmaSheet rows =
        generateAlistirma(AlistirmaKind(request.options[0].value), AlistirmaFractions(request.options[1].value), random);
    Page page = alistirmaPage();
    writeAlistirma(page, rows, request.options[2].value == 1);
    return madeSheet(request, page, alistirmaKey(page, rows), random);
}
