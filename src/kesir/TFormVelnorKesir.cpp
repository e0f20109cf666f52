#include "TFormVelnorKesir.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorKesir::TFormVelnorKesir()
    : SinglePageWindow(frameRow(FrameRow::Kesir),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    RandomSource::process().randomize();
}

void TFormVelnorKesir::ButtonHazirlaClick()
{
}
