#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <utility>

namespace {

struct Cause {
    int code;
    SaveResult::Failure failure;
};

constexpr Cause causes[] = {
    {ENOSPC, SaveResult::DiskFull},     {EDQUOT, SaveResult::DiskFull},  {EACCES, SaveResult::NoPermission},
    {EPERM, SaveResult::NoPermission},  {EROFS, SaveResult::ReadOnlyDisk}, {ENOENT, SaveResult::NoFolder},
    {ENOTDIR, SaveResult::NoFolder},    {EFBIG, SaveResult::TooLarge},   {EISDIR, SaveResult::IsFolder},
};

// errno is read right after the failing call; Qt's own text for the same
// error is the fallback where a later call may have touched errno.
SaveResult failed(const QString& path, int code, const QString& text)
{
    for (const Cause& c : causes)
        if (c.code == code)
            return {c.failure, path, text};
    for (const Cause& c : causes)
        if (text == qt_error_string(c.code))
            return {c.failure, path, text};
    return {SaveResult::Other, path, text.isEmpty() ? QStringLiteral("unknown error") : text};
}

// A device or pipe: no temporary file can be renamed over it, and renaming
// one over /dev/null as root would replace the device itself.
bool isSpecialFile(const QFileInfo& target)
{
    return target.exists() && !target.isFile() && !target.isDir();
}

// Opens, writes every byte and finishes (commits or closes), reading errno
// right after whichever step fails.
template <class File, class Finish>
SaveResult writeThrough(File& file, const QString& path, const QByteArray& bytes, Finish finish)
{
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(path, errno, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return failed(path, errno, file.errorString());
    errno = 0;
    if (!finish())
        return failed(path, errno, file.errorString());
    return {SaveResult::Saved, path, {}};
}

// Why, in the application's Turkish and in velnor-batch's English.
std::pair<QString, QString> why(const SaveResult& r)
{
    switch (r.failure) {
    case SaveResult::Saved: break;
    case SaveResult::DiskFull: return {QStringLiteral("diskte yer kalmadı"), QStringLiteral("no space left on device")};
    case SaveResult::NoPermission:
        return {QStringLiteral("bu klasöre yazma izniniz yok"), QStringLiteral("permission denied")};
    case SaveResult::ReadOnlyDisk: return {QStringLiteral("disk yalnızca okunabilir"), QStringLiteral("read-only file system")};
    case SaveResult::NoFolder: return {QStringLiteral("klasör bulunamadı"), QStringLiteral("no such folder")};
    case SaveResult::TooLarge: return {QStringLiteral("dosya izin verilen boyutu aşıyor"), QStringLiteral("file too large")};
    case SaveResult::IsFolder: return {QStringLiteral("bu adda bir klasör var"), QStringLiteral("is a folder")};
    case SaveResult::Other:
        return {QStringLiteral("beklenmeyen bir hata oluştu (%1)").arg(r.systemText), r.systemText};
    }
    return {};
}
}

QString SaveResult::turkish() const
{
    return *this ? QString() : QStringLiteral("\"%1\" dosyası yazılamadı: %2.").arg(path, turkishCause());
}

QString SaveResult::turkishCause() const { return why(*this).first; }

QString SaveResult::english() const
{
    return *this ? QString() : QStringLiteral("cannot write %1: %2").arg(path, why(*this).second);
}

SaveResult saveFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return {SaveResult::IsFolder, path, {}};
    if (isSpecialFile(target)) {
        QFile device(target.canonicalFilePath());
        return writeThrough(device, path, bytes, [&] {
            device.close();
            return device.error() == QFileDevice::NoError;
        });
    }
    QSaveFile file(path);
    return writeThrough(file, path, bytes, [&] { return file.commit(); });
}
