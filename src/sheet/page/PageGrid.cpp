/*
 * Maps grid slots to places and builds the problem cells of grid pages. GridOrder keeps both
 * directions: slot lists per column, and a place for each slot, filled by fromColumns. downColumns
 * and acrossRows feed fromColumns with computed numberings. PageGrid joins an order with roles (a
 * cell look, a namer and an optional origin) and finds its cells on a Page by name. For that
 * reason addTo must run before write, cell and showColumn.
 */
#include "PageGrid.h"

GridOrder GridOrder::fromColumns(const QVector<QVector<int>>& columns)
{
    GridOrder order;
    order.columns_ = columns;
    const int rows = order.rows();
    // Every column must be as long as the first. Column 0 marks an unfilled entry, since real
    // columns count from 1; the assert below therefore catches a number used twice or out of
    // range.
    order.places_.resize(columns.size() * rows);
    for (int c = 0; c < columns.size(); ++c) {
        Q_ASSERT(columns[c].size() == rows);
        for (int r = 0; r < rows; ++r) {
            const int slot = columns[c][r];
            Q_ASSERT(slot >= 1 && slot <= order.places_.size() && order.places_[slot - 1].column == 0);
            order.places_[slot - 1] = {c + 1, r + 1};
        }
    }
    return order;
}

namespace {

// The slot number at column c and row r, both from 0.
template <class Number>
QVector<QVector<int>> numbering(int columns, int rows, Number number)
{
    QVector<QVector<int>> numbers(columns, QVector<int>(rows));
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            numbers[c][r] = number(c, r);
    return numbers;
}

}

GridOrder GridOrder::downColumns(int columns, int rows)
{
    // With 2 columns and 3 rows, column 2 row 1 (c = 1, r = 0) gets 1 × 3 + 0 + 1 = 4. acrossRows
    // instead gives it 0 × 2 + 1 + 1 = 2.
    return fromColumns(numbering(columns, rows, [rows](int c, int r) { return c * rows + r + 1; }));
}

GridOrder GridOrder::acrossRows(int columns, int rows)
{
    return fromColumns(numbering(columns, rows, [columns](int c, int r) { return r * columns + c + 1; }));
}

GridPlace GridOrder::placeOf(int slot) const
{
    Q_ASSERT(slot >= 1 && slot <= places_.size());
    return places_[slot - 1];
}

int GridOrder::slotAt(GridPlace place) const
{
    Q_ASSERT(place.column >= 1 && place.column <= columns() && place.row >= 1 && place.row <= rows());
    return columns_[place.column - 1][place.row - 1];
}

const QVector<int>& GridOrder::column(int column) const
{
    Q_ASSERT(column >= 1 && column <= columns());
    return columns_[column - 1];
}

const QVector<QVector<int>>& fourColumnDesign()
{
    // Built once, on the first call.
    static const QVector<QVector<int>> columns = [] {
        QVector<QVector<int>> c(4, QVector<int>(25));
        for (int r = 0; r < 25; ++r) {
            c[0][r] = 1 + r;
            c[1][r] = 26 + r;
            // Column 3 holds 90 to 99 in rows 1 to 10, then 75 to 89. Column 4 runs 74 down to 61,
            // then 51 in row 15, then 60 down to 52, with 100 last. Together with 1 to 50 in the
            // first two columns, every number from 1 to 100 appears once.
            c[2][r] = r < 10 ? 90 + r : 75 + (r - 10);
            if (r < 14)
                c[3][r] = 74 - r;
            else if (r == 14)
                c[3][r] = 51;
            else if (r < 24)
                c[3][r] = 60 - (r - 15);
            else
                c[3][r] = 100;
        }
        return c;
    }();
    return columns;
}

QString numberedName(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

PageGrid::PageGrid(GridOrder order, Origin origin)
    : order_(std::move(order)), origin_(std::move(origin))
{
}

int PageGrid::addRole(const Cell& look, Namer name, Origin at)
{
    roles_.append({look, std::move(name), std::move(at)});
    return int(roles_.size()) - 1;
}

void PageGrid::addRule(const Cell& line, int column) { rules_.append({line, column}); }

QString PageGrid::name(int slot, int role) const { return roles_[role].name(this->slot(slot)); }

Cell PageGrid::designed(int slot, int role) const
{
    const GridSlot s = this->slot(slot);
    const Role& r = roles_[role];
    Cell c = r.look;
    c.name = r.name(s);
    // The look's left and top are added as an offset, either to the role's own origin or to the
    // grid's. Adjust runs last, so it sees the final name and position.
    const QPoint at = r.at ? r.at(s.place) : origin(slot);
    c.left += at.x();
    c.top += at.y();
    if (adjust_)
        adjust_(c, s, role);
    return c;
}

void PageGrid::addTo(Page& page) const
{
    for (int k = 1; k <= slotCount(); ++k)
        for (int role = 0; role < roles_.size(); ++role)
            page.add(designed(k, role));
    for (const Rule& rule : rules_)
        page.add(rule.line);
}

void PageGrid::write(Page& page, const QStringList& texts, int role) const
{
    for (int k = 1; k <= slotCount(); ++k)
        cell(page, k, role).text = k <= texts.size() ? texts[k - 1] : QString();
}

void PageGrid::showColumn(Page& page, int column, bool shown) const
{
    for (int k : order_.column(column))
        for (int role = 0; role < roles_.size(); ++role)
            cell(page, k, role).visible = shown;
    // Rules added with column 0 never match, since columns count from 1, so they stay as they are.
    for (const Rule& rule : rules_)
        if (rule.column == column)
            page.cell(rule.line.name).visible = shown;
}
