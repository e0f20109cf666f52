#include "TFormVelnorOlculer.h"

#include "PageFrame.h"

TFormVelnorOlculer::TFormVelnorOlculer()
    : SinglePageWindow(frameRow(FrameRow::Olculer),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits))
{
}

void TFormVelnorOlculer::ButtonHazirlaClick()
{
}
