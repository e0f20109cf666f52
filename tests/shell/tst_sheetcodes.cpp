#include "ModelSupport.h"
#include "SheetCode.h"
#include "SheetMakers.h"

#include <QTest>

namespace {

// Every field of every cell, one line a cell, for comparing pages whole.
QStringList cellLines(const Page& page)
{
    QStringList lines{page.name()};
    for (const Cell& c : page.cells())
        lines << QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8,%9,%10,%11|%12|%13|%14,%15,%16,%17|%18,%19,%20")
                     .arg(c.name)
                     .arg(int(c.kind))
                     .arg(c.left)
                     .arg(c.top)
                     .arg(c.width)
                     .arg(c.height)
                     .arg(c.text)
                     .arg(c.font.family)
                     .arg(c.font.pixelSize)
                     .arg(c.font.bold)
                     .arg(c.font.underline)
                     .arg(int(c.align))
                     .arg(c.frame)
                     .arg(c.visible)
                     .arg(c.enabled)
                     .arg(c.answer)
                     .arg(c.penWidth)
                     .arg(int(c.picture))
                     .arg(c.angle)
                     .arg(c.shaded);
    return lines;
}

// Every combination of a window's options.
QVector<QVector<int>> combinations(const OptionSizes& sizes)
{
    QVector<QVector<int>> all{{}};
    for (int size : sizes) {
        QVector<QVector<int>> longer;
        for (const QVector<int>& start : all)
            for (int v = 0; v < size; ++v)
                longer << (QVector<int>(start) << v);
        all = longer;
    }
    return all;
}

const SheetWindow Windows[] = {SheetWindow::Saat, SheetWindow::Romen, SheetWindow::Olculer, SheetWindow::Kesir,
                               SheetWindow::KesirAlistirma, SheetWindow::Ondalik};

}

class TestSheetCodes : public QObject {
    Q_OBJECT
private slots:
    // For every option of every window and a few seeds: the code read back
    // makes, from a source that stands elsewhere, the same page and key cell
    // for cell, and leaves the source where the first sheet left it.
    void aCodeMakesItsSheetAgain_data()
    {
        QTest::addColumn<int>("window");
        for (SheetWindow w : Windows)
            QTest::addRow("window %d", int(w)) << int(w);
    }
    void aCodeMakesItsSheetAgain()
    {
        QFETCH(int, window);
        const OptionSizes sizes = sheetOptionSizes(SheetWindow(window));
        QVERIFY(!sizes.isEmpty());
        int made = 0;
        for (const QVector<int>& values : combinations(sizes)) {
            for (std::uint32_t seed : {1u, 308u, 4242u}) {
                RandomSource random;
                random.seed(seed);
                SheetRequest request{SheetWindow(window), {}, {}, random.state()};
                for (int i = 0; i < sizes.size(); ++i)
                    request.options << requestOption(values[i], sizes[i]);
                const std::optional<MadeSheet> first = makeSheet(request, random);
                if (!first)
                    continue;
                ++made;
                const QString code = sheetCode(request);
                const RequestReading read = readSheetRequest(code, sheetOptionSizes);
                QVERIFY2(read, qPrintable(code + QStringLiteral(": ") + read.english()));
                QVERIFY(read.request == request);
                RandomSource elsewhere;
                elsewhere.seed(seed + 1);
                const std::optional<MadeSheet> again = makeSheet(read.request, elsewhere);
                QVERIFY(again);
                QCOMPARE(cellLines(again->page), cellLines(first->page));
                QCOMPARE(first->key.has_value(), again->key.has_value());
                if (first->key)
                    QCOMPARE(cellLines(*again->key), cellLines(*first->key));
                QVERIFY(again->after == first->after && elsewhere.state() == random.state());
            }
        }
        QVERIFY(made > 0);
    }

    // Any one character changed, or two different neighbours swapped, in a
    // window's code is refused.
    void slipsInACodeAreRefused()
    {
        for (SheetWindow window : Windows) {
            RandomSource random;
            random.seed(77);
            SheetRequest request{window, {}, {}, random.state()};
            for (int size : sheetOptionSizes(window))
                request.options << requestOption(size - 1, size);
            for (const QString& slip : codeSlips(sheetCode(request)))
                QVERIFY2(!readSheetRequest(slip, sheetOptionSizes), qPrintable(slip));
        }
    }

    void aRequestOutsideItsWindowMakesNothing()
    {
        RandomSource random;
        QVERIFY(!makeSheet({SheetWindow::Romen, {requestOption(3, 4)}, {}, {}}, random));
        QVERIFY(!makeSheet({SheetWindow::Romen, {}, {}, {}}, random));
        QVERIFY(!makeSheet({SheetWindow::Sudoku, {}, {}, {}}, random));
    }
};

QTEST_MAIN(TestSheetCodes)
#include "tst_sheetcodes.moc"
