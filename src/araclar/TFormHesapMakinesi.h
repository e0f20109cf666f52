/*
 * Declares the calculator window. The four button handlers differ only in the CalcOperation they
 * pass to the private operate. The edit and button pointers are set once, in the constructor.
 */
#pragma once

#include "HesapMakinesi.h"
#include "VelnorForm.h"

// The calculator that writes an operation as a pupil does on paper.
class TFormHesapMakinesi : public VelnorForm {
    Q_OBJECT
public:
    TFormHesapMakinesi();

    void FormCreate();
    void EditSayiChange();
    void ButtonToplaClick() { operate(CalcOperation::Add); }
    void ButtonCikarClick() { operate(CalcOperation::Subtract); }
    void ButtonCarpClick() { operate(CalcOperation::Multiply); }
    void ButtonBolClick() { operate(CalcOperation::Divide); }
    void EkraniTemizle();

private:
    // Shared by all four buttons: clear, compute, apply, then notify.
    void operate(CalcOperation op);

    QLineEdit* EditSayi1 = nullptr;
    QLineEdit* EditSayi2 = nullptr;
    QPushButton* ButtonTopla = nullptr;
    QPushButton* ButtonCikar = nullptr;
    QPushButton* ButtonCarp = nullptr;
    QPushButton* ButtonBol = nullptr;
};
