// libFuzzer target: decodes each input into a short run of velnor-batch
// actions (choices among the combos' real items, typed texts, check boxes,
// queued answers, clicks on enabled buttons and menu items, timer ticks,
// page exports) on two windows the input names, and drives them through a
// BatchDriver with the date and seed the input gives. Windows are kept
// between inputs, one set per date (a window shows the day its set started):
// a window an action named, or one an action made, showed or hid, is
// destroyed after the input and made afresh when next named, so that an
// input does the same whatever ran before it. TSV page exports are written
// to a scratch folder, emptied per input, through the same file writing the
// application uses, including names that cannot be written; PDF and PNG
// exports are drawn but not written, and print jobs are recorded.
// Refused actions are skipped; an action the driver carried out and then
// stopped on (an answer of the wrong kind, a file that could not be written)
// ends the input, as it ends a velnor-batch run.
// With VELNOR_FUZZ_TRACE=1 each action is printed before it runs, and each
// input ends with the velnor-batch command line that replays it. With
// VELNOR_FUZZ_CHECK=1 each input is run again on a driver of its own, and
// the run stops if the two differ in anything the input could see.

#include "BatchDriver.h"
#include "Page.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "Startup.h"
#include "Today.h"
#include "UserActions.h"
#include "VelnorApplication.h"
#include "VelnorForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Swallows every file or web address a window asks the desktop to open, so
// the fuzz loop never starts another program.
class UrlSink : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void open(const QUrl&) {}
};

// Reads the input a byte at a time; zeros once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    unsigned next() { return at_ < size_ ? data_[at_++] : 0u; }
    // One of n choices, 0 when n is 0.
    int pick(qsizetype n) { return n > 0 ? int(next() % unsigned(n)) : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// What teachers type and what breaks conversions: digits, blanks, signs,
// letters, Turkish letters, the numbers at the edge of 32 bits, and the
// largest and smallest numbers a five-character edit holds.
QString typedText(Bytes& in)
{
    static const QStringList whole{
        {}, QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("0"), QStringLiteral("-1"),
        QStringLiteral("+5"), QStringLiteral("2147483647"), QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"), QStringLiteral("-2147483649"), QStringLiteral("9999999999"),
        QStringLiteral("4294967296"), QStringLiteral("<b>Ayşe</b> & Co"), QStringLiteral("12,5"),
        QStringLiteral(" 7"), QStringLiteral("7 "), QStringLiteral("0x10"), QStringLiteral("1e3"),
        QStringLiteral("99999"), QStringLiteral("-9999"),
    };
    static const QString pieces = QStringLiteral("0123456789012345 +-abcZçğıİöşüÇĞŞÖÜ,./\t\n");
    const unsigned mode = in.next();
    if (mode % 4 == 0)
        return whole[in.pick(whole.size())];
    QString text;
    const int length = int(in.next() % 12);
    for (int i = 0; i < length; ++i)
        text += pieces[in.pick(pieces.size())];
    return text;
}

bool usable(QObject* control, VelnorForm* form)
{
    if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return UserActions(*form).usable(control);
}

// The windows one input acts on: two the input names (the same one twice
// at times), each made when first looked at. The main window is only ever
// the second: each of its buttons makes and shows a window, which then has
// to be made afresh for the next input.
class Focus {
public:
    Focus(Bytes& in, WindowSet& windows)
    {
        const QStringList& names = WindowSet::names();
        const QStringList tools = names.mid(1);
        for (const QStringList* from : {&tools, &names})
            if (VelnorForm* form = windows.find(from->at(in.pick(from->size()))); !forms_.contains(form))
                forms_ << form;
    }
    const QList<VelnorForm*>& forms() const { return forms_; }

private:
    QList<VelnorForm*> forms_;
};

// A window first, then one of its usable controls of kind T, so that the
// main window's many buttons do not crowd out the worksheet windows.
template <class T>
QPair<VelnorForm*, T*> pickUsable(Bytes& in, const Focus& focus)
{
    QList<QPair<VelnorForm*, QList<T*>>> offered;
    for (VelnorForm* form : focus.forms()) {
        QList<T*> controls;
        for (T* w : form->template findChildren<T*>())
            if (usable(w, form))
                controls << w;
        if (!controls.isEmpty())
            offered.append({form, controls});
    }
    if (offered.isEmpty())
        return {nullptr, nullptr};
    const auto& [form, controls] = offered[in.pick(offered.size())];
    return {form, controls[in.pick(controls.size())]};
}

QString dotted(VelnorForm* form, QObject* control) { return form->objectName() + QLatin1Char('.') + control->objectName(); }

enum class Act { Choose, Type, Check, Answer, Menu, Click, Tick, Show, Export };

// One byte's kind of action, by weight out of 32. An export takes
// milliseconds where most actions take microseconds, so exports come rarely.
Act actOf(unsigned byte)
{
    static const QPair<Act, unsigned> weights[] = {{Act::Choose, 9}, {Act::Type, 4}, {Act::Check, 3},
                                                   {Act::Answer, 3}, {Act::Menu, 2}, {Act::Click, 7},
                                                   {Act::Tick, 2}, {Act::Show, 1}, {Act::Export, 1}};
    unsigned k = byte % 32;
    for (const auto& [act, weight] : weights) {
        if (k < weight)
            return act;
        k -= weight;
    }
    return Act::Export;
}

// Decodes one action from the input; an empty list when there is nothing
// of that kind to act on. `drawn` counts the PDF and PNG exports decoded so
// far: an input draws one page at most (drawing takes tens of milliseconds
// under the sanitizers, and the fuzzer favours inputs that draw), its
// later exports are TSV files.
QStringList nextAction(Bytes& in, const Focus& focus, int& drawn)
{
    switch (actOf(in.next())) {
    case Act::Choose: {
        const auto [form, combo] = pickUsable<QComboBox>(in, focus);
        if (!combo || combo->count() == 0)
            return {};
        return {QStringLiteral("choose"), dotted(form, combo), combo->itemText(in.pick(combo->count()))};
    }
    case Act::Type: {
        const auto [form, edit] = pickUsable<QLineEdit>(in, focus);
        if (!edit)
            return {};
        return {QStringLiteral("type"), dotted(form, edit), typedText(in)};
    }
    case Act::Check: {
        const auto [form, box] = pickUsable<QCheckBox>(in, focus);
        if (!box)
            return {};
        return {QStringLiteral("check"), dotted(form, box), in.next() % 2 ? QStringLiteral("on") : QStringLiteral("off")};
    }
    case Act::Answer: {
        switch (in.next() % 4) {
        case 0: return {QStringLiteral("answer"), QStringLiteral("yes")};
        case 1: return {QStringLiteral("answer"), QStringLiteral("no")};
        case 2: return {QStringLiteral("answer"), QStringLiteral("cancel")};
        default: return {QStringLiteral("answer"), QStringLiteral("text:") + typedText(in)};
        }
    }
    case Act::Menu:
        if (const auto [form, item] = pickUsable<QAction>(in, focus); item)
            return {QStringLiteral("click"), dotted(form, item)};
        [[fallthrough]];
    case Act::Click: {
        const auto [form, button] = pickUsable<QAbstractButton>(in, focus);
        if (!button)
            return {};
        return {QStringLiteral("click"), dotted(form, button)};
    }
    case Act::Tick: {
        QList<VelnorForm*> owners;
        QList<QTimer*> timers;
        for (VelnorForm* form : focus.forms())
            for (QTimer* t : form->findChildren<QTimer*>())
                if (!t->objectName().isEmpty()) {
                    timers << t;
                    owners << form;
                }
        if (timers.isEmpty())
            return {};
        const int k = in.pick(timers.size());
        return {QStringLiteral("tick"), dotted(owners[k], timers[k]), QString::number(1 + in.next() % 3)};
    }
    case Act::Show:
        return {QStringLiteral("show"), focus.forms()[in.pick(focus.forms().size())]->objectName()};
    case Act::Export: {
        // Each format (PNG, the slowest to draw, one export in 256), a name
        // written twice in one input (the earlier file replaced), and names
        // that cannot be written.
        static const QStringList files{
            QStringLiteral("sheet.tsv"), QStringLiteral("sheet.pdf"), QStringLiteral("sheet.tsv"),
            QStringLiteral("missing/sheet.tsv"), QStringLiteral("folder.tsv"), QStringLiteral("sheet.pdf"),
        };
        const bool png = in.next() % 256 == 0;
        QString file = png ? QStringLiteral("sheet.png") : files[in.pick(files.size())];
        if (!file.endsWith(QLatin1String(".tsv")) && drawn++ > 0)
            file = QStringLiteral("sheet.tsv");
        QList<QPair<VelnorForm*, Page*>> pages;
        for (VelnorForm* form : focus.forms())
            for (Page* p : form->pages())
                pages.append({form, p});
        if (pages.isEmpty())
            return {};
        const auto& [form, page] = pages[in.pick(pages.size())];
        return {QStringLiteral("export"), form->objectName() + QLatin1Char('.') + page->name(), file};
    }
    }
    return {};
}

// A PDF or PNG export is drawn here instead of written: writing the PDF's
// fonts and compressed streams, or encoding the image, is Qt's and zlib's
// work, four fifths of the export's time under the sanitizers and none of
// this program's. The page is drawn as
// the export draws it, as vectors (a picture stands in for the PDF) or on the
// 96-dpi image, and the replay line keeps the export, which draws the same.
bool drawnInstead(const QStringList& action)
{
    return action[0] == QLatin1String("export")
        && (action[2].endsWith(QLatin1String(".pdf")) || action[2].endsWith(QLatin1String(".png")));
}

void draw(const Focus& focus, const QStringList& action)
{
    const QString window = action[1].section(QLatin1Char('.'), 0, 0);
    const QString pageName = action[1].section(QLatin1Char('.'), 1);
    for (VelnorForm* form : focus.forms()) {
        const Page* page = form->objectName() == window ? form->page(pageName) : nullptr;
        if (!page)
            continue;
        if (action[2].endsWith(QLatin1String(".png"))) {
            renderPageImage(*page);
        } else {
            QPicture picture;
            QPainter painter(&picture);
            renderPage(*page, painter);
        }
        return;
    }
}

QString shellQuoted(const QStringList& words)
{
    QStringList quoted;
    for (QString w : words)
        quoted << QLatin1Char('\'') + w.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
    return quoted.join(QLatin1Char(' '));
}

// Dates that change what the windows show: the 25 March greeting, a leap
// day, the turn of a year.
const QList<QDate> dates{QDate(2026, 3, 25), QDate(2026, 1, 5), QDate(2024, 2, 29), QDate(2026, 12, 31)};

// The scratch folder is in memory where the system offers one: every file
// is synced as it is written, which on a disk costs more than most inputs.
QString scratchTemplate()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/velnor-fuzz-XXXXXX")
                                                    : QDir::tempPath() + QStringLiteral("/velnor-fuzz-XXXXXX");
}

struct Session {
    QTemporaryDir workDir{scratchTemplate()};
    UrlSink urls;
    bool trace = qEnvironmentVariableIntValue("VELNOR_FUZZ_TRACE") != 0;
    bool check = qEnvironmentVariableIntValue("VELNOR_FUZZ_CHECK") != 0;
    // One driver per date, its windows kept from input to input.
    std::unique_ptr<BatchDriver> drivers[4];
    // Where the drivers' printed lines go, while an input's are compared.
    QStringList* printed = nullptr;
};

Session* session = nullptr;

std::unique_ptr<BatchDriver> newDriver()
{
    return std::make_unique<BatchDriver>([](const QString& line) {
        if (session->printed)
            *session->printed << line;
    });
}

// The scratch folder as every input first finds it: no files, and one
// folder where an export names a file.
void emptyWorkDir()
{
    QDirIterator it(session->workDir.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext())
        QFile::remove(it.next());
    QDir(session->workDir.path()).mkpath(QStringLiteral("folder.tsv"));
}

// The driver's own state as a fresh driver has it (its windows aside), with
// its seams the ones in use.
void readyForInput(BatchDriver& driver)
{
    Dialogs::install(&driver.dialogs);
    PageOutput::install(&driver.output);
    FileOpener::install(&driver.opener);
    driver.dialogs.clearQueue();
    driver.dialogs.log.clear();
    driver.dialogs.misfit.clear();
    driver.output.jobs.clear();
    driver.output.previews.clear();
    driver.output.printDir.clear();
    driver.output.failNextPrint = false;
    driver.output.writeFailure.clear();
    driver.opener.opened.clear();
    driver.opener.failNext = false;
    driver.reason.clear();
    driver.outputError.clear();
}

// Which windows are made, and which of those are shown.
QList<QPair<const VelnorForm*, bool>> madeAndShown(const WindowSet& windows)
{
    QList<QPair<const VelnorForm*, bool>> seen;
    for (const QString& name : WindowSet::names()) {
        const VelnorForm* form = windows.made(name);
        seen.append({form, form && form->isVisible()});
    }
    return seen;
}

// Enough for the longest run a window has (a ten-question game, started and
// answered to its end, takes eleven actions); each action more costs the
// fuzzer inputs a second, and the state a window can reach is shallower.
constexpr int MaxActions = 16;

struct InputRun {
    // The actions carried out, for the replay line.
    QStringList script;
    // Windows an action named, made, showed or hid.
    QSet<QString> touched;
};

// Decodes and drives the input's actions (what follows its seed and date).
InputRun runActions(BatchDriver& driver, Bytes in)
{
    // Traced actions go out before they run, so a crash shows the one that
    // made it; their texts are made only when tracing.
    auto trace = [](const auto& text) {
        if (session->trace) {
            std::fputs(QString(text()).toUtf8().constData(), stderr);
            std::fflush(stderr);
        }
    };
    InputRun run;
    WindowSet& windows = *driver.windows();
    const Focus focus(in, windows);
    int drawn = 0;
    for (int n = 0; n < MaxActions && !in.empty(); ++n) {
        const QStringList action = nextAction(in, focus, drawn);
        if (action.isEmpty())
            continue;
        trace([&] { return QStringLiteral("  %1").arg(shellQuoted(action)); });
        if (action[0] != QLatin1String("answer"))
            run.touched.insert(action[1].section(QLatin1Char('.'), 0, 0));
        const auto before = madeAndShown(windows);
        const qsizetype boxes = driver.dialogs.log.size();
        const int code = drawnInstead(action) ? (draw(focus, action), 0) : driver.run(action);
        const auto after = madeAndShown(windows);
        for (int k = 0; k < before.size(); ++k)
            if (before[k] != after[k])
                run.touched.insert(WindowSet::names()[k]);
        if (code == 0) {
            run.script << action;
            trace([] { return QStringLiteral("\n"); });
            continue;
        }
        // A box showed, so the action ran before the driver stopped on it.
        const bool carriedOut = driver.dialogs.log.size() != boxes;
        trace([&] { return QStringLiteral(" -> %1: %2\n").arg(carriedOut ? "stopped" : "skipped", driver.reason); });
        if (carriedOut) {
            run.script << action;
            break;
        }
    }
    return run;
}

// What an input could see of its run: the actions it took, every line the
// driver printed, the touched windows' states and the files written.
QStringList seenAfter(BatchDriver& driver, const InputRun& run, QStringList printed)
{
    QStringList seen = run.script;
    seen << QStringLiteral("--") << printed;
    QStringList touched = run.touched.values();
    touched.sort();
    session->printed = &seen;
    for (const QString& name : touched)
        driver.run({QStringLiteral("state"), name});
    session->printed = nullptr;
    QDirIterator it(session->workDir.path(), QDir::Files | QDir::Hidden | QDir::System);
    QStringList files;
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << QStringLiteral("%1 %2").arg(file.fileName()).arg(file.size());
    }
    files.sort();
    return seen << files;
}

// Qt's warnings (the offscreen platform cannot raise windows) would bury
// libFuzzer's report; they are kept only when tracing.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg || (session && session->trace))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Hash tables probe in the same order in every process, so that an input
    // replays to the same coverage.
    QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler(quietWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static VelnorApplication app(*argc, *argv);
    session = new Session;
    // Anything a window writes to the working directory lands in a scratch folder.
    QDir::setCurrent(session->workDir.path());
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &session->urls, "open");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    std::uint32_t seed = 0;
    for (int i = 0; i < 4; ++i)
        seed = seed << 8 | in.next();
    const int day = in.pick(dates.size());
    // Print jobs are recorded, not written: a job of 40 copies takes most of
    // a second, and exports write pages through the same code.
    const QStringList options{QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--date"),
                              dates[day].toString(Qt::ISODate)};
    // Seed and date as a velnor-batch run starts; the date's windows as the
    // inputs before left them, which is as they were made.
    auto start = [&](BatchDriver& driver) {
        readyForInput(driver);
        if (driver.run(options) != 0) {
            std::fprintf(stderr, "windows did not start: %s\n", qPrintable(driver.reason));
            std::abort();
        }
    };
    std::unique_ptr<BatchDriver>& kept = session->drivers[day];
    if (!kept)
        kept = newDriver();
    emptyWorkDir();
    QStringList printed;
    session->printed = session->check ? &printed : nullptr;
    start(*kept);
    const InputRun run = runActions(*kept, in);
    session->printed = nullptr;

    if (session->check) {
        const QStringList seen = seenAfter(*kept, run, printed);
        for (const QString& name : run.touched)
            kept->windows()->forget(name);
        emptyWorkDir();
        printed.clear();
        session->printed = &printed;
        std::unique_ptr<BatchDriver> fresh = newDriver();
        start(*fresh);
        const InputRun again = runActions(*fresh, in);
        session->printed = nullptr;
        const QStringList freshSeen = seenAfter(*fresh, again, printed);
        fresh.reset();
        if (seen != freshSeen) {
            std::fprintf(stderr, "kept windows did otherwise than fresh ones:\n--- kept\n%s\n--- fresh\n%s\n",
                         qPrintable(seen.join(QLatin1Char('\n'))), qPrintable(freshSeen.join(QLatin1Char('\n'))));
            std::abort();
        }
    }
    // Touched windows go; the next input that names one gets it made afresh.
    for (const QString& name : run.touched)
        kept->windows()->forget(name);
    // Windows deleted later by Qt go now, before the next input's start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Today::reset();
    if (session->trace)
        std::fprintf(stderr, "replay: velnor-batch %s\n", qPrintable(shellQuoted(options + run.script)));
    return 0;
}

#include "FuzzBatch.moc"
