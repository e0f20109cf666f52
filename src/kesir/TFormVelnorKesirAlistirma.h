/*
 * Declares the fraction-exercises window: three combos, their change handlers, sheet generation,
 * board slots and restoring choices from a stored request.
 */
#pragma once

#include "KesirAlistirmaGenerators.h"
#include "WorksheetWindow.h"

// "Kesir Alıştırmaları": exercises on fractions themselves, 26 rows (13 in one column).
class TFormVelnorKesirAlistirma : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorKesirAlistirma();

    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
};
