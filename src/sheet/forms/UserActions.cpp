/*
 * Drives a window's controls by object name, as a user would. reach() finds the control and checks
 * its kind, reporting Misnamed. refusedUnlessUsable() then checks that it is enabled and shown,
 * reporting Refused. Each action changes the control and then sends the signal a user's act would
 * send, such as activated, textEdited, clicked or timeout. The handlers connected through
 * onChoose, onEdited, onClick and onTimeout therefore run, while program-side changes alone would
 * not trigger them.
 */
#include "UserActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

ActionResult refused(const QString& reason) { return {ActionResult::Refused, reason}; }
ActionResult misnamed(const QString& reason) { return {ActionResult::Misnamed, reason}; }

}

UserActions::UserActions(QWidget& window)
    : window_(window)
{
}

// findChild searches the whole tree of children and returns the first object with that name, or
// null.
QObject* UserActions::find(const QString& name) const { return window_.findChild<QObject*>(name); }

ActionResult UserActions::reach(const QString& name, ControlKind kind) const
{
    const QObject* found = find(name);
    if (!found)
        return misnamed(QStringLiteral("unknown control %1 in %2").arg(name, window_.objectName()));
    const QString dotted = window_.objectName() + QLatin1Char('.') + name;
    switch (kind) {
    case ControlKind::Any:
        break;
    case ControlKind::Combo:
        if (!qobject_cast<const QComboBox*>(found))
            return misnamed(QStringLiteral("%1 is not a combo").arg(dotted));
        break;
    case ControlKind::Edit:
        if (!qobject_cast<const QLineEdit*>(found))
            return misnamed(QStringLiteral("%1 is not an edit").arg(dotted));
        break;
    case ControlKind::CheckBox:
        if (!qobject_cast<const QCheckBox*>(found))
            return misnamed(QStringLiteral("%1 is not a check box").arg(dotted));
        break;
    case ControlKind::Clickable:
        if (!qobject_cast<const QAbstractButton*>(found) && !qobject_cast<const QAction*>(found))
            return misnamed(QStringLiteral("%1 cannot be clicked").arg(found->objectName()));
        break;
    case ControlKind::Timer:
        if (!qobject_cast<const QTimer*>(found))
            return misnamed(QStringLiteral("%1 is not a timer").arg(dotted));
        break;
    }
    return {};
}

ActionResult UserActions::refusedUnlessUsable(const QObject* control) const
{
    bool enabled = true, shown = true;
    if (auto* w = qobject_cast<const QWidget*>(control)) {
        // A child counts as disabled if it or any ancestor up to the window is disabled.
        enabled = w->isEnabledTo(&window_) && w->isEnabled();
        // This is visibility relative to the window, so it holds even while the window itself is
        // not on screen.
        shown = w->isVisibleTo(&window_);
    } else if (auto* timer = qobject_cast<const QTimer*>(control)) {
        // A stopped timer never fires.
        enabled = timer->isActive();
    } else if (auto* item = qobject_cast<const QAction*>(control)) {
        // A hidden menu item also reports itself disabled; hidden says more.
        shown = item->isVisible();
        // A hidden, disabled item thus gets through here as enabled and is reported as hidden.
        enabled = item->isEnabled() || !shown;
    }
    // Disabled is reported before hidden when both apply.
    if (!enabled)
        return refused(QStringLiteral("%1 is disabled").arg(control->objectName()));
    if (!shown)
        return refused(QStringLiteral("%1 is hidden").arg(control->objectName()));
    return {};
}

bool UserActions::usable(const QObject* control) const { return refusedUnlessUsable(control).done(); }

// An unknown name or a control that is not a combo gives an empty list.
QStringList UserActions::items(const QString& combo) const
{
    QStringList all;
    if (auto* c = qobject_cast<QComboBox*>(find(combo)))
        for (int i = 0; i < c->count(); ++i)
            all << c->itemText(i);
    return all;
}

QObject* UserActions::usableControl(const QString& name, ControlKind kind, ActionResult& result) const
{
    result = reach(name, kind);
    // The usability check runs only on a reachable control; otherwise the Misnamed result stands.
    if (result.done())
        result = refusedUnlessUsable(find(name));
    return result.done() ? find(name) : nullptr;
}

ActionResult UserActions::choose(const QString& combo, const QString& itemText)
{
    ActionResult result;
    auto* c = qobject_cast<QComboBox*>(usableControl(combo, ControlKind::Combo, result));
    if (!c)
        return result;
    const int index = c->findText(itemText, Qt::MatchExactly);
    if (index < 0)
        return refused(QStringLiteral("%1 has no item '%2'").arg(c->objectName(), itemText));
    // setCurrentIndex does not emit activated, which is the signal onChoose listens to, so it is
    // emitted by hand.
    c->setCurrentIndex(index);
    emit c->activated(index);
    return result;
}

ActionResult UserActions::type(const QString& edit, const QString& text)
{
    ActionResult result;
    if (auto* e = qobject_cast<QLineEdit*>(usableControl(edit, ControlKind::Edit, result))) {
        // setText does not emit textEdited, so that signal is emitted by hand afterwards.
        e->setText(text);
        // What the edit kept: typing stops at its maximum length.
        emit e->textEdited(e->text());
    }
    return result;
}

ActionResult UserActions::check(const QString& box, bool on)
{
    ActionResult result;
    auto* b = qobject_cast<QCheckBox*>(usableControl(box, ControlKind::CheckBox, result));
    // Only a change of state clicks the box, so asking for the state it already has runs no
    // handler.
    if (b && b->isChecked() != on)
        b->click();
    return result;
}

ActionResult UserActions::click(const QString& control)
{
    ActionResult result;
    QObject* target = usableControl(control, ControlKind::Clickable, result);
    // On a Misnamed or Refused result the target is null, and nothing is clicked.
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->click();
    else if (auto* item = qobject_cast<QAction*>(target))
        item->trigger();
    return result;
}

ActionResult UserActions::tick(const QString& timer, int times)
{
    ActionResult result;
    auto* t = qobject_cast<QTimer*>(usableControl(timer, ControlKind::Timer, result));
    // One that a handler stops fires no more.
    for (int n = 0; t && n < times && t->isActive(); ++n)
        QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
    return result;
}
