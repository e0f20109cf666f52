#include "TSudoku.h"

#include "PageFrame.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 04/03/2012  ");
    f.teacherLabel = QStringLiteral("Hazırlayan");
    f.copiesLabel = QStringLiteral("Yazdırma sayısı (Kopya)");
    f.copiesCombo = QStringLiteral("ComboBox1");
    f.generateCaption = QStringLiteral("4X4 Hazırla");
    f.generateEnabledAtStart = false;
    f.dateLabelAt = {8, 44};
    f.dateEditAt = {76, 40};
    f.teacherLabelAt = {8, 70};
    f.teacherEditAt = {76, 66};
    f.editWidth = 135;
    f.copiesLabelAt = {8, 96};
    f.copiesComboAt = {160, 92};
    f.copiesWidth = 51;
    f.generate = {8, 124, 98, 25};
    f.preview = {113, 124, 98, 25};
    f.print = {113, 155, 98, 25};
    f.panel2 = {8, 200, 203, 17};
    return f;
}
}

TSudoku::TSudoku()
    : WorksheetWindow(QStringLiteral("Sudoku"), QStringLiteral("Sudoku"), 219, 225, windowFrame())
    , QuickRepSudoku(framedPage(QStringLiteral("QuickRepSudoku"), FrameKind::Sudoku))
    , QuickRepSudoku5(framedPage(QStringLiteral("QuickRepSudoku5"), FrameKind::Sudoku))
    , QuickRepSudoku6(framedPage(QStringLiteral("QuickRepSudoku6"), FrameKind::Sudoku))
{
}

void TSudoku::ButtonHazirlaClick()
{
}
