#pragma once

#include <QPair>
#include <QStringList>
#include <QVector>

struct Cell;
class Page;

// What a reader would see as wrong on a printed page, one line a fault:
// text that overlaps or touches other text or any line, picture or frame
// (its own cell's frame included), text cut off by its cell, a line that
// meets a picture or crosses a cell's frame, a problem closer than 6 px to
// a ribbon, and anything within 5 mm of the paper's edge. Lines may meet
// lines, and frames frames: that is how grids and brackets are drawn.
QStringList inkFaults(const Page& page);

// What is wrong with where a key's answer texts stand: not all in one size,
// an answer whose ink rises above its problem's cell or reaches the next
// problem of its column, or one in the gap under its problem that stands
// nearer the next problem than its own. `columns` lists each column's
// problems top to bottom as (answer cell, problem cell) names; answers the
// key lacks are passed over.
QStringList answerRowFaults(const Page& key, const QVector<QVector<QPair<QString, QString>>>& columns);

// What is wrong with a comparison the key answers in its line: a sign not
// bold, not level with the digits of the problem as `printed` on the sheet
// (its ink top to bottom, within `slack` px, commas left out), not between
// the first number and the second ("<problem>Devam"), or numbers that moved.
QStringList signFaults(const Page& key, const Cell& printed, const QString& answerName, qreal slack);
