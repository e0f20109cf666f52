#include "AnswerKey.h"
#include "BoardProblem.h"
#include "ModelSupport.h"
#include "PageFrame.h"
#include "PageGrid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Two columns of two rows, each slot a number over its underline; slot 4
// left empty, the second column's numbers drawn on a second page's key.
PageGrid smallGrid()
{
    PageGrid grid(GridOrder::acrossRows(2, 2), [](GridPlace p) { return QPoint(200 * p.column, 100 * p.row); });
    Cell number = richTextCell({}, 0, 0, 120, 24);
    number.font.pixelSize = 19;
    grid.addRole(number, [](const GridSlot& s) { return numberedName("N", s.number); });
    grid.addRole(lineCell({}, 0, 26, 60, 3, false), [](const GridSlot& s) { return numberedName("L", s.number); });
    grid.addRule(lineCell(QStringLiteral("Rule"), 380, 80, 3, 200, true));
    return grid;
}

struct Sheet {
    Page page = framedPage(QStringLiteral("P"), FrameKind::ClocksRoman);
    Page key;
};

// Slots 1 to 3 carry "12 + 3 =", slot 4 nothing; the key answers each after
// its problem in a cell named after it.
Sheet smallSheet()
{
    Sheet s;
    smallGrid().addTo(s.page);
    smallGrid().write(s.page, {QStringLiteral("12 + 3 ="), QStringLiteral("4 + 5 ="), QStringLiteral("7 + 7 =")});
    s.key = answerKeyPage(s.page);
    for (int k = 1; k <= 3; ++k) {
        const Cell& problem = s.key.cell(numberedName("N", k));
        s.key.add(answerCell(problem.name + QStringLiteral("Cevap"), {problem.left + 80, problem.top, 40, 24}, problem.font,
                             QString::number(10 + k)));
    }
    return s;
}

const QVector<BoardSlot> smallSlots(const Page& page) { return gridSlots(smallGrid(), page, {0}); }

QStringList names(const Page& page)
{
    QStringList all;
    for (const Cell& c : page.cells())
        all << c.name;
    return all;
}

// The box of the dark pixels, and whether any is of the answer colour.
struct Drawn {
    QRect ink;
    bool answerInk = false;
};

Drawn drawn(const BoardProblem& problem, bool answer, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    {
        QPainter painter(&image);
        drawBoardProblem(painter, problem, answer, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    Drawn d;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() > 160)
                continue;
            d.ink |= QRect(x, y, 1, 1);
            d.answerInk = d.answerInk || (c.red() > 2 * c.green() + 40);
        }
    }
    return d;
}

}

class TestBoardProblem : public QObject {
    Q_OBJECT
private slots:
    void aCellBelongsByItsNameOrOneNamedAfterIt_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("the name") << QStringLiteral("QRRichText5") << true;
        QTest::newRow("an answer after it") << QStringLiteral("QRRichText5Cevap") << true;
        QTest::newRow("its numbered parts") << QStringLiteral("Cevap5Isaret12") << true;
        QTest::newRow("a figure's part") << QStringLiteral("QRCevapSekil5_3") << true;
        QTest::newRow("a longer number") << QStringLiteral("QRRichText51") << false;
        QTest::newRow("a longer number's answer") << QStringLiteral("QRRichText51Cevap") << false;
        QTest::newRow("another name") << QStringLiteral("XQRRichText5") << false;
        QTest::newRow("a shorter name") << QStringLiteral("QRRichText") << false;
    }
    void aCellBelongsByItsNameOrOneNamedAfterIt()
    {
        QFETCH(QString, cell);
        QFETCH(bool, belongs);
        const BoardSlot slot{{QStringLiteral("QRRichText5"), QStringLiteral("Cevap5"), QStringLiteral("QRCevapSekil5")}};
        QCOMPARE(belongsTo(cell, slot), belongs);
    }

    // Only held whose asked roles print text hold problems: an empty slot
    // and a hidden one do not, whatever else they carry.
    void gridSlotsAreTheFilledOnes()
    {
        Sheet s = smallSheet();
        QCOMPARE(smallSlots(s.page).size(), 3);
        s.page.cell(QStringLiteral("N2")).visible = false;
        const QVector<BoardSlot> held =
            gridSlots(smallGrid(), s.page, {0}, [](int k) { return QStringList{numberedName("Cevap", k)}; });
        QCOMPARE(held.size(), 2);
        QCOMPARE(held[0].cells, (QStringList{"N1", "L1", "Cevap1"}));
        QCOMPARE(held[1].cells, (QStringList{"N3", "L3", "Cevap3"}));
        // The line role prints no text, so it never makes a slot hold a problem.
        QVERIFY(gridSlots(smallGrid(), s.page, {1}).isEmpty());
    }

    // A problem is its slot's printed cells alone, from the sheet and from
    // the key, in the page's order, and the ink of both with room around it.
    void aProblemIsItsSlotsCellsAndTheirInk()
    {
        const Sheet s = smallSheet();
        const BoardProblems problems(s.page, s.key, smallSlots(s.page));
        QCOMPARE(problems.size(), 3);
        const BoardProblem& second = problems.at(1);
        QCOMPARE(names(second.sheet), (QStringList{"N2", "L2"}));
        QCOMPARE(names(*second.key), (QStringList{"N2", "L2", "N2Cevap"}));
        QCOMPARE(second.key->cell(QStringLiteral("N2Cevap")).text, QStringLiteral("12"));
        const QPoint origin = s.page.contentOrigin();
        const QRect answer(origin + QPoint(480, 100), QSize(40, 24));
        QVERIFY(second.paperRect.contains(QRectF(origin + QPoint(400, 100), QSizeF(60, 29))));
        QVERIFY(second.paperRect.right() > answer.left() + 10);
        // Nothing of the first column, the rule or the frame.
        QVERIFY(second.paperRect.left() > origin.x() + 380);
        QVERIFY(second.paperRect.bottom() < origin.y() + 160);

        const BoardProblem alone = boardProblem(s.page, nullptr, smallSlots(s.page)[0]);
        QVERIFY(!alone.key);
        QVERIFY(alone.paperRect.width() < second.paperRect.width());
    }

    // Drawn on a board, the problem fills it one way, stands centred the
    // other, keeps clear of its edges and shows its answer only when asked.
    void drawnLargeCentredAndWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide board") << QSize(960, 300);
        QTest::newRow("tall board") << QSize(300, 600);
    }
    void drawnLargeCentredAndWhole()
    {
        QFETCH(QSize, size);
        const Sheet s = smallSheet();
        const BoardProblem problem = BoardProblems(s.page, s.key, smallSlots(s.page)).at(0);
        const qreal scale = boardScale(problem, QRectF(QPointF(), QSizeF(size)));
        QVERIFY(scale > 2);
        QVERIFY(qFuzzyCompare(scale, std::min(size.width() / problem.paperRect.width(), size.height() / problem.paperRect.height())));

        const Drawn question = drawn(problem, false, size);
        const Drawn answered = drawn(problem, true, size);
        QVERIFY(!question.answerInk);
        QVERIFY(answered.answerInk);
        // The answer in place: the question's ink does not move.
        QVERIFY(answered.ink.contains(question.ink));
        const int room = int(4 * scale);
        QVERIFY2(QRect(QPoint(), size).adjusted(room, room, -room, -room).contains(answered.ink),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(answered.ink.x()).arg(answered.ink.y()).arg(answered.ink.width()).arg(answered.ink.height())));
        const QPoint off = answered.ink.center() - QRect(QPoint(), size).center();
        QVERIFY(std::abs(off.x()) <= 2 * scale && std::abs(off.y()) <= 2 * scale);
        const bool wide = size.width() / problem.paperRect.width() > size.height() / problem.paperRect.height();
        // It fills the board but for the room around it.
        const int across = wide ? answered.ink.height() : answered.ink.width();
        QVERIFY(across >= (wide ? size.height() : size.width()) - 20 * scale);
    }
};

QTEST_MAIN(TestBoardProblem)
#include "tst_boardproblem.moc"
