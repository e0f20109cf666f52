#include "TFormVelnorOlculer.h"

#include "PageFrame.h"

TFormVelnorOlculer::TFormVelnorOlculer()
    : SinglePageWindow(QStringLiteral("FormVelnorOlculer"), QStringLiteral("Ölçüler"), 205, 249,
                       numberWindowFrame(QStringLiteral("Yayın tarihi: 15/04/2013")),
                       framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::NumbersUnits))
{
}

void TFormVelnorOlculer::ButtonHazirlaClick()
{
}
