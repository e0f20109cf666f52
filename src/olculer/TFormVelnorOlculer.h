#pragma once

#include "WorksheetWindow.h"

class TFormVelnorOlculer : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorOlculer();

    void ButtonHazirlaClick() override;
};
