#include "TFormVelnorOndalik.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorOndalik::TFormVelnorOndalik()
    : SinglePageWindow(QStringLiteral("FormVelnorOndalik"), QStringLiteral("Ondalık Sayılar"), 248, 254,
                       fractionWindowFrame(QStringLiteral("Yapım tarihi: 24/04/2013"), 248, 254),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    Randomize();
}

void TFormVelnorOndalik::ButtonHazirlaClick()
{
}
