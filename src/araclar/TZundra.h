/*
 * Declares the quiz window's handlers for the combos, the prepare and answer buttons, the answer
 * edit and the timer; the game state lives in a ZundraGame that game() exposes read-only.
 */
#pragma once

#include "VelnorForm.h"
#include "ZundraGame.h"

class QTimer;

// The timed quiz game.
class TZundra : public VelnorForm {
    Q_OBJECT
public:
    TZundra();

    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonHazirlaClick();
    void EditSonucEnter();
    void ButtonTamamClick();
    void Timer1Timer();

    const ZundraGame& game() const { return game_; }

private:
    void showGame();

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* ButtonHazirla = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* EditSonuc = nullptr;
    QPushButton* ButtonTamam = nullptr;
    QTimer* Timer1 = nullptr;
    ZundraGame game_;
};
