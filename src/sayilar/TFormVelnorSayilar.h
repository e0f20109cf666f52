/*
 * Declares the number-exercise worksheet window, its three option combos and their change
 * handlers.
 */
#pragma once

#include "SayilarGenerators.h"
#include "WorksheetWindow.h"

class TFormVelnorSayilar : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorSayilar();

    // Each handler runs on a user pick and is also called from chooseOptions.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    QComboBox* ComboBox1 = nullptr; // kind
    QComboBox* ComboBox2 = nullptr; // columns
    QComboBox* ComboBox3 = nullptr; // digit count
};
