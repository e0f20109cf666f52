#pragma once

#include "TikkalCounter.h"
#include "VelnorForm.h"

class QTimer;

// The big counting display for a class to read aloud.
class TFormTikkal : public VelnorForm {
    Q_OBJECT
public:
    TFormTikkal();

    void FormCreate();
    void ButtonBaslatClick();
    void ButtonBitirClick();
    void Timer1Timer();
    void ButtonIleriClick() { stepByHand(+1); }
    void ButtonGeriClick() { stepByHand(-1); }
    void ButtonSifirlaClick();
    void ButtonHakkindaClick();

    const TikkalCounter& counter() const { return counter_; }

    static QString aboutText();

private:
    void stepByHand(int direction);
    // Shows the counter's value, or stops counting with the notice when the step was refused.
    void showStep(const QString& refusal);

    QLabel* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    TikkalCounter counter_;
};
