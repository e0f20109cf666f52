#pragma once

#include <memory>
#include <vector>

#include <QString>

class VelnorForm;

// Every window of the application, created once in the fixed order; the
// first is the main window. Destroying the set destroys them all.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();

    VelnorForm* mainWindow() const { return windows_.front().get(); }
    VelnorForm* find(const QString& instanceName) const;
    const std::vector<std::unique_ptr<VelnorForm>>& windows() const { return windows_; }

private:
    std::vector<std::unique_ptr<VelnorForm>> windows_;
};
