#include "ModelSupport.h"
#include "PageFrame.h"
#include "SheetCode.h"
#include "DortIslemSheet.h"
#include "SheetMakers.h"

#include <QMap>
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

// Every combination of a window's options; of a wide option (a number the
// teacher types) its ends and a few values between.
QVector<QVector<int>> combinations(const OptionSizes& sizes)
{
    QVector<QVector<int>> all{{}};
    for (int size : sizes) {
        QVector<int> values;
        if (size <= 32)
            for (int v = 0; v < size; ++v)
                values << v;
        else
            values = {0, 8, 13, 100, size - 1};
        QVector<QVector<int>> longer;
        for (const QVector<int>& start : all)
            for (int v : values)
                longer << (QVector<int>(start) << v);
        all = longer;
    }
    return all;
}

const SheetWindow Windows[] = {SheetWindow::Saat,  SheetWindow::Romen,          SheetWindow::Ritmik,
                               SheetWindow::Sayilar, SheetWindow::Olculer,      SheetWindow::Kesir,
                               SheetWindow::KesirAlistirma, SheetWindow::Ondalik, SheetWindow::DortIslem,
                               SheetWindow::Sudoku};

// Answers every question alike and types a digit into an input box.
class SteadyAsker : public Asker {
public:
    explicit SteadyAsker(bool yes) : yes_(yes) {}
    bool question(const QString&) override { return yes_; }
    QString input(const QString&, const QString&) override { return yes_ ? QStringLiteral("7") : QStringLiteral("3"); }

private:
    bool yes_;
};

// The option values to try for a window: all its combinations, but of the
// counting window's (ten step boxes and two numbers) two hundred spread
// over them, and of the four operations' up to eight a kind, spread over
// the settings and layouts the kind allows.
QVector<QVector<int>> optionsToTry(SheetWindow window)
{
    const OptionSizes sizes = sheetOptionSizes(window);
    const QVector<QVector<int>> all = combinations(sizes);
    QVector<QVector<int>> chosen;
    if (window == SheetWindow::Ritmik) {
        for (int c = 0; c < all.size(); c += int(all.size()) / 200)
            chosen << all[c];
        return chosen;
    }
    if (window != SheetWindow::DortIslem)
        return all;
    QMap<int, QVector<QVector<int>>> byKind;
    for (const QVector<int>& values : all) {
        SheetRequest request{window, {}, {}, {}};
        for (int i = 0; i < sizes.size(); ++i)
            request.options << requestOption(values[i], sizes[i]);
        if (dortIslemChoice(request))
            byKind[values[0]] << values;
    }
    for (const QVector<QVector<int>>& kind : byKind)
        for (int c = 0; c < kind.size(); c += std::max<int>(1, int(kind.size()) / 8))
            chosen << kind[c];
    return chosen;
}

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
        for (const QVector<int>& values : optionsToTry(SheetWindow(window))) {
            for (std::uint32_t seed : {1u, 308u, 4242u}) {
                RandomSource random;
                random.seed(seed);
                SheetRequest request{SheetWindow(window), {}, {}, random.state()};
                for (int i = 0; i < sizes.size(); ++i)
                    request.options << requestOption(values[i], sizes[i]);
                if (request.window == SheetWindow::DortIslem) {
                    // What the kind asks, answered as a teacher might: the replies the code keeps.
                    SteadyAsker teacher(seed % 2 == 0);
                    RecordingAsker recorder(teacher);
                    RandomSource trial = random;
                    drawDortIslem(*dortIslemChoice(request), trial, recorder);
                    request.replies = recorder.replies;
                }
                const std::optional<MadeSheet> first = makeSheet(request, random);
                if (!first)
                    continue;
                ++made;
                // The page names its own code.
                QCOMPARE(codeOnPage(first->page), sheetCode(request));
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
                // A high word left by the quiz game changes no sheet.
                RandomSource wide;
                wide.restore({request.state.low, 0x1234567u});
                SheetRequest widened = request;
                widened.state = wide.state();
                QCOMPARE(cellLines(makeSheet(widened, wide)->page), cellLines(first->page));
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
        // The four operations: a setting the kind does not list, a corner for
        // a sheet that takes the whole page, a reply the kind never asks for.
        const auto dortIslem = [&](int kind, int first, int second, int part, QVector<int> replies) {
            const DortIslemChoice c{kind, first, second, Layout::Column, Spacing::Normal, PagePart(part)};
            SheetRequest r = dortIslemRequest(c, {});
            r.replies = replies;
            return makeSheet(r, random).has_value();
        };
        QVERIFY(dortIslem(1, 0, 0, 0, {}));
        QVERIFY(!dortIslem(1, 3, 0, 0, {}));
        QVERIFY(!dortIslem(1, 0, 0, 0, {1}));
        QVERIFY(dortIslem(1, 0, 0, 1, {}));
        QVERIFY(!dortIslem(6, 2, 2, 1, {}));
    }
};

QTEST_MAIN(TestSheetCodes)
#include "tst_sheetcodes.moc"
