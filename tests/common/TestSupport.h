#pragma once

#include "BatchDriver.h"
#include "ModelSupport.h"
#include "Dialogs.h"
#include "FileOpener.h"
#include "PageOutput.h"
#include "UserActions.h"

#include <QRect>
#include <QWidget>
#include <QStringList>
#include <memory>

// Scripted dialogs and a recording output installed for one test's life.
class ScriptedSeams {
public:
    ScriptedSeams();
    ~ScriptedSeams();
    ScriptedDialogs dialogs;
    RecordingOutput output;
    RecordingFileOpener opener;
};

// Scripted dialogs and the real preview and print path, so the print
// service's answers are read back from the boxes.
class RealOutputSeams {
public:
    RealOutputSeams();
    ~RealOutputSeams();
    ScriptedDialogs dialogs;
    QtPageOutput output;
};

// Runs velnor-batch's driver in-process and collects what it prints.
struct BatchRun {
    int code = 0;
    QString reason;
    QStringList lines;
};
BatchRun runBatch(const QStringList& arguments);

// A user's actions on one window, for the tests: true when carried out,
// false when a user could not (a disabled or hidden control, no such item).
// A control that is not there ends the test program: the test is wrong.
class TestUser {
public:
    explicit TestUser(QWidget& window) : window_(window), actions_(window) {}

    bool choose(const QString& combo, const QString& text) { return done(actions_.choose(combo, text)); }
    bool type(const QString& edit, const QString& text) { return done(actions_.type(edit, text)); }
    bool check(const QString& box, bool on) { return done(actions_.check(box, on)); }
    bool click(const QString& control) { return done(actions_.click(control)); }
    bool tick(const QString& timer, int times = 1) { return done(actions_.tick(timer, times)); }

    template <class T>
    T* control(const QString& name) const
    {
        T* found = window_.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    bool usable(const QObject* control) const { return actions_.usable(control); }
    bool enabled(const QString& name) const { return control<QWidget>(name)->isEnabledTo(&window_); }
    QStringList items(const QString& combo) const { return actions_.items(combo); }
    // Why the last action was refused; empty when it was carried out.
    const QString& refusal() const { return refusal_; }

private:
    bool done(const ActionResult& result)
    {
        if (result.outcome == ActionResult::Misnamed)
            qFatal("%s", qPrintable(result.reason));
        refusal_ = result.reason;
        return result.done();
    }

    QWidget& window_;
    UserActions actions_;
    QString refusal_;
};
