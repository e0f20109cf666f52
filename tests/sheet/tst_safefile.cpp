/*
 * Checks saveFile, which replaces a file's whole contents and returns a SaveResult. The result
 * converts to true on success; otherwise it holds a failure kind and Turkish and English messages
 * naming the path. The tests use real folders under a QTemporaryDir with non-ASCII names, and
 * check failures for a missing folder, a name that is a folder, and a folder without write
 * permission.
 */
#include "ModelSupport.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replacesTheWholeFileAndKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ödev.txt"));
        writeFile(path, "eski");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const SaveResult result = saveFile(path, "yeni ödev\n");
        QVERIFY2(result, qPrintable(result.english()));
        QCOMPARE(readFile(path), QByteArray("yeni ödev\n"));
        // The mask keeps the owner, group and other bits and leaves out Qt's user bits, which
        // depend on who runs the test; the group read bit set before saving must survive.
        QCOMPARE(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // Listing hidden files too shows that saving leaves no temporary or backup file beside the
        // target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ödev.txt")});
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        QTest::newRow("missing folder") << "yok/ödev.pdf" << int(SaveResult::NoFolder) << "klasör bulunamadı"
                                        << "no such folder";
        QTest::newRow("a folder") << "klasör" << int(SaveResult::IsFolder) << "bu adda bir klasör var" << "is a folder";
        QTest::newRow("locked folder") << "kilitli/ödev.pdf" << int(SaveResult::NoPermission)
                                       << "bu klasöre yazma izniniz yok" << "permission denied";
    }
    void failuresSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(int, failure);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        // Root can write into a read-only folder, so this failure cannot be produced there.
        if (failure == SaveResult::NoPermission && geteuid() == 0)
            QSKIP("root writes into any folder");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klasör")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kilitli")));
        // kilitli can be read and entered but not written, so no file can be created in it.
        QFile::setPermissions(dir.filePath(QStringLiteral("kilitli")), QFile::ReadOwner | QFile::ExeOwner);
        const QString path = dir.filePath(name);
        const SaveResult result = saveFile(path, "ödev");
        QCOMPARE(int(result.failure), failure);
        // Both messages quote the full path, with the reason after it.
        QCOMPARE(result.turkish(), QStringLiteral("\"%1\" dosyası yazılamadı: %2.").arg(path, turkish));
        QCOMPARE(result.english(), QStringLiteral("cannot write %1: %2").arg(path, english));
        // Write permission is given back so that the temporary directory can be removed.
        QFile::setPermissions(dir.filePath(QStringLiteral("kilitli")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
