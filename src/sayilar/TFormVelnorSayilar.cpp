#include "TFormVelnorSayilar.h"

#include "PageFrame.h"

TFormVelnorSayilar::TFormVelnorSayilar()
    : SinglePageWindow(QStringLiteral("FormVelnorSayilar"), QStringLiteral("Sayı Alıştırmaları"), 205, 248,
                       numberWindowFrame(QStringLiteral("Yayın tarihi: 02/06/2009")),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits))
{
}

void TFormVelnorSayilar::ButtonHazirlaClick()
{
}
