#include "TFormVelnorRitmik.h"

#include "PageFrame.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yayın tarihi: 22/01/2010");
    f.teacherLabel = QStringLiteral("Öğrtm.");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {15, 265};
    f.teacherEditAt = {60, 266};
    f.dateLabelAt = {15, 289};
    f.dateEditAt = {60, 290};
    f.editWidth = 140;
    f.copiesLabelAt = {13, 322};
    f.copiesComboAt = {135, 317};
    f.copiesWidth = 60;
    f.generate = QRect{15, 341, 75, 25};
    f.preview = QRect{98, 341, 50, 25};
    f.print = QRect{155, 341, 50, 25};
    f.panel2 = QRect{15, 373, 179, 17};
    return f;
}
}

TFormVelnorRitmik::TFormVelnorRitmik()
    : SinglePageWindow(QStringLiteral("FormVelnorRitmik"), QStringLiteral("Ritmik Sayılar"), 209, 395, windowFrame(),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::Rhythmic))
{
}

void TFormVelnorRitmik::ButtonHazirlaClick()
{
}
