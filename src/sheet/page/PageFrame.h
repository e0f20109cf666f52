#pragma once

#include "Page.h"

#include <QString>

// The page kinds, each with its own placement of the shared frame.
enum class FrameKind {
    ClocksRoman,
    Rhythmic,
    NumbersUnits,
    FourOpsColumn,
    FourOpsDivision, // the second four-operations page: whole-page division
    FourOpsSideBySide,
    FractionsDecimals,
    Sudoku,
};

// Names of the frame's cells; windows whose footer cells have their own
// names pass them here.
struct FrameCellNames {
    QString nameHeader = QStringLiteral("QRLabelAdiSoyadi");
    QString classHeader = QStringLiteral("QRLabelSinifi");
    QString numberHeader = QStringLiteral("QRLabelNu");
    QString ribbonTop = QStringLiteral("QRImageUst");
    QString ribbonBottom = QStringLiteral("QRImageAlt");
    QString teacher = QStringLiteral("QRLabelHazirlayan");
    QString date = QStringLiteral("QRLabelTarih");
    QString site = QStringLiteral("QRLabelSite");
};

// Where the frame's cells sit on a page of one kind.
struct FramePlacement {
    Margins margins;
    int headerTop;
    int headerX[3];
    QRect ribbonTop;
    QRect ribbonBottom;
    int footerTop;
    int footerX[3];
};

FramePlacement framePlacement(FrameKind kind);

// A page with the frame's cells and nothing else yet; the worksheet adds its
// own cells after them.
Page framedPage(const QString& pageName, FrameKind kind, const FrameCellNames& names = {});

// A blank page built on its first use and copied after: windows and sheets
// start from one many times, and a copy shares its cells until written to.
// `build` must depend on nothing but constants.
template <class Build>
Page builtOnce(const Build& build)
{
    static const Page blank = build();
    return blank;
}

// The footer cell that carries the sheet's code, small and grey, between
// the date and the site label.
inline const QString SheetCodeCell = QStringLiteral("QRLabelKod");

// Writes "Kod: " and the code into the page's code cell; an empty code
// leaves the cell empty.
void writeCodeCell(Page& page, const QString& code);
// The code a page carries; empty when it has none.
QString codeOnPage(const Page& page);

// After every generation: the teacher cell gets "Hazırlayan: " and the
// teacher's text as typed (empty when the text is empty), set smaller where
// it would reach the date and cut with "…" below a legible size; the date
// cell the date edit's text. The code then stands right of the date, as
// large as the room before the site label allows, under its word on a
// second line when one line does not fit, and is left out where even that
// would touch the site label.
void fillFooter(Page& page, const QString& teacherText, const QString& dateText);
