#include "FileOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
FileOpener*& installed()
{
    static FileOpener* opener = nullptr;
    return opener;
}
}

FileOpener& FileOpener::current()
{
    if (!installed()) {
        static DesktopFileOpener fallback;
        return fallback;
    }
    return *installed();
}

void FileOpener::install(FileOpener* opener) { installed() = opener; }

bool DesktopFileOpener::open(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool RecordingFileOpener::open(const QString& path)
{
    opened.append(path);
    if (echo)
        echo(QStringLiteral("open: %1").arg(path));
    const bool ok = !failNext;
    failNext = false;
    return ok;
}
