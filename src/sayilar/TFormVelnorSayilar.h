#pragma once

#include "WorksheetWindow.h"

class TFormVelnorSayilar : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorSayilar();

    void ButtonHazirlaClick() override;
};
