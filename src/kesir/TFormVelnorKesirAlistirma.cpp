#include "TFormVelnorKesirAlistirma.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorKesirAlistirma::TFormVelnorKesirAlistirma()
    : SinglePageWindow(frameRow(FrameRow::KesirAlistirma),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    RandomSource::process().randomize();
}

void TFormVelnorKesirAlistirma::ButtonHazirlaClick()
{
}
