// libFuzzer target: decodes each input into a short run of velnor-batch
// actions (choices among the combos' real items, typed texts, check boxes,
// queued answers, clicks on enabled buttons and menu items, timer ticks,
// page exports) and drives them through a BatchDriver with windows of its
// own, made afresh for every input with the date and seed the input gives,
// so that an input does the same whatever ran before it. Page exports and
// print jobs are written to a scratch folder, emptied per input, through the
// same file writing the application uses, including names that cannot be
// written. Refused actions are skipped; an action the driver carried out and
// then stopped on (an answer of the wrong kind, a file that could not be
// written) ends the input, as it ends a velnor-batch run.
// With VELNOR_FUZZ_TRACE=1 each action is printed before it runs, and each
// input ends with the velnor-batch command line that replays it.

#include "BatchDriver.h"
#include "Page.h"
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
#include <QHashFunctions>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <cstdio>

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

// A window first, then one of its usable controls of kind T, so that the
// main window's many buttons do not crowd out the worksheet windows.
template <class T>
QPair<VelnorForm*, T*> pickUsable(Bytes& in, const WindowSet& windows)
{
    QList<QPair<VelnorForm*, QList<T*>>> offered;
    for (const auto& form : windows.windows()) {
        QList<T*> controls;
        for (T* w : form->template findChildren<T*>())
            if (usable(w, form.get()))
                controls << w;
        if (!controls.isEmpty())
            offered.append({form.get(), controls});
    }
    if (offered.isEmpty())
        return {nullptr, nullptr};
    const auto& [form, controls] = offered[in.pick(offered.size())];
    return {form, controls[in.pick(controls.size())]};
}

QString dotted(VelnorForm* form, QObject* control) { return form->objectName() + QLatin1Char('.') + control->objectName(); }

// Decodes one action from the input; an empty list when there is nothing
// of that kind to act on.
QStringList nextAction(Bytes& in, const WindowSet& windows)
{
    switch (in.next() % 10) {
    case 0:
    case 1: {
        const auto [form, combo] = pickUsable<QComboBox>(in, windows);
        if (!combo || combo->count() == 0)
            return {};
        return {QStringLiteral("choose"), dotted(form, combo), combo->itemText(in.pick(combo->count()))};
    }
    case 2: {
        const auto [form, edit] = pickUsable<QLineEdit>(in, windows);
        if (!edit)
            return {};
        return {QStringLiteral("type"), dotted(form, edit), typedText(in)};
    }
    case 3: {
        const auto [form, box] = pickUsable<QCheckBox>(in, windows);
        if (!box)
            return {};
        return {QStringLiteral("check"), dotted(form, box), in.next() % 2 ? QStringLiteral("on") : QStringLiteral("off")};
    }
    case 4: {
        switch (in.next() % 4) {
        case 0: return {QStringLiteral("answer"), QStringLiteral("yes")};
        case 1: return {QStringLiteral("answer"), QStringLiteral("no")};
        case 2: return {QStringLiteral("answer"), QStringLiteral("cancel")};
        default: return {QStringLiteral("answer"), QStringLiteral("text:") + typedText(in)};
        }
    }
    case 5:
        if (const auto [form, item] = pickUsable<QAction>(in, windows); item)
            return {QStringLiteral("click"), dotted(form, item)};
        [[fallthrough]];
    case 6: {
        const auto [form, button] = pickUsable<QAbstractButton>(in, windows);
        if (!button)
            return {};
        return {QStringLiteral("click"), dotted(form, button)};
    }
    case 7: {
        QList<VelnorForm*> owners;
        QList<QTimer*> timers;
        for (const auto& form : windows.windows())
            for (QTimer* t : form->findChildren<QTimer*>())
                if (!t->objectName().isEmpty()) {
                    timers << t;
                    owners << form.get();
                }
        if (timers.isEmpty())
            return {};
        const int k = in.pick(timers.size());
        return {QStringLiteral("tick"), dotted(owners[k], timers[k]), QString::number(1 + in.next() % 3)};
    }
    case 8: {
        const auto& all = windows.windows();
        return {QStringLiteral("show"), all[in.pick(all.size())]->objectName()};
    }
    default: {
        // Each format, a name written twice in one input (the earlier file
        // replaced), and names that cannot be written.
        static const QStringList files{
            QStringLiteral("sheet.pdf"), QStringLiteral("sheet.png"), QStringLiteral("sheet.tsv"),
            QStringLiteral("sheet.pdf"), QStringLiteral("missing/sheet.pdf"), QStringLiteral("folder.png"),
        };
        QList<QPair<VelnorForm*, Page*>> pages;
        for (const auto& form : windows.windows())
            for (Page* p : form->pages())
                pages.append({form.get(), p});
        if (pages.isEmpty())
            return {};
        const auto& [form, page] = pages[in.pick(pages.size())];
        return {QStringLiteral("export"), form->objectName() + QLatin1Char('.') + page->name(), files[in.pick(files.size())]};
    }
    }
}

QString shellQuoted(const QStringList& words)
{
    QStringList quoted;
    for (QString w : words)
        quoted << QLatin1Char('\'') + w.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
    return quoted.join(QLatin1Char(' '));
}

struct Session {
    QTemporaryDir workDir;
    UrlSink urls;
    bool trace = qEnvironmentVariableIntValue("VELNOR_FUZZ_TRACE") != 0;
};

Session* session = nullptr;

// Dates that change what the windows show: the 25 March greeting, a leap
// day, the turn of a year.
const QList<QDate> dates{QDate(2026, 3, 25), QDate(2026, 1, 5), QDate(2024, 2, 29), QDate(2026, 12, 31)};

// The scratch folder as every input first finds it: no files, and one
// folder where an export names a file.
void emptyWorkDir()
{
    QDirIterator it(session->workDir.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext())
        QFile::remove(it.next());
    QDir(session->workDir.path()).mkpath(QStringLiteral("folder.png"));
}

constexpr int MaxActions = 24;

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
    const QDate date = dates[in.pick(dates.size())];
    const QStringList options{QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--date"),
                              date.toString(Qt::ISODate), QStringLiteral("--print-dir"), QStringLiteral(".")};
    emptyWorkDir();

    // Traced actions go out before they run, so a crash shows the one that made it.
    auto trace = [&](const QString& text) {
        if (session->trace) {
            std::fputs(text.toUtf8().constData(), stderr);
            std::fflush(stderr);
        }
    };
    QStringList script = options;
    {
        // Fresh windows, seed and date, exactly as a velnor-batch run starts.
        BatchDriver driver([](const QString&) {});
        if (driver.run(options) != 0) {
            std::fprintf(stderr, "windows did not start: %s\n", qPrintable(driver.reason));
            std::abort();
        }
        const WindowSet& windows = *driver.windows();
        for (int n = 0; n < MaxActions && !in.empty(); ++n) {
            const QStringList action = nextAction(in, windows);
            if (action.isEmpty())
                continue;
            trace(QStringLiteral("  %1").arg(shellQuoted(action)));
            const qsizetype boxes = driver.dialogs.log.size();
            if (driver.run(action) == 0) {
                script << action;
                trace(QStringLiteral("\n"));
                continue;
            }
            // A box showed, so the action ran before the driver stopped on it.
            const bool carriedOut = driver.dialogs.log.size() != boxes;
            trace(QStringLiteral(" -> %1: %2\n").arg(carriedOut ? "stopped" : "skipped", driver.reason));
            if (carriedOut) {
                script << action;
                break;
            }
        }
    }
    // Windows deleted later by Qt go now, before the next input's start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Today::reset();
    trace(QStringLiteral("replay: velnor-batch %1\n").arg(shellQuoted(script)));
    return 0;
}

#include "FuzzBatch.moc"
