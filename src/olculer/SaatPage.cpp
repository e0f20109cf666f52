/*
 * Lays out the clocks page from fixed per-row positions, writes times into its answer boxes and
 * builds a key that draws each clock's hands. saatSlot is the one source of cell names and
 * rectangles: saatPage places faces and boxes with it, writeSaat and saatSlots find boxes by it,
 * and saatKey finds each dial's centre from it. The key starts from answerKeyPage of the written
 * sheet and adds two hand cells for each readable time. makeSaatSheet restores the request's
 * random state, then draws, writes and keys in that order.
 */
#include "SaatPage.h"

#include "AnswerKey.h"
#include "PageFrame.h"
#include "SaatGenerators.h"

namespace {

// Picture left and top, and the answer boxes' top, of each clock; the design
// nudged a few faces out of line and the page keeps them where they were.
struct Row {
    int pictureLeft[3];
    int pictureTop;
    int pictureHeight;
    int boxTop;
};
constexpr Row Rows[4] = {
    {{32, 272, 520}, 53, 212, 271},
    {{32, 272, 520}, 297, 210, 513},
    {{32, 279, 520}, 539, 213, 758},
    {{26, 279, 520}, 784, 213, 1003},
};
// Answer box left edges for the three columns, shared by all four rows.
constexpr int BoxLeft[3] = {40, 292, 532};

// The dial's centre dot in the clock picture, from its top-left corner.
constexpr QPoint DialCentre(92, 118);
// The minute hand reaches the hour marks, the hour hand stops short of the
// numerals (they begin about 39 px out), as on a real clock.
constexpr int MinuteHandLength = 57;
constexpr int MinuteHandPen = 2;
constexpr int HourHandLength = 33;
constexpr int HourHandPen = 5;

}

SaatSlot saatSlot(int clock)
{
    // Clocks run across, then down. Clock 5 is row (5-1)/3 = 1, column (5-1)%3 = 1, so its picture
    // is QRImage7 at (272, 297) and its box is at (292, 513).
    const Row& row = Rows[(clock - 1) / 3];
    const int column = (clock - 1) % 3;
    SaatSlot slot;
    slot.picture = QStringLiteral("QRImage%1").arg(clock + 2);
    slot.pictureRect = QRect(row.pictureLeft[column], row.pictureTop, 188, row.pictureHeight);
    slot.box = QStringLiteral("QRRichText%1").arg(clock);
    slot.boxRect = QRect(BoxLeft[column], row.boxTop, 160, clock == 6 ? 22 : 20);
    return slot;
}

Page saatPage()
{
    return builtOnce([] {
        Page page = framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman);
        for (int clock = 1; clock <= 12; ++clock) {
            const SaatSlot s = saatSlot(clock);
            const QRect& p = s.pictureRect;
            page.add(pictureCell(s.picture, p.left(), p.top(), p.width(), p.height(), PictureId::ClockFace, false));
        }
        for (int clock = 1; clock <= 12; ++clock) {
            const QRect b = saatSlot(clock).boxRect;
            Cell box = richTextCell(saatSlot(clock).box, b.left(), b.top(), b.width(), b.height());
            box.font = {QStringLiteral("Arial"), 19, false, false};
            box.align = CellAlign::Centre;
            box.frame = FrameAll;
            page.add(box);
        }
        // The two rules fall in the gaps between columns: the left faces end at 32+188 = 220,
        // before x 226, and the middle ones end at 272+188 = 460, before x 490.
        page.add(lineCell(QStringLiteral("QRShape1"), 226, 53, 9, 982, true));
        page.add(lineCell(QStringLiteral("QRShape2"), 490, 53, 9, 982, true));
        return page;
    });
}

void writeSaat(Page& page, const QStringList& times)
{
    // Entries past the end of the list write an empty text, so a short list clears the remaining
    // boxes.
    for (int clock = 1; clock <= 12; ++clock)
        page.cell(saatSlot(clock).box).text = clock <= times.size() ? times[clock - 1] : QString();
}

QString saatHourHandName(int clock) { return QStringLiteral("QRAkrep%1").arg(clock); }
QString saatMinuteHandName(int clock) { return QStringLiteral("QRYelkovan%1").arg(clock); }

Page saatKey(const Page& sheet, const QStringList& times)
{
    Page key = answerKeyPage(sheet);
    for (int clock = 1; clock <= 12 && clock <= times.size(); ++clock) {
        const std::optional<ClockTime> time = readClockTime(times[clock - 1]);
        if (!time)
            continue;
        const ClockHands hands = clockHands(*time);
        // For clock 1 the centre is (32, 53) + (92, 118) = (124, 171).
        const QPoint centre = saatSlot(clock).pictureRect.topLeft() + DialCentre;
        // The hour hand first, so the minute hand lies over it.
        Cell hour = handCell(saatHourHandName(clock), centre.x(), centre.y(), HourHandLength, hands.hour, HourHandPen);
        Cell minute = handCell(saatMinuteHandName(clock), centre.x(), centre.y(), MinuteHandLength, hands.minute, MinuteHandPen);
        markAnswer(hour);
        markAnswer(minute);
        key.add(hour);
        key.add(minute);
    }
    return key;
}

QVector<BoardSlot> saatSlots(const Page& sheet)
{
    QVector<BoardSlot> held;
    for (int clock = 1; clock <= 12; ++clock) {
        const SaatSlot s = saatSlot(clock);
        // Each board slot also names the two hand cells, using the same names saatKey gives them.
        if (!sheet.cell(s.box).text.isEmpty())
            held << BoardSlot{{s.picture, s.box, saatHourHandName(clock), saatMinuteHandName(clock)}};
    }
    return held;
}

OptionSizes saatOptionSizes() { return {2, 2, 2, 2, 2}; }

SheetRequest saatRequest(const SaatOptions& o, RandomSource::State state)
{
    SheetRequest request{SheetWindow::Saat, {}, {}, state};
    // The boxes go in SaatOptions order, and makeSaatSheet reads them back by index 0..4, so the
    // two orders must stay in step.
    for (bool box : {o.wholeHour, o.halfHour, o.quarterHour, o.fiveMinutes, o.upTo24})
        request.options << requestOption(box ? 1 : 0, 2);
    return request;
}

MadeSheet makeSaatSheet(const SheetRequest& request, RandomSource& random)
{
    // The state is restored before any draw, so the request's stored state decides every time on
    // the sheet.
    random.restore(request.state);
    const auto box = [&request](int i) { return request.options[i].value != 0; };
    const SaatOptions options{box(0), box(1), box(2), box(3), box(4)};
    const QStringList times = generateSaat(options, random);
    Page page = saatPage();
    writeSaat(page, times);
    std::optional<Page> key;
    if (options.anyMinuteKind())
        key = saatKey(page, times);
    return madeSheet(request, page, key, random);
}
