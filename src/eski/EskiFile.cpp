#include "EskiFile.h"

#include "EskiCatalogue.h"
#include "Windows1254.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString reasonFor(const QFileDevice& file)
{
    QString why;
    switch (file.error()) {
    case QFileDevice::OpenError: why = QStringLiteral("dosya oluşturulamadı"); break;
    case QFileDevice::WriteError: why = QStringLiteral("dosyaya yazılamadı, disk dolu olabilir"); break;
    case QFileDevice::RenameError: why = QStringLiteral("yeni dosya eskisinin yerine konamadı"); break;
    default: why = QStringLiteral("dosya yazılamadı"); break;
    }
    return QStringLiteral("%1 (%2)").arg(why, file.errorString());
}

// Empty when the file was written and put in place.
QString saveInto(const QString& folder, const QByteArray& bytes)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return QStringLiteral("klasör bulunamadı");
    QSaveFile file(QDir(folder).filePath(EskiTexts::fileName()));
    if (!file.open(QIODevice::WriteOnly))
        return reasonFor(file);
    if (file.write(bytes) != bytes.size())
        return reasonFor(file);
    if (!file.commit())
        return reasonFor(file);
    return {};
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
        if (!encoded)
            return std::nullopt;
        bytes += *encoded;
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
        const bool second = !documentsFolder.isEmpty() && QDir(documentsFolder) != QDir(currentFolder);
        QString there;
        if (second) {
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
