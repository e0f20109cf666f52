#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The classic file's bytes: every line ended by CR LF, in Windows-1254.
// Nothing when a line holds a character the code page lacks.
std::optional<QByteArray> eskiFileBytes(const QStringList& lines);

struct EskiSaved {
    bool written = false;
    QString path;           // the file written
    QString folder;         // the folder it was written in
    bool elsewhere = false; // the current folder could not be written
    QString reason;         // in Turkish, when nothing was written
};

// Replaces Velnor.txt in the current folder, or in the documents folder when
// the current one cannot be written. The new file takes the old one's place
// only when it is complete, so a failure keeps any earlier file whole.
EskiSaved saveEskiFile(const QByteArray& bytes, const QString& currentFolder, const QString& documentsFolder);

// The same with this process's current folder and the user's documents folder.
EskiSaved saveEskiFile(const QByteArray& bytes);
