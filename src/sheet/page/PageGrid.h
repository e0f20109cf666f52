#pragma once

#include "Page.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// A slot's place on a grid page: its column from the left and its row from
// the top, both counted from 1.
struct GridPlace {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridPlace&, const GridPlace&) = default;
};

// A slot of a grid: its number and its place.
struct GridSlot {
    int number = 0;
    GridPlace place;
};

// Which slot stands at each place of a grid of columns and rows. Slots are
// numbered from 1, and a slot's number is also the order in which its
// cells are added to the page.
class GridOrder {
public:
    // Slot 1 at the top of the first column, then down each column in turn.
    static GridOrder downColumns(int columns, int rows);
    // Slot 1 at the left of the top row, then across each row in turn.
    static GridOrder acrossRows(int columns, int rows);
    // The slot numbers of each column from the top, as a design numbered
    // them; every number from 1 to the number of places stands once.
    static GridOrder fromColumns(const QVector<QVector<int>>& columns);

    int columns() const { return int(columns_.size()); }
    int rows() const { return columns_.isEmpty() ? 0 : int(columns_.front().size()); }
    int slotCount() const { return int(places_.size()); }
    GridPlace placeOf(int slot) const;
    int slotAt(GridPlace place) const;
    // The slots of a column, from the top.
    const QVector<int>& column(int column) const;

private:
    QVector<QVector<int>> columns_;
    QVector<GridPlace> places_; // [slot - 1]
};

// The numbering of the four-column, 25-row page design that the Roman,
// counting and side-by-side pages share: down the first two columns, and
// in the order the designer refilled them down the last two.
const QVector<QVector<int>>& fourColumnDesign();

// prefix + n, the way the page designs name their cells ("QRRichText12").
QString numberedName(const char* prefix, int n);

// The problem cells of a page laid out as a grid: every slot carries the
// same group of cells (its roles), each at a fixed offset from the slot's
// origin and named by a function of the slot; dividing lines stand between
// the columns. The page writers read and write cells by slot and role.
class PageGrid {
public:
    using Origin = std::function<QPoint(GridPlace)>;
    using Namer = std::function<QString(const GridSlot&)>;
    // Changes the few cells that the design moved or sized apart from the rest.
    using Adjust = std::function<void(Cell&, const GridSlot&, int role)>;

    explicit PageGrid(GridOrder order, Origin origin = {});

    // A cell every slot carries; the look's left and top are its offset from
    // the slot's origin, or from at(place) for a role whose cells keep no one
    // offset from the others (a fraction's denominator row by row). Roles are
    // numbered from 0 in the order they are added.
    int addRole(const Cell& look, Namer name, Origin at = {});
    // A dividing line, placed as given. With a column, it is shown and
    // hidden together with that column's slots.
    void addRule(const Cell& line, int column = 0);
    void setAdjust(Adjust adjust) { adjust_ = std::move(adjust); }

    const GridOrder& order() const { return order_; }
    int slotCount() const { return order_.slotCount(); }
    int roleCount() const { return int(roles_.size()); }
    GridSlot slot(int number) const { return {number, order_.placeOf(number)}; }
    QPoint origin(int slot) const { return origin_ ? origin_(order_.placeOf(slot)) : QPoint(); }
    QString name(int slot, int role = 0) const;
    // A slot's cell as the design places it, before any text.
    Cell designed(int slot, int role = 0) const;
    Cell& cell(Page& page, int slot, int role = 0) const { return page.cell(name(slot, role)); }

    // Adds every slot's cells, slot by slot and each slot's roles in order,
    // then the dividing lines.
    void addTo(Page& page) const;
    // Slot k's cell of the role gets texts[k - 1]; slots past the list get the empty text.
    void write(Page& page, const QStringList& texts, int role = 0) const;
    // Shows or hides every cell of the column's slots and the lines tied to it.
    void showColumn(Page& page, int column, bool shown) const;

private:
    struct Role {
        Cell look;
        Namer name;
        Origin at;
    };
    struct Rule {
        Cell line;
        int column;
    };

    GridOrder order_;
    Origin origin_;
    QVector<Role> roles_;
    QVector<Rule> rules_;
    Adjust adjust_;
};
