#pragma once

#include "WorksheetWindow.h"

class TFormVelnorOlculer : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorOlculer();

    void ButtonHazirlaClick() override;
    void ComboBox1Change();
    void ComboBox5Change();
    void ComboBox2Change();

private:
    QComboBox* ComboBox1 = nullptr; // kind
    QComboBox* ComboBox5 = nullptr; // level, filled for the chosen kind
    QComboBox* ComboBox2 = nullptr; // columns
};
