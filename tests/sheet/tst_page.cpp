/*
 * Tests the page model, its layout and renderer, the shared frame and footer, PDF writing and
 * packing. Pages are built by hand or taken from the window set, rendered to a 794×1123 image, and
 * checked by counting ink inside paper rectangles; onPaper first moves content coordinates by the
 * page's content origin. Data rows pin the margins and the frame positions of the listed windows.
 * Other cases cover hidden cells, frame sides, line placement, tag text drawn as typed, cached
 * font measures, long teacher names, and packing and unpacking that leaves the rendering
 * unchanged.
 */
#include "Page.h"
#include "PageFrame.h"
#include "InkCheck.h"
#include "PagePack.h"
#include "PageRenderer.h"
#include "Startup.h"
#include "TestSupport.h"
#include "VelnorForm.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Paper rectangle of a content rectangle on a page with standard margins.
QRect onPaper(const Page& page, QRect content) { return content.translated(page.contentOrigin()); }
}

class TestPage : public QObject {
    Q_OBJECT
private slots:
    void marginsAndOrigin_data()
    {
        QTest::addColumn<int>("margins");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QRect>("area");
        // The A4 image is 794×1123 px, so 38 + 718 + 38 = 794 and 19 + 1085 + 19 = 1123.
        QTest::newRow("standard") << int(Margins::Standard) << QPoint(38, 19) << QRect(38, 19, 718, 1085);
        QTest::newRow("narrow-left") << int(Margins::NarrowLeft) << QPoint(8, 19) << QRect(8, 19, 768, 1085);
        // Sudoku content is placed from the paper's corner while its margin rectangle still starts
        // at 38, 38.
        QTest::newRow("sudoku, from the paper's corner") << int(Margins::Sudoku) << QPoint(0, 0) << QRect(38, 38, 718, 1047);
    }
    void marginsAndOrigin()
    {
        QFETCH(int, margins);
        QFETCH(QPoint, origin);
        QFETCH(QRect, area);
        const Page page(QStringLiteral("P"), Margins(margins));
        QCOMPARE(page.contentOrigin(), origin);
        QCOMPARE(page.marginRect(), area);
    }

    void cellsAreFoundByName()
    {
        Page page(QStringLiteral("P"));
        page.add(labelCell(QStringLiteral("QRLabel1"), 1, 2, 3, 4, QStringLiteral("a")));
        page.add(richTextCell(QStringLiteral("QRRichText1"), 5, 6, 7, 8));
        // cell() returns a reference, so the text set here lands in the stored cell, the second
        // one added.
        page.cell(QStringLiteral("QRRichText1")).text = QStringLiteral("b");
        QCOMPARE(page.cells().size(), 2);
        QCOMPARE(page.cells()[1].text, QStringLiteral("b"));
        QVERIFY(page.has(QStringLiteral("QRLabel1")));
        QVERIFY(!page.has(QStringLiteral("QRLabel9")));
    }

    void autoWidthFollowsTheText()
    {
        Cell c = labelCell(QStringLiteral("L"), 100, 10, 5, 20, QStringLiteral("Hazırlayan: Ayşe Öğretmen"));
        c.autoWidth = true;
        // With autoWidth the width follows the text; left and height stay as given.
        const QRect wide = layoutRect(c);
        c.text = QStringLiteral("Ay");
        const QRect narrow = layoutRect(c);
        QCOMPARE(wide.left(), 100);
        QVERIFY(wide.width() > 3 * narrow.width());
        QCOMPARE(wide.height(), 20);
        c.autoWidth = false;
        // Off again, the given width of 5 applies, even though the text is far wider.
        QCOMPARE(layoutRect(c).width(), 5);
    }

    void autoStretchGrowsDownwards()
    {
        Cell c = richTextCell(QStringLiteral("R"), 0, 0, 100, 20, QStringLiteral("1\n2\n3"));
        QCOMPARE(layoutRect(c).height(), 20);
        c.autoStretch = true;
        // Stretching only grows the height, and the cut-back case below shows it never goes under
        // the given 20.
        QVERIFY(layoutRect(c).height() >= 3 * 13); // three lines of 13 px text
        c.text = QStringLiteral("1");
        QCOMPARE(layoutRect(c).height(), 20);
    }

    // Figures are kept once measured: each must stay the one its own face
    // gives, asked in turns with faces that differ in one thing only.
    void keptFiguresAreTheFacesOwn()
    {
        const CellFont arial;
        CellFont big = arial, bold = arial, comic = arial;
        big.pixelSize = 20;
        bold.bold = true;
        comic.family = QStringLiteral("Comic Sans MS");
        const QStringList texts{QStringLiteral("Hazırlayan: Ayşe"), QStringLiteral("12 345 ≈ 12 000")};
        // Two rounds, so the second reads kept figures, each asked right after a face that differs
        // in one thing; a cache keyed on too little would return another face's value.
        for (int round = 0; round < 2; ++round) {
            for (const CellFont& f : {arial, big, bold, comic}) {
                const QFontMetricsF fm(qfontFor(f));
                QCOMPARE(lineSpacing(f), fm.lineSpacing());
                for (const QString& t : texts)
                    QCOMPARE(textAdvance(f, t), fm.horizontalAdvance(t));
            }
        }
    }

    void rendererDrawsWhatIsPrintedOnly()
    {
        Page page(QStringLiteral("P"));
        page.add(labelCell(QStringLiteral("Shown"), 0, 100, 200, 20, QStringLiteral("MMMMMMMM")));
        Cell hidden = labelCell(QStringLiteral("Hidden"), 0, 200, 200, 20, QStringLiteral("MMMMMMMM"));
        hidden.visible = false;
        page.add(hidden);
        Cell disabled = labelCell(QStringLiteral("Disabled"), 0, 300, 200, 20, QStringLiteral("MMMMMMMM"));
        disabled.enabled = false;
        page.add(disabled);
        const QImage image = renderPageImage(page);
        // 794×1123 is A4 at 96 dpi.
        QCOMPARE(image.size(), QSize(794, 1123));
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        QVERIFY(inkIn(image, onPaper(page, {0, 100, 200, 20})) > 50);
        QCOMPARE(inkIn(image, onPaper(page, {0, 200, 200, 20})), 0);
        // Disabled cells leave no ink, like hidden ones.
        QCOMPARE(inkIn(image, onPaper(page, {0, 300, 200, 20})), 0);
    }

    void frameLinesOnTheChosenSidesOnly()
    {
        Page page(QStringLiteral("P"));
        Cell box = richTextCell(QStringLiteral("Box"), 100, 100, 60, 20);
        box.frame = FrameLeft | FrameRight | FrameBottom; // open at the top
        page.add(box);
        const QImage image = renderPageImage(page);
        const QRect r = onPaper(page, {100, 100, 60, 20});
        // Probes start 5 px in from the corners, so only the side under test is measured and ink
        // where sides meet is left out.
        QVERIFY(inkIn(image, {r.left(), r.top() + 5, 1, 10}) >= 10);
        QVERIFY(inkIn(image, {r.right(), r.top() + 5, 1, 10}) >= 10);
        QVERIFY(inkIn(image, {r.left() + 5, r.bottom(), 50, 1}) >= 50);
        // The top side is open, so its row carries no ink.
        QCOMPARE(inkIn(image, {r.left() + 5, r.top(), 50, 1}), 0);
    }

    void lineCellsRunThroughTheMiddle_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("pen");
        QTest::newRow("vertical 1 px") << true << 1;
        QTest::newRow("horizontal 3 px") << false << 3;
    }
    void lineCellsRunThroughTheMiddle()
    {
        QFETCH(bool, vertical);
        QFETCH(int, pen);
        Page page(QStringLiteral("P"));
        page.add(lineCell(QStringLiteral("QRShape1"), 200, 200, vertical ? 9 : 80, vertical ? 80 : 9, vertical, pen));
        const QImage image = renderPageImage(page);
        const QRect r = onPaper(page, vertical ? QRect(200, 200, 9, 80) : QRect(200, 200, 80, 9));
        const int ink = inkIn(image, r);
        // The line is 80 px long, so ink runs from 75 per pen pixel up to 82 per pen pixel plus
        // one for antialiasing; a 3-px pen must give 225 to 328.
        QVERIFY2(ink >= 75 * pen && ink <= 82 * (pen + 1), qPrintable(QString::number(ink)));
        // Nothing on the box's edges: the line stands in its middle.
        if (vertical)
            QCOMPARE(inkIn(image, {r.left(), r.top(), 2, r.height()}), 0);
        else
            QCOMPARE(inkIn(image, {r.left(), r.top(), r.width(), 2}), 0);
    }

    void textIsPrintedAsTyped()
    {
        Page page(QStringLiteral("P"));
        // Width 0 is given; autoWidth supplies the real one from the text.
        Cell c = labelCell(QStringLiteral("L"), 0, 0, 0, 20, QStringLiteral("<b>Ayşe</b> & Co"));
        c.autoWidth = true;
        page.add(c);
        Cell plain = c;
        plain.name = QStringLiteral("Plain");
        plain.top = 40;
        plain.text = QStringLiteral("Ayşe & Co");
        page.add(plain);
        // The tags take room and ink: they were drawn, not interpreted.
        QVERIFY(layoutRect(page.cell(QStringLiteral("L"))).width() > layoutRect(plain).width() + 30);
        const QImage image = renderPageImage(page);
        QVERIFY(inkIn(image, onPaper(page, {0, 0, 400, 20})) > inkIn(image, onPaper(page, {0, 40, 400, 20})));
    }

    // Every page each window prints, with the frame positions of its design.
    void frameTable_data()
    {
        // Each row gives header x and top, both ribbon rectangles, the footer's top and three x,
        // and the names of cells that differ per page.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QList<int>>("headersX");
        QTest::addColumn<int>("headerTop");
        QTest::addColumn<QRect>("top");
        QTest::addColumn<QRect>("bottom");
        QTest::addColumn<QList<int>>("footer"); // top, then three x
        QTest::addColumn<QStringList>("names");  // top ribbon, bottom ribbon, site label
        using L = QList<int>;
        struct Frame {
            L headersX;
            int headerTop;
            QRect top, bottom;
            L footer;
        };
        // Most pages use the default ribbon and site-label names; two rows pass their own.
        auto row = [](const char* window, const char* page, const Frame& f,
                      const QStringList& names = {"QRImageUst", "QRImageAlt", "QRLabelSite"}) {
            QTest::addRow("%s %s", window, page) << QString::fromLatin1(window) << QString::fromLatin1(page)
                                                << f.headersX << f.headerTop << f.top << f.bottom << f.footer << names;
        };
        // Fields in the order of Frame: header x for name, class and number, header top, top
        // ribbon, bottom ribbon, then footer top and the x of teacher, date and site label.
        const Frame clocks{{40, 425, 565}, 0, {8, 22, 713, 25}, {0, 1036, 714, 32}, {1065, 55, 408, 592}};
        const Frame numbers{{40, 424, 568}, 0, {8, 22, 713, 25}, {0, 1032, 713, 33}, {1064, 56, 408, 592}};
        const Frame fractions{{50, 434, 578}, 0, {30, 22, 721, 25}, {24, 1032, 713, 33}, {1064, 80, 432, 616}};
        // Only sudoku pages put the headers below y 0, at 48.
        const Frame sudoku{{70, 455, 595}, 48, {43, 74, 713, 25}, {43, 1019, 714, 32}, {1057, 97, 450, 634}};
        row("FormVelnorSaat", "QuickRepSayilar", clocks);
        row("FormVelnorRomen", "QuickRepSayilar", clocks);
        row("FormVelnorRitmik", "QuickRepSayilar",
            {{40, 425, 565}, 0, {8, 22, 713, 25}, {0, 1032, 714, 32}, {1062, 55, 408, 592}});
        row("FormVelnorSayilar", "QuickRepSayilar", numbers);
        row("FormVelnorOlculer", "QuickRepSayilar", numbers);
        row("FormVelnorAltAltaTamSayfa", "QuickRep1",
            {{50, 424, 568}, 0, {8, 22, 713, 25}, {0, 1025, 713, 33}, {1060, 56, 408, 592}},
            {"QRImageUst", "QRImageAlt", "QRLabel52"});
        row("FormVelnorAltAltaTamSayfa", "QuickRep2",
            {{40, 424, 568}, 0, {0, 20, 721, 25}, {0, 1020, 713, 33}, {1055, 56, 408, 592}});
        row("FormVelnorAltAltaTamSayfa", "QuickRepYanyana",
            {{40, 425, 565}, 0, {8, 22, 713, 25}, {0, 1032, 714, 32}, {1062, 55, 408, 592}},
            {"QRImage5", "QRImage6", "QRLabel63"});
        row("FormVelnorKesir", "QuickRep1", fractions);
        row("FormVelnorKesirAlistirma", "QuickRep1", fractions);
        row("FormVelnorOndalik", "QuickRep1", fractions);
        row("Sudoku", "QuickRepSudoku", sudoku);
        row("Sudoku", "QuickRepSudoku5", sudoku);
        row("Sudoku", "QuickRepSudoku6", sudoku);
    }
    void frameTable()
    {
        QFETCH(QString, window);
        QFETCH(QString, pageName);
        QFETCH(QList<int>, headersX);
        QFETCH(int, headerTop);
        QFETCH(QRect, top);
        QFETCH(QRect, bottom);
        QFETCH(QList<int>, footer);
        QFETCH(QStringList, names);
        ScriptedSeams seams;
        WindowSet set;
        const Page* found = nullptr;
        // If several pages shared the name, the last one found would be checked.
        for (const Page* p : set.find(window)->pages())
            if (p->name() == pageName)
                found = p;
        QVERIFY(found);
        const Page& page = *found;
        const QStringList headers{QStringLiteral("QRLabelAdiSoyadi"), QStringLiteral("QRLabelSinifi"), QStringLiteral("QRLabelNu")};
        const QStringList texts{QStringLiteral("Adı Soyadı:"), QStringLiteral("Sınıfı:"), QStringLiteral("Nu.:")};
        for (int i = 0; i < 3; ++i) {
            const Cell& c = page.cell(headers[i]);
            QCOMPARE(c.left, headersX[i]);
            QCOMPARE(c.top, headerTop);
            QCOMPARE(c.text, texts[i]);
            QCOMPARE(c.font.family, QStringLiteral("Comic Sans MS"));
            // Every header is bold Comic Sans, auto-width and 20 px tall.
            QVERIFY(c.font.bold && c.autoWidth && c.height == 20);
        }
        const Cell& ribbonTop = page.cell(names[0]);
        QCOMPARE(QRect(ribbonTop.left, ribbonTop.top, ribbonTop.width, ribbonTop.height), top);
        QCOMPARE(ribbonTop.picture, PictureId::RibbonTop);
        QVERIFY(ribbonTop.centred);
        const Cell& ribbonBottom = page.cell(names[1]);
        QCOMPARE(QRect(ribbonBottom.left, ribbonBottom.top, ribbonBottom.width, ribbonBottom.height), bottom);
        QCOMPARE(ribbonBottom.picture, PictureId::RibbonBottom);
        // Same order as footer's three x values: teacher, date, site label.
        const QStringList footers{page.teacherCellName, page.dateCellName, names[2]};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(page.cell(footers[i]).top, footer[0]);
            QCOMPARE(page.cell(footers[i]).left, footer[i + 1]);
        }
        // A page not yet filled shows 15 dots in teacher and date.
        QCOMPARE(page.cell(page.teacherCellName).text, QString(15, QLatin1Char('.')));
        QCOMPARE(page.cell(page.dateCellName).text, QString(15, QLatin1Char('.')));
        QCOMPARE(page.cell(names[2]).text, QStringLiteral("Velnor Matematik"));
    }

    void ribbonsAndFooterShowInTheirPlaces()
    {
        Page page = framedPage(QStringLiteral("P"), FrameKind::ClocksRoman);
        fillFooter(page, QStringLiteral("Ayşe"), QStringLiteral("05/03/2010"));
        const QImage image = renderPageImage(page);
        // The rectangles are the clocks frame's own positions from frameTable.
        QVERIFY(inkIn(image, onPaper(page, {8, 22, 713, 25})) > 1000);   // top ribbon
        QVERIFY(inkIn(image, onPaper(page, {0, 1036, 714, 32})) > 1000); // bottom ribbon
        QVERIFY(inkIn(image, onPaper(page, {55, 1065, 150, 20})) > 50);  // teacher
        QVERIFY(inkIn(image, onPaper(page, {408, 1065, 100, 20})) > 50); // date
        QVERIFY(inkIn(image, onPaper(page, {40, 0, 100, 20})) > 50);     // name header
        // The middle of the page stays blank, as the frame prints only at its edges.
        QCOMPARE(inkIn(image, onPaper(page, {0, 100, 718, 900})), 0);   // nothing else
    }

    void footer_data()
    {
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("teacherText");
        QTest::newRow("empty teacher gives an empty cell") << QString() << QStringLiteral("05/03/2010") << QString();
        // Blanks are not trimmed: the name is prefixed with "Hazırlayan: " and keeps its three
        // spaces.
        QTest::newRow("blanks count as a name") << QStringLiteral("   ") << QString() << QStringLiteral("Hazırlayan:    ");
        // Outer spaces and tags are kept; the date is copied as given, even when it is not a date.
        QTest::newRow("kept as typed") << QStringLiteral(" <b>Ayşe</b> & Co ") << QStringLiteral("yarın") << QStringLiteral("Hazırlayan:  <b>Ayşe</b> & Co ");
    }
    void footer()
    {
        QFETCH(QString, teacher);
        QFETCH(QString, date);
        QFETCH(QString, teacherText);
        Page page = framedPage(QStringLiteral("P"), FrameKind::Rhythmic);
        // Filled once first, so the checks show the second fill replaces every old value, an empty
        // date included.
        fillFooter(page, QStringLiteral("önceki"), QStringLiteral("önceki"));
        fillFooter(page, teacher, date);
        QCOMPARE(page.cell(page.teacherCellName).text, teacherText);
        QCOMPARE(page.cell(page.dateCellName).text, date);
        QCOMPARE(page.cell(QStringLiteral("QRLabelSite")).text, QStringLiteral("Velnor Matematik"));
    }

    // A long name is set smaller, then cut, and never reaches the date, on every page kind.
    void longTeacherNamesStayClearOfTheDate_data()
    {
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<bool>("whole");
        QTest::newRow("long") << QStringLiteral("Ayşe Öğretmen Çağlar İnce Karaosmanoğlu-Çelebioğlu (4-B)") << true;
        QTest::newRow("longer than any size") << QStringLiteral("Ayşe Öğretmen Çağlar İnce ").repeated(6) << false;
    }
    void longTeacherNamesStayClearOfTheDate()
    {
        QFETCH(QString, teacher);
        QFETCH(bool, whole);
        for (const FrameKind kind : {FrameKind::ClocksRoman, FrameKind::Rhythmic, FrameKind::NumbersUnits,
                                     FrameKind::FourOpsColumn, FrameKind::FourOpsDivision, FrameKind::FourOpsSideBySide,
                                     FrameKind::FractionsDecimals, FrameKind::Sudoku}) {
            Page page = framedPage(QStringLiteral("P"), kind);
            fillFooter(page, teacher, QStringLiteral("14/12/2026"));
            // A second fill starts from the cell the first one shrank and cut, and the checks
            // below must still hold.
            fillFooter(page, teacher, QStringLiteral("14/12/2026"));
            const Cell& cell = page.cell(page.teacherCellName);
            // U+2026 is the ellipsis, added only when the name is cut.
            QCOMPARE(cell.text.endsWith(QChar(0x2026)), !whole);
            // Sizes 10 to 12 px only, below the footer's normal size.
            QVERIFY(cell.font.pixelSize >= 10 && cell.font.pixelSize < 13);
            // layoutRect gives the drawn width, so its right edge must stay left of the date cell.
            QVERIFY(layoutRect(cell).right() < page.cell(page.dateCellName).left);
            QCOMPARE(inkFaults(page), QStringList());
        }
    }

    void pdfHasOneA4PagePerCopy()
    {
        const Page page = framedPage(QStringLiteral("P"), FrameKind::ClocksRoman);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("copies.pdf"));
        // Three copies are asked for, so three page objects must follow.
        QVERIFY(writePagePdf(page, file, 3));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        // Three separators are counted so that "/Type /Pages", the page tree, is not counted as a
        // page.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
        // 595 points is the width of an A4 page.
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));
    }

    // A packed page prints exactly as the page: every kind and look survives.
    void aPackedPagePrintsAsThePage()
    {
        Page page = framedPage(QStringLiteral("QuickRepSample.key"), FrameKind::FractionsDecimals);
        fillFooter(page, QStringLiteral("Ayşe Öğretmen"), QStringLiteral("14/03/2026"));
        Cell words = richTextCell(QStringLiteral("QRCevap1"), 40, 80, 300, 60, QStringLiteral("üç tam\nyüzde kırk beş"));
        words.answer = true, words.font.bold = true, words.middle = true, words.align = CellAlign::Centre;
        page.add(words);
        Cell part = labelCell(QStringLiteral("QRParca1"), 40, 160, 12, 20);
        part.frame = FrameAll, part.shaded = true;
        page.add(part);
        page.add(lineCell(QStringLiteral("QRCizgi1"), 380, 80, 2, 300, true, 3));
        page.add(pictureCell(QStringLiteral("QRImage3"), 420, 200, 188, 212, PictureId::ClockFace, true));
        // The answer hand only prints on a key, which the .key page name asks for.
        Cell hand = handCell(QStringLiteral("QRYelkovan1"), 514, 318, 57, 137.5, 2);
        hand.answer = true;
        page.add(hand);
        Cell hidden = labelCell(QStringLiteral("QRGizli"), 40, 400, 200, 20, QStringLiteral("görünmez"));
        hidden.visible = false;
        page.add(hidden);

        // Packing keeps printed cells only, so the hidden cell is gone after unpacking.
        const Page unpacked = unpackPrinted(packPrinted(page));
        QCOMPARE(unpacked.name(), page.name());
        QVERIFY(!unpacked.has(QStringLiteral("QRGizli")));
        // Images compared whole: any kind, font, frame, shading or picture lost in packing changes
        // pixels.
        QCOMPARE(renderPageImage(unpacked), renderPageImage(page));
    }
};

QTEST_MAIN(TestPage)
#include "tst_page.moc"
