/*
 * Tests the real preview and print path of the Romen window and PageOutput against print services
 * on a Unix socket in a temporary folder, which libcups is pointed to through CUPS_SERVER. With
 * nothing listening there is no service at all, and SilentServer takes connections but never
 * answers. FakeCups reads each HTTP request, parses its IPP body with libcups and answers as CUPS
 * would, except at one chosen operation where it misbehaves. Tests time each click or printPdf
 * call and check the dialog log, the operations received, the job cancelled, and that the sheet
 * and buttons survive. The last test saves a PDF from the preview onto a small disk.
 */
#include "Errors.h"
#include "Page.h"
#include "PageOutput.h"
#include "TFormVelnorRomen.h"
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

#include <cups/cups.h>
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
        // The path must fit sun_path with room for the closing NUL, which the zeroed address
        // supplies; a longer path leaves the object not listening.
        if (path_.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::copy(path_.begin(), path_.end(), address.sun_path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Listening with a backlog of 8 and never calling accept lets clients connect and then
        // wait forever.
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(fd_, 8) == 0;
    }
    // Closing and unlinking the socket file lets the next test bind the same path, or find no
    // service there.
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

// A print service played on a socket of the test's own: it answers as CUPS
// does, except that at one operation it misbehaves in the named way.
class FakeCups : public QObject {
public:
    // CloseAtOnce drops connections, and Garbage answers with text that is not HTTP. Silent reads
    // the request and never answers, while StopReading stops reading partway through the document.
    // CloseAfterReading reads everything and then disconnects, and Refuse answers with an IPP
    // error.
    enum Fault { None, CloseAtOnce, Garbage, Silent, StopReading, CloseAfterReading, Refuse };
    // The job id returned for every Create-Job, and the one expected back in a Cancel-Job.
    static constexpr int Job = 42;

    // faultAt is the IPP operation at which fault strikes, or 0 with CloseAtOnce to strike on
    // connection.
    FakeCups(const QString& path, int faultAt, Fault fault) : faultAt_(faultAt), fault_(fault)
    {
        // Removes any stale socket file at path so that listen can succeed.
        QLocalServer::removeServer(path);
        server_.listen(path);
        connect(&server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                // With faultAt 0, every connection is aborted before a byte is read.
                if (fault_ == CloseAtOnce && faultAt_ == 0)
                    socket->abort();
                else
                    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }
    bool listening() const { return server_.isListening(); }
    int count(ipp_op_t op) const { return int(received.count(op)); }

    // Operations in order of arrival, one per request; cancelledJob stays 0 unless a Cancel-Job
    // arrives.
    QList<ipp_op_t> received;
    int cancelledJob = 0;

private:
    void read(QLocalSocket* socket)
    {
        // One request a connection; what follows it is left unread.
        if (socket->property("seen").toBool())
            return;
        // pending_ keeps each socket's bytes across readyRead calls until a whole request is in.
        QByteArray& data = pending_[socket];
        data += socket->readAll();
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        // The body starts 4 bytes after the blank line, and its first 8 bytes are the version (2),
        // the operation (2) and the request id (4). So headerEnd + 12 is the smallest size that
        // holds them all.
        if (headerEnd < 0 || data.size() < headerEnd + 12)
            return;
        const QByteArray header = data.left(headerEnd).toLower();
        const qsizetype lengthAt = header.indexOf("content-length:");
        // 15 is the length of "content-length:"; the value runs to the end of that header line.
        const qsizetype length = header.mid(lengthAt + 15, header.indexOf('\r', lengthAt) - lengthAt - 15).trimmed().toLongLong();
        const QByteArray body = data.mid(headerEnd + 4);
        // The operation is bytes 2 and 3 of the IPP body, high byte first.
        const auto op = ipp_op_t((uchar(body[2]) << 8) | uchar(body[3]));
        const bool faulty = fault_ != None && op == faultAt_;
        // StopReading acts as soon as the operation is known, before the body is complete. The
        // request is recorded and the read buffer is capped at 4096 bytes, so the socket stops
        // taking data and the sender's writes back up.
        if (faulty && fault_ == StopReading) {
            socket->setProperty("seen", true);
            received << op;
            socket->setReadBufferSize(4096);
            return;
        }
        // Without a Content-Length header, or while the body is still incomplete, nothing is
        // answered yet.
        if (lengthAt < 0 || body.size() < length)
            return;
        socket->setProperty("seen", true);
        received << op;
        // At the faulty operation, misbehave replaces the answer.
        if (faulty)
            return misbehave(socket);
        answer(socket, body);
    }

    // Silent and StopReading have no branch here, so the connection just stays open with no
    // answer.
    void misbehave(QLocalSocket* socket)
    {
        if (fault_ == Garbage)
            socket->write("}}not a print service{{\r\n\r\n");
        else if (fault_ == CloseAtOnce || fault_ == CloseAfterReading)
            socket->disconnectFromServer();
        else if (fault_ == Refuse)
            answer(socket, {}, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED);
    }

    void answer(QLocalSocket* socket, const QByteArray& body, ipp_status_t status = IPP_STATUS_OK)
    {
        ipp_t* request = ippNew();
        qsizetype at = 0;
        // The read callback for ippReadIO: it copies up to bytes from body at the offset, advances
        // the offset, and returns 0 once the body is used up.
        auto take = [](void* context, ipp_uchar_t* buffer, size_t bytes) -> ssize_t {
            auto& [source, offset] = *static_cast<std::pair<const QByteArray*, qsizetype*>*>(context);
            const qsizetype n = std::min(qsizetype(bytes), source->size() - *offset);
            std::copy_n(source->constData() + *offset, n, buffer);
            *offset += n;
            return n;
        };
        std::pair<const QByteArray*, qsizetype*> source{&body, &at};
        // Reads the whole request into request, blocking, with no parent message.
        ippReadIO(&source, take, 1, nullptr, request);
        // ippNewResponse takes the request's id and version; the status is IPP_STATUS_OK unless
        // refusing.
        ipp_t* response = ippNewResponse(request);
        ippSetStatusCode(response, status);
        ipp_attribute_t* job = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
        switch (ippGetOperation(request)) {
        case IPP_OP_CUPS_GET_DEFAULT:
        case IPP_OP_GET_PRINTER_ATTRIBUTES:
            // Default-destination and printer queries see one idle printer named "Sahte" that
            // accepts jobs.
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Sahte");
            ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
            ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
            break;
        case IPP_OP_CREATE_JOB:
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", Job);
            break;
        case IPP_OP_GET_JOB_ATTRIBUTES:
            // Job queries always report the job as still processing, which the "reached" message
            // quotes as "yazdırılıyor".
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PROCESSING);
            break;
        case IPP_OP_CANCEL_JOB:
            // A Cancel-Job records the job id it names, or -1 if it names none.
            cancelledJob = job ? ippGetInteger(job, 0) : -1;
            break;
        default:
            break;
        }
        QByteArray ipp;
        // The write callback appends the encoded response to ipp and reports every byte as
        // written.
        ippWriteIO(&ipp, [](void* context, ipp_uchar_t* buffer, size_t bytes) -> ssize_t {
            static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer), qsizetype(bytes));
            return ssize_t(bytes);
        }, 1, nullptr, response);
        ippDelete(request);
        ippDelete(response);
        // The IPP response goes back as an HTTP 200 with its exact length.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size())
                      + "\r\n\r\n" + ipp);
    }

    QLocalServer server_;
    int faultAt_;
    Fault fault_;
    QHash<QLocalSocket*, QByteArray> pending_;
};

// Returns the first visible top-level widget of type Box, or null when none is shown; timers use
// it to find boxes while a click is still running.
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
    // Holds the socket file; the folder and its contents go away with the test object.
    QTemporaryDir dir;

    QString socket() const { return dir.filePath(QStringLiteral("cups.sock")); }

private slots:
    void initTestCase()
    {
        // libcups reads CUPS_SERVER, and a path there names a local socket; nothing listens on it
        // until a test starts a server.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        real = std::make_unique<RealOutputSeams>();
        romen = std::make_unique<TFormVelnorRomen>();
        romen->generateButton()->click();
        QVERIFY(romen->printButton()->isEnabled());
    }

    // Each test checks the log starting from empty.
    void init() { real->dialogs.log.clear(); }

    // Within five seconds the right cause, the sheet kept, and the window
    // handling events all the while.
    void serviceFaults_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("message");
        // Nothing at the socket path, so the connection itself fails.
        QTest::newRow("no service") << false << "Yazdırma hizmetine ulaşılamadı.";
        // A socket that accepts and stays mute, so the wait has to end by a timeout.
        QTest::newRow("service never answers") << true << "Yazdırma hizmeti yanıt vermiyor.";
    }
    void serviceFaults()
    {
        QFETCH(bool, listening);
        QFETCH(QString, message);
        // The silent server exists only in the listening row, and is destroyed, unlinking its
        // file, when the test returns.
        std::optional<SilentServer> silent;
        if (listening) {
            silent.emplace(socket());
            QVERIFY(silent->listening());
        }
        const QString sheet = romen->sheet().cell(QStringLiteral("QRRichText1")).text;
        romen->copiesCombo()->setCurrentIndex(2);

        QElapsedTimer clock;
        QList<qint64> ticks;
        // The ticker fires inside the click's event loop; its timestamps show whether the window
        // kept handling events.
        QTimer ticker;
        ticker.setInterval(100);
        connect(&ticker, &QTimer::timeout, this, [&] { ticks << clock.elapsed(); });
        clock.start();
        ticker.start();
        romen->printButton()->click();
        const qint64 took = clock.elapsed();
        ticker.stop();

        // The whole print attempt, wait included, must end within 5 s.
        QVERIFY2(took < 5000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QCOMPARE(real->dialogs.log.size(), 1);
        QVERIFY2(real->dialogs.log[0].startsWith(QStringLiteral("error: ") + message), qPrintable(real->dialogs.log[0]));
        // Waiting on a mute server must yield at least 10 ticks, the first within 1.5 s. Ten ticks
        // at 100 ms means a second of responsive waiting.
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
        // Polls every 100 ms for the progress box, then presses its button and starts timing.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QProgressDialog* progress = visibleProgress()) {
                watch.stop();
                sinceCancel.start();
                // The first QPushButton inside the progress box is taken to be its cancel button.
                progress->findChild<QPushButton*>()->click();
            }
        });
        watch.start();
        romen->printButton()->click();
        // sinceCancel is valid only if the box was seen and pressed.
        QVERIFY2(sinceCancel.isValid(), "no progress box while waiting");
        // The print call must return within a second of the press, with no message and no box left
        // open.
        QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(sinceCancel.elapsed())));
        QCOMPARE(real->dialogs.log, QStringList());
        QVERIFY(!visibleProgress());
    }

    // A print service that misbehaves at each step of a job: the right words
    // within the time limit; a job that may have printed is neither offered
    // again nor cancelled, every other job that was made is cancelled.
    void misbehavingService_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("cancelled");
        const QString broken = QStringLiteral("Yazdırma hizmeti anlaşılmayan bir yanıt verdi.");
        const QString silent = QStringLiteral("Yazdırma hizmeti yanıt vermiyor.");
        const QString reached = QStringLiteral("İş yazıcıya ulaştı, yazdırılıyor olabilir: yazıcının kuyruğuna bakınız.\n"
                                               "İşin durumu: yazdırılıyor.");
        const int send = IPP_OP_SEND_DOCUMENT;
        // Without a fault, the document is sent once and nothing is cancelled.
        QTest::newRow("answers") << send << int(FakeCups::None) << QString() << 1 << false;
        // The connection drops before any request, so no document is sent and nothing is
        // cancelled.
        QTest::newRow("closes at once") << 0 << int(FakeCups::CloseAtOnce) << broken << 0 << false;
        QTest::newRow("garbage answer") << int(IPP_OP_CUPS_GET_DEFAULT) << int(FakeCups::Garbage) << broken << 0 << false;
        QTest::newRow("silent in job creation") << int(IPP_OP_CREATE_JOB) << int(FakeCups::Silent) << silent << 0 << false;
        // The document was only partly taken, so the job is cancelled.
        QTest::newRow("stops taking the document") << send << int(FakeCups::StopReading) << silent << 1 << true;
        // The document is refused, so the job is cancelled and the message names the printer
        // "Sahte".
        QTest::newRow("document refused") << send << int(FakeCups::Refuse) << "\"Sahte\" yazıcısı yazdırma işini kabul etmedi" << 1 << true;
        // The document was fully taken, then met by silence or a closed connection. The job may be
        // printing, so it is reported as reached and not cancelled.
        QTest::newRow("document taken, answer withheld") << send << int(FakeCups::Silent) << reached << 1 << false;
        QTest::newRow("document taken, connection closed") << send << int(FakeCups::CloseAfterReading) << reached << 1 << false;
    }
    void misbehavingService()
    {
        QFETCH(int, at);
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(int, documents);
        QFETCH(bool, cancelled);
        FakeCups cups(socket(), at, FakeCups::Fault(fault));
        QVERIFY(cups.listening());
        // Larger than the socket's buffers, so a server that stops reading stalls the send.
        const QByteArray pdf = "%PDF-1.4\n" + QByteArray(4 << 20, ' ') + "\n%%EOF\n";
        QElapsedTimer clock;
        clock.start();
        QString error;
        try {
            // printPdf is called directly on the output seam; failures arrive as PrintError.
            real->output.printPdf(QStringLiteral("Sınıf seti"), pdf, 1);
        } catch (const PrintError& e) {
            error = e.message();
        }
        // 7 s bounds every fault, including the stalled 4 MiB send.
        QVERIFY2(clock.elapsed() < 7000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY2(message.isEmpty() ? error.isEmpty() : error.startsWith(message), qPrintable(error));
        // A job that reached the printer must not tell the teacher to press "Yazdır" again.
        if (message.startsWith(QStringLiteral("İş")))
            QVERIFY2(!error.contains(QStringLiteral("\"Yazdır\"")), qPrintable(error));
        // Send-Document and Print-Job both carry a document, so their sum counts the sends.
        QCOMPARE(cups.count(IPP_OP_SEND_DOCUMENT) + cups.count(IPP_OP_PRINT_JOB), documents);
        // 42 when the job from Create-Job was cancelled, 0 when no Cancel-Job came.
        QCOMPARE(cups.cancelledJob, cancelled ? FakeCups::Job : 0);
    }

    // A job taken and then left unanswered: said to have reached the printer,
    // and sent once, however the teacher presses meanwhile.
    void aJobTakenButUnansweredIsSentOnce()
    {
        FakeCups cups(socket(), IPP_OP_SEND_DOCUMENT, FakeCups::Silent);
        QVERIFY(cups.listening());
        const QString sheet = romen->sheet().cell(QStringLiteral("QRRichText1")).text;
        bool heldWhileSending = false;
        // Before the progress box appears and blocks the window.
        QTimer::singleShot(150, this, [&] {
            // While the first print is still sending, the print button must already be disabled;
            // two more print presses and a generate press are made anyway.
            heldWhileSending = !romen->printButton()->isEnabled();
            QTest::mouseClick(romen->printButton(), Qt::LeftButton);
            romen->printButton()->click();
            QTest::mouseClick(romen->generateButton(), Qt::LeftButton);
        });
        romen->printButton()->click();
        QVERIFY(heldWhileSending);
        QCOMPARE(real->dialogs.log.size(), 1);
        QVERIFY2(real->dialogs.log[0].startsWith(QStringLiteral("error: İş yazıcıya ulaştı")), qPrintable(real->dialogs.log[0]));
        QVERIFY2(!real->dialogs.log[0].contains(QStringLiteral("\"Yazdır\"")), qPrintable(real->dialogs.log[0]));
        // Despite the extra presses, exactly one job was made and one document sent.
        QCOMPARE(cups.count(IPP_OP_CREATE_JOB), 1);
        QCOMPARE(cups.count(IPP_OP_SEND_DOCUMENT), 1);
        QCOMPARE(cups.cancelledJob, 0);
        // The generate press changed nothing: the sheet text is still the one printed.
        QCOMPARE(romen->sheet().cell(QStringLiteral("QRRichText1")).text, sheet);
        // Once the call returns, print is enabled again.
        QVERIFY(romen->printButton()->isEnabled());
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
        // An earlier file at the target path, which a failed save must leave as it is.
        writeFile(file, "last week's sheet");
        // A full disk leaves no room for the new PDF.
        if (full)
            disk.fill();
        // What the preview's print button does once a file is chosen.
        QTimer save;
        save.setInterval(50);
        connect(&save, &QTimer::timeout, this, [&] {
            if (auto* preview = visible<QPrintPreviewDialog>()) {
                save.stop();
                // Output goes to the file as PDF and the preview widget prints to it; accepting
                // then closes the preview, so the click returns.
                preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                preview->printer()->setOutputFileName(file);
                preview->findChild<QPrintPreviewWidget*>()->print();
                preview->accept();
            }
        });
        save.start();
        romen->previewButton()->click();
        // Saved or not, only the target file is on the disk, with no partial or temporary file
        // beside it.
        QCOMPARE(disk.files(), QStringList{QStringLiteral("romen.pdf")});
        if (full) {
            // The disk-full error names the file.
            QCOMPARE(real->dialogs.log,
                     QStringList{QStringLiteral("error: \"%1\" dosyası yazılamadı: diskte yer kalmadı.").arg(file)});
            // The earlier contents survive the failed save.
            QCOMPARE(readFile(file), QByteArray("last week's sheet"));
        } else {
            QCOMPARE(real->dialogs.log, QStringList());
            const QByteArray pdf = readFile(file);
            // A saved file starts with the PDF header and ends with %%EOF.
            QVERIFY(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
        }
    }

    void cleanupTestCase()
    {
        // The window goes before the seams it prints through.
        romen.reset();
        real.reset();
    }
};

QTEST_MAIN(TestPageOutput)
#include "tst_page_output.moc"
