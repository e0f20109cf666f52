#include "TFormVelnorOndalik.h"

#include "PageFrame.h"
#include "RandomSource.h"

TFormVelnorOndalik::TFormVelnorOndalik()
    : SinglePageWindow(frameRow(FrameRow::Ondalik),
                       framedPage(QStringLiteral("QuickRep1"), FrameKind::FractionsDecimals))
{
    RandomSource::process().randomize();
}

void TFormVelnorOndalik::ButtonHazirlaClick()
{
}
