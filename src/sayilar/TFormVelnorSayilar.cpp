#include "TFormVelnorSayilar.h"

#include "PageFrame.h"

TFormVelnorSayilar::TFormVelnorSayilar()
    : SinglePageWindow(frameRow(FrameRow::Sayilar),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits))
{
}

void TFormVelnorSayilar::ButtonHazirlaClick()
{
}
