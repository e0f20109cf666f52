#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Opens a file with the program the desktop associates with it. The
// application installs the desktop's; tests and velnor-batch a recorder
// that launches nothing.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // False when the desktop could not open the file.
    virtual bool open(const QString& path) = 0;

    static FileOpener& current();
    static void install(FileOpener* opener);
};

// No shell and no command line: the desktop gets the file's URL.
class DesktopFileOpener : public FileOpener {
public:
    bool open(const QString& path) override;
};

// Records each path and prints "open: PATH".
class RecordingFileOpener : public FileOpener {
public:
    bool open(const QString& path) override;

    QStringList opened;
    // The next open fails as a desktop without a text viewer would.
    bool failNext = false;
    std::function<void(const QString&)> echo;
};
