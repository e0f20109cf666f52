/*
 * Builds the counting window: a large NumberPanel display, edits for the first number and the
 * increment, a pace combo, and buttons for automatic and manual counting. The TikkalCounter member
 * holds the value. Say and the manual buttons pass it the edits' texts through read. Every step,
 * whether from a timer tick or a button, goes through showStep. showStep either writes the
 * counter's display into Panel1 or stops the timer and shows the counter's refusal.
 */
#include "TFormTikkal.h"

#include "Dialogs.h"
#include "Handlers.h"

#include <QGroupBox>
#include <QPainter>
#include <QTimer>

namespace {
// Pixel size of the display font before any shrinking.
constexpr int DisplayPixels = 107;

// The number display: right-aligned in its big font, drawn smaller when it
// is wider than the panel rather than cut off on the left, and centred on
// the digits themselves (centring the font's whole line would push them up
// against the frame).
class NumberPanel : public QLabel {
public:
    explicit NumberPanel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = contentsRect().adjusted(4, 0, -4, 0);
        QFont fitted = font();
        const int wide = QFontMetrics(fitted).horizontalAdvance(text());
        // When the text is too wide, the font shrinks in proportion but never below 8 px. A text
        // 760 px wide in a 380 px room gets half the pixel size.
        if (wide > room.width())
            fitted.setPixelSize(std::max(8, fitted.pixelSize() * room.width() / wide));
        const QFontMetrics metrics(fitted);
        const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));
        // digits.top() is negative (above the baseline), so subtracting it puts the digits' top at
        // the centred offset. A 70 px room with 50 px tall digits puts their top 10 px down.
        const int baseline = room.top() + (room.height() - digits.height()) / 2 - digits.top();
        painter.setFont(fitted);
        painter.setPen(palette().color(QPalette::WindowText));
        // Right alignment is done by hand: the text starts one advance width left of the room's
        // right edge.
        painter.drawText(room.right() + 1 - metrics.horizontalAdvance(text()), baseline, text());
    }
};
}

TFormTikkal::TFormTikkal()
    : VelnorForm(QStringLiteral("FormTikkal"), QStringLiteral("Sayılar"), 439, 189)
{
    QPalette blueText = palette();
    blueText.setColor(QPalette::WindowText, Qt::blue);
    // The whole form draws blue text; the captions below are set back to black on their own
    // palette.
    setPalette(blueText);

    addBanner(QStringLiteral("Panel2"), {20, 8, 400, 25});
    Panel1 = new NumberPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(20, 40, 400, 89);
    Panel1->setFont(windowFont(QStringLiteral("SimSun"), DisplayPixels));

    QFont caption = windowFont(QStringLiteral("Comic Sans MS"), 11);
    caption.setUnderline(true);
    QPalette blackText = palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    for (const auto& [name, text, left] :
         {std::tuple{"Label1", "İlk Sayı", 24}, std::tuple{"Label2", "Artma", 70}, std::tuple{"Label3", "Hız", 112}}) {
        QLabel* label = addLabel(QString::fromLatin1(name), QString::fromUtf8(text), {left, 136});
        label->setFont(caption);
        label->setPalette(blackText);
    }
    Edit1 = addEdit(QStringLiteral("Edit1"), {24, 152}, 40);
    Edit1->setText(QStringLiteral("0"));
    Edit2 = addEdit(QStringLiteral("Edit2"), {72, 152}, 25);
    Edit2->setText(QStringLiteral("1"));
    // Wide enough to show "10" beside the arrow.
    ComboBox1 = addCombo(QStringLiteral("ComboBox1"), {104, 152}, 38, tikkalPaces(), -1);
    // Starts on pace 7 if tikkalPaces offers it. Otherwise findText gives -1, which leaves no
    // selection.
    ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("7")));

    auto group = [this](const char* name, const QString& title, QRect at) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(at);
        // Lowering keeps each group frame beneath the buttons placed over it.
        box->lower();
    };
    group("GroupBox1", QStringLiteral("Otomatik"), {144, 136, 97, 40});
    group("GroupBox2", QStringLiteral("Elle"), {248, 136, 97, 40});
    QPushButton* say = addButton(QStringLiteral("ButtonBaslat"), QStringLiteral("Say"), {150, 150, 40, 20});
    QPushButton* dur = addButton(QStringLiteral("ButtonBitir"), QStringLiteral("Dur"), {194, 150, 40, 20});
    QPushButton* geri = addButton(QStringLiteral("ButtonGeri"), QStringLiteral("Geri"), {254, 150, 40, 20});
    QPushButton* ileri = addButton(QStringLiteral("ButtonIleri"), QStringLiteral("İleri"), {298, 150, 40, 20});
    QPushButton* sifirla = addButton(QStringLiteral("ButtonSifirla"), QStringLiteral("Sıfırla"), {352, 142, 60, 18});
    QPushButton* hakkinda = addButton(QStringLiteral("ButtonHakkinda"), QStringLiteral("Hakkında"), {352, 160, 60, 15});

    // The interval is 100 ms until the first tick, which replaces it with the chosen pace.
    Timer1 = addTimer(QStringLiteral("Timer1"), 100);

    onClick(say, [this] { ButtonBaslatClick(); });
    onClick(dur, [this] { ButtonBitirClick(); });
    onClick(geri, [this] { ButtonGeriClick(); });
    onClick(ileri, [this] { ButtonIleriClick(); });
    onClick(sifirla, [this] { ButtonSifirlaClick(); });
    onClick(hakkinda, [this] { ButtonHakkindaClick(); });
    onTimeout(Timer1, [this] { Timer1Timer(); });
    FormCreate();
}

QString TFormTikkal::aboutText()
{
    return QStringLiteral("Bu program, ilkokul öğrencilerine sayı ve basamak değeri\n"
                          "kavramlarını öğretmek için hazırlanmıştır.\n"
                          "Velnor'un yazarı");
}

// Keeps counting idle until Say is pressed.
void TFormTikkal::FormCreate() { Timer1->stop(); }

void TFormTikkal::ButtonBaslatClick()
{
    // The edits are read each time Say is pressed, so changed texts take effect on the next start.
    counter_.read(Edit1->text(), Edit2->text());
    Timer1->start();
}

void TFormTikkal::ButtonBitirClick() { Timer1->stop(); }

void TFormTikkal::Timer1Timer()
{
    // A new pace takes effect from the next interval.
    Timer1->setInterval(chosen<int>(ComboBox1).value_or(0));
    // Each tick counts one step up. A refused step stops the timer inside showStep, and with no
    // pace chosen the next interval is 0.
    showStep(counter_.step(+1));
}

void TFormTikkal::stepByHand(int direction)
{
    counter_.read(Edit1->text(), Edit2->text());
    const QString refusal = counter_.step(direction);
    // A manual step always stops automatic counting, even when the step is refused.
    Timer1->stop();
    showStep(refusal);
}

void TFormTikkal::ButtonSifirlaClick()
{
    counter_.reset();
    // An empty refusal makes showStep show the value after the reset.
    showStep({});
}

void TFormTikkal::ButtonHakkindaClick() { ShowMessage(aboutText()); }

void TFormTikkal::showStep(const QString& refusal)
{
    // On a refusal, Panel1 keeps the last value it showed.
    if (!refusal.isEmpty()) {
        Timer1->stop();
        ShowMessage(refusal);
        return;
    }
    Panel1->setText(counter_.display());
}
