#pragma once

#include "KesirGenerators.h"
#include "WorksheetWindow.h"

#include <optional>

// "Velnor Kesir": one operation on two fractions, 26 to a page.
class TFormVelnorKesir : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorKesir();

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;

    // The options as chosen; none until the chain is complete.
    std::optional<KesirOptions> options() const;

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
};
