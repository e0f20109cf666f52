/*
 * Tests the answer keys of the measurement sheets and of the clock sheets with QTest. Measurement
 * keys are checked against hand-worked rows and, on many seeded sheets of every rule, each key
 * answer must pass OlculerCheck::conversionFault while the words around each gap stay where they
 * were printed. Clock keys are checked by hand angles for given times and by reading the hands'
 * tips back into a time. The drawn clock picture is also sampled at four times its size for the
 * centre dot and the numerals' radius. Both kinds run inkFaults on the finished key page.
 */
#include "InkCheck.h"
#include "OlculerCheck.h"
#include "OlculerGenerators.h"
#include "OlculerPage.h"
#include "Page.h"
#include "PageInk.h"
#include "Pictures.h"
#include "RandomSource.h"
#include "SaatGenerators.h"
#include "SaatPage.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QQueue>
#include <QSet>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>

#include <numeric>

namespace {

using OlculerCheck::conversionFault;
// Eight dots, the gap as it appears in every problem text; texts are split on it to count gaps.
const QString Gap = QStringLiteral("........");

// Tries every kind and level pair for the wanted rule; a rule that no pair maps to yields default
// options.
OlculerOptions optionsFor(OlculerRule rule)
{
    for (OlculerKind kind : olculerKinds())
        for (OlculerLevel level : olculerLevels(kind))
            if (olculerRule({kind, level}) == rule)
                return {kind, level};
    return {};
}

QStringList answersOnKey(const Page& key, int problem, int count)
{
    // Gaps are numbered from 1. A missing answer cell becomes "(none)", which readDecimal refuses,
    // so conversionFault reports it as not a number.
    QStringList texts;
    for (int g = 1; g <= count; ++g)
        texts << (key.has(olculerAnswerCellName(problem, g)) ? key.cell(olculerAnswerCellName(problem, g)).text
                                                             : QStringLiteral("(none)"));
    return texts;
}

// Where a hand's tip is, read as a clock face is read: degrees clockwise from twelve.
qreal pointing(const Cell& hand)
{
    // The tip's offset from the centre of the hand's rect gives its direction; handsSitOnTheDial
    // checks that this centre is the hands' shared end.
    const QRectF r = layoutRect(hand);
    const QPointF d = handTip(hand, r) - r.center();
    // Screen y grows downward, so -d.y() points up and atan2(x, -y) measures clockwise from
    // twelve: a tip to the right gives 90, below gives 180, to the left -90.
    const qreal degrees = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
    // Negative angles wrap into 0..360, so left becomes 270. Tiny negatives from rounding count as
    // 0 instead of 360, and the max turns -0 into 0.
    return degrees < -1e-9 ? degrees + 360 : std::max<qreal>(0, degrees);
}

// The clock picture drawn four times as large.
QImage clockFace()
{
    // darkAt and the radius scan in handsSitOnTheDial also use 4, so all three must change
    // together.
    constexpr int Scale = 4;
    QImage image(pictureSize(PictureId::ClockFace) * Scale, QImage::Format_RGB32);
    // Filled white first so that undrawn pixels read as light.
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(Scale, Scale);
    drawPicture(PictureId::ClockFace, p);
    return image;
}

bool darkAt(const QImage& face, QPointF picturePoint)
{
    // Scales picture coordinates onto the enlarged image and rounds to a pixel; a gray value below
    // 100 counts as ink.
    return qGray(face.pixel((picturePoint * 4).toPoint())) < 100;
}

}

// Lets OlculerProblem be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(OlculerProblem)

class TestOlculerKeys : public QObject {
    Q_OBJECT
private slots:
    // Worked out by hand; the awkward ones: a difference of 0, a split with
    // no small units left, decimals from whole numbers and the other way, a
    // fractional part of 100, six digits, half of an odd number of years.
    void measureAnswersByHand_data()
    {
        QTest::addColumn<OlculerProblem>("problem");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers");
        using R = OlculerRule;
        // Builds a problem from its fields in declaration order. The last three default to 0; rows
        // with a decimal or a power set them, as 0 and 7 for "0,7 m" or 1 for "50 m".
        const auto p = [](R rule, int type, int sub, int n, int a, int b, int w = 0, int f = 0, int e = 0) {
            return OlculerProblem{rule, type, sub, n, a, b, w, f, e};
        };
        QTest::newRow("m to cm") << p(R::LengthBasic, 1, 0, 7, 0, 0) << "7 m = ........ cm " << QStringList{"700"};
        // Drawn values 3 and 100 print as 400 cm, yet the expected split is 4 and 0, with no small
        // units left.
        QTest::newRow("split, 100 cm left over") << p(R::LengthBasic, 4, 0, 0, 3, 100) << "400 cm = ........ m + ........ cm "
                                                 << QStringList{"4", "0"};
        QTest::newRow("half a metre") << p(R::LengthBasic, 5, 0, 3, 0, 0) << "3 m'nin yarısı kaç cm'dir?" << QStringList{"150"};
        // 1 km less 1000 m checks that a zero answer prints as "0" and passes the checker.
        QTest::newRow("difference 0") << p(R::LengthMiddle, 8, 5, 0, 1, 1000) << "1 km - 1000 m = ........ m " << QStringList{"0"};
        QTest::newRow("100000 mm") << p(R::LengthMiddle, 2, 0, 100, 0, 0) << "100 m = ........ mm " << QStringList{"100000"};
        QTest::newRow("0,7 m") << p(R::LengthHard, 1, 0, 0, 0, 0, 0, 7) << "0,7 m = ........ cm " << QStringList{"70"};
        // A fractional part of 100 prints as 3,100 m, which is 3,1 m and so 310 cm.
        QTest::newRow("3,100 m") << p(R::LengthHard, 1, 0, 0, 0, 0, 3, 100) << "3,100 m = ........ cm " << QStringList{"310"};
        QTest::newRow("50 m in km") << p(R::LengthHard, 3, 0, 5, 0, 0, 0, 0, 1) << "50 m = ........ km " << QStringList{"0,05"};
        QTest::newRow("3,45 cm") << p(R::LengthHard, 6, 0, 0, 0, 0, 3, 45) << "3,45 cm = ........ mm " << QStringList{"34,5"};
        QTest::newRow("7 mm") << p(R::LengthHard, 7, 0, 7, 0, 0) << "7 mm = ........ cm " << QStringList{"0,7"};
        QTest::newRow("100000 mm in m") << p(R::LengthHard, 8, 0, 100, 0, 0, 0, 0, 3) << "100000 mm = ........ m "
                                        << QStringList{"100"};
        QTest::newRow("3,45 cm + 12 mm") << p(R::LengthHard, 9, 3, 0, 0, 12, 3, 45) << "3,45 cm + 12 mm = ........ mm "
                                         << QStringList{"46,5"};
        QTest::newRow("1,5 km - 99 m") << p(R::LengthHard, 12, 5, 0, 0, 99, 1, 5) << "1,5 km - 99 m = ........ m "
                                       << QStringList{"1401"};
        QTest::newRow("120 minutes") << p(R::HoursMinutes, 4, 0, 0, 2, 0) << "120 dakika = ........ saat + ........ dakika "
                                     << QStringList{"2", "0"};
        QTest::newRow("quarter hours") << p(R::HoursMinutes, 6, 0, 3, 0, 0) << "3 çeyrek saat = ........ dakika"
                                       << QStringList{"45"};
        QTest::newRow("36000 s") << p(R::TimeHard, 8, 0, 36000, 0, 0) << "36000 sn = ........ sa " << QStringList{"10"};
        QTest::newRow("299 days") << p(R::TimeHard, 16, 0, 0, 9, 29) << "299 gün = ........ ay + ........ gün "
                                  << QStringList{"9", "29"};
        // Three years of 365 days halve to 1095/2, printed as 547,5.
        QTest::newRow("half of 3 years") << p(R::TimeHard, 18, 0, 3, 0, 0) << "3 yılın yarısı kaç gündür?"
                                         << QStringList{"547,5"};
        QTest::newRow("100 kg") << p(R::MassBasic, 1, 0, 100, 0, 0) << "100 kg = ........ g " << QStringList{"100000"};
        QTest::newRow("split, 1000 g left over") << p(R::MassBasic, 4, 0, 0, 2, 1000) << "3000 g = ........ kg + ........ g "
                                                 << QStringList{"3", "0"};
        QTest::newRow("half a tonne") << p(R::MassHard, 6, 0, 1, 0, 0) << "1 t'un yarısı kaç kg'dır?" << QStringList{"500"};
        QTest::newRow("quarter litres") << p(R::LiquidBasic, 5, 0, 4, 0, 0) << "4 çeyrek litre = ........ litre "
                                        << QStringList{"1"};
        QTest::newRow("quarter to half litres") << p(R::LiquidBasic, 4, 0, 12, 0, 0) << "12 çeyrek litre = ........ yarım litre "
                                                << QStringList{"6"};
        QTest::newRow("mL to L") << p(R::LiquidHard, 2, 0, 7000, 0, 0) << "7000 mL = ........ L " << QStringList{"7"};
    }
    void measureAnswersByHand()
    {
        QFETCH(OlculerProblem, problem);
        QFETCH(QString, text);
        QFETCH(QStringList, answers);
        // The generator's text, its answers and the independent checker must all agree on the same
        // row.
        QCOMPARE(olculerText(problem), text);
        QStringList got;
        for (const OlculerValue& v : olculerAnswers(problem))
            got << olculerValueText(v);
        QCOMPARE(got, answers);
        QCOMPARE(conversionFault(text, answers), QString());
    }

    // The checker itself refuses wrong answers, or the sweep below proves nothing.
    void conversionCheckCatchesWrongAnswers()
    {
        // 70 cm is a tenth of 7 m. 3 m with 100 cm totals 400 cm but leaves a whole metre in the
        // small unit. 540 is not half of 1095. 1599 adds the 99 m instead of taking it away. "0.7"
        // uses a point, not a comma.
        QVERIFY(!conversionFault(QStringLiteral("7 m = ........ cm "), {QStringLiteral("70")}).isEmpty());
        QVERIFY(!conversionFault(QStringLiteral("400 cm = ........ m + ........ cm "), {"3", "100"}).isEmpty());
        QVERIFY(!conversionFault(QStringLiteral("3 yılın yarısı kaç gündür?"), {QStringLiteral("540")}).isEmpty());
        QVERIFY(!conversionFault(QStringLiteral("1,5 km - 99 m = ........ m "), {QStringLiteral("1599")}).isEmpty());
        QVERIFY(!conversionFault(QStringLiteral("7 mm = ........ cm "), {QStringLiteral("0.7")}).isEmpty());
    }

    // Many sheets of every rule in both column modes: each answer on the key
    // page makes its problem true when converted back, every gap has one,
    // the words keep their places, and the page prints clean.
    void keyAnswersConvertBack()
    {
        // Word positions are measured with the font of problem cell 1, so every problem cell is
        // taken to share that font.
        const QFontMetricsF fm(qfontFor(olculerPage().cell(olculerCellName(1)).font));
        for (OlculerRule rule : OlculerCheck::rules()) {
            RandomSource random;
            // A fixed seed per rule makes each sweep repeatable.
            random.seed(2011 + int(rule));
            for (int s = 0; s < 60; ++s) {
                OlculerOptions o = optionsFor(rule);
                // Every fifth sheet uses one column, the rest two.
                o.columns = s % 5 == 4 ? OlculerColumns::Tek : OlculerColumns::Iki;
                // The result is dereferenced without a check, so these options must always give a
                // sheet.
                const OlculerSheet table = *generateOlculer(o, random);
                Page sheet = olculerPage();
                writeOlculer(sheet, table);
                const Page key = olculerKey(sheet, table);
                const QString where = QStringLiteral("%1, sheet %2").arg(QString::fromLatin1(OlculerCheck::name(rule))).arg(s);
                for (int i = 1; i <= 48; ++i) {
                    const Cell& printed = sheet.cell(olculerCellName(i));
                    // An empty or unprinted problem must have no answer in its first gap.
                    if (printed.text.isEmpty() || !printed.printed()) {
                        QVERIFY(!key.has(olculerAnswerCellName(i, 1)));
                        continue;
                    }
                    const QStringList pieces = printed.text.split(Gap);
                    // The gap count is the number of pieces less one; a question with no gap still
                    // takes one answer.
                    const QStringList answers = answersOnKey(key, i, std::max<int>(1, pieces.size() - 1));
                    const QString fault = conversionFault(printed.text, answers);
                    QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + fault));
                    // The line as printed, read back from its pieces, each where it stood.
                    QString line = key.cell(printed.name).text;
                    for (int g = 1; g < pieces.size(); ++g) {
                        const QString rest = printed.name + QStringLiteral("Devam%1").arg(g);
                        line += Gap;
                        // A gap that ends the line has nothing after it, so only the gap is added.
                        if (!key.has(rest))
                            continue;
                        const Cell& words = key.cell(rest);
                        line += words.text;
                        // line now ends with these words, so line.size() less their length is
                        // where they start in the printed text; their left edge must match the
                        // printed text's width up to there, within half a pixel.
                        const qreal stood = printed.left + fm.horizontalAdvance(printed.text.left(line.size() - words.text.size()));
                        QVERIFY2(std::abs(words.left - stood) <= 0.5, qPrintable(where + QStringLiteral(": ") + rest));
                    }
                    // The rejoined pieces must give back the printed text exactly.
                    QCOMPARE(line, printed.text);
                    for (int g = 1; g <= answers.size(); ++g) {
                        const Cell& a = key.cell(olculerAnswerCellName(i, g));
                        // Each answer is a bold answer cell of at least 11 px, inside the
                        // problem's horizontal extent.
                        QVERIFY(a.answer && a.font.bold && a.font.pixelSize >= 11);
                        QVERIFY(a.left >= printed.left && a.left + a.width <= printed.left + printed.width);
                    }
                }
                // The whole key page, answers included, must have no ink faults.
                const QStringList faults = inkFaults(key);
                QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
            }
        }
    }

    // A four-digit answer keeps the problem's size; only longer ones shrink.
    void answersKeepTheirSizeWhenTheyFit()
    {
        OlculerSheet table;
        table.left[0] = {OlculerRule::MassBasic, 3, 0, 0, 9, 999};  // 9999 g
        table.left[1] = {OlculerRule::MassBasic, 1, 0, 100, 0, 0};  // 100000 g
        table.left[2] = {OlculerRule::TimeHard, 18, 0, 9, 0, 0};    // 1642,5 days, after the question
        Page sheet = olculerPage();
        writeOlculer(sheet, table);
        const Page key = olculerKey(sheet, table);
        QCOMPARE(key.cell(olculerAnswerCellName(1, 1)).text, QStringLiteral("9999"));
        // The four-digit answer and the answer after the question both keep 19 px, while the
        // six-digit one must come out smaller.
        QCOMPARE(key.cell(olculerAnswerCellName(1, 1)).font.pixelSize, 19);
        QCOMPARE(key.cell(olculerAnswerCellName(2, 1)).text, QStringLiteral("100000"));
        QVERIFY(key.cell(olculerAnswerCellName(2, 1)).font.pixelSize < 19);
        QCOMPARE(key.cell(olculerAnswerCellName(3, 1)).text, QStringLiteral("1642,5"));
        QCOMPARE(key.cell(olculerAnswerCellName(3, 1)).font.pixelSize, 19);
        QCOMPARE(key.name(), QStringLiteral("QuickRepSayilar.key"));
        QVERIFY(inkFaults(key).isEmpty());
    }

    void clockHandsByHand_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<qreal>("hour");
        QTest::addColumn<qreal>("minute");
        // The hour angle is 30 per hour past twelve plus half a degree per minute, and the minute
        // angle is 6 per minute: 06:30 gives 180 + 15 = 195 and 180, 23:15 gives 330 + 7.5 = 337.5
        // and 90. 00:00 and 24:00 both read as twelve.
        QTest::newRow("12:00") << "12:00" << 0.0 << 0.0;
        QTest::newRow("00:00") << "00:00" << 0.0 << 0.0;
        QTest::newRow("24:00") << "24:00" << 0.0 << 0.0;
        QTest::newRow("03:00") << "03:00" << 90.0 << 0.0;
        QTest::newRow("06:30") << "06:30" << 195.0 << 180.0;
        QTest::newRow("09:45") << "09:45" << 292.5 << 270.0;
        QTest::newRow("11:55") << "11:55" << 357.5 << 330.0;
        QTest::newRow("13:05") << "13:05" << 32.5 << 30.0;
        QTest::newRow("23:15") << "23:15" << 337.5 << 90.0;
    }
    void clockHandsByHand()
    {
        QFETCH(QString, time);
        QFETCH(qreal, hour);
        QFETCH(qreal, minute);
        const std::optional<ClockTime> read = readClockTime(time);
        // Parsing must succeed before the hands are computed.
        QVERIFY(read);
        const ClockHands hands = clockHands(*read);
        QCOMPARE(hands.hour, hour);
        QCOMPARE(hands.minute, minute);
    }

    void clockTimesThatAreNotTimes()
    {
        // A one-digit hour, hour 25, minute 60, letters, a trailing space and the empty text must
        // all be refused.
        for (const char* text : {"", "9:45", "25:00", "12:60", "ab:cd", "12:00 "})
            QVERIFY2(!readClockTime(QString::fromLatin1(text)), text);
    }

    // The hands' shared end is the picture's centre dot, and their lengths
    // are a real clock's: the hour hand short of the numerals, the minute
    // hand out to the hour marks but inside the dial's ring.
    void handsSitOnTheDial()
    {
        Page sheet = saatPage();
        const QStringList times{"12:00", "03:00", "06:30", "09:45", "11:55", "01:05",
                                "02:10", "04:20", "05:25", "07:35", "08:40", "10:50"};
        // Twelve fixed times, one for each hour, so every face gets hands.
        writeSaat(sheet, times);
        const Page key = saatKey(sheet, times);
        const QImage face = clockFace();
        const Cell& firstHour = key.cell(saatHourHandName(1));
        // The shared end of the first clock's hands, moved into the picture's own coordinates by
        // subtracting its slot's picture corner.
        const QPointF dot = QRectF(layoutRect(firstHour)).center() - QPointF(saatSlot(1).pictureRect.topLeft());
        QVERIFY(darkAt(face, dot));
        // There must be ink at the centre but none 6 px away in each direction, so the point is
        // the small centre dot.
        for (const QPointF off : {QPointF(6, 0), QPointF(-6, 0), QPointF(0, 6), QPointF(0, -6)})
            QVERIFY(!darkAt(face, dot + off));

        // The nearest numeral ink from the centre, and the dial's inner ring.
        qreal numerals = 1e9;
        // Every enlarged pixel is measured from the centre in picture units. Between radius 8 and
        // 57, outside the dot, the nearest pixel darker than 128 is taken as the numerals' inner
        // edge.
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const qreal r = QLineF(dot * 4, QPointF(x + 0.5, y + 0.5)).length() / 4;
                if (r > 8 && r < 57 && qGray(face.pixel(x, y)) < 128)
                    numerals = std::min(numerals, r);
            }
        // A bound on the scan's result, so that a blank or shifted picture cannot pass.
        QVERIFY2(numerals > 35 && numerals < 45, qPrintable(QString::number(numerals)));

        for (int clock = 1; clock <= 12; ++clock) {
            const Cell& hour = key.cell(saatHourHandName(clock));
            const Cell& minute = key.cell(saatMinuteHandName(clock));
            QVERIFY(hour.answer && minute.answer);
            // Both hands share one centre, and every face has the same dot offset within its
            // slot's picture.
            QCOMPARE(QRectF(layoutRect(hour)).center(), QRectF(layoutRect(minute)).center());
            QCOMPARE(QRectF(layoutRect(hour)).center(), QPointF(saatSlot(clock).pictureRect.topLeft()) + dot);
            // The minute hand must be longer and thinner than the hour hand.
            QVERIFY(minute.width > hour.width && minute.penWidth < hour.penWidth);
            // Each hand's rect is centred on the dot, so half its width plus half its pen width is
            // its reach: the hour hand must end more than 1 short of the numerals, and the minute
            // hand more than 3 short of radius 68.
            QVERIFY(hour.width / 2 + hour.penWidth / 2.0 < numerals - 1);
            QVERIFY(minute.width / 2 + minute.penWidth / 2.0 < 68 - 3);
            // The key keeps each time in its box.
            QCOMPARE(key.cell(saatSlot(clock).box).text, times[clock - 1]);
        }
    }

    // Every option set, many sheets: each face with a time has two hands
    // whose tips, read back as on a clock, give the time in its box.
    void handsReadBackAsTheBoxTime()
    {
        // The five bits cover every non-empty set of the five flags; sets with no minute kind are
        // skipped.
        for (int bits = 1; bits < 32; ++bits) {
            const SaatOptions o{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8), bool(bits & 16)};
            if (!o.anyMinuteKind())
                continue;
            RandomSource random;
            random.seed(77 + bits);
            for (int s = 0; s < 20; ++s) {
                const QStringList times = generateSaat(o, random);
                Page sheet = saatPage();
                writeSaat(sheet, times);
                const Page key = saatKey(sheet, times);
                for (int clock = 1; clock <= 12; ++clock) {
                    const qreal minuteAt = pointing(key.cell(saatMinuteHandName(clock)));
                    const qreal hourAt = pointing(key.cell(saatHourHandName(clock)));
                    // Minutes are the minute angle in steps of 6, rounded, and 60 wraps to 0.
                    const int minute = qRound(minuteAt / 6) % 60;
                    // Whole hours come from the floor of angle / 30, with an epsilon so an exact
                    // hour read a hair low is not dropped to the one before. The check below also
                    // accepts a reach 360 over the minute angle: an hour hand just short of the
                    // next hour with the minute hand at twelve.
                    const int hour = int(std::floor(hourAt / 30 + 1e-9));
                    // The hour hand's way past its hour is the minute hand's, twelve times slower.
                    QVERIFY(std::abs((hourAt - 30 * hour) * 12 - minuteAt) < 1e-6
                            || std::abs((hourAt - 30 * hour) * 12 - minuteAt - 360) < 1e-6);
                    // Hour 0 is shown as 12, and the printed hour is reduced mod 12 the same way,
                    // so 13:05 and 01:05 both read 01:05; minutes are compared as printed.
                    const QString shown = QStringLiteral("%1:%2").arg(hour == 0 ? 12 : hour, 2, 10, QLatin1Char('0'))
                                              .arg(minute, 2, 10, QLatin1Char('0'));
                    const QString printed = times[clock - 1];
                    const int printedHour = printed.left(2).toInt() % 12;
                    QCOMPARE(shown, QStringLiteral("%1:%2").arg(printedHour == 0 ? 12 : printedHour, 2, 10, QLatin1Char('0'))
                                        .arg(printed.mid(3)));
                }
                // The key adds 24 hand cells, two per clock, plus one further cell to the sheet's
                // cells.
                QCOMPARE(key.cells().size(), sheet.cells().size() + 1 + 24);
            }
        }
        // A refused sheet has empty boxes: a key of it would have no hands.
        Page empty = saatPage();
        // Twelve empty times stand for the refused sheet.
        const Page key = saatKey(empty, QStringList(12));
        QVERIFY(!key.has(saatHourHandName(1)) && !key.has(saatMinuteHandName(12)));
    }

    // The only faults on a clock key are each hand lying on its own face,
    // as hands do; they touch no numeral box, rule or other text.
    void clockKeyPrintsClean()
    {
        RandomSource random;
        random.seed(5);
        const QStringList times = generateSaat({true, false, false, true, true}, random);
        Page sheet = saatPage();
        writeSaat(sheet, times);
        const Page key = saatKey(sheet, times);
        // Picks the two cell names out of an inkFaults overlap line: a name, a word, a bracketed
        // part, then the second name.
        static const QRegularExpression overlap(QStringLiteral("^(\\S+) \\w+ \\[[^]]*\\] overlaps (\\S+) \\w+ \\["));
        QSet<QPair<QString, QString>> handOnFace;
        // Both orders of hand and own face are stored, since a fault may name them either way
        // round.
        for (int clock = 1; clock <= 12; ++clock)
            for (const QString& hand : {saatHourHandName(clock), saatMinuteHandName(clock)})
                handOnFace << qMakePair(saatSlot(clock).picture, hand) << qMakePair(hand, saatSlot(clock).picture);
        QStringList faults;
        int onFace = 0;
        for (const QString& fault : inkFaults(key)) {
            const QRegularExpressionMatch m = overlap.match(fault);
            // Only an overlap between a hand and its own face is counted; anything else, including
            // a hand on another face, stays a fault.
            if (m.hasMatch() && handOnFace.contains(qMakePair(m.captured(1), m.captured(2))))
                ++onFace;
            else
                faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Exactly one report per hand, 24 in all, so a hand that misses its face or is reported
        // twice fails.
        QCOMPARE(onFace, 24);
    }
};

// Expands to a main that runs every private slot as a test; the .moc include supplies the
// meta-object code for a QObject defined in this .cpp file.
QTEST_MAIN(TestOlculerKeys)
#include "tst_olculer_keys.moc"
