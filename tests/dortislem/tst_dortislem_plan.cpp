/*
 * Data-driven Qt tests for the DortIslemPlan planning functions. Each row turns a set of options
 * into a call to planSheet, targetPage, wholePageOnly, spacingListFor or buttonsAfter. The test
 * then compares the page, the corner regions, the spacing flags, the answer-key flags and the
 * button states with the expected values. Two local helpers turn regions and button states into
 * short strings, so one table cell can hold a whole expectation. The metatype declarations must
 * come before any column of those types is added.
 */
#include "DortIslemPlan.h"

#include <QTest>

using namespace DortIslemPlan;

// QTest::addColumn and QFETCH store cells in QVariant, so each enum or struct used as a column
// needs this declaration, or the test will not compile.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Spacing)
Q_DECLARE_METATYPE(PagePart)
Q_DECLARE_METATYPE(DortIslemPlan::TargetPage)
Q_DECLARE_METATYPE(DortIslemPlan::Change)

namespace {

// Top left, top right, bottom left, bottom right as four letters, '.' for a corner left out.
QString cornersOf(const RegionSet& regions)
{
    QString s;
    // Letter i stands for regions.on[i], so a region set with only on[2] true prints as "..C.".
    const char* letters = "ABCD";
    for (int i = 0; i < 4; ++i)
        s += regions.on[std::size_t(i)] ? QLatin1Char(letters[i]) : QLatin1Char('.');
    return s;
}

// '1' on, '0' off, '-' left as it was.
QString statesOf(const Buttons& b)
{
    // An empty optional prints '-', so "1-0" means generate on, sheet left as it was and answers
    // off, in that order.
    auto one = [](std::optional<bool> v) { return !v ? QLatin1Char('-') : *v ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString(one(b.generate)) + one(b.sheet) + one(b.answers);
}

}

// QTest runs each _data slot first, then runs its same-named slot once per row, with QFETCH
// reading that row's cells.
class TestDortIslemPlan : public QObject {
    Q_OBJECT
private slots:
    void sheetGoesToItsPageWithItsKeyAndSpacing_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Spacing>("spacing");
        QTest::addColumn<PagePart>("part");
        QTest::addColumn<TargetPage>("page");
        QTest::addColumn<QString>("corners");
        QTest::addColumn<bool>("rowSpacing");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("missingOnSheet");

        // Short aliases keep the table columns aligned; O, D and M stand for Toplama, Bolme and
        // Carpma.
        const auto O = Operation::Toplama, D = Operation::Bolme, M = Operation::Carpma;
        const auto col = Layout::Column, side = Layout::SideBySide;
        const auto normal = Spacing::Normal, big = Spacing::Big;
        const auto whole = PagePart::WholePage;
        // clang-format off
        QTest::addRow("addition, whole page")        << O << false << col  << normal << whole                << TargetPage::Column     << "ABCD" << true  << true  << false;
        // A single corner fills only that region and gets no answer key, though rows are still
        // spaced.
        QTest::addRow("addition, top left")          << O << false << col  << normal << PagePart::TopLeft    << TargetPage::Column     << "A..." << true  << false << false;
        QTest::addRow("addition, bottom left")       << O << false << col  << normal << PagePart::BottomLeft << TargetPage::Column     << "..C." << true  << false << false;
        // Side by side turns row spacing off but keeps the answer key for a whole page.
        QTest::addRow("addition, side by side")      << O << false << side << normal << whole                << TargetPage::SideBySide << "ABCD" << false << true  << false;
        QTest::addRow("multiplication, big spacing") << M << false << col  << big    << whole                << TargetPage::Column     << "ABCD" << true  << true  << false;
        QTest::addRow("division, whole page")        << D << false << col  << normal << whole                << TargetPage::Division   << "ABCD" << true  << true  << false;
        QTest::addRow("division, big spacing")       << D << false << col  << big    << whole                << TargetPage::Division   << "ABCD" << true  << true  << false;
        // A division sheet asked for one corner goes to the Column page, not the Division page.
        QTest::addRow("division, a corner")          << D << false << col  << normal << PagePart::BottomRight<< TargetPage::Column     << "...D" << true  << false << false;
        QTest::addRow("division, side by side")      << D << false << side << normal << whole                << TargetPage::SideBySide << "ABCD" << false << true  << false;
        // A missing operand puts the answers on the sheet itself and locks the part to the whole
        // page.
        QTest::addRow("missing operand, column")     << O << true  << col  << normal << whole                << TargetPage::Column     << "ABCD" << true  << true  << true;
        QTest::addRow("missing operand, side")       << M << true  << side << normal << whole                << TargetPage::SideBySide << "ABCD" << false << true  << true;
        // clang-format on
    }
    void sheetGoesToItsPageWithItsKeyAndSpacing()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, missing);
        QFETCH(Layout, layout);
        QFETCH(Spacing, spacing);
        QFETCH(PagePart, part);
        QFETCH(TargetPage, page);
        QFETCH(QString, corners);
        QFETCH(bool, rowSpacing);
        QFETCH(bool, key);
        QFETCH(bool, missingOnSheet);

        const Options options{operation, missing, layout, spacing, part};
        // The date is 4 May, which is not 25 March, so the greeting must stay off.
        const SheetPlan plan = planSheet(options, QDate(2026, 5, 4));
        QCOMPARE(plan.page, page);
        // targetPage must agree with the page chosen by planSheet for the same options.
        QCOMPARE(targetPage(options), page);
        QCOMPARE(cornersOf(plan.regions), corners);
        QCOMPARE(plan.rowSpacing, rowSpacing);
        QCOMPARE(plan.bigSpacing, spacing == Spacing::Big);
        QCOMPARE(plan.answerKey, key);
        // The window's two answer buttons only for a whole-page column or division sheet.
        QCOMPARE(plan.answerButtons, key && !missing && layout == Layout::Column);
        // In every row, answersOnSheet and lockWholePage both match the missing flag.
        QCOMPARE(plan.answersOnSheet, missingOnSheet);
        QCOMPARE(plan.lockWholePage, missingOnSheet);
        QVERIFY(!plan.greeting);
    }

    void greetingOnlyOnTwentyFifthOfMarch()
    {
        const Options options;
        // Only day and month matter: 1999 also counts, while 24 March, 26 March and 25 April do
        // not.
        QVERIFY(planSheet(options, QDate(2026, 3, 25)).greeting);
        QVERIFY(planSheet(options, QDate(1999, 3, 25)).greeting);
        QVERIFY(!planSheet(options, QDate(2026, 3, 24)).greeting);
        QVERIFY(!planSheet(options, QDate(2026, 4, 25)).greeting);
        QVERIFY(!planSheet(options, QDate(2026, 3, 26)).greeting);
    }

    // Corners only for a column layout, normal spacing and a kind with given operands.
    void cornersNeedColumnNormalSpacingAndNoMissingOperand_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Spacing>("spacing");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("wholeOnly");
        // Only this row allows corners; big spacing, side by side or a missing operand each force
        // the whole page.
        QTest::addRow("column normal")          << Layout::Column     << Spacing::Normal << false << false;
        QTest::addRow("column big")             << Layout::Column     << Spacing::Big    << false << true;
        QTest::addRow("side normal")            << Layout::SideBySide << Spacing::Normal << false << true;
        QTest::addRow("side big")               << Layout::SideBySide << Spacing::Big    << false << true;
        QTest::addRow("column normal, missing") << Layout::Column     << Spacing::Normal << true  << true;
        QTest::addRow("column big, missing")    << Layout::Column     << Spacing::Big    << true  << true;
        QTest::addRow("side normal, missing")   << Layout::SideBySide << Spacing::Normal << true  << true;
    }
    void cornersNeedColumnNormalSpacingAndNoMissingOperand()
    {
        QFETCH(Layout, layout);
        QFETCH(Spacing, spacing);
        QFETCH(bool, missing);
        QFETCH(bool, wholeOnly);
        // The answer must not depend on the operation, so both Toplama and Bolme are checked with
        // a corner requested.
        for (Operation op : {Operation::Toplama, Operation::Bolme})
            QCOMPARE(wholePageOnly({op, missing, layout, spacing, PagePart::TopRight}), wholeOnly);
    }

    void sideBySideAllowsOnlyNormalSpacing()
    {
        QCOMPARE(spacingListFor(Layout::Column).normalOnly, false);
        QCOMPARE(spacingListFor(Layout::Column).enabled, true);
        // For side by side, the spacing list holds only Normal and is disabled, which matches the
        // sheet test where side by side never spaces rows.
        QCOMPARE(spacingListFor(Layout::SideBySide).normalOnly, true);
        QCOMPARE(spacingListFor(Layout::SideBySide).enabled, false);
    }

    // Generate, preview/print, answer key.
    void buttonsFollowTheStateTable_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("states");
        QTest::addRow("created")           << Change::Created      << "000";
        QTest::addRow("operation chosen")  << Change::Operation    << "000";
        // Choosing a kind enables only Generate; preview/print and the answer key wait until a
        // sheet exists.
        QTest::addRow("kind chosen")       << Change::Kind         << "100";
        // The first setting leaves all three buttons as they were.
        QTest::addRow("first setting")     << Change::FirstSetting << "---";
        // Each later change keeps Generate as it was but turns off preview/print and the answer
        // key, since any sheet already made no longer matches the options.
        QTest::addRow("layout changed")    << Change::Layout       << "-00";
        QTest::addRow("spacing changed")   << Change::Spacing      << "-00";
        QTest::addRow("page part changed") << Change::PagePart     << "-00";
    }
    void buttonsFollowTheStateTable()
    {
        QFETCH(Change, change);
        QFETCH(QString, states);
        QCOMPARE(statesOf(buttonsAfter(change)), states);
    }
};

// This main uses QCoreApplication without a GUI, and the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestDortIslemPlan)
#include "tst_dortislem_plan.moc"
