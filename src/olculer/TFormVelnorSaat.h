/*
 * The clocks worksheet window: four minute-kind boxes and the 24-hour box, read as SaatOptions to
 * make a sheet and set again from a saved request.
 */
#pragma once

#include "WorksheetWindow.h"

struct SaatOptions;

class TFormVelnorSaat : public SinglePageWindow {
    Q_OBJECT
public:
    TFormVelnorSaat();

    void ButtonHazirlaClick() override;
    QVector<BoardSlot> boardSlots() override;

protected:
    void chooseOptions(const SheetRequest& request) override;

private:
    SaatOptions options() const;

    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
};
