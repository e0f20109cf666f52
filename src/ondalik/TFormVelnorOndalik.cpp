#include "TFormVelnorOndalik.h"

#include "PageFrame.h"
#include "RandomSource.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yapım tarihi: 24/04/2013");
    f.teacherLabel = QStringLiteral("Öğrtm.");
    f.copiesLabel = QStringLiteral("Yazdırma sayısı (Kopya)");
    f.generateButton = QStringLiteral("ButtonKesirHazirla");
    f.previewButton = QStringLiteral("ButtonKesirBak");
    f.printButton = QStringLiteral("ButtonKesirYazdir");
    f.printTooltip = QStringLiteral("Yazdırırken yarım kağıt kullanınız.");
    f.generateEnabledAtStart = false;
    f.teacherLabelAt = {8, 112};
    f.teacherEditAt = {56, 108};
    f.dateLabelAt = {8, 136};
    f.dateEditAt = {56, 132};
    f.editWidth = 110;
    f.copiesLabelAt = {8, 160};
    f.copiesComboAt = {176, 156};
    f.copiesWidth = 50;
    f.generate = QRect{8, 190, 80, 25};
    f.preview = QRect{94, 190, 60, 25};
    f.print = QRect{160, 190, 60, 25};
    f.panel2 = QRect{8, 230, 232, 17};
    return f;
}
}

TFormVelnorOndalik::TFormVelnorOndalik()
    : SinglePageWindow(QStringLiteral("FormVelnorOndalik"), QStringLiteral("Ondalık Sayılar"), 248, 254, windowFrame(),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    Randomize();
}

void TFormVelnorOndalik::ButtonHazirlaClick()
{
}
