/*
 * Routes page previews and print jobs through one replaceable PageOutput. With nothing installed,
 * current() returns a lazily made QtPageOutput. That previews in Qt's print preview dialog on a
 * margin-free A4 printer. It prints by writing the page as a PDF to a temporary file and handing
 * it to the CUPS default destination, turning each refusal into a PrintError. RecordingOutput only
 * logs names and copy counts and can fail once or write PDFs on request. printCopies sets the copy
 * count for a single print call.
 */
#include "PageOutput.h"

#include "Errors.h"
#include "Page.h"
#include "PageRenderer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryFile>

#include <cups/cups.h>
#include <memory>

namespace {
// A function-local static, so the pointer is initialised before any use. install(nullptr) returns
// current() to the fallback.
PageOutput*& installed()
{
    static PageOutput* output = nullptr;
    return output;
}

void setUpA4(QPrinter& printer, const Page& page)
{
    // Full page with zero margins puts (0, 0) at the paper corner, which renderPage requires.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(page.name());
    printer.setCreator(QStringLiteral("Velnor"));
}

// No default printer and no server look alike to CUPS; ask the server
// directly, waiting at most a few seconds.
bool printServerAnswers()
{
    // The 1 makes the connection blocking and 5000 is the timeout in milliseconds; a null result
    // means the server did not answer.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

void paintOn(QPrinter& printer, const Page& page)
{
    QPainter painter;
    // When the printer cannot be opened, nothing is drawn.
    if (!painter.begin(&printer))
        return;
    scaleToPagePixels(painter, printer);
    renderPage(page, painter);
}
}

PageOutput& PageOutput::current()
{
    if (!installed()) {
        static QtPageOutput fallback;
        return fallback;
    }
    return *installed();
}

// The output is not owned; the caller keeps it alive while installed.
void PageOutput::install(PageOutput* output) { installed() = output; }

void QtPageOutput::preview(const Page& page)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpA4(printer, page);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Baskı Önizleme"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* target) { paintOn(*target, page); });
    if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
        // Starts at 100 % instead of the widget's own zoom mode.
        widget->setZoomMode(QPrintPreviewWidget::CustomZoom);
        widget->setZoomFactor(1.0);
    }
    // The whole screen even where no window manager honours "maximised".
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

void QtPageOutput::print(const Page& page)
{
    // Straight to CUPS rather than through QPrinter: QPrinter drops the
    // server's answer, so a refused job would look printed.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        if (!printServerAnswers())
            throw PrintError(QStringLiteral("Yazdırma hizmetine ulaşılamadı.\nBilgisayarın yazdırma hizmeti (CUPS) "
                                            "çalışmıyor olabilir; yeniden başlatıp tekrar deneyin."));
        throw PrintError(QStringLiteral("Varsayılan yazıcı bulunamadı.\nLütfen bir yazıcı kurup varsayılan yazıcı "
                                        "yapın, sonra yeniden \"Yazdır\" düğmesine basın."));
    }
    // Frees the destination on every exit, including each throw below.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(dest, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    const QString printer = QString::fromLocal8Bit(dest->name);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // In the IPP printer-state attribute, 5 is the stopped state.
    if (state && QByteArray(state) == "5")
        throw PrintError(QStringLiteral("\"%1\" yazıcısı durdurulmuş.\nYazıcıyı yeniden etkinleştirip tekrar deneyin.")
                             .arg(printer));
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && QByteArray(accepting) == "false")
        throw PrintError(QStringLiteral("\"%1\" yazıcısı şu anda yazdırma işi kabul etmiyor.\nYazıcının ayarlarını "
                                        "denetleyip tekrar deneyin.")
                             .arg(printer));

    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("velnor-XXXXXX.pdf")));
    // The PDF holds page.copies identical pages, so all copies go as one job.
    if (!file.open() || !writePagePdf(page, file.fileName(), page.copies))
        throw PrintError(QStringLiteral("Yazdırılacak sayfa hazırlanamadı."));
    const int job = cupsPrintFile(dest->name, QFile::encodeName(file.fileName()).constData(),
                                  page.name().toUtf8().constData(), 0, nullptr);
    // cupsPrintFile returns job id 0 on failure, and cupsLastErrorString gives the server's
    // reason.
    if (job == 0)
        throw PrintError(QStringLiteral("\"%1\" yazıcısı yazdırma işini kabul etmedi:\n%2")
                             .arg(printer, QString::fromUtf8(cupsLastErrorString())));
}

void RecordingOutput::preview(const Page& page)
{
    previews.append(page.name());
    if (echo)
        echo(QStringLiteral("preview: %1").arg(page.name()));
}

void RecordingOutput::print(const Page& page)
{
    if (failNextPrint) {
        // Cleared before throwing, so only one print fails per setting.
        failNextPrint = false;
        throw PrintError(QStringLiteral("Yazıcıya ulaşılamadı."));
    }
    jobs.append({page.name(), page.copies});
    if (echo)
        echo(QStringLiteral("print: %1 copies %2").arg(page.name()).arg(page.copies));
    if (!printDir.isEmpty()) {
        // Uses the job count after appending, so the first job writes PAGE-1.pdf. The job stays
        // recorded even if the write then fails.
        const QString file = QDir(printDir).filePath(QStringLiteral("%1-%2.pdf").arg(page.name()).arg(jobs.size()));
        if (!writePagePdf(page, file, page.copies))
            throw PrintError(QStringLiteral("%1 yazılamadı.").arg(file));
    }
}

void printCopies(Page& page, int copies)
{
    struct Reset {
        Page& page;
        // Restores one copy whether print returns or throws; printCopies(page, 3) prints with
        // copies 3 and leaves 1.
        ~Reset() { page.copies = 1; }
    } reset{page};
    page.copies = copies;
    PageOutput::current().print(page);
}
