/*
 * Exercises velnor-batch as a command-line program. It covers seeded draws, refusals that end a
 * run with exit code 2 and a reason, answers given to dialogs, the state listing, page exports,
 * codes that rebuild a sheet and class sets. It also covers how files are written on a full disk,
 * through a device or under names that are not UTF-8. Most tests call runBatch and read its code,
 * reason and lines; the test that passes raw bytes as arguments spawns the program through
 * runRawBatch, and two start it with QProcess to control standard output or to read PDFs.
 * addFileRows and addSheetRows fill the rows of more than one test, and placed() writes the real
 * target into FILE and DIR.
 */
#include "DortIslemCatalogue.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Although named Division, this window also makes addition sheets, as classSetOfThirtyPupils and
// the last rows of addSheetRows show.
const QString Division = QStringLiteral("FormVelnorAltAltaTamSayfa");

// A division sheet that asks for the largest divisor, then about remainders.
QStringList divisionAsking(const QStringList& answers)
{
    // Seed 11 and the advanced division feature, with "1" chosen in ComboBox4.
    QStringList args{"--seed", "11", "choose", Division + ".ComboBox1", "Bölme", "choose", Division + ".ComboBox2",
                     "İleri seviye bölme (3-4-5. sınıf)", "choose", Division + ".ComboBox4", "1"};
    // The answers are queued before the click, and the dialogs the click opens take them in order:
    // the largest-divisor input box first, then the remainder question, as the refusal rows show.
    for (const QString& a : answers)
        args << "answer" << a;
    return args << "click" << Division + ".ButtonHazirla";
}

// The ways a sheet leaves velnor-batch as a file: each export format, and a
// print job written to --print-dir. FILE and DIR stand for the target.
void addFileRows()
{
    // args may hold FILE or DIR; file is the name the target gets inside the temporary folder.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    const QStringList sheet{"click", "FormVelnorRomen.ButtonHazirla"};
    // The same Romen sheet from seed 3, exported in each of the three formats.
    for (const char* ext : {"pdf", "png", "tsv"})
        QTest::addRow("export %s", ext) << QStringList{"--seed", "3"} + sheet
                + QStringList{"export", "FormVelnorRomen.QuickRepSayilar", "FILE"}
                                        << QStringLiteral("p.%1").arg(QLatin1String(ext));
    // A print job goes to --print-dir under the page name with -1 and .pdf.
    QTest::addRow("print job") << QStringList{"--seed", "3", "--print-dir", "DIR"} + sheet
            + QStringList{"click", "FormVelnorRomen.ButtonYazdir"}
                               << QStringLiteral("QuickRepSayilar-1.pdf");
}

// The code a page exported as TSV carries; empty when it has none.
QString codeInTsv(const QString& path)
{
    // Takes field 7, the text column after name, kind, left, top, width, height and visible, and
    // strips the "Kod:" prefix and any escaped \n pairs. A file that cannot be read, or that has
    // no QRLabelKod row, gives an empty string, which the caller rejects.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QString& row : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (row.startsWith(QStringLiteral("QRLabelKod\t")))
            return row.section(QLatin1Char('\t'), 7, 7).remove(QStringLiteral("Kod:")).remove(QStringLiteral("\\n")).trimmed();
    return {};
}

QByteArray contents(const QString& path)
{
    // A missing or unreadable file reads as empty, so two absent key files compare equal when a
    // row has no key.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One sheet of every kind each worksheet window's main choice offers:
// the window, its page and the actions that make the sheet.
void addSheetRows()
{
    // keyed says whether the sheet also has an answer key page, exported under the page name with
    // .key.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("keyed");
    // Row names join the window with the last 60 characters of the actions, which keeps them
    // short.
    const auto row = [](const QString& window, const char* page, const QStringList& actions, bool keyed = true) {
        QTest::addRow("%s %s", qPrintable(window), qPrintable(actions.join(QLatin1Char(' ')).right(60)))
            << window << QString::fromLatin1(page) << actions << keyed;
    };
    // Picks go to ComboBox1, 2, 3 in order. An empty pick leaves that combo alone but still moves
    // on, so {kind, "", "8"} chooses ComboBox1 and ComboBox3. The list always ends by clicking
    // ButtonHazirla.
    const auto choose = [](const QString& window, std::initializer_list<QString> picks) {
        QStringList actions;
        int n = 1;
        for (const QString& pick : picks) {
            if (!pick.isEmpty())
                actions << "choose" << window + QStringLiteral(".ComboBox%1").arg(n) << pick;
            ++n;
        }
        return actions << "click" << window + ".ButtonHazirla";
    };
    row("FormVelnorSaat", "QuickRepSayilar", {"check", "FormVelnorSaat.CheckBox4", "on", "click", "FormVelnorSaat.ButtonHazirla"});
    for (const char* largest : {"10", "15", "20"})
        row("FormVelnorRomen", "QuickRepSayilar", choose("FormVelnorRomen", {largest}));
    row("FormVelnorRitmik", "QuickRepSayilar", {"check", "FormVelnorRitmik.CheckBox3", "on", "type", "FormVelnorRitmik.Edit4",
                                                "250", "click", "FormVelnorRitmik.ButtonHazirla"});
    for (const char* kind : {"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama", "Tek ve Çift Sayılar", "Sayı Yuvarlama"})
        row("FormVelnorSayilar", "QuickRepSayilar", choose("FormVelnorSayilar", {kind, "", "8"}));
    for (const char* kind : {"Uzunluk Ölçüleri", "Saat Ölçüleri", "Zaman Ölçüleri", "Kütle Ölçüleri", "Sıvı Ölçüleri"})
        row("FormVelnorOlculer", "QuickRepSayilar",
            {"choose", "FormVelnorOlculer.ComboBox1", kind, "choose", "FormVelnorOlculer.ComboBox5", "Basit İşlemler",
             "click", "FormVelnorOlculer.ButtonHazirla"});
    // Each insert lands just before the final click pair, so the three items stay in order:
    // choose, ComboBox3, "Paydaları Farklı", then the click.
    for (const char* op : {"Toplama", "Çıkarma", "Çarpma", "Bölme"}) {
        QStringList kesir = choose("FormVelnorKesir", {op, "Tam Sayılı Kesir"});
        kesir.insert(kesir.size() - 2, QStringLiteral("choose"));
        kesir.insert(kesir.size() - 2, QStringLiteral("FormVelnorKesir.ComboBox3"));
        kesir.insert(kesir.size() - 2, QStringLiteral("Paydaları Farklı"));
        // Multiplication and division are rebuilt without the denominator choice.
        if (QString::fromUtf8(op) == QStringLiteral("Çarpma") || QString::fromUtf8(op) == QStringLiteral("Bölme"))
            kesir = choose("FormVelnorKesir", {op, "Tam Sayılı Kesir"});
        // This window's button is ButtonKesirHazirla, so the last item, the control to click, is
        // swapped.
        kesir.last() = QStringLiteral("FormVelnorKesir.ButtonKesirHazirla");
        row("FormVelnorKesir", "QuickRep1", kesir);
    }
    for (const char* kind : {"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma", "Kesir Yazma", "Bileşik Kesre Çevirme",
                             "Tam Kesre Çevirme", "Genişletme", "Sadeleştirme"}) {
        QStringList alistirma{"choose", "FormVelnorKesirAlistirma.ComboBox1", kind};
        const QString name = QString::fromUtf8(kind);
        // The two conversion kinds get no ComboBox2 choice.
        if (name != QStringLiteral("Bileşik Kesre Çevirme") && name != QStringLiteral("Tam Kesre Çevirme"))
            alistirma << "choose" << "FormVelnorKesirAlistirma.ComboBox2" << "Karışık";
        row("FormVelnorKesirAlistirma", "QuickRep1", alistirma << "click" << "FormVelnorKesirAlistirma.ButtonKesirHazirla");
    }
    for (const char* kind : {"Ondalık Sayılarla Toplama", "Ondalık Sayılarla Çıkarma", "Ondalık Sayılarla Çarpma",
                             "Ondalık Sayılarla Bölme", "Ondalık Sayı Okuma", "Ondalık Sayıya Çevirme (Kolay)",
                             "Ondalık Sayıya Çevirme (Zor)", "Ondalık Sayıyı Kesre Çevirme", "Ondalık Sayı Sıralama",
                             "Ondalık Sayı Karşılaştırma"})
        row("FormVelnorOndalik", "QuickRep1",
            {"choose", "FormVelnorOndalik.ComboBox1", kind, "choose", "FormVelnorOndalik.ComboBox2", "3 Basamaklı Ondalık Sayı",
             "click", "FormVelnorOndalik.ButtonKesirHazirla"});
    // Every kind the catalogue lists for each operation. Side-by-side kinds print on
    // QuickRepYanyana, other division kinds on QuickRep2 and the rest on QuickRep1.
    for (const Operation op : {Operation::Toplama, Operation::Cikarma, Operation::Carpma, Operation::Bolme})
        for (const Choice<int>& kind : DortIslemCatalogue::kindsOf(op)) {
            const ExerciseKind& k = DortIslemCatalogue::kinds()[kind.value];
            const char* page = k.sideBySideOnly ? "QuickRepYanyana" : op == Operation::Bolme ? "QuickRep2" : "QuickRep1";
            // Questions and input boxes unanswered: answered as if cancelled, which the code keeps too.
            row(Division, page, {"choose", Division + ".ComboBox1", operationName(op), "choose", Division + ".ComboBox2",
                                 kind.text, "click", Division + ".ButtonHazirla"},
                !k.sideBySideOnly && !k.missingOperand);
        }
    // mid(2) drops divisionAsking's "--seed 11", since the test puts its own seed in front.
    // "text:3" sets the largest divisor and "yes" keeps remainders.
    row(Division, "QuickRep2", divisionAsking({"text:3", "yes"}).mid(2));
    // The corner layout choice in ComboBox8, with no key exported.
    row(Division, "QuickRep1", {"choose", Division + ".ComboBox1", "Toplama", "choose", Division + ".ComboBox2",
                                "Eldeli Toplama", "choose", Division + ".ComboBox8", "Sağ Alt Köşeye Hazırla", "click",
                                Division + ".ButtonHazirla"}, false);
    // Sizes "", 5 and 6 give the pages QuickRepSudoku, QuickRepSudoku5 and QuickRepSudoku6 and the
    // matching ButtonHazirla buttons. The pointer from toLatin1() lives only to the end of the
    // statement, which suffices because row copies it into a QString at once.
    for (const char* size : {"", "5", "6"})
        row("Sudoku", QStringLiteral("QuickRepSudoku%1").arg(QLatin1String(size)).toLatin1().constData(),
            {"choose", "Sudoku.ComboBox2", "Zor", "click", QStringLiteral("Sudoku.ButtonHazirla%1").arg(QLatin1String(size))});
}

// velnor-batch run on arguments given as bytes, as a shell passes them (a
// QProcess would encode them as UTF-8 first): its exit code and standard
// error and output.
struct RawRun {
    // Stays -1 unless the child was started, waited for and exited normally, so a child ended by a
    // signal shows as -1.
    int code = -1;
    QByteArray err;
    QByteArray out;
};
// Runs VELNOR_BATCH with args byte for byte, sends its standard output and error to out.txt and
// err.txt in dir, and reads both back.
RawRun runRawBatch(const QList<QByteArray>& args, const QString& dir)
{
    QList<QByteArray> all{QByteArrayLiteral(VELNOR_BATCH)};
    all += args;
    std::vector<char*> argv;
    // argv points into the QByteArrays of all, which must live and stay unchanged until
    // posix_spawn returns; data() is used because argv needs char*.
    for (QByteArray& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray out = QFile::encodeName(QDir(dir).filePath("out.txt"));
    const QByteArray err = QFile::encodeName(QDir(dir).filePath("err.txt"));
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The file actions open the two files on descriptors 1 and 2 in the child only, truncating any
    // earlier content.
    posix_spawn_file_actions_addopen(&files, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    RawRun run;
    pid_t pid = 0;
    int status = 0;
    // posix_spawn does not search PATH, so VELNOR_BATCH must be a path; environ passes this
    // process's environment on.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid
        && WIFEXITED(status))
        run.code = WEXITSTATUS(status);
    posix_spawn_file_actions_destroy(&files);
    run.out = readFile(QFile::decodeName(out));
    run.err = readFile(QFile::decodeName(err));
    // Both files are removed before returning, so a caller that counts the folder's entries sees
    // only what the program wrote.
    QFile::remove(QFile::decodeName(out));
    QFile::remove(QFile::decodeName(err));
    return run;
}

// FILE becomes the full target path and DIR the folder. args is a copy, so the data row stays as
// it is.
QStringList placed(QStringList args, const QString& dir, const QString& file)
{
    args.replaceInStrings(QStringLiteral("FILE"), QDir(dir).filePath(file));
    args.replaceInStrings(QStringLiteral("DIR"), dir);
    return args;
}
}

class TestBatch : public QObject {
    Q_OBJECT
private slots:
    void drawsFollowTheSeed()
    {
        // Each number after draw or drawlong is one draw and one line, so "draw 100 7" prints two
        // lines; with seed 1 the first draw below 100 is 30.
        const BatchRun run = runBatch({"--seed", "1", "draw", "100", "7"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines.first(), QStringLiteral("30"));
        QCOMPARE(run.lines.size(), 2);
        // A bound of 0 for drawlong still prints a line, "0".
        const BatchRun again = runBatch({"--seed", "1", "draw", "100", "drawlong", "0", "1000"});
        QCOMPARE(again.lines.size(), 3);
        QCOMPARE(again.lines[1], QStringLiteral("0"));
    }

    void refusals_data()
    {
        // Each row's args must end the run with exit code 2 and exactly this reason.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown window") << QStringList{"show", "FormYok"} << "unknown window FormYok";
        QTest::newRow("unknown control") << QStringList{"click", "FormVelnorSaat.ButtonYok"} << "unknown control ButtonYok in FormVelnorSaat";
        QTest::newRow("unknown item") << QStringList{"choose", "FormVelnorSaat.ComboBox4", "41"} << "ComboBox4 has no item '41'";
        QTest::newRow("disabled button") << QStringList{"click", "FormVelnorSaat.ButtonBak"} << "ButtonBak is disabled";
        QTest::newRow("hidden combo") << QStringList{"choose", "FormVelnorAltAltaTamSayfa.ComboBox3", "2"} << "ComboBox3 is hidden";
        QTest::newRow("not a combo") << QStringList{"choose", "FormVelnorSaat.Edit1", "2"} << "FormVelnorSaat.Edit1 is not a combo";
        QTest::newRow("check without on or off") << QStringList{"check", "FormVelnorSaat.CheckBox1", "evet"} << "check needs on or off, not 'evet'";
        // The control is checked before the missing text, so the unknown control is what gets
        // reported.
        QTest::newRow("unknown control before a missing text") << QStringList{"type", "FormVelnorSaat.Edit9"} << "unknown control Edit9 in FormVelnorSaat";
        QTest::newRow("unknown action") << QStringList{"dance"} << "unknown action 'dance'";
        QTest::newRow("bad date") << QStringList{"--date", "2026-13-01", "state", "Form1"} << "--date needs YYYY-MM-DD, not '2026-13-01'";
        // The seed must fit an unsigned 32-bit value, 0 to 4294967295.
        QTest::newRow("bad seed") << QStringList{"--seed", "x", "draw", "5"} << "--seed needs a whole number from 0 to 4294967295, not 'x'";
        QTest::newRow("missing argument") << QStringList{"choose", "FormVelnorSaat.ComboBox4"} << "choose needs TEXT";
        // Trailing text, a time, a one-digit month, a leading space, a day the month lacks and
        // digits from another script are each refused, with the text quoted back.
        for (const char* date : {"2026-02-28junk", "2026-02-28T10:00", "2026-2-28", " 2026-02-28", "2026-02-30", "٢٠٢٦-٠٢-٢٨"})
            QTest::addRow("date '%s'", date) << QStringList{"--date", QString::fromUtf8(date), "state", "Form1"}
                                             << QStringLiteral("--date needs YYYY-MM-DD, not '%1'").arg(QString::fromUtf8(date));
        QTest::newRow("class set of a window without sheets") << QStringList{"classset", "FormVelnorAna", "l.txt", "o.pdf"}
                                                              << "FormVelnorAna makes no class sets";
        // ButtonSinifSeti stays disabled until the options allow a sheet, and classset reports
        // that.
        QTest::newRow("class set before the options allow a sheet")
            << QStringList{"classset", Division, "l.txt", "o.pdf"} << "ButtonSinifSeti is disabled";
        QTest::newRow("class set without its file") << QStringList{"classset", "FormVelnorRomen", "l.txt"}
                                                    << "classset needs OUT.pdf";
        QTest::newRow("class list that is not there")
            << QStringList{"classset", "FormVelnorRomen", "/yok/l.txt", "o.pdf"}
            << "cannot read the class list /yok/l.txt: No such file or directory";
        // The first answer goes to the input box; the second reaches the remainder question, which
        // takes only yes, no or cancel.
        QTest::newRow("text for a question") << divisionAsking({"text:7", "text:3"})
                                             << "answer 'text:3' was taken by the question \"Bölmede kalan olsun mu?\", "
                                                "which needs yes, no or cancel";
        // Here the first answer already meets the input box, which takes only text or cancel.
        QTest::newRow("yes for an input box") << divisionAsking({"yes", "yes"})
                                              << "answer 'yes' was taken by the input box \"Bölen sayının değeri en fazla "
                                                 "kaç olsun?\", which needs text:TEXT or cancel";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const BatchRun run = runBatch(args);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.reason, reason);
    }

    void answersOfTheRightKindAreTaken()
    {
        // "text:7" answers the input box and "cancel" the question, which the run reports as no.
        // Each dialog is echoed as one line with the answer taken.
        const BatchRun run = runBatch(divisionAsking({"text:7", "cancel"}));
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines, (QStringList{"input: Bölen sayının değeri en fazla kaç olsun? -> 7",
                                         "question: Bölmede kalan olsun mu? -> no"}));
    }

    // A full disk: the command fails with the reason, leaves no partial or
    // temporary file, and an earlier file of that name keeps every byte.
    void fullDiskKeepsTheEarlierFile_data() { addFileRows(); }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        // SmallDisk needs root to mount; without root the test is skipped.
        SmallDisk disk;
        if (!disk.ready())
            QSKIP("mounting a small filesystem needs root");
        const QByteArray earlier = "the sheet printed last week\n";
        writeFile(disk.filePath(file), earlier);
        // The earlier file is written before the disk is filled, so only the new write can fail.
        disk.fill();
        const BatchRun run = runBatch(placed(args, disk.path(), file));
        QCOMPARE(run.code, 1);
        QCOMPARE(run.reason, QStringLiteral("cannot write %1: no space left on device").arg(disk.filePath(file)));
        QCOMPARE(readFile(disk.filePath(file)), earlier);
        // The target is the only file left, so nothing partial or temporary stays behind.
        QCOMPARE(disk.files(), QStringList{file});
        // No print: line may report a page as printed.
        QVERIFY(run.lines.filter(QStringLiteral("print:")).isEmpty());
        // A print job also shows the user-facing error message as its last line.
        if (args.contains(QStringLiteral("--print-dir")))
            QCOMPARE(run.lines.last(), QStringLiteral("error: \"%1\" dosyası yazılamadı: diskte yer kalmadı.").arg(disk.filePath(file)));
    }

    // A name that leads to a device is written in place: its failure is
    // reported and the device stays a device (a file renamed over it would
    // replace /dev/full itself when run as root).
    void fullDeviceIsReportedAndKept_data() { addFileRows(); }
    void fullDeviceIsReportedAndKept()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QString device = QStringLiteral("/dev/full");
        // As root, a character device node made in the temporary folder is written through
        // instead; if mknod fails, the test is skipped.
        if (geteuid() == 0) {
            // Root could replace the real one; a node of our own is at stake instead.
            device = dir.filePath(QStringLiteral("full"));
            if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
                QSKIP("cannot make a device node here");
        }
        // The target name is a symbolic link to the device, so the program writes through it.
        QVERIFY(QFile::link(device, dir.filePath(file)));
        const BatchRun run = runBatch(placed(args, dir.path(), file));
        QCOMPARE(run.code, 1);
        QCOMPARE(run.reason, QStringLiteral("cannot write %1: no space left on device").arg(dir.filePath(file)));
        struct stat st {};
        // After the run the device is still a character device and the link still points to it, so
        // the write went through the link and no file took its place.
        QVERIFY(::stat(QFile::encodeName(device).constData(), &st) == 0 && S_ISCHR(st.st_mode));
        QCOMPARE(QFileInfo(dir.filePath(file)).symLinkTarget(), device);
    }

    void standardOutputThatCannotBeWritten()
    {
        QProcess batch;
        // Writes to /dev/full fail for lack of space, so the draw's line cannot be written; the
        // program must exit 1 with the message on standard error.
        batch.setStandardOutputFile(QStringLiteral("/dev/full"));
        batch.start(QStringLiteral(VELNOR_BATCH), {"draw", "5"});
        QVERIFY(batch.waitForFinished(30000));
        QCOMPARE(batch.exitCode(), 1);
        QVERIFY(batch.readAllStandardError().contains("velnor-batch: cannot write to standard output: No space left on device"));
    }

    void stateListsEveryControl()
    {
        // --date fixes the date shown in Edit2. The window was never shown, so its visible column
        // is 0.
        const BatchRun run = runBatch({"--date", "2018-01-05", "state", "FormVelnorRomen"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines[0], QStringLiteral("name\tkind\tvisible\tenabled\ttext\titems\tselected"));
        // Columns follow the header: name, kind, visible, enabled, text, items and selected, with
        // items joined by |.
        QCOMPARE(run.lines[1], QStringLiteral("FormVelnorRomen\twindow\t0\t1\tRomen Rakamları\t\t"));
        QVERIFY(run.lines.contains(QStringLiteral("Edit2\tedit\t1\t1\t05/01/2018\t\t")));
        QVERIFY(run.lines.contains(QStringLiteral("ButtonBak\tbutton\t1\t0\tBak\t\t")));
        const QString copies = run.lines.filter(QStringLiteral("ComboBox4\t")).value(0);
        // ComboBox4 lists 1 to 40 and shows 1.
        QVERIFY(copies.startsWith(QStringLiteral("ComboBox4\tcombo\t1\t1\t1\t1|2|3|")));
        QVERIFY(copies.endsWith(QStringLiteral("|39|40\t1")));
    }

    // The code read back from an exported page makes, in a fresh run from
    // another seed, the same page and key, cell for cell.
    void aCodeMakesItsSheetInAFreshRun_data() { addSheetRows(); }
    void aCodeMakesItsSheetInAFreshRun()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        QFETCH(QStringList, actions);
        QFETCH(bool, keyed);
        QTemporaryDir dir;
        // The page's dotted name; with .key appended it names the answer key.
        const QString dotted = window + QLatin1Char('.') + page;
        // Date and typed name match in both runs because they print on the page and the exports
        // are compared byte for byte.
        const QStringList common{"--date", "2026-03-14", "type", window + ".Edit1", "Ayşe Öğretmen"};
        const auto exports = [&](const char* name) {
            QStringList out{"export", dotted, dir.filePath(QStringLiteral("%1.tsv").arg(QLatin1String(name)))};
            if (keyed)
                out << "export" << dotted + ".key" << dir.filePath(QStringLiteral("%1-key.tsv").arg(QLatin1String(name)));
            return out;
        };
        const BatchRun first = runBatch(QStringList{"--seed", "21"} + common + actions + exports("a"));
        QVERIFY2(first.code == 0, qPrintable(first.reason));
        const QString code = codeInTsv(dir.filePath("a.tsv"));
        QVERIFY(!code.isEmpty());
        // A different seed, 5, so the second sheet can only come from the code and not from
        // matching draws.
        const BatchRun again = runBatch(QStringList{"--seed", "5"} + common + QStringList{"code", code} + exports("b"));
        QVERIFY2(again.code == 0, qPrintable(again.reason));
        // Exactly one sheet: line, naming the same window and page.
        QCOMPARE(again.lines.filter(QStringLiteral("sheet: ")), QStringList{QStringLiteral("sheet: ") + dotted});
        QCOMPARE(contents(dir.filePath("b.tsv")), contents(dir.filePath("a.tsv")));
        // When keyed is false neither key file exists, and both read as empty.
        QCOMPARE(contents(dir.filePath("b-key.tsv")), contents(dir.filePath("a-key.tsv")));
    }

    void aCodeThatCannotBeReadChangesNothing()
    {
        // A code the program cannot read, by its form or by a character it never uses, exits with
        // 2 and an error line first. In the second case the line names the character found.
        const BatchRun slipped = runBatch({"code", "7KQ2-M4XD-9PT"});
        QCOMPARE(slipped.code, 2);
        QVERIFY(slipped.lines.value(0).startsWith(QStringLiteral("error: Kod yanlış yazılmış")));
        const BatchRun letter = runBatch({"code", "7KQ2-U4XD"});
        QCOMPARE(letter.code, 2);
        QCOMPARE(letter.lines.value(0), QStringLiteral("error: Kodda \"U\" karakteri bulunamaz. Kodu sayfadaki gibi yazınız."));
    }

    void exportsThePageAsItPrints()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath("p.tsv"), png = dir.filePath("p.png"), pdf = dir.filePath("p.pdf");
        // The typed name holds markup and a tab, and the page is exported in all three formats in
        // one run.
        const BatchRun run = runBatch({"type", "FormVelnorSaat.Edit1", "<b>Ayşe</b>\tve", "export",
                                       "FormVelnorSaat.QuickRepSayilar", tsv, "export",
                                       "FormVelnorSaat.QuickRepSayilar", png, "export",
                                       "FormVelnorSaat.QuickRepSayilar", pdf});
        QCOMPARE(run.code, 0);
        QFile f(tsv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The TSV header; field 7 is the text column that codeInTsv reads.
        QCOMPARE(rows[0], QStringLiteral("name\tkind\tleft\ttop\twidth\theight\tvisible\ttext\tangle\tlength\tshaded"));
        QVERIFY(rows.contains(QStringLiteral("QRImageUst\tpicture\t8\t22\t713\t25\t1\t\t\t\t0")));
        // QRLabelTarih must appear once, with a blank of 15 dots; its width may vary.
        QVERIFY(rows.filter(QRegularExpression(QStringLiteral("^QRLabelTarih\tlabel\t408\t1065\t\\d+\t20\t1\t\\.{15}\t\t\t0$"))).size() == 1);
        const QImage image(png);
        // 794 × 1123 pixels is an A4 page at 96 dots per inch, e.g. 210 mm / 25.4 × 96 ≈ 794.
        QCOMPARE(image.size(), QSize(794, 1123));
        // Columns 757 to 793, the last 37, hold no ink.
        QCOMPARE(inkIn(image, {757, 0, 37, 1123}), 0); // the right margin stays white
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith("%PDF"));

        // An unknown extension and an unknown page are both refused with exit 2.
        const BatchRun refused = runBatch({"export", "FormVelnorSaat.QuickRepSayilar", dir.filePath("p.doc")});
        QCOMPARE(refused.code, 2);
        const BatchRun unknown = runBatch({"export", "FormVelnorSaat.QuickRepYok", png});
        QCOMPARE(unknown.code, 2);
    }

    // Thirty pupils, each with a sheet of their own and then a key of their own.
    void classSetOfThirtyPupils()
    {
        QTemporaryDir dir;
        const QStringList names{"Ayşe Yılmaz", "Çağrı İnce", "Ömer Işıkoğlu", "Şule Güç", "İlker Öz"};
        QStringList lines{QStringLiteral("No;Adı Soyadı")};
        // Pupil k gets names[k % 5] and the letter 'A' + k / 5; for example, k = 1 gives names[1]
        // with A and k = 30 gives names[0] with G. Since k = 5 × (k / 5) + k % 5, no two of the
        // thirty pairs repeat.
        for (int k = 1; k <= 30; ++k)
            lines << QStringLiteral("%1;%2 %3").arg(k).arg(names[k % 5]).arg(QChar(u'A' + k / 5));
        // Lines end in CRLF, and the list is written as UTF-8.
        writeFile(dir.filePath("4b.csv"), lines.join("\r\n").toUtf8());
        // A QVERIFY or QCOMPARE that fails inside make returns only from the lambda: the failure
        // is recorded and the test runs on.
        auto make = [&](const QString& seed, const QString& out) {
            QProcess batch;
            batch.start(QStringLiteral(VELNOR_BATCH),
                        {"--seed", seed, "choose", Division + ".ComboBox1", "Toplama", "choose", Division + ".ComboBox2",
                         "Eldeli Toplama", "classset", Division, dir.filePath("4b.csv"), dir.filePath(out), "--class",
                         "4-B", "--keys"});
            QVERIFY(batch.waitForFinished(60000));
            QCOMPARE(batch.exitCode(), 0);
        };
        // Two runs from seed 9 and one from seed 10.
        make("9", "a.pdf");
        make("9", "b.pdf");
        make("10", "c.pdf");
        QProcess info;
        info.start("pdfinfo", {dir.filePath("a.pdf")});
        if (!info.waitForFinished() || info.exitCode() != 0)
            QSKIP("pdfinfo is not installed");
        const QString about = QString::fromUtf8(info.readAllStandardOutput());
        // 60 pages, thirty sheets followed by thirty keys, each A4.
        QVERIFY(about.contains(QRegularExpression("Pages:\\s+60\n")));
        QVERIFY(about.contains("595 x 842 pts (A4)"));

        auto tool = [&](const QString& program, const QStringList& args) {
            QProcess p;
            p.start(program, args);
            p.waitForFinished(60000);
            return p.readAllStandardOutput();
        };
        auto pagesOf = [&](const QString& pdf) {
            // pdftotext separates pages with a form feed, so part i is page i + 1.
            return QString::fromUtf8(tool("pdftotext", {"-layout", dir.filePath(pdf), "-"})).split(QChar(u'\f'));
        };
        const QStringList a = pagesOf("a.pdf");
        QSet<QString> problems;
        for (int k = 1; k <= 30; ++k) {
            const QString pupil = QStringLiteral("%1 %2").arg(names[k % 5]).arg(QChar(u'A' + k / 5));
            // Sheets are pages 1 to 30, and pupil k's key is page 30 + k, at index 29 + k.
            const QString sheet = a[k - 1], key = a[29 + k];
            QVERIFY2(sheet.contains(QRegularExpression(QStringLiteral("Adı Soyadı: %1 +Sınıfı: 4-B +Nu.: %2\n").arg(pupil).arg(k))),
                     qPrintable(sheet.left(200)));
            QVERIFY(key.contains(QRegularExpression(QStringLiteral("Adı Soyadı: %1 +Sınıfı: 4-B +Nu.: %2\n").arg(pupil).arg(k))));
            QVERIFY(key.contains(QRegularExpression(QStringLiteral("Cevap Anahtarı\n"))));
            // Everything after a sheet's first line; thirty distinct texts mean no two pupils got
            // the same problems.
            problems << sheet.mid(sheet.indexOf(QChar(u'\n')));
        }
        QCOMPARE(problems.size(), 30);
        // The same seed gives the same text; another seed gives different text.
        QCOMPARE(pagesOf("b.pdf"), a);
        QVERIFY(pagesOf("c.pdf") != a);
        // The same run draws the same pages, whatever order the file's objects take.
        const QString grey = dir.filePath("a"), again = dir.filePath("b");
        // Pages rendered in grey at 20 dots per inch are compared instead of the PDF bytes.
        tool("pdftoppm", {"-r", "20", "-gray", dir.filePath("a.pdf"), grey});
        tool("pdftoppm", {"-r", "20", "-gray", dir.filePath("b.pdf"), again});
        for (int p = 1; p <= 60; ++p) {
            // pdftoppm pads page numbers to two digits for sixty pages, e.g. -07.pgm.
            const QString n = QStringLiteral("-%1.pgm").arg(p, 2, 10, QChar(u'0'));
            QCOMPARE(readFile(again + n), readFile(grey + n));
        }
    }

    void aClassListThatIsNotTextIsRefused()
    {
        QTemporaryDir dir;
        // The explicit length of 10 keeps the embedded zero bytes.
        writeFile(dir.filePath("l.txt"), QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10));
        const BatchRun run = runBatch({"classset", "FormVelnorRomen", dir.filePath("l.txt"), dir.filePath("o.pdf")});
        // Refused with exit 2, and no PDF is created.
        QCOMPARE(run.code, 2);
        QCOMPARE(run.reason, QStringLiteral("the class list is not text in UTF-8 or Windows-1254"));
        QVERIFY(run.lines.value(0).startsWith("error: Sınıf listesi okunamadı"));
        QVERIFY(!QFile::exists(dir.filePath("o.pdf")));
    }

    // A name is written as given, byte for byte, or not at all: a name that
    // is not UTF-8 ends the run with a reason and leaves the folder as it was.
    void fileNamesAreWrittenAsGiven_data()
    {
        // args are raw bytes with DIR standing for the temporary folder; code is the expected exit
        // code; says is a fragment expected on standard error.
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("says");
        const QList<QByteArray> sheet{"--seed", "3", "click", "FormVelnorRomen.ButtonHazirla"};
        const QList<QByteArray> set{"classset", "FormVelnorRomen", "DIR/4b.txt"};
        // A UTF-8 name with Turkish letters and a space is written as given.
        QTest::newRow("export, UTF-8") << sheet + QList<QByteArray>{"export", "FormVelnorRomen.QuickRepSayilar",
                                                                    "DIR/Çağrı ödev.pdf"}
                                       << 0 << QByteArray();
        // A lone byte 0xFF is not UTF-8; the message shows it as the replacement character.
        QTest::newRow("export, byte 0xFF")
            << sheet + QList<QByteArray>{"export", "FormVelnorRomen.QuickRepSayilar", "DIR/\xFF.pdf"} << 1
            << QByteArray("velnor-batch: cannot write DIR/\xEF\xBF\xBD.pdf: the file name is not valid UTF-8\n");
        // A name in Windows-1254 bytes is refused the same way.
        QTest::newRow("tsv in Windows-1254") << sheet + QList<QByteArray>{"export", "FormVelnorRomen.QuickRepSayilar",
                                                                          "DIR/\xC7" "a\xF0" "r\xFD.tsv"}
                                             << 1 << QByteArray("the file name is not valid UTF-8");
        QTest::newRow("class set, UTF-8") << set + QList<QByteArray>{"DIR/4-B sınıfı.pdf"} << 0 << QByteArray();
        QTest::newRow("class set, byte 0xFF") << set + QList<QByteArray>{"DIR/4b\xFF.pdf"} << 1
                                              << QByteArray("the file name is not valid UTF-8");
        // A print folder whose name is not UTF-8 fails with exit 1.
        QTest::newRow("print folder") << QList<QByteArray>{"--print-dir", "DIR/\xFF"} + sheet.mid(2)
                                                + QList<QByteArray>{"click", "FormVelnorRomen.ButtonYazdir"}
                                      << 1 << QByteArray("the folder name is not valid UTF-8");
        // A class list name that is not UTF-8 is refused with exit 2.
        QTest::newRow("class list") << QList<QByteArray>{"classset", "FormVelnorRomen", "DIR/\xFF.txt", "DIR/4b.pdf"}
                                    << 2 << QByteArray("cannot read the class list DIR/\xEF\xBF\xBD.txt: its name is not valid UTF-8");
    }
    void fileNamesAreWrittenAsGiven()
    {
        QFETCH(QList<QByteArray>, args);
        QFETCH(int, code);
        QFETCH(QByteArray, says);
        QTemporaryDir temporary;
        const QByteArray dir = QFile::encodeName(temporary.path());
        // The lists are there, under either name, so only the name can fail.
        for (const char* list : {"/4b.txt", "/\xFF.txt"}) {
            const int fd = ::open((dir + list).constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(fd >= 0 && ::write(fd, "1;Ali Can\n", 10) == 10 && ::close(fd) == 0);
        }
        // The folder named by byte 0xFF exists for the print-folder row.
        QVERIFY(::mkdir((dir + "/\xFF").constData(), 0700) == 0);
        // QTemporaryDir cannot name them to remove them.
        const auto removeByBytes = qScopeGuard([&] {
            ::unlink((dir + "/\xFF.txt").constData());
            ::rmdir((dir + "/\xFF").constData());
        });
        // Counts the folder's entries, the byte-named ones included.
        const auto entries = [&] { return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(); };
        const qsizetype before = entries();
        // DIR becomes the folder's own bytes.
        for (QByteArray& a : args)
            a.replace("DIR", dir);
        const RawRun run = runRawBatch(args, temporary.path());
        QCOMPARE(run.code, code);
        if (code == 0) {
            struct stat written {};
            // On success the last argument is the output file: it exists, is not empty and is the
            // one new entry.
            QVERIFY(::stat(args.last().constData(), &written) == 0 && written.st_size > 0);
            QCOMPARE(entries(), before + 1);
            return;
        }
        QVERIFY2(run.err.contains(QByteArray(says).replace("DIR", dir)), run.err.constData());
        const QList<QByteArray> lines = run.err.split('\n');
        // Exactly one velnor-batch: line on standard error.
        QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("velnor-batch:"); }),
                 std::ptrdiff_t(1));
        // A failed run adds nothing to the folder.
        QCOMPARE(entries(), before);
        // A class list refusal also starts standard output with the user-facing error naming the
        // list.
        if (code == 2)
            QVERIFY(run.out.startsWith("error: \"" + dir + "/\xEF\xBF\xBD.txt\" sınıf listesi açılamadı: dosyanın adında"));
    }

    void messagesAndPrintsAreWrittenAsLines()
    {
        QTemporaryDir dir;
        // The About button's message, with --print-dir given.
        const BatchRun run = runBatch({"--print-dir", dir.path(), "click", "FormVelnorAna.ButtonHakkinda"});
        QCOMPARE(run.code, 0);
        // The whole message is one notice line, with its line breaks written as \n.
        QCOMPARE(run.lines.size(), 1);
        QVERIFY(run.lines[0].startsWith(QStringLiteral("notice: Bu programı")));
        QVERIFY(run.lines[0].contains(QStringLiteral("\\n")));
    }
};

// Makes the application object and runs TestBatch's slots.
QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
