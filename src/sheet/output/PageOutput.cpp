#include "PageOutput.h"

#include "AppTexts.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Page.h"
#include "PageRenderer.h"
#include "Remembered.h"
#include "Seam.h"
#include "Today.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <cups/cups.h>
#include <atomic>
#include <memory>
#include <thread>

namespace {
void setUpA4(QPrinter& printer, const Page& page)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(page.name());
    printer.setCreator(QStringLiteral("Velnor"));
}

void paintOn(QPrinter& printer, const Page& page)
{
    // Saved from the preview as a PDF file: written whole or not at all, like
    // every other file, instead of through the printer's own PDF engine.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        if (const SaveResult written = writePagePdf(page, printer.outputFileName()); !written)
            Dialogs::current().error(written.turkish());
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    scaleToPagePixels(painter, printer);
    renderPage(page, painter);
}

// How long the print service may stay silent in one exchange, and how long
// finding the printer may take in all, before it counts as not answering.
constexpr int ConnectLimitMs = 3000;
constexpr double WaitStepSeconds = 0.25;
constexpr qint64 SilenceLimitMs = 3000;
constexpr qint64 LookupLimitMs = 4500;
// A quick job never flashes the progress box.
constexpr int ProgressDelayMs = 400;

// What a print attempt came to, as the worker thread tells it.
enum class PrintOutcome { Printed, NoService, NoAnswer, NoDefault, Stopped, NotAccepting, Refused, Cancelled };

// Shared by the interface thread and the worker, which owns nothing else:
// the interface may stop waiting and leave the worker to end on its own.
struct PrintAttempt {
    QByteArray pdf;
    QByteArray title;

    std::atomic<bool> cancelled{false};
    std::atomic<bool> sending{false};
    std::atomic<bool> finished{false};

    // Written by the worker before `finished` is set.
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString printer;
    QString detail;

    // The worker's own: when the current exchange with CUPS began.
    QElapsedTimer exchange;
    bool gaveUp = false;
};

// CUPS calls this each time a wait for the server ends empty-handed.
int keepWaiting(http_t*, void* data)
{
    auto* a = static_cast<PrintAttempt*>(data);
    if (a->cancelled.load() || a->exchange.elapsed() >= SilenceLimitMs) {
        a->gaveUp = true;
        return 0;
    }
    return 1;
}

void finish(PrintAttempt& a, PrintOutcome outcome, const QString& printer = {}, const QString& detail = {})
{
    a.outcome = a.gaveUp ? (a.cancelled.load() ? PrintOutcome::Cancelled : PrintOutcome::NoAnswer) : outcome;
    a.printer = printer;
    a.detail = detail;
    a.finished.store(true);
}

// Straight to CUPS rather than through QPrinter: QPrinter drops the
// server's answer, so a refused job would look printed. One connection of
// our own carries every call, so every wait has our time limit.
void runPrintJob(const std::shared_ptr<PrintAttempt>& attempt)
{
    PrintAttempt& a = *attempt;
    a.exchange.start();
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectLimitMs, nullptr);
    if (!http)
        return finish(a, PrintOutcome::NoService);
    const std::unique_ptr<http_t, void (*)(http_t*)> connection(http, httpClose);
    httpSetTimeout(http, WaitStepSeconds, keepWaiting, &a);

    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest)
        return finish(a, PrintOutcome::NoDefault);
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(dest, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    const QString printer = QString::fromLocal8Bit(dest->name);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    if (state && QByteArray(state) == "5")
        return finish(a, PrintOutcome::Stopped, printer);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && QByteArray(accepting) == "false")
        return finish(a, PrintOutcome::NotAccepting, printer);

    a.sending.store(true);
    auto refused = [&] { finish(a, PrintOutcome::Refused, printer, QString::fromUtf8(cupsLastErrorString())); };
    a.exchange.restart();
    const int job = cupsCreateJob(http, dest->name, a.title.constData(), 0, nullptr);
    if (job == 0)
        return refused();
    a.exchange.restart();
    if (cupsStartDocument(http, dest->name, job, a.title.constData(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return refused();
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype at = 0; at < a.pdf.size(); at += Chunk) {
        a.exchange.restart();
        if (cupsWriteRequestData(http, a.pdf.constData() + at, size_t(std::min(Chunk, a.pdf.size() - at)))
            != HTTP_STATUS_CONTINUE)
            return refused();
    }
    a.exchange.restart();
    if (cupsFinishDocument(http, dest->name) > IPP_STATUS_OK_CONFLICTING)
        return refused();
    finish(a, PrintOutcome::Printed, printer);
}

// A PDF cut short prints as a blank page; only a whole one is sent.
bool wholePdf(const QByteArray& pdf)
{
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

// Keeps the interface running while the worker talks to CUPS, with a
// progress box that offers to cancel. Returns how the attempt ended.
PrintOutcome waitFor(PrintAttempt& a)
{
    QProgressDialog progress(QStringLiteral("Sayfa yazıcıya gönderiliyor..."), QStringLiteral("İptal"), 0, 0,
                             QApplication::activeWindow());
    progress.setWindowTitle(AppTexts::title());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(ProgressDelayMs);
    progress.setValue(0);

    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // Also what a loop ended by the application quitting leaves.
    PrintOutcome result = PrintOutcome::Cancelled;
    auto stop = [&](PrintOutcome outcome) {
        if (outcome != PrintOutcome::Printed && !a.finished.load())
            a.cancelled.store(true);
        result = outcome;
        loop.quit();
    };
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (a.finished.load())
            stop(a.outcome);
        // However CUPS itself waits, finding the printer never takes longer.
        else if (!a.sending.load() && clock.elapsed() > LookupLimitMs)
            stop(PrintOutcome::NoAnswer);
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { stop(PrintOutcome::Cancelled); });
    poll.start();
    loop.exec();
    return result;
}
}

PageOutput& PageOutput::current() { return Seam<PageOutput, QtPageOutput>::current(); }

void PageOutput::install(PageOutput* output) { Seam<PageOutput, QtPageOutput>::install(output); }

QString savedPdfStem(const QString& caption, const QDate& date)
{
    return caption + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy-MM-dd"));
}

void QtPageOutput::preview(const Page& page)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpA4(printer, page);
    // Saved as PDF from the print dialog, the page is proposed as "<caption>
    // <date>.pdf": Qt names it after the document, in the working folder,
    // which is the documents folder while the preview is open.
    const QWidget* window = QApplication::activeWindow();
    printer.setDocName(savedPdfStem(window ? window->windowTitle() : page.name(), Today::date()));
    const QString working = QDir::currentPath();
    QDir::setCurrent(documentsFolder());
    const auto back = qScopeGuard([&working] { QDir::setCurrent(working); });
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Baskı Önizleme"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* target) { paintOn(*target, page); });
    if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
        widget->setZoomMode(QPrintPreviewWidget::CustomZoom);
        widget->setZoomFactor(1.0);
    }
    // The whole screen even where no window manager honours "maximised".
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

void QtPageOutput::print(const Page& page, int copies)
{
    printPdf(page.name(), pagePdf(page, copies), copies);
}

void QtPageOutput::printPdf(const QString& title, const QByteArray& pdf, int)
{
    auto attempt = std::make_shared<PrintAttempt>();
    attempt->pdf = pdf;
    attempt->title = title.toUtf8();
    if (!wholePdf(attempt->pdf))
        throw PrintError(QStringLiteral("Yazdırılacak sayfa hazırlanamadı."));
    std::thread(runPrintJob, attempt).detach();

    const PrintOutcome outcome = waitFor(*attempt);
    // Read only once the worker has finished: it writes them last.
    const QString printer = attempt->finished.load() ? attempt->printer : QString();
    const QString detail = attempt->finished.load() ? attempt->detail : QString();
    switch (outcome) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled: return;
    case PrintOutcome::NoService:
        throw PrintError(QStringLiteral("Yazdırma hizmetine ulaşılamadı.\nBilgisayarın yazdırma hizmeti (CUPS) "
                                        "çalışmıyor olabilir; yeniden başlatıp tekrar deneyin."));
    case PrintOutcome::NoAnswer:
        throw PrintError(QStringLiteral("Yazdırma hizmeti yanıt vermiyor.\nBilgisayarın yazdırma hizmeti (CUPS) "
                                        "takılmış olabilir; biraz bekleyip yeniden \"Yazdır\" düğmesine basın. "
                                        "Hazırladığınız sayfa duruyor."));
    case PrintOutcome::NoDefault:
        throw PrintError(QStringLiteral("Varsayılan yazıcı bulunamadı.\nLütfen bir yazıcı kurup varsayılan yazıcı "
                                        "yapın, sonra yeniden \"Yazdır\" düğmesine basın."));
    case PrintOutcome::Stopped:
        throw PrintError(QStringLiteral("\"%1\" yazıcısı durdurulmuş.\nYazıcıyı yeniden etkinleştirip tekrar deneyin.")
                             .arg(printer));
    case PrintOutcome::NotAccepting:
        throw PrintError(QStringLiteral("\"%1\" yazıcısı şu anda yazdırma işi kabul etmiyor.\nYazıcının ayarlarını "
                                        "denetleyip tekrar deneyin.")
                             .arg(printer));
    case PrintOutcome::Refused:
        throw PrintError(QStringLiteral("\"%1\" yazıcısı yazdırma işini kabul etmedi:\n%2").arg(printer, detail));
    }
}

void RecordingOutput::preview(const Page& page)
{
    previews.append(page.name());
    if (echo)
        echo(QStringLiteral("preview: %1").arg(page.name()));
}

void RecordingOutput::print(const Page& page, int copies)
{
    record(page.name(), copies, copies, [&](const QString& file) { return writePagePdf(page, file, copies); });
    if (echo)
        echo(QStringLiteral("print: %1 copies %2").arg(page.name()).arg(copies));
}

void RecordingOutput::printPdf(const QString& title, const QByteArray& pdf, int pageCount)
{
    record(title, 1, pageCount, [&](const QString& file) { return saveFile(file, pdf); });
    if (echo)
        echo(QStringLiteral("print: %1 pages %2").arg(title).arg(pageCount));
}

void RecordingOutput::record(const QString& title, int copies, int pages,
                             const std::function<SaveResult(const QString&)>& write)
{
    if (failNextPrint) {
        failNextPrint = false;
        throw PrintError(QStringLiteral("Yazıcıya ulaşılamadı."));
    }
    if (!printDir.isEmpty()) {
        const QString file = QDir(printDir).filePath(QStringLiteral("%1-%2.pdf").arg(title).arg(jobs.size() + 1));
        if (const SaveResult written = write(file); !written) {
            writeFailure = written.english();
            throw WriteError(written.turkish());
        }
    }
    jobs.append({title, copies, pages});
}
