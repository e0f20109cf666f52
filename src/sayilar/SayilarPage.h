#pragma once

#include "Page.h"

#include <QStringList>

class PageGrid;

// Problems 1..24 down the left column in QRRichText1..24, 25..48 down the
// right in QRRichText26..49.
const PageGrid& sayilarGrid();

inline const QString SayilarTitleCell = QStringLiteral("QRRichText25");
inline const QString SayilarRuleCell = QStringLiteral("QRShape1");

// The number-exercises page: the frame, the title cell, 48 one-line cells in two columns and the rule between them.
Page sayilarPage();

// Wide mode: the left cells run on across the page for words of seven to nine digits.
void setSayilarWide(Page& page, bool wide);
bool sayilarWide(const Page& page);

// The 48 problem texts (problem 1 first; fewer leave the rest empty) and,
// when a kind ran, its instruction in the title cell. One column empties the
// right cells and hides the rule.
void writeSayilar(Page& page, const QStringList& problems, const QString& instruction, bool twoColumns);
