/*
 * Declares the Roman-numeral worksheet window with its one largest-number combo.
 */
#pragma once

#include "RomenGenerators.h"
#include "WorksheetWindow.h"

class TFormVelnorRomen : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorRomen();

    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;
    void ComboBox1Change();

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    QComboBox* ComboBox1 = nullptr;
};
