/*
 * Builds the fixed-size application windows and the helpers that put named controls on them. Each
 * add helper makes the control a child of the window, gives it its object name and places it.
 * Labels and check boxes are only moved into place and queued in toFit_. On the window's first
 * show they are sized to their text, and the window is centred on the primary screen. Closing only
 * hides the window, and each activation calls FormActivate, so a subclass keeps its state between
 * shows and can hook into activation. VelnorShape paints a plain filled rectangle.
 */
#include "VelnorForm.h"

#include "AppTexts.h"
#include "Fonts.h"
#include "Page.h"

#include <QCloseEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

QFont windowFont(const QString& family, int pixelSize, bool bold)
{
    // A thin pass-through, so window code names faces and sizes the same way everywhere; bold
    // defaults to false in the declaration.
    return velnorFont(family, pixelSize, bold);
}

// CustomizeWindowHint with the listed hints gives a title bar with system menu, minimise and close
// but no maximise button; the fixed size below keeps the user from resizing.
VelnorForm::VelnorForm(const QString& instanceName, const QString& caption, int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(instanceName);
    setWindowTitle(caption);
    // Client width and height become both minimum and maximum size, so layouts built from fixed
    // 96-dpi positions are never stretched.
    setFixedSize(clientWidth, clientHeight);
    setFont(windowFont(QStringLiteral("MS Sans Serif"), 11));
}

void VelnorForm::bringToFront()
{
    show();
    raise();
    activateWindow();
}

Page* VelnorForm::page(const QString& name)
{
    for (Page* p : pages())
        if (p->name() == name)
            return p;
    return nullptr;
}

void VelnorForm::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the window keeps its options and its last sheet.
    event->ignore();
    hide();
}

void VelnorForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation;
    // isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void VelnorForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // placed_ makes the measuring and centring run once, so a later show keeps whatever position
    // the user moved the window to.
    if (placed_)
        return;
    placed_ = true;
    // Measured on first show, so a window made but never shown loads no
    // fonts.
    for (QWidget* w : std::as_const(toFit_))
        w->adjustSize();
    toFit_.clear();
    // primaryScreen is null when no screen is present; the window then keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // frameGeometry includes the title bar and borders, so the whole frame is centred, not
        // just the client area.
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

QPushButton* VelnorForm::addButton(const QString& name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Keeps the button from becoming an automatic default button when it takes focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* VelnorForm::addLabel(const QString& name, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // Plain text keeps label captions from being taken as rich text.
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    toFit_.append(label);
    return label;
}

QComboBox* VelnorForm::addCombo(const QString& name, QPoint at, int width, const QStringList& items, int selected)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    // With the default selected of -1, the combo starts with no current item. Its height is fixed
    // at 21 px below, matching the edits.
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    combo->setGeometry(at.x(), at.y(), width, 21);
    return combo;
}

QLineEdit* VelnorForm::addEdit(const QString& name, QPoint at, int width, int maxLength)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Zero or a negative length leaves QLineEdit's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setGeometry(at.x(), at.y(), width, 21);
    return edit;
}

QCheckBox* VelnorForm::addCheckBox(const QString& name, const QString& caption, QPoint at)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->move(at);
    toFit_.append(box);
    return box;
}

QLabel* VelnorForm::addPanel(const QString& name, const QString& text, QRect geometry)
{
    auto* panel = new QLabel(text, this);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* VelnorForm::addBanner(const QString& name, QRect geometry)
{
    QLabel* banner = addPanel(name, AppTexts::siteLabel(), geometry);
    banner->setFont(windowFont(QStringLiteral("Comic Sans MS"), 16));
    QPalette palette = banner->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    banner->setPalette(palette);
    return banner;
}

QFrame* VelnorForm::addBevel(const QString& name, QRect geometry)
{
    auto* bevel = new QFrame(this);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    // lower() puts the frame under its sibling controls, so the sunken box draws behind the
    // controls it surrounds.
    bevel->lower();
    return bevel;
}

VelnorShape::VelnorShape(const QColor& colour, QWidget* parent)
    : QWidget(parent), colour_(colour)
{
}

void VelnorShape::paintEvent(QPaintEvent*)
{
    // The whole widget is one colour; there is no border or text.
    QPainter(this).fillRect(rect(), colour_);
}

VelnorShape* VelnorForm::addShape(const QString& name, QRect geometry, const QColor& colour)
{
    auto* shape = new VelnorShape(colour, this);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    return shape;
}

QTimer* VelnorForm::addTimer(const QString& name, int intervalMs)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    // The timer is only set up here and not started.
    timer->setInterval(intervalMs);
    return timer;
}
