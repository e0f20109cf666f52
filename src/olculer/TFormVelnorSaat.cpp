#include "TFormVelnorSaat.h"

#include "PageFrame.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 23/01/2010");
    f.teacherLabel = QStringLiteral("Öğrtm.");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {8, 160};
    f.teacherEditAt = {60, 162};
    f.dateLabelAt = {8, 185};
    f.dateEditAt = {60, 186};
    f.editWidth = 135;
    f.copiesLabelAt = {8, 212};
    f.copiesComboAt = {160, 213};
    f.copiesWidth = 35;
    f.generate = QRect{15, 237, 75, 25};
    f.preview = QRect{100, 237, 45, 25};
    f.print = QRect{151, 237, 45, 25};
    f.panel2 = QRect{10, 268, 185, 17};
    return f;
}
}

TFormVelnorSaat::TFormVelnorSaat()
    : SinglePageWindow(QStringLiteral("FormVelnorSaat"), QStringLiteral("Saat"), 203, 290, windowFrame(),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman))
{
}

void TFormVelnorSaat::ButtonHazirlaClick()
{
}
