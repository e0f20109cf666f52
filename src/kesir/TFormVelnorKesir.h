#pragma once

#include "WorksheetWindow.h"

class TFormVelnorKesir : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorKesir();

    void ButtonHazirlaClick() override;
};
