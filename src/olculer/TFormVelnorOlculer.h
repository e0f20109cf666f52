#pragma once

#include "OlculerGenerators.h"
#include "WorksheetWindow.h"

class TFormVelnorOlculer : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorOlculer();

    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;
    void ComboBox1Change();
    void ComboBox5Change();
    void ComboBox2Change();

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    OlculerOptions options() const;
    // The level list of the chosen kind, with no level chosen.
    void refillLevels();
    // "Yeni Hazırla" as given; "Bak" and "Yazdır" withdrawn until the next sheet.
    void optionsChanged(bool generate);

    QComboBox* ComboBox1 = nullptr; // kind
    QComboBox* ComboBox5 = nullptr; // level, filled for the chosen kind
    QComboBox* ComboBox2 = nullptr; // columns
};
