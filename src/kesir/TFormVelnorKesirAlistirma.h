#pragma once

#include "WorksheetWindow.h"

class TFormVelnorKesirAlistirma : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorKesirAlistirma();

    void ButtonHazirlaClick() override;
};
