#pragma once

#include "EskiCatalogue.h"
#include "VelnorForm.h"

#include <QTimer>

#include <memory>

class QMenuBar;
struct EskiOptions;

// The classic window's caption timer ("Timer1"). It runs from start-up and
// each tick draws from the random source, window or not, so that making the
// window later draws nothing more or less; the window takes it over and
// shows the caption the last tick chose.
class EskiCaptionClock : public QTimer {
    Q_OBJECT
public:
    EskiCaptionClock();

    // The caption the last tick chose; the web address before any tick.
    QString caption() const { return caption_; }
    // One tick: one draw, and its caption on the window that holds the clock.
    void drawCaption();

private:
    QString caption_;
};

// The classic window: a menu of exercise kinds whose exercises go into a
// text file that the desktop then opens.
class TFormVelnorEski : public VelnorForm {
    Q_OBJECT
public:
    // Takes over `clock`, running since start-up; without one it starts its own.
    explicit TFormVelnorEski(std::unique_ptr<EskiCaptionClock> clock = {});

    // The introduction.
    void FormCreate();
    // Every item of "İşlemler": that kind's options, and its code kept.
    void exerciseItemClick(const EskiKind& kind);
    // Every item of "Yardım".
    void helpItemClick(const EskiHelp& item);
    void Button1Click();
    void Timer1Timer();

    int operationCode() const { return operationCode_; }
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    EskiOptions readOptions(const EskiKind& kind) const;
    void setLabel(QLabel* label, const QString& text);
    void fitToWindow(QLabel* label);

    static constexpr int ClientWidth = 228;
    static constexpr int ClientHeight = 356;
    void showOption(QLabel* caption, QComboBox* combo, const EskiCombo& option);

    QMenuBar* MainMenu1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    EskiCaptionClock* Timer1 = nullptr;

    int operationCode_ = 0;
    bool measured_ = false;
};
