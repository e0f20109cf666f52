#pragma once

#include "WorksheetWindow.h"

class TFormVelnorSaat : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorSaat();

    void ButtonHazirlaClick() override;
};
