// libFuzzer target: decodes each input into a short run of velnor-batch
// actions (choices among the combos' real items, typed texts, check boxes,
// queued answers, clicks on enabled buttons and menu items, timer ticks,
// in-memory renders) and drives them through the BatchDriver against one
// set of windows made once, as a teacher's long session would. Refused
// actions are skipped.
// With VELNOR_FUZZ_TRACE=1 each action is printed before it runs, and each
// input ends with the velnor-batch command line that replays it.

#include "BatchDriver.h"
#include "Page.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "Startup.h"
#include "VelnorApplication.h"
#include "VelnorForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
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

template <class T>
bool usable(T* w, VelnorForm* form)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if constexpr (std::is_base_of_v<QWidget, T>)
        return w->isVisibleTo(form) && w->isEnabledTo(form);
    else
        return w->isEnabled();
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
        // Rendering is the fuzzer's own step: the page as a preview would draw it.
        QList<QPair<VelnorForm*, Page*>> pages;
        for (const auto& form : windows.windows())
            for (Page* p : form->pages())
                pages.append({form.get(), p});
        if (pages.isEmpty())
            return {};
        const auto& [form, page] = pages[in.pick(pages.size())];
        return {QStringLiteral("render"), form->objectName() + QLatin1Char('.') + page->name()};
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
    BatchDriver driver{[](const QString&) {}};
    bool trace = qEnvironmentVariableIntValue("VELNOR_FUZZ_TRACE") != 0;
};

Session* session = nullptr;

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
    qInstallMessageHandler(quietWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static VelnorApplication app(*argc, *argv);
    session = new Session;
    // Anything a window writes to the working directory lands in a scratch folder.
    QDir::setCurrent(session->workDir.path());
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &session->urls, "open");
    if (session->driver.run({}) != 0) {
        std::fprintf(stderr, "windows did not start: %s\n", qPrintable(session->driver.reason));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BatchDriver& driver = session->driver;
    const WindowSet& windows = *driver.windows();
    Bytes in(data, size);

    std::uint32_t seed = 0;
    for (int i = 0; i < 4; ++i)
        seed = seed << 8 | in.next();
    RandomSource::process().seed(seed);
    driver.dialogs.clearQueue();

    // Traced actions go out before they run, so a crash shows the one that made it.
    auto trace = [&](const QString& text) {
        if (session->trace) {
            std::fputs(text.toUtf8().constData(), stderr);
            std::fflush(stderr);
        }
    };
    QStringList script{QStringLiteral("--seed"), QString::number(seed)};
    for (int n = 0; n < MaxActions && !in.empty(); ++n) {
        QStringList action = nextAction(in, windows);
        if (action.isEmpty())
            continue;
        if (action.front() == QLatin1String("render")) {
            const QString target = action[1];
            action = QStringList{QStringLiteral("export"), target, QStringLiteral("render.png")};
            trace(QStringLiteral("  %1\n").arg(shellQuoted(action)));
            const int dot = int(target.indexOf(QLatin1Char('.')));
            if (const Page* page = windows.find(target.left(dot))->page(target.mid(dot + 1)))
                renderPageImage(*page);
            script << action;
            continue;
        }
        trace(QStringLiteral("  %1").arg(shellQuoted(action)));
        if (driver.run(action) == 0) {
            script << action;
            trace(QStringLiteral("\n"));
        } else {
            trace(QStringLiteral(" -> refused: %1\n").arg(driver.reason));
        }
    }
    trace(QStringLiteral("replay: velnor-batch %1\n").arg(shellQuoted(script)));

    // The recorders would otherwise grow for the whole run.
    driver.dialogs.log.clear();
    driver.output.jobs.clear();
    driver.output.previews.clear();
    return 0;
}

#include "FuzzBatch.moc"
