/*
 * Checks PageGrid, which numbers a grid's slots through a GridOrder, places one cell per role at
 * each slot, and then adds rules tied to columns. The tests build a grid and call addTo to put its
 * cells on a Page. They then reach those cells through the same grid with write, cell and
 * showColumn, so a page must be filled by addTo before those calls can find anything. Orders are
 * also checked on their own, for the mapping between slot numbers and column and row places.
 */
#include "PageGrid.h"

#include <QTest>

namespace {

// Two columns of two rows, each slot a number over its underline, the
// second column's rule tied to that column, one cell set apart.
PageGrid smallGrid()
{
    // The place function gives each slot's origin, and each role's cell is offset from it: across
    // rows, slot 2 is column 2, row 1, so its origin is (200, 50).
    PageGrid grid(GridOrder::acrossRows(2, 2), [](GridPlace p) { return QPoint(100 * p.column, 50 * p.row); });
    grid.addRole(richTextCell({}, 0, 0, 40, 20), [](const GridSlot& s) { return numberedName("N", s.number); });
    grid.addRole(lineCell({}, 5, 20, 30, 3, false), [](const GridSlot& s) {
        return QStringLiteral("L%1.%2").arg(s.place.column).arg(s.place.row);
    });
    // The adjust hook runs per slot and role, so only slot 4's number cell grows to 22 high, while
    // the other slots keep the role's 20.
    grid.setAdjust([](Cell& c, const GridSlot& s, int role) {
        if (s.number == 4 && role == 0)
            c.height = 22;
    });
    // The last argument ties the rule to column 2, so it hides and shows with that column.
    grid.addRule(lineCell(QStringLiteral("Rule"), 180, 40, 3, 200, true), 2);
    return grid;
}

}

class TestPageGrid : public QObject {
    Q_OBJECT
private slots:
    void ordersPlaceEverySlotOnce_data()
    {
        QTest::addColumn<int>("order"); // 0 down columns, 1 across rows, 2 from a design's columns
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // Down columns fills column 1 from top to bottom first, so in a 3 by 3 grid slot 4 opens
        // column 2. Across rows fills row 1 first, so slot 4 opens row 2.
        QTest::newRow("down columns, first") << 0 << 1 << 1 << 1;
        QTest::newRow("down columns, second column") << 0 << 4 << 2 << 1;
        QTest::newRow("down columns, last") << 0 << 9 << 3 << 3;
        QTest::newRow("across rows, second") << 1 << 2 << 2 << 1;
        QTest::newRow("across rows, second row") << 1 << 4 << 1 << 2;
        // fromColumns lists each column's slots from top to bottom. The first list {5, 4, 3} puts
        // slot 3 at column 1, row 3, and the third list puts slot 7 at column 3, row 1.
        QTest::newRow("design, out of order") << 2 << 7 << 3 << 1;
        QTest::newRow("design, backwards") << 2 << 3 << 1 << 3;
    }
    void ordersPlaceEverySlotOnce()
    {
        QFETCH(int, order);
        QFETCH(int, slot);
        QFETCH(int, column);
        QFETCH(int, row);
        const GridOrder o = order == 0 ? GridOrder::downColumns(3, 3)
            : order == 1               ? GridOrder::acrossRows(3, 3)
                                       : GridOrder::fromColumns({{5, 4, 3}, {1, 2, 6}, {7, 8, 9}});
        QCOMPARE(o.slotCount(), 9);
        // placeOf, slotAt and column must agree with each other; column is indexed from zero while
        // rows count from one.
        QCOMPARE(o.placeOf(slot), (GridPlace{column, row}));
        QCOMPARE(o.slotAt({column, row}), slot);
        QCOMPARE(o.column(column)[row - 1], slot);
    }

    void cellsGoOnThePageSlotBySlotThenTheRules()
    {
        const PageGrid grid = smallGrid();
        Page page(QStringLiteral("P"));
        grid.addTo(page);
        QStringList names;
        for (const Cell& c : page.cells())
            names << c.name;
        // addTo puts every role of a slot on the page before moving to the next slot, and adds the
        // rules only after all slots.
        QCOMPARE(names, (QStringList{"N1", "L1.1", "N2", "L2.1", "N3", "L1.2", "N4", "L2.2", "Rule"}));
        const Cell& underline = page.cell(QStringLiteral("L2.1"));
        // Slot 2's origin (200, 50) plus the role's offset (5, 20) gives (205, 70), with the
        // role's 30 by 3 size.
        QCOMPARE(QRect(underline.left, underline.top, underline.width, underline.height), QRect(205, 70, 30, 3));
        QCOMPARE(underline.kind, CellKind::Line);
        QCOMPARE(page.cell(QStringLiteral("N3")).height, 20);
        QCOMPARE(page.cell(QStringLiteral("N4")).height, 22);
        QCOMPARE(grid.designed(4).height, 22);
    }

    // A denominator whose row does not keep one distance from its numerator.
    void aRolePlacedRowByRow()
    {
        PageGrid grid(GridOrder::acrossRows(2, 2));
        const int tops[2] = {76, 137};
        // The third argument gives this role its own place function, used instead of the grid's;
        // here each row's top comes from a table rather than a fixed step.
        grid.addRole(richTextCell({}, 2, 0, 24, 17), [](const GridSlot& s) { return numberedName("D", s.number); },
                     [&tops](GridPlace p) { return QPoint(p.column == 1 ? 60 : 428, tops[p.row - 1]); });
        // Slot 4 is column 2, row 2, so its left is 428 plus the offset 2, and its top is tops[1]
        // plus 0.
        QCOMPARE(grid.designed(4).left, 430);
        QCOMPARE(grid.designed(4).top, 137);
        QCOMPARE(grid.designed(1).top, 76);
    }

    void writingFillsOneRoleAndEmptiesTheRest()
    {
        const PageGrid grid = smallGrid();
        Page page(QStringLiteral("P"));
        grid.addTo(page);
        // The shorter second list empties the later slots instead of leaving "c" and "d" in them.
        grid.write(page, {"a", "b", "c", "d"});
        grid.write(page, {"x", "y"});
        QCOMPARE(page.cell(QStringLiteral("N2")).text, QStringLiteral("y"));
        QCOMPARE(page.cell(QStringLiteral("N3")).text, QString());
        QCOMPARE(grid.cell(page, 4).text, QString());
    }

    void aColumnHidesWithItsRule()
    {
        const PageGrid grid = smallGrid();
        Page page(QStringLiteral("P"));
        grid.addTo(page);
        // Hiding column 2 reaches both roles of slots 2 and 4 and the rule tied to that column,
        // while column 1 stays visible.
        grid.showColumn(page, 2, false);
        QStringList hidden;
        for (const Cell& c : page.cells())
            if (!c.visible)
                hidden << c.name;
        QCOMPARE(hidden, (QStringList{"N2", "L2.1", "N4", "L2.2", "Rule"}));
        grid.showColumn(page, 2, true);
        for (const Cell& c : page.cells())
            QVERIFY2(c.visible, qPrintable(c.name));
    }
};

QTEST_GUILESS_MAIN(TestPageGrid)
#include "tst_pagegrid.moc"
