#include "TFormVelnorOlculer.h"

#include "PageFrame.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 15/04/2013");
    f.teacherLabel = QStringLiteral("Öğretmen");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {8, 124};
    f.teacherEditAt = {56, 120};
    f.dateLabelAt = {8, 148};
    f.dateEditAt = {56, 144};
    f.editWidth = 140;
    f.copiesLabelAt = {8, 172};
    f.copiesComboAt = {128, 168};
    f.copiesWidth = 60;
    f.generate = QRect{8, 192, 75, 25};
    f.preview = QRect{85, 192, 55, 25};
    f.print = QRect{144, 192, 55, 25};
    f.panel2 = QRect{8, 224, 189, 17};
    return f;
}
}

TFormVelnorOlculer::TFormVelnorOlculer()
    : SinglePageWindow(QStringLiteral("FormVelnorOlculer"), QStringLiteral("Ölçüler"), 205, 249, windowFrame(),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits))
{
}

void TFormVelnorOlculer::ButtonHazirlaClick()
{
}
