#pragma once

#include "Page.h"
#include "WorksheetWindow.h"

class TSudoku : public WorksheetWindow {
    Q_OBJECT
public:
    TSudoku();

    void ButtonHazirlaClick() override;
    Page& currentPage() override { return QuickRepSudoku; }
    QVector<Page*> pages() override { return {&QuickRepSudoku, &QuickRepSudoku5, &QuickRepSudoku6}; }

    Page QuickRepSudoku;
    Page QuickRepSudoku5;
    Page QuickRepSudoku6;
};
