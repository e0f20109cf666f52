/*
 * Drives the windows from a command line with no event loop. run() reads the leading --seed,
 * --date and --print-dir options, creates the window set, then performs one verb after another
 * through action(); each verb consumes its own arguments from a shared index. The driver installs
 * its own dialog, page-output and file-opener objects, whose messages go to out_, and checks them
 * for faults after every verb. Every stop is thrown as a Stop, which run() turns into the exit
 * code and the reason. runCommandLine() marks arguments whose bytes do not survive decoding, and a
 * file or folder name at one of those positions is refused before anything is written.
 */
#include "BatchDriver.h"

#include "ClassSet.h"
#include "CodeOpening.h"
#include "Handlers.h"
#include "Page.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "SafeFile.h"
#include "Startup.h"
#include "TFormTahta.h"
#include "Today.h"
#include "UserActions.h"
#include "VelnorForm.h"
#include "WorksheetWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTimer>

#include <charconv>
#include <utility>

namespace {

// What ends a script: exit code and a one-line reason.
struct Stop {
    // 2 for a script that is refused, 1 for output that could not be made or written.
    int code;
    QString reason;
};

// Ends the run with code 2 and the given reason; every check on the script's own words goes
// through here.
[[noreturn]] void refuse(const QString& reason) { throw Stop{2, reason}; }

// The classroom screen the board is exported for.
constexpr QSize BoardScreen(1920, 1080);

// A name Qt cannot hold would be written under another name.
[[noreturn]] void cannotWriteName(const QString& name, const char* what)
{
    // Counts as a write failure with code 1, not as a refused script.
    throw Stop{1, QStringLiteral("cannot write %1: the %2 name is not valid UTF-8").arg(name, QLatin1String(what))};
}

// Tells an optional count after a verb apart from the next verb: in "tick F.Timer1 5 show F" the 5
// is taken, and in "tick F.Timer1 show F" nothing is.
bool isInteger(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// Order matters: a QCheckBox is also a QAbstractButton and a QLabel is also a QFrame, so the more
// specific test comes first. A label with a panel frame is reported as a panel.
QString kindOf(const QObject* o)
{
    if (qobject_cast<const QCheckBox*>(o)) return QStringLiteral("checkbox");
    if (qobject_cast<const QAbstractButton*>(o)) return QStringLiteral("button");
    if (qobject_cast<const QComboBox*>(o)) return QStringLiteral("combo");
    if (qobject_cast<const QLineEdit*>(o)) return QStringLiteral("edit");
    if (qobject_cast<const QPlainTextEdit*>(o)) return QStringLiteral("memo");
    if (auto* label = qobject_cast<const QLabel*>(o))
        return label->frameShape() == QFrame::Panel ? QStringLiteral("panel") : QStringLiteral("label");
    if (qobject_cast<const QFrame*>(o)) return QStringLiteral("bevel");
    if (qobject_cast<const VelnorShape*>(o)) return QStringLiteral("shape");
    if (qobject_cast<const QGroupBox*>(o)) return QStringLiteral("group");
    if (qobject_cast<const QTimer*>(o)) return QStringLiteral("timer");
    if (qobject_cast<const QAction*>(o)) return QStringLiteral("menu");
    return QStringLiteral("widget");
}

// Supplies the kind column of a .tsv export.
QString cellKind(CellKind kind)
{
    switch (kind) {
    case CellKind::Label: return QStringLiteral("label");
    case CellKind::RichText: return QStringLiteral("richtext");
    case CellKind::Line: return QStringLiteral("line");
    case CellKind::Picture: return QStringLiteral("picture");
    case CellKind::Hand: return QStringLiteral("hand");
    }
    return {};
}

}

BatchDriver::BatchDriver(std::function<void(const QString&)> out)
    : out_(std::move(out))
{
    // The echoes are set before installing, so the installed objects report through out_ from the
    // start.
    dialogs.echo = out_;
    output.echo = out_;
    opener.echo = out_;
    Dialogs::install(&dialogs);
    PageOutput::install(&output);
    FileOpener::install(&opener);
}

BatchDriver::~BatchDriver()
{
    // The windows are torn down before the three installs are cleared to nullptr.
    windows_.reset();
    Dialogs::install(nullptr);
    PageOutput::install(nullptr);
    FileOpener::install(nullptr);
}

void BatchDriver::start()
{
    // A second call keeps the existing windows and their state.
    if (!windows_)
        windows_ = std::make_unique<WindowSet>();
}

int BatchDriver::run(const QStringList& args)
{
    try {
        int i = 0;
        bool seeded = false;
        std::uint32_t seed = 0;
        // Options come first, and each takes the next argument as its value. The loop stops at the
        // first argument not starting with "--", which begins the verbs: "--seed 7 show F" leaves
        // i at "show".
        for (; i < args.size() && args[i].startsWith(QLatin1String("--")); ++i) {
            const QString option = args[i];
            if (i + 1 >= args.size())
                refuse(QStringLiteral("%1 needs a value").arg(option));
            const QString value = args[++i];
            if (option == QLatin1String("--seed")) {
                bool ok = false;
                // toUInt accepts 0 to 4294967295; "-1" or "abc" is refused.
                seed = value.toUInt(&ok);
                if (!ok)
                    refuse(QStringLiteral("--seed needs a whole number from 0 to 4294967295, not '%1'").arg(value));
                seeded = true;
            } else if (option == QLatin1String("--date")) {
                // Exactly ten characters: Qt's ISO reading would take "2026-02-28junk" too.
                static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}")));
                // The pattern checks the shape and QDate checks the calendar: day 30 of month 02
                // fits the pattern but gives an invalid date.
                const QDate date = form.match(value).hasMatch() ? QDate::fromString(value, QStringLiteral("yyyy-MM-dd")) : QDate();
                if (!date.isValid())
                    refuse(QStringLiteral("--date needs YYYY-MM-DD, not '%1'").arg(value));
                Today::set(date);
            } else if (option == QLatin1String("--print-dir")) {
                // i has already moved to the value, so this tests the folder name's own position.
                if (mangled_.contains(i))
                    cannotWriteName(value, "folder");
                output.printDir = value;
            } else {
                refuse(QStringLiteral("unknown option %1").arg(option));
            }
        }
        // Windows are created only after the options are read, and the seed is applied after
        // creation, so the seeded sequence begins with the first verb.
        start();
        if (seeded)
            RandomSource::process().seed(seed);
        // Faults left from earlier are cleared so the first verb is not blamed for them.
        dialogs.misfit.clear();
        output.writeFailure.clear();
        while (i < args.size()) {
            // action() moves i past the verb and its arguments, so the loop ends when the
            // arguments are used up.
            action(args, i);
            // Faults inside a handler, where the window itself carried on.
            if (!dialogs.misfit.isEmpty())
                refuse(std::exchange(dialogs.misfit, {}));
            if (!output.writeFailure.isEmpty())
                throw Stop{1, std::exchange(output.writeFailure, {})};
            // outputError is checked after every verb but is not cleared here.
            if (!outputError.isEmpty())
                throw Stop{1, outputError};
        }
    } catch (const Stop& stop) {
        // The reason is kept in reason for the caller to report.
        reason = stop.reason;
        return stop.code;
    }
    return 0;
}

int BatchDriver::runCommandLine(const QList<QByteArray>& commandLine)
{
    QStringList arguments;
    mangled_.clear();
    for (const QByteArray& bytes : commandLine) {
        // A name whose bytes do not decode cleanly re-encodes to different bytes, and its index
        // goes into mangled_. That index is the same one run() uses.
        const QString argument = QFile::decodeName(bytes);
        if (QFile::encodeName(argument) != bytes)
            mangled_.insert(int(arguments.size()));
        arguments << argument;
    }
    const int code = run(arguments);
    // Cleared after the run, so a direct call to run() has nothing marked.
    mangled_.clear();
    return code;
}

// Finds a window by object name and refuses any name not found; the window set must already exist,
// which run() ensures through start().
VelnorForm* BatchDriver::window(const QString& name) const
{
    // The board is no window of the set: a worksheet window opens it.
    if (name == TFormTahta::InstanceName) {
        if (TFormTahta* board = TFormTahta::current())
            return board;
        refuse(QStringLiteral("%1 is not open: click a window's ButtonTahta first").arg(name));
    }
    VelnorForm* form = windows_->find(name);
    if (!form)
        refuse(QStringLiteral("unknown window %1").arg(name));
    return form;
}

void BatchDriver::action(const QStringList& args, int& i)
{
    // arg() refuses when the arguments run out, naming the verb and what was wanted.
    const QString verb = args[i++];
    auto arg = [&](const char* what) -> QString {
        if (i >= args.size())
            refuse(QStringLiteral("%1 needs %2").arg(verb, QString::fromLatin1(what)));
        return args[i++];
    };
    auto outFile = [&](const char* what) {
        // Checked before arg() moves i, so it tests the file name's own position.
        const bool kept = !mangled_.contains(i);
        const QString file = arg(what);
        if (!kept)
            cannotWriteName(file, "file");
        return file;
    };
    auto carriedOut = [](const ActionResult& result) {
        if (!result.done())
            refuse(result.reason);
    };
    // The control must exist before the action's other arguments are read.
    auto reached = [&](const char* what) {
        const QString dotted = arg(what);
        const int dot = int(dotted.indexOf(QLatin1Char('.')));
        // -1 means there is no dot and 0 means a leading dot, as in ".Button1"; both are refused.
        if (dot <= 0)
            refuse(QStringLiteral("'%1' is not WINDOW.CONTROL").arg(dotted));
        VelnorForm* form = window(dotted.left(dot));
        const QString name = dotted.mid(dot + 1);
        carriedOut(UserActions(*form).reach(name, ControlKind::Any));
        return std::pair{form, name};
    };

    if (verb == QLatin1String("show")) {
        VelnorForm* form = window(arg("WINDOW"));
        form->bringToFront();
        // No event loop runs here, so the activation is made by hand.
        form->FormActivate();
    } else if (verb == QLatin1String("choose")) {
        const auto [form, name] = reached("WINDOW.CONTROL");
        carriedOut(UserActions(*form).choose(name, arg("TEXT")));
    } else if (verb == QLatin1String("type")) {
        const auto [form, name] = reached("WINDOW.CONTROL");
        carriedOut(UserActions(*form).type(name, arg("TEXT")));
    } else if (verb == QLatin1String("check")) {
        const auto [form, name] = reached("WINDOW.CONTROL");
        const QString state = arg("on|off");
        // The second reach insists on a check box, so a control of another kind is refused before
        // the on/off word is judged.
        carriedOut(UserActions(*form).reach(name, ControlKind::CheckBox));
        if (state != QLatin1String("on") && state != QLatin1String("off"))
            refuse(QStringLiteral("check needs on or off, not '%1'").arg(state));
        carriedOut(UserActions(*form).check(name, state == QLatin1String("on")));
    } else if (verb == QLatin1String("answer")) {
        // The reply is queued for the next dialog that a later verb opens; "text:42" queues the
        // text "42".
        const QString answer = arg("yes|no|cancel|text:TEXT");
        if (answer == QLatin1String("yes"))
            dialogs.queueYes();
        else if (answer == QLatin1String("no"))
            dialogs.queueNo();
        else if (answer == QLatin1String("cancel"))
            dialogs.queueCancel();
        else if (answer.startsWith(QLatin1String("text:")))
            dialogs.queueText(answer.mid(5));
        else
            refuse(QStringLiteral("unknown answer '%1'").arg(answer));
    } else if (verb == QLatin1String("click")) {
        const auto [form, name] = reached("WINDOW.CONTROL");
        // A click that closed a preview changes this count, which is how the check below notices
        // it.
        const auto previews = output.previews.size();
        carriedOut(UserActions(*form).click(name));
        // Closing a preview gives the window back its focus.
        if (output.previews.size() != previews)
            form->FormActivate();
    } else if (verb == QLatin1String("tick")) {
        const auto [form, name] = reached("WINDOW.TIMER");
        int count = 1;
        // An integer after the timer gives the number of ticks; otherwise there is one tick.
        if (i < args.size() && isInteger(args[i]))
            count = args[i++].toInt();
        carriedOut(UserActions(*form).tick(name, count));
    } else if (verb == QLatin1String("draw") || verb == QLatin1String("drawlong")) {
        const bool wide = verb == QLatin1String("drawlong");
        if (i >= args.size() || !isInteger(args[i]))
            refuse(QStringLiteral("%1 needs at least one number").arg(verb));
        // Each integer that follows is the bound for one draw, printed in turn, and the first
        // non-integer is the next verb: "draw 6 6 show F" prints two numbers. drawlong uses
        // belowLong instead.
        while (i < args.size() && isInteger(args[i])) {
            const int n = args[i++].toInt();
            RandomSource& random = RandomSource::process();
            out_(QString::number(wide ? random.belowLong(n) : random.below(n)));
        }
    } else if (verb == QLatin1String("export")) {
        const QString dotted = arg("WINDOW.PAGE");
        // The page is named before the file, and the file name's position is checked for decoding.
        exportPage(dotted, outFile("FILE"));
    } else if (verb == QLatin1String("classset")) {
        const QString name = arg("WINDOW");
        VelnorForm* form = window(name);
        // Taken before arg() moves i; a list name that did not decode is passed to makeClassSet as
        // a message instead of being read.
        const bool listNameKept = !mangled_.contains(i);
        const QString list = arg("LISTFILE");
        const QString file = outFile("OUT.pdf");
        ClassSetOrder order;
        // --keys and --class may follow in any order; anything else ends the class-set arguments.
        while (i < args.size()) {
            if (args[i] == QLatin1String("--keys")) {
                ++i;
                order.keys = true;
            } else if (args[i] == QLatin1String("--class")) {
                ++i;
                order.className = arg("TEXT");
            } else {
                break;
            }
        }
        makeClassSet(form, list, listNameKept, file, order);
    } else if (verb == QLatin1String("code")) {
        const QString typed = arg("TEXT");
        CodeOpening opened;
        runGuarded([&] { opened = openSheetCode(*windows_, typed); });
        if (!opened) {
            // Told as the main window tells it, then the run stops.
            dialogs.error(opened.turkish);
            refuse(opened.english);
        }
        // On success, the opened window and its current page are printed as WINDOW.PAGE.
        out_(QStringLiteral("sheet: %1.%2").arg(opened.window->objectName(), opened.window->currentPage().name()));
    } else if (verb == QLatin1String("state")) {
        printState(window(arg("WINDOW")));
    } else {
        refuse(QStringLiteral("unknown action '%1'").arg(verb));
    }
}

void BatchDriver::printState(VelnorForm* form)
{
    // A header row comes first, then the window itself, then one tab-separated row per named
    // control. Text fields go through escapeLine, and combo items are joined with "|".
    out_(QStringLiteral("name\tkind\tvisible\tenabled\ttext\titems\tselected"));
    auto row = [&](const QString& name, const QString& kind, bool visible, bool enabled, const QString& text,
                   const QStringList& items = {}, const QString& selected = {}) {
        out_(QStringList{name, kind, QString::number(visible), QString::number(enabled), escapeLine(text),
                         escapeLine(items.join(QLatin1Char('|'))), escapeLine(selected)}
                 .join(QLatin1Char('\t')));
    };
    row(form->objectName(), QStringLiteral("window"), form->isVisible(), form->isEnabled(), form->windowTitle());
    // findChildren searches the whole tree; unnamed objects and Qt's own "qt_" objects are left
    // out.
    for (QObject* o : form->findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QString kind = kindOf(o);
        auto* w = qobject_cast<QWidget*>(o);
        // Visibility and enablement are judged relative to the form, so a form that is not shown
        // still reports its controls as they stand within it.
        const bool visible = w ? w->isVisibleTo(form) : true;
        bool enabled = w ? w->isEnabledTo(form) : true;
        QString text;
        QStringList items;
        QString selected;
        if (auto* box = qobject_cast<QCheckBox*>(o)) {
            text = box->text();
            selected = box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            text = button->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
            for (int k = 0; k < combo->count(); ++k)
                items << combo->itemText(k);
            text = combo->currentText();
            // selected stays empty when the combo has no current item, while text is still read
            // from it.
            selected = combo->currentIndex() < 0 ? QString() : combo->currentText();
        } else if (auto* edit = qobject_cast<QLineEdit*>(o)) {
            text = edit->text();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(o)) {
            text = memo->toPlainText();
        } else if (auto* label = qobject_cast<QLabel*>(o)) {
            text = label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
            text = group->title();
        } else if (auto* timer = qobject_cast<QTimer*>(o)) {
            // For a timer, the enabled column says whether it runs, and text is its interval.
            enabled = timer->isActive();
            text = QString::number(timer->interval());
        } else if (auto* item = qobject_cast<QAction*>(o)) {
            text = item->text();
            enabled = item->isEnabled();
        } else if (!w) {
            continue;
        }
        row(name, kind, visible, enabled, text, items, selected);
    }
}

void BatchDriver::makeClassSet(VelnorForm* form, const QString& listFile, bool listNameKept, const QString& file,
                               ClassSetOrder order)
{
    // Only a worksheet window with a class-set button qualifies, and that button must also pass
    // usable().
    auto* sheets = qobject_cast<WorksheetWindow*>(form);
    if (!sheets || !sheets->classSetButton())
        refuse(QStringLiteral("%1 makes no class sets").arg(form->objectName()));
    if (!UserActions(*form).usable(sheets->classSetButton()))
        refuse(QStringLiteral("%1 is disabled").arg(sheets->classSetButton()->objectName()));
    ClassList list;
    if (listNameKept) {
        list = readClassList(listFile);
    } else {
        list.turkish = QStringLiteral("\"%1\" sınıf listesi açılamadı: dosyanın adında UTF-8 olmayan karakterler var.\n"
                                      "Dosyayı yeniden adlandırıp (ör. \"4b.txt\") yeniden deneyin.")
                           .arg(listFile);
        list.english = QStringLiteral("cannot read the class list %1: its name is not valid UTF-8").arg(listFile);
    }
    if (!list.usable()) {
        // Told as the window tells it, then the run stops.
        dialogs.error(list.turkish);
        refuse(list.english);
    }
    order.pupils = list.pupils;
    // Answer keys are made only if the window offers them.
    order.keys = order.keys && sheets->offersAnswerKeys();
    std::optional<ClassSetPdf> set;
    runGuarded([&] { set = ::makeClassSet(*sheets, order); });
    if (!set)
        refuse(QStringLiteral("the class set was not made: %1 did not make a sheet").arg(form->objectName()));
    // A failed save stops the run with code 1 and the save's English message.
    if (const SaveResult written = saveFile(file, set->pdf); !written)
        throw Stop{1, written.english()};
}

void BatchDriver::exportPage(const QString& dotted, const QString& file)
{
    // The split is at the first dot, and a trailing ".key" asks for the answer key: "F.Sayfa1.key"
    // gives window F and page Sayfa1, with the key wanted.
    const int dot = int(dotted.indexOf(QLatin1Char('.')));
    if (dot <= 0)
        refuse(QStringLiteral("'%1' is not WINDOW.PAGE").arg(dotted));
    VelnorForm* form = window(dotted.left(dot));
    QString pageName = dotted.mid(dot + 1);
    const bool wantKey = pageName.endsWith(QLatin1String(".key"));
    if (wantKey)
        pageName.chop(4);
    // The board's Pano page is drawn as a picture at 1920 × 1080 and can only go to .png.
    if (auto* board = qobject_cast<TFormTahta*>(form); board && pageName == QLatin1String("Pano")) {
        if (!file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            refuse(QStringLiteral("the board exports .png, not %1").arg(file));
        const QByteArray png = board->png(BoardScreen);
        if (png.isEmpty())
            throw Stop{1, QStringLiteral("the board could not be drawn")};
        if (const SaveResult written = saveFile(file, png); !written)
            throw Stop{1, written.english()};
        return;
    }
    const Page* page = form->page(pageName);
    if (!page)
        refuse(QStringLiteral("unknown page %1 in %2").arg(pageName, form->objectName()));
    // key holds the built answer page and page points into it, so key must live until the write
    // below is done.
    std::optional<Page> key;
    if (wantKey) {
        key = form->answerKey(pageName);
        if (!key)
            refuse(QStringLiteral("%1 in %2 has no answer key: no sheet has been made").arg(pageName, form->objectName()));
        page = &*key;
    }

    SaveResult written;
    // The extension, in any letter case, chooses the format; any other extension is refused.
    if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        written = writePagePdf(*page, file);
    } else if (file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        written = writePagePng(*page, file);
    } else if (file.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive)) {
        // New columns go at the end, so readers of the first eight keep working.
        // One text appended to, not a list of fields per cell: pages have hundreds of cells.
        QString out = QStringLiteral("name\tkind\tleft\ttop\twidth\theight\tvisible\ttext\tangle\tlength\tshaded\n");
        const auto field = [&out](const QString& value) { out += value; out += QLatin1Char('\t'); };
        // Writes the digits without a temporary string; 16 characters hold any int with its sign.
        const auto integer = [&out](int value, char after) {
            char digits[16];
            const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
            out += QLatin1StringView(digits, end - digits);
            out += QLatin1Char(after);
        };
        for (const Cell& c : page->cells()) {
            const QRect r = layoutRect(c);
            const bool hand = c.kind == CellKind::Hand;
            field(c.name);
            field(cellKind(c.kind));
            integer(r.left(), '\t');
            integer(r.top(), '\t');
            integer(r.width(), '\t');
            integer(r.height(), '\t');
            integer(c.printed(), '\t');
            field(escapeLine(c.text));
            // The angle and length columns are filled only for hands, and other cells leave both
            // empty: a hand of width 40 gives length 20.
            field(hand ? QString::number(c.angle) : QString());
            if (hand)
                integer(c.width / 2, '\t');
            else
                out += QLatin1Char('\t');
            // shaded ends the row with the newline.
            integer(c.shaded, '\n');
        }
        // The whole table is saved as UTF-8.
        written = saveFile(file, out.toUtf8());
    } else {
        refuse(QStringLiteral("export writes .pdf, .png or .tsv, not %1").arg(file));
    }
    if (!written)
        throw Stop{1, written.english()};
}
