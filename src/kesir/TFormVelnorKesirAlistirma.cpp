#include "TFormVelnorKesirAlistirma.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorKesirAlistirma::TFormVelnorKesirAlistirma()
    : SinglePageWindow(QStringLiteral("FormVelnorKesirAlistirma"), QStringLiteral("Kesir Alıştırmaları"), 200, 247,
                       fractionWindowFrame(QStringLiteral("Yapım tarihi: 29/02/2012"), 200, 247),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    RandomSource::process().randomize();
}

void TFormVelnorKesirAlistirma::ButtonHazirlaClick()
{
}
