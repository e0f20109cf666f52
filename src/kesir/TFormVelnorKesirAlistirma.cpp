#include "TFormVelnorKesirAlistirma.h"

#include "PageFrame.h"
#include "RandomSource.h"

namespace {
WorksheetFrame windowFrame()
{
    WorksheetFrame f;
    f.panel2Caption = QStringLiteral("Yapım tarihi: 29/02/2012");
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
    f.editWidth = 136;
    f.copiesLabelAt = {8, 160};
    f.copiesComboAt = {140, 156};
    f.copiesWidth = 50;
    f.generate = QRect{8, 190, 75, 25};
    f.preview = QRect{88, 190, 50, 25};
    f.print = QRect{142, 190, 50, 25};
    f.panel2 = QRect{8, 224, 184, 17};
    return f;
}
}

TFormVelnorKesirAlistirma::TFormVelnorKesirAlistirma()
    : SinglePageWindow(QStringLiteral("FormVelnorKesirAlistirma"), QStringLiteral("Kesir Alıştırmaları"), 200, 247, windowFrame(),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    Randomize();
}

void TFormVelnorKesirAlistirma::ButtonHazirlaClick()
{
}
