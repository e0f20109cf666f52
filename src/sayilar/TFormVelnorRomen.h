#pragma once

#include "WorksheetWindow.h"

class TFormVelnorRomen : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorRomen();

    void ButtonHazirlaClick() override;
    void ComboBox1Change();

private:
    QComboBox* ComboBox1 = nullptr;
};
