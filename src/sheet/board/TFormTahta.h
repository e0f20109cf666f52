#pragma once

#include "BoardProblem.h"
#include "VelnorForm.h"

#include <QImage>
#include <QVector>

class BoardView;

// "Tahtada Çöz": a sheet's problems one at a time, as large as the screen
// allows, for a class to work through on the interactive board. It keeps a
// copy of the sheet it was opened with, whatever its window makes after.
class TFormTahta : public VelnorForm {
    Q_OBJECT
public:
    static inline const QString InstanceName = QStringLiteral("TFormTahta");

    TFormTahta();
    ~TFormTahta() override;

    // The one board, opened maximised on these problems, the first shown
    // without its answer. It is made on first use and goes with the first
    // window that opened it.
    static TFormTahta& open(QWidget& opener, BoardProblems problems);
    // The board, once a window has opened it.
    static TFormTahta* current();

    void ButtonOncekiClick();
    void ButtonSonrakiClick();
    void ButtonCevapClick();
    void ButtonKapatClick();

    int problemCount() const { return problems_.size(); }
    // From 0; -1 with no problems.
    int shownIndex() const { return shown_; }
    bool answerShown() const { return answer_; }
    const BoardProblem* shownProblem() const;

    // The whole board as it shows now, drawn at that size; and as PNG,
    // empty when it could not be encoded.
    QImage picture(QSize size);
    QByteArray png(QSize size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProblem(int index);
    void placeControls();
    // One place sets the controls from the problem shown.
    void updateControls();

    BoardView* Pano = nullptr;
    QPushButton* ButtonOnceki = nullptr;
    QPushButton* ButtonSonraki = nullptr;
    QPushButton* ButtonCevap = nullptr;
    QPushButton* ButtonKapat = nullptr;
    QLabel* LabelSira = nullptr;

    BoardProblems problems_;
    int shown_ = -1;
    bool answer_ = false;
};
