#pragma once

#include "VelnorForm.h"

// The main menu: one button per window, two short messages.
class TFormVelnorAna : public VelnorForm {
    Q_OBJECT
public:
    TFormVelnorAna();

    // "Kodla Hazırla": asks for a sheet's code and opens its window with that sheet made.
    void ButtonKodClick();
    void ButtonHakkindaClick();
    void TiklaClick();

    static QString dedicationText();
    static QString promotionText();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Shows the pre-created window with that instance name and brings it to front.
void showWindow(const QString& instanceName);
