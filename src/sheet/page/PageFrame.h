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

// After every generation: the teacher cell gets "Hazırlayan: " and the
// teacher's text exactly as typed (empty when the text is empty), the date
// cell the date edit's text.
void fillFooter(Page& page, const QString& teacherText, const QString& dateText);
