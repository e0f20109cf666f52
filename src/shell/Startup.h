#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class EskiCaptionClock;
class VelnorForm;

// Every window of the application. Start-up makes only the main window (and
// does the rest of what making them all in the fixed order used to do: the
// random source seeded, the classic window's caption clock started); any
// other window is made the first time it is asked for, as it would have
// been made at start-up. Destroying the set destroys them all.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Every window's instance name, in the fixed order; the main window first.
    static const QStringList& names();

    VelnorForm* mainWindow() { return windowAt(0); }
    // The window with that instance name, made now if it was not yet; nullptr for no such window.
    VelnorForm* find(const QString& instanceName);
    // The window only if it was made already.
    VelnorForm* made(const QString& instanceName) const;
    // Every window in the fixed order, those not made yet made now in that order.
    std::vector<VelnorForm*> all();
    // Destroys the window if it was made (the main window too); it is made
    // afresh, as start-up would make it, when next asked for.
    void forget(const QString& instanceName);

private:
    // The window at `index` in names(), made now if it was not yet.
    VelnorForm* windowAt(int index);

    // Indexed as names(); empty until made.
    std::vector<std::unique_ptr<VelnorForm>> windows_;
    // Held from start-up until the classic window takes it over.
    std::unique_ptr<EskiCaptionClock> eskiClock_;
    // The day the windows show in their date edits: the day of start-up.
    QDate startDay_;
};
