/*
 * Declares the Ritmik worksheet window and the controls it reads when making a sheet and writes
 * when restoring one.
 */
#pragma once

#include "RitmikGenerators.h"
#include "WorksheetWindow.h"

class TFormVelnorRitmik : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorRitmik();

    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    QCheckBox* CheckBoxes[11] = {}; // CheckBox1..CheckBox10 at [1]..[10]
    // Edit3 holds the smallest number and Edit4 the largest.
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
};
