#pragma once

#include "Page.h"
#include "WorksheetWindow.h"

class TFormVelnorAltAltaTamSayfa : public WorksheetWindow {
    Q_OBJECT
public:
    TFormVelnorAltAltaTamSayfa();

    void ButtonHazirlaClick() override;
    Page& currentPage() override { return QuickRep1; }
    QVector<Page*> pages() override { return {&QuickRep1, &QuickRep2, &QuickRepYanyana}; }

    Page QuickRep1;
    Page QuickRep2;
    Page QuickRepYanyana;
};
