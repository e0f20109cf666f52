#pragma once

#include "ToolCells.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

// A display cell: its text drawn from the top of `rect` with the given
// alignment, so a right-aligned number keeps the rect's right edge.
QLabel* addCellLabel(QWidget* form, const QString& name, QRect rect, Qt::Alignment align, const QFont& font,
                     const QColor& colour);

// Writes each cell into the form's control of the same name: a label's
// text, and for every control whether it shows.
void applyCells(QWidget* form, const ToolCells& cells);
