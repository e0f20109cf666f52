/*
 * Supplies test helpers: counting dark pixels in an image area, a small disk that can be filled
 * until nearly full, reading and writing files whole, and listing one-symbol slips of a code.
 * SmallDisk mounts a 64 KiB tmpfs on base_ only when run as root. Otherwise it leaves base_ as an
 * ordinary directory.
 */
#include "ModelSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <sys/mount.h>
#include <unistd.h>

int inkIn(const QImage& image, const QRect& paperRect)
{
    int dark = 0;
    // Parts of the rectangle outside the image add nothing.
    const QRect r = paperRect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

namespace {
const QString filler = QStringLiteral("filler");
}

SmallDisk::SmallDisk()
{
    // The mount needs root and a valid base_. mounted_ records whether it succeeded, so the
    // destructor only unmounts what was mounted.
    if (geteuid() == 0 && base_.isValid())
        mounted_ = ::mount("velnor-test", QFile::encodeName(base_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0777")
            == 0;
}

SmallDisk::~SmallDisk()
{
    // A detaching unmount does not fail on files still open.
    if (mounted_)
        ::umount2(QFile::encodeName(base_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill(qint64 leave)
{
    QFile f(filePath(filler));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    // Unbuffered 4 KiB writes go on until one is short, meaning the disk is full. The file is then
    // trimmed by leave bytes, never below zero size.
    while (f.write(block) == block.size()) {
    }
    f.resize(std::max<qint64>(0, f.size() - leave));
}

QStringList SmallDisk::files() const
{
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The filler file is kept out of the listing.
    names.removeAll(filler);
    return names;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Any failure to prepare a file aborts the test.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(path));
}

QStringList codeSlips(const QString& code)
{
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
    const QString symbols = QString(code).remove(QLatin1Char('-'));
    QStringList slips;
    // Each position yields one code for every other alphabet symbol, plus a swap with its
    // neighbour when the two differ. "AB" gives 31 + 31 + 1 = 63 slips. Dashes are dropped from
    // every slip.
    for (int i = 0; i < symbols.size(); ++i) {
        for (QChar c : alphabet) {
            if (c == symbols[i])
                continue;
            QString changed = symbols;
            changed[i] = c;
            slips << changed;
        }
        if (i + 1 < symbols.size() && symbols[i] != symbols[i + 1]) {
            QString swapped = symbols;
            std::swap(swapped[i], swapped[i + 1]);
            slips << swapped;
        }
    }
    return slips;
}
