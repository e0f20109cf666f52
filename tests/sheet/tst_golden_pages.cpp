/*
 * Renders each page kind through the batch runner with a fixed seed and date, turns it to
 * greyscale and compares it pixel by pixel with a stored reference picture. The data function
 * builds each row's action list with helpers that type the teacher, choose options, click a
 * prepare button and export a named page or its key. The test then appends the output file, or,
 * for a class set, writes a pupil list, completes the arguments and renders one page of the
 * produced PDF. A pixel counts when its grey levels differ by more than GreyTolerance, and the
 * page fails past DifferentPixelsAllowed such pixels; size mismatches and failures leave pictures
 * through keepFailure.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// One reference picture per page kind, so a change that moves ink on paper
// shows up here. To take new references on purpose, after looking at the
// new pages: VELNOR_GOLDEN_UPDATE=1 ctest -R tst_golden_pages. A failure
// leaves the page made and a picture of its differences (red: ink only in
// the new page, blue: only in the reference) in golden-failures/ of the
// build folder.
namespace {

// Window name used as the prefix of every widget address, written as window.widget, in the
// four-operations rows.
const QString FourOps = QStringLiteral("FormVelnorAltAltaTamSayfa");
// Typed into each window's Edit1, so every page carries a long footer name with Turkish letters.
const QString Teacher = QStringLiteral("Ayşe Öğretmen Çağlar İnce");

// Grey levels two renderings may differ by without it counting: antialiased
// edges of the same glyph land a little differently between builds.
constexpr int GreyTolerance = 48;
// Pixels that may differ by more: a few edge pixels, far fewer than one moved digit.
constexpr int DifferentPixelsAllowed = 60;

// Action list for the four-operations window: the teacher is typed, choices are read as pairs of
// combo-box name and option, a yes answer is queued, the prepare button is clicked and the page
// exported. For example {"ComboBox1", "Toplama"} with page QuickRep1 gives type, choose
// FourOps.ComboBox1 Toplama, answer yes, click FourOps.ButtonHazirla, export FourOps.QuickRep1.
QStringList fourOps(const QStringList& choices, const QString& page, bool answers = false)
{
    QStringList actions{"type", FourOps + ".Edit1", Teacher};
    // The loop needs both members of a pair, so an odd last entry in choices is ignored.
    for (int i = 0; i + 1 < choices.size(); i += 2)
        actions << "choose" << FourOps + QLatin1Char('.') + choices[i] << choices[i + 1];
    actions << "answer" << "yes" << "click" << FourOps + ".ButtonHazirla";
    // The key is what "Cevaplar" shows.
    if (answers)
        actions << "click" << FourOps + ".ButtonCevap";
    // With answers set the export target gets ".key", e.g.
    // FormVelnorAltAltaTamSayfa.QuickRep2.key.
    return actions << "export" << FourOps + QLatin1Char('.') + page + (answers ? ".key" : "");
}

// Action list for a window whose choices already come as whole action triples: they go between
// typing the teacher and clicking the button, and the named page is exported last.
QStringList single(const QString& window, const QStringList& choices, const QString& button = "ButtonHazirla",
                   const QString& page = "QuickRepSayilar")
{
    return QStringList{"type", window + ".Edit1", Teacher} + choices
        + QStringList{"click", window + "." + button, "export", window + "." + page};
}

// The same page's answer key.
QStringList keyOf(QStringList actions)
{
    // Works because the export target is the list's last element, which single always puts there.
    actions.last() += QStringLiteral(".key");
    return actions;
}

// A class set's first page as a pupil gets it: the PDF rendered at 96 dpi.
QStringList classSetPage(const QString& list)
{
    // An eldeli addition page followed by a class set of it with keys; the entry equal to list is
    // swapped for the written pupil file, and the PDF path is inserted just before --class, in
    // pageMatchesItsReference.
    return {"type", FourOps + ".Edit1", Teacher, "choose", FourOps + ".ComboBox1", "Toplama", "choose",
            FourOps + ".ComboBox2", "Eldeli Toplama", "answer", "yes", "click", FourOps + ".ButtonHazirla",
            "classset", FourOps, list, "--class", "4-B Sabahçı", "--keys"};
}

// Uses pdftoppm to render one page at 96 dpi into one PNG; chopped(4) drops ".png" from the name
// because -singlefile makes pdftoppm add the extension itself. If rendering fails or times out
// after 60 s, the returned image is null and the comparison fails on its size.
QImage pdfPage(const QString& pdf, int page, const QString& png)
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", "-f", QString::number(page), "-l",
                                              QString::number(page), pdf, png.chopped(4)});
    render.waitForFinished(60000);
    return QImage(png);
}

// Where a failed comparison leaves the page it made and its differences, for a person to look at.
void keepFailure(const QString& kind, const QImage& page, const QImage& expected)
{
    // VELNOR_GOLDEN_FAILURES is given at build time; mkpath(".") creates that folder when it is
    // absent.
    const QDir dir(QStringLiteral(VELNOR_GOLDEN_FAILURES));
    dir.mkpath(QStringLiteral("."));
    page.save(dir.filePath(kind + QStringLiteral(".png")));
    // Red where the new page is darker by more than the tolerance, blue where the reference is,
    // light grey where both agree on ink (grey below 200), white elsewhere.
    QImage difference(page.size(), QImage::Format_RGB32);
    difference.fill(Qt::white);
    // Only the overlap of the two sizes is walked, so a picture is still made when the sizes
    // differ.
    for (int y = 0; y < page.height() && y < expected.height(); ++y)
        for (int x = 0; x < page.width() && x < expected.width(); ++x) {
            const int a = qGray(page.pixel(x, y)), b = qGray(expected.pixel(x, y));
            if (std::abs(a - b) > GreyTolerance)
                difference.setPixel(x, y, a < b ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
            else if (a < 200)
                difference.setPixel(x, y, qRgb(210, 210, 210));
        }
    difference.save(dir.filePath(kind + QStringLiteral("-difference.png")));
}

}

class TestGoldenPages : public QObject {
    Q_OBJECT
private slots:
    // The row tag is also the reference's file name and the failure pictures' name, so renaming a
    // row needs a reference taken anew.
    void pageMatchesItsReference_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("column-missing-operand")
            << fourOps({"ComboBox1", "Toplama", "ComboBox2", "Verilmeyenli Toplama", "ComboBox3", "4", "ComboBox4", "4"},
                       "QuickRep1");
        QTest::newRow("column-multiplication-answers")
            << fourOps({"ComboBox1", "Çarpma", "ComboBox2", "Çok basamaklı sayılarla eldeli", "ComboBox3", "4"},
                       "QuickRep1", true);
        QTest::newRow("column-division-corner")
            << fourOps({"ComboBox1", "Bölme", "ComboBox2", "İleri seviye bölme (3-4-5. sınıf)", "ComboBox4", "3",
                        "ComboBox8", "Sol Üst Köşeye Hazırla"},
                       "QuickRep1");
        QTest::newRow("division-page")
            << fourOps({"ComboBox1", "Bölme", "ComboBox2", "İleri seviye bölme (3-4-5. sınıf)", "ComboBox4", "3"},
                       "QuickRep2", true);
        QTest::newRow("side-by-side")
            << fourOps({"ComboBox1", "Toplama", "ComboBox2", "Verilmeyenli Toplama", "ComboBox3", "4", "ComboBox4", "4",
                        "ComboBox6", "Yan yana işlem"},
                       "QuickRepYanyana");
        QTest::newRow("roman") << single("FormVelnorRomen", {"choose", "FormVelnorRomen.ComboBox1", "20"});
        QTest::newRow("rhythm") << single("FormVelnorRitmik", {"check", "FormVelnorRitmik.CheckBox7", "on", "type",
                                                               "FormVelnorRitmik.Edit4", "9999"});
        QTest::newRow("clocks") << single("FormVelnorSaat", {"check", "FormVelnorSaat.CheckBox4", "on", "check",
                                                             "FormVelnorSaat.CheckBox5", "on"});
        QTest::newRow("fractions") << single("FormVelnorKesir",
                                             {"choose", "FormVelnorKesir.ComboBox1", "Toplama", "choose",
                                              "FormVelnorKesir.ComboBox2", "Tam Sayılı Kesir", "choose",
                                              "FormVelnorKesir.ComboBox3", "Paydaları Farklı"},
                                             "ButtonKesirHazirla", "QuickRep1");
        QTest::newRow("fraction-exercises") << single("FormVelnorKesirAlistirma",
                                                      {"choose", "FormVelnorKesirAlistirma.ComboBox1", "Kesir Yazma",
                                                       "choose", "FormVelnorKesirAlistirma.ComboBox2", "Tam Sayılı Kesir"},
                                                      "ButtonKesirHazirla", "QuickRep1");
        QTest::newRow("measures") << single("FormVelnorOlculer", {"choose", "FormVelnorOlculer.ComboBox1", "Uzunluk Ölçüleri",
                                                                  "choose", "FormVelnorOlculer.ComboBox5", "Zor İşlemler"});
        QTest::newRow("decimals") << single("FormVelnorOndalik",
                                            {"choose", "FormVelnorOndalik.ComboBox1", "Ondalık Sayıyı Kesre Çevirme"},
                                            "ButtonKesirHazirla", "QuickRep1");
        QTest::newRow("number-words") << single("FormVelnorSayilar", {"choose", "FormVelnorSayilar.ComboBox1", "Sayı Okuma",
                                                                      "choose", "FormVelnorSayilar.ComboBox3", "9"});
        QTest::newRow("sudoku-6") << single("Sudoku", {"choose", "Sudoku.ComboBox2", "Zor"}, "ButtonHazirla6",
                                            "QuickRepSudoku6");
        QTest::newRow("sudoku-4-key") << keyOf(single("Sudoku", {}, "ButtonHazirla", "QuickRepSudoku"));
        QTest::newRow("fractions-key") << keyOf(single("FormVelnorKesir",
                                                       {"choose", "FormVelnorKesir.ComboBox1", "Toplama", "choose",
                                                        "FormVelnorKesir.ComboBox2", "Tam Sayılı Kesir", "choose",
                                                        "FormVelnorKesir.ComboBox3", "Paydaları Farklı"},
                                                       "ButtonKesirHazirla", "QuickRep1"));
        QTest::newRow("fraction-figures-key") << keyOf(single("FormVelnorKesirAlistirma",
                                                              {"choose", "FormVelnorKesirAlistirma.ComboBox1", "Şekil Çizme",
                                                               "choose", "FormVelnorKesirAlistirma.ComboBox2", "Karışık"},
                                                              "ButtonKesirHazirla", "QuickRep1"));
        QTest::newRow("decimals-key") << keyOf(single("FormVelnorOndalik",
                                                      {"choose", "FormVelnorOndalik.ComboBox1", "Ondalık Sayılarla Bölme"},
                                                      "ButtonKesirHazirla", "QuickRep1"));
        QTest::newRow("number-words-key") << keyOf(single("FormVelnorSayilar",
                                                          {"choose", "FormVelnorSayilar.ComboBox1", "Sayı Yazma", "choose",
                                                           "FormVelnorSayilar.ComboBox3", "9"}));
        QTest::newRow("clocks-key") << keyOf(single("FormVelnorSaat", {"check", "FormVelnorSaat.CheckBox4", "on", "check",
                                                                       "FormVelnorSaat.CheckBox5", "on"}));
        // The only row whose page comes from a PDF rather than a direct export.
        QTest::newRow("class-set-key-long-name") << classSetPage(QStringLiteral("list"));
    }
    void pageMatchesItsReference()
    {
        QFETCH(QStringList, actions);
        // kind names the made PNG, the reference and the failure pictures alike.
        const QString kind = QString::fromLatin1(QTest::currentDataTag());
        QTemporaryDir dir;
        const QString made = dir.filePath(kind + QStringLiteral(".png"));
        const bool classSet = actions.contains(QStringLiteral("classset"));
        if (classSet) {
            // Two pupils with the longest names a list is likely to hold; the first one's key is looked at.
            QFile list(dir.filePath(QStringLiteral("list")));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("1;Muhammed Emirhan Karaosmanoğlu-Çelebioğlu\n2;Ayşegül Nur Karadeniz-Öztürkoğlu Sarıgül\n");
            list.close();
            // The list argument becomes the file just written, in the same position.
            actions.replace(actions.indexOf(QStringLiteral("list")), list.fileName());
            // Inserted before --class, so the PDF path follows the list file among the class-set
            // arguments.
            actions.insert(actions.indexOf(QStringLiteral("--class")), dir.filePath(QStringLiteral("set.pdf")));
        }
        // A fixed seed and date make the generated numbers and the printed date the same on every
        // run; single pages get the output file as the last argument, while a class set writes its
        // own PDF.
        const BatchRun run = runBatch(QStringList{"--seed", "12", "--date", "2026-03-14"} + actions
                                      + (classSet ? QStringList{} : QStringList{made}));
        QVERIFY2(run.code == 0, qPrintable(run.reason));
        // Both kinds are brought to 8-bit grey, so the loop below reads one byte per pixel.
        const QImage page = (classSet ? pdfPage(dir.filePath(QStringLiteral("set.pdf")), 3, made) : QImage(made))
                                .convertToFormat(QImage::Format_Grayscale8);
        const QString reference = QStringLiteral(VELNOR_GOLDEN_DIR "/") + kind + QStringLiteral(".png");
        // Update mode writes the new page over the reference and skips, so nothing is compared in
        // that run.
        if (qEnvironmentVariableIntValue("VELNOR_GOLDEN_UPDATE") == 1) {
            QVERIFY(page.save(reference));
            QSKIP("reference taken anew");
        }
        const QImage expected(reference);
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference ") + reference));
        // Kept before QCOMPARE because a failed QCOMPARE returns from the test at once.
        if (page.size() != expected.size())
            keepFailure(kind, page, expected);
        QCOMPARE(page.size(), expected.size());
        // The reference is converted too, as the stored PNG may be in another format.
        const QImage grey = expected.convertToFormat(QImage::Format_Grayscale8);
        int different = 0;
        // Grows into the union of all differing pixels, so the message gives the smallest
        // rectangle holding them.
        QRect where;
        for (int y = 0; y < page.height(); ++y) {
            const uchar* a = page.constScanLine(y);
            const uchar* b = grey.constScanLine(y);
            for (int x = 0; x < page.width(); ++x) {
                // Example: greys 100 and 140 differ by 40 and do not count; 100 and 160 differ by
                // 60 and do.
                if (std::abs(int(a[x]) - int(b[x])) > GreyTolerance) {
                    ++different;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        // Pictures are saved before QVERIFY2, which returns on failure.
        if (different > DifferentPixelsAllowed)
            keepFailure(kind, page, grey);
        QVERIFY2(different <= DifferentPixelsAllowed,
                 qPrintable(QStringLiteral("%1 pixels differ, within %2,%3 %4x%5")
                                .arg(different)
                                .arg(where.x())
                                .arg(where.y())
                                .arg(where.width())
                                .arg(where.height())));
    }
};

QTEST_MAIN(TestGoldenPages)
#include "tst_golden_pages.moc"
