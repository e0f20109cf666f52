/*
 * Prints a grid in the compact text the sudoku tests compare against: rows from top to bottom
 * joined by spaces, digits as numbers, blanks as dots.
 */
#pragma once

#include "SudokuGenerators.h"

#include <QStringList>

// "4321 2143 1234 3412": rows from the top, "." for a blank.
inline QString gridText(const SudokuGrid& g)
{
    QStringList rows;
    for (int r = 1; r <= g.size; ++r) {
        QString row;
        for (int c = 1; c <= g.size; ++c)
            row += g.at(r, c) == 0 ? QStringLiteral(".") : QString::number(g.at(r, c));
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}
