/*
 * Turns exercise lines into Windows-1254 bytes with CR LF endings and saves them as
 * EskiTexts::fileName(), first in the current folder and then, if that fails, in the documents
 * folder. saveInto reports success with an empty string and failure with a Turkish cause.
 * saveEskiFile turns those causes into an EskiSaved result.
 */
#include "EskiFile.h"

#include "EskiCatalogue.h"
#include "SafeFile.h"
#include "Windows1254.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Empty when the file was written and put in place.
QString saveInto(const QString& folder, const QByteArray& bytes)
{
    // An empty or missing folder is refused before saveFile runs, so the fallback gets its reason
    // here and not from a failed write.
    if (folder.isEmpty() || !QDir(folder).exists())
        return QStringLiteral("klasör bulunamadı");
    const SaveResult saved = saveFile(QDir(folder).filePath(EskiTexts::fileName()), bytes);
    return saved ? QString() : saved.turkishCause();
}

QString shown(const QString& folder)
{
    return folder.isEmpty() ? QStringLiteral("(bilinmeyen klasör)") : QDir::toNativeSeparators(folder);
}

}

std::optional<QByteArray> eskiFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::optional<QByteArray> encoded = toWindows1254(line);
        // One character outside the code page discards the whole file; no partial bytes are
        // returned.
        if (!encoded)
            return std::nullopt;
        bytes += *encoded;
        // Every line, the last included, ends in CR LF; an empty list yields empty bytes, not
        // nullopt.
        bytes += "\r\n";
    }
    return bytes;
}

EskiSaved saveEskiFile(const QByteArray& bytes, const QString& currentFolder, const QString& documentsFolder)
{
    EskiSaved saved;
    const QString here = saveInto(currentFolder, bytes);
    if (here.isEmpty()) {
        saved.written = true;
        saved.folder = currentFolder;
    } else {
        // The fallback is skipped when no documents folder is known or QDir compares it equal to
        // the current one, so no folder is tried twice or listed twice in the reason.
        const bool second = !documentsFolder.isEmpty() && QDir(documentsFolder) != QDir(currentFolder);
        QString there;
        if (second) {
            // mkpath's result is ignored because saveInto's existence check reports a folder that
            // could not be made.
            QDir().mkpath(documentsFolder);
            there = saveInto(documentsFolder, bytes);
        }
        if (second && there.isEmpty()) {
            saved.written = true;
            saved.elsewhere = true;
            saved.folder = documentsFolder;
        } else {
            QStringList why{QStringLiteral("%1 yazılamadı.").arg(EskiTexts::fileName()),
                            QStringLiteral("%1: %2").arg(shown(currentFolder), here)};
            // The documents folder's line appears only when that folder was tried.
            if (second)
                why << QStringLiteral("%1: %2").arg(shown(documentsFolder), there);
            why << QStringLiteral("Varsa önceki %1 dosyası değişmedi.").arg(EskiTexts::fileName());
            saved.reason = why.join(QLatin1Char('\n'));
        }
    }
    if (saved.written)
        saved.path = QDir(saved.folder).absoluteFilePath(EskiTexts::fileName());
    return saved;
}

EskiSaved saveEskiFile(const QByteArray& bytes)
{
    return saveEskiFile(bytes, QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
