/*
 * Drives the application in batch mode through one scripted session and checks that column-page
 * corners filled earlier survive later sheets. runBatch gets a seed and a list of choose, click,
 * answer and export commands. Each export writes a page either as a tab-separated cell table, read
 * back with readCells, or as an image. The checks compare cells slot by slot according to each
 * slot's region, and look for ink inside each region's rectangle on the rendered paper.
 */
#include "DortIslemPages.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The prefix of every widget path in the script.
const QString Window = QStringLiteral("FormVelnorAltAltaTamSayfa");

// One exported page: cell name -> its tab-separated line (place, size, shown, text).
using Cells = QMap<QString, QStringList>;

// An unreadable file gives an empty map, so the later comparisons against it fail.
Cells readCells(const QString& file)
{
    Cells cells;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return cells;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // lines.mid(1) skips the header line; field 0 is the key and the fields from index 2 on are
    // kept, so the place and size come first, index 4 holds the shown flag and index 5 the text.
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        cells.insert(fields[0], fields.mid(2));
    }
    return cells;
}

// value() returns empty defaults, so a missing cell reads as empty text and as not shown.
QString text(const Cells& c, const QString& name) { return c.value(name).value(5); }
bool shown(const Cells& c, const QString& name) { return c.value(name).value(4) == QStringLiteral("1"); }

// Every cell that belongs to a slot's problem (not its answer).
QStringList problemCells(int slot)
{
    using namespace ColumnPage;
    return {firstName(slot), secondName(slot), signName(slot), lineName(slot), divisorName(slot),
            bracketVerticalName(slot), bracketHorizontalName(slot)};
}

// What a pupil sees of a region on paper: from the sign to the bracket, from the first number to the answer.
QRect regionOnPaper(Region r)
{
    using namespace ColumnPage;
    // The region's first slot gives the top-left corner of the rectangle and its last slot the
    // bottom-right one.
    const QVector<int> inRegion = slotsOf(r);
    const int c0 = columnOf(inRegion.first()), c1 = columnOf(inRegion.last());
    const int r0 = rowOf(inRegion.first()), r1 = rowOf(inRegion.last());
    // This offset is added to both corners to turn page positions into pixels of the exported
    // image.
    const QPoint origin(38, 19);
    return QRect(QPoint(X[std::size_t(c0 - 1)] - 22, Y[std::size_t(r0 - 1)]) + origin,
                 QPoint(X[std::size_t(c1 - 1)] + 95, Y[std::size_t(r1 - 1)] + 66) + origin);
}

}

class TestDortIslemCorners : public QObject {
    Q_OBJECT
private slots:
    // Top-left addition, bottom-right subtraction, a whole page and a top-right
    // corner, with side-by-side and whole-page division sheets in between.
    void cornersKeptAcrossARunFromAFreshStart()
    {
        QTemporaryDir dir;
        auto file = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        auto choose = [&](const char* combo, const QString& item) {
            return QStringList{"choose", Window + QLatin1Char('.') + QLatin1String(combo), item};
        };
        const QStringList make{"click", Window + ".ButtonHazirla"};
        auto exportColumn = [&](const char* name) {
            return QStringList{"export", Window + ".QuickRep1", file(name)};
        };
        // Seed 5 fixes every draw of the session, so the exported files come out the same on each
        // run.
        QStringList script{"--seed", "5"};
        script << choose("ComboBox1", "Toplama") << choose("ComboBox2", "Tek Basamaklı Sayılarla")
               << choose("ComboBox8", "Sol Üst Köşeye Hazırla") << make << exportColumn("1.tsv");
        // Changing only the kind keeps the top-left corner choice; the side-by-side export comes
        // from this same state.
        script << choose("ComboBox2", "İkiden fazla sayı ile") << make << exportColumn("2.tsv")
               << QStringList{"export", Window + ".QuickRepYanyana", file("side.tsv")};
        script << choose("ComboBox1", "Çıkarma") << choose("ComboBox2", "Onluk Bozmadan Çıkarma")
               << choose("ComboBox8", "Sağ Alt Köşeye Hazırla") << make << exportColumn("3.tsv")
               << exportColumn("3.png");
        // The answer command supplies the reply for a question raised during the following make
        // click.
        script << choose("ComboBox1", "Bölme") << choose("ComboBox2", "Temel bölme (2-3. sınıf)") << "answer"
               << "no" << make << exportColumn("4.tsv");
        script << choose("ComboBox1", "Çarpma") << choose("ComboBox2", "Çarpım Tablosu") << make
               << exportColumn("5.tsv") << choose("ComboBox6", "Yan yana işlem") << make << exportColumn("6.tsv");
        script << choose("ComboBox1", "Bölme") << choose("ComboBox2", "İleri seviye bölme (3-4-5. sınıf)")
               << choose("ComboBox3", "5") << choose("ComboBox4", "3") << choose("ComboBox8", "Sağ Üst Köşeye Hazırla")
               << "answer" << "yes" << make << exportColumn("7.tsv") << exportColumn("7.png");
        const BatchRun run = runBatch(script);
        QCOMPARE(run.code, 0);

        using namespace ColumnPage;
        const Cells first = readCells(file("1.tsv"));
        QVERIFY(!first.isEmpty());
        // After the first sheet only TopLeft slots carry a "+", a visible line and a first number;
        // every other slot is blank.
        for (int k = 1; k <= SlotCount; ++k) {
            const bool mine = regionOf(k) == Region::TopLeft;
            QCOMPARE(text(first, signName(k)), mine ? QStringLiteral("+") : QString());
            QCOMPARE(shown(first, lineName(k)), mine);
            QCOMPARE(text(first, firstName(k)).isEmpty(), !mine);
        }

        // Side-by-side and whole-page division sheets leave the column page as it was, lines included.
        QCOMPARE(readCells(file("2.tsv")), first);
        const Cells side = readCells(file("side.tsv"));
        const QStringList row1 = side.value(SideBySidePage::cellName(1));
        // The first side-by-side row stands at 191,611 and its text is three numbers joined by "+"
        // and ending in "=".
        QCOMPARE(row1.mid(0, 2), (QStringList{"191", "611"}));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+ \\+ \\d+ \\+ \\d+ =$")).match(row1.value(5)).hasMatch());

        const Cells third = readCells(file("3.tsv"));
        for (int k = 1; k <= SlotCount; ++k) {
            const Region r = regionOf(k);
            // The bottom-right subtraction sheet must leave the top-left problem cells exactly as
            // the first sheet wrote them.
            if (r == Region::TopLeft) {
                for (const QString& name : problemCells(k))
                    QCOMPARE(third.value(name), first.value(name));
            } else {
                const bool mine = r == Region::BottomRight;
                QCOMPARE(text(third, signName(k)), mine ? QStringLiteral("-") : QString());
                QCOMPARE(shown(third, lineName(k)), mine);
                QCOMPARE(text(third, firstName(k)).isEmpty(), !mine);
            }
        }
        QCOMPARE(readCells(file("4.tsv")), third);

        // On paper: the two corners carry ink, the two others none.
        const QImage paper(file("3.png"));
        QVERIFY(!paper.isNull());
        // Only the two filled corners may show ink on the rendered page.
        for (Region r : AllRegions) {
            const bool filled = r == Region::TopLeft || r == Region::BottomRight;
            QCOMPARE(inkIn(paper, regionOnPaper(r)) > 0, filled);
        }

        const Cells fifth = readCells(file("5.tsv"));
        // The whole-page times table puts "x" in every slot; the side-by-side sheet made next must
        // leave this page unchanged.
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(text(fifth, signName(k)), QStringLiteral("x"));
        QCOMPARE(readCells(file("6.tsv")), fifth);

        // The top-right corner replaces its ten slots and nothing else.
        const Cells last = readCells(file("7.tsv"));
        for (int k = 1; k <= SlotCount; ++k) {
            const bool mine = regionOf(k) == Region::TopRight;
            // Slots outside the top-right corner must keep the times-table cells exactly.
            if (!mine) {
                for (const QString& name : problemCells(k))
                    QCOMPARE(last.value(name), fifth.value(name));
                continue;
            }
            // A column division slot shows "-" as its sign, both bracket arms, no second number
            // and a divisor.
            QCOMPARE(text(last, signName(k)), QStringLiteral("-"));
            QVERIFY(shown(last, bracketVerticalName(k)) && shown(last, bracketHorizontalName(k)));
            QCOMPARE(text(last, secondName(k)), QString());
            QVERIFY(!text(last, divisorName(k)).isEmpty());
        }
        const QImage finalPaper(file("7.png"));
        // By the last sheet all four regions carry ink.
        for (Region r : AllRegions)
            QVERIFY(inkIn(finalPaper, regionOnPaper(r)) > 0);
    }
};

QTEST_MAIN(TestDortIslemCorners)
#include "tst_dortislem_corners.moc"
