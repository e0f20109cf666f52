#pragma once

#include "WorksheetWindow.h"

class TFormVelnorRitmik : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorRitmik();

    void ButtonHazirlaClick() override;
};
