#include "TFormVelnorOndalik.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorOndalik::TFormVelnorOndalik()
    : SinglePageWindow(QStringLiteral("FormVelnorOndalik"), QStringLiteral("Ondalık Sayılar"), 248, 254,
                       fractionWindowFrame(QStringLiteral("Yapım tarihi: 24/04/2013"), 248, 254),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    RandomSource::process().randomize();
}

void TFormVelnorOndalik::ButtonHazirlaClick()
{
}
