#pragma once

#include <QMap>
#include <QString>

// What one display cell of a tool window shows: a label's text, or a shape
// (whose text stays empty), and whether the pupil sees it.
struct ToolCell {
    QString text;
    bool visible = true;
};

// The cells of a display by control name; the window writes each into the
// control of that name.
using ToolCells = QMap<QString, ToolCell>;
