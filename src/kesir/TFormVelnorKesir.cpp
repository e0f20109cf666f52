#include "TFormVelnorKesir.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorKesir::TFormVelnorKesir()
    : SinglePageWindow(QStringLiteral("FormVelnorKesir"), QStringLiteral("Velnor Kesir"), 198, 249,
                       fractionWindowFrame(QStringLiteral("Yapım tarihi: 08/04/2008"), 198, 249),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    RandomSource::process().randomize();
}

void TFormVelnorKesir::ButtonHazirlaClick()
{
}
