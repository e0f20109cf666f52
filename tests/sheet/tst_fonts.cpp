#include "Fonts.h"
#include "Page.h"
#include "PageRenderer.h"
#include "Startup.h"
#include "TestSupport.h"
#include "VelnorForm.h"

#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every letter of the Turkish alphabet that Latin-1 lacks or shares, the
// circumflexed vowels of loan words, and the signs the pages print.
const QString PrintedLetters = QStringLiteral("ÇçĞğİıÖöŞşÜüÂâÎîÛû×÷−’'*.,:;=+-()?0123456789");

// The face each named face must be drawn with, and its PDF name's stem.
struct Expected {
    const char* named;
    const char* family;
    const char* pdfStem;
};
constexpr Expected ExpectedFaces[] = {
    {"Comic Sans MS", "Comic Relief", "ComicRelief"},
    {"Arial", "Liberation Sans", "LiberationSans"},
    {"Times New Roman", "Liberation Serif", "LiberationSerif"},
    {"Verdana", "DejaVu Sans", "DejaVuSans"},
    {"MS Sans Serif", "Liberation Sans", "LiberationSans"},
    {"Tahoma", "Liberation Sans", "LiberationSans"},
    {"SimSun", "Liberation Serif", "LiberationSerif"},
};

bool isExpectedFamily(const QString& named)
{
    for (const Expected& e : ExpectedFaces)
        if (named == QLatin1String(e.named))
            return true;
    return false;
}

// Font names pdffonts lists, without the subset tag ("ABCDEF+").
QStringList pdfFontNames(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    // A timeout after 20 seconds or a nonzero exit gives a single marker name that
    // fromExpectedFace rejects, so the PDF test fails showing it rather than passing on an empty
    // list.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {QStringLiteral("<pdffonts failed>")};
    QStringList names;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The first two lines are pdffonts' header and dashed rule; the trailing empty line left by
    // the split gives an empty name and is skipped.
    for (const QString& line : lines.mid(2)) {
        const QString name = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            names << name.section(QLatin1Char('+'), -1);
    }
    return names;
}

// A prefix match, so style suffixes such as "-Bold" pass; DejaVuSans is in the table for Verdana,
// hence the caller's separate DejaVu check.
bool fromExpectedFace(const QString& pdfName)
{
    for (const Expected& e : ExpectedFaces)
        if (pdfName.startsWith(QLatin1String(e.pdfStem)))
            return true;
    return false;
}

}

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void namedFaceIsDrawnByItsStandIn_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        // Two rows per entry, named like "Arial" and "Arial bold".
        for (const Expected& e : ExpectedFaces)
            for (bool bold : {false, true})
                QTest::addRow("%s%s", e.named, bold ? " bold" : "")
                    << QString::fromLatin1(e.named) << QString::fromLatin1(e.family) << bold;
    }
    void namedFaceIsDrawnByItsStandIn()
    {
        QFETCH(QString, named);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const QFont font = velnorFont(named, 19, bold);
        QCOMPARE(QFontInfo(font).family(), family);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        // Checks the face actually loaded, not only the family QFontInfo reports, comparing
        // without regard to case.
        QCOMPARE(raw.familyName().toLower(), family.toLower());
        QString missing;
        // Every uncovered character is collected, so one failure lists them all.
        for (QChar c : PrintedLetters)
            if (!raw.supportsCharacter(c))
                missing += c;
        QVERIFY2(missing.isEmpty(), qPrintable(family + QStringLiteral(" lacks ") + missing));
    }

    // A face used anywhere without a stand-in would draw with whatever the
    // machine has, and could lack a Turkish letter.
    void everyFaceInUseHasAStandIn()
    {
        ScriptedSeams seams;
        WindowSet windows;
        for (const auto& form : windows.all()) {
            for (QWidget* w : form->findChildren<QWidget*>()) {
                // Unnamed widgets and Qt's internal ones, named "qt_…", are left out.
                if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                QVERIFY2(isExpectedFamily(w->font().family()),
                         qPrintable(form->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(": ")
                                    + w->font().family()));
            }
            // Cells carry their own family, apart from the widgets' fonts, so each page is checked
            // as well.
            for (const Page* page : form->pages())
                for (const Cell& cell : page->cells())
                    QVERIFY2(isExpectedFamily(cell.font.family),
                             qPrintable(page->name() + QLatin1Char('.') + cell.name + QStringLiteral(": ")
                                        + cell.font.family));
        }
    }

    // The PDF names only the stand-ins: a fallback face would show up here.
    void pdfOfEveryPageEmbedsOnlyTheStandIns()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
            QSKIP("pdffonts (poppler-utils) is not installed");
        ScriptedSeams seams;
        WindowSet windows;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Holds ≈ and …, which PrintedLetters lacks, so any face drawn in for them shows up among
        // the embedded fonts.
        const QString teacher = QStringLiteral("Ayşe Öğretmen Çağlar İnce ÂÎÛ × ÷ − ’ ≈ …");
        for (const auto& form : windows.all()) {
            for (Page* page : form->pages()) {
                // A copy, so the form's page keeps its texts; only the copy's label and rich text
                // cells get the line.
                Page sheet = *page;
                for (const Cell& cell : page->cells())
                    if (cell.kind == CellKind::Label || cell.kind == CellKind::RichText)
                        sheet.cell(cell.name).text = teacher;
                // Form and page names together give each page its own file in the temporary
                // folder.
                const QString pdf = dir.filePath(form->objectName() + page->name() + QStringLiteral(".pdf"));
                QVERIFY(writePagePdf(sheet, pdf));
                // Pages name Comic, Arial and Times only: DejaVu here would be the machine's fallback.
                for (const QString& name : pdfFontNames(pdf))
                    QVERIFY2(fromExpectedFace(name) && !name.startsWith(QLatin1String("DejaVu")),
                             qPrintable(form->objectName() + QLatin1Char('.') + page->name() + QStringLiteral(" embeds ") + name));
            }
        }
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
