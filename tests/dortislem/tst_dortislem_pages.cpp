/*
 * Checks the page models behind the four-operation sheets. These cover cell names and places on
 * the column, division and side-by-side pages, the changes made by filling and composing, and the
 * answer keys. Helpers build synthetic tables (numberedTable, wideTable) or draw a real sheet with
 * seed 1 through drawDortIslem, composeDortIslem and dortIslemKey. Geometry is checked on Cell
 * rectangles and printed ink on pageInk and inkFaults; some tests also render the page and look
 * for ink in bands. RegionStates carries which corners were filled from one composeColumnPage call
 * to the next, so several tests compose in order on one page.
 */
#include "AnswerKey.h"
#include "DortIslemCatalogue.h"
#include "DortIslemPages.h"
#include "DortIslemSheet.h"
#include "InkCheck.h"
#include "ModelSupport.h"
#include "PageInk.h"
#include "PageRenderer.h"
#include "RuleTestSupport.h"

#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>

// Lets QTest hold Layout values in a data column.
Q_DECLARE_METATYPE(Layout)

namespace {

// A table whose row k reads k + 100 over k, so each cell shows where it came from.
ProblemTable numberedTable()
{
    // Row k reads first k + 100, second k and result 2k + 100; row 3, for example, is "103 + 3 ="
    // with result 106, so the sum holds and the slot number shows in the text.
    ProblemTable t;
    for (int k = 1; k <= ProblemTable::RowCount; ++k) {
        ProblemRow& r = t.row(k);
        r.first = QString::number(k + 100);
        r.second = QString::number(k);
        r.result = QString::number(2 * k + 100);
        r.line = QStringLiteral("%1 + %2 =").arg(k + 100).arg(k);
    }
    return t;
}

// The cell's rectangle in page coordinates, for comparison with QRect.
QRect at(const Cell& c) { return {c.left, c.top, c.width, c.height}; }

// Where a cell's printed ink lies; an empty box when it prints none.
QRectF inkOf(const Page& page, const QString& cell)
{
    // A default QRectF is null and uniting a null rectangle yields the other one, so the box
    // covers only this cell's ink and stays empty if there is none.
    QRectF box;
    for (const Ink& i : pageInk(page))
        if (i.cell == cell)
            box |= i.box;
    return box;
}

// Rows as wide as each kind prints them: placeholders wider than the
// line, four-digit operands, five-digit results, three-digit divisors.
ProblemTable wideTable()
{
    // Rows cycle through five patterns by k % 5, so row 5 takes index 0 ("5704" over "* * * *")
    // and row 1 index 1; the lines stay those of numberedTable.
    ProblemTable t = numberedTable();
    const QStringList firsts{"5704", "* * * *", "9999", "* * *", "98765"};
    const QStringList seconds{"* * * *", "4378", "999", "2513", "888"};
    const QStringList results{"* * * * *", "12960", "99980001", "123", "111"};
    for (int k = 1; k <= ProblemTable::RowCount; ++k) {
        t.row(k).first = firsts[k % 5];
        t.row(k).second = seconds[k % 5];
        t.row(k).result = results[k % 5];
    }
    return t;
}

// 5 mm: printers with a 4-5 mm margin leave nothing nearer the edge.
constexpr qreal EdgeGap = 19;

// Pixels a one-line problem leaves after its "=" up to its cell's end.
qreal roomAfterEquals(const Cell& c)
{
    // lastIndexOf('=') + 1 keeps the text up to and including the last "="; for "12 + 45 =" that
    // is the whole text, so the result is the width left after it.
    return c.width - textAdvance(c.font, c.text.left(c.text.lastIndexOf(QLatin1Char('=')) + 1));
}

// Whether "a op b [op c] = r" holds, a division giving its quotient.
bool holds(const QString& equation)
{
    // simplified() collapses spaces so that the tokens alternate number, operator, number,
    // starting with a number at index 0.
    const QStringList t = equation.simplified().split(QLatin1Char(' '));
    bool ok = !t.isEmpty();
    const auto number = [&ok](const QString& text) {
        bool good = false;
        const long long n = text.toLongLong(&good);
        ok = ok && good;
        return n;
    };
    long long value = number(t.value(0));
    int i = 1;
    // Evaluates strictly left to right with no operator precedence and stops at "="; "8 + 2 x 3 =
    // 30" counts as true.
    for (; i + 1 < t.size() && t[i] != QLatin1String("="); i += 2) {
        const long long n = number(t[i + 1]);
        if (t[i] == QLatin1String("+"))
            value += n;
        else if (t[i] == QLatin1String("-"))
            value -= n;
        else if (t[i] == QLatin1String("x"))
            value *= n;
        else if (t[i] == QStringLiteral("÷") && n != 0)
            value /= n;
        else
            ok = false;
    }
    // Exactly one number must follow "=", so a trailing token, a missing operand or any non-number
    // makes the equation false.
    return ok && i + 2 == t.size() && t[i] == QLatin1String("=") && number(t[i + 1]) == value && ok;
}

DortIslemChoice choiceFor(const QString& operation, const QString& kindName, Layout layout,
                          PagePart part = PagePart::WholePage)
{
    // The kind's index is its offset in the catalogue vector, which is what DortIslemChoice
    // stores.
    const ExerciseKind* kind = DortIslemCatalogue::find(operation, kindName);
    Q_ASSERT(kind);
    // An absent setting becomes 0; a present one takes the value of its selected text.
    const auto value = [](const KindSetting& s) { return s.present() ? FourOps::settingValue(s.selectedText()) : 0; };
    return {int(kind - DortIslemCatalogue::kinds().data()), value(kind->first), value(kind->second), layout,
            Spacing::Normal, part};
}

// A sheet drawn with seed 1 onto fresh pages, every question answered yes, and its key.
struct SheetAndKey {
    Page sheet;
    std::optional<Page> key;
    ProblemTable table;
};

SheetAndKey makeSheet(const DortIslemChoice& choice)
{
    // Seed 1 and two queued "yes" answers make the sheet repeatable; fresh pages and an empty
    // RegionStates mean nothing earlier shows through.
    RandomSource random;
    random.seed(1);
    QueueAsker asker({QStringLiteral("yes"), QStringLiteral("yes")});
    const ProblemTable table = drawDortIslem(choice, random, asker);
    Page column = makeColumnPage(), division = makeDivisionPage(), side = makeSideBySidePage();
    RegionStates regions;
    const DortIslemPageSet pages{column, division, side, regions};
    composeDortIslem(pages, choice, table);
    // targetPage picks which of the three pages the choice writes to, and the key is built from
    // that page.
    const Page& sheet = pages.page(DortIslemPlan::targetPage(choice.options()));
    return {sheet, dortIslemKey(sheet, choice, table), table};
}

}

class TestDortIslemPages : public QObject {
    Q_OBJECT
private slots:
    void columnSlotCellsAreNamedAndPlaced_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("names"); // first, second, sign, line, answer, divisor, vertical, horizontal
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("1") << 1 << QStringList{"QRRichText1", "QRRichText2", "QRLabel1", "QRShape1", "QRRichText161",
                                               "QRRichText356", "QRShape124", "QRShape125"}
                           << QPoint(30, 48);
        QTest::newRow("25") << 25 << QStringList{"QRRichText49", "QRRichText50", "QRLabel25", "QRShape25",
                                                 "QRRichText185", "QRRichText380", "QRShape172", "QRShape173"}
                            << QPoint(605, 448);
        QTest::newRow("26 row 6 col 1") << 26 << QStringList{"QRRichText51", "QRRichText52", "QRLabel26", "QRShape26",
                                                             "QRRichText186", "QRRichText381", "QRShape183", "QRShape182"}
                                        << QPoint(30, 552);
        QTest::newRow("27 row 6 col 2") << 27 << QStringList{"QRRichText53", "QRRichText54", "QRLabel27", "QRShape27",
                                                             "QRRichText187", "QRRichText385", "QRShape181", "QRShape180"}
                                        << QPoint(175, 552);
        QTest::newRow("30 row 6 col 5") << 30 << QStringList{"QRRichText59", "QRRichText60", "QRLabel30", "QRShape30",
                                                             "QRRichText190", "QRRichText382", "QRShape175", "QRShape174"}
                                        << QPoint(605, 552);
        QTest::newRow("48 row 10 col 3") << 48 << QStringList{"QRRichText95", "QRRichText96", "QRLabel48", "QRShape48",
                                                              "QRRichText208", "QRRichText404", "QRShape219", "QRShape218"}
                                         << QPoint(320, 952);
    }
    void columnSlotCellsAreNamedAndPlaced()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, names);
        QFETCH(QPoint, origin);
        const Page page = makeColumnPage();
        const int x = origin.x(), y = origin.y();
        // The expected rectangles in the order of names, relative to the slot origin: the answer
        // lies 20 px left and 46 px below, and the sign is 27 px tall in slots 1 to 5 and 25 px
        // tall after them.
        const QList<QRect> expected{{x, y, 50, 20},           {x, y + 20, 50, 20},     {x, y + 22, 13, slot <= 5 ? 27 : 25},
                                    {x, y + 40, 50, 5},       {x - 20, y + 46, 70, 20}, {x + 56, y, 36, 20},
                                    {x + 50, y, 3, 40},       {x + 53, y + 21, 30, 5}};
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY2(page.has(names[i]), qPrintable(names[i]));
            QCOMPARE(at(page.cell(names[i])), expected[i]);
        }
        // On a fresh page the sign already reads "+" and the result line is drawn 3 px thick.
        QCOMPARE(page.cell(names[2]).text, QStringLiteral("+"));
        QCOMPARE(page.cell(names[3]).penWidth, 3);
    }

    void everyPageHasUniqueNamesAndItsFooterCells()
    {
        const Page column = makeColumnPage(), division = makeDivisionPage(), side = makeSideBySidePage();
        for (const Page* p : {&column, &division, &side}) {
            QSet<QString> names;
            for (const Cell& c : p->cells())
                names.insert(c.name);
            QCOMPARE(names.size(), p->cells().size());
        }
        // Each page has 9 cells besides its slots: 50 column slots of eight cells, 35 division
        // slots of five, and 100 side-by-side rows plus 3 more.
        QCOMPARE(column.cells().size(), 9 + 50 * 8);
        QCOMPARE(division.cells().size(), 9 + 35 * 5);
        QCOMPARE(side.cells().size(), 9 + 100 + 3);
        QCOMPARE(column.teacherCellName, QStringLiteral("QRLabel53"));
        QCOMPARE(column.dateCellName, QStringLiteral("QRLabel54"));
        QVERIFY(column.has(QStringLiteral("QRLabel52")));
        QCOMPARE(division.teacherCellName, QStringLiteral("QRLabel51"));
        QCOMPARE(division.dateCellName, QStringLiteral("QRLabel61"));
        QCOMPARE(side.teacherCellName, QStringLiteral("QRLabel64"));
        QCOMPARE(side.dateCellName, QStringLiteral("QRLabel65"));
        QVERIFY(side.has(QStringLiteral("QRLabel63")) && side.has(QStringLiteral("QRImage5")));
    }

    void divisionSlotNames()
    {
        const Page page = makeDivisionPage();
        using namespace DivisionPage;
        QCOMPARE(QStringList({dividendName(1), divisorName(1), verticalName(1), horizontalName(1), answerName(1)}),
                 QStringList({"QRRichText101", "QRRichText102", "QRShape54", "QRShape55", "QRRichText321"}));
        // The names do not follow one formula: slot 2 swaps the order of its arm shapes against
        // slot 1, and slot 31 jumps to QRRichText311.
        QCOMPARE(QStringList({verticalName(2), horizontalName(2), dividendName(30), divisorName(30)}),
                 QStringList({"QRShape57", "QRShape56", "QRRichText159", "QRRichText160"}));
        QCOMPARE(QStringList({dividendName(31), divisorName(35), answerName(35)}),
                 QStringList({"QRRichText311", "QRRichText320", "QRRichText355"}));
        // In the last slot the vertical bar stands 3 px right of the dividend's end and the
        // divisor 3 px past the bar; the horizontal arm starts at the divisor's bottom edge and
        // the answer sits just below it.
        QCOMPARE(at(page.cell(dividendName(35))), QRect(587, 858, 70, 20));
        QCOMPARE(at(page.cell(verticalName(35))), QRect(660, 858, 3, 50));
        QCOMPARE(at(page.cell(divisorName(35))), QRect(666, 858, 36, 20));
        QCOMPARE(at(page.cell(horizontalName(35))), QRect(663, 878, 30, 5));
        QCOMPARE(at(page.cell(answerName(35))), QRect(666, 884, 70, 20));
    }

    void sideBySideRowsStandWhereTheColumnsSay_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("place");
        // Row numbers do not run in reading order: rows 1, 2, 24 and 50 share x 191, rows 25 and
        // 40 stand left of them at 12, and rows 51 to 100 lie further right.
        QTest::newRow("row 1") << 1 << QPoint(191, 611);
        QTest::newRow("row 2") << 2 << QPoint(191, 971);
        QTest::newRow("row 24") << 24 << QPoint(191, 51);
        QTest::newRow("row 25") << 25 << QPoint(12, 451);
        QTest::newRow("row 40") << 40 << QPoint(12, 51);
        QTest::newRow("row 50") << 50 << QPoint(191, 1011);
        QTest::newRow("row 51") << 51 << QPoint(552, 611);
        QTest::newRow("row 90") << 90 << QPoint(372, 51);
        QTest::newRow("row 100") << 100 << QPoint(552, 1011);
    }
    void sideBySideRowsStandWhereTheColumnsSay()
    {
        QFETCH(int, row);
        QFETCH(QPoint, place);
        Page page = makeSideBySidePage();
        // Filling writes each table row's line into its cell, so row 51 reads "151 + 51 =".
        fillSideBySidePage(page, numberedTable());
        const Cell& c = page.cell(SideBySidePage::cellName(row));
        QCOMPARE(QPoint(c.left, c.top), place);
        QCOMPARE(c.text, QStringLiteral("%1 + %2 =").arg(row + 100).arg(row));
        // 100 distinct positions show that no two rows share a place.
        QSet<QPair<int, int>> places;
        QSet<int> tops;
        for (int i = 1; i <= 100; ++i) {
            const Cell& any = page.cell(SideBySidePage::cellName(i));
            places.insert({any.left, any.top});
            tops.insert(any.top);
        }
        QCOMPARE(places.size(), 100);
        // The 25 rows of a column stand evenly, the last one too.
        QList<int> rows = tops.values();
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows.size(), 25);
        // Neighbouring tops differ by exactly 40: from 51 to 1011 that is 24 gaps of 40.
        for (int r = 1; r < rows.size(); ++r)
            QCOMPARE(rows[r] - rows[r - 1], 40);
    }

    // A page with a problem too long for the room to write after "=" has
    // all its problems smaller, each on its own baseline where it stood; a
    // page of short ones keeps their size.
    void sideBySideProblemsLeaveRoomToWrite_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("two numbers") << "12 + 45 =" << false;
        QTest::newRow("three addends") << "323 + 752 + 48 =" << true;
        QTest::newRow("three four-digit addends") << "1234 + 5678 + 9012 =" << true;
        QTest::newRow("missing first operand") << "..... + 9355 = 16167" << false;
        QTest::newRow("missing result") << "9999 x 9999 = ....." << false;
    }
    void sideBySideProblemsLeaveRoomToWrite()
    {
        QFETCH(QString, line);
        QFETCH(bool, smaller);
        ProblemTable t;
        for (int i = 1; i <= ProblemTable::RowCount; ++i)
            t.row(i).line = i % 3 ? QStringLiteral("1 + 2 =") : line;
        Page page = makeSideBySidePage();
        // The copy taken before filling keeps the designed position and font for comparison.
        const Page designed = page;
        fillSideBySidePage(page, t);
        for (int i = 1; i <= SideBySidePage::RowCount; ++i) {
            const Cell& c = page.cell(SideBySidePage::cellName(i));
            const Cell& d = designed.cell(c.name);
            QVERIFY2(roomAfterEquals(c) >= SideBySidePage::WritingRoom, qPrintable(c.name));
            QVERIFY(textAdvance(c.font, c.text) <= c.width);
            QCOMPARE(c.left, d.left);
            QCOMPARE(c.font.pixelSize < d.font.pixelSize, smaller);
            // The baseline (top plus ascent) stays within 1 px of the designed one, so a smaller
            // font moves the cell down rather than leaving the text higher.
            QVERIFY(qAbs(c.top + fontMetrics(c.font).ascent() - (d.top + fontMetrics(d.font).ascent())) <= 1);
        }
        // The cells end before the rules, and nothing touches or nears the ribbon.
        const int topRows[] = {40, 24, 90};
        for (int r = 0; r < 3; ++r) {
            const Cell& c = page.cell(SideBySidePage::cellName(topRows[r]));
            QVERIFY(c.left + c.width < page.cell(QStringLiteral("QRShape%1").arg(r + 1)).left);
        }
        QCOMPARE(inkFaults(page), QStringList());
    }

    // Every whole-page sheet has a key: the sheet with, in bold answer
    // colour, each result or hidden number where the pupil writes it, so
    // that every problem of the key reads as a true equation.
    void everyWholePageSheetHasAKey_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Layout>("layout");
        QTest::newRow("column") << "Toplama" << "Eldeli Toplama" << Layout::Column;
        QTest::newRow("division") << "Bölme" << "İleri seviye bölme (3-4-5. sınıf)" << Layout::Column;
        QTest::newRow("side by side, three addends") << "Toplama" << "İkiden fazla sayı ile" << Layout::SideBySide;
        QTest::newRow("side by side, division") << "Bölme" << "Temel bölme (2-3. sınıf)" << Layout::SideBySide;
        QTest::newRow("missing operand, column") << "Çarpma" << "Verilmeyenli çarpma" << Layout::Column;
        QTest::newRow("missing operand, side by side") << "Çıkarma" << "Verilmeyenli Çıkarma" << Layout::SideBySide;
    }
    void everyWholePageSheetHasAKey()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(Layout, layout);
        const DortIslemChoice choice = choiceFor(operation, kind, layout);
        const SheetAndKey made = makeSheet(choice);
        // Every whole-page sheet gets a key, named after the sheet with ".key" added.
        QVERIFY(made.key);
        const Page& key = *made.key;
        QCOMPARE(key.name(), made.sheet.name() + QStringLiteral(".key"));
        QCOMPARE(key.cell(QStringLiteral("QRLabelCevapAnahtari")).text, AnswerKeyTitle);
        QVERIFY2(inkFaults(key).isEmpty(), qPrintable(inkFaults(key).join(QLatin1Char('\n'))));
        int answers = 0;
        // Every answer cell must be bold; the count is checked against the per-page totals below.
        for (const Cell& c : key.cells()) {
            if (c.answer) {
                ++answers;
                QVERIFY2(c.font.bold, qPrintable(c.name));
            }
        }

        const QString sign = operationSign(choice.exerciseKind().operation);
        const QPoint o = key.contentOrigin();
        if (key.name() == QStringLiteral("QuickRepYanyana.key")) {
            // The key must hold one answer cell per row and one more.
            QCOMPARE(answers, 1 + SideBySidePage::RowCount);
            for (int i = 1; i <= SideBySidePage::RowCount; ++i) {
                const ProblemRow& row = made.table.row(i);
                const QString name = SideBySidePage::cellName(i);
                const Cell& problem = key.cell(name);
                const Cell& answer = key.cell(name + QStringLiteral("Cevap"));
                // A row may continue in a "Devam" cell after its answer; without one an empty
                // string is added, and simplified() removes the extra space.
                const QString rest = key.has(name + QStringLiteral("Devam")) ? key.cell(name + QStringLiteral("Devam")).text : QString();
                QVERIFY(answer.answer && !problem.answer);
                const QString reads = (problem.text + QLatin1Char(' ') + answer.text + QLatin1Char(' ') + rest).simplified();
                // A row with a hidden number reads as its line with "....." replaced, so "..... +
                // 22 = 42" with hidden 20 reads "20 + 22 = 42"; other rows read as the line
                // followed by the result.
                const QString expected = row.hidden.isEmpty() ? row.line + QLatin1Char(' ') + row.result
                                                              : QString(row.line).replace(QStringLiteral("....."), row.hidden);
                QCOMPARE(reads, expected);
                QVERIFY2(holds(reads), qPrintable(reads));
                // The problem's ink must end before the answer's starts, and the answer must end
                // within one cell width of the row's left edge, measured from the content origin.
                QVERIFY(inkOf(key, name).isEmpty() || inkOf(key, name).right() < inkOf(key, answer.name).left());
                QVERIFY(inkOf(key, answer.name).right() <= o.x() + problem.left + SideBySidePage::CellWidth);
            }
        } else if (key.name() == DivisionPageName + QStringLiteral(".key")) {
            QCOMPARE(answers, 1 + DivisionPage::SlotCount);
            for (int k = 1; k <= DivisionPage::SlotCount; ++k) {
                // A division slot reads dividend, sign, divisor, "=" and answer, and holds()
                // checks the truncated quotient.
                const QString reads = QStringList{key.cell(DivisionPage::dividendName(k)).text, sign,
                                                  key.cell(DivisionPage::divisorName(k)).text, "=",
                                                  key.cell(DivisionPage::answerName(k)).text}.join(QLatin1Char(' '));
                QVERIFY2(holds(reads) && key.cell(DivisionPage::answerName(k)).answer, qPrintable(reads));
            }
        } else {
            QCOMPARE(answers, 1 + ColumnPage::SlotCount);
            for (int k = 1; k <= ColumnPage::SlotCount; ++k) {
                using namespace ColumnPage;
                const QString reads = QStringList{key.cell(firstName(k)).text, sign, key.cell(secondName(k)).text, "=",
                                                  key.cell(answerName(k)).text}.join(QLatin1Char(' '));
                QVERIFY2(holds(reads), qPrintable(reads));
                // The answer look marks only what the sheet left for the pupil.
                for (const QString& name : {firstName(k), secondName(k), answerName(k)})
                    QCOMPARE(key.cell(name).answer, made.sheet.cell(name).text != key.cell(name).text);
            }
        }
    }

    // Nothing any sheet or key prints comes within 5 mm of the paper's
    // edge, and every side-by-side problem leaves room to write; a corner
    // sheet has no key.
    void everySheetAndKeyKeepsOffThePapersEdge()
    {
        // The paper shrunk by EdgeGap on every side; all ink boxes must lie inside it.
        const QRectF printable(EdgeGap, EdgeGap, Page::PaperWidth - 2 * EdgeGap, Page::PaperHeight - 2 * EdgeGap);
        QStringList faults;
        const QVector<ExerciseKind>& kinds = DortIslemCatalogue::kinds();
        for (int index = 0; index < kinds.size(); ++index) {
            const ExerciseKind& kind = kinds[index];
            for (Layout layout : {Layout::Column, Layout::SideBySide}) {
                if (kind.sideBySideOnly && layout == Layout::Column)
                    continue;
                // Corner parts are tried only for column sheets whose kind has no missing operand.
                const bool corners = layout == Layout::Column && !kind.missingOperand;
                for (const auto& [s1, s2] : FourOps::reachablePairs(kind)) {
                    for (PagePart part : {PagePart::WholePage, PagePart::TopRight, PagePart::BottomRight}) {
                        if (part != PagePart::WholePage && !corners)
                            continue;
                        const DortIslemChoice choice{index, FourOps::settingValue(s1), FourOps::settingValue(s2), layout,
                                                     Spacing::Normal, part};
                        const SheetAndKey made = makeSheet(choice);
                        const QString where = QStringLiteral("%1/%2 %3 %4 %5 %6").arg(operationName(kind.operation), kind.kind, s1, s2)
                                                  .arg(int(layout)).arg(int(part));
                        // A key must exist for whole-page sheets and for no others.
                        if (made.key.has_value() != (part == PagePart::WholePage))
                            faults << where + QStringLiteral(": key");
                        // Without a key the second entry is null and is skipped.
                        for (const Page* page : {&made.sheet, made.key ? &*made.key : nullptr}) {
                            if (!page)
                                continue;
                            for (const Ink& ink : pageInk(*page))
                                if (!printable.contains(ink.box))
                                    faults << QStringLiteral("%1: %2 %3 at %4,%5-%6,%7").arg(where, page->name(), ink.cell)
                                                  .arg(ink.box.left()).arg(ink.box.top()).arg(ink.box.right()).arg(ink.box.bottom());
                        }
                        if (layout == Layout::SideBySide)
                            for (int i = 1; i <= SideBySidePage::RowCount; ++i)
                                if (roomAfterEquals(made.sheet.cell(SideBySidePage::cellName(i))) < SideBySidePage::WritingRoom)
                                    faults << where + QStringLiteral(": no room after row %1").arg(i);
                    }
                }
            }
        }
        // Only the first 12 faults go into the message, to keep it short.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
    }

    void lineWidthMovesOnlyTheRequestedRegions_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("left");
        QTest::newRow("four digits start 12 left") << 62 << "Tüm Sayfaya Hazırla" << 1 << 18;
        QTest::newRow("one digit starts 20 inside") << 30 << "Tüm Sayfaya Hazırla" << 50 << 625;
        QTest::newRow("top-right corner moves slot 4") << 42 << "Sağ Üst Köşeye Hazırla" << 4 << 478;
        QTest::newRow("top-right corner keeps slot 1") << 42 << "Sağ Üst Köşeye Hazırla" << 1 << 30;
    }
    void lineWidthMovesOnlyTheRequestedRegions()
    {
        QFETCH(int, width);
        QFETCH(QString, part);
        QFETCH(int, slot);
        QFETCH(int, left);
        Page page = makeColumnPage();
        applyLineWidth(page, width, regionsFor(*choiceValue(DortIslemCatalogue::pageParts(), part)));
        const Cell& line = page.cell(ColumnPage::lineName(slot));
        QCOMPARE(line.left, left);
        QCOMPARE(page.cell(ColumnPage::signName(slot)).left, left);
        // A line that stayed at its column's X keeps the designed 50 px width; a moved line takes
        // the requested width.
        QCOMPARE(line.width, left == ColumnPage::X[std::size_t(ColumnPage::columnOf(slot) - 1)] ? 50 : width);
    }

    void composeKeepsEarlierCornersAndBlanksOnlyNeverFilledOnes()
    {
        Page page = makeColumnPage();
        RegionStates states;
        const ProblemTable t = numberedTable();
        // Only TopLeft is written; slot 4 lies outside it in a region never filled, so it has no
        // sign and a hidden line.
        composeColumnPage(page, states, RegionSet::only(Region::TopLeft), Operation::Toplama, t, false);
        QCOMPARE(page.cell(ColumnPage::firstName(1)).text, QStringLiteral("101"));
        QCOMPARE(page.cell(ColumnPage::signName(4)).text, QString());
        QVERIFY(!page.cell(ColumnPage::lineName(4)).visible);

        // Division into BottomRight leaves slot 1's "+", and slot 50 shows "-", an empty second
        // number, its second operand as the divisor and a visible bracket.
        composeColumnPage(page, states, RegionSet::only(Region::BottomRight), Operation::Bolme, t, false);
        QCOMPARE(page.cell(ColumnPage::signName(1)).text, QStringLiteral("+"));
        QCOMPARE(page.cell(ColumnPage::signName(50)).text, QStringLiteral("-"));
        QCOMPARE(page.cell(ColumnPage::secondName(50)).text, QString());
        QCOMPARE(page.cell(ColumnPage::divisorName(50)).text, QStringLiteral("50"));
        QVERIFY(page.cell(ColumnPage::bracketVerticalName(50)).visible);
        QVERIFY(!page.cell(ColumnPage::bracketVerticalName(1)).visible);
        // RegionStates records only the regions that were composed.
        QVERIFY(!states.wasFilled(Region::TopRight) && states.wasFilled(Region::BottomRight));

        // After composing all regions with Carpma, a TopRight compose with another table changes
        // slot 4 only; slot 1 keeps 101 and "x" even though other.row(1) says 999.
        composeColumnPage(page, states, RegionSet::all(), Operation::Carpma, t, false);
        ProblemTable other = numberedTable();
        other.row(1).first = QStringLiteral("999");
        other.row(4).first = QStringLiteral("777");
        composeColumnPage(page, states, RegionSet::only(Region::TopRight), Operation::Toplama, other, false);
        QCOMPARE(page.cell(ColumnPage::firstName(1)).text, QStringLiteral("101"));
        QCOMPARE(page.cell(ColumnPage::signName(1)).text, QStringLiteral("x"));
        QCOMPARE(page.cell(ColumnPage::firstName(4)).text, QStringLiteral("777"));
        QCOMPARE(page.cell(ColumnPage::signName(4)).text, QStringLiteral("+"));
    }

    // Rendered as a pupil sees it: with big spacing only odd rows carry ink.
    void bigSpacingLeavesEvenRowsEmptyOnPaper()
    {
        Page page = makeColumnPage();
        RegionStates states;
        // Spacing is applied to the page and passed to composeColumnPage as true here, and both
        // are switched to false below.
        applyColumnRowSpacing(page, true);
        composeColumnPage(page, states, RegionSet::all(), Operation::Toplama, numberedTable(), true);
        QImage image = renderPageImage(page);
        const QPoint o = page.contentOrigin();
        for (int r = 1; r <= 10; ++r) {
            // One band per grid row, 46 px tall from the row's Y: odd rows must show ink and even
            // rows none.
            const QRect band(o.x() + 20, o.y() + ColumnPage::Y[std::size_t(r - 1)], 680, 46);
            QCOMPARE(inkIn(image, band) > 0, r % 2 == 1);
        }

        // Back at normal spacing, row 2 carries ink again.
        applyColumnRowSpacing(page, false);
        composeColumnPage(page, states, RegionSet::all(), Operation::Toplama, numberedTable(), false);
        image = renderPageImage(page);
        const QRect row2(o.x() + 20, o.y() + ColumnPage::Y[1], 680, 46);
        QVERIFY(inkIn(image, row2) > 0);
    }

    // An eight-digit product or a five-digit dividend keeps its leading digits on paper.
    void longNumbersKeepTheirLeadingDigits()
    {
        using namespace ColumnPage;
        Page page = makeColumnPage();
        RegionStates states;
        ProblemTable t = numberedTable();
        // A five-digit first number and an eight-digit product, both wider than the usual cell.
        t.row(1).first = QStringLiteral("12345");
        t.row(1).result = QStringLiteral("99980001");
        composeColumnPage(page, states, RegionSet::all(), Operation::Carpma, t, false);
        showColumnAnswers(page, t);
        const QPoint o = page.contentOrigin();
        const int x = X[0], y = Y[0];
        // Long numbers keep their right edge at x + 50, so they grow to the left.
        for (const QString& name : {firstName(1), answerName(1)})
            QCOMPARE(page.cell(name).left + page.cell(name).width, x + 50);
        const QImage image = renderPageImage(page);
        // Ink left of the slot's x, for the first number and for the answer 46 px lower, shows the
        // leading digits drawn outside the usual cell.
        QVERIFY(inkIn(image, QRect(o.x() + x - 12, o.y() + y, 12, 20)) > 0);
        QVERIFY(inkIn(image, QRect(o.x() + x - 46, o.y() + y + 46, 26, 20)) > 0);

        // Short numbers stand in cells of the usual size again.
        composeColumnPage(page, states, RegionSet::all(), Operation::Carpma, numberedTable(), false);
        showColumnAnswers(page, numberedTable());
        QCOMPARE(at(page.cell(firstName(1))), QRect(x, y, 50, 20));
        QCOMPARE(at(page.cell(answerName(1))), QRect(x - 20, y + 46, 70, 20));
    }

    // The result line runs under the widest number, result included; the
    // sign keeps clear of the number beside it; a bracket's arm reaches
    // past its divisor (and quotient) by 4 px.
    void linesSignsAndArmsFitTheirNumbers_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("addition, 4-digit line") << int(Operation::Toplama) << 62;
        QTest::newRow("multiplication, short line") << int(Operation::Carpma) << 30;
        QTest::newRow("division in corners") << int(Operation::Bolme) << 35;
    }
    void linesSignsAndArmsFitTheirNumbers()
    {
        QFETCH(int, op);
        QFETCH(int, lineWidth);
        using namespace ColumnPage;
        const ProblemTable t = wideTable();
        Page page = makeColumnPage();
        RegionStates states;
        // The line width is applied to every region before composing, as a sheet would do.
        applyLineWidth(page, lineWidth, RegionSet::all());
        composeColumnPage(page, states, RegionSet::all(), Operation(op), t, false);
        showColumnAnswers(page, t);
        for (int k = 1; k <= SlotCount; ++k) {
            const QRectF line = inkOf(page, lineName(k)), sign = inkOf(page, signName(k));
            const QString at = QStringLiteral("slot %1").arg(k);
            for (const QString& number : {firstName(k), secondName(k), answerName(k)})
                QVERIFY2(inkOf(page, number).isEmpty() || line.left() <= inkOf(page, number).left(), qPrintable(at));
            const QRectF second = inkOf(page, secondName(k));
            // The sign's ink ends at least 5 px before the second number's ink.
            QVERIFY2(second.isEmpty() || sign.right() + 5 <= second.left(), qPrintable(at));
            if (Operation(op) == Operation::Bolme)
                QVERIFY2(inkOf(page, bracketHorizontalName(k)).right() >= inkOf(page, divisorName(k)).right() + 3,
                         qPrintable(at));
        }

        Page division = makeDivisionPage();
        // The division page gets the same wide rows, three-digit divisors included.
        fillDivisionPage(division, t);
        showDivisionAnswers(division, t);
        for (int k = 1; k <= DivisionPage::SlotCount; ++k) {
            const qreal arm = inkOf(division, DivisionPage::horizontalName(k)).right();
            for (const QString& covered : {DivisionPage::divisorName(k), DivisionPage::answerName(k)})
                QVERIFY2(arm >= inkOf(division, covered).right() + 3, qPrintable(covered));
        }
    }

    void divisionPageFillAndSpacing()
    {
        Page page = makeDivisionPage();
        fillDivisionPage(page, numberedTable());
        // Big spacing on the division page leaves 20 of the 35 dividends visible and hides slot
        // 6's bracket.
        applyDivisionRowSpacing(page, true);
        // Row 35 of numberedTable gives dividend 135 and divisor 35; answers stay blank until
        // showDivisionAnswers is called.
        QCOMPARE(page.cell(DivisionPage::dividendName(35)).text, QStringLiteral("135"));
        QCOMPARE(page.cell(DivisionPage::divisorName(35)).text, QStringLiteral("35"));
        QCOMPARE(page.cell(DivisionPage::answerName(1)).text, QString());
        int shown = 0;
        for (int k = 1; k <= DivisionPage::SlotCount; ++k)
            shown += page.cell(DivisionPage::dividendName(k)).visible;
        QCOMPARE(shown, 20);
        QVERIFY(!page.cell(DivisionPage::verticalName(6)).visible);
    }
};

QTEST_MAIN(TestDortIslemPages)
#include "tst_dortislem_pages.moc"
