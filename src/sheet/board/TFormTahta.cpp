/*
 * A full-screen window that shows one BoardProblem at a time. BoardView paints the shown problem
 * inside its rectangle less an inset, while TFormTahta holds the problems, the shown index and
 * whether the answer shows. open() reuses one board kept in a guarded pointer, hands it new
 * problems, and ties its deletion to each opening window once. Buttons and the arrow, space and
 * escape keys go through the same Click methods, which end in updateControls, the one place the
 * label, buttons and view repaint are set. placeControls lays out the bar again on every resize.
 */
#include "TFormTahta.h"

#include "Handlers.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

// The problem shown, drawn for the size the board has now.
class BoardView : public QWidget {
public:
    // A child of the board, so it is deleted with it and the reference never dangles.
    explicit BoardView(TFormTahta& board) : QWidget(&board), board_(board) { setObjectName(QStringLiteral("Pano")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Filled white even with nothing shown, so an empty board is blank rather than unpainted.
        painter.fillRect(rect(), Qt::white);
        if (const BoardProblem* problem = board_.shownProblem())
            drawBoardProblem(painter, *problem, board_.answerShown(), QRectF(rect()).adjusted(Inset, Inset, -Inset, -Inset));
    }

private:
    // Keeps the problem off the screen's edge, where a board's frame hides it.
    static constexpr int Inset = 16;
    TFormTahta& board_;
};

namespace {

// Goes null when the board is deleted, so the next open() makes a fresh one.
QPointer<TFormTahta> theBoard;
// Which windows the board goes with, so each is tied to it once.
QVector<const QObject*> openers;

// Controls a finger can hit: at least 48 px, here 56.
constexpr int ControlHeight = 56;
// One control plus 12 px above and below: 80 px.
constexpr int BarHeight = ControlHeight + 2 * 12;
constexpr int Gap = 12;
constexpr int FontSize = 24;
const QString ShowAnswer = QStringLiteral("Cevabı Göster");
const QString HideAnswer = QStringLiteral("Cevabı Gizle");

// A button as wide as the longer of its captions and some room.
int widthFor(const QWidget* w, std::initializer_list<QString> texts)
{
    // The widest caption in this widget's own font, plus 40 px of room.
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(text));
    return widest + 40;
}

}

TFormTahta::TFormTahta()
    : VelnorForm(InstanceName, QStringLiteral("Tahtada Çöz"), 1024, 768)
{
    // A board fills whatever screen it is on.
    setMinimumSize(800, 480);
    // Lifts the size limits and allows maximising, so the board can fill the screen.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setFont(windowFont(QStringLiteral("MS Sans Serif"), FontSize));
    setFocusPolicy(Qt::StrongFocus);

    // Pano and every control must exist before placeControls and updateControls touch them.
    Pano = new BoardView(*this);
    ButtonOnceki = addButton(QStringLiteral("ButtonOnceki"), QStringLiteral("◀ Önceki"), {});
    // Placed by the board itself, never fitted to its text.
    LabelSira = new QLabel(this);
    LabelSira->setObjectName(QStringLiteral("LabelSira"));
    LabelSira->setTextFormat(Qt::PlainText);
    LabelSira->setAlignment(Qt::AlignCenter);
    ButtonSonraki = addButton(QStringLiteral("ButtonSonraki"), QStringLiteral("Sonraki ▶"), {});
    ButtonCevap = addButton(QStringLiteral("ButtonCevap"), ShowAnswer, {});
    ButtonKapat = addButton(QStringLiteral("ButtonKapat"), QStringLiteral("Kapat"), {});
    // The keys go to the board, so space never presses a button by accident.
    for (QPushButton* button : {ButtonOnceki, ButtonSonraki, ButtonCevap, ButtonKapat})
        button->setFocusPolicy(Qt::NoFocus);
    onClick(ButtonOnceki, [this] { ButtonOncekiClick(); });
    onClick(ButtonSonraki, [this] { ButtonSonrakiClick(); });
    onClick(ButtonCevap, [this] { ButtonCevapClick(); });
    onClick(ButtonKapat, [this] { ButtonKapatClick(); });
    placeControls();
    updateControls();
}

// The tied openers belonged to this board; cleared so a new board ties itself to each of them
// again.
TFormTahta::~TFormTahta() { openers.clear(); }

TFormTahta& TFormTahta::open(QWidget& opener, BoardProblems problems)
{
    if (!theBoard)
        theBoard = new TFormTahta;
    TFormTahta* board = theBoard;
    // Each opener is connected once; the destruction of any tied opener deletes the board.
    if (!openers.contains(&opener)) {
        openers << &opener;
        QObject::connect(&opener, &QObject::destroyed, board, [board] { delete board; });
    }
    board->problems_ = std::move(problems);
    // -1 marks nothing shown when the set is empty.
    board->showProblem(board->problems_.isEmpty() ? -1 : 0);
    board->showMaximized();
    board->raise();
    board->activateWindow();
    // The buttons take no focus, so the board must hold it for keyPressEvent to get the keys.
    board->setFocus();
    return *board;
}

TFormTahta* TFormTahta::current() { return theBoard; }

const BoardProblem* TFormTahta::shownProblem() const
{
    // Also rejects -1.
    return shown_ >= 0 && shown_ < problems_.size() ? &problems_.at(shown_) : nullptr;
}

void TFormTahta::showProblem(int index)
{
    // No range check: callers pass a valid index or -1.
    shown_ = index;
    // Each problem is first worked without its answer.
    answer_ = false;
    updateControls();
}

void TFormTahta::ButtonOncekiClick()
{
    if (shown_ > 0)
        showProblem(shown_ - 1);
}

void TFormTahta::ButtonSonrakiClick()
{
    if (shown_ + 1 < problemCount())
        showProblem(shown_ + 1);
}

void TFormTahta::ButtonCevapClick()
{
    const BoardProblem* problem = shownProblem();
    // Without a key there is nothing to toggle, and the flag stays false.
    if (!problem || !problem->key)
        return;
    answer_ = !answer_;
    updateControls();
}

void TFormTahta::ButtonKapatClick() { close(); }

void TFormTahta::updateControls()
{
    const BoardProblem* problem = shownProblem();
    // shown_ 2 of 12 problems reads "3 / 12"; empty when nothing is shown.
    LabelSira->setText(problem ? QStringLiteral("%1 / %2").arg(shown_ + 1).arg(problemCount()) : QString());
    ButtonOnceki->setEnabled(shown_ > 0);
    ButtonSonraki->setEnabled(shown_ + 1 < problemCount());
    ButtonCevap->setEnabled(problem && problem->key);
    ButtonCevap->setText(answer_ ? HideAnswer : ShowAnswer);
    // The view reads the index and answer flag from the board when it repaints.
    Pano->update();
}

void TFormTahta::placeControls()
{
    // With a height of 768: Pano is 688 high and the controls start at 700.
    const int top = height() - BarHeight + Gap;
    Pano->setGeometry(0, 0, width(), height() - BarHeight);
    int x = Gap;
    // Lays the controls out left to right, each followed by one Gap.
    const auto place = [&](QWidget* w, int width) {
        w->setGeometry(x, top, width, ControlHeight);
        x += width + Gap;
    };
    place(ButtonOnceki, widthFor(ButtonOnceki, {ButtonOnceki->text()}));
    // Sized for "100 / 100" so the label's width does not follow its text.
    place(LabelSira, widthFor(LabelSira, {QStringLiteral("100 / 100")}));
    place(ButtonSonraki, widthFor(ButtonSonraki, {ButtonSonraki->text()}));
    // The answer and closing at the other end, away from the arrows.
    const int kapat = widthFor(ButtonKapat, {ButtonKapat->text()});
    // Wide enough for both captions, so toggling the answer never resizes the button.
    const int cevap = widthFor(ButtonCevap, {ShowAnswer, HideAnswer});
    ButtonKapat->setGeometry(width() - Gap - kapat, top, kapat, ControlHeight);
    // Kapat sits at the right edge, with Cevap one Gap to its left.
    ButtonCevap->setGeometry(width() - 2 * Gap - kapat - cevap, top, cevap, ControlHeight);
}

void TFormTahta::resizeEvent(QResizeEvent* event)
{
    VelnorForm::resizeEvent(event);
    // The layout depends on the new width and height, so it is redone on every resize.
    placeControls();
}

void TFormTahta::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        ButtonOncekiClick();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        ButtonSonrakiClick();
        break;
    case Qt::Key_Space:
        ButtonCevapClick();
        break;
    case Qt::Key_Escape:
        ButtonKapatClick();
        break;
    // Other keys go on to the base form.
    default:
        VelnorForm::keyPressEvent(event);
    }
}

QImage TFormTahta::picture(QSize size)
{
    // The board is resized and laid out for the picture, then given back its old size and layout.
    const QSize was = this->size();
    resize(size);
    placeControls();
    QImage image(size, QImage::Format_RGB32);
    // Pre-filled with the window colour so the image has no undefined pixels under the render.
    image.fill(palette().window().color());
    render(&image);
    resize(was);
    placeControls();
    return image;
}

QByteArray TFormTahta::png(QSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A failed encode yields an empty array, not a partial buffer.
    if (!picture(size).save(&buffer, "PNG"))
        return {};
    return buffer.data();
}
