#pragma once

#include <QByteArray>
#include <QString>

// How writing a file ended, kept as a value so that each edge words it for
// its reader: a Turkish box in the application, one English line in
// velnor-batch.
struct SaveResult {
    enum Failure { Saved, DiskFull, NoPermission, ReadOnlyDisk, NoFolder, TooLarge, IsFolder, Other };

    Failure failure = Saved;
    QString path;
    // The system's own words, for a cause not named above.
    QString systemText;

    explicit operator bool() const { return failure == Saved; }
    // "\"/home/ayse/romen.pdf\" dosyası yazılamadı: diskte yer kalmadı."
    QString turkish() const;
    // Only the cause: "diskte yer kalmadı", for a message that names the file itself.
    QString turkishCause() const;
    // "cannot write /home/ayse/romen.pdf: no space left on device"
    QString english() const;
};

// Writes the whole file or nothing. The bytes go to a temporary file beside
// it, every step is checked, and only a complete file takes the name, so a
// failure leaves no partial file and an earlier file of that name as it was.
// Devices and pipes (/dev/stdout) have no earlier content to keep and are
// written in place.
SaveResult saveFile(const QString& path, const QByteArray& bytes);
