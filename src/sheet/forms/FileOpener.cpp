/*
 * Gives the process-wide FileOpener through a Seam, defaulting to the desktop one. The recorder
 * logs each path, echoes an "open:" line and can be made to fail a single call.
 */
#include "FileOpener.h"

#include "Seam.h"

#include <QDesktopServices>
#include <QUrl>

FileOpener& FileOpener::current() { return Seam<FileOpener, DesktopFileOpener>::current(); }

void FileOpener::install(FileOpener* opener) { Seam<FileOpener, DesktopFileOpener>::install(opener); }

bool DesktopFileOpener::open(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool RecordingFileOpener::open(const QString& path)
{
    opened.append(path);
    if (echo)
        echo(QStringLiteral("open: %1").arg(path));
    // failNext is used up by one call. Set it once, and the next open returns false while the one
    // after returns true again.
    const bool ok = !failNext;
    failNext = false;
    return ok;
}
