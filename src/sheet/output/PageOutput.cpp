#include "PageOutput.h"

#include "AppTexts.h"
#include "CupsLibrary.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Page.h"
#include "PageRenderer.h"
#include "Remembered.h"
#include "Seam.h"
#include "Today.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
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
// Cancelling a failed job and asking after a job's state come after a wait
// the teacher has already sat through, so they get a shorter one.
constexpr qint64 AfterwardsLimitMs = 1500;
// A quick job never flashes the progress box.
constexpr int ProgressDelayMs = 400;

// What a print attempt came to, as the worker thread tells it.
enum class PrintOutcome {
    Printed,
    NoLibrary,
    NoService,
    NoAnswer,
    Broken,
    NoDefault,
    Stopped,
    NotAccepting,
    Refused,
    MayHavePrinted,
    Cancelled
};

// Shared by the interface thread and the worker, which owns nothing else:
// the interface may stop waiting and leave the worker to end on its own.
struct PrintAttempt {
    QByteArray pdf;
    QByteArray title;

    std::atomic<bool> sending{false};
    std::atomic<bool> finished{false};

    // Written by the worker before `finished` is set.
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString printer;
    QString detail;

    // Stopping and "the whole document is out" exclude each other, so a job
    // is never both given up quietly and left to print. Returns whether the
    // document had all been sent.
    bool stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        return documentSent_;
    }
    bool stopped() const
    {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }
    bool markDocumentSent()
    {
        const std::lock_guard lock(mutex_);
        documentSent_ = !stopped_;
        return documentSent_;
    }

private:
    mutable std::mutex mutex_;
    bool stopped_ = false;
    bool documentSent_ = false;
};

// One wait for the print service: how long it may stay silent, and whose stop
// ends it (none for the clean-up that must run after a stop).
struct Waiting {
    const PrintAttempt* attempt = nullptr;
    qint64 limitMs = SilenceLimitMs;
    QElapsedTimer silence;
    bool gaveUp = false;

    bool stopped() const { return attempt && attempt->stopped(); }
};

// CUPS calls this each time a wait for the server ends empty-handed.
int keepWaiting(http_t*, void* data)
{
    auto* w = static_cast<Waiting*>(data);
    if (w->stopped() || w->silence.elapsed() >= w->limitMs) {
        w->gaveUp = true;
        return 0;
    }
    return 1;
}

struct Answer {
    enum Kind { Unreachable, Silent, Broken, Stopped, Answered };
    Kind kind = Unreachable;
    std::unique_ptr<ipp_t, void (*)(ipp_t*)> ipp{nullptr, [](ipp_t* p) { cups().ippDelete(p); }};
    // Why a server that answered refused, in its own words.
    QString refusal;
    // How much of the document went out before the exchange ended.
    qsizetype documentSent = 0;

    bool ok() const { return kind == Answered && refusal.isEmpty(); }
};

// One IPP request and its answer on a connection of its own. None of the CUPS
// library's request helpers is used: they reconnect, retry and authenticate
// on connections and time limits of their own.
Answer exchange(ipp_t* request, Waiting& w, const QByteArray& document = {},
                const std::function<bool()>& whenSent = {}, bool asOwner = false)
{
    Answer answer;
    const std::unique_ptr<ipp_t, void (*)(ipp_t*)> owned(request, [](ipp_t* p) { cups().ippDelete(p); });
    const char* server = cups().cupsServer();
    http_t* http = cups().httpConnect2(server, cups().ippPort(), nullptr, AF_UNSPEC, cups().cupsEncryption(), 1,
                                int(std::min<qint64>(w.limitMs, ConnectLimitMs)), nullptr);
    if (!http)
        return answer;
    const std::unique_ptr<http_t, void (*)(http_t*)> connection(http, [](http_t* h) { cups().httpClose(h); });
    cups().httpSetTimeout(http, WaitStepSeconds, keepWaiting, &w);
    auto ended = [&] {
        answer.kind = w.stopped() ? Answer::Stopped : w.gaveUp ? Answer::Silent : Answer::Broken;
        answer.ipp.reset();
        return std::move(answer);
    };

    w.gaveUp = false;
    w.silence.start();
    cups().httpClearFields(http);
    cups().httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    // On the local socket the server knows who we are from the socket itself;
    // cancelling a job needs that.
    const QByteArray owner = QByteArray("PeerCred ") + cups().cupsUser();
    if (asOwner && server[0] == '/')
        cups().httpSetField(http, HTTP_FIELD_AUTHORIZATION, owner.constData());
    cups().httpSetLength(http, cups().ippLength(request) + size_t(document.size()));
    if (cups().httpPost(http, "/"))
        return ended();
    for (ipp_state_t state; (state = cups().ippWrite(http, request)) != IPP_STATE_DATA;)
        if (state == IPP_STATE_ERROR)
            return ended();
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype at = 0; at < document.size(); at += Chunk) {
        if (w.stopped())
            return ended();
        w.silence.restart();
        const qsizetype size = std::min(Chunk, document.size() - at);
        if (cups().httpWrite2(http, document.constData() + at, size_t(size)) < 0)
            return ended();
        answer.documentSent = at + size;
    }
    if (cups().httpFlushWrite(http) < 0 || (whenSent && !whenSent()))
        return ended();

    w.silence.restart();
    http_status_t status;
    do
        status = cups().httpUpdate(http);
    while (status == HTTP_STATUS_CONTINUE);
    if (status == HTTP_STATUS_ERROR)
        return ended();
    answer.kind = Answer::Answered;
    if (status != HTTP_STATUS_OK) {
        answer.refusal = QString::fromUtf8(cups().httpStatus(status));
        return answer;
    }
    answer.ipp.reset(cups().ippNew());
    for (ipp_state_t state; (state = cups().ippRead(http, answer.ipp.get())) != IPP_STATE_DATA;)
        if (state == IPP_STATE_ERROR)
            return ended();
    if (const ipp_status_t code = cups().ippGetStatusCode(answer.ipp.get()); code > IPP_STATUS_OK_CONFLICTING) {
        ipp_attribute_t* message = cups().ippFindAttribute(answer.ipp.get(), "status-message", IPP_TAG_TEXT);
        answer.refusal = QString::fromUtf8(message ? cups().ippGetString(message, 0, nullptr) : cups().ippErrorString(code));
    }
    return answer;
}

ipp_t* requestFor(ipp_op_t operation, const QByteArray& printerUri)
{
    ipp_t* request = cups().ippNewRequest(operation);
    if (!printerUri.isEmpty())
        cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.constData());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().cupsUser());
    return request;
}

ipp_t* jobRequest(ipp_op_t operation, const QByteArray& printerUri, int job)
{
    ipp_t* request = requestFor(operation, printerUri);
    cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    return request;
}

QByteArray printerUri(const QByteArray& name)
{
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.constData());
    return uri;
}

// The printer the user chose over the server's default, where CUPS's own
// tools look for it: LPDEST, PRINTER (but not "lp"), then lpoptions.
QByteArray userDefaultPrinter()
{
    auto withoutInstance = [](const QByteArray& name) { return name.left(name.indexOf('/')); };
    if (const QByteArray name = qgetenv("LPDEST"); !name.isEmpty())
        return withoutInstance(name);
    if (const QByteArray name = qgetenv("PRINTER"); !name.isEmpty() && name != "lp")
        return withoutInstance(name);
    for (const QString& path : {QDir::homePath() + QStringLiteral("/.cups/lpoptions"), QStringLiteral("/etc/cups/lpoptions")}) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QList<QByteArray> words = file.readLine(4096).simplified().split(' ');
            if (words.size() >= 2 && words[0].toLower() == "default")
                return withoutInstance(words[1]);
        }
    }
    return {};
}

// The job's state in the teacher's words, or empty when the server does not
// say within a short wait.
QString jobState(const QByteArray& uri, int job)
{
    Waiting w;
    w.limitMs = AfterwardsLimitMs;
    ipp_t* request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, uri, job);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    const Answer answer = exchange(request, w);
    ipp_attribute_t* state = answer.ok() ? cups().ippFindAttribute(answer.ipp.get(), "job-state", IPP_TAG_ENUM) : nullptr;
    switch (state ? ipp_jstate_t(cups().ippGetInteger(state, 0)) : ipp_jstate_t(0)) {
    case IPP_JSTATE_PENDING: return QStringLiteral("bekliyor");
    case IPP_JSTATE_HELD: return QStringLiteral("bekletiliyor");
    case IPP_JSTATE_PROCESSING: return QStringLiteral("yazdırılıyor");
    case IPP_JSTATE_STOPPED: return QStringLiteral("durduruldu");
    case IPP_JSTATE_CANCELED: return QStringLiteral("iptal edildi");
    case IPP_JSTATE_ABORTED: return QStringLiteral("yarıda kesildi");
    case IPP_JSTATE_COMPLETED: return QStringLiteral("yazdırıldı");
    default: return {};
    }
}

// Best effort; true only when the server confirms the job is gone.
bool cancelJob(const QByteArray& uri, int job)
{
    Waiting w;
    w.limitMs = AfterwardsLimitMs;
    return exchange(jobRequest(IPP_OP_CANCEL_JOB, uri, job), w, {}, {}, true).ok();
}

void finish(PrintAttempt& a, PrintOutcome outcome, const QString& printer = {}, const QString& detail = {})
{
    a.outcome = outcome;
    a.printer = printer;
    a.detail = detail;
    a.finished.store(true);
}

// What an exchange that got no usable answer comes to.
PrintOutcome unanswered(const Answer& answer)
{
    switch (answer.kind) {
    case Answer::Unreachable: return PrintOutcome::NoService;
    case Answer::Silent: return PrintOutcome::NoAnswer;
    case Answer::Stopped: return PrintOutcome::Cancelled;
    case Answer::Broken:
    case Answer::Answered: break;
    }
    return PrintOutcome::Broken;
}

// Straight to CUPS rather than through QPrinter: QPrinter drops the
// server's answer, so a refused job would look printed. Every exchange has
// our time limit, and once the document may have reached the printer the
// job is never sent again nor cancelled.
void runPrintJob(const std::shared_ptr<PrintAttempt>& attempt)
{
    PrintAttempt& a = *attempt;
    if (!cupsAvailable())
        return finish(a, PrintOutcome::NoLibrary);
    Waiting w;
    w.attempt = &a;

    const QByteArray chosen = userDefaultPrinter();
    ipp_t* lookup = chosen.isEmpty() ? requestFor(IPP_OP_CUPS_GET_DEFAULT, {})
                                     : requestFor(IPP_OP_GET_PRINTER_ATTRIBUTES, printerUri(chosen));
    static const char* const wanted[] = {"printer-name", "printer-state", "printer-is-accepting-jobs"};
    cups().ippAddStrings(lookup, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)), nullptr, wanted);
    const Answer found = exchange(lookup, w);
    if (found.kind != Answer::Answered)
        return finish(a, unanswered(found));
    ipp_attribute_t* nameAttribute = found.ok() ? cups().ippFindAttribute(found.ipp.get(), "printer-name", IPP_TAG_NAME) : nullptr;
    if (!nameAttribute)
        return finish(a, PrintOutcome::NoDefault);
    const QByteArray name = cups().ippGetString(nameAttribute, 0, nullptr);
    const QString printer = QString::fromUtf8(name);
    if (ipp_attribute_t* state = cups().ippFindAttribute(found.ipp.get(), "printer-state", IPP_TAG_ENUM);
        state && cups().ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        return finish(a, PrintOutcome::Stopped, printer);
    if (ipp_attribute_t* accepting = cups().ippFindAttribute(found.ipp.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        accepting && !cups().ippGetBoolean(accepting, 0))
        return finish(a, PrintOutcome::NotAccepting, printer);

    a.sending.store(true);
    const QByteArray uri = printerUri(name);
    ipp_t* create = requestFor(IPP_OP_CREATE_JOB, uri);
    cups().ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, a.title.constData());
    const Answer created = exchange(create, w);
    if (created.kind != Answer::Answered)
        return finish(a, unanswered(created));
    if (!created.ok())
        return finish(a, PrintOutcome::Refused, printer, created.refusal);
    ipp_attribute_t* jobAttribute = cups().ippFindAttribute(created.ipp.get(), "job-id", IPP_TAG_INTEGER);
    if (!jobAttribute)
        return finish(a, PrintOutcome::Broken);
    const int job = cups().ippGetInteger(jobAttribute, 0);

    ipp_t* send = jobRequest(IPP_OP_SEND_DOCUMENT, uri, job);
    cups().ippAddString(send, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    cups().ippAddBoolean(send, IPP_TAG_OPERATION, "last-document", 1);
    bool wholeDocumentSent = false;
    const Answer sent = exchange(send, w, a.pdf, [&] { return wholeDocumentSent = a.markDocumentSent(); });
    if (sent.ok())
        return finish(a, PrintOutcome::Printed, printer);
    // Sent whole and then not answered: it may be printing already, and a
    // second job or a cancel could only double or cut the print.
    if (wholeDocumentSent && sent.kind != Answer::Answered)
        return finish(a, PrintOutcome::MayHavePrinted, printer, jobState(uri, job));
    // Part of it went out: only a confirmed cancel makes a second try safe.
    if (!cancelJob(uri, job) && sent.documentSent > 0 && sent.kind != Answer::Answered)
        return finish(a, PrintOutcome::MayHavePrinted, printer, jobState(uri, job));
    if (sent.kind == Answer::Answered)
        return finish(a, PrintOutcome::Refused, printer, sent.refusal);
    finish(a, unanswered(sent));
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
        // "İptal" after the whole document went out cannot unprint it.
        if (!a.finished.load() && a.stop() && outcome == PrintOutcome::Cancelled)
            outcome = PrintOutcome::MayHavePrinted;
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
    case PrintOutcome::NoLibrary:
        throw PrintError(QStringLiteral("Yazdırma kitaplığı (libcups2) açılamadı.\nBilgisayara \"libcups2\" paketini "
                                        "kurup yeniden \"Yazdır\" düğmesine basın. Hazırladığınız sayfa duruyor."));
    case PrintOutcome::NoService:
        throw PrintError(QStringLiteral("Yazdırma hizmetine ulaşılamadı.\nBilgisayarın yazdırma hizmeti (CUPS) "
                                        "çalışmıyor olabilir; yeniden başlatıp tekrar deneyin."));
    case PrintOutcome::NoAnswer:
        throw PrintError(QStringLiteral("Yazdırma hizmeti yanıt vermiyor.\nBilgisayarın yazdırma hizmeti (CUPS) "
                                        "takılmış olabilir; biraz bekleyip yeniden \"Yazdır\" düğmesine basın. "
                                        "Hazırladığınız sayfa duruyor."));
    case PrintOutcome::Broken:
        throw PrintError(QStringLiteral("Yazdırma hizmeti anlaşılmayan bir yanıt verdi.\nBilgisayarın yazdırma hizmeti "
                                        "(CUPS) bozulmuş olabilir; yeniden başlatıp tekrar deneyin."));
    case PrintOutcome::MayHavePrinted:
        throw PrintError(QStringLiteral("İş yazıcıya ulaştı, yazdırılıyor olabilir: yazıcının kuyruğuna bakınız.")
                         + (detail.isEmpty() ? QString() : QStringLiteral("\nİşin durumu: %1.").arg(detail)));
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

SendingHold::SendingHold(QWidget* window, std::initializer_list<QAbstractButton*> buttons) : window_(window)
{
    for (QAbstractButton* button : buttons)
        if (button) {
            buttons_.append({button, button->isEnabled()});
            button->setEnabled(false);
        }
    qApp->installEventFilter(this);
}

SendingHold::~SendingHold()
{
    qApp->removeEventFilter(this);
    for (const auto& [button, enabled] : buttons_)
        if (button)
            button->setEnabled(enabled);
}

bool SendingHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && window_ && widget->window() == window_;
}
