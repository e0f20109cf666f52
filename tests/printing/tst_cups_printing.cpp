/*
 * Integration tests that print through a private CUPS server, found through VELNOR_CUPS_DIR, onto
 * a CUPS-PDF queue named VelnorTestPDF, then read the PDFs it writes with pdfinfo. initTestCase
 * waits until that queue is the default, builds the windows once, and generates the Romen sheet
 * that later slots print and compare against. Each print test snapshots the output folder first
 * and waits for one new complete PDF. Slots run in declaration order: the later ones disable,
 * reject and delete the queue, restoring each time, before stoppedServer kills the server for
 * good.
 */
#include "ClassSetDialog.h"
#include "Dialogs.h"
#include "Page.h"
#include "PageOutput.h"
#include "Startup.h"
#include "TestSupport.h"
#include "WorksheetWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <cups/cups.h>

namespace {
// The name the server must report as its default destination.
const QString queue = QStringLiteral("VelnorTestPDF");

// Runs a CUPS command against the private server; true when it succeeded.
bool cups(const QString& program, const QStringList& args)
{
    // Runs program with args and waits up to 30 s; a timeout, a crash or a non-zero exit all give
    // false.
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// CUPS-PDF writes into the out folder under VELNOR_CUPS_DIR.
QString outDir() { return qEnvironmentVariable("VELNOR_CUPS_DIR") + QStringLiteral("/out"); }

// Waits (at most 60 s) for CUPS-PDF to write its next file.
QString nextOutput(const QStringList& before)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 200 ms for up to 60 s and returns the first PDF not in before that is complete;
    // an empty string means none came.
    while (clock.elapsed() < 60000) {
        const QStringList now = QDir(outDir()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QString& f : now) {
            if (before.contains(f))
                continue;
            const QString path = QDir(outDir()).filePath(f);
            // CUPS-PDF writes in place; wait until the file is complete.
            QFile file(path);
            // A file counts as complete once its trimmed contents end with the trailer %%EOF; a
            // partly written one is looked at again on the next pass.
            if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF"))
                return path;
        }
        QThread::msleep(200);
    }
    return {};
}

QString defaultDestination()
{
    // A null name asks CUPS for the default destination. The result is freed as a list of one, or
    // of none when there is no default, in which case the name is empty.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    const QString name = dest ? QString::fromLocal8Bit(dest->name) : QString();
    cupsFreeDests(dest ? 1 : 0, dest);
    return name;
}

// What the tests read from pdfinfo; pages stays 0 and size stays empty when the line is missing.
struct PdfFacts {
    int pages = 0;
    QString size;
};

PdfFacts pdfInfo(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    PdfFacts facts;
    // Each field comes from the first match of its line in pdfinfo's output; for example "Pages:
    // 3" gives 3.
    facts.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt();
    // Kept as text, such as a line starting with 595 and carrying (A4).
    facts.size = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(text).captured(1).trimmed();
    return facts;
}
}

class TestCupsPrinting : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSet> windows;
    // The Romen worksheet window, looked up once and printed by most slots.
    WorksheetWindow* romen = nullptr;

    // Created before the windows and destroyed after them. Its dialogs.log holds each message box
    // as text, with errors starting "error: ".
    std::unique_ptr<RealOutputSeams> real;

    // Expects one print attempt to fail within 15 s with exactly one error containing fragment.
    // The sheet and its buttons must stay ready, and no output file may appear.
    void printAndExpectError(const QString& fragment)
    {
        real->dialogs.log.clear();
        const QStringList before = QDir(outDir()).entryList(QDir::Files);
        // With the one-page Romen sheet, index 1 gives two pages and index 2 gives three in the
        // slots below.
        romen->copiesCombo()->setCurrentIndex(1);
        QElapsedTimer clock;
        clock.start();
        romen->printButton()->click();
        // The click returns only when the print step is over, so its duration is the whole wait.
        QVERIFY2(clock.elapsed() < 15000, "the print step waited too long");
        QCOMPARE(real->dialogs.log.size(), 1);
        QVERIFY2(real->dialogs.log[0].startsWith(QStringLiteral("error: ")), qPrintable(real->dialogs.log[0]));
        QVERIFY2(real->dialogs.log[0].contains(fragment), qPrintable(real->dialogs.log[0]));
        // The sheet is still there to preview or print again.
        QVERIFY(romen->printButton()->isEnabled() && romen->previewButton()->isEnabled());
        QCOMPARE(romen->currentPage().cell(QStringLiteral("QRRichText1")).text, sheetText);
        // Half a second for a job that got through after all to show up in the out folder.
        QThread::msleep(500);
        QCOMPARE(QDir(outDir()).entryList(QDir::Files), before);
    }

    // Text of the Romen sheet's first cell, taken once in initTestCase; every failed print must
    // leave it unchanged.
    QString sheetText;

private slots:
    void initTestCase()
    {
        // Without the ctest environment there is no server, so the whole case is skipped.
        if (qEnvironmentVariableIsEmpty("VELNOR_CUPS_DIR"))
            QSKIP("runs under ctest with the private CUPS server");
        // Test mode keeps standard paths away from the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // LPDEST and PRINTER override CUPS's default destination, so they are cleared to let the
        // server's default apply.
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        // The server takes a moment to publish its new default.
        QTRY_VERIFY_WITH_TIMEOUT(defaultDestination() == queue, 10000);
        real = std::make_unique<RealOutputSeams>();
        windows = std::make_unique<WindowSet>();
        romen = qobject_cast<WorksheetWindow*>(windows->find(QStringLiteral("FormVelnorRomen")));
        QVERIFY(romen);
        // One generation here gives every slot a printable sheet.
        romen->generateButton()->click();
        QVERIFY(romen->printButton()->isEnabled());
        sheetText = romen->currentPage().cell(QStringLiteral("QRRichText1")).text;
        QVERIFY(!sheetText.isEmpty());
    }

    void printsTheChosenCopiesOnA4()
    {
        const QStringList before = QDir(outDir()).entryList(QDir::Files);
        // Index 2: three copies of the one-page sheet, so three pages.
        romen->copiesCombo()->setCurrentIndex(2);
        romen->printButton()->click();
        QCOMPARE(real->dialogs.log, QStringList());
        const QString out = nextOutput(before);
        QVERIFY2(!out.isEmpty(), "no CUPS-PDF output appeared");
        const PdfFacts facts = pdfInfo(out);
        QCOMPARE(facts.pages, 3);
        // A4 is 595 × 842 points, so the size line must start with 595 and carry pdfinfo's (A4)
        // label.
        QVERIFY2(facts.size.contains(QStringLiteral("(A4)")) && facts.size.startsWith(QStringLiteral("595")),
                 qPrintable(facts.size));
    }

    // A nearly full disk under the temporary folder once sent a cut-off PDF
    // that printed blank; the job now reaches the printer whole all the same.
    void printsWholeWithTheTemporaryFolderFull()
    {
        // SmallDisk provides a tiny filesystem; without root the slot is skipped.
        SmallDisk disk;
        if (!disk.ready())
            QSKIP("mounting a small filesystem needs root");
        // Room for the start of a PDF and no more.
        disk.fill(8192);
        real->dialogs.log.clear();
        const QByteArray tmp = qgetenv("TMPDIR");
        // Restores TMPDIR when the slot ends, or unsets it if it was unset before.
        const auto restore = qScopeGuard([&] { tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp); });
        // Points temporary files at the nearly full disk for this one print.
        qputenv("TMPDIR", QFile::encodeName(disk.path()));

        const QStringList before = QDir(outDir()).entryList(QDir::Files);
        romen->copiesCombo()->setCurrentIndex(1);
        romen->printButton()->click();
        QCOMPARE(real->dialogs.log, QStringList());
        const QString out = nextOutput(before);
        QVERIFY2(!out.isEmpty(), "no CUPS-PDF output appeared");
        // Index 1 gives two pages, and nothing may be left behind on the small disk.
        QCOMPARE(pdfInfo(out).pages, 2);
        QCOMPARE(disk.files(), QStringList());
    }

    void answerKeyPrintsOneCopyThenTheSheetTheChosenCopies()
    {
        // The FormVelnorAltAltaTamSayfa window, driven through its controls by name.
        VelnorForm* dort = windows->find(QStringLiteral("FormVelnorAltAltaTamSayfa"));
        TestUser user(*dort);
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Toplama")));
        QVERIFY(user.choose(QStringLiteral("ComboBox2"), QStringLiteral("Eldeli Toplama")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        // With "3" chosen in ComboBox5, the key prints one page and the sheet three.
        QVERIFY(user.choose(QStringLiteral("ComboBox5"), QStringLiteral("3")));

        // The snapshot is retaken so the key's PDF is not taken for the sheet's.
        QStringList before = QDir(outDir()).entryList(QDir::Files);
        QVERIFY(user.click(QStringLiteral("ButtonCYazdir")));
        QCOMPARE(real->dialogs.log, QStringList());
        const QString key = nextOutput(before);
        QVERIFY2(!key.isEmpty(), "no CUPS-PDF output appeared for the answer key");
        QCOMPARE(pdfInfo(key).pages, 1);

        before = QDir(outDir()).entryList(QDir::Files);
        QVERIFY(user.click(QStringLiteral("ButtonYazdir")));
        const QString sheet = nextOutput(before);
        QVERIFY2(!sheet.isEmpty(), "no CUPS-PDF output appeared for the sheet");
        QCOMPARE(pdfInfo(sheet).pages, 3);
    }

    void aClassSetIsOneJob()
    {
        auto* dort = qobject_cast<WorksheetWindow*>(windows->find(QStringLiteral("FormVelnorAltAltaTamSayfa")));
        QTemporaryDir dir;
        // Three pupils, one per line, each with a number and a name.
        writeFile(dir.filePath(QStringLiteral("4b.txt")), QStringLiteral("1 Ayşe Yılmaz\n2 Çağrı İnce\n3 Ömer Işık\n").toUtf8());
        // Runs on the class set dialog when it opens: it points the dialog at the list, asks for
        // answer keys and presses print.
        classSetScript() = [&](ClassSetDialog& d) {
            d.listEdit->setText(dir.filePath(QStringLiteral("4b.txt")));
            d.keysBox->setChecked(true);
            d.printButton->click();
        };
        // Clears the script when the slot ends, so later dialogs open unscripted.
        const auto forget = qScopeGuard([] { classSetScript() = nullptr; });
        const QStringList before = QDir(outDir()).entryList(QDir::Files);
        QVERIFY(TestUser(*dort).click(QStringLiteral("ButtonSinifSeti")));
        QCOMPARE(real->dialogs.log, QStringList());
        const QString out = nextOutput(before);
        QVERIFY2(!out.isEmpty(), "no CUPS-PDF output appeared for the class set");
        const PdfFacts facts = pdfInfo(out);
        // Six A4 pages for three pupils with keys on.
        QCOMPARE(facts.pages, 6);
        QVERIFY(facts.size.contains(QStringLiteral("(A4)")));
        // A second later there is still only one new file, so the whole set went as a single job.
        QThread::msleep(1000);
        QCOMPARE(QDir(outDir()).entryList(QDir::Files).size(), before.size() + 1);
    }

    void disabledQueue()
    {
        // cupsdisable stops the queue; the error must say it is stopped, and cupsenable restores
        // it for later slots.
        QVERIFY(cups(QStringLiteral("cupsdisable"), {queue}));
        printAndExpectError(QStringLiteral("durdurulmuş"));
        QVERIFY(cups(QStringLiteral("cupsenable"), {queue}));
    }

    void rejectingQueue()
    {
        // cupsreject makes the queue refuse new jobs; cupsaccept undoes that.
        QVERIFY(cups(QStringLiteral("cupsreject"), {queue}));
        printAndExpectError(QStringLiteral("kabul etmiyor"));
        QVERIFY(cups(QStringLiteral("cupsaccept"), {queue}));
    }

    void noDefaultDestination()
    {
        // lpadmin -x deletes the queue, leaving no default. The script named by VELNOR_CUPS_SCRIPT
        // adds it back, and the slot then waits for it to be the default again.
        QVERIFY(cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}));
        printAndExpectError(QStringLiteral("Varsayılan yazıcı bulunamadı"));
        QVERIFY(cups(qEnvironmentVariable("VELNOR_CUPS_SCRIPT"),
                     {QStringLiteral("add-queue"), qEnvironmentVariable("VELNOR_CUPS_DIR"), qEnvironmentVariable("CUPS_SERVER")}));
        QTRY_VERIFY_WITH_TIMEOUT(defaultDestination() == queue, 10000);
    }

    // Last: it stops the server.
    void stoppedServer()
    {
        QFile pid(qEnvironmentVariable("VELNOR_CUPS_DIR") + QStringLiteral("/cupsd.pid"));
        QVERIFY(pid.open(QIODevice::ReadOnly));
        QVERIFY(cups(QStringLiteral("kill"), {QString::fromLatin1(pid.readAll().trimmed())}));
        QElapsedTimer clock;
        clock.start();
        // Waits up to 10 s for the server's socket, the path in CUPS_SERVER, to vanish before
        // printing.
        while (QFile::exists(qEnvironmentVariable("CUPS_SERVER")) && clock.elapsed() < 10000)
            QThread::msleep(100);
        printAndExpectError(QStringLiteral("Yazdırma hizmetine ulaşılamadı"));
    }

    void cleanupTestCase()
    {
        // The windows go before the seams they print through.
        windows.reset();
        real.reset();
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "tst_cups_printing.moc"
