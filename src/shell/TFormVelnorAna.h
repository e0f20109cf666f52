#pragma once

#include "VelnorForm.h"

class WindowSet;

// The main menu: one button per window, two short messages.
class TFormVelnorAna : public VelnorForm {
    Q_OBJECT
public:
    // The buttons show windows of `windows`.
    explicit TFormVelnorAna(WindowSet& windows);

    // "Kodla Hazırla": asks for a sheet's code and opens its window with that sheet made.
    void ButtonKodClick();
    void ButtonHakkindaClick();
    void TiklaClick();

    static QString dedicationText();
    static QString promotionText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowSet& windows_;
};

// Shows the window with that instance name, made now if it is the first
// time, and brings it to front.
void showWindow(WindowSet& windows, const QString& instanceName);
