/*
 * Builds the classic window and drives it: a menu bar over a fixed-size client area whose labels,
 * count box, two combos, check box and button are shown or hidden for the chosen menu item.
 * Choosing an exercise item stores that kind's code and sets up its options. The button then reads
 * the options and the count, asks eskiRefusal, generates the lines, encodes and saves them, and
 * hands the saved file to the desktop. A caption clock, taken over or created here and parented to
 * the window, retitles it. Label widths are fitted only after the first show, which measured_
 * records.
 */
#include "TFormVelnorEski.h"

#include "AppTexts.h"
#include "Dialogs.h"
#include "Errors.h"
#include "EskiFile.h"
#include "EskiGenerators.h"
#include "FileOpener.h"
#include "Handlers.h"
#include "RandomSource.h"

#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor Navy(0x00, 0x00, 0x80);

// Edits a copy of the widget's palette and sets it back, so only the given role changes; that is
// the text colour unless a role is passed.
void colour(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::WindowText)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// The form's helpers place controls on the window; here they belong under the menu bar.
template <class W>
W* under(QWidget* client, W* w)
{
    // Qt hides a widget when its parent changes, so it is shown again here.
    w->setParent(client);
    w->show();
    return w;
}

}

EskiCaptionClock::EskiCaptionClock()
    : caption_(EskiTexts::webAddress())
{
    setObjectName(QStringLiteral("Timer1"));
    // Ticks every 3000 ms and starts at once, so draws happen before any window exists.
    setInterval(3000);
    onTimeout(this, [this] { drawCaption(); });
    start();
}

void EskiCaptionClock::drawCaption()
{
    // below(3) gives 0, 1 or 2, and 2 falls to the web address, the caption the clock starts with.
    switch (RandomSource::process().below(3)) {
    case 0: caption_ = EskiTexts::version(); break;
    case 1: caption_ = AppTexts::siteLabel(); break;
    default: caption_ = EskiTexts::webAddress(); break;
    }
    // The title changes only once the clock's parent is a widget, which is so after the window
    // calls setParent on it.
    if (auto* window = qobject_cast<QWidget*>(parent()))
        window->setWindowTitle(caption_);
}

TFormVelnorEski::TFormVelnorEski(std::unique_ptr<EskiCaptionClock> clock)
    : VelnorForm(QStringLiteral("FormVelnorEski"), EskiTexts::webAddress(), ClientWidth, ClientHeight)
{
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menus stay inside the window on every desktop.
    MainMenu1->setNativeMenuBar(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar is given through setMenuBar and the size is fixed, so the window is the 228 ×
    // 356 client plus the bar's height and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(client);

    // Each label is made by the form's helper, moved into the client under the menu bar and given
    // its text colour.
    auto label = [&](const char* name, const QString& text, QPoint at, const QColor& c) {
        QLabel* l = under(client, addLabel(QString::fromLatin1(name), text, at));
        colour(l, c);
        return l;
    };
    Label8 = label("Label8", EskiTexts::heading(), {8, 0}, Qt::red);
    QFont underlined = Label8->font();
    underlined.setUnderline(true);
    Label8->setFont(underlined);
    Label1 = label("Label1", QString(), {8, 16}, Navy);
    Label2 = label("Label2", EskiTexts::reminder(), {8, 104}, Qt::red);
    Edit1 = under(client, addEdit(QStringLiteral("Edit1"), {8, 136}, 65, 9));
    Label3 = label("Label3", EskiTexts::countCaption(), {80, 136}, Navy);
    ComboBox1 = under(client, addCombo(QStringLiteral("ComboBox1"), {8, 168}, 65, {}));
    Label4 = label("Label4", QString(), {80, 168}, Navy);
    ComboBox2 = under(client, addCombo(QStringLiteral("ComboBox2"), {8, 200}, 65, {}));
    Label5 = label("Label5", QString(), {80, 200}, Navy);
    // Nine items show before a drop-down list scrolls.
    for (QComboBox* combo : {ComboBox1, ComboBox2})
        combo->setMaxVisibleItems(9);
    // The check box has no text of its own; Label6 beside it carries each kind's caption.
    CheckBox1 = new QCheckBox(client);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(56, 224, 17, 33);
    Label6 = label("Label6", QString(), {80, 232}, Navy);
    // Three px below the designed 256, clear of a two-line check-box caption.
    Label7 = label("Label7", QString(), {24, 259}, Qt::red);
    Button1 = under(client, addButton(QStringLiteral("Button1"), EskiTexts::generateCaption(), {64, 304, 97, 25}));
    colour(Button1, Qt::red, QPalette::ButtonText);
    // This is the default button; keyPressEvent also routes Enter to it wherever the focus is.
    Button1->setDefault(true);
    onClick(Button1, [this] { Button1Click(); });

    QMenu* operations = MainMenu1->addMenu(EskiTexts::operationsMenu());
    // Submenus follow the order of eskiSubmenus. A kind goes only under the submenu whose title
    // equals its submenu field.
    for (const QString& title : eskiSubmenus()) {
        QMenu* submenu = operations->addMenu(title);
        for (const EskiKind& kind : eskiKinds()) {
            if (kind.submenu != title)
                continue;
            QAction* item = submenu->addAction(kind.item);
            item->setObjectName(kind.action);
            // The lambda keeps a reference to the catalogue entry, so the entries must outlive the
            // window.
            connect(item, &QAction::triggered, this, [this, &kind] { runGuarded([&] { exerciseItemClick(kind); }); });
        }
    }
    QMenu* help = MainMenu1->addMenu(EskiTexts::helpMenu());
    for (const EskiHelp& entry : eskiHelpItems()) {
        QAction* item = help->addAction(entry.item);
        item->setObjectName(entry.action);
        connect(item, &QAction::triggered, this, [this, &entry] { runGuarded([&] { helpItemClick(entry); }); });
    }

    // Taking over the running clock keeps the draws made since start-up. As the clock's parent,
    // the window deletes it and can be found by drawCaption.
    Timer1 = clock ? clock.release() : new EskiCaptionClock;
    Timer1->setParent(this);
    // Until the next tick, the title is the caption the clock drew last.
    setWindowTitle(Timer1->caption());

    // Runs last, once every control it hides exists.
    FormCreate();
}

void TFormVelnorEski::FormCreate()
{
    // Label8 is hidden too; it returns with a title once a menu item is chosen.
    setLabel(Label1, EskiTexts::introduction());
    Label1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7, Label8, Edit1,
                                                      ComboBox1, ComboBox2, CheckBox1, Button1})
        w->hide();
}

void TFormVelnorEski::showOption(QLabel* caption, QComboBox* combo, const EskiCombo& option)
{
    // A hidden option still gets its caption and items.
    caption->setVisible(option.shown());
    combo->setVisible(option.shown());
    setLabel(caption, option.caption);
    // Nothing chosen: the teacher picks every option.
    fillChoices(combo, option.items, -1);
}

void TFormVelnorEski::exerciseItemClick(const EskiKind& kind)
{
    Label1->show();
    Label2->show();
    // A completion message from an earlier file goes away when another kind is chosen.
    Label7->hide();
    setLabel(Label8, EskiTexts::descriptionTitle());
    Label8->show();
    Button1->show();
    Label3->show();
    Edit1->show();
    // The count and the check box are reset for each kind; showOption refills both combos.
    Edit1->clear();
    showOption(Label4, ComboBox1, kind.first);
    showOption(Label5, ComboBox2, kind.second);
    Label6->setVisible(!kind.checkCaption.isEmpty());
    CheckBox1->setVisible(!kind.checkCaption.isEmpty());
    CheckBox1->setChecked(false);
    setLabel(Label1, kind.description);
    setLabel(Label6, kind.checkCaption);
    // Button1Click looks the kind up again through this code.
    operationCode_ = kind.code;
}

void TFormVelnorEski::helpItemClick(const EskiHelp& item)
{
    setLabel(Label1, item.text);
    Label1->show();
    // With Button1 hidden, keyPressEvent ignores Enter until an exercise item is chosen again.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7, Edit1,
                                                      ComboBox1, ComboBox2, CheckBox1, Button1})
        w->hide();
    setLabel(Label8, item.item);
    Label8->show();
}

EskiOptions TFormVelnorEski::readOptions(const EskiKind& kind) const
{
    // Fields for options the kind does not show keep their defaults: 0, Gram and Decimal.
    EskiOptions o;
    // Numbers convert as typed numbers do, so an unchosen one is the conversion error.
    if (kind.first.shown()) {
        // A numeric combo is read through its text. A unit or number-style combo takes the value
        // chosen<int> gives, and keeps the default when that is empty.
        if (kind.first.numeric)
            o.c1 = toInt(ComboBox1->currentText());
        else if (const std::optional<int> unit = chosen<int>(ComboBox1))
            o.unit = EskiUnit(*unit);
    }
    if (kind.second.shown()) {
        if (kind.second.numeric)
            o.c2 = toInt(ComboBox2->currentText());
        else if (const std::optional<int> numbers = chosen<int>(ComboBox2))
            o.numbers = EskiNumbers(*numbers);
    }
    // Read even when hidden; exerciseItemClick unchecks it, so it is false for kinds without a
    // check box.
    o.check = CheckBox1->isChecked();
    return o;
}

void TFormVelnorEski::Button1Click()
{
    // If eskiKind finds no kind for the stored code, the press does nothing.
    const EskiKind* kind = eskiKind(operationCode_);
    if (!kind)
        return;
    // The message stands only under the file this press made.
    Label7->hide();
    const EskiOptions options = readOptions(*kind);
    // The typed count goes to eskiRefusal as converted, including zero or negative values.
    const int count = toInt(Edit1->text());
    // Everything is checked before the file is touched, so a refusal keeps the last one.
    const QString refusal = eskiRefusal(kind->code, options, count);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // All lines are made in memory first. When eskiFileBytes yields nothing, the throw comes
    // before saveEskiFile, so any earlier file stays.
    const std::optional<QByteArray> bytes = eskiFileBytes(generateEski(kind->code, options, count, RandomSource::process()));
    if (!bytes)
        throw VelnorError(QStringLiteral("%1 yazılamadı: bir alıştırmada Türkçe kod sayfasında olmayan bir harf var.\n"
                                         "Varsa önceki %1 dosyası değişmedi.")
                              .arg(EskiTexts::fileName()));
    // A failed save throws with the reason saveEskiFile gives.
    const EskiSaved saved = saveEskiFile(*bytes);
    if (!saved.written)
        throw VelnorError(saved.reason);

    const QString path = QDir::toNativeSeparators(saved.path);
    // When saved.elsewhere is set, the message names saved.folder; the tooltip always holds the
    // full path.
    setLabel(Label7, saved.elsewhere ? EskiTexts::completionIn(QDir::toNativeSeparators(saved.folder))
                                     : EskiTexts::completion());
    Label7->setToolTip(path);
    Label7->show();
    // A file the desktop cannot open is still reported as made, with its path to open by hand.
    if (!FileOpener::current().open(saved.path))
        ShowMessage(QStringLiteral("Ödev hazırlandı, ancak dosya açılamadı. Dosyayı kendiniz açınız:\n%1").arg(path));
}

// Each call draws once more from the process random source, as a tick does.
void TFormVelnorEski::Timer1Timer() { Timer1->drawCaption(); }

void TFormVelnorEski::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button wherever the focus is.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Button1->isVisibleTo(this)
        && Button1->isEnabled()) {
        // isVisibleTo checks visibility within this window, so a button hidden by FormCreate or a
        // help item is never clicked from the keyboard.
        Button1->click();
        return;
    }
    VelnorForm::keyPressEvent(event);
}

void TFormVelnorEski::setVisible(bool visible)
{
    // The menu bar's height is known once fonts are loaded: size the window
    // before the platform makes it, as the first show is what loads them.
    if (visible && !measured_)
        layout()->activate();
    VelnorForm::setVisible(visible);
}

void TFormVelnorEski::showEvent(QShowEvent* event)
{
    VelnorForm::showEvent(event);
    // Set before fitting so that setLabel also fits every later text.
    measured_ = true;
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8})
        fitToWindow(l);
}

void TFormVelnorEski::setLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    // Measured only once the window has been on screen, so start-up loads no fonts.
    if (measured_)
        fitToWindow(label);
}

void TFormVelnorEski::fitToWindow(QLabel* label)
{
    // The texts were broken into lines for a narrower face than ours: a line
    // that would run past the window's edge is narrowed, never cut.
    QFont font = label->font();
    // The stretch is reset first, so the width measured is the text's natural width and a shorter
    // new text is not left narrowed.
    font.setStretch(QFont::Unstretched);
    label->setFont(font);
    // The room ends two pixels short of the client's right edge. Example: Label1 at x 8 has 228 −
    // 2 − 8 = 218. A 260 px hint gives stretch 100·218/260 = 83 in integer division, and the
    // stretch never goes below 70.
    const int room = ClientWidth - 2 - label->x();
    const int wide = label->sizeHint().width();
    if (wide > room) {
        font.setStretch(std::max(70, 100 * room / wide));
        label->setFont(font);
    }
    // Resizes the label to its hint at the final stretch.
    label->adjustSize();
}
