#pragma once

#include "WorksheetWindow.h"

class TFormVelnorOndalik : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorOndalik();

    void ButtonHazirlaClick() override;
};
