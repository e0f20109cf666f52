#pragma once

#include "BoardProblem.h"
#include "DortIslemGenerators.h"
#include "Page.h"

#include <QPoint>
#include <QString>
#include <QVector>
#include <array>

// The four corners of the column page, in the order pages are composed.
enum class Region { TopLeft, TopRight, BottomLeft, BottomRight };
constexpr std::array<Region, 4> AllRegions{Region::TopLeft, Region::TopRight, Region::BottomLeft, Region::BottomRight};

// Which regions a sheet asks for: all four for the whole page, else one.
struct RegionSet {
    std::array<bool, 4> on{};
    bool contains(Region r) const { return on[std::size_t(r)]; }
    static RegionSet all() { return {{true, true, true, true}}; }
    static RegionSet only(Region r)
    {
        RegionSet s;
        s.on[std::size_t(r)] = true;
        return s;
    }
};

// Where a sheet goes: the whole page or one corner.
enum class PagePart { WholePage, TopLeft, TopRight, BottomLeft, BottomRight };
RegionSet regionsFor(PagePart part);

// Never filled / filled, per region, for the window's whole life. A region
// that was never filled is blanked by a sheet that does not ask for it.
struct RegionStates {
    std::array<bool, 4> filled{};
    bool wasFilled(Region r) const { return filled[std::size_t(r)]; }
    void markFilled(Region r) { filled[std::size_t(r)] = true; }
};

namespace ColumnPage {
constexpr int SlotCount = 50;
constexpr int Columns = 5;
constexpr std::array<int, 5> X{30, 175, 320, 470, 605};
constexpr std::array<int, 10> Y{48, 152, 248, 352, 448, 552, 648, 752, 848, 952};

int rowOf(int slot);
int columnOf(int slot);
Region regionOf(int slot);
QVector<int> slotsOf(Region region);
bool inEvenRow(int slot);

QString firstName(int slot);
QString secondName(int slot);
QString signName(int slot);
QString lineName(int slot);
QString answerName(int slot);
QString divisorName(int slot);
QString bracketVerticalName(int slot);
QString bracketHorizontalName(int slot);
}

namespace DivisionPage {
constexpr int SlotCount = 35;
// Far enough left that the last column's bracket, under a one-digit
// divisor with a five-digit quotient, keeps 5 mm from the paper's edge.
constexpr std::array<int, 5> X{-12, 136, 292, 440, 588};
constexpr std::array<int, 7> Y{50, 170, 306, 458, 586, 730, 858};

QString dividendName(int slot);
QString divisorName(int slot);
QString answerName(int slot);
QString verticalName(int slot);
QString horizontalName(int slot);
}

namespace SideBySidePage {
constexpr int RowCount = 100;
// 25 rows a column, evenly spaced, the last 6 px clear of the bottom ribbon.
constexpr int Top = 51;
constexpr int Pitch = 40;
// Room for the longest problem a row prints ("..... + 9355 = 16167").
constexpr int CellWidth = 166;
// What a pupil needs after "=" to write a four-digit answer by hand: 10 mm.
constexpr int WritingRoom = 38;
QString cellName(int tableRow);
}

// The three pages of the window, with their frames and every cell placed.
Page makeColumnPage();
Page makeDivisionPage();
inline const QString DivisionPageName = QStringLiteral("QuickRep2");
Page makeSideBySidePage();
inline const QString SideBySidePageName = QStringLiteral("QuickRepYanyana");

// The problems of one of the three pages for the board: each slot whose
// first number is printed, with all its cells and its answers.
QVector<BoardSlot> dortIslemSlots(const Page& page);

// Moves and sizes the result lines and signs of the requested regions so a
// line of width w ends where the right-aligned digits end.
void applyLineWidth(Page& column, int width, RegionSet requested);

// Hides (big spacing) or shows the even rows of a page.
void applyColumnRowSpacing(Page& column, bool bigSpacing);
void applyDivisionRowSpacing(Page& division, bool bigSpacing);

void fillRegion(Page& column, Region region, Operation op, const ProblemTable& table);
void blankRegion(Page& column, Region region);
void hideEvenRowResultLines(Page& column);

// Blanks the never-filled regions not asked for, fills the requested ones
// in region order and records them as filled.
void composeColumnPage(Page& column, RegionStates& states, RegionSet requested, Operation op,
                       const ProblemTable& table, bool bigSpacing);

void fillDivisionPage(Page& division, const ProblemTable& table);
// Writes each row's line into its cell; when a line would leave less than
// the writing room after "=", every problem of the page goes smaller.
void fillSideBySidePage(Page& sideBySide, const ProblemTable& table);
// On a copy of a filled side-by-side page: each result after its "=", and
// each hidden number in place of its dots (the rest of the line after it),
// in the answer look; the page's problems go smaller when a row with its
// answer would not fit its cell.
void showSideBySideAnswers(Page& key, const ProblemTable& table);

void showColumnAnswers(Page& column, const ProblemTable& table);
void clearColumnAnswers(Page& column);
void showDivisionAnswers(Page& division, const ProblemTable& table);
void clearDivisionAnswers(Page& division);
// On a copy of a missing-operand column page: the hidden numbers in place
// of their stars, in the answer look.
void showHiddenNumbers(Page& column, const ProblemTable& table);
