/*
 * Checks the ink checker against the renderer and against hand-built pages. pageInk's box for one
 * text cell must match the dark pixels renderPageImage draws, inkFaults must report each planted
 * clash by the names of the cells involved, and cells meant to touch, a framed grid or a bracket
 * of two lines, must give no fault. Helpers build text cells in a fixed font, search fault
 * messages for names, and find the box of dark pixels in an image.
 */
#include "InkCheck.h"
#include "Page.h"
#include "PageFrame.h"
#include "PageInk.h"
#include "PageRenderer.h"

#include <QImage>
#include <QTest>

namespace {

// The framed page brings ribbons and footer cells, which faults near the bottom ribbon name as
// QRImageAlt.
Page framed() { return framedPage(QStringLiteral("P"), FrameKind::ClocksRoman); }

// Rich-text cell in Arial at px pixels with the two flags after the size off, so rows measure a
// known face.
Cell text(const QString& name, int left, int top, int width, int height, const QString& t, int px = 21)
{
    Cell c = richTextCell(name, left, top, width, height, t);
    c.font = {QStringLiteral("Arial"), px, false, false};
    return c;
}

// Both strings must occur in one message, so a pair of cells is found only when a single fault
// names them together.
bool mentions(const QStringList& faults, const QString& a, const QString& b = {})
{
    for (const QString& f : faults)
        if (f.contains(a) && (b.isEmpty() || f.contains(b)))
            return true;
    return false;
}

// Bounding box of dark pixels of the image inside a paper rectangle.
QRect darkBox(const QImage& image, const QRect& area)
{
    // Stays empty when no pixel in the area is darker than grey 160; the loops include the area's
    // right and bottom edges.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

}

class TestInkCheck : public QObject {
    Q_OBJECT
private slots:
    // The boxes the checker reasons about are where the renderer puts ink.
    void inkBoxesMatchRenderedPixels_data()
    {
        // The alignment travels through the data column as an int and is cast back to CellAlign.
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("t");
        QTest::newRow("left digits") << int(CellAlign::Left) << QStringLiteral("Arial") << QStringLiteral("2513");
        QTest::newRow("right sign") << int(CellAlign::Right) << QStringLiteral("Arial") << QStringLiteral("+ 7");
        QTest::newRow("centred roman") << int(CellAlign::Centre) << QStringLiteral("Times New Roman") << QStringLiteral("XIV - IX =");
        QTest::newRow("comic name") << int(CellAlign::Left) << QStringLiteral("Comic Sans MS") << QStringLiteral("Öğretmen Çağlar");
        QTest::newRow("descenders") << int(CellAlign::Left) << QStringLiteral("Arial") << QStringLiteral("yapıştır g");
    }
    void inkBoxesMatchRenderedPixels()
    {
        QFETCH(int, align);
        QFETCH(QString, family);
        QFETCH(QString, t);
        Page page(QStringLiteral("P"));
        Cell c = text(QStringLiteral("T"), 100, 200, 300, 30, t);
        c.font.family = family;
        c.align = CellAlign(align);
        page.add(c);
        const QVector<Ink> ink = pageInk(page);
        // One text cell must give exactly one ink entry.
        QCOMPARE(ink.size(), 1);
        const QImage image = renderPageImage(page);
        // The search area is widened by 8 px on each side so that ink outside the computed box is
        // still found.
        const QRect dark = darkBox(image, ink[0].box.toAlignedRect().adjusted(-8, -8, 8, 8));
        const QRectF box = ink[0].box;
        QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(QRectF(dark)), qPrintable(QStringLiteral("pixels outside the box")));
        QVERIFY(std::abs(box.left() - dark.left()) <= 1.5 && std::abs(box.top() - dark.top()) <= 1.5);
        // QRect's right and bottom are the last pixel, so 1 is added to compare with the far edge
        // of the QRectF box; dark columns 100 to 139 give right() 139 and an edge of 140.
        QVERIFY(std::abs(box.right() - (dark.right() + 1)) <= 1.5 && std::abs(box.bottom() - (dark.bottom() + 1)) <= 1.5);
    }

    void faultsAreFound()
    {
        // Each cell below is placed to provoke one kind of fault, and Clear none.
        Page page = framed();
        page.add(text(QStringLiteral("Clear"), 100, 200, 100, 24, QStringLiteral("12")));
        // Sign spans x 300 to 320 and Number starts at 308, so their ink overlaps.
        page.add(text(QStringLiteral("Sign"), 300, 200, 20, 24, QStringLiteral("+")));
        page.add(text(QStringLiteral("Number"), 308, 200, 60, 24, QStringLiteral("2513")));
        page.add(text(QStringLiteral("OnLine"), 100, 300, 100, 24, QStringLiteral("345")));
        // A 3-px rule at y 306 runs through OnLine's text, which spans y 300 to 324.
        page.add(lineCell(QStringLiteral("Rule"), 100, 306, 100, 3, false, 3));
        // Six digits at 21 px cannot fit a 20-px wide cell.
        page.add(text(QStringLiteral("Cut"), 100, 400, 20, 24, QStringLiteral("123456")));
        // Ends just above the bottom ribbon, which this frame places at top 1036.
        page.add(text(QStringLiteral("NearRibbon"), 100, 1017, 100, 24, QStringLiteral("77")));
        // Running from y 500 for 560 px, the line reaches 1060, into the bottom ribbon.
        page.add(lineCell(QStringLiteral("Separator"), 400, 500, 9, 560, true));
        // A 16-px tall box is lower than 21-px text, so the digit meets its own frame.
        Cell box = text(QStringLiteral("Boxed"), 100, 600, 60, 16, QStringLiteral("8"));
        box.frame = FrameAll;
        page.add(box);
        const QStringList faults = inkFaults(page);
        // The trailing space limits the match to messages naming the Clear cell.
        QVERIFY(!mentions(faults, QStringLiteral("Clear ")));
        QVERIFY2(mentions(faults, QStringLiteral("Sign text"), QStringLiteral("Number text")), qPrintable(faults.join('\n')));
        QVERIFY(mentions(faults, QStringLiteral("OnLine text"), QStringLiteral("Rule line")));
        QVERIFY(mentions(faults, QStringLiteral("Cut text"), QStringLiteral("cut off")));
        QVERIFY(mentions(faults, QStringLiteral("NearRibbon text"), QStringLiteral("px from QRImageAlt")));
        QVERIFY(mentions(faults, QStringLiteral("Separator line"), QStringLiteral("QRImageAlt")));
        QVERIFY(mentions(faults, QStringLiteral("Boxed text"), QStringLiteral("Boxed frame")));
    }

    void gridsAndBracketsMayJoin()
    {
        Page page = framed();
        // Three 50-px framed cells side by side share their edges exactly.
        for (int k = 0; k < 3; ++k) {
            Cell c = text(QStringLiteral("G%1").arg(k), 100 + 50 * k, 200, 50, 50, QString::number(k + 1));
            c.align = CellAlign::Centre;
            c.frame = FrameAll;
            page.add(c);
        }
        page.add(lineCell(QStringLiteral("Arm"), 300, 300, 60, 3, false, 3));
        // Arm and Bar start at the same point, forming a corner that must not count as a clash.
        page.add(lineCell(QStringLiteral("Bar"), 300, 300, 3, 40, true, 3));
        QCOMPARE(inkFaults(page), QStringList());
    }
};

QTEST_MAIN(TestInkCheck)
#include "tst_inkcheck.moc"
