/*
 * Declares the decimals worksheet window: its three option combos, the kind-change and generate
 * handlers, board slots, and restoring choices from a request.
 */
#pragma once

#include "OndalikGenerators.h"
#include "WorksheetWindow.h"

class TFormVelnorOndalik : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorOndalik();

    void ComboBox1Change();
    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    QComboBox* ComboBox1 = nullptr; // kind
    QComboBox* ComboBox2 = nullptr; // decimal places
    QComboBox* ComboBox3 = nullptr; // columns
};
