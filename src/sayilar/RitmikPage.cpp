/*
 * Lays out and fills a rhythmic counting sheet: a grid of 10 columns by 25 rows of boxes.
 * writeRitmik puts each row's three given numbers in columns 1–3. ritmikKey fills columns 4–10
 * with the continued terms and marks them as answers. The file also lists rows for the board and
 * offers the direction and format choices. It encodes the options into a request, and
 * makeRitmikSheet decodes them in the same order. A range the notice check refuses yields no
 * sheet.
 */
#include "RitmikPage.h"

#include "AnswerKey.h"
#include "PageFrame.h"
#include "PageGrid.h"
#include "RitmikGenerators.h"

namespace {

// The first four columns keep the numbering of the four-column design; the
// other six were added after it, column by column.
QString boxName(const GridSlot& s)
{
    const auto [column, row] = s.place;
    if (column <= 4)
        return numberedName("QRRichText", fourColumnDesign()[column - 1][row - 1]);
    // Example: column 5, row 1 is QRRichText101, and column 10, row 25 is QRRichText250.
    return numberedName("QRRichText", 100 + 25 * (column - 5) + row);
}

// The last row stands 4 px above the design, so its boxes end 6 px clear of the ribbon.
QPoint boxOrigin(GridPlace p)
{
    // Rows 2–24 are 40 px apart from 98, so row 24 starts at 978. Row 25 is pinned at 1009.
    // Columns are 70 px apart from 10, so column 10 starts at 640.
    const int top = p.row == 1 ? 53 : p.row == 25 ? 1009 : 98 + 40 * (p.row - 2);
    return {10 + 70 * (p.column - 1), top};
}

const PageGrid& ritmikGrid()
{
    static const PageGrid grid = [] {
        PageGrid g(GridOrder::downColumns(10, 25), boxOrigin);
        Cell box = richTextCell({}, 0, 0, 60, 20);
        box.font = {QStringLiteral("Arial"), 19, false, false};
        box.frame = FrameLeft | FrameRight | FrameBottom;
        g.addRole(box, boxName);
        // The three boxes the sheet fills centre their numbers.
        g.setAdjust([](Cell& c, const GridSlot& s, int) {
            if (s.place.column <= 3)
                c.align = CellAlign::Centre;
        });
        return g;
    }();
    return grid;
}

// Takes row before column, but the grid's place is {column, row}.
int slotAt(int row, int column) { return ritmikGrid().order().slotAt({column, row}); }

}

QString ritmikBoxName(int row, int column) { return ritmikGrid().name(slotAt(row, column)); }

QRect ritmikBoxRect(int row, int column)
{
    const Cell box = ritmikGrid().designed(slotAt(row, column));
    return {box.left, box.top, box.width, box.height};
}

Page ritmikPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::Rhythmic);
        ritmikGrid().addTo(page);
        return page;
    });
}

void writeRitmik(Page& page, const QVector<RitmikRow>& rows)
{
    for (int row = 1; row <= 25; ++row) {
        QString texts[3];
        // Rows past the generated ones get empty texts, so their three boxes are cleared.
        if (row <= rows.size()) {
            const RitmikRow& numbers = rows[row - 1];
            texts[0] = QString::number(numbers.first);
            texts[1] = QString::number(numbers.second);
            texts[2] = QString::number(numbers.third);
        }
        for (int column = 1; column <= 3; ++column)
            page.cell(ritmikBoxName(row, column)).text = texts[column - 1];
    }
}

Page ritmikKey(const Page& sheet, const QVector<RitmikRow>& rows)
{
    Page key = answerKeyPage(sheet);
    for (int row = 1; row <= 25 && row <= rows.size(); ++row) {
        for (int column = 4; column <= 10; ++column) {
            Cell& box = key.cell(ritmikBoxName(row, column));
            // Each box continues the row by its step. Example: 5, 8 gives 14 in column 4 and 32 in
            // column 10.
            box.text = QString::number(ritmikTerm(rows[row - 1], column));
            box.align = CellAlign::Centre;
            markAnswer(box);
        }
    }
    return key;
}

QVector<BoardSlot> ritmikSlots(const Page& sheet)
{
    QVector<BoardSlot> held;
    for (int row = 1; row <= 25; ++row) {
        // Rows with an empty first box were not generated, so they are left off the board.
        if (sheet.cell(ritmikBoxName(row, 1)).text.isEmpty())
            continue;
        BoardSlot slot;
        for (int column = 1; column <= 10; ++column)
            slot.cells << ritmikBoxName(row, column);
        held << slot;
    }
    return held;
}

const Choices<RitmikDirection>& ritmikDirections()
{
    static const Choices<RitmikDirection> items{{QStringLiteral("Sadece ileri say"), RitmikDirection::Forward},
                                                {QStringLiteral("Sadece geri say"), RitmikDirection::Backward},
                                                {QStringLiteral("Karışık say"), RitmikDirection::Mixed}};
    return items;
}

const Choices<RitmikFormat>& ritmikFormats()
{
    static const Choices<RitmikFormat> items{{QStringLiteral("Sadece katlar olsun"), RitmikFormat::Multiples},
                                             {QStringLiteral("Karışık olsun"), RitmikFormat::Mixed}};
    return items;
}

namespace {
constexpr int Steps = 10;
// The numbers' edits take two and four characters.
constexpr int SmallestValues = 100;
constexpr int LargestValues = 10000;
}

OptionSizes ritmikOptionSizes()
{
    OptionSizes sizes(Steps, 2);
    // Ten two-way step flags come first, then direction, format, smallest and largest.
    // makeRitmikSheet reads them back at the same indexes: Steps, Steps + 1, Steps + 2 and Steps +
    // 3.
    sizes << int(ritmikDirections().size()) << int(ritmikFormats().size()) << SmallestValues << LargestValues;
    return sizes;
}

SheetRequest ritmikRequest(const RitmikOptions& options, RandomSource::State state)
{
    const OptionSizes sizes = ritmikOptionSizes();
    SheetRequest request{SheetWindow::Ritmik, {}, {}, state};
    for (int m = 1; m <= Steps; ++m)
        request.options << requestOption(options.allowed[std::size_t(m)] ? 1 : 0, 2);
    request.options << requestOption(int(options.direction), sizes[Steps])
                    << requestOption(int(options.format), sizes[Steps + 1])
                    << requestOption(options.smallest, SmallestValues) << requestOption(options.largest, LargestValues);
    return request;
}

std::optional<MadeSheet> makeRitmikSheet(const SheetRequest& request, RandomSource& random)
{
    RitmikOptions options;
    for (int m = 1; m <= Steps; ++m)
        options.allowed[std::size_t(m)] = request.options[m - 1].value != 0;
    options.direction = RitmikDirection(request.options[Steps].value);
    options.format = RitmikFormat(request.options[Steps + 1].value);
    options.smallest = request.options[Steps + 2].value;
    options.largest = request.options[Steps + 3].value;
    // The range is checked before the random state is restored, so a refused request leaves the
    // random source untouched. With no step allowed, largestStep is 0 and that notice refuses it
    // too.
    if (!ritmikRangeNotice(options.smallest, options.largest, options.largestStep()).isEmpty())
        return std::nullopt;
    random.restore(request.state);
    const QVector<RitmikRow> rows = generateRitmik(options, random);
    Page page = ritmikPage();
    writeRitmik(page, rows);
    return madeSheet(request, page, ritmikKey(page, rows), random);
}
