#pragma once

// Helpers for tests that need the page model only, no window.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QImage;

// Dark pixels of the rendered page inside a rectangle given in paper pixels.
int inkIn(const QImage& image, const QRect& paperRect);

// A folder on a 64 KiB filesystem of its own, mounted for the object's
// life, where a disk can be filled without touching the machine's. Mounting
// needs root; ready() says whether it worked.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    bool ready() const { return mounted_; }
    QString path() const { return base_.path(); }
    QString filePath(const QString& name) const { return base_.filePath(name); }
    // Takes up all but `leave` bytes, so a larger write fails for want of space.
    void fill(qint64 leave = 0);
    // Every file in the folder but the filler.
    QStringList files() const;

private:
    QTemporaryDir base_;
    bool mounted_ = false;
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Every way a code's typist may slip, dashes left out: each character
// changed to each other one of the code's alphabet, and each pair of
// different neighbours swapped.
QStringList codeSlips(const QString& code);
