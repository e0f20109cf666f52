#include "Startup.h"
#include "TestSupport.h"
#include "VelnorForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

bool isControl(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractButton*>(w);
}

bool isPlaced(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
        && w->isVisibleTo(w->window());
}

// Width a text needs in a widget's own font: its longest line's ink.
int needed(const QWidget* w, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line.trimmed()));
    return widest;
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Captions cut by their own widget or lying under another control.
void captionFaults(QWidget* form, QStringList& faults)
{
    const auto widgets = form->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!isPlaced(w))
            continue;
        QString text;
        int room = w->width();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->frameShape() != QFrame::NoFrame)
                continue;
            text = label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            text = box->text();
            room = w->width() - 20;
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            room = w->width() - 6;
        } else {
            continue;
        }
        const QString where = form->objectName() + QLatin1Char('.') + w->objectName();
        QString fault;
        if (needed(w, text) > room)
            fault = QStringLiteral("%1 cuts '%2' (%3 px in %4)").arg(where, text).arg(needed(w, text)).arg(room);
        if (!fault.isEmpty() && !faults.contains(fault))
            faults << fault;
        if (qobject_cast<QPushButton*>(w))
            continue;
        // The caption's own box: what a reader sees, not the widget's slack;
        // a caption that ends against a control reads as run into it.
        const int extra = qobject_cast<QCheckBox*>(w) ? 20 : 0;
        const int h = w->fontMetrics().height();
        const QRect ink(w->x(), w->y() + (w->height() - h) / 2, extra + needed(w, text), h);
        for (QWidget* other : widgets) {
            if (other == w || !isPlaced(other) || !isControl(other) || other->parentWidget() != w->parentWidget()
                || !ink.adjusted(-1, 0, 3, 0).intersects(other->geometry()))
                continue;
            fault = where + QStringLiteral(" lies under ") + other->objectName()
                + QStringLiteral(" (caption %1, control %2)").arg(rectText(ink), rectText(other->geometry()));
            if (!faults.contains(fault))
                faults << fault;
        }
    }
}

// Drop-downs narrower than their longest item, and a closed combo that
// cuts the item it shows.
void dropDownFaults(QWidget* form, QStringList& faults)
{
    for (QComboBox* combo : form->findChildren<QComboBox*>()) {
        if (!isPlaced(combo) || combo->count() == 0)
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QString shownText = combo->currentText();
        const QString cut = QStringLiteral("%1.%2 cuts '%3' (%4 px in %5)")
                                .arg(form->objectName(), combo->objectName(), shownText)
                                .arg(needed(combo, shownText))
                                .arg(field.width());
        if (needed(combo, shownText) > field.width() && !faults.contains(cut))
            faults << cut;
        int longest = 0;
        for (int i = 0; i < combo->count(); ++i)
            longest = std::max(longest, needed(combo->view(), combo->itemText(i)));
        combo->showPopup();
        const int shown = combo->view()->viewport()->width();
        combo->hidePopup();
        const QString fault = QStringLiteral("%1.%2 drops down %3 px for %4 px")
                                  .arg(form->objectName(), combo->objectName())
                                  .arg(shown)
                                  .arg(longest);
        if (shown < longest + 4 && !faults.contains(fault))
            faults << fault;
    }
}

// Controls nearer than 4 px to their window's edge, which a window frame
// or a screen's rounding swallows.
void edgeFaults(QWidget* form, QStringList& faults)
{
    const QRect inside = form->rect().adjusted(4, 4, -4, -4);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // A menu bar is the window's own, edge to edge.
        if (!isPlaced(w) || w->parentWidget() != form || qobject_cast<QMenuBar*>(w) || inside.contains(w->geometry()))
            continue;
        const QString fault = QStringLiteral("%1.%2 at %3 is within 4 px of the window's edge (%4x%5)")
                                  .arg(form->objectName(), w->objectName(), rectText(w->geometry()))
                                  .arg(form->width())
                                  .arg(form->height());
        if (!faults.contains(fault))
            faults << fault;
    }
}

// Widgets in the interface face that print in another: a fallback face for
// missing letters. The design's display faces (the Comic banners and
// captions, the tools' Verdana and SimSun digits) are faces of their own.
void faceFaults(QWidget* form, QStringList& faults)
{
    const QString face = QFontInfo(form->font()).family();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!isPlaced(w) || w->font().family() != form->font().family() || QFontInfo(w->font()).family() == face)
            continue;
        const QString fault = QStringLiteral("%1.%2 prints in %3, the window in %4")
                                  .arg(form->objectName(), w->objectName(), QFontInfo(w->font()).family(), face);
        if (!faults.contains(fault))
            faults << fault;
    }
}

}

// Every caption and combo item readable in full, with the fonts the windows
// actually use, in every state one choice of a combo leads to.
class TestWindowControls : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionAndItemReadable()
    {
        ScriptedSeams seams;
        WindowSet windows;
        QStringList faults;
        for (const auto& form : windows.all()) {
            form->show();
            QCoreApplication::processEvents();
            auto check = [&] {
                captionFaults(form, faults);
                dropDownFaults(form, faults);
                edgeFaults(form, faults);
                faceFaults(form, faults);
            };
            // VELNOR_SHOTS=DIR keeps a picture of each window as it opens, to look at.
            if (const QString shots = qEnvironmentVariable("VELNOR_SHOTS"); !shots.isEmpty())
                form->grab().save(QDir(shots).filePath(form->objectName() + QStringLiteral(".png")));
            check();
            TestUser user(*form);
            for (QComboBox* chooser : form->findChildren<QComboBox*>()) {
                if (!isPlaced(chooser) || !user.usable(chooser))
                    continue;
                for (const QString& item : user.items(chooser->objectName()))
                    if (user.choose(chooser->objectName(), item))
                        check();
            }
            form->hide();
        }
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 captions or items cut or covered").arg(faults.size())));
    }
};

QTEST_MAIN(TestWindowControls)
#include "tst_window_controls.moc"
