/*
 * Drives each worksheet window through many option settings and checks the board it opens. The
 * board's problems must match the sheet's slots, and each problem must draw whole inside a small
 * board, with and without its answer. Further tests cover buttons and keys, the board's own copy
 * of the sheet, and the batch driver's state rows and export. requestsFor makes the requests from
 * one seeded RandomSource per window. For the four operations it also records the replies a
 * yes-saying teacher gives, so each request replays without asking. Tests reach the board only
 * through openBoard, which clicks ButtonTahta and takes TFormTahta::current().
 */
#include "AnswerKey.h"
#include "BoardProblem.h"
#include "DortIslemCatalogue.h"
#include "DortIslemSheet.h"
#include "InkCheck.h"
#include "KesirPage.h"
#include "SheetMakers.h"
#include "Startup.h"
#include "TFormTahta.h"
#include "TestSupport.h"
#include "WorksheetWindow.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// The windows the data-driven test runs over, one data row each; a window not listed here is not
// checked.
const SheetWindow Windows[] = {SheetWindow::Saat,    SheetWindow::Romen,          SheetWindow::Ritmik,
                               SheetWindow::Sayilar, SheetWindow::Olculer,        SheetWindow::Kesir,
                               SheetWindow::KesirAlistirma, SheetWindow::Ondalik, SheetWindow::DortIslem,
                               SheetWindow::Sudoku};

// Says yes to every question and types 7.
class YesAsker : public Asker {
public:
    bool question(const QString&) override { return true; }
    QString input(const QString&, const QString&) override { return QStringLiteral("7"); }
};

// The four operations' kinds, each in the column and the side-by-side layout
// it allows, with the replies a teacher saying yes gives.
QVector<SheetRequest> dortIslemRequests(RandomSource& random)
{
    // Kinds come from the catalogue in index order, and each kind index is stored in its choice.
    QVector<SheetRequest> requests;
    const QVector<ExerciseKind>& kinds = DortIslemCatalogue::kinds();
    for (int k = 0; k < kinds.size(); ++k) {
        for (Layout layout : {Layout::Column, Layout::SideBySide}) {
            // A side-by-side-only kind skips the column layout, so it yields one request and every
            // other kind yields two.
            if (kinds[k].sideBySideOnly && layout == Layout::Column)
                continue;
            // Both settings take the value the catalogue marks as selected, with normal spacing
            // over the whole page.
            const DortIslemChoice choice{k, kinds[k].first.selected, kinds[k].second.selected, layout, Spacing::Normal,
                                         PagePart::WholePage};
            // The request keeps the source's state before the trial draw, so a sheet made from it
            // starts where the trial did.
            SheetRequest request = dortIslemRequest(choice, random.state());
            YesAsker teacher;
            RecordingAsker recorder(teacher);
            // The trial draws on a copy: the recorder keeps each reply the teacher gives, while
            // random is not moved by the drawing.
            RandomSource trial = random;
            drawDortIslem(choice, trial, recorder);
            // With the replies stored, the sheet can be made again later without any question
            // being asked.
            request.replies = recorder.replies;
            requests << request;
            // One draw moves random on, so the next request starts from a different state.
            random.below(1000);
        }
    }
    return requests;
}

// Requests spread over a window's options: the first option (the kind, in
// most windows) through all its values, the others drawn; a wide option (a
// number the teacher types) takes one of its ends or a value between.
QVector<SheetRequest> requestsFor(SheetWindow window)
{
    RandomSource random;
    // Seeding by the window's number makes each window's requests the same on every run.
    random.seed(uint(window) * 101);
    if (window == SheetWindow::DortIslem)
        return dortIslemRequests(random);
    const OptionSizes sizes = sheetOptionSizes(window);
    // A separate generator picks the values of the later options, so those picks never move
    // random.
    std::mt19937 pick{uint(window)};
    // Options of up to 32 values cycle through all of them; wider ones cycle through five fixed
    // points, e.g. a size of 1000 gives 0, 8, 13, 100, 999.
    const auto valueOf = [&](int size, int index) {
        if (size <= 32)
            return index % size;
        const int values[] = {0, 8, 13, 100, size - 1};
        return values[index % 5];
    };
    QVector<SheetRequest> requests;
    // At least eight requests, or twice the first option's size capped at 32: a size of 3 gives 8
    // requests, 10 gives 20, 50 gives 64.
    const int count = std::max(8, 2 * std::min(sizes[0], 32));
    for (int i = 0; i < count; ++i) {
        // Each request captures the state before the draw at the end of this pass, so consecutive
        // requests start apart.
        SheetRequest request{window, {}, {}, random.state()};
        for (int o = 0; o < sizes.size(); ++o)
            request.options << requestOption(valueOf(sizes[o], o == 0 ? i : int(pick() % 1000)), sizes[o]);
        requests << request;
        random.below(1000);
    }
    return requests;
}

// Looks a window up by its name; the tests cannot go on without it, so a missing one stops the run
// with qFatal.
WorksheetWindow& windowOf(WindowSet& windows, SheetWindow window)
{
    auto* found = qobject_cast<WorksheetWindow*>(windows.find(sheetWindowName(window)));
    if (!found)
        qFatal("no window for %d", int(window));
    return *found;
}

// Names of the page's printed cells that belong to the slot, in page order, for comparing with a
// board problem's cell names.
QStringList printedIn(const Page& page, const BoardSlot& slot)
{
    QStringList names;
    for (const Cell& c : page.cells())
        if (c.printed() && belongsTo(c.name, slot))
            names << c.name;
    return names;
}

// Every cell name in page order, printed or not.
QStringList names(const Page& page)
{
    QStringList all;
    for (const Cell& c : page.cells())
        all << c.name;
    return all;
}

// What is wrong with a problem drawn on a small board: ink at its edge (the
// problem cut, or touching), or no ink at all.
QString drawingFault(const BoardProblem& problem, bool answer)
{
    // A 480 x 270 image stands for a small board; drawing into its full rect tests that a problem
    // fits it.
    QImage image(480, 270, QImage::Format_RGB32);
    {
        // The painter lives in its own scope, so painting ends before the pixels are read.
        QPainter painter(&image);
        drawBoardProblem(painter, problem, answer, QRectF(image.rect()));
    }
    // A two-pixel margin: dark ink inside it counts as at the edge.
    const QRect inside = image.rect().adjusted(2, 2, -2, -2);
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Gray above 200 is background; anything darker is ink.
            if (qGray(row[x]) > 200)
                continue;
            any = true;
            if (!inside.contains(x, y))
                return QStringLiteral("ink at the edge, %1,%2").arg(x).arg(y);
        }
    }
    // An empty string means no fault.
    return any ? QString() : QStringLiteral("no ink");
}

// Clicks the board button as a user would; a refused click stops the run with the refusal text,
// and the board returned is whichever one TFormTahta::current() names after the click.
TFormTahta& openBoard(WorksheetWindow& window)
{
    TestUser user(window);
    if (!user.click(QStringLiteral("ButtonTahta")))
        qFatal("%s", qPrintable(user.refusal()));
    return *TFormTahta::current();
}

// Every cell text in page order, to tell two sheets' contents apart.
QStringList texts(const Page& page)
{
    QStringList all;
    for (const Cell& c : page.cells())
        all << c.text;
    return all;
}

}

// Each test builds ScriptedSeams before its WindowSet and opens boards through openBoard.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    // For every worksheet window and sheets over its options: each answer
    // of the key and each printed cell of the sheet stands in at most one
    // slot (the answers in exactly one), the board's problem k holds the
    // printed cells of the page's slot k and the key's answers named after
    // them, and each is drawn whole, clear of the board's edge, the ink rule
    // kept by the problem alone.
    void everyWindowsProblemsComeFromItsSlots_data()
    {
        QTest::addColumn<int>("window");
        for (SheetWindow w : Windows)
            QTest::addRow("window %d", int(w)) << int(w);
    }
    // Runs every request for one window, skips those without a board, and requires at least one
    // board to be checked.
    void everyWindowsProblemsComeFromItsSlots()
    {
        QFETCH(int, window);
        ScriptedSeams seams;
        WindowSet windows;
        WorksheetWindow& w = windowOf(windows, SheetWindow(window));
        int made = 0;
        for (const SheetRequest& request : requestsFor(SheetWindow(window))) {
            // Requests the window does not show are passed over.
            if (!w.showRequestedSheet(request))
                continue;
            const QString sheetName = sheetCode(request);
            const QVector<BoardSlot> held = w.boardSlots();
            // The board button is on exactly when the preview is on and the sheet has at least one
            // slot.
            QCOMPARE(w.boardButton()->isEnabled(), w.previewButton()->isEnabled() && !held.isEmpty());
            if (!w.boardButton()->isEnabled())
                continue;
            ++made;
            const Page sheet = w.sheetAsPrinted();
            // The key is optional; pages without one skip the key checks below.
            const std::optional<Page> key = w.answerKey(w.currentPage().name());
            // Counts how many of the sheet's slots claim a cell by its name.
            const auto slotsHolding = [&](const Cell& c) {
                return std::count_if(held.begin(), held.end(), [&](const BoardSlot& s) { return belongsTo(c.name, s); });
            };
            for (const Cell& c : sheet.cells())
                QVERIFY2(!c.printed() || slotsHolding(c) <= 1, qPrintable(sheetName + QLatin1Char(' ') + c.name));
            if (key)
                for (const Cell& c : key->cells())
                    if (c.printed() && c.answer && c.text != AnswerKeyTitle)
                        QVERIFY2(slotsHolding(c) == 1, qPrintable(sheetName + QStringLiteral(" answer ") + c.name));

            TFormTahta& board = openBoard(w);
            // The board holds one problem per slot, in slot order.
            QCOMPARE(board.problemCount(), held.size());
            for (int k = 0; k < held.size(); ++k) {
                // The board opens at problem 0, and the ButtonSonrakiClick at the end of each pass
                // moves it one on, so shownIndex follows k.
                QCOMPARE(board.shownIndex(), k);
                const BoardProblem& problem = *board.shownProblem();
                QCOMPARE(names(problem.sheet), printedIn(sheet, held[k]));
                QCOMPARE(problem.key.has_value(), key.has_value());
                if (key)
                    QCOMPARE(names(*problem.key), printedIn(*key, held[k]));
                for (bool answer : {false, true}) {
                    // Without a key, the answer pass draws the problem as if no answer were asked.
                    const QString fault = drawingFault(problem, answer && key);
                    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 problem %2: %3").arg(sheetName).arg(k + 1).arg(fault)));
                }
                // The ink rule is checked on the problem's own cells, not on the whole sheet.
                const QStringList faults = inkFaults(problem.sheet);
                QVERIFY2(faults.isEmpty(), qPrintable(sheetName + QLatin1Char(' ') + faults.join(QLatin1Char('\n'))));
                board.ButtonSonrakiClick();
            }
        }
        // Makes sure some request reached the board, so the loop did not pass vacuously.
        QVERIFY(made > 0);
    }

    // Buttons and keys move through the problems and show the answer; the
    // ends disable their button, a new problem starts without its answer,
    // Esc closes.
    void navigationByButtonsAndKeys()
    {
        ScriptedSeams seams;
        WindowSet windows;
        WorksheetWindow& romen = windowOf(windows, SheetWindow::Romen);
        TestUser user(romen);
        // Before any sheet is made, the board button is off.
        QVERIFY(!user.enabled(QStringLiteral("ButtonTahta")));
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        TFormTahta& board = openBoard(romen);
        TestUser on(board);
        QVERIFY(board.isVisible());
        QCOMPARE(board.windowTitle(), QStringLiteral("Tahtada Çöz"));
        const auto at = [&] { return on.control<QLabel>(QStringLiteral("LabelSira"))->text(); };
        // The Roman numerals window's sheet gives 100 problems, and the board opens on the first.
        QCOMPARE(at(), QStringLiteral("1 / 100"));
        QVERIFY(!on.enabled(QStringLiteral("ButtonOnceki")));
        QVERIFY(on.enabled(QStringLiteral("ButtonSonraki")));
        // Each of the four buttons must be at least 48 pixels tall.
        for (const char* name : {"ButtonOnceki", "ButtonSonraki", "ButtonCevap", "ButtonKapat"})
            QVERIFY(on.control<QPushButton>(QString::fromLatin1(name))->height() >= 48);

        // Right, Down and PageDown step forward; Left, Up and PageUp step back; a PageUp at the
        // first problem stays at 1.
        const std::pair<Qt::Key, const char*> steps[] = {
            {Qt::Key_Right, "2 / 100"}, {Qt::Key_Down, "3 / 100"}, {Qt::Key_PageDown, "4 / 100"}, {Qt::Key_Left, "3 / 100"},
            {Qt::Key_Up, "2 / 100"},    {Qt::Key_PageUp, "1 / 100"}, {Qt::Key_PageUp, "1 / 100"}};
        for (const auto& [key, expected] : steps) {
            QTest::keyClick(&board, key);
            QCOMPARE(at(), QString::fromLatin1(expected));
        }
        // Space shows the answer, and the answer button's caption changes to hide it.
        QTest::keyClick(&board, Qt::Key_Space);
        QVERIFY(board.answerShown());
        QCOMPARE(on.control<QPushButton>(QStringLiteral("ButtonCevap"))->text(), QStringLiteral("Cevabı Gizle"));
        QVERIFY(on.click(QStringLiteral("ButtonCevap")));
        QVERIFY(!board.answerShown());
        QCOMPARE(on.control<QPushButton>(QStringLiteral("ButtonCevap"))->text(), QStringLiteral("Cevabı Göster"));
        // Show the answer again, then step on: the next problem opens with its answer hidden.
        QVERIFY(on.click(QStringLiteral("ButtonCevap")));
        QVERIFY(on.click(QStringLiteral("ButtonSonraki")));
        QVERIFY(!board.answerShown());
        QVERIFY(on.click(QStringLiteral("ButtonOnceki")));
        // From problem 1, 99 clicks of the next button reach the last problem.
        for (int k = 1; k < 100; ++k)
            QVERIFY(on.click(QStringLiteral("ButtonSonraki")));
        QCOMPARE(at(), QStringLiteral("100 / 100"));
        // At the last problem the next button is off, so the click is refused.
        QVERIFY(!on.click(QStringLiteral("ButtonSonraki")));
        QVERIFY(on.enabled(QStringLiteral("ButtonOnceki")));
        QTest::keyClick(&board, Qt::Key_Escape);
        QVERIFY(!board.isVisible());
        // Reopening after Esc shows the same board object again.
        openBoard(romen);
        QVERIFY(board.isVisible());
        QVERIFY(on.click(QStringLiteral("ButtonKapat")));
        QVERIFY(!board.isVisible());
    }

    // An open board keeps the sheet it was opened with; opened again, it
    // shows the window's new sheet from its first problem.
    void theBoardKeepsItsSheet()
    {
        ScriptedSeams seams;
        WindowSet windows;
        WorksheetWindow& sudoku = windowOf(windows, SheetWindow::Sudoku);
        TestUser user(sudoku);
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        TFormTahta& board = openBoard(sudoku);
        // Moves the board to problem index 1 before the window makes a new sheet.
        board.ButtonSonrakiClick();
        const Page shown = board.shownProblem()->sheet;
        QVERIFY(user.click(QStringLiteral("ButtonHazirla")));
        // Builds problem 1 of the new sheet directly, without a key, as the comparison.
        const BoardProblem fresh = boardProblem(sudoku.currentPage(), nullptr, sudoku.boardSlots()[1]);
        // The new sheet differs, yet the open board still shows the old problem at the same index.
        QVERIFY(texts(fresh.sheet) != texts(shown));
        QCOMPARE(texts(board.shownProblem()->sheet), texts(shown));
        QCOMPARE(board.shownIndex(), 1);
        // Opening the board again takes the new sheet and starts it from problem 0.
        openBoard(sudoku);
        QCOMPARE(board.shownIndex(), 0);
        board.ButtonSonrakiClick();
        QCOMPARE(texts(board.shownProblem()->sheet), texts(fresh.sheet));
        // After ButtonHazirla6 the open board counts 6 problems; reopening it gives 4, each with
        // 36 cells.
        QVERIFY(user.click(QStringLiteral("ButtonHazirla6")));
        QCOMPARE(board.problemCount(), 6);
        openBoard(sudoku);
        QCOMPARE(board.problemCount(), 4);
        QCOMPARE(board.shownProblem()->sheet.cells().size(), 36);
    }

    // A sheet without problems (a fraction sheet made before its options
    // were complete) can be looked at, but not put on the board.
    void noProblemsNoBoard()
    {
        ScriptedSeams seams;
        WindowSet windows;
        WorksheetWindow& kesir = windowOf(windows, SheetWindow::Kesir);
        // A fraction request with no options still shows a sheet.
        QVERIFY(kesir.showRequestedSheet(kesirRequest(std::nullopt, RandomSource::process().state())));
        QVERIFY(kesir.previewButton()->isEnabled());
        QVERIFY(kesir.boardSlots().isEmpty());
        QVERIFY(!kesir.boardButton()->isEnabled());
    }

    void batchOpensListsAndExportsTheBoard()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pano.png"));
        // Asking for the board's state before any sheet exists exits with code 2 and a reason
        // naming ButtonTahta.
        const BatchRun refused = runBatch({"state", "TFormTahta"});
        QCOMPARE(refused.code, 2);
        QVERIFY(refused.reason.contains(QStringLiteral("ButtonTahta")));
        // A fixed seed makes a clock sheet, opens the board, shows the answer, lists the board's
        // state, and exports the board picture.
        const BatchRun run = runBatch({"--seed", "4", "click", "FormVelnorSaat.ButtonHazirla", "click",
                                       "FormVelnorSaat.ButtonTahta", "click", "TFormTahta.ButtonCevap", "state",
                                       "TFormTahta", "export", "TFormTahta.Pano", file});
        QCOMPARE(run.code, 0);
        // State rows are tab-separated, starting with the name and the kind; only each row's start
        // is matched. The label row reads 1 / 12, so this sheet gives 12 board problems.
        for (const char* row : {"LabelSira\tlabel\t1\t1\t1 / 12", "ButtonOnceki\tbutton\t1\t0\t◀ Önceki",
                                "ButtonCevap\tbutton\t1\t1\tCevabı Gizle"})
            QVERIFY2(std::any_of(run.lines.begin(), run.lines.end(),
                                 [&](const QString& line) { return line.startsWith(QString::fromUtf8(row)); }),
                     row);
        // The export must be a 1920 x 1080 picture.
        const QImage picture(file);
        QCOMPARE(picture.size(), QSize(1920, 1080));
        // The face and its hands, large: ink across most of the board's height.
        int top = picture.height(), bottom = 0, red = 0;
        // The bottom 100 rows are left out of the scan.
        for (int y = 0; y < picture.height() - 100; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.lightness() > 128)
                    continue;
                top = std::min(top, y), bottom = std::max(bottom, y);
                // A dark pixel counts as red when its red exceeds twice its green plus 40, e.g.
                // red 150 against green 50.
                red += c.red() > 2 * c.green() + 40;
            }
        }
        QVERIFY(bottom - top > 800);
        QVERIFY(red > 1000);
        // Exporting to a .pdf path exits with code 2.
        QCOMPARE(runBatch({"click", "FormVelnorSaat.ButtonHazirla", "click", "FormVelnorSaat.ButtonTahta", "export",
                           "TFormTahta.Pano", dir.filePath(QStringLiteral("pano.pdf"))})
                     .code,
                 2);
    }
};

// QTEST_MAIN provides main(), which builds the application object and runs every private slot of
// TestBoard.
QTEST_MAIN(TestBoard)
#include "tst_board.moc"
