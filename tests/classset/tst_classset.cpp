/*
 * Tests how a class set is made from a pupil list, using QTest. Class-list bytes and files are
 * parsed, or refused with a Turkish and an English message. Each pupil's number, name and class
 * are written into the header cells of a sheet and its answer key. makeClassSet then drives a
 * window through one generation per pupil and reports to a ClassSetProgress, which can stop it.
 * The anonymous namespace holds fixed pupil lists, progress objects that record or stop the set,
 * and PDF page text read through the external pdftotext tool. Tests capture dialogs and output
 * through ScriptedSeams, and cleanup resets the dialog script and the settings between tests.
 */
#include "AnswerKey.h"
#include "ClassList.h"
#include "ClassSet.h"
#include "ClassSetDialog.h"
#include "InkCheck.h"
#include "PageFrame.h"
#include "PupilHeader.h"
#include "RandomSource.h"
#include "SampleWindow.h"
#include "TFormVelnorAltAltaTamSayfa.h"
#include "PageFrame.h"
#include "TestSupport.h"
#include "WorksheetWindow.h"
#include "Windows1254.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Pupils = QList<Pupil>;

// Expected result for lists that carry numbers; the order follows the lines of the file (12, 3,
// 27), not the numbers.
const Pupils Numbered{{"12", "Ayşe Yılmaz"}, {"3", "Çağrı İnce"}, {"27", "Ömer Işıkoğlu"}};
// Expected result for lists of names alone: every pupil's number is the empty string.
const Pupils Plain{{"", "Ayşe Yılmaz"}, {"", "Çağrı İnce"}, {"", "Ömer Işıkoğlu"}};

// Dereferences the result of toWindows1254, so callers pass only text that Windows-1254 can hold;
// here that is Turkish letters and ASCII.
QByteArray cp1254(const QString& text) { return *toWindows1254(text); }

// Records every report as "done/total" and ends the set once done equals at. In the keyed
// three-pupil set, StopAt(0) sees 1/6 through 6/6 and never stops it.
class StopAt : public ClassSetProgress {
public:
    explicit StopAt(int at) : at_(at) {}
    bool carryOn(int done, int total) override
    {
        seen << QStringLiteral("%1/%2").arg(done).arg(total);
        return done != at_;
    }
    QStringList seen;

private:
    int at_;
};

// Stops the set at its n-th look (never for 0), noting the sheets made by
// then, the time, and every look the set took after it.
class StopAtLook : public ClassSetProgress {
public:
    StopAtLook(int at, std::function<int()> made) : at_(at), made_(std::move(made)) {}
    // Both kinds of check count as one look, so a stop can land between pages (carryOn) or while a
    // page is being made (stillWanted).
    bool carryOn(int, int) override { return look(); }
    bool stillWanted() override { return look(); }
    // Number of looks so far, counting those after the stop, so a test can see whether the set
    // kept looking.
    int looks = 0;
    // Stays -1 unless the stop was reached; otherwise holds what made_ returned at that moment.
    int madeAtStop = -1;
    // Started at the stop, so its elapsed time is how long the set ran on after being told to end.
    QElapsedTimer sinceStop;
    // Longest wait between two looks in a row, in milliseconds.
    qint64 longestGapMs = 0;

private:
    bool look()
    {
        // The first look has nothing before it, so gap_ becomes valid only after that look starts
        // it.
        if (gap_.isValid())
            longestGapMs = std::max(longestGapMs, gap_.elapsed());
        gap_.start();
        // Only the at-th look answers false; any later look answers true again, so looks exceeding
        // at shows the set went on.
        if (++looks == at_) {
            // made_ captures the state at the stop, such as the generation count or the random
            // state, to compare after the set ends.
            madeAtStop = made_();
            sinceStop.start();
        }
        return looks != at_;
    }
    int at_;
    std::function<int()> made_;
    QElapsedTimer gap_;
};

// The text of each page of a PDF.
QStringList pageTexts(const QByteArray& pdf, int pages)
{
    // The temporary directory and the PDF inside it are removed when dir leaves scope, after every
    // page has been read.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("set.pdf"));
    writeFile(file, pdf);
    QStringList texts;
    for (int p = 1; p <= pages; ++p) {
        QProcess tool;
        // "-f p -l p" limits the output to page p, and "-" sends the text to standard output.
        tool.start(QStringLiteral("pdftotext"), {"-f", QString::number(p), "-l", QString::number(p), file, "-"});
        // A tool that cannot start or that fails yields an empty list, which the callers treat as
        // pdftotext not being installed.
        if (!tool.waitForFinished() || tool.exitCode() != 0)
            return {};
        // simplified joins the PDF's line breaks into single spaces, so phrases split over lines
        // still match contains().
        texts << QString::fromUtf8(tool.readAllStandardOutput()).simplified();
    }
    return texts;
}

// Turns a page into one "name=text" entry per cell and marks unprinted cells "(hidden)". Two pages
// then compare equal only if their hidden cells match too.
QStringList texts(const Page& page)
{
    QStringList all;
    for (const Cell& c : page.cells())
        all << c.name + QLatin1Char('=') + c.text + (c.printed() ? "" : " (hidden)");
    return all;
}

// A four-operations window with a column sheet that has a key.
void chooseAddition(TFormVelnorAltAltaTamSayfa& w)
{
    TestUser user(w);
    // A failed QVERIFY here only returns from this helper; the test that called it is still marked
    // failed.
    QVERIFY(user.choose("ComboBox1", "Toplama") && user.choose("ComboBox2", "Eldeli Toplama"));
}

}

// Each private slot is one test; a slot whose name ends in _data supplies rows, and the slot of
// the same name without it runs once per row.
class TestClassSet : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths, and with it QSettings' user scope, to test locations;
    // theDialogPrintsOneJobAndRemembers checks this through the settings file name.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        // A script left in place would drive the dialog of the next test that clicks the class-set
        // button.
        classSetScript() = nullptr;
        // Forgets the list and class the dialog remembers, so each test's dialog starts with empty
        // fields.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Velnor", "Velnor").clear();
    }

    void listsReadToTheSameNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Pupils>("pupils");
        const QString lines = QStringLiteral("12 Ayşe Yılmaz\n3 Çağrı İnce\n27 Ömer Işıkoğlu\n");
        const QString crlf = QString(lines).replace("\n", "\r\n");
        QTest::newRow("UTF-8, LF, numbers before a space") << lines.toUtf8() << Numbered;
        // The UTF-8 byte order mark comes before the first number, and the result must still begin
        // with pupil 12.
        QTest::newRow("UTF-8 with its mark, CRLF") << "\xEF\xBB\xBF" + crlf.toUtf8() << Numbered;
        QTest::newRow("Windows-1254, CRLF") << cp1254(crlf) << Numbered;
        // The header line and the blank lines add no pupils.
        QTest::newRow("semicolons, header, blank lines")
            << QStringLiteral("No;Adı Soyadı\r\n\r\n12;Ayşe Yılmaz\r\n3;Çağrı İnce\r\n\r\n27;Ömer Işıkoğlu\r\n\r\n").toUtf8()
            << Numbered;
        QTest::newRow("commas, quotes, Windows-1254 header")
            << cp1254(QStringLiteral("\"Sıra No\",\"Öğrencinin Adı Soyadı\"\n12,\"Ayşe Yılmaz\"\n3, Çağrı İnce\n27 ,Ömer Işıkoğlu"))
            << Numbered;
        // Here the number follows the name. The double space and the trailing space in the third
        // name must collapse to match.
        QTest::newRow("tabs, number after the name")
            << QStringLiteral("ADI SOYADI\tNUMARASI\nAyşe Yılmaz\t12\nÇağrı İnce\t3\nÖmer  Işıkoğlu \t27\n").toUtf8() << Numbered;
        // Punctuation after a number ("12.", "3)") and runs of spaces are dropped from what is
        // read.
        QTest::newRow("'12.' and spaces") << QStringLiteral("  12. Ayşe   Yılmaz\n3) Çağrı İnce \n27\tÖmer Işıkoğlu").toUtf8()
                                          << Numbered;
        QTest::newRow("names only, UTF-8") << QStringLiteral("Ayşe Yılmaz\nÇağrı İnce\nÖmer Işıkoğlu\n").toUtf8() << Plain;
        QTest::newRow("names only, Windows-1254, header")
            << cp1254(QStringLiteral("Ad Soyad\r\nAyşe Yılmaz\r\nÇağrı İnce\r\nÖmer Işıkoğlu")) << Plain;
        // A line holding only a number, or only a separator, is skipped, so every pupil read here
        // has an empty number.
        QTest::newRow("a number with no name is passed over")
            << QStringLiteral("Ayşe Yılmaz\n14\n;\nÇağrı İnce\nÖmer Işıkoğlu\n").toUtf8() << Plain;
        // The separator inside each name becomes a single space, and the number is still taken
        // from the start of the line.
        QTest::newRow("a separator inside an unquoted name keeps the number")
            << QStringLiteral("12 Ayşe;Yılmaz\n3. Çağrı\tİnce\n27) Ömer, Işıkoğlu\n").toUtf8() << Numbered;
        // Separate first-name and surname columns are joined with one space, and the empty columns
        // at the end add nothing.
        QTest::newRow("first and last names in columns, empty columns after")
            << QStringLiteral("No;Ad;Soyad;;\n12;Ayşe;Yılmaz;;\n3;Çağrı;İnce;;\n27;Ömer;Işıkoğlu;;\n").toUtf8() << Numbered;
        // Quoted fields keep their commas, semicolons and tabs, and "" inside quotes becomes one
        // quote mark. Quote marks in an unquoted name stay as written.
        QTest::newRow("quoted names keep their separators and quotes")
            << QStringLiteral("\"2\",\"Çağrı, İnce\"\n\"3\";\"Ali; Veli\"\n4\t\"Can\tSu\"\n5,\"Ayşe \"\"Minik\"\" Kaya\"\n"
                              "6 \"Ece, Nur\"\n7,Ali \"Deli\" Can\n").toUtf8()
            << Pupils{{"2", "Çağrı, İnce"}, {"3", "Ali; Veli"}, {"4", "Can\tSu"}, {"5", "Ayşe \"Minik\" Kaya"},
                      {"6", "Ece, Nur"}, {"7", "Ali \"Deli\" Can"}};
        // "Ayşe " is 5 characters, so 19 of them plus "Nurda" make exactly 100. That is the
        // longest line allowed, and 500 is the most pupils allowed.
        const QString hundred = QStringLiteral("Ayşe ").repeated(19) + QStringLiteral("Nurda");
        QTest::newRow("a line of exactly 100 characters, 500 pupils")
            << (QStringLiteral("Ad Soyad\n") + (hundred + QLatin1Char('\n')).repeated(500)).toUtf8()
            << Pupils(500, Pupil{"", hundred});
    }
    void listsReadToTheSameNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Pupils, pupils);
        const ClassList list = parseClassList(bytes);
        // An empty Turkish message means the list was accepted.
        QCOMPARE(list.turkish, QString());
        QCOMPARE(list.pupils, pupils);
    }

    void unusableListsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        const QString notText = QStringLiteral("Sınıf listesi okunamadı");
        const QString noName = QStringLiteral("Sınıf listesinde öğrenci adı bulunamadı");
        // The length is given because the bytes hold NULs, which would end a plain C string early.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) << notText;
        // The FF FE mark followed by a NUL after "A" gives UTF-16 little-endian bytes.
        QTest::newRow("UTF-16") << QStringLiteral("Ayşe").toUtf8().prepend("\xFF\xFE").replace("A", QByteArray("A\0", 2)) << notText;
        QTest::newRow("marked UTF-8 that is not") << QByteArray("\xEF\xBB\xBF" "Ay\xFE" "e") << notText;
        // Byte 0x81 has no character in Windows-1254, so the list cannot be read as that encoding
        // either.
        QTest::newRow("byte Windows-1254 leaves undefined") << QByteArray("Ay\x81se") << notText;
        QTest::newRow("empty") << QByteArray() << noName;
        QTest::newRow("blank lines") << QByteArray("\r\n  \n\t\n") << noName;
        QTest::newRow("header only") << QStringLiteral("No;Adı Soyadı\n").toUtf8() << noName;
        QTest::newRow("numbers only") << QByteArray("1\n2;\n3,-\n") << noName;
        const QByteArray pupil = QStringLiteral("Ayşe Yılmaz\n").toUtf8();
        QTest::newRow("a line of 101 characters")
            << QByteArray("No;Ad\n1;Ali\n\n") + QByteArray(101, 'a') + "\n" << QStringLiteral("Sınıf listesinin 4. satırı çok uzun");
        QTest::newRow("a name of 101 characters, quoted")
            << QByteArray("1;Ali\n2;\"") + QByteArray(101, 'a') + "\"\n" << QStringLiteral("Sınıf listesinin 2. satırı çok uzun");
        QTest::newRow("501 pupils") << QByteArray("No;Ad\n\n") + pupil.repeated(501)
                                    << QStringLiteral("Sınıf listesinde 500'den fazla öğrenci var: 503. satırdaki öğrenci 501. öğrenci");
        // The pupil line is 14 bytes in UTF-8: 1048576 / 14 = 74898, plus one gives 74899 copies,
        // or 1048586 bytes, just over 1 MiB.
        QTest::newRow("over 1 MiB") << pupil.repeated(1024 * 1024 / pupil.size() + 1)
                                    << QStringLiteral("Sınıf listesi okunamadı: dosya çok büyük");
    }
    void unusableListsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const ClassList list = parseClassList(bytes);
        // startsWith lets a detail follow the expected message.
        QVERIFY2(list.turkish.startsWith(says), qPrintable(list.turkish));
        // Each refusal also carries an English message.
        QVERIFY(!list.english.isEmpty());
        QVERIFY(list.pupils.isEmpty());
    }

    // Whatever the name leads to, the answer comes at once; only a regular
    // file is read. A reader that waited on a pipe is let go by opening its
    // other end, so a fault fails the test rather than hanging it.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("english");
        const QString notAFile = QStringLiteral("sınıf listesi açılamadı: bu bir dosya değil (aygıt, boru ya da soket)");
        QTest::newRow("missing") << "missing" << "sınıf listesi açılamadı: No such file or directory"
                                 << "No such file or directory";
        QTest::newRow("pipe with no writer") << "pipe" << notAFile << "it is not a regular file";
        QTest::newRow("link to a pipe") << "link to pipe" << notAFile << "it is not a regular file";
        QTest::newRow("device") << "device" << notAFile << "it is not a regular file";
        QTest::newRow("folder") << "folder" << "sınıf listesi açılamadı: bu bir klasör" << "it is a folder";
        QTest::newRow("5 MB list") << "large" << "Sınıf listesi okunamadı: dosya çok büyük" << "too large";
        QTest::newRow("900 KB on one line") << "one line" << "Sınıf listesinin 1. satırı çok uzun" << "line 1";
        QTest::newRow("link to a list") << "link to list" << "" << "";
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QFETCH(QString, english);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("liste"));
        const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("boru")));
        // The fifo is made for every row, so the unblocking open below always has a pipe to open.
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        if (kind == "missing")
            path = dir.filePath(QStringLiteral("yok/liste.txt"));
        else if (kind == "pipe")
            path = QFile::decodeName(pipe);
        else if (kind == "link to pipe")
            QVERIFY(QFile::link(QFile::decodeName(pipe), path));
        else if (kind == "device")
            path = QStringLiteral("/dev/null");
        else if (kind == "folder")
            path = dir.path();
        else if (kind == "large")
            writeFile(path, QByteArray("1;Ali\n").repeated(5 * 1000 * 1000 / 6));
        else if (kind == "one line")
            writeFile(path, QByteArray(900 * 1000, 'a'));
        // A separate branch, because this row writes the target file and then links the list path
        // to it.
        if (kind == "link to list") {
            writeFile(dir.filePath("4b.txt"), "1;Ali Can\n");
            QVERIFY(QFile::link(dir.filePath("4b.txt"), path));
        }

        QElapsedTimer clock;
        clock.start();
        // The read runs on its own thread, so a read that blocks on the pipe can be timed and
        // released instead of hanging the test.
        std::future<ClassList> read = std::async(std::launch::async, [&] { return readClassList(path); });
        if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK));
            // The future must finish before failing, because the lambda holds path by reference
            // and the future's destructor would block anyway.
            read.wait();
            QFAIL("reading the list waited");
        }
        const ClassList list = read.get();
        // Every row, including the missing file, must answer within one second.
        QVERIFY(clock.elapsed() < 1000);
        // Only the link-to-list row has no message; it must read through the symlink to the one
        // pupil.
        if (says.isEmpty()) {
            QCOMPARE(list.pupils, (Pupils{{"1", "Ali Can"}}));
            return;
        }
        QVERIFY2(list.turkish.contains(says), qPrintable(list.turkish));
        // Messages about opening the file start lower-case and must be preceded by the quoted path
        // and a space; reading messages starting upper-case are not.
        if (says.startsWith(QStringLiteral("sınıf")))
            QVERIFY(list.turkish.startsWith(QStringLiteral("\"%1\" ").arg(path)));
        QVERIFY2(list.english.contains(english), qPrintable(list.english));
        QVERIFY(list.pupils.isEmpty());
    }

    // Whatever the name, it stays in its room, on the sheet and on the key.
    void namesFitTheirCells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("className");
        QTest::newRow("short") << "Ali Can" << "7" << "4-B";
        QTest::newRow("long") << "Ayşegül Nur Karadeniz Öztürkoğlu" << "1234" << "4-B Sabahçı";
        QTest::newRow("forty letters") << "Muhammed Emirhan Karaosmanoğlu-Çelebioğlu" << "28" << "4-B";
        QTest::newRow("longer than any size") << QString("Muhammed Emin Abdurrahmanoğulları Çağlayangil ").repeated(3)
                                              << "12345678901234567890" << QString("İlkokul 4. Sınıf B Şubesi ").repeated(3);
        QTest::newRow("markup is text") << "<b>Ali</b> &amp; Veli" << "<i>3</i>" << "<u>4</u>";
        QTest::newRow("no number, no class") << "Şule Güç" << "" << "";
    }
    void namesFitTheirCells()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, className);
        const Page sheet = framedPage(QStringLiteral("QuickRep1"), FrameKind::FourOpsColumn);
        // page is a copy, so the sheet stays without a header and the key is made from the sheet
        // before any header is written.
        for (Page page : {sheet, answerKeyPage(sheet)}) {
            writePupilHeader(page, {number, name}, className);
            QCOMPARE(inkFaults(page), QStringList());
            const Cell& written = page.cell(PupilNameCell);
            // The name cell's laid-out rectangle must lie inside the room the page gives the name.
            QVERIFY(pupilNameRoom(page).contains(layoutRect(written)));
            // Whole, or a start of it that shows it was cut.
            const auto shown = [](const QString& text, const QString& whole) {
                // 0x2026 is the ellipsis "…". "Muhammed…" passes for a name that starts with
                // "Muhammed".
                return text == whole || (text.endsWith(QChar(0x2026)) && whole.startsWith(text.chopped(1)));
            };
            QVERIFY(shown(written.text, name));
            // The name may shrink to fit but stays a label of at least 10 pixels.
            QVERIFY(written.kind == CellKind::Label && written.font.pixelSize >= 10);
            QVERIFY(shown(page.cell(PupilNumberCell).text, number));
            // The class is compared after simplified(), since the repeated text ends in a space
            // that the written cell drops.
            QVERIFY(shown(page.cell(PupilClassCell).text, className.simplified()));
            // The "forty letters" name is 41 characters (8+1+7+1+13+1+10) and must still appear
            // whole.
            if (name.size() <= 41)
                QCOMPARE(written.text, name);
            // A name under 20 characters must keep the full size of 13 pixels, and the class must
            // be written unchanged.
            if (name.size() < 20)
                QVERIFY(written.text == name && written.font.pixelSize == 13 && page.cell(PupilClassCell).text == className);
        }
    }

    void theSetFollowsTheListThenTheKeys()
    {
        ScriptedSeams seams;
        SampleWindow w;
        const Pupils pupils{{"1", "Ayşe Yılmaz"}, {"2", "Çağrı İnce"}, {"", "Ömer Işık"}};
        // At 0 the stop never comes, so the whole set is made and every report is recorded.
        StopAt progress(0);
        const std::optional<ClassSetPdf> set = makeClassSet(w, {pupils, "4-B", true}, &progress);
        QVERIFY(set);
        // Three pupils with keys give six pages: the three sheets first, then the three keys in
        // the same order.
        QCOMPARE(set->pages, 6);
        QCOMPARE(progress.seen, (QStringList{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
        const QStringList texts = pageTexts(set->pdf, set->pages);
        if (texts.isEmpty())
            QSKIP("pdftotext is not installed");
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(texts[k].contains(QStringLiteral("Adı Soyadı: %1").arg(pupils[k].name)), qPrintable(texts[k]));
            QVERIFY(texts[k].contains(QStringLiteral("sheet %1").arg(k + 1)) && texts[k].contains("Sınıfı: 4-B"));
            QVERIFY(!texts[k].contains(AnswerKeyTitle));
            QVERIFY(texts[3 + k].contains(pupils[k].name) && texts[3 + k].contains(AnswerKeyTitle));
            QVERIFY(texts[3 + k].contains(QStringLiteral("answer %1").arg(k + 1)));
        }
        // The third pupil has no number, so only the first two sheets are checked for one.
        QVERIFY(texts[0].contains("Nu.: 1") && texts[1].contains("Nu.: 2"));

        // The window shows the last pupil's sheet, without any pupil on it.
        QCOMPARE(w.sheet().cell("QRRichText1").text, QStringLiteral("sheet 3"));
        // The set removes the header again, so the sheet the window keeps holds no pupil.
        QVERIFY(!w.sheet().has(PupilNameCell));
        w.generateButton()->click();
        // The window goes on counting from the set's generations, so the next sheet is sheet 4.
        QCOMPARE(w.sheet().cell("QRRichText1").text, QStringLiteral("sheet 4"));
        QVERIFY(!w.sheet().has(PupilNameCell) && !w.answerKey(w.sheet().name())->has(PupilNameCell));
        // The set is built in memory; making it starts no print job.
        QVERIFY(seams.output.jobs.isEmpty());
    }

    void aStoppedOrRefusedSetGivesNothing()
    {
        ScriptedSeams seams;
        const Pupils pupils{{"1", "A Ka"}, {"2", "Be Le"}, {"3", "Ce Me"}};
        SampleWindow stopped;
        StopAt progress(2);
        // The third field asks for keys; here none are asked for, and the stop at report 2 leaves
        // exactly two generations made.
        QVERIFY(!makeClassSet(stopped, {pupils, {}, false}, &progress));
        QCOMPARE(stopped.generations, 2);
        SampleWindow refusing;
        // The window refuses its second generation, so the set ends there with nothing made.
        refusing.refuseAt = 2;
        QVERIFY(!makeClassSet(refusing, {pupils, {}, true}));
        QCOMPARE(refusing.generations, 2);
        // A generation that gives up before its last step leaves the buttons
        // as the sheet before left them; the set still stops.
        SampleWindow quiet;
        quiet.quietRefuseAt = 2;
        QVERIFY(!makeClassSet(quiet, {pupils, {}, false}));
        QCOMPARE(quiet.generations, 2);
        // Without keys the set is the sheets alone.
        SampleWindow plain(false);
        // A window that has no keys gives three pages even though keys were asked for.
        QCOMPARE(makeClassSet(plain, {pupils, {}, true})->pages, 3);
    }

    // Wherever the stop comes, within a page or between pages, the set ends
    // there: no look and no sheet after it.
    void aStopIsSeenWhileAPageIsMade()
    {
        ScriptedSeams seams;
        const Pupils pupils{{"1", "A Ka"}, {"2", "Be Le"}, {"3", "Ce Me"}};
        SampleWindow all;
        // A stop point of 0 is never reached, so this run counts the looks a whole set takes.
        StopAtLook whole(0, [&] { return all.generations; });
        const std::optional<ClassSetPdf> set = makeClassSet(all, {pupils, {}, true}, &whole);
        QVERIFY(set);
        // Besides the look after each page, one while each is made.
        QVERIFY2(whole.looks >= 2 * set->pages, qPrintable(QString::number(whole.looks)));
        // Tries every stop point the whole set passed, from the first look to the last.
        for (int at = 1; at <= whole.looks; ++at) {
            SampleWindow w;
            StopAtLook progress(at, [&] { return w.generations; });
            QVERIFY(!makeClassSet(w, {pupils, {}, true}, &progress));
            // No look may follow the stop, so looks equals the stop point.
            QCOMPARE(progress.looks, at);
            // No generation may start after the stop, so the count matches the one taken at the
            // stop.
            QCOMPARE(w.generations, progress.madeAtStop);
        }
    }

    // With real sheets: the set ends well within a second of the stop, draws
    // nothing after it, and no stretch of the set goes a second without a look.
    void aStopEndsARealSetAtOnce()
    {
        ScriptedSeams seams;
        // Eight pupils with keys give enough pages for the stop points below, which fall at
        // different places in the set.
        const Pupils pupils(8, Pupil{"1", "Ayşe Yılmaz"});
        for (const int at : {2, 9, 19, 27}) {
            TFormVelnorAltAltaTamSayfa w;
            chooseAddition(w);
            // Seeding per row lets the random state at the stop be compared with the state once
            // the set returns.
            RandomSource::process().seed(at);
            RandomSource::State atStop{};
            StopAtLook progress(at, [&] {
                atStop = RandomSource::process().state();
                return 0;
            });
            QVERIFY(!makeClassSet(w, {pupils, "4-B", true}, &progress));
            QCOMPARE(progress.looks, at);
            QVERIFY(progress.sinceStop.elapsed() < 1000);
            QVERIFY(progress.longestGapMs < 1000);
            // An unchanged random state shows nothing was drawn after the stop.
            QVERIFY(RandomSource::process().state() == atStop);
        }
    }

    void aSetAsksItsQuestionsOnce()
    {
        ScriptedSeams seams;
        // The queued answers are used in order: the set takes the "yes", and the later click
        // outside the set takes the "no".
        seams.dialogs.queueYes();
        seams.dialogs.queueNo();
        SampleWindow w;
        w.question = QStringLiteral("Bölmede kalan olsun mu?");
        const std::optional<ClassSetPdf> set = makeClassSet(w, {Numbered, "4-B", true});
        QVERIFY(set);
        // The question is asked once for the whole set, not once per pupil.
        QCOMPARE(seams.dialogs.log, QStringList{"question: Bölmede kalan olsun mu? -> yes"});
        const QStringList texts = pageTexts(set->pdf, set->pages);
        if (texts.isEmpty())
            QSKIP("pdftotext is not installed");
        for (int k = 0; k < 3; ++k)
            QVERIFY2(texts[k].contains(QStringLiteral("sheet %1 yes").arg(k + 1)), qPrintable(texts[k]));
        // Outside a set every generation asks again.
        w.generateButton()->click();
        QCOMPARE(seams.dialogs.log.last(), QStringLiteral("question: Bölmede kalan olsun mu? -> no"));
    }

    // Asked once; and each pupil's sheet carries a code of its own, which
    // makes that pupil's sheet again in another window.
    void aFourOperationsSetAsksOnce()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        TestUser user(w);
        QVERIFY(user.choose("ComboBox1", "Bölme") && user.choose("ComboBox2", "Temel bölme (2-3. sınıf)"));
        seams.dialogs.queueYes();
        struct Sheets : ClassSetProgress {
            // Keeps each page as it stands when progress is reported, so it holds that pupil's
            // sheet.
            TFormVelnorAltAltaTamSayfa* window;
            QVector<Page> made;
            bool carryOn(int, int) override
            {
                made << window->currentPage();
                return true;
            }
        } sheets;
        sheets.window = &w;
        QVERIFY(makeClassSet(w, {Numbered, {}, false}, &sheets));
        QCOMPARE(seams.dialogs.log.filter("question:").size(), 1);
        // The one queued answer was used, so none is left pending.
        QCOMPARE(seams.dialogs.pending(), std::size_t(0));
        QCOMPARE(sheets.made.size(), 3);
        QSet<QString> codes;
        for (const Page& sheet : sheets.made) {
            const RequestReading read =
                readSheetRequest(codeOnPage(sheet), [](SheetWindow) { return dortIslemOptionSizes(); });
            QVERIFY2(read, qPrintable(read.english()));
            // The request records the single reply to the question: the queued "yes", stored as 1.
            QCOMPARE(read.request.replies, QVector<int>{1});
            TFormVelnorAltAltaTamSayfa other;
            QVERIFY(other.showRequestedSheet(read.request));
            // Another window given only the request must make exactly the same cells, hidden ones
            // included.
            QCOMPARE(texts(other.currentPage()), texts(sheet));
            codes << codeOnPage(sheet);
        }
        // The three codes differ, so each pupil's sheet is its own.
        QCOMPARE(codes.size(), 3);
        QCOMPARE(seams.dialogs.log.filter("question:").size(), 1);
    }

    void theButtonFollowsYeniHazirla()
    {
        ScriptedSeams seams;
        SampleWindow w;
        TestUser user(w);
        // The class-set button is enabled exactly while the generate button is.
        QVERIFY(user.enabled("ButtonSinifSeti"));
        w.generateButton()->setEnabled(false);
        QVERIFY(!user.enabled("ButtonSinifSeti"));
        w.generateButton()->setEnabled(true);
        QVERIFY(user.enabled("ButtonSinifSeti"));
        // With scripted boxes and no script the click opens nothing.
        QVERIFY(user.click("ButtonSinifSeti"));
        QCOMPARE(w.generations, 0);
    }

    void theDialogPrintsOneJobAndRemembers()
    {
        ScriptedSeams seams;
        QTemporaryDir dir;
        const QString list = dir.filePath("4b.txt");
        writeFile(list, cp1254(QStringLiteral("No;Adı Soyadı\r\n1;Ayşe Yılmaz\r\n2;Çağrı İnce\r\n")));
        SampleWindow w;
        classSetScript() = [&](ClassSetDialog& d) {
            // For a window with keys, the keys box starts enabled and checked.
            QVERIFY(d.keysBox->isEnabled() && d.keysBox->isChecked());
            d.chooseListFile = [&](const QString&) { return list; };
            d.chooseButton->click();
            d.classEdit->setText("4-B");
            d.printButton->click();
        };
        QVERIFY(TestUser(w).click("ButtonSinifSeti"));
        QCOMPARE(seams.output.jobs.size(), 1);
        QCOMPARE(seams.output.jobs[0].page, QStringLiteral("QuickRepSample.set"));
        // Two pupils with keys give four pages in one job.
        QCOMPARE(seams.output.jobs[0].pages, 4);

        // The next time the same list and class are offered; a window without keys offers none.
        SampleWindow noKeys(false);
        classSetScript() = [&](ClassSetDialog& d) {
            // The list and the class come back from the settings saved by the first dialog.
            QCOMPARE(d.listEdit->text(), list);
            QCOMPARE(d.classEdit->text(), QStringLiteral("4-B"));
            QVERIFY(!d.keysBox->isEnabled());
            d.choosePdfFile = [&] { return dir.filePath("set.pdf"); };
            d.saveButton->click();
        };
        QVERIFY(TestUser(noKeys).click("ButtonSinifSeti"));
        // Saving writes a file starting with the PDF header, and it adds no print job.
        QVERIFY(readFile(dir.filePath("set.pdf")).startsWith("%PDF-"));
        QCOMPARE(seams.output.jobs.size(), 1);
        // The settings file lives in the test-mode location, so the user's real settings are
        // untouched.
        QVERIFY(QSettings(QSettings::IniFormat, QSettings::UserScope, "Velnor", "Velnor").fileName().contains("qttest"));
    }

    void fourOperationsKeyLeavesThePagesAlone()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        chooseAddition(w);
        // No key exists before the first generation.
        QVERIFY(!w.answerKey("QuickRep1"));
        RandomSource::process().seed(3);
        QVERIFY(TestUser(w).click("ButtonHazirla"));
        const QStringList before = texts(w.QuickRep1);
        const std::optional<Page> key = w.answerKey("QuickRep1");
        // With this choice only QuickRep1 gets a key; the other pages get none.
        QVERIFY(key && !w.answerKey("QuickRep2") && !w.answerKey("QuickRepYanyana"));
        // Making the key must not change the sheet's own cells.
        QCOMPARE(texts(w.QuickRep1), before);
        QCOMPARE(key->name(), QStringLiteral("QuickRep1.key"));
        QCOMPARE(inkFaults(*key), QStringList());
        // "Cevaplar" shows the key itself, its answers in the answer colour,
        // and leaves the sheet's page as it was.
        QVERIFY(TestUser(w).click("ButtonCevap"));
        QCOMPARE(seams.output.previews, QStringList{"QuickRep1.key"});
        QCOMPARE(texts(w.QuickRep1), before);
        int answers = 0;
        for (const Cell& c : key->cells())
            answers += c.answer && !c.text.isEmpty() && c.name != QStringLiteral("QRLabelCevapAnahtari");
        // Counts non-empty answer cells, leaving out the key's title label; this addition sheet
        // must have 50.
        QCOMPARE(answers, 50);
        // The class set prints the sheet as "Yazdır" does.
        const QStringList printed = texts(w.sheetAsPrinted());
        QVERIFY(TestUser(w).click("ButtonBak"));
        QCOMPARE(printed, texts(w.QuickRep1));
    }

    void afterASetTheWindowGoesOnAsBefore()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa set, plain;
        chooseAddition(set);
        chooseAddition(plain);
        RandomSource::process().seed(8);
        // Three numbered pupils with keys give six pages.
        QCOMPARE(makeClassSet(set, {Numbered, "4-B", true})->pages, 6);
        const QStringList afterSet = texts(set.sheetAsPrinted());
        // The set drew exactly the sheets it made: no draw more or less.
        const int next = RandomSource::process().below(1000000);
        RandomSource::process().seed(8);
        for (int k = 0; k < 3; ++k)
            QVERIFY(TestUser(plain).click("ButtonHazirla"));
        QCOMPARE(afterSet, texts(plain.sheetAsPrinted()));
        // The same next draw shows the set used exactly as many random numbers as three plain
        // generations.
        QCOMPARE(RandomSource::process().below(1000000), next);
        // A normal sheet afterwards carries no pupil.
        RandomSource::process().seed(20);
        // Both windows are reseeded alike, so the only possible difference is a pupil header left
        // over from the set.
        QVERIFY(TestUser(set).click("ButtonHazirla"));
        RandomSource::process().seed(20);
        QVERIFY(TestUser(plain).click("ButtonHazirla"));
        QCOMPARE(texts(set.QuickRep1), texts(plain.QuickRep1));
    }

    void aBadListIsToldAndNothingIsMade()
    {
        ScriptedSeams seams;
        QTemporaryDir dir;
        const QString list = dir.filePath("bos.txt");
        // A file of blank lines holds no pupil name.
        writeFile(list, "\n\n");
        SampleWindow w;
        classSetScript() = [&](ClassSetDialog& d) {
            d.listEdit->setText(list);
            d.printButton->click();
            // With the list field cleared, saving must stop at asking for a list file and write no
            // PDF.
            d.listEdit->clear();
            d.choosePdfFile = [&] { return dir.filePath("set.pdf"); };
            d.saveButton->click();
        };
        QVERIFY(TestUser(w).click("ButtonSinifSeti"));
        QCOMPARE(seams.dialogs.log.size(), 2);
        QVERIFY(seams.dialogs.log[0].startsWith("error: Sınıf listesinde öğrenci adı bulunamadı"));
        QCOMPARE(seams.dialogs.log[1], QStringLiteral("error: Önce sınıf listesinin dosyasını seçin."));
        QVERIFY(seams.output.jobs.isEmpty() && !QFile::exists(dir.filePath("set.pdf")));
        // Neither refusal may start a generation.
        QCOMPARE(w.generations, 0);
    }
};

// Creates the application object, runs every slot of TestClassSet, and returns the result as the
// exit code.
QTEST_MAIN(TestClassSet)
#include "tst_classset.moc"
