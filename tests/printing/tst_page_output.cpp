#include "Page.h"
#include "PageOutput.h"
#include "TFormVelnorRomen.h"
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A Unix socket that listens and never accepts: the kernel takes each
// connection into its backlog, and nothing ever answers. Gone with the object.
class SilentServer {
public:
    explicit SilentServer(const QString& path)
        : path_(QFile::encodeName(path))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path_.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::copy(path_.begin(), path_.end(), address.sun_path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(fd_, 8) == 0;
    }
    ~SilentServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
        ::unlink(path_.constData());
    }
    bool listening() const { return listening_; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool listening_ = false;
};

template <class Box>
Box* visible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<Box*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

QProgressDialog* visibleProgress() { return visible<QProgressDialog>(); }
}

// The real preview and print path. Print services fail in the ways a
// teacher's machine can: none at all, or one that takes the connection and
// never answers; both are stand-ins on a socket of this test's own.
class TestPageOutput : public QObject {
    Q_OBJECT

    std::unique_ptr<RealOutputSeams> real;
    std::unique_ptr<TFormVelnorRomen> romen;
    QTemporaryDir dir;

    QString socket() const { return dir.filePath(QStringLiteral("cups.sock")); }

private slots:
    void initTestCase()
    {
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        real = std::make_unique<RealOutputSeams>();
        romen = std::make_unique<TFormVelnorRomen>();
        romen->generateButton()->click();
        QVERIFY(romen->printButton()->isEnabled());
    }

    void init() { real->dialogs.log.clear(); }

    // Within five seconds the right cause, the sheet kept, and the window
    // handling events all the while.
    void serviceFaults_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("message");
        QTest::newRow("no service") << false << "Yazdırma hizmetine ulaşılamadı.";
        QTest::newRow("service never answers") << true << "Yazdırma hizmeti yanıt vermiyor.";
    }
    void serviceFaults()
    {
        QFETCH(bool, listening);
        QFETCH(QString, message);
        std::optional<SilentServer> silent;
        if (listening) {
            silent.emplace(socket());
            QVERIFY(silent->listening());
        }
        const QString sheet = romen->sheet().cell(QStringLiteral("QRRichText1")).text;
        romen->copiesCombo()->setCurrentIndex(2);

        QElapsedTimer clock;
        QList<qint64> ticks;
        QTimer ticker;
        ticker.setInterval(100);
        connect(&ticker, &QTimer::timeout, this, [&] { ticks << clock.elapsed(); });
        clock.start();
        ticker.start();
        romen->printButton()->click();
        const qint64 took = clock.elapsed();
        ticker.stop();

        QVERIFY2(took < 5000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QCOMPARE(real->dialogs.log.size(), 1);
        QVERIFY2(real->dialogs.log[0].startsWith(QStringLiteral("error: ") + message), qPrintable(real->dialogs.log[0]));
        if (listening)
            QVERIFY2(ticks.size() >= 10 && ticks.first() < 1500,
                     qPrintable(QStringLiteral("%1 timer events while waiting %2 ms").arg(ticks.size()).arg(took)));
        QCOMPARE(romen->sheet().cell(QStringLiteral("QRRichText1")).text, sheet);
        QVERIFY(romen->printButton()->isEnabled() && romen->previewButton()->isEnabled());
    }

    // The progress box's "İptal" ends the wait at once, without a message.
    void cancelWhileTheServiceIsSilent()
    {
        SilentServer silent(socket());
        QVERIFY(silent.listening());
        QElapsedTimer sinceCancel;
        QTimer watch;
        watch.setInterval(100);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QProgressDialog* progress = visibleProgress()) {
                watch.stop();
                sinceCancel.start();
                progress->findChild<QPushButton*>()->click();
            }
        });
        watch.start();
        romen->printButton()->click();
        QVERIFY2(sinceCancel.isValid(), "no progress box while waiting");
        QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(sinceCancel.elapsed())));
        QCOMPARE(real->dialogs.log, QStringList());
        QVERIFY(!visibleProgress());
    }

    // "Print to file" from the preview: a PDF written whole, or an error box
    // and the earlier file untouched.
    void previewSavesPdfWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("room on the disk") << false;
        QTest::newRow("full disk") << true;
    }
    void previewSavesPdfWholeOrNotAtAll()
    {
        QFETCH(bool, full);
        SmallDisk disk;
        if (!disk.ready())
            QSKIP("mounting a small filesystem needs root");
        const QString file = disk.filePath(QStringLiteral("romen.pdf"));
        writeFile(file, "last week's sheet");
        if (full)
            disk.fill();
        // What the preview's print button does once a file is chosen.
        QTimer save;
        save.setInterval(50);
        connect(&save, &QTimer::timeout, this, [&] {
            if (auto* preview = visible<QPrintPreviewDialog>()) {
                save.stop();
                preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                preview->printer()->setOutputFileName(file);
                preview->findChild<QPrintPreviewWidget*>()->print();
                preview->accept();
            }
        });
        save.start();
        romen->previewButton()->click();
        QCOMPARE(disk.files(), QStringList{QStringLiteral("romen.pdf")});
        if (full) {
            QCOMPARE(real->dialogs.log,
                     QStringList{QStringLiteral("error: \"%1\" dosyası yazılamadı: diskte yer kalmadı.").arg(file)});
            QCOMPARE(readFile(file), QByteArray("last week's sheet"));
        } else {
            QCOMPARE(real->dialogs.log, QStringList());
            const QByteArray pdf = readFile(file);
            QVERIFY(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
        }
    }

    void cleanupTestCase()
    {
        romen.reset();
        real.reset();
    }
};

QTEST_MAIN(TestPageOutput)
#include "tst_page_output.moc"
