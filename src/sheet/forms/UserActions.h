#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// What came of one action. A control that is missing, or of another kind
// than the action needs, makes the action misnamed; a control a user could
// not use now (disabled, hidden, no such item) makes it refused.
struct ActionResult {
    enum Outcome { Done, Refused, Misnamed };
    Outcome outcome = Done;
    QString reason; // one line, as velnor-batch prints it

    bool done() const { return outcome == Done; }
};

// The controls the actions reach.
enum class ControlKind { Any, Combo, Edit, CheckBox, Clickable, Timer };

// What a user does with a window's controls, found by object name: choose
// a combo item, type into an edit, set a check box, click a button or menu
// item, let a timer fire. Only an enabled, visible control can be used, and
// the control's handlers run as they run for a user: a combo's on a choice,
// an edit's on typing. velnor-batch, the tests, the sweeps and the fuzz
// target all act through this one class.
class UserActions {
public:
    explicit UserActions(QWidget& window);

    ActionResult choose(const QString& combo, const QString& itemText);
    ActionResult type(const QString& edit, const QString& text);
    ActionResult check(const QString& box, bool on);
    // A button (QAbstractButton) or a menu item (QAction).
    ActionResult click(const QString& control);
    // Fires a running timer's timeout `times` times, as time passing would,
    // and no more once a handler stops it; a stopped timer is refused.
    ActionResult tick(const QString& timer, int times = 1);

    // Whether the control exists and is of the kind; nothing is done.
    ActionResult reach(const QString& name, ControlKind kind) const;
    // Whether a user could use the control now: enabled and shown in the
    // window; a timer while it runs.
    bool usable(const QObject* control) const;
    QObject* find(const QString& name) const;
    QStringList items(const QString& combo) const;

private:
    ActionResult refusedUnlessUsable(const QObject* control) const;
    // The control when a user could use it now; null, with the reason in `result`, when not.
    QObject* usableControl(const QString& name, ControlKind kind, ActionResult& result) const;

    QWidget& window_;
};
